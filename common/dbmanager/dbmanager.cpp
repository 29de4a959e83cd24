/*
 * Keeps the process's database handles behind one mutex: the main database, the information
 * database with its table `schemas`, and a registered Qt connection per thread and token. Public
 * methods lock and then call private helpers that take no lock, because the mutex is not recursive
 * and a second lock would block forever. getDatabase() turns a token into a connection by way of
 * its `schemas` row. isInfoDB() only reports how the last ensureOpen() on the information handle
 * ended. Finished connection names are queued first and removed by a later call.
 */
#include "dbmanager.h"

#include "descriptors.h"
#include "sqlretry.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {
// With MYSQL_OPT_RECONNECT the client may reconnect by itself after a lost connection; the new
// session lacks the old one's temporary tables, session variables and open transaction.
// getDatabase() appends further options with a leading semicolon.
const char kTenantOptions[] = "MYSQL_OPT_RECONNECT=1;CLIENT_IGNORE_SPACE=1";
}

DBManager::DBManager() = default;

void DBManager::setTarvoDB(const QSqlDatabase &db)
{
    QMutexLocker lock(&mutex);
    if (debugLevel > 0)
        qDebug("DBManager::setTarvoDB(host: '%s', port: %i, database: '%s', connection: '%s')",
               qPrintable(db.hostName()), db.port(), qPrintable(db.databaseName()),
               qPrintable(db.connectionName()));
    tarvoDB = db;
    tarvoConnName = db.connectionName();
}

QSqlDatabase DBManager::getTarvoDB()
{
    QMutexLocker lock(&mutex);
    return tarvoDB;
}

void DBManager::setInfoDB(const QSqlDatabase &db)
{
    QMutexLocker lock(&mutex);
    if (debugLevel > 0)
        qDebug("DBManager::setInfoDB(host: '%s', port: %i, database: '%s', connection: '%s')",
               qPrintable(db.hostName()), db.port(), qPrintable(db.databaseName()),
               qPrintable(db.connectionName()));
    infoDB = db;
    // Must be set before ensureOpen() runs: that helper updates infoDBUsed only for a handle whose
    // connection name equals infoConnName, so the other order could leave the flag stale.
    infoConnName = db.connectionName();
    ensureOpen(infoDB);
}

QSqlDatabase DBManager::getInfoDB()
{
    QMutexLocker lock(&mutex);
    return infoDB;
}

bool DBManager::isInfoDB()
{
    QMutexLocker lock(&mutex);
    if (debugLevel > 1)
        qDebug("DBManager::isInfoDB(): %s", infoDBUsed ? "TRUE" : "FALSE");
    return infoDBUsed;
}

QString DBManager::tarvoConnectionName()
{
    QMutexLocker lock(&mutex);
    return tarvoConnName;
}

QString DBManager::infoConnectionName()
{
    QMutexLocker lock(&mutex);
    return infoConnName;
}

// Expects the mutex to be held, as it may write infoDBUsed. isOpen() reads the handle's own state
// and sends nothing to the server, so success does not prove that the server still answers.
bool DBManager::ensureOpen(QSqlDatabase &db)
{
    const bool ok = db.isOpen() || db.open();
    // The client library opens its socket without close-on-exec.
    Descriptors::markCloseOnExec();
    if (!ok)
        qWarning() << "DBManager:: database" << db.databaseName() << "can NOT open! ERROR:"
                   << db.lastError().text();
    if (!db.connectionName().isEmpty() && db.connectionName() == infoConnName)
        infoDBUsed = ok;
    return ok;
}

quint32 DBManager::tokensCount(bool active)
{
    QMutexLocker lock(&mutex);
    if (debugLevel > 0)
        qDebug("DBManager::tokensCount(%s)", active ? "TRUE" : "FALSE");
    if (!infoDB.isValid())
        return 0;
    QSqlQuery q(infoDB);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM `schemas` WHERE status = %1;").arg(active ? 1 : 0))) {
        qCritical() << "DBManager::tokensCount() - ERROR:" << q.lastError().text();
        return 0;
    }
    return q.next() ? q.value(0).toUInt() : 0;
}

static QStringList tokenList(QSqlQuery &q)
{
    QStringList tokens;
    while (q.next())
        tokens << q.value(0).toString();
    return tokens;
}

QStringList DBManager::loadTokens(uint limit, uint offset)
{
    QMutexLocker lock(&mutex);
    if (debugLevel > 0)
        qDebug("DBManager::loadTokens(limit: %u, offset: %u)", limit, offset);
    if (!ensureOpen(infoDB))
        return {};
    QSqlQuery q(infoDB);
    // MySQL reads LIMIT as offset, then count: loadTokens(10, 2) becomes LIMIT 2, 10 and skips two
    // tokens. sid settles the order of equal tokens, which keeps pages stable.
    if (!q.exec(QStringLiteral("SELECT token FROM `schemas` WHERE status = 1 ORDER BY token, sid LIMIT %1, %2;")
                    .arg(offset).arg(limit))) {
        qCritical() << "DBManager::loadTokens NOT load schemas from infoDB!\nERROR:" << q.lastError().text();
        return {};
    }
    return tokenList(q);
}

QStringList DBManager::loadTokens4Maintenance(quint16 limit)
{
    QMutexLocker lock(&mutex);
    if (debugLevel > 0)
        qDebug() << "DBManager::loadTokens4Maintenance(" << limit << ")";
    if (!ensureOpen(infoDB))
        return {};
    QSqlQuery q(infoDB);
    // At time 10000 a stamp of 9099 is due (9999 < 10000) and one of 9100 is not. NULL sorts first
    // in ascending order, so tenants never stamped lead, ordered among themselves by sid.
    if (!q.exec(QStringLiteral("SELECT token FROM `schemas` WHERE status = 1 AND (maintenance IS NULL OR "
                               "maintenance + 900 < UNIX_TIMESTAMP()) ORDER BY maintenance, sid LIMIT %1;")
                    .arg(limit))) {
        qCritical() << "DBManager:: NOT load schemas for maintenance from infoDB!\nERROR:" << q.lastError().text();
        return {};
    }
    return tokenList(q);
}

QStringList DBManager::loadTokens4Recalculate(quint16 limit)
{
    QMutexLocker lock(&mutex);
    if (debugLevel > 0)
        qDebug() << "DBManager::loadTokens4Recalculate(" << limit << ")";
    if (!ensureOpen(infoDB))
        return {};
    QSqlQuery q(infoDB);
    // No age limit applies here; the tenants stamped longest ago come first, after those never
    // stamped. The rotation depends on setRecalc(), which moves a tenant to the end; without it
    // the same tenants fill the limit again.
    if (!q.exec(QStringLiteral("SELECT token FROM `schemas` WHERE status = 1 ORDER BY recalc, sid LIMIT %1;")
                    .arg(limit))) {
        qCritical() << "DBManager:: NOT load schemas for recalculate from infoDB!\nERROR:" << q.lastError().text();
        return {};
    }
    return tokenList(q);
}

QString DBManager::tokenForName(const QString &dbName)
{
    QMutexLocker lock(&mutex);
    if (!ensureOpen(infoDB))
        return {};
    QSqlQuery q(infoDB);
    q.prepare(QStringLiteral("SELECT token FROM `schemas` WHERE status = 1 AND name = :name LIMIT 1"));
    q.bindValue(QStringLiteral(":name"), dbName);
    if (!q.exec()) {
        qCritical() << "DBManager:: NOT load scheme from infoDB!\nERROR:" << q.lastError().text();
        return {};
    }
    return q.next() ? q.value(0).toString() : QString();
}

bool DBManager::isTenantToken(const QString &token, bool *read)
{
    QMutexLocker lock(&mutex);
    // An empty token or an absent information database is a definite no, so *read stays true for
    // that return.
    if (read)
        *read = true;
    if (token.isEmpty() || !infoDB.isValid())
        return false;
    // From here until the query has succeeded, a false result means only that the question went
    // unanswered, which the caller learns from *read.
    if (read)
        *read = false;
    if (!ensureOpen(infoDB))
        return false;
    QSqlQuery q(infoDB);
    q.prepare(QStringLiteral("SELECT token FROM `schemas` WHERE status = 1 AND token = :token"));
    q.bindValue(QStringLiteral(":token"), token);
    if (!q.exec()) {
        qCritical() << "DBManager:: NOT check token" << tokenId(token) << "in infoDB!\nERROR:" << q.lastError().text();
        return false;
    }
    if (read)
        *read = true;
    // The column's collation ignores case and trailing blanks: only the exact token counts.
    while (q.next())
        if (q.value(0).toString() == token)
            return true;
    return false;
}

bool DBManager::setRecalc(const QString &token)
{
    QMutexLocker lock(&mutex);
    if (!ensureOpen(infoDB))
        return false;
    QSqlQuery q(infoDB);
    q.prepare(QStringLiteral("UPDATE `schemas` SET recalc = UNIX_TIMESTAMP() WHERE status = 1 AND token = :token"));
    q.bindValue(QStringLiteral(":token"), token);
    if (!SqlRetry::execShared(infoDB, q, "DBManager::setRecalc()")) {
        qCritical() << "DBManager:: cannot set recalc of " << tokenId(token) << "!\nERROR:" << q.lastError().text();
        return false;
    }
    return q.numRowsAffected() > 0;
}

bool DBManager::setMaintenance(const QString &token)
{
    QMutexLocker lock(&mutex);
    // An entry of 5000 ms gives a threshold of 6000: a call at 6000 returns true without a
    // statement, one at 6001 goes to the database. A token without an entry gets 1000, long past
    // in epoch time.
    const qint64 threshold = lastMaintenanceStamp.value(token, 0) + 1000;
    if (QDateTime::currentMSecsSinceEpoch() <= threshold)
        return true;
    if (!ensureOpen(infoDB))
        return false;
    QSqlQuery q(infoDB);
    q.prepare(QStringLiteral("UPDATE `schemas` SET maintenance = UNIX_TIMESTAMP() WHERE status = 1 AND token = :token"));
    q.bindValue(QStringLiteral(":token"), token);
    bool ok = SqlRetry::execShared(infoDB, q, "DBManager::setMaintenance()");
    if (!ok)
        qCritical() << "DBManager:: cannot set maintenance for token" << tokenId(token) << "!\nERROR:"
                    << q.lastError().text();
    else
        ok = q.numRowsAffected() > 0;
    lastMaintenanceStamp.insert(token, QDateTime::currentMSecsSinceEpoch());
    return ok;
}

TenantSchema DBManager::loadSchema(const QString &token)
{
    TenantSchema schema;
    if (!ensureOpen(infoDB))
        return schema;
    QSqlQuery q(infoDB);
    q.prepare(QStringLiteral("SELECT token, name, user, pass FROM `schemas` WHERE status = 1 AND token = :token LIMIT 1"));
    q.bindValue(QStringLiteral(":token"), token);
    if (!q.exec()) {
        qCritical() << "DBManager:: NOT load scheme from infoDB!\nERROR:" << q.lastError().text();
        return schema;
    }
    if (q.next()) {
        schema.token = q.value(0).toString();
        schema.name = q.value(1).toString();
        schema.user = q.value(2).toString();
        // The column holds Base64. The password ends at the first zero byte of the decoded data,
        // so "abc", zero, "junk" gives "abc"; without one indexOf() returns -1 and nothing is cut.
        QByteArray pass = QByteArray::fromBase64(q.value(3).toByteArray());
        const int zero = pass.indexOf('\0');
        if (zero >= 0)
            pass.truncate(zero);
        schema.pass = QString::fromUtf8(pass);
    }
    return schema;
}

QString DBManager::tokenId(const QString &token)
{
    if (token.isEmpty())
        return QString();
    const QByteArray hash = QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256);
    return QLatin1Char('t') + QString::fromLatin1(hash.toHex().left(15));
}

// The same in every deliverable, the Mandrill mail plug-in's too: a name of the token alone would
// give one connection to every thread that asks, which Qt's SQL module does not allow.
QString DBManager::threadConnectionName(const QString &token)
{
    const auto id = reinterpret_cast<quintptr>(QThread::currentThreadId());
    // The two-argument arg() fills both places in one pass: %1 is the token id, %2 the thread id.
    // Thread 0x1a2b gets "0x1a2b_dbc_t" and 15 more digits.
    return QStringLiteral("%2_dbc_%1").arg(tokenId(token), QStringLiteral("0x") + QString::number(id, 16));
}

QSqlDatabase DBManager::getDatabase(const QString &token)
{
    if (debugLevel > 1)
        qDebug("DBManager::getDatabase(%s)", qPrintable(tokenId(token)));
    QMutexLocker lock(&mutex);
    if (token.isEmpty())
        return tarvoDB;
    const QString name = threadConnectionName(token);
    if (QSqlDatabase::contains(name)) {
        // The false keeps the lookup from opening the connection. Qt answers with an invalid
        // handle when the connection belongs to another thread, which leads to the removal below.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isValid()) {
            // Reopening uses the credentials kept in the registration and does not read `schemas`
            // again. If it fails, the handle returned is valid but closed.
            if (!db.isOpen()) {
                db.open();
                Descriptors::markCloseOnExec();
            }
            return db;
        }
        // Left by a finished thread whose identifier the system has given to this one.
        QSqlDatabase::removeDatabase(name);
    }

    const TenantSchema schema = loadSchema(token);
    // loadSchema() leaves the fields empty on an error or a missing row, and a row lacking one of
    // the three is treated alike. Testing before addDatabase() means no name is registered for
    // such a token.
    if (schema.name.isEmpty() || schema.user.isEmpty() || schema.pass.isEmpty())
        return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), true);

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
    db.setHostName(infoDB.hostName());
    db.setPort(infoDB.port());
    db.setDatabaseName(schema.name);
    db.setUserName(schema.user);
    db.setPassword(schema.pass);
    // The information database may be reached through a socket; tenants live on the same server.
    QString options = QLatin1String(kTenantOptions);
    // Only the socket is carried over, not the other options: from "A=1; UNIX_SOCKET=/tmp/s" the
    // loop appends ";UNIX_SOCKET=/tmp/s", without the blank.
    const QStringList infoOptions = infoDB.connectOptions().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &o : infoOptions)
        if (o.trimmed().startsWith(QLatin1String("UNIX_SOCKET=")))
            options += QLatin1Char(';') + o.trimmed();
    db.setConnectOptions(options);
    // The name stays registered when this fails, so the thread's next call for the token takes the
    // branch above and tries open() again.
    const bool opened = db.open();
    Descriptors::markCloseOnExec();
    if (opened)
        return db;
    qWarning() << "DBManager:: database" << schema.name << "(token:" << tokenId(token) << ") NOT OPEN!";
    if (db.lastError().isValid())
        qWarning() << "SQL ERROR:" << db.lastError().text();
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), true);
}

bool DBManager::isMasterName(const QString &name) const
{
    return name == tarvoConnName || name == infoConnName
        || name == QLatin1String("VIRTO.TARVODB")
        || name == QLatin1String(QSqlDatabase::defaultConnection);
}

// Only queues the name. Before removeUnusedConnections() runs, the owner has to close the
// connection and give up its handles: open connections are passed over, and Qt warns when a
// removed one is still referenced.
void DBManager::addUnusedConnection(const QString &connectionName)
{
    QMutexLocker lock(&mutex);
    if (!unusedConnectionsEnabled)
        return;
    if (debugLevel > 0)
        qDebug() << "DBManager::addUnusedConnection(" << connectionName << ")";
    // Tested before isMasterName(), because tarvoConnName is empty until setTarvoDB() has run and
    // would match an empty name, logging a needless warning.
    if (connectionName.isEmpty())
        return;
    if (isMasterName(connectionName)) {
        qWarning() << "DBManager::addUnusedConnection() Master connection" << connectionName
                   << "cannot add to unused connections!";
        return;
    }
    unusedConnections << connectionName;
}

// Switching off forgets the queued names but leaves their connections registered, so switching on
// again starts with an empty list.
void DBManager::setUnusedConnectionsEnabled(bool enabled)
{
    QMutexLocker lock(&mutex);
    if (enabled == unusedConnectionsEnabled)
        return;
    if (debugLevel > 0)
        qDebug() << "DBManager::setUnusedConnectionsEnabled(" << (enabled ? "true" : "false") << ")";
    unusedConnectionsEnabled = enabled;
    if (!enabled)
        unusedConnections.clear();
}

void DBManager::removeUnusedConnections()
{
    QMutexLocker lock(&mutex);
    if (!unusedConnectionsEnabled)
        return;
    if (debugLevel > 1)
        qDebug() << "DBManager::removeUnusedConnections() - master connections:" << tarvoConnName
                 << infoConnName << QSqlDatabase::defaultConnection;
    // Each name leaves the list before it is judged, so one that is passed over is not tried again
    // until it is handed in anew.
    while (!unusedConnections.isEmpty()) {
        const QString name = unusedConnections.takeFirst();
        // Checked a second time because setTarvoDB() or setInfoDB() may have made the name a
        // master since it was queued.
        if (isMasterName(name)) {
            qWarning() << "DBManager::removeUnusedConnections() - cannot remove master connection" << name;
            continue;
        }
        if (!QSqlDatabase::contains(name))
            continue;
        // The temporary handle ends with this condition, so it no longer references the connection
        // when removeDatabase() runs below; false keeps the check from opening it.
        if (QSqlDatabase::database(name, false).isOpen()) {
            qWarning() << "DBManager::removeUnusedConnections() - can't remove active connection" << name;
            continue;
        }
        if (debugLevel > 0)
            qDebug() << "DBManager::removeUnusedConnections() - removing:" << name;
        QSqlDatabase::removeDatabase(name);
    }
}
