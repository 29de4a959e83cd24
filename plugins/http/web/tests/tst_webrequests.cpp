// Requests in the running service: filing, editing, deciding, the queued mails with the
// invitation, the rights of employees and administrators; and today's row after a clock-in.
#include "testdatabase.h"
#include "webclient.h"
#include "webfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QImage>
#include <QtTest>

namespace {

// The fallback to the logout link matters for refused pages: decisionRights() posts from a page
// without a form, and with a token in hand the post is judged by its rights and not turned away
// for a missing token. With neither source the result is an empty string.
QString csrfOf(const WebResponse &r)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("name=\"csrf\" value=\"([0-9a-f]{64})\"")).match(r.text());
    if (m.hasMatch())
        return m.captured(1);
    return QRegularExpression(QStringLiteral("logout\\?t=([0-9a-f]{64})")).match(r.text()).captured(1);
}

// The date as the form's fields carry it, counted from today, with month ends handled by QDate: on
// 27 February 2024, day(3) is 2024-03-01. A negative offset gives a past day.
QString day(int offset)
{
    return QDate::currentDate().addDays(offset).toString(QStringLiteral("yyyy-MM-dd"));
}

using Fields = QList<QPair<QString, QString>>;

} // namespace

// The tests share one service and one database and run in the order of the slots. A test acts
// through WebClient as a browser would and reads the outcome from the tables. A second request of
// one person for the same interruption and time is refused, so tests that leave requests behind
// keep to days of their own, and the others delete theirs. Settings of the group or the
// interruptions are put back by the test that changes them, as later tests count on the state of
// initTestCase(). A new test needs free days and its own clean-up.
class TestWebRequests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void employeeFilesAndEdits();
    void stateShownNotEdited_data();
    void stateShownNotEdited();
    void senderWithoutSetting();
    void refusedRequests_data();
    void refusedRequests();
    void newRequestWithoutNumber_data();
    void newRequestWithoutNumber();
    void approvalQueuesMailsWithInvitation();
    void halfDayApproval_data();
    void halfDayApproval();
    void segmentsFollowTheTypeAndTheDayFund_data();
    void segmentsFollowTheTypeAndTheDayFund();
    void formShowsTheRequestsPersonAndSegment();
    void decisionsHoldTheRules_data();
    void decisionsHoldTheRules();
    void refusedSavesKeepTheDaysWrites();
    void failedClockInsKeepTheDaysWrites();
    void doublePostIsStoredOnce();
    void decisionRights_data();
    void decisionRights();
    void closedRequestsStayClosed();
    void denyAndCancelOfAnApprovedRequestAgree_data();
    void denyAndCancelOfAnApprovedRequestAgree();
    void listAndCallbacksStayWithinRights();
    void shiftsWithoutReadablePlan();
    void clockInShowsTodaysEntry();
    void pagesShowNoSlovak();
    void longNoteEndsAtAWord();
    void listDatesInOneForm_data();
    void listDatesInOneForm();
    void approveSaysApprove_data();
    void approveSaysApprove();
    void invitationTextInThePagesLanguage_data();
    void invitationTextInThePagesLanguage();

private:
    WebResponse login(WebClient &c, const QString &id, const QString &pass);
    // Files a whole-day request of employee 1001 through the form; its rid.
    uint fileRequest(WebClient &c, const QString &from, const QString &to, const QString &reason);
    WebFixture fixture;
    // A copy of the fixture's handle. QSqlDatabase copies share one connection, which Qt allows
    // only in the thread that opened it, so helper threads must not query through it.
    QSqlDatabase db;
    quint16 port = 0;
};

// Starts the service, then writes the settings that all tests take as given. They are written into
// the live database, after start().
void TestWebRequests::initTestCase()
{
    QString error;
    if (!fixture.start(QStringLiteral("web_requests"), &error)) {
        // A missing database skips the whole test where none is demanded; other start errors fail
        // it.
        if (!TestDb::mustHaveDatabase() && error.startsWith(QLatin1String("no test database")))
            QSKIP(qPrintable(error));
        QFAIL(qPrintable(error));
    }
    db = fixture.db;
    port = fixture.port;
    // A requestable leave (whole days to a time range), the group's day fund, mail addresses and
    // the sender setting.
    // Whole-day requests on the tests' days are never refused for a seeded public holiday; a test
    // that needs one adds its own.
    QVERIFY(TestDb::exec(db, "DELETE FROM holidays"));
    // The value holds two parts: 33 = 2 * 16 + 1. The form shows them as data-segment 2 and
    // data-type 1, which employeeFilesAndEdits() checks, and segments 0, 1 and 2 are then offered.
    QVERIFY(TestDb::exec(db, "UPDATE inters SET request = 33 WHERE iid = 3"));
    // Every weekday is a working day, so the tests' days hold on any day; a free Saturday is
    // set up by the test that needs one.
    QVERIFY(TestDb::exec(db, "UPDATE `groups` SET refFund = 1, refFundAllDay = 1, refFundValue = 28800, days = 0 WHERE gid = 1"));
    // Mails of the person's own requests are sent from this address, and decisions are offered to
    // it. The setting below it is the organizer's address in the invitations.
    QVERIFY(TestDb::exec(db, "UPDATE people SET email = 'jan@firma.sk' WHERE uid = 101"));
    QVERIFY(TestDb::exec(db, "INSERT INTO vars (name, value) VALUES ('globalEmail', 'tarvo@firma.sk') "
                             "ON DUPLICATE KEY UPDATE value = VALUES(value)"));
}

// The end of the service's log is printed for a failure, since the reason for a refused request
// often stands only there; the service is stopped afterwards.
void TestWebRequests::cleanupTestCase()
{
    if (QTest::currentTestFailed())
        qInfo().noquote() << fixture.service.log().right(4000);
    fixture.stop();
}

// Signs in and returns the answer to the post; a 302 is success, which callers check. People sign
// in with a number (1001 is uid 101), administrators with a name. A client that is to have another
// language needs its acceptLanguage set before this call.
WebResponse TestWebRequests::login(WebClient &c, const QString &id, const QString &pass)
{
    return c.post("/tarvo/login", {{"loginID", id}, {"loginPwd", pass}, {"wasLogin", "ok"}});
}

// Success is read from the Slovak message, so the client has to show Slovak pages; anything else
// gives 0, which callers test. The rid is then the person's highest one, which is right as long as
// the new request has a higher number than the person's earlier ones.
uint TestWebRequests::fileRequest(WebClient &c, const QString &from, const QString &to, const QString &reason)
{
    // Each request starts from a freshly loaded form, because the post needs the token of this
    // client's session.
    const WebResponse form = c.get("/tarvo/requests/add");
    const WebResponse r = c.post("/tarvo/requests/add",
                                 {{"csrf", csrfOf(form)}, {"formName", "requestForm"}, {"url", "/tarvo/requests/"},
                                  {"rid", "0"}, {"aid", "0"}, {"status", ""}, {"type", "1"}, {"uid", "101"}, {"iid", "3"},
                                  {"segment", "0"}, {"dateFrom", from}, {"dateTo", to}, {"reason", reason}});
    if (!r.text().contains("Žiadanka bola vytvorená"))
        return 0;
    return uint(TestDb::scalar(db, "SELECT MAX(rid) FROM requests WHERE uid = 101"));
}

// Both sources have to be emptied to reach the built-in address: as long as the person has an
// address, the mail comes from that, as employeeFilesAndEdits() shows.
void TestWebRequests::senderWithoutSetting()
{
    // Neither the person nor the settings name a sender: the built-in address sends.
    QVERIFY(TestDb::exec(db, "UPDATE people SET email = '' WHERE uid = 101"));
    QVERIFY(TestDb::exec(db, "DELETE FROM vars WHERE name = 'globalEmail'"));
    // Leaves only the mails of this request, so the count below is exactly the one mail to the
    // administrator.
    QVERIFY(TestDb::exec(db, "DELETE FROM emails"));
    WebClient c(port);
    QCOMPARE(login(c, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    // Day 9 is the first one after the request that employeeFilesAndEdits() leaves on days 7 and
    // 8.
    const uint rid = fileRequest(c, day(9), day(9), "sender");
    QVERIFY(rid > 0);
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM emails WHERE `from` = 'info@zelvano.sk' AND `to` = 'boss@firma.sk'"), 1);
    QVERIFY(TestDb::exec(db, "DELETE FROM requests WHERE rid = ?", {rid}));
    QVERIFY(TestDb::exec(db, "DELETE FROM emails"));
    QVERIFY(TestDb::exec(db, "UPDATE people SET email = 'jan@firma.sk' WHERE uid = 101"));
    // A plain INSERT is enough, as the row was deleted above. The approval test later expects this
    // address as the organizer, so it has to be back.
    QVERIFY(TestDb::exec(db, "INSERT INTO vars (name, value) VALUES ('globalEmail', 'tarvo@firma.sk')"));
}

// Runs first and counts on it: the mail query below expects exactly one mail for the person in the
// queue. Its request stays in the database on days 7 and 8, so other tests avoid those.
void TestWebRequests::employeeFilesAndEdits()
{
    WebClient c(port);
    QCOMPARE(login(c, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    WebResponse r = c.get("/tarvo/requests/add");
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
    // Tomorrow is proposed; the employee posts his own uid, the interruption offers its segments.
    QVERIFY(r.text().contains(QStringLiteral("name=\"dateFrom\" value=\"%1\"").arg(day(1))));
    QVERIFY(r.text().contains("<input type=\"hidden\" name=\"uid\" value=\"101\">"));
    // The picker's option carries both parts of the stored 33, which the page uses to offer the
    // segments. The person picker checked next is missing, as an employee files for himself only.
    QVERIFY(r.text().contains("value=\"3\" data-type=\"1\" data-segment=\"2\""));
    QVERIFY(!r.text().contains("id=\"personSel\""));

    // Tags in a posted value are dropped; what is left is shown escaped.
    const uint rid = fileRequest(c, day(7), day(7), "Rodinná <b>udalosť</b> & 1 < 2");
    QVERIFY(rid > 0);
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT uid, iid, type, status, `from`, `to`, reason, aid FROM requests WHERE rid = %1").arg(rid)));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toUInt(), 101u);
    QCOMPARE(q.value(1).toUInt(), 3u);
    QCOMPARE(q.value(2).toUInt(), 1u);
    QCOMPARE(q.value(3).toString(), QStringLiteral("N"));
    // A whole day from its midnight to one second before the next.
    const QDate d = QDate::currentDate().addDays(7);
    QCOMPARE(q.value(4).toLongLong(), d.startOfDay().toSecsSinceEpoch());
    QCOMPARE(q.value(5).toLongLong(), d.addDays(1).startOfDay().toSecsSinceEpoch() - 1);
    // Stored as typed; every page and mail escapes it.
    QCOMPARE(q.value(6).toString(), QStringLiteral("Rodinná <b>udalosť</b> & 1 < 2"));
    // The administrators who decide the person's requests were told, from the person's address.
    QVERIFY(q.exec(QStringLiteral("SELECT `from`, `to`, subject, type, uid, aid FROM emails WHERE uid = 101 ORDER BY mid")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("jan@firma.sk"));
    QCOMPARE(q.value(1).toString(), QStringLiteral("boss@firma.sk"));
    QCOMPARE(q.value(2).toString(), QStringLiteral("V dochádzkovom systéme bola vytvorená žiadanka"));
    QCOMPARE(q.value(3).toString(), QStringLiteral("R"));
    QCOMPARE(q.value(5).toUInt(), 0u);
    QVERIFY(!q.next());

    // The list and the detail show the reason as text.
    r = c.get("/tarvo/requests");
    QVERIFY(r.text().contains(QStringLiteral("<tr id=\"%1\" style=\"background-color: #e0ffe0;\">").arg(rid)));
    QVERIFY(r.text().contains("Rodinná &lt;b&gt;udalosť&lt;/b&gt; &amp; 1 &lt; 2"));
    QVERIFY(!r.text().contains("Rodinná <b>"));
    // The interruption's picture: the model's icon as an 18 x 18 PNG before its name.
    {
        // Cuts the page down to this request's row: first all after its opening tag, then all
        // before the row's end. The checks below therefore cannot be met by another row.
        const QString row = r.text().section(QStringLiteral("<tr id=\"%1\"").arg(rid), 1).section(QStringLiteral("</tr>"), 0, 0);
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("<td><img src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\"> ")).match(row);
        QVERIFY2(m.hasMatch(), qPrintable(row));
        const QImage picture = QImage::fromData(QByteArray::fromBase64(m.captured(1).toLatin1()), "PNG");
        QCOMPARE(picture.size(), QSize(18, 18));
        QVERIFY(!row.contains("inter-badge"));
    }
    // A new request offers its owner edit and cancel but no approval, which belongs to
    // administrators.
    r = c.get("/tarvo/requests/" + QByteArray::number(rid));
    QVERIFY(r.text().contains("id=\"requestEdit\""));
    QVERIFY(r.text().contains("id=\"requestCancel\""));
    QVERIFY(!r.text().contains("id=\"requestApprove\""));

    // Edited while new: the change is stored, the detail follows.
    r = c.get("/tarvo/requests/" + QByteArray::number(rid) + "/edit");
    QVERIFY(r.text().contains(QStringLiteral("name=\"dateFrom\" value=\"%1\"").arg(day(7))));
    // One token serves the three posts below; the session does not use it up.
    const QString csrf = csrfOf(r);
    // The order of this list matters: the state is addressed below by its index, edit[5]. The post
    // changes the last day from 7 to 8 and at the same time tries to set the state to approved.
    Fields edit = {{"csrf", csrf}, {"formName", "requestForm"}, {"url", "/tarvo/requests/" + QString::number(rid)},
                   {"rid", QString::number(rid)}, {"aid", "0"}, {"status", "A"}, {"type", "1"}, {"uid", "101"},
                   {"iid", "3"}, {"segment", "0"}, {"dateFrom", day(7)}, {"dateTo", day(8)}, {"reason", "x"}};
    // A posted other state is refused, not dropped behind a success: nothing is written.
    r = c.post("/tarvo/requests/" + QByteArray::number(rid) + "/edit", edit);
    QVERIFY(r.text().contains("Stav žiadanky nie je možné zmeniť vo formulári!"));
    QVERIFY(!r.text().contains("Žiadanka bola aktualizovaná"));
    // The stored end is still that of day 7, the midnight of day 8 less one second. The refused
    // post changed neither the dates nor the state.
    QCOMPARE(TestDb::scalar(db, "SELECT `to` FROM requests WHERE rid = ?", {rid}),
             QDate::currentDate().addDays(8).startOfDay().toSecsSinceEpoch() - 1);
    QCOMPARE(TestDb::scalar(db, "SELECT status = 'N' FROM requests WHERE rid = ?", {rid}), 1);
    // The form's own post carries the stored state.
    edit[5].second = QStringLiteral("N");
    r = c.post("/tarvo/requests/" + QByteArray::number(rid) + "/edit", edit);
    QVERIFY2(r.text().contains("Žiadanka bola aktualizovaná"), qPrintable(r.text().right(3000)));
    QVERIFY(r.text().contains("Detail žiadanky"));
    // Now the end is that of day 8. The same post once more finds nothing different and is
    // answered with its own message rather than a second success.
    QCOMPARE(TestDb::scalar(db, "SELECT `to` FROM requests WHERE rid = ?", {rid}),
             QDate::currentDate().addDays(9).startOfDay().toSecsSinceEpoch() - 1);
    r = c.post("/tarvo/requests/" + QByteArray::number(rid) + "/edit", edit);
    QVERIFY(r.text().contains("Žiadanka nebola zmenená"));
}

// The two accounts with the lowest numbers, 0 and 1, are tried because they are the likeliest to
// get special treatment in a form.
void TestWebRequests::stateShownNotEdited_data()
{
    QTest::addColumn<QString>("login");
    QTest::newRow("built-in SYSTEM (aid 0)") << "SYSTEM";
    QTest::newRow("main administrator (aid 1)") << "admin";
}

// The edit form shows the state without offering it, to every administrator: its handler keeps
// the stored state (a decision changes it), so nothing the form offers is dropped.
void TestWebRequests::stateShownNotEdited()
{
    QFETCH(QString, login);
    // Gives both accounts a known password through the database's own PASSWORD() function, so that
    // the test can sign in with either.
    QVERIFY(TestDb::exec(db, "UPDATE admins SET pass = PASSWORD('Main-pass1') WHERE aid IN (0, 1)"));
    WebClient emp(port);
    // The fetched variable login hides the member function of that name, hence the this->.
    QCOMPARE(this->login(emp, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    const uint rid = fileRequest(emp, day(11), day(11), "state");
    QVERIFY(rid > 0);
    WebClient c(port);
    QCOMPARE(this->login(c, login, "Main-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    WebResponse r = c.get("/tarvo/requests/" + QByteArray::number(rid) + "/edit");
    // A browser does not submit a disabled field, so the state posted below can only come from a
    // hand-made post. The handler has to refuse it by itself.
    QVERIFY2(r.text().contains("name=\"status\" id=\"statusSel\" disabled>"), qPrintable(r.text().right(4000)));
    r = c.post("/tarvo/requests/" + QByteArray::number(rid) + "/edit",
               {{"csrf", csrfOf(r)}, {"formName", "requestForm"}, {"url", "/tarvo/requests/" + QString::number(rid)},
                {"rid", QString::number(rid)}, {"status", "D"}, {"type", "1"}, {"uid", "101"}, {"iid", "3"},
                {"segment", "0"}, {"dateFrom", day(11)}, {"dateTo", day(11)}, {"reason", "state"}});
    QVERIFY(r.text().contains("Stav žiadanky nie je možné zmeniť vo formulári!"));
    QCOMPARE(TestDb::scalar(db, "SELECT status = 'N' FROM requests WHERE rid = ?", {rid}), 1);
    // Frees day 11 again; the second row files its request on the same day.
    QVERIFY(TestDb::exec(db, "DELETE FROM requests WHERE rid = ?", {rid}));
}

// Each row is a complete post, less the token, and the alert it must cause. Values such as
// __taken__ are markers: refusedRequests() recognises them and prepares the database for the row,
// as this function only describes posts.
void TestWebRequests::refusedRequests_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("alert");
    // A valid request for day 3. Each row spoils it in one respect, so the alert can be traced to
    // that one change. The token is left out because it belongs to a session, and is added by the
    // test.
    const Fields base = {{"formName", "requestForm"}, {"url", "/tarvo/requests/"}, {"rid", "0"}, {"type", "1"},
                         {"uid", "101"}, {"iid", "3"}, {"segment", "0"}, {"dateFrom", day(3)}, {"dateTo", day(3)}};
    // Works on a copy of the valid post: it replaces the key where it exists and appends it where
    // it does not. "rid" is replaced that way, while "reason", which the base lacks, is appended.
    auto with = [&](const QString &key, const QString &value) {
        Fields f = base;
        for (auto &p : f)
            if (p.first == key)
                p.second = value;
        if (std::none_of(f.begin(), f.end(), [&](const auto &p) { return p.first == key; }))
            f.append({key, value});
        return f;
    };
    QTest::newRow("yesterday") << with("dateFrom", day(-1)) << "'Dátum - od' nemôže byť zadaný do minulosti!";
    QTest::newRow("end before start") << with("dateTo", day(2)) << "'Dátum - do' nemôže byť menší ako 'Dátum - od'!";
    {
        // Segment 2 is a time range and reads day2, timeFrom and timeTo. The dates of the base
        // stay in the post but belong to whole days.
        Fields f = with("segment", "2");
        f << qMakePair(QStringLiteral("day2"), day(3)) << qMakePair(QStringLiteral("timeFrom"), QStringLiteral("12:00"))
          << qMakePair(QStringLiteral("timeTo"), QStringLiteral("10:00"));
        QTest::newRow("time range backwards") << f << "'Čas - do' nemôže byť skôr ako 'Čas - od'!";
    }
    // The first of these two posts names another person, the second keeps the own person but
    // points to another's existing request. Both must end at the rights check.
    QTest::newRow("another person") << with("uid", "105") << "Na zobrazenie stránky nemáte oprávnenia!";
    QTest::newRow("another person's request") << with("rid", "__foreign__") << "Na zobrazenie stránky nemáte oprávnenia!";
    {
        // Start and end are equal, which has its own message; a range running backwards is refused
        // with a different one above.
        Fields f = with("segment", "2");
        f << qMakePair(QStringLiteral("day2"), day(3)) << qMakePair(QStringLiteral("timeFrom"), QStringLiteral("10:00"))
          << qMakePair(QStringLiteral("timeTo"), QStringLiteral("10:00"));
        QTest::newRow("time range of no length") << f << "'Čas - do' musí byť neskôr ako 'Čas - od'!";
    }
    QTest::newRow("a second request while the first is new")
        << with("reason", "__taken__") << "Na tento čas už existuje žiadanka na rovnaké prerušenie (#902)!";
    QTest::newRow("whole day on a public holiday")
        << with("reason", "__holiday__") << "Vo zvolených dňoch je sviatok - celodenná žiadanka by nič nezapísala!";
    QTest::newRow("vacation on a free Saturday")
        << with("reason", "__saturday__") << "Vo zvolených dňoch nie je fond (voľný deň) - žiadanka by nič nezapísala!";
    QTest::newRow("whole days over four years")
        << with("dateTo", QDate::currentDate().addDays(3).addYears(4).toString(QStringLiteral("yyyy-MM-dd")))
        << "Celodenná žiadanka môže trvať najviac 366 dní!";
    // One byte over the limit: 65536 ASCII characters are 65536 bytes, the column takes 65535.
    QTest::newRow("note over the column's length")
        << with("reason", QString(65536, QLatin1Char('x'))) << "Text žiadanky je príliš dlhý (najviac 65535 bajtov)!";
    QTest::newRow("a day of a locked month")
        << with("reason", "__locked__")
        << QStringLiteral("Deň %1 je uzamknutý, žiadanku nie je možné zmeniť!").arg(QDate::currentDate().addDays(3).toString("d. M. yyyy"));
    // The form's numbers: a text that is none is refused, never read as 0 (a new request, the
    // kind 0, whole days).
    auto without = [&](const QString &key) {
        Fields f = base;
        f.erase(std::remove_if(f.begin(), f.end(), [&](const auto &p) { return p.first == key; }), f.end());
        return f;
    };
    // None of these may pass as a number by its beginning or as another notation: 9x is not 9, and
    // 0x1 is not 1. A number read as 0 would file a new request instead of refusing.
    for (const char *value : {"9x", "-3", "12x", "0x1"})
        QTest::addRow("request number %s", value) << with("rid", value) << "Žiadanku sa nepodarilo načítať z databázy!";
    // An empty kind, a text, a negative and a number outside the known kinds all get the same
    // answer.
    for (const char *value : {"", "9x", "-1", "4"})
        QTest::addRow("kind '%s'", value) << with("type", value) << "Neplatná požiadavka!";
    QTest::newRow("kind left out") << without("type") << "Neplatná požiadavka!";
    // 0x starts with a valid segment, 0, and must still be refused, or the post would be stored as
    // whole days.
    for (const char *value : {"", "9x", "0x"})
        QTest::addRow("segment '%s'", value) << with("segment", value) << "Zvolené prerušenie nie je možné požadovať na tento časový úsek!";
    QTest::newRow("segment left out") << without("segment") << "Zvolené prerušenie nie je možné požadovať na tento časový úsek!";
}

// Prepares what the row's marker asks for, posts as employee 1001 and checks three things: the
// alert, an unchanged number of requests, and an untouched request of the other person.
void TestWebRequests::refusedRequests()
{
    QFETCH(Fields, fields);
    QFETCH(QString, alert);
    // The request of person 105 under the fixed number 900. IGNORE lets each row run this again,
    // since the request stays from the first row on.
    QVERIFY(TestDb::exec(db, "INSERT IGNORE INTO requests (rid, uid, iid, type, `from`, `to`, reason, created) "
                             "VALUES (900, 105, 3, 1, UNIX_TIMESTAMP(CURDATE() + INTERVAL 5 DAY), "
                             "UNIX_TIMESTAMP(CURDATE() + INTERVAL 6 DAY) - 1, 'foreign', 0)"));
    // Only this marker is replaced by a real value. The others are posted as they are, as the
    // request's reason, and serve just as switches for the set-up below.
    for (auto &p : fields)
        if (p.second == QLatin1String("__foreign__"))
            p.second = QStringLiteral("900");
    // The first request of the day, still new; a public holiday on the day.
    const bool taken = std::any_of(fields.begin(), fields.end(), [](const auto &p) { return p.second == QLatin1String("__taken__"); });
    const bool holiday = std::any_of(fields.begin(), fields.end(), [](const auto &p) { return p.second == QLatin1String("__holiday__"); });
    const bool saturday = std::any_of(fields.begin(), fields.end(), [](const auto &p) { return p.second == QLatin1String("__saturday__"); });
    const bool locked = std::any_of(fields.begin(), fields.end(), [](const auto &p) { return p.second == QLatin1String("__locked__"); });
    // The base's day 3 is not always a Saturday, so both dates move to one. From a Wednesday, 60
    // days on is a Sunday and six more steps reach the Saturday 66 days ahead.
    if (saturday) {
        // A Saturday two months ahead, free in the group, with no other request near it.
        QDate sat = QDate::currentDate().addDays(60);
        while (sat.dayOfWeek() != 6)
            sat = sat.addDays(1);
        for (auto &p : fields)
            if (p.first == QLatin1String("dateFrom") || p.first == QLatin1String("dateTo"))
                p.second = sat.toString(QStringLiteral("yyyy-MM-dd"));
        QVERIFY(TestDb::exec(db, "UPDATE `groups` SET days = 96 WHERE gid = 1"));
    }
    // Locks day 3, the day the base post asks for, through its attendance row.
    if (locked)
        QVERIFY(TestDb::exec(db, "INSERT INTO atten (uid, `date`, ok, `lock`) VALUES (101, UNIX_TIMESTAMP(CURDATE() + INTERVAL 3 DAY), 1, 1)"));
    // The fixed number 902 is needed because the expected alert names the request that is in the
    // way.
    if (taken)
        QVERIFY(TestDb::exec(db, "INSERT INTO requests (rid, uid, iid, type, status, `from`, `to`, reason, created) "
                                 "VALUES (902, 101, 3, 1, 'N', UNIX_TIMESTAMP(CURDATE() + INTERVAL 3 DAY), "
                                 "UNIX_TIMESTAMP(CURDATE() + INTERVAL 4 DAY) - 1, 'first', 0)"));
    if (holiday)
        QVERIFY(TestDb::exec(db, "INSERT INTO holidays (`date`, name, localName, freeDay, country, rid) "
                                 "VALUES (UNIX_TIMESTAMP(CURDATE() + INTERVAL 3 DAY), 'Skúška', 'Skúška', 1, 'SK', 1)"));
    // Runs also when a check below returns early. Without it a locked day, a holiday or the
    // changed working days would stay and make later tests fail for reasons of their own.
    auto cleanupRow = qScopeGuard([&] {
        if (taken)
            TestDb::exec(db, "DELETE FROM requests WHERE rid = 902");
        if (holiday)
            TestDb::exec(db, "DELETE FROM holidays WHERE name = 'Skúška'");
        if (saturday)
            TestDb::exec(db, "UPDATE `groups` SET days = 0 WHERE gid = 1");
        if (locked)
            TestDb::exec(db, "DELETE FROM atten WHERE uid = 101");
    });
    WebClient c(port);
    QCOMPARE(login(c, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    // Counted after the set-up, so the request inserted for the marker is already included and the
    // comparison sees only what the post adds.
    const qint64 before = TestDb::scalar(db, "SELECT COUNT(*) FROM requests");
    // The token is fetched from the form of this session and put in front, where its position does
    // not matter to the other fields.
    fields.prepend({QStringLiteral("csrf"), csrfOf(c.get("/tarvo/requests/add"))});
    const WebResponse r = c.post("/tarvo/requests/add", fields);
    QVERIFY2(r.text().contains(alert), qPrintable(r.text().section("class=\"alert", 1, 2).left(600)));
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM requests"), before);
    QCOMPARE(TestDb::scalar(db, "SELECT reason = 'foreign' AND uid = 105 FROM requests WHERE rid = 900"), 1);
}

void TestWebRequests::newRequestWithoutNumber_data()
{
    QTest::addColumn<bool>("leftOut");
    QTest::newRow("empty number and state") << false;
    QTest::newRow("number and state left out") << true;
}

// A request number and a state the form leaves empty still file a new request.
void TestWebRequests::newRequestWithoutNumber()
{
    QFETCH(bool, leftOut);
    WebClient c(port);
    QCOMPARE(login(c, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    Fields fields = {{"csrf", csrfOf(c.get("/tarvo/requests/add"))}, {"formName", "requestForm"}, {"url", "/tarvo/requests/"},
                     {"aid", "0"}, {"type", "1"}, {"uid", "101"}, {"iid", "3"}, {"segment", "0"},
                     {"dateFrom", day(20)}, {"dateTo", day(20)}, {"reason", "no number"}};
    if (!leftOut)
        fields << qMakePair(QStringLiteral("rid"), QString()) << qMakePair(QStringLiteral("status"), QString());
    const qint64 before = TestDb::scalar(db, "SELECT COUNT(*) FROM requests");
    const WebResponse r = c.post("/tarvo/requests/add", fields);
    // The result is read and the request removed before the checks, so a failing row does not
    // leave day 20 occupied for the next one.
    const qint64 filed = TestDb::scalar(db, "SELECT COUNT(*) FROM requests WHERE reason = 'no number' AND status = 'N' AND uid = 101");
    QVERIFY(TestDb::exec(db, "DELETE FROM requests WHERE reason = 'no number'"));
    QVERIFY2(r.text().contains("Žiadanka bola vytvorená"), qPrintable(r.text().right(2500)));
    QCOMPARE(filed, 1);
    // After the clean-up the total is back at its start: the post stored this one request and
    // nothing beside it.
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM requests"), before);
}

// Follows one request through its closing: filed by the employee, approved by an administrator,
// booked as attendance, mailed with an invitation, and then shut against a second approval and an
// edit.
void TestWebRequests::approvalQueuesMailsWithInvitation()
{
    WebClient emp(port);
    QCOMPARE(login(emp, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    // Monday to Wednesday of a week ahead without holidays.
    QDate monday = QDate::currentDate().addDays(14);
    while (monday.dayOfWeek() != 1
           || TestDb::scalar(db, "SELECT COUNT(*) FROM holidays WHERE `date` >= ? AND `date` < ?",
                             {monday.startOfDay().toSecsSinceEpoch(), monday.addDays(3).startOfDay().toSecsSinceEpoch()}) != 0)
        monday = monday.addDays(1);
    // The tab in the reason is deliberate: the invitation below has to carry it.
    const uint rid = fileRequest(emp, monday.toString(Qt::ISODate), monday.addDays(2).toString(Qt::ISODate), "Dovolenka\tpri mori");
    QVERIFY(rid > 0);
    // Drops the mail about the filing, so the list read below holds only the mails of the
    // decision.
    QVERIFY(TestDb::exec(db, "DELETE FROM emails"));

    WebClient boss(port);
    QCOMPARE(login(boss, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    WebResponse r = boss.get("/tarvo/requests/" + QByteArray::number(rid));
    QVERIFY(r.text().contains("id=\"requestApprove\""));
    r = boss.get("/tarvo/requests/" + QByteArray::number(rid) + "/a");
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
    QVERIFY(r.text().contains(">jan@firma.sk</textarea>"));
    // Two things in this post must not be taken over: the aid of 1, and the last entry of the
    // address list, which is no address. The list mixes a semicolon and blanks as separators, and
    // both are accepted.
    r = boss.post("/tarvo/requests/" + QByteArray::number(rid) + "/a",
                  {{"csrf", csrfOf(r)}, {"formName", "requestStatForm"}, {"url", "/tarvo/requests/" + QString::number(rid)},
                   {"rid", QString::number(rid)}, {"status", "A"}, {"aid", "1"}, {"statement", "Schválené"},
                   {"emails", "jan@firma.sk; hr@firma.sk  not-an-address"}});
    QVERIFY2(r.text().contains("Žiadanka bola potvrdená"), qPrintable(r.text().right(3000)));
    QVERIFY(r.text().contains("Detail žiadanky"));

    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT status, aid, statement, doneTime > 0 FROM requests WHERE rid = %1").arg(rid)));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("A"));
    QCOMPARE(q.value(1).toUInt(), 5u); // the session's administrator, not the posted aid
    QCOMPARE(q.value(2).toString(), QStringLiteral("Schválené"));
    QVERIFY(q.value(3).toBool());
    // One attendance record per working day, bound to the request.
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM atten_data WHERE request = ? AND uid = 101 AND iid = 3 AND del = 0", {rid}), 3);

    // One mail per valid address, from the administrator's address, with the invitation.
    QVERIFY(q.exec(QStringLiteral("SELECT `to`, `from`, aid, subject, body, data FROM emails ORDER BY mid")));
    QStringList to;
    QByteArray data;
    // Checks what the mails have in common and collects the recipients in queue order. data keeps
    // the last mail's attachment, and that one is examined below.
    while (q.next()) {
        to << q.value(0).toString();
        QCOMPARE(q.value(1).toString(), QStringLiteral("boss@firma.sk"));
        QCOMPARE(q.value(2).toUInt(), 5u);
        QCOMPARE(q.value(3).toString(), QStringLiteral("V dochádzkovom systéme bola potvrdená žiadanka"));
        QVERIFY2(q.value(4).toString().contains(QStringLiteral("administrátorom Big <b>Boss</b> (boss)")), qPrintable(q.value(4).toString()));
        QVERIFY2(q.value(4).toString().contains(QStringLiteral("Detail žiadanky: http://localhost:%1/tarvo/requests/%2").arg(port).arg(rid)), qPrintable(q.value(4).toString()));
        data = q.value(5).toByteArray();
    }
    QCOMPARE(to, QStringList({QStringLiteral("jan@firma.sk"), QStringLiteral("hr@firma.sk")}));
    // The queue stores attachments as JSON with base64 content, so the calendar file has to be
    // taken out in two steps.
    const QJsonObject attachment = QJsonDocument::fromJson(data).object().value(QStringLiteral("attachments")).toArray().at(0).toObject();
    QCOMPARE(attachment.value(QStringLiteral("name")).toString(), QStringLiteral("invite.ics"));
    QCOMPARE(attachment.value(QStringLiteral("type")).toString(), QStringLiteral("text/calendar"));
    const QByteArray ics = QByteArray::fromBase64(attachment.value(QStringLiteral("content")).toString().toLatin1());
    // iCalendar breaks long lines with a line end followed by a blank. They are joined first, or a
    // text searched for below could be split in the middle.
    const QString unfolded = QString::fromUtf8(ics).replace(QStringLiteral("\r\n "), QString());
    // The start may be written with or without the time zone's name; either way it has to be
    // Monday at midnight. The end checked next is Wednesday at 23:59:59, the request's stored last
    // second.
    QVERIFY(unfolded.contains(QStringLiteral("DTSTART;TZID=\"Central Europe Standard Time\":%1T000000").arg(monday.toString("yyyyMMdd")))
            || unfolded.contains(QStringLiteral(":%1T000000").arg(monday.toString("yyyyMMdd"))));
    QVERIFY(unfolded.contains(QStringLiteral("%1T235959").arg(monday.addDays(2).toString("yyyyMMdd"))));
    QVERIFY(unfolded.contains(QStringLiteral("ORGANIZER;CN=\"Big <b>Boss</b> (boss)\"")));
    QVERIFY(unfolded.contains(QStringLiteral(":MAILTO:tarvo@firma.sk"), Qt::CaseInsensitive));
    QVERIFY(unfolded.contains(QStringLiteral("RSVP=TRUE:mailto:boss@firma.sk")));
    QVERIFY(unfolded.contains(QStringLiteral("RSVP=TRUE:mailto:hr@firma.sk")));
    QVERIFY(unfolded.contains(QStringLiteral("Dovolenka\\tpri mori")) || unfolded.contains(QStringLiteral("Dovolenka\tpri mori")));

    // The same approval again is refused with the repository's reason.
    r = boss.get("/tarvo/requests/" + QByteArray::number(rid) + "/a");
    // The form is still served for the closed request, so the refusal has to come from the post.
    // It consists of the page's own line and the reason below it.
    r = boss.post("/tarvo/requests/" + QByteArray::number(rid) + "/a",
                  {{"csrf", csrfOf(r)}, {"formName", "requestStatForm"}, {"url", "/tarvo/requests/" + QString::number(rid)},
                   {"rid", QString::number(rid)}, {"status", "A"}, {"statement", ""}, {"emails", ""}});
    QVERIFY(r.text().contains("Žiadanku sa nepodarilo potvrdiť!<br/>\nŽiadanka je už uzavretá"));
    // An approved request can no longer be edited.
    r = emp.get("/tarvo/requests/" + QByteArray::number(rid));
    QVERIFY(!r.text().contains("id=\"requestEdit\""));
    QVERIFY(r.text().contains("Uzavrel"));
    QVERIFY(r.text().contains("boss (Big &lt;b&gt;Boss&lt;/b&gt;)"));
    // The edit button is gone, but the post is made all the same: the handler itself must refuse
    // it, and the reason in the database proves that nothing was written.
    r = emp.post("/tarvo/requests/" + QByteArray::number(rid) + "/edit",
                 {{"csrf", csrfOf(r)}, {"formName", "requestForm"}, {"url", "/tarvo/requests/" + QString::number(rid)},
                  {"rid", QString::number(rid)}, {"type", "1"}, {"uid", "101"}, {"iid", "3"}, {"segment", "0"},
                  {"dateFrom", day(30)}, {"dateTo", day(30)}, {"reason", "changed"}});
    QVERIFY(r.text().contains("Žiadanka je už uzavretá"));
    QCOMPARE(TestDb::scalar(db, "SELECT reason = 'changed' FROM requests WHERE rid = ?", {rid}), 0);
}

// The times follow from the shift of 06:00 to 14:00. The first half starts at 21600 s and lasts
// 14400 s; the second starts at 21600 + 14400 = 36000 s, which is 10:00.
void TestWebRequests::halfDayApproval_data()
{
    QTest::addColumn<QString>("shift");  // the form's shift choice; empty: the group's day fund
    QTest::addColumn<int>("half");
    QTest::addColumn<int>("from");       // expected start after midnight, s
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("nightPlan"); // a stored plan row of 22:00 to 06:00 on the day
    // The group's one shift runs 06:00 to 14:00 (8 h).
    QTest::newRow("first half of the day fund") << QString() << 1 << 21600 << 14400 << false;
    QTest::newRow("second half of the day fund") << QString() << 2 << 36000 << 14400 << false;
    QTest::newRow("second half of shift 1") << QStringLiteral("1_0") << 2 << 36000 << 14400 << false;
    // The night's leave is on the next day: 22:00 to 02:00 and 02:00 to 06:00.
    QTest::newRow("night plan, first half") << QStringLiteral("1_0") << 1 << 79200 << 14400 << true;
    QTest::newRow("night plan, second half") << QStringLiteral("1_0") << 2 << 93600 << 14400 << true;
}

// Files half a day through the form, approves it as an administrator and compares request and
// attendance record with the same two numbers, so the halves cannot shift between filing and
// booking.
void TestWebRequests::halfDayApproval()
{
    QFETCH(QString, shift);
    QFETCH(int, half);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(bool, nightPlan);
    // A weekday ahead without a holiday and without other rows' plans or requests (a holiday can
    // move two rows' days onto one).
    const auto taken = [this](const QDate &day) {
        const qint64 m = day.startOfDay().toSecsSinceEpoch();
        return TestDb::scalar(db, "SELECT COUNT(*) FROM holidays WHERE `date` = ?", {m}) != 0
            || TestDb::scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 101 AND day = ?", {m}) != 0
            || TestDb::scalar(db, "SELECT COUNT(*) FROM requests WHERE uid = 101 AND `from` < ? AND `to` > ?",
                              {day.addDays(2).startOfDay().toSecsSinceEpoch(), day.addDays(-1).startOfDay().toSecsSinceEpoch()}) != 0;
    };
    // Spreads the rows over the calendar: the five of them start looking at 43, 46, 49, 66 and 69
    // days, as "1_0" has a length of 3. Weekends and taken days then push a row further on.
    QDate d = QDate::currentDate().addDays(40 + half * 3 + shift.size() + (nightPlan ? 20 : 0));
    while (d.dayOfWeek() > 5 || taken(d))
        d = d.addDays(1);
    const qint64 midnight = d.startOfDay().toSecsSinceEpoch();
    // A leave time smaller than the entry time stands for the next morning: 79200 to 21600 is
    // 22:00 to 06:00. The row stays in the table, which is why taken() looks there as well.
    if (nightPlan)
        QVERIFY(TestDb::exec(db, "INSERT INTO plan (uid, day, fond, locked, flexi_entry, fixed_entry, flexi_leave, fixed_leave, del, shift) "
                                 "VALUES (101, ?, 28800, 1, 79200, 79200, 21600, 21600, 0, 1)", {midnight}));
    WebClient emp(port);
    QCOMPARE(login(emp, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    // Segment 1 has fields of its own: the day, the shift and which half of it. An empty shift
    // means the group's day fund.
    WebResponse r = emp.post("/tarvo/requests/add",
                             {{"csrf", csrfOf(emp.get("/tarvo/requests/add"))}, {"formName", "requestForm"}, {"url", "/tarvo/requests/"},
                              {"rid", "0"}, {"type", "1"}, {"uid", "101"}, {"iid", "3"}, {"segment", "1"},
                              {"day1", d.toString(Qt::ISODate)}, {"shift", shift}, {"shiftHalf", QString::number(half)},
                              {"reason", "half"}});
    QVERIFY2(r.text().contains("Žiadanka bola vytvorená"), qPrintable(r.text().right(2500)));
    const uint rid = uint(TestDb::scalar(db, "SELECT MAX(rid) FROM requests WHERE uid = 101"));
    QCOMPARE(TestDb::scalar(db, "SELECT `from` - ? FROM requests WHERE rid = ?", {midnight, rid}), qint64(from));
    QCOMPARE(TestDb::scalar(db, "SELECT `to` - `from` FROM requests WHERE rid = ?", {rid}), qint64(length));
    // The segment sits above the kind in the stored type: 17 >> 4 is 1. The shift column marks the
    // second half with its bit of 32768, checked next.
    QCOMPARE(TestDb::scalar(db, "SELECT type >> 4 FROM requests WHERE rid = ?", {rid}), 1);
    QCOMPARE(TestDb::scalar(db, "SELECT (shift & 32768) != 0 FROM requests WHERE rid = ?", {rid}), half > 1 ? 1 : 0);

    WebClient boss(port);
    QCOMPARE(login(boss, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    r = boss.get("/tarvo/requests/" + QByteArray::number(rid) + "/a");
    r = boss.post("/tarvo/requests/" + QByteArray::number(rid) + "/a",
                  {{"csrf", csrfOf(r)}, {"formName", "requestStatForm"}, {"url", "/tarvo/requests/" + QString::number(rid)},
                   {"rid", QString::number(rid)}, {"status", "A"}, {"statement", ""}, {"emails", ""}});
    QVERIFY2(r.text().contains("Žiadanka bola potvrdená"), qPrintable(r.text().right(2500)));
    // One record of half the shift, where the request put it.
    QSqlQuery q(db);
    // The start is read relative to the day's midnight, so it can be compared with the row's
    // number directly. The final check rules out a second record.
    QVERIFY(q.exec(QStringLiteral("SELECT `from` - %1, duration, man FROM atten_data WHERE request = %2 AND del = 0").arg(midnight).arg(rid)));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), from);
    QCOMPARE(q.value(1).toInt(), length);
    QVERIFY(q.value(2).toBool());
    QVERIFY(!q.next());
}

// The request values read as kind plus 16 times the highest segment: 1 offers segment 0, 17 offers
// 0 and 1, and 33 offers 0, 1 and 2, while 0 offers none. Segment 0 also needs a day fund or a
// shift to measure the day by, so it drops out without both.
void TestWebRequests::segmentsFollowTheTypeAndTheDayFund_data()
{
    QTest::addColumn<int>("request");     // inters.request of the type
    QTest::addColumn<bool>("dayFund");    // the group has an all-day fund
    QTest::addColumn<QString>("offered"); // the segments the form offers
    QTest::addColumn<int>("posted");
    QTest::addColumn<QString>("alert");   // empty: the request is stored
    QTest::addColumn<int>("shifts");      // the group's shifts offered on the day
    QTest::addColumn<QString>("shift");   // the posted shift
    // Only the telling part of each message is kept, as the rest of the sentence does not matter
    // here.
    const QString notThisSegment = QStringLiteral("nie je možné požadovať na tento časový úsek");
    const QString noDayFund = QStringLiteral("len na časový rozsah");
    // Without the day fund whole days follow a posted shift.
    QTest::newRow("whole days, no fund, time range") << 1 << false << "0" << 2 << notThisSegment << 1 << "";
    QTest::newRow("whole days, no fund, whole day") << 1 << false << "0" << 0 << noDayFund << 1 << "";
    // The posted shift makes the difference to the row above: it supplies the length of the day
    // that the missing fund cannot.
    QTest::newRow("whole days, no fund, whole day of a shift") << 1 << false << "0" << 0 << QString() << 1 << "1_0";
    // Without a shift either, nothing is left for whole days, not even a time range.
    QTest::newRow("whole days, no fund, no shift") << 1 << false << "" << 0 << noDayFund << 0 << "";
    QTest::newRow("whole days, fund, half a day") << 1 << true << "0" << 1 << notThisSegment << 1 << "";
    QTest::newRow("half days, no fund, time range") << 17 << false << "01" << 2 << notThisSegment << 1 << "";
    QTest::newRow("half days, no fund, no shift") << 17 << false << "1" << 2 << notThisSegment << 0 << "";
    QTest::newRow("half days, fund, whole day") << 17 << true << "01" << 0 << QString() << 1 << "";
    QTest::newRow("any, no fund, time range") << 33 << false << "012" << 2 << QString() << 1 << "";
    // Even a type that offers all segments ends at 2; the next number must be refused and not
    // stored.
    QTest::newRow("any, fund, beyond the list") << 33 << true << "012" << 3 << notThisSegment << 1 << "";
    QTest::newRow("not requestable") << 0 << true << "" << 0 << QStringLiteral("nie je možné požadovať žiadankou") << 1 << "";
}

// Sets up the interruption and the group, posts twice, and puts the settings back before the first
// check of the outcome. The first post only fetches a form that reflects the settings; the second
// is the one tested.
void TestWebRequests::segmentsFollowTheTypeAndTheDayFund()
{
    QFETCH(int, request);
    QFETCH(bool, dayFund);
    QFETCH(QString, offered);
    QFETCH(int, posted);
    QFETCH(QString, alert);
    QFETCH(int, shifts);
    QFETCH(QString, shift);
    // Interruption 4 is used so that the value of interruption 3, on which the other tests rely,
    // stays untouched.
    QVERIFY(TestDb::exec(db, "UPDATE inters SET request = ? WHERE iid = 4", {request}));
    QVERIFY(TestDb::exec(db, "UPDATE `groups` SET shifts = ? WHERE gid = 1", {shifts}));
    QVERIFY(TestDb::exec(db, "UPDATE `groups` SET refFund = ? WHERE gid = 1", {dayFund ? 1 : 0}));
    WebClient c(port);
    QCOMPARE(login(c, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    const QString date = day(30);
    // Carries the fields of all three segments at once, so the same post serves for each and only
    // the segment's number changes.
    const Fields base = {{"formName", "requestForm"}, {"url", "/tarvo/requests/"}, {"rid", "0"}, {"type", "1"},
                         {"uid", "101"}, {"iid", "4"}, {"reason", "segments"}, {"dateFrom", date}, {"dateTo", date},
                         {"day1", date}, {"shift", shift}, {"shiftHalf", "1"}, {"day2", date}, {"timeFrom", "08:00"},
                         {"timeTo", "10:00"}};
    // A segment no form offers: refused, and the form shown again offers the type's segments.
    Fields crafted = base;
    crafted << qMakePair(QStringLiteral("segment"), QStringLiteral("9"))
            << qMakePair(QStringLiteral("csrf"), csrfOf(c.get("/tarvo/requests/add")));
    const WebResponse form = c.post("/tarvo/requests/add", crafted);
    // What the person may post now.
    Fields post = base;
    post << qMakePair(QStringLiteral("segment"), QString::number(posted))
         << qMakePair(QStringLiteral("csrf"), csrfOf(form));
    const qint64 before = TestDb::scalar(db, "SELECT COUNT(*) FROM requests");
    const WebResponse r = c.post("/tarvo/requests/add", post);
    const qint64 after = TestDb::scalar(db, "SELECT COUNT(*) FROM requests");
    // Clean-up and restored settings come before the checks: a check that fails leaves the
    // function at once, and the next rows and tests need the group with its fund and one shift.
    QVERIFY(TestDb::exec(db, "DELETE FROM requests WHERE reason = 'segments'"));
    QVERIFY(TestDb::exec(db, "UPDATE `groups` SET refFund = 1, shifts = 1 WHERE gid = 1"));
    QVERIFY(TestDb::exec(db, "UPDATE inters SET request = 0 WHERE iid = 4"));

    // Only the segment picker is searched, as option values such as 0 and 1 also occur in other
    // lists of the page.
    const QString select = form.text().section(QStringLiteral("id=\"seeTimeSegment\""), 1).section(QStringLiteral("</select>"), 0, 0);
    QString shown;
    // Builds a string of the offered numbers, for example "01", in the same form as the row's
    // expectation. The message for no segment is checked separately, since it is part of the page
    // in each case.
    for (int i = 0; i < 3; ++i)
        if (QRegularExpression(QStringLiteral("<option value=\"%1\" id=\"timeSegment%1\" (selected)?>").arg(i)).match(select).hasMatch())
            shown += QString::number(i);
    QVERIFY2(shown == offered, qPrintable(select));
    // The first offered segment is the chosen one.
    if (!offered.isEmpty())
        QVERIFY(select.contains(QStringLiteral("id=\"timeSegment%1\" selected>").arg(offered.at(0))));
    // The picker's flag is 1 when whole days can be measured by the fund or by a shift, and 0 only
    // without both.
    QVERIFY(select.contains(QStringLiteral("data-dayfund=\"%1\"").arg(dayFund || shifts ? 1 : 0)));
    QVERIFY(form.text().contains("id=\"segmentNone\""));
    if (alert.isEmpty()) {
        QVERIFY2(r.text().contains("Žiadanka bola vytvorená"), qPrintable(r.text().right(2500)));
        QCOMPARE(after, before + 1);
    } else {
        QVERIFY2(r.text().contains(alert), qPrintable(r.text().right(2500)));
        QCOMPARE(after, before);
    }
}

// Compares the form's person with the one chosen elsewhere in the session. The two are put into
// groups with different shifts, so the hours shown tell whose shifts were loaded. All pages are
// fetched first, the tables are restored, and only then is anything checked.
void TestWebRequests::formShowsTheRequestsPersonAndSegment()
{
    // Person 101 works in a group of two shifts; boss has chosen person 104 of the first group.
    QVERIFY(TestDb::exec(db, "INSERT INTO `groups` (gid, name, flexi, shifts) VALUES (2, 'Sklad', 0, 2)"));
    // The second shift runs from 43200 to 72000 s, 12:00 to 20:00. The other group's shift of
    // 06:00 to 14:00 shares no time with these rows, which makes a mix-up visible.
    QVERIFY(TestDb::exec(db, "INSERT INTO shifts (shift, gid, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave) "
                             "VALUES (1, 2, 28800, 28800, 59400, 28800, 59400), (2, 2, 28800, 43200, 72000, 43200, 72000)"));
    QVERIFY(TestDb::exec(db, "UPDATE people SET gid = 2 WHERE uid = 101"));
    // A half-day request of the second shift and a whole-day request, the group without a day fund.
    QVERIFY(TestDb::exec(db, "INSERT INTO requests (rid, uid, iid, type, `from`, `to`, reason, created, shift) VALUES "
                             "(980, 101, 3, 17, UNIX_TIMESTAMP(CURDATE() + INTERVAL 12 DAY) + 43200, "
                             "UNIX_TIMESTAMP(CURDATE() + INTERVAL 12 DAY) + 57600, 'half', 0, 2), "
                             "(981, 101, 3, 1, UNIX_TIMESTAMP(CURDATE() + INTERVAL 13 DAY), "
                             "UNIX_TIMESTAMP(CURDATE() + INTERVAL 14 DAY) - 1, 'whole', 0, 0)"));
    WebClient boss(port);
    QCOMPARE(login(boss, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    // The cookie stands for a person the administrator chose on another page. It must not
    // influence the form of an existing request.
    boss.cookies["personUid"] = "104";
    const QString half = boss.get("/tarvo/requests/980").text();
    const QString edit = boss.get("/tarvo/requests/980/edit").text();
    const QString whole = boss.get("/tarvo/requests/981").text();
    // The raw answer is kept, so that the status line and the hours can be checked in one
    // expression. The three calls differ in the person asked for: a permitted one, none, and one
    // outside the administrator's people.
    const QByteArray shifts = boss.get("/tarvo/requests/shifts/" + day(12).toLatin1() + "?uid=101").raw;
    const QByteArray chosen = boss.get("/tarvo/requests/shifts/" + day(12).toLatin1()).raw;
    const QByteArray other = boss.get("/tarvo/requests/shifts/" + day(12).toLatin1() + "?uid=105").raw;
    WebClient emp(port);
    QCOMPARE(login(emp, "1004", "old-pass4").statusLine, QByteArray("HTTP/1.1 302 Found"));
    // An employee may not ask for a colleague's shifts either, although he may for his own.
    const QByteArray foreign = emp.get("/tarvo/requests/shifts/" + day(12).toLatin1() + "?uid=101").raw;
    QVERIFY(TestDb::exec(db, "UPDATE people SET gid = 1 WHERE uid = 101"));
    // The numbers 980 and 981 are used again by listDatesInOneForm(), and group 2 by
    // clockInShowsTodaysEntry(), so both have to go.
    QVERIFY(TestDb::exec(db, "DELETE FROM requests WHERE rid IN (980, 981)"));
    QVERIFY(TestDb::exec(db, "DELETE FROM shifts WHERE gid = 2"));
    QVERIFY(TestDb::exec(db, "DELETE FROM `groups` WHERE gid = 2"));

    // The request's person's shifts, the stored one chosen; not those of the person chosen elsewhere.
    for (const QString &page : {half, edit}) {
        const QString container = page.section(QStringLiteral("id=\"shifts-container\""), 1).section(QStringLiteral("</select>"), 0, 0);
        QVERIFY2(container.contains("<option value=\"2_0\" selected>2.  (12:00 - 20:00)"), qPrintable(container));
        QVERIFY(!container.contains("06:00 - 14:00"));
    }
    QVERIFY(half.contains("<option value=\"1\" id=\"timeSegment1\" selected>"));
    // A whole-day request shown read-only keeps its segment, though the group has no day fund now.
    QVERIFY2(whole.contains("<option value=\"0\" id=\"timeSegment0\" selected>"), qPrintable(whole));
    // The shift offer names the person asked for, within the administrator's own people.
    QVERIFY(shifts.startsWith("HTTP/1.1 200 OK") && shifts.contains("12:00 - 20:00") && !shifts.contains("06:00 - 14:00"));
    QVERIFY(chosen.startsWith("HTTP/1.1 200 OK") && chosen.contains("06:00 - 14:00"));
    QVERIFY(other.startsWith("HTTP/1.1 404"));
    QVERIFY(foreign.startsWith("HTTP/1.1 404"));
}

// Each row gives the state the request starts in, the decision posted and the refusal expected. A
// locked day is worded differently for an approval than for taking an approval back.
void TestWebRequests::decisionsHoldTheRules_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<bool>("lockedDay");
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("alert");
    QTest::addColumn<bool>("holiday");
    // The request's day, four days ahead; its date is part of the alert, in the form of the page's
    // language.
    const QDate locked = QDate::currentDate().addDays(4);
    const QString lockedText = QStringLiteral("Deň %1 je uzamknutý, žiadanku nie je možné zmeniť!").arg(locked.toString("d. M. yyyy"));
    const QByteArray sk = "sk-SK,sk;q=0.9";
    QTest::newRow("deny without a statement") << "N" << "D" << "" << false << sk << "Žiadanku nieje možné zamietnuť bez vyjadrenia!" << false;
    QTest::newRow("deny without a statement, English")
        << "N" << "D" << "" << false << QByteArray("en-EN,en;q=0.9") << "It is not possible to reject the request without a statement!" << false;
    QTest::newRow("cancel with blanks only") << "A" << "S" << "   " << false << sk << "Žiadanku nieje možné stornovať bez vyjadrenia!" << false;
    QTest::newRow("statement over the column's length")
        << "N" << "D" << QString(65536, QLatin1Char('y')) << false << sk << "Text žiadanky je príliš dlhý (najviac 65535 bajtov)!" << false;
    QTest::newRow("approve on a locked day")
        << "N" << "A" << "" << true << sk << "Dochádzka v časovom rozsahu žiadanky je uzavretá" << false;
    QTest::newRow("deny an approved one on a locked day") << "A" << "D" << "nie" << true << sk << lockedText << false;
    QTest::newRow("cancel an approved one on a locked day") << "A" << "S" << "nie" << true << sk << lockedText << false;
    QTest::newRow("cancel an approved one on a locked day, German")
        << "A" << "S" << "nie" << true << QByteArray("de-DE,de;q=0.9")
        << QStringLiteral("Der Tag %1 ist gesperrt, der Antrag kann nicht geändert werden!").arg(locked.toString("dd.MM.yyyy")) << false;
    // A vacation whose day became a holiday after it was filed: refused for what it is, not as a
    // failed fund check.
    QTest::newRow("approve one that books nothing")
        << "N" << "A" << "" << false << sk
        << "Vo dňoch žiadanky nie je fond (voľný deň alebo sviatok) - potvrdenie by nič nezapísalo!" << true;
}

// A refused decision writes nothing: the request, its leave row and the day stay.
void TestWebRequests::decisionsHoldTheRules()
{
    QFETCH(QString, status);
    QFETCH(QString, letter);
    QFETCH(QString, statement);
    QFETCH(bool, lockedDay);
    QFETCH(QByteArray, language);
    QFETCH(QString, alert);
    QFETCH(bool, holiday);
    // The holiday falls on the request's day, and the interruption gets a fund entry. The decision
    // must be refused because the day books nothing, before the fund is looked at.
    if (holiday) {
        QVERIFY(TestDb::exec(db, "INSERT INTO holidays (`date`, name, freeDay) VALUES (UNIX_TIMESTAMP(CURDATE() + INTERVAL 4 DAY), 'Skúška', 1)"));
        QVERIFY(TestDb::exec(db, "INSERT IGNORE INTO funds (unit, iid, type, info, noNegative) VALUES (2, 3, 0, 1, 1)"));
    }
    // The state is bound twice: once as the value and once to choose the administrator, who is set
    // only for a request that is already approved.
    QVERIFY(TestDb::exec(db, "INSERT INTO requests (rid, uid, iid, type, status, aid, `from`, `to`, reason, created) "
                             "VALUES (960, 101, 3, 1, ?, IF(? = 'A', 5, NULL), UNIX_TIMESTAMP(CURDATE() + INTERVAL 4 DAY), "
                             "UNIX_TIMESTAMP(CURDATE() + INTERVAL 5 DAY) - 1, 'rules', 0)",
                         {status, status}));
    // An approved request has a booked leave, here 8 h from 06:00 (21600 s). A refused denial or
    // cancellation must leave it in place.
    if (status == QLatin1String("A"))
        QVERIFY(TestDb::exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration, man, del, request) "
                                 "VALUES (101, 3, UNIX_TIMESTAMP(CURDATE() + INTERVAL 4 DAY) + 21600, 28800, 1, 0, 960)"));
    if (lockedDay)
        QVERIFY(TestDb::exec(db, "INSERT INTO atten (uid, `date`, ok, `lock`) VALUES (101, UNIX_TIMESTAMP(CURDATE() + INTERVAL 4 DAY), 1, 1)"));
    // The request's number 960 is used by each row and later by another test for another person,
    // so it has to be free again even after a failed check.
    auto cleanup = qScopeGuard([&] {
        TestDb::exec(db, "DELETE FROM atten_data WHERE uid = 101");
        TestDb::exec(db, "DELETE FROM atten WHERE uid = 101");
        TestDb::exec(db, "DELETE FROM requests WHERE rid = 960");
        TestDb::exec(db, "DELETE FROM holidays WHERE name = 'Skúška'");
        if (holiday)
            TestDb::exec(db, "DELETE FROM funds WHERE iid = 3 AND unit = 2 AND noNegative = 1");
    });
    // Condenses the state into one string, for instance 1|1|0|1. The first part is 1 only while
    // the request keeps its state and has no statement; then follow the booked leaves, the plan
    // rows and the locks.
    auto state = [&] {
        return QStringLiteral("%1|%2|%3|%4")
            .arg(TestDb::scalar(db, "SELECT CONCAT(status, '/', IFNULL(statement, '')) = CONCAT(?, '/') FROM requests WHERE rid = 960", {status}))
            .arg(TestDb::scalar(db, "SELECT COUNT(*) FROM atten_data WHERE uid = 101 AND del = 0"))
            .arg(TestDb::scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 101"))
            .arg(TestDb::scalar(db, "SELECT IFNULL(SUM(`lock`), 0) FROM atten WHERE uid = 101"));
    };
    const QString before = state();
    WebClient boss(port);
    boss.acceptLanguage = language;
    QCOMPARE(login(boss, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    // The address uses the small letter, the posted state the capital one.
    const QByteArray path = "/tarvo/requests/960/" + letter.toLower().toUtf8();
    WebResponse r = boss.get(path);
    r = boss.post(path, {{"csrf", csrfOf(r)}, {"formName", "requestStatForm"}, {"url", "/tarvo/requests/960"},
                         {"rid", "960"}, {"status", letter}, {"statement", statement}, {"emails", ""}});
    QVERIFY2(r.text().contains(alert), qPrintable(r.text().right(2500)));
    QCOMPARE(state(), before);
}

// A save the repository refuses (a locked day) uses none of the person's daily writes.
void TestWebRequests::refusedSavesKeepTheDaysWrites()
{
    // Locks day 6, the day the loop asks for; the closing request uses day 62, which is open.
    QVERIFY(TestDb::exec(db, "INSERT INTO atten (uid, `date`, ok, `lock`) VALUES (101, UNIX_TIMESTAMP(CURDATE() + INTERVAL 6 DAY), 1, 1)"));
    auto cleanup = qScopeGuard([&] {
        TestDb::exec(db, "DELETE FROM atten WHERE uid = 101");
        TestDb::exec(db, "DELETE FROM requests WHERE uid = 101 AND reason LIKE 'budget%'");
    });
    WebClient c(port);
    QCOMPARE(login(c, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    const qint64 before = TestDb::scalar(db, "SELECT COUNT(*) FROM requests WHERE uid = 101");
    for (int i = 0; i < 61; ++i) {
        const WebResponse form = c.get("/tarvo/requests/add");
        const WebResponse r = c.post("/tarvo/requests/add",
                                     {{"csrf", csrfOf(form)}, {"formName", "requestForm"}, {"url", "/tarvo/requests/"},
                                      {"rid", "0"}, {"type", "1"}, {"uid", "101"}, {"iid", "3"}, {"segment", "0"},
                                      {"dateFrom", day(6)}, {"dateTo", day(6)}, {"reason", "budget"}});
        // The message is checked in each round, and the round's number is printed: a switch to
        // another refusal part of the way through would show that the attempts are counted.
        QVERIFY2(r.text().contains("je uzamknutý"), qPrintable(QString::number(i) + r.text().right(1500)));
    }
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM requests WHERE uid = 101"), before);
    const WebResponse form = c.get("/tarvo/requests/add");
    const WebResponse r = c.post("/tarvo/requests/add",
                                 {{"csrf", csrfOf(form)}, {"formName", "requestForm"}, {"url", "/tarvo/requests/"},
                                  {"rid", "0"}, {"type", "1"}, {"uid", "101"}, {"iid", "3"}, {"segment", "0"},
                                  {"dateFrom", day(62)}, {"dateTo", day(62)}, {"reason", "budget stored"}});
    QVERIFY2(r.text().contains("Žiadanka bola vytvorená"), qPrintable(r.text().section("class=\"alert", 1, 2).left(600)));
}

// The same rule for clock-ins, with a failure in the database instead of a refusal: the write is
// attempted 61 times, stores nothing and must not use up the allowance.
void TestWebRequests::failedClockInsKeepTheDaysWrites()
{
    // The trigger lets each insert into the table fail with an error, the closest a test can get
    // to a broken write without stopping the database.
    QVERIFY(TestDb::exec(db, "CREATE TRIGGER clockin_fails BEFORE INSERT ON inters_data FOR EACH ROW "
                             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'"));
    auto cleanup = qScopeGuard([&] {
        // IF EXISTS is needed because the test drops the trigger itself before its last step. Left
        // behind, it would make the clock-ins of later tests fail.
        TestDb::exec(db, "DROP TRIGGER IF EXISTS clockin_fails");
        TestDb::exec(db, "DELETE FROM inters_data WHERE uid = 101");
    });
    WebClient c(port);
    QCOMPARE(login(c, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    const qint64 before = TestDb::scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 101");
    for (int i = 0; i < 61; ++i) {
        const WebResponse form = c.get("/tarvo/attendance/write/1");
        const WebResponse r = c.post("/tarvo/attendance/write/check", {{"csrf", csrfOf(form)}, {"iid", "1"}, {"type", "1"}});
        QVERIFY2(r.text().contains("Prístup sa nepodarilo zapísať!"), qPrintable(QString::number(i) + r.text().right(1500)));
    }
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 101"), before);
    // With the trigger gone, one clock-in has to succeed: a redirect as the answer and exactly one
    // row more than at the start.
    QVERIFY(TestDb::exec(db, "DROP TRIGGER clockin_fails"));
    const WebResponse form = c.get("/tarvo/attendance/write/1");
    const WebResponse r = c.post("/tarvo/attendance/write/check", {{"csrf", csrfOf(form)}, {"iid", "1"}, {"type", "1"}});
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 302 Found"));
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 101"), before + 1);
}

// The same request posted twice at once by two sessions of the person is stored once.
void TestWebRequests::doublePostIsStoredOnce()
{
    // Each session has a client and a token of its own, so the posts do not share anything on the
    // test's side.
    WebClient a(port), b(port);
    QCOMPARE(login(a, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    QCOMPARE(login(b, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    auto cleanup = qScopeGuard([&] { TestDb::exec(db, "DELETE FROM requests WHERE uid = 101 AND reason = 'twice'"); });
    // Five days from the 20th on that no other request of the employee covers (the approval test
    // files one two weeks ahead, which meets the 20th on some weekdays).
    const auto covered = [&](int offset) {
        return TestDb::scalar(db, "SELECT COUNT(*) FROM requests WHERE uid = 101 AND `from` < UNIX_TIMESTAMP(?) + 86400 "
                                  "AND `to` >= UNIX_TIMESTAMP(?)",
                              {day(offset), day(offset)}) != 0;
    };
    int first = 20;
    // Looks for five free days in a row. When one is taken, the search starts again behind it:
    // with first 20 and day 22 taken, k is 2, first becomes 23, and the loop's increment turns k
    // from -1 to 0. Day 400 bounds the search.
    for (int k = 0; k < 5 && first < 400; ++k)
        if (covered(first + k)) {
            first += k + 1;
            k = -1;
        }
    for (int round = 0; round < 5; ++round) {
        const QString d = day(first + round);
        QList<QPair<QString, QString>> fa = {{"csrf", csrfOf(a.get("/tarvo/requests/add"))}, {"formName", "requestForm"},
                                             {"url", "/tarvo/requests/"}, {"rid", "0"}, {"type", "1"}, {"uid", "101"},
                                             {"iid", "3"}, {"segment", "0"}, {"dateFrom", d}, {"dateTo", d}, {"reason", "twice"}};
        auto fb = fa;
        fb[0].second = csrfOf(b.get("/tarvo/requests/add"));
        // The threads only use their own client and fields, captured by reference, and both are
        // waited for before those go out of scope. The database is read after that, in the thread
        // its connection belongs to.
        QThread *ta = QThread::create([&] { a.post("/tarvo/requests/add", fa); });
        QThread *tb = QThread::create([&] { b.post("/tarvo/requests/add", fb); });
        ta->start();
        tb->start();
        QVERIFY(ta->wait(30000));
        QVERIFY(tb->wait(30000));
        delete ta;
        delete tb;
        // Exactly one is the expected result: 2 would mean that both passed the check for an
        // existing request, 0 that they blocked each other.
        QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM requests WHERE uid = 101 AND reason = 'twice' "
                                    "AND `from` = UNIX_TIMESTAMP(?)", {d}), 1);
    }
}

// Covers both kinds of users: an employee may cancel his own request only, and an administrator
// needs the request right for the very person. boss has it for 101 but not for 104, and 105 is not
// among his people at all.
void TestWebRequests::decisionRights_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("requestOf");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("employee approves") << "1001" << "emp-pass1" << "a" << 101 << false;
    QTest::newRow("employee cancels his own") << "1001" << "emp-pass1" << "s" << 101 << true;
    QTest::newRow("employee cancels another's") << "1004" << "old-pass4" << "s" << 101 << false;
    QTest::newRow("reader approves") << "reader" << "Reader-1" << "a" << 101 << false;
    QTest::newRow("boss without the request right") << "boss" << "Secret-1" << "a" << 104 << false;
    QTest::newRow("boss outside his people") << "boss" << "Secret-1" << "d" << 105 << false;
    QTest::newRow("boss denies") << "boss" << "Secret-1" << "d" << 101 << true;
}

// The same right is tested at two places, in the form and in the post, since hiding the form alone
// would not stop a post.
void TestWebRequests::decisionRights()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QString, letter);
    QFETCH(int, requestOf);
    QFETCH(bool, allowed);
    // Written directly into the table, so that the filing rules, such as the one against a second
    // request for the same time, do not interfere.
    QVERIFY(TestDb::exec(db, "INSERT INTO requests (uid, iid, type, `from`, `to`, reason, created) "
                             "VALUES (?, 3, 1, UNIX_TIMESTAMP(CURDATE() + INTERVAL 20 DAY), "
                             "UNIX_TIMESTAMP(CURDATE() + INTERVAL 21 DAY) - 1, 'rights', 0)", {requestOf}));
    const uint rid = uint(TestDb::scalar(db, "SELECT MAX(rid) FROM requests"));
    WebClient c(port);
    QCOMPARE(this->login(c, login, password).statusLine, QByteArray("HTTP/1.1 302 Found"));
    const QByteArray path = "/tarvo/requests/" + QByteArray::number(rid) + '/' + letter.toLatin1();
    WebResponse r = c.get(path);
    // The decision form has to appear exactly when the decision is allowed; otherwise the page
    // explains the missing right.
    QCOMPARE(r.text().contains("name=\"requestStat\""), allowed);
    if (!allowed)
        QVERIFY(r.text().contains("Na zobrazenie stránky nemáte dostatočné oprávnenia"));
    // The post decides the same, whatever the form offered.
    r = c.post(path, {{"csrf", csrfOf(r)}, {"formName", "requestStatForm"}, {"url", "/tarvo/requests/" + QString::number(rid)},
                      {"rid", QString::number(rid)}, {"status", letter.toUpper()}, {"statement", "ok"}, {"emails", ""}});
    // Asks only whether the request left its new state, so one check fits the cancellation and the
    // denial.
    QCOMPARE(TestDb::scalar(db, "SELECT status <> 'N' FROM requests WHERE rid = ?", {rid}), allowed ? 1 : 0);
}

// Two requests that are closed for different reasons: 950 by its state, 951 by the time, as it
// began an hour ago and still runs.
void TestWebRequests::closedRequestsStayClosed()
{
    // A cancelled request takes no decision; an employee cannot cancel once it has begun.
    QVERIFY(TestDb::exec(db, "INSERT INTO requests (rid, uid, iid, type, status, `from`, `to`, reason, created) VALUES "
                             "(950, 101, 3, 1, 'S', UNIX_TIMESTAMP(CURDATE() + INTERVAL 9 DAY), UNIX_TIMESTAMP(CURDATE() + INTERVAL 10 DAY) - 1, 'c', 0), "
                             "(951, 101, 3, 33, 'N', UNIX_TIMESTAMP() - 3600, UNIX_TIMESTAMP() + 3600, 'begun', 0)"));
    WebClient boss(port);
    QCOMPARE(login(boss, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    WebResponse r = boss.get("/tarvo/requests/950/a");
    r = boss.post("/tarvo/requests/950/a", {{"csrf", csrfOf(r)}, {"formName", "requestStatForm"}, {"url", "/tarvo/requests/950"},
                                            {"rid", "950"}, {"status", "A"}, {"statement", ""}, {"emails", ""}});
    QVERIFY(r.text().contains("Žiadanku sa nepodarilo potvrdiť (už je uzavretá)!"));
    // The state is still the cancelled one, so the approval did not reopen the request.
    QCOMPARE(TestDb::scalar(db, "SELECT status = 'S' FROM requests WHERE rid = 950"), 1);

    WebClient emp(port);
    QCOMPARE(login(emp, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    r = emp.get("/tarvo/requests/951");
    QVERIFY(!r.text().contains("id=\"requestCancel\""));
    // The cancel button is missing from the detail, but the address can still be typed and the
    // form posted; the time has to be checked again there.
    r = emp.get("/tarvo/requests/951/s");
    r = emp.post("/tarvo/requests/951/s", {{"csrf", csrfOf(r)}, {"formName", "requestStatForm"}, {"url", "/tarvo/requests/951"},
                                           {"rid", "951"}, {"status", "S"}, {"statement", "late"}});
    QVERIFY(r.text().contains("Žiadanku nieje možné dodatočne stornovať"));
    QCOMPARE(TestDb::scalar(db, "SELECT status = 'N' FROM requests WHERE rid = 951"), 1);
}

void TestWebRequests::denyAndCancelOfAnApprovedRequestAgree_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("participle");
    QTest::newRow("deny") << "D" << "zamietnutá";
    QTest::newRow("cancel") << "S" << "stornovaná";
}

// An approved request that is denied loses its attendance data and is recalculated, as a
// cancelled one is.
void TestWebRequests::denyAndCancelOfAnApprovedRequestAgree()
{
    QFETCH(QString, letter);
    QFETCH(QString, participle);
    // The two rows look for their day a week apart, 75 and 82 days ahead, and pass over weekends,
    // holidays and days with another request.
    QDate d = QDate::currentDate().addDays(letter == QLatin1String("D") ? 75 : 82);
    const auto taken = [this](const QDate &day) {
        const qint64 m = day.startOfDay().toSecsSinceEpoch();
        return TestDb::scalar(db, "SELECT COUNT(*) FROM holidays WHERE `date` = ?", {m}) != 0
            || TestDb::scalar(db, "SELECT COUNT(*) FROM requests WHERE uid = 101 AND `from` < ? AND `to` >= ?",
                              {day.addDays(1).startOfDay().toSecsSinceEpoch(), m}) != 0;
    };
    while (d.dayOfWeek() > 5 || taken(d))
        d = d.addDays(1);
    const qint64 midnight = d.startOfDay().toSecsSinceEpoch();
    QVERIFY(TestDb::exec(db, "INSERT INTO requests (uid, iid, type, status, `from`, `to`, reason, created) VALUES "
                             "(101, 3, 1, 'N', ?, ?, 'approved first', 0)", {midnight, d.addDays(1).startOfDay().toSecsSinceEpoch() - 1}));
    const QByteArray rid = QByteArray::number(TestDb::scalar(db, "SELECT MAX(rid) FROM requests WHERE uid = 101"));
    // The attendance row of the day, with the month as one number: June 2024 is 2024 * 100 + 6 =
    // 202406.
    QVERIFY(TestDb::exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, fond, ok, `lock`) VALUES (101, ?, ?, ?, ?, 28800, 1, 0)",
                         {midnight, d.year() * 100 + d.month(), d.day(), d.dayOfWeek()}));
    WebClient boss(port);
    QCOMPARE(login(boss, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    // Loads the decision's form for its token and posts the decision. It is used twice on the same
    // request, first to approve and then to take the approval back.
    auto decide = [&](const QString &l, const QString &statement) {
        const QByteArray path = "/tarvo/requests/" + rid + "/" + l.toLower().toLatin1();
        const WebResponse form = boss.get(path);
        return boss.post(path, {{"csrf", csrfOf(form)}, {"formName", "requestStatForm"}, {"url", "/tarvo/requests/" + QString::fromLatin1(rid)},
                                {"rid", QString::fromLatin1(rid)}, {"status", l}, {"statement", statement}, {"emails", ""}});
    };
    WebResponse r = decide(QStringLiteral("A"), QString());
    QVERIFY2(r.text().contains("Žiadanka bola potvrdená"), qPrintable(r.text().right(2000)));
    QVERIFY(TestDb::scalar(db, "SELECT COUNT(*) FROM atten_data WHERE request = ?", {rid.toUInt()}) > 0);
    // Sets the day to calculated again, because the approval may have changed the mark already.
    // Only so does the -1 below prove that the second decision asked for the recalculation.
    QVERIFY(TestDb::exec(db, "UPDATE atten SET ok = 1 WHERE uid = 101 AND `date` = ?", {midnight}));

    r = decide(letter, QStringLiteral("changed plans"));
    QVERIFY2(r.text().contains(QStringLiteral("Žiadanka bola %1").arg(participle)), qPrintable(r.text().right(2000)));
    QCOMPARE(TestDb::scalar(db, "SELECT status = ? FROM requests WHERE rid = ?", {letter, rid.toUInt()}), 1);
    // Counted without regard to the del column: the data is really removed, not just marked as
    // deleted.
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM atten_data WHERE request = ?", {rid.toUInt()}), 0);
    QCOMPARE(TestDb::scalar(db, "SELECT ok FROM atten WHERE uid = 101 AND `date` = ?", {midnight}), -1);
    QVERIFY(TestDb::exec(db, "DELETE FROM atten WHERE uid = 101 AND `date` = ?", {midnight}));
}

// Looks at a request of person 105 with the eyes of an employee and of an administrator who may
// see neither the person nor his requests, on the list, the detail and the two callbacks of the
// form.
void TestWebRequests::listAndCallbacksStayWithinRights()
{
    QVERIFY(TestDb::exec(db, "INSERT IGNORE INTO requests (rid, uid, iid, type, `from`, `to`, reason, created) VALUES "
                             "(960, 105, 3, 1, UNIX_TIMESTAMP(CURDATE() + INTERVAL 9 DAY), UNIX_TIMESTAMP(CURDATE() + INTERVAL 10 DAY) - 1, 'other person', 0)"));
    WebClient emp(port);
    QCOMPARE(login(emp, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    WebResponse r = emp.get("/tarvo/requests");
    QVERIFY(!r.text().contains("other person"));
    QVERIFY(!r.text().contains("Zamestnanec</td>"));
    // A refused page is still a normal page with status 200 that explains the refusal. The
    // callbacks, which only feed parts of a form, answer 404 instead.
    QCOMPARE(emp.get("/tarvo/requests/960").statusLine, QByteArray("HTTP/1.1 200 OK"));
    QVERIFY(emp.get("/tarvo/requests/960").text().contains("Na zobrazenie stránky nemáte dostatočné oprávnenia"));
    QVERIFY(!emp.get("/tarvo/requests/960").text().contains("other person"));
    // The interruption offer of another person is not his to see.
    QCOMPARE(emp.get("/tarvo/requests/inters/105").statusLine, QByteArray("HTTP/1.1 404 Not found"));
    r = emp.get("/tarvo/requests/inters/101");
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
    QVERIFY(r.text().startsWith("<select class=\"form-control\" name=\"iid\" required  >"));
    r = emp.get("/tarvo/requests/shifts/" + day(1).toLatin1());
    QVERIFY(r.text().contains("<option value=\"1_0\""));

    WebClient boss(port);
    QCOMPARE(login(boss, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    // The filter is posted with a person the administrator has no right to. It may narrow the
    // list, never widen it. The column with the person's name does appear for administrators.
    r = boss.post("/tarvo/requests", {{"csrf", csrfOf(boss.get("/tarvo/requests"))}, {"formName", "requestsFilter"},
                                      {"rUid", "105"}, {"status", "-"}});
    QVERIFY(!r.text().contains("other person"));
    QVERIFY(r.text().contains("Zamestnanec</td>"));
    QCOMPARE(boss.get("/tarvo/requests/inters/105").statusLine, QByteArray("HTTP/1.1 404 Not found"));
    QCOMPARE(boss.get("/tarvo/requests/inters/101").statusLine, QByteArray("HTTP/1.1 200 OK"));
}

// A plan that cannot be read is logged, and the shift offer falls back to the group's shifts.
void TestWebRequests::shiftsWithoutReadablePlan()
{
    // The plan row names shift 3, which would be offered as "P3.". Its absence in the answer
    // proves that the plan was not read and the group's own shifts were used.
    QVERIFY(TestDb::exec(db, "INSERT INTO plan (uid, day, fond, shift, locked, del) VALUES (101, UNIX_TIMESTAMP(CURDATE() + "
                             "INTERVAL 1 DAY), 14400, 3, 1, 0)"));
    WebClient emp(port);
    QCOMPARE(login(emp, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    QVERIFY(TestDb::exec(db, "ALTER TABLE plan RENAME COLUMN break_auto TO break_auto_away"));
    const WebResponse r = emp.get("/tarvo/requests/shifts/" + day(1).toLatin1());
    // Put back right after the answer and before the checks, because a table without the column
    // would break the tests that follow.
    QVERIFY(TestDb::exec(db, "ALTER TABLE plan RENAME COLUMN break_auto_away TO break_auto"));
    QVERIFY(TestDb::exec(db, "DELETE FROM plan WHERE uid = 101 AND day = UNIX_TIMESTAMP(CURDATE() + INTERVAL 1 DAY)"));
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
    QVERIFY2(r.text().contains("<option value=\"1_0\"") && !r.text().contains("P3."), qPrintable(r.text()));
    // The log is read from another process and may arrive later than the page, so the check is
    // repeated for a while.
    QTRY_VERIFY(fixture.service.log().contains(QStringLiteral("WebWorker::dbLoadPlan() - ERROR: \n")));
}

// Clocks in through the web, waits until the service has calculated the day and then looks for the
// arrival in the overview. Person 104 stays in the new group; no later test uses him.
void TestWebRequests::clockInShowsTodaysEntry()
{
    // After a clock-in and the service's calculation, today's row shows the arrival. The person's
    // shift spans the whole day: an arrival after a shift's end is unrecognised time for the
    // calculation, which leaves the day's entry at 0.
    QVERIFY(TestDb::exec(db, "INSERT INTO `groups` (gid, name, flexi, shifts) VALUES (2, 'Celý deň', 1, 1)"));
    // The shift ends at 86340 s, which is 23:59, so the test works at whatever time of day it
    // runs.
    QVERIFY(TestDb::exec(db, "INSERT INTO shifts (sid, shift, gid, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave) "
                             "VALUES (2, 1, 2, 28800, 0, 86340, 0, 86340)"));
    QVERIFY(TestDb::exec(db, "UPDATE people SET gid = 2 WHERE uid = 104"));
    WebClient c(port);
    QCOMPARE(login(c, "1004", "old-pass4").statusLine, QByteArray("HTTP/1.1 302 Found"));
    WebResponse r = c.get("/tarvo/attendance/write/1");
    r = c.post("/tarvo/attendance/write/check", {{"csrf", csrfOf(r)}, {"iid", "1"}, {"type", "1"}});
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 302 Found"));
    // The redirect leads to the new record, whose id follows after the first 30 characters of the
    // address. A change of that path has to be followed here.
    const uint id = r.header("Location").mid(30).toUInt();
    const qint64 at = TestDb::scalar(db, "SELECT `date` FROM inters_data WHERE id = ?", {id});
    const qint64 today = QDate::currentDate().startOfDay().toSecsSinceEpoch();
    // The day's entry is the arrival's clock time: on a day of 23 or 25 hours, after the change it
    // differs from the seconds since midnight by the change. (A run that began before the
    // passage, for another person's, may end after it: the wait is for the day itself.)
    const qint64 arrival = QTime(0, 0).secsTo(QDateTime::fromSecsSinceEpoch(at).time());
    // The calculation runs in the service on its own schedule, hence the wait of up to a minute.
    QTRY_COMPARE_WITH_TIMEOUT(TestDb::scalar(db, "SELECT entry FROM atten WHERE uid = 104 AND `date` = ?", {today}), arrival, 60000);
    // The overview's row of today shows it.
    r = c.get("/tarvo/attendance/read");
    // (a holiday's tool tip runs over two lines)
    const QString row = QRegularExpression(QStringLiteral("<tr id=\"%1\"[^>]*>(.*?)</tr>").arg(today),
                                           QRegularExpression::DotMatchesEverythingOption)
                            .match(r.text())
                            .captured(1);
    // On failure the row is printed, or the beginning of the month's table when the row was not
    // found at all.
    QVERIFY2(row.contains(QDateTime::fromSecsSinceEpoch(at).toString(QStringLiteral("HH:mm"))),
             qPrintable(row.isEmpty() ? r.text().mid(r.text().indexOf(QLatin1String("month-overview")), 1500) : row));
}

// Loads the request pages in English and German and looks for Slovak captions that were left
// untranslated.
void TestWebRequests::pagesShowNoSlovak()
{
    const QStringList slovak = {"Zamestnanec", "Prerušenie", "Časový úsek", "Stav", "Vytvoriť", "Zoznam žiadaniek", "Nová",
                                "celý deň", "pol dňa", "Vyjadrenie", "Potvrdiť", "Možnosti", "Upraviť", "Text žiadosti",
                                "Dátum od - do", "Typ", "Vytvorené", "prerušenie", "E-mailové adresy", "Zamietnutá"};
    // Detail, edit and deny page need a request that is still new and lies ahead; IGNORE keeps an
    // existing one with this number.
    QVERIFY(TestDb::exec(db, "INSERT IGNORE INTO requests (rid, uid, iid, type, `from`, `to`, reason, created) VALUES "
                             "(970, 101, 3, 1, UNIX_TIMESTAMP(CURDATE() + INTERVAL 9 DAY), UNIX_TIMESTAMP(CURDATE() + INTERVAL 10 DAY) - 1, 'lng', 0)"));
    for (const QByteArray &lng : {QByteArray("en"), QByteArray("de")}) {
        WebClient c(port);
        // Gives a header as a browser sends it, for example en-EN,en;q=0.9. It has to be set
        // before the login.
        c.acceptLanguage = lng + "-" + lng.toUpper() + "," + lng + ";q=0.9";
        QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
        for (const QByteArray &path : {QByteArray("/tarvo/requests"), QByteArray("/tarvo/requests/add"), QByteArray("/tarvo/requests/970"),
                                       QByteArray("/tarvo/requests/970/edit"), QByteArray("/tarvo/requests/970/d")}) {
            const QString text = c.get(path).text();
            // A caption counts only where it stands as one: alone between two tags, before a colon
            // or before a bar. The bare word would also be found inside other words and
            // attributes.
            for (const QString &s : slovak)
                QVERIFY2(!text.contains(">" + s + "<") && !text.contains(s + ":") && !text.contains(">" + s + " |"),
                         qPrintable(lng + " " + path + " " + s));
        }
    }
}

// The list shortens a long note at a word and keeps the whole of it in the cell's tool tip.
void TestWebRequests::longNoteEndsAtAWord()
{
    QVERIFY(TestDb::exec(db, "INSERT IGNORE INTO requests (rid, uid, iid, type, `from`, `to`, reason, created) VALUES "
                             "(971, 101, 3, 1, UNIX_TIMESTAMP(CURDATE() + INTERVAL 11 DAY), UNIX_TIMESTAMP(CURDATE() + INTERVAL 12 DAY) - 1, "
                             "'Lekárske vyšetrenie o deviatej hodine ráno', 0)"));
    WebClient c(port);
    QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    // Without the option for line ends, the pattern matches only a row that is written on a single
    // line.
    const QString row = QRegularExpression(QStringLiteral("<tr id=\"971\"[^>]*>(.*?)</tr>")).match(c.get("/tarvo/requests").text()).captured(1);
    QVERIFY2(row.contains(QStringLiteral("<td title=\"Lekárske vyšetrenie o deviatej hodine ráno\">Lekárske vyšetrenie o …</td>")),
             qPrintable(row));
    QVERIFY(TestDb::exec(db, "DELETE FROM requests WHERE rid = 971"));
}

// English and German write two digits for day and month, Slovak writes them without a leading zero
// and with blanks between the parts.
void TestWebRequests::listDatesInOneForm_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("format");
    QTest::newRow("sk") << QByteArray("sk-SK,sk;q=0.9") << "d. M. yyyy";
    QTest::newRow("en") << QByteArray("en-GB,en;q=0.9") << "dd/MM/yyyy";
    QTest::newRow("de") << QByteArray("de-DE,de;q=0.9") << "dd.MM.yyyy";
}

// A whole-day request and a time range show their dates in one form, the page's.
void TestWebRequests::listDatesInOneForm()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, format);
    const QDate d = QDate::currentDate().addDays(120);
    const qint64 m = d.startOfDay().toSecsSinceEpoch();
    // Request 980 is the whole day d, 981 a time range on the day after, from 07:15 to 09:00. Both
    // were created three days before d, so the three dates differ and cannot be mistaken for each
    // other.
    QVERIFY(TestDb::exec(db, "INSERT INTO requests (rid, uid, iid, type, status, `from`, `to`, reason, created) VALUES "
                             "(980, 101, 3, 1, 'N', ?, ?, 'whole', ?), (981, 101, 3, 33, 'N', ?, ?, 'range', ?)",
                         {m, d.addDays(1).startOfDay().toSecsSinceEpoch() - 1, d.addDays(-3).startOfDay().toSecsSinceEpoch(),
                          QDateTime(d.addDays(1), QTime(7, 15)).toSecsSinceEpoch(), QDateTime(d.addDays(1), QTime(9, 0)).toSecsSinceEpoch(),
                          d.addDays(-3).startOfDay().toSecsSinceEpoch()}));
    WebClient c(port);
    c.acceptLanguage = language;
    QCOMPARE(login(c, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    const QString page = c.get("/tarvo/requests").text();
    // The page is already loaded, so the requests can go before the checks; the next row inserts
    // the same two numbers.
    QVERIFY(TestDb::exec(db, "DELETE FROM requests WHERE rid IN (980, 981)"));
    auto cells = [&page](int rid) {
        return page.section(QStringLiteral("<tr id=\"%1\"").arg(rid), 1).section(QStringLiteral("</tr>"), 0, 0);
    };
    // The page keeps a date on one line: 5. 3. 2024 is written as 5.&nbsp;3.&nbsp;2024. The
    // English and German forms contain no such blank and pass unchanged.
    auto shown = [](const QString &text) { return QString(text).replace(QStringLiteral(". "), QStringLiteral(".&nbsp;")); };
    const QString day = shown(d.toString(format));
    const QString next = shown(d.addDays(1).toString(format));
    const QString created = shown(d.addDays(-3).toString(format));
    // The whole-day request shows the bare date twice, while the range adds the times to the same
    // form of date. The creation column has a time in each case, here 00:00.
    QVERIFY2(cells(980).contains(QStringLiteral("<td>%1</td><td>%1</td>").arg(day)), qPrintable(cells(980)));
    QVERIFY2(cells(981).contains(QStringLiteral("<td>%1 07:15</td><td>%1 09:00</td>").arg(next)), qPrintable(cells(981)));
    QVERIFY(cells(980).contains(QStringLiteral("<td>%1 00:00</td>").arg(created)));
}

void TestWebRequests::approveSaysApprove_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("approve");
    QTest::addColumn<QString>("reject");
    QTest::newRow("sk") << QByteArray("sk-SK,sk;q=0.9") << "Potvrdiť" << "Zamietnuť";
    QTest::newRow("en") << QByteArray("en-GB,en;q=0.9") << "Approve" << "Reject";
    QTest::newRow("de") << QByteArray("de-DE,de;q=0.9") << "Genehmigen" << "Ablehnen";
}

// The approve button and its closing page name the decision as the state it leads to, beside the
// reject button.
void TestWebRequests::approveSaysApprove()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, approve);
    QFETCH(QString, reject);
    // Written directly for day 150, far from the days the other tests use.
    const QDate d = QDate::currentDate().addDays(150);
    QVERIFY(TestDb::exec(db, "INSERT INTO requests (uid, iid, type, status, `from`, `to`, reason, created) VALUES "
                             "(101, 3, 1, 'N', ?, ?, 'words', 0)",
                         {d.startOfDay().toSecsSinceEpoch(), d.addDays(1).startOfDay().toSecsSinceEpoch() - 1}));
    const QByteArray rid = QByteArray::number(TestDb::scalar(db, "SELECT MAX(rid) FROM requests WHERE reason = 'words'"));
    const QString path = QStringLiteral("/tarvo/requests/") + QString::fromLatin1(rid);
    WebClient c(port);
    c.acceptLanguage = language;
    QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    const QString detail = c.get("/tarvo/requests/" + rid).text();
    const QString closing = c.get("/tarvo/requests/" + rid + "/a").text();
    QVERIFY(TestDb::exec(db, "DELETE FROM requests WHERE reason = 'words'"));
    // Address and word are filled in together, so the button is checked as a whole: its id, its
    // target and its caption belong to one element.
    QVERIFY2(detail.contains(QStringLiteral("id=\"requestApprove\" href=\"%1/a\">%2</a>").arg(path, approve)), qPrintable(detail));
    QVERIFY2(detail.contains(QStringLiteral("id=\"requestDeny\" href=\"%1/d\">%2</a>").arg(path, reject)), qPrintable(detail));
    QVERIFY2(closing.contains(QStringLiteral("id=\"decisionApply\">%1</button>").arg(approve)), qPrintable(closing));
}

// The starting days are ten apart, so moving over a weekend does not bring two rows onto the same
// day.
void TestWebRequests::invitationTextInThePagesLanguage_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("greeting");
    QTest::addColumn<int>("ahead");
    QTest::newRow("sk") << QByteArray("sk-SK,sk;q=0.9") << QString::fromUtf8("Dobrý deň") << 200;
    QTest::newRow("en") << QByteArray("en-GB,en;q=0.9") << "Hello" << 210;
    QTest::newRow("de") << QByteArray("de-DE,de;q=0.9") << "Guten Tag" << 220;
}

// The invitation's text is the mail's, in the page's language; its language parameter is sk-SK
// in every language, as calendars have always read it.
void TestWebRequests::invitationTextInThePagesLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, greeting);
    QFETCH(int, ahead);
    QDate d = QDate::currentDate().addDays(ahead);
    // Only a working day without a holiday will do, as an approval that books nothing is refused
    // and no mail would be queued.
    while (d.dayOfWeek() > 5
           || TestDb::scalar(db, "SELECT COUNT(*) FROM holidays WHERE `date` = ?", {d.startOfDay().toSecsSinceEpoch()}) != 0)
        d = d.addDays(1);
    QVERIFY(TestDb::exec(db, "INSERT INTO requests (uid, iid, type, status, `from`, `to`, reason, created) VALUES "
                             "(101, 3, 1, 'N', ?, ?, 'invited', 0)",
                         {d.startOfDay().toSecsSinceEpoch(), d.addDays(1).startOfDay().toSecsSinceEpoch() - 1}));
    const QByteArray rid = QByteArray::number(TestDb::scalar(db, "SELECT MAX(rid) FROM requests WHERE reason = 'invited'"));
    // Removes what the approval wrote, the booked leave included. The reason and the recipient are
    // the same in each row, so the request and the mail of one row would otherwise be found by the
    // next.
    auto cleanup = qScopeGuard([&] {
        TestDb::exec(db, "DELETE FROM atten_data WHERE request = ?", {rid.toUInt()});
        TestDb::exec(db, "DELETE FROM requests WHERE rid = ?", {rid.toUInt()});
        TestDb::exec(db, "DELETE FROM emails");
    });
    QVERIFY(TestDb::exec(db, "DELETE FROM emails"));
    WebClient boss(port);
    // Set before the login, so that the session and its decision page have this language.
    boss.acceptLanguage = language;
    QCOMPARE(login(boss, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    const QByteArray path = "/tarvo/requests/" + rid + "/a";
    WebResponse r = boss.get(path);
    r = boss.post(path, {{"csrf", csrfOf(r)}, {"formName", "requestStatForm"}, {"url", "/tarvo/requests/" + QString::fromLatin1(rid)},
                         {"rid", QString::fromLatin1(rid)}, {"status", "A"}, {"statement", ""}, {"emails", "jan@firma.sk"}});
    // Checked first, because a refused approval would otherwise only show up below as a missing
    // mail.
    QCOMPARE(TestDb::scalar(db, "SELECT status = 'A' FROM requests WHERE rid = ?", {rid.toUInt()}), 1);
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT body, data FROM emails WHERE `to` = 'jan@firma.sk'")));
    QVERIFY(q.next());
    QVERIFY2(q.value(0).toString().startsWith(greeting), qPrintable(q.value(0).toString()));
    const QJsonObject attachment =
        QJsonDocument::fromJson(q.value(1).toByteArray()).object().value(QStringLiteral("attachments")).toArray().at(0).toObject();
    // The content is decoded and its folded lines are joined, or a break could split the text
    // searched for.
    const QString ics = QString::fromUtf8(QByteArray::fromBase64(attachment.value(QStringLiteral("content")).toString().toLatin1()))
                            .replace(QStringLiteral("\r\n "), QString());
    // iCalendar writes a comma as \, and a line end as \n inside a text. The greeting "Hello," and
    // the break after it therefore appear as Hello\,\n in the file.
    QVERIFY2(ics.contains(QStringLiteral("\r\nDESCRIPTION;LANGUAGE=sk-SK:%1\\,\\n").arg(greeting)), qPrintable(ics));
    QVERIFY2(ics.contains(QStringLiteral("\r\nSUMMARY;LANGUAGE=sk-SK:")), qPrintable(ics));
}

// The pictures are only decoded with QImage and never shown, so an application without a display
// is enough.
QTEST_GUILESS_MAIN(TestWebRequests)
#include "tst_webrequests.moc"
