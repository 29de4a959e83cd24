/*
 * Declares the dialog that divides an overtime sum and holds its state in arrays indexed by Field.
 * The on_edit slots, which Qt connects to the form's widgets by name, just pass their field to
 * finished or edited, and the calculate slots do the same for recompute. An opener should call
 * setValues before setAdvancedOvertime and read the parts, changedMask and note after the dialog
 * is accepted.
 */
#pragma once

#include <QDialog>

namespace Ui {
class DialogOvertime;
}

// Splits one day's overtime among the working-time account, paid, cancelled and carried saldo,
// keeping their sum; the opener writes the result.
class DialogOvertime : public QDialog
{
    Q_OBJECT
public:
    // The values index the five-element arrays below, so a new part needs longer arrays as well.
    // None takes slot 0 and marks that no field was finished yet.
    enum Field { None, Saldo, Paid, Cancelled, Wta };

    explicit DialogOvertime(QWidget *parent = nullptr);
    ~DialogOvertime() override;

    uchar debugLevel = 0;

    void setValues(int saldo, int paid, int cancelled, int wta, const QString &note);
    void setAdvancedOvertime(bool enabled);
    int saldo() const { return m_value[Saldo]; }
    int paid() const { return m_value[Paid]; }
    int cancelled() const { return m_value[Cancelled]; }
    int wta() const { return m_value[Wta]; }
    int changedMask() const;
    QString note() const;
    Ui::DialogOvertime *form() const { return ui; }

public Q_SLOTS:
    void displayValues();
    void on_editSaldo_editingFinished() { finished(Saldo, "DialogOvertime::on_editSaldo_editingFinished()"); }
    void on_editPay_editingFinished() { finished(Paid, "DialogOvertime::on_editPay_editingFinished()"); }
    void on_editCancel_editingFinished() { finished(Cancelled, "DialogOvertime::on_editCancel_editingFinished()"); }
    void on_editWTA_editingFinished() { finished(Wta, "DialogOvertime::on_editWTA_editingFinished()"); }
    void on_editSaldo_textEdited(const QString &text) { edited(Saldo, text, "DialogOvertime::on_editSaldo_textEdited("); }
    void on_editPay_textEdited(const QString &text) { edited(Paid, text, "DialogOvertime::on_editPay_textEdited("); }
    void on_editCancel_textEdited(const QString &text) { edited(Cancelled, text, "DialogOvertime::on_editCancel_textEdited("); }
    void on_editWTA_textEdited(const QString &text) { edited(Wta, text, "DialogOvertime::on_editWTA_textEdited("); }
    void on_butOK_clicked() { accept(); }
    void calculateSaldo() { recompute(Saldo, "DialogOvertime::calculateSaldo()"); }
    void calculateSaldoP() { recompute(Paid, "DialogOvertime::calculateSaldoP()"); }
    void calculateSaldoC() { recompute(Cancelled, "DialogOvertime::calculateSaldoC()"); }

private:
    void finished(Field field, const char *name);
    void edited(Field field, const QString &text, const char *name);
    void recompute(Field field, const char *name);
    class QLineEdit *edit(Field field) const;

    Ui::DialogOvertime *ui;
    int m_value[5] = {0, 0, 0, 0, 0};
    // The values given to setValues, kept so that changedMask can ignore a part typed back to
    // where it began.
    int m_initial[5] = {0, 0, 0, 0, 0};
    bool m_changed[5] = {false, false, false, false, false};
    // Sum in seconds, set by setValues; recompute relies on it staying fixed while the dialog is
    // open.
    int m_total = 0;
    Field m_lastFinished = None;
};
