#pragma once

#include <QDialog>
#include <QHash>
#include <QVariant>

class QSettings;

namespace Ui {
class DialogSettingsPlanCheck;
class DialogSettingsPlanView;
} // namespace Ui

// The rest-rule check of the plan grid: group "planCheckSettings" of the administrator's own
// settings store (the user's platform store, not the shared tarvo.ini).
class DialogSettingsPlanCheck : public QDialog
{
    Q_OBJECT
public:
    DialogSettingsPlanCheck(QSettings *userSettings, QWidget *parent = nullptr);
    ~DialogSettingsPlanCheck() override;
    // The saved values under their full keys; empty until saved.
    QHash<QString, QVariant> settings() const { return m_values; }
    QHash<QString, QVariant> values() const { return settings(); }

private slots:
    void on_butSave_clicked();
    void on_spinRecreation_valueChanged(int arg1);

private:
    Ui::DialogSettingsPlanCheck *ui;
    QSettings *m_settings;
    QHash<QString, QVariant> m_values;
};

// Columns and day mode of the plan grid: group "GUI/planViewSettings" of the administrator's own
// settings store (the user's platform store, not the shared tarvo.ini).
class DialogSettingsPlanView : public QDialog
{
    Q_OBJECT
public:
    DialogSettingsPlanView(QSettings *userSettings, QWidget *parent = nullptr);
    ~DialogSettingsPlanView() override;

private slots:
    void on_butSave_clicked();

private:
    Ui::DialogSettingsPlanView *ui;
    QSettings *m_settings;
};
