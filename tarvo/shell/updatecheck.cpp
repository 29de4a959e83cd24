#include "updatecheck.h"

#include "componentversions.h"
#include "globaldefaults.h"
#include "processglobals.h"
#include "shellconfig.h"
#include "shellwidgets.h"
#include "uiservices.h"
#include "versioncheck.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QWidget>

UpdateCheck::UpdateCheck(QSettings *ini, QWidget *dialogParent, QObject *parent)
    : QObject(parent), m_ini(ini), m_dialogParent(dialogParent)
{
    m_requiredUpdaterVersion = requiredVersion(QStringLiteral("updater"));
    if (m_requiredUpdaterVersion.isEmpty())
        m_requiredUpdaterVersion = QStringLiteral("2.4.9");
}

void UpdateCheck::setStartupDone(bool ok)
{
    if (ok)
        m_startupFinished = true;
    emit startupEnded(ok);
}

void UpdateCheck::checkNewVersionOnce()
{
    if (OnlineUpdate::autoUpdate() && !m_autoUpdateChecked) {
        m_autoUpdateChecked = true;
        checkNewVersion();
    }
}

// ---------------------------------------------------------------------------------------------
// Program version

QString UpdateCheck::parseAppVer()
{
    if (Tarvo::debugLevel() > 1)
        qDebug("TarvoWindow::parseAppVer()");
    const QString display = normalizeVersion(QLatin1String(Shell::programVersion));
    const QString full = display + QStringLiteral(" (BUILD: ") + QLatin1String(Shell::buildStamp) + QLatin1Char(')');
    AppVersion::set(display, full);
    // The login dialog and the information screen show it.
    TarvoGlobals::programVersionText = full;
    TarvoGlobals::programVersionNormalized = display;
    return full;
}

QString UpdateCheck::maintenanceToolName() const
{
    const QString configured = m_ini ? m_ini->value(QStringLiteral("updates/maintenanceTool")).toString().trimmed() : QString();
    return configured.isEmpty() ? QStringLiteral("tarvo-setup") : configured;
}

QString UpdateCheck::updaterPath() const
{
    const QString configured = m_ini ? m_ini->value(QStringLiteral("updates/updaterPath")).toString().trimmed() : QString();
    return configured.isEmpty() ? Shell::programDir() + QStringLiteral("/updater/updater") : configured;
}

// ---------------------------------------------------------------------------------------------
// Update check through the maintenance tool

bool UpdateCheck::checkNewVersion()
{
    if (!m_updateInfo.isEmpty()) {
        if (Tarvo::debugLevel())
            qDebug() << "update info:" << m_updateInfo;
        qInfo() << "NEW VERSION FROM OSTREL:"
                << QStringLiteral("%1 (BUILD: %2)")
                       .arg(m_updateInfo.value(QStringLiteral("tarvo_ver")).toString(),
                            m_updateInfo.value(QStringLiteral("tarvo_build")).toString());
    }
    if (OnlineUpdate::updateLevel() != 0 && !OnlineUpdate::repositoryUrl().isEmpty())
        return check4updates(true) > 0;
    qWarning("TarvoWindow::checkNewVersion() - can't check for update!");
    return false;
}

int UpdateCheck::check4updates(bool ignoreEnabled)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::check4updates( ignoreEnabled: %s )", ignoreEnabled ? "true" : "false");
    emit statusMessage(StatusText(QT_TRANSLATE_NOOP("TarvoWindow", "Kontrolujem dostupnosť aktualizácií..")));
    UpdateChecker checker(maintenanceToolName());
    checker.setRepositoryUrl(OnlineUpdate::repositoryUrl());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int result = checker.checkForUpdates();
    QApplication::restoreOverrideCursor();
    if (result < 0)
        emit statusMessage(StatusText(QT_TRANSLATE_NOOP("TarvoWindow", "Dostupné aktualizácie sa nepodarilo skontrolovať!")), 30000, true);
    else if (result > 0)
        emit statusMessage(StatusText(QT_TRANSLATE_NOOP("TarvoWindow", "Našli sa dostupné aktualizácie (%1)"), {QString::number(result)}), 30000);
    else
        emit statusMessage(StatusText(QT_TRANSLATE_NOOP("TarvoWindow", "Používate aktuálnu verziu programu")), 30000);
    if (Tarvo::debugLevel())
        qDebug("UpdateChecker - result: %i", result);

    if (result > 0) {
        const QString setKey = checker.updateKeys.join(QLatin1Char('~'));
        qInfo("Available updates (%i): \n %s", int(checker.updateItems.size()),
              qPrintable(checker.updateList.join(QLatin1Char('\n'))));
        QScopedPointer<QSettings> store(Shell::platformSettings());
        store->beginGroup(QStringLiteral("ignoreUpdates"));
        if (ignoreEnabled && store->value(setKey, false).toBool())
            return result;
        const int answer = askInstallUpdates(checker.updateItems, ignoreEnabled);
        if (answer == QMessageBox::Yes) {
            if (checker.runUpdater()) {
                emit endProgramRequested();
            } else {
                UiServices::warning(m_dialogParent, QCoreApplication::translate("TarvoWindow", "Tarvo - aktualizácia"),
                                    QCoreApplication::translate("TarvoWindow", "Aktualizáciu sa nepodarilo spustiť!\n\nJe možné, že bola aplikácia spustená s menšimi, "
                                       "ako administrátorskými právami. Spustite Tarvo znovu s administrátorskými právami a "
                                       "pokus o aktualizáciu zopakujte."));
            }
        } else if (answer == QMessageBox::Ignore) {
            store->setValue(setKey, true);
        }
    } else if (result < 0) {
        qWarning() << "Can not check for updates, UpdateChecker return:" << result;
    }
    return result;
}

int UpdateCheck::askInstallUpdates(const QStringList &items, bool ignoreEnabled)
{
    const bool one = items.size() == 1;
    const QString text = QStringLiteral("%1<br /><ul>%2</ul> %3")
                             .arg(one ? QCoreApplication::translate("TarvoWindow", "Je dostupná novšia verzia:") : QCoreApplication::translate("TarvoWindow", "Sú dostupné novšie verzie:"),
                                  items.join(QLatin1Char('\n')), QCoreApplication::translate("TarvoWindow", "<b>Prajete si spustiť aktualizáciu?</b>"));
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (ignoreEnabled)
        buttons |= QMessageBox::Ignore;
    return UiServices::instance()->message(m_dialogParent, QMessageBox::Question,
                                           one ? QCoreApplication::translate("TarvoWindow", "Tarvo - dostupná aktualizácia") : QCoreApplication::translate("TarvoWindow", "Tarvo - dostupné aktualizácie"),
                                           text, buttons, QMessageBox::Yes);
}

void UpdateCheck::doCheck4updates()
{
    if (Tarvo::debugLevel() > 1)
        qDebug("TarvoWindow::doCheck4updates()");
    emit check4updatesDone(check4updates(false));
}

// ---------------------------------------------------------------------------------------------
// Answers of the online service

void UpdateCheck::connectOstrelVersionSignals(QObject *ostrel)
{
    if (!ostrel)
        return;
    // By signature, so that any client class with these signals can be connected.
    struct Pair
    {
        const char *signal;
        const char *slot;
    };
    static const Pair pairs[] = {
        {SIGNAL(minVerDBParsed(QString)), SLOT(ostrelMinVerDBParsed(QString))},
        {SIGNAL(minVerUpdaterParsed(QString)), SLOT(ostrelMinVerUpdaterParsed(QString))},
        {SIGNAL(minVerKalvetParsed(QString)), SLOT(ostrelMinVerKalvetParsed(QString))},
        {SIGNAL(updateParsed(QVariantMap)), SLOT(ostrelUpdateParsed(QVariantMap))},
        {SIGNAL(versionDependencyParsed(uint,QString,QString,QString)),
         SLOT(ostrelVerDepParsed(uint,QString,QString,QString))},
    };
    if (ostrel->metaObject()->indexOfSignal("informationParsed()") >= 0)
        connect(ostrel, SIGNAL(informationParsed()), this, SLOT(ostrelInformationParsed()));
    for (const Pair &p : pairs) {
        // SIGNAL() texts start with a code digit.
        if (ostrel->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(p.signal + 1)) >= 0)
            connect(ostrel, p.signal, this, p.slot);
        else
            qWarning("TarvoWindow::connectOstrelVersionSignals() - client has no signal %s", p.signal + 1);
    }
}

// An answer that comes after the start-up still runs the check, once: the answer seldom came
// before it, and the automatic update never ran.
void UpdateCheck::ostrelInformationParsed()
{
    // Queued: the answer's update settings are taken over by every receiver first.
    QTimer::singleShot(0, this, [this]() {
        if (m_autoUpdateChecked || !OnlineUpdate::autoUpdate())
            return;
        if (m_startupFinished) {
            m_autoUpdateChecked = true;
            checkNewVersion();
            return;
        }
        connect(this, &UpdateCheck::startupEnded, this, [this](bool ok) {
            if (ok && !m_autoUpdateChecked && OnlineUpdate::autoUpdate()) {
                m_autoUpdateChecked = true;
                checkNewVersion();
            }
        }, Qt::SingleShotConnection);
    });
}

void UpdateCheck::ostrelMinVerDBParsed(const QString &ver)
{
    if (Tarvo::debugLevel())
        qDebug() << "TarvoWindow::ostrelMinVerDBParsed(" << ver << ")";
    emit minDbVersionParsed(ver);
}

void UpdateCheck::ostrelMinVerUpdaterParsed(const QString &ver)
{
    if (Tarvo::debugLevel())
        qDebug() << "TarvoWindow::ostrelMinVerUpdaterParsed(" << ver << ")";
    m_minUpdaterVersion = ver;
    m_updaterVerified = false;
}

void UpdateCheck::ostrelUpdateParsed(const QVariantMap &data)
{
    if (Tarvo::debugLevel())
        qDebug() << "TarvoWindow::ostrelUpdateParsed(" << data << ")";
    m_updateInfo = data;
    const QString updater = data.value(QStringLiteral("updater_ver")).toString();
    if (!updater.isEmpty()) {
        m_updaterVerified = false;
        m_minUpdaterVersion = updater;
    }
}

void UpdateCheck::ostrelMinVerKalvetParsed(const QString &ver)
{
    if (Tarvo::debugLevel())
        qDebug() << "TarvoWindow::ostrelMinVerKalvetParsed(" << ver << ")";
    if (!setRequiredVersion(QStringLiteral("Kalvet"), ver))
        updateRequiredVersion(QStringLiteral("Kalvet"), ver);
}

void UpdateCheck::ostrelVerDepParsed(uint vid, const QString &type, const QString &ver, const QString &build)
{
    if (Tarvo::debugLevel())
        qDebug() << "TarvoWindow::ostrelVerDepParsed(" << vid << type << ver << build << ")";
    if (requiredVersions().contains(type)) {
        setRequiredVersion(type, ver);
        return;
    }
    if (type.contains(QLatin1String("PLG."))) {
        const QString plgName = componentCodeName(type.mid(4));
        if (Tarvo::debugLevel() > 1)
            qDebug() << "TarvoWindow::ostrelVerDepParsed(): type =" << type << " plgName =" << plgName;
        if (requiredVersions().contains(plgName))
            setRequiredVersion(plgName, ver);
        return;
    }
    qWarning() << "TarvoWindow::ostrelVerDepParsed() - unsupported dependency type:" << type;
}

// ---------------------------------------------------------------------------------------------
// The separate updater program

void UpdateCheck::checkUpdaterVersion()
{
    if (m_updaterVerified) {
        if (Tarvo::debugLevel())
            qDebug("Updater already checked - skipped.");
        return;
    }
    const QString path = updaterPath();
    const QString folder = QFileInfo(path).absolutePath();
    QString current;
    if (QFileInfo(path).isFile())
        current = VersionCheck::programVersion(path);
    else
        qWarning() << "Updater not found on path:" << path;
    if (current.isEmpty())
        current = QStringLiteral("0.0.0.0");

    // The Qt core library the updater runs with: its own copy, else the one of the program.
    QString core = VersionCheck::libraryVersion(folder + QStringLiteral("/libQt6Core.so.6"));
    if (core.isEmpty())
        core = QString::fromLatin1(qVersion());
    if (Tarvo::debugLevel())
        qDebug() << "Core Version:" << core;
    // Library versions decide here: compared as numbers.
    if (compareVersions(QStringLiteral("5.4.9"), core) < 0 && compareVersions(m_minUpdaterVersion, QStringLiteral("1.3.0")) < 0) {
        if (Tarvo::debugLevel())
            qDebug() << "SET minVerUpdater:" << m_minUpdaterVersion << " -> " << m_requiredUpdaterVersion;
        m_minUpdaterVersion = m_requiredUpdaterVersion;
    }
    if (compareVersions(core, QStringLiteral("5.3.0")) < 0 && QFileInfo(folder).isDir()) {
        const QString moved = QStringLiteral("%1_oldQtCore").arg(QDir(folder).absolutePath());
        if (QDir().rename(QDir(folder).absolutePath(), moved)) {
            if (Tarvo::debugLevel())
                qDebug() << "Updater directory renamed to:" << moved;
            current = QStringLiteral("0.3.1.0");
            m_minUpdaterVersion = m_requiredUpdaterVersion;
        } else {
            qWarning() << "Updater directory NOT renamed to:" << moved;
        }
    }
    if (Tarvo::debugLevel())
        qDebug() << "Updater Version:" << current;
    m_currentUpdaterVersion = current;

    if (versionToNumber(current) < versionToNumber(m_minUpdaterVersion)) {
        if (Tarvo::debugLevel())
            qDebug("Initializing UpdaterThreadWorker");
        auto *thread = new QThread;
        auto *worker = new UpdaterThreadWorker(current, m_minUpdaterVersion);
        worker->debugLevel = quint8(Tarvo::debugLevel() & 0xff);
        worker->setUpdaterPath(path);
        worker->setAppDir(Shell::programDir());
        if (m_ini) {
            worker->setAccount(m_ini->value(QStringLiteral("Account/email")).toString(),
                               m_ini->value(QStringLiteral("Account/token")).toString());
            worker->setDownloadBase(
                m_ini->value(QStringLiteral("updates/downloadBase"), UpdaterThreadWorker::defaultDownloadBase()).toString());
        }
        worker->moveToThread(thread);
        connect(thread, &QThread::started, worker, &UpdaterThreadWorker::doUpdate);
        connect(thread, &QThread::finished, worker, &QObject::deleteLater);
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        connect(thread, &QThread::finished, this, &UpdateCheck::updaterThreadFinished);
        connect(worker, &UpdaterThreadWorker::updateDone, this, &UpdateCheck::updateOfUpdaterDone);
        connect(worker, &UpdaterThreadWorker::updateDone, thread, &QThread::quit);
        thread->start(QThread::InheritPriority);
    }
    m_updaterVerified = true;
}

void UpdateCheck::updateOfUpdaterDone(bool success, const QString &realVersion)
{
    qDebug("TarvoWindow::updateOfUpdaterDone(%s)", success ? "true" : "false");
    m_updaterVerified = success;
    if (success) {
        qDebug() << "Tarvo Updater was updated to version" << realVersion;
        m_currentUpdaterVersion = realVersion;
    } else {
        qWarning() << "Tarvo Updater - update to version" << m_minUpdaterVersion << "FAIL!";
    }
}

void UpdateCheck::updaterThreadFinished()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::updaterThreadFinished()");
}

// ---------------------------------------------------------------------------------------------
// Qt libraries

int UpdateCheck::checkLibrariesVersions(QString &verFrom, QString &verTo)
{
    // The Qt version the program was built for; the runtime and the listed files must be at
    // least that version (compared as numbers).
    verTo = QStringLiteral(QT_VERSION_STR);
    if (compareVersions(QString::fromLatin1(qVersion()), verTo) < 0)
        qWarning("TarvoWindow::checkLibrariesVersions() - Qt runtime %s is older than %s!", qVersion(), QT_VERSION_STR);
    return VersionCheck::checkLibraries(QStringLiteral(":/libs-files.txt"), Shell::programDir(), verTo,
                                        QStringLiteral("%1.%2.0").arg(QT_VERSION_MAJOR).arg(QT_VERSION_MINOR), verFrom);
}
