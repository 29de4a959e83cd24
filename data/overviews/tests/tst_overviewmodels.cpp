/*
 * Fills a database with small known rows and checks which rows, texts and colours the list models
 * for requests, mails and fund balances give back. initTestCase seeds people, administrators,
 * requests and mails; the fund tests add their rows on their first data row, and no test clears
 * the tables. So the tests build on one another in the order of their declaration, and each
 * expects what has been seeded up to then. The last test uses random but repeatable rows and works
 * out the expected print by itself from plain table reads.
 */
#include "emailsmodel.h"
#include "fundsstatusmodel.h"
#include "fundsstatusprintmodel.h"
#include "processglobals.h"
#include "requestsmodel.h"
#include "schemadatabase.h"
#include "testdatabase.h"
#include "texthelpers.h"
#include "timehelpers.h"

#include <QBrush>
#include <QDateTime>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <algorithm>
#include <map>

namespace {
qint64 at(const QString &text)
{
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm")).toSecsSinceEpoch();
}

// Reads the number in column 0 through the base class, past any display text the model's own
// data() would put there. Sorted, because the filter tests ask which rows come, not in what order.
QList<int> ids(const QSqlQueryModel &m)
{
    QList<int> out;
    for (int r = 0; r < m.rowCount(); ++r)
        out << m.QSqlQueryModel::data(m.index(r, 0)).toInt();
    std::sort(out.begin(), out.end());
    return out;
}
} // namespace

// The list models of the overview on the central schema.
class TestOverviewModels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void requestsFilters_data();
    void requestsFilters();
    void requestsTexts();
    void emailsRestriction_data();
    void emailsRestriction();
    void emailsTexts();
    void fundsStatusPrint_data();
    void fundsStatusPrint();
    // Needs the rows fundsStatusPrint has seeded, and has to come before fundsStatus: every fund
    // gets a row for every printed person, so the three funds added there would turn its expected
    // 3 rows into 6. Qt Test keeps the order of declaration.
    void fundsStatusPrintWithoutIndex();
    void fundsStatus_data();
    void fundsStatus();
    void fundsStatusPrintMatchesPlainReading_data();
    void fundsStatusPrintMatchesPlainReading();

private:
    QSqlDatabase m_db;
};

void TestOverviewModels::initTestCase()
{
    OPEN_SCHEMA_DATABASE(m_db, "ovmodels");
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, pid, name, surname, status) VALUES (1, 11, 'Ján', 'Malý', 1), "
                               "(2, 12, 'Eva', 'Veľká', 1)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO admins (aid, login, name, status, perms, created, creator) VALUES "
                               "(5, 'boss', '', 2, 0, 0, 0), (6, 'zast', 'Zástupca', 2, 0, 0, 0)"));
    // Administrator 5 looks after person 1 with the request flag set, 6 after person 2 without it.
    // The request list honours the flag, the mail list does not, so 6 sees no requests but does
    // see mail 3.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO admins_people (aid, uid, request) VALUES (5, 1, 1), (6, 2, 0)"));
    // 1: whole days 3rd-7th; 2: a time range on the 5th; 3: starts on the 10th; 4: denied; 5: cancelled;
    // 6: an unknown status letter.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO requests (rid, type, status, uid, `from`, `to`, reason, aid, created, "
                               "donetime) VALUES "
                               "(1, 1, 'N', 1, ?, ?, 'dovolenka', NULL, 100, NULL), (2, 33, 'A', 2, ?, ?, 'lekár', 5, 100, 200), "
                               "(3, 1, 'A', 1, ?, ?, '', 6, NULL, 300), (4, 18, 'D', 2, ?, ?, '', 5, 100, 300), "
                               "(5, 1, 'S', 1, ?, ?, '', 5, 100, 300), (6, 1, 'X', 1, ?, ?, '', NULL, 100, NULL)",
                         {at("2026-02-03 00:00"), at("2026-02-07 23:59"), at("2026-02-05 10:00"), at("2026-02-05 12:00"),
                          at("2026-02-10 00:00"), at("2026-02-11 23:59"), at("2026-02-20 08:00"), at("2026-02-20 12:00"),
                          at("2026-03-01 00:00"), at("2026-03-01 23:59"), at("2026-03-02 00:00"), at("2026-03-02 23:59")}));
    // Creation times 1000 to 4000 fix the newest-first order and serve the period test. Mail 2 has
    // no person, mails 3 and 4 have no administrator, and the type Z of mail 4 is one without a
    // text.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO emails (mid, type, status, `from`, `to`, subject, created, sent, done, aid, uid) VALUES "
                               "(1, 'R', 'N', 'a@b.sk', 'c@d.sk', 's1', 1000, 0, NULL, 5, 1), "
                               "(2, 'T', 'S', 'a@b.sk', 'c@d.sk', 's2', 2000, 1, 2100, 6, NULL), "
                               "(3, 'E', 'E', 'a@b.sk', 'c@d.sk', 's3', 3000, 0, 3100, NULL, 2), "
                               "(4, 'Z', 'Q', 'a@b.sk', 'c@d.sk', 's4', 4000, 0, NULL, NULL, 1)"));
}

void TestOverviewModels::requestsFilters_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<uint>("uid");
    QTest::addColumn<uint>("aid");
    QTest::addColumn<uint>("restrictedAid");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QList<int>>("rows");

    const QList<int> all{1, 2, 3, 4, 5, 6};
    QTest::newRow("no filter") << "" << 0u << 0u << 0u << "" << "" << all;
    QTest::newRow("dash") << "-" << 0u << 0u << 0u << "" << "" << all;
    QTest::newRow("one letter") << "N" << 0u << 0u << 0u << "" << "" << QList<int>{1};
    QTest::newRow("list") << "N,A" << 0u << 0u << 0u << "" << "" << QList<int>{1, 2, 3};
    QTest::newRow("two characters") << "NA" << 0u << 0u << 0u << "" << "" << all;
    QTest::newRow("empty part") << "N,,A" << 0u << 0u << 0u << "" << "" << QList<int>{1, 2, 3};
    // Request 6 does carry X in the table, yet asking for X gives nothing: a letter outside the
    // known ones matches no row, whereas the malformed "NA" above switches the filter off.
    QTest::newRow("unknown letter") << "X" << 0u << 0u << 0u << "" << "" << QList<int>{};
    QTest::newRow("quote refused") << "N,'" << 0u << 0u << 0u << "" << "" << QList<int>{1};
    QTest::newRow("person") << "" << 2u << 0u << 0u << "" << "" << QList<int>{2, 4};
    QTest::newRow("closed by") << "" << 0u << 5u << 0u << "" << "" << QList<int>{2, 4, 5};
    QTest::newRow("restricted 1") << "" << 0u << 0u << 1u << "" << "" << all;
    QTest::newRow("restricted 5") << "" << 0u << 0u << 5u << "" << "" << QList<int>{1, 3, 5, 6};
    QTest::newRow("restricted 6 without request flag") << "" << 0u << 0u << 6u << "" << "" << QList<int>{};
    QTest::newRow("one day covered") << "" << 0u << 0u << 0u << "2026-02-05 00:00" << "2026-02-05 23:59" << QList<int>{1, 2};
    // Request 1 runs from the 3rd to the 7th and overlaps this period, but it is not listed, as it
    // starts before the 4th and does not span the whole period. In the row above it covers all of
    // the 5th and is listed. Requests 2 and 3 start inside.
    QTest::newRow("period: starts inside") << "" << 0u << 0u << 0u << "2026-02-04 00:00" << "2026-02-12 00:00"
                                           << QList<int>{2, 3};
    QTest::newRow("to before from") << "" << 0u << 0u << 0u << "2026-02-12 00:00" << "2026-02-04 00:00" << all;
    QTest::newRow("from 0") << "" << 0u << 0u << 0u << "" << "2026-02-04 00:00" << all;
}

void TestOverviewModels::requestsFilters()
{
    QFETCH(QString, status);
    QFETCH(uint, uid);
    QFETCH(uint, aid);
    QFETCH(uint, restrictedAid);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QList<int>, rows);
    RequestsModel m;
    m.setStatus(status);
    m.setUid(uid);
    m.setAid(aid);
    m.setRestrictedAid(restrictedAid);
    m.setPeriod(from.isEmpty() ? 0 : uint(at(from)), to.isEmpty() ? 0 : uint(at(to)));
    m.refresh();
    // A failed query also has no rows, so without this check the data rows that expect an empty
    // list would pass on a broken statement.
    QVERIFY(!m.lastError().isValid());
    QCOMPARE(ids(m), rows);
    QCOMPARE(m.headerData(RequestsModel::ColStatement, Qt::Horizontal).toString(), QStringLiteral("Vyjadrenie"));
}

void TestOverviewModels::requestsTexts()
{
    // The text joins two parts with a bar. Type 0 has only the second part, so no bar, and 49 only
    // the first, which leaves the bar with nothing after it.
    QCOMPARE(RequestsModel::typeText(1), QStringLiteral("prerušenie | celý deň"));
    QCOMPARE(RequestsModel::typeText(18), QStringLiteral("info | pol dňa"));
    QCOMPARE(RequestsModel::typeText(0), QStringLiteral("celý deň"));
    QCOMPARE(RequestsModel::typeText(49), QStringLiteral("prerušenie | "));
    // The limit is set through a static method, so it applies beyond one model and is set again at
    // the end. Five characters stay whole, a sixth brings the cut to five plus " ..."; the reason
    // "dovolenka" below becomes "dovol ..." by it.
    RequestsModel::setTextLimit(5);
    QCOMPARE(RequestsModel::cutText(QStringLiteral("12345")), QStringLiteral("12345"));
    QCOMPARE(RequestsModel::cutText(QStringLiteral("123456")), QStringLiteral("12345 ..."));

    RequestsModel m;
    m.setOrderBy(QStringLiteral("rid"));
    // Not a plain column name, so it must not reach the statement: the six rows are still there
    // and still come by rid, which the row numbers below rely on.
    m.setOrderBy(QStringLiteral("rid; DROP TABLE requests"));
    m.refresh();
    QCOMPARE(m.rowCount(), 6);
    auto cell = [&](int row, int col, int role = Qt::DisplayRole) { return m.data(m.index(row, col), role); };
    QCOMPARE(cell(0, RequestsModel::ColPerson).toString(), QStringLiteral("[11] Malý Ján"));
    // Type 1 shows the date alone, though the times 00:00 and 23:59 are stored with it; request 2,
    // of type 33, shows its 10:00 as well.
    QCOMPARE(cell(0, RequestsModel::ColFrom).toString(), QStringLiteral("3. 2. 2026"));
    QCOMPARE(cell(0, RequestsModel::ColTo).toString(), QStringLiteral("7. 2. 2026"));
    QCOMPARE(cell(0, RequestsModel::ColReason).toString(), QStringLiteral("dovol ..."));
    QCOMPARE(cell(0, RequestsModel::ColDoneTime).toString(), QString());
    QCOMPARE(cell(0, RequestsModel::ColStatus).toString(), QStringLiteral("Nová"));
    QCOMPARE(cell(0, RequestsModel::ColType, Qt::BackgroundRole).value<QColor>(), QColor("#e0ffe0"));
    QVERIFY(cell(1, RequestsModel::ColFrom).toString().contains(QStringLiteral("10:00")));
    QCOMPARE(cell(1, RequestsModel::ColAdmin).toString(), QStringLiteral("boss"));
    QCOMPARE(cell(2, RequestsModel::ColAdmin).toString(), QStringLiteral("Zástupca"));
    QCOMPARE(cell(2, RequestsModel::ColCreated).toString(), QString());
    QCOMPARE(cell(3, RequestsModel::ColStatus, Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    QCOMPARE(cell(4, RequestsModel::ColStatus, Qt::BackgroundRole).value<QColor>(), QColor("#888"));
    QCOMPARE(cell(5, RequestsModel::ColStatus).toString(), QStringLiteral("?"));
    QVERIFY(!cell(5, RequestsModel::ColStatus, Qt::BackgroundRole).isValid());
    RequestsModel::setTextLimit(25);
}

void TestOverviewModels::emailsRestriction_data()
{
    QTest::addColumn<uint>("uid");
    QTest::addColumn<uint>("aid");
    QTest::addColumn<uint>("start");
    QTest::addColumn<uint>("end");
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("all") << 0u << 0u << 0u << 0u << QList<int>{1, 2, 3, 4};
    QTest::newRow("administrator 1") << 0u << 1u << 0u << 0u << QList<int>{1, 2, 3, 4};
    // Restricted: only the administrator's people, so no mail without a person.
    QTest::newRow("administrator 5") << 0u << 5u << 0u << 0u << QList<int>{1, 4};
    QTest::newRow("administrator 6") << 0u << 6u << 0u << 0u << QList<int>{3};
    // With a person set, the administrator's restriction no longer counts: mail 3 belongs to
    // person 2, whom administrator 5 does not look after.
    QTest::newRow("person replaces restriction") << 2u << 5u << 0u << 0u << QList<int>{3};
    QTest::newRow("period") << 0u << 0u << 1500u << 3000u << QList<int>{2, 3};
    QTest::newRow("period start after end") << 0u << 0u << 3000u << 1500u << QList<int>{1, 2, 3, 4};
}

void TestOverviewModels::emailsRestriction()
{
    QFETCH(uint, uid);
    QFETCH(uint, aid);
    QFETCH(uint, start);
    QFETCH(uint, end);
    QFETCH(QList<int>, rows);
    EmailsModel m;
    m.setUid(uid);
    m.setRestrictedAid(aid);
    m.setPeriod(start, end);
    m.refresh();
    QVERIFY(!m.lastError().isValid());
    QCOMPARE(ids(m), rows);
}

void TestOverviewModels::emailsTexts()
{
    EmailsModel m;
    m.refresh();
    QCOMPARE(m.rowCount(), 4);
    auto cell = [&](int row, int col, int role = Qt::DisplayRole) { return m.data(m.index(row, col), role); };
    // Newest first: 4, 3, 2, 1.
    QCOMPARE(cell(0, EmailsModel::ColType).toString(), QStringLiteral("Z"));
    QCOMPARE(cell(0, EmailsModel::ColStatus).toString(), QStringLiteral("vo fronte"));
    QCOMPARE(cell(0, EmailsModel::ColMid, Qt::BackgroundRole).value<QColor>(), QColor("#fffad0"));
    QCOMPARE(cell(0, EmailsModel::ColDone).toString(), QString());
    QCOMPARE(cell(1, EmailsModel::ColType).toString(), QStringLiteral("Export"));
    QCOMPARE(cell(1, EmailsModel::ColSubject, Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    QCOMPARE(cell(2, EmailsModel::ColStatus).toString(), QStringLiteral("odoslaný"));
    QVERIFY(!cell(2, EmailsModel::ColStatus, Qt::BackgroundRole).isValid());
    QCOMPARE(cell(2, EmailsModel::ColAdmin).toString(), QStringLiteral("Zástupca"));
    QCOMPARE(cell(3, EmailsModel::ColAdmin).toString(), QStringLiteral("boss"));
    QCOMPARE(cell(3, EmailsModel::ColPerson).toString(), QStringLiteral("[11] Malý Ján"));
    QCOMPARE(cell(3, EmailsModel::ColType).toString(), QStringLiteral("žiadanky"));
    QCOMPARE(cell(3, EmailsModel::ColCreated).toString(),
             QDateTime::fromSecsSinceEpoch(1000).toString(QStringLiteral("d. M. yyyy  hh:mm")));
    QCOMPARE(cell(3, EmailsModel::ColType, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QCOMPARE(m.headerData(EmailsModel::ColSent, Qt::Horizontal, Qt::ToolTipRole).toString(),
             QStringLiteral("Počet odoslaní mailu"));
}

void TestOverviewModels::fundsStatusPrint_data()
{
    QTest::addColumn<uint>("uid");
    QTest::addColumn<QString>("people");
    QTest::addColumn<uint>("fid");
    QTest::addColumn<uint>("gid");
    QTest::addColumn<QStringList>("rows"); // "pid|fund|unit|carry|entitlement|status|year end"

    // The row of 202511 holds -5400 seconds and is the latest up to December, so it is the
    // carry-over, and in March still the status, as the next row is of 202604. That one, 2700 or
    // 45 minutes, counts at the year end. The entitlement stays 0, its move being one second past
    // midnight.
    const QString jan1 = QStringLiteral("11|KPČ|sekundy|-01:30:00|00:00:00|-01:30:00|00:45:00");
    // No balance exists up to December, and the 3600 without a month does not count as one, so
    // nothing is carried. The 27000 seconds of March make 07:30 and last to the year end.
    const QString jan2 = QStringLiteral("11|Lekár|hodiny|00:00|07:30|07:30|07:30");
    // Days are kept in hundredths: 250, 2000, 1750 and 1250 become 2.5, 20, 17.5 and 12.5.
    const QString jan3 = QStringLiteral("11|Dovolenka|dni|2.5|20|17.5|12.5");
    const QString eva1 = QStringLiteral("12|KPČ|sekundy|00:00:00|00:00:00|00:00:00|00:00:00");
    QTest::newRow("one person") << 1u << QString() << 0u << 0u << QStringList{jan1, jan2, jan3};
    // The piece with x is dropped and persons 1 and 2 remain, each with one set of rows although 2
    // is repeated. Person 2 has no balances and still prints a zero row for every fund.
    QTest::newRow("people list, junk dropped") << 0u << "1, x;2,2" << 0u << 0u
                                               << QStringList{jan1, jan2, jan3, eva1,
                                                              "12|Lekár|hodiny|00:00|00:00|00:00|00:00", "12|Dovolenka|dni|0|0|0|0"};
    QTest::newRow("fund filter") << 0u << "1,2" << 71u << 0u << QStringList{jan1, eva1};
    QTest::newRow("group filter") << 0u << "1,2" << 71u << 3u << QStringList{jan1};
    QTest::newRow("empty list matches nobody") << 0u << "" << 0u << 0u << QStringList{};
}

void TestOverviewModels::fundsStatusPrint()
{
    QFETCH(uint, uid);
    QFETCH(QString, people);
    QFETCH(uint, fid);
    QFETCH(uint, gid);
    QFETCH(QStringList, rows);
    static bool seeded = false;
    // The function runs once for each data row, but the tables keep their content in between, so
    // the rows go in on the first run only; a second run would insert the same ids again.
    if (!seeded) {
        seeded = true;
        QVERIFY(TestDb::exec(m_db, "INSERT INTO `groups` (gid, name, flexi) VALUES (3, 'A', 0), (4, 'B', 0)"));
        QVERIFY(TestDb::exec(m_db, "UPDATE people SET gid = uid + 2"));
        QVERIFY(TestDb::exec(m_db, "INSERT INTO inters (iid, name, shortcut) VALUES (801, 'KPČ', 'XK'), (802, 'Lekár', 'XL'), "
                                   "(803, 'Dovolenka', 'XD')"));
        QVERIFY(TestDb::exec(m_db, "INSERT INTO funds (fid, unit, iid) VALUES (71, 0, 801), (72, 1, 802), (73, 2, 803)"));
        // Carry-over from December 2025, balances in March and December 2026; the entitlement
        // is the manual move of local 1 January (a move a second later is not counted). Rows
        // after the year end and rows without a month count nowhere.
        QVERIFY(TestDb::exec(m_db, "INSERT INTO funds_status (uid, fid, month, value) VALUES (1, 71, 202511, -5400), "
                                   "(1, 71, 202604, 2700), (1, 72, 202603, 27000), (1, 73, 202512, 250), "
                                   "(1, 73, 202603, 1750), (1, 73, 202612, 1250), (1, 71, 202701, 99999), (1, 72, NULL, 3600)"));
        const qint64 newYear = QDateTime(QDate(2026, 1, 1), QTime(0, 0)).toSecsSinceEpoch();
        QVERIFY(TestDb::exec(m_db, "INSERT INTO funds_move (type, day, month, value, fid, uid) VALUES (1, ?, 202601, 2000, 73, 1), "
                                   "(1, ?, 202601, 27000, 72, 1), (1, ?, 202601, 999, 71, 1)",
                             {newYear, newYear, newYear + 1}));
    }
    FundsStatusPrintModel m;
    m.uid = uid;
    m.peopleList = people;
    m.setFundFilter(fid);
    m.setGroupFilter(gid);
    m.setMonths(202512, 202603, 202612);
    m.refresh();
    QVERIFY(!m.lastError().isValid());
    QStringList got;
    for (int r = 0; r < m.rowCount(); ++r) {
        QStringList cells;
        // Walks the columns by number from COL_ID to COL_VALUE4, so these must stay adjacent and
        // in this order. Surname and name are left out, as the expected strings do not hold them.
        for (int c = FundsStatusPrintModel::COL_ID; c <= FundsStatusPrintModel::COL_VALUE4; ++c)
            if (c != FundsStatusPrintModel::COL_SURNAME && c != FundsStatusPrintModel::COL_NAME)
                cells << m.index(r, c).data().toString();
        got << cells.join(QLatin1Char('|'));
    }
    QCOMPARE(got, rows);
}

// A database whose balances lack their index prints the same rows (the seed of the test above).
void TestOverviewModels::fundsStatusPrintWithoutIndex()
{
    // Takes away the index's name, not the index itself, so a statement that refers to it by that
    // name no longer finds it.
    QVERIFY(TestDb::exec(m_db, "ALTER TABLE funds_status RENAME INDEX uid_fid_month TO uid_fid_month_renamed"));
    FundsStatusPrintModel m;
    m.uid = 1;
    m.setMonths(202512, 202603, 202612);
    m.refresh();
    // Error and row count are kept aside and checked only after the index has its name back. A
    // failing QVERIFY returns at once, and before the second rename that would leave the later
    // tests with the changed table.
    const QSqlError error = m.lastError();
    const int rows = m.rowCount();
    QVERIFY(TestDb::exec(m_db, "ALTER TABLE funds_status RENAME INDEX uid_fid_month_renamed TO uid_fid_month"));
    QVERIFY2(!error.isValid(), qPrintable(error.text()));
    QCOMPARE(rows, 3);
    QCOMPARE(m.index(2, FundsStatusPrintModel::COL_VALUE3).data().toString(), QStringLiteral("17.5"));
}

void TestOverviewModels::fundsStatus_data()
{
    QTest::addColumn<uint>("uid");
    QTest::addColumn<QString>("uids");
    QTest::addColumn<uint>("month");
    QTest::addColumn<uint>("iid");
    QTest::addColumn<QStringList>("rows"); // "fund|value|unit|red"

    // -9000 seconds are -02:30:00, red because fund 81 has noNegative set. Fund 83 goes to -0.5 in
    // March and stays plain, as it allows a negative balance.
    const QString kpc = QStringLiteral("KPČ-S|-02:30:00|sekundy|red");
    const QString hours = QStringLiteral("Lekár-S|07:30|hodiny|");
    QTest::newRow("January row in February") << 3u << QString() << 202602u << 0u
                                             << QStringList{kpc, hours, "Dovolenka-S|1.5|dni|"};
    QTest::newRow("March row from March on") << 3u << QString() << 202603u << 0u
                                             << QStringList{kpc, hours, "Dovolenka-S|-0.5|dni|"};
    // The first balances of person 3 are of 202601, so in December there is nothing up to the
    // month. Such a fund is left out here, while the print model shows it with zeros.
    QTest::newRow("a later row only: not listed") << 3u << QString() << 202512u << 0u << QStringList{};
    QTest::newRow("month 0") << 3u << QString() << 0u << 0u << QStringList{};
    QTest::newRow("one interruption type") << 3u << QString() << 202602u << 812u << QStringList{hours};
    QTest::newRow("a type without a fund") << 3u << QString() << 202602u << 899u << QStringList{};
    QTest::newRow("people list") << 0u << "3,4" << 202602u << 811u
                                 << QStringList{kpc, QStringLiteral("KPČ-S|00:10:00|sekundy|")};
    QTest::newRow("nobody") << 0u << QString() << 202602u << 0u << QStringList{};
}

// The balance of each fund at a month: the latest row up to it, in the fund's unit; a
// forbidden negative balance is red in every column.
void TestOverviewModels::fundsStatus()
{
    QFETCH(uint, uid);
    QFETCH(QString, uids);
    QFETCH(uint, month);
    QFETCH(uint, iid);
    QFETCH(QStringList, rows);
    static bool seeded = false;
    if (!seeded) {
        seeded = true;
        QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, pid, name, surname, status) VALUES (3, 13, 'Ivan', 'Iný', 1), "
                                   "(4, 14, 'Oto', 'Ďalší', 1)"));
        QVERIFY(TestDb::exec(m_db, "INSERT INTO inters (iid, name, shortcut) VALUES (811, 'KPČ-S', 'YK'), "
                                   "(812, 'Lekár-S', 'YL'), (813, 'Dovolenka-S', 'YD'), (899, 'Bez fondu', 'YB')"));
        QVERIFY(TestDb::exec(m_db, "INSERT INTO funds (fid, unit, iid, info, noNegative) VALUES (81, 0, 811, 1, 1), "
                                   "(82, 1, 812, 0, 0), (83, 2, 813, 1, 0)"));
        QVERIFY(TestDb::exec(m_db, "INSERT INTO funds_status (uid, fid, month, value) VALUES (3, 81, 202601, -9000), "
                                   "(3, 82, 202601, 27000), (3, 83, 202601, 150), (3, 83, 202603, -50), "
                                   "(4, 81, 202512, 600)"));
    }
    FundsStatusModel m;
    m.mUid = uid;
    m.mUids = uids;
    m.mMonth = month;
    m.mIid = quint16(iid);
    m.refresh();
    QVERIFY(!m.lastError().isValid());
    QStringList got;
    for (int r = 0; r < m.rowCount(); ++r) {
        const bool red = m.index(r, FundsStatusModel::ColInter).data(Qt::ForegroundRole).value<QBrush>().color() == Qt::red
                         && m.index(r, FundsStatusModel::ColUnit).data(Qt::ForegroundRole).value<QBrush>().color() == Qt::red;
        got << QStringLiteral("%1|%2|%3|%4").arg(m.index(r, 0).data().toString(), m.index(r, 1).data().toString(),
                                                 m.index(r, 2).data().toString(), red ? "red" : "");
    }
    QCOMPARE(got, rows);
    QCOMPARE(m.headerData(FundsStatusModel::ColValue, Qt::Horizontal).toString(), QStringLiteral("Hodnota"));

    // The text callers show: only for a fund with info set; the colour stays as it was otherwise.
    QColor colour(Qt::blue);
    // Fund 82 has info 0, so it gives no text even though the list shows its row; an empty list
    // gives none either. The blue set above must then survive, which shows that the caller's
    // colour is not touched.
    if (rows.isEmpty() || iid == 812) {
        QCOMPARE(m.valueText(&colour), QString());
        QCOMPARE(colour, QColor(Qt::blue));
    } else if (uid == 3 && iid == 0) {
        uint typeId = 0;
        QCOMPARE(m.valueText(&colour, 0, &typeId), QStringLiteral("-02:30:00 (sekundy)"));
        QCOMPARE(colour, QColor(Qt::red));
        QCOMPARE(typeId, 811u);
        // Row 2 is the days fund; its expected text is taken from the second field of the data
        // row, 1.5 or -0.5. The colour is written as black here, so the red from the call before
        // does not stay.
        QCOMPARE(m.valueText(&colour, 2), rows.at(2).section('|', 1, 1) + QStringLiteral(" (dni)"));
        QCOMPARE(colour, QColor(Qt::black));
    }
}

void TestOverviewModels::fundsStatusPrintMatchesPlainReading_data()
{
    QTest::addColumn<uint>("uid");
    QTest::addColumn<QString>("people");
    QTest::addColumn<uint>("fid");
    QTest::addColumn<uint>("gid");
    QTest::addColumn<QList<uint>>("months"); // carry, status, year end
    QTest::addColumn<bool>("seconds");

    const QString all = QStringLiteral("101,102,103,104,105,106,107,108,109,110,111,112,113,114,115,116, x,0");
    const QList<uint> march{202512, 202603, 202612};
    QTest::newRow("everybody, March") << 0u << all << 0u << 0u << march << false;
    QTest::newRow("with seconds") << 0u << all << 0u << 0u << march << true;
    QTest::newRow("January") << 0u << all << 0u << 0u << QList<uint>{202512, 202601, 202612} << false;
    QTest::newRow("December: all three months the last") << 0u << all << 0u << 0u << QList<uint>{202612, 202612, 202612}
                                                          << false;
    // The status month picks the year of the entitlement, here 1 January 2025, and the people, so
    // 111 and 112, who left in 2026, are still listed.
    QTest::newRow("previous year") << 0u << all << 0u << 0u << QList<uint>{202412, 202506, 202512} << false;
    // The three months are looked up independently: the carry-over is of a later month than the
    // status, and the year of the entitlement is 2025, from 202512.
    QTest::newRow("months out of order") << 0u << all << 0u << 0u << QList<uint>{202604, 202512, 202603} << false;
    QTest::newRow("one fund") << 0u << all << 92u << 0u << march << false;
    QTest::newRow("one group") << 0u << all << 0u << 22u << march << false;
    QTest::newRow("scattered list") << 0u << "116,101,108,103,104,108" << 0u << 0u << march << false;
    QTest::newRow("one person") << 105u << QString() << 0u << 0u << march << false;
}

// The print model against the balance and move rows read plainly and looked up one by one, on
// people with and without rows, namesakes, people who left, and moves on the edges of 1 January.
void TestOverviewModels::fundsStatusPrintMatchesPlainReading()
{
    QFETCH(uint, uid);
    QFETCH(QString, people);
    QFETCH(uint, fid);
    QFETCH(uint, gid);
    QFETCH(QList<uint>, months);
    QFETCH(bool, seconds);
    static bool seeded = false;
    if (!seeded) {
        seeded = true;
        QVERIFY(TestDb::exec(m_db, "INSERT INTO `groups` (gid, name, flexi) VALUES (21, 'G21', 0), (22, 'G22', 0)"));
        QVERIFY(TestDb::exec(m_db, "INSERT INTO inters (iid, name, shortcut) VALUES (904, 'Fond D', 'ZD'), "
                                   "(901, 'Fond A', 'ZA'), (903, 'Fond C', 'ZC'), (902, 'Fond B', 'ZB')"));
        // The iid order differs from the fid order: by iid the funds come as 92, 94, 91, 93. A
        // print sorted by fid would be found out.
        QVERIFY(TestDb::exec(m_db, "INSERT INTO funds (fid, unit, iid) VALUES (91, 0, 903), (92, 1, 901), (93, 2, 904), "
                                   "(94, 0, 902)"));
        // 107 and 108 are namesakes; 109 has no surname; 110 is inactive; 111 left in February
        // 2026, 112 on 1 March 2026; 113 to 116 have no rows at all.
        const qint64 march = QDateTime(QDate(2026, 3, 1), QTime(0, 0)).toSecsSinceEpoch();
        // The two end times lie around the March limit. Person 111 ends ten days before 1 March
        // and is gone from a print for March; person 112 ends exactly at its first second and is
        // still on it. In the January print both are listed.
        QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, pid, gid, name, surname, status, end) VALUES "
                                   "(101, 501, 21, 'Eva', 'Zeman', 1, NULL), (102, 502, 22, 'Adam', 'Benko', 1, NULL), "
                                   "(103, 503, 21, 'Cyril', 'Adamec', 1, NULL), (104, 504, 22, 'Boris', 'Adamec', 1, NULL), "
                                   "(105, 505, 22, 'Dana', 'Mraz', 1, NULL), (106, 506, 21, 'Ivo', 'Holy', 1, NULL), "
                                   "(107, 507, 21, 'Peter', 'Kovac', 1, NULL), (108, 508, 22, 'Peter', 'Kovac', 1, NULL), "
                                   "(109, 509, 22, 'Jozef', NULL, 1, NULL), (110, 510, 21, 'Olga', 'Tichy', 0, NULL), "
                                   "(111, 511, 21, 'Rudo', 'Novy', 1, ?), (112, 512, 22, 'Sona', 'Stara', 1, ?), "
                                   "(113, 513, 21, 'Tibor', 'Bez', 1, NULL), (114, 514, 22, 'Uma', 'Prazdna', 1, NULL), "
                                   "(115, 515, 21, 'Vlado', 'Nic', 1, NULL), (116, 516, 22, 'Xenia', 'Ziadna', 1, NULL)",
                             {march - 86400 * 10, march}));
        // Balances in scattered months (with rows after the year end and without a month),
        // entitlements on local 1 January and a second either side of it, and other moves on it.
        QRandomGenerator random(52);
        const QList<int> monthChoices{202406, 202412, 202501, 202506, 202511, 202512, 202601,
                                      202602, 202603, 202604, 202606, 202612, 202701};
        QSqlQuery status(m_db), move(m_db);
        QVERIFY(status.prepare("INSERT INTO funds_status (uid, fid, month, value) VALUES (?, ?, ?, ?)"));
        QVERIFY(move.prepare("INSERT INTO funds_move (type, day, month, value, fid, uid) VALUES (?, ?, ?, ?, ?, ?)"));
        for (uint person = 101; person <= 112; ++person) {
            for (uint fund = 91; fund <= 94; ++fund) {
                // About one pair of person and fund in five gets no rows at all, and the others
                // get about a third of the months, so the model has to look back over gaps.
                if (random.bounded(5) == 0)
                    continue;
                for (int month : monthChoices) {
                    if (random.bounded(3) != 0)
                        continue;
                    status.addBindValue(person);
                    status.addBindValue(fund);
                    status.addBindValue(month);
                    status.addBindValue(random.bounded(-500000, 500000));
                    QVERIFY2(status.exec(), qPrintable(status.lastError().text()));
                }
                if (random.bounded(4) == 0) {
                    status.addBindValue(person);
                    status.addBindValue(fund);
                    // A null of type int is stored as NULL: a balance without a month, whose 777
                    // must not show up in any column.
                    status.addBindValue(QVariant(QMetaType::fromType<int>()));
                    status.addBindValue(777);
                    QVERIFY2(status.exec(), qPrintable(status.lastError().text()));
                }
                for (const int year : {2025, 2026}) {
                    const qint64 newYear = QDateTime(QDate(year, 1, 1), QTime(0, 0)).toSecsSinceEpoch();
                    // The first of the four is the entitlement: type 1 at exactly local midnight
                    // of 1 January. One second earlier or later, or type 0 at that moment, must
                    // not count. Each is dropped about one time in three, so they occur in
                    // different mixes.
                    for (const auto &[type, day] : {std::pair<int, qint64>{1, newYear}, {1, newYear - 1},
                                                    {1, newYear + 1}, {0, newYear}}) {
                        if (random.bounded(3) == 0)
                            continue;
                        move.addBindValue(type);
                        move.addBindValue(day);
                        move.addBindValue(QDateTime::fromSecsSinceEpoch(day).toString(QStringLiteral("yyyyMM")).toInt());
                        move.addBindValue(random.bounded(-40000, 40000));
                        move.addBindValue(fund);
                        move.addBindValue(person);
                        QVERIFY2(move.exec(), qPrintable(move.lastError().text()));
                    }
                }
            }
        }
    }

    // The rows read plainly.
    struct Person {
        uint uid;
        QVariant pid;
        QVariant surname;
        QString name;
    };
    // The status month decides who is listed and which 1 January gives the entitlement: 202603 /
    // 100 = 2026 and 202603 % 100 = 3 make 1 March 2026, from which newYear takes only the year.
    const QDate first(int(months.at(1) / 100), int(months.at(1) % 100), 1);
    const qint64 t = QDateTime(first, QTime(0, 0)).toSecsSinceEpoch();
    const qint64 newYear = QDateTime(QDate(first.year(), 1, 1), QTime(0, 0)).toSecsSinceEpoch();
    const QList<uint> chosen = uid ? QList<uint>{uid} : numericIds(people);
    QList<Person> persons;
    QSqlQuery q(m_db);
    QVERIFY(q.exec("SELECT uid, pid, surname, name, status, end, gid FROM people"));
    while (q.next()) {
        // Listed are chosen people with status 1 who have no end or one not before the first of
        // the status month; gid 0 lets every group through. The query itself has no condition, so
        // the filtering is worked out here apart from the model's.
        if (chosen.contains(q.value(0).toUInt()) && q.value(4).toInt() == 1
            && (q.value(5).isNull() || q.value(5).toLongLong() >= t) && (!gid || q.value(6).toUInt() == gid))
            persons << Person{q.value(0).toUInt(), q.value(1), q.value(2), q.value(3).toString()};
    }
    struct Fund {
        uint fid;
        uint iid;
        int unit;
        QString name;
    };
    QList<Fund> funds;
    // Also reads the funds that the tests before have seeded, since the model prints those too;
    // the expected rows thus hold whether or not those tests ran.
    QVERIFY(q.exec("SELECT f.fid, f.iid, f.unit, i.name FROM funds f JOIN inters i ON i.iid = f.iid"));
    while (q.next()) {
        if (!fid || q.value(0).toUInt() == fid)
            funds << Fund{q.value(0).toUInt(), q.value(1).toUInt(), q.value(2).toInt(), q.value(3).toString()};
    }
    std::map<std::pair<uint, uint>, std::map<uint, qint64>> balances; // (uid, fid) -> month -> value
    QVERIFY(q.exec("SELECT uid, fid, month, value FROM funds_status WHERE month IS NOT NULL"));
    while (q.next())
        balances[{q.value(0).toUInt(), q.value(1).toUInt()}][q.value(2).toUInt()] = q.value(3).toLongLong();
    std::map<std::pair<uint, uint>, qint64> entitlements;
    QVERIFY(q.exec("SELECT uid, fid, value FROM funds_move WHERE type = 1 AND day = " + QString::number(newYear)));
    while (q.next())
        entitlements[{q.value(0).toUInt(), q.value(1).toUInt()}] += q.value(2).toLongLong();
    const auto latest = [&](uint person, uint fund, uint month) -> qint64 {
        const auto it = balances.find({person, fund});
        if (it == balances.end())
            return 0;
        // upper_bound finds the first month after the wanted one, and the entry before it is the
        // latest balance. With rows for 202512 and 202604, March 2026 finds 202604 and steps back
        // to 202512; if the first entry is already later, the balance is 0.
        const auto after = it->second.upper_bound(month);
        return after == it->second.begin() ? 0 : std::prev(after)->second;
    };

    // Rows by surname (none first), name, fund's interruption type, and person among namesakes.
    QList<std::pair<Person, Fund>> expected;
    // Every person meets every fund, so those without a single balance or move are expected too,
    // with zeros.
    for (const Person &p : std::as_const(persons))
        for (const Fund &f : std::as_const(funds))
            expected.append({p, f});
    std::sort(expected.begin(), expected.end(), [](const auto &a, const auto &b) {
        // False sorts before true, so people without a surname come first. The uid stands last and
        // only fixes an order between namesakes, which the comparison below does not demand of the
        // model.
        const auto key = [](const auto &row) {
            return std::make_tuple(!row.first.surname.isNull(), row.first.surname.toString(), row.first.name,
                                   row.second.iid, row.first.uid);
        };
        return key(a) < key(b);
    });

    // The precision is a setting outside the model, so it is changed before the model is filled,
    // kept until the expected texts are made, and put back at the end.
    const bool secondsBefore = Tarvo::secondPrecision();
    Tarvo::setSecondPrecision(seconds);
    FundsStatusPrintModel m;
    m.uid = uid;
    m.peopleList = people;
    m.setFundFilter(fid);
    m.setGroupFilter(gid);
    m.setMonths(months.at(0), months.at(1), months.at(2));
    m.refresh();
    QVERIFY(!m.lastError().isValid());
    // Has to hold before the loop, which takes the expected row by the model's row number and
    // would run past the list if the model had more.
    QCOMPARE(m.rowCount(), int(expected.size()));
    QVERIFY(!expected.isEmpty());
    // Every row's cells as shown, its numbers and name; namesakes may come in either order.
    QStringList got, want, gotOrder, wantOrder;
    for (int r = 0; r < m.rowCount(); ++r) {
        // For the namesakes 107 and 108 this may be the other person than the model shows in row
        // r. Both still enter the lists once per fund, so the sorted comparison evens it out.
        const Person &p = expected.at(r).first;
        const Fund &f = expected.at(r).second;
        const qint64 values[4] = {latest(p.uid, f.fid, months.at(0)), entitlements[{p.uid, f.fid}],
                                  latest(p.uid, f.fid, months.at(1)), latest(p.uid, f.fid, months.at(2))};
        QStringList expectedCells{p.pid.toString(), p.surname.toString(), p.name, f.name,
                                  QStringList{"sekundy", "hodiny", "dni"}.at(f.unit)};
        QStringList cells;
        for (int c = FundsStatusPrintModel::COL_ID; c <= FundsStatusPrintModel::COL_VALUE4; ++c)
            cells << m.index(r, c).data().toString();
        for (int i = 0; i < 4; ++i) {
            const qint64 v = values[i];
            // Unit 2 holds hundredths, so 1750 prints as 17.5, while units 0 and 1 both hold
            // seconds and differ only in how they are written.
            expectedCells << (f.unit == 0   ? secsToTimeString(v, 3, false)
                              : f.unit == 1 ? secsToString(v)
                                            : QVariant(v / 100.0).toString());
        }
        for (int i = 0; i < 4; ++i) {
            // The bare numbers are compared as text of 12 digits, so a difference in the last bits
            // of a division does not matter.
            cells << QString::number(m.valueNumber(r, FundsStatusPrintModel::COL_VALUE1 + i), 'g', 12);
            expectedCells << QString::number(f.unit == 2 ? values[i] / 100.0 : values[i] / 3600.0, 'g', 12);
        }
        cells << m.personName(r);
        expectedCells << (p.surname.isNull() ? p.name : p.surname.toString() + ' ' + p.name);
        got << cells.join('|');
        want << expectedCells.join('|');
        gotOrder << QStringList{cells.at(1), cells.at(2), cells.at(3)}.join('|');
        wantOrder << QStringList{expectedCells.at(1), expectedCells.at(2), expectedCells.at(3)}.join('|');
    }
    QCOMPARE(gotOrder, wantOrder);
    // The order has been checked by surname, name and fund, which namesakes share; the full rows
    // are compared regardless of order, by sorting both sides.
    got.sort();
    want.sort();
    QCOMPARE(got, want);
    Tarvo::setSecondPrecision(secondsBefore);
}

QTEST_MAIN(TestOverviewModels)
#include "tst_overviewmodels.moc"
