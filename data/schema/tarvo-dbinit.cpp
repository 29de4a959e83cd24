// Brings the central database to the newest schema and says what it did.
#include "schemasetup.h"
#include "tarvodbmigrator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTextStream>

// Runs in three stages: check the input, connect, then update and report. Exit code 2 means the
// database name or password file was unusable and no connection was tried, 1 means connecting or
// updating failed, and 0 means the schema is current.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarvo-dbinit"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Creates or updates the central Tarvo database."));
    parser.addHelpOption();
    const QCommandLineOption socket(QStringLiteral("socket"), QStringLiteral("Unix socket of the server."),
                                    QStringLiteral("path"));
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("Server host."), QStringLiteral("host"),
                                  QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Server port."), QStringLiteral("port"),
                                  QStringLiteral("3306"));
    const QCommandLineOption database(QStringLiteral("database"), QStringLiteral("Database name."),
                                      QStringLiteral("name"), QStringLiteral("tarvo"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("User name."), QStringLiteral("user"),
                                  QStringLiteral("tarvo"));
    const QCommandLineOption passwordFile(QStringLiteral("password-file"),
                                          QStringLiteral("File holding the password (owner-only)."),
                                          QStringLiteral("file"));
    parser.addOptions({socket, host, port, database, user, passwordFile});
    // Ends the process itself for --help or an unknown option, so nothing below runs in those
    // cases.
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString dbName = parser.value(database);
    // Checked before any connection is made; an empty name is refused too, as at least one
    // character is required.
    if (!SchemaSetup::isValidSchemaName(dbName)) {
        err << "tarvo-dbinit: invalid database name '" << dbName << "'\n";
        return 2;
    }
    QString password;
    if (parser.isSet(passwordFile)) {
        QFile f(parser.value(passwordFile));
        if (!f.open(QIODevice::ReadOnly)) {
            err << "tarvo-dbinit: cannot read the password file " << f.fileName() << "\n";
            return 2;
        }
        // Trimming removes the newline that usually ends such a file, but also any spaces at
        // either end of the password. Without the option the password stays empty.
        password = QString::fromUtf8(f.readAll()).trimmed();
    }

    // The connection is named, so it is not Qt's default one: a query built without this handle
    // would not reach it.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("dbinit"));
    db.setHostName(parser.value(host));
    db.setPort(parser.value(port).toInt());
    db.setDatabaseName(dbName);
    db.setUserName(parser.value(user));
    db.setPassword(password);
    // A given socket wins over --host, whose value is replaced here. The options must be set
    // before open(), since they have no effect on a connection that is already open.
    if (parser.isSet(socket)) {
        // The client library takes the socket only for the host "localhost".
        db.setHostName(QStringLiteral("localhost"));
        db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + parser.value(socket));
    }
    if (!db.open()) {
        err << "tarvo-dbinit: cannot connect to database '" << dbName << "': " << db.lastError().text() << "\n";
        return 1;
    }

    SchemaSetup::Report report;
    QString error;
    // The result is kept rather than acted on at once, so that the lines below still list what the
    // report holds when the run fails halfway.
    const bool ok = SchemaSetup::createCurrent(db, &report, &error);
    if (report.tablesCreated > 0)
        out << "tables created: " << report.tablesCreated << "\n";
    for (const QString &m : std::as_const(report.migrationsApplied))
        out << "migration applied: " << m << "\n";
    // Cuts the six characters of a ":/sql/" prefix: ":/sql/TARVODB.sql" would be shown as
    // "TARVODB.sql".
    for (const QString &s : std::as_const(report.seedsRun))
        out << "seed data: " << s.mid(6) << "\n";
    // "No update runs" only when this run had nothing to apply: a run that took the flag over
    // and applied the update said so as well.
    if (report.staleFlagCleared && report.migrationsApplied.isEmpty())
        out << "an interrupted update had left updateDbInProgress set; no update runs, the flag is cleared\n";
    else if (report.staleFlagCleared)
        out << "an interrupted update had left updateDbInProgress set; this run took the update over and "
               "finished it\n";
    // Independent of the stale flag above and not counted by upToDate(), so this line can appear
    // together with "is up to date".
    if (report.flagSetByHand)
        out << "updateDbInProgress is set with no update running (maintenance mode of the server page); "
               "left as it is\n";
    if (!ok) {
        err << "tarvo-dbinit: database '" << dbName << "' could not be updated: " << error << "\n";
        return 1;
    }
    // Clearing a stale flag alone already counts as a change, so such a run prints "is now at"
    // although no migration was applied. The name is read from the migration tracker again, not
    // taken from the report.
    if (report.upToDate())
        out << "database '" << dbName << "' is up to date (" << TarvoDbMigrator::lastAppliedMigration(db) << ")\n";
    else
        out << "database '" << dbName << "' is now at " << TarvoDbMigrator::lastAppliedMigration(db) << "\n";
    return 0;
}
