// The plan page in the running service: who sees and edits it, planning shifts and free days,
// deleting plans and planning all-day interruptions of the selected cells.
#include "testdatabase.h"
#include "webclient.h"
#include "webfixture.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {

// Takes the session's form token from the first hidden csrf field, or else from the logout link,
// so that it also works on a page without a form. When neither is there the result is empty, and a
// post made with it carries an empty token.
QString csrfOf(const WebResponse &r)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("name=\"csrf\" value=\"([0-9a-f]{64})\"")).match(r.text());
    if (m.hasMatch())
        return m.captured(1);
    return QRegularExpression(QStringLiteral("logout\\?t=([0-9a-f]{64})")).match(r.text()).captured(1);
}

// Local midnight of the day that lies offset days from today, in seconds; the plan names its days
// by this value. The days are added on the calendar and not as 86400 seconds each, so the result
// is still a midnight after a change to or from summer time.
qint64 dayAt(int offset)
{
    return QDate::currentDate().addDays(offset).startOfDay().toSecsSinceEpoch();
}

// The first day of the month before last: a month the closure has locked.
qint64 lockedDay()
{
    // addMonths() shortens a day the target month does not have (30 April gives the last day of
    // February), which does no harm here because only the year and the month are used.
    const QDate d = QDate::currentDate().addMonths(-2);
    return QDate(d.year(), d.month(), 1).startOfDay().toSecsSinceEpoch();
}

// The plan rows and the manual records: what a refused post must leave as it is.
QStringList written(QSqlDatabase &db)
{
    // Both queries are ordered, so two readings of unchanged tables are equal as lists. Deleted
    // rows are read too, with their del column, so a row that is only marked deleted shows up as a
    // difference.
    return tableRows(db, {"SELECT uid, day, shift, fond, fixed_entry, fixed_leave, locked, del FROM plan ORDER BY uid, day",
                          "SELECT id, uid, iid, `from`, duration, del, `lock` FROM atten_data WHERE man = 1 ORDER BY id"});
}

} // namespace

// The slots run in the order declared, against one service and one database, so rows left by one
// test are seen by the next; several checks count on an empty plan table at their start. A test
// logs in with a client of its own, posts through postPlan() and then compares both the message on
// the page and the rows in the database. People 101 and 104 belong to the administrator "boss",
// person 105 to another one, and the tests move 104 between groups and back.
class TestWebPlan : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pageRights_data();
    void pageRights();
    void shiftsFreeDaysAndDeletion();
    void systemAdministratorBelowStatusTwo();
    void selectionStaysWithinPeople();
    void writesRefusedWriteNothing_data();
    void writesRefusedWriteNothing();
    void fixedColumnsShowTheirPictures();
    void allDayInterruptions();
    void allDayTakesEachDaysShift();
    void allDayWithoutAShift();
    void pageShowsNoSlovak();

private:
    WebResponse login(WebClient &c, const QString &id, const QString &pass);
    // Posts the given fields to the plan page with the form token of the client's session added.
    WebResponse postPlan(WebClient &c, const QList<QPair<QString, QString>> &fields);
    WebFixture fixture;
    // A handle to the fixture's own connection, not a second connection; like port it is of use
    // only after initTestCase() has succeeded.
    QSqlDatabase db;
    quint16 port = 0;
};

void TestWebPlan::initTestCase()
{
    QString error;
    if (!fixture.start(QStringLiteral("web_plan"), &error)) {
        // A missing database is a reason to skip only where the run does not insist on one. QSKIP
        // and QFAIL both leave the function, so nothing below runs without a started service.
        if (!TestDb::mustHaveDatabase() && error.startsWith(QLatin1String("no test database")))
            QSKIP(qPrintable(error));
        QFAIL(qPrintable(error));
    }
    db = fixture.db;
    port = fixture.port;
    // The grid lists the people with day rows in the month.
    const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    // Person 105 gets a row as well: when he is missing from the grid of "boss", the cause is then
    // the rights and not a lack of day rows. The month column is year * 100 + month, so March 2024
    // is 202403.
    for (int uid : {101, 104, 105})
        QVERIFY(TestDb::exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, fond, ok) VALUES (?, ?, ?, 1, ?, 28800, 1)",
                             {uid, first.startOfDay().toSecsSinceEpoch(), first.year() * 100 + first.month(), first.dayOfWeek()}));
}

void TestWebPlan::cleanupTestCase()
{
    // The end of the service's log is printed before the fixture is stopped; noquote() keeps its
    // line breaks readable.
    if (QTest::currentTestFailed())
        qInfo().noquote() << fixture.service.log().right(4000);
    fixture.stop();
}

// Returns the answer unchecked; the callers compare it with the 302 of a successful login. The
// session then lives in the client's cookies, so the same client has to make the requests that
// follow.
WebResponse TestWebPlan::login(WebClient &c, const QString &id, const QString &pass)
{
    return c.post("/tarvo/login", {{"loginID", id}, {"loginPwd", pass}, {"wasLogin", "ok"}});
}

WebResponse TestWebPlan::postPlan(WebClient &c, const QList<QPair<QString, QString>> &fields)
{
    // The page is fetched first for its token, so each call makes two requests, a GET and a POST.
    // The token goes into a copy, which leaves the caller's list usable for another post.
    QList<QPair<QString, QString>> all = fields;
    all.prepend({QStringLiteral("csrf"), csrfOf(c.get("/tarvo/plan"))});
    return c.post("/tarvo/plan", all);
}

// grid stands for reading the plan and toolbar for changing it. The rows cover neither right,
// reading alone and both.
void TestWebPlan::pageRights_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<bool>("toolbar");
    QTest::newRow("employee") << "1001" << "emp-pass1" << false << false;
    QTest::newRow("without the plan right") << "noperm" << "Noperm-1" << false << false;
    QTest::newRow("read-only administrator") << "reader" << "Reader-1" << true << false;
    QTest::newRow("administrator") << "boss" << "Secret-1" << true << true;
}

void TestWebPlan::pageRights()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(bool, grid);
    QFETCH(bool, toolbar);
    WebClient c(port);
    // The fetched column named login hides the method of that name, hence this->.
    QCOMPARE(this->login(c, login, password).statusLine, QByteArray("HTTP/1.1 302 Found"));
    const WebResponse r = c.get("/tarvo/plan");
    QCOMPARE(r.text().contains("<table id=\"plan\""), grid);
    QCOMPARE(r.text().contains("id=\"planToolbar\""), toolbar);
    // For these four logins the form and its dialogs come and go with the toolbar;
    // systemAdministratorBelowStatusTwo() has the case where the toolbar stands alone.
    QCOMPARE(r.text().contains("id=\"planEditForm\""), toolbar);
    QCOMPARE(r.text().contains("id=\"planEditModalDelete\""), toolbar);
    // The dialogs' forms carry the session's form token too.
    QCOMPARE(r.text().contains(QRegularExpression(QStringLiteral("id=\"planEditForm\"[^>]*><input type=\"hidden\" name=\"csrf\" value=\"[0-9a-f]{64}\">"))),
             toolbar);
    // A login without the right still gets an answer with a page, and the page has to give the
    // reason.
    if (!grid)
        QVERIFY(r.text().contains("Na zobrazenie stránky nemáte dostatočné oprávnenia"));
    if (grid) {
        // Only the administrator's people, each day a selectable cell named by its midnight.
        QVERIFY(r.text().contains("<tr id=\"101\""));
        // He has a day row in this month from initTestCase(), so only the rights can keep him out
        // of the grid.
        QVERIFY(!r.text().contains("<tr id=\"105\""));
        const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
        // The first of the month is looked for because every month has it, whatever day the test
        // runs on.
        QVERIFY(r.text().contains(QStringLiteral("<td id=\"%1\"").arg(first.startOfDay().toSecsSinceEpoch())));
        QVERIFY(r.text().contains("src=\"/tarvo/files/plan.js\""));
        // The tag must not reach the page as live markup.
        QVERIFY(!r.text().contains("<script>alert(1)</script>"));
        // The filter form submits itself on a change and hides its button; all groups at first.
        QVERIFY(r.text().contains("<form id=\"planfilterform\" name=\"planfilter\" action=\"/tarvo/plan\" method=\"post\">"));
        QVERIFY(r.text().contains("$(\"#planfilterform\").trigger(\"submit\");"));
        QVERIFY(r.text().contains("$(\"#planFilterBut\").hide();"));
        QVERIFY(r.text().contains("<option value=\"0\" selected>- všetky -</option>"));
        // Choosing a group goes through the same address as the edits, but without a formName. The
        // answer has to show the group as selected and hand it on in the edit form's gid field,
        // which only a login with the toolbar has.
        const WebResponse g = postPlan(c, {{"monthIdx", "0"}, {"groupId", "1"}});
        QVERIFY(g.text().contains("<option value=\"1\" selected>Výroba</option>"));
        QVERIFY(g.text().contains("<input type=\"hidden\" name=\"gid\" value=\"1\">") || !toolbar);
        // The chosen group is taken out of the client's cookies so that the next post starts
        // without a filter.
        c.cookies.remove("groupId");
    }
    // Writing follows the same rule.
    const qint64 before = TestDb::scalar(db, "SELECT COUNT(*) FROM plan");
    // Every login posts this, also those whose page has no edit form: the refusal has to come from
    // the service and must not rest on a hidden button. Where the page shows no form, csrfOf()
    // finds the token in the logout link.
    const WebResponse p = postPlan(c, {{"formName", "planEditForm"}, {"mode", "free"}, {"gid", "0"}, {"shift", "0"},
                                       {"days", QStringLiteral("{\"u101\": [\"%1\"]}").arg(dayAt(20))}});
    // One person and one day make one row for the administrator; for the others the count stays as
    // it was.
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM plan"), before + (toolbar ? 1 : 0));
    if (!toolbar)
        QVERIFY(p.text().contains("Na zobrazenie stránky nemáte dostatočné oprávnenia"));
    // The next data row posts the same person and day, which must not be planned already, and
    // later tests expect the table empty.
    QVERIFY(TestDb::exec(db, "DELETE FROM plan"));
}

// The steps build on each other: three days are planned, planned again, one is freed and planned
// anew, then days are deleted. Moving or dropping a step changes the rows the later checks count
// on.
void TestWebPlan::shiftsFreeDaysAndDeletion()
{
    WebClient c(port);
    QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    // Person 101 gets days 12 and 10, person 104 day 10. The later day comes first on purpose of
    // the check below: the earliest day has to be found by its value, not by its place in the
    // list.
    const QString days = QStringLiteral("{\"u101\": [\"%1\", \"%2\"], \"u104\": [\"%2\"]}").arg(dayAt(12)).arg(dayAt(10));
    // Two calculated days that are not planned themselves: day 11 is open, day 13 is locked. They
    // show which days a change on day 10 sends to recalculation.
    QVERIFY(TestDb::exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, ok, `lock`) VALUES (101, ?, 0, 1, 1, 1, 0), (101, ?, 0, 1, 1, 1, 1)",
                         {dayAt(11), dayAt(13)}));
    // Far ahead of the planned days, so that the planning has to move lastCalc back and the check
    // on it cannot pass by itself.
    QVERIFY(TestDb::exec(db, "UPDATE people SET lastCalc = ? WHERE uid IN (101, 104)", {dayAt(30)}));

    // Shift 1 of group 1 runs from 06:00 to 14:00, which is 21600 and 50400 seconds after
    // midnight, with a fund of 8 hours, 28800 seconds.
    WebResponse r = postPlan(c, {{"formName", "planEditForm"}, {"mode", "shift"}, {"gid", "1"}, {"shift", "1"}, {"days", days}});
    QVERIFY2(r.text().contains("Zmena bola naplánovaná"), qPrintable(r.text().right(2000)));
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT uid, day, fond, fixed_entry, fixed_leave, shift, locked, del FROM plan ORDER BY uid, day")));
    QList<QList<qint64>> rows;
    while (q.next())
        rows << QList<qint64>{q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong(), q.value(3).toLongLong(),
                              q.value(4).toLongLong(), q.value(5).toLongLong(), q.value(6).toLongLong(), q.value(7).toLongLong()};
    // Columns as in the query: person, day, fund, entry, leave, shift, locked, del. The rows are
    // ordered by person and day, so day 10 comes before day 12 although it was posted after it.
    const QList<QList<qint64>> expected = {{101, dayAt(10), 28800, 21600, 50400, 1, 1, 0},
                                           {101, dayAt(12), 28800, 21600, 50400, 1, 1, 0},
                                           {104, dayAt(10), 28800, 21600, 50400, 1, 1, 0}};
    QCOMPARE(rows, expected);
    // The changed days are recalculated: unlocked days from the earliest one, lastCalc before it.
    QCOMPARE(TestDb::scalar(db, "SELECT ok FROM atten WHERE uid = 101 AND `date` = ?", {dayAt(11)}), -1);
    // Day 13 also lies after the earliest change, but it is locked and keeps its result.
    QCOMPARE(TestDb::scalar(db, "SELECT ok FROM atten WHERE uid = 101 AND `date` = ?", {dayAt(13)}), 1);
    // The earliest changed day is day 10, so the last calculated day becomes day 9.
    QCOMPARE(TestDb::scalar(db, "SELECT lastCalc FROM people WHERE uid = 101"), dayAt(9));

    // The answer counts the rows the database changed: the same plan again changes none and
    // reports the failure; a row's break columns are never overwritten.
    r = postPlan(c, {{"formName", "planEditForm"}, {"mode", "shift"}, {"gid", "1"}, {"shift", "1"}, {"days", days}});
    // All three rows already hold these values, so the number of changed rows is 0.
    QVERIFY2(r.text().contains("Naplánovanie zmeny zlyhalo!"), qPrintable(r.text().right(2000)));
    QVERIFY(!r.text().contains("Zmena bola naplánovaná"));
    // Break values are written straight into the row, since the form has no fields for them; the
    // two posts that follow must leave them alone.
    QVERIFY(TestDb::exec(db, "UPDATE plan SET break_len = 1800, break_auto = 1 WHERE uid = 101 AND day = ?", {dayAt(12)}));
    r = postPlan(c, {{"formName", "planEditForm"}, {"mode", "free"},
                     {"days", QStringLiteral("{\"u101\": [\"%1\"]}").arg(dayAt(12))}});
    QVERIFY(r.text().contains("Plánované voľno bolo zapísané"));
    // A free day is a plan row with fund 0 and shift 0, not a missing row.
    QCOMPARE(TestDb::scalar(db, "SELECT fond + shift FROM plan WHERE uid = 101 AND day = ?", {dayAt(12)}), 0);
    // Both break columns in one number: 1800 * 10 + 1 = 18001.
    QCOMPARE(TestDb::scalar(db, "SELECT break_len * 10 + break_auto FROM plan WHERE uid = 101 AND day = ?", {dayAt(12)}), 18001);
    // The same post that failed above succeeds now, because day 12 was freed in between and its
    // row changes.
    r = postPlan(c, {{"formName", "planEditForm"}, {"mode", "shift"}, {"gid", "1"}, {"shift", "1"}, {"days", days}});
    QVERIFY(r.text().contains("Zmena bola naplánovaná"));
    // 255 (the desktop's own times of a day) is no shift this form plans: the refusal says why.
    r = postPlan(c, {{"formName", "planEditForm"}, {"mode", "shift"}, {"gid", "1"}, {"shift", "255"}, {"days", days}});
    QVERIFY2(r.text().contains("Zmena 255 nepatrí do skupiny"), qPrintable(r.text().right(2000)));
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM plan WHERE shift = 255"), 0);

    // Free days.
    r = postPlan(c, {{"formName", "planEditForm"}, {"mode", "free"}, {"gid", "1"}, {"shift", "1"},
                     {"days", QStringLiteral("{\"u104\": [\"%1\"]}").arg(dayAt(10))}});
    QVERIFY(r.text().contains("Plánované voľno bolo zapísané"));
    // gid and shift are posted with the free day too, but this mode must not use them: the day was
    // planned with shift 1 and ends with all four columns at 0.
    QCOMPARE(TestDb::scalar(db, "SELECT fond + shift + fixed_entry + fixed_leave FROM plan WHERE uid = 104 AND day = ?", {dayAt(10)}), 0);
    // A mode the page does not offer, none at all too, plans nothing and says so.
    for (const QString &mode : {QStringLiteral("other"), QString()}) {
        // Each mode gets a day of its own on which 104 has no plan, so a row found there can only
        // come from that post.
        const qint64 day = mode.isEmpty() ? dayAt(13) : dayAt(12);
        QList<QPair<QString, QString>> fields{{"formName", "planEditForm"}, {"gid", "1"}, {"shift", "1"},
                                              {"days", QStringLiteral("{\"u104\": [\"%1\"]}").arg(day)}};
        // For the empty mode the field is not posted at all.
        if (!mode.isEmpty())
            fields.append({"mode", mode});
        r = postPlan(c, fields);
        QVERIFY2(r.text().contains("Neznáma akcia plánu - nič nebolo zapísané!"), qPrintable(mode));
        QVERIFY2(!r.text().contains("Plánované voľno bolo zapísané"), qPrintable(mode));
        QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 104 AND day = ?", {day}), 0);
    }

    // Deletion takes the plan and the manual records of the day, deleted ones too. A locked
    // record (a closed month) stays, and so does an approved request's: the request would still
    // say approved while its days were gone; cancelling the request removes them.
    QVERIFY(TestDb::exec(db, "INSERT INTO requests (rid, uid, iid, type, status, `from`, `to`, created) VALUES (1, 101, 3, 1, 'A', ?, ?, 0)",
                         {dayAt(10), dayAt(11) - 1}));
    // Each iid marks one case. 3 is an open manual record and goes; 4 is locked, 5 belongs to
    // request 1 and 6 is not manual, so these stay; 7 is manual and already marked deleted, and
    // goes as well.
    QVERIFY(TestDb::exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration, man, del, `lock`, request) VALUES "
                             "(101, 3, ?, 3600, 1, 0, 0, NULL), (101, 4, ?, 3600, 1, 0, 1, NULL), (101, 5, ?, 3600, 1, 0, 0, 1), "
                             "(101, 6, ?, 3600, 0, 0, 0, NULL), (101, 7, ?, 3600, 1, 1, 0, NULL)",
                         {dayAt(10) + 3600, dayAt(10) + 7200, dayAt(10) + 10800, dayAt(10) + 14400, dayAt(10) + 18000}));
    // Deletion needs neither a group nor a shift, only the mode and the days.
    r = postPlan(c, {{"formName", "planEditForm"}, {"mode", "delete"},
                     {"days", QStringLiteral("{\"u101\": [\"%1\"]}").arg(dayAt(10))}});
    QVERIFY(r.text().contains("Plán bol zmazaný"));
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 101 AND day = ?", {dayAt(10)}), 0);
    // Counted without a condition on del, so the rows have to be really gone and not just marked.
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM atten_data WHERE uid = 101 AND iid IN (3, 7)"), 0);
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM atten_data WHERE uid = 101 AND iid IN (4, 5, 6)"), 3);
    // Every day's rows count, not only the last day's: a plan on the first of two days and
    // nothing on the second is a deletion, and the person is recalculated from that day.
    QVERIFY(TestDb::exec(db, "UPDATE people SET lastCalc = ? WHERE uid = 101", {dayAt(30)}));
    // Day 12 still has its plan, day 14 never had one. If only the last day decided the answer,
    // this would be reported as a failure.
    r = postPlan(c, {{"formName", "planEditForm"}, {"mode", "delete"},
                     {"days", QStringLiteral("{\"u101\": [\"%1\", \"%2\"]}").arg(dayAt(12)).arg(dayAt(14))}});
    QVERIFY2(r.text().contains("Plán bol zmazaný"), qPrintable(r.text().right(2000)));
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 101 AND day = ?", {dayAt(12)}), 0);
    // Counted from day 12, the day that lost its plan: lastCalc is the day before it.
    QCOMPARE(TestDb::scalar(db, "SELECT lastCalc FROM people WHERE uid = 101"), dayAt(11));
    // Nothing selected: nothing written, a failure shown.
    r = postPlan(c, {{"formName", "planEditForm"}, {"mode", "delete"}, {"days", "{\"u101\": []}"}});
    // An empty list is valid JSON, but it has no day to delete.
    QVERIFY(r.text().contains("Zmazanie plánu zlyhalo!"));
    QVERIFY(TestDb::exec(db, "DELETE FROM atten_data"));
    QVERIFY(TestDb::exec(db, "DELETE FROM requests"));
    QVERIFY(TestDb::exec(db, "DELETE FROM plan"));
    // Only days after today go. The rows for the first of the month from initTestCase() stay,
    // since later tests need them for the grid.
    QVERIFY(TestDb::exec(db, "DELETE FROM atten WHERE `date` > ?", {dayAt(0)}));
}

// A system administrator reads the plan and has its toolbar; the edit form and its dialogs come
// only with status 2 and above.
void TestWebPlan::systemAdministratorBelowStatusTwo()
{
    // The seeded administrator 1, under a login of the test's for a while.
    QSqlQuery saved(db);
    QVERIFY(saved.exec(QStringLiteral("SELECT login, pass, status, perms FROM admins WHERE aid = 1")) && saved.next());
    // In the order of the placeholders in the restoring UPDATE. pass is the stored hash and is
    // written back as it is, without PASSWORD().
    const QVariantList original{saved.value(0), saved.value(1), saved.value(2), saved.value(3)};
    // perms is set to 0, so the grid and the toolbar seen below cannot come from a right in that
    // column.
    QVERIFY(TestDb::exec(db, "UPDATE admins SET login = 'sysread', pass = PASSWORD('Sysread-1'), perms = 0, del = 0 WHERE aid = 1"));
    // A scope guard, because a failed QVERIFY returns from the function at once and the seeded
    // login has to come back then too.
    auto restore = qScopeGuard([&] {
        TestDb::exec(db, "UPDATE admins SET login = ?, pass = ?, status = ?, perms = ? WHERE aid = 1", original);
    });
    // Status 1 and 2 are the two sides of the limit. Each gets a new client and a new login, so no
    // session from the other status is reused.
    for (int status : {1, 2}) {
        QVERIFY(TestDb::exec(db, "UPDATE admins SET status = ? WHERE aid = 1", {status}));
        WebClient c(port);
        QCOMPARE(login(c, "sysread", "Sysread-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
        const WebResponse r = c.get("/tarvo/plan");
        QVERIFY2(r.text().contains("<table id=\"plan\""), qPrintable(QString::number(status)));
        QVERIFY(r.text().contains("id=\"planToolbar\""));
        // Unlike the toolbar, which both statuses have, the form and the dialogs follow the
        // status.
        QCOMPARE(r.text().contains("id=\"planEditForm\""), status >= 2);
        QCOMPARE(r.text().contains("id=\"planEditModalShift\""), status >= 2);
        QCOMPARE(r.text().contains("id=\"planEditModalDelete\""), status >= 2);
    }
}

// Posts one selection that mixes good and odd entries, first with another administrator's person
// in it and then without. The first must write nothing at all, the second only the one good day.
void TestWebPlan::selectionStaysWithinPeople()
{
    WebClient c(port);
    QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    // Another administrator's person, odd names and elements, a day that is no midnight.
    const QString days = QStringLiteral("{\"u105\": [\"%1\"], \"x5\": [\"%1\"], \"u0\": [\"%1\"], "
                                        "\"u101\": [\"0\", \"abc\", \"%2\", \"%1\"]}")
                             .arg(dayAt(15)).arg(dayAt(16) + 5);
    // A person of another administrator refuses the whole selection; without him the odd entries
    // are left out.
    WebResponse r = postPlan(c, {{"formName", "planEditForm"}, {"mode", "free"}, {"days", days}});
    QVERIFY(r.text().contains("Označené dni patria zamestnancovi, ktorého nespravujete!"));
    QVERIFY(!r.text().contains("Plánované voľno bolo zapísané"));
    // Person 101 had a good day in the same selection, and that was not written either.
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM plan"), 0);
    // Renamed to "x105" the entry is an odd name like "x5", and no longer a person. The rest of
    // the selection is the same, so the different answer comes from this entry alone.
    QString own = days;
    own.replace(QStringLiteral("\"u105\""), QStringLiteral("\"x105\""));
    r = postPlan(c, {{"formName", "planEditForm"}, {"mode", "free"}, {"days", own}});
    QVERIFY(r.text().contains("Plánované voľno bolo zapísané"));
    QCOMPARE(TestDb::scalar(db, "SELECT GROUP_CONCAT(uid) + 0 FROM plan"), 101);
    // Of the four elements of 101, "0", "abc" and the time five seconds past midnight are left
    // out; day 15 remains.
    QCOMPARE(TestDb::scalar(db, "SELECT day FROM plan"), dayAt(15));
    // Text that is no selection.
    QVERIFY(postPlan(c, {{"formName", "planEditForm"}, {"mode", "free"}, {"days", "{1, 2"}}).text()
                .contains("Zápis plánovaného voľna zlyhal!"));
    QVERIFY(TestDb::exec(db, "DELETE FROM plan"));
}

// Each row is a post that must be refused, given as "name=value" strings so that one column can
// hold forms with different fields. The second column is text the refusal has to contain, often
// only the part that does not depend on the person.
void TestWebPlan::writesRefusedWriteNothing_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("reason");
    // The locked day is a real midnight of the person's own, so its lock is the only reason to
    // refuse it; the open day does the same job for the rows about groups, shifts and people.
    const QString locked = QStringLiteral("{\"u101\": [\"%1\"]}").arg(lockedDay());
    const QString open = QStringLiteral("{\"u101\": [\"%1\"]}").arg(dayAt(17));
    // The date has no leading zeros: the first of March is written as "1. 3." and the year.
    const QString lockedText = "Deň " + QDateTime::fromSecsSinceEpoch(lockedDay()).toString(QStringLiteral("d. M. yyyy"))
                               + " je uzamknutý, plán nie je možné zapísať!";
    QTest::newRow("locked month: plan deleted") << QStringList{"formName=planEditForm", "mode=delete", "days=" + locked} << lockedText;
    QTest::newRow("locked month: shift") << QStringList{"formName=planEditForm", "mode=shift", "gid=1", "shift=1", "days=" + locked}
                                         << lockedText;
    QTest::newRow("locked month: free day") << QStringList{"formName=planEditForm", "mode=free", "days=" + locked} << lockedText;
    // The interruption form is a separate way to write into a day, so it is tested against the
    // same locks and group rules as the plan form.
    QTest::newRow("locked month: all-day interruption")
        << QStringList{"formName=planEntranceForm", "gid=1", "iid=3", "shift=1", "days=" + locked} << lockedText;
    QTest::newRow("group that does not exist") << QStringList{"formName=planEditForm", "mode=shift", "gid=99", "shift=1", "days=" + open}
                                               << "Skupina neexistuje!";
    QTest::newRow("shift the group does not have")
        << QStringList{"formName=planEditForm", "mode=shift", "gid=1", "shift=5", "days=" + open} << "Zmena 5 nepatrí do skupiny Výroba!";
    // Group 12 is created in writesRefusedWriteNothing() and does have a shift 1, so the post is
    // refused for the person, who is in another group, and not for the shift.
    QTest::newRow("person of another group")
        << QStringList{"formName=planEditForm", "mode=shift", "gid=12", "shift=1", "days=" + open} << "nepatrí do skupiny Sklad!";
    QTest::newRow("all-day interruption: shift the group does not have")
        << QStringList{"formName=planEntranceForm", "gid=1", "iid=3", "shift=5", "days=" + open} << "Zmena 5 nepatrí do skupiny Výroba!";
    QTest::newRow("all-day interruption: person of another group")
        << QStringList{"formName=planEntranceForm", "gid=12", "iid=3", "shift=1", "days=" + open} << "nepatrí do skupiny Sklad!";
    // Person 101 is the administrator's own and comes first in the selection; his day must not be
    // written before 105 is refused.
    QTest::newRow("another administrator's person")
        << QStringList{"formName=planEditForm", "mode=free",
                       QStringLiteral("days={\"u101\": [\"%1\"], \"u105\": [\"%1\"]}").arg(dayAt(17))}
        << "Označené dni patria zamestnancovi, ktorého nespravujete!";
}

// Runs for each data row: it builds the closed month and the second group, takes a picture of the
// written tables, posts, and compares. A message alone would not do, since a refusal could still
// have written part of the selection.
void TestWebPlan::writesRefusedWriteNothing()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, reason);
    // The month before last as the closure leaves it, with a plan and a record; a second group.
    const qint64 monthEnd = QDateTime::fromSecsSinceEpoch(lockedDay()).date().addMonths(1).startOfDay().toSecsSinceEpoch();
    // IGNORE lets the insert pass when the row is already there.
    QVERIFY(TestDb::exec(db, "INSERT IGNORE INTO atten (uid, `date`, month, dom, dow, fond, ok) VALUES (101, ?, 0, 1, 1, 28800, 1)",
                         {lockedDay()}));
    QVERIFY(TestDb::exec(db, "INSERT IGNORE INTO plan (uid, day, fond, fixed_entry, fixed_leave, shift, locked) "
                             "VALUES (101, ?, 28800, 21600, 50400, 1, 1)", {lockedDay()}));
    // The fixed id 950 lets the clean-up remove just this record; its start lies ten hours after
    // the day's midnight.
    QVERIFY(TestDb::exec(db, "INSERT IGNORE INTO atten_data (id, uid, iid, `from`, duration, man) VALUES (950, 101, 4, ?, 3600, 1)",
                         {lockedDay() + 36000}));
    // The locks are set after the rows are inserted, since these updates only reach rows that
    // exist.
    QVERIFY(TestDb::exec(db, "UPDATE atten SET `lock` = 3 WHERE uid IN (101) AND `date` >= ? AND `date` < ?", {lockedDay(), monthEnd}));
    QVERIFY(TestDb::exec(db, "UPDATE atten_data SET `lock` = 3 WHERE del = 0 AND uid IN (101) AND `from` >= ? AND `from` < ?",
                         {lockedDay(), monthEnd}));
    // The group needs a shift of its own, from 07:00 to 15:00, so that a post naming group 12 and
    // shift 1 gets as far as the check of the person.
    QVERIFY(TestDb::exec(db, "INSERT IGNORE INTO `groups` (gid, name, flexi, shifts) VALUES (12, 'Sklad', 0, 1)"));
    QVERIFY(TestDb::exec(db, "INSERT IGNORE INTO shifts (sid, shift, gid, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave) "
                             "VALUES (12, 1, 12, 28800, 25200, 54000, 25200, 54000)"));
    // Runs on every way out from here on, also after a failed check, so the next data row and the
    // later tests do not meet the closed month or group 12.
    const auto cleanUp = qScopeGuard([this] {
        TestDb::exec(db, "DELETE FROM atten_data WHERE id = 950");
        TestDb::exec(db, "DELETE FROM plan WHERE day = ?", {lockedDay()});
        TestDb::exec(db, "DELETE FROM atten WHERE `date` = ?", {lockedDay()});
        TestDb::exec(db, "DELETE FROM shifts WHERE sid = 12");
        TestDb::exec(db, "DELETE FROM `groups` WHERE gid = 12");
    });

    WebClient c(port);
    QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    QList<QPair<QString, QString>> posted;
    // Split at the first "=" only: section(0, 0) is the name, and section(1) is everything after
    // it, even if the value has an "=" too.
    for (const QString &f : fields)
        posted.append({f.section(QLatin1Char('='), 0, 0), f.section(QLatin1Char('='), 1)});
    // Taken after the set-up and the login, so the post between the two readings is the only thing
    // that can make them differ.
    const QStringList before = written(db);
    const WebResponse r = postPlan(c, posted);
    QCOMPARE(written(db), before);
    QVERIFY2(r.text().contains(reason), qPrintable(r.text().mid(r.text().indexOf("alert-"), 600)));
    // None of the four success messages may stand beside the refusal.
    for (const char *success : {"Zmena bola naplánovaná", "Plánované voľno bolo zapísané", "Plán bol zmazaný", "Prerušenie bolo naplánované"})
        QVERIFY2(!r.text().contains(QString::fromUtf8(success)), success);
}

void TestWebPlan::fixedColumnsShowTheirPictures()
{
    // A person with a closed day shows the lock, a person with a section its colour strip; the
    // legend is the page's colour legend.
    const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    const qint64 firstDay = first.startOfDay().toSecsSinceEpoch();
    // The chain that gives a person a section: both people are in branch 7, bas ties attribute 7
    // in that branch to section 7, and only 104 has the attribute. So 104 is expected to show
    // "Linka" and 101 is not.
    for (const QString &sql : {QStringLiteral("INSERT INTO branches (bid, name, address, note) VALUES (7, 'Sever', '', '')"),
                               QStringLiteral("INSERT INTO brape (bid, uid) VALUES (7, 101), (7, 104)"),
                               QStringLiteral("INSERT INTO sections (secid, name, note, color) VALUES (7, 'Linka', '', '#ff0000')"),
                               QStringLiteral("INSERT INTO sec_branch (secid, bid) VALUES (7, 7)"),
                               QStringLiteral("INSERT INTO attributes (attrid, name, note, flags) VALUES (7, 'Školenie', '', 0)"),
                               QStringLiteral("INSERT INTO bas (bid, attrid, secid) VALUES (7, 7, 7)"),
                               QStringLiteral("INSERT INTO people_attr (uid, attrid, number, expiration) VALUES (104, 7, 'A-1', NULL)")})
        QVERIFY2(TestDb::exec(db, sql), qPrintable(sql));
    // The row is there from initTestCase(); one locked day in the shown month is enough for the
    // lock picture.
    QVERIFY(TestDb::exec(db, "UPDATE atten SET `lock` = 1 WHERE uid = 101 AND `date` = ?", {firstDay}));
    WebClient c(port);
    QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    const QString page = c.get("/tarvo/plan").text();
    // Undone as soon as the page is in hand and before it is examined, so a failed check below
    // leaves nothing behind for the later tests.
    QVERIFY(TestDb::exec(db, "UPDATE atten SET `lock` = 0 WHERE uid = 101 AND `date` = ?", {firstDay}));
    // In the reverse order of the inserts, so that linking rows go before the rows they refer to.
    // The tables are emptied completely.
    for (const char *table : {"people_attr", "bas", "attributes", "sec_branch", "sections", "brape", "branches"})
        QVERIFY(TestDb::exec(db, QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))));
    // Cuts out one person's row, so that a picture is counted for the right person. Without such a
    // row the result is empty, no title is found, and the checks below fail.
    const auto row = [&page](int uid) {
        const int at = page.indexOf(QStringLiteral("<tr id=\"%1\"").arg(uid));
        return at < 0 ? QString() : page.mid(at, page.indexOf(QLatin1String("</tr>"), at) - at);
    };
    // Matches a cell only if its picture is the first thing in it and is followed by a blank; what
    // is captured first is the cell's title.
    const QRegularExpression picture(QStringLiteral("<td [^>]*title=\"([^\"]*)\">(<img src=\"data:image/png;base64,[A-Za-z0-9+/=]+\"> )"));
    // 101: the lock before the name, no section; 104: no lock, the section's strip.
    QStringList titles101, titles104;
    for (auto it = picture.globalMatch(row(101)); it.hasNext();)
        titles101 << it.next().captured(1);
    for (auto it = picture.globalMatch(row(104)); it.hasNext();)
        titles104 << it.next().captured(1);
    // Exactly one picture cell each: for 101 the one whose title starts with "ID: ", for 104 only
    // the section's. A second title in either list would mean a picture the person should not
    // have.
    QVERIFY2(titles101.size() == 1 && titles101.first().startsWith(QLatin1String("ID: ")), qPrintable(titles101.join('|')));
    QVERIFY2(titles104 == QStringList{QStringLiteral("Linka")}, qPrintable(titles104.join('|')));
    // The group may repeat zero times, so an empty legend matches as well; an item that is there
    // needs a colour of six hex digits, two blanks and a text.
    QVERIFY(page.contains(QRegularExpression(QStringLiteral("<div>&nbsp;</div><div class=\"legend\">(<div class=\"item\">"
                                                            "<span class=\"colorIcon\" style=\"background-color: #[0-9a-f]{6}\"></span>  [^<]+</div>)*</div>"))));
}

// First the page: the dialog needs a chosen group and marks who must use requests. Then the post,
// for a free day and for one that already has an interruption, and last the same form from a login
// that may only read.
void TestWebPlan::allDayInterruptions()
{
    WebClient c(port);
    QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    // A day with an interruption of its own is left out; the others get the shift's time.
    QVERIFY(TestDb::exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration, man) VALUES (101, 4, ?, 3600, 1)", {dayAt(21) + 3600}));
    WebResponse r = c.get("/tarvo/plan");
    QVERIFY(!r.text().contains("id=\"planEntranceModal\""));   // only with a chosen group
    // The dialog offers per person what the server takes: a person of a branch that takes the
    // requestable types only through requests marks his row, the types are marked requestable.
    QVERIFY(TestDb::exec(db, "INSERT INTO branches (bid, name, onlyRequest) VALUES (9, 'Len žiadanky', 1)"));
    QVERIFY(TestDb::exec(db, "UPDATE people SET bid = 9 WHERE uid = 104"));
    QVERIFY(TestDb::exec(db, "UPDATE inters SET request = 1 WHERE iid = 3"));
    // Sent with the token of the page already fetched; the branch, the person and the type changed
    // just above are in force only for this request.
    r = c.post("/tarvo/plan", {{"csrf", csrfOf(r)}, {"groupId", "1"}, {"monthIdx", "0"}});
    // The person is taken out of the branch before the branch itself is deleted, and all three
    // changes are undone before the checks.
    QVERIFY(TestDb::exec(db, "UPDATE people SET bid = NULL WHERE uid = 104"));
    QVERIFY(TestDb::exec(db, "UPDATE inters SET request = 0 WHERE iid = 3"));
    QVERIFY(TestDb::exec(db, "DELETE FROM branches WHERE bid = 9"));
    // Only the opening tag of the row is examined, the text from the id up to the next ">", so
    // another person's attribute cannot satisfy the check.
    QVERIFY2(r.text().contains("<tr id=\"104\"") && r.text().section("<tr id=\"104\"", 1).section(">", 0, 0).contains("data-only-request=\"1\""),
             qPrintable(r.text().section("<tr id=\"104\"", 1).left(300)));
    // Person 101 is shown in the same answer but was not put into branch 9, so the mark follows
    // the person's branch and not the page.
    QVERIFY(r.text().section("<tr id=\"101\"", 1).section(">", 0, 0).contains("data-only-request=\"0\""));
    QVERIFY(r.text().section("id=\"planEntranceModal\"", 1).contains(QRegularExpression("<option value=\"3\" [^>]*data-request=\"1\"")));
    QVERIFY(r.text().contains("data-request-note=\"Prerušenie nebolo vytvorené - je potrebné oň požiadať cez žiadankový systém!\""));
    QVERIFY(r.text().contains("id=\"planEntranceModal\""));
    QVERIFY(r.text().contains("id=\"dropdownShiftsMenu\""));
    // The times of the plan rows seen earlier, 21600 and 50400 seconds, written as a clock.
    QVERIFY(r.text().contains("Zmena 1 (06:00 - 14:00)"));
    r = postPlan(c, {{"formName", "planEntranceForm"}, {"gid", "1"}, {"iid", "3"}, {"shift", "1"},
                     {"days", QStringLiteral("{\"u101\": [\"%1\", \"%2\"]}").arg(dayAt(20)).arg(dayAt(21))}});
    QVERIFY2(r.text().contains("Prerušenie bolo naplánované"), qPrintable(r.text().right(2000)));
    QSqlQuery q(db);
    // Without a date condition: the earlier tests removed their records of this person, so just
    // the two of days 20 and 21 are expected.
    QVERIFY(q.exec(QStringLiteral("SELECT iid, `from`, duration, man FROM atten_data WHERE uid = 101 ORDER BY `from`")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toUInt(), 3u);
    // Day 20 was free and gets the whole shift: it starts at 06:00, 21600 seconds after midnight,
    // and lasts 28800 seconds until 14:00.
    QCOMPARE(q.value(1).toLongLong(), dayAt(20) + 21600);
    QCOMPARE(q.value(2).toLongLong(), 28800);
    QVERIFY(q.value(3).toBool());
    QVERIFY(q.next());
    // Day 21 keeps its own record of type 4 and gets no second one, although the answer as a whole
    // reports success.
    QCOMPARE(q.value(0).toUInt(), 4u);
    QVERIFY(!q.next());
    // A read-only administrator writes nothing.
    WebClient reader(port);
    QCOMPARE(login(reader, "reader", "Reader-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    // The page gives this login no such form, so the post shows that the service itself refuses
    // it.
    r = postPlan(reader, {{"formName", "planEntranceForm"}, {"gid", "1"}, {"iid", "3"}, {"shift", "1"},
                          {"days", QStringLiteral("{\"u101\": [\"%1\"]}").arg(dayAt(22))}});
    QVERIFY(r.text().contains("Na zobrazenie stránky nemáte dostatočné oprávnenia"));
    // Counted from day 22, which leaves out the two records planned above.
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM atten_data WHERE `from` >= ?", {dayAt(22)}), 0);
}

// Tests that the shift's times are looked up for each selected day and not once for the whole
// selection.
void TestWebPlan::allDayTakesEachDaysShift()
{
    // A group whose shift 1 starts an hour later each weekday (Monday 07:00, ... Sunday 13:00),
    // 8 hours long; person 104 in it, two following days planned at once.
    QVERIFY(TestDb::exec(db, "INSERT INTO `groups` (gid, name, type, flexi, shifts) VALUES (2, 'Týždeň', 1, 0, 1)"));
    for (int dow = 1; dow <= 7; ++dow) {
        // Monday (1) gives 25200, which is 07:00, and Sunday (7) gives 46800, which is 13:00.
        const int entry = 21600 + dow * 3600;
        QVERIFY(TestDb::exec(db, "INSERT INTO shifts (shift, gid, dow, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave) "
                                 "VALUES (1, 2, ?, 28800, ?, ?, ?, ?)", {dow, entry, entry + 28800, entry, entry + 28800}));
    }
    // The post below names group 2, and a person of another group would be refused.
    QVERIFY(TestDb::exec(db, "UPDATE people SET gid = 2 WHERE uid = 104"));
    WebClient c(port);
    QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    // Two days in a row never share a weekday, so their starts must differ; one start used for
    // both would fail on one of them.
    const WebResponse r = postPlan(c, {{"formName", "planEntranceForm"}, {"gid", "2"}, {"iid", "3"}, {"shift", "1"},
                                       {"days", QStringLiteral("{\"u104\": [\"%1\", \"%2\"]}").arg(dayAt(40)).arg(dayAt(41))}});
    // Back in group 1 before the checks, so that a failure here does not carry over into the tests
    // that follow.
    QVERIFY(TestDb::exec(db, "UPDATE people SET gid = 1 WHERE uid = 104"));
    QVERIFY2(r.text().contains("Prerušenie bolo naplánované"), qPrintable(r.text().right(2000)));
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT `from`, duration FROM atten_data WHERE uid = 104 AND `from` >= %1 ORDER BY `from`").arg(dayAt(40))));
    for (int offset : {40, 41}) {
        QVERIFY(q.next());
        const int dow = QDate::currentDate().addDays(offset).dayOfWeek();
        // For a Wednesday (3) that is 21600 + 10800 = 32400 seconds, a start at 09:00.
        QCOMPARE(q.value(0).toLongLong() - dayAt(offset), qint64(21600 + dow * 3600));
        QCOMPARE(q.value(1).toLongLong(), 28800);
    }
    QVERIFY(!q.next());
}

// Shift 0 names no shift: a day takes its own plan row, a day without one the group's all-day
// fund centred on noon, and no plan row is written for it (shift 1's plan and a locked row of
// shift 1 were taken).
void TestWebPlan::allDayWithoutAShift()
{
    // The all-day fund is 27000 seconds, 7 hours 30 minutes, and so differs from the 8 hours of
    // both shifts: the expected starts show which of the two was used.
    QVERIFY(TestDb::exec(db, "INSERT INTO `groups` (gid, name, flexi, shifts, refFund, refFundAllDay, refFundValue) "
                             "VALUES (3, 'Dve zmeny', 0, 2, 1, 1, 27000)"));
    // Shift 1 runs from 06:00 to 14:00 and shift 2 from 14:00 to 22:00.
    QVERIFY(TestDb::exec(db, "INSERT INTO shifts (shift, gid, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave) VALUES "
                             "(1, 3, 28800, 21600, 50400, 21600, 50400), (2, 3, 28800, 50400, 79200, 50400, 79200)"));
    QVERIFY(TestDb::exec(db, "UPDATE people SET gid = 3 WHERE uid = 104"));
    // The first day is planned for the afternoon shift, the second has no plan row.
    QVERIFY(TestDb::exec(db, "INSERT INTO plan (uid, day, fond, locked, flexi_entry, fixed_entry, flexi_leave, fixed_leave, del, shift) "
                             "VALUES (104, ?, 28800, 1, 50400, 50400, 79200, 79200, 0, 2)", {dayAt(44)}));
    WebClient c(port);
    QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    // Both days go into one post, so a single answer has to treat the planned and the unplanned
    // day each in its own way.
    const WebResponse r = postPlan(c, {{"formName", "planEntranceForm"}, {"gid", "3"}, {"iid", "3"}, {"shift", "0"},
                                       {"days", QStringLiteral("{\"u104\": [\"%1\", \"%2\"]}").arg(dayAt(44)).arg(dayAt(45))}});
    QVERIFY(TestDb::exec(db, "UPDATE people SET gid = 1 WHERE uid = 104"));
    QVERIFY2(r.text().contains("Prerušenie bolo naplánované"), qPrintable(r.text().right(2000)));
    // Times of the days' wall clocks (a day may have 23 or 25 hours).
    const auto at = [](int offset, int h, int m) { return QDateTime(QDate::currentDate().addDays(offset), QTime(h, m)).toSecsSinceEpoch(); };
    // The planned row runs from 14:00 to 22:00, its middle is 18:00, and half the fund (3:45)
    // before that is 14:15. Shift 1 would have led to a start in the morning.
    QCOMPARE(TestDb::scalar(db, "SELECT `from` FROM atten_data WHERE uid = 104 AND `from` >= ? AND `from` < ?", {dayAt(44), dayAt(45)}),
             at(44, 14, 15));
    // No plan row here, so the middle is noon: 12:00 less 3:45 is 08:15.
    QCOMPARE(TestDb::scalar(db, "SELECT `from` FROM atten_data WHERE uid = 104 AND `from` >= ? AND `from` < ?", {dayAt(45), dayAt(46)}),
             at(45, 8, 15));
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 104 AND day = ?", {dayAt(45)}), 0);
    // The row that was there keeps its shift; the interruption only reads it.
    QCOMPARE(TestDb::scalar(db, "SELECT shift FROM plan WHERE uid = 104 AND day = ?", {dayAt(44)}), 2);
    QVERIFY(TestDb::exec(db, "DELETE FROM atten_data WHERE uid = 104"));
    QVERIFY(TestDb::exec(db, "DELETE FROM plan WHERE uid = 104"));
}

// Looks for Slovak words left on the page in two other languages: in texts, column tips, the code
// of a free day and a refusal. The free day is planned once and serves both languages.
void TestWebPlan::pageShowsNoSlovak()
{
    const QStringList slovak = {"Zamestnanec", "Stredisko", "Skupina", "Plánovať", "voľný deň", "zmazať plán", "zmenu",
                                "prerušenie", "Naplánovať voľný deň", "Zmazať plán", "Potvrdiť", "Zrušiť", "Sviatok",
                                "nenaplánovaný deň", "Naplánovať prerušenie"};
    // The grid's column tips come from the shared plan model.
    const QStringList tips = {"Povolené sekcie", "Typ pracovného pomeru", "Súčet denných fondov v mesiaci",
                              "Súčet plánovaných denných fondov v mesiaci", "Rozdiel plánu a fondu"};
    // A free day planned for 101 on a day of the shown month that is no holiday, with its day row:
    // its code in the page's language.
    QDate freeDay(QDate::currentDate().year(), QDate::currentDate().month(), 2);
    // The search starts on the 2nd because 101 already has a day row on the 1st. A holiday is
    // stepped over: if the 2nd is one, the 3rd is tried next.
    while (TestDb::scalar(db, "SELECT COUNT(*) FROM holidays WHERE `date` = ?", {freeDay.startOfDay().toSecsSinceEpoch()}) > 0)
        freeDay = freeDay.addDays(1);
    const qint64 free = freeDay.startOfDay().toSecsSinceEpoch();
    QVERIFY(TestDb::exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, fond, ok) VALUES (101, ?, ?, ?, ?, 28800, 1)",
                         {free, freeDay.year() * 100 + freeDay.month(), freeDay.day(), freeDay.dayOfWeek()}));
    // Fund 0 and shift 0, the same row that the form's free mode leaves behind.
    QVERIFY(TestDb::exec(db, "INSERT INTO plan (uid, day, fond, locked, shift, del) VALUES (101, ?, 0, 1, 0, 0)", {free}));
    // A new client for each language, so that no cookie carries the first language over into the
    // second round.
    for (const QByteArray &lng : {QByteArray("en"), QByteArray("de")}) {
        WebClient c(port);
        // Gives "en-EN,en;q=0.9" for the first round. The test sets no language cookie, so this
        // header is what asks for the language.
        c.acceptLanguage = lng + "-" + lng.toUpper() + "," + lng + ";q=0.9";
        QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
        WebResponse r = c.get("/tarvo/plan");
        // A group is chosen so that the interruption dialog is part of the page and its texts are
        // searched as well.
        r = c.post("/tarvo/plan", {{"csrf", csrfOf(r)}, {"groupId", "1"}});
        QVERIFY(r.text().contains("id=\"planEntranceModal\""));
        // A word counts when it fills an element, stands before a colon or opens an element's
        // text. It is not searched for on its own, which would also hit names and other data.
        // qMax() keeps the start of the printed excerpt from going below 0.
        for (const QString &s : slovak)
            QVERIFY2(!r.text().contains(">" + s + "<") && !r.text().contains(s + ":") && !r.text().contains(">" + s + " "),
                     qPrintable(lng + " " + s + " " + r.text().mid(qMax(0, int(r.text().indexOf(s)) - 200), 300)));
        for (const QString &s : tips)
            QVERIFY2(!r.text().contains("title=\"" + s), qPrintable(lng + " " + s));
        // Proves that the tip is there in translation; the checks for missing Slovak alone would
        // also pass on a page without any tips.
        QVERIFY(r.text().contains(lng == "en" ? "title=\"Type of employment\"" : "title=\"Art des Arbeitsverhältnisses\""));
        QVERIFY2(!r.text().contains(">Fond<"), qPrintable(lng));
        // PF is the expected code of the free day in both languages, and PV must not be shown in
        // either.
        QVERIFY2(r.text().contains("selectable\">PF</td>")
                     && !r.text().contains("selectable\">PV</td>"),
                 qPrintable(lng));
        // A refusal of the plan in the page's language too.
        r = postPlan(c, {{"formName", "planEditForm"}, {"mode", "free"}, {"days", "{\"u105\": [\"1\"]}"}});
        // The posted day "1" is no midnight, but the answer is still about the person, who is not
        // the administrator's.
        QVERIFY2(r.text().contains(lng == "en" ? "The selected days belong to an employee you do not administer!"
                                               : "Die markierten Tage gehören einem Mitarbeiter, den Sie nicht verwalten!"),
                 qPrintable(lng));
    }
    // The plan row and the day row were made for this test only; the 1st of the month keeps its
    // row.
    QVERIFY(TestDb::exec(db, "DELETE FROM plan WHERE uid = 101 AND day = ?", {free}));
    QVERIFY(TestDb::exec(db, "DELETE FROM atten WHERE uid = 101 AND `date` = ?", {free}));
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestWebPlan)
#include "tst_webplan.moc"
