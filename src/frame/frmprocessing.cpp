/*
 * Shows a modal busy box whose label grows from three bars to thirty-four over four ticks and then
 * closes itself, setting doneProcessing. Form_Load resets the state and runs the first tick at
 * once, and the timer runs the other three. Until unloadBox sets m_unloading, Escape and the
 * window's own close are refused, so only the last tick ends exec().
 */
#include "frmprocessing.h"
#include "windows.h"

#include "platform/dialogs.h"
#include "platform/qt/windowsize.h"
#include "platform/timing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTimer>

namespace ts {

namespace {

// Bars appended by a tick, by the value the counter had before the tick.
int barsForStep(int step)
{
    // With the counter started at 4, the tick run by Form_Load adds 4 bars to the three it starts
    // with (7), the timer's next ticks add 10 (17) and 17 (34), and the tick from 1 adds none and
    // ends the box.
    switch (step) {
    case 4:
        return 4;
    case 3:
        return 10;
    case 2:
        return 17;
    default:
        return 0;
    }
}

const QString kStartBar = QStringLiteral("|||");

} // namespace

FrmProcessing::FrmProcessing(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_label1(new QLabel(this)),
      m_tmrEvent(new QTimer(this))
{
    setObjectName(QStringLiteral("frmProcessing"));
    setWindowTitle(QStringLiteral("Processing. . . "));
    fitCaption(this);
    setModal(true);
    markProgramWindow(this);
    openOverMain(this);

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(32, 32));
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setFont(QFont(QStringLiteral("Arial")));
    m_label1->setText(kStartBar);
    // Wide enough for all 34 bars, so the box does not have to widen while the label fills.
    m_label1->setMinimumWidth(m_label1->fontMetrics().horizontalAdvance(QString(34, QLatin1Char('|'))) + 8);
    m_tmrEvent->setObjectName(QStringLiteral("tmrEvent"));

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(image);
    layout->addWidget(m_label1, 1);

    connect(m_tmrEvent, &QTimer::timeout, this, &FrmProcessing::tmrEvent_Timer);
}

void FrmProcessing::showModal()
{
    // A check owed for what the user did before the command comes first, not in this box's loop, over it.
    askOwedQuestions();
    Form_Load();
    if (m_step > 0)
        exec();
}

void FrmProcessing::Form_Load()
{
    m_unloading = false;
    m_label1->setText(kStartBar);
    m_step = 4;
    m_tmrEvent->setInterval(timerInterval(250));
    tmrEvent_Timer();
    m_tmrEvent->start();
}

void FrmProcessing::tmrEvent_Timer()
{
    // The counter is read before it drops, so the tick from 1 appends nothing and leaves 0, which
    // stops the timer.
    const int before = m_step--;
    m_label1->setText(m_label1->text() + QString(barsForStep(before), QLatin1Char('|')));
    if (m_step > 0)
        return;
    m_tmrEvent->stop();
    doneProcessing = true;
    unloadBox();
}

void FrmProcessing::unloadBox()
{
    // Set before done() so that reject and closeEvent below let this closing through.
    m_unloading = true;
    done(QDialog::Accepted);
}

void FrmProcessing::reject()
{
    if (m_unloading)
        QDialog::reject();
}

void FrmProcessing::closeEvent(QCloseEvent *event)
{
    if (m_unloading)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

FrmProcessing &frmProcessing() { return WindowInstance<FrmProcessing>::get(); }
bool frmProcessingLoaded() { return WindowInstance<FrmProcessing>::loaded(); }

} // namespace ts
