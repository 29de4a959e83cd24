#include "mailing.h"

#include "sqlretry.h"
#include "texthelpers.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

Mailing::Mailing(QObject *parent) : QObject(parent), timer(new QTimer)
{
    connect(timer, &QTimer::timeout, this, &Mailing::processQueue);
}

Mailing::~Mailing()
{
    timer->stop();
    timer->deleteLater();
}

void Mailing::initDB(const QSqlDatabase &database)
{
    if (debugLevel > 1)
        qDebug("Mailing::initDB(%s)", qPrintable(database.connectionName()));
    db = database;
}

bool Mailing::dbConnect()
{
    if (debugLevel)
        qDebug("Mailing::dbConnect() to %s", qPrintable(db.connectionName()));
    if (db.isOpen() || db.open())
        return true;
    if (db.lastError().isValid())
        qCritical("Mailing::dbConnect() to %s - SQL ERROR: %s", qPrintable(db.connectionName()),
                  qPrintable(db.lastError().text()));
    return false;
}

void Mailing::startQueue(int ms)
{
    interval = ms;
    timer->start(ms);
}

void Mailing::transportChanged()
{
    handedOver.clear();
    ready = true;
}

void Mailing::processQueue()
{
    if (debugLevel > 1)
        qDebug("Mailing::processQueue() #%u", ++callCount);
    if (busy) {
        qWarning("Mailing::processQueue() - stack is processing, this iteration is skipped!");
        return;
    }
    busy = true;
    if (stack.isEmpty()) {
        if (debugLevel > 1)
            qDebug("Mailing::processQueue() reading DB...");
        if (!dbConnect()) {
            qCritical("Mailing::processQueue() can't connect to TARVODB !");
        } else {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT * FROM emails WHERE done IS NULL AND apiID IS NULL ORDER BY created LIMIT 100"));
            while (q.next()) {
                const uint mid = q.value(QStringLiteral("mid")).toUInt();
                if (handedOver.contains(mid))
                    continue;
                const QString to = q.value(QStringLiteral("to")).toString().trimmed();
                const QString from = q.value(QStringLiteral("from")).toString().trimmed();
                // One address each, of the plain form: anything else (a second address, an
                // SMTP parameter, a header) would reach the envelope or the headers.
                if (!isValidEmail(to) || !isValidEmail(from)) {
                    qWarning("Mailing::processQueue() - mail %u not sent: an address is not of the form "
                             "name@domain (from: '%s', to: '%s')",
                             mid, qPrintable(from.simplified()), qPrintable(to.simplified()));
                    sentReply(mid, QStringLiteral("bad"), QString());
                    continue;
                }
                stack << QVariantHash{{QStringLiteral("mid"), mid},
                                      {QStringLiteral("from"), from},
                                      {QStringLiteral("to"), to},
                                      {QStringLiteral("subject"), q.value(QStringLiteral("subject")).toString()},
                                      {QStringLiteral("body"), q.value(QStringLiteral("body")).toByteArray()},
                                      {QStringLiteral("data"), q.value(QStringLiteral("data")).toByteArray()}};
            }
            if (!stack.isEmpty())
                QTimer::singleShot(500, this, &Mailing::processQueue);
            if (q.lastError().isValid())
                qCritical() << "Mailing::processQueue() SQL ERROR:" << q.lastError().text();
            if (debugLevel > 1)
                qDebug("Mailing::processQueue() Queued emails processing..");
            QSqlQuery c(db);
            c.exec(QStringLiteral("SELECT mid, apiID FROM emails WHERE status ='Q' AND apiID IS NOT NULL ORDER BY created LIMIT 100"));
            while (c.next())
                emit toCheck(c.value(0).toUInt(), c.value(1).toString());
            if (c.lastError().isValid())
                qCritical() << "Mailing::processQueue() SQL ERROR:" << c.lastError().text();
        }
    } else {
        if (debugLevel > 1)
            qDebug() << "Mailing::processQueue() Stack processing, emails:" << stack.size();
        if (!ready) {
            if (debugLevel)
                qWarning("Mailing::processQueue() - Stack processing (%i): waiting for reply", int(stack.size()));
        } else {
            timer->stop();
            do {
                const QVariantHash e = stack.takeFirst();
                ready = false;
                const uint mid = e.value(QStringLiteral("mid")).toUInt();
                handedOver.insert(mid);
                emit toSend(mid, e.value(QStringLiteral("from")).toString(), e.value(QStringLiteral("to")).toString(),
                            e.value(QStringLiteral("subject")).toString(), e.value(QStringLiteral("body")).toByteArray(),
                            e.value(QStringLiteral("data")).toByteArray());
            } while (!stack.isEmpty() && ready);
            timer->start(interval);
        }
    }
    busy = false;
}

void Mailing::sentReply(uint mid, QString status, QString apiID)
{
    if (debugLevel)
        qDebug() << "Mailing::sentReply() mid:" << mid << " status:" << status << " api ID:" << apiID;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QVariant id = apiID.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(apiID);
    QSqlQuery q(db);
    bool update = true;
    if (status == QLatin1String("sent")) {
        q.prepare(QStringLiteral("UPDATE emails SET sent = sent + 1, done = ?, status = 'S', apiID = ? WHERE mid = ?"));
        q.addBindValue(now);
    } else if (status == QLatin1String("neterror")) {
        update = false;
        if (debugLevel > 1)
            qWarning("Mailing::sentReply() :: neterror ");
    } else if (status == QLatin1String("error") || status == QLatin1String("bad") || status == QLatin1String("invalid")
               || status == QLatin1String("rejected")) {
        const QString letter = status == QLatin1String("error") ? QStringLiteral("E")
                               : status == QLatin1String("rejected") ? QStringLiteral("R")
                                                                     : QStringLiteral("B");
        q.prepare(QStringLiteral("UPDATE emails SET done = ?, status = '%1', apiID = ? WHERE mid = ?").arg(letter));
        q.addBindValue(now);
    } else if (status == QLatin1String("queued")) {
        q.prepare(QStringLiteral("UPDATE emails SET status = 'Q', apiID = ? WHERE mid = ?"));
    } else {
        update = false;
        qWarning() << "Mailing::sentReply() unimplemented status:" << status;
    }
    if (update) {
        q.addBindValue(id);
        q.addBindValue(mid);
        // A status lost to a deadlock would send the message again.
        if (!SqlRetry::exec(q, "Mailing::sentReply()"))
            qWarning() << (status == QLatin1String("queued") ? "Mailing::sentReply() MySQL ERROR: "
                                                             : "Mailing::sentReply() MySQL ERROR ")
                       << q.lastError().text();
    }
    // The message is answered: a later read may take its row again if it is still pending.
    if (handedOver.remove(mid))
        ready = true;
    else if (handedOver.isEmpty())
        ready = true;
}
