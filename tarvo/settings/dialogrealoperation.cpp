/*
 * Offers the months that can become the start of real operation and returns the chosen one in
 * mTime. The constructor builds the list, typing the exact control word unlocks the accept button,
 * and accepting turns the combo text back into a date.
 */
#include "dialogrealoperation.h"
#include "ui_dialogrealoperation.h"

#include "timehelpers.h"

#include <QDateTime>
#include <QLocale>
#include <QtDebug>

DialogRealOperation::DialogRealOperation(quint32 currentStart, QWidget *parent, const QDate &today)
    : QDialog(parent), mTime(currentStart), ui(new Ui::DialogRealOperation), m_word(tr("GYUQDW VWGF"))
{
    ui->setupUi(this);
    const qint64 firstTs = firstAttendanceDay();
    qDebug() << "mTime: " << mTime << " firstTs:" << firstTs;
    const qint64 later = qMax<qint32>(qint32(firstTs), qint32(mTime));
    // Counts from the later of the first attendance and the current start. With 15 January 2024 as
    // the later and today in April, the list is 02, 03 and 04 / 2024.
    const QDate firstDate = QDateTime::fromSecsSinceEpoch(later).date().addMonths(1);
    qDebug() << "firstDate: " << QLocale::system().toString(firstDate, QLocale::ShortFormat);
    const QDate lastDate = today.isValid()
                               ? QDate(today.year(), today.month(), 1)
                               : QDateTime::fromSecsSinceEpoch(tsMonthStart(quint32(currentDayStart()))).date();
    qDebug() << "lastDate: " << QLocale::system().toString(lastDate, QLocale::ShortFormat);
    ui->comboMonth->clear();
    if (firstDate <= lastDate) {
        for (QDate d(firstDate.year(), firstDate.month(), 1); d <= lastDate; d = d.addMonths(1))
            ui->comboMonth->addItem(QStringLiteral("%1 / %2").arg(d.month(), 2, 10, QLatin1Char('0')).arg(d.year()));
    }
    // With no month to offer the word can't be typed, so the accept button stays off.
    ui->editCheck->setEnabled(ui->comboMonth->count() > 0);
    ui->butAccept->setEnabled(false);
}

DialogRealOperation::~DialogRealOperation()
{
    delete ui;
}

void DialogRealOperation::on_editCheck_textChanged(const QString &arg1)
{
    ui->butAccept->setEnabled(arg1 == m_word);
}

void DialogRealOperation::on_butAccept_clicked()
{
    // Must match the format of the combo items. "02 / 2024" has no day, so Qt takes the first.
    const QDate month = QDate::fromString(ui->comboMonth->currentText(), QStringLiteral("MM / yyyy"));
    if (!month.isValid())
        return;
    mTime = quint32(month.startOfDay().toSecsSinceEpoch());
    accept();
}
