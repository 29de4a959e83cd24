// The attendance pages in the running service: the monthly summary's blocks and when they show,
// the day detail on a locked and an unlocked day, the administrators' home page with who is in
// and who is out, and the day states' legend.
#include "testdatabase.h"
#include "webclient.h"
#include "webfixture.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QtTest>

namespace {

// The table of that id, empty when the page has none.
QString table(const QString &page, const QString &id)
{
    const QRegularExpression re(QStringLiteral("<table id=\"%1\"[^>]*>.*?</table>").arg(id),
                                QRegularExpression::DotMatchesEverythingOption);
    return re.match(page).captured(0);
}

QString tableClass(const QString &page, const QString &id)
{
    return QRegularExpression(QStringLiteral("<table id=\"%1\" class=\"([^\"]*)\"").arg(id)).match(page).captured(1);
}

const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
qint64 dayOf(int d)
{
    return first.addDays(d).startOfDay().toSecsSinceEpoch();
}

} // namespace

class TestWebAttendance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void summaryBlocks_data();
    void summaryBlocks();
    void dayDetail_data();
    void dayDetail();
    void dayThatIsNoNumber_data();
    void dayThatIsNoNumber();
    void lockedDayOffersNoForm_data();
    void lockedDayOffersNoForm();
    void homePageShowsWhoIsIn_data();
    void homePageShowsWhoIsIn();
    void legendOfDayStates();
    void secondsOptionReachesTheOverview();
    void monthFromTheCookie_data();
    void monthFromTheCookie();
    void dayTipsInThePagesLanguage();
    void fundUnitsInThePagesLanguage_data();
    void fundUnitsInThePagesLanguage();

private:
    WebResponse login(WebClient &c, const QString &id, const QString &pass);
    void setVar(const char *name, bool on);
    WebFixture fixture;
    QSqlDatabase db;
    quint16 port = 0;
};

void TestWebAttendance::initTestCase()
{
    QString error;
    if (!fixture.start(QStringLiteral("web_attendance"), &error)) {
        if (!TestDb::mustHaveDatabase() && error.startsWith(QLatin1String("no test database")))
            QSKIP(qPrintable(error));
        QFAIL(qPrintable(error));
    }
    db = fixture.db;
    port = fixture.port;
    const uint month = uint(first.year() * 100 + first.month());
    // Three calculated days of person 101; the second one locked. The first carries 00:30 over.
    for (int d = 0; d < 3; ++d)
        QVERIFY(TestDb::exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, fond, shift, ok, entry, `leave`, work, total, "
                                 "saldo, diff, `lock`) VALUES (101, ?, ?, ?, ?, 28800, 1, 1, 25200, 55800, 28800, 30600, ?, 1800, ?)",
                             {dayOf(d), month, d + 1, first.addDays(d).dayOfWeek(), 3600 + d * 1800, d == 1 ? 1 : 0}));
    QVERIFY(TestDb::exec(db, "INSERT INTO atten_month (uid, month, gid, fond, wFond, workDays, ref_workDays, holidays, ref_wFond, "
                             "ref_fond, curSaldo, totalSaldo, saldo, saldo_p, saldo_c, work, workDaysVal, night, "
                             "holidayFond, holidaySum, `break`, vouchers, wta, wtaPlus, wtaMinus, wtaTotal, readiness, readWorked) "
                             "VALUES (101, ?, 1, 576000, 144000, 20, 21, 1, 135000, 567000, 5400, -8100, 0, 3600, 1800, 86400, "
                             "72000, 7200, 28800, 0, 5400, 3, 1800, 3600, 1800, 9000, 7200, 3600)", {month}));
    // Passages of the first day: one of the web terminal, one written by administrator boss.
    QVERIFY(TestDb::exec(db, "INSERT INTO inters_data (id, uid, iid, type, tid, aid, `date`, created, del) VALUES "
                             "(801, 101, 1, 1, 50, 0, ?, 0, 0), (802, 101, 1, 0, 0, 5, ?, 0, 0)",
                         {dayOf(0) + 25200, dayOf(0) + 55800}));
    // Interruption records: manual, from a request, a rounding and one over midnight.
    QVERIFY(TestDb::exec(db, "INSERT INTO requests (rid, uid, iid, type, `from`, `to`, reason, created) VALUES (55, 101, 3, 1, ?, ?, 'r', 0)",
                         {dayOf(0), dayOf(1) - 1}));
    QVERIFY(TestDb::exec(db, "INSERT INTO atten_data (id, uid, iid, `from`, duration, man, request) VALUES "
                             "(901, 101, 4, ?, 3600, 1, NULL), (902, 101, 3, ?, 1800, 1, 55), (903, 101, 1001, ?, 300, 0, NULL), "
                             "(904, 101, 6, ?, 14400, 0, NULL)",
                         {dayOf(0) + 36000, dayOf(0) + 43200, dayOf(0) + 25200, dayOf(0) + 79200}));
    // A fund balance of the person for the shown month.
    QVERIFY(TestDb::exec(db, "INSERT INTO funds (fid, unit, iid, info) VALUES (1, 1, 3, 1)"));
    QVERIFY(TestDb::exec(db, "INSERT INTO funds_status (month, value, fid, uid) VALUES (?, 14400, 1, 101)", {month}));
    // The group's name is shown; person 104 is in.
    QVERIFY(TestDb::exec(db, "INSERT INTO inters_data (id, uid, iid, type, tid, `date`, created, del) VALUES "
                             "(810, 104, 1, 1, 50, UNIX_TIMESTAMP() - 600, 0, 0)"));
    QVERIFY(TestDb::exec(db, "UPDATE people SET present = 1, presentID = 810 WHERE uid = 104"));
    // 101 left at the end of the first day, also while that day is today and the departure is
    // still ahead.
    QVERIFY(TestDb::exec(db, "UPDATE people SET present = 0, presentID = 802 WHERE uid = 101"));
}

void TestWebAttendance::cleanupTestCase()
{
    if (QTest::currentTestFailed())
        qInfo().noquote() << fixture.service.log().right(4000);
    fixture.stop();
}

WebResponse TestWebAttendance::login(WebClient &c, const QString &id, const QString &pass)
{
    const WebResponse r = c.post("/tarvo/login", {{"loginID", id}, {"loginPwd", pass}, {"wasLogin", "ok"}});
    c.cookies["personUid"] = "101";
    return r;
}

void TestWebAttendance::setVar(const char *name, bool on)
{
    QVERIFY(TestDb::exec(db, "INSERT INTO vars (name, value) VALUES (?, ?) ON DUPLICATE KEY UPDATE value = VALUES(value)",
                         {QString::fromLatin1(name), on ? QStringLiteral("1") : QStringLiteral("0")}));
}

void TestWebAttendance::summaryBlocks_data()
{
    QTest::addColumn<bool>("options");   // a reference fund, paid overtime, the account and readiness on
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("absent");
    const QStringList always = {"group-info", "sum-info", "days-info", "saldo-info", "work-sum-info", "work-info",
                                "int-sum-info", "inters-info", "funds-info"};
    const QStringList optional = {"ref-info", "wta-curr-info", "wta-info", "readiness-info"};
    QTest::newRow("plain") << false << always << optional;
    QTest::newRow("every option") << true << always + optional << QStringList();
}

void TestWebAttendance::summaryBlocks()
{
    QFETCH(bool, options);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, absent);
    QVERIFY(TestDb::exec(db, "UPDATE `groups` SET refFund = ?, refFundValue = 27000 WHERE gid = 1", {options ? 1 : 0}));
    for (const char *name : {"advancedOvertime", "wta", "GUI.showReadiness"})
        setVar(name, options);
    WebClient c(port);
    QCOMPARE(login(c, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    const QString page = c.get("/tarvo/attendance/read").text();
    for (const QString &id : shown)
        QVERIFY2(!table(page, id).isEmpty(), qPrintable(id));
    for (const QString &id : absent)
        QVERIFY2(table(page, id).isEmpty(), qPrintable(id));
    QVERIFY(table(page, "group-info").contains("Výroba"));
    const QString sums = table(page, "sum-info");
    QVERIFY(sums.contains("40:00") && sums.contains("160:00") && sums.contains(">3<"));
    QVERIFY(table(page, "days-info").contains("Pracovných dní: 20 (21)"));
    QVERIFY(table(page, "days-info").contains("Sviatkov: 1"));
    // Carried 00:30 (the first day's balance less its difference), to yesterday, total below 0.
    const QString saldo = table(page, "saldo-info");
    QCOMPARE(saldo.count(QRegularExpression(QStringLiteral("<th[ >]"))), options ? 5 : 3);
    QVERIFY(saldo.contains("<td>00:30</td><td>01:30</td>"));
    QVERIFY(saldo.contains("-02:15"));
    QVERIFY(options == saldo.contains("<td>01:00</td><td>00:30</td>"));
    QVERIFY(!page.contains("Saldo mesiaca"));
    if (options) {
        QVERIFY(page.indexOf("<hr>") < page.indexOf("id=\"ref-info\""));
        QVERIFY(table(page, "ref-info").contains("157:30") && table(page, "ref-info").contains("02:30"));
        QVERIFY(table(page, "wta-info").contains("<td>02:00</td><td>01:00</td><td>00:30</td><td>00:30</td>"));
        QVERIFY(table(page, "readiness-info").contains("01:00"));
    }
    QVERIFY(table(page, "work-sum-info").contains("24:00"));
    QVERIFY(table(page, "work-info").contains("Nočná") && table(page, "work-info").contains("02:00"));
    // The month's interruption types (the card's model) with their total, the fund balance.
    const QString inters = table(page, "inters-info");
    QVERIFY(inters.contains("Služobná cesta") && inters.contains("Dovolenka"));
    QVERIFY(table(page, "funds-info").contains("Dovolenka"));
}

void TestWebAttendance::dayDetail_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QString>("tables");     // class of the passage and interruption tables
    QTest::addColumn<bool>("allDay");        // the all-day button: an editable day without records
    QTest::newRow("administrator, open day") << "boss" << "Secret-1" << 0 << true << "fullWidth grid clickable" << false;
    QTest::newRow("administrator, locked day") << "boss" << "Secret-1" << 1 << false << "fullWidth grid clickable" << false;
    QTest::newRow("administrator, day without records") << "boss" << "Secret-1" << 2 << true << "fullWidth grid clickable" << true;
    QTest::newRow("read-only administrator") << "reader" << "Reader-1" << 0 << false << "fullWidth grid clickable" << false;
    QTest::newRow("employee") << "1001" << "emp-pass1" << 0 << false << "fullWidth grid" << false;
}

void TestWebAttendance::dayDetail()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(int, day);
    QFETCH(bool, editable);
    QFETCH(QString, tables);
    QFETCH(bool, allDay);
    WebClient c(port);
    QCOMPARE(this->login(c, login, password).statusLine, QByteArray("HTTP/1.1 302 Found"));
    const QString page = c.get("/tarvo/attendance/detail/" + QByteArray::number(dayOf(day))).text();
    // The neighbours, the day's record, the three boxes.
    QVERIFY(page.contains(QStringLiteral("/tarvo/attendance/detail/%1\"").arg(dayOf(day - 1))));
    QVERIFY(page.contains(QStringLiteral("/tarvo/attendance/detail/%1\"").arg(dayOf(day + 1))));
    QVERIFY(table(page, "month-overview-detail").contains(QStringLiteral("<tr id=\"%1\"").arg(dayOf(day))));
    QCOMPARE(tableClass(page, "entrances-info"), tables);
    QCOMPARE(tableClass(page, "inters-info"), tables);
    QCOMPARE(tableClass(page, "daysum-info"), QStringLiteral("fullWidth grid"));
    QCOMPARE(page.contains("id=\"addEntrance\""), editable);
    QCOMPARE(page.contains("id=\"addInter\""), editable);
    QCOMPARE(page.contains("/edit/ent/801\""), editable && day == 0);
    QCOMPARE(page.contains("/edit/ad/901\""), editable && day == 0);
    QCOMPARE(page.contains("$('.no-js').hide()"), editable);
    QVERIFY(!page.contains("/del/"));
    QCOMPARE(page.contains("id=\"addAllDayInter\""), allDay);
    if (day != 0)
        return;
    // Who wrote the passages: the terminal, else the administrator's login.
    const QString passages = table(page, "entrances-info");
    QVERIFY(passages.contains("Tarvo Web") && passages.contains(">boss<"));
    QVERIFY(passages.contains("príchod") && passages.contains("odchod"));
    // The marks M and Ž, the rounding in red, a record over midnight.
    const QString inters = table(page, "inters-info");
    QVERIFY(inters.contains("style=\"background-color: #05c89e\">M</span>"));
    QVERIFY(inters.contains(">Ž</span> Dovolenka"));
    QVERIFY(inters.contains("style=\"background-color: red\"></span> zaokrúhlenie"));
    QVERIFY(inters.contains("<td class=\"alCenter\">22:00</td><td class=\"alCenter\">02:00</td><td class=\"alRight\">04:00</td>"));
    QVERIFY(table(page, "daysum-info").contains("zaokrúhlenie"));
}

void TestWebAttendance::dayThatIsNoNumber_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::newRow("employee") << "1001" << "emp-pass1";
    QTest::newRow("administrator") << "boss" << "Secret-1";
}

// A day in the address that is no number shows day 0 like "0" does: nobody's records, and
// nothing written.
void TestWebAttendance::dayThatIsNoNumber()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    WebClient c(port);
    QCOMPARE(this->login(c, login, password).statusLine, QByteArray("HTTP/1.1 302 Found"));
    const QString counts = QStringLiteral("SELECT (SELECT COUNT(*) FROM inters_data) * 1000 + (SELECT COUNT(*) FROM atten_data)");
    const qint64 before = TestDb::scalar(db, counts);
    const QString zero = c.get("/tarvo/attendance/detail/0").text();
    for (const QByteArray day : {QByteArray("abc"), QByteArray("12x"), QByteArray("-5")}) {
        const WebResponse r = c.get("/tarvo/attendance/detail/" + day);
        QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
        const QString page = r.text();
        QVERIFY2(!page.contains("err-box"), day.constData());
        QVERIFY(page.contains("Detail dňa"));
        for (const char *id : {"month-overview-detail", "entrances-info", "inters-info", "daysum-info"}) {
            QVERIFY2(!table(page, id).isEmpty(), id);
            QCOMPARE(table(page, id), table(zero, id));
        }
        QVERIFY(!table(page, "month-overview-detail").contains("<tr id="));
        QVERIFY(!table(page, "entrances-info").contains("Tarvo Web"));
    }
    QCOMPARE(TestDb::scalar(db, counts), before);
}

void TestWebAttendance::lockedDayOffersNoForm_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<QString>("refusal");   // empty: the form is offered
    const QString date = QDateTime::fromSecsSinceEpoch(dayOf(1)).toString(QStringLiteral("d. M. yyyy"));
    const QString passage = "Deň " + date + " je uzamknutý, prístup nie je možné zapísať!";
    const QString record = "Deň " + date + " je uzamknutý, prerušenie nie je možné zapísať!";
    QTest::newRow("open day: passage") << 0 << QByteArray("/add/ent") << QString();
    QTest::newRow("locked day: passage") << 1 << QByteArray("/add/ent") << passage;
    QTest::newRow("locked day: record") << 1 << QByteArray("/add/ad") << record;
    QTest::newRow("locked day: all-day record") << 1 << QByteArray("/add/adf") << record;
    // The passage's own day counts, whatever day the address names.
    QTest::newRow("passage of a locked day") << 0 << QByteArray("/edit/ent/803") << passage;
    QTest::newRow("passage of a locked day deleted") << 0 << QByteArray("/del/ent/803") << passage;
}

void TestWebAttendance::lockedDayOffersNoForm()
{
    QFETCH(int, day);
    QFETCH(QByteArray, form);
    QFETCH(QString, refusal);
    QVERIFY(TestDb::exec(db, "INSERT IGNORE INTO inters_data (id, uid, iid, type, tid, aid, `date`, created, del) VALUES "
                             "(803, 101, 1, 1, 0, 5, ?, 0, 0)", {dayOf(1) + 28800}));
    WebClient c(port);
    QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    const QString page = c.get("/tarvo/attendance/detail/" + QByteArray::number(dayOf(day)) + form).text();
    QVERIFY(TestDb::exec(db, "DELETE FROM inters_data WHERE id = 803"));
    QCOMPARE(page.contains("name=\"formName\""), refusal.isEmpty());
    if (!refusal.isEmpty())
        QVERIFY2(page.contains(refusal), qPrintable(page.mid(page.indexOf("alert-"), 400)));
}

void TestWebAttendance::homePageShowsWhoIsIn_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("description");   // empty: the home buttons
    // Boss sees his people 101 (out) and 104 (in): one of his two present, whoever else is employed.
    QTest::newRow("administrator with the right") << "boss" << "Secret-1" << "Prítomní zamestnanci 1 / 2";
    QTest::newRow("administrator without it") << "reader" << "Reader-1" << QString();
    QTest::newRow("employee") << "1001" << "emp-pass1" << QString();
}

void TestWebAttendance::homePageShowsWhoIsIn()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QString, description);
    WebClient c(port);
    QCOMPARE(this->login(c, login, password).statusLine, QByteArray("HTTP/1.1 302 Found"));
    const QString page = c.get("/tarvo").text();
    QCOMPARE(page.contains("id=\"present-info\""), !description.isEmpty());
    QCOMPARE(page.contains("btn-home"), description.isEmpty());
    if (description.isEmpty())
        return;
    QVERIFY2(page.contains(QStringLiteral("<p class=\"page-description\">%1</p>").arg(description)),
             qPrintable(page.mid(page.indexOf(QLatin1String("page-description")) - 20, 300)));
    const QRegularExpression tables(QStringLiteral("<table id=\"present-info\".*?</table>"), QRegularExpression::DotMatchesEverythingOption);
    auto it = tables.globalMatch(page);
    QVERIFY(it.hasNext());
    const QString present = it.next().captured(0);
    QVERIFY(it.hasNext());
    const QString absent = it.next().captured(0);
    QVERIFY(present.contains("<caption>Prítomní zamestnanci (1)</caption>") && present.contains("Príchod"));
    QVERIFY(present.contains("<td class=\"thead alRight\">1</td><td>[1004] Changer Mária </td>"));
    QVERIFY(absent.contains("<caption>Neprítomní zamestnanci (1)</caption>") && absent.contains("Odchod"));
    QVERIFY(absent.contains("[1001]") && !absent.contains("[1005]"));
}

void TestWebAttendance::legendOfDayStates()
{
    WebClient c(port);
    QCOMPARE(login(c, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    const QString page = c.get("/tarvo/attendance/read").text();
    const QRegularExpression item(QStringLiteral("<div class=\"item\"><span class=\"colorIcon\" style=\"background-color: ([^\"]+)\"></span>  ([^<]+)</div>"));
    QStringList colours, labels;
    for (auto it = item.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        colours << m.captured(1);
        labels << m.captured(2);
    }
    QCOMPARE(colours, QStringList({"#954343", "#D16B04", "#CEF", "#FFC", "#CFC", "gray", "#34839d", "#00b5d5"}));
    QCOMPARE(labels, QStringList({"Neukončený deň", "Odporúčaná kontrola", "Skontrolované", "Voľno", "Sviatok", "Manuálna úprava",
                                  "Neprepočítaný deň", "Označený deň"}));
}

void TestWebAttendance::secondsOptionReachesTheOverview()
{
    WebClient c(port);
    QCOMPARE(login(c, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    QVERIFY(table(c.get("/tarvo/attendance/read").text(), "month-overview").contains("<td>07:00</td>"));
    c.cookies.insert("cbOptSec", "on");
    const QString days = table(c.get("/tarvo/attendance/read").text(), "month-overview");
    QVERIFY(days.contains("<td>07:00:00</td>") && days.contains("<td>15:30:00</td>"));
}

void TestWebAttendance::monthFromTheCookie_data()
{
    // Two months ahead are listed first: the current month is the third option.
    QTest::addColumn<QByteArray>("cookie");
    QTest::addColumn<QString>("selected");
    QTest::newRow("a month") << QByteArray("1") << "1";
    QTest::newRow("no number") << QByteArray("x") << "0";
    QTest::newRow("past the list") << QByteArray("999") << "2";
    QTest::newRow("negative") << QByteArray("-1") << "2";
}

void TestWebAttendance::monthFromTheCookie()
{
    QFETCH(QByteArray, cookie);
    QFETCH(QString, selected);
    QVERIFY(TestDb::exec(db, "INSERT INTO vars (name, value) VALUES ('attenPlusMonths', '2') ON DUPLICATE KEY UPDATE value = '2'"));
    WebClient c(port);
    QCOMPARE(login(c, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    c.cookies.insert("monthIdx", cookie);
    const QString page = c.get("/tarvo/attendance/read").text();
    QVERIFY(TestDb::exec(db, "DELETE FROM vars WHERE name = 'attenPlusMonths'"));
    const QString select = page.mid(page.indexOf("id=\"monthSel\""), 2000).section("</select>", 0, 0);
    QVERIFY2(select.contains(QStringLiteral("<option value=\"%1\" selected>").arg(selected)), qPrintable(select));
}

void TestWebAttendance::dayTipsInThePagesLanguage()
{
    // The day models' tips: the fund, a holiday and a day locked by a closure of a later month.
    QVERIFY(TestDb::exec(db, "INSERT INTO holidays (`date`, name) VALUES (?, 'Sviatok obce')", {dayOf(2)}));
    QVERIFY(TestDb::exec(db, "UPDATE atten SET hid = (SELECT MAX(hid) FROM holidays), `lock` = 100 WHERE uid = 101 AND `date` = ?",
                         {dayOf(2)}));
    WebClient c(port);
    c.acceptLanguage = "de-DE,de;q=0.9";
    QCOMPARE(login(c, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    const QString overview = table(c.get("/tarvo/attendance/read").text(), "month-overview");
    const QString detail = table(c.get("/tarvo/attendance/detail/" + QByteArray::number(dayOf(2))).text(), "month-overview-detail");
    QVERIFY(TestDb::exec(db, "UPDATE atten SET hid = NULL, `lock` = 0 WHERE uid = 101 AND `date` = ?", {dayOf(2)}));
    for (const QString &page : {overview, detail}) {
        QVERIFY2(page.contains("title=\"die Anwesenheit ist gegen Änderungen gesperrt, weil die Anwesenheit der folgenden "
                               "Monate abgeschlossen ist\nFeiertag: Sviatok obce\nTagessoll: 08:00\""),
                 qPrintable(page.mid(page.indexOf(QString::number(dayOf(2))) - 10, 400)));
        QVERIFY(!page.contains("Denný fond") && !page.contains("Sviatok:") && !page.contains("zablokovaná"));
    }
}

void TestWebAttendance::fundUnitsInThePagesLanguage_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("days");
    QTest::newRow("sk") << QByteArray("sk-SK,sk;q=0.9") << "hodiny" << "dni";
    QTest::newRow("en") << QByteArray("en-GB,en;q=0.9") << "hours" << "days";
    QTest::newRow("de") << QByteArray("de-DE,de;q=0.9") << "Stunden" << "Tage";
}

// The funds' units in the month's summary and in the request form's balances.
void TestWebAttendance::fundUnitsInThePagesLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, hours);
    QFETCH(QString, days);
    // Beside the leave in hours: a fund of compensatory days, 18 of them.
    const uint month = uint(first.year() * 100 + first.month());
    QVERIFY(TestDb::exec(db, "INSERT INTO funds (fid, unit, iid, info) VALUES (2, 2, 9, 1)"));
    QVERIFY(TestDb::exec(db, "INSERT INTO funds_status (month, value, fid, uid) VALUES (?, 1800, 2, 101)", {month}));
    QVERIFY(TestDb::exec(db, "UPDATE inters SET request = 1 WHERE iid = 9"));
    WebClient c(port);
    c.acceptLanguage = language;
    QCOMPARE(login(c, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    const QString funds = table(c.get("/tarvo/attendance/read").text(), "funds-info");
    const QString form = c.get("/tarvo/requests/add").text();
    // The hour fund follows the page's show-seconds choice.
    c.cookies.insert("cbOptSec", "on");
    const QString formWithSeconds = c.get("/tarvo/requests/add").text();
    c.cookies.remove("cbOptSec");
    QVERIFY(TestDb::exec(db, "UPDATE inters SET request = 0 WHERE iid = 9"));
    QVERIFY(TestDb::exec(db, "DELETE FROM funds_status WHERE fid = 2"));
    QVERIFY(TestDb::exec(db, "DELETE FROM funds WHERE fid = 2"));
    QVERIFY2(funds.contains(QStringLiteral("<td>18</td><td class=\"alRight\">%1</td>").arg(days)), qPrintable(funds));
    QVERIFY2(funds.contains(QStringLiteral("<td>04:00</td><td class=\"alRight\">%1</td>").arg(hours)), qPrintable(funds));
    QVERIFY2(form.contains(QStringLiteral("18 (%1)</span>").arg(days)), qPrintable(form.section(QStringLiteral("allowTimeSegment"), 1).left(1500)));
    QVERIFY(form.contains(QStringLiteral("04:00 (%1)</span>").arg(hours)));
    QVERIFY2(formWithSeconds.contains(QStringLiteral("04:00:00 (%1)</span>").arg(hours)),
             qPrintable(formWithSeconds.section(QStringLiteral("allowTimeSegment"), 1).left(1500)));
    QVERIFY(formWithSeconds.contains(QStringLiteral("18 (%1)</span>").arg(days)));
}

QTEST_GUILESS_MAIN(TestWebAttendance)
#include "tst_webattendance.moc"
