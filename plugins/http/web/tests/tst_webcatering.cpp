// The catering page in the running service: the day's menu of a branch, orders with their limits
// and deadlines, administrators ordering for their people.
#include "testdatabase.h"
#include "webclient.h"
#include "webfixture.h"

#include <QDate>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

namespace {

// Takes the token from the hidden field of a form first and falls back to the logout link, which
// is how a post can still be sent by a login that gets no form. Both patterns want exactly 64
// lowercase hex digits. With neither on the page captured(1) is an empty string, so a broken page
// shows up later as a refused post and not here.
QString csrfOf(const WebResponse &r)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("name=\"csrf\" value=\"([0-9a-f]{64})\"")).match(r.text());
    // A page that refuses carries the token in its logout link.
    return m.hasMatch() ? m.captured(1) : QRegularExpression(QStringLiteral("logout\\?t=([0-9a-f]{64})")).match(r.text()).captured(1);
}

} // namespace

// Each test talks to the service over HTTP as a browser would and uses a second path, the database
// connection, to seed rows and to check what was really stored. The service and the menu are set
// up once and shared by the tests; orders and the order limit setting are wiped before each run. A
// test must therefore leave the menu tables, and anything else it adds to the database, as it
// found them.
class TestWebCatering : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void menuOfTheDay();
    void dayKeptPerSession();
    void employeeOrdersAndCancels();
    void limits_data();
    void limits();
    void deadlines_data();
    void deadlines();
    void unsavedItemsNamed_data();
    void unsavedItemsNamed();
    void branches();
    void orderLimitSetting();
    void administratorWithoutPeople();
    void pagesShowNoSlovak();
    void dayInThePageLanguage_data();
    void dayInThePageLanguage();
    void guard_data();
    void guard();
    void postsAtOnce();
    void doubleSubmit();
    void heldRowsBecomeOne();

private:
    WebClient loggedIn(const QString &id, const QString &pass);
    WebResponse order(WebClient &c, int offset, const QList<QPair<QString, QString>> &items);
    int quantity(uint orderableId, uint uid);
    // Every order as "item:uid:quantity", with the stamps when asked for.
    QString orders(bool stamps = false);
    WebFixture fixture;
    QSqlDatabase db;
    quint16 port = 0;
    int boundaryOffset = 0; // days to the first of next month
};

void TestWebCatering::initTestCase()
{
    QString error;
    // A missing test database skips the whole class only where TestDb does not insist on one; any
    // other start error, or a required database that is missing, is a failure. The distinction
    // hangs on the beginning of the error text, so that wording must stay in step with the
    // fixture.
    if (!fixture.start(QStringLiteral("web_catering"), &error)) {
        if (!TestDb::mustHaveDatabase() && error.startsWith(QLatin1String("no test database")))
            QSKIP(qPrintable(error));
        QFAIL(qPrintable(error));
    }
    db = fixture.db;
    port = fixture.port;
    const QDate today = QDate::currentDate();
    // The main menu lies three days ahead, so that a lead time of 1 day is still open (the
    // deadline is the day after tomorrow at 23:59:59) while one of 5 days ended two days ago.
    // Tests reach this menu with the offset 3 in the path.
    const QDate day = today.addDays(3);
    // Going to the first of this month before adding a month keeps the result a first on the 31st
    // too. The offset is thus between 1 and 31.
    const QDate nextFirst = QDate(today.year(), today.month(), 1).addMonths(1);
    boundaryOffset = int(today.daysTo(nextFirst));
    // Supplier 3's lead time ends yesterday for the first of next month: closed, although the
    // date's number yyyymm01 less the days lies after today's number.
    const int lead = boundaryOffset + 1;
    // The ids below are used as bare numbers throughout the tests. On the main day, 11 and 20 are
    // soups and 12 a main dish of segment 101, 13 is a main dish of segment 102; 14 is past its
    // lead time, 15 informative, 18 unpublished (locked 0), 17 belongs to branch 7 and 19 to
    // branch 8. Only item 12 has a limit, 10; a limit of 0 means none. Changing a row here changes
    // expectations in several tests.
    const QStringList setup = {
        "INSERT INTO branches (bid, name) VALUES (7, 'Sklad <b>'), (8, 'Cudzia')",
        "INSERT INTO brape (bid, uid) VALUES (7, 101)",
        "INSERT INTO bradm (bid, aid) VALUES (7, 5)",
        // The catering screens' permission for the branch administrator and the one without people.
        "UPDATE admins SET perms = perms | 4096 WHERE aid IN (5, 6, 8)",
        "INSERT INTO cat_types (typeID, name, informative) VALUES (101, 'Polievka', 0), (102, 'Hlavné jedlo', 0), (103, 'Info', 1)",
        QStringLiteral("INSERT INTO cat_suppliers (supplierID, name, deadline, daysto) VALUES (101, 'Kuchyňa', '23:59:59', 1), "
                       "(102, 'Neskoro', '23:59:59', 5), (103, 'Novoročná', '23:59:59', %1)").arg(lead),
        "INSERT INTO cat_segments (segmentID, name, start, stop, position) VALUES (101, 'Obed', '11:00', '13:00', 1), "
        "(102, 'Večera', '17:00', '19:00', 2)",
        "INSERT INTO cat_foods (foodID, typeID, supplierID, name, description, price) VALUES "
        "(1, 101, 101, 'Cesnaková', '<script>x()</script>', 1.20), (2, 102, 101, 'Guláš', NULL, 4.50), "
        "(3, 102, 101, 'Rezeň', NULL, 5), (4, 101, 102, 'Neskorá polievka', NULL, 1), (5, 103, 101, 'Oznam', NULL, 0), "
        "(6, 102, 103, 'Novoročné', NULL, 3), (7, 102, 101, 'Skladové', NULL, 3), (8, 101, 101, 'Hrachová', NULL, 1.2)",
        QStringLiteral("INSERT INTO cat_orderables (orderableID, foodID, segmentID, bid, `date`, position, price, locked, `limit`) VALUES "
                       "(11, 1, 101, NULL, '%1', 1, 1.2, 1, 0), (12, 2, 101, NULL, '%1', 2, 4.5, 1, 10), "
                       "(13, 3, 102, NULL, '%1', 1, 5, 1, 0), (14, 4, 101, NULL, '%1', 3, 1, 1, 0), (15, 5, 101, NULL, '%1', 4, 0, 1, 0), "
                       "(16, 6, 101, NULL, '%2', 1, 3, 1, 0), (17, 7, 101, 7, '%1', 1, 3, 1, 0), (18, 3, 101, NULL, '%1', 5, 5, 0, 0), "
                       "(19, 7, 101, 8, '%1', 1, 3, 1, 0), (20, 8, 101, NULL, '%1', 6, 1.2, 1, 0)")
            .arg(day.toString(Qt::ISODate), nextFirst.toString(Qt::ISODate)),
    };
    // Statements run in the listed order and the first failure ends the setup, with its SQL as the
    // message.
    for (const QString &sql : setup)
        QVERIFY2(TestDb::exec(db, sql), qPrintable(sql));
}

void TestWebCatering::cleanupTestCase()
{
    fixture.stop();
}

// QtTest calls this before each test function and again before each data row, so every row of
// limits, deadlines and guard starts without orders and without an order limit. Tests that need
// either insert it themselves.
void TestWebCatering::init()
{
    QVERIFY(TestDb::exec(db, "DELETE FROM cat_orders"));
    QVERIFY(TestDb::exec(db, "DELETE FROM vars WHERE name = 'cat_orderLimit'"));
}

// A successful login answers with a redirect. A failed one is only logged, because the QtTest
// check macros return without a value and cannot be used in a function that returns a client; the
// caller's own checks then fail, and the warning tells why.
WebClient TestWebCatering::loggedIn(const QString &id, const QString &pass)
{
    WebClient c(port);
    const WebResponse r = c.post("/tarvo/login", {{"loginID", id}, {"loginPwd", pass}, {"wasLogin", "ok"}});
    if (r.statusLine != "HTTP/1.1 302 Found")
        qWarning("login of %s failed: %s", qPrintable(id), r.statusLine.constData());
    // The items without a branch, as on a first visit.
    c.cookies.insert("branchId", "0");
    return c;
}

// Sends the order form the way the page does: it opens the day first to get a token that belongs
// to the client's session, then posts to the same path. The items are pairs of item id and wished
// quantity, and guard() also passes the personUid field through them. The posted orderLimit is
// always 0, so the tests that set cat_orderLimit also show that the setting counts and not the
// form's value.
WebResponse TestWebCatering::order(WebClient &c, int offset, const QList<QPair<QString, QString>> &items)
{
    const QByteArray path = "/tarvo/catering/" + QByteArray::number(offset);
    QList<QPair<QString, QString>> fields{{"csrf", csrfOf(c.get(path))}, {"formName", "orderForm"}, {"orderLimit", "0"},
                                          {"apply", ""}};
    fields += items;
    return c.post(path, fields);
}

// Sorting by item and person makes the result comparable as one string, for example
// "11:101:2,11:104:1". No orders give an empty string, which compares equal to QString(). A failed
// query gives the word "failed", so it cannot pass for an empty table.
QString TestWebCatering::orders(bool stamps)
{
    QStringList out;
    QSqlQuery q(db);
    if (!q.exec("SELECT orderableID, uid, quantity, IFNULL(ordered, '') FROM cat_orders ORDER BY orderableID, uid"))
        return QStringLiteral("failed");
    while (q.next())
        out << QStringLiteral("%1:%2:%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString())
                   + (stamps ? QLatin1Char(':') + q.value(3).toString() : QString());
    return out.join(QLatin1Char(','));
}

// Returns -1 when there is no row, which keeps a removed order apart from one left behind with
// quantity 0. Tests expecting a cancelled order compare with -1 for that reason. Only the first
// matching row is read; for several rows of one person and item use orders().
int TestWebCatering::quantity(uint orderableId, uint uid)
{
    QSqlQuery q(db);
    q.prepare("SELECT quantity FROM cat_orders WHERE orderableID = ? AND uid = ?");
    q.addBindValue(orderableId);
    q.addBindValue(uid);
    return q.exec() && q.next() ? q.value(0).toInt() : -1;
}

void TestWebCatering::menuOfTheDay()
{
    WebClient c = loggedIn("1001", "emp-pass1");
    const WebResponse r = c.get("/tarvo/catering/3");
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
    const QString page = r.text();
    // Segments in their order, each a table; the published items of no branch only.
    QVERIFY(page.indexOf("<h3>Obed (11:00 - 13:00)</h3>") < page.indexOf("<h3>Večera (17:00 - 19:00)</h3>"));
    QCOMPARE(page.count("class=\"fullWidth grid tableSegment\""), 2);
    // These items are still open for ordering, so each must have its own quantity field, named by
    // the item's id.
    for (int id : {11, 12, 13})
        QVERIFY2(page.contains(QStringLiteral("<input type=\"number\" name=\"%1\"").arg(id)), qPrintable(QString::number(id)));
    for (int id : {16, 17, 18})
        QVERIFY(!page.contains(QStringLiteral("id=\"row%1\"").arg(id)));
    // Past its lead time, or informative: read-only grey rows.
    QVERIFY(page.contains("<tr id=\"row14\" style=\"background-color:#eee; color:#222;\">"));
    QVERIFY(page.contains("<tr id=\"row15\" style=\"background-color:#eee; color:#222;\">"));
    // A read-only row has no input, so the browser has nothing to send for it.
    QVERIFY(!page.contains("name=\"14\""));
    QVERIFY(page.contains("id=\"cateringOrderSubmit\""));
    // The maximum of one portion comes from cat_orderLimit, which init() has removed;
    // orderLimitSetting() checks the opposite case.
    QVERIFY(!page.contains("max=\"1\""));
    // The detail window escapes the database's text.
    QVERIFY(page.contains("id=\"x11\""));
    // Food 1 was stored with a script element as its description. The escaped form must be there
    // and the raw one must not, since either check alone would miss a page that prints the text
    // twice.
    QVERIFY(page.contains("&lt;script&gt;x()&lt;/script&gt;"));
    QVERIFY(!page.contains("<script>x()"));
    // The price has two decimals and a comma although it was stored as 1.20. The \W stands for the
    // single separator before the euro sign, so a no-break space is accepted as well as a plain
    // one.
    QVERIFY(page.contains(QRegularExpression(QStringLiteral("<b>Cena: </b>1,20\\W€</p>"))));
    // Navigation; an employee has no person choice.
    QVERIFY(page.contains("href=\"/tarvo/catering/2\""));
    QVERIFY(page.contains("href=\"/tarvo/catering/4\""));
    QVERIFY(!page.contains("id=\"personSel\""));
    QVERIFY(page.contains("<script src=\"/tarvo/files/catering.js\"></script>"));
    QCOMPARE(c.get("/tarvo/files/catering.js").statusLine, QByteArray("HTTP/1.1 200 OK"));

    // A day without a menu has the order form with no table and no submit button; a day beyond
    // reason is refused.
    const QString empty = c.get("/tarvo/catering/-1").text();
    QVERIFY(empty.contains("name=\"orderLimit\""));
    QVERIFY(!empty.contains("tableSegment\""));
    QVERIFY(!empty.contains("id=\"cateringOrderSubmit\""));
    QVERIFY(empty.contains("href=\"/tarvo/catering/-2\""));
    QCOMPARE(c.get("/tarvo/catering/99999").statusLine, QByteArray("HTTP/1.1 404 Not Found"));
    // A day that is no number is today.
    for (const QByteArray &day : {QByteArray("x"), QByteArray("99999999999")}) {
        const WebResponse r = c.get("/tarvo/catering/" + day);
        QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
        QVERIFY2(r.text().contains("href=\"/tarvo/catering/1\"") && r.text().contains("href=\"/tarvo/catering/-1\""), day);
    }
}

// Uses two sessions of the same account, so a day remembered per person instead of per session
// would show up in the second one.
void TestWebCatering::dayKeptPerSession()
{
    // Tomorrow at first; a day named in the path is shown again by the page without one, for
    // that session only.
    const auto shownDay = [](const WebResponse &r) {
        // Reads the day back from the link to the next one: a link to 4 means that 3 is shown, and
        // a link to -1 means -2, hence the optional minus. A page without the link yields -1, a
        // value none of the comparisons below expects.
        return QRegularExpression(QStringLiteral("id=\"nextDay\" href=\"/tarvo/catering/(-?\\d+)\""))
                   .match(r.text()).captured(1).toInt() - 1;
    };
    WebClient a = loggedIn("1001", "emp-pass1");
    WebClient b = loggedIn("1001", "emp-pass1");
    // The order of these requests matters: the pages without a day must repeat the last day named
    // in the same session, while the second session, asked after the first has moved to 3, must
    // still be at its default.
    QCOMPARE(shownDay(a.get("/tarvo/catering")), 1);
    QCOMPARE(shownDay(a.get("/tarvo/catering/3")), 3);
    QCOMPARE(shownDay(a.get("/tarvo/catering")), 3);
    QCOMPARE(shownDay(b.get("/tarvo/catering")), 1);
    QCOMPARE(shownDay(a.get("/tarvo/catering/-2")), -2);
    QCOMPARE(shownDay(a.get("/tarvo/catering")), -2);
}

// Follows one person's orders through storing, showing and cancelling, and checks the table after
// each post because the success message alone does not prove what was written.
void TestWebCatering::employeeOrdersAndCancels()
{
    WebClient c = loggedIn("1001", "emp-pass1");
    WebResponse r = order(c, 3, {{"11", "1"}, {"13", "2"}, {"12", "0"}});
    QVERIFY(r.text().contains("Zmeny úspešne uložené."));
    QCOMPARE(quantity(11, 101), 1);
    QCOMPARE(quantity(13, 101), 2);
    // A wish of 0 for an item never ordered must not create a row of quantity 0.
    QCOMPARE(quantity(12, 101), -1);
    QSqlQuery q(db);
    QVERIFY(q.exec("SELECT ordered, delivered FROM cat_orders WHERE orderableID = 11"));
    QVERIFY(q.next());
    // The stamp names the orderer by uid when an employee orders for himself; deadlines() expects
    // the aid form for an administrator. Day, month and time may have one digit or two.
    QVERIFY2(QRegularExpression(QStringLiteral("^Tarvo:WEB-uid: 101, \\d{1,2}\\.\\d{1,2}\\.\\d{4}, \\d{1,2}:\\d{1,2}:\\d{1,2}$"))
                 .match(q.value(0).toString()).hasMatch(),
             qPrintable(q.value(0).toString()));
    QVERIFY(q.value(1).isNull());
    // The page shows the person's quantities; 0 removes the order.
    QVERIFY(c.get("/tarvo/catering/3").text().contains("name=\"13\" id=\"13\" class=\"Hlavné jedlo\" data-type=\"Hlavné jedlo\" style=\"width:3em\" value=\"2\""));
    // This post names item 13 only. Item 11 is not in it and must stay, so an absent field means
    // no change and only an explicit 0 or a cleared field cancels.
    r = order(c, 3, {{"13", "0"}});
    QVERIFY(r.text().contains("Zmeny úspešne uložené."));
    QCOMPARE(quantity(13, 101), -1);
    QCOMPARE(quantity(11, 101), 1);
}

void TestWebCatering::limits_data()
{
    QTest::addColumn<int>("others");     // quantity another person ordered of item 12 (limit 10)
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("wish");
    QTest::addColumn<int>("stored");      // -1 nothing
    QTest::addColumn<QString>("alert");
    QTest::addColumn<int>("own");         // the person's order of item 12 before (0 none)
    // Seven of the ten portions are taken, so three are left: a wish of 3 just fits, and the next
    // row's wish of 5 is refused as a whole with the remaining 3 named, not cut down to it.
    QTest::newRow("within the limit") << 7 << "12" << "3" << 3 << "Zmeny úspešne uložené." << 0;
    QTest::newRow("more than is left") << 7 << "12" << "5" << -1 << "Objednateľné množstvo: 3" << 0;
    QTest::newRow("limit used up") << 10 << "12" << "1" << -1 << "nemôže byť objednané (vyčerpaný limit)!" << 0;
    QTest::newRow("no limit") << 0 << "11" << "200" << 200 << "Zmeny úspešne uložené." << 0;
    // 256 is the first quantity refused as a number. 255 still counts as valid, as the row "255
    // portions" of guard_data() shows, where the order limit refuses it with a different message.
    QTest::newRow("above the column's range") << 0 << "11" << "256" << -1 << "Neplatné množstvo jedla Cesnaková!" << 0;
    QTest::newRow("negative") << 0 << "11" << "-1" << -1 << "Neplatné množstvo jedla Cesnaková!" << 0;
    QTest::newRow("not a number") << 0 << "11" << "x" << -1 << "Neplatné množstvo jedla Cesnaková!" << 0;
    // A cleared field orders nothing: an order there was is cancelled.
    QTest::newRow("empty") << 0 << "11" << "" << -1 << "Zmeny úspešne uložené." << 0;
    // A lone blank is treated like an empty field. The order of 3 held before has to disappear,
    // which tells this row from the one above, where there was nothing to cancel.
    QTest::newRow("empty over an order") << 0 << "12" << " " << -1 << "Zmeny úspešne uložené." << 3;
    QTest::newRow("no such item") << 0 << "999" << "1" << -1 << "Jedlo č. 999 nie je v ponuke!" << 0;
    // The limit (10) was lowered below the orders: giving back is never refused, asking more is.
    QTest::newRow("cancel over a lowered limit") << 12 << "12" << "0" << -1 << "Zmeny úspešne uložené." << 3;
    QTest::newRow("lowered quantity over a lowered limit") << 12 << "12" << "1" << 1 << "Zmeny úspešne uložené." << 3;
    QTest::newRow("same quantity over a lowered limit") << 12 << "12" << "3" << 3 << "Zmeny úspešne uložené." << 3;
    QTest::newRow("raise over a lowered limit") << 12 << "12" << "4" << 3 << "nemôže byť objednané (vyčerpaný limit)!" << 3;
}

void TestWebCatering::limits()
{
    QFETCH(int, others);
    QFETCH(QString, item);
    QFETCH(QString, wish);
    QFETCH(int, stored);
    QFETCH(QString, alert);
    QFETCH(int, own);
    // Zero means that no row is inserted at all, not a row with quantity 0. The other person's
    // portions go in directly, past the service's own checks, which is how the sum can get above
    // the limit.
    if (others)
        QVERIFY(TestDb::exec(db, "INSERT INTO cat_orders (orderableID, uid, quantity) VALUES (12, 104, ?)", {others}));
    if (own)
        QVERIFY(TestDb::exec(db, "INSERT INTO cat_orders (orderableID, uid, quantity) VALUES (12, 101, ?)", {own}));
    WebClient c = loggedIn("1001", "emp-pass1");
    const WebResponse r = order(c, 3, {{item, wish}});
    QVERIFY2(r.text().contains(alert), qPrintable(r.text().left(200)));
    QCOMPARE(quantity(item.toUInt(), 101), stored);
    // A refusal must not come with the success message on the same page.
    if (alert != QStringLiteral("Zmeny úspešne uložené."))
        QVERIFY(!r.text().contains("Zmeny úspešne uložené."));
}

// The rule differs by who orders: past the lead time an employee is refused, while an
// administrator may still order for his people.
void TestWebCatering::deadlines_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("pass");
    QTest::addColumn<bool>("boundary"); // the first of next month, else item 14 three days ahead
    QTest::addColumn<bool>("written");
    QTest::newRow("employee, past the lead time") << "1001" << "emp-pass1" << false << false;
    QTest::newRow("employee, lead time over a month's end") << "1001" << "emp-pass1" << true << false;
    QTest::newRow("administrator, past the lead time") << "boss" << "Secret-1" << false << true;
}

void TestWebCatering::deadlines()
{
    QFETCH(QString, login);
    QFETCH(QString, pass);
    QFETCH(bool, boundary);
    QFETCH(bool, written);
    WebClient c = loggedIn(login, pass);
    // An administrator orders for the person chosen in this cookie. order() adds no person field
    // of its own, so the cookie alone decides here for whom the row is written.
    if (login == "boss")
        c.cookies.insert("personUid", "101");
    const int offset = boundary ? boundaryOffset : 3;
    const QString item = boundary ? "16" : "14";
    const QString page = c.get("/tarvo/catering/" + QByteArray::number(offset)).text();
    if (login == "boss") {
        // The red row marks an item that is late but still open to the administrator; the employee
        // gets the same item as a grey read-only row.
        QVERIFY(page.contains(QStringLiteral("<tr id=\"row%1\" style=\"background-color:#e99; color:#222;\">").arg(item)));
        QVERIFY(page.contains("id=\"personSel\""));
        // An informative item stays read-only for an administrator too.
        if (!boundary) {
            QVERIFY(page.contains("<tr id=\"row15\" style=\"background-color:#eee; color:#222;\">"));
            QVERIFY(!page.contains("name=\"15\""));
        }
    } else {
        QVERIFY2(page.contains(QStringLiteral("<tr id=\"row%1\" style=\"background-color:#eee; color:#222;\">").arg(item)),
                 qPrintable(page));
    }
    // The item is posted even where the page offered no field for it, so the deadline has to hold
    // when the post is handled and not just in the displayed form.
    const WebResponse r = order(c, offset, {{item, "1"}});
    QCOMPARE(quantity(item.toUInt(), 101), written ? 1 : -1);
    QCOMPARE(r.text().contains("Zmeny úspešne uložené."), written);
    if (written) {
        QSqlQuery q(db);
        // Item 14 can be fixed here because the one row of data that expects a write is the
        // administrator's on the main day. The stamp must name the administrator by aid, not the
        // person he ordered for.
        QVERIFY(q.exec("SELECT ordered FROM cat_orders WHERE orderableID = 14 AND uid = 101") && q.next());
        QVERIFY(q.value(0).toString().startsWith("Tarvo:WEB-aid: 5, "));
    }
}

void TestWebCatering::unsavedItemsNamed_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("closed");
    QTest::addColumn<QString>("failed");
    QTest::addColumn<QString>("nothing");
    QTest::newRow("Slovak") << QByteArray("sk-SK,sk;q=0.9")
                            << "Jedlo <i>Neskorá polievka</i> nebolo uložené: čas na jeho objednanie už uplynul!"
                            << "Objednávka nebola uložená: zápis do databázy zlyhal!"
                            << "Objednávka nebola uložená, nič sa nezmenilo.";
    QTest::newRow("English") << QByteArray("en-GB,en;q=0.9")
                             << "The meal <i>Neskorá polievka</i> was not saved: the time for ordering it has passed!"
                             << "The order was not saved: writing to the database failed!"
                             << "The order was not saved; nothing was changed.";
}

void TestWebCatering::unsavedItemsNamed()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, closed);
    QFETCH(QString, failed);
    // The trigger is a way to make one insert fail inside the database while the service's own
    // checks find nothing wrong with the item.
    QFETCH(QString, nothing);
    // The write of item 13 fails; item 14's lead time is over, as if it ended after the page was
    // loaded; item 11 alone would go through. A post is written whole or not at all.
    QVERIFY(TestDb::exec(db, "CREATE TRIGGER t_refuse_13 BEFORE INSERT ON cat_orders FOR EACH ROW BEGIN "
                             "IF NEW.orderableID = 13 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF; END"));
    // The check macros return from the function on failure, so the trigger is dropped by the guard
    // on every way out. Left behind, it would refuse item 13 in the tests that follow.
    auto dropTrigger = qScopeGuard([this] { TestDb::exec(db, "DROP TRIGGER IF EXISTS t_refuse_13"); });
    // Logs in by hand because the language has to be set before the first request, and loggedIn()
    // creates its client itself. The branch cookie is not set here; without it the page opens on
    // the items of no branch, as branches() checks.
    WebClient c(port);
    c.acceptLanguage = language;
    QCOMPARE(c.post("/tarvo/login", {{"loginID", "1001"}, {"loginPwd", "emp-pass1"}, {"wasLogin", "ok"}}).statusLine,
             QByteArray("HTTP/1.1 302 Found"));
    // Item 14 is late, so the whole post is refused, item 11 included. The page has to name the
    // late meal and also say that nothing was saved.
    QString page = order(c, 3, {{"11", "1"}, {"13", "2"}, {"14", "1"}}).text();
    QVERIFY2(page.contains(closed), qPrintable(closed));
    QVERIFY(page.contains(nothing));
    QVERIFY(!page.contains("Zmeny úspešne uložené.") && !page.contains("Changes saved."));
    QCOMPARE(orders(), QString());
    // The failed write takes the item written before it back.
    page = order(c, 3, {{"11", "1"}, {"13", "2"}}).text();
    QVERIFY2(page.contains(failed), qPrintable(failed));
    QVERIFY(!page.contains("Zmeny úspešne uložené.") && !page.contains("Changes saved."));
    QCOMPARE(orders(), QString());
}

void TestWebCatering::branches()
{
    // An employee chooses among his branches; another branch's number is ignored.
    // Without a choice the page opens on "- no branch -", also on a day his branch has a menu.
    WebClient c = loggedIn("1001", "emp-pass1");
    // Removes the choice loggedIn() makes, to see the page as it is on a real first visit.
    c.cookies.remove("branchId");
    QString page = c.get("/tarvo/catering/3").text();
    QVERIFY(page.contains("<option value=\"0\" selected>- bez strediska -</option>"));
    QVERIFY(page.contains("<option value=\"7\" >Sklad &lt;b&gt;</option>"));
    QVERIFY(!page.contains("name=\"17\""));
    page = c.post("/tarvo/catering/3", {{"csrf", csrfOf(c.get("/tarvo/catering/3"))}, {"formName", "selectForm"}, {"branchId", "0"}}).text();
    QVERIFY(page.contains("<option value=\"0\" selected>- bez strediska -</option>"));
    QVERIFY(page.contains("<option value=\"7\" >Sklad &lt;b&gt;</option>"));
    QVERIFY(!page.contains("Cudzia"));
    // One token serves both posts that follow, so a token has to outlive its first use.
    const QString csrf = csrfOf(c.get("/tarvo/catering/3"));
    // Branch 8 exists but employee 101 is not in it. The number is passed over without an error
    // and the earlier choice, no branch, stays selected.
    page = c.post("/tarvo/catering/3", {{"csrf", csrf}, {"formName", "selectForm"}, {"branchId", "8"}}).text();
    QVERIFY(page.contains("<option value=\"0\" selected>"));
    page = c.post("/tarvo/catering/3", {{"csrf", csrf}, {"formName", "selectForm"}, {"branchId", "7"}}).text();
    QVERIFY(page.contains("<option value=\"7\" selected>"));
    // Choosing a branch replaces the menu instead of adding to it: the branch's item 17 appears
    // and item 11, which has no branch, goes.
    QVERIFY(page.contains("name=\"17\""));
    QVERIFY(!page.contains("name=\"11\""));
    // The choice stays for the next page.
    QVERIFY(c.get("/tarvo/catering/3").text().contains("name=\"17\""));

    // An administrator's branches are his own (bradm); a new branch takes its first person.
    WebClient boss = loggedIn("boss", "Secret-1");
    page = boss.get("/tarvo/catering/3").text();
    QVERIFY(page.contains("<option value=\"7\" >"));
    QVERIFY(!page.contains("Cudzia"));
}

void TestWebCatering::orderLimitSetting()
{
    QVERIFY(TestDb::exec(db, "INSERT INTO vars (name, value) VALUES ('cat_orderLimit', '2')"));
    WebClient c = loggedIn("1001", "emp-pass1");
    const QString page = c.get("/tarvo/catering/3").text();
    QVERIFY(page.contains("name=\"orderLimit\" id=\"orderLimit\" value=\"2\""));
    // One maximum for each item that can be ordered on this page: 11, 12, 13 and 20. The read-only
    // items 14 and 15 have no field to carry it.
    QCOMPARE(page.count("max=\"1\""), 4);
}

// This login may open the catering page but has nobody to order for, and neither cookie nor form
// names a person. The post must be refused instead of falling back to some default person.
void TestWebCatering::administratorWithoutPeople()
{
    WebClient c = loggedIn("limited", "Limit-1");
    const WebResponse r = order(c, 3, {{"11", "1"}});
    QVERIFY(r.text().contains("Nie je vybraný zamestnanec!"));
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM cat_orders"), 0);
}

void TestWebCatering::pagesShowNoSlovak()
{
    for (const QByteArray &lng : {QByteArray("en"), QByteArray("de")}) {
        WebClient c(port);
        // Builds a header such as "de-DE,de;q=0.9" from the bare language code.
        c.acceptLanguage = lng + "-" + lng.toUpper() + "," + lng + ";q=0.9";
        QCOMPARE(c.post("/tarvo/login", {{"loginID", "boss"}, {"loginPwd", "Secret-1"}, {"wasLogin", "ok"}}).statusLine,
                 QByteArray("HTTP/1.1 302 Found"));
        const QString page = c.get("/tarvo/catering/3").text();
        // A translated caption is required first; otherwise an error page, which contains none of
        // the words below, would pass.
        QVERIFY(page.contains(lng == "en" ? "Next day" : "Nächster Tag"));
        // Only the page's own captions are listed. Names of meals, types and segments come from
        // the database and stay Slovak in each language. The administrator's login is used because
        // his page also has the choice of a person.
        for (const char *slovak : {"Predchádzajúci deň", "Nasledujúci deň", "Potvrdiť zmeny", "Typ: ", "Zavrieť", "Počet",
                                   "bez strediska", "Objednávanie stravy", "Dodávateľ", "Stredisko", "Zamestnanec"})
            QVERIFY2(!page.contains(QString::fromUtf8(slovak)), slovak);
    }
}

// The format fixes the digits and the locale supplies the name of the weekday. The fifth of March
// begins "05. 03." in Slovak, "05/03/" in English and "05.03." in German.
void TestWebCatering::dayInThePageLanguage_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("subtitle");
    QTest::newRow("sk") << QByteArray("sk-SK,sk;q=0.9") << QLocale(QLocale::Slovak, QLocale::Slovakia) << "dd. MM. yyyy"
                        << "Objednávanie stravy: ";
    QTest::newRow("en") << QByteArray("en-GB,en;q=0.9") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "dd/MM/yyyy"
                        << "Meal ordering: ";
    QTest::newRow("de") << QByteArray("de-DE,de;q=0.9") << QLocale(QLocale::German, QLocale::Germany) << "dd.MM.yyyy"
                        << "Essensbestellung: ";
}

// The menu's day in the page's subtitle and in the day caption between the arrows, in the
// page's language, on the employee's page and on the administrator's.
void TestWebCatering::dayInThePageLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QLocale, locale);
    QFETCH(QString, format);
    QFETCH(QString, subtitle);
    for (const auto &[id, pass] : {std::pair{"1001", "emp-pass1"}, std::pair{"boss", "Secret-1"}}) {
        WebClient c(port);
        c.acceptLanguage = language;
        QCOMPARE(c.post("/tarvo/login", {{"loginID", id}, {"loginPwd", pass}, {"wasLogin", "ok"}}).statusLine,
                 QByteArray("HTTP/1.1 302 Found"));
        // One day with a menu and one without, since the day has to be shown on both.
        for (int offset : {3, -1}) {
            const QDate day = QDate::currentDate().addDays(offset);
            const QString page = c.get("/tarvo/catering/" + QByteArray::number(offset)).text();
            const QString date = day.toString(format);
            // Subtitle and date are escaped because their dots would otherwise match any
            // character. Between them the page may have further text, as long as no tag begins
            // there.
            const QRegularExpression heading(QRegularExpression::escape(subtitle) + QStringLiteral("[^<]* - ")
                                             + QRegularExpression::escape(date) + QStringLiteral("\\s*<"));
            QVERIFY2(heading.match(page).hasMatch(), qPrintable(id + QStringLiteral(": ") + date));
            const QString caption = QStringLiteral("id=\"cateringDay\">%1</span>").arg(locale.toString(day, QStringLiteral("dddd ")) + date);
            QVERIFY2(page.contains(caption), qPrintable(id + QStringLiteral(": ") + caption));
        }
    }
}

// A row reads as one post: who sends it, for whom, under which limit, what was ordered before,
// what is posted and what must be left. An empty last column stands for a refusal, and guard()
// then also demands unchanged stamps and the message that nothing was saved.
void TestWebCatering::guard_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<int>("person");    // the form's person field and the page's choice; 0 none
    QTest::addColumn<int>("limit");     // cat_orderLimit; -1 not set
    QTest::addColumn<QString>("seed");  // orders before: item:uid:quantity
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("alert");
    QTest::addColumn<QString>("after"); // the orders after; empty: as before
    // Who may order.
    QTest::newRow("read-only administrator") << "reader" << 101 << -1 << "" << "11=1"
                                             << "Máte len právo na čítanie: objednávky stravy nemôžete meniť!" << "";
    QTest::newRow("read-only administrator, past the deadline") << "reader" << 101 << -1 << "" << "14=1"
                                                                << "Máte len právo na čítanie" << "";
    // This login gets no order form, so the token for its post comes from the logout link, the
    // second pattern of csrfOf(). The seeded order proves that the refused post does not touch
    // what is there.
    QTest::newRow("administrator without the catering permission") << "noperm" << 101 << -1 << "11:101:2" << "11=1"
                                                                   << "Na zobrazenie tohto modulu nemáte dostatočné oprávnenia!" << "";
    // For whom: refused, never written for another person.
    QTest::newRow("administrator, a person not his") << "boss" << 105 << -1 << "11:101:2" << "11=1"
                                                     << "Objednávky tohto zamestnanca nespravujete." << "";
    QTest::newRow("employee, another person") << "1001" << 104 << -1 << "" << "11=1"
                                              << "Objednávky tohto zamestnanca nespravujete." << "";
    // The counterpart of the refusals above: the order goes to 104, and 101's order of the same
    // item keeps its quantity of 2.
    QTest::newRow("administrator, his other person") << "boss" << 104 << -1 << "11:101:2" << "11=1"
                                                     << "Zmeny úspešne uložené." << "11:101:2,11:104:1";
    // What: items of the person's menu, published, orderable, existing.
    QTest::newRow("employee, another branch's item") << "1001" << 0 << -1 << "" << "19=1"
                                                     << "Jedlo <i>Skladové</i> nie je v ponuke strediska zamestnanca!" << "";
    QTest::newRow("administrator, another branch's item") << "boss" << 101 << -1 << "" << "19=1"
                                                          << "nie je v ponuke strediska zamestnanca!" << "";
    // Item 17 is accepted although loggedIn() has chosen no branch. What counts is the branch the
    // person belongs to, not the one displayed.
    QTest::newRow("employee, his branch's item") << "1001" << 0 << -1 << "" << "17=1" << "Zmeny úspešne uložené." << "17:101:1";
    QTest::newRow("administrator, the person's branch item") << "boss" << 101 << -1 << "" << "17=1"
                                                             << "Zmeny úspešne uložené." << "17:101:1";
    QTest::newRow("unpublished item") << "1001" << 0 << -1 << "" << "18=1" << "Jedlo <i>Rezeň</i> nie je v zverejnenej ponuke!" << "";
    QTest::newRow("informative item") << "1001" << 0 << -1 << "" << "15=1" << "Jedlo <i>Oznam</i> je len informatívne" << "";
    QTest::newRow("informative item, administrator") << "boss" << 101 << -1 << "" << "15=1" << "je len informatívne" << "";
    // Item 11 alone would be accepted. One bad item beside it has to stop the whole post, so
    // nothing may be written before all items are checked.
    QTest::newRow("no such item beside a good one") << "1001" << 0 << -1 << "" << "11=1&999=1" << "Jedlo č. 999 nie je v ponuke!" << "";
    QTest::newRow("bad quantity beside a good one") << "1001" << 0 << -1 << "" << "11=1&12=x" << "Neplatné množstvo jedla Guláš!" << "";
    // The page script's limits: one item of a type a segment (1) or a day (2), one of each.
    QTest::newRow("two soups of a segment") << "1001" << 0 << 1 << "" << "11=1&20=1"
                                            << "Jedlo <i>Hrachová</i> nemôže byť objednané: jedlo typu Polievka je už objednané!" << "";
    QTest::newRow("a second soup beside the held one") << "1001" << 0 << 1 << "11:101:1" << "20=1"
                                                       << "jedlo typu Polievka je už objednané!" << "";
    QTest::newRow("two portions") << "1001" << 0 << 1 << "" << "11=2" << "Jedlo <i>Cesnaková</i> možno objednať najviac v počte 1!" << "";
    QTest::newRow("255 portions") << "1001" << 0 << 1 << "" << "11=255" << "možno objednať najviac v počte 1!" << "";
    QTest::newRow("two portions, administrator") << "boss" << 101 << 1 << "" << "11=2" << "možno objednať najviac v počte 1!" << "";
    // Items 12 and 13 are main dishes of different segments. Limit 2 counts a type over the whole
    // day and refuses the pair; the same pair passes under limit 1 further down, where each
    // segment counts for itself.
    QTest::newRow("main dishes of two segments, one a day") << "1001" << 0 << 2 << "" << "12=1&13=1"
                                                            << "jedlo typu Hlavné jedlo je už objednané!" << "";
    QTest::newRow("soup and main dish") << "1001" << 0 << 1 << "" << "11=1&12=1" << "Zmeny úspešne uložené." << "11:101:1,12:101:1";
    QTest::newRow("main dishes of two segments, one a segment") << "1001" << 0 << 1 << "" << "12=1&13=1"
                                                                << "Zmeny úspešne uložené." << "12:101:1,13:101:1";
    // The rule is applied to the state after the post: 11 is given up in the same form, so 20 is
    // the only soup. Comparing with the stored orders alone would refuse the exchange.
    QTest::newRow("one soup for the other") << "1001" << 0 << 1 << "11:101:1" << "11=0&20=1" << "Zmeny úspešne uložené." << "20:101:1";
    // Two portions held from before the limit may be kept at 2, and they do not block the main
    // dish ordered beside them. Only new wishes have to meet the limit of one.
    QTest::newRow("two portions held before the limit") << "1001" << 0 << 1 << "11:101:2" << "11=2&12=1"
                                                        << "Zmeny úspešne uložené." << "11:101:2,12:101:1";
}

// Each post as an attacker sends it; a refusal leaves the orders exactly as they were.
void TestWebCatering::guard()
{
    QFETCH(QString, login);
    QFETCH(int, person);
    QFETCH(int, limit);
    QFETCH(QString, seed);
    QFETCH(QString, items);
    QFETCH(QString, alert);
    QFETCH(QString, after);
    static const QMap<QString, QString> passwords = {
        {"1001", "emp-pass1"}, {"boss", "Secret-1"}, {"reader", "Reader-1"}, {"noperm", "Noperm-1"}};
    if (limit >= 0)
        QVERIFY(TestDb::exec(db, "INSERT INTO vars (name, value) VALUES ('cat_orderLimit', ?)", {QString::number(limit)}));
    // Skipping empty parts makes an empty seed insert nothing. The fixed stamp 'seeded' lets the
    // later comparison notice a row that was written again with the same quantity.
    for (const QString &row : seed.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList v = row.split(QLatin1Char(':'));
        QVERIFY(TestDb::exec(db, "INSERT INTO cat_orders (orderableID, uid, quantity, ordered) VALUES (?, ?, ?, 'seeded')",
                             {v.at(0), v.at(1), v.at(2)}));
    }
    WebClient c = loggedIn(login, passwords.value(login));
    // For an administrator the person is set in the cookie as well as in the form, so page and
    // post agree. The employee's row sends the foreign person in the form field alone.
    if (person && login != QLatin1String("1001"))
        c.cookies.insert("personUid", QByteArray::number(person));
    QList<QPair<QString, QString>> fields;
    if (person)
        fields.append({"personUid", QString::number(person)});
    // Turns "11=1&999=1" into the pairs 11 and 1, 999 and 1, in the order given.
    for (const QString &item : items.split(QLatin1Char('&'))) {
        const QStringList kv = item.split(QLatin1Char('='));
        fields.append({kv.at(0), kv.value(1)});
    }
    const QString before = orders(true);
    const QString page = order(c, 3, fields).text();
    // A refusal is compared with the stamps, so rewriting a row counts as a change. An accepted
    // post is compared without them, because the new stamp contains the time of writing.
    if (after.isEmpty())
        QCOMPARE(orders(true), before);
    else
        QCOMPARE(orders(), after);
    const QString said = page.mid(page.indexOf("role=\"alert\""), 600);
    QVERIFY2(page.contains(alert), qPrintable(said));
    if (after.isEmpty()) {
        QVERIFY2(!page.contains("Zmeny úspešne uložené."), qPrintable(said));
        QVERIFY(page.contains("Objednávka nebola uložená, nič sa nezmenilo."));
    }
}

// Posts at the same moment end in one result each: an item's limit and the one-of-a-type rule
// hold across them.
void TestWebCatering::postsAtOnce()
{
    QVERIFY(TestDb::exec(db, "INSERT INTO vars (name, value) VALUES ('cat_orderLimit', '1')"));
    // Repeated because a single round may happen to run one post after the other. init() does not
    // run between rounds, so the orders are deleted here.
    for (int round = 0; round < 4; ++round) {
        QVERIFY(TestDb::exec(db, "DELETE FROM cat_orders"));
        // Item 12 (limit 10) holds 9 of another person: of 101's and 104's one portion each, one
        // gets it; 101 asks for two soups in two posts, one gets his.
        QVERIFY(TestDb::exec(db, "INSERT INTO cat_orders (orderableID, uid, quantity) VALUES (12, 105, 9)"));
        // The first two clients are persons 101 and 104, competing for the last portion of item
        // 12. The other two are further sessions of 101, competing for the one soup allowed. Item
        // 12 is a main dish, so 101's post for it does not clash with his soups.
        QList<WebClient> clients{loggedIn("1001", "emp-pass1"), loggedIn("1004", "old-pass4"), loggedIn("1001", "emp-pass1"),
                                 loggedIn("1001", "emp-pass1")};
        const QList<QList<QPair<QString, QString>>> posts{{{"12", "1"}}, {{"12", "1"}}, {{"11", "1"}}, {{"20", "1"}}};
        // Sized before the threads start, so that each writes to its own element and the list is
        // never resized while they run.
        QList<QString> pages(clients.size());
        QList<QThread *> threads;
        for (int i = 0; i < clients.size(); ++i) {
            // Tokens are fetched one after another before any thread starts, which leaves only the
            // posts themselves to overlap.
            const QString token = csrfOf(clients[i].get("/tarvo/catering/3"));
            threads << QThread::create([&clients, &pages, &posts, token, i] {
                QList<QPair<QString, QString>> fields{{"csrf", token}, {"formName", "orderForm"}, {"apply", ""}};
                pages[i] = clients[i].post("/tarvo/catering/3", fields + posts.at(i)).text();
            });
        }
        for (QThread *t : qAsConst(threads))
            t->start();
        // A QThread must not be deleted while it runs, so each is waited for first; a post that
        // hangs fails the test after 60 seconds.
        for (QThread *t : qAsConst(threads)) {
            QVERIFY(t->wait(60000));
            delete t;
        }
        const auto saved = [&pages](int i) { return pages.at(i).contains("Zmeny úspešne uložené."); };
        const auto told = [&pages](int i) { return pages.at(i).contains("Objednávka nebola uložená, nič sa nezmenilo."); };
        // Each page must carry exactly one of the two messages: neither would leave the person
        // without an answer, and both would contradict each other.
        for (int i = 0; i < pages.size(); ++i)
            QVERIFY2(saved(i) != told(i), qPrintable(QString::number(i)));
        QCOMPARE(int(saved(0)) + int(saved(1)), 1);
        // 9 held portions plus the single winner's make 10, the limit. A sum of 11 would mean that
        // both posts had seen the last portion as free.
        QCOMPARE(TestDb::scalar(db, "SELECT SUM(quantity) FROM cat_orders WHERE orderableID = 12"), 10);
        QCOMPARE(int(saved(2)) + int(saved(3)), 1);
        QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM cat_orders WHERE uid = 101 AND orderableID IN (11, 20)"), 1);
    }
}

// The same form sent twice (a second click, a reload of the answer) leaves one order as the
// first post wrote it.
void TestWebCatering::doubleSubmit()
{
    WebClient c = loggedIn("1001", "emp-pass1");
    const QString token = csrfOf(c.get("/tarvo/catering/3"));
    const QList<QPair<QString, QString>> form{{"csrf", token}, {"formName", "orderForm"}, {"personUid", "101"}, {"11", "1"},
                                              {"12", "2"}, {"apply", ""}};
    QVERIFY(c.post("/tarvo/catering/3", form).text().contains("Zmeny úspešne uložené."));
    // Replaces the stamps with a marker. If a repeated post wrote the same quantities again, a
    // fresh stamp would take the marker's place and the last comparison would fail.
    QVERIFY(TestDb::exec(db, "UPDATE cat_orders SET ordered = 'first post'"));
    const QString first = orders(true);
    QCOMPARE(first, QString("11:101:1:first post,12:101:2:first post"));
    QList<QThread *> threads;
    // Two copies of the logged-in client, one for each thread, so both posts belong to one session
    // and neither thread uses the other's object.
    QList<WebClient> clients{c, c};
    for (int i = 0; i < 2; ++i)
        threads << QThread::create([&clients, &form, i] { clients[i].post("/tarvo/catering/3", form); });
    for (QThread *t : qAsConst(threads))
        t->start();
    for (QThread *t : qAsConst(threads)) {
        QVERIFY(t->wait(60000));
        delete t;
    }
    QCOMPARE(orders(true), first);
}

// The rows the person already has of an item (one of quantity 0, or several the desktop added)
// end as one row of the posted quantity.
void TestWebCatering::heldRowsBecomeOne()
{
    // Item 12 starts with two rows of 1, together 2, and must end as one row of 1, so neither
    // adding to the rows nor updating both will do. Item 11 goes from a row of 0 to a single row
    // of 1.
    QVERIFY(TestDb::exec(db, "INSERT INTO cat_orders (orderableID, uid, quantity, ordered) VALUES "
                             "(11, 101, 0, 'zero'), (12, 101, 1, 'one'), (12, 101, 1, 'two')"));
    WebClient c = loggedIn("1001", "emp-pass1");
    const QString token = csrfOf(c.get("/tarvo/catering/3"));
    const WebResponse r = c.post("/tarvo/catering/3", {{"csrf", token}, {"formName", "orderForm"}, {"personUid", "101"},
                                                       {"11", "1"}, {"12", "1"}, {"apply", ""}});
    QVERIFY2(r.text().contains("Zmeny úspešne uložené."), qPrintable(r.text().right(1500)));
    // Compared through orders(), which lists each row; quantity() reads only the first and would
    // miss a leftover duplicate.
    QCOMPARE(orders(), QString("11:101:1,12:101:1"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The class is defined in this
// source file, which is why its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestWebCatering)
#include "tst_webcatering.moc"
