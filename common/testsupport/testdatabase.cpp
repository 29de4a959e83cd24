/*
 * Gives tests databases on a MariaDB server that is already running, and sessions that hold locks
 * on it. server() reads the server's description from an environment file, connect() opens a named
 * Qt connection over its socket, and create() puts the two together to build an empty database.
 * Names that create() made are collected in a shared list, which dropCreated() works through when
 * the application object is destroyed. Failures to connect, create or lock leave their text in one
 * shared string that lastError() returns, so read it before the next call that may fail. The two
 * lock classes at the end each keep a connection of their own, because such locks belong to a
 * session.
 */
#include "testdatabase.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QRegularExpression>
#include <QTextStream>

namespace TestDb {
namespace {

QString g_lastError;
QStringList g_created;
QMutex g_mutex;
bool g_cleanupRegistered = false;

// A value as the shell reads it: single quotes and backslashes taken off (the writer's forms).
QString shellValue(const QString &text)
{
    // Quoted and unquoted pieces are joined as a shell joins them: 'it'\''s' gives it, then the
    // escaped quote, then s, so "it's". A quote that is never closed takes the rest of the text,
    // and a lone backslash at the very end is kept.
    QString value;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\'')) {
            const qsizetype end = text.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype stop = end < 0 ? text.size() : end;
            value += text.mid(i + 1, stop - i - 1);
            i = stop;
        } else if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            value += text.at(++i);
        } else {
            value += c;
        }
    }
    return value;
}

// The connection comes back even when it could not be opened, so callers must check isOpen(). An
// existing connection of the same name is removed first; copies of it held elsewhere stop working.
QSqlDatabase connect(const Server &s, const QString &database, const QString &connectionName)
{
    if (QSqlDatabase::contains(connectionName))
        QSqlDatabase::removeDatabase(connectionName);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName);
    db.setHostName(QStringLiteral("localhost"));
    db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + s.socket);
    db.setUserName(s.user);
    db.setPassword(s.password);
    if (!database.isEmpty())
        db.setDatabaseName(database);
    if (!db.open())
        g_lastError = db.lastError().text();
    return db;
}

// A database the server could not drop because its folder kept a file of an interrupted trigger
// write (errno 39, seen now and then under load): the stray backups are removed and the drop
// tried again. Only the private test server's own folder is touched, and only such files.
bool dropDatabase(QSqlQuery &q, const QString &dbName)
{
    const QString drop = QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(dbName);
    if (q.exec(drop))
        return true;
    // Only error 1010, a database folder that could not be removed, is worth the second try. Any
    // other error ends here.
    if (q.lastError().nativeErrorCode() != QLatin1String("1010") || !q.exec(QStringLiteral("SELECT @@datadir"))
        || !q.next())
        return false;
    // @@datadir is a path on the server's machine, so this works because the server runs on the
    // same one.
    QDir dir(QDir(q.value(0).toString()).filePath(dbName));
    const QStringList stray = dir.entryList({QStringLiteral("*.TRG-"), QStringLiteral("*.TRN-"),
                                             QStringLiteral("*.TRG~"), QStringLiteral("*.TRN~")},
                                            QDir::Files | QDir::Hidden);
    if (stray.isEmpty())
        return q.exec(drop);
    for (const QString &f : stray)
        dir.remove(f);
    qWarning("TestDb: %s kept %s after a drop; removed and dropped again", qPrintable(dbName),
             qPrintable(stray.join(QStringLiteral(", "))));
    return q.exec(drop);
}

// Runs as a post routine of QCoreApplication, after the tests, and so reads the server description
// anew and opens its own connection. A failed drop does not stop the drops that follow.
void dropCreated()
{
    Server s;
    if (!server(&s))
        return;
    // The inner block ends the life of the query and the connection object before
    // removeDatabase(), which warns and leaves queries unusable while a connection is still in
    // use.
    const QString conn = QStringLiteral("tarvo_testdb_cleanup");
    {
        QSqlDatabase db = connect(s, QString(), conn);
        if (db.isOpen()) {
            for (const QString &name : qAsConst(g_created)) {
                QSqlQuery q(db);
                dropDatabase(q, name);
            }
        }
    }
    QSqlDatabase::removeDatabase(conn);
}

} // namespace

// An unreadable file gives an empty hash, the same as a file without values. When a name occurs
// twice the later line wins.
QHash<QString, QString> readEnvFile(const QString &path)
{
    QHash<QString, QString> values;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return values;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        const int eq = line.indexOf(QLatin1Char('='));
        // eq <= 0 drops lines without "=" as well as lines with nothing before it. Only the first
        // "=" splits, so "A=b=c" gives the value "b=c".
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || eq <= 0)
            continue;
        values.insert(line.left(eq), shellValue(line.mid(eq + 1)));
    }
    return values;
}

// Blocks until the script ends, for two minutes at most; a script that cannot start, crashes, runs
// over that time or exits with another code than 0 counts as failed.
bool ownServer(const QString &command, const QString &dir, const QString &name, const QString &sqlMode)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARVO_DB_NAME"), name);
    if (!sqlMode.isEmpty())
        env.insert(QStringLiteral("TARVO_DB_SQL_MODE"), sqlMode);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("bash"), {qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/scripts/mariadb.sh"),
                                     command, dir});
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Goes over TCP with the port from the file, unlike connect(), which uses the socket. `server` is
// filled in before the connection is tried, so it is set even when opening fails.
QSqlDatabase openOwnServer(const QString &dir, const QString &connectionName, Server *server)
{
    const QHash<QString, QString> env = readEnvFile(dir + QStringLiteral("/server.env"));
    QFile password(env.value(QStringLiteral("TARVO_DB_PASSWORD_FILE")));
    Server own;
    own.host = QStringLiteral("127.0.0.1");
    own.port = env.value(QStringLiteral("TARVO_DB_PORT")).toInt();
    own.user = env.value(QStringLiteral("TARVO_DB_USER"));
    own.password = password.open(QIODevice::ReadOnly) ? QString::fromUtf8(password.readAll()).trimmed() : QString();
    own.timeZone = env.value(QStringLiteral("TARVO_DB_TZ"));
    if (server)
        *server = own;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName);
    db.setHostName(own.host);
    db.setPort(own.port);
    db.setDatabaseName(env.value(QStringLiteral("TARVO_DB_NAME")));
    db.setUserName(own.user);
    db.setPassword(own.password);
    if (!db.open())
        g_lastError = db.lastError().text();
    return db;
}

// `out` must not be null. It is left untouched when the result is false, and `why` is written only
// then. A password file that cannot be read still gives true; the trouble then shows when a
// connection is opened.
bool server(Server *out, QString *why)
{
    const QString path = qEnvironmentVariable("TARVO_TEST_DB_ENV");
    if (path.isEmpty()) {
        if (why)
            *why = QStringLiteral("TARVO_TEST_DB_ENV is not set (run the test through ctest)");
        return false;
    }
    const QHash<QString, QString> env = readEnvFile(path);
    if (env.value(QStringLiteral("TARVO_DB_SOCKET")).isEmpty()) {
        if (why)
            *why = QStringLiteral("no server description in %1").arg(path);
        return false;
    }
    out->socket = env.value(QStringLiteral("TARVO_DB_SOCKET"));
    out->host = env.value(QStringLiteral("TARVO_DB_HOST"));
    out->port = env.value(QStringLiteral("TARVO_DB_PORT")).toInt();
    out->user = env.value(QStringLiteral("TARVO_DB_USER"));
    out->timeZone = env.value(QStringLiteral("TARVO_DB_TZ"));
    QFile pw(env.value(QStringLiteral("TARVO_DB_PASSWORD_FILE")));
    if (pw.open(QIODevice::ReadOnly))
        out->password = QString::fromUtf8(pw.readAll()).trimmed();
    return true;
}

// With process id 4242, "calc-owner" becomes "t_calc_owner_4242". The cut to 40 characters keeps
// the whole below MariaDB's limit of 64 for a name. Cleaning also turns "%" into "_", so the
// second arg() cannot find a place marker inside the name.
QString databaseName(const QString &name)
{
    QString clean;
    for (const QChar c : name)
        clean += (c.isLetterOrNumber() || c == QLatin1Char('_')) ? c : QLatin1Char('_');
    return QStringLiteral("t_%1_%2").arg(clean.left(40)).arg(QCoreApplication::applicationPid());
}

// Dropping and creating go through a short-lived connection without a database; the one returned
// is opened afterwards on the new database. Calling this twice with one `name` in the same process
// throws away the first call's data.
QSqlDatabase create(const QString &name, const QString &connectionName)
{
    Server s;
    QString why;
    if (!server(&s, &why)) {
        g_lastError = why;
        return QSqlDatabase();
    }
    const QString dbName = databaseName(name);
    const QString adminConn = QStringLiteral("tarvo_testdb_admin");
    bool ok = false;
    {
        QSqlDatabase admin = connect(s, QString(), adminConn);
        if (admin.isOpen()) {
            QSqlQuery q(admin);
            ok = dropDatabase(q, dbName)
                 && q.exec(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 "
                                          "COLLATE utf8mb4_unicode_ci").arg(dbName));
            if (!ok)
                g_lastError = q.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(adminConn);
    if (!ok)
        return QSqlDatabase();
    {
        // Creations in several threads share the list and the flag. The cleanup is registered
        // once, with the first database that was made, and a name made again is listed once.
        QMutexLocker lock(&g_mutex);
        if (!g_created.contains(dbName))
            g_created << dbName;
        if (!g_cleanupRegistered) {
            g_cleanupRegistered = true;
            qAddPostRoutine(dropCreated);
        }
    }
    return connect(s, dbName, connectionName);
}

// `databaseName` is the full name, as databaseName() builds it, not the short one given to
// create().
QSqlDatabase open(const QString &databaseName, const QString &connectionName)
{
    Server s;
    QString why;
    if (!server(&s, &why)) {
        g_lastError = why;
        return QSqlDatabase();
    }
    return connect(s, databaseName, connectionName);
}

QString lastError()
{
    return g_lastError;
}

bool mustHaveDatabase()
{
    const QString ci = qEnvironmentVariable("CI").toLower();
    return ci == QLatin1String("true") || ci == QLatin1String("1");
}

// Stops at the first failing statement; what ran before it stays in effect unless the caller has a
// transaction open.
bool execScript(QSqlDatabase &db, const QString &script, QString *error)
{
    // A ";" splits only when nothing but white space stands between it and the line end, so "a;
    // b;" on one line remains one piece. Quotes are not looked at: a ";" ending a line inside a
    // string splits there too.
    const QStringList parts = script.split(QRegularExpression(QStringLiteral(";\\s*\\n")),
                                           Qt::SkipEmptyParts);
    for (const QString &raw : parts) {
        const QString stmt = raw.trimmed();
        if (stmt.isEmpty())
            continue;
        QSqlQuery q(db);
        if (!q.exec(stmt)) {
            if (error)
                *error = q.lastError().text() + QStringLiteral(" in: ") + stmt.left(200);
            return false;
        }
    }
    return true;
}

namespace {

bool run(QSqlQuery &q, const QString &sql, const QVariantList &binds)
{
    q.prepare(sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (q.exec())
        return true;
    qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return false;
}

} // namespace

bool exec(QSqlDatabase &db, const QString &sql, const QVariantList &binds)
{
    QSqlQuery q(db);
    return run(q, sql, binds);
}

// A NULL in the first column reads as 0, and a real -1 looks like a failure, so choose statements
// for which neither matters.
qint64 scalar(QSqlDatabase &db, const QString &sql, const QVariantList &binds)
{
    QSqlQuery q(db);
    if (!run(q, sql, binds))
        return -1;
    if (!q.next()) {
        qWarning("%s: no row", qPrintable(sql));
        return -1;
    }
    return q.value(0).toLongLong();
}

// The victim's timeout is read first so that release() can put it back, then the second session
// takes the lock, and only then is the victim told not to wait. A failure on the way undoes the
// steps already taken and leaves the object inactive.
CommitBlocker::CommitBlocker(QSqlDatabase victim) : m_victim(victim)
{
    static QAtomicInt serial;
    // The serial number gives each blocker its own connection name; a shared one would make
    // connect() remove a connection still holding a lock.
    m_name = QStringLiteral("tarvo_testdb_commitblocker_%1").arg(serial.fetchAndAddRelaxed(1));
    QSqlQuery v(m_victim);
    if (!v.exec(QStringLiteral("SELECT @@SESSION.lock_wait_timeout")) || !v.next()) {
        g_lastError = v.lastError().text();
        return;
    }
    m_timeout = v.value(0).toLongLong();
    Server s;
    QString why;
    if (!server(&s, &why)) {
        g_lastError = why;
        return;
    }
    QSqlDatabase holder = connect(s, QString(), m_name);
    QSqlQuery h(holder);
    if (!holder.isOpen() || !h.exec(QStringLiteral("BACKUP STAGE START"))
        || !h.exec(QStringLiteral("BACKUP STAGE BLOCK_COMMIT"))) {
        if (holder.isOpen())
            g_lastError = h.lastError().text();
        release();
        return;
    }
    if (!v.exec(QStringLiteral("SET SESSION lock_wait_timeout = 0"))) {
        g_lastError = v.lastError().text();
        release();
        return;
    }
    m_active = true;
}

CommitBlocker::~CommitBlocker()
{
    release();
}

// Can be called again, and after a constructor that stopped early: a missing connection is
// skipped, and -1 in m_timeout means there is nothing to put back.
void CommitBlocker::release()
{
    m_active = false;
    if (QSqlDatabase::contains(m_name)) {
        {
            // false keeps Qt from opening the connection again if it is closed; a new session
            // would not hold the lock anyway.
            QSqlDatabase holder = QSqlDatabase::database(m_name, false);
            if (holder.isOpen()) {
                QSqlQuery h(holder);
                h.exec(QStringLiteral("BACKUP STAGE END"));
            }
            holder.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    if (m_timeout >= 0 && m_victim.isOpen()) {
        QSqlQuery v(m_victim);
        v.exec(QStringLiteral("SET SESSION lock_wait_timeout = %1").arg(m_timeout));
        m_timeout = -1;
    }
}

// The lock is tied to the session behind m_db, so it lasts until release() or until that
// connection closes. Check `held` after construction.
CalcOwnerLock::CalcOwnerLock(const QString &databaseName, uint uid, int waitSeconds)
{
    static QAtomicInt serial;
    m_db = open(databaseName, QStringLiteral("tarvo_testdb_calcowner_%1").arg(serial.fetchAndAddRelaxed(1)));
    QSqlQuery q(m_db);
    // Named locks are shared by the whole server, so part of a hash of the database name keeps
    // equal person ids in different databases apart.
    q.prepare(QStringLiteral("SELECT GET_LOCK(CONCAT('tarvo.calc.', LEFT(MD5(DATABASE()), 16), '.', ?), ?)"));
    q.addBindValue(uid);
    q.addBindValue(waitSeconds);
    // GET_LOCK gives 1 when the lock was taken, 0 when the wait ran out and NULL on an error; the
    // last two both read as 0 here.
    held = q.exec() && q.next() && q.value(0).toInt() == 1;
    if (!q.lastError().isValid() && !held)
        g_lastError = QStringLiteral("the calculation lock of person %1 is held elsewhere").arg(uid);
    else if (q.lastError().isValid())
        g_lastError = q.lastError().text();
}

CalcOwnerLock::~CalcOwnerLock()
{
    release();
    const QString name = m_db.connectionName();
    m_db.close();
    // m_db is itself a reference to the connection and has to be emptied before removeDatabase();
    // the name is fetched earlier for the same reason.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

// True means that the statement ran. The connection stays open and `held` keeps what the
// constructor found.
bool CalcOwnerLock::release()
{
    if (!m_db.isOpen())
        return false;
    QSqlQuery q(m_db);
    return q.exec(QStringLiteral("SELECT RELEASE_ALL_LOCKS()"));
}

} // namespace TestDb
