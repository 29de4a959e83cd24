/*
 * Takes an interruption type and two wall-clock times for one person's day, turns them into a
 * start timestamp and a length, has the fund checked and writes the interval to atten_data as a
 * manual one. The opener sets the options first and then calls setPersonDay(), which fills the
 * type list and connects the inputs to checkOKButton(). The dialog is accepted after a write, or
 * without one when both times are equal; a refused fund or a reported SQL error leaves it open.
 */
#include "dialogattendata.h"
#include "ui_dialogattendata.h"

#include "combomodelinters.h"
#include "fundcheck.h"
#include "texthelpers.h"
#include "timehelpers.h"
#include "timevalidator.h"
#include "uiservices.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

DialogAttenData::DialogAttenData(QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogAttenData), m_inters(new ComboModelInters(false, this))
{
    ui->setupUi(this);
    ui->groupBoxNote->setVisible(false);
    ui->butDelete->setVisible(false);
    // OK stays off until one of the signals connected in setPersonDay() runs checkOKButton().
    ui->butOK->setEnabled(false);
}

DialogAttenData::~DialogAttenData()
{
    delete ui;
}

void DialogAttenData::setForceNote(bool force)
{
    m_forceNote = force;
    ui->groupBoxNote->setVisible(force);
}

void DialogAttenData::setDayNote(const QString &note)
{
    ui->editNote->setPlainText(note);
}

QString DialogAttenData::dayNote() const
{
    return ui->editNote->toPlainText();
}

void DialogAttenData::setPersonDay(uint personUid, uint dayStart)
{
    m_uid = personUid;
    m_dayStart = dayStart;
    // The filter is handed over before refresh(); setNoRequest() only stores the flag, so a call
    // after setPersonDay() does not reach the list.
    m_inters->setNoRequest(m_noRequest);
    m_inters->refresh();
    ui->comboInterrupt->setModel(m_inters);
    auto *validator = new TimeValidator(this);
    ui->editTimeFrom->setValidator(validator);
    ui->editTimeTo->setValidator(validator);
    setProperty("editState", QStringLiteral("add"));
    setWindowTitle(tr("Pridať prerušenie"));
    connect(ui->comboInterrupt, qOverload<int>(&QComboBox::activated), this, &DialogAttenData::checkOKButton);
    connect(ui->editTimeFrom, &QLineEdit::textEdited, this, &DialogAttenData::checkOKButton);
    connect(ui->editTimeTo, &QLineEdit::textEdited, this, &DialogAttenData::checkOKButton);
    connect(ui->editNote, &QPlainTextEdit::textChanged, this, &DialogAttenData::checkOKButton);
}

void DialogAttenData::checkOKButton()
{
    // A required note needs four characters, spaces included: "abc" keeps OK off, "abcd" goes on
    // to the comparison of the times.
    if (m_forceNote && ui->editNote->toPlainText().size() <= 3) {
        ui->butOK->setEnabled(false);
        return;
    }
    ui->butOK->setEnabled(ui->editTimeFrom->text() != ui->editTimeTo->text());
}

void DialogAttenData::on_butOK_clicked()
{
    const uint iid = m_inters->record(ui->comboInterrupt->currentIndex()).value(QStringLiteral("iid")).toUInt();
    const int fromSecs = timeStringToSecs(ui->editTimeFrom->text());
    int toSecs = timeStringToSecs(ui->editTimeTo->text());
    if (fromSecs == toSecs) {
        accept();
        return;
    }
    // An end before the begin falls on the next day: 22:00 to 06:00 is 79200 to 21600, the end
    // becomes 108000 and the length 28800 on a day without a clock change.
    if (fromSecs > toSecs)
        toSecs += 86400;
    // Wall-clock times of the day: a 23- or 25-hour day moves the later one by its real length.
    const qint64 from = tsFromWallClock(m_dayStart, fromSecs);
    const qint64 duration = tsFromWallClock(m_dayStart, toSecs) - from;
    const QVariantMap item{{QStringLiteral("iid"), iid},   {QStringLiteral("uid"), m_uid},
                           {QStringLiteral("del"), 0},     {QStringLiteral("man"), 1},
                           {QStringLiteral("from"), from}, {QStringLiteral("duration"), duration},
                           {QStringLiteral("fond"), m_dayFond}};
    // Runs on the very values to be inserted and before the INSERT, so a refusal leaves the table
    // as it was.
    switch (FundCheck::check(m_funds, item)) {
    case FundCheck::Allowed:
        break;
    case FundCheck::Negative:
        UiServices::critical(this, windowTitle(), tr("Prerušenie nemôže byť pridané - stav fondu nemôže byť záporný!"));
        return;
    case FundCheck::Failed:
        UiServices::critical(this, windowTitle(), tr("Overenie záporného stavu fondu zlyhalo - prerušenie nemože byť pridané!"));
        return;
    }
    QSqlQuery q;
    // On a clash with a unique key the existing row takes over this type, start, length and manual
    // flag; its uid is not updated.
    q.prepare(QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, man) VALUES (?, ?, ?, ?, 1) "
                             "ON DUPLICATE KEY UPDATE iid=VALUES(iid), `from`=VALUES(`from`), duration=VALUES(duration), "
                             "man=VALUES(man)"));
    q.addBindValue(m_uid);
    q.addBindValue(iid);
    q.addBindValue(from);
    q.addBindValue(duration);
    if (q.exec()) {
        accept();
        return;
    }
    if (!q.lastError().isValid())
        return;
    if (isDuplicateEntryError(q.lastError().text()))
        UiServices::warning(this, tr("Chyba pri zápise do DB"), tr("Duplicitný záznam - zápis zlyhal!"));
    else
        UiServices::critical(this, tr("Chyba pri zápise do DB"), q.lastError().text());
}
