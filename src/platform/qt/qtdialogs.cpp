#include "qtdialogs.h"
#include "boxowner.h"
#include "windowsize.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>

#include <algorithm>
#include <memory>
#include <utility>

namespace ts {

namespace {

// A carriage return alone is a line break in the programs' message texts.
QString lineBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QMessageBox::StandardButtons standardButtons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case Buttons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon messageIcon(Icon icon)
{
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

Answer toAnswer(int button, Buttons buttons)
{
    switch (button) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Abort: return Answer::Abort;
    case QMessageBox::Ignore: return Answer::Ignore;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: break;
    }
    // Closed with the window's close box: the box's cancelling answer.
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo: return Answer::No;
    default: return Answer::Cancel;
    }
}

// A message box makes itself as wide as its text, and leaves its title only a little room beyond the title's own
// width, less than a title bar's icon and buttons take: over a short text the title was cut. The box's layout is
// given a row as wide as the title needs to show whole (as the programs' windows are given), so that the box,
// which takes its size from its layout whenever it sizes itself, stays that wide. No wider than half the screen's
// room, where the box wraps its text: wider, it would cut its contents instead.
void fitBoxCaption(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    const int width = std::min(captionWidth(box.windowTitle()), roomOnScreen(&box).width() / 2);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// The text of a box that holds a word wider than the box can be (a file's name or an address without a blank, a run
// of one letter): a label breaks its lines only between words, and such a word reached past its edge. Shown as the
// box's label shows it, selectable as it is, every other word wrapping as there, but a word too wide for a line
// breaks inside itself. What the user copies from it is the text itself.
class WrappingText : public QTextEdit {
public:
    explicit WrappingText(const QLabel *label)
    {
        setObjectName(QStringLiteral("boxWrappingText"));
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setReadOnly(true);
        setFont(label->font());
        setTextInteractionFlags(label->textInteractionFlags());
        setFocusPolicy(label->focusPolicy());
        setContentsMargins(label->contentsMargins());
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        document()->setDocumentMargin(0);
        // On the box, in its text's colour, as the label is.
        viewport()->setAutoFillBackground(false);
        QPalette colours = palette();
        colours.setBrush(QPalette::Text, colours.windowText());
        setPalette(colours);
        setPlainText(label->text());
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }

    int heightForWidth(int width) const override
    {
        if (width != m_heightFor.first) {
            // Laid out apart: the text shown keeps the width it is shown at.
            const std::unique_ptr<QTextDocument> laid(document()->clone());
            const QMargins margins = contentsMargins();
            laid->setTextWidth(width - margins.left() - margins.right());
            m_heightFor = {width, qCeil(laid->size().height()) + margins.top() + margins.bottom()};
        }
        return m_heightFor.second;
    }

    // Any width takes the text, a character on each line at the narrowest.
    QSize minimumSizeHint() const override
    {
        const QMargins margins = contentsMargins();
        return {fontMetrics().maxWidth() + margins.left() + margins.right(),
                fontMetrics().lineSpacing() + margins.top() + margins.bottom()};
    }

    QSize sizeHint() const override { return {width(), heightForWidth(width())}; }

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            m_heightFor.first = -1;
        QTextEdit::changeEvent(event);
    }

private:
    mutable std::pair<int, int> m_heightFor{-1, 0};
};

// A message box makes itself as tall as its text, and a long text (a run's report of many files, an opening's
// notices) took it past the screen's edge, its buttons with it. The box wraps and sizes its text only as it is
// shown, and how tall it then makes its label cannot be told before: so the box is judged once it has sized
// itself, still before the window system shows it. One too tall for the room on the screen shows its text in a
// scroll area instead, as wide as a box wraps a long text and no taller than the room on the screen leaves beside
// the buttons, and opens whole on the screen. A box whose label is narrower than a word of its text (the box grows
// no wider than its widest) shows its text, as wide, in a WrappingText. A box that fits is left as it sized itself.
// The box's own label, hidden then, keeps the box's text.
class ScreenFittingBox : public QMessageBox {
public:
    ScreenFittingBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons, QWidget *over)
        : QMessageBox(icon, title, text, buttons, over), m_over(over)
    {
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        auto *grid = qobject_cast<QGridLayout *>(layout());
        auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (!grid || !label || label->text().isEmpty())
            return;
        QWidget *shown = label;
        const bool cut = label->width() < label->minimumSizeHint().width();
        if (cut) {
            auto *text = new WrappingText(label);
            text->setMinimumWidth(label->width());
            shown = takePlace(grid, label, text);
            sizeToLayout();
        }
        if (height() > roomOnScreen(this).height())
            scrollText(grid, label, shown);
        else if (!cut)
            return;
        placeCentred(this, m_over);
        // Centred again once the window system has framed it.
        openCentred(this, m_over);
    }

private:
    // Puts `by` in the place of `shown` in the box's grid; returns it.
    static QWidget *takePlace(QGridLayout *grid, QWidget *shown, QWidget *by)
    {
        delete grid->replaceWidget(shown, by);
        // The box's own label stays, hidden: it holds the box's text.
        if (shown->objectName() == QLatin1String("qt_msgbox_label"))
            shown->hide();
        else
            delete shown;
        // The box is being shown: a widget it takes in now would be shown (and laid out) only later.
        by->show();
        grid->invalidate();
        return by;
    }

    // The box sizes itself again around its layout, as it does whenever its layout changes.
    void sizeToLayout()
    {
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(this, &request);
    }

    void scrollText(QGridLayout *grid, const QLabel *label, QWidget *shown)
    {
        const QSize room = roomOnScreen(this);
        auto *scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidgetResizable(true);
        // A box wraps a long text at half the screen, at most 500 pixels; the scroll bar stands beside it.
        const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
        const int width = std::min(room.width() / 2, 500) + bar;
        QWidget *text = scrollingLabel(label);
        // A word wider than the room beside the scroll bar would reach past the scroll area's edge.
        if (text->minimumSizeHint().width() > width - bar) {
            delete text;
            text = new WrappingText(label);
        }
        scroll->setWidget(text);
        // As tall as the room while the rest of the box is measured: then the text's row, not the icon beside it,
        // sets the box's height.
        scroll->setFixedSize(width, room.height());
        takePlace(grid, shown, scroll);
        const int left = std::max(room.height() - (grid->totalMinimumSize().height() - room.height()),
                                  text->fontMetrics().lineSpacing() * 3);
        // Wrapped wider than in the label, the text may fit the room after all: it then shows whole, as tall as it
        // is, without a scroll bar (which would wrap it narrower, and taller).
        const int whole = text->heightForWidth(width);
        scroll->setVerticalScrollBarPolicy(whole <= left ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
        scroll->setFixedHeight(std::min(whole, left));
        sizeToLayout();
    }

    static QLabel *scrollingLabel(const QLabel *label)
    {
        auto *text = new QLabel(label->text());
        text->setObjectName(QStringLiteral("boxScrollingText"));
        text->setFont(label->font());
        text->setTextFormat(label->textFormat());
        text->setTextInteractionFlags(label->textInteractionFlags());
        text->setOpenExternalLinks(label->openExternalLinks());
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setContentsMargins(label->contentsMargins());
        text->setWordWrap(true);
        return text;
    }

    QWidget *m_over;
};

} // namespace

// The program makes its dialogs before it shows a window: from then on, every window it activates is known.
QtDialogs::QtDialogs() { followActiveWindows(); }

Answer QtDialogs::message(const QString &text, Buttons buttons, Icon icon, const QString &title)
{
    ScreenFittingBox box(messageIcon(icon), title.isEmpty() ? appTitle() : title, lineBreaks(text),
                         standardButtons(buttons), boxOwner());
    // A message is text, never markup, even where it begins with what looks like a tag ("<title> …").
    box.setTextFormat(Qt::PlainText);
    fitBoxCaption(box);
    return toAnswer(box.exec(), buttons);
}

std::optional<QString> QtDialogs::input(const QString &prompt, const QString &title, const QString &defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(boxOwner(), title.isEmpty() ? appTitle() : title,
                                               lineBreaks(prompt), QLineEdit::Normal, defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QString> QtDialogs::openFile(const FileDialogOptions &options)
{
    QString start = options.initialDir;
    if (!options.fileName.isEmpty())
        start = start.isEmpty() ? options.fileName : start + QLatin1Char('/') + options.fileName;
    const QString path = QFileDialog::getOpenFileName(boxOwner(), options.title, start, toQtFilter(options.filter));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtDialogs::saveFile(const FileDialogOptions &options)
{
    QFileDialog dialog(boxOwner(), options.title, options.initialDir, toQtFilter(options.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (options.mustExist) {
        // A file is picked, not written: nothing to confirm.
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    if (!options.confirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!options.defaultExt.isEmpty())
        dialog.setDefaultSuffix(options.defaultExt);
    if (!options.fileName.isEmpty())
        dialog.selectFile(options.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtDialogs::chooseFolder(const QString &title, const QString &startFolder)
{
    QWidget *over = boxOwner();
    QFileDialog dialog(over, title, startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // In the middle of the window it was asked from, whole on the screen (a desktop's own dialog places itself).
    openCentred(&dialog, over);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

bool QtDialogs::print(QPrinter &printer)
{
    QPrintDialog dialog(&printer, boxOwner());
    // The programs print text, not numbered pages; a selection, when the caller set one, is offered chosen.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, printer.printRange() == QPrinter::Selection);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogs::pageSetup(QPrinter &printer)
{
    QPageSetupDialog dialog(&printer, boxOwner());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace ts
