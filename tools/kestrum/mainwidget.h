#pragma once

#include "paneloapi.h"

#include <QDateTime>
#include <QHash>
#include <QModelIndex>
#include <QStringList>
#include <QWidget>

class QStandardItemModel;
class QTimer;
namespace Ui {
class MainWidget;
}

// The panel service tool: finds panels, changes their address, reads and writes parameters and
// tables of one connected panel, sets its clock, drives its doors and shows its live events.
class MainWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MainWidget(QWidget *parent = nullptr);
    ~MainWidget() override;

    void checkDevice();
    QString broadcastAddress() const;
    // Offers `broadcast` (an address, or several "host[:port]" entries) in the interface list.
    void addNetwork(const QString &name, const QString &broadcast);
    void setupPanelsModel();
    void clearPanels();
    static QHash<QString, QString> parseKeyValueList(const QString &text, const QString &separator);
    void showSdkVersion();

    void fillParameterCombo();
    void getDeviceLocksTimeLength();
    void setLockDriverTime(quint8 door, quint8 seconds);
    void controlDoor(int door, int state);
    void showDoorStatus(quint32 status);
    void showAlarmStatus(quint32 status);
    static QString toHexText(quint64 value);
    static bool isSameSecond(const QDateTime &a, const QDateTime &b);
    static QString doorStateText(quint8 value);
    static QString alarmStateText(quint8 value);

    void setupRealTimeLogModel();
    int parseRealTimeLog(const QString &text, const QDateTime &pcTime);
    void addRealTimeEvent(const QString &record);
    bool getUsersData();
    bool getAuthData();
    bool getTimeZonesData();
    void getRawData();
    static QString unescapeRawData(const QString &text);
    static QString formatTimeRange(quint32 segment);
    static QString inOutText(uint state);
    // Tells why an IP change must not be sent (empty when it may).
    static QString checkAddressChange(const QString &mac, const QString &ip, const QString &mask,
                                      const QString &gateway);

    Ui::MainWidget *ui;
    PaneloApi *api;
    QStandardItemModel *panelsModel;
    QStandardItemModel *usersModel;
    QStandardItemModel *authModel;
    QStandardItemModel *timeZonesModel;
    QStandardItemModel *rawModel;
    QStandardItemModel *rtLogModel;

public slots:
    void on_butConnect_clicked();
    void on_butDisconnect_clicked();
    void on_butSearch_clicked();
    void findInterfaces();
    void on_butGetData_clicked();
    void on_butRawGet_clicked();
    void reconnect();
    void on_butRawSet_clicked();
    void on_butRawDel_clicked();
    void on_editRawData_textChanged(const QString &arg1);
    void on_butRawCount_clicked();
    void on_butParameterGet_clicked();
    void on_butParameterSet_clicked();
    void on_comboParams_currentIndexChanged(int index);
    void on_spinParamLockDriverTimeLength1_valueChanged(int) {}
    void on_spinParamLockDriverTimeLength2_valueChanged(int) {}
    void on_spinParamLockDriverTimeLength3_valueChanged(int) {}
    void on_spinParamLockDriverTimeLength4_valueChanged(int) {}
    void on_spinParamLockDriverTimeLength1_editingFinished();
    void on_spinParamLockDriverTimeLength2_editingFinished();
    void on_spinParamLockDriverTimeLength3_editingFinished();
    void on_spinParamLockDriverTimeLength4_editingFinished();
    void getRealTimeLog();
    void on_butSetDeviceTime_clicked();
    void on_comboControlOper_currentIndexChanged(int index);
    void on_butControl_clicked();
    void on_butDoor1OpenDuration_clicked();
    void on_butDoor1Open_clicked();
    void on_butDoor1Close_clicked();
    void on_butDoor2Open_clicked();
    void on_butDoor2Close_clicked();
    void on_butDoor2OpenDuration_clicked();
    void on_butDoor3Open_clicked();
    void on_butDoor3Close_clicked();
    void on_butDoor3OpenDuration_clicked();
    void on_butDoor4Open_clicked();
    void on_butDoor4Close_clicked();
    void on_butDoor4OpenDuration_clicked();
    void on_butModifyPanel_clicked();
    void on_tableViewPannels_clicked(const QModelIndex &index);
    void on_tableViewPannels_doubleClicked(const QModelIndex &index);

private:
    void setConnected(bool connected);
    bool loadTable(const QString &table, QStandardItemModel *model, int minCells, int special,
                   const QString &failure, const char *operation);

    QStringList broadcasts;
    quint16 lockCount = 0;
    bool loadingLockTimes = false;
    bool rtLogBusy = false;
    QTimer *rtTimer;
    QString dateTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    qint64 lastDoorStatus = -1;
    qint64 lastAlarmStatus = -1;
    int selectedPanelRow = -1;
};
