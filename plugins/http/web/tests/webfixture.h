#pragma once

#include "testdatabase.h"
#include "virtoprocess.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// A test database with the schema and the web's people and administrators, and the service
// running on it with the build's plug-ins.
//   administrators: admin (aid 1, the seeded system administrator: every person, Admin-1),
//   boss (aid 5, status 2, perms 3, Secret-1, boss@firma.sk; people 101 with request right, 104),
//   reader (6, status 1, Reader-1), gone (7, Gone-pass1), limited (8, Limit-1),
//   noperm (9, perms 1 without the attendance pages, Noperm-1; person 101)
//   the web terminal (tid 50) takes people 101 and 104 and the interruption 1
//   employees: 101/pid 1001 emp-pass1 (surname a script payload), 102/1002 employment ended,
//   103/1003 without password, 104/1004 old-pass4, 105/1005 "Other" (not boss's) other-pass5
class WebFixture
{
public:
    // Fails with a message in `error`.
    bool start(const QString &name, QString *error, const QByteArray &virtoIniExtra = QByteArray());
    // The same on an open, empty database of a server of the test's own.
    bool startOn(const QSqlDatabase &database, const TestDb::Server &server, QString *error,
                 const QByteArray &virtoIniExtra = QByteArray());
    void stop();
    // The browser checks' company: days of the month in each closure state, requestable types,
    // a day fund, mail addresses and tomorrow-but-one's catering menu.
    bool seedCompany(QString *error);

    QSqlDatabase db;
    VirtoProcess service;
    quint16 port = 0;
    // The plug-ins the service loads; empty: all that were built (TARVO_PLUGIN_DIR).
    QString pluginDir;
    // Statements run on the new database before the service starts (settings it reads once).
    QStringList setupBeforeStart;
};

// The rows the statements read, each row its values joined by commas, "--" after each statement;
// a failed statement gives its error alone. What a refused post must leave as it is.
QStringList tableRows(QSqlDatabase &db, const QList<const char *> &statements);
