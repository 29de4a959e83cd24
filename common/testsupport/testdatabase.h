#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QtTest>

// Access to the private MariaDB server that the test run starts (see scripts/mariadb.sh).
namespace TestDb {

struct Server
{
    QString socket;
    QString host;
    int port = 0;
    QString user;
    QString password;
    QString timeZone;
};

// Reads the server description named by TARVO_TEST_DB_ENV; false (with a reason) when there is none.
bool server(Server *out, QString *why = nullptr);

// The NAME=value lines of a server.env, their values as the shell reads them.
QHash<QString, QString> readEnvFile(const QString &path);

// A MariaDB server of the test's own in `dir`, through scripts/mariadb.sh (`command` "start" or
// "stop"), with the database `name`; `sqlMode` empty: the server's default. False when the script
// failed. Its server.env in `dir` describes it.
bool ownServer(const QString &command, const QString &dir, const QString &name, const QString &sqlMode = QString());
// The database of a server ownServer() started, opened over TCP as `connectionName`, and the
// server as `server` describes one; on failure the connection is not open.
QSqlDatabase openOwnServer(const QString &dir, const QString &connectionName, Server *server = nullptr);

// Creates an empty database for this test program (an existing one of that name is dropped)
// and opens it as `connectionName`. The database is dropped when the program ends.
// On failure the returned connection is not open and lastError() says why.
QSqlDatabase create(const QString &name,
                    const QString &connectionName = QLatin1String(QSqlDatabase::defaultConnection));

// Opens one more connection to a database made by create(), e.g. for a second thread.
QSqlDatabase open(const QString &databaseName, const QString &connectionName);

// The real database name create() used for `name` (unique per process).
QString databaseName(const QString &name);

QString lastError();

// With CI=true a missing server fails the test instead of skipping it.
bool mustHaveDatabase();

// Runs a script of statements separated by ";" at line ends (no DELIMITER handling).
bool execScript(QSqlDatabase &db, const QString &script, QString *error = nullptr);

// Runs one statement with `binds`; a failure is logged with the statement.
bool exec(QSqlDatabase &db, const QString &sql, const QVariantList &binds = {});

// The first column of the first row as a number; -1 (logged) when the statement fails or
// gives no row.
qint64 scalar(QSqlDatabase &db, const QString &sql, const QVariantList &binds = {});

// While it lives, every commit of `victim`'s session fails with a lock wait timeout (1205), and
// the server rolls that transaction back: a second session holds the server's commit lock
// (BACKUP STAGE BLOCK_COMMIT) and the victim does not wait for it. The statements of a
// transaction still run; a statement outside one fails as well, as it commits. The lock holds
// every session's commits on the server, so keep it only around the call under test.
class CommitBlocker
{
public:
    explicit CommitBlocker(QSqlDatabase victim);
    ~CommitBlocker();
    CommitBlocker(const CommitBlocker &) = delete;
    CommitBlocker &operator=(const CommitBlocker &) = delete;

    // The lock is held and the victim will not wait; lastError() says why not.
    bool isActive() const { return m_active; }
    // Lets commits through again (also done by the destructor).
    void release();

private:
    QSqlDatabase m_victim;
    QString m_name;
    qint64 m_timeout = -1;
    bool m_active = false;
};

// Another session holds a person's calculation lock (the one a calculation holds while it
// writes him) until released, waiting up to `waitSeconds` for a calculation that holds it.
class CalcOwnerLock
{
public:
    CalcOwnerLock(const QString &databaseName, uint uid, int waitSeconds = 0);
    ~CalcOwnerLock();
    CalcOwnerLock(const CalcOwnerLock &) = delete;
    CalcOwnerLock &operator=(const CalcOwnerLock &) = delete;

    bool release();
    bool held = false;

private:
    QSqlDatabase m_db;
};

} // namespace TestDb

// Declares `var` as a fresh database for this test, or fails/skips the test.
#define TARVO_TEST_DATABASE(var, name)                                                          \
    QSqlDatabase var = TestDb::create(name);                                                    \
    do {                                                                                        \
        if (!var.isOpen()) {                                                                    \
            if (TestDb::mustHaveDatabase())                                                     \
                QFAIL(qPrintable(QStringLiteral("no test database: ") + TestDb::lastError()));  \
            QSKIP(qPrintable(QStringLiteral("no test database: ") + TestDb::lastError()));      \
        }                                                                                       \
    } while (0)
