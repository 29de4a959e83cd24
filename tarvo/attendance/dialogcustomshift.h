#pragma once

#include "records.h"

#include <QDialog>

class ShiftsGroupsWidget;

namespace Ui {
class DialogCustomShift;
class DialogCustomShiftOptions;
} // namespace Ui

// One user-defined shift (number 255) in the shared shift editor, checked against the maximum
// daily fund of the options in `vars`.
class DialogCustomShift : public QDialog
{
    Q_OBJECT
public:
    explicit DialogCustomShift(bool flexibleTime, QWidget *parent = nullptr);
    ~DialogCustomShift() override;
    ShiftRecord shift() const;
    ShiftsGroupsWidget *editor() const { return m_editor; }
    // Runs the options dialog; by default exec(). Tests replace it.
    std::function<int(QDialog *)> execDialog = [](QDialog *d) { return d->exec(); };

private slots:
    void on_butOK_clicked();
    void setOkButtonEnabled();
    void on_cbFlexiTime_clicked(bool checked);
    void on_butSetting_clicked();
    void loadOptions();

private:
    Ui::DialogCustomShift *ui;
    ShiftsGroupsWidget *m_editor;
    uint m_autoBreak = 0;
    uint m_autoBreakFund = 0;
    uint m_maxFund = 0;
    QString m_maxFundText;
};

// The options of user-defined shifts under "plan.customShift.options." in `vars`; only the
// system administrator may store them.
class DialogCustomShiftOptions : public QDialog
{
    Q_OBJECT
public:
    explicit DialogCustomShiftOptions(QWidget *parent = nullptr);
    ~DialogCustomShiftOptions() override;

private slots:
    void on_butOK_clicked();
    void enableOKButton();

private:
    Ui::DialogCustomShiftOptions *ui;
    const QString m_format = QStringLiteral("hh:mm");
};
