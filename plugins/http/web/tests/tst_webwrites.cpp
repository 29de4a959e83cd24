// Every route of the web plug-in, its JSON API and the job API, taken from their dispatchers:
// each write posted by every role with the written tables compared before and after (a refusal
// writes nothing and says why, an allowed post writes and says so), each read asked by every
// role (a page shows a person's data only to the roles that may see it, and writes nothing). A
// route without rows fails the test.
#include "testdatabase.h"
#include "webclient.h"
#include "webfixture.h"
#include "webroutes.h"
#include "admincontext.h"
#include "kalvetservice.h"

#include <QCryptographicHash>
#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <QtTest>

#include <functional>
#include <thread>

namespace {

using Fields = QList<QPair<QString, QString>>;

// Takes the form token from a page: the hidden csrf field if there is one, else the t parameter of
// a logout link. With neither, the failed match gives an empty text, and the post goes out with an
// empty csrf field.
QString csrfOf(const WebResponse &r)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("name=\"csrf\" value=\"([0-9a-f]{64})\"")).match(r.text());
    if (m.hasMatch())
        return m.captured(1);
    return QRegularExpression(QStringLiteral("logout\\?t=([0-9a-f]{64})")).match(r.text()).captured(1);
}

// Seconds since the epoch at the start of the day in local time. The seeded rows are this plus an
// offset: 25620 is 7 hours and 7 minutes, 86399 the last second of a day of 24 hours.
qint64 midnight(const QDate &d)
{
    return d.startOfDay().toSecsSinceEpoch();
}

// Returns d itself if it fits, else the next Monday to Friday outside 24 to 31 December and 1 to 6
// January. From Monday, 24 December 2029 it walks over the turn of the year to Monday, 7 January
// 2030.
QDate weekdayFrom(QDate d)
{
    while (d.dayOfWeek() > 5 || (d.month() == 1 && d.day() <= 6) || (d.month() == 12 && d.day() >= 24))
        d = d.addDays(1);
    return d;
}

// The roles, each with the person its posts name.
enum Role { EmployeeOwn, EmployeeOther, ReadOnly, NoRight, LimitedOwn, LimitedOther, Full, NoSession, EndedSession, RoleCount };
// In the order of the enum, since the role is the index. A new role needs a name here (a missing
// one would be a null pointer at the end), an entry in `logins` if it logs in, and a place in the
// role sets of cases() and readCases(). RoleCount must stay last: it is the bound of the loops
// over all roles.
const char *const roleNames[RoleCount] = {"employee/own", "employee/other", "read-only admin", "admin without the right",
                                          "limited admin/own", "limited admin/other", "full admin", "no session", "ended session"};
// These two roles aim at person 105, all others at 101, also those without a session. The own and
// other variant of a role share one login, so a difference in their outcome comes from the person
// alone.
bool targetsOther(int role)
{
    return role == EmployeeOther || role == LimitedOther;
}
// Each role's login and password.
const QMap<int, QPair<QString, QString>> logins{
    {EmployeeOwn, {"1001", "emp-pass1"}}, {EmployeeOther, {"1001", "emp-pass1"}}, {ReadOnly, {"reader", "Reader-1"}},
    {NoRight, {"noperm", "Noperm-1"}}, {LimitedOwn, {"boss", "Secret-1"}}, {LimitedOther, {"boss", "Secret-1"}},
    {Full, {"admin", "Admin-1"}}, {EndedSession, {"boss", "Secret-1"}}};

// What a form says when it wrote.
const QStringList successTexts{
    "Zmeny úspešne uložené.", "Prístup bol vytvorený", "Prístup bol aktualizovaný", "Prístup bol zmazaný",
    "Prerušenie bolo vytvorené", "Prerušenie bolo aktualizované", "Prerušenie bolo zmazané", "Zmena bola naplánovaná",
    "Plán bol zmazaný", "Plánované voľno bolo zapísané", "Prerušenie bolo naplánované", "Žiadanka bola vytvorená",
    "Žiadanka bola aktualizovaná", "Žiadanka bola potvrdená", "Žiadanka bola zamietnutá", "Žiadanka bola stornovaná",
    "Nastavenia boli zmenené", "Kontrola zapísaného prístupu"};

// What a form says when it failed, without saying why: no reason for a refusal.
const QStringList failureTexts{
    "Naplánovanie zmeny zlyhalo!", "Zmazanie plánu zlyhalo!", "Zápis plánovaného voľna zlyhal!",
    "Naplánovanie prerušenia zlyhalo!", "Žiadanku sa nepodarilo vytvoriť", "Žiadanku sa nepodarilo aktualizovať",
    "Prístup sa nepodarilo vytvoriť", "Prístup sa nepodarilo aktualizovať", "Prístup sa nepodarilo zapísať!",
    "Prístup sa nepodarilo zmazať", "Prístup sa nepodarilo zmazať!", "Prerušenie sa nepodarilo zmazať",
    "Prerušenie sa nepodarilo vytvoriť", "Neplatný dátum alebo čas!"};

// The ids a post names, for the role's own person or the other one.
struct Target
{
    // Texts, because they go into paths and form fields as they are. uid also decides what
    // marker() and passageTime() look for, so a third person would need a branch in both.
    QString uid, passage, record, request;
    // The person's name and the texts only his rows show.
    QString marker() const { return uid == QLatin1String("101") ? QStringLiteral("Jan101") : QStringLiteral("Oto105"); }
    // Must agree with the rows of initTestCase: passage 801 lies at midnight + 25620 s, which is
    // 07:07, and 802 at midnight + 25980 s, which is 07:13. The two times differ so that a page
    // showing the wrong person's passage is not taken for the right one.
    QString passageTime() const { return uid == QLatin1String("101") ? QStringLiteral("07:07") : QStringLiteral("07:13"); }
    QString reason() const { return QStringLiteral("reason-") + request; }
};
// The order is uid, passage, record, request. The ids are those seeded in initTestCase: passages
// 801 and 802, records 811 and 812, requests 900 and 901.
Target targetOf(int role)
{
    return targetsOther(role) ? Target{"105", "802", "812", "901"} : Target{"101", "801", "811", "900"};
}

// One post, which matrix() repeats for each of its roles. The page at `path` is fetched first for
// its form token, then `fields` are posted to the same path. `path` and `fields` are functions
// because the ids depend on the role's target. An empty `allowed` means that nobody may write, and
// `expect` is looked at only for roles that are not allowed.
struct Case
{
    QString route;   // the form's name, or the path route's
    QString name;
    std::function<QByteArray(const Target &)> path;
    std::function<Fields(const Target &)> fields;
    QSet<int> allowed;  // the roles that may write it
    QList<int> roles;   // the roles it is posted by; empty: all
    QString expect;     // a refusal says this
    // After an allowed post: the statement and the value it must give (what was typed is kept).
    QString checkSql = QString();
    // Compared as text with the one number that TestDb::scalar returns, so checkSql has to yield a
    // count or a truth value: `latitude IS NULL` gives 1 when the position was dropped. Both
    // members have defaults, so that most rows can leave them off.
    QString checkValue = QString();
};

// A page read by a role: `shows` says whether it showed the target's data (or what it offers).
struct ReadCase
{
    QString route;
    QString name;
    std::function<QByteArray(const Target &)> path;
    // Held against the outcome both ways: a role in the set that does not see the data is a fault,
    // and so is a role outside it that does.
    QSet<int> shows;    // the roles that may see it
    // Gets the client besides the answer because one check has to go on: the card row follows the
    // answer's Location, which needs the same session.
    std::function<bool(WebClient &, const WebResponse &, const Target &)> shown;
    Fields fields = {}; // posted (a filter; "$uid" the target's person), else a GET
    QList<int> roles = {};
    bool freshClient = false; // asked from a browser of its own (the login)
};

// The posts of the forms, for the target's ids.
auto at(const QByteArray &p)
{
    // The path is copied into the lambda, which ignores the target; rows with a fixed path so have
    // the same shape as those that build one from the target's ids.
    return [p](const Target &) { return p; };
}

// For posts whose path already says everything. matrix() still prepends the form token, so the
// post is not without fields.
Fields none(const Target &)
{
    return {};
}

// For uid 101 and 1893456000 this gives {"u101": ["1893456000"]}: the key names the person, the
// list his days as seconds at midnight. The plan forms thus need no uid field.
QString planDays(const QString &uid, qint64 when)
{
    return QStringLiteral("{\"u%1\": [\"%2\"]}").arg(uid).arg(when);
}

// The arguments are copied into the lambda, because it runs only in matrix(), long after this call
// has returned. Rows of cases() change single fields by their index, f[2] being entId and f[4] the
// type, so a field added here has to go to the end. The entId 0 stands for a new passage; the
// correction puts the passage's id there.
auto entrance(const QString &onDay, const QString &time)
{
    return [=](const Target &t) {
        return Fields{{"formName", "entranceForm"}, {"uid", t.uid}, {"entId", "0"}, {"iid", "1"}, {"type", "1"},
                      {"day", onDay}, {"time", time}, {"url", "/tarvo/attendance/detail/" + onDay}};
    };
}

// Index 4 is allDay, which the all-day row of cases() sets to 1 with empty times. `from` and `to`
// go out as given, also when they are equal or backwards, since the service has to judge them.
auto inter(const QString &onDay, const QString &iid, const QString &from, const QString &to)
{
    return [=](const Target &t) {
        return Fields{{"formName", "interForm"}, {"uid", t.uid}, {"adrId", "0"}, {"iid", iid}, {"allDay", "0"},
                      {"day", onDay}, {"time1", from}, {"time2", to}, {"url", "/tarvo/attendance/detail/" + onDay}};
    };
}

// Mode, group and shift are free texts, so that rows can post ones that do not exist: mode x,
// group 99 or shift 255.
auto planEdit(const QString &mode, const QString &gid, const QString &shift, qint64 when)
{
    return [=](const Target &t) {
        return Fields{{"formName", "planEditForm"}, {"mode", mode}, {"gid", gid}, {"shift", shift}, {"days", planDays(t.uid, when)}};
    };
}

// Group 1 and type 3 are fixed; only the shift and the day vary. A refusal of shift 7 therefore
// comes from the shift, as the same post with shift 1 is expected to write.
auto planInter(const QString &shift, qint64 when)
{
    return [=](const Target &t) {
        return Fields{{"formName", "planEntranceForm"}, {"gid", "1"}, {"iid", "3"}, {"shift", shift}, {"days", planDays(t.uid, when)}};
    };
}

// Each item is a field named after the orderableID with the quantity as its value: {"21", "1"}
// orders one of item 21. The form sends orderLimit 0, while the limit that counts was seeded in
// `vars` as 1, so a post of two must be refused whatever the form claims.
auto order(const Fields &items)
{
    return [=](const Target &t) {
        return Fields{{"formName", "orderForm"}, {"personUid", t.uid}, {"orderLimit", "0"}, {"apply", ""}} + items;
    };
}

// Rows of cases() change fields by index: f[2] is rid, f[4] the status and f[8] the segment. New
// fields therefore belong at the end, where some rows add their own. As it stands this is a new
// request, with rid 0 and an empty status.
auto request(const QString &iid, const QString &from, const QString &to, const QString &reason)
{
    return [=](const Target &t) {
        return Fields{{"formName", "requestForm"}, {"url", "/tarvo/requests/"}, {"rid", "0"}, {"aid", "0"}, {"status", ""},
                      {"type", "1"}, {"uid", t.uid}, {"iid", iid}, {"segment", "0"}, {"dateFrom", from}, {"dateTo", to},
                      {"reason", reason}};
    };
}

// Without rid the target's own request is decided; the locked-month row passes 903 instead. The
// same rid has to go to decisionPath(), or the post would name one request in its path and another
// in its fields.
auto decision(const QString &letter, const QString &statement, const QString &rid = QString())
{
    return [=](const Target &t) {
        const QString id = rid.isEmpty() ? t.request : rid;
        return Fields{{"formName", "requestStatForm"}, {"url", "/tarvo/requests/" + id}, {"rid", id},
                      {"status", letter}, {"statement", statement}, {"emails", ""}};
    };
}

// The path carries the letter in lower case and the form's status in upper case:
// /tarvo/requests/900/a goes with status A.
auto decisionPath(const QString &letter, const QString &rid = QString())
{
    return [=](const Target &t) { return "/tarvo/requests/" + (rid.isEmpty() ? t.request : rid).toLatin1() + '/' + letter.toLatin1(); };
}

// The longitude stays a valid 17.1, so only the latitude can make the position unusable. The rows
// send "nan", then 1e309, which is beyond the range of a double, then 999, which is beyond 90
// degrees.
auto clockIn(const QString &latitude)
{
    return [=](const Target &) { return Fields{{"iid", "1"}, {"type", "1"}, {"latitude", latitude}, {"longitude", "17.1"}}; };
}

// The new password twice; the matrix adds the role's old one (a null text: the old one again).
auto password(const QString &typed)
{
    return [=](const Target &) { return Fields{{"changePass", "ok"}, {"newPass", typed}, {"newPass2", typed}}; };
}

// The part of a page below its header bar: the logged-in name stands in the bar on every page.
QString below(const WebResponse &r)
{
    const QString text = r.text();
    const int at = text.indexOf(QLatin1String("class=\"page-title\""));
    // An answer without a title, such as a fragment, is searched whole.
    return at < 0 ? text : text.mid(at);
}

} // namespace

// The checks run from tables: cases() lists the posts, readCases() the pages, apiReadPaths() and
// jobRoutes() the routes of the two other APIs, and everyRouteHasRows() holds them all against the
// dispatchers. matrix() and reads() multiply each row by its roles, send it through client(role)
// and compare digest() before and after. restore() brings back the state that initTestCase() froze
// in `baseline` and the snap_ tables. The slots share one service, one database and the logged-in
// clients, so a slot that needs the start state calls restore() first.
class TestWebWrites : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyRouteHasRows();
    void matrix();
    void reads();
    void apiReads();
    void apiWrites();
    void concurrentPosts();

private:
    QList<Case> cases() const;
    QList<ReadCase> readCases();
    // The JSON API's reads ("ravlo:<endpoint>/<kind>") and the job API's rows ("attcal:<command>").
    QList<QPair<QString, QByteArray>> apiReadPaths() const;
    QStringList jobRoutes() const { return {QStringLiteral("attcal:add"), QStringLiteral("attcal:get")}; }
    // All the written tables, or the one of digestQueries.
    QByteArray digest(int table = -1);
    bool restore();
    WebClient &client(int role);
    // Drops the browsers of the role's login: its sessions ended.
    void forget(int role);
    // The card PDF's text the answer leads to, through pdftotext.
    QString cardText(WebClient &web, const WebResponse &r);

    WebFixture fixture;
    QSqlDatabase db;
    // The start state as one hash, and in baselineParts as one hash for each statement of
    // digestQueries, in the same order. The first tells in one call whether anything changed, the
    // second which tables restore() has to put back.
    QByteArray baseline;
    QList<QByteArray> baselineParts;
    // Owned here and made on first use by client(). Entries go away in forget() and
    // cleanupTestCase(), so a reference from client() must not be kept across a forget() of its
    // login.
    QMap<int, WebClient *> clients;
    QDate day, lockedDay, planDay, requestDay;
    QByteArray jobKey, adminKey;
    QMap<int, QByteArray> apiKeys;
    QTemporaryDir tmp;
};

// The tables a web form may write, in a form that compares (the calculation's own rows left out).
static const QStringList digestQueries{
    "SELECT id, uid, iid, type, aid, tid, `date`, description, del, latitude, longitude FROM inters_data ORDER BY id", "SELECT * FROM atten_data WHERE man = 1 ORDER BY id",
    "SELECT * FROM plan ORDER BY id", "SELECT * FROM cat_orders ORDER BY orderableID, uid",
    "SELECT * FROM requests ORDER BY rid", "SELECT uid, lng, authstr FROM people ORDER BY uid", "SELECT aid, lng, pass FROM admins ORDER BY aid"};
// restore() uses one index for this list and digestQueries, so the first five statements there
// must read these tables in this order. Index 5 is then the people's columns and index 6 the
// administrators', which are updated in place instead of being refilled. A new table goes before
// those two, in both lists.
static const QStringList restoredTables{"inters_data", "atten_data", "plan", "cat_orders", "requests"};

// Seeds the database that the fixture made and then freezes it. The snapshots and the baseline
// come last: a row added after them would count as a change, and the first restore() would remove
// it.
void TestWebWrites::initTestCase()
{
    QString error;
    // Two days back reaches at most into the previous month, and the locked month is the one
    // before that, so the open day never falls into it. On 1 March of a common year, day is 27
    // February and lockedDay 10 January.
    day = QDate::currentDate().addDays(-2);
    // A day of the month before last, which the closure locked; the plan and the requests on
    // working days ahead.
    lockedDay = QDate(QDate::currentDate().addMonths(-2).year(), QDate::currentDate().addMonths(-2).month(), 10);
    planDay = weekdayFrom(QDate::currentDate().addDays(3));
    // At least a week after planDay. The plan posts touch planDay and the day after it, so they
    // never meet the seeded requests.
    requestDay = weekdayFrom(planDay.addDays(7));
    // The job API's credential and the main administrator's JSON API key.
    jobKey = QUuid::createUuid().toByteArray(QUuid::Id128);
    // Id128 gives 32 hex digits without braces or dashes, so the key can stand in a header, a path
    // or an SQL text as it is.
    adminKey = QUuid::createUuid().toByteArray(QUuid::Id128);
    if (!fixture.start(QStringLiteral("web_writes"), &error, "[Account]\nemail=jobs@example.com\ntoken=" + jobKey + "\n")) {
        // Skips only when there is no database and none is demanded; any other reason for a failed
        // start fails the test, so that a broken service does not pass as a skipped test.
        if (!TestDb::mustHaveDatabase() && error.startsWith(QLatin1String("no test database")))
            QSKIP(qPrintable(error));
        QFAIL(qPrintable(error));
    }
    db = fixture.db;
    // The catering rows ask for /tarvo/catering/2 and /tarvo/catering/3, which are this day and
    // the next, where item 28 is seeded. Moving the menu means changing those paths too.
    const QString menuDay = QDate::currentDate().addDays(2).toString(Qt::ISODate);
    // Several statements only update people and administrators that the fixture must already hold.
    // An UPDATE that meets no row succeeds as well, so a missing one would show up not here but as
    // faults in the tests. Item 25 is for the day after tomorrow, while its supplier has daysto
    // 20, which puts its deadline in the past.
    const QStringList seed{
        // Boss administers 101 and 104 with the catering right, the reader reads 101 with it.
        "UPDATE admins SET perms = perms | 4096 WHERE aid IN (5, 6)",
        "UPDATE people SET `begin` = UNIX_TIMESTAMP(CURDATE() - INTERVAL 1 YEAR)",
        "INSERT INTO branches (bid, name) VALUES (1, 'Sever'), (2, 'Juh')",
        "INSERT INTO brape (bid, uid) VALUES (1, 101), (1, 104), (2, 105)",
        "INSERT INTO bradm (bid, aid) VALUES (1, 5)",
        "INSERT INTO cat_types (typeID, name, informative) VALUES (101, 'Polievka', 0), (102, 'Hlavné jedlo', 0), (103, 'Info', 1)",
        "INSERT INTO cat_suppliers (supplierID, name, deadline, daysto) VALUES (101, 'Kuchyňa', '23:59:59', 1), (102, 'Včera', '00:00:01', 20)",
        "INSERT INTO cat_segments (segmentID, name, start, stop, position) VALUES (101, 'Obed', '11:00', '13:00', 1)",
        "INSERT INTO cat_foods (foodID, typeID, supplierID, name, price) VALUES (1, 101, 101, 'Cesnaková', 1.2), "
        "(2, 101, 101, 'Hrachová', 1.2), (3, 102, 101, 'Guláš', 4.5), (4, 102, 102, 'Rezeň', 5), (5, 103, 101, 'Alergény', 0)",
        // 21-23 published for everybody, 24 unpublished, 25 past its deadline, 26 the other branch's, 27 informative.
        QStringLiteral("INSERT INTO cat_orderables (orderableID, foodID, segmentID, bid, `date`, position, price, locked) VALUES "
                       "(21, 1, 101, NULL, '%1', 1, 1.2, 1), (22, 2, 101, NULL, '%1', 2, 1.2, 1), (23, 3, 101, NULL, '%1', 3, 4.5, 1), "
                       "(24, 3, 101, NULL, '%1', 4, 4.5, 0), (25, 4, 101, NULL, '%1', 5, 5, 1), (26, 3, 101, 2, '%1', 6, 4.5, 1), "
                       "(27, 5, 101, NULL, '%1', 7, 0, 1)").arg(menuDay),
        "INSERT INTO vars (name, value) VALUES ('cat_orderLimit', '1')",
        QStringLiteral("UPDATE admins SET apiToken = SHA2('%1', 256) WHERE aid = 1").arg(QString::fromLatin1(adminKey)),
        // A day fund, so that whole days can be requested; leave in days, half days or a time range.
        "UPDATE `groups` SET refFund = 1, refFundAllDay = 1, refFundValue = 28800 WHERE gid = 1",
        "UPDATE inters SET request = 33 WHERE iid = 3",
        // The names the pages show of the two people; the main administrator's people for the JSON API.
        "UPDATE people SET name = 'Jan101', surname = 'Own' WHERE uid = 101",
        "UPDATE people SET name = 'Oto105', surname = 'Other' WHERE uid = 105",
        "INSERT INTO admins_people (aid, uid, request) VALUES (1, 101, 1), (1, 105, 1)",
        // Item 28 of 101's branch the day after, with his order: shown once his branch is chosen.
        QStringLiteral("INSERT INTO cat_orderables (orderableID, foodID, segmentID, bid, `date`, position, price, locked) VALUES "
                       "(28, 2, 101, 1, '%1', 1, 1.2, 1)").arg(QDate::currentDate().addDays(3).toString(Qt::ISODate)),
        "INSERT INTO cat_orders (orderableID, uid, quantity, ordered) VALUES (28, 101, 1, 'seeded')",
    };
    for (const QString &sql : seed)
        QVERIFY2(TestDb::exec(db, sql), qPrintable(sql));
    // The keys as the header sends them; the database gets only their SHA-256, the main
    // administrator's in the seed above and the other three in the loop below. LimitedOther is the
    // same administrator as LimitedOwn and so shares his key. Employees and NoSession have no
    // entry, so apiReads() sends their requests without the key header.
    apiKeys = {{Full, adminKey}, {ReadOnly, QUuid::createUuid().toByteArray(QUuid::Id128)},
               {NoRight, QUuid::createUuid().toByteArray(QUuid::Id128)}, {LimitedOwn, QUuid::createUuid().toByteArray(QUuid::Id128)}};
    apiKeys.insert(LimitedOther, apiKeys.value(LimitedOwn));
    for (const auto &[role, aid] : {std::pair{ReadOnly, 6}, std::pair{NoRight, 9}, std::pair{LimitedOwn, 5}})
        QVERIFY(TestDb::exec(db, "UPDATE admins SET apiToken = SHA2(?, 256) WHERE aid = ?", {QString::fromLatin1(apiKeys.value(role)), aid}));
    // An open day, and the month the closure locked as it locks one: every day, the month's row
    // and its records.
    const QDate lockedFirst(lockedDay.year(), lockedDay.month(), 1);
    // Year and month as one number: January 2030 gives 203001.
    const int lockedMonth = lockedFirst.year() * 100 + lockedFirst.month();
    for (const uint uid : {101u, 105u}) {
        QVERIFY(TestDb::exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, fond, shift, ok, `lock`) VALUES (?, ?, ?, ?, ?, 28800, 1, 1, 0)",
                             {uid, midnight(day), day.year() * 100 + day.month(), day.day(), day.dayOfWeek()}));
        for (QDate d = lockedFirst; d.month() == lockedFirst.month(); d = d.addDays(1))
            QVERIFY(TestDb::exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, fond, shift, ok, `lock`) VALUES (?, ?, ?, ?, ?, 28800, 1, 1, 3)",
                                 {uid, midnight(d), lockedMonth, d.day(), d.dayOfWeek()}));
        // The month's row has to agree with the day rows just written: `days` is their number and
        // `locks` the sum of their lock values. A month of 31 days, each with lock 3, gives 31 and
        // 93.
        QVERIFY(TestDb::exec(db, "INSERT INTO atten_month (uid, month, gid, status, days, locks) VALUES (?, ?, 1, 3, ?, ?)",
                             {uid, lockedMonth, lockedFirst.daysInMonth(), 3 * lockedFirst.daysInMonth()}));
    }
    // Each person's passage, record, plan and request on the open day, 101's also on the locked one.
    // Web passages (terminal 50): 101's on the open day and in the locked month, 105's.
    QVERIFY(TestDb::exec(db, "INSERT INTO inters_data (id, uid, iid, type, tid, `date`, created, del) VALUES "
                             "(801, 101, 1, 1, 0, ?, 0, 0), (802, 105, 1, 1, 0, ?, 0, 0), (803, 101, 1, 1, 0, ?, 0, 0), "
                             "(804, 101, 1, 1, 50, ?, 0, 0), (805, 101, 1, 0, 50, ?, 0, 0), (806, 105, 1, 0, 50, ?, 0, 0)",
                         {midnight(day) + 25620, midnight(day) + 25980, midnight(lockedDay) + 25200, midnight(lockedDay) + 57600,
                          midnight(day) + 57600, midnight(day) + 57600}));
    // The records run from 10:00 to 11:00, as 36000 s is ten hours. The rows of cases() count on
    // it: 12:00 to 13:00 is free, while 10:30 to 11:30 has to be refused as an overlap.
    QVERIFY(TestDb::exec(db, "INSERT INTO atten_data (id, uid, iid, `from`, duration, man) VALUES "
                             "(811, 101, 3, ?, 3600, 1), (812, 105, 3, ?, 3600, 1), (813, 101, 3, ?, 3600, 1)",
                         {midnight(day) + 36000, midnight(day) + 36000, midnight(lockedDay) + 36000}));
    // Locks the records of the closed month like its days. The upper bound is left out, so a
    // record that starts at midnight of the next month stays open.
    QVERIFY(TestDb::exec(db, "UPDATE atten_data SET `lock` = 3 WHERE `from` >= ? AND `from` < ?",
                         {midnight(lockedFirst), midnight(lockedFirst.addMonths(1))}));
    // The rows on the day after planDay are what the "deleted" posts remove, one for each target
    // person. The one on lockedDay is there to survive the same post.
    QVERIFY(TestDb::exec(db, "INSERT INTO plan (uid, day, fond, shift, locked, del) VALUES "
                             "(101, ?, 28800, 1, 1, 0), (105, ?, 28800, 1, 1, 0), (101, ?, 28800, 1, 1, 0)",
                         {midnight(planDay.addDays(1)), midnight(planDay.addDays(1)), midnight(lockedDay)}));
    // Each request covers one whole day, from midnight to 86399 s later. 900 and 901 are the
    // targets' own; 903 lies in the locked month, where its approval has to be refused.
    QVERIFY(TestDb::exec(db, "INSERT INTO requests (rid, uid, iid, type, `from`, `to`, status, reason, created) VALUES "
                             "(900, 101, 3, 1, ?, ?, 'N', 'reason-900', UNIX_TIMESTAMP()), (901, 105, 3, 1, ?, ?, 'N', 'reason-901', UNIX_TIMESTAMP()), "
                             "(903, 101, 3, 1, ?, ?, 'N', 'locked', UNIX_TIMESTAMP())",
                         {midnight(requestDay), midnight(requestDay) + 86399, midnight(requestDay), midnight(requestDay) + 86399,
                          midnight(lockedDay), midnight(lockedDay) + 86399}));
    // LIKE copies the columns and indexes but no foreign keys, so a copy can be filled in any
    // order. The columns also keep their order, which the SELECT * here and in restore() relies
    // on.
    for (const QString &t : restoredTables) {
        QVERIFY(TestDb::exec(db, QStringLiteral("CREATE TABLE snap_%1 LIKE %1").arg(t)));
        QVERIFY(TestDb::exec(db, QStringLiteral("INSERT INTO snap_%1 SELECT * FROM %1").arg(t)));
    }
    // Only the columns that digestQueries compares are kept. These rows are referred to by others
    // and are never deleted, so restore() can write the old values back into them by uid and aid.
    QVERIFY(TestDb::exec(db, "CREATE TABLE snap_lng SELECT uid, lng, authstr FROM people"));
    QVERIFY(TestDb::exec(db, "CREATE TABLE snap_alng SELECT aid, lng, pass FROM admins"));
    baseline = digest();
    for (int i = 0; i < digestQueries.size(); ++i)
        baselineParts << digest(i);
}

void TestWebWrites::cleanupTestCase()
{
    qDeleteAll(clients);
    if (QTest::currentTestFailed())
        qInfo().noquote() << fixture.service.log().right(3000);
    fixture.stop();
}

// Hashes the rows of the chosen statement, or of all with a negative `table`. Each statement has
// an ORDER BY, so the same rows give the same hash. The text of the statement goes in too, which
// makes the hashes of two empty tables differ. A statement that fails gives a text starting with
// "failed: " instead of a hash.
QByteArray TestWebWrites::digest(int table)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (int i = 0; i < digestQueries.size(); ++i) {
        if (table >= 0 && i != table)
            continue;
        QSqlQuery q(db);
        if (!q.exec(digestQueries.at(i)))
            return QByteArray("failed: ") + digestQueries.at(i).toUtf8();
        while (q.next()) {
            // The end marks keep different rows from hashing alike: without them the columns "ab",
            // "c" would equal "a", "bc". NULL has a mark of its own, so a column that goes from
            // NULL to an empty text counts as a change.
            for (int c = 0; c < q.record().count(); ++c)
                h.addData(q.value(c).isNull() ? QByteArray("\x1d") : q.value(c).toString().toUtf8() + '\x1f');
            h.addData("\x1e");
        }
        h.addData(digestQueries.at(i).toUtf8());
    }
    return h.result().toHex();
}

// Returns at once when nothing has changed, as after a refused post. Otherwise only the tables
// whose own hash differs are put back, and the whole is compared once more: success means that the
// database equals the baseline, not merely that the statements ran. What still differs is named in
// the log.
bool TestWebWrites::restore()
{
    if (digest() == baseline)
        return true;
    // Only what changed: the service's own work may meet these statements (a deadlock is tried again).
    for (int i = 0; i < digestQueries.size(); ++i) {
        if (digest(i) == baselineParts.at(i))
            continue;
        // Three cases by index: 0 to 4 empty the table and refill it from its copy, 5 sets the
        // people's columns back, 6 the administrators'. The foreign key checks are off in between
        // because the DELETE may remove rows that others refer to; the setting belongs to this
        // connection, so it is turned on again at the end.
        const QStringList sql = i < restoredTables.size()
                                    ? QStringList{"SET FOREIGN_KEY_CHECKS = 0", QStringLiteral("DELETE FROM %1").arg(restoredTables.at(i)),
                                                  QStringLiteral("INSERT INTO %1 SELECT * FROM snap_%1").arg(restoredTables.at(i)),
                                                  "SET FOREIGN_KEY_CHECKS = 1"}
                                : i == restoredTables.size()
                                    ? QStringList{"UPDATE people p JOIN snap_lng s USING (uid) SET p.lng = s.lng, p.authstr = s.authstr"}
                                    : QStringList{"UPDATE admins a JOIN snap_alng s USING (aid) SET a.lng = s.lng, a.pass = s.pass"};
        for (const QString &s : sql) {
            // Counted anew for each statement: four failures are tolerated, the fifth gives up. No
            // transaction is opened here, so repeating the one statement is enough.
            int tries = 0;
            while (!TestDb::exec(db, s))
                if (++tries == 5)
                    return false;
        }
    }
    if (digest() == baseline)
        return true;
    for (int i = 0; i < digestQueries.size(); ++i)
        if (digest(i) != baselineParts.at(i))
            qWarning("not restored: %s", qPrintable(digestQueries.at(i)));
    return false;
}

// One browser for each role, logged in on first use and kept, so that a role's rows share a
// session. NoSession gets a client that never logs in. A failed login is only a warning here; the
// role's rows then report it as faults. The map keeps ownership of the client behind the returned
// reference.
WebClient &TestWebWrites::client(int role)
{
    if (WebClient *c = clients.value(role))
        return *c;
    auto *c = new WebClient(fixture.port);
    clients.insert(role, c);
    if (logins.contains(role)) {
        const WebResponse r = c->post("/tarvo/login", {{"loginID", logins[role].first}, {"loginPwd", logins[role].second}, {"wasLogin", "ok"}});
        if (r.statusLine != "HTTP/1.1 302 Found")
            qWarning("login of %s failed: %s", roleNames[role], r.statusLine.constData());
    }
    if (role == EndedSession) {
        // Logged out; the browser still sends the old cookie and form token.
        const QMap<QByteArray, QByteArray> kept = c->cookies;
        // The token has to be read while the session still lives, as the logout is a post that
        // needs it. The cookies were copied before, because the logout's answer may change them.
        const QString csrf = csrfOf(c->get("/tarvo"));
        c->post("/tarvo/logout", {{"csrf", csrf}});
        c->cookies = kept;
    }
    return *c;
}

// Roles that share a login lose their clients together: after a new password for boss, both
// LimitedOwn and LimitedOther go. EndedSession stays, since its session is over anyway. The next
// client() logs in with the password from `logins`, so restore() has to put the old one back
// first, as matrix() does. For a role without a client, take() gives null and the delete does
// nothing.
void TestWebWrites::forget(int role)
{
    for (int other = 0; other < RoleCount; ++other)
        if (other != EndedSession && logins.value(other).first == logins.value(role).first)
            delete clients.take(other);
}

// Any step that does not go as expected gives an empty text. It contains no marker, so the caller
// counts the card as not shown: right for a role that is refused, a reported fault for one that
// should see it. That is also the outcome when pdftotext is not installed.
QString TestWebWrites::cardText(WebClient &web, const WebResponse &r)
{
    const QByteArray location = r.header("Location");
    const int at = location.indexOf("/tarvo/tmpf/");
    if (r.statusLine != "HTTP/1.1 302 Found" || at < 0)
        return QString();
    // Cutting at the path drops a scheme and host that Location may carry. The file is fetched
    // with the caller's client, since a card belongs to the session that made it.
    const WebResponse pdf = web.get(location.mid(at));
    if (!pdf.body.startsWith("%PDF"))
        return QString();
    const QString file = tmp.filePath(QStringLiteral("card.pdf"));
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf.body) != pdf.body.size())
        return QString();
    // Closed before the tool starts, so that the buffered bytes are on disk when it reads the
    // file. The next card overwrites the same name.
    f.close();
    QProcess p;
    // The dash sends the text to standard output instead of a file.
    p.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QList<Case> TestWebWrites::cases() const
{
    // LimitedOther is missing from `admins` and `people` because person 105 is not one of boss's,
    // and EmployeeOther because 105 is not himself. The short lists below pick roles that may
    // write the ordinary case: Full posts into the locked month, for example, since he may post
    // the same on an open day. The refusal then has to come from the case itself and not from a
    // missing right.
    const QSet<int> admins{LimitedOwn, Full};
    const QSet<int> people{EmployeeOwn, LimitedOwn, Full};
    const QSet<int> sessions{EmployeeOwn, EmployeeOther, ReadOnly, NoRight, LimitedOwn, LimitedOther, Full};
    const QList<int> owners{Full};
    const QList<int> employee{EmployeeOwn};
    const QString d = QString::number(midnight(day));
    const QString l = QString::number(midnight(lockedDay));
    const QByteArray dayPath = "/tarvo/attendance/detail/" + d.toLatin1();
    const QByteArray lockedPath = "/tarvo/attendance/detail/" + l.toLatin1();
    const QString r = requestDay.toString(Qt::ISODate);
    // A new request on a day without one.
    const QString n = weekdayFrom(requestDay.addDays(1)).toString(Qt::ISODate);
    // requestDay is a Monday to Friday, so this walks one to five days ahead: a Monday gives the
    // Saturday five days later.
    QDate saturday = requestDay;
    while (saturday.dayOfWeek() != 6)
        saturday = saturday.addDays(1);
    const auto catering = at("/tarvo/catering/2");

    // The fifth item of a row is who may write, the sixth who posts. An empty fifth means nobody,
    // an empty sixth all nine roles, so {admins, {}} also tests that the other seven are refused.
    // After them come the text a refusal must contain and the statement that checks what was
    // stored. A row's name goes into the reports only.
    return {
        {"entranceForm", "new passage", at(dayPath + "/add/ent"), entrance(d, "07:30"), admins, {}},
        {"entranceForm", "passage corrected", [=](const Target &t) { return dayPath + "/edit/ent/" + t.passage.toLatin1(); },
         [=](const Target &t) {
             // Starts from the fields of a new passage and puts the target's passage into entId,
             // which turns the post into a correction to 08:00.
             Fields f = entrance(d, "08:00")(t);
             f[2].second = t.passage;
             return f;
         }, admins, {}},
        {"entranceForm", "locked month", at(lockedPath + "/add/ent"), entrance(l, "07:30"), {}, owners},
        {"deleteEntranceForm", "passage deleted", [=](const Target &t) { return dayPath + "/del/ent/" + t.passage.toLatin1(); },
         [=](const Target &t) {
             return Fields{{"formName", "deleteEntranceForm"}, {"uid", t.uid}, {"entId", t.passage}, {"day", d}, {"url", QString::fromLatin1(dayPath)}};
         }, admins, {}},
        {"deleteEntranceForm", "locked month", at(lockedPath + "/del/ent/803"),
         [=](const Target &t) {
             // Passage 803 is person 101's, and Full aims at 101, so person and id agree and only
             // the lock speaks against the deletion.
             return Fields{{"formName", "deleteEntranceForm"}, {"uid", t.uid}, {"entId", "803"}, {"day", l}, {"url", QString::fromLatin1(lockedPath)}};
         }, {}, owners},
        {"interForm", "new record", at(dayPath + "/add/ad"), inter(d, "3", "12:00", "13:00"), admins, {}},
        {"interForm", "locked month", at(lockedPath + "/add/ad"), inter(l, "3", "12:00", "13:00"), {}, owners},
        {"interForm", "type that does not exist", at(dayPath + "/add/ad"), inter(d, "999", "12:00", "13:00"), {}, owners},
        {"interForm", "zero length", at(dayPath + "/add/ad"), inter(d, "3", "12:00", "12:00"), {}, owners},
        // An end before the start runs over midnight, as on the desktop.
        {"interForm", "over midnight", at(dayPath + "/add/ad"), inter(d, "3", "22:00", "06:00"), {Full}, owners},
        {"deleteInterForm", "record deleted", [=](const Target &t) { return dayPath + "/del/ad/" + t.record.toLatin1(); },
         [=](const Target &t) {
             return Fields{{"formName", "deleteInterForm"}, {"uid", t.uid}, {"adrId", t.record}, {"day", d}, {"url", QString::fromLatin1(dayPath)}};
         }, admins, {}},
        {"deleteInterForm", "locked month", at(lockedPath + "/del/ad/813"),
         [=](const Target &t) {
             return Fields{{"formName", "deleteInterForm"}, {"uid", t.uid}, {"adrId", "813"}, {"day", l}, {"url", QString::fromLatin1(lockedPath)}};
         }, {}, owners},
        {"planEditForm", "shift", at("/tarvo/plan"), planEdit("shift", "1", "1", midnight(planDay)), admins, {}},
        {"planEditForm", "free day", at("/tarvo/plan"), planEdit("free", "0", "0", midnight(planDay)), admins, {}},
        {"planEditForm", "deleted", at("/tarvo/plan"), planEdit("delete", "1", "1", midnight(planDay.addDays(1))), admins, {}},
        {"planEditForm", "shift in the locked month", at("/tarvo/plan"), planEdit("shift", "1", "1", midnight(lockedDay)), {}, owners},
        {"planEditForm", "deleted in the locked month", at("/tarvo/plan"), planEdit("delete", "1", "1", midnight(lockedDay)), {}, owners},
        {"planEditForm", "group that does not exist", at("/tarvo/plan"), planEdit("shift", "99", "1", midnight(planDay)), {}, owners},
        {"planEditForm", "shift that does not exist", at("/tarvo/plan"), planEdit("shift", "1", "255", midnight(planDay)), {}, owners},
        {"planEntranceForm", "all-day record", at("/tarvo/plan"), planInter("1", midnight(planDay)), admins, {}},
        {"planEntranceForm", "locked month", at("/tarvo/plan"), planInter("1", midnight(lockedDay)), {}, owners},
        {"planEntranceForm", "shift the group does not have", at("/tarvo/plan"), planInter("7", midnight(planDay)), {}, owners},
        {"orderForm", "order", catering, order({{"21", "1"}}), people, {}},
        {"orderForm", "past its deadline", catering, order({{"25", "1"}}), {}, employee},
        {"orderForm", "unpublished", catering, order({{"24", "1"}}), {}, employee},
        {"orderForm", "item that does not exist", catering, order({{"999", "1"}}), {}, employee},
        {"orderForm", "informative type", catering, order({{"27", "1"}}), {}, employee},
        {"orderForm", "another branch's menu", catering, order({{"26", "1"}}), {}, {EmployeeOwn, LimitedOwn}},
        {"orderForm", "two over the limit", catering, order({{"21", "2"}}), {}, employee},
        {"orderForm", "255", catering, order({{"21", "255"}}), {}, employee},
        {"orderForm", "two soups of a segment", catering, order({{"21", "1"}, {"22", "1"}}), {}, employee},
        {"requestForm", "new", at("/tarvo/requests/add"), request("3", n, n, "matrix"), people, {}},
        {"requestForm", "edited", [](const Target &t) { return "/tarvo/requests/" + t.request.toLatin1() + "/edit"; },
         [=](const Target &t) {
             // The seeded request keeps its day; its id goes to index 2 and its status N to index
             // 4, and the reason is what changes.
             Fields f = request("3", r, r, "edited")(t);
             f[2].second = t.request;
             f[4].second = "N";
             return f;
         }, people, {}},
        {"requestForm", "locked month", at("/tarvo/requests/add"), request("3", lockedDay.toString(Qt::ISODate), lockedDay.toString(Qt::ISODate), "locked"), {}, {EmployeeOwn, Full}},
        {"requestForm", "vacation on a Saturday", at("/tarvo/requests/add"), request("3", saturday.toString(Qt::ISODate), saturday.toString(Qt::ISODate), "saturday"), {}, employee},
        {"requestForm", "five years", at("/tarvo/requests/add"),
         request("3", n, requestDay.addYears(4).toString(Qt::ISODate), "long"), {}, employee},
        {"requestForm", "text over the column's length", at("/tarvo/requests/add"), request("3", n, n, QString(70000, QLatin1Char('x'))), {}, employee},
        {"requestStatForm", "approved", decisionPath("a"), decision("A", "ok"), admins, {}},
        {"requestStatForm", "denied", decisionPath("d"), decision("D", "no"), admins, {}},
        {"requestStatForm", "cancelled", decisionPath("s"), decision("S", "own"), people, {}},
        {"requestStatForm", "denied without a statement", decisionPath("d"), decision("D", ""), {}, {LimitedOwn}},
        {"requestStatForm", "approved in the locked month", decisionPath("a", "903"), decision("A", "ok", "903"), {}, owners},
        // The employee's own clock-in; the post names no person. A position that is no coordinate
        // is dropped, the passage stored.
        {"clockInCheck", "passage", at("/tarvo/attendance/write/check"),
         [](const Target &) { return Fields{{"iid", "1"}, {"type", "1"}}; }, {EmployeeOwn},
         {EmployeeOwn, ReadOnly, NoRight, LimitedOwn, LimitedOther, Full, NoSession, EndedSession}},
        {"clockInCheck", "position nan", at("/tarvo/attendance/write/check"), clockIn("nan"), {EmployeeOwn}, employee, {},
         "SELECT latitude IS NULL FROM inters_data WHERE uid = 101 AND tid = 50 ORDER BY id DESC LIMIT 1", "1"},
        {"clockInCheck", "position 1e309", at("/tarvo/attendance/write/check"), clockIn("1e309"), {EmployeeOwn}, employee, {},
         "SELECT latitude IS NULL FROM inters_data WHERE uid = 101 AND tid = 50 ORDER BY id DESC LIMIT 1", "1"},
        {"clockInCheck", "position 999", at("/tarvo/attendance/write/check"), clockIn("999"), {EmployeeOwn}, employee, {},
         "SELECT latitude IS NULL FROM inters_data WHERE uid = 101 AND tid = 50 ORDER BY id DESC LIMIT 1", "1"},
        // The withdrawal link of the clock-in: the employee's own web passage, not in a locked month.
        {"clockInDel", "own passage withdrawn", at("/tarvo/attendance/write/del/805"), none, {EmployeeOwn},
         {EmployeeOwn, ReadOnly, LimitedOwn, Full, NoSession, EndedSession}},
        {"clockInDel", "passage of the locked month", at("/tarvo/attendance/write/del/804"), none, {}, employee, "uzamknutý"},
        {"clockInDel", "another person's passage", at("/tarvo/attendance/write/del/806"), none, {}, employee},
        // Requests and statements keep what was typed; a NUL byte is refused with its field.
        {"requestForm", "reason kept as typed", at("/tarvo/requests/add"), request("3", n, n, "tlak <90 a >60"), people, {}, {},
         "SELECT COUNT(*) FROM requests WHERE reason = 'tlak <90 a >60'", "1"},
        {"requestForm", "NUL in the reason", at("/tarvo/requests/add"), request("3", n, n, QStringLiteral("ab") + QChar(0) + "cd"), {},
         {EmployeeOwn, LimitedOwn}, "NUL"},
        {"requestForm", "time range backwards", at("/tarvo/requests/add"),
         [=](const Target &t) {
             // Segment 2 goes with a day and a time range, here 12:00 to 10:00. A record may run
             // over midnight that way; a request may not, and the refusal has to name the field of
             // the end time.
             Fields f = request("3", n, n, "backwards")(t);
             f[8].second = "2";
             return f + Fields{{"day2", n}, {"timeFrom", "12:00"}, {"timeTo", "10:00"}};
         }, {}, {EmployeeOwn, Full}, "'Čas - do'"},
        {"requestForm", "half a day of a shift the group does not have", at("/tarvo/requests/add"),
         [=](const Target &t) {
             // Segment 1 goes with a day and half a shift. Shift 7 is one the group does not have,
             // as in the plan row above, so a valid day and person must not carry it through.
             Fields f = request("3", n, n, "half")(t);
             f[8].second = "1";
             return f + Fields{{"day1", n}, {"shift", "7_0"}, {"shiftHalf", "1"}};
         }, {}, {EmployeeOwn, Full}, "nepatrí do skupiny"},
        {"requestStatForm", "statement kept as typed", decisionPath("d"), decision("D", "tlak <90 a >60"), admins, {}, {},
         "SELECT COUNT(*) FROM requests WHERE statement = 'tlak <90 a >60'", "1"},
        // A passage's refusal says which field and why.
        {"entranceForm", "time 25:00", at(dayPath + "/add/ent"), entrance(d, "25:00"), {}, owners, "25:00"},
        {"entranceForm", "type 9", at(dayPath + "/add/ent"),
         [=](const Target &t) {
             // Only the type is wrong in an otherwise valid passage, so the alert has to name that
             // field.
             Fields f = entrance(d, "07:30")(t);
             f[4].second = "9";
             return f;
         }, {}, owners, "Typ prístupu"},
        {"entranceForm", "day not at midnight", at(dayPath + "/add/ent"), entrance(QString::number(midnight(day) + 5), "07:30"), {}, owners,
         "polnoc"},
        // A record over another one of the person: refused as the desktop refuses it.
        {"interForm", "over another record", at(dayPath + "/add/ad"), inter(d, "3", "10:30", "11:30"), {}, {LimitedOwn, Full}, "prekrýva"},
        {"interForm", "all-day record on a day with a record", at(dayPath + "/add/adf"),
         [=](const Target &t) {
             // An all-day record without times, for a shift instead. Records 811 and 812 lie on
             // that day already, so it overlaps whatever the shift's hours are.
             Fields f = inter(d, "3", "", "")(t);
             f[4].second = "1";
             return f + Fields{{"shift", "1_0"}};
         }, {}, owners, "prekrýva"},
        // A plan post must name what it does.
        {"planEditForm", "no action", at("/tarvo/plan"),
         [=](const Target &t) { return Fields{{"formName", "planEditForm"}, {"gid", "1"}, {"shift", "1"}, {"days", planDays(t.uid, midnight(planDay))}}; },
         {}, {LimitedOwn, Full}, "nič nebolo zapísané"},
        {"planEditForm", "unknown action", at("/tarvo/plan"), planEdit("x", "1", "1", midnight(planDay)), {}, {LimitedOwn, Full},
         "nič nebolo zapísané"},
        // The password form holds the desktop's rules; a change ends the user's sessions.
        {"changePass", "one character", at("/tarvo/password"), password("a"), {}, {EmployeeOwn, ReadOnly, Full}, "aspoň 4"},
        {"changePass", "the old password again", at("/tarvo/password"), password(QString()), {}, {EmployeeOwn, LimitedOwn, Full}, "iné ako staré"},
        {"changePass", "three blanks", at("/tarvo/password"), password("   "), {}, {EmployeeOwn, Full}, "prázdne"},
        {"changePass", "NUL byte", at("/tarvo/password"), password(QStringLiteral("ab") + QChar(0) + "cdef"), {}, {EmployeeOwn, Full}, "NUL"},
        {"changePass", "changed", at("/tarvo/password"), password("Nove-heslo-7"), sessions, {}},
        // Last: the language changes the session's texts.
        {"optionsForm", "language that does not exist", at("/tarvo/options"),
         [](const Target &) { return Fields{{"formName", "optionsForm"}, {"lng", "XX"}, {"applyOpt", "1"}}; }, {}, {}},
        {"optionsForm", "language", at("/tarvo/options"),
         [](const Target &) { return Fields{{"formName", "optionsForm"}, {"lng", "EN"}, {"applyOpt", "1"}}; }, sessions, {}},
    };
}

// Not const like cases(), because the row of the card file calls client(Full), which may have to
// log in. The lambdas hold `this`, so the list must not outlive the object.
QList<ReadCase> TestWebWrites::readCases()
{
    const QSet<int> sessions{EmployeeOwn, EmployeeOther, ReadOnly, NoRight, LimitedOwn, LimitedOther, Full};
    const QSet<int> employees{EmployeeOwn, EmployeeOther};
    // The sets differ by right: the read-only administrator sees the attendance of 101 but not his
    // requests, and filing a request is open to an employee or boss even when the cookie names a
    // person who is not theirs. NoRight is a valid login and appears only where a session alone is
    // enough, or on the home page.
    const QSet<int> attendance{EmployeeOwn, ReadOnly, LimitedOwn, Full};
    const QSet<int> requests{EmployeeOwn, LimitedOwn, Full};
    const QSet<int> filing{EmployeeOwn, EmployeeOther, LimitedOwn, LimitedOther, Full};
    const auto at = [](const QByteArray &p) { return [p](const Target &) { return p; }; };
    // Searches below the header bar; otherwise an employee's own name in the bar would count as
    // data shown on every page.
    const auto person = [](WebClient &, const WebResponse &r, const Target &t) { return below(r).contains(t.marker()); };
    const auto reason = [](WebClient &, const WebResponse &r, const Target &t) { return below(r).contains(t.reason()); };
    // Searches the whole page, as the menu is part of what the rows ask about. The texts are
    // markup and not words: the last row of matrix() has switched the sessions to another language
    // by the time reads() runs.
    const auto has = [](const QString &text) { return [text](WebClient &, const WebResponse &r, const Target &) { return r.text().contains(text); }; };
    // The form's fragments, never a page (the login page is one too).
    const auto found = [](WebClient &, const WebResponse &r, const Target &) {
        return r.statusLine == "HTTP/1.1 200 OK" && r.header("Cache-Control") == "no-cache";
    };
    const QByteArray dayPath = "/tarvo/attendance/detail/" + QByteArray::number(midnight(day));
    const auto request = [](const QByteArray &after) {
        return [=](const Target &t) { return "/tarvo/requests/" + t.request.toLatin1() + after; };
    };
    return {
        {"home", "the people present and absent", at("/tarvo"), {NoRight, LimitedOwn, Full}, person},
        // The menu follows the kind of session, not the rights: the pages refuse.
        {"home", "the menu offers the attendance", at("/tarvo"), sessions, has("href=\"/tarvo/attendance/read\"")},
        {"home", "the menu offers the plan", at("/tarvo"), {ReadOnly, NoRight, LimitedOwn, LimitedOther, Full}, has("href=\"/tarvo/plan\"")},
        {"home", "the menu offers the meals", at("/tarvo"), sessions, has("href=\"/tarvo/catering\"")},
        {"month", "the monthly overview", at("/tarvo/attendance/read"), attendance, person},
        {"card", "the attendance card", at("/tarvo/attendance/read/pdf"), attendance,
         [this](WebClient &web, const WebResponse &r, const Target &t) { return cardText(web, r).contains(t.marker()); }},
        {"day", "the day's passages", at(dayPath), attendance, [](WebClient &, const WebResponse &r, const Target &t) { return below(r).contains(t.passageTime()); }},
        {"dayForm", "a passage's form", [=](const Target &t) { return dayPath + "/edit/ent/" + t.passage.toLatin1(); }, {LimitedOwn, Full},
         [](WebClient &, const WebResponse &r, const Target &t) { return below(r).contains(QStringLiteral("value=\"%1\"").arg(t.passageTime())); }},
        {"clockIn", "the clock-in's types", at("/tarvo/attendance/write"), employees, has("href=\"/tarvo/attendance/write/1\"")},
        {"clockInForm", "the clock-in form", at("/tarvo/attendance/write/1"), employees, has("id=\"form_write_entrance\"")},
        {"clockInShown", "a passage shown", [](const Target &t) { return "/tarvo/attendance/write/check/" + t.passage.toLatin1(); },
         {EmployeeOwn}, has("id=\"withdrawEntrance\"")},
        {"clockInOther", "another clock-in path", at("/tarvo/attendance/write/x/y/z"), employees, has("class=\"err-text\">404")},
        {"requests", "the requests", at("/tarvo/requests"), requests, reason},
        {"requests", "the list offers Create", at("/tarvo/requests"), sessions, has("id=\"requestAdd\"")},
        {"requestDetail", "a request", request(""), requests, reason},
        {"requestEdit", "a request's form", request("/edit"), requests, reason},
        {"requestDecision", "an approval's form", request("/a"), {LimitedOwn, Full}, has("name=\"statement\"")},
        {"requestDecision", "a cancel's form", request("/s"), requests, has("name=\"statement\"")},
        {"requestNew", "a new request's form", at("/tarvo/requests/add"), filing, has("name=\"reason\"")},
        {"requestShifts", "the person's shifts", [this](const Target &t) {
             return "/tarvo/requests/shifts/" + requestDay.toString(Qt::ISODate).toLatin1() + "?uid=" + t.uid.toLatin1(); },
         attendance, found},
        {"requestInters", "the person's types", [](const Target &t) { return "/tarvo/requests/inters/" + t.uid.toLatin1(); }, requests, found},
        {"plan", "the plan's people", at("/tarvo/plan"), {ReadOnly, LimitedOwn, Full}, person},
        {"catering", "the person's orders", at("/tarvo/catering/2"), attendance, person},
        {"catering", "the orders of a posted person", at("/tarvo/catering/2"), attendance, person, {{"personUid", "$uid"}},
         {EmployeeOwn, EmployeeOther, ReadOnly, NoRight, LimitedOwn, LimitedOther, Full}},
        // A first visit opens on the items without a branch, also on a day of his branch's menu.
        {"catering", "no branch on a first visit", at("/tarvo/catering/3"), {EmployeeOwn, EmployeeOther, ReadOnly, LimitedOwn, LimitedOther, Full},
         [](WebClient &, const WebResponse &r, const Target &) {
             return r.text().contains("<option value=\"0\" selected>") && !r.text().contains("name=\"28\"");
         }},
        {"options", "the settings", at("/tarvo/options"), sessions, has("name=\"lng\"")},
        {"password", "the password form", at("/tarvo/password"), sessions, has("name=\"oldPass\"")},
        // A card is a file of the session that made it (the main administrator's, made afresh:
        // the next card of a session replaces it).
        {"file", "the main administrator's card",
         [this](const Target &) {
             // Runs when reads() asks for the path, so just before each role's request. The card
             // is then the newest one of Full's session, and a refusal of another role cannot come
             // from a card that was already replaced.
             const QByteArray location = client(Full).get("/tarvo/attendance/read/pdf").header("Location");
             return location.mid(location.indexOf("/tarvo/tmpf/"));
         }, {Full}, [](WebClient &, const WebResponse &r, const Target &) { return r.body.startsWith("%PDF"); }},
        {"logout", "the question before logging out", at("/tarvo/logout"), sessions, has("name=\"logout\"")},
        {"login", "a wrong password", at("/tarvo/login"), {}, [](WebClient &, const WebResponse &r, const Target &) { return r.statusLine.contains("302"); },
         {{"loginID", "admin"}, {"loginPwd", "wrong"}, {"wasLogin", "ok"}}, {NoSession}, true},
        {"login", "the password", at("/tarvo/login"), {NoSession}, [](WebClient &, const WebResponse &r, const Target &) { return r.statusLine.contains("302"); },
         {{"loginID", "admin"}, {"loginPwd", "Admin-1"}, {"wasLogin", "ok"}}, {NoSession}, true},
    };
}

// Each path stands beside the route name that everyRouteHasRows() looks up. The daily kinds take a
// full date, the monthly ones year and month. The monthly attendance asks for the locked month,
// the one that got its atten_month rows in initTestCase(); the other monthly kinds take the month
// of the open day.
QList<QPair<QString, QByteArray>> TestWebWrites::apiReadPaths() const
{
    const QByteArray d = day.toString(Qt::ISODate).toLatin1();
    const QByteArray m = day.toString(QStringLiteral("yyyy-MM")).toLatin1();
    const QByteArray locked = lockedDay.toString(QStringLiteral("yyyy-MM")).toLatin1();
    return {{"ravlo:attendance/daily", "/ravlo/attendance/daily/" + d}, {"ravlo:attendance/monthly", "/ravlo/attendance/monthly/" + locked},
            {"ravlo:work/daily", "/ravlo/work/daily/" + d}, {"ravlo:work/monthly", "/ravlo/work/monthly/" + m},
            {"ravlo:report/daily", "/ravlo/report/daily/" + d}, {"ravlo:report/monthly", "/ravlo/report/monthly/" + m},
            {"ravlo:report/daily-detailed", "/ravlo/report/daily-detailed/" + d},
            {"ravlo:report/monthly-detailed", "/ravlo/report/monthly-detailed/" + m}};
}

// Compares both ways. A route of a dispatcher without a row means something untested was added; a
// row without a route means one was renamed or removed, and its rows would go on passing as
// refusals of a path that leads nowhere.
void TestWebWrites::everyRouteHasRows()
{
    // The routes as the dispatchers have them: the forms, the paths, the JSON API's endpoints and
    // kinds, the job API's commands.
    QStringList routes;
    for (const WebWriteRoute &r : WebRoutes::writes())
        routes << QLatin1String(r.formName);
    for (const WebPageRoute &r : WebRoutes::pages())
        routes << QLatin1String(r.name);
    ControllerFactory endpoints;
    for (const QString &r : endpoints.routes())
        routes << QStringLiteral("ravlo:") + r;
    for (const KalvetService::Command &c : KalvetService::commands())
        routes << QStringLiteral("attcal:") + QLatin1String(c.name);
    // A set, since many rows share a route: one row is enough to count it as covered, so this does
    // not say that each role or edge case of the route has one.
    QSet<QString> covered;
    for (const Case &c : cases())
        covered.insert(c.route);
    for (const ReadCase &c : readCases())
        covered.insert(c.route);
    for (const auto &p : apiReadPaths())
        covered.insert(p.first);
    for (const QString &r : jobRoutes())
        covered.insert(r);
    for (const QString &r : qAsConst(routes))
        QVERIFY2(covered.contains(r), qPrintable(QStringLiteral("the route %1 has no rows in the matrix").arg(r)));
    for (const QString &name : qAsConst(covered))
        QVERIFY2(routes.contains(name), qPrintable(QStringLiteral("%1 is not a route of the dispatchers").arg(name)));
    qInfo("%d routes: %d forms, %d paths, %d of the JSON API, %d of the job API", int(routes.size()), int(WebRoutes::writes().size()),
          int(WebRoutes::pages().size()), int(endpoints.routes().size()), int(KalvetService::commands().size()));
}

// Asks each row as each of its roles and checks two things: that the data appears exactly for the
// roles in `shows`, and that the database stays as it was. Faults are collected and reported at
// the end, so that one run shows them all.
void TestWebWrites::reads()
{
    // Once is enough, unlike in matrix(): a read must not write, and one that does is a fault,
    // after which the state is put back below. The last post of matrix() may have left a change
    // behind.
    QVERIFY(restore());
    QStringList failures;
    QMap<QString, int> asked, failed;
    int count = 0;
    for (const ReadCase &c : readCases()) {
        QList<int> roles = c.roles;
        if (roles.isEmpty())
            for (int i = 0; i < RoleCount; ++i)
                roles << i;
        for (const int role : roles) {
            const Target target = targetOf(role);
            WebClient fresh(fixture.port);
            WebClient &web = c.freshClient ? fresh : client(role);
            // Asks for the target's person. For the roles aimed at 105 this is a person they may
            // not see, and the cookie must not open his data to them.
            web.cookies["personUid"] = target.uid.toLatin1();
            // Taken before the first digest because the path of the card file sends a request of
            // its own.
            const QByteArray path = c.path(target);
            const QByteArray before = digest();
            WebResponse r;
            if (c.fields.isEmpty()) {
                r = web.get(path);
            } else {
                Fields fields = c.fields;
                for (auto &f : fields)
                    f.second.replace(QLatin1String("$uid"), target.uid);
                // The login rows run on a new client and post without a token. For the others, the
                // GET that fetches it falls between the two digests and so must not write either.
                if (!c.freshClient)
                    fields.prepend({QStringLiteral("csrf"), csrfOf(web.get(path))});
                r = web.post(path, fields);
            }
            // Evaluated before the second digest, because the card row fetches the PDF here: that
            // request must not write either.
            const bool shown = c.shown(web, r, target);
            QString fault;
            // A write is reported ahead of a wrong page, since it is the graver fault and only one
            // is kept for each read.
            if (digest() != before)
                fault = QStringLiteral("a read wrote");
            else if (shown != c.shows.contains(role))
                fault = shown ? QStringLiteral("showed what the role may not see") : QStringLiteral("did not show what the role may see");
            if (qEnvironmentVariableIsSet("TARVO_WEBWRITES_TRACE"))
                qInfo("read %s / %s / %s: %s", qPrintable(c.route), qPrintable(c.name), roleNames[role], shown ? "shown" : "not shown");
            ++asked[c.route];
            ++count;
            if (!fault.isEmpty()) {
                ++failed[c.route];
                failures << QStringLiteral("%1 / %2 / %3: %4 {%5}").arg(c.route, c.name, QLatin1String(roleNames[role]), fault,
                                                                     QString::fromLatin1(r.statusLine));
                QVERIFY(restore());
            }
        }
    }
    for (auto it = asked.cbegin(); it != asked.cend(); ++it)
        qInfo("%-20s %3d reads, %3d faults", qPrintable(it.key()), it.value(), failed.value(it.key()));
    qInfo("%d routes read, %d cases, %d reads", int(asked.size()), int(readCases().size()), count);
    for (const QString &f : failures)
        qWarning("%s", qPrintable(f));
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 of %2 reads failed").arg(failures.size()).arg(count)));
}

void TestWebWrites::apiReads()
{
    // Every endpoint and kind of the JSON API as each administrator's key: his people only.
    QStringList failures;
    int count = 0;
    const QSet<int> shows{ReadOnly, LimitedOwn, Full};
    for (const auto &[route, path] : apiReadPaths()) {
        for (const int role : {EmployeeOwn, ReadOnly, NoRight, LimitedOwn, LimitedOther, Full, NoSession}) {
            // The path is the same for all keys; the target only decides which name is looked for.
            // LimitedOwn and LimitedOther send the same key to the same address, and the answer
            // has to contain Jan101 but not Oto105.
            const Target target = targetOf(role);
            const QByteArray key = apiKeys.value(role);
            const WebResponse r = WebClient::parse(VirtoProcess::exchange(
                fixture.port, "GET " + path + " HTTP/1.1\r\nHost: localhost\r\n" + (key.isEmpty() ? QByteArray() : "X-TARVO-AID: " + key + "\r\n")
                                  + "\r\n"));
            const bool shown = r.body.contains(target.marker().toUtf8());
            ++count;
            if (shown != shows.contains(role))
                failures << QStringLiteral("%1 / %2: %3 {%4}").arg(route, QLatin1String(roleNames[role]),
                                                                  shown ? "showed what the key may not see" : "did not show what the key may see",
                                                                  QString::fromUtf8(r.raw.left(300)));
        }
    }
    qInfo("%d JSON API routes, %d reads", int(apiReadPaths().size()), count);
    for (const QString &f : failures)
        qWarning("%s", qPrintable(f));
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 of %2 reads failed").arg(failures.size()).arg(count)));
}

// Posts each case as each of its roles and judges three things together: whether the tables
// changed, what the page said, and, for some rows, what was stored. An allowed post has to write
// and report it; a refused one has to leave the tables alone, report no success and give a reason.
// Faults are collected, so that one run lists them all.
void TestWebWrites::matrix()
{
    QStringList failures;
    QMap<QString, int> posts, failed;
    QSet<int> rolesUsed;
    for (const Case &c : cases()) {
        QList<int> roles = c.roles;
        if (roles.isEmpty())
            for (int i = 0; i < RoleCount; ++i)
                roles << i;
        for (const int role : roles) {
            rolesUsed.insert(role);
            // Before every post, and before client(): after a changed password the role logs in
            // afresh, with the old password that is only valid once it has been put back.
            QVERIFY2(restore(), "the database was not restored");
            const Target target = targetOf(role);
            WebClient &web = client(role);
            web.cookies["personUid"] = target.uid.toLatin1();
            const QByteArray path = c.path(target);
            Fields fields = c.fields(target);
            if (c.route == QLatin1String("changePass")) {
                // The role's own old password; no new one given means the old one again.
                const QString old = logins.value(role).second;
                fields.prepend({QStringLiteral("oldPass"), old});
                // isNull() and not isEmpty(): only password(QString()) asks for the old password,
                // whereas a row with an empty but non-null text would be posted as it is.
                for (auto &f : fields)
                    if ((f.first == QLatin1String("newPass") || f.first == QLatin1String("newPass2")) && f.second.isNull())
                        f.second = old;
            }
            // The token comes from the page the form is posted to, with the same client, so from
            // the same session. A refusal should then come from the right or the data and not from
            // a missing token.
            fields.prepend({QStringLiteral("csrf"), csrfOf(web.get(path))});
            // Taken after the GET for the token, so that the comparison covers the post alone.
            const QByteArray before = digest();
            const WebResponse r = web.post(path, fields);
            const QByteArray after = digest();
            const QString text = r.text();
            const bool wrote = before != after;
            QStringList said;
            for (const QString &s : successTexts)
                if (text.contains(s))
                    said << s;
            // The page's alerts: a refusal carries one that is not a success.
            QStringList alerts;
            // Takes what stands between the alert's close button and the next closing div, across
            // line breaks. simplified() folds the white space, which the exact comparison with
            // failureTexts below needs.
            QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("role=\"alert\">.*?</button>(.*?)</div>"),
                                                                    QRegularExpression::DotMatchesEverythingOption).globalMatch(text);
            while (it.hasNext())
                alerts << it.next().captured(1).simplified();
            // Being sent to the login form or a 4xx status is reason enough. Otherwise one alert
            // must be neither a success nor one of the bare failure texts: a page that says only
            // "Prístup sa nepodarilo zmazať!" gives no reason and is a fault.
            bool reason = text.contains(QLatin1String("name=\"loginID\"")) || r.statusLine.startsWith("HTTP/1.1 4");
            for (const QString &a : alerts)
                reason = reason || (!failureTexts.contains(a)
                                    && std::none_of(successTexts.cbegin(), successTexts.cend(), [&a](const QString &s) { return a.contains(s); }));
            // The order of the branches decides which fault is reported. For an allowed role the
            // stored value is checked only if the post wrote and said so. For the others a missing
            // `expect` text counts only if nothing was written, so that a write that should have
            // been refused is always reported as such; a matching text still goes through the
            // later branches.
            QString fault;
            if (c.allowed.contains(role)) {
                // The clock-in and the password form answer with the way to the next page.
                if (!wrote || (said.isEmpty() && !r.statusLine.startsWith("HTTP/1.1 302")))
                    fault = QStringLiteral("allowed, but %1 and said [%2]").arg(wrote ? "wrote" : "wrote nothing", said.join(", "));
                else if (!c.checkSql.isEmpty() && QString::number(TestDb::scalar(db, c.checkSql)) != c.checkValue)
                    fault = QStringLiteral("stored other than typed: %1 gives %2").arg(c.checkSql).arg(TestDb::scalar(db, c.checkSql));
            } else if (!c.expect.isEmpty() && !wrote && !text.contains(c.expect)) {
                fault = QStringLiteral("refused without saying \"%1\"").arg(c.expect);
            } else if (wrote) {
                fault = QStringLiteral("wrote what it should refuse (said [%1])").arg(said.join(", "));
            } else if (!said.isEmpty()) {
                fault = QStringLiteral("refused, but said [%1]").arg(said.join(", "));
            } else if (!reason) {
                fault = QStringLiteral("refused without a reason");
            }
            // mid(9) drops "HTTP/1.1 ", so a report shows 200 OK, for example, followed by the
            // page's alerts.
            if (!fault.isEmpty())
                fault += QStringLiteral(" {%1: %2}").arg(QString::fromLatin1(r.statusLine.mid(9)), alerts.join(QStringLiteral(" | ")).left(240));
            if (qEnvironmentVariableIsSet("TARVO_WEBWRITES_TRACE"))
                qInfo("%s / %s / %s: %s%s {%s}", qPrintable(c.route), qPrintable(c.name), roleNames[role], wrote ? "wrote" : "unchanged",
                      qPrintable(said.isEmpty() ? QString() : QStringLiteral(", said ") + said.join(QStringLiteral(", "))),
                      qPrintable(alerts.join(QStringLiteral(" | ")).left(200)));
            if (!fault.isEmpty() && qEnvironmentVariableIsSet("TARVO_WEBWRITES_DUMP")) {
                // TARVO_WEBWRITES_DUMP names a directory that has to exist, as opening a file does
                // not create it. The role goes in as its number: "time range backwards" posted by
                // EmployeeOwn lands in requestForm-0-time range b.html.
                QFile dump(QStringLiteral("%1/%2-%3-%4.html").arg(qEnvironmentVariable("TARVO_WEBWRITES_DUMP"), c.route).arg(role).arg(c.name.left(12)));
                if (dump.open(QIODevice::WriteOnly))
                    dump.write(r.body);
            }
            // A changed password ended every session of the login.
            if (r.header("Location").endsWith("m=pass"))
                forget(role);
            const QString key = c.route;
            ++posts[key];
            if (!fault.isEmpty()) {
                ++failed[key];
                failures << QStringLiteral("%1 / %2 / %3: %4").arg(c.route, c.name, QLatin1String(roleNames[role]), fault);
            }
        }
    }
    int total = 0;
    for (auto it = posts.cbegin(); it != posts.cend(); ++it) {
        qInfo("%-20s %3d posts, %3d faults", qPrintable(it.key()), it.value(), failed.value(it.key()));
        total += it.value();
    }
    qInfo("%d routes, %d roles, %d cases, %d posts", int(posts.size()), int(rolesUsed.size()), int(cases().size()), total);
    for (const QString &f : failures)
        qWarning("%s", qPrintable(f));
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 of %2 posts failed").arg(failures.size()).arg(total)));
}

// Starts with what must leave the database untouched and compares the whole digest after it. Only
// then are jobs added, since a recalculation is allowed to write; from there on just the rows of
// the locked month are held against their earlier state.
void TestWebWrites::apiWrites()
{
    QVERIFY(restore());
    // The JSON API writes nothing: any method but GET is refused first, whatever the key.
    const QList<QByteArray> keys{QByteArray(), "X-TARVO-AID: no-such-key\r\n", "X-TARVO-AID: " + adminKey + "\r\n"};
    for (const QByteArray &method : {QByteArray("POST"), QByteArray("PUT"), QByteArray("DELETE")}) {
        for (const QByteArray &path : {QByteArray("/ravlo/attendance/daily/0"), QByteArray("/ravlo/work/monthly/0"),
                                       QByteArray("/ravlo/report/daily-detailed/0"), QByteArray("/ravlo/info")}) {
            for (const QByteArray &key : keys) {
                const QByteArray body = "{\"uid\": 101}";
                const WebResponse r = WebClient::parse(VirtoProcess::exchange(
                    fixture.port, method + ' ' + path + " HTTP/1.1\r\nHost: localhost\r\n" + key
                                      + "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size())
                                      + "\r\n\r\n" + body));
                const QByteArray where = method + ' ' + path + " with " + (key.isEmpty() ? "no key" : key.trimmed());
                QVERIFY2(r.statusLine == "HTTP/1.1 405 Method Not Allowed", where + ": " + r.statusLine);
                QVERIFY2(r.body.contains("100002"), where + ": " + r.body);
            }
        }
    }
    QCOMPARE(digest(), baseline);

    // The job API: no job without the credential; a recalculation asked from a day of the locked
    // month leaves that month as the closure left it.
    const QByteArray credential = "Authorization: ZELAC " + QByteArray("jobs@example.com").toBase64() + ':' + jobKey + "\r\n";
    const QByteArray from = QByteArray::number(midnight(lockedDay));
    QVERIFY(VirtoProcess::get(fixture.port, "/attcal/add/101/3/" + from).startsWith("HTTP/1.1 401"));
    const QString lockedRows = QStringLiteral("SELECT uid, `date`, fond, work, ok, `lock`, entry, `leave` FROM atten WHERE `lock` > 0 ORDER BY uid, `date`");
    // Gives each row as one text with its columns joined by a bar, so that QCOMPARE on two lists
    // points to the first row that differs.
    const auto rows = [this](const QString &sql) {
        QStringList out;
        QSqlQuery q(db);
        if (!q.exec(sql))
            return QStringList{QStringLiteral("failed")};
        while (q.next()) {
            QStringList row;
            for (int c = 0; c < q.record().count(); ++c)
                row << q.value(c).toString();
            out << row.join(QLatin1Char('|'));
        }
        return out;
    };
    // All records that start in the locked month, with their deletion mark, from its first
    // midnight up to but without that of the next month. A record that the recalculation replaced
    // would show by its id even if its times were the same.
    const QString lockedRecords = QStringLiteral("SELECT id, uid, iid, `from`, duration, man, del FROM atten_data WHERE `from` >= %1 AND `from` < %2 ORDER BY id")
                                      .arg(midnight(QDate(lockedDay.year(), lockedDay.month(), 1)))
                                      .arg(midnight(QDate(lockedDay.year(), lockedDay.month(), 1).addMonths(1)));
    // Read before the job is added, as it may start at once.
    const QStringList atten = rows(lockedRows), records = rows(lockedRecords);
    const QByteArray added = VirtoProcess::addJob(fixture.port, "/attcal/add/101/3/" + from, credential);
    QVERIFY2(added.startsWith("HTTP/1.1 201"), added.constData());
    const QByteArray job = QByteArray::number(QJsonDocument::fromJson(WebClient::parse(added).body).object().value("res").toInt());
    // Waits up to 60 s for the job's finished time. Without this the comparisons below could run
    // before the recalculation and would pass without having tested anything.
    QTRY_VERIFY_WITH_TIMEOUT(QJsonDocument::fromJson(WebClient::parse(VirtoProcess::get(fixture.port, "/attcal/get/" + job, credential)).body)
                                 .object().value("res").toObject().value("finished").toInteger() != 0, 60000);
    QCOMPARE(rows(lockedRows), atten);
    QCOMPARE(rows(lockedRecords), records);

    // The job API's rows: a job only with the credential and of a kind and time that exist; a
    // job's answer carries no token.
    struct JobCase { QString route, name; QByteArray path; bool credentialed; QByteArray status; };
    // The status is compared as a prefix, so "20" takes 200 as well as 201. The kind
    // 9223372036854775808 is one more than a signed 64-bit integer holds, and 1e309 is beyond a
    // double; neither may wrap around or turn into some usable value. The rows with `job` need the
    // id from above, so the list is built only now.
    const QList<JobCase> jobs{
        {"attcal:add", "without the credential", "/attcal/add/101/3/" + from, false, "401"},
        {"attcal:add", "a person's job", "/attcal/add/101/3/" + from, true, "20"},
        {"attcal:add", "a kind that does not exist", "/attcal/add/201/9/0", true, "400"},
        {"attcal:add", "a kind of -1", "/attcal/add/201/-1/0", true, "400"},
        {"attcal:add", "a kind of 2^63", "/attcal/add/201/9223372036854775808/0", true, "400"},
        {"attcal:add", "a time of NaN", "/attcal/add/201/3/NaN", true, "400"},
        {"attcal:add", "a time of 1e309", "/attcal/add/201/3/1e309", true, "400"},
        {"attcal:get", "without the credential", "/attcal/get/" + job, false, "401"},
        {"attcal:get", "the job", "/attcal/get/" + job, true, "200"},
    };
    QStringList failures;
    for (const JobCase &j : jobs) {
        const QByteArray answer = j.credentialed ? VirtoProcess::get(fixture.port, j.path, credential) : VirtoProcess::get(fixture.port, j.path);
        const WebResponse r = WebClient::parse(answer);
        if (!r.statusLine.startsWith("HTTP/1.1 " + j.status))
            failures << QStringLiteral("%1 / %2: %3").arg(j.route, j.name, QString::fromLatin1(r.statusLine));
        // Looked for in every answer, also the refusals, and under its JSON name, whatever the
        // value.
        if (r.body.contains("\"token\""))
            failures << QStringLiteral("%1 / %2: the answer carries the token").arg(j.route, j.name);
    }
    qInfo("%d job API routes, %d rows", int(jobRoutes().size()), int(jobs.size()));
    for (const QString &f : failures)
        qWarning("%s", qPrintable(f));
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 of %2 job API rows failed").arg(failures.size()).arg(jobs.size())));
}

// Two posts sent at once, each from its own client with its form token fetched before.
static QPair<WebResponse, WebResponse> together(WebClient &a, const QByteArray &pathA, const Fields &fieldsA,
                                                WebClient &b, const QByteArray &pathB, const Fields &fieldsB)
{
    Fields fa = fieldsA, fb = fieldsB;
    // Both tokens are fetched one after the other before the threads start, so that only the posts
    // themselves race.
    fa.prepend({QStringLiteral("csrf"), csrfOf(a.get(pathA))});
    fb.prepend({QStringLiteral("csrf"), csrfOf(b.get(pathB))});
    // Each thread counts itself in and then spins until the other has done so too. Without this
    // the first post could be over before the second thread has started.
    std::atomic<int> ready{0};
    WebResponse ra, rb;
    // Each thread uses its own client and writes its own result, so `a` and `b` must be two
    // objects. The results are read only after both joins, which also keep the captured references
    // alive long enough.
    std::thread ta([&] { ++ready; while (ready < 2) {} ra = a.post(pathA, fa); });
    std::thread tb([&] { ++ready; while (ready < 2) {} rb = b.post(pathB, fb); });
    ta.join();
    tb.join();
    return {ra, rb};
}

// Three races, each from the start state, in three rounds, because the order in which two posts
// arrive changes from run to run. Either order is accepted; what is checked is that the rows left
// behind fit together.
void TestWebWrites::concurrentPosts()
{
    const QString d = QString::number(midnight(day));
    const QByteArray dayPath = "/tarvo/attendance/detail/" + d.toLatin1();
    const QString r = requestDay.toString(Qt::ISODate);
    // At least three days after requestDay, so the edited request moves to a day other than the
    // seeded one. The last check needs the two days apart to see where the leave was booked.
    const QString later = weekdayFrom(requestDay.addDays(3)).toString(Qt::ISODate);
    QStringList failures;
    for (int round = 0; round < 3; ++round) {
        // One passage corrected by two administrators: one live passage in its place.
        QVERIFY(restore());
        WebClient &boss = client(LimitedOwn), &admin = client(Full);
        const auto correction = [&](const QString &time) {
            return Fields{{"formName", "entranceForm"}, {"uid", "101"}, {"entId", "801"}, {"iid", "1"}, {"type", "1"},
                          {"day", d}, {"time", time}, {"url", QString::fromLatin1(dayPath)}};
        };
        together(boss, dayPath + "/edit/ent/801", correction("08:00"), admin, dayPath + "/edit/ent/801", correction("08:15"));
        // Counts passages with tid 0 over the whole day. The web passage 805 of the same person
        // and day has tid 50 and stays out. Two live passages would mean that each correction had
        // put its own in place of 801; none, that both had taken it away.
        const qint64 live = TestDb::scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 101 AND tid = 0 AND del = 0 AND `date` BETWEEN ? AND ?",
                                           {midnight(day), midnight(day) + 86399});
        if (live != 1)
            failures << QStringLiteral("round %1: one passage corrected twice at once: %2 live passages").arg(round).arg(live);

        // The same request sent twice at once: stored once.
        QVERIFY(restore());
        WebClient &employee = client(EmployeeOwn);
        // A second browser with the same cookies, so both posts belong to one session, as with a
        // form sent twice. It is an object of its own because together() needs one client for each
        // thread.
        WebClient twice(fixture.port);
        twice.cookies = employee.cookies;
        const Fields filed{{"formName", "requestForm"}, {"url", "/tarvo/requests/"}, {"rid", "0"}, {"aid", "0"}, {"status", ""},
                           {"type", "1"}, {"uid", "101"}, {"iid", "3"}, {"segment", "0"}, {"dateFrom", later}, {"dateTo", later},
                           {"reason", "twice"}};
        together(employee, "/tarvo/requests/add", filed, twice, "/tarvo/requests/add", filed);
        // No seeded request has this reason and restore() has just run, so the count starts at 0.
        const qint64 stored = TestDb::scalar(db, "SELECT COUNT(*) FROM requests WHERE reason = 'twice'");
        if (stored != 1)
            failures << QStringLiteral("round %1: the same request sent twice at once: stored %2 times").arg(round).arg(stored);

        // An employee's edit and the approval of the same request: the leave booked where the
        // request ends.
        QVERIFY(restore());
        const Fields edit{{"formName", "requestForm"}, {"url", "/tarvo/requests/"}, {"rid", "900"}, {"aid", "0"}, {"status", "N"},
                          {"type", "1"}, {"uid", "101"}, {"iid", "3"}, {"segment", "0"}, {"dateFrom", later}, {"dateTo", later},
                          {"reason", "edited"}};
        const Fields approval{{"formName", "requestStatForm"}, {"url", "/tarvo/requests/900"}, {"rid", "900"},
                              {"status", "A"}, {"statement", "ok"}, {"emails", ""}};
        together(employee, "/tarvo/requests/900/edit", edit, boss, "/tarvo/requests/900/a", approval);
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT status, `from` FROM requests WHERE rid = 900")) && q.next());
        const QString status = q.value(0).toString();
        const qint64 from = q.value(1).toLongLong();
        const qint64 booked = TestDb::scalar(db, "SELECT COUNT(*) FROM atten_data WHERE request = 900 AND del = 0");
        // Of the leave rows of request 900, those that start on the day the request begins now. If
        // this is less than `booked`, leave was left on another day.
        const qint64 bookedThere = TestDb::scalar(db, "SELECT COUNT(*) FROM atten_data WHERE request = 900 AND del = 0 AND `from` BETWEEN ? AND ?",
                                                  {from, from + 86399});
        // An approved request must have leave rows, and all of them on its own day; any other
        // status must have none. If the approval books requestDay and the edit then moves the
        // request while it stays approved, booked is 1 and bookedThere 0, which is reported.
        if ((status == QLatin1String("A") && (booked == 0 || bookedThere != booked)) || (status != QLatin1String("A") && booked != 0))
            failures << QStringLiteral("round %1: edit and approval at once: request %2 from %3, %4 leave rows (%5 on its day)")
                            .arg(round).arg(status).arg(QDateTime::fromSecsSinceEpoch(from).date().toString(Qt::ISODate)).arg(booked).arg(bookedThere);
    }
    for (const QString &f : failures)
        qWarning("%s", qPrintable(f));
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 concurrent rounds failed").arg(failures.size())));
}

QTEST_GUILESS_MAIN(TestWebWrites)
#include "tst_webwrites.moc"
