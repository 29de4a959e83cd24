// The main window's hooks to the maker's online services and its support channels: proxy,
// holiday offer, send-for-check, failure and account-connection screens, remote support,
// about box, context help and the wizard entry points.
#include "tarvowindow.h"

#include "connectaccountwidget.h"
#include "currentadmin.h"
#include "daysofrest.h"
#include "dbhelper.h"
#include "dbloaders.h"
#include "dialogsendmerko.h"
#include "dwhelp.h"
#include "failwidget.h"
#include "filelog.h"
#include "globaldefaults.h"
#include "globalsettings.h"
#include "logparser.h"
#include "merkoclient.h"
#include "merkomanager.h"
#include "ostrel.h"
#include "ownerfile.h"
#include "processglobals.h"
#include "programlog.h"
#include "shellconfig.h"
#include "shellwidgets.h"
#include "texthelpers.h"
#include "timehelpers.h"
#include "uiservices.h"
#include "versioncheck.h"

#include <QAction>
#include <QApplication>
#include <QSqlQuery>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSettings>
#include <QTimer>
#include <QUrl>

namespace {

// The file name of the remote-support client beside the program ("support/remoteTool" in the
// ini file replaces it; only a name, the folder is always the program's).
const char kRemoteSupportClient[] = "TeamViewerQS";

} // namespace


// ---------------------------------------------------------------------------------------------
// Proxy

void TarvoWindow::setNetworkProxy()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::setNetworkProxy()");
    if (!m_ini->value(QStringLiteral("proxy/enabled"), false).toBool())
        return;
    QNetworkProxy proxy;
    switch (m_ini->value(QStringLiteral("proxy/type"), 3).toInt()) {
    case 1: proxy.setType(QNetworkProxy::Socks5Proxy); break;
    case 2: proxy.setType(QNetworkProxy::NoProxy); break;
    case 3: proxy.setType(QNetworkProxy::HttpProxy); break;
    case 4: proxy.setType(QNetworkProxy::HttpCachingProxy); break;
    case 5: proxy.setType(QNetworkProxy::FtpCachingProxy); break;
    default: proxy.setType(QNetworkProxy::DefaultProxy); break;
    }
    proxy.setHostName(m_ini->value(QStringLiteral("proxy/host")).toString());
    proxy.setPort(quint16(m_ini->value(QStringLiteral("proxy/port"), 0).toUInt()));
    if (Tarvo::debugLevel())
        qDebug() << "Using NetworkProxy, host:" << proxy.hostName() << " port:" << proxy.port();
    const QString user = m_ini->value(QStringLiteral("proxy/user")).toString();
    if (!user.isEmpty())
        proxy.setUser(user);
    // The password is applied, never logged.
    const QString pass = m_ini->value(QStringLiteral("proxy/pass")).toString();
    if (!pass.isEmpty())
        proxy.setPassword(pass);
    if (m_ini->value(QStringLiteral("proxy/setCapabilities"), false).toBool())
        proxy.setCapabilities(QNetworkProxy::TunnelingCapability | QNetworkProxy::ListeningCapability
                              | QNetworkProxy::CachingCapability | QNetworkProxy::HostNameLookupCapability);
    QNetworkProxy::setApplicationProxy(proxy);
    // The platform's own proxy configuration stands behind the default type.
    QNetworkProxyFactory::setUseSystemConfiguration(proxy.type() == QNetworkProxy::DefaultProxy);
}

// ---------------------------------------------------------------------------------------------
// Holiday offer

void TarvoWindow::ostrelHolidaysParsed(const QVariantList &holidays)
{
    if (Tarvo::debugLevel())
        qDebug() << "TarvoWindow::ostrelHolidaysParsed() count:" << holidays.size();
    m_ostrelHolidays = holidays;
}

void TarvoWindow::checkOstrelHolidays()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::checkOstrelHolidays()");
    if (m_ostrelHolidays.isEmpty())
        return;
    const int count = int(m_ostrelHolidays.size());
    const QString key = QStringLiteral("ostrelHolidaysNo-%1").arg(curAdmin.aid);
    const QString offer = QStringLiteral("%1_%2").arg(m_lastHolidayDate.toString(QStringLiteral("yyyy-MM-dd"))).arg(count);
    if (GlobalSettings::variableGet(key).toString() == offer) {
        if (Tarvo::debugLevel() > 1)
            qDebug("TarvoWindow::checkOstrelHolidays() - ignore because previously clicked No button");
        return;
    }
    if (!adminHasAccess(GuiHolidays) || curAdmin.status <= 1) {
        qWarning("TarvoWindow::checkOstrelHolidays() - access denied to write holidays!");
        return;
    }
    const auto answer = UiServices::instance()->message(
        this, QMessageBox::Question, tr("Nové sviatky pre import"),
        tr("V databáze Tarvo sa nachádzajú sviatky do %1, je možné naimportovať sviatky na ďalšie obdobie.\n\n"
           "Spustiť import sviatkov (%2)?")
            .arg(QLocale().toString(m_lastHolidayDate, QLocale::ShortFormat))
            .arg(count),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Ignore, QMessageBox::Yes);
    if (answer == QMessageBox::Ignore)
        return;
    if (answer == QMessageBox::No) {
        GlobalSettings::variableSet(key, offer);
        return;
    }
    const int n = DBHelper::importHolidays(m_ostrelHolidays);
    const QString title = tr("Import sviatkov");
    if (n < 1)
        UiServices::critical(this, title, tr("Import sviatkov zlyhal!"));
    else if (n == count)
        UiServices::information(this, title, tr("Všetky sviatky boli naimportované"));
    else
        UiServices::warning(this, title, tr("Bolo naimportovaných %1 z %2 sviatkov!").arg(n).arg(count));
    QCoreApplication::processEvents();
    if (n > 0)
        GlobalSettings::variableSet(QStringLiteral("needRecalculate"), true);
}

// ---------------------------------------------------------------------------------------------
// Send for check

int TarvoWindow::runDialog(QDialog *dialog)
{
    return execDialog ? execDialog(dialog) : dialog->exec();
}

void TarvoWindow::showSendMerkoDialog()
{
    showSendMerkoDialog(QString());
}

void TarvoWindow::showSendMerkoDialog(const QString &description)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::showSendMerkoDialog('%s')", qPrintable(description));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QPixmap picture = grab(rect());
    if (m_ini->contains(QStringLiteral("merko/host")))
        MerkoClient::setDefaultAddress(QStringLiteral("https"), m_ini->value(QStringLiteral("merko/host")).toString(),
                                       m_ini->value(QStringLiteral("merko/port"), 443).toInt());
    auto *manager = new MerkoManager(this);
    LogParser::setProgramFileLog(ProgramLog::fileLog());
    // The installation's online account; the token goes only into the request's header.
    manager->client()->setApiMail(m_ini->value(QStringLiteral("Account/email")).toString());
    manager->client()->apiToken = m_ini->value(QStringLiteral("Account/token")).toString();
    manager->screenshot = picture;
    manager->programVersion = QLatin1String(Shell::programVersion);
    manager->dbVersion = m_database->dbVersionText();
    manager->programStartTime = m_programStartTime;
    auto *dialog = new DialogSendMerko(this);
    dialog->setDescription(description);
    connect(dialog, &DialogSendMerko::startWork, manager, &MerkoManager::sendMerko);
    connect(manager, &MerkoManager::buildFinished, dialog, &DialogSendMerko::prepareDone);
    connect(manager, &MerkoManager::transferFinished, dialog, &DialogSendMerko::sendingDone);
    connect(manager, &MerkoManager::buildStarted, this, &TarvoWindow::merkoBuildStarted);
    connect(manager, &MerkoManager::buildFinished, this, &TarvoWindow::merkoBuildFinished);
    if (m_currentGuiState == GuiMonthlyOverview) {
        dialog->setType(QStringLiteral("attenmonth"));
        dialog->setModule(QStringLiteral("Kalvet"));
        const QVariantMap filter = m_filters.value(QStringLiteral("formdochmesprehlad")).toMap();
        manager->uid = filter.value(QStringLiteral("person")).toUInt();
        manager->firstMidnight = quint32(filter.value(QStringLiteral("firstMidnight")).toInt());
        manager->lastMidnight = quint32(filter.value(QStringLiteral("lastMidnight")).toInt());
        dialog->setInfoText(tr("Po kliknutí na tlačidlo 'Odoslať' sa dochádzkové data zamestnanca %1 za mesiac %2 odošlú na kontrolu technickej podpore.")
                                .arg(filter.value(QStringLiteral("personText")).toString(),
                                     filter.value(QStringLiteral("monthText")).toString()));
    } else {
        dialog->setType(QStringLiteral("global"));
        if (QWidget *central = centralWidget())
            dialog->setModule(QLatin1String(central->metaObject()->className()));
        dialog->setInfoText(tr("Po kliknutí na tlačidlo 'Odoslať' sa odošle hlásenie o probléme pracovníkom technickej podpory."));
    }
    QApplication::restoreOverrideCursor();
    if (runDialog(dialog) == QDialog::Accepted && Tarvo::debugLevel() > 1) {
        // Kept for support beside the logs, readable by the owner only: a picture of the screen
        // shows people's data, which the working folder would show to every user.
        const QString logs = Tarvo::dataDirectory() + QStringLiteral("/logs");
        const QString path = logs + QStringLiteral("/Merko-screenshot.png");
        if (!QDir().mkpath(logs) || !OwnerFile::prepare(path) || !picture.save(path, "PNG"))
            qWarning() << "TarvoWindow::showSendMerkoDialog() - screenshot not saved:" << path;
    }
    dialog->deleteLater();
    manager->deleteLater();
}

void TarvoWindow::merkoShortcutTriggered()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::merkoShortcutTriggered()");
    showSendMerkoDialog(QString());
}

void TarvoWindow::merkoBuildStarted()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::merkoBuildStarted()");
    FileLog *log = ProgramLog::fileLog();
    if (!log)
        return;
    m_savedFlushOnWrite = log->flushOnWrite();
    if (!m_savedFlushOnWrite)
        log->setFlushOnWrite(true);
    log->write(QString());
}

void TarvoWindow::merkoBuildFinished()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::merkoBuildFinished()");
    FileLog *log = ProgramLog::fileLog();
    if (log && log->flushOnWrite() != m_savedFlushOnWrite)
        log->setFlushOnWrite(m_savedFlushOnWrite);
}

void TarvoWindow::showDaysOfRestLeft()
{
    // Told once, to the first administrator with full rights who logs in.
    QSqlDatabase db = database();
    if (curAdmin.status < 2 || !db.isOpen())
        return;
    bool ok = false;
    const QList<DaysOfRest::LeftDay> days = DaysOfRest::takeUntoldLeftDays(db, uint(curAdmin.aid), &ok);
    if (!ok || days.isEmpty())
        return;
    // Kept days by date, with the month and the people it is locked for; edited days one a line.
    QStringList kept, edited;
    for (int i = 0; i < days.size();) {
        const DaysOfRest::LeftDay &d = days.at(i);
        const QDate day = DaysOfRest::dayOf(d.date);
        if (d.kind == DaysOfRest::EditedDayToCheck) {
            edited << QStringLiteral("%1  %2 (%3)").arg(day.toString(dateFormat()), d.person, d.name);
            ++i;
            continue;
        }
        QStringList people;
        int j = i;
        for (; j < days.size() && days.at(j).kind == d.kind && days.at(j).date == d.date; ++j) {
            if (!days.at(j).person.isEmpty())
                people << days.at(j).person;
        }
        QString line = QStringLiteral("%1  %2").arg(day.toString(dateFormat()), d.name);
        if (!people.isEmpty())
            line += QStringLiteral(" (%1: %2)").arg(day.toString(QStringLiteral("MM/yyyy")),
                                                    people.join(QStringLiteral(", ")));
        kept << line;
        i = j;
    }
    QStringList parts;
    if (!kept.isEmpty())
        // Any closure state keeps the day (checked and approved too), not only a locked one.
        parts << tr("Podľa zákona č. 241/1993 Z. z. v znení konsolidačných balíčkov tieto dni nie sú dňami "
                    "pracovného pokoja:\n\n%1\n\nSviatkom ostávajú len uvedeným zamestnancom v uvedenom mesiaci, "
                    "ktorý je pre nich v uzávierke uzavretý (skontrolovaný, schválený, zamknutý alebo blokovaný); "
                    "ich dochádzka toho mesiaca sa neprepočítala. Pre ostatných zamestnancov sú to bežné dni a ich "
                    "dochádzka sa prepočíta podľa zákona. Keď sa taký mesiac v uzávierke otvorí a prepočíta, deň "
                    "bude bežným dňom aj pre nich.")
                     .arg(kept.join(QLatin1Char('\n')));
    if (!edited.isEmpty())
        parts << tr("Tieto ručne upravené dni pripadli na zrušený deň pracovného pokoja. Ich fond a druh dňa sa "
                    "teraz riadia kalendárom a ručne zadané hodnoty ostali, no niektoré z nich už nemusia platiť "
                    "- skontrolujte ich:\n\n%1")
                     .arg(edited.join(QLatin1Char('\n')));
    UiServices::warning(this, tr("Dni pracovného pokoja"), parts.join(QStringLiteral("\n\n")));
}

// ---------------------------------------------------------------------------------------------
// Failure and account-connection screens

void TarvoWindow::showSplash()
{
    m_splash = new SplashScreenWidget(this);
    m_splash->setMaxProgress(8);
    m_splash->setProgress(0);
    setCentralWidget(m_splash);
    connect(this, &TarvoWindow::sigStatusMessage, m_splash, &SplashScreenWidget::setMessageText);
    connect(this, &TarvoWindow::incrementSplashProgress, m_splash, &SplashScreenWidget::incrementProgress);
    connect(this, &TarvoWindow::sigMigrateSteps, m_splash, &SplashScreenWidget::setMaxProgress2);
    connect(this, &TarvoWindow::sigMigrateProgress, m_splash, &SplashScreenWidget::setProgress2);
}

QWidget *TarvoWindow::createFailWidget()
{
    auto *fail = new FailWidget(this);
    connect(fail, &FailWidget::showSupportWindow, this, &TarvoWindow::showSupportWindow);
    return fail;
}

void TarvoWindow::showFailWidget()
{
    if (Tarvo::debugLevel())
        qDebug("showFailWidget");
    QWidget *fail = createFailWidget();
    replaceCentralWidget(fail);
    QCoreApplication::processEvents();
    showSendMerkoDialog(m_lastStatusMessage);
}

QWidget *TarvoWindow::createConnectAccountWidget()
{
    auto *widget = new ConnectAccountWidget(m_ini, this);
    connect(widget, &ConnectAccountWidget::done, this, &TarvoWindow::connectAccountDone);
    return widget;
}

void TarvoWindow::showConnectAccountWidget()
{
    if (Tarvo::debugLevel())
        qDebug("showConnectAccountWidget");
    QWidget *widget = createConnectAccountWidget();
    replaceCentralWidget(widget);
    QCoreApplication::processEvents();
}

void TarvoWindow::connectAccountDone()
{
    if (Tarvo::debugLevel())
        qDebug("connectAccountDone");
    showSplash();
    // Deferred: the account screen that sent the signal is deleted by the switch.
    QTimer::singleShot(0, this, &TarvoWindow::checkConfig);
}

// ---------------------------------------------------------------------------------------------
// Support, about box

void TarvoWindow::on_actionChat_triggered(bool checked)
{
    Q_UNUSED(checked)
    showSupportWindow();
}

void TarvoWindow::runTeamViewer()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::runTeamViewer()");
    QString name = QFileInfo(m_ini->value(QStringLiteral("support/remoteTool")).toString()).fileName();
    if (name.isEmpty())
        name = QLatin1String(kRemoteSupportClient);
    const QString path = QStringLiteral("%1/%2").arg(Shell::programDir(), name);
    // The remote-support client is a program of another platform: here it is found only when an
    // installer put one beside the program.
    const QFileInfo client(path);
    if (!client.isFile() || !client.isExecutable()
        || !UiServices::instance()->openUrl(QUrl::fromLocalFile(path))) {
        qWarning("TeamViewer NOT start!");
        UiServices::critical(this, tr("Spustenie vzdialenej podpory"), tr("Klienta vzdialenej podpory sa nepodarilo spustiť!"));
    }
}

void TarvoWindow::showSupportWindow()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::showSupportWindow()");
    UiServices::instance()->openUrl(supportTicketUrl());
}

void TarvoWindow::deleteSupportWindow()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::deleteSupportWindow()");
    if (actionChat)
        actionChat->setEnabled(true);
}

void TarvoWindow::deleteBeginningWindow()
{
    qDebug("TarvoWindow::deleteBeginningWindow()");
}

void TarvoWindow::on_actionOprograme_triggered()
{
    UiServices::information(this, tr("O programe Tarvo"),
                            QStringLiteral("Tarvo\n\n%1\n\n%2")
                                .arg(tr("Program na spracovanie dochádzky zamestnancov."),
                                     tr("Verzia: %1").arg(AppVersion::fullVersion().isEmpty()
                                                              ? QLatin1String(Shell::programVersion)
                                                              : AppVersion::fullVersion())));
}

// ---------------------------------------------------------------------------------------------
// Context help

void TarvoWindow::initDashboard()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::initDashboard()");
    setSkin(TarvoGlobals::defaultStyleSheet);
    if (!m_dwHelp) {
        m_dwHelp = new DWHelp(this);
        addDockWidget(Qt::RightDockWidgetArea, m_dwHelp);
        m_dwHelp->hide();
        connect(qApp, &QApplication::focusChanged, this, &TarvoWindow::focusChanged);
    }
}

void TarvoWindow::focusChanged(QWidget *oldW, QWidget *newW)
{
    Q_UNUSED(oldW)
    if (m_calc && recalcTimer()->isActive())
        recalcTimer()->start();
    if (m_dwHelp && newW) {
        m_dwHelp->setHelpTitle(newW->objectName());
        m_dwHelp->setHelpText(newW->whatsThis());
    }
}

// ---------------------------------------------------------------------------------------------
// Wizard entry points

bool TarvoWindow::startWizard(ushort wizardPage, bool quitOnFail)
{
    if (Tarvo::debugLevel())
        qDebug() << "TarvoWindow::startWizard(" << wizardPage << quitOnFail << ")";
    return false;
}

bool TarvoWindow::startWizard(ushort wizardPage)
{
    return startWizard(wizardPage, true);
}

bool TarvoWindow::startWizard()
{
    return startWizard(0, true);
}

void TarvoWindow::startWizard_repairDB()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::startWizard_repairDB()");
    startWizard(1, false);
}
