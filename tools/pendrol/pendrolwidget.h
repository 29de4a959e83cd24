#pragma once

#include <QSqlDatabase>
#include <QWidget>

class QSqlQueryModel;
namespace Ui {
class PendrolWidget;
}

// The monthly records tool: shows the database, its schema version, the last maintenance run
// over [atten_month] and the rows per month of [atten] and [atten_month], and repairs them
// through the service's own month calculator.
class PendrolWidget : public QWidget
{
    Q_OBJECT
public:
    // `iniPath`: the settings file with the DB/ keys (default: tarvo.ini beside the program).
    explicit PendrolWidget(const QString &iniPath = QString(), QWidget *parent = nullptr);
    ~PendrolWidget() override;

    void appendLog(const QString &text);
    static QString defaultIniPath();

    Ui::PendrolWidget *ui;

public slots:
    void init();
    bool initDatabase();
    bool loadVersion();
    void loadInfo();
    void on_butUseDB_clicked();
    void on_butUpdateNull_clicked();
    void on_butCreateMissing_clicked();
    void refreshAttenTable();
    void refreshAttenMonthTable();
    void refreshTables();
    int createAbsentAttenMonthRecords();
    void onCreateAttenMonthRecordsProgress(uint current, uint total, uint curUid, uint curMonth);
    int calculateAbsentWtaTotal();
    void onCalculateAbsentWtaTotalProgress(int current, int total, uint curUid, uint curMonth);
    void hideProgress();
    void on_butDeleteAllAttenMonth_clicked();
    void on_butCalculateWtaTotal_clicked();

private:
    QString iniPath;
    QSqlDatabase db;
    quint8 debugLevel = 1;
    QSqlQueryModel *attenModel;
    QSqlQueryModel *attenMonthModel;
};
