#include "mainwidget.h"
#include "dialogmodifypanel.h"
#include "ui_mainwidget.h"
#include "uiservices.h"

#include <QApplication>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTimer>

namespace {
const char *const kRtHeaders[] = {QT_TRANSLATE_NOOP("MainWidget", "Time"), QT_TRANSLATE_NOOP("MainWidget", "Pin"),
                                  QT_TRANSLATE_NOOP("MainWidget", "Card"), QT_TRANSLATE_NOOP("MainWidget", "Door"),
                                  QT_TRANSLATE_NOOP("MainWidget", "Event Type"),
                                  QT_TRANSLATE_NOOP("MainWidget", "Status"),
                                  QT_TRANSLATE_NOOP("MainWidget", "Verification")};
const char *const kPanelHeaders[] = {QT_TRANSLATE_NOOP("MainWidget", "Device"), QT_TRANSLATE_NOOP("MainWidget", "MAC"),
                                     QT_TRANSLATE_NOOP("MainWidget", "IP Address"),
                                     QT_TRANSLATE_NOOP("MainWidget", "Network Mask"),
                                     QT_TRANSLATE_NOOP("MainWidget", "Gateway"),
                                     QT_TRANSLATE_NOOP("MainWidget", "Serial number"),
                                     QT_TRANSLATE_NOOP("MainWidget", "Firmware")};
const char *const kPanelKeys[] = {"Device", "MAC", "IP", "NetMask", "GATEIPAddress", "SN", "Ver"};

// Text of a device buffer: up to its first NUL.
QString upToNul(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromLocal8Bit(nul < 0 ? bytes : bytes.left(nul));
}

void waitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::processEvents();
}

bool isIPv4(const QString &text)
{
    static const QRegularExpression dotted(QStringLiteral("^(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])"
                                                          "(\\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])){3}$"));
    return dotted.match(text).hasMatch();
}
} // namespace

MainWidget::MainWidget(QWidget *parent) : QWidget(parent), ui(new Ui::MainWidget)
{
    ui->setupUi(this);
    api = new PaneloApi;
    api->debugLevel = 1;

    panelsModel = new QStandardItemModel(0, 7, this);
    usersModel = new QStandardItemModel(this);
    authModel = new QStandardItemModel(this);
    timeZonesModel = new QStandardItemModel(this);
    rawModel = new QStandardItemModel(this);
    rtLogModel = new QStandardItemModel(this);
    setupPanelsModel();
    ui->tableViewPannels->setModel(panelsModel);
    ui->tableViewUsers->setModel(usersModel);
    ui->tableViewAuth->setModel(authModel);
    ui->tableTimeZones->setModel(timeZonesModel);
    ui->tableRawData->setModel(rawModel);
    ui->tableRTLog->setModel(rtLogModel);
    setupRealTimeLogModel();

    rtTimer = new QTimer(this);
    rtTimer->setInterval(1000);
    connect(rtTimer, &QTimer::timeout, this, &MainWidget::getRealTimeLog);

    ui->tab_raw->setEnabled(false);
    ui->tab_params->setEnabled(false);
    ui->tab_control->setEnabled(false);
    fillParameterCombo();
    findInterfaces();
    showSdkVersion();
}

MainWidget::~MainWidget()
{
    delete ui;
    delete api;
}

void MainWidget::setConnected(bool connected)
{
    ui->editIP->setEnabled(!connected);
    ui->spinPort->setEnabled(!connected);
    ui->editPassword->setEnabled(!connected);
    ui->butConnect->setEnabled(!connected);
    ui->butDisconnect->setEnabled(connected);
    ui->butGetData->setEnabled(connected);
    ui->tab_raw->setEnabled(connected);
    ui->tab_params->setEnabled(connected);
    ui->tab_control->setEnabled(connected);
}

void MainWidget::on_butConnect_clicked()
{
    ui->butConnect->setEnabled(false);
    ui->label_status->clear();
    waitCursor();
    // The communication password is the user's (always an empty one would leave every panel
    // without one); it goes to the panel only, never into a log line.
    api->setPassword(ui->editPassword->text());
    const bool ok = api->connect(ui->editIP->text(), quint16(ui->spinPort->value()));
    QApplication::restoreOverrideCursor();
    setConnected(ok);
    QString message = tr("Connect to device %1 on port %2 %3")
                          .arg(ui->editIP->text())
                          .arg(ui->spinPort->value())
                          .arg(ok ? tr("SUCCESS") : tr("FAILED!"));
    if (!ok)
        message += QStringLiteral("   ") + tr("ERROR: %1").arg(api->getErrors().join(QStringLiteral("; ")));
    ui->label_status->setText(message);
    if (ok) {
        checkDevice();
        rtTimer->start();
    }
}

void MainWidget::on_butDisconnect_clicked()
{
    rtTimer->stop();
    api->disconnect();
    setConnected(false);
    for (QLabel *l : {ui->label_status, ui->label_info, ui->labDoorStatus, ui->labAlarmStatus, ui->labAlarmDoor1,
                      ui->labAlarmDoor2, ui->labAlarmDoor3, ui->labAlarmDoor4, ui->labDssDoor1, ui->labDssDoor2,
                      ui->labDssDoor3, ui->labDssDoor4})
        l->clear();
    lastDoorStatus = -1;
    lastAlarmStatus = -1;
    ui->comboControlOper->setCurrentIndex(-1);
}

void MainWidget::reconnect()
{
    if (ui->butDisconnect->isEnabled())
        on_butDisconnect_clicked();
    QApplication::processEvents();
    if (ui->butConnect->isEnabled())
        on_butConnect_clicked();
}

void MainWidget::checkDevice()
{
    const QString reply = api->getParam(QStringLiteral("DeviceID,~SerialNumber,LockCount,MAC"));
    if (reply.isEmpty()) {
        qWarning("PaneloWorker::checkDevice() - parameters not loaded from device! Error: %s",
                 qPrintable(api->takeFirstError()));
        return;
    }
    const QHash<QString, QVariant> params = PaneloApi::parseParams(reply.toLocal8Bit());
    const uint deviceId = params.value(QStringLiteral("DeviceID")).toUInt();
    lockCount = quint16(params.value(QStringLiteral("LockCount")).toUInt());
    const QString model = QStringLiteral("Panelo-%1").arg(lockCount) + QStringLiteral("00");
    const QString serial = params.value(QStringLiteral("~SerialNumber")).toString();
    const QString mac = params.value(QStringLiteral("MAC")).toString();
    qInfo("Device MAC: %s", qPrintable(mac));
    ui->label_info->setText(QStringLiteral("%1 [%2] SN: %3, MAC: %4").arg(model).arg(deviceId).arg(serial, mac));
    getDeviceLocksTimeLength();
    ui->door1Control->setEnabled(lockCount >= 1);
    ui->door2Control->setEnabled(lockCount >= 2);
    ui->door3Control->setEnabled(lockCount >= 3);
    ui->door4Control->setEnabled(lockCount >= 4);
}

void MainWidget::findInterfaces()
{
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        if (!i.isValid() || !(i.flags() & QNetworkInterface::IsUp))
            continue;
        for (const QNetworkAddressEntry &e : i.addressEntries()) {
            const QString broadcast = e.broadcast().toString();
            if (!broadcast.isEmpty())
                addNetwork(i.humanReadableName(), broadcast);
        }
    }
}

void MainWidget::addNetwork(const QString &name, const QString &broadcast)
{
    ui->comboNetworks->addItem(QStringLiteral("%1 (broadcast: %2)").arg(name, broadcast));
    broadcasts << broadcast;
}

QString MainWidget::broadcastAddress() const
{
    const int i = ui->comboNetworks->currentIndex();
    if (i <= 0)
        return QStringLiteral("255.255.255.255");
    return broadcasts.value(i - 1);
}

void MainWidget::showSdkVersion()
{
    const QString version = api->getSdkVersion();
    if (version.isEmpty())
        ui->label_status->setText(tr("Can't load Pull SDK Version!"));
    else
        ui->label_ver->setText(tr("Pull SDK Ver.: %1").arg(version));
}

void MainWidget::setupPanelsModel()
{
    panelsModel->setColumnCount(7);
    for (int c = 0; c < 7; ++c)
        panelsModel->setHeaderData(c, Qt::Horizontal, tr(kPanelHeaders[c]), Qt::EditRole);
}

void MainWidget::clearPanels()
{
    panelsModel->clear();
    setupPanelsModel();
    ui->butModifyPanel->setEnabled(false);
    selectedPanelRow = -1;
}

void MainWidget::on_tableViewPannels_clicked(const QModelIndex &index)
{
    selectedPanelRow = index.row();
    if (selectedPanelRow < 0)
        return;
    ui->butModifyPanel->setEnabled(true);
    const QString ip = panelsModel->index(selectedPanelRow, 2).data().toString();
    if (!ip.isEmpty() && ui->editIP->isEnabled())
        ui->editIP->setText(ip);
}

void MainWidget::on_tableViewPannels_doubleClicked(const QModelIndex &)
{
    if (ui->butModifyPanel->isEnabled())
        on_butModifyPanel_clicked();
}

QHash<QString, QString> MainWidget::parseKeyValueList(const QString &text, const QString &separator)
{
    QHash<QString, QString> out;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList pieces = part.split(separator);
        if (pieces.size() >= 2)
            out.insert(pieces.at(0), pieces.at(1));
    }
    return out;
}

// Parameters, clock and doors

void MainWidget::fillParameterCombo()
{
    ui->comboParams->clear();
    ui->comboParams->addItems(api->getParamsDescriptions().keys());
    ui->comboParams->setCurrentIndex(-1);
}

void MainWidget::on_comboParams_currentIndexChanged(int)
{
    ui->labParamInfo->setText(api->getParamDescription(ui->comboParams->currentText()));
    if (ui->cbGetParamAuto->isChecked())
        on_butParameterGet_clicked();
}

void MainWidget::on_butParameterGet_clicked()
{
    const QString name = ui->comboParams->currentText();
    if (name.isEmpty() || !api->isConnected())
        return;
    const QString reply = api->getParam(name);
    const QString error = api->takeFirstError();
    const QStringList pieces = reply.split(QLatin1Char('='));
    ui->lineParamValue->setText(pieces.last());
    if (pieces.size() == 2 && error.isEmpty())
        ui->label_status->setText(tr("GET Parameter SUCCESS - '%1'").arg(reply));
    else
        ui->label_status->setText(tr("GET Parameter '%1' FAILED - error: %2").arg(name, error));
}

void MainWidget::on_butParameterSet_clicked()
{
    const QString name = ui->comboParams->currentText();
    const QString value = ui->lineParamValue->text();
    if (name.isEmpty() || value.isEmpty())
        return;
    const QString pair = QStringLiteral("%1=%2").arg(name, value);
    if (api->setParam(pair))
        ui->label_status->setText(tr("SET Parameter '%1' SUCCESS").arg(pair));
    else
        ui->label_status->setText(tr("SET Parameter '%1' FAILED - error: %2").arg(pair, api->takeFirstError()));
}

void MainWidget::getDeviceLocksTimeLength()
{
    const QString reply =
        api->getParam(QStringLiteral("Door1Drivertime,Door2Drivertime,Door3Drivertime,Door4Drivertime"));
    if (reply.isEmpty()) {
        qWarning("PaneloWorker::getDeviceLocksTimeLength() - parameters not loaded from device! Error: %s",
                 qPrintable(api->takeFirstError()));
        return;
    }
    const QHash<QString, QVariant> params = PaneloApi::parseParams(reply.toLocal8Bit());
    QSpinBox *spins[] = {ui->spinParamLockDriverTimeLength1, ui->spinParamLockDriverTimeLength2,
                         ui->spinParamLockDriverTimeLength3, ui->spinParamLockDriverTimeLength4};
    loadingLockTimes = true;
    for (int i = 0; i < 4; ++i)
        spins[i]->setValue(params.value(QStringLiteral("Door%1Drivertime").arg(i + 1)).toInt());
    loadingLockTimes = false;
    for (int i = 0; i < 4; ++i)
        spins[i]->setEnabled(lockCount >= i + 1);
}

void MainWidget::setLockDriverTime(quint8 door, quint8 seconds)
{
    if (loadingLockTimes)
        return;
    const QString pair = QStringLiteral("Door%1Drivertime=%2").arg(door).arg(seconds);
    if (api->setParam(pair))
        ui->label_status->setText(tr("SET Parameter '%1' SUCCESS").arg(pair));
    else
        ui->label_status->setText(tr("SET Parameter '%1' FAILED - error: %2").arg(pair, api->takeFirstError()));
}

void MainWidget::on_spinParamLockDriverTimeLength1_editingFinished()
{
    setLockDriverTime(1, quint8(ui->spinParamLockDriverTimeLength1->value()));
}
void MainWidget::on_spinParamLockDriverTimeLength2_editingFinished()
{
    setLockDriverTime(2, quint8(ui->spinParamLockDriverTimeLength2->value()));
}
void MainWidget::on_spinParamLockDriverTimeLength3_editingFinished()
{
    setLockDriverTime(3, quint8(ui->spinParamLockDriverTimeLength3->value()));
}
void MainWidget::on_spinParamLockDriverTimeLength4_editingFinished()
{
    setLockDriverTime(4, quint8(ui->spinParamLockDriverTimeLength4->value()));
}

void MainWidget::on_butSetDeviceTime_clicked()
{
    const QDateTime now = QDateTime::currentDateTime();
    if (api->setParam(QStringLiteral("DateTime=%1").arg(encodeDeviceTime(now)))) {
        ui->label_status->setText(tr("SET Device time to %1 SUCCESS").arg(now.toString(dateTimeFormat)));
    } else {
        qWarning("MainWidget: setDeviceTime '%s' FAILED!", qPrintable(now.toString(Qt::ISODate)));
        ui->label_status->setText(tr("SET Device time to %1 FAILED!").arg(now.toString(dateTimeFormat)));
    }
}

bool MainWidget::isSameSecond(const QDateTime &a, const QDateTime &b)
{
    const QDate da = a.date(), db = b.date();
    const QTime ta = a.time(), tb = b.time();
    return da.year() == db.year() && da.month() == db.month() && da.day() == db.day() && ta.hour() == tb.hour()
           && ta.minute() == tb.minute() && ta.second() == tb.second();
}

void MainWidget::controlDoor(int door, int state)
{
    if (api->deviceControl(door, state))
        ui->label_status->setText(tr("Control Door %1 (door state: %2) SUCESS").arg(door).arg(state));
    else
        ui->label_status->setText(tr("Control Door %1 (door state: %2) FAILED! API ERROR: %3")
                                      .arg(door)
                                      .arg(state)
                                      .arg(api->takeFirstError()));
}

void MainWidget::on_butDoor1Open_clicked() { controlDoor(1, 255); }
void MainWidget::on_butDoor1Close_clicked() { controlDoor(1, 0); }
void MainWidget::on_butDoor1OpenDuration_clicked() { controlDoor(1, ui->spinDoor1Duration->value()); }
void MainWidget::on_butDoor2Open_clicked() { controlDoor(2, 255); }
void MainWidget::on_butDoor2Close_clicked() { controlDoor(2, 0); }
void MainWidget::on_butDoor2OpenDuration_clicked() { controlDoor(2, ui->spinDoor2Duration->value()); }
void MainWidget::on_butDoor3Open_clicked() { controlDoor(3, 255); }
void MainWidget::on_butDoor3Close_clicked() { controlDoor(3, 0); }
void MainWidget::on_butDoor3OpenDuration_clicked() { controlDoor(3, ui->spinDoor3Duration->value()); }
void MainWidget::on_butDoor4Open_clicked() { controlDoor(4, 255); }
void MainWidget::on_butDoor4Close_clicked() { controlDoor(4, 0); }
void MainWidget::on_butDoor4OpenDuration_clicked() { controlDoor(4, ui->spinDoor4Duration->value()); }

void MainWidget::on_comboControlOper_currentIndexChanged(int index)
{
    QString tip1 = tr("Door number or auxiliary output number (based on Param2)");
    QString tip2 = tr("1: Door ouptput\n2: auxiliary output\n\uff08the address type of output operation\uff09");
    QString tip3 = tr("0: disable\n255: normal open state\n1~254: normal open of the duration of normal open "
                      "[seconds]\n\uff08If Param2 is set to not zero, the value of Param3 makes sense\uff09");
    int max1 = lockCount, max2 = 2, max3 = 255;
    bool on1 = true, on2 = true, on3 = true;
    if (index == 1 || index == 2) {
        tip1.clear();
        tip2.clear();
        tip3.clear();
        max1 = max2 = max3 = 0;
        on1 = on2 = on3 = false;
    } else if (index == 3) {
        tip1 = tr("Door number");
        tip2 = tr("0: disable\n1: enable");
        tip3.clear();
        max2 = 1;
        max3 = 0;
        on3 = false;
    }
    const struct {
        QSpinBox *spin;
        QString tip;
        int max;
        bool on;
    } params[] = {{ui->spinControlParam1, tip1, max1, on1},
                  {ui->spinControlParam2, tip2, max2, on2},
                  {ui->spinControlParam3, tip3, max3, on3}};
    for (const auto &p : params) {
        p.spin->setToolTip(p.tip);
        p.spin->setMaximum(p.max);
        p.spin->setEnabled(p.on);
    }
    ui->butControl->setEnabled(index >= 0);
}

void MainWidget::on_butControl_clicked()
{
    const int operation = ui->comboControlOper->currentIndex() + 1;
    const int p1 = ui->spinControlParam1->value(), p2 = ui->spinControlParam2->value(),
              p3 = ui->spinControlParam3->value();
    const QString name = ui->comboControlOper->currentText();
    if (api->deviceControl(operation, p1, p2, p3))
        ui->label_status->setText(tr("Control Device SUCESS (operation: %1, param1: %2, param2: %3, param3: %4)")
                                      .arg(name)
                                      .arg(p1)
                                      .arg(p2)
                                      .arg(p3));
    else
        ui->label_status->setText(
            tr("Control Device (operation: %1, param1: %2, param2: %3, param3: %4)FAILED! API ERROR: %5")
                .arg(name)
                .arg(p1)
                .arg(p2)
                .arg(p3)
                .arg(api->takeFirstError()));
}

QString MainWidget::doorStateText(quint8 value)
{
    switch (value) {
    case 0: return tr("not configured");
    case 1: return tr("door closed");
    case 2: return tr("door OPEN");
    default: return QStringLiteral("?");
    }
}

QString MainWidget::alarmStateText(quint8 value)
{
    switch (value) {
    case 0: return tr("no alarm");
    case 1: return tr("ALARM");
    case 2: return tr("door opening timeout");
    case 3: return tr("ALARM & opening timeout");
    default: return QStringLiteral("?");
    }
}

void MainWidget::showDoorStatus(quint32 status)
{
    if (qint64(status) == lastDoorStatus)
        return;
    ui->labDoorStatus->setText(QStringLiteral("%1 (HEX: %2)").arg(status).arg(toHexText(status)));
    QLabel *labels[] = {ui->labDssDoor1, ui->labDssDoor2, ui->labDssDoor3, ui->labDssDoor4};
    for (int i = 0; i < 4; ++i)
        labels[i]->setText(doorStateText(quint8(status >> (8 * i))));
    lastDoorStatus = status;
}

void MainWidget::showAlarmStatus(quint32 status)
{
    if (qint64(status) == lastAlarmStatus)
        return;
    ui->labAlarmStatus->setText(QStringLiteral("%1 (HEX: %2)").arg(status).arg(toHexText(status)));
    QLabel *labels[] = {ui->labAlarmDoor1, ui->labAlarmDoor2, ui->labAlarmDoor3, ui->labAlarmDoor4};
    for (int i = 0; i < 4; ++i)
        labels[i]->setText(alarmStateText(quint8(status >> (8 * i))));
    lastAlarmStatus = status;
}

QString MainWidget::toHexText(quint64 value)
{
    QString digits = QString::number(value, 16).toUpper();
    if (digits.size() % 2)
        digits.prepend(QLatin1Char('0'));
    return QStringLiteral("0x%1").arg(digits);
}

// Tables and the real-time log

void MainWidget::setupRealTimeLogModel()
{
    rtLogModel->setColumnCount(7);
    for (int c = 0; c < 7; ++c)
        rtLogModel->setHeaderData(c, Qt::Horizontal, tr(kRtHeaders[c]), Qt::EditRole);
}

void MainWidget::getRealTimeLog()
{
    const QDateTime now = QDateTime::currentDateTime();
    ui->labPcTime->setText(now.toString(dateTimeFormat));
    if (!api->isConnected() || rtLogBusy)
        return;
    rtLogBusy = true;
    const QString text = api->getRealTimeLog();
    rtLogBusy = false;
    if (!text.isEmpty())
        parseRealTimeLog(text, now);
}

int MainWidget::parseRealTimeLog(const QString &text, const QDateTime &pcTime)
{
    if (text.isEmpty())
        return -1;
    int count = 0;
    for (const QString &record : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList fields = record.split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (fields.size() < 7) {
            qCritical("MainWidget::parseRealTimeLog() - Items count is INVALID!");
            continue;
        }
        bool ok = false;
        const uint type = fields.at(4).toUInt(&ok);
        if (!ok)
            continue;
        ++count;
        const QDateTime time = QDateTime::fromString(fields.at(0), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        if (type == 255) {
            showDoorStatus(fields.at(1).toUInt());
            showAlarmStatus(fields.at(2).toUInt());
        } else {
            qInfo("Realtime Event Record: |%s|", qPrintable(record));
            addRealTimeEvent(record);
        }
        ui->labDeviceTime->setText(time.toString(dateTimeFormat));
        ui->butSetDeviceTime->setEnabled(!isSameSecond(time, pcTime));
    }
    return count;
}

QString MainWidget::inOutText(uint state)
{
    switch (state) {
    case 0: return tr("entry");
    case 1: return tr("exit");
    case 2: return tr("none");
    default: return tr("unknown");
    }
}

void MainWidget::addRealTimeEvent(const QString &record)
{
    const QStringList f = record.split(QLatin1Char(','));
    if (f.size() < 7)
        return;
    const quint32 card = f.at(2).toUInt();
    const QString cardText = card == 0 ? f.at(2)
                                       : QStringLiteral("%1 (%2)").arg(f.at(2),
                                                                       QString::number(f.at(2).toULongLong(), 16).toUpper());
    const QStringList cells = {f.at(0),
                               f.at(1),
                               cardText,
                               f.at(3),
                               QStringLiteral("%1: %2").arg(f.at(4), PaneloApi::eventTypeText(f.at(4).toUInt())),
                               f.at(5) + QStringLiteral(": ") + inOutText(f.at(5).toUInt()),
                               f.at(6)};
    QList<QStandardItem *> row;
    for (const QString &c : cells)
        row << new QStandardItem(c);
    rtLogModel->appendRow(row);
    ui->tableRTLog->resizeColumnsToContents();
}

void MainWidget::on_butGetData_clicked()
{
    ui->label_status->clear();
    if (getUsersData() && getAuthData() && getTimeZonesData())
        ui->label_status->setText(tr("GET DATA SUCCESS"));
}

bool MainWidget::getUsersData()
{
    return loadTable(QStringLiteral("user"), usersModel, 7, 0, tr("GET user data FAILED - error: %1"),
                     "MainWidget::getUsersData()");
}

bool MainWidget::getAuthData()
{
    return loadTable(QStringLiteral("userauthorize"), authModel, 3, 1, tr("GET authorize data FAILED - error: %1"),
                     "MainWidget::getAuthData()");
}

bool MainWidget::getTimeZonesData()
{
    return loadTable(QStringLiteral("timezone"), timeZonesModel, 8, 2, tr("GET timezone data FAILED - error: %1"),
                     "MainWidget::getTimeZonesData()");
}

// special: 0 the user's card column, 1 the authorization's door bits, 2 time zone segments.
bool MainWidget::loadTable(const QString &table, QStandardItemModel *model, int minCells, int special,
                           const QString &failure, const char *operation)
{
    model->clear();
    const QString answer = upToNul(api->getData(table, QStringLiteral("*"), QString(), QString()));
    if (answer.isEmpty()) {
        ui->label_status->setText(failure.arg(api->takeFirstError()));
        return false;
    }
    const QStringList records = answer.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (special == 0)
        model->setColumnCount(7);
    model->setRowCount(int(records.size()) - 1);
    int row = 0;
    for (int r = 0; r < records.size(); ++r) {
        const QStringList cells = records.at(r).split(QLatin1Char(','));
        if (cells.size() < minCells) {
            qWarning("%s - invalid row data '%s'!", operation, qPrintable(records.at(r)));
            continue;
        }
        if (r == 0) {
            if (special != 0)
                model->setColumnCount(int(cells.size()));
            for (int c = 0; c < cells.size() && c < model->columnCount(); ++c)
                model->setHeaderData(c, Qt::Horizontal, cells.at(c), Qt::EditRole);
            continue;
        }
        for (int c = 0; c < cells.size() && c < model->columnCount(); ++c) {
            const QString &cell = cells.at(c);
            auto *item = new QStandardItem(cell);
            if (special == 0 && c == 0)
                item->setText(QStringLiteral("%1 (%2)").arg(cell, QString::number(cell.toULongLong(), 16).toUpper()));
            else if (special == 1 && c == 2)
                item->setText(QStringLiteral("%1 (%2)").arg(cell, QStringLiteral("%1").arg(cell.toULongLong(), 4, 2,
                                                                                        QLatin1Char('0'))));
            else if (special == 2 && c != 0)
                item->setToolTip(formatTimeRange(cell.toUInt()));
            model->setItem(row, c, item);
        }
        ++row;
    }
    QTableView *views[] = {ui->tableViewUsers, ui->tableViewAuth, ui->tableTimeZones};
    views[special]->resizeColumnsToContents();
    return true;
}

QString MainWidget::formatTimeRange(quint32 segment)
{
    const uint s = segment >> 16, e = segment & 0xffff;
    const auto two = [](uint v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("%1:%2 - %3:%4").arg(two(s / 100), two(s % 100), two(e / 100), two(e % 100));
}

void MainWidget::on_butRawGet_clicked()
{
    getRawData();
}

void MainWidget::getRawData()
{
    rawModel->clear();
    ui->label_status->clear();
    const QString answer = upToNul(api->getData(ui->comboRawTable->currentText(), ui->editRawFields->text(),
                                                ui->editRawFilter->text(), QString()));
    if (answer.isEmpty()) {
        ui->label_status->setText(tr("GET RAW data FAILED - error: %1").arg(api->takeFirstError()));
        return;
    }
    const QStringList records = answer.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    rawModel->setRowCount(int(records.size()) - 1);
    const QStringList header = records.at(0).split(QLatin1Char(','));
    rawModel->setColumnCount(int(header.size()));
    for (int c = 0; c < header.size(); ++c)
        rawModel->setHeaderData(c, Qt::Horizontal, header.at(c), Qt::EditRole);
    for (int r = 1; r < records.size(); ++r) {
        const QStringList cells = records.at(r).split(QLatin1Char(','));
        for (int c = 0; c < cells.size() && c < header.size(); ++c)
            rawModel->setData(rawModel->index(r - 1, c), cells.at(c), Qt::EditRole);
    }
    ui->tableRawData->resizeColumnsToContents();
    ui->label_status->setText(tr("GET RAW DATA SUCCESS"));
}

QString MainWidget::unescapeRawData(const QString &text)
{
    QString out = text;
    out.replace(QStringLiteral("\\t"), QStringLiteral("\t"));
    out.replace(QStringLiteral("\\r"), QStringLiteral("\r"));
    out.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    return out;
}

void MainWidget::on_editRawData_textChanged(const QString &arg1)
{
    qInfo().noquote() << unescapeRawData(arg1);
}

void MainWidget::on_butRawSet_clicked()
{
    ui->label_status->clear();
    if (api->setData(ui->comboRawTable->currentText(), unescapeRawData(ui->editRawData->text()).toLocal8Bit(),
                     QString())) {
        ui->label_status->setText(tr("SET DATA SUCCESS"));
        if (ui->cbAutoGet->isChecked())
            getRawData();
    } else {
        ui->label_status->setText(tr("SET data FAILED - error: %1").arg(api->takeFirstError()));
    }
}

void MainWidget::on_butRawDel_clicked()
{
    ui->label_status->clear();
    const QString data = upToNul(unescapeRawData(ui->editRawData->text()).toLocal8Bit());
    // A record without a single Field=Value condition matches every row of the table.
    bool condition = false;
    for (const QString &record : data.split(QStringLiteral("\r\n"))) {
        for (const QString &pair : record.split(QLatin1Char('\t'))) {
            const int at = pair.indexOf(QLatin1Char('='));
            if (at > 0 && !pair.left(at).trimmed().isEmpty())
                condition = true;
        }
    }
    if (!condition) {
        ui->label_status->setText(tr("DELETE data refused - give at least one \"Field=Value\" condition "
                                     "(without one every record of the table would be deleted)"));
        return;
    }
    if (!api->deleteData(ui->comboRawTable->currentText(), data)) {
        ui->label_status->setText(tr("DELETE data FAILED - error: %1").arg(api->takeFirstError()));
        return;
    }
    ui->label_status->setText(tr("DELETE DATA SUCCESS"));
    if (ui->cbAutoGet->isChecked())
        getRawData();
}

void MainWidget::on_butRawCount_clicked()
{
    ui->label_status->clear();
    ui->butRawCount->setEnabled(false);
    waitCursor();
    const QString table = ui->comboRawTable->currentText();
    const QString filter = ui->editRawFilter->text();
    const int count = api->getDataCount(table, filter, QString());
    ui->label_status->setText(tr("Data count for table '%1' and filter '%2' is: %3").arg(table, filter).arg(count));
    ui->butRawCount->setEnabled(true);
    QApplication::restoreOverrideCursor();
}

// Search and IP change

void MainWidget::on_butSearch_clicked()
{
    ui->butSearch->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ui->label_status->clear();
    ui->label_status->setText(tr("Searching for devices, please wait.."));
    clearPanels();
    QApplication::processEvents();
    QStringList lines;
    const bool ok = api->searchDevices(broadcastAddress(), lines);
    ui->butSearch->setEnabled(true);
    QApplication::restoreOverrideCursor();
    if (!ok) {
        const QString error = api->takeFirstError();
        ui->label_status->setText(tr("API Error: %1").arg(error));
        if (!error.isEmpty())
            qWarning("API ERROR: %s", qPrintable(error));
        return;
    }
    if (lines.isEmpty() || !lines.first().contains(QLatin1String("MAC"))) {
        ui->label_status->setText(tr("Search finished - found 0 devices (received message: %1)")
                                      .arg(lines.join(QStringLiteral(" | "))));
        return;
    }
    ui->label_status->setText(tr("Search finished - found %1 device(s)").arg(lines.size()));
    panelsModel->setRowCount(int(lines.size()));
    for (int r = 0; r < lines.size(); ++r) {
        qDebug("Found Panel: %s", qPrintable(lines.at(r)));
        const QHash<QString, QString> values = parseKeyValueList(lines.at(r), QStringLiteral("="));
        for (int c = 0; c < 7; ++c)
            panelsModel->setData(panelsModel->index(r, c), values.value(QLatin1String(kPanelKeys[c])), Qt::EditRole);
    }
    ui->tableViewPannels->resizeColumnsToContents();
}

QString MainWidget::checkAddressChange(const QString &mac, const QString &ip, const QString &mask,
                                       const QString &gateway)
{
    static const QRegularExpression macPattern(QStringLiteral("^[0-9A-Fa-f]{2}([:-][0-9A-Fa-f]{2}){5}$"));
    if (!macPattern.match(mac).hasMatch())
        return tr("The panel's MAC address '%1' is not valid.").arg(mac);
    if (!isIPv4(ip))
        return tr("The IP address '%1' is not valid.").arg(ip);
    if (!mask.isEmpty() && !isIPv4(mask))
        return tr("The subnet mask '%1' is not valid.").arg(mask);
    if (!gateway.isEmpty() && !isIPv4(gateway))
        return tr("The gateway '%1' is not valid.").arg(gateway);
    return QString();
}

void MainWidget::on_butModifyPanel_clicked()
{
    ui->butModifyPanel->setEnabled(false);
    if (selectedPanelRow < 0)
        return;
    const auto cell = [this](int column) { return panelsModel->index(selectedPanelRow, column).data().toString(); };
    const QString title = QStringLiteral("%1 (SN: %2)").arg(cell(0), cell(5));
    const QString mac = cell(1), ip = cell(2), mask = cell(3), gateway = cell(4);

    auto *dialog = new DialogModifyPanel(this);
    dialog->setIPAddress(ip);
    dialog->setSubnetMask(mask);
    dialog->setGateway(gateway);
    dialog->setWindowTitle(tr("Modify panel %1").arg(title));
    if (dialog->exec() != QDialog::Accepted) {
        ui->butModifyPanel->setEnabled(true);
        dialog->deleteLater();
        return;
    }
    const QString newIP = dialog->ipAddress(), newMask = dialog->subnetMask(), newGateway = dialog->gateway();
    dialog->deleteLater();
    if (newIP == ip && newMask == mask && newGateway == gateway)
        return;

    // Every value becomes part of one comma-separated request: a stray comma would add parameters.
    const QString invalid = checkAddressChange(mac, newIP, newMask, newGateway);
    if (!invalid.isEmpty()) {
        ui->label_status->setText(tr("Modify parameters for panel %1 refused: %2").arg(title, invalid));
        UiServices::warning(this, tr("Modify panel %1").arg(title), invalid);
        ui->butModifyPanel->setEnabled(true);
        return;
    }

    ui->label_status->setText(tr("Modifying parameters for panel %1, please wait..").arg(title));
    waitCursor();
    const bool ok = api->modifyIP(broadcastAddress(), mac, newIP, newMask, newGateway);
    QApplication::restoreOverrideCursor();
    if (!ok) {
        ui->label_status->setText(tr("Modify parameters for panel %1 FAILED! API Error: %2")
                                      .arg(title, api->getErrors().join(QStringLiteral("; "))));
        ui->butModifyPanel->setEnabled(true);
        return;
    }
    ui->label_status->setText(tr("Modify parameters for panel %1 SUCCESS").arg(title));
    on_butSearch_clicked();
}
