#include "boxowner.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace ts {

namespace {

// The windows of the program in the order they were last active, the latest last. Each is there once, and only while
// it exists: the list is no longer than the program has windows.
class ActiveWindows : public QObject {
public:
    explicit ActiveWindows(QCoreApplication *application) : QObject(application)
    {
        application->installEventFilter(this);
        if (QWidget *active = QApplication::activeWindow())
            remember(active);
    }

    QWidget *lastShown() const
    {
        for (auto window = m_order.crbegin(); window != m_order.crend(); ++window)
            // A window whose close went through is hidden at once, and one being destroyed is hidden before it goes.
            if (*window && (*window)->isVisible())
                return *window;
        return nullptr;
    }

protected:
    // Every activation passes here, the window system's and the program's own (QApplication::setActiveWindow): a
    // window and each of its widgets are told, and the window is the one to remember.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow())
                remember(widget);
        }
        return false;
    }

private:
    void remember(QWidget *window)
    {
        m_order.removeIf([window](const QPointer<QWidget> &known) { return !known || known == window; });
        m_order.append(window);
    }

    QList<QPointer<QWidget>> m_order;
};

QPointer<ActiveWindows> &following()
{
    static QPointer<ActiveWindows> windows;
    return windows;
}

} // namespace

void followActiveWindows()
{
    if (!following() && QCoreApplication::instance())
        following() = new ActiveWindows(QCoreApplication::instance());
}

QWidget *boxOwner()
{
    // Qt lets go of a window's activation as it hides it: the active window is always one shown.
    if (QWidget *active = QApplication::activeWindow())
        return active;
    followActiveWindows();
    return following() ? following()->lastShown() : nullptr;
}

} // namespace ts
