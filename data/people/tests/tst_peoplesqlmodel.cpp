/*
 * Checks the people table model against a small test database, comparing its rows, cells, colours,
 * fonts and flags with what six fixed people should give. The database is filled once, with times
 * relative to a single stored moment, so the people are active, ended or not yet begun whenever
 * the tests run. Each database test builds its own model, sets its switches, calls refresh() and
 * then reads the result; none of them writes to the tables, so they can share the data. The period
 * test uses no table and passes plain numbers to the class that decides colour and activity.
 */
#include "peoplesqlmodel.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "timehelpers.h"

#include <QDateTime>
#include <QFont>
#include <QSqlError>
#include <QSqlRecord>
#include <QtTest>

// People of the fixture, by pid:
//   1 active, 2 employment not begun, 3 ended, 4 deleted, 5 active and off register now,
//   6 ended and off register now
class TestPeopleSqlModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this once before the tests and skips them if it fails. A slot ending in _data
    // is not a test itself: it supplies the rows for the slot of the same name.
    void initTestCase();
    void statusSwitches_data();
    void statusSwitches();
    void administratorRestriction();
    void cellsAndColours();
    void qrPayload_data();
    void qrPayload();
    void extraParts();
    void period_data();
    void period();

private:
    QStringList pids(PeopleSqlModel &m);
    QSqlDatabase m_db;
    // Moment of filling the database, in seconds since the epoch; the expected end date of person
    // 3 is computed from it again.
    qint64 m_now = 0;
};

void TestPeopleSqlModel::initTestCase()
{
    TARVO_TEST_DATABASE(db, "people_sql_model");
    m_db = db;
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(m_db, &err), qPrintable(err));
    m_now = QDateTime::currentSecsSinceEpoch();
    // Thirty days either way keep people in their intended state for the whole run. The ended ones
    // stop one day before now, which is still after their begin.
    const qint64 past = m_now - 30 * 86400, future = m_now + 30 * 86400;
    const QString ins = QStringLiteral(
        "INSERT INTO people (uid, pid, name, surname, status, begin, end, rsBegin, rsEnd, card, type, authstr, email) "
        "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)");
    const QVariant null;
    // Person 1 has a card, a named type and an authstr, while person 2 lacks them, so the cell and
    // QR tests have a filled and an empty case.
    QVERIFY(TestDb::exec(m_db, ins, {1, 1, "Ján", "Aktívny", 1, past, null, null, null, "AB12", 1, "*ABC", "a@b.sk"}));
    QVERIFY(TestDb::exec(m_db, ins, {2, 2, "Peter", "Budúci", 1, future, null, null, null, null, 9, null, null}));
    QVERIFY(TestDb::exec(m_db, ins, {3, 3, "Eva", "Bývalá", 1, past, m_now - 86400, null, null, null, 2, null, null}));
    QVERIFY(TestDb::exec(m_db, ins, {4, 4, "<anonym>", "<anonym>", 0, past, null, null, null, null, 0, null, null}));
    // The one person whose pid differs from the uid; its five digits also exceed the four-digit
    // padding checked later.
    QVERIFY(TestDb::exec(m_db, ins, {5, 12345, "Iva", "Mimo", 1, past, null, past, null, null, 0, null, null}));
    QVERIFY(TestDb::exec(m_db, ins, {6, 6, "Oto", "Skončený", 1, past, m_now - 86400, past, null, null, 0, null, null}));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO admins (aid, login, name, status, perms) VALUES (7, 'veduci', 'V', 1, 0)"));
    // One active and one ended person, so the restriction is tested on both groups.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO admins_people (aid, uid) VALUES (7, 1), (7, 3)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO term (tid, mac, name) VALUES (1, 'a', 'T1'), (2, 'b', 'T2')"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people_term (uid, tid) VALUES (1, 1), (1, 2)"));
}

// Sorts the pids as text, so comparisons do not depend on the row order of the model. Text order
// puts 12345 before 2, and the expected lists are written that way.
QStringList TestPeopleSqlModel::pids(PeopleSqlModel &m)
{
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r)
        out << QString::number(m.record(r).value(QStringLiteral("pid")).toUInt());
    out.sort();
    return out;
}

void TestPeopleSqlModel::statusSwitches_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("inactive");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("expected");
    // Person 6 appears only when active and inactive are both on, since being ended and off
    // register at once fits neither switch alone. Person 5 (pid 12345) goes with the active ones
    // although off register.
    QTest::newRow("all") << true << true << true << "1,12345,2,3,4,6";
    QTest::newRow("active+inactive") << true << true << false << "1,12345,2,3,6";
    QTest::newRow("active+deleted") << true << false << true << "1,12345,4";
    QTest::newRow("active") << true << false << false << "1,12345";
    QTest::newRow("inactive+deleted") << false << true << true << "2,3,4";
    QTest::newRow("inactive") << false << true << false << "2,3";
    QTest::newRow("deleted") << false << false << true << "4";
    QTest::newRow("none") << false << false << false << "";
}

void TestPeopleSqlModel::statusSwitches()
{
    QFETCH(bool, active);
    QFETCH(bool, inactive);
    QFETCH(bool, deleted);
    QFETCH(QString, expected);
    PeopleSqlModel m;
    m.setShowActive(active);
    m.setShowInactive(inactive);
    m.setShowDeleted(deleted);
    m.refresh();
    // Checked before the rows, so a failed query is reported with its SQL error and not merely as
    // a wrong list.
    QVERIFY2(!m.lastError().isValid(), qPrintable(m.lastError().text()));
    QCOMPARE(pids(m).join(QLatin1Char(',')), expected);
}

void TestPeopleSqlModel::administratorRestriction()
{
    PeopleSqlModel m;
    m.setShowInactive(true);
    m.setAdminId(1);
    m.refresh();
    // Six people less the deleted one. setShowActive() is not called, so this also relies on a new
    // model showing active people.
    QCOMPARE(m.rowCount(), 5);
    m.setAdminId(7);
    m.refresh();
    QCOMPARE(pids(m), QStringList({"1", "3"}));
    // The restriction has to limit the rows without entering the condition text returned here.
    QVERIFY(!m.lastActiveCondition().contains(QLatin1String("admins_people")));
}

void TestPeopleSqlModel::cellsAndColours()
{
    PeopleSqlModel m;
    m.setShowInactive(true);
    m.setShowDeleted(true);
    m.refresh();
    QHash<uint, int> row;
    for (int r = 0; r < m.rowCount(); ++r)
        row.insert(m.record(r).value(0).toUInt(), r);
    // Holds row by reference, so it follows the map when that is refilled below. A uid missing
    // from the map would read row 0, because QHash::value() then returns a default int.
    auto cell = [&](uint uid, int col, int role = Qt::DisplayRole) { return m.data(m.index(row.value(uid), col), role); };
    QCOMPARE(cell(1, PeopleSqlModel::ColPid).toString(), QStringLiteral("0001"));
    QCOMPARE(cell(5, PeopleSqlModel::ColPid).toString(), QStringLiteral("12345"));
    QCOMPARE(cell(1, PeopleSqlModel::ColName).toString(), QStringLiteral("Aktívny Ján"));
    QCOMPARE(cell(1, PeopleSqlModel::ColEnd).toString(), QStringLiteral("neurčito"));
    QCOMPARE(cell(3, PeopleSqlModel::ColEnd).toString(), tsToDateString(quint32(m_now - 86400)));
    QCOMPARE(cell(1, PeopleSqlModel::ColType).toString(), QStringLiteral("zamestnanec"));
    // Type 9 has no text, so the cell stays empty instead of showing the number.
    QCOMPARE(cell(2, PeopleSqlModel::ColType).toString(), QString());
    // The stored *ABC must appear only as stars, while a NULL gives an empty cell.
    QCOMPARE(cell(1, PeopleSqlModel::ColAuth).toString(), QStringLiteral("****"));
    QCOMPARE(cell(2, PeopleSqlModel::ColAuth).toString(), QString());
    QCOMPARE(cell(1, PeopleSqlModel::ColTerms).toString(), QStringLiteral("1,2"));
    // Colours: red outside the employment, magenta off register, nothing for the active.
    QVERIFY(!cell(1, 2, Qt::ForegroundRole).value<QColor>().isValid());
    QCOMPARE(cell(2, 2, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QCOMPARE(cell(3, 2, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QCOMPARE(cell(5, 2, Qt::ForegroundRole).value<QColor>(), QColor(Qt::magenta));
    QVERIFY(cell(4, 2, Qt::FontRole).value<QFont>().strikeOut());
    QVERIFY(!cell(1, 2, Qt::FontRole).value<QFont>().strikeOut());
    // A new load reads its rows afresh: people on rows that others held keep their own look.
    m.setShowInactive(false);
    m.setShowDeleted(false);
    m.refresh();
    // Row numbers from the previous load no longer apply. Without clearing, the people now hidden
    // would stay in the map and the size check of 2 would fail.
    row.clear();
    for (int r = 0; r < m.rowCount(); ++r)
        row.insert(m.record(r).value(0).toUInt(), r);
    QCOMPARE(row.size(), 2);
    QVERIFY(!cell(1, 2, Qt::ForegroundRole).value<QColor>().isValid());
    QVERIFY(!cell(1, 2, Qt::FontRole).value<QFont>().strikeOut());
    QCOMPARE(cell(5, 2, Qt::ForegroundRole).value<QColor>(), QColor(Qt::magenta));
    QCOMPARE(m.headerData(PeopleSqlModel::ColCard, Qt::Horizontal).toString(), QStringLiteral("Karta"));
    QVERIFY(m.flags(m.index(0, PeopleSqlModel::ColName)) & Qt::ItemIsEditable);
    QVERIFY(!(m.flags(m.index(0, PeopleSqlModel::ColCard)) & Qt::ItemIsEditable));
}

void TestPeopleSqlModel::qrPayload_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<uint>("uid");
    QTest::addColumn<QString>("payload");
    // Mode 0 gives the card alone and falls back to number, name and surname when there is none;
    // mode 1 joins all four. For persons 1 and 2 uid and pid are equal, so these rows do not tell
    // which one is padded to ten digits.
    QTest::newRow("0 with card") << 0 << 1u << "AB12";
    QTest::newRow("0 without card") << 0 << 2u << "0000000002~Peter~Budúci";
    QTest::newRow("1") << 1 << 1u << "0000000001~Ján~Aktívny~AB12";
    QTest::newRow("2") << 2 << 1u << "42|0000000001";
}

void TestPeopleSqlModel::qrPayload()
{
    QFETCH(int, mode);
    QFETCH(uint, uid);
    QFETCH(QString, payload);
    PeopleSqlModel m;
    // Person 2 has not begun employment and is loaded only with this switch on.
    m.setShowInactive(true);
    m.setQrMode(short(mode));
    m.setInstallationNumber(42);
    m.refresh();
    for (int r = 0; r < m.rowCount(); ++r) {
        if (m.record(r).value(0).toUInt() == uid)
            QCOMPARE(m.data(m.index(r, PeopleSqlModel::ColQr)).toString(), payload);
    }
}

void TestPeopleSqlModel::extraParts()
{
    PeopleSqlModel m;
    m.setShowActive(true);
    m.setShowInactive(true);
    m.setShowDeleted(true);
    m.setExtraQuery({{QStringLiteral("fields"), QStringLiteral("p.uid * 2 twice")},
                     {QStringLiteral("where"), QStringLiteral("p.uid < 3")}});
    m.refresh();
    // With all three switches on, no status condition comes first, so the extra one directly
    // follows WHERE.
    QVERIFY(m.lastQueryText().contains(QLatin1String(" WHERE p.uid < 3")));
    QCOMPARE(m.rowCount(), 2);
    // The values are 2 and 4, so the check holds whichever person comes first.
    QCOMPARE(m.record(0).value(QStringLiteral("twice")).toInt() % 2, 0);
    // ColFullName + 1 columns are the model's own, and the extra field adds one more.
    QCOMPARE(m.columnCount(), PeopleSqlModel::ColFullName + 2);
}

void TestPeopleSqlModel::period_data()
{
    QTest::addColumn<qint64>("end");
    QTest::addColumn<qint64>("rsBegin");
    QTest::addColumn<qint64>("rsEnd");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("active");
    // Zero means not set. The rows are judged at moment 1000 for a person who began at 500.
    QTest::newRow("before begin") << qint64(0) << qint64(0) << qint64(0) << QColor() << true;
    // At the exact end the two answers differ: the person is no longer active, but turns red only
    // once the end is past, as with 999 in the next row.
    QTest::newRow("end equals at") << qint64(1000) << qint64(0) << qint64(0) << QColor() << false;
    QTest::newRow("ended") << qint64(999) << qint64(0) << qint64(0) << QColor(Qt::red) << false;
    QTest::newRow("off register open") << qint64(0) << qint64(900) << qint64(0) << QColor(Qt::magenta) << false;
    // The absence ended at 950, before 1000, so the person is active again and has no colour.
    QTest::newRow("off register over") << qint64(0) << qint64(900) << qint64(950) << QColor() << true;
}

void TestPeopleSqlModel::period()
{
    QFETCH(qint64, end);
    QFETCH(qint64, rsBegin);
    QFETCH(qint64, rsEnd);
    QFETCH(QColor, color);
    QFETCH(bool, active);
    const PersonPeriod p(500, end, rsBegin, rsEnd, 1000);
    QCOMPARE(p.color(), color);
    QCOMPARE(p.isActive(), active);
    // A begin one second after the judged moment already counts as outside the employment.
    QCOMPARE(PersonPeriod(1001, 0, 0, 0, 1000).color(), QColor(Qt::red));
}

QTEST_MAIN(TestPeopleSqlModel)
#include "tst_peoplesqlmodel.moc"
