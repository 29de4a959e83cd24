// Imports 10,000 people from an XLSX employee workbook (read and write steps of the import) and
// refreshes the employee list of 10,000 people (list model and its text filter), each beside a
// plain reference measured in the same run on the same database.
//
//   TARVO_TEST_DB_ENV=build/testdb/server.env people_benchmark [people=10000]
// (start the private server first: scripts/mariadb.sh start build/testdb)

#include "currentadmin.h"
#include "globaldefaults.h"
#include "peopleimporter.h"
#include "peopleproxymodel.h"
#include "peoplesqlmodel.h"
#include "peopleworkbook.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariantList>

#include <cstdio>

using namespace PeopleWorkbook;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int people = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    QSqlDatabase db = TestDb::create(QStringLiteral("people_bench"));
    QString error;
    if (!db.isOpen() || !SchemaSetup::createCurrent(db, &error)) {
        std::fprintf(stderr, "no database: %s %s\n", qPrintable(TestDb::lastError()), qPrintable(error));
        return 1;
    }
    // Global state for the signed-in administrator, set before the importer and the list model are
    // used.
    curAdmin.aid = 1;
    curAdmin.status = 2;
    QSqlQuery q(db);
    q.exec(QStringLiteral("INSERT IGNORE INTO `groups` (gid, name, flexi) VALUES (1, 'Ranná', 0), (2, 'Nočná', 0)"));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("people.xlsx"));
    QList<ExportRow> rows;
    for (int i = 1; i <= people; ++i) {
        ExportRow r;
        r.pid = uint(i);
        r.name = QStringLiteral("Meno%1").arg(i);
        r.surname = QStringLiteral("Priezvisko%1").arg(i);
        // Every second person gets the group "Nová", which is not among the two inserted above, so
        // the import also has to deal with a new group. The branches and departments are likewise
        // only names, ten and five different ones.
        r.group = i % 2 ? QStringLiteral("Ranná") : QStringLiteral("Nová");
        r.branch = QStringLiteral("Stredisko %1").arg(i % 10);
        r.depart = QStringLiteral("Zaradenie %1").arg(i % 5);
        // Gives each person a card of their own as upper-case hexadecimal text: person 1 has
        // "10001", person 10000 has "12710".
        r.card = QString::number(0x10000 + i, 16).toUpper();
        r.type = 1 + i % 8;
        r.begin = 1704063600; // 1 January 2024 in Bratislava
        r.email = QStringLiteral("p%1@example.com").arg(i);
        rows << r;
    }
    QElapsedTimer t;
    t.start();
    // Timed and printed by itself. Writing the workbook only prepares the input and is not part of
    // the import time.
    if (!write(file, true, rows, false, &error)) {
        std::fprintf(stderr, "cannot write the workbook: %s\n", qPrintable(error));
        return 1;
    }
    const qint64 writeMs = t.elapsed();

    // Reference: the same people with one batch insert.
    QSqlQuery ref(db);
    // LIKE copies the columns and the indexes, so the reference insert also pays for keeping the
    // same indexes up to date.
    ref.exec(QStringLiteral("CREATE TABLE people_ref LIKE people"));
    // A batch takes one list per placeholder, and the lists must be equally long: position n in
    // each belongs to the same person.
    QVariantList pids, names, surnames;
    for (const ExportRow &r : rows) {
        pids << r.pid;
        names << r.name;
        surnames << r.surname;
    }
    t.restart();
    // The whole batch is one transaction, and the commit is inside the measured time.
    db.transaction();
    ref.prepare(QStringLiteral("INSERT INTO people_ref (pid, name, surname, begin, status) VALUES (?, ?, ?, 1704063600, 1)"));
    ref.addBindValue(pids);
    ref.addBindValue(names);
    ref.addBindValue(surnames);
    ref.execBatch();
    db.commit();
    const qint64 refInsertMs = t.elapsed();

    t.restart();
    ImportResult read;
    // The lookups are loaded as an argument of the call, so their queries count towards the read
    // time.
    if (PeopleWorkbook::read(file, loadLookups(0), false, &read) != ReadOk) {
        std::fprintf(stderr, "cannot read the workbook\n");
        return 1;
    }
    const qint64 readMs = t.elapsed();
    // Done between the two timers: the importer takes plain cell texts, and this conversion
    // belongs to neither step.
    QList<QStringList> cells;
    for (const ImportRow &r : read.rows)
        cells << r.cells;
    t.restart();
    // The reader found which groups, branches and departments are new. The writer needs those
    // names together with the cells.
    const PeopleImporter::Outcome out = PeopleImporter(1).write(cells, read.newGroups, read.newBranches, read.newDeparts);
    const qint64 importMs = t.elapsed();

    // Refresh of the list of every person, then the text filter over it.
    PeopleSqlModel model;
    model.setAdminId(1);
    model.setShowInactive(true);
    PeopleProxyModel proxy;
    // The filter is connected before the refresh, so the refresh time includes its reaction to the
    // model's change signals.
    proxy.setSourceModel(&model);
    t.restart();
    model.refresh();
    const qint64 refreshMs = t.elapsed();
    t.restart();
    // Typed in lower case although the surnames start with a capital. Of 10,000 generated
    // surnames, 111 begin with this text apart from case: 99, 990 to 999 and 9900 to 9999.
    proxy.setFilterText(QStringLiteral("priezvisko99"));
    const qint64 filterMs = t.elapsed();
    t.restart();
    QSqlQuery plain(db);
    plain.setForwardOnly(true);
    // The reference sorts by name and fetches each row, so it pays for the sorting and the
    // transfer but not for building a model.
    plain.exec(QStringLiteral("SELECT * FROM people ORDER BY surname, name"));
    int plainRows = 0;
    while (plain.next())
        ++plainRows;
    const qint64 plainMs = t.elapsed();

    std::printf("people %d, workbook written in %lld ms\n", people, writeMs);
    // The first factor compares reading and writing together with the batch insert, the second the
    // database step alone. At least 1 ms is assumed for the reference, which avoids a division by
    // zero.
    std::printf("import: read %lld ms + write %lld ms = %.1f s, %d written (reference batch insert %lld ms; "
                "import %.1f x, write %.1f x the reference)\n",
                readMs, importMs, (readMs + importMs) / 1000.0, out.written, refInsertMs,
                double(readMs + importMs) / qMax<qint64>(1, refInsertMs), double(importMs) / qMax<qint64>(1, refInsertMs));
    std::printf("list: refresh %lld ms for %d rows, filter %lld ms for %d rows (reference plain select %lld ms for %d rows)\n",
                refreshMs, model.rowCount(), filterMs, proxy.rowCount(), plainMs, plainRows);
    // Code 2 tells a wrong number of imported people from a failed preparation, which gives 1.
    return out.written == people ? 0 : 2;
}
