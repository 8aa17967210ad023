#include "support/testmain.h"

#include "framefixture.h"

#include <QPushButton>

using namespace ts;
using namespace ts::test;

namespace {

kit::EditorWindow &editorOf(const QString &binding)
{
    return binding == QLatin1String("12") ? static_cast<kit::EditorWindow &>(frmOptions()) : frmOptions2004();
}

} // namespace

// A click on a command's button leaves the field that held the focus, and runs the command in the same pass of
// events: the check of the field left is asked first, then the command's own box, one at a time, and the focus
// ends where the command's box sends the user.
class FieldLeftForACommand : public FrameTest {};

TEST_F(FieldLeftForACommand, IsCheckedBeforeTheCommandsBox)
{
    const struct {
        const char *command;
        const char *field; // holds "a <b> tag" when the button is clicked
        const char *button;
        QString box, title;
        const char *focus; // afterwards
    } rows[] = {
        {"Export without a title", "courseDescription", "cmbMakeXML", "Please fill in a Title", "Missing Information",
         "titleText"},
        {"classification Add without a purpose", "classificationText", "cmdAddClass",
         "What classification should this SCO or Asset have associated with it ?", "Missing Information",
         "classificationCombo"},
        {"contributor Remove with nothing selected", "versionText", "cmdRemSingle", "Please make a selection",
         "Tagsmith", "versionText"},
    };
    for (const QString binding : {"12", "2004"}) {
        kit::EditorWindow &editor = editorOf(binding);
        editor.show();
        QApplication::setActiveWindow(&editor);
        editor.setCategoryText(QStringLiteral("Content Aggregation Meta-Data (MD-XML1 + Optional)"));
        for (const auto &row : rows) {
            SCOPED_TRACE(binding.toStdString() + ' ' + row.command);
            editor.clearRecordFields();
            const QString field = QLatin1String(row.field);
            editor.SSTab1()->setCurrentIndex(editor.field(field)->tab);
            processEvents();
            editor.setFieldText(field, QStringLiteral("a <b> tag"));
            editor.control(field)->setFocus(Qt::MouseFocusReason);
            processEvents();
            dialogs.clear();
            auto *button = find<QPushButton>(&editor, QLatin1String(row.button));
            button->setFocus(Qt::MouseFocusReason);
            button->click();
            QStringList asked;
            for (const DialogCall &call : dialogs.calls())
                asked << call.text + " | " + call.title;
            EXPECT_EQ(asked.join(u'\n').toStdString(),
                      ("Invalid character \"<\" at location 3 | Invalid Character\n" + row.box + " | " + row.title)
                          .toStdString());
            processEvents();
            EXPECT_EQ(dialogs.calls().size(), 2);
            EXPECT_EQ(QApplication::focusWidget(), editor.control(QLatin1String(row.focus)));
        }
    }
}
