#pragma once
// A child window of the main window's multiple-document area: the editor windows and the XML text
// window. The child is shown in a sub-window of the area, created when it is first shown.

#include <QWidget>

class QMdiSubWindow;

namespace ts {

class MdiChild : public QWidget {
    Q_OBJECT
public:
    explicit MdiChild(QWidget *parent = nullptr);

    // Where a child shown for the first time finds its room: the main window grows, within its screen, to show it
    // whole; or the main window keeps its place and size, and the child is fitted to the area as it stands.
    enum class Room { GrowWindow, KeepWindow };
    // Shows the child in the main window's area (adding it on first use) and activates it.
    void showChild(Room room = Room::GrowWindow);
    void hideChild();
    bool isShownChild() const;
    Qt::WindowStates childState() const;
    void setChildState(Qt::WindowStates state);
    // A minimised child comes back to the state it had before it was minimised, by the program or the user.
    void restoreChild();
    void setCaption(const QString &caption);
    QString caption() const;
    QMdiSubWindow *subWindow() const;

    // Runs when the child becomes the active child of the main window.
    virtual void Form_Activate() {}
    // Runs before the child is unloaded; false calls the unloading off.
    virtual bool Form_QueryUnload() { return true; }
    // Destroys the child with its sub-window; its accessor creates a new one on next use.
    void unload();

private:
    Qt::WindowStates m_beforeMinimised = Qt::WindowNoState;
};

} // namespace ts
