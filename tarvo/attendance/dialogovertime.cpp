/*
 * Keeps four parts of one overtime sum in step while they are typed. setValues loads the parts and
 * fixes m_total; from then on edited stores the typed part and lets recompute give the remainder
 * to one other part, picked by which field was finished last. changedMask then tells the opener
 * which parts differ from the loaded ones.
 */
#include "dialogovertime.h"
#include "ui_dialogovertime.h"

#include "timehelpers.h"
#include "timevalidator.h"

#include <QDebug>

DialogOvertime::DialogOvertime(QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogOvertime)
{
    ui->setupUi(this);
    // Durations: hours up to 9999, a leading minus allowed.
    auto *validator = new TimeValidator(this);
    validator->setBigHour(true);
    for (Field f : {Saldo, Paid, Cancelled, Wta})
        edit(f)->setValidator(validator);
}

DialogOvertime::~DialogOvertime()
{
    delete ui;
}

QLineEdit *DialogOvertime::edit(Field field) const
{
    switch (field) {
    case Saldo:
        return ui->editSaldo;
    case Paid:
        return ui->editPay;
    case Cancelled:
        return ui->editCancel;
    default:
        return ui->editWTA;
    }
}

void DialogOvertime::setValues(int saldo, int paid, int cancelled, int wta, const QString &note)
{
    m_value[Saldo] = m_initial[Saldo] = saldo;
    m_value[Paid] = m_initial[Paid] = paid;
    m_value[Cancelled] = m_initial[Cancelled] = cancelled;
    m_value[Wta] = m_initial[Wta] = wta;
    m_total = saldo + paid + cancelled + wta;
    displayValues();
    for (Field f : {Saldo, Paid, Cancelled, Wta}) {
        edit(f)->setCursorPosition(0);
        m_changed[f] = m_value[f] != 0;
    }
    m_lastFinished = None;
    ui->editNote->setPlainText(note);
}

void DialogOvertime::setAdvancedOvertime(bool enabled)
{
    // Reads m_value[Wta], so setValues has to run first. An amount already on the account keeps
    // its field usable even with the feature off; otherwise it could not be edited.
    const bool on = enabled || m_value[Wta] != 0;
    ui->labelWta->setEnabled(on);
    ui->editWTA->setEnabled(on);
}

void DialogOvertime::displayValues()
{
    ui->editStatus->setText(secsToString(m_total));
    for (Field f : {Saldo, Paid, Cancelled, Wta})
        edit(f)->setText(secsToString(m_value[f]));
}

int DialogOvertime::changedMask() const
{
    // A part counts when it was touched and its value really moved. Loaded as 7200, 0, 0, 0 with
    // an hour typed and finished as paid, saldo falls to 3600 and the mask is 1 + 2 = 3.
    int mask = 0;
    const QList<QPair<Field, int>> bits = {{Saldo, 1}, {Paid, 2}, {Cancelled, 4}, {Wta, 8}};
    for (const auto &b : bits)
        if (m_changed[b.first] && m_value[b.first] != m_initial[b.first])
            mask |= b.second;
    return mask;
}

QString DialogOvertime::note() const
{
    return ui->editNote->toPlainText();
}

void DialogOvertime::finished(Field field, const char *name)
{
    if (debugLevel)
        qDebug("%s", name);
    m_lastFinished = field;
    m_changed[field] = true;
}

void DialogOvertime::recompute(Field field, const char *name)
{
    if (debugLevel)
        qDebug("%s", name);
    // The part takes what the other three leave of m_total, so the sum holds. It may turn
    // negative: of 7200 with 9000 paid, saldo becomes -1800.
    int others = 0;
    for (Field f : {Saldo, Paid, Cancelled, Wta})
        if (f != field)
            others += m_value[f];
    m_value[field] = m_total - others;
    m_changed[field] = true;
    edit(field)->setText(secsToString(m_value[field]));
}

// textEdited comes from typing only, never from texts the dialog sets itself.
void DialogOvertime::edited(Field field, const QString &text, const char *name)
{
    if (debugLevel)
        qDebug().noquote() << name << text << ")";
    m_value[field] = timeStringToSecs(text);
    // Among saldo, paid and cancelled the part finished last keeps its value when another is
    // typed, and the third one balances: after saldo, typing paid moves cancelled. The
    // working-time account is not used to balance.
    switch (field) {
    case Cancelled:
        m_lastFinished == Saldo ? calculateSaldoP() : calculateSaldo();
        break;
    case Paid:
        m_lastFinished == Saldo ? calculateSaldoC() : calculateSaldo();
        break;
    case Saldo:
        m_lastFinished == Cancelled ? calculateSaldoP() : calculateSaldoC();
        break;
    case Wta:
        if (m_lastFinished == Cancelled)
            calculateSaldoP();
        else if (m_lastFinished == Paid)
            calculateSaldoC();
        else
            calculateSaldo();
        break;
    default:
        break;
    }
}
