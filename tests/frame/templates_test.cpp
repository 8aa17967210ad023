/*
 * Tests the template functions and windows of the frame: the default-template pointer in cdt.txt,
 * deleting templates without losing a default, the save prompt, and the Metadata Templates list in
 * its Set_Default_Mode and Edit_Mode with both editors. Each test drives the program through
 * fixture helpers: answers queued on `dialogs`, `onNextModal` callbacks for modal windows, and
 * files read and written under `path()`. It then checks the files on disk, labels, `globals()` and
 * the recorded dialog calls. Most tests walk a table of rows and reset files, dialogs and globals
 * at the start of each row, because the rows share one fixture.
 */
#include "support/testmain.h"

#include "framefixture.h"

#include "frame/frmmessage.h"
#include "frame/frmmetadatadefaultslist.h"
#include "frame/globals.h"
#include "frame/settings.h"
#include "frame/startup.h"
#include "frame/templates.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>

using namespace ts;
using namespace ts::test;

class Templates : public FrameTest {};

TEST_F(Templates, DefaultTemplatePointer)
{
    const std::pair<const char *, const char *> rows[] = {{nullptr, "default.tsm"},   {"", "default.tsm"},
                                                          {"\r\nx.tsm", "default.tsm"}, {"mine.tsm", "mine.tsm"},
                                                          {"a.tsm,b.tsm\r\n", "a.tsm"}};
    for (const auto &[cdt, name] : rows) {
        // Removed before every row so that the nullptr row really has no cdt.txt, rather than the
        // one the previous row wrote.
        QFile::remove(path(QStringLiteral("templates/cdt.txt")));
        if (cdt)
            writeFile(QStringLiteral("templates/cdt.txt"), cdt);
        // Streams the row's content, or "no file", so a failure names the row.
        EXPECT_EQ(getDefaultTemplate(), QLatin1String(name)) << (cdt ? cdt : "no file");
    }
    QString empty; // becomes the default's name, also here
    // setDefaultTemplate takes its argument by reference. An empty name is replaced by
    // default.tsm, written with a CRLF, shown in lblDefTemp, and the call returns "1".
    EXPECT_EQ(setDefaultTemplate(empty), QStringLiteral("1"));
    EXPECT_EQ(readFile(QStringLiteral("templates/cdt.txt")), QByteArray("default.tsm\r\n"));
    EXPECT_EQ(empty, frmMain().lblDefTemp()->text());
    // Removing the whole folder makes the write of cdt.txt fail. The call then returns an empty
    // string, and the first message is "Unable to save", the full path and a carriage return.
    QDir(path(QStringLiteral("templates"))).removeRecursively();
    EXPECT_EQ(setDefaultTemplate(empty), QString());
    EXPECT_TRUE(dialogs.messages().value(0).startsWith(
        QStringLiteral("Unable to save ") + path(QStringLiteral("templates/cdt.txt")) + QLatin1Char('\r')));
}

// deleteTemplate asks once for an ordinary template and twice when the file is the default. For
// example, with a.tsm as default and no default.tsm, Yes and Yes delete it, point cdt.txt at
// default.tsm and create default.tsm as "<xml></xml>\r\n". Yes then No keeps a.tsm as default and
// creates nothing.
TEST_F(Templates, DeletingKeepsADefaultTemplate)
{
    const struct {
        const char *file, *defaultName;
        bool defaultPresent;
        QList<Answer> answers;
        bool deleted;
        const char *defaultAfter; // in cdt.txt and the label
        const char *defaultFile;  // default.tsm afterwards
    } rows[] = {
        {"a.tsm", "b.tsm", true, {Answer::Yes}, true, "b.tsm", "old\r\n"},
        {"a.tsm", "b.tsm", true, {Answer::No}, false, "b.tsm", "old\r\n"},
        {"a.tsm", "a.tsm", true, {Answer::Yes, Answer::Yes}, true, "default.tsm", "old\r\n"},
        {"a.tsm", "a.tsm", false, {Answer::Yes, Answer::Yes}, true, "default.tsm", "<xml></xml>\r\n"},
        {"a.tsm", "a.tsm", false, {Answer::Yes, Answer::No}, false, "a.tsm", ""},
        {"default.tsm", "default.tsm", true, {Answer::Yes, Answer::Yes}, true, "default.tsm", "<xml></xml>\r\n"},
        {"gone.tsm", "b.tsm", true, {Answer::Yes}, false, "b.tsm", "old\r\n"}, // said so
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.file) + ", default " + row.defaultName);
        dialogs.clear();
        // default.tsm is removed, then rewritten only where the row wants it present, so that its
        // content afterwards shows whether the deletion recreated it.
        QFile::remove(path(QStringLiteral("templates/default.tsm")));
        if (row.defaultPresent)
            writeFile(QStringLiteral("templates/default.tsm"), "old\r\n");
        // A first letter 'g' marks the one row whose file is never written, so deleteTemplate
        // meets a file that does not exist.
        if (row.file[0] != 'g')
            writeFile(QStringLiteral("templates/") + QLatin1String(row.file), "template\r\n");
        // A local is needed because setDefaultTemplate takes the name by reference. The call sets
        // cdt.txt and the label to the row's starting default.
        QString name = QLatin1String(row.defaultName);
        setDefaultTemplate(name);
        for (Answer a : row.answers)
            dialogs.answer(a);
        EXPECT_EQ(deleteTemplate(QLatin1String(row.file)), row.deleted);
        // Every queued answer must be used by a question. The row whose file does not exist has
        // one more dialog call after its single Yes, a message that needs no answer.
        EXPECT_EQ(dialogs.calls().size(), row.answers.size() + (row.file[0] == 'g' ? 1 : 0));
        // Only the rows whose file is a.tsm can leave it behind, and it must remain exactly where
        // the deletion was refused or never happened.
        EXPECT_EQ(QFile::exists(path(QStringLiteral("templates/a.tsm"))), !row.deleted && row.file[0] == 'a');
        EXPECT_EQ(readFile(QStringLiteral("templates/cdt.txt")), QByteArray(row.defaultAfter) + "\r\n");
        EXPECT_EQ(frmMain().lblDefTemp()->text(), QLatin1String(row.defaultAfter));
        // An empty expectation is the row where default.tsm was removed at the start and nothing
        // recreated it.
        EXPECT_EQ(readFile(QStringLiteral("templates/default.tsm")), QByteArray(row.defaultFile));
        // Cleanup, so that this row's a.tsm cannot satisfy the next row's existence check.
        QFile::remove(path(QStringLiteral("templates/a.tsm")));
    }
}

class SavePrompt : public FrameTest {};

// (Replacing an existing template is asked as the editors' closing shows.)
TEST_F(SavePrompt, Answers)
{
    // The SCORM version and the version field 9.9 give a saved template a value to look for.
    // mine.tsm counts as saved only if it holds ">9.9<".
    frmMain().scormVersion = QStringLiteral("SCORM 1.2");
    frmOptions().setFieldText(QStringLiteral("versionText"), QStringLiteral("9.9"));
    const struct {
        const char *press;           // with "Always Show" unticked; "close" closes the prompt
        bool readOnlySettings;
        std::optional<QString> name; // typed after Yes
        const char *flags;           // "" (the prompt stays open), "dontSave", "cancel" or "none"
        bool saved;                  // mine.tsm holds the record
        QStringList messages;
    } rows[] = {
        {"cmdYes", false, QStringLiteral("mine"), "dontSave", true, {}},
        {"cmdYes", false, QString(), "", false, {}},
        {"cmdYes", false, QStringLiteral(".."), "", false, {"The name may not contain \"..\"."}},
        {"cmdYes", true, std::nullopt, "", false, {}},
        {"cmdNo", false, std::nullopt, "dontSave", false, {}},
        {"cmdCancel", false, std::nullopt, "cancel", false, {}},
        {"close", false, std::nullopt, "none", false, {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(row.press), row.name.value_or(QString())).toStdString());
        dialogs.clear();
        // Each row starts with showSaveOptions at 1, so the final reading shows whether unticking
        // Always Show wrote 0.
        writeFile(QStringLiteral("settings.dat"), "showSaveOptions.1\r\n");
        // For read-only rows, ReadOwner combined with itself leaves the owner without write
        // permission, so the settings write fails.
        QFile::setPermissions(path(QStringLiteral("settings.dat")),
                              QFileDevice::ReadOwner | (row.readOnlySettings ? QFileDevice::ReadOwner : QFileDevice::WriteOwner));
        QFile::remove(path(QStringLiteral("templates/mine.tsm")));
        find<QLabel>(&frmOptions(), QStringLiteral("lblSaved"))->clear();
        // The name is queued only for rows that type one after Yes. std::nullopt rows queue
        // nothing.
        if (row.name)
            dialogs.answerText(row.name);
        // Both flags are preset to true, so that a false afterwards proves the showing reset them.
        frmMessage().userSaidDontSave = frmMain().cancelExit = true; // each showing clears them
        bool stayed = false;
        // The prompt is modal, so this callback runs while showModal blocks. It unticks Always
        // Show, presses the row's button and samples visibility. It then closes the prompt itself,
        // so that showModal returns even where the press left the prompt open.
        onNextModal([&](QWidget *prompt) {
            find<QCheckBox>(prompt, QStringLiteral("chkMessage"))->setChecked(false);
            answerSavePromptNow(prompt, {QLatin1String(row.press)});
            stayed = prompt->isVisible();
            prompt->close();
        });
        frmMessage().showModal();
        // 0 is written only by Yes or No on writable settings. Cancel and closing the window leave
        // 1.
        const bool settingWritten = !row.readOnlySettings && (QByteArray(row.press) == "cmdYes" || QByteArray(row.press) == "cmdNo");
        // Write permission is restored before the checks, so that readSetting and the next row's
        // writeFile work.
        QFile::setPermissions(path(QStringLiteral("settings.dat")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        // *row.flags is false only for the empty flags string: those are exactly the rows where
        // the prompt stays open.
        EXPECT_EQ(stayed, !*row.flags);
        EXPECT_EQ(frmMessage().userSaidDontSave, QByteArray(row.flags) == "dontSave");
        EXPECT_EQ(frmMain().cancelExit, QByteArray(row.flags) == "cancel");
        EXPECT_EQ(readFile(QStringLiteral("templates/mine.tsm")).contains(">9.9<"), row.saved);
        EXPECT_EQ(find<QLabel>(&frmOptions(), QStringLiteral("lblSaved"))->text(), row.saved ? QStringLiteral("Saved") : QString());
        // With read-only settings, only the first dialog is checked: its title is "File Error",
        // from the failed settings write.
        if (row.readOnlySettings)
            EXPECT_EQ(dialogs.calls().value(0).title, QStringLiteral("File Error"));
        else
            EXPECT_EQ(dialogs.messages(), row.messages);
        EXPECT_EQ(readSetting(QStringLiteral("showSaveOptions")), settingWritten ? QStringLiteral("0") : QStringLiteral("1"));
    }
}

// The template list "Metadata Templates", in both modes, with both editors.
class TemplateList : public FrameTest {
protected:
    // start gives each use a fresh main window in the given binding, with lesson.tsm and lom.tsm
    // copied from test data. The copies are removed first because QFile::copy does not overwrite
    // an existing file. The mode is set in globals before the list is shown, so the list opens in
    // that mode.
    void start(const char *binding, const char *mode)
    {
        unloadAll();
        startMain(QLatin1String(binding));
        for (const auto &[from, to] : {std::pair{"scorm12.xml", "lesson.tsm"}, std::pair{"lom2004.xml", "lom.tsm"}}) {
            QFile::remove(path(QStringLiteral("templates/") + QLatin1String(to)));
            QFile::copy(testData(QStringLiteral("open/") + QLatin1String(from)), path(QStringLiteral("templates/") + QLatin1String(to)));
        }
        dialogs.clear();
        globals().templateFormMode = QLatin1String(mode);
        frmMetadataDefaultsList().show();
    }
    QPushButton *button(const char *name) { return find<QPushButton>(&frmMetadataDefaultsList(), QLatin1String(name)); }
    void choose(const char *name)
    {
        QListWidget *list = frmMetadataDefaultsList().lstTemplates();
        // findItems(...).value(0) is nullptr when no item matches the name exactly. That clears
        // the current item, so Use Selected acts on no selection.
        list->setCurrentItem(list->findItems(QLatin1String(name), Qt::MatchExactly).value(0));
        button("cmdUseSelected")->click();
    }
    // The File menu's enabled state stands for all the main menus. The list turns them off while
    // it is open.
    bool menusOn() const { return frmMain().menu(QStringLiteral("mnufile"))->menuAction()->isEnabled(); }
    MetadataEditor &editor() { return editorWindow(activeBinding()); }
    QLineEdit *title() { return find<QLineEdit>(&editor(), QStringLiteral("titleText")); }
    // isHidden checks the widget's own hidden flag rather than isVisible, so a field on a tab not
    // currently shown still counts as shown.
    bool shown(const char *name) { return !find<QWidget>(&editor(), QLatin1String(name))->isHidden(); }
};

TEST_F(TemplateList, ListsEveryFileBelowTheTemplatesFolderAndSetsTheDefault)
{
    for (const char *file : {"CDT.TXT", "notes.txt", "sub/deep.tsm", "sub/cdt.txt"})
        writeFile(QStringLiteral("templates/") + QLatin1String(file), "x\r\n");
    start("12", "Set_Default_Mode");
    EXPECT_EQ(itemTexts(frmMetadataDefaultsList().lstTemplates()), (QStringList{"CDT.TXT", "default.tsm", "lesson.tsm", "lom.tsm", "notes.txt", "deep.tsm"}));
    EXPECT_FALSE(menusOn());
    EXPECT_TRUE(button("cmdAddNew")->isHidden());
    // Clicking Use Selected with nothing selected only asks for a selection. Choosing lom.tsm
    // afterwards makes it the default and says so.
    button("cmdUseSelected")->click();
    choose("lom.tsm");
    EXPECT_EQ(dialogs.messages(), (QStringList{"Please select a template for use",
                                               "Template \"lom.tsm\" set as Default Template."}));
    EXPECT_EQ(readFile(QStringLiteral("templates/cdt.txt")), QByteArray("lom.tsm\r\n"));
}

TEST_F(TemplateList, EditEntersTemplateEditingAndSaveLeavesIt)
{
    const struct {
        const char *binding, *file, *title;
    } rows[] = {{"12", "lesson.tsm", "Decimals"}, {"2004", "lom.tsm", "Fractions for Beginners"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.binding);
        start(row.binding, "Edit_Mode");
        // In Edit_Mode, choosing a template loads it into the editor of its binding, records its
        // name in templateFileName, and hides the category chooser and Make XML. It also disables
        // Add New and shows Set Defaults.
        choose(row.file);
        EXPECT_EQ(title()->text(), QLatin1String(row.title));
        EXPECT_EQ(globals().templateFileName, QLatin1String(row.file));
        EXPECT_FALSE(shown("cboSelectCategory") || shown("cmbMakeXML") || button("cmdAddNew")->isEnabled());
        EXPECT_TRUE(shown("cmdSetDefaults"));

        title()->setText(QStringLiteral("Edited"));
        // Set Defaults rewrites the whole file and restores the editor. It clears the record,
        // hides the list and turns the menus back on, all without a dialog.
        find<QPushButton>(&editor(), QStringLiteral("cmdSetDefaults"))->click();
        // The template is replaced whole, ending with one line end.
        const QByteArray after = readFile(QStringLiteral("templates/") + QLatin1String(row.file));
        EXPECT_TRUE(after.contains(">Edited<") && after.endsWith("</lom>\r\n") && !after.contains(row.title));
        EXPECT_TRUE(shown("cboSelectCategory") && shown("cmbMakeXML") && !shown("cmdSetDefaults"));
        EXPECT_TRUE(title()->text().isEmpty());
        EXPECT_FALSE(frmMetadataDefaultsList().isVisible());
        EXPECT_TRUE(menusOn());
        EXPECT_TRUE(dialogs.calls().isEmpty());
    }
    // A template of the other binding is edited only once the user switched editors.
    start("12", "Edit_Mode");
    // A 2004 template chosen in the 1.2 editor asks "Switch Modes?". No leaves the editor outside
    // template editing.
    dialogs.answer(Answer::No);
    choose("lom.tsm");
    EXPECT_EQ(dialogs.calls().value(0).title, QStringLiteral("Switch Modes?"));
    EXPECT_FALSE(editor().isTemplateEditing());
}

TEST_F(TemplateList, ClosingAnswers)
{
    const struct {
        const char *mode;
        bool edited;                  // lesson.tsm was opened for editing first
        std::optional<Answer> answer; // to "Save Changes?"; none: not asked
        bool closes, saved;
    } rows[] = {{"Set_Default_Mode", false, std::nullopt, true, false},
                {"Edit_Mode", false, std::nullopt, true, false},
                {"Edit_Mode", true, Answer::Yes, true, true},
                {"Edit_Mode", true, Answer::No, true, false},
                {"Edit_Mode", true, Answer::Cancel, false, false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 edited %2").arg(QLatin1String(row.mode)).arg(row.edited).toStdString());
        start("12", row.mode);
        if (row.edited)
            choose("lesson.tsm");
        // The title changes even in rows without an edited template, so a question asked here can
        // only come from template editing, not from a changed record.
        title()->setText(QStringLiteral("Changed"));
        if (row.answer)
            dialogs.answer(*row.answer);
        button("cmdClose")->click();
        EXPECT_EQ(dialogs.messages(), row.answer ? QStringList{QStringLiteral("Save Changes?")} : QStringList());
        EXPECT_EQ(readFile(QStringLiteral("templates/lesson.tsm")).contains(">Changed<"), row.saved);
        EXPECT_EQ(frmMetadataDefaultsList().isVisible(), !row.closes);
        EXPECT_EQ(menusOn(), row.closes);
        EXPECT_EQ(editor().isTemplateEditing(), !row.closes);
        // The record is cleared only when closing ends the editing of a template.
        EXPECT_EQ(title()->text().isEmpty(), row.edited && row.closes);
        // Closing always returns templateFormMode to Set_Default_Mode. Cancel keeps Edit_Mode.
        EXPECT_EQ(globals().templateFormMode == QLatin1String("Set_Default_Mode"), row.closes);
    }
}

// File > Open Template, or Edit in the template list, while the classification fields hold a keyword typed and not
// updated in a record opened, or in a template opened for editing: a Cancel to the question keeps the record and its
// keyword, the template being edited stays the one edited, the chosen template does not become it, and a later save
// of the edited template writes nothing over the chosen one.
TEST_F(TemplateList, ACancelForTypedClassificationTextLeavesTheChosenTemplateAlone)
{
    const QString asked = QStringLiteral("The classification fields hold changes to classification \"1\" that are not "
                                         "updated.\rDo you wish to update it first?");
    // Builds a minimal record with a title and one classification described "Mine": IMS 1.2 markup
    // for "12", IEEE LOM otherwise. Classification 0 then has an entry to click.
    const auto record = [](const QString &binding, const char *title) {
        const QString ims =
            QStringLiteral("<lom xmlns=\"http://www.imsglobal.org/xsd/imsmd_rootv1p2p1\"><general><title>"
                           "<langstring>%1</langstring></title></general><classification><description>"
                           "<langstring>Mine</langstring></description></classification></lom>");
        const QString lom =
            QStringLiteral("<lom xmlns=\"http://ltsc.ieee.org/xsd/LOM\"><general><title><string>%1</string>"
                           "</title></general><classification><description><string>Mine</string>"
                           "</description></classification></lom>");
        return (binding == "12" ? ims : lom).arg(QLatin1String(title)).toUtf8();
    };
    const struct {
        const char *command;
        bool editing; // earlier.tsm is being edited, opened by Edit in the list; else a record is opened after it
    } rows[] = {{"Open Template", false}, {"Edit", false}, {"Edit", true}};
    for (const auto &row : rows) {
        for (const QString binding : {"12", "2004"}) {
            SCOPED_TRACE(binding.toStdString() + ' ' + row.command + (row.editing ? " editing" : ""));
            const bool edit = QByteArray(row.command) == "Edit";
            unloadAll();
            globals().templateFormMode = QStringLiteral("Set_Default_Mode"); // as the program starts
            startMain(binding);
            writeFile(QStringLiteral("templates/earlier.tsm"), record(binding, "Earlier"));
            writeFile(QStringLiteral("templates/chosen.tsm"), record(binding, "Chosen"));
            writeFile(QStringLiteral("this.xml"), record(binding, "This"));
            // Open Template with earlier.tsm, answered to its file dialog, sets templateFileName.
            // Opening this.xml then replaces the record with title "This" while that name stays.
            if (!row.editing) {
                dialogs.answerText(path(QStringLiteral("templates/earlier.tsm")));
                trigger("mnuOpenTemplate");
                frmMain().openSelectedFile(false, path(QStringLiteral("this.xml")), false);
            }
            // Template Creator opens the list in Edit_Mode. Only the editing rows then choose
            // earlier.tsm, which enters template editing.
            if (edit)
                trigger("mnuTemplateCreator");
            if (row.editing)
                choose("earlier.tsm");
            processEvents();
            // Cast to kit::EditorWindow for SSTab1, field and setFieldText, which the test uses to
            // reach the classification list and its keyword field.
            auto &window = static_cast<kit::EditorWindow &>(editor());
            auto *list = find<QListWidget>(&window, QStringLiteral("lstClassification"));
            // The classification list lies on a tab. Switching to it and processing events lets
            // clickItem hit a laid-out, visible list.
            window.SSTab1()->setCurrentIndex(window.field(QStringLiteral("lstClassification"))->tab);
            processEvents();
            clickItem(list, 0);
            // Typing the keyword without updating classification 1 leaves it pending. This is the
            // text the question asks about.
            window.setFieldText(QStringLiteral("classificationKeywordsText"), QStringLiteral("walk7kw"));
            // Globals is copied by value, so the snapshot can be compared after the command.
            const Globals before = globals();
            ASSERT_EQ(before.templateFormMode, edit ? QStringLiteral("Edit_Mode") : QStringLiteral("Set_Default_Mode"));
            ASSERT_EQ(before.templateFileName, QStringLiteral("earlier.tsm"));
            ASSERT_EQ(editor().isTemplateEditing(), row.editing);
            const QString kept = row.editing ? QStringLiteral("Earlier") : QStringLiteral("This");
            ASSERT_EQ(title()->text(), kept);
            const QString currentFile = frmMain().lblCurFile()->text();
            const QByteArray chosen = readFile(QStringLiteral("templates/chosen.tsm"));
            dialogs.clear();
            // Open Template needs a file name before the question. Edit has no file dialog, which
            // is why the expected call count and index differ by one.
            if (!edit)
                dialogs.answerText(path(QStringLiteral("templates/chosen.tsm")));
            dialogs.answer(Answer::Cancel);
            if (edit)
                choose("chosen.tsm");
            else
                trigger("mnuOpenTemplate");
            processEvents();
            // The question is all that is asked (after the file dialog of File > Open Template).
            const QList<DialogCall> calls = dialogs.calls();
            EXPECT_EQ(calls.size(), edit ? 1 : 2);
            EXPECT_EQ(calls.value(edit ? 0 : 1).text, asked);
            EXPECT_EQ(calls.value(edit ? 0 : 1).title, QStringLiteral("Save Changes?"));
            EXPECT_EQ(title()->text(), kept);
            EXPECT_EQ(window.fieldText(QStringLiteral("classificationKeywordsText")), QStringLiteral("walk7kw"));
            EXPECT_EQ(frmMain().lblCurFile()->text(), currentFile);
            EXPECT_EQ(globals().templateFormMode, before.templateFormMode);
            EXPECT_EQ(globals().templateFileName, before.templateFileName);
            EXPECT_EQ(editor().isTemplateEditing(), row.editing);
            EXPECT_EQ(shown("cboSelectCategory") && shown("cmbMakeXML"), !row.editing);
            EXPECT_EQ(shown("cmdSetDefaults"), row.editing);
            EXPECT_EQ(readFile(QStringLiteral("templates/chosen.tsm")), chosen);
            // A save of the edited template (its Save button where it is shown) goes where it went before the
            // command, once the typed text has been asked about again: the chosen template stays as it is.
            dialogs.answer(Answer::No);
            if (row.editing)
                find<QPushButton>(&window, QStringLiteral("cmdSetDefaults"))->click();
            else
                EXPECT_TRUE(editor().saveEditedTemplate());
            // Edit rows are in Edit_Mode with earlier.tsm as templateFileName, so the save lands
            // there. The Open Template row stays in Set_Default_Mode, where the save writes
            // default.tsm.
            const QString savedTo =
                edit ? QStringLiteral("templates/earlier.tsm") : QStringLiteral("templates/default.tsm");
            EXPECT_TRUE(readFile(savedTo).contains('>' + kept.toUtf8() + '<'));
            EXPECT_EQ(readFile(QStringLiteral("templates/chosen.tsm")), chosen);
        }
    }
}

// Every command that writes a template asks first about a keyword typed for classification "1" and not updated, as
// the commands that write or drop the record do: Yes writes it into the template, No writes the record as it stands,
// Cancel writes nothing and keeps the keyword.
TEST_F(TemplateList, EveryTemplateWriteAsksAboutTypedClassificationText)
{
    const QString asked = QStringLiteral("The classification fields hold changes to classification \"1\" that are not "
                                         "updated.\rDo you wish to update it first?");
    const struct {
        const char *command;
        bool editing; // x.tsm is being edited, opened by Edit in the list; else a record is opened
        const char *written;
        // Performs the command. It captures this so it can reach the fixture's dialogs and
        // helpers.
        std::function<void()> run;
    } commands[] = {
        {"Save as Template", false, "templates/tt72tpl.tsm",
         [this] {
             dialogs.answerText(QStringLiteral("tt72tpl"));
             trigger("mnuSaveasTemplate");
         }},
        {"the Save button of the template being edited", true, "templates/x.tsm",
         [this] { find<QPushButton>(&editor(), QStringLiteral("cmdSetDefaults"))->click(); }},
        {"Yes to the template list's question about the template being edited", true, "templates/x.tsm",
         [this] {
             // Queued for "Save Changes?". The classification question is answered by the hook
             // instead.
             dialogs.answer(Answer::Yes); // "Save Changes?"
             button("cmdClose")->click();
         }},
    };
    for (const auto &command : commands) {
        for (const QString binding : {"12", "2004"}) {
            for (const Answer answer : {Answer::Yes, Answer::No, Answer::Cancel}) {
                SCOPED_TRACE(binding.toStdString() + ' ' + command.command + ", answer " +
                             (answer == Answer::Yes ? "Yes" : answer == Answer::No ? "No" : "Cancel"));
                unloadAll();
                globals().templateFormMode = QStringLiteral("Set_Default_Mode"); // as the program starts
                startMain(binding);
                // Removed so the Save as Template rows start without tt72tpl.tsm, and a Cancel
                // must leave it as before.
                QFile::remove(path(QStringLiteral("templates/tt72tpl.tsm")));
                const QString record =
                    binding == "12"
                        ? "<lom xmlns=\"http://www.imsglobal.org/xsd/imsmd_rootv1p2p1\"><general><title><langstring>"
                          "Mine</langstring></title></general><classification><description><langstring>D</langstring>"
                          "</description><keyword><langstring>kw</langstring></keyword></classification></lom>"
                        : "<lom xmlns=\"http://ltsc.ieee.org/xsd/LOM\"><general><title><string>Mine</string></title>"
                          "</general><classification><description><string>D</string></description><keyword><string>"
                          "kw</string></keyword></classification></lom>";
                // Editing rows load the record as the template x.tsm through the list. The others
                // open it as an ordinary record from this.xml.
                writeFile(command.editing ? QStringLiteral("templates/x.tsm") : QStringLiteral("this.xml"),
                          record.toUtf8());
                if (command.editing) {
                    trigger("mnuTemplateCreator");
                    choose("x.tsm");
                } else {
                    frmMain().openSelectedFile(false, path(QStringLiteral("this.xml")), false);
                }
                auto &window = static_cast<kit::EditorWindow &>(editor());
                window.SSTab1()->setCurrentIndex(window.field(QStringLiteral("lstClassification"))->tab);
                clickItem(find<QListWidget>(&window, QStringLiteral("lstClassification")), 0);
                window.setFieldText(QStringLiteral("classificationKeywordsText"), QStringLiteral("walk7kw"));
                const QByteArray before = readFile(QLatin1String(command.written));
                dialogs.clear();
                // The hook answers only the classification question, with the row's answer. Other
                // questions, such as Save as Template's name and "Save Changes?", use queued
                // answers. The hook captures locals by reference, so it is removed right after the
                // command.
                dialogs.setOnCall([&](const DialogCall &call) {
                    if (call.text == asked)
                        dialogs.answer(answer);
                });
                command.run();
                processEvents();
                dialogs.setOnCall({});
                // The question must be asked exactly once per command, and every queued answer
                // must have been used.
                EXPECT_EQ(dialogs.messages().count(asked), 1);
                EXPECT_EQ(dialogs.pendingAnswers(), 0u);
                const QByteArray after = readFile(QLatin1String(command.written));
                // Only Yes writes the keyword into the file. No writes the record without it.
                // Cancel leaves the file byte for byte as before and keeps both the typed keyword
                // and the template editing state.
                EXPECT_EQ(after.contains(">walk7kw<"), answer == Answer::Yes);
                EXPECT_EQ(after != before && after.contains(">Mine<"), answer != Answer::Cancel);
                if (answer == Answer::Cancel) {
                    EXPECT_EQ(window.fieldText(QStringLiteral("classificationKeywordsText")), "walk7kw");
                    EXPECT_EQ(editor().isTemplateEditing(), command.editing);
                }
            }
        }
    }
}
