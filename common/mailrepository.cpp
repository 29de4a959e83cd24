/*
 * Adds, reads back and requeues rows of the table emails. Each method asks database() for its
 * connection and reports failure through its return value after logging the SQL error. The two
 * writes run through SqlRetry::execShared, while loadMail executes its query directly. Conversions
 * made when binding in addMail are undone in loadMail, so the two must change together.
 */
#include "mailrepository.h"

#include "sqlretry.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <QtDebug>

MailRepository::MailRepository(QObject *parent) : QObject(parent)
{
}

void MailRepository::setDatabase(const QSqlDatabase &db)
{
    m_db = db;
    // This flag alone decides in database(): once set, even an invalid handle is used instead of
    // the default connection.
    m_dbSet = true;
}

QSqlDatabase MailRepository::database() const
{
    return m_dbSet ? m_db : QSqlDatabase::database();
}

int MailRepository::addMail(const MailRecord &mail)
{
    if (debugLevel)
        qDebug("MailRepository::addMail(from: %s, to: %s, subject: %s)", qPrintable(mail.from), qPrintable(mail.to),
               qPrintable(mail.subject));
    if (mail.from.isEmpty() || mail.to.isEmpty() || mail.subject.isEmpty())
        return 0;
    // The backquotes are needed because FROM and TO are reserved words. The creation time comes
    // from the database server's clock, and status is not listed, so the column's default applies.
    const QString sql = QStringLiteral(
        "INSERT INTO emails (type, `from`, `to`, subject, body, created, aid, uid, data) "
        "VALUES(:type, :from, :to, :subject, :body, UNIX_TIMESTAMP(), :aid, :uid, :data)");
    QSqlQuery q(database());
    if (!q.prepare(sql)) {
        qCritical("MailRepository::addMail() Prepare failed - ERROR: %s\n\nSQL:%s", qPrintable(q.lastError().text()),
                  qPrintable(sql));
        return -1;
    }
    // A null QChar must become SQL NULL; a QString built from it would be one character long,
    // holding U+0000.
    q.bindValue(QStringLiteral(":type"), mail.type.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(QString(mail.type)));
    q.bindValue(QStringLiteral(":from"), mail.from);
    q.bindValue(QStringLiteral(":to"), mail.to);
    q.bindValue(QStringLiteral(":subject"), mail.subject);
    q.bindValue(QStringLiteral(":body"), mail.body.toUtf8());
    q.bindValue(QStringLiteral(":aid"), mail.aid);
    // Person 0 is stored as NULL, which toUInt() in loadMail turns back into 0.
    q.bindValue(QStringLiteral(":uid"), mail.uid ? QVariant(mail.uid) : QVariant(QMetaType(QMetaType::UInt)));
    q.bindValue(QStringLiteral(":data"), mail.data);
    if (!SqlRetry::execShared(database(), q, "MailRepository::addMail()")) {
        qCritical("MailRepository::addMail() SQL ERROR: %s\n\nSQL:%s", qPrintable(q.lastError().text()), qPrintable(sql));
        return -1;
    }
    return q.lastInsertId().toInt();
}

MailRecord MailRepository::loadMail(quint32 mid)
{
    if (debugLevel)
        qDebug("MailRepository::loadMail(mid: %u)", mid);
    MailRecord r;
    // Every early return leaves mid at 0, which is how a caller tells a missing row or failed
    // query from a found mail.
    if (mid == 0)
        return r;
    QSqlQuery q(database());
    q.prepare(QStringLiteral("SELECT * FROM emails WHERE mid = ?"));
    q.addBindValue(mid);
    if (!q.exec()) {
        qCritical("MailRepository::loadMail() SQL ERROR: %s\n\nSQL:%s", qPrintable(q.lastError().text()),
                  qPrintable(q.lastQuery()));
        return r;
    }
    if (!q.next())
        return r;
    const QSqlRecord rec = q.record();
    // Looks columns up by name because SELECT * follows the table's column order; an unknown name
    // yields an invalid value, read as 0 or empty.
    auto v = [&](const char *name) { return q.value(rec.indexOf(QLatin1String(name))); };
    r.mid = v("mid").toUInt();
    r.created = v("created").toUInt();
    r.sent = quint16(v("sent").toUInt());
    r.done = v("done").toUInt();
    r.aid = v("aid").toUInt();
    r.uid = v("uid").toUInt();
    r.status = v("status").toString();
    r.from = v("from").toString();
    r.to = v("to").toString();
    r.subject = v("subject").toString();
    r.body = QString::fromUtf8(v("body").toByteArray());
    const QString type = v("type").toString();
    r.type = type.isEmpty() ? QChar() : type.at(0);
    r.data = v("data").toByteArray();
    return r;
}

bool MailRepository::resetMail(quint32 mid)
{
    if (debugLevel)
        qDebug("MailRepository::resetMail(mid: %u)", mid);
    if (mid == 0)
        return false;
    QSqlQuery q(database());
    // Clearing done makes loadMail report 0, its mark for a waiting mail; the sent column keeps
    // its value.
    q.prepare(QStringLiteral("UPDATE emails SET status = 'Q', done = NULL, apiID = NULL WHERE mid = ?"));
    q.addBindValue(mid);
    if (!SqlRetry::execShared(database(), q, "MailRepository::resetMail()")) {
        qCritical("MailRepository::resetMail() SQL ERROR: %s\n\nSQL:%s", qPrintable(q.lastError().text()),
                  qPrintable(q.lastQuery()));
        return false;
    }
    // An unknown mid is no SQL error: it affects zero rows and so gives false.
    return q.numRowsAffected() > 0;
}
