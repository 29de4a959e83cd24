#include "mailrepository.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

MailRepository::MailRepository(QObject *parent) : QObject(parent) {}

void MailRepository::setDatabase(const QSqlDatabase &db)
{
    m_db = db;
    m_dbSet = true;
}

QSqlDatabase MailRepository::database() const
{
    return m_dbSet ? m_db : QSqlDatabase::database();
}

int MailRepository::addMail(const MailRecord &mail)
{
    if (debugLevel)
        qDebug().noquote() << QStringLiteral("MailRepository::addMail(from: %1, to: %2, subject: %3)")
                                  .arg(mail.from, mail.to, mail.subject);
    if (mail.from.isEmpty() || mail.to.isEmpty() || mail.subject.isEmpty())
        return 0;
    const QString sql = QStringLiteral(
        "INSERT INTO emails (type, `from`, `to`, subject, body, created, aid, uid, data) "
        "VALUES(:type, :from, :to, :subject, :body, UNIX_TIMESTAMP(), :aid, :uid, :data)");
    QSqlQuery q(database());
    if (!q.prepare(sql)) {
        qCritical().noquote() << "MailRepository::addMail() Prepare failed - ERROR:" << q.lastError().text()
                              << "\n\nSQL:" << sql;
        return -1;
    }
    q.bindValue(QStringLiteral(":type"), mail.type.isNull() ? QVariant(QMetaType(QMetaType::QString))
                                                            : QVariant(QString(mail.type)));
    q.bindValue(QStringLiteral(":from"), mail.from);
    q.bindValue(QStringLiteral(":to"), mail.to);
    q.bindValue(QStringLiteral(":subject"), mail.subject);
    q.bindValue(QStringLiteral(":body"), mail.body);
    q.bindValue(QStringLiteral(":aid"), mail.aid);
    q.bindValue(QStringLiteral(":uid"), mail.uid ? QVariant(mail.uid) : QVariant(QMetaType(QMetaType::UInt)));
    q.bindValue(QStringLiteral(":data"), mail.data);
    if (!q.exec()) {
        qCritical().noquote() << "MailRepository::addMail() SQL ERROR:" << q.lastError().text()
                              << "\n\nSQL:" << sql;
        return -1;
    }
    return q.lastInsertId().toInt();
}

MailRecord MailRepository::loadMail(quint32 mid)
{
    if (debugLevel)
        qDebug().noquote() << QStringLiteral("MailRepository::loadMail(mid: %1)").arg(mid);
    MailRecord rec;
    if (mid == 0)
        return rec;
    const QString sql = QStringLiteral("SELECT * FROM emails WHERE mid =%1").arg(mid);
    QSqlQuery q(database());
    if (!q.exec(sql)) {
        qCritical().noquote() << "MailRepository::loadMail() SQL ERROR:" << q.lastError().text()
                              << "\n\nSQL:" << sql;
        return rec;
    }
    if (!q.next())
        return rec;
    rec.mid = q.value(QStringLiteral("mid")).toUInt();
    const QString type = q.value(QStringLiteral("type")).toString();
    rec.type = type.isEmpty() ? QChar() : type.at(0);
    rec.status = q.value(QStringLiteral("status")).toString();
    rec.from = q.value(QStringLiteral("from")).toString();
    rec.to = q.value(QStringLiteral("to")).toString();
    rec.subject = q.value(QStringLiteral("subject")).toString();
    rec.body = QString::fromUtf8(q.value(QStringLiteral("body")).toByteArray());
    rec.created = q.value(QStringLiteral("created")).toUInt();
    rec.sent = quint16(q.value(QStringLiteral("sent")).toUInt());
    rec.done = q.value(QStringLiteral("done")).toUInt();
    rec.aid = q.value(QStringLiteral("aid")).toUInt();
    rec.uid = q.value(QStringLiteral("uid")).toUInt();
    rec.data = q.value(QStringLiteral("data")).toByteArray();
    return rec;
}

bool MailRepository::resetMail(quint32 mid)
{
    if (debugLevel)
        qDebug().noquote() << QStringLiteral("MailRepository::resetMail(mid: %1)").arg(mid);
    if (mid == 0)
        return false;
    const QString sql =
        QStringLiteral("UPDATE emails SET status = 'Q', done = NULL, apiID = NULL WHERE mid =%1").arg(mid);
    QSqlQuery q(database());
    if (!q.exec(sql)) {
        qCritical().noquote() << "MailRepository::resetMail() SQL ERROR:" << q.lastError().text()
                              << "\n\nSQL:" << sql;
        return false;
    }
    return q.numRowsAffected() > 0;
}
