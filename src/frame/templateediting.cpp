// The editors' template-editing state and their template "Save" button, the same for both bindings.
#include "editors.h"
#include "frmmain.h"
#include "frmmetadatadefaultslist.h"
#include "globals.h"
#include "templates.h"

#include "platform/dialogs.h"
#include "shared/apperror.h"

#include <QLabel>
#include <QPushButton>

namespace ts {

void MetadataEditor::setTemplateEditing(bool editing)
{
    // Template editing swaps the category box and the XML button for the Save button; a widget
    // this editor lacks is skipped.
    for (const char *name : {"cboSelectCategory", "cmbMakeXML"})
        if (auto *w = findChild<QWidget *>(QString::fromLatin1(name)))
            w->setVisible(!editing);
    if (auto *save = findChild<QPushButton *>(QStringLiteral("cmdSetDefaults"))) {
        save->setVisible(editing);
        // UniqueConnection lets this run on every switch without one click running the handler
        // more than once.
        connect(save, &QPushButton::clicked, this, &MetadataEditor::cmdSetDefaults_Click, Qt::UniqueConnection);
    }
}

bool MetadataEditor::isTemplateEditing() const
{
    const auto *save = findChild<QPushButton *>(QStringLiteral("cmdSetDefaults"));
    // The button's own hidden flag is read, so the state stays the same while the editor itself is
    // off screen.
    return save && !save->isHidden();
}

void MetadataEditor::showSavedStatus(const QString &text)
{
    if (auto *label = findChild<QLabel *>(QStringLiteral("lblSaved"))) {
        label->setText(text);
        label->show();
    }
}

void MetadataEditor::resetRecordLabels()
{
    if (auto *label = findChild<QLabel *>(QStringLiteral("lblSaved"))) {
        label->clear();
        label->hide();
    }
    // A fresh id and the new-file label, so the editor no longer names the record it held before.
    m_recordId = newRecordId();
    setRecordName(newFileLabel());
}

bool MetadataEditor::saveEditedTemplate()
{
    const Globals &g = globals();
    QString fileName;
    // Edit_Mode writes over the template being edited, or asks for a name when none is kept;
    // Set_Default_Mode writes the default template named in cdt.txt; any other mode writes nothing
    // and counts as done.
    if (g.templateFormMode == QLatin1String("Edit_Mode")) {
        fileName = g.templateFileName;
        if (fileName.isEmpty()) {
            // A template of another name is replaced only after a Yes.
            const QString name = inputBox(QStringLiteral("Template Name"));
            if (name.isEmpty() || !checkTemplateName(name))
                return false;
            fileName = withTemplateExtension(name);
            if (!mayReplaceTemplate(fileName))
                return false;
        }
    } else if (g.templateFormMode == QLatin1String("Set_Default_Mode")) {
        fileName = getDefaultTemplate();
    } else {
        return true;
    }
    // The editor whose record is written is picked by the main window's scormVersion.
    return saveTemplate(fileName, frmMain().scormVersion);
}

void MetadataEditor::cmdSetDefaults_Click()
{
    try {
        // A refusal or a failed save keeps the editor in template editing with its record, so the
        // user can try again.
        if (!saveEditedTemplate())
            return;
        setTemplateEditing(false);
        clearAll();
        if (frmMetadataDefaultsListLoaded())
            frmMetadataDefaultsList().hide();
        // After a save the mode falls back to Set_Default_Mode, whichever mode it was before.
        globals().templateFormMode = QStringLiteral("Set_Default_Mode");
        frmMain().enableMenuButtons();
    } catch (const std::exception &e) {
        reportTemplateSaveFailure(e);
    }
}

void MetadataEditor::reportTemplateSaveFailure(const std::exception &e)
{
    reportError(e, QStringLiteral("cmbSetDefaults_Click"), objectName(), true);
}

} // namespace ts
