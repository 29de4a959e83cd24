#include "pendrolwidget.h"
#include "ui_pendrolwidget.h"

#include "attenmonthcalculator.h"
#include "dbhelper.h"
#include "tarvodbsettings.h"
#include "uiservices.h"

#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QDateTime>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTimer>
#include <QtDebug>

namespace {
const char *const kCreatePrefix = "maintenance.createAbsentAttenMonthRecords.";
const char *const kWtaPrefix = "maintenance.calculateAbsentAttenMonthWtaTotal.";

struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

QString stamp(qint64 secs)
{
    return secs ? QDateTime::fromSecsSinceEpoch(secs).toString() : QStringLiteral("-");
}
} // namespace

PendrolWidget::PendrolWidget(const QString &ini, QWidget *parent)
    : QWidget(parent), ui(new Ui::PendrolWidget), iniPath(ini.isEmpty() ? defaultIniPath() : ini)
{
    ui->setupUi(this);
    attenModel = new QSqlQueryModel(this);
    attenMonthModel = new QSqlQueryModel(this);
    ui->tableAtten->setModel(attenModel);
    ui->tableAttenMonth->setModel(attenMonthModel);
    ui->createMissingProgress->hide();
    QTimer::singleShot(10, this, &PendrolWidget::init);
}

PendrolWidget::~PendrolWidget()
{
    delete ui;
    if (db.isOpen())
        db.close();
}

QString PendrolWidget::defaultIniPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tarvo.ini");
}

void PendrolWidget::appendLog(const QString &text)
{
    ui->logEdit->appendPlainText(text);
    QCoreApplication::processEvents();
}

void PendrolWidget::init()
{
    WaitCursor wait;
    setWindowTitle(QStringLiteral("%1 (ver. %2)").arg(windowTitle(), QStringLiteral("1.0.5")));
    if (!initDatabase())
        return;
    loadInfo();
    refreshTables();
}

bool PendrolWidget::initDatabase()
{
    appendLog(tr("Initializing Database connection.."));
    const QFileInfo ini(iniPath);
    appendLog(ini.exists() ? tr("Settings file: %1").arg(QDir::toNativeSeparators(ini.absoluteFilePath()))
                           : tr("The settings file %1 was not found in the folder %2.")
                                 .arg(ini.fileName(), QDir::toNativeSeparators(ini.absolutePath())));
    QSettings settings(iniPath, QSettings::IniFormat);
    debugLevel = quint8(settings.value(QStringLiteral("global/debugLevel"), 1).toUInt());
    if (debugLevel)
        qDebug("Initializing TARVODB..");
    db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"));
    ui->editDbName->setText(settings.value(QStringLiteral("DB/dbName"), QStringLiteral("tarvo")).toString());
    if (!db.isValid()) {
        qCritical("Widget::initDatabase() - database is invalid! Error: %s", qPrintable(db.lastError().text()));
        return false;
    }
    // The DB/ keys; the installation's default password only with its warning.
    DBHelper::loadDbConnectionSettings(db, settings);
    db.setConnectOptions(DBHelper::withSocketOption(QStringLiteral("MYSQL_OPT_RECONNECT=1;CLIENT_IGNORE_SPACE=1"), settings));
    ui->editDbName->setText(db.databaseName());
    if (debugLevel)
        qDebug().noquote() << "Used TARVODB: host =" << db.hostName() << " databaseName =" << db.databaseName();
    const bool ok = loadVersion();
    appendLog(ok ? tr("Sucessfully connected to database") : tr("Connection to database is NOT CORRECT!"));
    return ok;
}

bool PendrolWidget::loadVersion()
{
    WaitCursor wait;
    appendLog(tr("Loading version.."));
    if (!db.isOpen() && !db.open()) {
        qCritical("PendrolWidget::loadVersion() - database can not open! Error: %s", qPrintable(db.lastError().text()));
        appendLog(tr("Load version  FAILED!"));
        return false;
    }
    ui->labDbName->setText(db.databaseName());
    QSqlQuery q(db);
    QString version = QStringLiteral("?");
    if (!q.exec(QStringLiteral("SELECT value FROM vars WHERE name= 'ver_db'")))
        qCritical().noquote() << "PendrolWidget::loadVersion: SQL ERROR:" << q.lastError().text();
    else if (q.next())
        version = q.value(0).toString();
    ui->labDbVersion->setText(version);
    appendLog(tr("Load version  SUCCESS"));
    return true;
}

void PendrolWidget::loadInfo()
{
    WaitCursor wait;
    appendLog(tr("Loading info.."));
    QString message;
    if (db.isOpen() || db.open()) {
        ui->labDbName->setText(db.databaseName());
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT name, value FROM vars WHERE name LIKE 'maintenance.createAbsentAttenMonthRecords.%'"))) {
            qint64 beg = 0, end = 0, res = 0;
            while (q.next()) {
                const QString name = q.value(0).toString();
                const qint64 value = q.value(1).toLongLong();
                if (name == QLatin1String(kCreatePrefix) + QLatin1String("beg"))
                    beg = value;
                else if (name == QLatin1String(kCreatePrefix) + QLatin1String("end"))
                    end = value;
                else if (name == QLatin1String(kCreatePrefix) + QLatin1String("res"))
                    res = value;
            }
            ui->labCreatedBegin->setText(stamp(beg));
            ui->labCreatedEnd->setText(stamp(end));
            if (res == -1) {
                ui->labCreatedRes->setText(QStringLiteral("ERROR!"));
                ui->cbSaveResult->setChecked(true);
            } else if (res != 0) {
                ui->labCreatedRes->setText(tr("created %1 records").arg(res));
                ui->cbSaveResult->setChecked(res < 0);
            } else {
                ui->labCreatedRes->setText(end ? QStringLiteral("0") : tr("not created"));
                ui->cbSaveResult->setChecked(beg == 0 && end == 0);
            }
        } else {
            qCritical().noquote() << "PendrolWidget::loadInfo [createAbsentAttenMonthRecords] SQL ERROR:" << q.lastError().text();
        }
        if (q.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM atten WHERE month IS NULL), (SELECT COUNT(*) FROM atten a "
                                  "LEFT JOIN atten_month am ON am.uid=a.uid AND am.month = a.month  WHERE am.id IS NULL)"))) {
            uint nullMonths = 0, unmatched = 0;
            if (q.next()) {
                nullMonths = q.value(0).toUInt();
                unmatched = q.value(1).toUInt();
            }
            ui->butUpdateNull->setEnabled(nullMonths != 0);
            if (nullMonths)
                ui->butUpdateNull->setText(tr("FIX %1 [atten] records").arg(unmatched));
            ui->butCreateMissing->setEnabled(unmatched != 0);
        } else {
            qCritical().noquote() << "PendrolWidget::loadInfo [count] SQL ERROR:" << q.lastError().text();
        }
        message = tr("Load info SUCCESS");
    } else {
        qCritical().noquote() << db.lastError().text();
        message = tr("Load info FAILED!");
    }
    appendLog(message);
}

void PendrolWidget::on_butUseDB_clicked()
{
    ui->editDbName->setEnabled(false);
    ui->butUseDB->setEnabled(false);
    QCoreApplication::processEvents();
    const QString name = ui->editDbName->text();
    appendLog(tr("Changing database to: '%1'").arg(name));
    if (db.isOpen())
        db.close();
    db.setDatabaseName(name);
    if (loadVersion()) {
        loadInfo();
        refreshAttenTable();
        refreshAttenMonthTable();
    }
    ui->editDbName->setEnabled(true);
    ui->butUseDB->setEnabled(true);
}

void PendrolWidget::refreshAttenTable()
{
    attenModel->setQuery(QStringLiteral("SELECT month, COUNT(*) count FROM `atten` GROUP BY month;"), db);
}

void PendrolWidget::refreshAttenMonthTable()
{
    attenMonthModel->setQuery(QStringLiteral("SELECT month, COUNT(*) count FROM `atten_month` GROUP BY month;"), db);
    QSqlQuery q(db);
    qint64 open = 0;
    if (q.exec(QStringLiteral("SELECT COUNT(*) FROM atten_month WHERE wtaTotal IS NULL"))) {
        if (q.next())
            open = q.value(0).toLongLong();
    } else {
        qCritical().noquote() << q.lastError().text();
    }
    ui->butCalculateWtaTotal->setText(open > 0 ? tr("Calculate missing wtaTotal (%1)").arg(open)
                                               : tr("Calculate missing wtaTotal"));
    ui->butCalculateWtaTotal->setEnabled(open > 0);
}

void PendrolWidget::refreshTables()
{
    refreshAttenTable();
    refreshAttenMonthTable();
}

void PendrolWidget::hideProgress()
{
    ui->createMissingProgress->hide();
}

void PendrolWidget::on_butUpdateNull_clicked()
{
    WaitCursor wait;
    appendLog(tr("Updating NULL months in [atten] table, please wait.."));
    // The month of a day as the calculation counts it: in this program's local time, not in the
    // database session's zone.
    QString message = tr("Update NULL months in [atten] table FAILED!");
    qint64 affected = -1;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT DISTINCT `date` FROM `atten` WHERE `month` IS NULL"))) {
        qCritical("PendrolWidget::on_butUpdateNull_clicked() - SQL Error: %s", qPrintable(q.lastError().text()));
    } else {
        QList<qint64> days;
        while (q.next())
            days << q.value(0).toLongLong();
        q.finish();
        bool ok = db.transaction();
        affected = 0;
        QSqlQuery u(db);
        ok = ok && u.prepare(QStringLiteral("UPDATE `atten` SET `month` = ? WHERE `month` IS NULL AND `date` = ?"));
        for (qint64 day : qAsConst(days)) {
            if (!ok)
                break;
            u.addBindValue(QDateTime::fromSecsSinceEpoch(day).toString(QStringLiteral("yyyyMM")).toUInt());
            u.addBindValue(day);
            ok = u.exec();
            affected += qMax(0, u.numRowsAffected());
        }
        if (ok && db.commit()) {
            message = tr("Update NULL months in [atten] table is DONE, affected rows: %1").arg(affected);
        } else {
            qCritical("PendrolWidget::on_butUpdateNull_clicked() - SQL Error: %s",
                      qPrintable(u.lastError().isValid() ? u.lastError().text() : db.lastError().text()));
            db.rollback();
            affected = -1;
        }
    }
    appendLog(message);
    if (affected > 0) {
        loadInfo();
        refreshAttenTable();
    }
}

void PendrolWidget::on_butCreateMissing_clicked()
{
    ui->butCreateMissing->setEnabled(false);
    ui->createMissingProgress->setMaximum(0);
    ui->createMissingProgress->show();
    if (createAbsentAttenMonthRecords() < 0) {
        ui->butCreateMissing->setEnabled(true);
        return;
    }
    loadInfo();
    refreshAttenMonthTable();
    QTimer::singleShot(5000, this, &PendrolWidget::hideProgress);
}

int PendrolWidget::createAbsentAttenMonthRecords()
{
    appendLog(tr("Creating absent records in [atten_month] table, please wait.."));
    WaitCursor wait;
    TarvoDbSettings settings(db);
    if (ui->cbSaveResult->isChecked())
        settings.variableSet(QLatin1String(kCreatePrefix) + QLatin1String("beg"), QDateTime::currentSecsSinceEpoch());
    auto *calc = new AttenMonthCalculator;
    calc->setDebugLevel(debugLevel);
    calc->setDB(db);
    connect(calc, &AttenMonthCalculator::createAttenMonthRecordsProgress, this,
            &PendrolWidget::onCreateAttenMonthRecordsProgress, Qt::DirectConnection);
    const int r = calc->createAbsentAttenMonthRecords();
    calc->deleteLater();
    if (ui->cbSaveResult->isChecked()) {
        const QMap<QString, QVariant> values{{QLatin1String(kCreatePrefix) + QLatin1String("res"), r},
                                             {QLatin1String(kCreatePrefix) + QLatin1String("end"),
                                              QDateTime::currentSecsSinceEpoch()}};
        if (settings.variableSetMultiple(values))
            appendLog(tr("Save settings SUCCESS"));
        else
            qWarning() << "Save settings FAILED!" << values;
    }
    appendLog(r < 0 ? tr("Create absent records in [atten_month] table FAILED!")
                    : tr("Creating absent records in [atten_month] table is DONE, created rows: %1").arg(r));
    return r;
}

void PendrolWidget::onCreateAttenMonthRecordsProgress(uint current, uint total, uint curUid, uint curMonth)
{
    if (current != 0) {
        ui->createMissingProgress->setValue(int(current));
    } else {
        ui->createMissingProgress->setMaximum(int(total));
        ui->createMissingProgress->setValue(0);
    }
    if (debugLevel) {
        if (current == total)
            qInfo("Create [atten_month] records progress: %u / %u (%u%%) (created: %u)", current, current, 100u, curUid);
        else
            qInfo("Create [atten_month] records progress: %u / %u (%u%%) (uid: %u, month:%u)", current, total,
                  total ? current * 100 / total : 0u, curUid, curMonth);
    }
    if (current % 10 == 0)
        QCoreApplication::processEvents();
}

void PendrolWidget::on_butCalculateWtaTotal_clicked()
{
    ui->butCalculateWtaTotal->setEnabled(false);
    ui->createMissingProgress->setMaximum(0);
    ui->createMissingProgress->show();
    if (calculateAbsentWtaTotal() < 0) {
        ui->butCalculateWtaTotal->setEnabled(true);
        return;
    }
    refreshAttenMonthTable();
    QTimer::singleShot(5000, this, &PendrolWidget::hideProgress);
}

int PendrolWidget::calculateAbsentWtaTotal()
{
    appendLog(tr("Calculating absent [atten_month].wtaTotal, please wait.."));
    WaitCursor wait;
    TarvoDbSettings settings(db);
    if (ui->cbSaveResult->isChecked())
        settings.variableSet(QLatin1String(kWtaPrefix) + QLatin1String("beg"), QDateTime::currentSecsSinceEpoch());
    auto *calc = new AttenMonthCalculator;
    calc->setDebugLevel(debugLevel);
    calc->setDB(db);
    connect(calc, &AttenMonthCalculator::calculateAbsentWtaTotalProgress, this,
            &PendrolWidget::onCalculateAbsentWtaTotalProgress, Qt::DirectConnection);
    const int r = calc->calculateAbsentWtaTotal();
    calc->deleteLater();
    if (ui->cbSaveResult->isChecked()) {
        const QMap<QString, QVariant> values{{QLatin1String(kWtaPrefix) + QLatin1String("res"), r},
                                             {QLatin1String(kWtaPrefix) + QLatin1String("end"),
                                              QDateTime::currentSecsSinceEpoch()}};
        if (settings.variableSetMultiple(values))
            appendLog(tr("Save settings SUCCESS"));
        else
            qWarning() << "Save settings FAILED!" << values;
    }
    appendLog(r < 0 ? tr("Calculate absent [atten_month].wtaTotal FAILED!")
                    : tr("Calculate absent [atten_month].wtaTotal DONE, updated rows: %1").arg(r));
    return r;
}

void PendrolWidget::onCalculateAbsentWtaTotalProgress(int current, int total, uint curUid, uint curMonth)
{
    if (current != 0) {
        ui->createMissingProgress->setValue(current);
    } else {
        ui->createMissingProgress->setMaximum(total);
        ui->createMissingProgress->setValue(0);
    }
    if (debugLevel) {
        if (current != total || curMonth != 0)
            qInfo("Calculate absent [atten_month].wtaTotal progress: %u / %u (%u%%) (uid: %u, month:%u)", uint(current),
                  uint(total), uint(total ? current * 100 / total : 0), curUid, curMonth);
        else
            qInfo("Calculate absent [atten_month].wtaTotal progress: %u / %u (%u%%) DONE", uint(current), uint(total), 100u);
    }
    if (current % 10 == 0)
        QCoreApplication::processEvents();
}

void PendrolWidget::on_butDeleteAllAttenMonth_clicked()
{
    const QMessageBox::StandardButton answer = UiServices::instance()->message(
        this, QMessageBox::Warning, ui->butDeleteAllAttenMonth->toolTip(),
        tr("Are Your sure to delete ALL records in table [atten_month]?!\n\nThis operation cannot be undone!"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    WaitCursor wait;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("TRUNCATE TABLE atten_month;"))) {
        qCritical("SQL ERROR: %s", qPrintable(q.lastError().text()));
        return;
    }
    TarvoDbSettings(db).variableDel(QLatin1String(kCreatePrefix), true);
    loadInfo();
    refreshAttenMonthTable();
}
