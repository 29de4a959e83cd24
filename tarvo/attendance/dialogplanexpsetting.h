#pragma once

#include <QDate>
#include <QDialog>

class QSettings;

namespace Ui {
class DialogPlanExpSetting;
}

// Columns and file of the plan export: group "planxls" of the administrator's own settings store
// (the user's platform store, not the shared tarvo.ini).
class DialogPlanExpSetting : public QDialog
{
    Q_OBJECT
public:
    DialogPlanExpSetting(QSettings *userSettings, const QDate &month, QWidget *parent = nullptr);
    ~DialogPlanExpSetting() override;

private slots:
    void on_butSelDir_clicked();
    void on_butSave_clicked();

private:
    Ui::DialogPlanExpSetting *ui;
    QSettings *m_settings;
    QDate m_month;
    QString m_path;
};
