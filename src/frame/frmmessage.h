#pragma once
// The save-as-template prompt that File > New and the closing editors show, each about the record of one editor:
// Yes saves that record as a template of its editor's binding, No goes on without saving, Cancel calls the caller's
// work off. The answer comes back through userSaidDontSave (Yes and No) and the main window's cancelExit (Cancel); a
// prompt closed without an answer leaves both false. Each answer only hides the prompt, so "Always Show" keeps the
// user's last choice.

#include "editors.h"

#include <QDialog>

class QCheckBox;
class QLabel;

namespace ts {

class FrmMessage : public QDialog {
    Q_OBJECT
public:
    explicit FrmMessage(QWidget *parent = nullptr);

    bool userSaidDontSave = false;

    // Clears both answers and waits for this showing's answer about the record of the binding's editor (the active
    // one's by default).
    void showModal(Binding binding = activeBinding());
    void cmdYes_Click();
    void cmdNo_Click();
    void cmdCancel_Click();

private:
    void Form_Load();
    // Writes showSaveOptions from "Always Show"; false when the settings file refused it.
    bool saveAlwaysShow();
    // Puts the question about the binding's editor into the label and fits the box to it.
    void askAbout(Binding binding);

    QLabel *m_lblMessage;
    QCheckBox *m_chkMessage;
    Binding m_binding = Binding::Scorm12;
};

FrmMessage &frmMessage();
bool frmMessageLoaded();

} // namespace ts
