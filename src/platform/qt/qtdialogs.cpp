#include "qtdialogs.h"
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

#include <algorithm>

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

// A message box makes itself as tall as its text, and a long text (a run's report of many files) took it past
// the screen's edge, its buttons with it. Such a text is shown in a scroll area instead, as wide as a box wraps
// a long text and as tall as the room on the screen leaves beside the buttons; the box opens whole on the
// screen. A text that fits leaves the box as it is.
void fitBoxHeight(QMessageBox &box, QWidget *over)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!grid || !label || label->text().isEmpty())
        return;
    box.ensurePolished();
    const QSize room = roomOnScreen(&box);
    auto *text = new QLabel(label->text());
    text->setObjectName(QStringLiteral("boxScrollingText"));
    text->setFont(label->font());
    text->setTextFormat(label->textFormat());
    text->setTextInteractionFlags(label->textInteractionFlags());
    text->setOpenExternalLinks(label->openExternalLinks());
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setContentsMargins(label->contentsMargins());
    text->setWordWrap(true);
    // A box wraps a long text at half the screen, at most 500 pixels.
    const int width = std::min(room.width() / 2, 500);
    const int needs = text->heightForWidth(width);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(text);
    // A pixel high while the rest of the box is measured (with no height of its own it would take its hint's).
    scroll->setMinimumSize(width + scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll), 1);
    delete grid->replaceWidget(label, scroll);
    grid->invalidate();
    const int rest = grid->totalMinimumSize().height() - 1;
    if (rest + needs <= room.height()) {
        delete grid->replaceWidget(scroll, label);
        delete scroll;
        grid->invalidate();
        return;
    }
    label->hide();
    scroll->setFixedSize(scroll->minimumWidth(),
                         std::max(room.height() - rest, text->fontMetrics().lineSpacing() * 3));
    // The box has its size already where it is placed, before it is shown.
    grid->invalidate();
    box.resize(grid->totalMinimumSize());
    openCentred(&box, over);
}

} // namespace

Answer QtDialogs::message(const QString &text, Buttons buttons, Icon icon, const QString &title)
{
    QMessageBox box(messageIcon(icon), title.isEmpty() ? appTitle() : title, lineBreaks(text), standardButtons(buttons),
                    QApplication::activeWindow());
    fitBoxCaption(box);
    fitBoxHeight(box, QApplication::activeWindow());
    return toAnswer(box.exec(), buttons);
}

std::optional<QString> QtDialogs::input(const QString &prompt, const QString &title, const QString &defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title.isEmpty() ? appTitle() : title,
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
    const QString path =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), options.title, start, toQtFilter(options.filter));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtDialogs::saveFile(const FileDialogOptions &options)
{
    QFileDialog dialog(QApplication::activeWindow(), options.title, options.initialDir, toQtFilter(options.filter));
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
    QWidget *over = QApplication::activeWindow();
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
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    // The programs print text, not numbered pages; a selection, when the caller set one, is offered chosen.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, printer.printRange() == QPrinter::Selection);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogs::pageSetup(QPrinter &printer)
{
    QPageSetupDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace ts
