/*
 * Runs a database update as a chain of steps, each reporting its start and end through signals. A
 * step begins only if m_step holds the number its predecessor left, and on success it calls the
 * next one by slot name through the driver, so another object can sit between the steps. The
 * download list, the backup and the script runner work through helper objects that report back to
 * slots, where the chain picks up again. Failures meet in fail(), which goes through the service
 * start first if this run stopped the service. Apart from an empty update list, done() ends each
 * run.
 */
#include "wizardupdate.h"

#include "dbbackuper.h"
#include "downloader.h"
#include "pelkoapi.h"
#include "serverprograms.h"
#include "servicecontrol.h"
#include "tarvodbsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <QtDebug>

WizardUpdate::WizardUpdate(QObject *parent) : QObject(parent)
{
}

// Defined here because the header only forward-declares QTemporaryDir, and the unique_ptr needs
// the complete type to delete it.
WizardUpdate::~WizardUpdate() = default;

void WizardUpdate::begin(int step)
{
    m_step = step;
    emit stepStarted(step);
}

void WizardUpdate::end(bool success)
{
    // m_step keeps its number after the end of a step; the guard of the following step relies on
    // that.
    emit stepFinished(m_step, success);
}

void WizardUpdate::next(const char *slot)
{
    // The slot is looked up by name at run time, so renaming one still compiles but breaks the
    // chain. The direct call runs the next step before this returns, which is why callers do
    // nothing more afterwards.
    QMetaObject::invokeMethod(driver(), slot, Qt::DirectConnection);
}

void WizardUpdate::start()
{
    if (m_step > 0)
        return;
    // Leftovers of an earlier run would show up in this one: an old backup path, for example,
    // would be appended to the new final message.
    m_failure.clear();
    m_backupFile.clear();
    m_stoppedService = false;
    next("doPelkoApiGet");
}

void WizardUpdate::doPelkoApiGet()
{
    if (m_step > 0)
        return;
    begin(1);
    if (!m_pelko) {
        m_pelko = new PelkoAPI(this);
        // Connected once, when the client is created, so the driver has to be set before the first
        // run. The string form is needed because the driver is known only as a QObject.
        connect(m_pelko, SIGNAL(upsGetResponse(QVariantMap, QVariantMap)), driver(),
                SLOT(upsGetResponse(QVariantMap, QVariantMap)));
    }
    if (!pelkoBaseUrl.isEmpty())
        m_pelko->setBaseUrl(pelkoBaseUrl);
    // Both versions go into one argument: from 5 to 7 gives "5:7".
    m_pelko->upsGet(QStringLiteral("tarvodb"), QStringLiteral("%1:%2").arg(fromVersion, toVersion));
}

void WizardUpdate::upsGetResponse(const QVariantMap &info, const QVariantMap &data)
{
    // A reply that arrives when step 1 is no longer current is dropped.
    if (m_step != 1)
        return;
    if (info.value(QStringLiteral("status")).toInt() != 200) {
        fail(tr("Zoznam aktualizácií sa nepodarilo získať: %1 (%2)")
                 .arg(data.value(QStringLiteral("err_msg")).toString(), info.value(QStringLiteral("status")).toString()));
        return;
    }
    m_files.clear();
    const QVariantList list = data.value(QStringLiteral("data")).toList();
    for (const QVariant &v : list) {
        const QVariantMap e = v.toMap();
        DlUpdFile f;
        f.url = e.value(QStringLiteral("url")).toString();
        f.ver = e.value(QStringLiteral("ver")).toString();
        f.vid = e.value(QStringLiteral("vid")).toUInt();
        f.sha256 = e.value(QStringLiteral("sha256")).toString();
        // A missing size becomes -1, which keeps it apart from a listed size of 0.
        f.size = e.contains(QStringLiteral("size")) ? e.value(QStringLiteral("size")).toLongLong() : -1;
        const QUrl url(f.url);
        // One unusable entry ends the whole update; the list is not applied with a gap in it.
        if (!url.isValid() || url.scheme() != QLatin1String("https")) {
            fail(tr("Aktualizácia '%1' nemá platnú adresu.").arg(f.ver));
            return;
        }
        // Without a digest the file could not be verified: it is not even fetched.
        if (!DBUpdater::hasDigest(f)) {
            fail(tr("Aktualizácia '%1' nemá v zozname kontrolný súčet, nebude použitá.").arg(f.ver));
            return;
        }
        m_files << f;
    }
    // Must come before m_step is cleared below, since the signal carries the step number.
    end(true);
    if (m_files.isEmpty()) {
        m_step = 0;
        emit finished(true, tr("Databáza je aktuálna, nie je potrebná žiadna aktualizácia."));
        return;
    }
    next("startDownloader");
}

void WizardUpdate::startDownloader()
{
    if (m_step != 1)
        return;
    begin(2);
    // Owner-only, never beside the program; files are named by their place in the list.
    m_temp = std::make_unique<QTemporaryDir>(
        (tempParent.isEmpty() ? QDir::tempPath() : tempParent) + QStringLiteral("/tarvo-dbupdate-XXXXXX"));
    if (!m_temp->isValid()) {
        fail(tr("Dočasný priečinok sa nepodarilo vytvoriť: %1").arg(m_temp->errorString()));
        return;
    }
    // The index counts from 0 and the names from 1, padded to four digits: the first file is
    // 0001.sql, the twelfth 0012.sql.
    for (int i = 0; i < m_files.size(); ++i)
        m_files[i].localPath = m_temp->filePath(QStringLiteral("%1.sql").arg(i + 1, 4, 10, QLatin1Char('0')));
    if (!m_downloader) {
        m_downloader = new Downloader(this);
        connect(m_downloader, SIGNAL(downloadFinished(int, int)), driver(), SLOT(downloadFinished(int, int)));
    }
    // downloadNext() increments first, so -1 makes it begin with file 0.
    m_download = -1;
    downloadNext();
}

void WizardUpdate::downloadNext()
{
    ++m_download;
    // With two files the third call arrives here with m_download at 2. The scripts are all checked
    // before the service is touched, so a bad one fails the update while nothing has been stopped
    // or changed.
    if (m_download >= m_files.size()) {
        for (const DlUpdFile &f : std::as_const(m_files)) {
            QString why;
            if (!DBUpdater::checkScript(f, &why)) {
                fail(why);
                return;
            }
        }
        end(true);
        next("stopVirto");
        return;
    }
    m_job = m_downloader->downloadFile(QUrl(m_files.at(m_download).url), m_files.at(m_download).localPath);
    if (m_job < 0)
        fail(tr("Aktualizáciu '%1' sa nepodarilo stiahnuť.").arg(m_files.at(m_download).ver));
}

void WizardUpdate::downloadFinished(int jobID, int errCode)
{
    // Only the job started last may move the chain on; any other report would skip a file.
    if (m_step != 2 || jobID != m_job)
        return;
    if (errCode != 0) {
        fail(tr("Aktualizáciu '%1' sa nepodarilo stiahnuť (chyba %2).").arg(m_files.at(m_download).ver).arg(errCode));
        return;
    }
    downloadNext();
}

void WizardUpdate::stopVirto()
{
    if (m_step != 2)
        return;
    begin(3);
    ServiceControl *control = ServiceControl::instance();
    if (control->isInstalled(serviceName) && control->isRunning(serviceName)) {
        QString error;
        if (!control->stop(serviceName, &error)) {
            fail(tr("Službu %1 sa nepodarilo zastaviť: %2").arg(serviceName, error));
            return;
        }
        // Set only if this run did the stopping. A service that was not running beforehand is
        // therefore not started at the end.
        m_stoppedService = true;
    }
    end(true);
    next("checkActiveConnections");
}

void WizardUpdate::checkActiveConnections()
{
    if (m_step != 3)
        return;
    begin(4);
    QSqlQuery q(db);
    // CONNECTION_ID() leaves out the session that asks, which would otherwise count itself.
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE DB = ? AND ID <> CONNECTION_ID()"));
    q.addBindValue(db.databaseName());
    if (!q.exec() || !q.next()) {
        fail(tr("Pripojenia k databáze sa nepodarilo overiť: %1").arg(q.lastError().text()));
        return;
    }
    const int others = q.value(0).toInt();
    if (others > 0) {
        fail(tr("K databáze sú pripojené ďalšie programy (%1). Ukončite všetky inštancie programu Tarvo.").arg(others));
        return;
    }
    end(true);
    next("dbUpdater_backup");
}

void WizardUpdate::dbUpdater_backup()
{
    if (m_step != 4)
        return;
    begin(5);
    m_backuper = new DBBackuper(this);
    m_backuper->program = ServerPrograms::dumpProgram();
    // The folder of the installation's backups; without one the runner keeps its own default
    // (an empty folder would fail every update at this step).
    backupFolder = TarvoDbSettings(db).variableGet(QStringLiteral("maintenance.backup.path")).toString().trimmed();
    if (!backupFolder.isEmpty())
        m_backuper->outPath = backupFolder;
    m_backuper->dbName = db.databaseName();
    m_backuper->user = db.userName();
    m_backuper->password = password;
    m_backuper->host = db.hostName();
    // An unset, negative port is passed as 0.
    m_backuper->port = db.port() > 0 ? db.port() : 0;
    m_backuper->socket = socket;
    connect(m_backuper, SIGNAL(backupFinished(bool, QString)), driver(), SLOT(backuperFinished(bool, QString)));
    m_backuper->doBackup();
}

void WizardUpdate::backuperFinished(bool success, const QString &result)
{
    if (m_step != 5 || !m_backuper)
        return;
    // This slot runs inside the helper's own signal, so deletion waits for the event loop.
    // Clearing the pointer makes the guard above drop a second report.
    m_backuper->deleteLater();
    m_backuper = nullptr;
    if (!success) {
        fail(tr("Zálohovanie databázy zlyhalo: %1").arg(result));
        return;
    }
    m_backupFile = result;
    end(true);
    next("dbUpdater_update");
}

void WizardUpdate::dbUpdater_update()
{
    if (m_step != 5)
        return;
    begin(6);
    m_updater = new DBUpdater(this);
    m_updater->program = ServerPrograms::clientProgram();
    m_updater->dbName = db.databaseName();
    m_updater->user = db.userName();
    m_updater->password = password;
    m_updater->host = db.hostName();
    m_updater->port = db.port() > 0 ? db.port() : 0;
    m_updater->socket = socket;
    connect(m_updater, SIGNAL(updateProgress(int)), driver(), SLOT(updaterProgress(int)));
    connect(m_updater, SIGNAL(updateFinished(bool, QString)), driver(), SLOT(updaterFinished(bool, QString)));
    m_updater->startUpdate(m_files);
}

void WizardUpdate::updaterProgress(int current)
{
    // An index outside the list gives an empty name, and the failure message then leaves out the
    // script.
    m_applying = current >= 0 && current < m_files.size() ? m_files.at(current).ver : QString();
    qDebug().noquote() << "WizardUpdate - applying" << m_applying;
}

void WizardUpdate::updaterFinished(bool success, const QString &result)
{
    if (m_step != 6 || !m_updater)
        return;
    m_updater->deleteLater();
    m_updater = nullptr;
    if (!success) {
        // The script being applied is named with the failure.
        fail(tr("Aktualizácia databázy zlyhala: %1").arg(result)
             + (m_applying.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(m_applying)));
        return;
    }
    end(true);
    next("startVirtoService");
}

void WizardUpdate::startVirtoService()
{
    // Accepts any running step, because it is reached after step 6 and also from fail() during
    // steps 4 to 6.
    if (m_step < 1)
        return;
    begin(7);
    bool ok = true;
    QString error;
    if (m_stoppedService) {
        ok = ServiceControl::instance()->start(serviceName, &error);
        m_stoppedService = false;
    }
    end(ok);
    QString message = m_failure.isEmpty() ? tr("Databáza bola aktualizovaná.") : m_failure;
    if (!ok)
        message += QLatin1Char('\n') + tr("Službu %1 sa nepodarilo spustiť: %2").arg(serviceName, error);
    // A failure from an earlier step outlives a good restart: if the backup fails and the service
    // starts, step 7 reports success but the run reports failure.
    done(m_failure.isEmpty() && ok, message);
}

void WizardUpdate::fail(const QString &why)
{
    qWarning().noquote() << "WizardUpdate - step" << m_step << "failed:" << why;
    // Reported while m_step still names the failed step; starting the service changes it to 7.
    end(false);
    m_failure = why;
    if (m_stoppedService) {
        next("startVirtoService");
        return;
    }
    done(false, why);
}

void WizardUpdate::done(bool success, const QString &message)
{
    QString text = message;
    if (!m_backupFile.isEmpty())
        text += QLatin1Char('\n') + tr("Záloha databázy je uložená v súbore: %1").arg(QDir::toNativeSeparators(m_backupFile));
    // Cleared before the signal, so a receiver of finished() sees the run as over and may call
    // start() again. Resetting m_temp removes the folder with the downloaded scripts.
    m_step = 0;
    m_temp.reset();
    emit finished(success, text);
}
