/*
 * Reads, writes and deletes name/value rows of the table `vars` in VarsStore functions that take
 * the connection as an argument; the methods of TarvoDbSettings pass them the stored connection.
 * Writes and deletes go through SqlRetry, reads run once. A failed query ends as the default
 * value, false or an empty map. The connection has to be open before the first query, which
 * openDatabase() can do.
 */
#include "tarvodbsettings.h"

#include "sqlretry.h"
#include "varsstore_p.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

namespace VarsStore {
namespace {

// Inserts or overwrites in one statement. The update part needs a unique key on `name`; without
// one, each write would add another row.
const char kUpsert[] = "INSERT INTO vars (name, value) VALUES(:name, :value) "
                       "ON DUPLICATE KEY UPDATE value=VALUES(value);";

// A null `who` turns the log off; the error itself stays in `q` for the caller.
void logSqlError(const char *who, const char *operation, const QSqlQuery &q)
{
    if (!who)
        return;
    qCritical("%s::%s - SQL ERROR:", who, operation);
    qCritical().noquote() << q.lastError().text();
}

// Expects an executed query with the name in column 0 and the value in column 1. Should a name
// come twice, the later row wins.
QMap<QString, QVariant> rowsToMap(QSqlQuery &q)
{
    QMap<QString, QVariant> out;
    while (q.next())
        out.insert(q.value(0).toString(), q.value(1));
    return out;
}

} // namespace

// A row whose value is NULL counts as found and gives a null variant, not `def`.
QVariant get(const QSqlDatabase &db, const QString &key, const QVariant &def, const char *who)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT value FROM vars WHERE name = :name LIMIT 1"));
    q.bindValue(QStringLiteral(":name"), key);
    if (q.exec() && q.next())
        return q.value(0);
    // A missing key leaves no SQL error behind, so only a failed query is logged.
    if (q.lastError().isValid())
        logSqlError(who, "variableGet", q);
    return def;
}

bool set(const QSqlDatabase &db, const QString &key, const QVariant &value)
{
    QSqlQuery q(db);
    if (q.prepare(QLatin1String(kUpsert))) {
        q.bindValue(QStringLiteral(":name"), key);
        q.bindValue(QStringLiteral(":value"), value);
        // Run again after a deadlock or lock wait: the callers do not, and the value would be lost.
        if (SqlRetry::execShared(db, q, "variableSet"))
            return true;
    }
    // Reached after a failed prepare as well as a failed run.
    if (q.lastError().isValid())
        qCritical().noquote() << "variableSet ERROR:" << q.lastError().text();
    return false;
}

// False means either a failure or that no row matched; only the log tells them apart. With
// `prefix` and an empty key the pattern is "%", which empties the table.
bool del(const QSqlDatabase &db, const QString &key, bool prefix, const char *who)
{
    QSqlQuery q(db);
    if (prefix) {
        q.prepare(QStringLiteral("DELETE FROM vars WHERE name LIKE :name"));
        q.bindValue(QStringLiteral(":name"), key + u'%');
    } else {
        q.prepare(QStringLiteral("DELETE FROM vars WHERE name = :name"));
        q.bindValue(QStringLiteral(":name"), key);
    }
    // Run again after a deadlock or lock wait: the callers do not, and the keys would stay.
    if (SqlRetry::execShared(db, q, "variableDel"))
        return q.numRowsAffected() > 0;
    if (q.lastError().isValid())
        logSqlError(who, "variableDel", q);
    return false;
}

// Prepares once and binds anew for each entry. A failed entry does not stop the later ones, and
// entries already written stay. An empty map gives true if the prepare succeeds (0 of 0 written).
bool setMultiple(const QSqlDatabase &db, const QMap<QString, QVariant> &values)
{
    QSqlQuery q(db);
    if (!q.prepare(QLatin1String(kUpsert))) {
        qCritical().noquote() << "variableSet ERROR:" << q.lastError().text();
        return false;
    }
    const int attempts = SqlRetry::attemptsFor(db);
    int written = 0;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        q.bindValue(QStringLiteral(":name"), it.key());
        q.bindValue(QStringLiteral(":value"), it.value());
        // Each entry runs again after a deadlock or lock wait, as variableSet does.
        if (SqlRetry::exec(q, "variableSet", attempts))
            ++written;
        else if (q.lastError().isValid())
            qCritical().noquote() << "variableSet ERROR:" << q.lastError().text();
    }
    return written == values.size();
}

QMap<QString, QVariant> getMultiple(const QSqlDatabase &db, const QStringList &keys, const char *who, QSqlError *error)
{
    // Cleared before the early return, so an empty key list also reports success.
    if (error)
        *error = QSqlError();
    if (keys.isEmpty())
        return {};
    // One mark for each key, as a bound value cannot stand for a list: three keys give "IN
    // (?,?,?)".
    QStringList marks;
    marks.reserve(keys.size());
    for (int i = 0; i < keys.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name, value FROM vars WHERE name IN (%1)")
                  .arg(marks.join(u',')));
    // Positional binding: the values fill the marks in the order they are added.
    for (const QString &k : keys)
        q.addBindValue(k);
    if (!q.exec()) {
        if (error)
            *error = q.lastError();
        if (q.lastError().isValid())
            logSqlError(who, "variableGetMultiple", q);
        return {};
    }
    return rowsToMap(q);
}

QMap<QString, QVariant> getMultiple(const QSqlDatabase &db, const QString &prefix, const char *who)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name, value FROM vars WHERE name LIKE :name"));
    q.bindValue(QStringLiteral(":name"), prefix + u'%');
    if (!q.exec()) {
        if (q.lastError().isValid())
            logSqlError(who, "variableGetMultiple", q);
        return {};
    }
    return rowsToMap(q);
}

// The result is that of db.open() alone; the log depends on the connection's last error.
bool open(QSqlDatabase &db, const char *errorPrefix)
{
    const bool ok = db.open();
    if (db.lastError().isValid())
        qCritical().noquote() << errorPrefix << db.lastError().text();
    return ok;
}

} // namespace VarsStore

namespace {
const char kWho[] = "TarvoDbSettings";
}

TarvoDbSettings::TarvoDbSettings(const QSqlDatabase &db) : m_db(db) {}

// Later calls use the new connection; the former one is not closed here.
void TarvoDbSettings::setDatabase(const QSqlDatabase &db)
{
    m_db = db;
}

bool TarvoDbSettings::openDatabase()
{
    return VarsStore::open(m_db, "TarvoDbSettings Database Error:");
}

QVariant TarvoDbSettings::variableGet(const QString &key, const QVariant &defaultValue) const
{
    return VarsStore::get(m_db, key, defaultValue, kWho);
}

bool TarvoDbSettings::variableSet(const QString &key, const QVariant &value)
{
    return VarsStore::set(m_db, key, value);
}

bool TarvoDbSettings::variableDel(const QString &key, bool prefix)
{
    return VarsStore::del(m_db, key, prefix, kWho);
}

bool TarvoDbSettings::variableSetMultiple(const QMap<QString, QVariant> &values)
{
    return VarsStore::setMultiple(m_db, values);
}

QMap<QString, QVariant> TarvoDbSettings::variableGetMultiple(const QStringList &keys, QSqlError *error) const
{
    return VarsStore::getMultiple(m_db, keys, kWho, error);
}

QMap<QString, QVariant> TarvoDbSettings::variableGetMultiple(const QString &prefix) const
{
    return VarsStore::getMultiple(m_db, prefix, kWho);
}
