/*
 * Shows the seconds left on the OK button and rejects the dialog when they run out. Each
 * construction raises a process-wide count, and once it reaches m_showLimit the wait button is
 * disabled, which is the state canPostpone reads back.
 */
#include "dialogcountdown.h"
#include "ui_dialogcountdown.h"

namespace {
quint8 g_created = 0;
}

DialogCountdown::DialogCountdown(QWidget *parent) : QDialog(parent), ui(new Ui::DialogCountdown)
{
    ui->setupUi(this);
    // Stops at 255, since wrapping to 0 would make postponing possible again.
    if (g_created < 255)
        ++g_created;
    if (g_created >= m_showLimit) {
        ui->butWait->setEnabled(false);
        ui->label_20->setEnabled(false);
    }
    showCountdown();
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &DialogCountdown::updateCountdown);
    m_timer.start();
}

DialogCountdown::~DialogCountdown()
{
    delete ui;
}

bool DialogCountdown::canPostpone() const
{
    return ui->butWait->isEnabled();
}

quint8 DialogCountdown::createdCount()
{
    return g_created;
}

void DialogCountdown::resetCreatedCount()
{
    g_created = 0;
}

void DialogCountdown::showCountdown()
{
    ui->butOK->setText(tr("OK ( %1 )").arg(m_secondsLeft));
}

void DialogCountdown::updateCountdown()
{
    // The unsigned counter would wrap to 255 if this slot were called at 0.
    if (m_secondsLeft > 0)
        --m_secondsLeft;
    showCountdown();
    if (m_secondsLeft == 0) {
        m_timer.stop();
        reject();
    }
}
