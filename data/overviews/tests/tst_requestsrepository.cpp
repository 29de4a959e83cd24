#include "currentadmin.h"
#include "dbhelper.h"
#include "globaldefaults.h"
#include "requestsrepository.h"
#include "schemadatabase.h"
#include "testdatabase.h"
#include "timehelpers.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <QtTest>

extern "C" {
#include <libical/ical.h>
}

namespace {

qint64 at(const QString &text)
{
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm")).toSecsSinceEpoch();
}

qint64 day(const QString &text)
{
    return QDateTime(QDate::fromString(text, Qt::ISODate), QTime(0, 0)).toSecsSinceEpoch();
}

} // namespace

// Requests on the full central schema: create, edit, close, attendance data and mails.
class TestRequestsRepository : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void approveAndCancel_data();
    void approveAndCancel();
    void closeRules();
    void decisionHeldForEveryCaller_data();
    void decisionHeldForEveryCaller();
    void halfDayOnAFreeDay();
    void withdrawnHolidayHoldsForTheLockedMonthAlone();
    void closeLeavesTheDaysAsPlanned_data();
    void closeLeavesTheDaysAsPlanned();
    void lockedDayRefusesApproval();
    void lockedMonthKeepsAnApprovedRequest_data();
    void lockedMonthKeepsAnApprovedRequest();
    void editWaitsForAnApprovalAndIsRefused();
    void approvalOutlastsALockWait();
    void failingWriteRollsBack();
    void concurrentApprovalsSucceedOnce();
    void denyAfterConcurrentApprovalRemovesRows();
    void createAndEditMails();
    void globalEmailIsTheFallbackSender();
    void customAddresses();
    void invitationIsValidICalendar();
    void foldingKeepsUtf8();

private:
    bool exec(const QString &sql, const QVariantList &binds = {}) { return TestDb::exec(m_db, sql, binds); }
    qint64 scalar(const QString &sql, const QVariantList &binds = {}) { return TestDb::scalar(m_db, sql, binds); }
    quint32 newRequest(quint32 uid, quint32 type, qint64 from, qint64 to, quint32 iid, quint16 shift = 0,
                       const QString &reason = QStringLiteral("dôvod"));
    QStringList intervals(quint32 rid);
    QStringList plans(quint32 uid, qint64 first, qint64 last);
    QSqlDatabase m_db;
    QString m_dbName;
};

void TestRequestsRepository::initTestCase()
{
    OPEN_SCHEMA_DATABASE(m_db, "requests");
    m_dbName = TestDb::databaseName(QStringLiteral("requests"));
    DBHelper::resetDatabase();
    // Group 3: one shift 07:00-15:30 with a fund of 7.5 h, Saturday and Sunday free.
    // Group 4: a night shift 22:00-06:00.
    // Group 5: no shifts; its day is the template 08:00-16:00.
    QVERIFY(exec("INSERT INTO `groups` (gid, name, flexi, type, shifts, days) VALUES (3, 'day', 0, 0, 1, 96), "
                 "(4, 'night', 0, 0, 1, 96), (5, 'plain', 0, 0, 0, 96)"));
    QVERIFY(exec("INSERT INTO shifts (shift, gid, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, dow) VALUES "
                 "(1, 3, 27000, 25200, 55800, 25200, 55800, 0), (1, 4, 28800, 79200, 21600, 79200, 21600, 0), "
                 "(1, 5, 28800, 0, 0, 28800, 57600, 0)"));
    QVERIFY(exec("INSERT INTO people (uid, gid, pid, name, surname, email, status, lastCalc) VALUES "
                 "(1, 3, 1, 'Ján', 'Malý', 'jan@firma.sk', 1, UNIX_TIMESTAMP()), "
                 "(2, 4, 2, 'Eva', 'Nočná', 'eva@firma.sk', 1, UNIX_TIMESTAMP()), "
                 "(3, 3, 3, 'Bez', 'Adresy', '', 1, UNIX_TIMESTAMP()), "
                 "(4, 5, 4, 'Bez', 'Zmien', '', 1, UNIX_TIMESTAMP())"));
    QVERIFY(exec("INSERT INTO inters (iid, name, shortcut, durat, weekend, request) VALUES "
                 "(900, 'Dovolenka', 'XD', 0, 0, 1), (901, 'Nemocenská', 'XPN', 0, 1, 1), (902, 'Lekár', 'XL', 1, 0, 1)"));
    QVERIFY(exec("INSERT INTO holidays (date, name, freeDay) VALUES (?, 'Sviatok', 1)", {day("2026-05-06")}));
    QVERIFY(exec("INSERT INTO admins (aid, login, name, mail, status, perms, created, creator) VALUES "
                 "(5, 'boss', 'Šéf', 'boss@firma.sk', 2, 65535, 0, 0), (6, 'zast', 'Zástupca', 'zast@firma.sk', 2, 0, 0, 0)"));
    QVERIFY(exec("INSERT INTO admins_people (aid, uid, request) VALUES (5, 1, 1), (5, 2, 1), (5, 4, 1), (6, 1, 1), (6, 2, 0)"));
    curAdmin.aid = 5;
    curAdmin.login = QStringLiteral("boss");
    curAdmin.name = QStringLiteral("Šéf");
    curAdmin.mail = QStringLiteral("boss@firma.sk");
    curAdmin.status = 2;
    TarvoGlobals::emailSender = QStringLiteral("tarvo@firma.sk");
}

quint32 TestRequestsRepository::newRequest(quint32 uid, quint32 type, qint64 from, qint64 to, quint32 iid,
                                           quint16 shift, const QString &reason)
{
    RequestsRepository repo;
    RequestRecord rec;
    rec.uid = uid;
    rec.type = type;
    rec.from = quint32(from);
    rec.to = quint32(to);
    rec.iid = iid;
    rec.shift = shift;
    rec.reason = reason;
    const int rid = repo.addRequest(rec);
    return rid > 0 ? quint32(rid) : 0;
}

// "yyyy-MM-dd +seconds after midnight/duration" of every interval of a request, in order.
QStringList TestRequestsRepository::intervals(quint32 rid)
{
    QStringList out;
    QSqlQuery q(m_db);
    q.exec(QStringLiteral("SELECT `from`, duration, man, del FROM atten_data WHERE request = %1 ORDER BY `from`").arg(rid));
    while (q.next()) {
        const qint64 from = q.value(0).toLongLong();
        out << QStringLiteral("%1 +%2/%3")
                   .arg(QDateTime::fromSecsSinceEpoch(from).toString(QStringLiteral("yyyy-MM-dd")))
                   .arg(from - tsDayStart(quint32(from)))
                   .arg(q.value(1).toInt());
        if (q.value(2).toInt() != 1 || q.value(3).toInt() != 0)
            out << QStringLiteral("not manual or deleted");
    }
    return out;
}

// Every plan row of the days, "day fund locked shift".
QStringList TestRequestsRepository::plans(quint32 uid, qint64 first, qint64 last)
{
    QStringList out;
    QSqlQuery q(m_db);
    q.exec(QStringLiteral("SELECT day, fond, locked, shift, del FROM plan WHERE uid = %1 AND day >= %2 AND day <= %3 "
                          "ORDER BY day").arg(uid).arg(first).arg(last));
    while (q.next())
        out << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(QDateTime::fromSecsSinceEpoch(q.value(0).toLongLong()).toString(QStringLiteral("yyyy-MM-dd")))
                   .arg(q.value(1).toInt()).arg(q.value(2).toInt()).arg(q.value(3).toInt()).arg(q.value(4).toInt());
    return out;
}

void TestRequestsRepository::approveAndCancel_data()
{
    QTest::addColumn<quint32>("uid");
    QTest::addColumn<quint32>("type");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<quint32>("iid");
    QTest::addColumn<quint16>("shift");
    QTest::addColumn<QStringList>("expected");
    // Locked plan rows the approval writes: on working days without a plan only, so that a free
    // day a type runs over stays free.
    QTest::addColumn<int>("planRows");

    // Fund 7.5 h centred in the fixed window 07:00-15:30: 07:30 to 15:00.
    QTest::newRow("whole days over a weekend") << 1u << 1u << "2026-03-06 00:00" << "2026-03-09 23:59" << 900u
        << quint16(0) << QStringList{"2026-03-06 +27000/27000", "2026-03-09 +27000/27000"} << 2;
    // A type that runs over free days takes no hours on them in whole days either.
    QTest::newRow("weekend interruption") << 1u << 1u << "2026-03-13 00:00" << "2026-03-16 23:59" << 901u << quint16(0)
        << QStringList{"2026-03-13 +27000/27000", "2026-03-16 +27000/27000"} << 2;
    QTest::newRow("holiday skipped") << 1u << 1u << "2026-05-05 00:00" << "2026-05-07 23:59" << 900u << quint16(0)
        << QStringList{"2026-05-05 +27000/27000", "2026-05-07 +27000/27000"} << 2;
    QTest::newRow("DST week") << 1u << 1u << "2026-03-27 00:00" << "2026-03-31 23:59" << 901u << quint16(0)
        << QStringList{"2026-03-27 +27000/27000", "2026-03-30 +27000/27000", "2026-03-31 +27000/27000"} << 3;
    QTest::newRow("half day") << 1u << 0x11u << "2026-03-10 08:00" << "2026-03-10 12:00" << 900u << quint16(1)
        << QStringList{"2026-03-10 +28800/14400"} << 1;
    QTest::newRow("time range") << 1u << 0x21u << "2026-03-11 13:00" << "2026-03-11 15:00" << 900u << quint16(0)
        << QStringList{"2026-03-11 +46800/7200"} << 0;
    QTest::newRow("group without shifts") << 4u << 1u << "2026-03-17 00:00" << "2026-03-18 23:59" << 900u
        << quint16(0) << QStringList{"2026-03-17 +28800/28800", "2026-03-18 +28800/28800"} << 2;
    QTest::newRow("night shift by fixed time") << 2u << 1u << "2026-03-12 00:00" << "2026-03-12 23:59" << 902u
        << quint16(0) << QStringList{"2026-03-12 +79200/28800"} << 1;
}

void TestRequestsRepository::approveAndCancel()
{
    QFETCH(quint32, uid);
    QFETCH(quint32, type);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(quint32, iid);
    QFETCH(quint16, shift);
    QFETCH(QStringList, expected);
    QFETCH(int, planRows);

    const qint64 first = tsDayStart(quint32(at(from)));
    const qint64 last = tsDayStart(quint32(at(to)));
    const qint64 lastCalcBefore = day("2026-12-01");
    QVERIFY(exec("UPDATE people SET lastCalc = ? WHERE uid = ?", {lastCalcBefore, uid}));
    // A calculated day inside the period and one before it.
    QVERIFY(exec("DELETE FROM atten WHERE uid = ?", {uid}));
    QVERIFY(exec("INSERT INTO atten (uid, `date`, ok) VALUES (?, ?, 1), (?, ?, 1)",
                 {uid, first, uid, tsPrevDayStart(first)}));

    const quint32 rid = newRequest(uid, type, at(from), at(to), iid, shift);
    QVERIFY(rid > 0);
    RequestsRepository repo;
    QString msg = QStringLiteral("untouched");
    QVERIFY(repo.closeRequest(rid, 5, QLatin1Char('A'), QStringLiteral("ok"), true, false, QString(), &msg));
    QCOMPARE(msg, QStringLiteral("untouched"));
    QCOMPARE(repo.getRequest(rid).status, QChar('A'));
    QCOMPARE(intervals(rid), expected);
    QCOMPARE(scalar("SELECT COUNT(*) FROM plan WHERE uid = ? AND day >= ? AND day <= ? AND locked = 1 AND del = 0",
                    {uid, first, last}), qint64(planRows));
    QCOMPARE(scalar("SELECT ok FROM atten WHERE uid = ? AND `date` = ?", {uid, first}), qint64(-1));
    QCOMPARE(scalar("SELECT ok FROM atten WHERE uid = ? AND `date` = ?", {uid, tsPrevDayStart(first)}), qint64(1));
    QCOMPARE(scalar("SELECT lastCalc FROM people WHERE uid = ?", {uid}), tsPrevDayStart(first));

    // The mark only moves back.
    QVERIFY(exec("UPDATE people SET lastCalc = ? WHERE uid = ?", {day("2026-01-01"), uid}));
    QVERIFY(repo.closeRequest(rid, 5, QLatin1Char('S'), QStringLiteral("storno")));
    QCOMPARE(repo.getRequest(rid).status, QChar('S'));
    QCOMPARE(intervals(rid), QStringList());
    QCOMPARE(scalar("SELECT lastCalc FROM people WHERE uid = ?", {uid}), day("2026-01-01"));
    // The plan rows the approval wrote go with it (they name the request).
    QCOMPARE(scalar("SELECT COUNT(*) FROM plan WHERE uid = ? AND day >= ? AND day <= ?", {uid, first, last}), qint64(0));
}

// A half day on a free Saturday without a plan is skipped like a whole day: no interval and no
// locked plan row that would make the Saturday a working day; a type that counts on free days
// books it, and the Saturday stays free.
void TestRequestsRepository::halfDayOnAFreeDay()
{
    const qint64 saturday = day("2026-03-21");
    QVERIFY(exec("DELETE FROM plan WHERE uid = 1 AND day = ?", {saturday}));
    const quint32 leave = newRequest(1, 0x11, at("2026-03-21 08:00"), at("2026-03-21 12:00"), 900, 1);
    RequestsRepository repo;
    QVariantList preview;
    QVERIFY(!repo.makeAttenDataFromRequest(repo.getRequest(leave), false, &preview));
    QVERIFY(preview.isEmpty());
    // An approval that would book nothing is refused and leaves the request new.
    QString refusal;
    QVERIFY(!repo.closeRequest(leave, 5, QLatin1Char('A'), QString(), true, false, QString(), &refusal));
    QCOMPARE(refusal, QStringLiteral("Vo dňoch žiadanky nie je fond (voľný deň alebo sviatok) - potvrdenie by nič nezapísalo!"));
    QCOMPARE(repo.getRequest(leave).status, QChar('N'));
    QCOMPARE(intervals(leave), QStringList());
    QCOMPARE(scalar("SELECT COUNT(*) FROM plan WHERE uid = 1 AND day = ?", {saturday}), qint64(0));

    const quint32 sick = newRequest(1, 0x11, at("2026-03-21 08:00"), at("2026-03-21 12:00"), 901, 1);
    QVERIFY(repo.closeRequest(sick, 5, QLatin1Char('A'), QString()));
    QCOMPARE(intervals(sick), QStringList{"2026-03-21 +28800/14400"});
    QCOMPARE(scalar("SELECT COUNT(*) FROM plan WHERE uid = 1 AND day = ?", {saturday}), qint64(0));

    // The second half of Friday's night shift starts on Saturday at 02:00: it belongs to Friday,
    // which gets the locked plan row; Saturday stays free.
    const qint64 friday = day("2026-03-20");
    QVERIFY(exec("DELETE FROM plan WHERE uid = 2 AND day IN (?, ?)", {friday, saturday}));
    const quint32 night = newRequest(2, 0x11, at("2026-03-21 02:00"), at("2026-03-21 06:00"), 900, 0x8001);
    QVERIFY(repo.closeRequest(night, 5, QLatin1Char('A'), QString()));
    QCOMPARE(intervals(night), QStringList{"2026-03-21 +7200/14400"});
    QCOMPARE(scalar("SELECT COUNT(*) FROM plan WHERE uid = 2 AND day = ? AND locked = 1 AND fond = 28800", {friday}),
             qint64(1));
    QCOMPARE(scalar("SELECT COUNT(*) FROM plan WHERE uid = 2 AND day = ?", {saturday}), qint64(0));
}

// A day of rest the law took away stays a holiday only for the person whose month of it the
// closure locked: a whole-day leave on it books the day for everyone else.
void TestRequestsRepository::withdrawnHolidayHoldsForTheLockedMonthAlone()
{
    const qint64 friday = day("2026-05-08");
    QVERIFY(exec("INSERT INTO holidays (date, name, freeDay, withdrawn) VALUES (?, 'Deň víťazstva nad fašizmom', 1, 1)",
                 {friday}));
    // Person 3's May 2026 is checked in the closure; person 1's is open. Both are of group 3.
    QVERIFY(exec("INSERT INTO atten (uid, `date`, `month`, dom, hid) SELECT 3, `date`, 202605, 8, hid FROM holidays "
                 "WHERE `date` = ?", {friday}));
    QVERIFY(exec("INSERT INTO atten_month (uid, `month`, `status`, days, locks) VALUES (3, 202605, 1, 31, 31)"));
    const auto cleanUp = qScopeGuard([this, friday]() {
        exec("DELETE FROM atten_month WHERE uid = 3 AND `month` = 202605");
        exec("DELETE FROM atten WHERE uid = 3 AND `date` = ?", {friday});
        exec("DELETE FROM holidays WHERE `date` = ?", {friday});
    });
    RequestsRepository repo;
    const auto leave = [friday](quint32 uid) {
        RequestRecord rec;
        rec.uid = uid;
        rec.type = 1;
        rec.from = quint32(friday);
        rec.to = quint32(at("2026-05-08 23:59"));
        rec.iid = 900;
        return rec;
    };
    QVariantList preview;
    QVERIFY(repo.makeAttenDataFromRequest(leave(1), false, &preview));
    QCOMPARE(preview.size(), 1);
    QCOMPARE(repo.nothingToBook(leave(1)), QString());
    preview.clear();
    QVERIFY(!repo.makeAttenDataFromRequest(leave(3), false, &preview));
    QVERIFY(preview.isEmpty());
    QCOMPARE(repo.nothingToBook(leave(3)), QStringLiteral("Deň %1 je sviatok - žiadanka by nič nezapísala!")
                                               .arg(tsToDateString(quint32(friday))));
}

void TestRequestsRepository::closeLeavesTheDaysAsPlanned_data()
{
    QTest::addColumn<QChar>("close");
    QTest::newRow("cancelled") << QChar('S');
    QTest::newRow("denied after approval") << QChar('D');
}

// A leave approved and then cancelled or denied leaves every day planned before as it was
// (another fund, a free day, a day another whole-day interruption holds), writes no plan on the
// free days it runs over, and takes the plan rows of its approval with it.
void TestRequestsRepository::closeLeavesTheDaysAsPlanned()
{
    QFETCH(QChar, close);
    // Monday 20 April to Sunday 26th, the type that runs over free days.
    const qint64 first = day("2026-04-20");
    const qint64 last = day("2026-04-26");
    QVERIFY(exec("DELETE FROM plan WHERE uid = 1 AND day >= ? AND day <= ?", {first, last}));
    QVERIFY(exec("DELETE FROM atten_data WHERE uid = 1 AND `from` >= ? AND `from` <= ?", {first, last + 86400}));
    QVERIFY(exec("INSERT INTO plan (uid, day, fond, locked, fixed_entry, fixed_leave, shift) VALUES "
                 "(1, ?, 21600, 1, 25200, 46800, 1), (1, ?, 0, 1, 0, 0, 0), (1, ?, 27000, 1, 25200, 55800, 1)",
                 {day("2026-04-21"), day("2026-04-22"), day("2026-04-23")}));
    // The 23rd also holds an interruption of its own, 07:00-14:30.
    QVERIFY(exec("INSERT INTO atten_data (uid, iid, `from`, duration, man, del) VALUES (1, 900, ?, 27000, 1, 0)",
                 {day("2026-04-23") + 25200}));
    const QStringList before = plans(1, first, last);

    const quint32 rid = newRequest(1, 1, first, last + 86399, 901);
    RequestsRepository repo;
    QVERIFY(repo.closeRequest(rid, 5, QLatin1Char('A'), QString()));
    // The 20th and the 24th are planned by the approval; the weekend stays free.
    const QStringList approved = plans(1, first, last);
    QCOMPARE(approved.size(), before.size() + 2);
    // A day the approval planned and an administrator planned again since is his.
    QVERIFY(exec("UPDATE plan SET fond = 21600, fixed_leave = 46800 WHERE uid = 1 AND day = ?", {day("2026-04-24")}));
    QVERIFY(repo.closeRequest(rid, 5, close, QString()));
    QCOMPARE(intervals(rid), QStringList());
    // Every day planned before keeps its row, and so does the one planned again; the approval's
    // other row went with it.
    QStringList after = before;
    after.insert(3, QStringLiteral("2026-04-24 21600 1 1 0"));
    QCOMPARE(plans(1, first, last), after);
    for (const QString &row : before)
        QVERIFY2(approved.contains(row), qPrintable(row));
}

void TestRequestsRepository::closeRules()
{
    RequestsRepository repo;
    QString msg = QStringLiteral("untouched");
    QVERIFY(!repo.closeRequest(0, 5, QLatin1Char('A'), QString(), true, false, QString(), &msg));
    QCOMPARE(msg, QStringLiteral("untouched"));

    const quint32 rid = newRequest(1, 1, at("2026-04-14 00:00"), at("2026-04-14 23:59"), 900);
    // A statement the column cannot hold is refused whole, with the reason.
    QVERIFY(!repo.closeRequest(rid, 5, QLatin1Char('A'), QString(65536, QLatin1Char('x')), true, false, QString(), &msg));
    QCOMPARE(msg, QStringLiteral("Text žiadanky je príliš dlhý (najviac 65535 bajtov)!"));
    QCOMPARE(repo.getRequest(rid).status, QChar('N'));
    QVERIFY(intervals(rid).isEmpty());
    QVERIFY(repo.closeRequest(rid, 5, QLatin1Char('A'), QStringLiteral("áno"), true, false, QString(), &msg));
    QCOMPARE(intervals(rid).size(), 1);
    // No second approval.
    msg.clear();
    QVERIFY(!repo.closeRequest(rid, 5, QLatin1Char('A'), QStringLiteral("znova"), true, false, QString(), &msg));
    QCOMPARE(msg, QStringLiteral("Žiadanka je už uzavretá"));
    const RequestRecord approved = repo.getRequest(rid);
    QCOMPARE(approved.status, QChar('A'));
    QCOMPARE(approved.statement, QStringLiteral("áno"));
    QCOMPARE(approved.aid, 5u);
    QVERIFY(approved.doneTime > 0);
    QCOMPARE(intervals(rid).size(), 1);
    // Denying whatever the status: the approved leave loses its attendance data, as a cancelled
    // one does.
    QVERIFY(exec("UPDATE people SET lastCalc = ? WHERE uid = 1", {day("2026-12-01")}));
    QVERIFY(repo.closeRequest(rid, 6, QLatin1Char('D'), QStringLiteral("predsa nie"), true, false, QString(), &msg));
    const RequestRecord deniedLater = repo.getRequest(rid);
    QCOMPARE(deniedLater.status, QChar('D'));
    QCOMPARE(deniedLater.aid, 6u);
    QCOMPARE(deniedLater.statement, QStringLiteral("predsa nie"));
    QCOMPARE(intervals(rid).size(), 0);
    QCOMPARE(scalar("SELECT lastCalc FROM people WHERE uid = 1"), day("2026-04-13"));

    // Deny a new request: no attendance data.
    const quint32 denied = newRequest(1, 1, at("2026-04-15 00:00"), at("2026-04-15 23:59"), 900);
    QVERIFY(repo.closeRequest(denied, 5, QLatin1Char('D'), QStringLiteral("nie")));
    QCOMPARE(repo.getRequest(denied).status, QChar('D'));
    QCOMPARE(intervals(denied), QStringList());

    // An employee cancels only before the start.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const quint32 running = newRequest(1, 0x21, now - 10, now + 3600, 900);
    msg.clear();
    QVERIFY(!repo.closeRequest(running, 0, QLatin1Char('S'), QString(), false, false, QString(), &msg));
    QCOMPARE(msg, QStringLiteral("Žiadanku nieje možné dodatočne stornovať, ak už prebieha, alebo prebehla v minulosti."));
    const quint32 future = newRequest(1, 0x21, now + 7200, now + 9000, 900);
    QVERIFY(repo.closeRequest(future, 0, QLatin1Char('S'), QString(), false));
    // A closed request is not edited.
    RequestRecord closed = repo.getRequest(future);
    closed.status = QLatin1Char('N');
    closed.reason = QStringLiteral("iný");
    QCOMPARE(repo.updateRequest(closed), qint8(RequestsRepository::Refused));
    QCOMPARE(repo.lastError(), QStringLiteral("Žiadanka je už uzavretá"));
    QCOMPARE(repo.getRequest(future).status, QChar('S'));

    // An edit of a new request keeps aid NULL; an unchanged edit changes nothing.
    const quint32 open = newRequest(1, 0x21, now + 7200, now + 9000, 900);
    RequestRecord rec = repo.getRequest(open);
    rec.status = QLatin1Char('N');
    rec.aid = 5;
    rec.reason = QStringLiteral("iný");
    QCOMPARE(repo.updateRequest(rec), qint8(1));
    QCOMPARE(scalar("SELECT aid IS NULL FROM requests WHERE rid = ?", {open}), qint64(1));
    QCOMPARE(repo.updateRequest(rec), qint8(0));
    QCOMPARE(repo.getRequest(999999).rid, 0u);
}

void TestRequestsRepository::decisionHeldForEveryCaller_data()
{
    QTest::addColumn<quint32>("aid");
    QTest::addColumn<bool>("asAdmin");
    QTest::addColumn<quint32>("uid");
    QTest::addColumn<QChar>("act");
    QTest::addColumn<QString>("refusal"); // empty: decided
    QTest::newRow("status 2 with the request right") << 5u << true << 1u << QChar('A') << QString();
    QTest::newRow("the main administrator") << 1u << true << 2u << QChar('A') << QString();
    QTest::newRow("read-only administrator, approval") << 7u << true << 1u << QChar('A') << "len právo na čítanie";
    QTest::newRow("read-only administrator, denial") << 7u << true << 1u << QChar('D') << "len právo na čítanie";
    QTest::newRow("read-only administrator, cancel") << 7u << true << 1u << QChar('S') << "len právo na čítanie";
    QTest::newRow("his person without the request right") << 6u << true << 2u << QChar('A') << "nespravujete";
    QTest::newRow("not his person") << 8u << true << 1u << QChar('D') << "nespravujete";
    QTest::newRow("deleted administrator") << 9u << true << 1u << QChar('A') << "nemá prístup";
    QTest::newRow("employee, approval") << 0u << false << 1u << QChar('A') << "len administrátor";
    QTest::newRow("employee, cancel") << 0u << false << 1u << QChar('S') << QString();
}

// Who decides a request is held where the decision is written, whatever screen asks: a refusal
// writes nothing (the state, the leave, the fund's days, the recalculation mark, the mails) and
// says why.
void TestRequestsRepository::decisionHeldForEveryCaller()
{
    QFETCH(quint32, aid);
    QFETCH(bool, asAdmin);
    QFETCH(quint32, uid);
    QFETCH(QChar, act);
    QFETCH(QString, refusal);
    QVERIFY(exec("INSERT IGNORE INTO admins (aid, login, name, status, perms, del, created, creator) VALUES "
                 "(7, 'citac', 'Čitateľ', 1, 65535, 0, 0, 0), (8, 'cudzi', 'Cudzí', 2, 65535, 0, 0, 0), "
                 "(9, 'zmazany', 'Zmazaný', 2, 65535, 1, 0, 0)"));
    QVERIFY(exec("INSERT IGNORE INTO admins_people (aid, uid, request) VALUES (7, 1, 1), (9, 1, 1), (8, 3, 1)"));
    // Each row a working day of its own a week ahead and later (the employee cancels only before
    // the start), not a holiday.
    static QDate next = QDate::currentDate().addDays(7);
    next = next.addDays(1);
    while (next.dayOfWeek() > 5 || scalar("SELECT COUNT(*) FROM holidays WHERE `date` = ?", {next.startOfDay().toSecsSinceEpoch()}) > 0)
        next = next.addDays(1);
    const qint64 from = next.startOfDay().toSecsSinceEpoch();
    QVERIFY(exec("DELETE FROM atten_data WHERE uid = ? AND `from` >= ? AND `from` < ?", {uid, from, from + 86400}));
    const quint32 rid = newRequest(uid, 1, from, from + 86399, 900);
    QVERIFY(rid);
    RequestsRepository repo;
    if (act != QLatin1Char('A') && asAdmin)
        QVERIFY(repo.closeRequest(rid, 5, QLatin1Char('A'), QString()));
    const qint64 lastCalc = day("2027-12-31");
    QVERIFY(exec("UPDATE people SET lastCalc = ? WHERE uid = ?", {lastCalc, uid}));
    const QStringList rowsBefore = intervals(rid);
    const QStringList plansBefore = plans(uid, from, from);
    const QChar statusBefore = repo.getRequest(rid).status;
    const qint64 mails = scalar("SELECT COUNT(*) FROM emails");
    QString msg;
    const bool closed = repo.closeRequest(rid, aid, act, QStringLiteral("vyjadrenie"), asAdmin, false, QString(), &msg);
    QCOMPARE(repo.decisionRefusal(repo.getRequest(rid), aid, act, asAdmin).isEmpty(), refusal.isEmpty() || closed);
    if (refusal.isEmpty()) {
        QVERIFY2(closed, qPrintable(msg));
        QCOMPARE(repo.getRequest(rid).status, act);
    } else {
        QVERIFY(!closed);
        QVERIFY2(msg.contains(refusal), qPrintable(msg));
        QCOMPARE(repo.getRequest(rid).status, statusBefore);
        QCOMPARE(intervals(rid), rowsBefore);
        QCOMPARE(plans(uid, from, from), plansBefore);
        QCOMPARE(scalar("SELECT lastCalc FROM people WHERE uid = ?", {uid}), lastCalc);
        QCOMPARE(scalar("SELECT COUNT(*) FROM emails"), mails);
    }
    QVERIFY(exec("UPDATE requests SET status = 'S' WHERE rid = ?", {rid}));
    QVERIFY(exec("DELETE FROM atten_data WHERE request = ?", {rid}));
    QVERIFY(exec("DELETE FROM plan WHERE request = ?", {rid}));
}

void TestRequestsRepository::lockedDayRefusesApproval()
{
    const qint64 d = day("2026-06-10");
    RequestsRepository repo;
    QList<quint32> rids;
    for (const auto &range : {std::pair<QString, QString>{"2026-06-09 00:00", "2026-06-11 23:59"},
                              {"2026-06-10 10:00", "2026-06-10 14:00"}})
        rids << newRequest(1, range.first.endsWith("00:00") ? 1 : 0x21, at(range.first), at(range.second), 900);
    QVERIFY(exec("INSERT INTO atten (uid, `date`, ok, `lock`) VALUES (1, ?, 1, 1)", {d}));
    for (const quint32 rid : rids) {
        QVERIFY(rid > 0);
        QString msg;
        QVERIFY(!repo.closeRequest(rid, 5, QLatin1Char('A'), QString(), true, false, QString(), &msg));
        QCOMPARE(msg, QStringLiteral("Dochádzka v časovom rozsahu žiadanky je uzavretá"));
        QCOMPARE(repo.getRequest(rid).status, QChar('N'));
        QCOMPARE(intervals(rid), QStringList());
    }
}

void TestRequestsRepository::lockedMonthKeepsAnApprovedRequest_data()
{
    QTest::addColumn<QChar>("act");
    QTest::addColumn<bool>("rowLocked");
    // The closure locks the day (atten) and, where it got to them, the request's rows.
    QTest::newRow("cancel, day locked") << QChar('S') << false;
    QTest::newRow("cancel, day and row locked") << QChar('S') << true;
    QTest::newRow("deny, day locked") << QChar('D') << false;
    QTest::newRow("deny, day and row locked") << QChar('D') << true;
}

// An approved request of a locked month: a cancel or deny is refused with the day named, and
// the request, its leave rows and the day stay as the closure left them.
void TestRequestsRepository::lockedMonthKeepsAnApprovedRequest()
{
    QFETCH(QChar, act);
    QFETCH(bool, rowLocked);
    const qint64 d = day("2026-01-21");
    QVERIFY(exec("DELETE FROM atten WHERE uid = 1 AND `date` = ?", {d}));
    QVERIFY(exec("DELETE FROM requests WHERE uid = 1 AND `from` >= ? AND `from` < ?", {d, d + 86400}));
    const quint32 rid = newRequest(1, 1, at("2026-01-21 00:00"), at("2026-01-21 23:59"), 900);
    QVERIFY(rid > 0);
    RequestsRepository repo;
    QVERIFY(repo.closeRequest(rid, 5, QLatin1Char('A'), QString()));
    const QStringList booked = intervals(rid);
    QCOMPARE(booked.size(), 1);
    QVERIFY(exec("INSERT INTO atten (uid, `date`, ok, `lock`) VALUES (1, ?, 1, 1)", {d}));
    if (rowLocked)
        QVERIFY(exec("UPDATE atten_data SET `lock` = 1 WHERE request = ?", {rid}));
    const qint64 before = scalar("SELECT COUNT(*) FROM atten_data WHERE uid = 1");

    QString msg;
    QVERIFY(!repo.closeRequest(rid, 5, act, QStringLiteral("nie"), true, false, QString(), &msg));
    QVERIFY2(msg.startsWith(QStringLiteral("Deň %1 je uzamknutý").arg(tsToDateString(quint32(d)))), qPrintable(msg));
    QCOMPARE(repo.getRequest(rid).status, QChar('A'));
    QCOMPARE(intervals(rid), booked);
    QCOMPARE(scalar("SELECT COUNT(*) FROM atten_data WHERE uid = 1"), before);
    QCOMPARE(scalar("SELECT `lock` FROM atten WHERE uid = 1 AND `date` = ?", {d}), qint64(1));

    // An edit of a new request on the locked day is refused as well.
    QVERIFY(exec("INSERT INTO requests (uid, iid, type, status, `from`, `to`, created) VALUES (1, 902, 33, 'N', ?, ?, 0)",
                 {at("2026-01-21 10:00"), at("2026-01-21 11:00")}));
    RequestRecord open = repo.getRequest(quint32(scalar("SELECT MAX(rid) FROM requests")));
    open.reason = QStringLiteral("zmena");
    QCOMPARE(repo.updateRequest(open), qint8(RequestsRepository::Refused));
    QCOMPARE(repo.lastLockedDay(), d);
    QCOMPARE(scalar("SELECT reason IS NULL FROM requests WHERE rid = ?", {open.rid}), qint64(1));
    QVERIFY(exec("DELETE FROM requests WHERE rid = ?", {open.rid}));
}

// An employee's edit that meets an approval still open on another connection waits for it and is
// refused: the request stays approved on its day with its leave row, never new on the edited day.
void TestRequestsRepository::editWaitsForAnApprovalAndIsRefused()
{
    const quint32 rid = newRequest(1, 1, at("2026-08-17 00:00"), at("2026-08-17 23:59"), 900);
    QVERIFY(rid > 0);
    RequestRecord edited = RequestsRepository().getRequest(rid);
    edited.from = quint32(at("2026-08-18 00:00"));
    edited.to = quint32(at("2026-08-18 23:59"));
    QVERIFY(m_db.transaction());
    QVERIFY(exec("UPDATE requests SET status = 'A', aid = 5 WHERE rid = ?", {rid}));
    QVERIFY(exec("INSERT INTO atten_data (uid, iid, `from`, duration, del, man, request) VALUES (1, 900, ?, 27000, 0, 1, ?)",
                 {at("2026-08-17 07:00"), rid}));
    int result = 99;
    QString error;
    std::atomic<qint64> session{0};
    QThread *editor = QThread::create([this, edited, &result, &error, &session] {
        const QString name = QStringLiteral("editor");
        {
            QSqlDatabase db = TestDb::open(m_dbName, name);
            session = TestDb::scalar(db, QStringLiteral("SELECT CONNECTION_ID()"));
            RequestsRepository repo;
            repo.setDB(db);
            result = repo.updateRequest(edited, false);
            error = repo.lastError();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    });
    editor->start();
    // A check that fails returns at once: the approval is given back and the editor, which
    // writes to this frame, ended first.
    auto join = qScopeGuard([&] {
        m_db.rollback();
        editor->wait();
        delete editor;
    });
    // The editor's session waits in a statement of its own (the row lock), or is already done.
    const auto editorWaits = [this, &session] {
        return session > 0
               && scalar("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = ? AND COMMAND IN ('Query', 'Execute') "
                         "AND (INFO LIKE '%FROM requests%FOR UPDATE' OR INFO LIKE 'UPDATE requests SET%' OR TIME >= 1)",
                         {qint64(session)}) > 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(editorWaits() || editor->isFinished(), 120000);
    QVERIFY(m_db.commit());
    QVERIFY(editor->wait(120000));
    join.dismiss();
    delete editor;
    QCOMPARE(result, int(RequestsRepository::Refused));
    QCOMPARE(error, QStringLiteral("Žiadanka je už uzavretá"));
    const RequestRecord after = RequestsRepository().getRequest(rid);
    QCOMPARE(after.status, QChar('A'));
    QCOMPARE(after.from, quint32(at("2026-08-17 00:00")));
    QCOMPARE(intervals(rid).size(), 1);
}

// An approval whose rows meet the person's row locked elsewhere (the calculation) past the lock
// wait is run again, and is stored once the row is free: not refused as a failed write.
void TestRequestsRepository::approvalOutlastsALockWait()
{
    const quint32 rid = newRequest(1, 1, at("2026-08-24 00:00"), at("2026-08-24 23:59"), 900);
    QVERIFY(rid > 0);
    // The person's calculation mark and plan as the later tests expect them.
    const qint64 lastCalc = scalar("SELECT lastCalc FROM people WHERE uid = 1");
    const auto restore = qScopeGuard([&] {
        exec("UPDATE people SET lastCalc = ? WHERE uid = 1", {lastCalc});
        exec("DELETE FROM plan WHERE uid = 1 AND day = ?", {day("2026-08-24")});
        exec("DELETE FROM atten_data WHERE request = ?", {rid});
        exec("DELETE FROM requests WHERE rid = ?", {rid});
    });
    QVERIFY(m_db.transaction());
    QVERIFY(scalar("SELECT COUNT(*) FROM people WHERE uid = 1 FOR UPDATE") == 1);
    bool done = false;
    QString msg;
    std::atomic<qint64> session{0};
    QThread *approver = QThread::create([this, rid, &done, &msg, &session] {
        const QString name = QStringLiteral("approver");
        {
            QSqlDatabase db = TestDb::open(m_dbName, name);
            QSqlQuery(db).exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
            session = TestDb::scalar(db, QStringLiteral("SELECT CONNECTION_ID()"));
            RequestsRepository repo;
            repo.setDB(db);
            done = repo.closeRequest(rid, 5, QLatin1Char('A'), QString(), true, false, QString(), &msg);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    });
    // How long the approver's write has waited for the lock, in ms (-1: it waits for none).
    const auto waitedMs = [this, &session] {
        return session ? scalar("SELECT COALESCE(CAST(MAX(TIME_MS) AS SIGNED), -1) FROM information_schema.PROCESSLIST "
                                "WHERE ID = ? AND INFO LIKE 'INSERT INTO atten_data%'",
                                {qint64(session)})
                       : -1;
    };
    approver->start();
    // The first wait runs into the lock wait timeout (1 s); the close runs again and waits anew.
    QTRY_VERIFY_WITH_TIMEOUT(waitedMs() >= 600 || approver->isFinished(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT([&] { const qint64 w = waitedMs(); return w >= 0 && w < 400; }() || approver->isFinished(), 30000);
    QVERIFY(m_db.commit());
    QVERIFY(approver->wait(60000));
    delete approver;
    QVERIFY2(done, qPrintable(msg));
    QCOMPARE(RequestsRepository().getRequest(rid).status, QChar('A'));
    QCOMPARE(intervals(rid).size(), 1);
}

void TestRequestsRepository::failingWriteRollsBack()
{
    // The plan row of the second day fails: the first day's interval and plan, the status and the
    // marks must not stay.
    const qint64 second = day("2026-07-08");
    QVERIFY(exec(QStringLiteral("CREATE TRIGGER test_plan_fail BEFORE INSERT ON plan FOR EACH ROW "
                                "BEGIN IF NEW.day = %1 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'test'; END IF; END")
                     .arg(second)));
    QVERIFY(exec("UPDATE people SET lastCalc = ? WHERE uid = 1", {day("2026-12-01")}));
    const quint32 rid = newRequest(1, 1, at("2026-07-07 00:00"), at("2026-07-08 23:59"), 900);
    RequestsRepository repo;
    QString msg;
    QVERIFY(!repo.closeRequest(rid, 5, QLatin1Char('A'), QString(), true, false, QString(), &msg));
    QCOMPARE(msg, QStringLiteral("Zlyhal zápis do databázy"));
    QCOMPARE(repo.getRequest(rid).status, QChar('N'));
    QCOMPARE(intervals(rid), QStringList());
    QCOMPARE(scalar("SELECT COUNT(*) FROM plan WHERE uid = 1 AND day >= ?", {day("2026-07-07")}), qint64(0));
    QCOMPARE(scalar("SELECT lastCalc FROM people WHERE uid = 1"), day("2026-12-01"));
    QCOMPARE(scalar("SELECT COUNT(*) FROM emails WHERE subject LIKE '%potvrdená%' AND body LIKE '%7. 7. 2026%'"), qint64(0));
    QVERIFY(exec("DROP TRIGGER test_plan_fail"));
    QVERIFY(repo.closeRequest(rid, 5, QLatin1Char('A'), QString()));
    QCOMPARE(intervals(rid).size(), 2);
}

// Two programs approve the same request at once: exactly one succeeds.
void TestRequestsRepository::concurrentApprovalsSucceedOnce()
{
    const quint32 rid = newRequest(1, 2, at("2026-08-03 00:00"), at("2026-08-03 23:59"), 900);
    QAtomicInt wins;
    QList<QThread *> threads;
    for (int i = 0; i < 2; ++i) {
        threads << QThread::create([this, rid, i, &wins] {
            const QString name = QStringLiteral("approver%1").arg(i);
            {
                QSqlDatabase db = TestDb::open(m_dbName, name);
                RequestsRepository repo;
                repo.setDB(db);
                if (repo.closeRequest(rid, 5, QLatin1Char('A'), QStringLiteral("t%1").arg(i)))
                    wins.fetchAndAddOrdered(1);
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        });
    }
    for (QThread *t : threads)
        t->start();
    for (QThread *t : threads) {
        QVERIFY(t->wait(60000));
        delete t;
    }
    QCOMPARE(wins.loadRelaxed(), 1);
    QCOMPARE(scalar("SELECT COUNT(*) FROM emails WHERE uid = 1 AND subject LIKE '%potvrdená%' AND body LIKE '%3. 8. 2026%'"),
             qint64(1));
}

// An approval still open on another connection when a deny starts: the deny waits for it and
// removes the rows it committed.
void TestRequestsRepository::denyAfterConcurrentApprovalRemovesRows()
{
    const quint32 rid = newRequest(1, 1, at("2026-08-10 00:00"), at("2026-08-10 23:59"), 900);
    QVERIFY(rid > 0);
    QVERIFY(m_db.transaction());
    QVERIFY(exec("UPDATE requests SET status = 'A', aid = 5 WHERE rid = ?", {rid}));
    QVERIFY(exec("INSERT INTO atten_data (uid, iid, `from`, duration, del, man, request) VALUES (1, 900, ?, 27000, 0, 1, ?)",
                 {at("2026-08-10 07:30"), rid}));
    bool denied = false;
    QThread *denier = QThread::create([this, rid, &denied] {
        const QString name = QStringLiteral("denier");
        {
            QSqlDatabase db = TestDb::open(m_dbName, name);
            RequestsRepository repo;
            repo.setDB(db);
            denied = repo.closeRequest(rid, 5, QLatin1Char('D'), QStringLiteral("nie"));
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    });
    denier->start();
    // Until the deny waits for the request's row.
    QTRY_VERIFY_WITH_TIMEOUT(scalar("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID <> CONNECTION_ID() "
                                    "AND (INFO LIKE '%FROM requests%FOR UPDATE' OR INFO LIKE 'UPDATE requests SET status%')") > 0,
                             20000);
    QVERIFY(m_db.commit());
    QVERIFY(denier->wait(60000));
    delete denier;
    QVERIFY(denied);
    QCOMPARE(RequestsRepository().getRequest(rid).status, QChar('D'));
    QCOMPARE(intervals(rid), QStringList());
}

void TestRequestsRepository::createAndEditMails()
{
    QVERIFY(exec("DELETE FROM emails"));
    // The employee creates a request: one mail per responsible administrator, from the employee.
    RequestsRepository repo;
    RequestRecord rec;
    rec.uid = 1;
    rec.type = 1;
    rec.from = quint32(at("2026-09-01 00:00"));
    rec.to = quint32(at("2026-09-01 23:59"));
    rec.iid = 900;
    rec.reason = QStringLiteral("rodinné dôvody");
    const int rid = repo.addRequest(rec, false);
    QVERIFY(rid > 0);
    QSqlQuery q(m_db);
    QVERIFY(q.exec("SELECT `to`, `from`, type, aid, uid, subject, body, data FROM emails ORDER BY `to`"));
    QStringList to;
    while (q.next()) {
        to << q.value(0).toString();
        QCOMPARE(q.value(1).toString(), QStringLiteral("jan@firma.sk"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("R"));
        QCOMPARE(q.value(3).toInt(), 0);
        QCOMPARE(q.value(4).toInt(), 1);
        QCOMPARE(q.value(5).toString(), QStringLiteral("V dochádzkovom systéme bola vytvorená žiadanka"));
        const QString body = QString::fromUtf8(q.value(6).toByteArray());
        QVERIFY(body.contains(QStringLiteral("Zamestnanec:  Ján Malý \r\nPrerušenie: Dovolenka\r\nDátum: 1. 9. 2026 - 1. 9. 2026")));
        QVERIFY(body.contains(QStringLiteral("/tarvo/requests/%1").arg(rid)));
        QVERIFY(q.value(7).toByteArray().isEmpty());
    }
    QCOMPARE(to, (QStringList{"boss@firma.sk", "zast@firma.sk"}));

    // A blocked administrator: the desktop still informs him, the web build (its own acting
    // administrator) only the active ones.
    QVERIFY(exec("UPDATE admins SET status = 0 WHERE aid = 6"));
    RequestsRepository web;
    web.setActingAdmin(AdminRecord());
    QCOMPARE(repo.getMailRecipients(rec, false), (QStringList{"boss@firma.sk", "zast@firma.sk"}));
    QCOMPARE(web.getMailRecipients(rec, false), QStringList{"boss@firma.sk"});
    QVERIFY(exec("UPDATE admins SET status = 2 WHERE aid = 6"));

    // A person without an address gets no mail from the administrator.
    QVERIFY(exec("DELETE FROM emails"));
    rec.uid = 3;
    QVERIFY(repo.addRequest(rec) > 0);
    QCOMPARE(scalar("SELECT COUNT(*) FROM emails"), qint64(0));

    // Denial has the statement paragraph, the edit has not.
    rec.uid = 1;
    const quint32 rid2 = quint32(repo.addRequest(rec));
    RequestRecord edited = repo.getRequest(rid2);
    edited.reason = QStringLiteral("zmena");
    QCOMPARE(repo.updateRequest(edited), qint8(1));
    QVERIFY(repo.closeRequest(rid2, 5, QLatin1Char('D'), QStringLiteral("nedá sa")));
    QCOMPARE(scalar("SELECT COUNT(*) FROM emails WHERE subject LIKE '%upravená%' AND body NOT LIKE '%Vyjadrenie:%' "
                    "AND `from` = 'boss@firma.sk' AND aid = 5"), qint64(1));
    QCOMPARE(scalar("SELECT COUNT(*) FROM emails WHERE subject LIKE '%zamietnutá%' AND body LIKE '%Vyjadrenie:\nnedá sa%'"),
             qint64(1));
}

void TestRequestsRepository::globalEmailIsTheFallbackSender()
{
    // An employee without an address: his request's mails come from the configured sender, or
    // from the built-in default when the configured one is no address.
    QVERIFY(exec("UPDATE people SET email = NULL WHERE uid = 1"));
    RequestRecord rec;
    rec.uid = 1;
    rec.type = 1;
    rec.from = quint32(at("2026-09-02 00:00"));
    rec.to = quint32(at("2026-09-02 23:59"));
    rec.iid = 900;
    const QList<QPair<QString, QString>> cases = {{"podpora@firma.sk", "podpora@firma.sk"},
                                                  {"nie je adresa", "tarvo@firma.sk"}};
    for (const auto &c : cases) {
        QVERIFY(exec("DELETE FROM emails"));
        RequestsRepository repo;
        // The fallback is logged at every debug level.
        if (c.first != c.second)
            QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("RequestsRepository::setGlobalEmail('%1') - email is not "
                                                                       "valid, using default email %2").arg(c.first, c.second)));
        repo.setGlobalEmail(c.first);
        QCOMPARE(repo.globalEmail(), c.second);
        QVERIFY(repo.addRequest(rec, false) > 0);
        QVERIFY(scalar("SELECT COUNT(*) FROM emails") > 0);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM emails WHERE `from` <> '%1'").arg(c.second)), qint64(0));
        rec.from += 86400;
        rec.to += 86400;
    }
    QVERIFY(exec("UPDATE people SET email = 'jan@firma.sk' WHERE uid = 1"));
}

void TestRequestsRepository::customAddresses()
{
    QVERIFY(exec("DELETE FROM emails"));
    const quint32 rid = newRequest(1, 2, at("2026-09-10 00:00"), at("2026-09-10 23:59"), 900);
    QVERIFY(exec("DELETE FROM emails"));
    RequestsRepository repo;
    QTest::ignoreMessage(QtWarningMsg,
                         "RequestsRepository::sendRequestMail() - e-mail address 'nikto' is NOT valid!");
    QVERIFY(repo.closeRequest(rid, 5, QLatin1Char('D'), QString(), true, true,
                              QStringLiteral("a@firma.sk; b@firma.sk  nikto")));
    QSqlQuery q(m_db);
    QVERIFY(q.exec("SELECT `to` FROM emails ORDER BY mid"));
    QStringList to;
    while (q.next())
        to << q.value(0).toString();
    QCOMPARE(to, (QStringList{"a@firma.sk", "b@firma.sk"}));
}

void TestRequestsRepository::invitationIsValidICalendar()
{
    QVERIFY(exec("DELETE FROM emails"));
    const QString reason = QStringLiteral("Rodina; deti, a \\ cesta\ndruhý riadok s dlhým textom, ktorý presiahne "
                                          "sedemdesiatpäť bajtov na jednom riadku určite");
    const quint32 rid = newRequest(1, 1, at("2026-10-05 00:00"), at("2026-10-06 23:59"), 900, 0, reason);
    QVERIFY(exec("DELETE FROM emails"));
    RequestsRepository repo;
    repo.setAttachInvitation(true);
    QVERIFY(repo.closeRequest(rid, 5, QLatin1Char('A'), QStringLiteral("schválené")));
    QCOMPARE(scalar("SELECT COUNT(*) FROM emails"), qint64(1));
    QSqlQuery q(m_db);
    QVERIFY(q.exec("SELECT data, body FROM emails"));
    QVERIFY(q.next());
    const QJsonObject doc = QJsonDocument::fromJson(q.value(0).toByteArray()).object();
    const QJsonObject att = doc.value("attachments").toArray().at(0).toObject();
    QCOMPARE(att.value("name").toString(), QStringLiteral("invite.ics"));
    QCOMPARE(att.value("type").toString(), QStringLiteral("text/calendar"));
    const QByteArray ics = QByteArray::fromBase64(att.value("content").toString().toLatin1());
    const QString body = QString::fromUtf8(q.value(1).toByteArray());

    // Every line ends in CR LF and has at most 75 octets.
    QVERIFY(ics.endsWith("\r\n"));
    for (const QByteArray &line : ics.split('\n').mid(0, ics.count('\n'))) {
        QVERIFY2(line.endsWith('\r'), line.constData());
        QVERIFY2(line.size() - 1 <= 75, line.constData());
    }
    QCOMPARE(ics.count("\r\nSTATUS:"), 1);
    QVERIFY(!ics.contains("SENT-BY=\"mailto:\""));

    // libical: parses and passes the restriction check of METHOD:REQUEST.
    icalcomponent *cal = icalparser_parse_string(ics.constData());
    QVERIFY(cal);
    QVERIFY(icalrestriction_check(cal));
    int errors = 0;
    for (icalcomponent *c = icalcomponent_get_first_component(cal, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(cal, ICAL_ANY_COMPONENT))
        errors += icalcomponent_count_errors(c);
    QCOMPARE(errors, 0);
    icalcomponent_free(cal);

    // python3-icalendar: the description comes back as the mail body, reason included.
    QTemporaryDir dir;
    QFile file(dir.filePath("invite.ics"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ics);
    file.close();
    const QString script = QStringLiteral(
        "import sys, icalendar\n"
        "cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
        "ev = [c for c in cal.walk('VEVENT')][0]\n"
        "out = [str(ev['DESCRIPTION']), str(ev['SUMMARY']), ev.decoded('DTSTART').strftime('%Y%m%d %H%M%S'),\n"
        "       ev.decoded('DTEND').strftime('%Y%m%d %H%M%S'), ev['DTSTAMP'].to_ical().decode(),\n"
        "       str(len(ev.get('ATTENDEE'))), ev['ORGANIZER'].params['CN']]\n"
        "sys.stdout.buffer.write('\\x1e'.join(out).encode('utf-8'))\n");
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, file.fileName()});
    QVERIFY(py.waitForFinished(60000));
    QVERIFY2(py.exitCode() == 0, py.readAllStandardError().constData());
    const QStringList parts = QString::fromUtf8(py.readAllStandardOutput()).split(QChar(0x1e));
    QCOMPARE(parts.size(), 7);
    QCOMPARE(parts.at(0), QString(body).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QVERIFY(parts.at(0).contains(reason));
    QCOMPARE(parts.at(1), QStringLiteral("Dovolenka -  Ján Malý "));
    QCOMPARE(parts.at(2), QStringLiteral("20261005 000000"));
    QCOMPARE(parts.at(3), QStringLiteral("20261006 235959"));
    QVERIFY(parts.at(4).endsWith('Z'));
    QCOMPARE(parts.at(5), QStringLiteral("2")); // the employee and the administrator
    QCOMPARE(parts.at(6), QStringLiteral("Šéf (boss)"));
}

void TestRequestsRepository::foldingKeepsUtf8()
{
    const QByteArray line = QStringLiteral("DESCRIPTION:%1").arg(QString(60, QChar(0x17E))).toUtf8() + "\r\n";
    const QByteArray folded = RequestsRepository::foldIcsLines(line);
    for (const QByteArray &l : folded.split('\n')) {
        QVERIFY(l.size() <= 76);
        QVERIFY(QString::fromUtf8(l).indexOf(QChar::ReplacementCharacter) < 0);
    }
    QByteArray unfolded = folded;
    unfolded.replace("\r\n ", "");
    QCOMPARE(unfolded, line);
    QCOMPARE(RequestsRepository::escapeIcsText(QStringLiteral("a;b,c\\d\r\ne\nf")),
             QStringLiteral("a\\;b\\,c\\\\d\\ne\\nf"));
}

QTEST_GUILESS_MAIN(TestRequestsRepository)
#include "tst_requestsrepository.moc"
