/*
 * Drives the conversion wizard form the way a user would, clicking and reading its child widgets
 * by object name. The test dialog recorder feeds queued answers to file, folder and question boxes
 * and records every message shown. SetUp builds a fresh main form through Main() and frmMain(),
 * and TearDown deletes it unless the form has already closed, so each test starts on step 1 with
 * nothing chosen. Small helpers turn widget state into values that can be compared: the current
 * tab as the step, the green step labels as a string, and enabled and checked flags. The tests
 * walk the steps in order, since Next checks each step's input before moving on.
 */
#include "support/guitest.h"
#include "support/testmain.h"

#include "lomshift/common.h"
#include "lomshift/frmmain.h"
#include "platform/schema_support.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

using namespace ts;
using namespace ts::lomshift;
using namespace Qt::StringLiterals;
using ts::test::find;
using ts::test::schema::readBytes;

namespace {

// A minimal record in the SCORM 1.2 metadata namespace, which the wizard converts; the record
// written to bad.xml uses another namespace and is refused.
const QByteArray kRecord12 = "<lom xmlns='http://www.imsglobal.org/xsd/imsmd_rootv1p2p1'><general/></lom>";

class Wizard : public ts::test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        Main();
        // The shared save location is emptied before the form is taken, so no folder left by an
        // earlier test is carried into this one.
        common().newFileLocation.clear();
        w = &frmMain();
    }
    void TearDown() override
    {
        // The last test closes the form itself by answering No, so the form is deleted here only
        // while it is still loaded.
        if (frmMainLoaded())
            delete &frmMain();
        ProgramFolderTest::TearDown();
    }
    // Resolves a name inside the test's program folder; for example, p("out") is the output folder
    // used below.
    QString p(const char *relative) const { return path(QString::fromLatin1(relative)); }
    void click(const char *name) { find<QAbstractButton>(w, QString::fromLatin1(name))->click(); }
    bool on(const char *name) { return find<QWidget>(w, QString::fromLatin1(name))->isEnabled(); }
    bool checked(const char *name) { return find<QAbstractButton>(w, QString::fromLatin1(name))->isChecked(); }
    // Tab indexes 0, 1 and 2 are steps 1, 2 and 3 of the wizard.
    int page() { return find<QTabWidget>(w, u"tabMainDialog"_s)->currentIndex(); }
    QListWidget *list() { return find<QListWidget>(w, u"lstFiles"_s); }
    // The captions of the step labels that are green, as "12".
    QString green()
    {
        QString out;
        // Labels are matched by the "lblStep_" name prefix and count as green only when their text
        // colour is exactly (0, 255, 0). Their captions are joined in findChildren order, so the
        // last step reads "123".
        for (QLabel *label : w->findChildren<QLabel *>(QRegularExpression(u"^lblStep_"_s)))
            out += label->palette().color(QPalette::WindowText) == QColor(0, 255, 0) ? label->text() : QString();
        return out;
    }
    // value() returns an empty string for index -1, so the result is empty when no message has
    // been recorded.
    QString lastMessage() { return dialogs.messages().value(dialogs.messages().size() - 1); }
    // From the first step to the last, with the files added one by one or by their folder.
    void toLastStep(const char *type, const QStringList &files, const QString &folder = {})
    {
        click(type);
        click("cmdNext");
        // When a folder is given, the file list is ignored and the folder is answered once to Add
        // Multi; otherwise each file is answered in turn to Add Single.
        for (const QString &file : folder.isEmpty() ? files : QStringList{folder}) {
            dialogs.answerText(file);
            click(folder.isEmpty() ? "cmdAddSingle" : "cmdAddMulti");
        }
        click("cmdNext");
        ASSERT_EQ(page(), 2);
    }

    // Non-owning; TearDown deletes the form through frmMain().
    FrmMain *w = nullptr;
};

} // namespace

TEST_F(Wizard, EachStepIsCheckedBeforeTheNext)
{
    EXPECT_EQ(w->windowTitle(), u"SCORM Conversion Wizard"_s);
    EXPECT_EQ(green(), u"1"_s);
    // Next on step 1 with no type chosen stays on the step and shows a message.
    click("cmdNext");
    EXPECT_EQ(lastMessage(), u"Select a file type to convert"_s);
    click("optManifest");
    click("cmdNext");
    EXPECT_TRUE(page() == 1 && on("cmdBack"));
    // An empty list blocks step 2 the same way. a.xml is never written; listing it needs only the
    // name.
    click("cmdNext");
    EXPECT_EQ(lastMessage(), u"Select a file or files to convert from SCORM 1.2 to 2004"_s);
    dialogs.answerText(p("a.xml"));
    click("cmdAddSingle");
    click("cmdNext");
    // On step 3 all three labels are green, Next is disabled and Finish is enabled. The folder box
    // stays off until "save to a new folder" is picked.
    EXPECT_TRUE(page() == 2 && green() == u"123"_s && !on("txtNewFileLocation") && !on("cmdNext") && on("cmdFinish"));

    const QString missing = p("out");
    // The rows run in order on the same form, so a choice or a created folder carries into the
    // next row. The last row still expects created to be true because row 4 already made out,
    // while out/a/b ends in Path not found.
    const struct {
        const char *option; // chosen before Finish
        QString folderText;
        Answer answer;        // to the question whether to create the folder
        const char *messages; // the boxes shown, joined by "|"
        bool created;
    } rows[] = {
        {nullptr, {}, Answer::Ok, "Select a location to save files to.", false},
        {"optSaveNew", {}, Answer::Ok, "Please provide a directory path to save to.", false},
        {"optSaveNew", missing, Answer::No, "Directory does not exist.Create Directory?", false},
        // A stale folder text is checked with "Overwrite originals" too.
        {"optSaveOrig", missing, Answer::Yes, "Directory does not exist.Create Directory?", true},
        // One level is created, below a folder that exists.
        {"optSaveNew", missing + u"/a/b"_s, Answer::Yes,
         "Directory does not exist.Create Directory?|76:Path not found:in frmMain cmdFinish", true},
    };
    for (const auto &row : rows) {
        dialogs.clear();
        if (row.option)
            click(row.option);
        // The folder box and Browse are enabled only while optSaveNew is checked; the first row
        // picks no option, so both must be off.
        EXPECT_EQ(on("txtNewFileLocation") && on("cmdBrowse"), row.option && QByteArray(row.option) == "optSaveNew");
        find<QLineEdit>(w, u"txtNewFileLocation"_s)->setText(row.folderText);
        // Rows with Ok expect no question, so no answer is queued for them.
        if (row.answer != Answer::Ok)
            dialogs.answer(row.answer);
        click("cmdFinish");
        EXPECT_EQ(dialogs.messages().join(QLatin1Char('|')), QString::fromLatin1(row.messages));
        EXPECT_EQ(QFileInfo(missing).isDir(), row.created);
    }
    // Back and Next again restore the target chosen; back on the first step, the type chosen.
    click("cmdBack");
    click("cmdNext");
    EXPECT_TRUE(checked("optSaveNew") && on("txtNewFileLocation"));
    click("cmdBack");
    click("cmdBack");
    // Back is disabled on step 1, while Finish stays enabled after returning from step 3.
    EXPECT_TRUE(checked("optManifest") && !on("cmdBack") && on("cmdFinish"));
}

TEST_F(Wizard, TheListTakesXmlFilesOneByOneOrAFoldersOwn)
{
    click("optMetadata");
    click("cmdNext");
    // The rows run in order. A cancelled dialog, B.XML and a .txt file inside a folder named d.xml
    // are refused. data.xml.bak is accepted, and accepted again, so the list holds two entries
    // after this loop.
    const struct {
        std::optional<QString> answer;
        const char *message; // nullptr: the file is added
    } singles[] = {
        {std::nullopt, "No file selected"},
        {u"/d/B.XML"_s, "Not an XML file"},
        {u"/d.xml/notes.txt"_s, "Not an XML file"},
        {u"/d/data.xml.bak"_s, nullptr},
        {u"/d/data.xml.bak"_s, nullptr},
    };
    for (const auto &row : singles) {
        dialogs.clear();
        dialogs.answerText(row.answer);
        click("cmdAddSingle");
        EXPECT_EQ(dialogs.messages(), row.message ? QStringList{QString::fromLatin1(row.message)} : QStringList());
        // Every Add Single call opens its dialog with the "XML|*.xml" filter.
        EXPECT_EQ(dialogs.calls().at(0).file.filter, u"XML|*.xml"_s);
    }
    // Of these four files, Add Multi takes only pick/a.xml: b.XML and notes.txt fail the name
    // check and sub/c.xml is in a subfolder. The list therefore grows from 2 to 3 with a.xml last.
    for (const char *name : {"pick/a.xml", "pick/b.XML", "pick/notes.txt", "pick/sub/c.xml"})
        writeFile(QString::fromLatin1(name), "<x/>");
    dialogs.answerText(p("pick"));
    click("cmdAddMulti");
    EXPECT_EQ(dialogs.calls().last().title, u"Select a Folder"_s);
    // A cancelled folder dialog adds nothing and reports the same message as a cancelled file
    // dialog.
    dialogs.answerText(std::nullopt);
    click("cmdAddMulti");
    EXPECT_EQ(lastMessage(), u"No file selected"_s);
    ASSERT_EQ(list()->count(), 3);
    EXPECT_EQ(list()->item(2)->text(), p("pick/a.xml"));

    // Remove with no row selected only asks for a selection.
    click("cmdRemSingle");
    EXPECT_EQ(lastMessage(), u"Please make a selection"_s);
    list()->setCurrentRow(0);
    dialogs.answer(Answer::Yes);
    click("cmdRemSingle");
    EXPECT_TRUE(dialogs.calls().last().title == QLatin1String("Confirm") && list()->count() == 2);
    // Two answers are queued. The first Remove All meets No and keeps both rows; the second meets
    // Yes and empties the list.
    dialogs.answer(Answer::No);
    dialogs.answer(Answer::Yes);
    click("cmdRemAll");
    EXPECT_EQ(list()->count(), 2);
    click("cmdRemAll");
    EXPECT_EQ(lastMessage(), u"This will clear the file list. Continue?"_s);
    EXPECT_EQ(list()->count(), 0);
    // The shared folder of real manifests (read-only) gives both of its files, as Add Single File does.
    const QString manifests = ts::test::sharedDir() + u"/samples/manifests"_s;
    // The block is skipped when the shared samples folder is absent; when present, its two
    // manifests are expected in this order.
    if (QFileInfo(manifests).isDir()) {
        dialogs.answerText(manifests);
        click("cmdAddMulti");
        ASSERT_EQ(list()->count(), 2);
        EXPECT_EQ(QStringList({list()->item(0)->text(), list()->item(1)->text()}),
                  QStringList({manifests + u"/c02_scorm12_external-metadata_imsmanifest.xml"_s,
                               manifests + u"/c08_scorm12_location_imsmanifest.xml"_s}));
    }
}

// Both kinds of file, added singly or by folder, written over the sources (keeping backups) or into a folder
// (the sources left byte for byte as they were).
TEST_F(Wizard, ConvertsEveryListedFileWhereTheUserChose)
{
    const QString manifests = ts::test::sharedDir() + u"/samples/manifests"_s;
    const QString records = ts::test::testData(u"writer12"_s);
    const struct {
        const char *type;
        bool byFolder, overwrite;
        QString from;
        const char *root;
    } rows[] = {
        {"optMetadata", false, true, records, "lom"},
        {"optMetadata", true, false, records, "lom"},
        {"optManifest", true, true, manifests, "manifest"},
        {"optManifest", false, false, manifests, "manifest"},
    };
    // Each row copies the sample files into a fresh in folder, so overwriting never touches the
    // shared samples that the byte checks compare against.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.type + std::to_string(row.overwrite));
        // A row whose sample folder is absent is skipped.
        if (!QFileInfo(row.from).isDir())
            continue;
        QDir(p("in")).removeRecursively();
        // out is recreated empty for each row, so the count at the end sees only this row's files.
        QDir(p("out")).removeRecursively();
        QDir().mkpath(p("out"));
        QStringList sources = QDir(row.from).entryList({u"*.xml"_s}, QDir::Files);
        for (const QString &name : sources)
            writeFile(u"in/"_s + name, readBytes(row.from + u'/' + name));
        // Replacing "^" puts the in folder path in front of each bare name, so sources holds full
        // paths from here on; the checks below take fileName() back out.
        toLastStep(row.type, sources.replaceInStrings(QRegularExpression(u"^"_s), p("in/")),
                   row.byFolder ? p("in") : QString());
        click(row.overwrite ? "optSaveOrig" : "optSaveNew");
        if (!row.overwrite) {
            // Browse fills the folder box from the answered folder dialog.
            dialogs.answerText(p("out"));
            click("cmdBrowse");
        }
        dialogs.clear();
        // Yes answers the closing question and restarts the wizard.
        dialogs.answer(Answer::Yes);
        click("cmdFinish");
        EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral(
                                          "Metadata Created Successfully.\rRestart the wizard (YES) or Close (NO) ?")});
        for (const QString &source : sources) {
            const QString name = QFileInfo(source).fileName();
            // When overwriting, the original bytes survive as name.xml.bak; when writing
            // elsewhere, the source itself must keep its original bytes.
            EXPECT_EQ(readFile(u"in/"_s + name + (row.overwrite ? u".bak"_s : QString())),
                      readBytes(row.from + u'/' + name));
            // The converted file starts its root element on a new line after a CRLF, with a blank
            // before the attributes, e.g. "\r\n<lom ".
            EXPECT_TRUE(readFile((row.overwrite ? u"in/"_s : u"out/"_s) + name).contains("\r\n<"_ba + row.root + ' '));
        }
        // Nothing goes to out when overwriting; otherwise out gets one file per source.
        EXPECT_EQ(QDir(p("out")).entryList(QDir::Files).size(), row.overwrite ? 0 : sources.size());
        // Yes restarts the wizard.
        EXPECT_TRUE(page() == 0 && list()->count() == 0 && green() == u"1"_s && !on("cmdFinish"));
        EXPECT_FALSE(checked("optMetadata") || checked("optManifest") || checked("optSaveOrig") ||
                     checked("optSaveNew"));
    }
}

TEST_F(Wizard, FilesNotConvertedOrNotWrittenAreNamedAndSuccessComesOnlyWhenAllWereWritten)
{
    // The two x.xml files in different folders share one output folder.
    writeFile(u"a/x.xml"_s, kRecord12);
    writeFile(u"b/x.xml"_s, kRecord12);
    writeFile(u"a/bad.xml"_s, "<lom xmlns='http://ltsc.ieee.org/xsd/LOM'/>");
    QDir().mkpath(p("out"));
    toLastStep("optMetadata", {p("a/x.xml"), p("b/x.xml"), p("a/bad.xml")});
    click("optSaveNew");
    find<QLineEdit>(w, u"txtNewFileLocation"_s)->setText(p("out"));
    // a/x.xml is written first, so b/x.xml is the one reported, and the failures are named in list
    // order.
    click("cmdFinish");
    EXPECT_EQ(lastMessage(),
              QStringLiteral("Metadata Created but process had errors.\rYour data may not be converted "
                             "correctly.\r\r%1: not converted. A file of the same name was already written "
                             "to %2 in this run; it was not overwritten.\r%3: not converted. It is not a "
                             "SCORM 1.2 metadata record.")
                  .arg(p("b/x.xml"), p("out"), p("a/bad.xml")));
    // After errors the wizard stays on step 3 with Finish enabled and captioned "Finish".
    EXPECT_TRUE(w->g_hadErrorOnGenerate && page() == 2 && on("cmdFinish"));
    EXPECT_EQ(find<QPushButton>(w, u"cmdFinish"_s)->text(), u"Finish"_s);
    EXPECT_TRUE(readFile(u"out/x.xml"_s).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<lom "));

    // Without the second x.xml and with bad.xml mended, the same list ends with success; No closes the wizard.
    list()->setCurrentRow(1);
    dialogs.answer(Answer::Yes);
    click("cmdRemSingle");
    // With bad.xml now valid, every file converts. The out/x.xml left by the first run is no
    // clash, since only files written in the same run are refused.
    writeFile(u"a/bad.xml"_s, kRecord12);
    dialogs.answer(Answer::No);
    click("cmdFinish");
    EXPECT_EQ(dialogs.calls().last().title, u"Confirm"_s);
    // Pending events run before the check; the form is expected to be gone only after that.
    ts::test::processEvents();
    EXPECT_FALSE(frmMainLoaded());
}
