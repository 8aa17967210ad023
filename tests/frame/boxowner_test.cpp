#include "support/testmain.h"

#include "framefixture.h"

#include "platform/dialogs.h"
#include "platform/qt/qtdialogs.h"
#include "platform/qt/windowsize.h"

#include <QDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QScreen>

#include <functional>
#include <map>

using namespace ts;
using namespace ts::test;

// Where the boxes of the program open while no window of it is active: on the screen the tests run on (1366 by 768,
// and 1280 by 720 in a second run).
class BoxOwner : public FrameTest {};

// The main window off the screen's middle (1000 by 650 at 351,80 on 1366 by 768, at 151,80 on 1280 by 720) and a
// second window of the program, left of it, apart from both middles. One of them was active last; then a dialog of
// the program that was active closed (the Open dialog, a box), the window system has given the activation to no
// window, or the second window was closed. Each box and dialog the program asks then opens centred over the window
// it belongs to, whole on the screen: the one active last, the main window where the second one is closed.
TEST_F(BoxOwner, EachBoxOpensCentredOverTheWindowItBelongsToWholeOnTheScreen)
{
    startMain();
    QtDialogs real;
    setDialogs(&real);
    const auto restore = qScopeGuard([this] { setDialogs(&dialogs); });
    FrmMain &main = frmMain();
    const QRect available = main.screen()->availableGeometry();
    main.setGeometry(std::map<int, int>{{1366, 351}, {1280, 151}}.at(available.width()), 80, 1000, 650);
    QDialog second(&main);
    second.setGeometry(40, 60, 700, 560);
    const auto answered = [](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); };
    using Step = std::function<void()>;
    const Step fileDialogClosed = [&] { onNextModal(answered); ts::dialogs().openFile({}); };
    const Step boxClosed = [&] { onNextModal(answered); msgBox(QStringLiteral("Valid Metadata XML File")); };
    const Step noneActive = [] { QApplication::setActiveWindow(nullptr); };
    const Step secondClosed = [&] { second.close(); };
    QPrinter printer;
    const struct {
        const char *asked;
        bool secondActive; // else the main window was active last
        Step then, ask;
        bool overSecond; // else over the main window
    } rows[] = {
        {"Switch Modes?", false, fileDialogClosed, [] {
             msgBox(QStringLiteral("Would you like to switch to the SCORM 2004 Editor now?"), Buttons::YesNo, Icon::None,
                    QStringLiteral("Switch Modes?"));
         }, false},
        {"an input box", false, noneActive, [] { inputBox(QStringLiteral("Template Name")); }, false},
        {"Open", true, boxClosed, [] { ts::dialogs().openFile({}); }, true},
        {"Save As", true, secondClosed, [] { ts::dialogs().saveFile({}); }, false},
        {"a folder", true, fileDialogClosed, [] { ts::dialogs().chooseFolder({}, {}); }, true},
        {"Print", false, boxClosed, [&] { ts::dialogs().print(printer); }, false},
        {"Page Setup", true, noneActive, [&] { ts::dialogs().pageSetup(printer); }, true},
        {"a notice", true, secondClosed, [] { msgBox(QStringLiteral("Unsupported XML on line 3")); }, false},
    };
    for (const auto &[asked, secondActive, then, ask, overSecond] : rows) {
        SCOPED_TRACE(asked);
        second.setVisible(secondActive);
        QApplication::setActiveWindow(secondActive ? static_cast<QWidget *>(&second) : &main);
        processEvents();
        then();
        const QWidget *owner = overSecond ? static_cast<QWidget *>(&second) : &main;
        QRect whole;
        onNextModal([&](QWidget *box) {
            whole = box->geometry().marginsAdded(frameOrAllowance(box));
            answered(box);
        });
        ask();
        EXPECT_TRUE(available.contains(whole)) << whole.x() << "," << whole.y() << " " << whole.width() << "x"
                                               << whole.height();
        const QPoint off = whole.center() - owner->geometry().marginsAdded(frameOrAllowance(owner)).center();
        EXPECT_LE(off.manhattanLength(), 2) << off.x() << "," << off.y();
    }
}
