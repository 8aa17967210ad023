#include "support/testmain.h"

#include "document_fixture.h"

#include "frame/folderlist.h"
#include "frame/twips.h"
#include "platform/textfile.h"

#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>
#include <QWheelEvent>

using namespace ts;
using namespace ts::test;

class DocumentWindow : public DocumentTest {
protected:
    static bool enabled(const char *name) { return frmMain().action(QString::fromLatin1(name))->isEnabled(); }
    // The File menu as the XML text window leaves it when active (true) or not (false).
    static void expectDocumentMenus(bool documentActive)
    {
        for (const char *name : {"mnuFileSave", "mnuFileSaveAs", "mnuFilePrint", "mnuFilePageSetup"})
            EXPECT_EQ(enabled(name), documentActive) << name;
        for (const char *name : {"mnuSaveasTemplate", "mnuExport"})
            EXPECT_EQ(enabled(name), !documentActive) << name;
    }
};

TEST_F(DocumentWindow, LoadsEmptyWithItsCaptionAndToolbar)
{
    EXPECT_EQ(doc().caption(), QStringLiteral("frmDocument"));
    EXPECT_EQ(doc().text(), QString());
    QStringList keys;
    for (QAction *a : doc().tlbrXmlEdit()->actions()) {
        keys << a->objectName();
        // Nothing sets the buttons from the state of the text: they stay enabled, also on an empty box.
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    }
    EXPECT_EQ(keys, QStringList({QStringLiteral("find"), QStringLiteral("cut"), QStringLiteral("copy"),
                                 QStringLiteral("paste"), QStringLiteral("undo"), QStringLiteral("redo"),
                                 QStringLiteral("tag"), QStringLiteral("comment"), QStringLiteral("validate")}));
    EXPECT_NE(find<QTimer>(&doc(), QStringLiteral("tmrEvent")), nullptr);
    EXPECT_FALSE(doc().CanUndo());
}

TEST_F(DocumentWindow, ShowXmlReplacesTheTextAndCaptionWithoutShowing)
{
    doc().setText(QStringLiteral("old text"));
    doc().setCaption(QStringLiteral("report.xml"));
    const QString xml = QStringLiteral("<lom>\n   <general/>\n</lom>");
    EXPECT_EQ(showXML(xml), XmlShown::Shown);
    EXPECT_EQ(doc().text(), xml);
    EXPECT_EQ(doc().caption(), QStringLiteral("XML Edit"));
    EXPECT_FALSE(doc().isShownChild());
    EXPECT_FALSE(doc().CanUndo());
}

TEST_F(DocumentWindow, ShowXmlCreatesTheWindowWhenNeeded)
{
    ASSERT_FALSE(frmDocumentLoaded());
    EXPECT_EQ(showXML(QStringLiteral("<a/>")), XmlShown::Shown);
    ASSERT_TRUE(frmDocumentLoaded());
    EXPECT_EQ(doc().text(), QStringLiteral("<a/>"));
}

TEST_F(DocumentWindow, ActivationSwitchesTheFileMenu)
{
    FrmMain &main = frmMain();
    main.show();
    editorWindow(Binding::Scorm12).showChild();
    showXML(QStringLiteral("<lom/>"));
    doc().showChild();
    processEvents();
    EXPECT_EQ(main.mdiArea()->activeSubWindow(), doc().subWindow());
    expectDocumentMenus(true);

    editorWindow(Binding::Scorm12).showChild();
    processEvents();
    expectDocumentMenus(false);

    doc().showChild();
    processEvents();
    expectDocumentMenus(true);
    // A second activation without a change of child in between changes nothing.
    doc().Form_Activate();
    expectDocumentMenus(true);
}

TEST_F(DocumentWindow, ClosingUnloadsTheWindowAndItsMenus)
{
    frmMain().show();
    showXML(QStringLiteral("<lom/>"));
    doc().showChild();
    processEvents();
    expectDocumentMenus(true);
    QPointer<QMdiSubWindow> sub = doc().subWindow();
    ASSERT_TRUE(sub);
    sub->close();
    processEvents();
    EXPECT_FALSE(frmDocumentLoaded());
    EXPECT_TRUE(sub.isNull());
    expectDocumentMenus(false);
    // The next use creates it empty again.
    EXPECT_EQ(doc().text(), QString());
    EXPECT_EQ(doc().caption(), QStringLiteral("frmDocument"));
}

TEST_F(DocumentWindow, TheBoxFillsTheWindowBelowTheToolbarWithMargins)
{
    doc().show();
    doc().resize(600, 400);
    const QRect box = doc().rtfXMLOutput()->geometry();
    const int top = std::max(twipsToPixels(500), doc().tlbrXmlEdit()->sizeHint().height());
    EXPECT_EQ(box, QRect(twipsToPixels(100), top, 600 - twipsToPixels(200), 400 - top - twipsToPixels(100)));
    EXPECT_LE(doc().tlbrXmlEdit()->geometry().bottom(), box.top());

    // Too small for the margins: nothing negative, nothing thrown.
    doc().resize(5, 5);
    EXPECT_EQ(doc().rtfXMLOutput()->width(), 0);
    EXPECT_EQ(doc().rtfXMLOutput()->height(), 0);
}

TEST_F(DocumentWindow, AButtonKeyWithoutACommandDoesNothing)
{
    setText(QStringLiteral("<lom/>"), 1, 4);
    for (const char *key : {"save", "clear", "", "Find"})
        doc().tlbrXmlEdit_ButtonClick(QString::fromLatin1(key));
    EXPECT_EQ(doc().text(), QStringLiteral("<lom/>"));
    EXPECT_EQ(box()->textCursor().selectedText(), QStringLiteral("lom"));
    EXPECT_FALSE(doc().CanUndo());
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

// In the SCORM 2004 editor, Export (which minimises the editor), then the opening of another record: the text
// window shows the record from its first line at the top.
TEST_F(DocumentWindow, AnOpeningAfterAnExportShowsTheTextFromItsFirstLine)
{
    if (sharedDir().isEmpty())
        GTEST_SKIP() << "the shared samples folder is not there";
    QFile golf(sharedDir() + QStringLiteral("/samples/lom/b01_golf2004_metadata_course.xml"));
    ASSERT_TRUE(golf.open(QIODevice::ReadOnly));
    const QByteArray golfBytes = golf.readAll();
    const QByteArray oneLine = "<?xml version = \"1.0\"?>\r\n<lom xmlns=\"http://ltsc.ieee.org/xsd/LOM\"><general>" +
                               QByteArray("<keyword><string language=\"en\">word</string></keyword>").repeated(150) +
                               "</general></lom>";
    int longer = 0;
    for (const QByteArray &record : {dataFile(QStringLiteral("../open/lom2004.xml")), golfBytes, oneLine}) {
        settings(0, 0);
        chooseBinding(QStringLiteral("2004"));
        initXMLParser();
        ASSERT_TRUE(frmMainLoaded());
        // A record that passes the export's checks.
        writeFile(QStringLiteral("first.xml"), golfBytes);
        frmMain().openSelectedFile(false, path(QStringLiteral("first.xml")), false);
        dialogs.clear();
        frmOptions2004().setCategoryText(QStringLiteral("Content Aggregation Meta-Data (MD-XML1 + Optional)"));
        find<QPushButton>(&frmOptions2004(), QStringLiteral("cmbMakeXML"))->click();
        processEvents();
        ASSERT_TRUE(frmOptions2004().childState() & Qt::WindowMinimized) << dialogs.messages().join(u'|').toStdString();
        writeFile(QStringLiteral("other.xml"), record);
        frmMain().openSelectedFile(false, path(QStringLiteral("other.xml")), false);
        processEvents();
        EXPECT_EQ(doc().text().toUtf8(), QByteArray(record).replace("\r\n", "\n"));
        const QRect first = box()->cursorRect(QTextCursor(box()->document()));
        EXPECT_TRUE(first.top() >= 0 && first.top() <= 8) << first.top();
        EXPECT_EQ(box()->cursorForPosition(QPoint(1, 1)).blockNumber(), 0);
        // A window system lays the text out anew as the window is minimised and maximised; offscreen, a view
        // moved by no one stands for that layout. A text longer than the window comes back to its first line,
        // and a layout still going on (the view's range growing) moves it no more.
        QScrollBar *bar = box()->verticalScrollBar();
        if (bar->maximum() > 0) {
            ++longer;
            bar->setValue(bar->maximum());
            for (const Qt::WindowStates state : {Qt::WindowMinimized, Qt::WindowMaximized}) {
                doc().setChildState(state);
                processEvents();
            }
            EXPECT_EQ(bar->value(), 0);
            bar->setValue(bar->maximum());
            bar->setRange(0, bar->maximum() + 1);
            EXPECT_EQ(bar->value(), 0);
            // A turn of the mouse wheel is the user's scrolling: the view stays where it took it.
            QWheelEvent wheel(QPointF(5, 5), box()->viewport()->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(box()->viewport(), &wheel);
            const int wheeled = bar->value();
            EXPECT_GT(wheeled, 0);
            doc().setChildState(Qt::WindowNoState);
            processEvents();
            EXPECT_EQ(bar->value(), wheeled);
            doc().setChildState(Qt::WindowMaximized);
            processEvents();
        }
        // Where the user scrolls to with the scroll bar, the view stays when the window changes state.
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        const int scrolled = bar->value();
        doc().setChildState(Qt::WindowNoState);
        processEvents();
        EXPECT_EQ(bar->value(), scrolled);
        unloadAll();
    }
    EXPECT_EQ(longer, 2);
}

// Text changed in the window since it was put in or saved is offered for saving before Exit, an opening from the
// file list, the window's close or an export drops it; afterwards, what the window shows (none: the program has ended)
// and what a.xml holds, "+x" being what was typed at the end of its text.
TEST_F(DocumentWindow, ChangedTextIsOfferedForSavingBeforeExitOrAnOpeningDropsIt)
{
    const QString ask = QStringLiteral("The XML text has changes that are not saved.\rDo you wish to save them first?");
    const QString exit = QStringLiteral("Are you sure you want to exit?");
    const Answer Y = Answer::Yes, N = Answer::No, C = Answer::Cancel;
    const struct {
        const char *from, *typed; // "a.xml" opened or an export; typed, "undone": typed and undone
        const char *steps;        // "exit", or the files clicked in turn
        QList<Answer> answers;
        QStringList boxes;
        const char *shown, *fileA = "a.xml";
        bool failSave = false;
    } rows[] = {
        {"a.xml", "x", "exit", {Y, C}, {exit, ask}, "a.xml+x"},
        {"a.xml", "x", "exit", {Y, N}, {exit, ask}, nullptr},
        {"a.xml", "x", "exit", {Y, Y}, {exit, ask}, nullptr, "a.xml+x"},
        {"a.xml", "x", "b.xml b.xml", {C, C}, {ask, ask}, "a.xml+x"},
        {"a.xml", "x", "b.xml", {N}, {ask}, "b.xml"},
        {"a.xml", "x", "b.xml", {Y}, {ask}, "b.xml", "a.xml+x"},
        {"a.xml", "x", "a.xml", {Y}, {ask}, "a.xml+x", "a.xml+x"}, // the file opened shows what was saved into it
        // A save that fails, or whose dialog is cancelled (a text without a file), calls the opening off.
        {"a.xml", "x", "b.xml", {Y}, {ask, "Your file may not have been saved.\r%1: No space left on device"},
         "a.xml+x", "a.xml", true},
        {"export", "x", "b.xml", {Y}, {ask}, "export+x"},
        // Asked before the switch of editors, only when the opening replaces the text, only for a change.
        {"a.xml", "x", "lom2004.xml", {C}, {ask}, "a.xml+x"},
        {"a.xml", "x", "empty.xml", {}, {"Problem encountered while opening XML file. This may affect your XML file\r"
                                         "It holds no general element of a metadata record."},
         "a.xml+x"},
        {"export", "", "b.xml", {}, {}, "b.xml"},
        {"a.xml", "undone", "b.xml", {}, {}, "b.xml"},
        // Its close box, its window menu's Close and an export ask too ("" the window closed; "exported" the export).
        {"a.xml", "x", "close", {C}, {ask}, "a.xml+x"},
        {"a.xml", "x", "menu", {N}, {ask}, ""},
        {"a.xml", "x", "export", {C}, {ask}, "a.xml+x"},
        {"a.xml", "x", "export", {N}, {ask}, "exported"},
        {"export", "", "export", {}, {}, "exported"},
        {"a.xml", "erased", "save b.xml", {}, {}, "b.xml"}, // saved as the file was: nothing left to ask about
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.steps) + " " + row.typed + " " + std::to_string(row.answers.size()));
        startMain();
        const QByteArray a = dataFile(QStringLiteral("../open/scorm12.xml"));
        const QMap<QString, QByteArray> files{
            {"a.xml", a},
            {"b.xml", QByteArray(a).replace("Decimals", "Percents")},
            {"lom2004.xml", dataFile(QStringLiteral("../open/lom2004.xml"))},
            {"empty.xml", "<lom xmlns=\"http://www.imsglobal.org/xsd/imsmd_rootv1p2p1\"/>"}}; // no record
        for (auto file = files.begin(); file != files.end(); ++file)
            writeFile("xml/" + file.key(), file.value());
        frmMain().dir1()->setPath(path(QStringLiteral("xml")));
        const auto textOf = [&files](const QString &shown) {
            const QString put = shown.section(u'+', 0, 0);
            if (put == "exported")
                return QString(frmOptions().xmlFile).replace("\r\n", "\n");
            return (put == "export" ? QStringLiteral("<lom/>") : QString::fromUtf8(files.value(put))) +
                   (shown.contains(u'+') ? QStringLiteral("<!--x-->") : QString());
        };
        const auto click = [](const QString &file) {
            QListWidget *list = frmMain().fileList();
            list->setCurrentItem(list->findItems(file, Qt::MatchExactly).value(0));
            frmMain().FileList_Click();
        };
        if (QByteArray(row.from) == "export") {
            showXML(QStringLiteral("<lom/>"));
            doc().showChild();
        } else {
            click(QLatin1String(row.from));
        }
        keyClick(box(), Qt::Key_End, Qt::ControlModifier);
        if (*row.typed)
            typeText(box(), QStringLiteral("<!--x-->"));
        if (QByteArray(row.typed) == "undone")
            doc().Undo();
        for (int i = 0; QByteArray(row.typed) == "erased" && i < 8; ++i)
            keyClick(box(), Qt::Key_Backspace);
        dialogs.clear();
        for (const Answer answer : row.answers) {
            dialogs.answer(answer);
            if (answer == Y && QByteArray(row.from) == "export")
                dialogs.answerText(std::nullopt); // its save dialog
        }
        if (row.failSave)
            failNextWrite(QStringLiteral("a.xml"), 3);
        const std::map<QString, std::function<void()>> commands{
            {"exit", [] { trigger("mnuFileExit"); }},
            {"save", [] { trigger("mnuFileSave"); }},
            {"close", [] { doc().subWindow()->close(); }},
            {"export", [] { frmOptions().createAggregation(false); }},
            {"menu", [] { doc().subWindow()->systemMenu()->actions().last()->trigger(); }}}; // its last entry, Close
        for (const QString &step : QString::fromLatin1(row.steps).split(u' '))
            commands.contains(step) ? commands.at(step)() : click(step);
        processEvents();
        EXPECT_EQ(dialogs.messages().join(u'|').toStdString(),
                  QStringList(row.boxes).replaceInStrings("%1", path("xml/a.xml")).join(u'|').toStdString());
        EXPECT_TRUE(std::all_of(dialogs.calls().begin(), dialogs.calls().end(), [&ask](const DialogCall &c) {
            return c.text != ask ||
                   (c.title == "Save Changes?" && c.buttons == Buttons::YesNoCancel && c.icon == Icon::Exclamation);
        }));
        EXPECT_EQ(dialogs.pendingAnswers(), 0u);
        EXPECT_EQ(QString::fromUtf8(readFile("xml/a.xml")).replace("\r\n", "\n"), textOf(row.fileA));
        ASSERT_EQ(frmMainLoaded(), row.shown != nullptr);
        if (row.shown) {
            EXPECT_EQ(frmDocumentLoaded(), *row.shown != '\0');
            EXPECT_EQ(doc().text(), textOf(row.shown));
            // The file whose record the editor holds: the one the window shows, or the one opened first.
            QString name = QString::fromLatin1(row.shown).section(u'+', 0, 0);
            name = name.endsWith(".xml") ? name : QString::fromLatin1(row.from);
            EXPECT_EQ(frmMain().lblCurFile()->text(), name == "export" ? newFileLabel() : name);
            EXPECT_EQ(frmMain().scormVersion, QStringLiteral("SCORM 1.2"));
        }
        unloadAll();
    }
}

// The states of the area's children after what the user did to them ("minimise"/"maximise" the editor or the text
// window, "normal": the editor given its normal size again), then Export, an opening ("open", or "2004" and "12": with
// the switch of editors), and an Exit called off at the save-as-template prompt after the XML text's changes were
// dropped. Each child shown, in the order they came, is named with its state ("-" minimised, "+" maximised) and "*"
// when active; after the Exit, "main" leads while the main window is the active window again with the focus in the
// active child. An opening brings a minimised editor back as it was just before it was minimised.
TEST_F(DocumentWindow, TheWindowsKeepTheStatesTheUserGaveThemThroughExportOpeningAndACancelledExit)
{
    const struct {
        const char *steps, *shown;
        const char *text = "record"; // what the text window shows: the record opened ("+x" typed), or the export
    } rows[] = {
        {"export", "frmOptions- frmDocument*", "export"},
        {"document-minimise export", "frmOptions- frmDocument*", "export"},
        {"document-maximise export", "frmOptions frmDocument+*", "export"},
        {"export open", "frmOptions frmDocument*"},
        {"export 2004 12", "frmOptions frmDocument*"},
        {"editor-minimise open", "frmOptions frmDocument*"},
        {"editor-maximise export open", "frmOptions frmDocument+*"},
        {"exit", "main frmOptions frmDocument*", "record+x"},
        {"editor-maximise open", "frmOptions frmDocument+*"},
        {"editor-maximise editor-minimise editor-normal open", "frmOptions frmDocument*"},
        {"editor-maximise editor-minimise editor-normal editor-minimise open", "frmOptions frmDocument*"},
    };
    const QString record = dataText(QStringLiteral("exportable.xml"));
    const auto open = [](const char *file) {
        frmMain().openSelectedFile(false, testData(QStringLiteral("document/") + QLatin1String(file)), false);
    };
    const std::map<QString, std::function<void()>> steps{
        {"editor-minimise", [] { frmOptions().setChildState(Qt::WindowMinimized); }},
        {"editor-maximise", [] { frmOptions().setChildState(Qt::WindowMaximized); }},
        {"editor-normal", [] { frmOptions().setChildState(Qt::WindowNoState); }},
        {"document-minimise", [] { doc().setChildState(Qt::WindowMinimized); }},
        {"document-maximise", [] { doc().setChildState(Qt::WindowMaximized); }},
        {"export",
         [] {
             frmOptions().setCategoryText(QStringLiteral("Asset Meta-Data(MD-XML1)"));
             find<QPushButton>(&frmOptions(), QStringLiteral("cmbMakeXML"))->click();
         }},
        {"open", [&open] { open("exportable.xml"); }},
        {"2004", [&] { // "Switch Modes?" answered Yes
             dialogs.answer(Answer::Yes);
             open("lom2004.xml");
         }},
        {"12", [&] {
             dialogs.answer(Answer::Yes);
             open("exportable.xml");
         }},
        {"exit", [this] {
             QApplication::setActiveWindow(&frmMain());
             box()->setFocus();
             keyClick(box(), Qt::Key_End, Qt::ControlModifier);
             typeText(box(), QStringLiteral("x"));
             dialogs.answer(Answer::Yes); // "Are you sure you want to exit?"
             dialogs.answer(Answer::No);  // "Save Changes?"
             answerSavePrompt({QStringLiteral("cmdCancel")});
             trigger("mnuFileExit");
         }}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.steps);
        startMain();
        writeFile(QStringLiteral("settings.dat"), "showTipAtStartup.0\r\nshowGettingStarted.0\r\n"
                                                  "showSelectMetadataCategory.0\r\nshowSaveOptions.1\r\n");
        open("exportable.xml");
        for (const QString &step : QString::fromLatin1(row.steps).split(u' ')) {
            steps.at(step)();
            processEvents();
        }
        EXPECT_EQ(dialogs.pendingAnswers(), 0u);
        ASSERT_TRUE(frmMainLoaded());
        QStringList shown;
        const QMdiArea *area = frmMain().mdiArea();
        if (QByteArray(row.steps).contains("exit") && QApplication::activeWindow() == &frmMain() &&
            area->activeSubWindow() &&
            area->activeSubWindow()->isAncestorOf(QApplication::focusWidget()))
            shown << QStringLiteral("main");
        for (const QMdiSubWindow *sub : area->subWindowList())
            if (!sub->isHidden())
                shown << sub->widget()->objectName() + (sub->isMinimized() ? "-" : "") +
                             (sub->isMaximized() ? "+" : "") + (sub == area->activeSubWindow() ? "*" : "");
        EXPECT_EQ(shown.join(u' ').toStdString(), row.shown);
        const QByteArray text(row.text);
        if (text == "export")
            EXPECT_TRUE(!frmOptions().xmlFile.isEmpty() &&
                        doc().text() == QString(frmOptions().xmlFile).replace("\r\n", "\n"));
        else
            EXPECT_EQ(doc().text(), record + (text.endsWith("+x") ? "x" : ""));
        dialogs.clear();
        unloadAll();
    }
}
