#include "support/testmain.h"

#include "framefixture.h"

#include "frame/frmdocument.h"
#include "frame/frmsplash.h"
#include "frame/previewbrowser.h"
#include "frame/startup.h"
#include "frame/twips.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

using namespace ts;
using namespace ts::test;

class MainWindow : public FrameTest {
protected:
    void start(const QString &binding = QStringLiteral("12"))
    {
        settings(0, 0);
        chooseBinding(binding);
        initXMLParser();
        ASSERT_TRUE(frmMainLoaded());
    }
};

TEST_F(MainWindow, MenusInTheirOrderWithTheirEntries)
{
    start();
    const QList<QAction *> tops = frmMain().menuBar()->actions();
    QStringList names, captions;
    for (QAction *a : tops) {
        names << a->menu()->objectName();
        captions << a->text();
    }
    EXPECT_EQ(names, QStringList({"mnufile", "mnuWindow", "mnuPreferences", "mnuTools", "mnuHelp"}));
    EXPECT_EQ(captions, QStringList({"&File", "&Window", "Preferences", "&Tools", "&Help"}));

    auto entries = [](QMenu *menu) {
        QStringList out;
        for (QAction *a : menu->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + QLatin1Char('=') + a->text());
        return out;
    };
    EXPECT_EQ(entries(frmMain().menu(QStringLiteral("mnufile"))),
              QStringList({"mnuFileNew=&New", "mnuFileOpen=&Open...", "mnuOpenTemplate=Open Template", "-",
                           "mnuFileSave=&Save", "mnuFileSaveAs=Save &As...", "mnuSaveasTemplate=Save as Template", "-",
                           "mnuFilePageSetup=Page Setup...", "mnuFilePrint=&Print...", "-",
                           "mnuExport=&Export Metadata", "-", "mnuFileExit=Exit"}));
    EXPECT_EQ(entries(frmMain().menu(QStringLiteral("mnuPreferences"))),
              QStringList({"mnuDefaults=Set Default Template...", "mnuWebFilesOnly=Only Display Web Files ",
                           "mnuResetDefaults=Reset Program Defaults"}));
    EXPECT_EQ(entries(frmMain().menu(QStringLiteral("mnuTools"))),
              QStringList({"mnuTemplateCreator=Template Creator...", "mnuConvert=Convert SCORM 1.2 to 2004...",
                           "mnuBatch=Batch Generate..."}));
    EXPECT_EQ(entries(frmMain().menu(QStringLiteral("mnuHelp"))),
              QStringList({"mnuHelpContents=Contents...", "mnuFeedback=&Feedback...", "-", "mnuTip=Tip of the Day...",
                           "mnuHelpAbout=About Tagsmith..."}));
    EXPECT_TRUE(frmMain().action(QStringLiteral("mnuWebFilesOnly"))->isCheckable());
    EXPECT_FALSE(frmMain().action(QStringLiteral("mnuWebFilesOnly"))->isChecked());
}

TEST_F(MainWindow, LoadLaysOutTheWindowAndSidePane)
{
    frmMain().action(QStringLiteral("mnuWebFilesOnly"))->setChecked(true);
    start();
    FrmMain &main = frmMain();
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Tagsmith"));
    // At least 13800 twips wide, and wide enough for the side pane and the editor.
    EXPECT_GE(main.width(), twipsToPixels(13800));
    EXPECT_FALSE(main.action(QStringLiteral("mnuWebFilesOnly"))->isChecked());
    for (const char *bar : {"Directory", "Preview", "Params"}) {
        auto *picture = find<QLabel>(&main, QStringLiteral("imgHeaderBar") + QLatin1String(bar));
        auto *label = find<QLabel>(&main, QStringLiteral("lblHeaderBar") + QLatin1String(bar));
        ASSERT_TRUE(picture && label);
        EXPECT_EQ(label->y(), picture->y() + twipsToPixels(2)) << bar;
        EXPECT_EQ(label->x(), twipsToPixels(16)) << bar;
    }
    EXPECT_EQ(find<QLabel>(&main, QStringLiteral("lblHeaderBarDirectory"))->text(), QStringLiteral("Directory List"));
    EXPECT_EQ(find<QLabel>(&main, QStringLiteral("lblHeaderBarPreview"))->text(), QStringLiteral("Preview"));
    EXPECT_EQ(find<QLabel>(&main, QStringLiteral("lblHeaderBarParams"))->text(), QStringLiteral("Parameters"));
    EXPECT_EQ(find<QWidget>(&main, QStringLiteral("Picture1"))->width(), twipsToPixels(3700));
    EXPECT_EQ(find<QWidget>(&main, QStringLiteral("WebBrowser1"))->width(), twipsToPixels(3400));
    EXPECT_EQ(find<QWidget>(&main, QStringLiteral("Frame2"))->width(), twipsToPixels(3400));
    for (const char *name : {"Frame1", "Frame2", "WebBrowser1", "Dir1", "FileList", "DriveList"})
        EXPECT_TRUE(find<QWidget>(&main, QLatin1String(name))->isVisible()) << name;
    EXPECT_EQ(main.webBrowser()->locationURL(), path(QStringLiteral("blank.htm")));
    // The file list stays empty until a folder is chosen.
    EXPECT_EQ(main.fileList()->count(), 0);
    EXPECT_EQ(find<QLabel>(&main, QStringLiteral("lblCurFile"))->text(), QStringLiteral("- new file -"));
    EXPECT_EQ(find<QGroupBox>(&main, QStringLiteral("Frame1"))->title(), QStringLiteral("Enlarge"));
}

TEST_F(MainWindow, Scorm2004EditorCanBeShownHiddenAndCleared)
{
    start(QStringLiteral("2004"));
    FrmOptions2004 &editor = frmOptions2004();
    EXPECT_TRUE(editor.isShownChild());
    editor.hideChild();
    EXPECT_FALSE(editor.isShownChild());
    editor.showChild();
    EXPECT_TRUE(editor.isShownChild());
    find<QLineEdit>(&editor, QStringLiteral("titleText"))->setText(QStringLiteral("x"));
    editor.clearAll();
    EXPECT_TRUE(find<QLineEdit>(&editor, QStringLiteral("titleText"))->text().isEmpty());
    EXPECT_EQ(find<QComboBox>(&editor, QStringLiteral("cboSelectCategory"))->currentText(),
              QStringLiteral("Select Metadata File"));
    // Its activation switches the File menu to the editor's commands.
    EXPECT_TRUE(frmMain().action(QStringLiteral("mnuSaveasTemplate"))->isEnabled());
    EXPECT_TRUE(frmMain().action(QStringLiteral("mnuExport"))->isEnabled());
    EXPECT_FALSE(frmMain().action(QStringLiteral("mnuFileSave"))->isEnabled());
    EXPECT_FALSE(frmMain().action(QStringLiteral("mnuFilePrint"))->isEnabled());
}

TEST_F(MainWindow, SplashLinkOpensTheWebAddressThroughTheShell)
{
    settings(0, 0);
    chooseBinding(QStringLiteral("12"));
    FrmSplash &splash = frmSplash();
    auto *link = find<QLabel>(&splash, QStringLiteral("Label3"));
    ASSERT_TRUE(link);
    emit link->linkActivated(link->text());
    ASSERT_EQ(shell.opened.size(), 1);
    EXPECT_TRUE(shell.opened[0].startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(dialogs.calls().isEmpty());
    delete &splash;
    // The binding dialog queued above is still waiting: run start-up so it is answered.
    initXMLParser();
}

// The Window menu after a file was opened: the editor and the XML text window by their captions, the active one
// ticked, never the editor of the other binding hidden by a switch; each entry brings its window to the front,
// restored when it was minimised (with or without a maximised window) or hidden by a maximised one.
TEST_F(MainWindow, TheWindowMenuListsTheChildrenAndBringsEachToTheFront)
{
    start();
    ASSERT_TRUE(QFile::copy(testData(QStringLiteral("open/scorm12.xml")), path("scorm12.xml")));
    frmMain().openSelectedFile(false, path("scorm12.xml"), false);
    QMdiSubWindow *editor = frmOptions().subWindow(), *document = frmDocument().subWindow();
    auto entries = [] {
        emit frmMain().menu(QStringLiteral("mnuWindow"))->aboutToShow();
        QStringList out;
        for (QAction *a : frmMain().menu(QStringLiteral("mnuWindow"))->actions())
            out << a->objectName() + QLatin1Char('=') + a->text() + (a->isChecked() ? "*" : "");
        return out.join(QLatin1Char('|'));
    };
    const QString editorActive = "mnuWindowList_frmOptions=SCORM 1.2 Metadata*|mnuWindowList_frmDocument=scorm12.xml";
    const QString documentActive = "mnuWindowList_frmOptions=SCORM 1.2 Metadata|mnuWindowList_frmDocument=scorm12.xml*";
    EXPECT_EQ(entries(), documentActive);
    const struct {
        const char *before; // the active window maximised, the one chosen minimised, or the editors switched
        QMdiSubWindow *chosen;
    } rows[] = {{"", editor},          {"", document},        {"minimised", editor}, {"switched", editor},
                {"maximised", editor}, {"minimised", document}, {"minimised", editor}};
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.before) + (row.chosen == editor ? " editor" : " document"));
        if (*row.before == 'm' && row.before[1] == 'a')
            frmMain().mdiArea()->activeSubWindow()->showMaximized();
        else if (*row.before == 'm')
            row.chosen->showMinimized();
        else if (*row.before) // to the SCORM 2004 editor and back, which leaves the SCORM 2004 one hidden
            for (const char *file : {"open/lom2004.xml", "open/scorm12.xml"}) {
                dialogs.answer(Answer::Yes); // "Switch Modes?"
                frmMain().openSelectedFile(false, testData(QLatin1String(file)), false);
            }
        entries();
        trigger(row.chosen == editor ? "mnuWindowList_frmOptions" : "mnuWindowList_frmDocument");
        EXPECT_EQ(frmMain().mdiArea()->activeSubWindow(), row.chosen);
        EXPECT_FALSE(row.chosen->isMinimized());
        EXPECT_EQ(entries(), row.chosen == editor ? editorActive : documentActive);
    }
}

// The parameters panel names the binding and the file of the record in front, however it came there: an opening, a
// switch, the question about an editor's typed classification that brings the hidden editor forward (in an opening
// that then stops, and in an Exit then called off), the Window menu, Save As of the XML text, File > New, an export.
// The XML text window in front names the record whose text it holds, of either binding, while the active binding
// stays the editors'. The rows are the steps of one walk started in SCORM 2004, with the titles of their boxes.
TEST_F(MainWindow, TheParametersPanelNamesTheRecordInFront)
{
    start(QStringLiteral("2004"));
    for (const char *name : {"one.xml", "two.xml"})
        ASSERT_TRUE(QFile::copy(testData(QStringLiteral("open/lom2004.xml")), path(name)));
    ASSERT_TRUE(QFile::copy(testData(QStringLiteral("open/scorm12.xml")), path("twelve.xml")));
    // Each "Yes" answers a question of the step, in order.
    const auto open = [this](const char *name, int yes = 0) {
        while (yes--)
            dialogs.answer(Answer::Yes);
        frmMain().openSelectedFile(false, path(QLatin1String(name)), false);
    };
    const auto type = [](std::initializer_list<std::pair<const char *, const char *>> fields) {
        typeInto(frmOptions2004(), fields);
    };
    const auto bringForward = [](const char *child) {
        emit frmMain().menu(QStringLiteral("mnuWindow"))->aboutToShow();
        trigger(QByteArray("mnuWindowList_") + child);
    };
    const struct {
        const char *step;
        std::function<void()> run;
        QStringList boxes;
        const char *version, *file, *active; // lblScormVersion, lblCurFile, scormVersion
    } rows[] = {
        {"a SCORM 2004 record opened", [&] { open("one.xml"); }, {}, "SCORM 2004", "one.xml", "SCORM 2004"},
        {"a new classification typed without its purpose, a SCORM 1.2 record opened",
         [&] {
             type({{"txtClassIdent", "c9"}, {"classificationKeywordsText", "walk7kw"}});
             open("twelve.xml", 1);
         },
         {"Switch Modes?"}, "SCORM 1.2", "twelve.xml", "SCORM 1.2"},
        {"a SCORM 2004 record opened, stopped by Yes to adding the hidden editor's classification",
         [&] { open("two.xml", 2); }, {"Switch Modes?", "Save Changes?", "Missing Information"}, "SCORM 2004",
         "one.xml", "SCORM 2004"},
        {"the XML text window in front", [&] { bringForward("frmDocument"); }, {}, "SCORM 1.2", "twelve.xml",
         "SCORM 2004"},
        {"Save As",
         [&] {
             dialogs.answerText(path("saved12.xml"));
             trigger("mnuFileSaveAs");
         },
         {"Save As"}, "SCORM 1.2", "saved12.xml", "SCORM 2004"},
        {"the SCORM 2004 editor in front", [&] { bringForward("frmOptions2004"); }, {}, "SCORM 2004", "one.xml",
         "SCORM 2004"},
        {"the saved record opened", [&] { open("saved12.xml", 1); }, {"Switch Modes?"}, "SCORM 1.2", "saved12.xml",
         "SCORM 1.2"},
        {"File > New, then the new record exported",
         [] {
             trigger("mnuFileNew");
             frmOptions().createAggregation(false);
         },
         {}, "SCORM 1.2", "- new file -", "SCORM 1.2"},
        {"Exit, Yes to adding the hidden editor's classification, now whole, then Cancel to keeping its record",
         [&] {
             type({{"classificationCombo", "discipline"}, {"classificationText", "Mine"}});
             writeFile(QStringLiteral("settings.dat"), "showSaveOptions.1\r\n");
             answerSavePrompts({QStringLiteral("cmdCancel")});
             for (int i = 0; i < 2; ++i)
                 dialogs.answer(Answer::Yes);
             trigger("mnuFileExit");
         },
         {"Tagsmith", "Save Changes?"}, "SCORM 2004", "one.xml", "SCORM 2004"},
        {"the XML text window, holding the exported record, in front", [&] { bringForward("frmDocument"); }, {},
         "SCORM 1.2", "- new file -", "SCORM 2004"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.step);
        dialogs.clear();
        row.run();
        processEvents();
        QStringList titles;
        for (const DialogCall &call : dialogs.calls())
            titles << call.title;
        EXPECT_EQ(titles, row.boxes) << dialogs.messages().join(u'\n').toStdString();
        EXPECT_EQ(dialogs.pendingAnswers(), 0u);
        ASSERT_TRUE(frmMainLoaded() && frmMain().isVisible());
        EXPECT_EQ(frmMain().lblScormVersion()->text(), QLatin1String(row.version));
        EXPECT_EQ(frmMain().lblCurFile()->text(), QLatin1String(row.file));
        EXPECT_EQ(frmMain().scormVersion, QLatin1String(row.active));
    }
}

// The panel names only a file that holds the record in front. The XML text window holds the text of an export or an
// opened file: while its editor holds that record, the panel names the record's file, and saving the text names it
// anew; once the editor holds another record (File > New) the text stands alone, in the window's own file, which
// saving it does not give the editor's new record. With every window closed, no file is named.
TEST_F(MainWindow, ThePanelNamesOnlyAFileThatHoldsTheRecordInFront)
{
    start(QStringLiteral("2004"));
    ASSERT_TRUE(QFile::copy(testData(QStringLiteral("open/lom2004.xml")), path("templates/one.tsm")));
    ASSERT_TRUE(QFile::copy(testData(QStringLiteral("open/scorm12.xml")), path("twelve.xml")));
    const auto bringForward = [](const char *child) {
        emit frmMain().menu(QStringLiteral("mnuWindow"))->aboutToShow();
        trigger(QByteArray("mnuWindowList_") + child);
    };
    const auto saveAs = [this](const char *name) {
        dialogs.answerText(path(QLatin1String(name)));
        trigger("mnuFileSaveAs");
    };
    const struct {
        const char *step;
        std::function<void()> run;
        const char *version, *file; // lblScormVersion, lblCurFile
    } rows[] = {
        {"a SCORM 1.2 record opened, switching",
         [this] {
             dialogs.answer(Answer::Yes); // "Switch Modes?"
             frmMain().openSelectedFile(false, path(QStringLiteral("twelve.xml")), false);
         },
         "SCORM 1.2", "twelve.xml"},
        {"a SCORM 2004 template opened, switching back; the XML text window keeps the SCORM 1.2 file",
         [this] {
             dialogs.answerText(path(QStringLiteral("templates/one.tsm")));
             dialogs.answer(Answer::Yes); // "Switch Modes?"
             trigger("mnuOpenTemplate");
         },
         "SCORM 2004", "one.tsm"},
        {"the SCORM 2004 record exported, the XML text window in front",
         [&] {
             frmOptions2004().createAggregation(false);
             bringForward("frmDocument");
         },
         "SCORM 2004", "one.tsm"},
        {"the export saved as exp_a.xml", [&] { saveAs("exp_a.xml"); }, "SCORM 2004", "exp_a.xml"},
        {"File > New", [] { trigger("mnuFileNew"); }, "SCORM 2004", "- new file -"},
        {"the XML text window, holding the earlier record, in front", [&] { bringForward("frmDocument"); },
         "SCORM 2004", "exp_a.xml"},
        {"that text saved as exp_b.xml", [&] { saveAs("exp_b.xml"); }, "SCORM 2004", "exp_b.xml"},
        {"the editor of the new record in front", [&] { bringForward("frmOptions2004"); }, "SCORM 2004",
         "- new file -"},
        {"the editor closed",
         [] {
             frmOptions2004().close();
             processEvents();
         },
         "SCORM 2004", "exp_b.xml"},
        {"the XML text window closed",
         [] {
             frmDocument().close();
             processEvents();
         },
         "SCORM 2004", ""},
        {"File > New, the new record exported, and File > New again",
         [] {
             trigger("mnuFileNew");
             frmOptions2004().createAggregation(false);
             trigger("mnuFileNew");
         },
         "SCORM 2004", "- new file -"},
        {"the XML text window, holding that export in no file, in front", [&] { bringForward("frmDocument"); },
         "SCORM 2004", "- new file -"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.step);
        dialogs.clear();
        row.run();
        processEvents();
        EXPECT_EQ(dialogs.pendingAnswers(), 0u) << dialogs.messages().join(u'\n').toStdString();
        EXPECT_EQ(frmMain().lblScormVersion()->text(), QLatin1String(row.version));
        EXPECT_EQ(frmMain().lblCurFile()->text(), QLatin1String(row.file));
    }
    // The text saved last is the earlier record.
    EXPECT_TRUE(readFile(QStringLiteral("exp_b.xml")).contains(">Fractions for Beginners<"));
}
