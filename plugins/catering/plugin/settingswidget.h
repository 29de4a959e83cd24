#pragma once

#include <QSqlDatabase>
#include <QWidget>

namespace Ui {
class SettingsWidget;
}
class SettingsRepository;
class SegmentModel;

// Catering settings: shown days and weeks, serving segments, the ordering restriction and the
// order limits switch; every change is stored at once. Nothing is stored while the page loads:
// filling the boxes would write the values back, also for a read-only administrator, and a day
// range one box at a time (a half-set range in between).
class SettingsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsWidget(const QSqlDatabase &db, QWidget *parent = nullptr);
    ~SettingsWidget() override;

public slots:
    void on_checkBox_1_stateChanged(int) { calculateDays(); }
    void on_checkBox_2_stateChanged(int) { calculateDays(); }
    void on_checkBox_3_stateChanged(int) { calculateDays(); }
    void on_checkBox_4_stateChanged(int) { calculateDays(); }
    void on_checkBox_5_stateChanged(int) { calculateDays(); }
    void on_checkBox_6_stateChanged(int) { calculateDays(); }
    void on_checkBox_7_stateChanged(int) { calculateDays(); }
    void on_spinBox_valueChanged(int arg1);
    void on_pushButtonZmazat_2_clicked();
    void on_pushButtonPridat_2_clicked();
    void on_pushButtonUpravit_2_clicked();
    void on_listViewSegments_doubleClicked(const QModelIndex &) { on_pushButtonUpravit_2_clicked(); }
    void on_comboBoxOrderLimit_currentIndexChanged(int index);
    void on_cbOrderLimit_clicked(bool checked);
    void calculateDays();
    void setState();
    void resetModel();
    void itemSelection();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::SettingsWidget *ui;
    QSqlDatabase m_db;
    SettingsRepository *m_settings = nullptr;
    SegmentModel *m_segments = nullptr;
    uint m_segmentID = 0;
    int m_days = 2222222;
    bool m_loading = true;
};
