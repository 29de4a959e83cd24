#include "mailingpluginworker.h"

#include "builtinaddresses.h"
#include "mailing.h"
#include "mailingpluginclient.h"
#include "mailingpluginsmtpclient.h"
#include "mailsettings.h"
#include "tarvodbsettings.h"

#include <QAtomicInteger>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtDebug>

#include <limits>

#define W MAIL_WORKER_NAME ":%u:"

namespace {
QAtomicInteger<quint32> g_workers;

QString text(const QVariant &v)
{
    return v.userType() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
}

qint64 number(const QVariant &v)
{
    return text(v).trimmed().toLongLong();
}

// SMTP password as the settings form stores it: Base64 of its UTF-8 bytes.
QString password(const QVariant &v)
{
    QByteArray bytes = QByteArray::fromBase64(text(v).toLatin1());
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}
} // namespace

MailingPluginWorker::MailingPluginWorker(QObject *parent) : QObject(parent), id(++g_workers)
{
}

MailingPluginWorker::~MailingPluginWorker()
{
    if (debugLevel)
        qDebug(W " - DESTRUCT", id);
    if (apiClient)
        apiClient->deleteLater();
    if (smtpClient)
        smtpClient->deleteLater();
    delete mailing;
    mailing = nullptr;
    delete settings;
    if (db.isValid()) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

void MailingPluginWorker::setDB(const QSqlDatabase &database)
{
    m_connectionName = QStringLiteral("VIRTO.%1." MAIL_WORKER_NAME ".#%2.p0x%3")
                           .arg(database.databaseName())
                           .arg(id)
                           .arg(quintptr(this), 0, 16);
    if (debugLevel)
        qInfo(W "setDB(%s)", id, qPrintable(m_connectionName));
    source = database;
}

bool MailingPluginWorker::openOwnConnection()
{
    // Connections belong to the thread that makes them: the worker's own is made in its thread.
    if (!db.isValid()) {
        db = QSqlDatabase::contains(m_connectionName) ? QSqlDatabase::database(m_connectionName, false)
                                                      : QSqlDatabase::cloneDatabase(source, m_connectionName);
    }
    return db.isOpen() || db.open();
}

bool MailingPluginWorker::checkEmails()
{
    if (debugLevel)
        qInfo(W "checkEmails() - db: %s; thread: %p", id, qPrintable(source.databaseName()),
              static_cast<void *>(QThread::currentThread()));
    // A short-lived connection of the calling thread; the worker's own comes in start().
    const QString name = m_connectionName + QStringLiteral(".check");
    bool result = false;
    {
        QSqlDatabase check = QSqlDatabase::cloneDatabase(source, name);
        if (!check.open()) {
            if (check.lastError().isValid())
                qCritical(W "checkEmails() - can not open database! SQL ERROR: %s", id,
                          qPrintable(check.lastError().text()));
        } else {
            QSqlQuery q(check);
            q.prepare(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND TABLE_NAME = 'emails'"));
            q.addBindValue(check.databaseName());
            if (!q.exec()) {
                if (q.lastError().isValid())
                    qCritical(W "checkEmails() - SQL ERROR: %s", id, qPrintable(q.lastError().text()));
            } else if (q.next() && q.value(0).toInt() > 0) {
                result = true;
                QSqlQuery v(check);
                if (!v.exec(QStringLiteral("SELECT value FROM vars WHERE name = 'ver_db'"))) {
                    if (v.lastError().isValid())
                        qCritical(W "checkEmails() - SQL ERROR: %s", id, qPrintable(v.lastError().text()));
                } else if (v.next()) {
                    const QString ver = text(v.value(0));
                    if (ver < QLatin1String("17.04.04")) {
                        qWarning(W "checkEmails() - Database version is %s and minimal required is %s!", id,
                                 qPrintable(ver), "17.04.04");
                        result = false;
                    }
                }
                if (result) {
                    QSqlQuery c(check);
                    if (!c.exec(QStringLiteral("SELECT COUNT(*) FROM emails"))) {
                        if (c.lastError().isValid())
                            qCritical(W "checkEmails() - SQL ERROR: %s", id, qPrintable(c.lastError().text()));
                    } else if (c.next()) {
                        result = c.value(0).toLongLong() != 0;
                    }
                }
            }
            check.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

void MailingPluginWorker::setTimeInterval(const quint32 &ms)
{
    if (debugLevel > 1)
        qInfo(W "setTimeInterval(%u)", id, ms);
    interval = ms;
}

void MailingPluginWorker::start()
{
    if (debugLevel)
        qInfo(W "start()", id);
    const bool opened = openOwnConnection();
    settings = new TarvoDbSettings(db);
    const QList<QSslCertificate> ca = MailSettings::caCertificates();
    apiClient = new MailingPluginClient;
    apiClient->debugLevel = debugLevel;
    smtpClient = new MailingPluginSmtpClient;
    smtpClient->debugLevel = debugLevel;
    smtpClient->setCaCertificates(ca);
    mailing = new Mailing(this);
    mailing->setDebugLevel(debugLevel);
    mailing->initDB(db);
    if (!opened)
        qWarning(W "start() - database not opened! SQL ERROR: %s", id, qPrintable(db.lastError().text()));
#ifndef MAIL_MANDRILL
    reloadTimer = new QTimer(this);
    reloadTimer->setInterval(900000);
    connect(reloadTimer, &QTimer::timeout, this, &MailingPluginWorker::loadSettings);
#endif
    loadSettings();
    if (mailing->dbConnect()) {
        if (debugLevel > 1)
            qDebug(W "start() dbConnect SUCCESS", id);
        mailing->startQueue(int(interval));
    } else {
        qWarning(W "start() ERROR dbConnect", id);
    }
#ifdef MAIL_MANDRILL
    reloadTimer = new QTimer(this);
    reloadTimer->setInterval(900000);
    connect(reloadTimer, &QTimer::timeout, this, &MailingPluginWorker::loadSettings);
#endif
    reloadTimer->start();
}

bool MailingPluginWorker::settingsReadable()
{
    if (!db.isOpen() && !db.open())
        return false;
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT 1 FROM vars LIMIT 1"));
}

void MailingPluginWorker::loadSettings()
{
    if (debugLevel)
        qInfo(W "loadSettings()", id);
    QStringList keys{QStringLiteral("mailingType"), QStringLiteral("smtpHost"), QStringLiteral("smtpPort"),
                     QStringLiteral("smtpUser"), QStringLiteral("smtpPass"), QStringLiteral("smtpType"),
                     QStringLiteral("smtpMethod")};
#ifndef MAIL_MANDRILL
    keys << QStringLiteral("mailingUseReplyTo") << QStringLiteral("globalEmail")
         << QStringLiteral("mailingReloadSettingsInterval");
#endif
    const QMap<QString, QVariant> map = settings->variableGetMultiple(keys);
    if (map.isEmpty()) {
        if (debugLevel)
            qWarning(W "loadSettings() - data is empty!", id);
        // A failed read keeps the transport in use; only a readable table without the keys
        // means the default transport. Else a passing database error would switch an SMTP
        // site's mails to the HTTP API, a provider the site did not choose.
        if (!settingsReadable())
            return;
    } else {
        SmtpSettings s;
#ifndef MAIL_MANDRILL
        setGlobalEmail(map.contains(QStringLiteral("globalEmail")) ? text(map.value(QStringLiteral("globalEmail")))
                                                                   : BuiltinAddresses::mailSender());
        const qint64 reload = number(map.value(QStringLiteral("mailingReloadSettingsInterval"), QByteArray("60")));
        // At most the timer's longest interval: a larger value would wrap to a negative one,
        // which stops the timer, and the settings were never read again.
        reloadTimer->setInterval(reload < 10 ? 10000 : int(qMin<qint64>(reload, std::numeric_limits<int>::max() / 1000) * 1000));
        const QString useReplyTo = text(map.value(QStringLiteral("mailingUseReplyTo"))).trimmed();
        s.useReplyTo = !(useReplyTo.isEmpty() || useReplyTo == QLatin1String("0") || useReplyTo == QLatin1String("false"));
        s.globalEmail = globalEmail;
#endif
        s.host = text(map.value(QStringLiteral("smtpHost")));
        s.port = quint16(number(map.value(QStringLiteral("smtpPort"))));
        s.user = text(map.value(QStringLiteral("smtpUser")));
        s.pass = password(map.value(QStringLiteral("smtpPass")));
        s.type = int(number(map.value(QStringLiteral("smtpType"))));
        s.method = int(number(map.value(QStringLiteral("smtpMethod"))));
        setSmtpSettings(s);
    }
    setMailingType(quint8(number(map.value(QStringLiteral("mailingType")))));
}

#ifndef MAIL_MANDRILL
void MailingPluginWorker::setGlobalEmail(const QString &email)
{
    if (debugLevel)
        qInfo(W "setGlobalEmail(%s)", id, qPrintable(email));
    globalEmail = email;
}
#endif

void MailingPluginWorker::setSmtpSettings(const SmtpSettings &s)
{
    if (s == smtp)
        return;
    smtp = s;
    if (smtpClient)
        smtpClient->setSettings(smtp);
}

void MailingPluginWorker::setMailingType(quint8 type)
{
    if (debugLevel)
        qInfo(W "setMailingType(%i)", id, int(type));
    if (type == m_mailingType)
        return;
    for (const QMetaObject::Connection &c : qAsConst(wiring))
        disconnect(c);
    wiring.clear();
    if (type == 0) {
        apiClient->takeInUse();
        wiring << connect(mailing, &Mailing::toSend, apiClient, &MailingPluginClient::sendMail, Qt::QueuedConnection)
               << connect(mailing, &Mailing::toCheck, apiClient, &MailingPluginClient::checkMail, Qt::QueuedConnection)
               << connect(apiClient, &MailingPluginClient::sentDone, mailing, &Mailing::sentReply);
    } else if (type == 1) {
        wiring << connect(mailing, &Mailing::toSend, smtpClient, &MailingPluginSmtpClient::sendMail, Qt::QueuedConnection)
               << connect(smtpClient, &MailingPluginSmtpClient::sentDone, mailing, &Mailing::sentReply);
    } else {
        qWarning(W "setMailingType(%i) - mailing type is not implemented!", id, int(type));
    }
    m_mailingType = type;
    if (mailing)
        mailing->transportChanged();
}
