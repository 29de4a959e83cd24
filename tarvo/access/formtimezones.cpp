/*
 * Shows the time zones in a table with the details of the current row, and adds or edits one zone
 * at a time in a modal dialog. A row change copies the model's record into m_currentZone, which is
 * what editing hands to the dialog. The dialog works on its own copy, and only an accepted one
 * goes to the repository. A successful write reloads the list, which makes a row current again and
 * so refills the details.
 */
#include "formtimezones.h"
#include "listfit.h"

#include "currentadmin.h"
#include "programstate.h"
#include "timehelpers.h"
#include "timezonemodels.h"
#include "ui_dialogtimezone.h"
#include "ui_formtimezones.h"
#include "uiservices.h"

#include <QEvent>
#include <QPalette>
#include <QSqlRecord>
#include <QTime>
#include <QtDebug>

FormTimezones::FormTimezones(QWidget *parent)
    : QWidget(parent), ui(new Ui::FormTimezones), m_model(new TimezoneModel(this))
{
    // The table has no row numbers: with them its columns do not fit at 960 x 600 in German.
    ui->setupUi(this);
    ui->tableTimezones->setModel(m_model);
    // Has to follow setModel, which gives the view a new selection model, and precede refreshData,
    // whose setCurrentIndex fills the labels through this connection.
    connect(ui->tableTimezones->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &FormTimezones::setCurrentId);
    restrictGUI();
    refreshData();
    ui->tableTimezones->hideColumn(TimezoneModel::ColStatus);
}

FormTimezones::~FormTimezones()
{
    delete ui;
}

void FormTimezones::refreshData()
{
    // Read before the reload, which may drop the current index. The position is kept, not the zid,
    // so another zone becomes current if the rows have shifted.
    int row = ui->tableTimezones->currentIndex().row();
    m_model->refresh();
    for (int c = 0; c < m_model->columnCount() - 1; ++c)
        ui->tableTimezones->resizeColumnToContents(c);
    // With row 5 current and only 4 rows left, row 0 is taken; the same happens when nothing was
    // current (-1). An empty list returns without selecting.
    if (row < 0 || row >= m_model->rowCount()) {
        if (m_model->rowCount() == 0)
            return;
        row = 0;
    }
    ui->tableTimezones->setCurrentIndex(m_model->index(row, 0));
}

void FormTimezones::setCurrentId(const QModelIndex &index)
{
    // A field missing from the record reads as an invalid QVariant and becomes 0 or empty text, so
    // zid 0 stands for no zone.
    const QSqlRecord r = m_model->record(index.row());
    m_currentZone.zid = r.value(QStringLiteral("zid")).toUInt();
    m_currentZone.name = r.value(QStringLiteral("name")).toString();
    m_currentZone.from_time = r.value(QStringLiteral("from_time")).toUInt();
    m_currentZone.to_time = r.value(QStringLiteral("to_time")).toUInt();
    m_currentZone.days = uchar(r.value(QStringLiteral("days")).toUInt());
    m_currentZone.status = r.value(QStringLiteral("status")).toBool() ? 1 : 0;
    ui->label_ID->setText(QString::number(m_currentZone.zid));
    ui->label_name->setText(m_currentZone.name);
    ui->label_time->setText(
        QStringLiteral("%1 - %2").arg(secsToString(m_currentZone.from_time), secsToString(m_currentZone.to_time)));
    ui->label_days->setText(daysToText(m_currentZone.days, true));
    ui->cbStatus->setChecked(m_currentZone.status);
    // Runs on each row change, so the writable test of restrictGUI is repeated here; without it,
    // moving to another row would enable the button again.
    ui->butEdit->setEnabled(m_currentZone.zid != 0 && ProgramState::writable());
}

void FormTimezones::restrictGUI()
{
    if (curAdmin.status < 2) {
        ui->butAdd->hide();
        ui->butEdit->hide();
    } else if (!ProgramState::writable()) {
        ui->butAdd->setEnabled(false);
        ui->butEdit->setEnabled(false);
    }
}

void FormTimezones::editZone(const TimezoneRecord &start)
{
    auto *dialog = new DialogTimezone(this);
    dialog->setZone(start);
    if (dialog->exec() == QDialog::Accepted) {
        const TimezoneRecord zone = dialog->zone();
        qDebug().noquote() << QStringLiteral("%1|%2|%3|%4|%5|%6")
                                  .arg(zone.zid)
                                  .arg(zone.name)
                                  .arg(zone.from_time)
                                  .arg(zone.to_time)
                                  .arg(zone.days)
                                  .arg(zone.status);
        TimezoneRepository repository;
        // An unchanged zone is no failure (it would be reported as not written although it is
        // stored); only a failed statement is reported.
        const bool ok = zone.zid ? repository.setTimezone(zone) : repository.addTimezone(zone) != 0;
        if (ok)
            refreshData();
        else
            UiServices::critical(this, windowTitle(),
                                 zone.zid ? tr("Časovú zónu sa nepodarilo zapísať do databázy!")
                                          : tr("Časovú zónu sa nepodarilo pridať do databázy!"));
    }
    dialog->deleteLater();
}

void FormTimezones::on_butAdd_clicked()
{
    // Relies on a default record having zid 0, which both editZone and the dialog title take as
    // adding.
    editZone(TimezoneRecord());
}

void FormTimezones::on_butEdit_clicked()
{
    editZone(m_currentZone);
}

void FormTimezones::on_tableTimezones_doubleClicked(const QModelIndex &)
{
    // Both tests are needed: setCurrentId can enable the button even when restrictGUI has hidden
    // it.
    if (!ui->butEdit->isHidden() && ui->butEdit->isEnabled())
        on_butEdit_clicked();
}

void FormTimezones::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(e);
}

DialogTimezone::DialogTimezone(QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogTimezone), m_daysModel(new DaysInWeekModel(this))
{
    ui->setupUi(this);
    ui->daysList->setModel(m_daysModel);
    QPalette palette = ui->daysList->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    ui->daysList->setPalette(palette);
    fitListToItems(ui->daysList);
}

DialogTimezone::~DialogTimezone()
{
    delete ui;
}

void DialogTimezone::setZone(const TimezoneRecord &z)
{
    m_zone = z;
    // Also marks the dialog as filled: changeEvent leaves the title alone while this property is
    // not set.
    setProperty("editState", z.zid ? QStringLiteral("edit") : QStringLiteral("add"));
    setTitle();
    ui->editName->setText(z.name);
    // Seconds since midnight are split into hours and minutes: 30600 gives 8 and 30. Left-over
    // seconds are dropped.
    ui->timeFrom->setTime(QTime(int(z.from_time / 3600), int(z.from_time % 3600 / 60)));
    // An end of 86400 is hour 24, which QTime rejects as invalid; the remainder by 24 turns it
    // into 00:00.
    ui->timeTo->setTime(QTime(int(z.to_time / 3600 % 24), int(z.to_time % 3600 / 60)));
    m_daysModel->setDays(z.days);
    ui->cbStatus->setChecked(z.status);
}

void DialogTimezone::setTitle()
{
    setWindowTitle(m_zone.zid ? tr("Upraviť časovú zónu") : tr("Pridať časovú zónu"));
}

void DialogTimezone::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The texts put back the form's own title; a filled dialog keeps its add or edit title.
        if (property("editState").isValid())
            setTitle();
    }
    QDialog::changeEvent(e);
}

void DialogTimezone::on_butUlozit_clicked()
{
    // The zid is left as setZone stored it, since editZone uses it to choose between insert and
    // update. The other fields must be filled before accept, because editZone reads zone() once
    // exec returns.
    m_zone.name = ui->editName->text();
    m_zone.from_time = uint(timeStringToSecs(ui->timeFrom->time().toString(QStringLiteral("hh:mm"))));
    m_zone.to_time = uint(timeStringToSecs(ui->timeTo->time().toString(QStringLiteral("hh:mm"))));
    m_zone.days = m_daysModel->days();
    m_zone.status = ui->cbStatus->isChecked() ? 1 : 0;
    accept();
}
