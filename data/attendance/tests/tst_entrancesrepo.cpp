// Passage import from text lines and photo files: good, malformed, unknown and refused records,
// and a re-run that adds nothing.
#include "entrancesrepo.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using TestDb::exec;
using TestDb::scalar;

// The tests build on each other: nothing empties inters_data between them, and textRowsAndRerun
// looks for a row that textLines has written. New tests should therefore compare with a count
// taken beforehand, as these do, and not with a fixed total.
class TestEntrancesRepo : public QObject
{
    Q_OBJECT

    QSqlDatabase db;

    qint64 count() { return scalar(db, "SELECT COUNT(*) FROM inters_data"); }

private slots:
    void initTestCase()
    {
        TARVO_TEST_DATABASE(created, "entrancesrepo");
        db = created;
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
        // The number in an import line is the pid, while the stored rows and the allowed list use
        // the uid: 1234 stands for person 1, 77 for person 2 and 55 for person 3.
        QVERIFY(exec(db, "INSERT INTO people (uid, pid, status) VALUES (1, 1234, 1), (2, 77, 1), (3, 55, 1)"));
        QVERIFY(exec(db, "INSERT INTO admins (aid, login, status) VALUES (5, 'imp', 2)"));
        // Person 3's 12 March is locked.
        QVERIFY(exec(db, "INSERT INTO atten (uid, `date`, dom, dow, `lock`) VALUES (3, ?, 12, 2, 3)",
                     {QDateTime(QDate(2024, 3, 12), QTime(0, 0)).toSecsSinceEpoch()}));
    }

    // A good line has a time of 14 digits, a pid, an interruption type and a direction, with
    // dashes between them. Each refused row breaks one of these parts, and its expected text
    // quotes the part that was refused.
    void textLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("error");
        QTest::newRow("good") << "20240311075500-1234-1-1-\n" << true << "";
        // Blanks and leading zeros in front of the numbers are accepted, and the last dash may be
        // absent in a text line. Photo file names are stricter, see photoFiles.
        QTest::newRow("good, leading zeros, no final dash") << "20240311163000- 001234-01-0\n" << true << "";
        QTest::newRow("three fields") << "20240311075500-1234-1" << false
                                      << "Invalid format '20240311075500-1234-1'!";
        QTest::newRow("month 13") << "20241311075500-1234-1-1-" << false
                                  << "Invalid date-time format '20241311075500'!";
        QTest::newRow("13 digits") << "2024031107550-1234-1-1-" << false
                                   << "Invalid date-time format '2024031107550'!";
        QTest::newRow("person 0") << "20240311075500-0-1-1-" << false << "Invalid person ID '0'!";
        QTest::newRow("person with a letter") << "20240311075500-12a4-1-1-" << false << "Invalid person ID '12a4'!";
        QTest::newRow("type 0") << "20240311075500-1234-0-1-" << false << "Invalid interrupt ID '0'!";
        QTest::newRow("direction 2") << "20240311075500-1234-1-2-" << false << "Invalid interrupt type '2'!";
        // 256 becomes 0 when it is cut to eight bits, and 0 is a valid direction. The range has to
        // be checked on the full number.
        QTest::newRow("direction 256") << "20240311075500-1234-1-256-" << false << "Invalid interrupt type '256'!";
        QTest::newRow("unknown person") << "20240311075500-999-1-1-" << false << "Invalid person ID '999'!";
        // Person 2 exists but is not in the allowed list. The message is the same as for an
        // unknown number, so it does not reveal that the person exists.
        QTest::newRow("person the administrator may not see") << "20240311075500-77-1-1-" << false
                                                              << "Invalid person ID '77'!";
        QTest::newRow("locked day") << "20240312075500-55-1-1-" << false
                                    << "Locked attendance '20240312075500'!";
    }

    void textLines()
    {
        QFETCH(QString, line);
        QFETCH(bool, ok);
        QFETCH(QString, error);
        EntrancesRepo repo;
        repo.setAid(5);
        // These are uids, so the people with the numbers 1234 and 55 are allowed. Person 3 has to
        // be in the list, or the locked day would be refused for the person instead of the lock.
        repo.setAllowedPeople(QStringLiteral("1,3"));
        const qint64 before = count();
        QCOMPARE(repo.importText(line), ok);
        QCOMPARE(repo.errorText(), error);
        QCOMPARE(count(), before + (ok ? 1 : 0));
    }

    // A lock check that cannot run refuses the record as a database error, not as a wrong person.
    void lockCheckFails()
    {
        EntrancesRepo repo;
        repo.setAid(5);
        repo.setAllowedPeople(QStringLiteral("1,3"));
        const qint64 before = count();
        QVERIFY(exec(db, "RENAME TABLE atten TO atten_away"));
        // The result is only kept here and checked after the table has its name back. A failing
        // check returns from the test at once and would leave atten renamed for the tests that
        // follow.
        const bool written = repo.importText(QStringLiteral("20240314075500-1234-1-1-"));
        QVERIFY(exec(db, "RENAME TABLE atten_away TO atten"));
        QVERIFY(!written);
        QVERIFY2(repo.errorText().startsWith(QStringLiteral("SQL ERROR: ")) && repo.errorText().contains(QStringLiteral("atten")),
                 qPrintable(repo.errorText()));
        QCOMPARE(count(), before);
    }

    void textRowsAndRerun()
    {
        const qint64 at = QDateTime(QDate(2024, 3, 11), QTime(7, 55)).toSecsSinceEpoch();
        // This is the first good line of textLines, stored for uid 1 with the importing
        // administrator and the fixed description.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 1 AND iid = 1 AND type = 1 AND `date` = ? "
                            "AND description = 'Import' AND aid = 5",
                        {at}),
                 qint64(1));
        // Importing the same lines again adds nothing.
        EntrancesRepo repo;
        repo.setAid(5);
        repo.setAllowedPeople(QStringLiteral("1,3"));
        const qint64 before = count();
        // The repeated line leaves no error text and no second row; its return value is left
        // unchecked.
        repo.importText(QStringLiteral("20240311075500-1234-1-1-"));
        QCOMPARE(repo.errorText(), QString());
        QCOMPARE(count(), before);
        // Another administrator's import is a row of its own.
        repo.setAid(6);
        QVERIFY(exec(db, "INSERT INTO admins (aid, login, status) VALUES (6, 'imp2', 2)"));
        QVERIFY(repo.importText(QStringLiteral("20240311075500-1234-1-1-")));
        // The administrator belongs to what makes a record a duplicate: the same person, time and
        // type under aid 6 adds a row.
        QCOMPARE(count(), before + 1);
    }

    void photoFiles()
    {
        QTemporaryDir dir;
        // The sample photos are found through this environment variable. Without it the path
        // begins at the root directory and the copies below fail their checks.
        const QString data = qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/libs/visagel/tests/data/");
        const QString good = dir.filePath(QStringLiteral("20240313080000-1234-1-1-.jpg"));
        const QString noDash = dir.filePath(QStringLiteral("20240313081000-1234-1-1.jpg"));
        const QString empty = dir.filePath(QStringLiteral("20240313160000-1234-1-0-.jpg"));
        QVERIFY(QFile::copy(data + QStringLiteral("hopper.jpg"), good));
        QVERIFY(QFile::copy(data + QStringLiteral("collins.jpg"), noDash));
        // Opening for writing is enough to create a file of zero bytes; the temporary QFile closes
        // it at the end of the statement.
        QFile(empty).open(QIODevice::WriteOnly);
        EntrancesRepo repo;
        repo.setAid(5);
        repo.setAllowedPeople(QStringLiteral("1"));
        QVERIFY2(repo.importFile(good), qPrintable(repo.errorText()));
        // Comparing the stored length with the size on disk shows that the photo was stored in
        // full.
        QCOMPARE(scalar(db, "SELECT LENGTH(photo) FROM inters_data WHERE `date` = ?",
                        {QDateTime(QDate(2024, 3, 13), QTime(8, 0)).toSecsSinceEpoch()}),
                 QFileInfo(good).size());
        // The name without the dash before .jpg is refused, and the message quotes the whole path
        // rather than the bare name.
        QVERIFY(!repo.importFile(noDash));
        QCOMPARE(repo.errorText(), QStringLiteral("Invalid format '%1'!").arg(noDash));
        QVERIFY(repo.importFile(empty));
        // An empty file is still a valid passage. It is stored with a null photo, not with an
        // empty one.
        QCOMPARE(scalar(db, "SELECT photo IS NULL FROM inters_data WHERE `date` = ?",
                        {QDateTime(QDate(2024, 3, 13), QTime(16, 0)).toSecsSinceEpoch()}),
                 qint64(1));
        // A second run adds nothing and keeps the photo.
        const qint64 before = count();
        repo.importFile(good);
        repo.importFile(empty);
        QCOMPARE(repo.errorText(), QString());
        QCOMPARE(count(), before);
        // Counted over the whole table: the text imports store no photo and the empty file gives
        // null, so only the good file's photo is left.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE photo IS NOT NULL"), qint64(1));
    }
};

// These tests use files and the database but no pixmaps or fonts, so a core application without a
// GUI is enough.
QTEST_GUILESS_MAIN(TestEntrancesRepo)
#include "tst_entrancesrepo.moc"
