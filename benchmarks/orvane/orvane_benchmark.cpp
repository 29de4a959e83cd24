// The import of a foreign backlog: one poll of the reader that fetches every passage and
// writes it (with the people it creates), against plain inserts of the same passages on one
// connection into a central database that knows the people already.
//
//   TARVO_TEST_DB_ENV=build/testdb/server.env build/bin/orvane_benchmark [passages=20000] [people=1000]
// (start the private server first: scripts/mariadb.sh start build/testdb)
#include "importer.h"
#include "quenloclient.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Runs one statement and reports a failure itself, so callers need only the result. The text is
// cut to 200 characters because the multi-row inserts here run to thousands.
bool run(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    std::fprintf(stderr, "%s\n%s\n", qPrintable(sql.left(200)), qPrintable(q.lastError().text()));
    return false;
}

// Pure function of its arguments, so the reference loop gets the very times stored in the foreign
// history. Even i is a 7 o'clock arrival, odd i a 16 o'clock departure of the same day, and the
// minute comes from the person: i = 3 and person 61 give 20240302160100.
QString datum(int i, int person)
{
    // Twenty passages a person over twenty days: arrivals and departures.
    const QDateTime t(QDate(2024, 3, 1).addDays(i / 2), QTime(i % 2 ? 16 : 7, person % 60));
    return t.toString(QStringLiteral("yyyyMMddhhmmss"));
}

} // namespace

// Builds the foreign backlog and a reference database that already has the people, then times one
// poll of the reader and, after it, the same passages as single prepared inserts. The process
// succeeds only if the import wrote every passage and created every person.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int passages = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 20000;
    const int people = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 1000;
    // Whole passages per person, so passages should be a multiple of people: 25 for 10 people
    // would produce only 20 rows, and the count test at the end would return 1.
    const int each = passages / people;
    TestDb::Server server;
    QString why;
    if (!TestDb::server(&server, &why)) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return 2;
    }
    QSqlDatabase central = TestDb::create(QStringLiteral("orvane_bench"), QStringLiteral("central"));
    QSqlDatabase reference = TestDb::create(QStringLiteral("orvane_bench_ref"), QStringLiteral("reference"));
    QSqlDatabase foreign = TestDb::create(QStringLiteral("orvane_bench_quenlo"), QStringLiteral("foreign"));
    QString error;
    // The foreign database gets no schema here; its few tables are created by hand below.
    if (!central.isOpen() || !reference.isOpen() || !foreign.isOpen() || !SchemaSetup::createCurrent(central, &error)
        || !SchemaSetup::createCurrent(reference, &error)) {
        std::fprintf(stderr, "no databases: %s %s\n", qPrintable(TestDb::lastError()), qPrintable(error));
        return 2;
    }
    QSqlQuery count(central);
    count.exec(QStringLiteral("SELECT COUNT(iid) FROM inters"));
    const int inters = count.next() ? count.value(0).toInt() : 0;

    // The foreign backlog.
    if (!run(foreign, "CREATE TABLE history (id INT PRIMARY KEY, id_doch INT, pr INT, typ INT, datum CHAR(14), "
                      "vlozil VARCHAR(40), pozn VARCHAR(80), pridane DATETIME NULL)")
        || !run(foreign, "CREATE TABLE clovek (id_doch INT PRIMARY KEY, meno VARCHAR(30), priez VARCHAR(30), "
                         "titl VARCHAR(15), zam_od CHAR(8), zam_do CHAR(8))")
        || !run(foreign, "CREATE TABLE cards (id_doch VARCHAR(10), iclockmf BIGINT)")
        || !run(foreign, "CREATE TABLE prerusenia (id INT PRIMARY KEY)"))
        return 2;
    // Gives the foreign side as many interruption kinds, numbered from 1, as the central inters
    // table has rows.
    QStringList rows;
    for (int i = 1; i <= inters; ++i)
        rows << QStringLiteral("(%1)").arg(i);
    run(foreign, "INSERT INTO prerusenia VALUES " + rows.join(','));
    rows.clear();
    QStringList cards, refPeople;
    for (int p = 1; p <= people; ++p) {
        rows << QStringLiteral("(%1, 'Meno%1', 'Priezvisko%1', '', '20200101', '')").arg(1000 + p);
        cards << QStringLiteral("('%1', %2)").arg(1000 + p).arg(7000000 + p);
        // The reference knows the people beforehand, so its timing contains no creation of people,
        // unlike the import's.
        refPeople << QStringLiteral("(%1, 'Meno%1', 'Priezvisko%1', 1)").arg(1000 + p);
    }
    run(foreign, "INSERT INTO clovek VALUES " + rows.join(','));
    run(foreign, "INSERT INTO cards VALUES " + cards.join(','));
    run(reference, "INSERT INTO people (pid, name, surname, status) VALUES " + refPeople.join(','));
    int id = 0;
    // One statement per round holds one passage of each person, so ids rise person by person
    // within a round. The reference loop must nest the same way to arrive at the same ids.
    for (int i = 0; i < each; ++i) {
        rows.clear();
        for (int p = 1; p <= people; ++p)
            rows << QStringLiteral("(%1, %2, %3, %4, '%5', 'term', '', '2024-03-01 09:00:00')")
                        .arg(++id).arg(1000 + p).arg(p % 3).arg(i % 2).arg(datum(i, p));
        run(foreign, "INSERT INTO history VALUES " + rows.join(','));
    }

    // Lives until main returns and then deletes the directory with the settings files, which hold
    // the database password.
    QTemporaryDir data;
    qputenv("VIRTO_DATA_DIR", data.path().toUtf8());
    // The file is closed, and its content flushed, when f goes out of scope, so it is complete
    // before anything reads it.
    auto write = [&](const char *name, const QString &text) {
        QFile f(data.filePath(QLatin1String(name)));
        f.open(QIODevice::WriteOnly);
        f.write(text.toUtf8());
    };
    // The port fills %1 and the three strings then go in together, so a percent sign in the
    // password is not mistaken for a marker.
    write("virto.ini", QStringLiteral("[Quenlo]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\nfromDate=20240101\n")
                           .arg(server.port).arg(foreign.databaseName(), server.user, server.password));
    write("tarvo.ini", QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                           .arg(server.port).arg(central.databaseName(), server.user, server.password));

    QuenloClient reader;
    Importer writer;
    // No event loop runs in main, so the import depends on a direct call: with both objects in
    // this thread writeDB runs inside the emit, and the time of mTimeOut covers fetching and
    // writing together.
    QObject::connect(&reader, &QuenloClient::sendData, &writer, &Importer::writeDB);
    reader.initDB();
    if (!reader.dbConnect()) {
        std::fprintf(stderr, "foreign database not reached\n");
        return 2;
    }
    writer.initDB();
    QElapsedTimer timer;
    timer.start();
    reader.mTimeOut();
    const double importS = timer.elapsed() / 1000.0;
    QSqlQuery check(central);
    // People made by the import are recognised by their description.
    check.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM inters_data), (SELECT COUNT(*) FROM people WHERE description = 'Orvane')"));
    check.next();
    const int written = check.value(0).toInt(), created = check.value(1).toInt();

    // Reference: the same passages as plain prepared inserts on one connection.
    QSqlQuery uids(reference);
    // The uids were assigned by the database, so they are read back by pid, before the clock
    // starts.
    uids.exec(QStringLiteral("SELECT pid, uid FROM people"));
    QHash<int, int> uid;
    while (uids.next())
        uid.insert(uids.value(0).toInt(), uids.value(1).toInt());
    QSqlQuery ins(reference);
    // Prepared once and bound by position, so the addBindValue calls below must keep this column
    // order.
    ins.prepare(QStringLiteral("INSERT INTO inters_data (uid, iid, type, date, description, created) VALUES (?, ?, ?, ?, ?, ?)"));
    timer.restart();
    // Counting starts again so that each description names the same history id as the foreign row.
    id = 0;
    for (int i = 0; i < each; ++i)
        for (int p = 1; p <= people; ++p) {
            ++id;
            ins.addBindValue(uid.value(1000 + p));
            // The foreign pr runs from 0 to 2, the iid written here from 1 to 3.
            ins.addBindValue(p % 3 + 1);
            ins.addBindValue(i % 2);
            ins.addBindValue(QDateTime::fromString(datum(i, p), QStringLiteral("yyyyMMddhhmmss")).toSecsSinceEpoch());
            ins.addBindValue(QStringLiteral("term {Quenlo [history].id:%1} ").arg(id));
            ins.addBindValue(1709280000);
            if (!ins.exec()) {
                std::fprintf(stderr, "%s\n", qPrintable(ins.lastError().text()));
                return 1;
            }
        }
    const double plainS = timer.elapsed() / 1000.0;

    std::printf("backlog: %d passages of %d new people\n", passages, people);
    std::printf("import (fetch, %d people created, %d passages written): %.2f s, %.0f passages/s\n", created, written,
                importS, written / importS);
    std::printf("reference, plain inserts of the same passages:            %.2f s, %.0f passages/s\n", plainS,
                id / plainS);
    // Fewer or more rows than asked for both fail the run, so a fast but incomplete import can't
    // pass.
    return written == passages && created == people ? 0 : 1;
}
