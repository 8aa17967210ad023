#include "support/testmain.h"

#include "framefixture.h"

#include "batch/frmbatchgenerate.h"
#include "frame/editors.h"
#include "frame/frmmetadatadefaultslist.h"
#include "frame/frmtip.h"
#include "frame/templates.h"
#include "lomshift/frmmain.h"
#include "lomshift/run.h"
#include "platform/dialogs.h"
#include "platform/qt/qtdialogs.h"
#include "platform/qt/windowsize.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <map>

using namespace ts;
using namespace ts::test;

// The main window opens showing the side pane and the editor whole, also after a file of the other binding
// switched modes, on the screen the tests run on (1366 by 768, and 1280 by 720 in a second run); screenshots
// of it and of the binding dialog are left beside the test program.
class WindowSize : public FrameTest {
protected:
    // What of the labels shown in `within` is cut: reaching past `area`, or smaller than its text.
    static QStringList cutLabels(QWidget *within, QWidget *area)
    {
        QStringList cut;
        for (QLabel *label : within->findChildren<QLabel *>()) {
            if (!label->isVisibleTo(within) || label->text().isEmpty())
                continue;
            const QSize needs = label->wordWrap() ? label->minimumSizeHint() : label->sizeHint();
            if (!area->rect().contains(QRect(label->mapTo(area, QPoint()), label->size())) ||
                label->width() < needs.width() || label->height() < needs.height())
                cut << label->objectName();
        }
        return cut;
    }
};

TEST_F(WindowSize, EachEditorOpensWholeWithTheSidePane)
{
    // Each binding at start, and after "Switch Modes?" Yes for a file of the other binding, or for a default template
    // of the other binding that a content file is given (.tsm): a switch keeps the main window's place and size, also
    // where the user made it 640 by 612 first, and where they closed the editor of the other binding first.
    const struct {
        const char *binding, *other, *first = "";
    } runs[] = {{"12", ""}, {"12", "lom2004.xml"}, {"2004", ""}, {"2004", "scorm12.xml"}, {"12", "lom2004.tsm"},
                {"12", "lom2004.xml", "640x612"}, {"12", "lom2004.xml", "closed"}};
    for (const auto &[binding, other, first] : runs) {
        settings(0, 0);
        chooseBinding(QLatin1String(binding), [binding](QWidget *dialog) {
            if (binding[0] == '1') {
                EXPECT_TRUE(dialog->grab().save(QDir::currentPath() + QStringLiteral("/frmVersionSelect.png")));
            }
            EXPECT_GE(dialog->width(), captionWidth(dialog->windowTitle()));
            // In the middle of the screen with its title bar, not over the main window that is not yet shown.
            const QPoint off = dialog->frameGeometry().center() - dialog->screen()->availableGeometry().center();
            EXPECT_LE(off.manhattanLength(), 3) << off.x() << "," << off.y();
        });
        initXMLParser();
        processEvents();
        FrmMain &main = frmMain();
        EXPECT_TRUE(main.grab().save(QDir::currentPath() + QStringLiteral("/frmMain-%1.png").arg(QLatin1String(binding))));
        if (*other == 's') {
            // Placed as low as it fits by a window system that reports a larger frame: there it stays.
            setWindowFrameSource([](const QWidget *) { return QMargins(1, 20, 1, 5); });
            QRect low = main.geometry();
            low.moveBottom(main.screen()->availableGeometry().bottom() - 5);
            main.setGeometry(low);
        }
        if (*first == 'c') {
            editorWindow(Binding::Scorm12).subWindow()->close();
            processEvents();
        }
        if (*first)
            main.resize(640, 612);
        const QRect before = main.geometry();
        const QString file = QString::fromLatin1(other);
        const bool tsm = file.endsWith(QLatin1String(".tsm"));
        if (*other) {
            QFile::remove(path(file));
            ASSERT_TRUE(QFile::copy(testData(QStringLiteral("open/") + (tsm ? QStringLiteral("lom2004.xml") : file)),
                                    path(tsm ? QStringLiteral("templates/") + file : file)));
            dialogs.answer(Answer::Yes);
            if (tsm) {
                QString name = file;
                setDefaultTemplate(name);
                writeFile(QStringLiteral("content.html"), "<html/>");
                main.fileListFilePath = path(QStringLiteral("content.html"));
                main.passData(QStringLiteral(".html"));
            } else {
                main.openSelectedFile(false, path(file), false);
            }
            processEvents();
            EXPECT_EQ(main.geometry(), before) << other;
            EXPECT_EQ(main.scormVersion, QLatin1String(*other == 'l' ? "SCORM 2004" : "SCORM 1.2"));
        }
        // With its title bar and borders: the usual ones where the offscreen window system reports none.
        EXPECT_TRUE(main.screen()->availableGeometry().contains(main.geometry().marginsAdded(frameOrAllowance(&main))))
            << other;
        setWindowFrameSource({});
        // A main window made smaller than the editor leaves the area to scroll.
        if (*first) {
            unloadAll();
            continue;
        }
        QWidget *viewport = main.mdiArea()->viewport();
        // The editor with its title bar, close box and Export button.
        QMdiSubWindow *editor = editorWindow(activeBinding()).subWindow();
        EXPECT_TRUE(viewport->rect().contains(editor->geometry())) << binding << other;
        EXPECT_EQ(cutLabels(find<QWidget>(&main, QStringLiteral("Picture1")), &main), QStringList()) << binding;
        // Every tab header and page, and on every page every label, among the fields it scrolls.
        auto *tabs = editor->findChild<QTabWidget *>();
        for (int i = 0; tabs && i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            processEvents(1);
            auto *page = qobject_cast<QScrollArea *>(tabs->currentWidget());
            ASSERT_TRUE(page);
            const QRect header = tabs->tabBar()->tabRect(i).translated(tabs->tabBar()->mapTo(viewport, QPoint()));
            const QRect shown(page->mapTo(viewport, QPoint()), page->size());
            EXPECT_TRUE(viewport->rect().contains(header.united(shown))) << binding << other << " tab " << i;
            EXPECT_EQ(cutLabels(page->widget(), page->widget()), QStringList()) << binding << other << " tab " << i;
        }
        unloadAll();
    }
}


// Each window opens in the middle of its owner (the main window, the wizard for its folder picker) or of the
// screen, whole on it; a second batch window a title bar (the usual 40 pixels at least) lower and further right.
TEST_F(WindowSize, EachWindowOpensInTheMiddleOfItsOwnerWholeOnTheScreen)
{
    startMain();
    auto placed = [](QWidget *window, const QWidget *over, int shift) {
        ASSERT_TRUE(window && window->isVisible());
        const QRect available = window->screen()->availableGeometry();
        const QRect whole = window->geometry().marginsAdded(frameOrAllowance(window));
        EXPECT_TRUE(available.contains(whole)) << whole.x() << "," << whole.y();
        const QRect around = over ? over->geometry().marginsAdded(frameOrAllowance(over)) : available;
        const QPoint off = whole.center() - around.center() - QPoint(shift, shift);
        EXPECT_LE(off.manhattanLength(), 2) << off.x() << "," << off.y();
    };
    using Open = QWidget *(*)();
    const struct {
        const char *window;
        Open open; // shows it
        bool overMain;
        int shift;
    } rows[] = {
        {"Metadata Templates", []() -> QWidget * {
             trigger("mnuDefaults");
             return &frmMetadataDefaultsList();
         }, true, 0},
        {"Metadata Templates of Template Creator", []() -> QWidget * {
             delete &frmMetadataDefaultsList();
             trigger("mnuTemplateCreator");
             return &frmMetadataDefaultsList();
         }, true, 0},
        {"Tip of the Day", []() -> QWidget * {
             delete &frmMetadataDefaultsList();
             trigger("mnuTip");
             return &frmTip();
         }, true, 0},
        {"SCORM Conversion Wizard", []() -> QWidget * {
             lomshift::Main();
             return &lomshift::frmMain();
         }, false, 0},
        {"Batch Generate", []() -> QWidget * {
             batch::frmBatchGenerate().show();
             return &batch::frmBatchGenerate();
         }, false, 0},
        {"a second Batch Generate", []() -> QWidget * {
             auto *second = new batch::FrmBatchGenerate;
             second->show();
             return second;
         }, false, 40},
    };
    QList<QPointer<QWidget>> opened;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.window);
        opened << row.open();
        processEvents();
        placed(opened.last(), row.overMain ? &frmMain() : nullptr, row.shift);
    }
    // The wizard's folder picker, over the wizard.
    QWidget *wizard = &lomshift::frmMain();
    QApplication::setActiveWindow(wizard);
    QtDialogs real;
    setDialogs(&real);
    onNextModal([&](QWidget *picker) {
        placed(picker, wizard, 0);
        static_cast<QDialog *>(picker)->reject();
    });
    EXPECT_EQ(ts::dialogs().chooseFolder(QStringLiteral("Select a Folder"), QString()), std::nullopt);
    setDialogs(&dialogs);
    for (const QPointer<QWidget> &window : opened)
        delete window.data();
}

// A window that opens centred on a screen smaller than itself is fitted to the room there as it is shown, before
// a window system that frames it later (here: never) has framed it.
TEST_F(WindowSize, ACentredWindowLargerThanTheScreenIsFittedWhenShown)
{
    setWindowFrameSource([](const QWidget *) { return QMargins(); });
    QWidget window;
    window.resize(window.screen()->availableGeometry().size() + QSize(300, 200));
    openCentred(&window);
    window.show();
    EXPECT_EQ(window.size(), roomOnScreen(&window));
    setWindowFrameSource({});
}

// The frame a window system reports: none before it frames the window, nor while, framing it, it reports the
// outside smaller than the inside. A centred window that it frames where it stands, without a move, is centred by
// that frame as it is painted.
TEST_F(WindowSize, AFrameIsTheRoomAroundTheWindowOnceTheWindowSystemHasFramedIt)
{
    const QRect inner(682, 383, 290, 96);
    const std::pair<QRect, QMargins> rows[] = {{inner, {}},
                                               {QRect(681, 363, 292, 121), QMargins(1, 20, 1, 5)},
                                               {QRect(682, 383, 1, 1), {}},
                                               {QRect(690, 363, 292, 121), {}}};
    for (const auto &[outer, frame] : rows)
        EXPECT_EQ(frameBetween(inner, outer), frame) << outer.x() << "," << outer.width();
    bool framed = false;
    setWindowFrameSource([&](const QWidget *) { return framed ? rows[1].second : QMargins(); });
    QWidget window;
    window.resize(inner.size());
    openCentred(&window);
    window.show();
    processEvents();
    framed = true;
    window.repaint();
    const QRect whole = window.geometry().marginsAdded(rows[1].second);
    EXPECT_LE((whole.center() - window.screen()->availableGeometry().center()).manhattanLength(), 1);
    setWindowFrameSource({});
}

// A message box, really shown: its title shows whole, the box made as wide as the title needs where its text
// alone would leave it narrower, and no wider than its text needs under a short title. A report too long for the
// screen (the wizard's, of 40 files it could not convert) scrolls, the box and its OK button whole on the screen.
TEST_F(WindowSize, AMessageBoxIsAsWideAsItsTitleNeedsAndNoWider)
{
    QtDialogs real;
    setDialogs(&real);
    lomshift::RunReport report;
    for (int i = 1; i <= 40; ++i) {
        report.files << lomshift::FileOutcome();
        report.files.last().source =
            QStringLiteral("/home/teacher/courses/biology/unit%1/metadata/lesson%1_imsmetadata.xml").arg(i);
        report.files.last().failure = QStringLiteral("It is not a SCORM 1.2 metadata record.");
    }
    const struct {
        QString title, text;
        bool widenedByTitle, scrolls;
    } rows[] = {
        {QStringLiteral("Batch Generate"), QStringLiteral("No file selected"), true, false},
        {QStringLiteral("Tagsmith"),
         QStringLiteral("The XML text has changes that are not saved.\rDo you wish to save them first?"), false, false},
        {QString(), report.problemsText(), false, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.title.toStdString());
        int width = 0, textWidth = 0, textNeeds = 0;
        bool whole = false, okShown = false, scrolls = false;
        onNextModal([&](QWidget *box) {
            if (const QLabel *text = find<QLabel>(box, QStringLiteral("qt_msgbox_label")); text && text->isVisible())
                std::tie(width, textWidth, textNeeds) = std::tuple(box->width(), text->width(), text->sizeHint().width());
            const QRect available = box->screen()->availableGeometry();
            whole = available.contains(box->geometry().marginsAdded(frameOrAllowance(box)));
            auto *ok = box->findChild<QPushButton *>();
            okShown = available.contains(QRect(ok->mapToGlobal(QPoint()), ok->size()));
            const auto *area = box->findChild<QScrollArea *>();
            scrolls = area && area->isVisible() && area->verticalScrollBar()->maximum() > 0;
            ok->click();
        });
        EXPECT_EQ(msgBox(row.text, Buttons::Ok, Icon::None, row.title), Answer::Ok);
        EXPECT_TRUE(whole && okShown);
        EXPECT_EQ(scrolls, row.scrolls);
        if (row.scrolls)
            continue;
        EXPECT_GE(width, captionWidth(row.title));
        EXPECT_EQ(textWidth > textNeeds, row.widenedByTitle) << textWidth << " " << textNeeds;
    }
    setDialogs(&dialogs);
}

// Message boxes of any length, really shown: each opens whole on the screen with its OK button and shows its text
// whole, in its label or, where the label would take the box past the screen's edge, in a scroll area as wide as a
// box wraps a long text (557 pixels) and only as tall as the text, in the middle of the screen. It scrolls only where
// the text is taller than the room on the screen, the box then as tall as that room. With the tests' font, lines of
// 75 characters fit the label; of 78 and 80 are wider than the label and narrower than the wrapping width; of 85
// wider than both; of 130 and 140 about twice as wide. A word wider than the box (a file's name, an address, a run
// of one letter) breaks inside itself: every character shows, the box no wider; ordinary words wrap as they did.
// A box exactly as tall as the room keeps its size; a text exactly as tall as the room beside the buttons shows
// whole without a scroll bar (each measured first under the usual frame, then shown under a frame that leaves
// exactly that room). A box holding a word wider than it can be (a name of 205 characters, an address of 400) opens as
// wide as the screen allows a message box (886 pixels on 1366 by 768, 800 on 1280 by 720), the word filling each
// line it is broken over: never a narrow column. Asked over a window off the middle of the screen, such a box (sized
// again once Qt has placed it, its word wrapping onto one more line) opens centred over that window. A text that
// begins with a tag or holds "&lt;" shows as written there too. The table is walked in four slices, each a test of
// its own, every fourth row from the slice's own on.
class WindowSizeOfBoxes : public WindowSize, public testing::WithParamInterface<int> {};

TEST_P(WindowSizeOfBoxes, AMessageBoxOfAnyLengthOpensWholeOnTheScreen)
{
    QtDialogs real;
    setDialogs(&real);
    const QString words =
        QStringLiteral("Lesson 12 (Unit 4, Biology): It is not a SCORM 1.2 metadata record. Nothing was written. ");
    const QString name97 = QStringLiteral(
        "Course_Module_01_Introduction_to_Workplace_Safety_and_Health_Regulations_imsmetadata_v2_final.xml");
    const QString name205 = name97.left(93).repeated(3).left(201) + QStringLiteral(".xml");
    QString address = QStringLiteral("https://lms.example.org/mod/scorm/player.php?a=12&scoid=");
    address += QStringLiteral("Workplace_Safety_and_Health_Regulations_").repeated(10).left(400 - address.size());
    enum class Exactly { No, AsTallAsTheRoom, AsTallAsTheRoomBesideTheButtons };
    struct Row {
        int lines, characters; // no lines: one paragraph
        Icon icon = Icon::None;
        QString name = {}; // at the start of each line
        QString last = {}; // a line after them
        Exactly exactly = Exactly::No;
        bool overWindow = false; // asked over a window off the middle of the screen
    };
    QList<Row> rows;
    for (int characters : {60, 70, 75, 78, 80, 85, 130, 140})
        for (int lines : {1, 8, 16, 22, 24, 26, 30, 38, 44, 47, 50, 60})
            rows.append({lines, characters});
    for (int lines : {45, 46, 48, 49, 51, 52})
        rows.append({lines, 78});
    for (int characters = 250; characters <= 3000; characters += 250)
        rows.append({0, characters});
    rows.append({0, 6000});
    // Beside an icon taller than a line, the text's row still sets the box's height.
    rows.append({0, 6000, Icon::Exclamation});
    for (const QString &name : {name97, name205})
        for (int lines : {1, 3, 20, 60})
            rows.append({lines, 0, Icon::None, name});
    rows.append({1, 0, Icon::None, address});
    rows.append({1, 0, Icon::None, address, {}, Exactly::No, true});
    // A message is text, also where it begins with what looks like markup.
    rows.append({1, 0, Icon::None, QStringLiteral("<title>Cells</title>")});
    rows.append({1, 0, Icon::None, QStringLiteral("<title> is required in ") + name205});
    rows.append({1, 0, Icon::None, QStringLiteral("&lt;title&gt; is required in ") + name205});
    rows.append({0, 0, Icon::None, {}, QString(3000, u'Q')});
    rows.append({60, 75, Icon::None, {}, QString(3000, u'Q')});
    rows.append({20, 60, Icon::None, {}, {}, Exactly::AsTallAsTheRoom});
    rows.append({30, 78, Icon::None, {}, {}, Exactly::AsTallAsTheRoomBesideTheButtons});
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The widest a message box makes itself on each test screen.
    const std::map<int, int> widestBox{{1366, 886}, {1280, 800}};
    QWidget window;
    // Off the middle of the screen, with room on it for a box as wide as can be centred over it.
    window.setGeometry(available.x() + 150, available.y() + 40, available.width() - 200, available.height() / 2);
    int scrolled = 0;
    for (qsizetype i = GetParam(); i < rows.size(); i += 4) {
        const auto &[lines, characters, icon, name, last, exactly, overWindow] = rows.at(i);
        SCOPED_TRACE(QStringLiteral("%1 lines of %2 characters, a name of %3, a last line of %4")
                         .arg(lines).arg(characters).arg(name.size()).arg(last.size()).toStdString());
        const QString line = name.isEmpty() ? words.repeated(characters / words.size() + 1).left(characters)
                                            : name + QStringLiteral(": It is not a SCORM 1.2 metadata record.");
        QStringList texts(lines || characters ? std::max(lines, 1) : 0, line);
        if (!last.isEmpty())
            texts << last;
        const QString message = texts.join(QLatin1Char('\r'));
        // Measured under the usual frame: the size of the box, and of its text and of the rest of the box.
        QSize size;
        int textHeight = 0, rest = 0;
        for (const bool measured : {false, true}) {
            if (measured && exactly == Exactly::No)
                break;
            if (measured) {
                const int room = exactly == Exactly::AsTallAsTheRoom ? size.height() : textHeight + rest;
                const int border = decorationAllowance().width() / 2;
                const QMargins frame(border, available.height() - border - room, border, border);
                setWindowFrameSource([frame](const QWidget *) { return frame; });
            }
            window.setVisible(overWindow);
            if (overWindow)
                QApplication::setActiveWindow(&window);
            onNextModal([&, lines = lines, characters = characters, icon = icon, name = name, last = last,
                         exactly = exactly, overWindow = overWindow](QWidget *box) {
                const QRect whole = box->geometry().marginsAdded(frameOrAllowance(box));
                auto *ok = box->findChild<QPushButton *>();
                const auto answer = qScopeGuard([ok] { ok->click(); });
                // A box that fits is placed as Qt places a dialog, knowing nothing of the frame tried here.
                if (!measured || exactly != Exactly::AsTallAsTheRoom) {
                    EXPECT_TRUE(available.contains(whole)) << box->width() << "x" << box->height();
                }
                EXPECT_TRUE(available.contains(QRect(ok->mapToGlobal(QPoint()), ok->size())));
                const auto *area = box->findChild<QScrollArea *>();
                const bool inArea = area && area->isVisible();
                // The one widget that shows the text: the box's label, a label in the scroll area or, where a word is
                // wider than either, a text that breaks it.
                QList<const QWidget *> shown;
                for (const QWidget *widget : box->findChildren<QWidget *>()) {
                    const auto *label = qobject_cast<const QLabel *>(widget);
                    if (widget->isVisible() && (label ? !label->text().isEmpty() : widget->inherits("QTextEdit")))
                        shown << widget;
                }
                ASSERT_EQ(shown.size(), 1);
                const QWidget *text = shown.first();
                EXPECT_EQ(inArea, area && area->widget() == text);
                const auto *label = qobject_cast<const QLabel *>(text);
                const auto *edit = qobject_cast<const QTextEdit *>(text);
                EXPECT_EQ(label ? label->text() : edit->toPlainText(), QString(message).replace(u'\r', u'\n'));
                if (label && name.startsWith(u'<')) {
                    EXPECT_GE(text->width(), text->fontMetrics().horizontalAdvance(line));
                }
                // Ordinary words are shown in a label, as they were.
                EXPECT_TRUE(label || !name.isEmpty() || !last.isEmpty());
                // No narrower than its widest word (or line, where words break), within the box or, beside it, the
                // scroll area.
                const QWidget *within = inArea ? area->viewport() : box;
                const int left = text->mapTo(within, QPoint()).x();
                if (label) {
                    EXPECT_GE(label->width(), label->minimumSizeHint().width());
                } else {
                    EXPECT_LE(edit->document()->idealWidth(), edit->viewport()->width());
                    EXPECT_EQ(edit->verticalScrollBar()->maximum(), 0);
                }
                EXPECT_TRUE(left >= 0 && left + text->width() <= within->width()) << left << "+" << text->width();
                if (edit && !inArea) {
                    EXPECT_EQ(box->width(), widestBox.at(available.width()));
                    qreal widestLine = 0;
                    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
                        for (int i = 0; i < block.layout()->lineCount(); ++i)
                            widestLine = std::max(widestLine, block.layout()->lineAt(i).naturalTextWidth());
                    EXPECT_GT(widestLine, edit->viewport()->width() - text->fontMetrics().maxWidth());
                }
                if (overWindow) {
                    const QRect over = window.geometry().marginsAdded(frameOrAllowance(&window));
                    EXPECT_LE((whole.center() - over.center()).manhattanLength(), 2)
                        << whole.center().x() << "," << whole.center().y();
                }
                // How tall the text is at the width it is shown at, and how tall the room it is shown in.
                const int needs = text->heightForWidth(text->width());
                const int height = inArea ? area->viewport()->height() : text->height();
                if (inArea && area->verticalScrollBar()->maximum() > 0) {
                    ++scrolled;
                    EXPECT_GT(needs, height);
                    EXPECT_EQ(box->height(), roomOnScreen(box).height());
                } else {
                    EXPECT_EQ(needs, height);
                }
                if (inArea) {
                    EXPECT_EQ(box->width(), icon == Icon::None ? 557 : 587);
                    EXPECT_LE((whole.center() - available.center()).manhattanLength(), 2);
                }
                // A text a little shorter than the screen, each of its lines wrapping in the label.
                if (characters == 78 && lines >= 45 && lines <= 52) {
                    EXPECT_TRUE(inArea);
                }
                if (!measured) {
                    size = box->size();
                    if (inArea)
                        std::tie(textHeight, rest) =
                            std::pair(text->heightForWidth(area->width()), box->height() - area->height());
                    else
                        EXPECT_NE(exactly, Exactly::AsTallAsTheRoomBesideTheButtons);
                } else if (exactly == Exactly::AsTallAsTheRoom) {
                    EXPECT_EQ(box->size(), size);
                    EXPECT_FALSE(inArea);
                } else {
                    EXPECT_TRUE(inArea);
                    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
                    EXPECT_EQ(area->height(), textHeight);
                }
            });
            EXPECT_EQ(msgBox(message, Buttons::Ok, icon), Answer::Ok);
            setWindowFrameSource({});
        }
    }
    EXPECT_GT(scrolled, 0);
    setDialogs(&dialogs);
}

INSTANTIATE_TEST_SUITE_P(EveryFourthRow, WindowSizeOfBoxes, testing::Range(0, 4));
