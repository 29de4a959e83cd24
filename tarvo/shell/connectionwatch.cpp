#include "connectionwatch.h"

#include "nginxgateway.h"

#include "dialogcountdown.h"
#include "globalsettings.h"
#include "processglobals.h"
#include "schemasetup.h"
#include "serversetup.h"
#include "servicecontrol.h"
#include "shellconfig.h"
#include "uiservices.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QWidget>

namespace {

// A stored setting counts as true when it is not empty and neither "0" nor "false".
bool countsAsTrue(const QVariant &value)
{
    const QString text = value.toString().trimmed();
    return !text.isEmpty() && text != QLatin1String("0") && text.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

} // namespace

ConnectionWatch::ConnectionWatch(QWidget *dialogParent, QObject *parent) : QObject(parent), m_dialogParent(dialogParent)
{
    m_watchTimer.setInterval(15000);
    connect(&m_watchTimer, &QTimer::timeout, this, &ConnectionWatch::checkGoneAway);
}

ConnectionWatch::~ConnectionWatch()
{
    m_watchTimer.stop();
}

bool ConnectionWatch::checkServerInst()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::checkServerInst()");
    const QFileInfo server(QDir::toNativeSeparators(Shell::programDir() + QStringLiteral("/server")));
    return server.isDir() && server.isReadable();
}

bool ConnectionWatch::checkThinTarvo()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::checkThinTarvo()");
    const QMap<QString, QVariant> v = GlobalSettings::variableGetMultiple(
        QStringList{QStringLiteral("server.port"), QStringLiteral("server.host"), QStringLiteral("T-TARVO")});
    return countsAsTrue(v.value(QStringLiteral("T-TARVO"), true)) && countsAsTrue(v.value(QStringLiteral("server.port")))
        && countsAsTrue(v.value(QStringLiteral("server.host")));
}

void ConnectionWatch::checkVirto()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::checkVirto()");
    if (countsAsTrue(GlobalSettings::variableGet(QStringLiteral("stopVirto.time")))) {
        qWarning("Virto was stopped manually - checking skipped");
        return;
    }
    auto *thread = new QThread;
    auto *checker = new ServiceChecker(QStringLiteral("Virto"));
    checker->debug = Tarvo::debugLevel() != 0;
    checker->moveToThread(thread);
    connect(thread, &QThread::started, checker, &ServiceChecker::checkAndStart);
    connect(thread, &QThread::finished, checker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(checker, &ServiceChecker::doneWorking, thread, &QThread::quit);
    thread->start();
}

void ConnectionWatch::checkGoneAway()
{
    if (Tarvo::debugLevel() > 1)
        qDebug("TarvoWindow::checkGoneAway()");
    // Behind the failure screen nothing is watched any more; while a lost connection is being
    // handled its boxes are not asked again.
    if (m_watchGivenUp) {
        m_watchTimer.stop();
        return;
    }
    if (m_handlingConnectionLoss)
        return;
    if (m_calcRunning) {
        if (Tarvo::debugLevel() > 1)
            qWarning("TarvoWindow::checkGoneAway() - Kalvet is active - skipping");
        return;
    }
    int errorNumber = 0;
    if (!runWatchCheck(&errorNumber))
        connectionLost(errorNumber);
}

bool ConnectionWatch::runWatchCheck(int *errorNumber)
{
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT name, value FROM vars WHERE name IN ('updateDbInProgress', 'VIRTO.alive', 'stopVirto.time');"))) {
        qWarning("TarvoWindow::checkGoneAway() - SQL ERROR: %s", qPrintable(q.lastError().text()));
        *errorNumber = q.lastError().nativeErrorCode().toInt();
        return false;
    }
    bool update = false;
    qint64 alive = 0;
    qint64 stopped = 0;
    while (q.next()) {
        const QString name = q.value(0).toString();
        if (name == QLatin1String("updateDbInProgress"))
            update = countsAsTrue(q.value(1));
        else if (name == QLatin1String("VIRTO.alive"))
            alive = q.value(1).toLongLong();
        else if (name == QLatin1String("stopVirto.time"))
            stopped = q.value(1).toLongLong();
    }
    // The connection works again: undo what an earlier failed watch switched off.
    if (m_uiDisabledByWatch) {
        m_uiDisabledByWatch = false;
        emit resumeWork();
        emit statusMessage(StatusText(QT_TRANSLATE_NOOP("TarvoWindow", "Spojenie s databázou bolo úspešne obnovené")), 10000);
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (alive == 0 && stopped <= 0)
        emit serviceStateRead(0, 0);
    else if (alive >= stopped)
        emit serviceStateRead(now <= alive + 300 ? 4 : (now <= alive + 900 ? 3 : 2), alive);
    else
        emit serviceStateRead(1, stopped);
    if (update && !m_isServer && !Shell::forceServer()) {
        // A flag whose migration run is gone (killed) ends nobody's work.
        const SchemaSetup::UpdateFlag flag = SchemaSetup::checkUpdateFlag(m_db);
        if (flag == SchemaSetup::UpdateFlag::StaleCleared)
            qWarning("TarvoWindow::checkGoneAway() - the update flag of an interrupted database update was cleared");
        if (flag != SchemaSetup::UpdateFlag::StaleCleared && flag != SchemaSetup::UpdateFlag::Clear)
            QTimer::singleShot(0, this, &ConnectionWatch::showUpdateCountdown);
    }
    return true;
}

void ConnectionWatch::connectionLost(int errorNumber)
{
    m_handlingConnectionLoss = true;
    const auto handled = qScopeGuard([this]() { m_handlingConnectionLoss = false; });
    m_watchTimer.stop();
    m_uiDisabledByWatch = true;
    emit suspendWork();
    emit statusMessage(StatusText(QT_TRANSLATE_NOOP("TarvoWindow", "Chyba spojenia s databázovým serverom [%1]: %2"), {QString::number(errorNumber), m_db.lastError().text()}));
    // The watch goes on in every case that does not end the program, so a connection that
    // comes back enables the window again.
    if (errorNumber != 0)
        qWarning() << "TarvoWindow::checkGoneAway() - SQL ERROR" << errorNumber << ":" << m_db.lastError().text();
    if (errorNumber == 2003 || errorNumber == 2006 || errorNumber == 2013) {
        qWarning(" TarvoWindow::checkGoneAway() - server not connected!");
        emit statusMessage(StatusText(QT_TRANSLATE_NOOP("TarvoWindow", "Spojenie s databázovým serverom bolo stratené!")));
        if (UiServices::instance()->message(m_dialogParent, QMessageBox::Warning, QCoreApplication::translate("TarvoWindow", "Tarvo - spojenie s databázou stratené"),
                                            QCoreApplication::translate("TarvoWindow", "Spojenie s databázou bolo stratené, mám sa pokúsiť obnoviť spojenie?"),
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
            == QMessageBox::Yes) {
            for (;;) {
                emit statusMessage(StatusText(QT_TRANSLATE_NOOP("TarvoWindow", "Obnovujem spojenie s databázou..")));
                if (m_db.isOpen())
                    m_db.close();
                // Restored only when the watch's own check works on the new connection; it
                // enables the window and its timers again.
                int again = 0;
                if (m_db.open() && runWatchCheck(&again)) {
                    UiServices::information(m_dialogParent, QStringLiteral("Tarvo"), QCoreApplication::translate("TarvoWindow", "Spojenie s databázou bolo úspešne obnovené"));
                    m_watchTimer.start();
                    return;
                }
                emit statusMessage(StatusText(QT_TRANSLATE_NOOP("TarvoWindow", "Spojenie s databázou sa nepodarilo obnoviť!")));
                if (UiServices::instance()->message(m_dialogParent, QMessageBox::Critical, QStringLiteral("Tarvo"),
                                                    QCoreApplication::translate("TarvoWindow", "Spojenie s databázou sa nepodarilo obnoviť!\n\nMám sa znova pokúsiť obnoviť spojenie?"),
                                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
                    != QMessageBox::Yes) {
                    // No more tries: the working window gives way to the failure screen, and the
                    // watch ends for good.
                    m_watchGivenUp = true;
                    m_watchTimer.stop();
                    emit watchGivenUp();
                    return;
                }
            }
        }
        m_watchTimer.start();
        return;
    }
    if (errorNumber == -1) {
        if (UiServices::instance()->message(m_dialogParent, QMessageBox::Warning, QCoreApplication::translate("TarvoWindow", "Tarvo - ovládač databázy zlyhal"),
                                            QCoreApplication::translate("TarvoWindow", "<p>Data nemôžu byť zobrazené, pretože zlyhal ovládač databázy - tento problém sa dá vyriešiť pravdepodobne len preinštalovaním programu Tarvo!</p><p><b>Ukončit Tarvo?</b></p>"),
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
            == QMessageBox::Yes) {
            emit endProgramRequested();
            return;
        }
        m_watchTimer.start();
        return;
    }
    if (errorNumber == 0) {
        m_watchTimer.start();
        return;
    }
    qWarning("TarvoWindow::checkGoneAway() - Unexpected MySQL ERROR!");
    UiServices::critical(m_dialogParent, QStringLiteral("Tarvo"),
                         QCoreApplication::translate("TarvoWindow", "Neočakávaná chyba pripojenia k databázovému serveru - aplikácia Tarvo bude ukončená!"));
    emit endProgramRequested();
}

void ConnectionWatch::showUpdateCountdown()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::showUpdateCountdown()");
    auto *dialog = new DialogCountdown(m_dialogParent);
    m_watchTimer.stop();
    const int result = dialog->exec();
    dialog->deleteLater();
    if (result == QDialog::Accepted) {
        m_watchTimer.start();
        return;
    }
    const QString name = m_db.connectionName();
    if (m_db.isOpen())
        m_db.close();
    qInfo() << "TarvoWindow::showUpdateCountdown() - database update on the server, closing" << name;
    emit endProgramRequested();
}

void ConnectionWatch::checkSslRedirectPort()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::checkSslRedirectPort()");
    const qint64 checked = GlobalSettings::variableGet(QStringLiteral("checkSslRedirectPort2"), 0).toLongLong();
    if (Tarvo::debugLevel() > 1)
        qDebug("TarvoWindow::checkSslRedirectPort() - checked: %lli (%s)", checked,
               qPrintable(QDateTime::fromSecsSinceEpoch(checked).toString(Qt::ISODate)));
    if (checked > 0)
        return;
    const QString dataDir = Tarvo::dataDirectory();
    ServerSetup setup(Shell::programDir() + QStringLiteral("/server"), dataDir, this);
    const quint16 sslPort = setup.getNginxListenPort(true);
    QSettings virtoIni(dataDir + QStringLiteral("/virto.ini"), QSettings::IniFormat);
    const quint16 virtoPort =
        quint16(virtoIni.value(QStringLiteral("HTTP/port"), virtoIni.value(QStringLiteral("Virto/proxyPort"), 0)).toUInt() & 0xffff);
    if (virtoPort == 0 || sslPort == 0) {
        qWarning("TarvoWindow::checkSslRedirectPort() - can not determine correct ports (Virto: %u, SSL: %u)!",
                 unsigned(virtoPort), unsigned(sslPort));
        return;
    }
    if (!setup.setNginxVirtoPort(virtoPort, sslPort)) {
        qWarning("TarvoWindow::checkSslRedirectPort() - setNginxVirtoPort() FAILED!");
        return;
    }
    if (!GlobalSettings::variableSet(QStringLiteral("checkSslRedirectPort2"), QDateTime::currentSecsSinceEpoch())) {
        qWarning("TarvoWindow::checkSslRedirectPort() - variableSet() FAILED!");
        return;
    }
    QFile resource(QStringLiteral(":/conf/nginx.conf"));
    if (!resource.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("TarvoWindow::checkSslRedirectPort() - open file ':/conf/nginx.conf' FAILED!");
        return;
    }
    QString warning;
    const QByteArray bytes = NginxGateway::configForMachine(resource.readAll(), &warning);
    if (!warning.isEmpty())
        qWarning("TarvoWindow::checkSslRedirectPort() - the gateway's workers have no account of their own: %s",
                 qPrintable(warning));
    const QString target = dataDir + QStringLiteral("/gateway/conf/nginx.conf");
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qWarning("TarvoWindow::checkSslRedirectPort() - open file '%s' for write FAILED!", qPrintable(target));
        return;
    }
    if (out.write(bytes) < bytes.size()) {
        qWarning("TarvoWindow::checkSslRedirectPort() - write into file '%s' FAILED!", qPrintable(target));
        return;
    }
    out.close();
    // The configuration includes the media types; this platform's nginx keeps them apart.
    const QString types = QFileInfo(target).absolutePath() + QStringLiteral("/mime.types");
    if (!QFileInfo::exists(types) && QFileInfo::exists(QStringLiteral("/etc/nginx/mime.types")))
        QFile::copy(QStringLiteral("/etc/nginx/mime.types"), types);
    qInfo("TarvoWindow::checkSslRedirectPort() - nginx config '%s' rewrited", qPrintable(target));
}

void ConnectionWatch::restartVirtoService()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::restartVirtoService()");
    auto *thread = new QThread;
    auto *restarter = new ServiceRestarter(QStringLiteral("Virto"));
    restarter->debug = Tarvo::debugLevel() != 0;
    restarter->moveToThread(thread);
    connect(thread, &QThread::started, restarter, &ServiceRestarter::doRestartService);
    connect(thread, &QThread::finished, restarter, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(restarter, &ServiceRestarter::serviceRestarted, this, &ConnectionWatch::slotServiceRestarted);
    connect(restarter, &ServiceRestarter::serviceRestarted, thread, &QThread::quit);
    thread->start();
}

void ConnectionWatch::slotServiceRestarted(const QString &name, bool status)
{
    if (Tarvo::debugLevel())
        qDebug() << "TarvoWindow::slotServiceRestarted(" << name << (status ? "true" : "false") << ")";
}
