/*
 * Exercises the program's start-up and exit paths through the frame fixture. Start-up tests write
 * a settings file with settings(tip, gettingStarted), script the binding dialog with chooseBinding
 * or onNextModal, and then call initXMLParser. They then check which editor loaded, what the main
 * window's scormVersion and label read, and which message boxes the fixture's dialogs recorder
 * captured. Exit tests first load a SCORM 1.2 editor, then drive close or the File menu. Every
 * answer or modal handler has to be queued before the call that opens its dialog. The two editors
 * in the anonymous namespace are installed with setEditorAccessor and held through QPointer
 * globals, so a test can tell when the program has destroyed them.
 */
#include "support/testmain.h"

#include "framefixture.h"

#include "frame/frmbrowser.h"
#include "frame/frmdocument.h"
#include "frame/frmsplash.h"
#include "frame/frmtip.h"
#include "frame/frmversionselect.h"
#include "frame/startup.h"
#include "frame/globals.h"
#include "frame/twips.h"
#include "platform/qt/windowsize.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMoveEvent>
#include <QScreen>
#include <QTimer>
#include "platform/timing.h"
#include "platform/xmldocument.h"

using namespace ts;
using namespace ts::test;

namespace {

// A SCORM 1.2 editor whose close handling calls its unloading off once, as a cancelled save prompt does.
class ObjectingEditor : public MetadataEditor {
public:
    ObjectingEditor() { setObjectName(QStringLiteral("objecting")); }
    // These overrides do nothing, so clearing, aggregation, interface enabling and XML building
    // have no effect in this editor.
    void clearAll() override {}
    QString createAggregation(bool) override { return {}; }
    void enableAllInterface() override {}
    void cmbMakeXML_Click() override {}
    // The first call refuses the unload and sets the main window's cancelExit. Every later call
    // agrees, so a second exit attempt goes through (see CancelExitKeepsTheProgramRunningOnce).
    bool Form_QueryUnload() override
    {
        ++asked;
        if (asked > 1)
            return true;
        frmMain().cancelExit = true;
        return false;
    }
    // Counts the unload queries this editor has received so far.
    int asked = 0;
};

// The QPointer becomes null when the program deletes the editor, so both the "is loaded" predicate
// given to setEditorAccessor and the assertions can see the unload.
QPointer<ObjectingEditor> g_objecting;

// A SCORM 1.2 editor that notes what the main window's binding read while it was being created.
class RecordingEditor : public MetadataEditor {
public:
    // Captures scormVersion at construction time, so it holds whatever the main window had stored
    // when it created this editor.
    RecordingEditor() : versionAtLoad(frmMain().scormVersion) {}
    void clearAll() override {}
    QString createAggregation(bool) override { return {}; }
    void enableAllInterface() override {}
    void cmbMakeXML_Click() override {}
    const QString versionAtLoad;
};

QPointer<RecordingEditor> g_recording;

} // namespace

class Startup : public FrameTest {};

// The choice "12" loads the 1.2 editor as a child window. It leaves the 2004 editor unloaded, sets
// the language code to "x-none" and gives the XML document the shared schema cache, all without a
// message box.
TEST_F(Startup, ChoosingScorm12ShowsTheScorm12Editor)
{
    settings(0, 0);
    chooseBinding(QStringLiteral("12"));
    initXMLParser();
    ASSERT_TRUE(frmMainLoaded());
    EXPECT_TRUE(frmMain().isVisible());
    // By the end of start-up the raw choice "12" has become the display name "SCORM 1.2" (compare
    // ScormVersionReadsTheChoiceRightAfterOk).
    EXPECT_EQ(frmMain().scormVersion, QStringLiteral("SCORM 1.2"));
    EXPECT_EQ(frmMain().lblScormVersion()->text(), QStringLiteral("SCORM 1.2"));
    EXPECT_TRUE(frmOptionsLoaded());
    EXPECT_TRUE(frmOptions().isShownChild());
    EXPECT_FALSE(frmOptions2004Loaded());
    EXPECT_EQ(globals().languageCode, QStringLiteral("x-none"));
    ASSERT_TRUE(globals().xmlDoc);
    EXPECT_EQ(globals().xmlDoc->schemas(), globals().schemaCache);
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(Startup, ChoosingScorm2004ShowsTheScorm2004Editor)
{
    settings(0, 0);
    chooseBinding(QStringLiteral("2004"));
    initXMLParser();
    ASSERT_TRUE(frmMainLoaded());
    EXPECT_EQ(frmMain().scormVersion, QStringLiteral("SCORM 2004"));
    EXPECT_EQ(frmMain().lblScormVersion()->text(), QStringLiteral("SCORM 2004"));
    ASSERT_TRUE(frmOptions2004Loaded());
    // The editor loads while the choice still reads "2004".
    EXPECT_EQ(frmOptions2004().scormVersionAtLoad(), QStringLiteral("2004"));
    EXPECT_FALSE(frmOptionsLoaded());
}

// Closing the dialog without a choice falls back to the 1.2 binding.
TEST_F(Startup, ClosingTheBindingDialogGivesScorm12)
{
    settings(0, 0);
    chooseBinding(QStringLiteral("close"));
    initXMLParser();
    EXPECT_EQ(frmMain().scormVersion, QStringLiteral("SCORM 1.2"));
    EXPECT_TRUE(frmOptionsLoaded());
}

TEST_F(Startup, OkWithoutChoiceAsksForOneAndStaysOpen)
{
    settings(0, 0);
    bool stillOpen = false;
    // The handler runs when frmVersionSelect opens modally inside initXMLParser. The first OK,
    // with nothing checked, must leave the dialog visible and scormVersion empty; the second OK,
    // with 2004 checked, lets start-up go on.
    onNextModal(
        [&](QWidget *dialog) {
            dialog->findChild<QPushButton *>(QStringLiteral("cmdOk"))->click();
            stillOpen = dialog->isVisible();
            EXPECT_TRUE(frmMain().scormVersion.isEmpty());
            dialog->findChild<QRadioButton *>(QStringLiteral("optScorm2004"))->setChecked(true);
            dialog->findChild<QPushButton *>(QStringLiteral("cmdOk"))->click();
        },
        QStringLiteral("frmVersionSelect"));
    initXMLParser();
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(dialogs.calls().size(), 1);
    // The message text begins with a space, and it is compared exactly.
    EXPECT_EQ(dialogs.calls()[0].text, QStringLiteral(" You must make a selection."));
    EXPECT_EQ(dialogs.calls()[0].title, QStringLiteral("Tagsmith"));
    EXPECT_EQ(dialogs.calls()[0].icon, Icon::None);
    EXPECT_EQ(frmMain().scormVersion, QStringLiteral("SCORM 2004"));
}

TEST_F(Startup, ScormVersionReadsTheChoiceRightAfterOk)
{
    settings(0, 0);
    QString afterOk;
    onNextModal(
        [&](QWidget *dialog) {
            dialog->findChild<QRadioButton *>(QStringLiteral("optScorm12"))->setChecked(true);
            dialog->findChild<QPushButton *>(QStringLiteral("cmdOk"))->click();
            afterOk = frmMain().scormVersion;
        },
        QStringLiteral("frmVersionSelect"));
    initXMLParser();
    // Right after OK, scormVersion still holds the raw choice "12" rather than "SCORM 1.2".
    EXPECT_EQ(afterOk, QStringLiteral("12"));
}

TEST_F(Startup, TheScorm12EditorLoadsWhileTheChoiceStillReadsTwelveOrEmpty)
{
    // Replaces the 1.2 editor with a RecordingEditor created on first access, so the test can see
    // what scormVersion read at construction time.
    setEditorAccessor(
        Binding::Scorm12,
        []() -> MetadataEditor & {
            if (!g_recording)
                g_recording = new RecordingEditor;
            return *g_recording;
        },
        [] { return !g_recording.isNull(); });
    // Choosing "12" creates the editor while scormVersion reads "12". Closing the dialog creates
    // it while scormVersion is still empty. Both cases end on "SCORM 1.2".
    for (const auto &[choice, atLoad] : {std::pair{QStringLiteral("12"), QStringLiteral("12")},
                                         std::pair{QStringLiteral("close"), QString()}}) {
        // Each pass starts from no loaded windows, so the editor is created again under that
        // pass's choice.
        unloadAll();
        settings(0, 0);
        chooseBinding(choice);
        initXMLParser();
        ASSERT_TRUE(g_recording) << choice.toStdString();
        EXPECT_EQ(g_recording->versionAtLoad, atLoad) << choice.toStdString();
        EXPECT_EQ(frmMain().scormVersion, QStringLiteral("SCORM 1.2"));
        EXPECT_EQ(frmMain().lblScormVersion()->text(), QStringLiteral("SCORM 1.2"));
    }
}

TEST_F(Startup, BindingDialogOffersTwoOptionsNoneChosen)
{
    FrmVersionSelect dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select SCORM Version"));
    auto *opt12 = dialog.findChild<QRadioButton *>(QStringLiteral("optScorm12"));
    auto *opt2004 = dialog.findChild<QRadioButton *>(QStringLiteral("optScorm2004"));
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("cmdOk"));
    ASSERT_TRUE(opt12 && opt2004 && ok);
    EXPECT_EQ(opt12->text(), QStringLiteral("SCORM 1.2"));
    EXPECT_EQ(opt2004->text(), QStringLiteral("SCORM 2004"));
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_FALSE(opt12->isChecked());
    EXPECT_FALSE(opt2004->isChecked());
    // The tab order: SCORM 1.2 first, then SCORM 2004, then OK.
    QStringList order;
    // Walks the focus chain from the dialog back round to the dialog itself and keeps only the
    // widgets that accept Tab focus, which gives the tab order.
    for (QWidget *w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            order << w->objectName();
    EXPECT_EQ(order, QStringList({QStringLiteral("optScorm12"), QStringLiteral("optScorm2004"), QStringLiteral("cmdOk")}));
}

// Once the window system has framed the choice (offscreen, the test gives the frame), it stands in the middle
// of the screen by the frame it really has, not by the one its first placement guessed.
TEST_F(Startup, TheBindingDialogIsCentredByTheFrameItReallyHas)
{
    // The guessed frame splits the decoration allowance's width into equal side borders and gives
    // the top whatever height the bottom border leaves. For example, an allowance of 16×40 gives
    // margins (8, 32, 8, 8).
    const int border = decorationAllowance().width() / 2;
    const QMargins guessed(border, decorationAllowance().height() - border, border, border), real(1, 80, 1, 4);
    bool framed = false;
    // Until framed is set, the window reports no frame; after that it reports the real margins (1,
    // 80, 1, 4).
    setWindowFrameSource([&](const QWidget *) { return framed ? real : QMargins(); });
    FrmVersionSelect dialog;
    // Measures the Manhattan distance between the centre of the frame-inclusive geometry and the
    // centre of the screen's available area.
    auto offCentre = [&dialog](const QMargins &frame) {
        return (dialog.geometry().marginsAdded(frame).center() - dialog.screen()->availableGeometry().center())
            .manhattanLength();
    };
    dialog.show();
    processEvents();
    EXPECT_LE(offCentre(guessed), 1);
    framed = true;
    // A move event to the position the dialog already has delivers the new frame; the dialog must
    // then re-centre on the real margins.
    QMoveEvent moved(dialog.pos(), dialog.pos());
    QApplication::sendEvent(&dialog, &moved);
    EXPECT_LE(offCentre(real), 1);
    // The real top margin differs enough from the guessed one that re-centring must move the
    // dialog measurably away from the first placement.
    EXPECT_GT(offCentre(guessed), 10);
    // Restores the default frame source so later tests see real frames again.
    setWindowFrameSource({});
}

TEST_F(Startup, MissingSchemaShowsOnlyFileMissing)
{
    QFile::remove(path(QStringLiteral("imsmd_v1p2p2.xsd")));
    bool dialogShown = false;
    // Should the binding dialog come up after all, close it rather than hang.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            dialogShown = true;
            modal->close();
        }
    });
    watcher.start(10);
    initXMLParser();
    processEvents();
    EXPECT_FALSE(dialogShown);
    EXPECT_FALSE(frmMainLoaded());
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].text,
              QStringLiteral("Unable to validate file.  Metadata schema is missing.  Expected the following schema: ") +
                  path(QStringLiteral("imsmd_v1p2p2.xsd")));
    EXPECT_EQ(dialogs.calls()[0].title, QStringLiteral("File Missing"));
    EXPECT_EQ(dialogs.calls()[0].icon, Icon::Exclamation);
}

TEST_F(Startup, SchemaThatCannotBeLoadedShowsFileMissingAndCreatesNoDocument)
{
    writeFile(QStringLiteral("imsmd_v1p2p2.xsd"), "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><broken");
    // Both values are cleared first, so the checks below show that initXMLParser sets the language
    // code even on failure and leaves no XML document.
    globals().languageCode.clear();
    globals().xmlDoc.reset();
    initXMLParser();
    processEvents();
    EXPECT_FALSE(frmMainLoaded());
    EXPECT_EQ(globals().languageCode, QStringLiteral("x-none"));
    EXPECT_FALSE(globals().xmlDoc);
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].text,
              QStringLiteral("Unable to validate file.  Metadata schema is missing.  Expected the following schema: ") +
                  path(QStringLiteral("imsmd_v1p2p2.xsd")));
    EXPECT_EQ(dialogs.calls()[0].title, QStringLiteral("File Missing"));
    EXPECT_EQ(dialogs.calls()[0].buttons, Buttons::Ok);
    EXPECT_EQ(dialogs.calls()[0].icon, Icon::Exclamation);
}

// Each of the two settings that is on adds one tip window. For example, (1, 1) must show frmTip
// twice, and (0, 0) must not show it at all.
TEST_F(Startup, TipWindowShownOnceForEachSettingThatIsOn)
{
    for (const auto &[tip, gettingStarted, expected] :
         {std::tuple{0, 0, 0}, std::tuple{1, 0, 1}, std::tuple{0, 1, 1}, std::tuple{1, 1, 2}}) {
        unloadAll();
        settings(tip, gettingStarted);
        chooseBinding(QStringLiteral("12"));
        int shown = 0;
        // The handler is a std::function so it can re-arm itself for the next tip window until the
        // expected count is reached.
        std::function<void(QWidget *)> closeTip = [&](QWidget *w) {
            ++shown;
            w->findChild<QPushButton *>(QStringLiteral("cmdOk"))->click();
            if (shown < expected)
                onNextModal(closeTip, QStringLiteral("frmTip"));
        };
        // The first tip handler is armed from a zero-delay timer, that is, on the first pass of
        // the event loop rather than before initXMLParser starts.
        if (expected > 0)
            QTimer::singleShot(0, [&] { onNextModal(closeTip, QStringLiteral("frmTip")); });
        initXMLParser();
        processEvents();
        EXPECT_EQ(shown, expected) << "tip " << tip << " gettingStarted " << gettingStarted;
    }
}

TEST_F(Startup, MissingSettingsReadAsOffAndTheLoadGoesOn)
{
    // With no settings file, both tip settings read as off: no tip window, no message box, and
    // start-up completes.
    QFile::remove(path(QStringLiteral("settings.dat")));
    chooseBinding(QStringLiteral("12"));
    initXMLParser();
    ASSERT_TRUE(frmMainLoaded());
    EXPECT_TRUE(frmMain().isVisible());
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_FALSE(frmTipLoaded());
    EXPECT_EQ(frmMain().lblScormVersion()->text(), QStringLiteral("SCORM 1.2"));
}

TEST_F(Startup, DefaultTemplateIsReadAndWrittenBack)
{
    settings(0, 0);
    // Only the text before the first comma on the first line is kept. The file is rewritten as
    // "mine.tsm" plus CRLF, and the main window's default-template label shows that name.
    writeFile(QStringLiteral("templates/cdt.txt"), "mine.tsm,extra\r\nsecond line\r\n");
    chooseBinding(QStringLiteral("12"));
    initXMLParser();
    EXPECT_EQ(readFile(QStringLiteral("templates/cdt.txt")), QByteArray("mine.tsm\r\n"));
    EXPECT_EQ(frmMain().lblDefTemp()->text(), QStringLiteral("mine.tsm"));
}

TEST_F(Startup, SplashRunsStartUpOnItsThirdTickAndCloses)
{
    settings(0, 0);
    chooseBinding(QStringLiteral("12"));
    FrmSplash &splash = frmSplash();
    // The load itself consumed one of the three ticks, so two remain, and start-up runs on the
    // last of them.
    EXPECT_EQ(splash.ticksLeft(), 2); // the first tick came with the load
    EXPECT_TRUE(splash.timer()->isActive());
    EXPECT_EQ(splash.timer()->interval(), timerInterval(1000));
    splash.show();
    EXPECT_TRUE(waitUntil([] { return frmMainLoaded(); }));
    processEvents();
    // Once start-up has run, the splash has unloaded itself.
    EXPECT_FALSE(frmSplashLoaded());
}

class Exit : public FrameTest {
protected:
    // Brings the program up with the 1.2 binding and no tip windows, and fails the test at once if
    // the main window did not load.
    void start()
    {
        settings(0, 0);
        chooseBinding(QStringLiteral("12"));
        initXMLParser();
        ASSERT_TRUE(frmMainLoaded());
    }
};

TEST_F(Exit, NoKeepsEveryWindow)
{
    start();
    // Answers No to the exit confirmation. That must be the only message box, and every window
    // must stay loaded.
    dialogs.answer(Answer::No);
    frmMain().close();
    processEvents();
    ASSERT_TRUE(frmMainLoaded());
    EXPECT_TRUE(frmMain().isVisible());
    EXPECT_TRUE(frmOptionsLoaded());
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].text, QStringLiteral("Are you sure you want to exit?"));
    EXPECT_EQ(dialogs.calls()[0].buttons, Buttons::YesNo);
    EXPECT_EQ(dialogs.calls()[0].icon, Icon::None);
}

TEST_F(Exit, YesClosesEverything)
{
    start();
    // The XML text window in the main window, and the browser window of its own.
    showXML(QStringLiteral("<lom/>"));
    frmDocument().showChild();
    frmBrowser().showWindow();
    processEvents();
    dialogs.answer(Answer::Yes);
    frmMain().action(QStringLiteral("mnuFileExit"))->trigger();
    processEvents();
    EXPECT_FALSE(frmMainLoaded());
    EXPECT_FALSE(frmOptionsLoaded());
    EXPECT_FALSE(frmDocumentLoaded());
    EXPECT_FALSE(frmBrowserLoaded());
    EXPECT_EQ(dialogs.calls().size(), 1);
}

TEST_F(Exit, ACancelLeftFromFileNewCallsNoLaterExitOff)
{
    start();
    // File > New's prompt: "Always Show" unticked and Yes (which keeps the prompt from now on), the template
    // name not given, then Cancel.
    writeFile(QStringLiteral("settings.dat"), "showTipAtStartup.0\r\nshowSaveOptions.1\r\n");
    // An empty template name makes the save give up. That leaves cancelExit true and, because
    // "Always Show" was unticked, writes showSaveOptions.0.
    dialogs.answerText(QString());
    onNextModal([](QWidget *prompt) {
        prompt->findChild<QCheckBox *>(QStringLiteral("chkMessage"))->setChecked(false);
        answerSavePromptNow(prompt, {QStringLiteral("cmdYes"), QStringLiteral("cmdCancel")});
    });
    trigger("mnuFileNew");
    processEvents();
    ASSERT_TRUE(frmMain().cancelExit);
    ASSERT_TRUE(readFile(QStringLiteral("settings.dat")).contains("showSaveOptions.0"));
    // Exit asks no more about the record: Yes closes everything.
    dialogs.answer(Answer::Yes);
    trigger("mnuFileExit");
    processEvents();
    EXPECT_FALSE(frmMainLoaded());
    EXPECT_FALSE(frmOptionsLoaded());
    EXPECT_EQ(dialogs.messages(), QStringList({QStringLiteral("Are you sure you want to exit?")}));
}

TEST_F(Exit, CancelExitKeepsTheProgramRunningOnce)
{
    // Installs an ObjectingEditor as the 1.2 editor, so the first unload query is refused.
    setEditorAccessor(
        Binding::Scorm12,
        []() -> MetadataEditor & {
            if (!g_objecting)
                g_objecting = new ObjectingEditor;
            return *g_objecting;
        },
        [] { return !g_objecting.isNull(); });
    start();
    dialogs.answer(Answer::Yes);
    frmMain().close();
    processEvents();
    ASSERT_TRUE(frmMainLoaded());
    EXPECT_TRUE(frmMain().isVisible());
    // After the refused exit, the main window has cleared cancelExit again. Otherwise the second
    // close below would also be called off.
    EXPECT_FALSE(frmMain().cancelExit);
    EXPECT_TRUE(g_objecting);

    dialogs.answer(Answer::Yes);
    frmMain().close();
    processEvents();
    EXPECT_FALSE(frmMainLoaded());
    // The second exit succeeds, and the editor is destroyed along with the main window.
    EXPECT_FALSE(g_objecting);
}

// Exit asks each loaded editor in the order they came about its own record: with one editor in the words it always
// had, with both in words that name the editor, whichever of them is shown. Yes, or the prompt closed and a template
// named, saves the record of the editor asked about in its binding's form, and marks that editor "Saved". Each prompt
// shows its question whole.
TEST_F(Exit, EachEditorsPromptNamesItsEditorWhereBothAreLoadedAndSavesItsOwnRecord)
{
    // Each row lists the records opened, the buttons pressed on the exit prompts in turn, the
    // wording each prompt must use, and the template each prompt must produce. Take "12 12 2004
    // 12": it starts on 1.2, opens the 1.2 record, switches to 2004 and opens its record, then
    // switches back and opens the 1.2 record again.
    const struct {
        const char *steps;     // the binding chosen at start, then the records opened, each switch answered Yes
        QStringList presses;   // on the prompts in turn; "close" closes one unanswered
        QStringList named;     // the editor each prompt names, or "" for the old words
        QStringList written;   // the binding whose record each prompt's template holds, or "" for none written
        const char *saved = ""; // after an exit called off, the editor that shows "Saved"
    } rows[] = {
        {"12 12", {"cmdYes"}, {""}, {"12"}},
        {"2004 2004", {"cmdYes"}, {""}, {"2004"}},
        {"12 12 2004 12", {"cmdYes", "cmdYes"}, {"SCORM 1.2", "SCORM 2004"}, {"12", "2004"}},
        {"12 12 2004 12", {"cmdNo", "close"}, {"SCORM 1.2", "SCORM 2004"}, {"", "2004"}},
        {"12 12 2004", {"close", "cmdNo"}, {"SCORM 1.2", "SCORM 2004"}, {"12", ""}},
        {"12 12 2004", {"cmdYes", "cmdCancel"}, {"SCORM 1.2", "SCORM 2004"}, {"12", ""}, "frmOptions"},
    };
    struct Record {
        QString file;
        QByteArray root, title; // what a template of the record holds
    };
    const std::map<QString, Record> records{
        {"12", {"open/scorm12.xml", "<lom xmlns=\"http://www.imsglobal.org/xsd/imsmd_rootv1p2p1\"", "Decimals"}},
        {"2004", {"open/lom2004.xml", "<lom xmlns=\"http://ltsc.ieee.org/xsd/LOM\"", "Fractions for Beginners"}}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.steps + (" " + row.presses.join(u' ')).toStdString());
        QStringList steps = QString::fromLatin1(row.steps).split(u' ');
        QString shown = steps.takeFirst();
        settings(0, 0);
        chooseBinding(shown);
        initXMLParser();
        ASSERT_TRUE(frmMainLoaded());
        for (const QString &step : steps) {
            // std::exchange stores the new binding in shown and returns the old one. A "Switch
            // Modes?" Yes is queued only when the binding actually changes.
            if (step != std::exchange(shown, step))
                dialogs.answer(Answer::Yes); // "Switch Modes?"
            frmMain().openSelectedFile(false, testData(records.at(step).file), false);
        }
        // Every queued switch answer must have been used up before the exit starts.
        ASSERT_EQ(dialogs.pendingAnswers(), 0u);
        // showSaveOptions.1 makes the exit show the save prompts at all.
        writeFile(QStringLiteral("settings.dat"), "showTipAtStartup.0\r\nshowSaveOptions.1\r\n");
        dialogs.clear();
        dialogs.answer(Answer::Yes); // "Are you sure you want to exit?"
        // A template name is queued only for the prompts that go on to save, that is Yes or a
        // closed prompt. The name "t<i>" ties templates/t<i>.tsm to prompt i.
        for (qsizetype i = 0; i < row.presses.size(); ++i)
            if (row.presses[i] != QLatin1String("cmdNo") && row.presses[i] != QLatin1String("cmdCancel"))
                dialogs.answerText(QStringLiteral("t%1").arg(i)); // the template's name, or file
        QStringList questions;
        // Presses the row's buttons on the save prompts in order. For each prompt it records the
        // question and checks that neither the message label nor the window caption is cut off.
        answerSavePrompts(row.presses, [&questions](QWidget *prompt) {
            const auto *label = find<QLabel>(prompt, QStringLiteral("lblMessage"));
            questions << label->text();
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
            EXPECT_GE(prompt->width(), captionWidth(prompt->windowTitle()));
        });
        trigger("mnuFileExit");
        processEvents();
        QStringList asked;
        for (const QString &editor : row.named)
            asked << (editor.isEmpty() ? QStringLiteral("Do you wish to Save As Template before closing?")
                                       : QStringLiteral("Do you wish to Save As Template the record of the %1 Editor "
                                                        "before closing?")
                                             .arg(editor));
        // The lists are joined into std::string values so that a failure prints both sequences of
        // questions in full.
        EXPECT_EQ(questions.join(u'|').toStdString(), asked.join(u'|').toStdString());
        EXPECT_EQ(dialogs.pendingAnswers(), 0u);
        for (qsizetype i = 0; i < row.written.size(); ++i) {
            const QByteArray written = readFile(QStringLiteral("templates/t%1.tsm").arg(i));
            const QString binding = row.written[i];
            // An empty read means that prompt wrote no template, which must happen exactly where
            // the row expects none.
            EXPECT_EQ(written.isEmpty(), binding.isEmpty()) << i;
            if (!binding.isEmpty()) {
                const Record &record = records.at(binding);
                EXPECT_TRUE(written.contains(record.root) && written.contains(record.title))
                    << i << written.toStdString();
            }
            // The template is removed so the next row starts without it.
            QFile::remove(path(QStringLiteral("templates/t%1.tsm").arg(i)));
        }
        // Only a row that ends in Cancel calls the exit off and leaves the main window loaded.
        EXPECT_EQ(frmMainLoaded(), *row.saved != 0);
        if (*row.saved) {
            QStringList saved;
            // Exactly one of the two editors, the one the cancelled exit saved, must show "Saved".
            for (QWidget *editor : QList<QWidget *>{&frmOptions(), &frmOptions2004()})
                if (find<QLabel>(editor, QStringLiteral("lblSaved"))->text() == QLatin1String("Saved"))
                    saved << editor->objectName();
            EXPECT_EQ(saved, QStringList({QLatin1String(row.saved)}));
        }
        // Unloads everything so the next row starts from a fresh program.
        unloadAll();
    }
}

TEST_F(Exit, MenuButtonsSwitchTheFiveTopMenus)
{
    start();
    const QStringList menus = {QStringLiteral("mnufile"), QStringLiteral("mnuHelp"), QStringLiteral("mnuPreferences"),
                               QStringLiteral("mnuTools"), QStringLiteral("mnuWindow")};
    // Tools is disabled beforehand to show that enableMenuButtons turns it on regardless of its
    // earlier state.
    frmMain().menu(QStringLiteral("mnuTools"))->menuAction()->setEnabled(false);
    // The entries below the menus keep their own states.
    QAction *save = frmMain().action(QStringLiteral("mnuFileSave"));
    QAction *exportMetadata = frmMain().action(QStringLiteral("mnuExport"));
    save->setEnabled(false);
    exportMetadata->setEnabled(true);
    // disableMenuButtons and enableMenuButtons switch only the actions of the five top-level
    // menus. The entries below them keep the states set here.
    frmMain().disableMenuButtons();
    EXPECT_FALSE(save->isEnabled());
    EXPECT_TRUE(exportMetadata->isEnabled());
    for (const QString &m : menus)
        EXPECT_FALSE(frmMain().menu(m)->menuAction()->isEnabled()) << m.toStdString();
    frmMain().enableMenuButtons();
    for (const QString &m : menus)
        EXPECT_TRUE(frmMain().menu(m)->menuAction()->isEnabled()) << m.toStdString();
    EXPECT_FALSE(save->isEnabled());
    EXPECT_TRUE(exportMetadata->isEnabled());
}
