// The day detail's forms in the running service: passages and interruption records added,
// corrected and deleted, with the rights of the person's administrators.
#include "testdatabase.h"
#include "webclient.h"
#include "webfixture.h"

#include <atomic>

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QtTest>

namespace {

// Takes the token from the hidden field of a form, where it stands as 64 hexadecimal digits. A
// page without such a form still carries the token in its logout link, which is the second place
// tried. If neither matches, captured(1) of the failed match is a null string, so the caller posts
// an empty token and gets no error here.
QString csrfOf(const WebResponse &r)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("name=\"csrf\" value=\"([0-9a-f]{64})\"")).match(r.text());
    if (m.hasMatch())
        return m.captured(1);
    return QRegularExpression(QStringLiteral("logout\\?t=([0-9a-f]{64})")).match(r.text()).captured(1);
}

// Local midnight two days back in epoch seconds, worked out once when the program loads. The tests
// express clock times as offsets from it: 07:30 is day + 27000 and 22:00 is day + 79200.
const qint64 day = QDate::currentDate().addDays(-2).startOfDay().toSecsSinceEpoch();

// The rest must bring its own leading slash: "/add/ent" is simply put after the day's number.
// Without an argument the result is the day page itself, which send() also uses to fetch a token
// and to name the page that follows a form.
QByteArray dayPath(const QByteArray &rest = QByteArray())
{
    return "/tarvo/attendance/detail/" + QByteArray::number(day) + rest;
}

using Fields = QList<QPair<QString, QString>>;

// The service recalculates the person after a passage: a statement of the test that meets that
// work is tried again after a deadlock.
bool execRetried(QSqlDatabase &db, const char *sql, const QVariantList &binds = {})
{
    // MySQL reports a deadlock as 1213 and a lock wait timeout as 1205. Only these two are worth
    // another attempt, up to 20 with a pause of 100 ms after each. With any other code the loop
    // ends at once, so a faulty statement fails quickly and its text is logged. The query is
    // prepared and bound afresh on each attempt. The statement passes through fromLatin1, so it
    // should stay plain ASCII and bring other text in as bound values.
    QSqlError error;
    for (int attempt = 0; attempt < 20; ++attempt) {
        QSqlQuery q(db);
        q.prepare(QString::fromLatin1(sql));
        for (const QVariant &v : binds)
            q.addBindValue(v);
        if (q.exec())
            return true;
        error = q.lastError();
        const QString code = error.nativeErrorCode();
        if (code != QLatin1String("1213") && code != QLatin1String("1205"))
            break;
        QTest::qWait(100);
    }
    qWarning("%s: %s", sql, qPrintable(error.text()));
    return false;
}

// The first day of the month before last: a month the closure has locked in the guard's cases.
const qint64 lockedDay = [] {
    // addMonths() shortens the day where the target month is too short, so 30 April gives the last
    // day of February; the next line then puts the day to 1. The result is 1 February, in the same
    // epoch seconds as the other day constants.
    const QDate d = QDate::currentDate().addMonths(-2);
    return QDate(d.year(), d.month(), 1).startOfDay().toSecsSinceEpoch();
}();

// Every passage, every manual record and every plan row: what a refused post must leave as it is.
QStringList written(QSqlDatabase &db)
{
    // The ORDER BY clauses give two snapshots the same order, so the lists can be compared as they
    // are. The del column is part of each query, because a passage or record is deleted by setting
    // it and the row count would stay the same. From atten_data only the rows with man = 1 are
    // taken, so other rows of that table do not make a comparison fail.
    return tableRows(db, {"SELECT id, uid, iid, type, `date`, del, aid FROM inters_data ORDER BY id",
                          "SELECT id, uid, iid, `from`, duration, del, `lock` FROM atten_data WHERE man = 1 ORDER BY id",
                          "SELECT uid, day, shift, fond, del FROM plan ORDER BY uid, day"});
}

// A failed check's account: the page's alerts and the person's passages.
QString shown(QSqlDatabase &db, const WebResponse &r)
{
    // The pattern is not greedy and lets the dot match line breaks, so each alert runs to the
    // first closing div. The tags inside are then cut out and runs of white space collapsed, which
    // leaves one readable line for each alert.
    QStringList alerts;
    const QRegularExpression alert(QStringLiteral("<div class=\"alert [^\"]*\"[^>]*>(.*?)</div>"),
                                   QRegularExpression::DotMatchesEverythingOption);
    for (auto it = alert.globalMatch(r.text()); it.hasNext();)
        alerts << it.next().captured(1).remove(QRegularExpression(QStringLiteral("<[^>]*>"))).simplified();
    return QStringLiteral("alerts: %1\npassages (id, iid, type, aid, tid, date, created, del, description, face):\n%2")
        .arg(alerts.join(QStringLiteral(" | ")),
             tableRows(db, {"SELECT id, iid, type, aid, tid, `date`, created, del, description, face FROM inters_data "
                            "WHERE uid = 101 ORDER BY id"})
                 .join(QLatin1Char('\n')));
}

} // namespace

// The slots share one running service, one database and mostly person 101, and Qt Test runs them
// in the order they are declared here. A test therefore removes or restores what would disturb the
// next one, and a new test has to do the same. Only deletedPassageAsksNoJob() starts a service of
// its own. A slot ending in _data fills the table of rows for the slot of the same name, which
// then runs once for each row.
class TestWebDayForms : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void formsNeedTheEditRight_data();
    void formsNeedTheEditRight();
    void formPageTitles_data();
    void formPageTitles();
    void passageAddedCorrectedDeleted();
    void interruptionRecords();
    void allDayInterruption();
    void writesRefusedWriteNothing_data();
    void writesRefusedWriteNothing();
    void correctionsAtOnceLeaveOnePassage();
    void recordWrittenMeanwhileIsSeen();
    void refusalInThePageLanguage_data();
    void refusalInThePageLanguage();
    void formsShowNoSlovak();
    void formDatesInThePageLanguage_data();
    void formDatesInThePageLanguage();
    void deletedPassageAsksNoJob();

private:
    WebResponse login(WebClient &c, const QString &id, const QString &pass);
    WebResponse send(WebClient &c, const QByteArray &path, Fields fields);
    WebFixture fixture;
    // A handle to the connection the fixture opened, not a second connection: copies of a
    // QSqlDatabase share one. It belongs to the thread of the tests, so the threads started
    // further down do not touch it.
    QSqlDatabase db;
    quint16 port = 0;
};

// Without a database the whole test program is skipped, but only if the fixture's message begins
// with "no test database" and the surroundings do not demand one. Any other start error fails, so
// a service that does not come up cannot pass for a missing database.
void TestWebDayForms::initTestCase()
{
    QString error;
    if (!fixture.start(QStringLiteral("web_dayforms"), &error)) {
        if (!TestDb::mustHaveDatabase() && error.startsWith(QLatin1String("no test database")))
            QSKIP(qPrintable(error));
        QFAIL(qPrintable(error));
    }
    db = fixture.db;
    port = fixture.port;
}

void TestWebDayForms::cleanupTestCase()
{
    if (QTest::currentTestFailed())
        qInfo().noquote() << fixture.service.log().right(4000);
    fixture.stop();
}

// Returns the answer to the login post itself, and the callers check it for the 302 redirect. The
// cookie is set whatever the outcome, so that the requests that follow carry person 101, whose
// days all the tests open.
WebResponse TestWebDayForms::login(WebClient &c, const QString &id, const QString &pass)
{
    const WebResponse r = c.post("/tarvo/login", {{"loginID", id}, {"loginPwd", pass}, {"wasLogin", "ok"}});
    c.cookies["personUid"] = "101";
    return r;
}

// Each call first loads the day page for a current token, so a post through here costs two
// requests. The fields are taken by value, since the token is put in front of them and the return
// page behind. Tests that need the token before a certain moment, such as the one with two posts
// at once, build their fields by hand.
WebResponse TestWebDayForms::send(WebClient &c, const QByteArray &path, Fields fields)
{
    fields.prepend({QStringLiteral("csrf"), csrfOf(c.get(dayPath()))});
    // As the forms post it: the day page follows a form that succeeded.
    fields.append({QStringLiteral("url"), QString::fromLatin1(dayPath())});
    return c.post(path, fields);
}

// All three accounts can log in; they differ only in whether the forms are offered and accepted.
// The password column belongs to the fixture's accounts.
void TestWebDayForms::formsNeedTheEditRight_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("employee") << "1001" << "emp-pass1" << false;
    QTest::newRow("read-only administrator") << "reader" << "Reader-1" << false;
    QTest::newRow("responsible administrator") << "boss" << "Secret-1" << true;
}

void TestWebDayForms::formsNeedTheEditRight()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(bool, allowed);
    WebClient c(port);
    // The fetched variable named login hides the method of that name, hence the explicit this.
    QCOMPARE(this->login(c, login, password).statusLine, QByteArray("HTTP/1.1 302 Found"));
    QCOMPARE(c.get(dayPath()).text().contains("id=\"addEntrance\""), allowed);
    for (const QByteArray &form : {QByteArray("/add/ent"), QByteArray("/add/ad"), QByteArray("/add/adf")}) {
        const WebResponse r = c.get(dayPath(form));
        QCOMPARE(r.text().contains("name=\"formName\""), allowed);
        if (!allowed)
            QVERIFY(r.text().contains("Na zobrazenie tejto stránky nemáte dostatočné oprávnenia!"));
    }
    // Posting a new passage or record directly changes nothing without the right.
    const qint64 before = TestDb::scalar(db, "SELECT COUNT(*) FROM inters_data") + TestDb::scalar(db, "SELECT COUNT(*) FROM atten_data");
    // The posts go out for each account, also for those that were shown no form. Their day page
    // still yields a token through the logout link, so the refusal is tested with a token from the
    // session and not with an empty one.
    send(c, dayPath("/add/ent"), {{"formName", "entranceForm"}, {"uid", "101"}, {"entId", "0"}, {"iid", "1"}, {"type", "1"},
                                  {"day", QString::number(day)}, {"time", "07:00"}});
    send(c, dayPath("/add/ad"), {{"formName", "interForm"}, {"uid", "101"}, {"adrId", "0"}, {"iid", "3"}, {"allDay", "0"},
                                 {"day", QString::number(day)}, {"time1", "08:00"}, {"time2", "09:00"}});
    const qint64 after = TestDb::scalar(db, "SELECT COUNT(*) FROM inters_data") + TestDb::scalar(db, "SELECT COUNT(*) FROM atten_data");
    // Both tables are added into one figure: the allowed account adds one passage and one record,
    // which makes 2, and the others must leave it at 0.
    QCOMPARE(after - before, allowed ? 2 : 0);
    // Both tables are emptied, since later tests look up "the" passage or record of person 101 and
    // expect to find just one.
    QVERIFY(execRetried(db, "DELETE FROM inters_data"));
    QVERIFY(execRetried(db, "DELETE FROM atten_data"));
}

// The paths name number 5, yet this test inserts no such row: the title has to follow from the
// action and kind in the path alone. Even a kind that is not known gives a page with status 200
// under the general title.
void TestWebDayForms::formPageTitles_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QString>("title");
    QTest::newRow("new passage") << QByteArray("/add/ent") << "Pridať prístup";
    QTest::newRow("passage") << QByteArray("/edit/ent/5") << "Upraviť prístup";
    QTest::newRow("passage deleted") << QByteArray("/del/ent/5") << "Zmazať prístup";
    QTest::newRow("new record") << QByteArray("/add/ad") << "Pridať prerušenie";
    QTest::newRow("new all-day record") << QByteArray("/add/adf") << "Pridať celodenné prerušenie";
    QTest::newRow("record") << QByteArray("/edit/ad/5") << "Upraviť prerušenie";
    QTest::newRow("record deleted") << QByteArray("/del/ad/5") << "zmazať prerušenie";
    // An all-day record is edited as a record: its own edit page does not exist.
    QTest::newRow("all-day record") << QByteArray("/edit/adf/5") << "Stránka neexistuje!";
    QTest::newRow("unknown kind") << QByteArray("/edit/xx/5") << "Detail dňa";
}

void TestWebDayForms::formPageTitles()
{
    QFETCH(QByteArray, action);
    QFETCH(QString, title);
    WebClient c(port);
    QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    const WebResponse r = c.get(dayPath(action));
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 200 OK"));
    QVERIFY2(r.text().contains("<title>Tarvo Web - " + title + "</title>"), qPrintable(r.text().left(600)));
}

// The steps build on each other through the one live passage of person 101. It is added at 07:30,
// replaced by one at 08:00, moved to the next day and deleted at the end. As each correction gives
// a new row, the id has to be read again before the next step.
void TestWebDayForms::passageAddedCorrectedDeleted()
{
    WebClient c(port);
    QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    WebResponse r = send(c, dayPath("/add/ent"), {{"formName", "entranceForm"}, {"uid", "101"}, {"entId", "0"}, {"iid", "1"},
                                                  {"type", "1"}, {"day", QString::number(day)}, {"time", "07:30"}});
    QVERIFY2(r.text().contains("Prístup bol vytvorený"), qPrintable(r.text().right(2000)));
    QVERIFY(r.text().contains("id=\"entrances-info\""));
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT id, `date`, type, aid, tid, description FROM inters_data WHERE uid = 101 AND del = 0")));
    QVERIFY(q.next());
    const uint first = q.value(0).toUInt();
    // 07:30 is 7 * 3600 + 30 * 60 = 27000 seconds after midnight.
    QCOMPARE(q.value(1).toLongLong(), day + 27000);
    QCOMPARE(q.value(3).toUInt(), 5u);
    QCOMPARE(q.value(4).toUInt(), 0u);
    // An added passage carries this text as its description, while the row written by a correction
    // must have none; the count after the correction below asks for description IS NULL.
    QCOMPARE(q.value(5).toString(), QStringLiteral("Tarvo Web"));
    // The same form sent again, in a later second than the first (the update trigger renews the
    // passage's stamp), keeps the one passage and says it is there already.
    QTRY_VERIFY_WITH_TIMEOUT(TestDb::scalar(db, "SELECT UNIX_TIMESTAMP() > calculatedPresent FROM inters_data WHERE id = ?", {first}) == 1,
                             5000);
    r = send(c, dayPath("/add/ent"), {{"formName", "entranceForm"}, {"uid", "101"}, {"entId", "0"}, {"iid", "1"},
                                      {"type", "1"}, {"day", QString::number(day)}, {"time", "07:30"}});
    // Both messages are checked, because the repeated post must be told apart from a new passage:
    // a page that reported success as well would hide that nothing was added.
    QVERIFY2(r.text().contains("Tento prístup už je zapísaný."), qPrintable(shown(db, r)));
    QVERIFY2(!r.text().contains("Prístup bol vytvorený"), qPrintable(shown(db, r)));
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 101 AND del = 0"), 1);

    // The form of the passage; a correction replaces it.
    r = c.get(dayPath("/edit/ent/" + QByteArray::number(first)));
    QVERIFY(r.text().contains("name=\"time\" value=\"07:30\""));
    // A correction does not change the row in place. The old id stays in the table with del = 1,
    // and a new live row takes its place at 08:00, which is day + 28800. Code that keeps the old
    // id after a correction holds a deleted passage.
    r = send(c, dayPath("/edit/ent/" + QByteArray::number(first)),
             {{"formName", "entranceForm"}, {"uid", "101"}, {"entId", QString::number(first)}, {"iid", "1"}, {"type", "1"},
              {"day", QString::number(day)}, {"time", "08:00"}});
    QVERIFY(r.text().contains("Prístup bol aktualizovaný"));
    QCOMPARE(TestDb::scalar(db, "SELECT del FROM inters_data WHERE id = ?", {first}), 1);
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 101 AND del = 0 AND `date` = ? AND description IS NULL",
                            {day + 28800}), 1);

    // A passage moved to the next day leaves its old day to recalculate too.
    {
        const uint moved = uint(TestDb::scalar(db, "SELECT id FROM inters_data WHERE uid = 101 AND del = 0"));
        // Midnight is asked of the calendar instead of adding 86400, as a day on which the clocks
        // change is an hour shorter or longer.
        const qint64 next = QDate::currentDate().addDays(-1).startOfDay().toSecsSinceEpoch();
        // The test holds the person as a calculation does: the one the correction started is
        // over, and none writes his days until the marks are read.
        TestDb::CalcOwnerLock hold(db.databaseName(), 101, 300);
        QVERIFY2(hold.held, qPrintable(TestDb::lastError()));
        QVERIFY(execRetried(db, "DELETE FROM atten WHERE uid = 101"));
        // A calculated day of a figure no calculation gives: marked (ok below 0) or calculated
        // since, it was taken up again.
        QVERIFY(execRetried(db, "INSERT INTO atten (uid, `date`, ok, work) VALUES (101, ?, 1, 12345), (101, ?, 1, 12345)",
                             {day, next}));
        // The path still names the old day, on whose page the form was opened, while the day field
        // names the new one. This is what moves the passage.
        r = send(c, dayPath("/edit/ent/" + QByteArray::number(moved)),
                 {{"formName", "entranceForm"}, {"uid", "101"}, {"entId", QString::number(moved)}, {"iid", "1"}, {"type", "1"},
                  {"day", QString::number(next)}, {"time", "08:00"}});
        QVERIFY2(r.text().contains("Prístup bol aktualizovaný"), qPrintable(r.text().right(2000)));
        // The condition gives 1 if the day was marked or its figure replaced. An untouched row
        // still has ok = 1 and work = 12345 and gives 0. The old day is checked as well as the new
        // one, because its hours change too once the passage has left it.
        for (const qint64 d : {day, next})
            QCOMPARE(TestDb::scalar(db, "SELECT ok < 0 OR work <> 12345 FROM atten WHERE uid = 101 AND `date` = ?", {d}), 1);
        // Removed while hold is still in scope, so that the invented figure is gone before the
        // person is let go.
        QVERIFY(execRetried(db, "DELETE FROM atten WHERE uid = 101"));
    }

    // Another person's passage is neither replaced nor given a twin, a forged uid is refused.
    QVERIFY(execRetried(db, "INSERT INTO inters_data (id, uid, iid, type, tid, `date`, created, del) VALUES (700, 105, 1, 1, 0, ?, 0, 0)",
                         {day + 3600}));
    const qint64 rows = TestDb::scalar(db, "SELECT COUNT(*) FROM inters_data");
    // Passage 700 belongs to person 105, but the form claims it for 101. The post must fail on the
    // owner of the row, although the account may correct passages of person 101.
    r = send(c, dayPath("/edit/ent/700"), {{"formName", "entranceForm"}, {"uid", "101"}, {"entId", "700"}, {"iid", "1"},
                                          {"type", "0"}, {"day", QString::number(day)}, {"time", "09:00"}});
    QVERIFY(r.text().contains("Prístup sa nepodarilo aktualizovať"));
    r = send(c, dayPath("/add/ent"), {{"formName", "entranceForm"}, {"uid", "105"}, {"entId", "0"}, {"iid", "1"},
                                      {"type", "0"}, {"day", QString::number(day)}, {"time", "09:00"}});
    QVERIFY(r.text().contains("Zápis prístupu zlyhal - neplatné ID zamestnanca!"));
    // Deleted rows count here too, so a replacement that marked one row and added another would
    // show. The next check makes sure that the foreign passage was not merely marked as deleted.
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM inters_data"), rows);
    QCOMPARE(TestDb::scalar(db, "SELECT del FROM inters_data WHERE id = 700"), 0);

    // Deletion.
    const uint second = uint(TestDb::scalar(db, "SELECT id FROM inters_data WHERE uid = 101 AND del = 0"));
    // Opening the address only asks for confirmation; the row is marked by the post that follows.
    r = c.get(dayPath("/del/ent/" + QByteArray::number(second)));
    QVERIFY(r.text().contains("Naozaj si prajete odstrániť prístup"));
    r = send(c, dayPath("/del/ent/" + QByteArray::number(second)),
             {{"formName", "deleteEntranceForm"}, {"uid", "101"}, {"entId", QString::number(second)}, {"day", QString::number(day)}});
    QVERIFY2(r.text().contains("Prístup bol zmazaný"), qPrintable(r.text().mid(r.text().indexOf("alert-"), 400)));
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 101 AND del = 0"), 0);
    QVERIFY(execRetried(db, "DELETE FROM inters_data"));
}

// One record goes through its whole life here: created, given another type, locked, refused three
// ways, unlocked and deleted. The same id is kept throughout, unlike with passages, where a
// correction makes a new row.
void TestWebDayForms::interruptionRecords()
{
    WebClient c(port);
    QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    // A range over midnight ends on the next day.
    WebResponse r = send(c, dayPath("/add/ad"), {{"formName", "interForm"}, {"uid", "101"}, {"adrId", "0"}, {"iid", "3"},
                                                 {"allDay", "0"}, {"day", QString::number(day)}, {"time1", "22:00"}, {"time2", "06:00"}});
    QVERIFY2(r.text().contains("Prerušenie bolo vytvorené"), qPrintable(r.text().right(2000)));
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT id, `from`, duration, man FROM atten_data WHERE uid = 101")));
    QVERIFY(q.next());
    const uint id = q.value(0).toUInt();
    // 22:00 is 22 * 3600 = 79200 seconds after midnight.
    QCOMPARE(q.value(1).toLongLong(), day + 79200);
    const qint64 next = QDate::currentDate().addDays(-1).startOfDay().toSecsSinceEpoch();
    // The part up to midnight plus the six hours after it (21600). On a day of 24 hours that is
    // 86400 - 79200 + 21600 = 28800, so eight hours. Over a change of the clocks the real length
    // of the day enters through next - day, and the result is an hour less or more.
    QCOMPARE(q.value(2).toLongLong(), next - day - 79200 + 21600);
    QVERIFY(q.value(3).toBool());
    // The type changes, the times stay.
    r = c.get(dayPath("/edit/ad/" + QByteArray::number(id)));
    QVERIFY(r.text().contains(QStringLiteral("name=\"from\" value=\"%1\"").arg(day + 79200)));
    QVERIFY(!r.text().contains("name=\"time1\""));
    // The posted start and length of 1 are nonsense on purpose: the record must keep its own
    // times, whatever the form sends back in these fields.
    r = send(c, dayPath("/edit/ad/" + QByteArray::number(id)),
             {{"formName", "interForm"}, {"uid", "101"}, {"adrId", QString::number(id)}, {"iid", "4"}, {"allDay", "0"},
              {"day", QString::number(day)}, {"from", "1"}, {"durat", "1"}});
    QVERIFY(r.text().contains("Prerušenie bolo aktualizované"));
    // Two columns are checked in one number: type 4 and the start at 22:00. Had the posted start
    // been taken over, the result would be 4000000001, and had the type stayed 3, it would be a
    // thousand million less.
    QCOMPARE(TestDb::scalar(db, "SELECT iid * 1000000000 + `from` FROM atten_data WHERE id = ?", {id}), 4000000000LL + day + 79200);
    // A locked record stays as it is, also through the insert of the same start.
    QVERIFY(execRetried(db, "UPDATE atten_data SET `lock` = 1 WHERE id = ?", {id}));
    r = send(c, dayPath("/edit/ad/" + QByteArray::number(id)),
             {{"formName", "interForm"}, {"uid", "101"}, {"adrId", QString::number(id)}, {"iid", "5"}, {"allDay", "0"},
              {"day", QString::number(day)}});
    QVERIFY(r.text().contains("Prerušenie sa nepodarilo aktualizovať"));
    // A new record with the same start as the locked one. It must be refused like the edit before
    // it, or adding a record would be a way to overwrite a locked one.
    r = send(c, dayPath("/add/ad"), {{"formName", "interForm"}, {"uid", "101"}, {"adrId", "0"}, {"iid", "5"}, {"allDay", "0"},
                                     {"day", QString::number(day)}, {"time1", "22:00"}, {"time2", "23:00"}});
    QVERIFY(r.text().contains("Prerušenie sa nepodarilo vytvoriť"));
    r = send(c, dayPath("/del/ad/" + QByteArray::number(id)),
             {{"formName", "deleteInterForm"}, {"uid", "101"}, {"adrId", QString::number(id)}, {"day", QString::number(day)}});
    QVERIFY(r.text().contains("Prerušenie sa nepodarilo zmazať"));
    // 400 stands for type 4 with del = 0. A type change that got through would give 500 and a
    // deletion 401, so one figure covers all three refused posts.
    QCOMPARE(TestDb::scalar(db, "SELECT iid * 100 + del FROM atten_data WHERE id = ?", {id}), 400);
    // Unlocked, it is deleted.
    QVERIFY(execRetried(db, "UPDATE atten_data SET `lock` = 0 WHERE id = ?", {id}));
    r = send(c, dayPath("/del/ad/" + QByteArray::number(id)),
             {{"formName", "deleteInterForm"}, {"uid", "101"}, {"adrId", QString::number(id)}, {"day", QString::number(day)}});
    QVERIFY(r.text().contains("Prerušenie bolo zmazané"));
    // The row stays in the table and only its mark changes, so the deletion is read from del and
    // not from a missing row.
    QCOMPARE(TestDb::scalar(db, "SELECT del FROM atten_data WHERE id = ?", {id}), 1);
    QVERIFY(execRetried(db, "DELETE FROM atten_data"));
}

// The cases run from refused days through an accepted record to a group with a reference fund. The
// accepted record also leaves a plan row behind, which the last check in the loop over empty
// shifts relies on.
void TestWebDayForms::allDayInterruption()
{
    WebClient c(port);
    QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    WebResponse r = c.get(dayPath("/add/adf"));
    QVERIFY(r.text().contains("<option value=\"1_0\""));
    // A free day and a holiday take no all-day record (its hours follow the day's fund), as on
    // the desktop: a Saturday, and a Wednesday that is no day of rest, made one here.
    const auto holiday = [this](const QDate &d) {
        return TestDb::scalar(db, "SELECT COUNT(*) FROM holidays WHERE freeDay AND `date` = ?",
                              {d.startOfDay().toSecsSinceEpoch()}) > 0;
    };
    const QDate lastWeek = QDate::currentDate().addDays(-14);
    // Qt counts the days of the week from Monday = 1 to Sunday = 7. From a Monday the step to
    // Saturday is +5, from a Sunday it is -1. Starting 14 days back, even the step of +5 ends 9
    // days ago, so the day is always in the past.
    const qint64 saturday = lastWeek.addDays(6 - lastWeek.dayOfWeek()).startOfDay().toSecsSinceEpoch();
    QDate wednesday = lastWeek.addDays(3 - lastWeek.dayOfWeek());
    // Goes back week by week until the Wednesday is no holiday yet. The refusal below then comes
    // from the row inserted here and not from one that was there before.
    while (holiday(wednesday))
        wednesday = wednesday.addDays(-7);
    QVERIFY(TestDb::exec(db, "INSERT INTO holidays (`date`, name, freeDay) VALUES (?, 'Sviatok testu', 1)",
                         {wednesday.startOfDay().toSecsSinceEpoch()}));
    // Each pair holds a day and the reason the page must give for it. The day goes into the posted
    // field, while the path stays that of the usual day page.
    for (const auto &[free, says] : {std::pair{saturday, QStringLiteral("je voľný deň")},
                                     std::pair{wednesday.startOfDay().toSecsSinceEpoch(), QStringLiteral("je sviatok")}}) {
        r = send(c, dayPath("/add/adf"), {{"formName", "interForm"}, {"uid", "101"}, {"adrId", "0"}, {"iid", "3"}, {"allDay", "1"},
                                          {"day", QString::number(free)}, {"shift", "1_0"}});
        QVERIFY2(r.text().contains(says + QStringLiteral(" - celodenné prerušenie by nič nezapísalo!")), qPrintable(r.text().right(2000)));
        // Looks at the whole refused day, so a record stored at some other hour than expected
        // would also be found.
        QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM atten_data WHERE uid = 101 AND `from` >= ? AND `from` < ?",
                                {free, free + 86400}), 0);
    }
    // Removed by its name, which leaves any other holidays in the table alone.
    QVERIFY(TestDb::exec(db, "DELETE FROM holidays WHERE name = 'Sviatok testu'"));
    // A working day two days ago or before: the shift's window centres the record and becomes
    // the day's locked plan.
    QDate working = QDate::currentDate().addDays(-2);
    // Steps back over weekends and holidays. If two days ago was a Sunday, this goes to the Friday
    // before, or further if that is a holiday.
    while (working.dayOfWeek() > 5 || holiday(working))
        working = working.addDays(-1);
    // This local variable hides the constant of the same name for the rest of the method. The
    // posted fields and the checks use the working day, but dayPath() still works with the
    // constant, so path and field may name different days.
    const qint64 day = working.startOfDay().toSecsSinceEpoch();
    r = send(c, dayPath("/add/adf"), {{"formName", "interForm"}, {"uid", "101"}, {"adrId", "0"}, {"iid", "3"}, {"allDay", "1"},
                                      {"day", QString::number(day)}, {"shift", "1_0"}});
    QVERIFY2(r.text().contains("Prerušenie bolo vytvorené"), qPrintable(r.text().right(2000)));
    // The record starts at 06:00 (21600) and lasts eight hours (28800), thus until 14:00.
    QCOMPARE(TestDb::scalar(db, "SELECT `from` FROM atten_data WHERE uid = 101 AND iid = 3"), day + 21600);
    QCOMPARE(TestDb::scalar(db, "SELECT duration FROM atten_data WHERE uid = 101 AND iid = 3"), 28800);
    // 11 stands for shift 1 with locked = 1; an unlocked plan of the same shift would give 10.
    QCOMPARE(TestDb::scalar(db, "SELECT shift * 10 + locked FROM plan WHERE uid = 101 AND day = ?", {day}), 11);
    // A day holds one all-day record: a second one is refused, as on the desktop.
    r = send(c, dayPath("/add/adf"), {{"formName", "interForm"}, {"uid", "101"}, {"adrId", "0"}, {"iid", "4"}, {"allDay", "1"},
                                      {"day", QString::number(day)}, {"shift", "1_0"}});
    QVERIFY2(r.text().contains("prekrýva sa so záznamom"), qPrintable(r.text().right(2000)));
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM atten_data WHERE uid = 101 AND del = 0 AND `from` >= ? AND `from` < ? + 86400", {day, day}), 1);
    // The accepted record has to go first. As the refusal just above shows, a day that already
    // holds an all-day record takes no other, so the cases below would fail for the wrong reason.
    QVERIFY(execRetried(db, "DELETE FROM atten_data WHERE uid = 101 AND iid = 3"));
    // An empty shift gives no length, unless the group has an all-day reference fund: a record of
    // that length centred on noon, the day's plan left as it is.
    const qint64 gid = TestDb::scalar(db, "SELECT gid FROM people WHERE uid = 101");
    // The same empty shift is posted twice, and only the group's setting differs. With
    // refFundAllDay = 0 there is nothing to take a length from and the post is refused; with 1 the
    // value of 27000 seconds, 7.5 hours, is used.
    for (const QString &shift : {QString()}) {
        QVERIFY(TestDb::exec(db, "UPDATE `groups` SET refFund = 1, refFundAllDay = 0, refFundValue = 27000 WHERE gid = ?", {gid}));
        r = send(c, dayPath("/add/adf"), {{"formName", "interForm"}, {"uid", "101"}, {"adrId", "0"}, {"iid", "3"}, {"allDay", "1"},
                                          {"day", QString::number(day)}, {"shift", shift}});
        QVERIFY2(r.text().contains("Nepodarilo sa vypočítať dĺžku celodenného prerušenia"), qPrintable(shift));
        QVERIFY(TestDb::exec(db, "UPDATE `groups` SET refFundAllDay = 1 WHERE gid = ?", {gid}));
        r = send(c, dayPath("/add/adf"), {{"formName", "interForm"}, {"uid", "101"}, {"adrId", "0"}, {"iid", "3"}, {"allDay", "1"},
                                          {"day", QString::number(day)}, {"shift", shift}});
        QVERIFY2(r.text().contains("Prerušenie bolo vytvorené"), qPrintable(r.text().right(2000)));
        // Noon is 43200 and half the length is 13500, so the record starts at day + 29700, which
        // is 08:15, and ends at 15:45.
        QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM atten_data WHERE uid = 101 AND iid = 3 AND `from` = ? AND duration = 27000",
                                {day + 43200 - 13500}), 1);
        QVERIFY(execRetried(db, "DELETE FROM atten_data WHERE uid = 101 AND iid = 3 AND duration = 27000"));
        // Still the locked plan of shift 1 from the record made earlier; an empty shift must not
        // clear or replace it.
        QCOMPARE(TestDb::scalar(db, "SELECT shift * 10 + locked FROM plan WHERE uid = 101 AND day = ?", {day}), 11);
    }
    // Puts the group back to having no reference fund, as tests that follow use the same person
    // and group.
    QVERIFY(TestDb::exec(db, "UPDATE `groups` SET refFund = 0, refFundAllDay = 0, refFundValue = NULL WHERE gid = ?", {gid}));
}

// Each row holds an account, the form's fields as "name=value" texts and the reason the page must
// show. The fields are split and posted by the test function, so a new case needs only a new row.
void TestWebDayForms::writesRefusedWriteNothing_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("reason");
    // In spite of its name this is the usual test day, two days ago, which lies outside the locked
    // month's rows.
    const QString today = QString::number(day);
    const QString locked = QString::number(lockedDay);
    const QString lockedText = QDateTime::fromSecsSinceEpoch(lockedDay).toString(QStringLiteral("d. M. yyyy"));
    // The common fields of a valid passage and of a valid record, without a day. Each row adds its
    // own, so that the day or the account is the only reason for a refusal.
    const QStringList passage{"formName=entranceForm", "uid=101", "entId=0", "iid=1", "type=1", "time=07:00"};
    const QStringList record{"formName=interForm", "uid=101", "adrId=0", "iid=3", "allDay=0", "time1=08:00", "time2=09:00"};
    // 902 and 903 are a live passage and record of today's day, 900 and 901 of the locked month.
    const char *noPassageRight = "Na úpravu tohto prístupu nemáte dostatočné oprávnenia!";
    QTest::newRow("no attendance bit: passage") << "noperm" << "Noperm-1" << passage + QStringList{"day=" + today} << noPassageRight;
    QTest::newRow("no attendance bit: record") << "noperm" << "Noperm-1" << record + QStringList{"day=" + today}
                                               << "Na úpravu tohto prerušenia nemáte dostatočné oprávnenia!";
    QTest::newRow("no attendance bit: passage deleted")
        << "noperm" << "Noperm-1" << QStringList{"formName=deleteEntranceForm", "uid=101", "entId=902", "day=" + today}
        << "Na zmazanie tohto prístupu nemáte dostatočné oprávnenia!";
    QTest::newRow("no attendance bit: record deleted")
        << "noperm" << "Noperm-1" << QStringList{"formName=deleteInterForm", "uid=101", "adrId=903", "day=" + today}
        << "Na zmazanie tohto prerušenia nemáte dostatočné oprávnenia!";
    const QString passageLocked = "Deň " + lockedText + " je uzamknutý, prístup nie je možné zapísať!";
    // The date in the expected message is written as the Slovak page shows it, for example "1. 3.
    // 2024".
    QTest::newRow("locked month: passage") << "boss" << "Secret-1" << passage + QStringList{"day=" + locked} << passageLocked;
    // The target day is open, but passage 900 stands in the locked month. The refusal names the
    // locked day, so the lock has to be tested for the day the passage leaves as well as for the
    // one it goes to.
    QTest::newRow("locked month: passage moved out of it")
        << "boss" << "Secret-1"
        << QStringList{"formName=entranceForm", "uid=101", "entId=900", "iid=1", "type=1", "time=08:00", "day=" + today} << passageLocked;
    QTest::newRow("locked month: passage deleted")
        << "boss" << "Secret-1" << QStringList{"formName=deleteEntranceForm", "uid=101", "entId=900", "day=" + locked} << passageLocked;
    QTest::newRow("locked month: record") << "boss" << "Secret-1" << record + QStringList{"day=" + locked}
                                          << "Deň " + lockedText + " je uzamknutý, prerušenie nie je možné zapísať!";
    QTest::newRow("type that does not exist: record")
        << "boss" << "Secret-1" << QStringList{"formName=interForm", "uid=101", "adrId=0", "iid=999", "allDay=0", "time1=08:00",
                                               "time2=09:00", "day=" + today}
        << "Neplatný typ prerušenia!";
    QTest::newRow("type that does not exist: passage")
        << "boss" << "Secret-1"
        << QStringList{"formName=entranceForm", "uid=101", "entId=0", "iid=999", "type=1", "time=07:00", "day=" + today}
        << "Neplatný typ prerušenia!";
    // An end before the start means the next day, as with 22:00 to 06:00. Equal times are refused
    // instead of being read as no time at all or as a whole day.
    QTest::newRow("record of no length")
        << "boss" << "Secret-1" << QStringList{"formName=interForm", "uid=101", "adrId=0", "iid=3", "allDay=0", "time1=08:00",
                                               "time2=08:00", "day=" + today}
        << "Čas od a čas do sa nesmú rovnať!";
    // The group's all-day reference fund would give the record a length.
    QTest::newRow("all-day record of a shift the group does not have")
        << "boss" << "Secret-1" << QStringList{"formName=interForm", "uid=101", "adrId=0", "iid=3", "allDay=1", "shift=7_0",
                                               "day=" + today}
        << "Zmena 7_0 nepatrí do skupiny zamestnanca!";
    // The entry fundless=1 is a switch for the test function, which sets the fund of shift 1 to 0
    // before the post. It is posted along with the other fields.
    QTest::newRow("all-day record of a shift without a fund")
        << "boss" << "Secret-1" << QStringList{"formName=interForm", "uid=101", "adrId=0", "iid=3", "allDay=1", "shift=1_0",
                                               "day=" + today, "fundless=1"}
        << "Zmena 1_0 nepatrí do skupiny zamestnanca!";
}

// The method prepares a locked month, takes a snapshot, posts one row's fields and takes the
// snapshot again. The preparation is repeated for each row and has to give the same state every
// time.
void TestWebDayForms::writesRefusedWriteNothing()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QStringList, fields);
    QFETCH(QString, reason);
    // The month before last as the closure leaves it: its days and records locked.
    const qint64 monthEnd = QDateTime::fromSecsSinceEpoch(lockedDay).date().addMonths(1).startOfDay().toSecsSinceEpoch();
    QVERIFY(execRetried(db, "INSERT IGNORE INTO atten (uid, `date`, month, dom, dow, fond, ok) VALUES (101, ?, 0, 1, 1, 28800, 1)", {lockedDay}));
    // The fixed ids together with INSERT IGNORE make the insert do nothing from the second row on.
    // Passage 900 is at 07:00 of the locked day and 902 at 15:00 of the usual one.
    QVERIFY(execRetried(db, "INSERT IGNORE INTO inters_data (id, uid, iid, type, tid, `date`, created, del) VALUES "
                             "(900, 101, 1, 1, 0, ?, 0, 0), (902, 101, 1, 0, 0, ?, 0, 0)",
                         {lockedDay + 25200, day + 54000}));
    // Record 901 runs from 10:00 to 11:00 on the locked day. Record 903 runs from 16:00 to 17:00
    // on the usual day, clear of the range from 08:00 to 09:00 that the rows post, so it cannot
    // cause a refusal for overlapping.
    QVERIFY(execRetried(db, "INSERT IGNORE INTO atten_data (id, uid, iid, `from`, duration, man) VALUES "
                             "(901, 101, 3, ?, 3600, 1), (903, 101, 3, ?, 3600, 1)",
                         {lockedDay + 36000, day + 57600}));
    // The range takes in the first midnight and leaves out the one after the month, so the next
    // month stays open. The same bounds serve for the records below.
    QVERIFY(execRetried(db, "UPDATE atten SET `lock` = 3 WHERE uid IN (101) AND `date` >= ? AND `date` < ?", {lockedDay, monthEnd}));
    QVERIFY(execRetried(db, "UPDATE atten_data SET `lock` = 3 WHERE del = 0 AND uid IN (101) AND `from` >= ? AND `from` < ?",
                         {lockedDay, monthEnd}));
    const qint64 gid = TestDb::scalar(db, "SELECT gid FROM people WHERE uid = 101");
    QVERIFY(TestDb::exec(db, "UPDATE `groups` SET refFund = 1, refFundAllDay = 1, refFundValue = 27000 WHERE gid = ?", {gid}));

    // The shift's fund taken away: the form would not offer it.
    const bool fundless = fields.contains(QStringLiteral("fundless=1"));
    if (fundless)
        QVERIFY(TestDb::exec(db, "UPDATE shifts SET fond = 0 WHERE sid = 1"));
    WebClient c(port);
    QCOMPARE(this->login(c, login, password).statusLine, QByteArray("HTTP/1.1 302 Found"));
    Fields posted;
    // Splits at the first equals sign: the name is the part before it and the value is everything
    // after, even if that contains another such sign.
    for (const QString &f : fields)
        posted.append({f.section(QLatin1Char('='), 0, 0), f.section(QLatin1Char('='), 1)});
    const QStringList before = written(db);
    // Every row is posted to the same address, also the records and the deletions. Which form it
    // is follows from the formName field, and the expected reasons show that the service goes by
    // it.
    const WebResponse r = send(c, dayPath("/add/ent"), posted);
    const QStringList after = written(db);
    // The group and the shift are restored before anything is checked. A failing check leaves the
    // method at once, and the changed settings would otherwise carry over into the following rows
    // and tests.
    QVERIFY(TestDb::exec(db, "UPDATE `groups` SET refFund = 0, refFundAllDay = 0, refFundValue = NULL WHERE gid = ?", {gid}));
    QVERIFY(TestDb::exec(db, "UPDATE shifts SET fond = 28800 WHERE sid = 1"));
    QCOMPARE(after, before);
    QVERIFY2(r.text().contains(reason), qPrintable(r.text().mid(r.text().indexOf("alert-"), 600)));
    // The reason alone is not enough: a page that showed it next to a message of success would
    // tell the user two things at once.
    for (const char *success : {"bol vytvorený", "bolo vytvorené", "bol aktualizovaný", "bolo aktualizované", "bol zmazaný", "bolo zmazané"})
        QVERIFY2(!r.text().contains(QString::fromUtf8(success)), success);
}

// Both posts are sent from threads of their own, with tokens and ids fetched beforehand. The race
// is repeated six times, and the results are compared only at the end, so that a failure shows the
// pattern of all rounds and not just the first bad one.
void TestWebDayForms::correctionsAtOnceLeaveOnePassage()
{
    // Two administrators correct the same passage at once: one correction wins, the other is told.
    WebClient boss(port);
    WebClient main(port);
    QCOMPARE(login(boss, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    QSqlQuery mainLogin(db);
    // The login name of the administrator with aid 1 is read from the database, so it need not be
    // known here.
    QVERIFY(mainLogin.exec(QStringLiteral("SELECT login FROM admins WHERE aid = 1")) && mainLogin.next());
    QCOMPARE(login(main, mainLogin.value(0).toString(), "Admin-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    QList<qint64> live;
    QStringList outcomes;
    for (int round = 0; round < 6; ++round) {
        QVERIFY(execRetried(db, "DELETE FROM inters_data WHERE uid = 101"));
        // The service may still be recalculating the person after the last round.
        const QByteArray insert = "INSERT INTO inters_data (uid, iid, type, tid, `date`, created, del) VALUES (101, 1, 1, 0, "
                                  + QByteArray::number(day + 36000 + round) + ", 0, 0)";
        QVERIFY(execRetried(db, insert.constData()));
        // Each round deletes and inserts the passage anew, so its id changes and must be read
        // again. Both forms then name this same id.
        const QString id = QString::number(TestDb::scalar(db, "SELECT id FROM inters_data WHERE uid = 101 AND del = 0"));
        QList<WebClient *> clients{&boss, &main};
        QList<Fields> forms;
        // The day pages are loaded here, one after the other, so that the threads have nothing
        // left to do but post. The two corrections differ in their time, 11:00 and 12:00, which
        // makes them truly different passages if both were stored.
        for (int i = 0; i < 2; ++i)
            forms << Fields{{"csrf", csrfOf(clients.at(i)->get(dayPath()))}, {"formName", "entranceForm"}, {"uid", "101"},
                            {"entId", id}, {"iid", "1"}, {"type", "1"}, {"day", QString::number(day)},
                            {"time", i == 0 ? "11:00" : "12:00"}};
        QString answers[2];
        QList<QThread *> threads;
        // The index is captured by value, because the loop has changed it by the time the thread
        // runs. Each thread writes only its own element of answers and uses its own client, and
        // the texts are read after both threads have ended.
        for (int i = 0; i < 2; ++i)
            threads << QThread::create([&, i] { answers[i] = clients.at(i)->post(dayPath("/edit/ent/" + id.toLatin1()), forms.at(i)).text(); });
        for (QThread *t : threads)
            t->start();
        for (QThread *t : threads) {
            QVERIFY(t->wait(30000));
            delete t;
        }
        // Two live passages here would mean that both corrections replaced the same row; none
        // would mean that the old one was deleted without a successor.
        live << TestDb::scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 101 AND del = 0");
        int won = 0;
        int told = 0;
        for (const QString &a : answers) {
            won += a.contains(QStringLiteral("Prístup bol aktualizovaný"));
            told += a.contains(QStringLiteral("Prístup medzitým zmenil alebo zmazal iný používateľ!"));
        }
        outcomes << QStringLiteral("%1 won, %2 told").arg(won).arg(told);
    }
    // A round in which both were reported as successful gives "2 won, 0 told" and fails even if
    // the table looks right.
    QCOMPARE(live, QList<qint64>(6, 1));
    QCOMPARE(outcomes, QStringList(6, QStringLiteral("1 won, 1 told")));
    QVERIFY(execRetried(db, "DELETE FROM inters_data"));
}

void TestWebDayForms::recordWrittenMeanwhileIsSeen()
{
    // Another writer holds the person and adds a record over the posted range: the post waits for
    // it and is refused, rather than checked before that write and stored beside it.
    WebClient c(port);
    QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    // The token is fetched before the person is held, so the post is the only request that can
    // come to wait for the lock.
    const Fields form{{"csrf", csrfOf(c.get(dayPath()))}, {"formName", "interForm"}, {"uid", "101"}, {"adrId", "0"},
                      {"iid", "3"}, {"allDay", "0"}, {"day", QString::number(day)}, {"time1", "09:00"}, {"time2", "11:00"},
                      {"url", QString::fromLatin1(dayPath())}};
    QString answer;
    {
        // A lock is tested against only from another connection, so the holder gets its own,
        // cloned from the usual settings. It lives in an inner block, because the handle and its
        // query must be gone before removeDatabase() is called by name.
        QSqlDatabase holder = QSqlDatabase::cloneDatabase(db, QStringLiteral("holder"));
        QVERIFY2(holder.open(), qPrintable(holder.lastError().text()));
        QSqlQuery h(holder);
        // The service's calculation after the last test may still hold the person for a moment.
        bool held = false;
        for (int attempt = 0; attempt < 20 && !held; ++attempt) {
            // Each attempt is a transaction of its own, as the row lock lasts only as long as the
            // transaction. After a deadlock or a timeout it is rolled back and begun again; after
            // a success it is left open on purpose.
            QVERIFY(holder.transaction());
            held = h.exec(QStringLiteral("SELECT uid FROM people WHERE uid = 101 FOR UPDATE"));
            if (held)
                break;
            const QString code = h.lastError().nativeErrorCode();
            QVERIFY2(code == QLatin1String("1213") || code == QLatin1String("1205"), qPrintable(h.lastError().text()));
            holder.rollback();
            QTest::qWait(100);
        }
        QVERIFY2(held, qPrintable(h.lastError().text()));
        // The record covers 10:00 to 11:00, inside the posted range of 09:00 to 11:00. It is not
        // committed yet, so a check made without waiting for the person would not see it.
        QVERIFY2(h.exec(QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, man, del) VALUES (101, 4, %1, 3600, 1, 0)")
                            .arg(day + 36000)),
                 qPrintable(h.lastError().text()));
        // The flag is read by the test's thread while the post still runs, hence atomic. The
        // answer itself needs no such care, since it is read only after wait() has returned.
        std::atomic_bool done{false};
        QThread *poster = QThread::create([&] {
            answer = c.post(dayPath("/add/ad"), form).text();
            done = true;
        });
        poster->start();
        // The service waits for the held row, or (unguarded) answers at once. The row is let go
        // either way, so that the post ends.
        const bool seen = QTest::qWaitFor(
            [&] {
                // Counts statements of other connections to this database that have been running
                // for more than 300 ms, which is taken as the sign of waiting for a lock. The own
                // query is left out by its connection id, and the holder, being idle, has no INFO.
                return done || TestDb::scalar(db, "SELECT COUNT(*) FROM information_schema.processlist WHERE DB = DATABASE() "
                                                  "AND ID <> CONNECTION_ID() AND INFO IS NOT NULL AND TIME_MS > 300") > 0;
            },
            10000);
        QVERIFY(holder.commit());
        QVERIFY(poster->wait(30000));
        delete poster;
        holder.close();
        // Checked only after the commit and the end of the thread, since a failure before that
        // would leave both behind. It is also true if the post answered without waiting; that case
        // is caught by the refusal expected below.
        QVERIFY(seen);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    QVERIFY2(answer.contains(QStringLiteral("prekrýva sa so záznamom")), qPrintable(answer.right(2000)));
    // Two ranges overlap if each starts before the other ends: here before 11:00 (39600) and with
    // an end after 09:00 (32400). The holder's record is the one expected; a stored post would
    // make it two.
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM atten_data WHERE uid = 101 AND del = 0 AND man = 1 AND iid > 1 "
                                "AND `from` < ? AND `from` + duration > ?",
                            {day + 39600, day + 32400}),
             1);
    QVERIFY(execRetried(db, "DELETE FROM atten_data WHERE uid = 101 AND man = 1"));
}

void TestWebDayForms::refusalInThePageLanguage_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("en") << QByteArray("en") << "The day " + QDateTime::fromSecsSinceEpoch(lockedDay).toString(QStringLiteral("dd/MM/yyyy"))
                                                 + " is locked, the access cannot be written!";
    QTest::newRow("de") << QByteArray("de") << "Der Tag " + QDateTime::fromSecsSinceEpoch(lockedDay).toString(QStringLiteral("dd.MM.yyyy"))
                                                 + " ist gesperrt, der Zutritt kann nicht geschrieben werden!";
}

void TestWebDayForms::refusalInThePageLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, refusal);
    // Inserted and locked here again so that the test also works when run alone. IGNORE leaves an
    // existing day as it is, and the update then sets the lock in either case.
    QVERIFY(execRetried(db, "INSERT IGNORE INTO atten (uid, `date`, month, dom, dow, fond, ok) VALUES (101, ?, 0, 1, 1, 28800, 1)", {lockedDay}));
    QVERIFY(execRetried(db, "UPDATE atten SET `lock` = 3 WHERE uid = 101 AND `date` = ?", {lockedDay}));
    WebClient c(port);
    // Builds a header as a browser sends it, for example "de-DE,de;q=0.9". It is set before the
    // login, so that the whole session is in that language.
    c.acceptLanguage = language + "-" + language.toUpper() + "," + language + ";q=0.9";
    QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    const qint64 before = TestDb::scalar(db, "SELECT COUNT(*) FROM inters_data");
    const WebResponse r = send(c, dayPath("/add/ent"), {{"formName", "entranceForm"}, {"uid", "101"}, {"entId", "0"}, {"iid", "1"},
                                                        {"type", "1"}, {"day", QString::number(lockedDay)}, {"time", "07:00"}});
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM inters_data"), before);
    QVERIFY2(r.text().contains(refusal), qPrintable(r.text().mid(r.text().indexOf("alert-"), 400)));
    // The translated sentence must replace the Slovak one and not stand beside it.
    QVERIFY(!r.text().contains(QStringLiteral("uzamknutý")));
}

void TestWebDayForms::formsShowNoSlovak()
{
    // Labels of the forms and buttons as they read in Slovak. A label added to a form has to be
    // added here too, or this test will not notice that it stays untranslated.
    const QStringList slovak = {"Prerušenie", "Typ", "Čas", "Odchod", "Príchod", "Zrušiť", "Potvrdiť", "Pridať prístup",
                                "Pridať prerušenie", "Pridať celodenné prerušenie", "Čas (od - do)", "Zmena", "Zmazať prerušenie?"};
    // The page for deleting needs an existing record to show its question, hence the one with the
    // id 800.
    QVERIFY(execRetried(db, "INSERT INTO atten_data (id, uid, iid, `from`, duration, man) VALUES (800, 101, 3, ?, 3600, 1)", {day + 3600}));
    for (const QByteArray &lng : {QByteArray("en"), QByteArray("de")}) {
        WebClient c(port);
        c.acceptLanguage = lng + "-" + lng.toUpper() + "," + lng + ";q=0.9";
        QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
        for (const QByteArray &path : {dayPath(), dayPath("/add/ent"), dayPath("/add/ad"), dayPath("/add/adf"), dayPath("/del/ad/800")}) {
            const QString text = c.get(path).text();
            // A label counts only as the whole text of an element or directly before a colon. This
            // keeps parts of other words out: "Typ" is not found in ">Type<".
            for (const QString &s : slovak)
                QVERIFY2(!text.contains(">" + s + "<") && !text.contains(s + ":"), qPrintable(lng + " " + path + " " + s));
        }
    }
    QVERIFY(execRetried(db, "DELETE FROM atten_data"));
}

void TestWebDayForms::formDatesInThePageLanguage_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("format");
    QTest::newRow("sk") << QByteArray("sk-SK,sk;q=0.9") << "d. M. yyyy";
    QTest::newRow("en") << QByteArray("en-GB,en;q=0.9") << "dd/MM/yyyy";
    QTest::newRow("de") << QByteArray("de-DE,de;q=0.9") << "dd.MM.yyyy";
}

// The day's date in a form's heading in the page's form; a passage's and a record's line in
// the one fixed form of every language.
void TestWebDayForms::formDatesInThePageLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, format);
    QVERIFY(execRetried(db, "INSERT INTO atten_data (id, uid, iid, `from`, duration, man) VALUES (810, 101, 3, ?, 3600, 1)", {day + 3600}));
    QVERIFY(execRetried(db, "INSERT INTO inters_data (id, uid, iid, type, tid, `date`, created, del) VALUES (810, 101, 1, 1, 0, ?, 0, 0)",
                         {day + 27000}));
    WebClient c(port);
    c.acceptLanguage = language;
    QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    const QString date = QDateTime::fromSecsSinceEpoch(day).toString(format);
    // All three pages are fetched before the rows are deleted, and the checks come last. A failing
    // check then leaves no rows with the id 810 behind for the next language, whose inserts would
    // collide with them.
    const QString heading = c.get(dayPath("/add/ad")).text();
    const QString passage = c.get(dayPath("/edit/ent/810")).text();
    const QString record = c.get(dayPath("/del/ad/810")).text();
    QVERIFY(execRetried(db, "DELETE FROM atten_data"));
    QVERIFY(execRetried(db, "DELETE FROM inters_data"));
    QVERIFY2(heading.contains("&nbsp;&nbsp;&nbsp; " + date), qPrintable(date));
    const QString fixed = QDateTime::fromSecsSinceEpoch(day).toString(QStringLiteral("d. M. yyyy"));
    // The passage was written at day + 27000, and its hour is shown without a leading zero. The
    // record in the next check starts at day + 3600 and lasts an hour, and its times are padded to
    // two digits.
    QVERIFY2(passage.contains(" " + fixed + " 7:30"), qPrintable(fixed));
    QVERIFY2(record.contains(" " + fixed + " 01:00-02:00"), qPrintable(fixed));
}

// The service queues a recalculation job for a written passage; a deleted one is told as
// "atten_data", which it only relays (the day's marks recalculate it).
void TestWebDayForms::deletedPassageAsksNoJob()
{
    // A service of its own, on a database of its own, because this test reads the log and needs
    // debugLevel=1 for it. The jobs of the other tests cannot get into the counts this way. The
    // checks therefore go to own.db and not to the shared db.
    WebFixture own;
    QString error;
    QVERIFY2(own.start(QStringLiteral("web_dayforms_notify"), &error, "[global]\ndebugLevel=1\n"), qPrintable(error));
    WebClient c(own.port);
    QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    WebResponse r = send(c, dayPath("/add/ent"), {{"formName", "entranceForm"}, {"uid", "101"}, {"entId", "0"}, {"iid", "1"},
                                                  {"type", "1"}, {"day", QString::number(day)}, {"time", "07:30"}});
    QVERIFY2(r.text().contains("Prístup bol vytvorený"), qPrintable(r.text().right(2000)));
    const qint64 id = TestDb::scalar(own.db, "SELECT id FROM inters_data WHERE uid = 101 AND del = 0");
    // Counts the log lines that name the given table and this id. The word boundary at the end
    // keeps id 1 from matching a line about id 12.
    const auto told = [&own, id](const char *table) {
        return own.service.log().count(QRegularExpression(
            QStringLiteral("slotRecordCreated\\(\\) table: \"%1\"\\s+ID: %2\\b").arg(QLatin1String(table)).arg(id)));
    };
    // The log line may come after the page's answer, so the count is tried again for up to five
    // seconds.
    QTRY_COMPARE_WITH_TIMEOUT(told("inters_data"), 1, 5000);
    r = send(c, dayPath("/del/ent/" + QByteArray::number(id)),
             {{"formName", "deleteEntranceForm"}, {"uid", "101"}, {"entId", QString::number(id)}, {"day", QString::number(day)}});
    QVERIFY2(r.text().contains("Prístup bol zmazaný"), qPrintable(r.text().right(2000)));
    QTRY_COMPARE_WITH_TIMEOUT(told("atten_data"), 1, 5000);
    // Checked only after the line about the deletion has arrived. Asked earlier, the count would
    // be 1 simply because the service had not yet got to the deletion.
    QCOMPARE(told("inters_data"), 1);
    own.stop();
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included after
// it because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestWebDayForms)
#include "tst_webdayforms.moc"
