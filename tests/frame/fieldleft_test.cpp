#include "support/testmain.h"

#include "framefixture.h"

#include "frame/frmprocessing.h"

#include <QLabel>
#include <QPushButton>

using namespace ts;
using namespace ts::test;

// A click on a command's button leaves the field that held the focus, and runs the command in the same pass of
// events: the check of the field left is asked first, then the command's own box (the processing box of a writer
// among them), one at a time, and the focus ends where the command's box sends the user.
class FieldLeftForACommand : public FrameTest {};

TEST_F(FieldLeftForACommand, IsCheckedBeforeTheCommandsBox)
{
    const struct {
        const char *command;
        const char *field; // holds "a <b> tag" when the button is clicked
        const char *button;
        QString box;       // the command's box, " | " and its title; "Processing" for the processing box
        const char *focus; // afterwards; none where the processing box has taken the window's activation with it
    } rows[] = {
        {"Export without a title", "courseDescription", "cmbMakeXML", "Please fill in a Title | Missing Information",
         "titleText"},
        {"classification Add without a purpose", "classificationText", "cmdAddClass",
         "What classification should this SCO or Asset have associated with it ? | Missing Information",
         "classificationCombo"},
        {"contributor Remove with nothing selected", "versionText", "cmdRemSingle",
         "Please make a selection | Tagsmith", "versionText"},
        {"template Save", "courseDescription", "cmdSetDefaults", "Processing", nullptr},
    };
    QStringList asked;
    // The processing box is told by a question asked over it, and by its bar, filled once it has run.
    dialogs.setOnCall([&](const DialogCall &call) {
        const bool processing = frmProcessingLoaded() && frmProcessing().isVisible();
        asked << call.text + " | " + call.title + (processing ? " over the processing box" : "");
    });
    for (const QString binding : {"12", "2004"}) {
        kit::EditorWindow &editor = editorOf(binding);
        editor.show();
        QApplication::setActiveWindow(&editor);
        frmMain().scormVersion = binding == "12" ? "SCORM 1.2" : "SCORM 2004";
        for (const auto &row : rows) {
            SCOPED_TRACE(binding.toStdString() + ' ' + row.command);
            editor.setCategoryText(QStringLiteral("Content Aggregation Meta-Data (MD-XML1 + Optional)"));
            editor.clearRecordFields();
            editor.setTemplateEditing(QByteArray(row.button) == "cmdSetDefaults");
            const QString field = QLatin1String(row.field);
            editor.SSTab1()->setCurrentIndex(editor.field(field)->tab);
            processEvents();
            editor.setFieldText(field, QStringLiteral("a <b> tag"));
            editor.control(field)->setFocus(Qt::MouseFocusReason);
            processEvents();
            asked.clear();
            if (frmProcessingLoaded())
                frmProcessing().findChild<QLabel *>(QStringLiteral("Label1"))->clear(); // filled as it runs
            auto *button = find<QPushButton>(&editor, QLatin1String(row.button));
            button->setFocus(Qt::MouseFocusReason);
            button->click();
            QLabel *bar =
                frmProcessingLoaded() ? frmProcessing().findChild<QLabel *>(QStringLiteral("Label1")) : nullptr;
            if (bar && !bar->text().isEmpty())
                asked << QStringLiteral("Processing");
            EXPECT_EQ(asked.join(u'\n').toStdString(),
                      ("Invalid character \"<\" at location 3 | Invalid Character\n" + row.box).toStdString());
            processEvents();
            EXPECT_EQ(asked.size(), 2);
            if (row.focus) {
                EXPECT_EQ(QApplication::focusWidget(), editor.control(QLatin1String(row.focus)));
            }
        }
    }
    dialogs.setOnCall({});
}
