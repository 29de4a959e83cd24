/*
 * Imports attendance entries given as dash-separated fields, either as a text or as the name of a
 * photo file. checkFields parses the fields into members and checks the person and the day against
 * the database; only then does write store the entry from those members. setAllowedPeople has to
 * be called first, since an empty set turns everyone down. When a check or a statement fails,
 * m_errorText holds the reason.
 */
#include "entrancesrepo.h"

#include "timehelpers.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
// pidToUid is a database function that supplies the row's uid. An entry that meets an existing key
// updates that row instead of failing, and resets its del and face.
const char *const plainSql =
    "INSERT INTO inters_data (uid, iid, type, date, created, description, aid) VALUES(pidToUid(:pid), :iid, :type, "
    ":date, :created, :desc, :aid ) ON DUPLICATE KEY UPDATE date=VALUES(date), created=VALUES(created), "
    "description=VALUES(description), aid=VALUES(aid), del=0, face= NULL";
const char *const photoSql =
    "INSERT INTO inters_data (uid, iid, type, date, created, description, aid, photo) VALUES(pidToUid(:pid), :iid, "
    ":type, :date, :created, :desc, :aid , :photo)  ON DUPLICATE KEY UPDATE date=VALUES(date), created=VALUES(created), "
    "description=VALUES(description), aid=VALUES(aid), del=0, face= NULL";

// An unsigned decimal number with leading zeros and white space allowed.
bool number(const QString &text, uint *out)
{
    bool ok = false;
    *out = text.trimmed().toUInt(&ok, 10);
    return ok;
}
} // namespace

EntrancesRepo::EntrancesRepo(QObject *parent)
    : QObject(parent)
{
}

// Replaces the former set. Items that are no number are dropped without a message, so "4,x,9"
// allows 4 and 9.
void EntrancesRepo::setAllowedPeople(const QString &uids)
{
    m_allowed.clear();
    for (const QString &part : uids.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        uint uid = 0;
        if (number(part, &uid))
            m_allowed.insert(uid);
    }
}

// Needs at least four fields, which both import methods make sure of. The members are filled one
// after another, "0012" giving pid 12, so after a failure they may mix old and new values and must
// not be written.
bool EntrancesRepo::checkFields(const QStringList &f)
{
    const QDateTime when = QDateTime::fromString(f.at(0), QStringLiteral("yyyyMMddhhmmss"));
    if (!when.isValid() || when.toSecsSinceEpoch() == 0) {
        m_errorText = QStringLiteral("Invalid date-time format '%1'!").arg(f.at(0));
        return false;
    }
    m_date = when.toSecsSinceEpoch();
    if (!number(f.at(1), &m_pid) || m_pid == 0) {
        m_errorText = QStringLiteral("Invalid person ID '%1'!").arg(f.at(1));
        return false;
    }
    if (!number(f.at(2), &m_iid) || m_iid == 0) {
        m_errorText = QStringLiteral("Invalid interrupt ID '%1'!").arg(f.at(2));
        return false;
    }
    uint type = 0;
    if (!number(f.at(3), &type) || type > 1) {
        m_errorText = QStringLiteral("Invalid interrupt type '%1'!").arg(f.at(3));
        return false;
    }
    m_type = int(type);
    // Only people the administrator may see, and only days that are open.
    QSqlQuery q;
    // Gives a row only for a known person, with the lock of the day the entry falls on. A day
    // without an atten row gives NULL, which reads as 0 below and so counts as open.
    q.prepare(QStringLiteral("SELECT p.uid, (SELECT a.`lock` FROM atten a WHERE a.uid = p.uid AND a.`date` = ?) "
                             "FROM people p WHERE p.uid = pidToUid(?)"));
    q.addBindValue(qint64(tsDayStart(quint32(m_date))));
    q.addBindValue(m_pid);
    if (!q.exec()) {
        qCritical().noquote() << "EntrancesRepo - lock check failed! SQL ERROR:" << q.lastError().text();
        m_errorText = QStringLiteral("SQL ERROR: %1").arg(q.lastError().text());
        return false;
    }
    if (!q.next() || !m_allowed.contains(q.value(0).toUInt())) {
        m_errorText = QStringLiteral("Invalid person ID '%1'!").arg(f.at(1));
        return false;
    }
    if (q.value(1).toUInt() != 0) {
        m_errorText = QStringLiteral("Locked attendance '%1'!").arg(f.at(0));
        return false;
    }
    return true;
}

bool EntrancesRepo::write(const QByteArray &photo)
{
    const QString sql = QLatin1String(photo.isEmpty() ? plainSql : photoSql);
    QSqlQuery q;
    if (!q.prepare(sql)) {
        qCritical().noquote() << "EntrancesRepo - Prepare failed! ERROR:" << q.lastError().text() << "\nSQL:" << sql;
        m_errorText = QStringLiteral("Prepare failed! ERROR: %1\nSQL: %2").arg(q.lastError().text(), sql);
        return false;
    }
    q.bindValue(QStringLiteral(":pid"), m_pid);
    q.bindValue(QStringLiteral(":iid"), m_iid);
    q.bindValue(QStringLiteral(":type"), m_type);
    q.bindValue(QStringLiteral(":date"), quint32(m_date));
    q.bindValue(QStringLiteral(":created"), quint32(QDateTime::currentSecsSinceEpoch()));
    q.bindValue(QStringLiteral(":desc"), QStringLiteral("Import"));
    q.bindValue(QStringLiteral(":aid"), int(m_aid));
    // The plain statement has no :photo placeholder, so this is bound under the same condition
    // that chose the statement.
    if (!photo.isEmpty())
        q.bindValue(QStringLiteral(":photo"), photo);
    if (!q.exec()) {
        qCritical().noquote() << "SQl ERROR:" << q.lastError().text() << "\nSQL:" << sql;
        m_errorText = QStringLiteral("SQL ERROR: %1\nSQL: %2").arg(q.lastError().text(), sql);
        return false;
    }
    // The affected rows make an update of an existing row count as stored too.
    return q.lastInsertId().toLongLong() > 0 || q.numRowsAffected() > 0;
}

// Fields after the fourth are ignored, whereas importFile wants exactly five.
bool EntrancesRepo::importText(const QString &text)
{
    m_errorText.clear();
    const QStringList fields = text.split(QLatin1Char('-'));
    if (fields.size() < 4) {
        m_errorText = QStringLiteral("Invalid format '%1'!").arg(text);
        return false;
    }
    return checkFields(fields) && write(QByteArray());
}

bool EntrancesRepo::importFile(const QString &path)
{
    m_errorText.clear();
    const QStringList parts = QFileInfo(path).fileName().split(QLatin1Char('-'));
    // The fifth part only has to be there; its content is not looked at.
    if (parts.size() != 5) {
        m_errorText = QStringLiteral("Invalid format '%1'!").arg(path);
        return false;
    }
    if (!checkFields(parts))
        return false;
    QByteArray photo;
    QFile file(path);
    // An unreadable file does not stop the import: photo stays empty and the entry is stored
    // without one.
    if (file.open(QIODevice::ReadOnly))
        photo = file.readAll();
    else
        qWarning().noquote() << "EntrancesRepo - file" << path << "not readed!";
    return write(photo);
}
