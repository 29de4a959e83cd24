// The web API's administrator context through the running service on the private MariaDB:
// every endpoint and kind with its JSON, the errors, the administrator's people only, database
// failures and the service log.
#include "ravlofixture.h"
#include "schemasetup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace RavloFixture;

// Qt Test runs the slots in the order of their declaration, between initTestCase() and
// cleanupTestCase(). One database and one service process serve the whole run. Expected values are
// written out by hand from the rows in initTestCase(), so a changed row there can move numbers in
// several tests.
class TestRavloService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dayAttendance();
    void monthAttendance();
    void workedHours();
    void dayReports();
    void monthReportsOnDstAndFebruary();
    void relativePeriods_data();
    void relativePeriods();
    void errors_data();
    void errors();
    void administratorWithoutPeople();
    void failingQueries_data();
    void failingQueries();
    void cleanupTestCase();

private:
    // Asks as boss unless told otherwise and does not record the answer; a test that wants it in
    // the final check for foreign people appends the body to bodies itself.
    Answer get(const QByteArray &path, const QString &token = bossToken) { return call(port, path, token); }

    QSqlDatabase db;
    QTemporaryDir plugins;
    VirtoProcess service;
    quint16 port = 0;
    QList<QByteArray> bodies; // every answer, for the check that no foreign person appears
};

static const QDate kDay(2024, 5, 2);
static const QString kDeveloperToken = QStringLiteral("d3v-Secret-99");

// The order matters: schema, rows, plug-in link and settings come before the start of the service,
// which then reads finished data. A failed check leaves this method at once, and Qt Test then runs
// none of the test functions.
void TestRavloService::initTestCase()
{
    TARVO_TEST_DATABASE(created, "ravlo_service");
    db = created;
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));

    // boss has perms 3 and noperm has 5, so the value 2 is the bit that opens the endpoints; empty
    // has 2 alone and is let in. blocked and deleted carry that bit as well, so their refusal
    // comes from status 0 and del 1. Status 1 (boss) and 2 (empty) are both accepted.
    QVERIFY(addAdmin(db, 10, "boss", 1, 2 | 1, 0, bossToken));
    QVERIFY(addAdmin(db, 11, "noperm", 2, 1 | 4, 0, noPermToken));
    QVERIFY(addAdmin(db, 12, "blocked", 0, 2, 0, blockedToken));
    QVERIFY(addAdmin(db, 13, "deleted", 2, 2, 1, deletedToken));
    QVERIFY(addAdmin(db, 14, "empty", 2, 2, 0, emptyToken));
    const QDate old(2020, 1, 1);
    // uid and pid differ (1 and 101), so an answer that gave the uid as personId would fail.
    // Person 2 has no first name, 3 has no pamId and starts on 10 March 2024, 4 leaves on 20
    // March, 6 has status 0 and 7 leaves on 31 March. The dates and the status decide the
    // activeEmployees counts of the reports.
    QVERIFY(addPerson(db, 1, 101, "P101", QString::fromUtf8("Adamová"), "Eva", old));
    QVERIFY(addPerson(db, 2, 102, "P102", QString::fromUtf8("Bartoš"), QVariant(QMetaType::fromType<QString>()), old));
    QVERIFY(addPerson(db, 3, 103, QVariant(QMetaType::fromType<QString>()), QString::fromUtf8("Cibuľa"),
                      QString::fromUtf8("Ján"), QDate(2024, 3, 10)));
    QVERIFY(addPerson(db, 4, 104, "P104", "Dudek", "Ivo", old, QDate(2024, 3, 20)));
    QVERIFY(addPerson(db, 5, 105, "P105", "Zeman", QString::fromUtf8("Cudzí"), old));
    QVERIFY(addPerson(db, 6, 106, "P106", "Endre", "Oto", old, QDate(), 0));
    QVERIFY(addPerson(db, 7, 107, "P107", "Fiala", "Rudo", old, QDate(2024, 3, 31)));
    // boss gets everyone but person 5, whose pid 105 must not turn up in an answer. blocked and
    // deleted have person 1, so they are not refused for want of people, and empty (14) has no row
    // at all.
    QVERIFY(exec(db, "INSERT INTO admins_people (aid, uid) VALUES (10, 1), (10, 2), (10, 3), (10, 4), (10, 6), "
                     "(10, 7), (11, 5), (11, 1), (12, 1), (13, 1)"));
    QVERIFY(exec(db, "INSERT INTO mastergroups (mgid, name) VALUES (50, ?)", {QString::fromUtf8("Výroba")}));
    QVERIFY(exec(db, "INSERT INTO `groups` (gid, name, flexi, parent) VALUES (50, ?, 0, 50)", {QString::fromUtf8("Dielňa")}));
    // Holiday 900 has a local name and is expected as "name (local name)"; 901 has an empty one
    // and is expected as the name alone, without brackets.
    QVERIFY(exec(db, "INSERT INTO holidays (hid, `date`, name, localName, rid) VALUES (900, ?, ?, ?, 1), (901, ?, ?, '', 1)",
                 {midnight(kDay), QString::fromUtf8("Testový sviatok"), QString::fromUtf8("Lokálny"), midnight(kDay) + 1,
                  QString::fromUtf8("Iný sviatok")}));

    // Day records of 2 May 2024: a worked day with readiness over midnight and a holiday, a
    // planned shift, a planned free day, another shift, an empty day; and a foreign person.
    QVERIFY(addDay(db, 1, kDay,
                   "hid, entry, `leave`, total, work, shift, night, vouchers, lunch, diff, saldo, wta, saldo_p, saldo_c, "
                   "ok, `lock`, inters, bonus, note, freeDay, fond, man, checked, readBegin, readEnd, wore, "
                   "manOvertime, overtimeNote, flags",
                   {900, 25200, 55800, 30600, 27000, 1, 0, 1.5, 1800, 8100, 36000, QVariant(QMetaType::fromType<int>()), 0,
                    QVariant(QMetaType::fromType<int>()), 1, 0, "P,O", QVariant(QMetaType::fromType<int>()),
                    "pozn. \"x\"", 0, 28800, 1, 0, 79200, 3600, 1800, 0, QVariant(QMetaType::fromType<QString>()), 0}));
    // This row and the next three cover the shift mark: flags 1 with shift 2 gives "P 2.", flags 1
    // with freeDay gives "P V", shift 255 gives "UD" and shift 0 without flags an empty text.
    QVERIFY(addDay(db, 2, kDay, "hid, shift, fond, diff, flags, ok", {901, 2, 28800, -5400, 1, 1}));
    QVERIFY(addDay(db, 3, kDay, "shift, fond, freeDay, flags", {0, 0, 1, 1}));
    QVERIFY(addDay(db, 4, kDay, "shift", {255}));
    QVERIFY(addDay(db, 6, kDay, "shift, checked, manOvertime", {0, 1, 1}));
    QVERIFY(addDay(db, 5, kDay, "shift, work", {1, 30000}));
    // Relative periods: today and yesterday, this month and the one before.
    const QDate today = QDate::currentDate();
    // Each relative period gets a person of its own (1 today, 2 yesterday, 3 this month, 4 the
    // month before), so the returned personId alone tells which period the service chose.
    QVERIFY(addDay(db, 1, today, "work", {3600}));
    QVERIFY(addDay(db, 2, today.addDays(-1), "work", {7200}));
    // Month key as year * 100 + month. The month before is taken on the date and not on the key:
    // for January 2025 addMonths(-1) leads to 202412, while 202501 - 1 would be no month.
    auto month = [](const QDate &d) { return d.year() * 100 + d.month(); };
    QVERIFY(exec(db, "INSERT INTO atten_month (uid, month, work) VALUES (3, ?, 3600), (4, ?, 7200)",
                 {month(today), month(today.addMonths(-1))}));

    // Month records of February 2024.
    QVERIFY(exec(db, "INSERT INTO atten_month (uid, month, gid, status, days, locks, oks, checks, fond, work, vouchers, "
                     "diff, saldo, saldo_p, saldo_c, editorID, edited, ref_fond, night, break, bonus, workDays, holidays, "
                     "wFond, ref_workDays, ref_holidays, ref_wFond, curSaldo, planSaldo, totalSaldo, workDaysVal, day6sum, "
                     "day7sum, holidayFond, holidaySum, wta, wtaPlus, wtaMinus, wtaTotal, readiness, readWorked, acv) "
                     "VALUES (1, 202402, 50, 2, 29, 3, 20, 5, 576000, 540000, 19.5, -3600, 7200, 0, NULL, 10, ?, 576000, "
                     "3600, 36000, NULL, 21, 0, 144000, 21, 0, 144000, 1800, 0, 9000, 540000, 0, 0, 0, 0, 0, 0, 0, 0, "
                     "0, 0, '3.6.2.0')",
                 {at(QDate(2024, 3, 1), 8, 15)}));
    QVERIFY(exec(db, "INSERT INTO atten_month (uid, month, work, diff) VALUES (2, 202402, 3600, 5400), (5, 202402, 1, 1)"));

    // Attendance-data records (1 P work+present, 2 O, 3 D, 8 L: neither).
    QVERIFY(addRecord(db, 1, 1, at(kDay, 7), 14400));
    QVERIFY(addRecord(db, 1, 2, at(kDay, 11), 1800));
    QVERIFY(addRecord(db, 1, 1, at(kDay, 11, 30), 14400));
    // It lasts until 02:00 of kDay, yet the reports of kDay expect no L for person 1: a record
    // belongs to the day in which it starts.
    QVERIFY(addRecord(db, 1, 8, at(kDay.addDays(-1), 23), 10800)); // started the day before
    QVERIFY(addRecord(db, 2, 3, at(kDay, 8), 28800));
    // The counterpart: it starts on kDay and counts there with its full 3 hours, though two of
    // them fall on 3 May.
    QVERIFY(addRecord(db, 2, 8, at(kDay, 23), 10800)); // reaches into the next day
    QVERIFY(addRecord(db, 3, 1, at(kDay, 8), 14400));
    QVERIFY(addRecord(db, 3, 8, at(kDay, 12), 7200));
    QVERIFY(addRecord(db, 4, 1, at(kDay, 8), 28800));
    QVERIFY(addRecord(db, 5, 1, at(kDay, 8), 28800));
    QVERIFY(addRecord(db, 6, 1, at(kDay, 9), 3600, 1)); // deleted
    QVERIFY(addRecord(db, 6, 1000, at(kDay, 10), 3600)); // calculation's own type
    // March 2024 ends with the change to summer time; February 2024 has 29 days.
    QVERIFY(addRecord(db, 1, 1, at(QDate(2024, 3, 31), 22, 30), 3600));
    // The record at 10:00 on 31 March is in the month; the next, at 00:30 on 1 April, is not. 31
    // March has 23 hours, so a month end reckoned as its midnight plus 86400 seconds would be
    // 01:00 on 1 April and would let the L record in.
    QVERIFY(addRecord(db, 2, 3, at(QDate(2024, 3, 31), 10), 7200));
    QVERIFY(addRecord(db, 2, 8, at(QDate(2024, 4, 1), 0, 30), 3600));
    QVERIFY(addRecord(db, 4, 1, at(QDate(2024, 3, 15), 8), 28800));
    // The extra hours of a month are expected as the signed sum of the day differences: (5400 -
    // 1800) / 3600 = 1, not the 1.5 of the positive day alone.
    QVERIFY(addDay(db, 4, QDate(2024, 3, 15), "diff", {5400}));
    QVERIFY(addDay(db, 4, QDate(2024, 3, 16), "diff", {-1800}));
    // The last day of a leap February. The next record starts at the first second of March, so it
    // has to appear in the March report and not in the one of February.
    QVERIFY(addRecord(db, 1, 1, at(QDate(2024, 2, 29), 10), 7200));
    QVERIFY(addRecord(db, 2, 3, at(QDate(2024, 3, 1), 0), 3600));

    // Only the web API plug-in: no calculation changes the records read here.
    QDir http(plugins.path());
    QVERIFY(http.mkpath(QStringLiteral("http")));
    const QString built = qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/http");
    const QStringList libs = QDir(built).entryList({QStringLiteral("*Ravlo*.so")}, QDir::Files);
    QCOMPARE(libs.size(), 1);
    QVERIFY(QFile::link(built + QLatin1Char('/') + libs.first(), plugins.filePath(QStringLiteral("http/") + libs.first())));
    // The port fills %1 first; the other three texts are then put in by one call, which does not
    // search them for marks, so a password containing "%2" stays as it is.
    service.writeFile(QStringLiteral("tarvo.ini"),
                      QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                          .arg(server.port).arg(db.databaseName(), server.user, server.password).toUtf8());
    // The most verbose log, with the request headers.
    service.writeFile(QStringLiteral("virto.ini"),
                      QStringLiteral("[global]\ndebugLevel=3\n[Virto]\ninterval=0\nmaintenanceEnabled=false\n"
                                     "[HTTP]\nsslProxy=false\nthreads=2\n[Ravlo]\ndeveloperToken=%1\n")
                          .arg(kDeveloperToken).toUtf8());
    port = VirtoProcess::freePort();
    QVERIFY2(service.start({QString::number(port), QStringLiteral("--no-service")}, plugins.path(), port),
             qPrintable(service.log()));
}

static QJsonObject object(std::initializer_list<QPair<QString, QJsonValue>> pairs)
{
    return QJsonObject(pairs);
}

void TestRavloService::dayAttendance()
{
    const Answer a = get("/ravlo/attendance/daily/2024-05-02");
    bodies << a.body;
    QCOMPARE(a.statusLine, QByteArray("HTTP/1.1 200 OK"));
    QVERIFY(a.head.contains("\r\nContent-Type: application/json; charset=utf-8\r\n"));
    QVERIFY(a.head.contains("\r\nX-RAVLO-VER: 2.4.1\r\n"));
    QVERIFY2(a.parsed, a.body.constData());
    const QJsonArray rows = a.array();
    // 107 has no record for the day and therefore no row; 105 has one but is not assigned to boss.
    // 106 is listed in spite of status 0.
    QCOMPARE(personIds(rows), (QList<int>{101, 102, 103, 104, 106}));
    // Times and durations are stored in seconds and expected in hours: entry 25200 / 3600 = 7,
    // leave 55800 gives 15.5, diff 8100 gives 2.25. readEnd 3600 is 01:00, earlier than readBegin
    // 79200 (22), so it is expected as 25, an hour of the next day. The NULL numbers wta, saldo_c
    // and bonus become 0, the NULL text overtimeNote stays null.
    const QJsonObject first = object({
        {"personId", 101}, {"pamId", "P101"}, {"personName", QString::fromUtf8("Adamová Eva")}, {"day", "2024-05-02"},
        {"dayOfWeek", 4}, {"clockIn", 7}, {"clockOut", 15.5}, {"total", 8.5}, {"worked", 7.5}, {"shiftNo", 1},
        {"nightWork", 0}, {"foodUnits", 1.5}, {"break", 0.5}, {"diff", 2.25}, {"saldo", 10}, {"workTimeAccount", 0},
        {"paid", 0}, {"cancelled", 0}, {"status", 1}, {"holiday", QString::fromUtf8("Testový sviatok (Lokálny)")},
        {"locked", 0}, {"interruptions", "P,O"}, {"bonus", 0}, {"note", "pozn. \"x\""}, {"isFreeDay", false},
        {"fond", 8}, {"isManual", true}, {"isChecked", false}, {"readinessBegin", 22}, {"readinessEnd", 25},
        {"readinessWorked", 0.5}, {"isManualOvertime", false}, {"overtimeNote", QJsonValue::Null},
        {"isPlan", false}, {"shift", "1."}, {"extra", 2.25}});
    QCOMPARE(rows.at(0).toObject(), first);
    for (const QJsonValue &row : rows)
        QCOMPARE(row.toObject().keys(), first.keys());
    // Name without a first name, marks of planned, free and other days, negative difference.
    QCOMPARE(rows.at(1).toObject().value("personName"), QJsonValue(QJsonValue::Null));
    QCOMPARE(rows.at(1).toObject().value("holiday").toString(), QString::fromUtf8("Iný sviatok"));
    QCOMPARE(rows.at(2).toObject().value("holiday"), QJsonValue(QJsonValue::Null));
    QStringList marks;
    for (const QJsonValue &row : rows)
        marks << row.toObject().value("shift").toString();
    QCOMPARE(marks, (QStringList{"1.", "P 2.", "P V", "UD", ""}));
    // -5400 / 3600 = -1.5 stays negative in diff, while extra does not go below 0.
    QCOMPARE(rows.at(1).toObject().value("diff").toDouble(), -1.5);
    QCOMPARE(rows.at(1).toObject().value("extra"), QJsonValue(0));
    QCOMPARE(rows.at(4).toObject().value("isChecked"), QJsonValue(true));
    QCOMPARE(rows.at(4).toObject().value("isManualOvertime"), QJsonValue(true));
    QCOMPARE(rows.at(4).toObject().value("worked"), QJsonValue(0));
}

void TestRavloService::monthAttendance()
{
    const Answer a = get("/ravlo/attendance/monthly/2024-02");
    bodies << a.body;
    QCOMPARE(a.status(), 200);
    const QJsonArray rows = a.array();
    QCOMPARE(personIds(rows), (QList<int>{101, 102}));
    // Seconds become hours here too: fond 576000 / 3600 = 160, wFond 144000 gives 40, totalSaldo
    // 9000 gives 2.5, while days, checks and vouchers stay as stored. editorID 10 is expected as
    // the login "boss", the edited time as local clock time, and gid 50 brings both group names.
    // extra is 0 because diff is -1.
    const QJsonObject first = object({
        {"month", 202402}, {"personId", 101}, {"pamId", "P101"}, {"personName", QString::fromUtf8("Adamová Eva")},
        {"groupId", 50}, {"groupName", QString::fromUtf8("Dielňa")}, {"masterGroupName", QString::fromUtf8("Výroba")},
        {"departmentId", QJsonValue::Null}, {"lockedStatus", 2}, {"daysLocked", 3}, {"days", 29}, {"daysOK", 20},
        {"daysChecked", 5}, {"fond", 160}, {"worked", 150}, {"foodUnits", 19.5}, {"diff", -1}, {"saldo", 2},
        {"paid", 0}, {"cancelled", 0}, {"editor", "boss"}, {"edited", "2024-03-01 08:15:00"}, {"referenceFond", 160},
        {"nightWork", 1}, {"break", 10}, {"bonus", 0}, {"workDays", 21}, {"holidays", 0}, {"weekFond", 40},
        {"referenceWorkDays", 21}, {"referenceHolidays", 0}, {"referenceWeekFond", 40}, {"saldoCurrent", 0.5},
        {"saldoPlaned", 0}, {"saldoTotal", 2.5}, {"workDaysWorked", 150}, {"day6worked", 0}, {"day7worked", 0},
        {"holidayFond", 0}, {"holidaysWorked", 0}, {"workTimeAccount", 0}, {"workTimeAccountPlus", 0},
        {"workTimeAccountMinus", 0}, {"workTimeAccountTotal", 0}, {"readiness", 0}, {"readinessWorked", 0},
        {"versionAC", "3.6.2.0"}, {"extra", 0}});
    QCOMPARE(rows.at(0).toObject(), first);
    const QJsonObject second = rows.at(1).toObject();
    QCOMPARE(second.keys(), first.keys());
    QCOMPARE(second.value("personName").toString(), QString::fromUtf8("Bartoš"));
    // 5400 / 3600 = 1.5. The row was inserted without fond and editorID, which are expected as 0
    // and as a null editor.
    QCOMPARE(second.value("extra"), QJsonValue(1.5));
    QCOMPARE(second.value("fond"), QJsonValue(0));
    QCOMPARE(second.value("editor"), QJsonValue(QJsonValue::Null));
}

void TestRavloService::workedHours()
{
    Answer a = get("/ravlo/work/daily/2024-05-02");
    bodies << a.body;
    QCOMPARE(a.status(), 200);
    // The null first name of person 2 shows in three ways: a null personName in the day lists,
    // "Bartoš" in the month lists and "Bartoš " with a trailing space in the reports. Joining the
    // name in one common way would change these answers.
    const QJsonArray day{
        object({{"personId", 101}, {"personName", QString::fromUtf8("Adamová Eva")}, {"worked", 7.5}}),
        object({{"personId", 102}, {"personName", QJsonValue::Null}, {"worked", 0}}),
        object({{"personId", 103}, {"personName", QString::fromUtf8("Cibuľa Ján")}, {"worked", 0}}),
        object({{"personId", 104}, {"personName", "Dudek Ivo"}, {"worked", 0}}),
        object({{"personId", 106}, {"personName", "Endre Oto"}, {"worked", 0}})};
    QCOMPARE(a.array(), day);
    a = get("/ravlo/work/monthly/2024-02");
    bodies << a.body;
    const QJsonArray month{object({{"personId", 101}, {"personName", QString::fromUtf8("Adamová Eva")}, {"worked", 150}}),
                           object({{"personId", 102}, {"personName", QString::fromUtf8("Bartoš")}, {"worked", 1}})};
    QCOMPARE(a.array(), month);
    // A day without records gives an empty JSON list and no error object.
    QCOMPARE(get("/ravlo/work/daily/2023-01-01").body, QByteArray("[]"));
}

void TestRavloService::dayReports()
{
    Answer a = get("/ravlo/report/daily/2024-05-02");
    bodies << a.body;
    QCOMPARE(a.status(), 200);
    // On 2 May persons 1, 2 and 3 are active: 4 and 7 have left and 6 has status 0. Present are 1,
    // 3 and 4, so a person with a work record counts although no longer active. The other record
    // types give a key with their hours (L 10800 / 3600 = 3), type P gives present instead, and
    // person 2, who has no P, gets no present key.
    const QJsonObject summary = object({
        {"activeEmployees", 3}, {"dateFrom", "2024-05-02"}, {"dateTo", "2024-05-02"}, {"presentEmployees", 3},
        {"employeeData", QJsonArray{
            object({{"personId", 101}, {"pamId", "P101"}, {"name", QString::fromUtf8("Adamová Eva")}, {"extra", 2.25},
                    {"present", true}, {"O", 0.5}}),
            object({{"personId", 102}, {"pamId", "P102"}, {"name", QString::fromUtf8("Bartoš ")}, {"extra", 0},
                    {"D", 8}, {"L", 3}}),
            object({{"personId", 103}, {"pamId", QJsonValue::Null}, {"name", QString::fromUtf8("Cibuľa Ján")},
                    {"extra", 0}, {"present", true}, {"L", 2}}),
            object({{"personId", 104}, {"pamId", "P104"}, {"name", "Dudek Ivo"}, {"extra", 0}, {"present", true}})}}});
    QCOMPARE(a.object(), summary);

    a = get("/ravlo/report/daily-detailed/2024-05-02");
    bodies << a.body;
    auto entry = [](const char *shortcut, const char *from, const char *to, double hours) {
        return object({{"shortcut", shortcut}, {"from", from}, {"to", to}, {"duration", hours}});
    };
    // Here present is written for each person, false included, and is judged differently: 103,
    // whose L follows the P, is not present, while 101, whose O is followed by another P, is. So
    // the count is 2 against 3 in the summary. P records are not listed, which leaves 104 with an
    // empty attendanceData.
    const QJsonObject detailed = object({
        {"activeEmployees", 3}, {"dateFrom", "2024-05-02"}, {"dateTo", "2024-05-02"}, {"presentEmployees", 2},
        {"employeeData", QJsonArray{
            object({{"personId", 101}, {"pamId", "P101"}, {"name", QString::fromUtf8("Adamová Eva")}, {"extra", 2.25},
                    {"present", true},
                    {"attendanceData", QJsonArray{entry("O", "2024.05.02 11:00:00", "2024.05.02 11:30:00", 0.5)}}}),
            object({{"personId", 102}, {"pamId", "P102"}, {"name", QString::fromUtf8("Bartoš ")}, {"extra", 0},
                    {"present", false},
                    {"attendanceData", QJsonArray{entry("D", "2024.05.02 08:00:00", "2024.05.02 16:00:00", 8),
                                                  entry("L", "2024.05.02 23:00:00", "2024.05.03 02:00:00", 3)}}}),
            object({{"personId", 103}, {"pamId", QJsonValue::Null}, {"name", QString::fromUtf8("Cibuľa Ján")},
                    {"extra", 0}, {"present", false},
                    {"attendanceData", QJsonArray{entry("L", "2024.05.02 12:00:00", "2024.05.02 14:00:00", 2)}}}),
            object({{"personId", 104}, {"pamId", "P104"}, {"name", "Dudek Ivo"}, {"extra", 0}, {"present", true},
                    {"attendanceData", QJsonArray{}}})}}});
    QCOMPARE(a.object(), detailed);
}

void TestRavloService::monthReportsOnDstAndFebruary()
{
    // March 2024: the last day has 23 hours; a record half an hour after its end is April's.
    Answer a = get("/ravlo/report/monthly/2024-03");
    bodies << a.body;
    // A month counts as active those employed from its first to its last day: persons 1, 2 and 7,
    // who leaves on the 31st itself. Person 3 starts on the 10th and 4 leaves on the 20th, but 4
    // is still listed for the record of the 15th, while 7, without records, is not. D is 3600 +
    // 7200 seconds = 3 hours.
    const QJsonObject march = object({
        {"activeEmployees", 3}, {"dateFrom", "2024-03-01"}, {"dateTo", "2024-03-31"}, {"presentEmployees", 2},
        {"employeeData", QJsonArray{
            object({{"personId", 101}, {"pamId", "P101"}, {"name", QString::fromUtf8("Adamová Eva")}, {"extra", 0},
                    {"present", true}}),
            object({{"personId", 102}, {"pamId", "P102"}, {"name", QString::fromUtf8("Bartoš ")}, {"extra", 0}, {"D", 3}}),
            object({{"personId", 104}, {"pamId", "P104"}, {"name", "Dudek Ivo"}, {"extra", 1}, {"present", true}})}}});
    QCOMPARE(a.object(), march);
    a = get("/ravlo/report/monthly-detailed/2024-03");
    bodies << a.body;
    QCOMPARE(a.object().value("activeEmployees"), QJsonValue(3));
    QCOMPARE(a.object().value("presentEmployees"), QJsonValue(2));
    QCOMPARE(a.object().value("employeeData").toArray().at(0).toObject().value("attendanceData"),
             QJsonValue(QJsonArray{}));
    // From the first midnight of the month to the last one (23 hours after the day before's).
    const QJsonArray entries{
        object({{"shortcut", "D"}, {"from", "2024.03.01 00:00:00"}, {"to", "2024.03.01 01:00:00"}, {"duration", 1}}),
        object({{"shortcut", "D"}, {"from", "2024.03.31 10:00:00"}, {"to", "2024.03.31 12:00:00"}, {"duration", 2}})};
    QCOMPARE(a.object().value("employeeData").toArray().at(1).toObject().value("attendanceData"), QJsonValue(entries));

    a = get("/ravlo/report/monthly/2024-02");
    bodies << a.body;
    // Person 3 has not started yet, so 1, 2, 4 and 7 are active. Person 2 is not listed: the D
    // record starts at midnight of 1 March, just past the period.
    const QJsonObject february = object({
        {"activeEmployees", 4}, {"dateFrom", "2024-02-01"}, {"dateTo", "2024-02-29"}, {"presentEmployees", 1},
        {"employeeData", QJsonArray{object({{"personId", 101}, {"pamId", "P101"},
                                            {"name", QString::fromUtf8("Adamová Eva")}, {"extra", 0}, {"present", true}})}}});
    QCOMPARE(a.object(), february);
    // Employed from the 10th: active on the 10th, not over its whole month.
    QCOMPARE(get("/ravlo/report/daily/2024-03-10").object().value("activeEmployees"), QJsonValue(5));
    QCOMPARE(get("/ravlo/report/daily/2024-03-09").object().value("activeEmployees"), QJsonValue(4));
}

// key names the field to compare and fixes the form of expected: personId goes with a list of ids
// from the array answers, dateFrom and dateTo with a text from the report objects.
void TestRavloService::relativePeriods_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");
    const QDate today = QDate::currentDate();
    auto text = [](const QDate &d) { return QVariant(d.toString(QStringLiteral("yyyy-MM-dd"))); };
    const QDate thisMonth(today.year(), today.month(), 1);
    QTest::newRow("attendance today") << QByteArray("/ravlo/attendance/daily") << "personId" << QVariant(QVariantList{101});
    // Letters are dropped from the period, which leaves nothing, and nothing means today.
    QTest::newRow("attendance letters") << QByteArray("/ravlo/attendance/daily/abc") << "personId" << QVariant(QVariantList{101});
    QTest::newRow("attendance yesterday") << QByteArray("/ravlo/attendance/daily/-1") << "personId" << QVariant(QVariantList{102});
    // Had the query counted, the answer would be the five people of 2 May instead of the one of
    // today.
    QTest::newRow("query ignored") << QByteArray("/ravlo/work/daily?date=2024-05-02") << "personId" << QVariant(QVariantList{101});
    QTest::newRow("attendance this month") << QByteArray("/ravlo/attendance/monthly") << "personId" << QVariant(QVariantList{103});
    // The same -1 counts months under monthly and days under daily.
    QTest::newRow("work month before") << QByteArray("/ravlo/work/monthly/-1") << "personId" << QVariant(QVariantList{104});
    QTest::newRow("report today") << QByteArray("/ravlo/report/daily") << "dateFrom" << text(today);
    QTest::newRow("report in three days") << QByteArray("/ravlo/report/daily-detailed/3") << "dateTo" << text(today.addDays(3));
    QTest::newRow("report yesterday") << QByteArray("/ravlo/report/daily/-1") << "dateTo" << text(today.addDays(-1));
    QTest::newRow("report this month") << QByteArray("/ravlo/report/monthly") << "dateFrom" << text(thisMonth);
    // The day before the first of this month is the last day of the month before, whatever its
    // length.
    QTest::newRow("report month before")
        << QByteArray("/ravlo/report/monthly-detailed/-1") << "dateTo" << text(thisMonth.addDays(-1));
    // Dots are dropped: eight digits are a number of days, not a date.
    QTest::newRow("dotted date") << QByteArray("/ravlo/report/daily/2024.02.15") << "dateFrom" << text(today.addDays(20240215));
}

void TestRavloService::relativePeriods()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    const Answer a = get(path);
    bodies << a.body;
    QCOMPARE(a.status(), 200);
    if (a.json.isArray()) {
        // expected holds a QVariantList, so the ids are packed the same way; a QVariant of
        // QList<int> has another type and would not compare equal.
        QVariantList ids;
        for (int id : personIds(a.array(), key))
            ids << id;
        QCOMPARE(QVariant(ids), expected);
    } else {
        QCOMPARE(a.object().value(key).toVariant(), expected);
    }
}

void TestRavloService::errors_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // %1 is the part that was not recognised: the endpoint in "/ravlo/nothing/daily", but the kind
    // in "/ravlo/attendance/Daily", where the case matters, and an empty text where the part is
    // absent.
    const QString badEndpoint = QStringLiteral("Invalid API endpoint '%1'!");
    const QString noPermission = QStringLiteral("Admin has insufficient permissions to acceess this endpoint!");
    struct Row { const char *name; QByteArray method; QString token; QByteArray path; int status; int code; QString message; };
    // Some rows fix the order of the checks: POST without the permission gives 405, so the method
    // comes before the permission, and "/ravlo/info" without a token gives 401, so the token comes
    // before the endpoint. The stored hash sent as a token and the token of a deleted
    // administrator get the same answer as an unknown one, while a blocked administrator gets a
    // 403. For "x2024-02-30y" the message carries the filtered text, without the letters.
    const QList<Row> rows{
        {"post", "POST", bossToken, "/ravlo/attendance/daily", 405, 100002, "Method 'POST' is not allowed!"},
        {"post before permission", "POST", noPermToken, "/ravlo/report/daily", 405, 100002, "Method 'POST' is not allowed!"},
        {"delete", "DELETE", bossToken, "/ravlo/work/monthly", 405, 100002, "Method 'DELETE' is not allowed!"},
        {"no permission attendance", "GET", noPermToken, "/ravlo/attendance/daily/2024-05-02", 403, 100205, noPermission},
        {"no permission work", "GET", noPermToken, "/ravlo/work/monthly", 403, 100205, noPermission},
        {"no permission report", "GET", noPermToken, "/ravlo/report/monthly-detailed", 403, 100205, noPermission},
        {"unknown endpoint", "GET", bossToken, "/ravlo/nothing/daily", 400, 100101, badEndpoint.arg("nothing")},
        {"no endpoint", "GET", bossToken, "/ravlo", 400, 100101, badEndpoint.arg("")},
        {"kind case", "GET", bossToken, "/ravlo/attendance/Daily", 400, 100101, badEndpoint.arg("Daily")},
        {"no kind", "GET", bossToken, "/ravlo/attendance", 400, 100101, badEndpoint.arg("")},
        {"weekly work", "GET", bossToken, "/ravlo/work/weekly", 400, 100101, badEndpoint.arg("weekly")},
        {"report no kind", "GET", bossToken, "/ravlo/report", 400, 100101, badEndpoint.arg("")},
        {"report kind case", "GET", bossToken, "/ravlo/report/Daily", 400, 100101, badEndpoint.arg("Daily")},
        {"30 February", "GET", bossToken, "/ravlo/attendance/daily/2024-02-30", 400, 100104, "Invalid date '2024-02-30'!"},
        {"month as day", "GET", bossToken, "/ravlo/attendance/daily/2024-02", 400, 100104, "Invalid date '2024-02'!"},
        {"month 13", "GET", bossToken, "/ravlo/attendance/monthly/2024-13", 400, 100105, "Invalid month '2024-13'!"},
        {"day as month", "GET", bossToken, "/ravlo/attendance/monthly/2024-02-15", 400, 100105, "Invalid month '2024-02-15'!"},
        {"work month 13", "GET", bossToken, "/ravlo/work/monthly/2024-13", 400, 100105, "Invalid month '2024-13'!"},
        {"work 30 February", "GET", bossToken, "/ravlo/work/daily/2024-02-30", 400, 100104, "Invalid date '2024-02-30'!"},
        {"report 30 February", "GET", bossToken, "/ravlo/report/daily/2024-02-30", 400, 100104, "Invalid date '2024-02-30'!"},
        {"report filtered", "GET", bossToken, "/ravlo/report/daily-detailed/x2024-02-30y", 400, 100104, "Invalid date '2024-02-30'!"},
        {"report month as day", "GET", bossToken, "/ravlo/report/daily/2024-02", 400, 100104, "Invalid date '2024-02'!"},
        {"report month 13", "GET", bossToken, "/ravlo/report/monthly-detailed/2024-13", 400, 100105, "Invalid month '2024-13'!"},
        {"no token", "GET", QString(), "/ravlo/attendance/daily", 401, 100201, "Missing administrator token!"},
        {"empty token", "GET", QStringLiteral(""), "/ravlo/report/monthly", 401, 100201, "Missing administrator token!"},
        {"unknown token", "GET", unknownToken, "/ravlo/attendance/daily", 401, 100202, "Invalid administrator token!"},
        {"hash as token", "GET", hashApiToken(bossToken), "/ravlo/attendance/daily", 401, 100202, "Invalid administrator token!"},
        {"deleted", "GET", deletedToken, "/ravlo/attendance/daily", 401, 100202, "Invalid administrator token!"},
        {"blocked", "GET", blockedToken, "/ravlo/attendance/daily", 403, 100203, "Administrator is blocked!"},
        {"terminal info", "GET", bossToken, "/ravlo/info", 400, 100101, badEndpoint.arg("info")},
        {"terminal inters", "GET", bossToken, "/ravlo/inters/1", 400, 100101, badEndpoint.arg("inters")},
        {"terminal groups", "GET", bossToken, "/ravlo/groups", 400, 100101, badEndpoint.arg("groups")},
        {"terminal errors", "GET", bossToken, "/ravlo/response-errors", 400, 100101, badEndpoint.arg("response-errors")},
        {"terminal without token", "GET", QString(), "/ravlo/info", 401, 100201, "Missing administrator token!"},
    };
    for (const Row &r : rows)
        QTest::newRow(r.name) << r.method << r.token << r.path << r.status << r.code << r.message;
}

void TestRavloService::errors()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, token);
    QFETCH(QByteArray, path);
    QFETCH(int, status);
    QFETCH(int, code);
    QFETCH(QString, message);
    // A null token of the table is still null here, so call() sends no header for it, while the
    // empty one goes out as an empty header.
    const Answer a = call(port, path, token, method);
    QCOMPARE(a.status(), status);
    // "HTTP/1.1 405 " is 13 characters long, so anything more is the reason text.
    QVERIFY(a.statusLine.size() > 13); // with its reason phrase
    QVERIFY(a.head.contains("\r\nContent-Type: application/json; charset=utf-8\r\n"));
    QVERIFY(a.head.contains("\r\nX-RAVLO-VER: 2.4.1\r\n"));
    QVERIFY2(a.parsed, a.body.constData());
    // The whole object is compared, so an additional key beside code and message fails the test
    // too.
    QCOMPARE(a.object(), object({{"code", code}, {"message", message}}));
}

void TestRavloService::administratorWithoutPeople()
{
    QCOMPARE(get("/ravlo/attendance/daily/2024-05-02", emptyToken).body, QByteArray("[]"));
    QCOMPARE(get("/ravlo/attendance/monthly/2024-02", emptyToken).body, QByteArray("[]"));
    // Having no people is no error: the report still carries its period, here the 31 days of May,
    // with zero counts and an empty list.
    const Answer a = get("/ravlo/report/monthly-detailed/2024-05", emptyToken);
    QCOMPARE(a.object(), object({{"activeEmployees", 0}, {"dateFrom", "2024-05-01"}, {"dateTo", "2024-05-31"},
                                 {"employeeData", QJsonArray{}}, {"presentEmployees", 0}}));
}

// table is the one taken away, status the answer expected meanwhile. A failed query for data gives
// 500; a failed look-up in admins gives 401, because the caller could not be identified.
void TestRavloService::failingQueries_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<int>("status");
    QTest::newRow("day records") << "atten" << QByteArray("/ravlo/attendance/daily/2024-05-02") << 500;
    QTest::newRow("month records") << "atten_month" << QByteArray("/ravlo/attendance/monthly/2024-02") << 500;
    QTest::newRow("worked month") << "atten_month" << QByteArray("/ravlo/work/monthly/2024-02") << 500;
    QTest::newRow("report count") << "people" << QByteArray("/ravlo/report/daily/2024-05-02") << 500;
    QTest::newRow("report employees") << "atten_data" << QByteArray("/ravlo/report/monthly-detailed/2024-05") << 500;
    QTest::newRow("administrator look-up") << "admins" << QByteArray("/ravlo/work/daily") << 401;
}

void TestRavloService::failingQueries()
{
    QFETCH(QString, table);
    QFETCH(QByteArray, path);
    QFETCH(int, status);
    // Renaming the table makes the service's query fail for real without losing rows. The answers
    // given while it is away are just stored; their checks wait until it is back, because a failed
    // QCOMPARE leaves the function and would take the table from the tests that follow.
    QVERIFY(exec(db, QStringLiteral("RENAME TABLE `%1` TO `%1_away`").arg(table)));
    const Answer plain = get(path);
    // The key with one more character must not turn on developer mode, so a comparison by prefix
    // would be noticed here.
    const Answer wrongKey = call(port, path, bossToken, "GET", "X-RAVLO-DEVEL-ENV: " + kDeveloperToken.toUtf8() + "x\r\n");
    const Answer developer = call(port, path, bossToken, "GET", "X-RAVLO-DEVEL-ENV: " + kDeveloperToken.toUtf8() + "\r\n");
    QVERIFY(exec(db, QStringLiteral("RENAME TABLE `%1_away` TO `%1`").arg(table)));
    QCOMPARE(plain.status(), status);
    // With admins away developer mode changes nothing: the message stays the general one, without
    // the text of the database.
    if (status == 401) {
        QCOMPARE(plain.object(), object({{"code", 100204}, {"message", "Administrator could not be verified!"}}));
        QCOMPARE(developer.object(), plain.object());
    } else {
        QCOMPARE(plain.object(), object({{"code", 100501}, {"message", "Database error"}}));
        QCOMPARE(wrongKey.object(), plain.object());
        QCOMPARE(developer.status(), 500);
        const QString text = developer.object().value("message").toString();
        // MariaDB names the table together with its database, as in 'db.atten', so the test looks
        // for the table name up to the closing quote.
        QVERIFY2(text.startsWith("SQL Error: '") && text.contains(table + QStringLiteral("' doesn't exist")),
                 qPrintable(text));
    }
    // The same worker answers again once the table is back.
    QCOMPARE(get(path).status(), 200);
}

void TestRavloService::cleanupTestCase()
{
    // No answer lists a person not assigned to the administrator.
    for (const QByteArray &body : qAsConst(bodies)) {
        // The digits are sought anywhere in the text, so a new seed value that brings 105 into a
        // recorded answer would fail here as well.
        QVERIFY2(!body.contains("105") && !body.contains("Zeman"), body.constData());
    }
    // The log is read after the stop, so it also holds what the service wrote while it ended.
    QVERIFY2(service.stop(), qPrintable(service.log().right(2000)));
    const QString log = service.log();
    QVERIFY(log.contains(QStringLiteral("AdminContextRouter::build() endpoint: 'attendance'")));
    // The request headers are in the log, the secret ones hidden.
    QVERIFY(log.contains(QStringLiteral("X-TARVO-AID: <hidden>")));
    QVERIFY(log.contains(QStringLiteral("X-RAVLO-DEVEL-ENV: <hidden>")));
    // The hash is on the list too, since errors() sends it as a token and the admins table stores
    // it. The two checks above show that these headers do reach the log, so finding no secret
    // there carries weight.
    for (const QString &secret : {bossToken, noPermToken, blockedToken, deletedToken, emptyToken, unknownToken,
                                  kDeveloperToken, hashApiToken(bossToken)}) {
        const int at = log.indexOf(secret);
        // On a find it prints up to 300 characters from 200 before the secret, to tell which
        // message holds it; qMax keeps the start from going negative.
        QVERIFY2(at < 0, qPrintable(log.mid(qMax(0, at - 200), 300)));
    }
}

// Runs without a GUI application, so no display is needed. The moc output is included after the
// class, because Q_OBJECT stands in a .cpp file.
QTEST_GUILESS_MAIN(TestRavloService)
#include "tst_ravlo_service.moc"
