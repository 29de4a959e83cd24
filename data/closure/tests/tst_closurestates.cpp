/*
 * Drives ClosureStateChanger against a real test database and checks its result, its messages and
 * the rows it leaves behind. The schema and three people are created once; before each test, and
 * each data row of one, init() puts their months back to a known state. A test then adjusts the
 * rows, reads them with rowOf(), queues the button answer in RecordingUiServices and calls run().
 * Where nothing may change, snapshot() is compared from before and after.
 */
#include "closurestates.h"
#include "currentadmin.h"
#include "programstate.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "uiservices.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QtTest>

using TestDb::exec;
using TestDb::scalar;

namespace {

// The id sent as adminId in each request, and so the editor expected on changed rows.
constexpr uint Admin = 5;
// Both lists are indexed by state, 0 to 3. ComboTexts is what the caller passes in and appears in
// the refusal; StateNames is the wording the changer uses in its question and error messages.
// Blocked (100) has no entry, as it is never a target here.
const QStringList ComboTexts{"otvorená", "skontrolovaná", "schválená", "zamknutá"};
const QStringList StateNames{"otvorené", "skontrolované", "schválené", "zamknuté"};
const QString Title = QStringLiteral("Tarvo - uzavrieť dochádzku");

qint64 midnight(const QDate &d)
{
    return d.startOfDay().toSecsSinceEpoch();
}

// The month under test is March. February shows what happens to an older month and April to a
// later one.
const QDate Feb(2025, 2, 1), Mar(2025, 3, 1), Apr(2025, 4, 1);

// Person `uid` with day rows, one attendance data record and one fund move per day in
// February to April 2025 (`marchDays` days of March only, for a leaver) and their month records.
void addPerson(QSqlDatabase &db, uint uid, int marchDays = 31)
{
    exec(db, "INSERT INTO people (uid, pid, name, surname, status) VALUES (?, ?, ?, ?, 1)",
         {uid, uid + 10, QStringLiteral("Anna%1").arg(uid), QStringLiteral("Šťastná")});
    QVariantList atten, data, funds;
    // Placeholder groups for one multi-row INSERT per table; the lists above hold the values. Both
    // must grow together and in column order, or the values shift to other columns.
    QStringList a, d, f;
    for (QDate day = Feb; day < Apr.addMonths(1); day = day.addDays(1)) {
        // Only March is cut short; April's rows remain, so a leaver still has a later month.
        if (day.month() == 3 && day.day() > marchDays)
            continue;
        const qint64 t = midnight(day);
        a << "(?,?,?,1,0)";
        atten << uid << t << day.year() * 100 + day.month();
        d << "(?,1,?,3600)";
        data << uid << t + 8 * 3600;
        f << "(0,?,?,1,?,60)";
        funds << t << day.year() * 100 + day.month() << uid;
    }
    exec(db, "INSERT INTO atten (uid, `date`, month, ok, `lock`) VALUES " + a.join(','), atten);
    exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration) VALUES " + d.join(','), data);
    exec(db, "INSERT INTO funds_move (type, day, month, fid, uid, value) VALUES " + f.join(','), funds);
    // The days stored here must match the day rows above, because the changer compares the rows it
    // updates with this number.
    exec(db, "INSERT INTO atten_month (uid, month, days) VALUES (?, 202502, 28), (?, 202503, ?), (?, 202504, 30)",
         {uid, uid, marchDays, uid});
}

// Person 1's March in state `s` (February open, April checked); the month record asks for a
// check on two days, has a fund over its reference fund and a negative balance.
void resetPerson(QSqlDatabase &db, uint uid, int s, uint days = 31)
{
    // Sets ok and man back as well, so a day that a test marked as not calculated is calculated
    // again afterwards.
    exec(db, "UPDATE atten SET `lock` = IF(month = 202503, ?, IF(month = 202504, 1, 0)), editor = NULL, ok = 1, man = 0 "
             "WHERE uid = ?", {s, uid});
    exec(db, "UPDATE atten_data SET `lock` = IF(`from` >= ? AND `from` < ?, ?, IF(`from` >= ?, 1, 0)) WHERE uid = ?",
         {midnight(Mar), midnight(Apr), s, midnight(Apr), uid});
    exec(db, "UPDATE funds_move SET locked = IF(day >= ? AND day < ?, ?, IF(day >= ?, 1, 0)) WHERE uid = ?",
         {midnight(Mar), midnight(Apr), s, midnight(Apr), uid});
    // Keeps locks at days times state, the form currentState() reads: 31 days in state 3 give 93,
    // and a blocked month gives 3100.
    exec(db, "UPDATE atten_month SET status = IF(month = 202503, ?, IF(month = 202504, 1, 0)), locks = days * "
             "IF(month = 202503, ?, IF(month = 202504, 1, 0)), editorID = NULL, edited = NULL WHERE uid = ?",
         {s, s, uid});
    // Makes March fail each optional check at once: two days are not ok (29 of 31), the fund
    // 720000 exceeds the reference 360000 and the balance is below zero. A test therefore picks
    // the reason for a refusal just by switching on one setting.
    exec(db, "UPDATE atten_month SET oks = ?, checks = 2, ref_fond = 360000, fond = 720000, saldo = -3600 "
             "WHERE uid = ? AND month = 202503", {days - 2, uid});
}

// Reads March as the closure list would hand it over. The row is a copy of that moment, so call
// this after the fixture has been changed. Without a record it stays at its defaults, with uid 0.
ClosureRow rowOf(QSqlDatabase &db, uint uid)
{
    QSqlQuery q(db);
    q.prepare("SELECT am.locks, am.days, am.ref_fond, am.fond, am.saldo, am.oks, am.checks, am.id, p.pid, "
              "CONCAT(p.surname, ' ', p.name) FROM atten_month am JOIN people p ON p.uid = am.uid "
              "WHERE am.uid = ? AND am.month = 202503");
    q.addBindValue(uid);
    ClosureRow r;
    if (q.exec() && q.next()) {
        r.uid = uid;
        r.locks = q.value(0).toUInt();
        r.days = q.value(1).toUInt();
        r.refFond = q.value(2).toUInt();
        r.fond = q.value(3).toUInt();
        r.saldo = q.value(4).toInt();
        r.oks = q.value(5).toUInt();
        r.checks = q.value(6).toUInt();
        r.id = q.value(7).toUInt();
        r.pid = q.value(8).toString();
        r.person = q.value(9).toString();
    }
    return r;
}

// Every lock, editor and month state of the person, as one text.
QString snapshot(QSqlDatabase &db, uint uid)
{
    QSqlQuery q(db);
    q.prepare("SELECT CONCAT_WS('|', (SELECT GROUP_CONCAT(CONCAT(id, ':', `lock`, ':', IFNULL(editor, '-')) ORDER BY id) "
              "FROM atten WHERE uid = ?), (SELECT GROUP_CONCAT(`lock` ORDER BY id) FROM atten_data WHERE uid = ?), "
              "(SELECT GROUP_CONCAT(locked ORDER BY fmid) FROM funds_move WHERE uid = ?), "
              "(SELECT GROUP_CONCAT(CONCAT(month, ':', status, ':', locks, ':', IFNULL(editorID, '-')) ORDER BY month) "
              "FROM atten_month WHERE uid = ?))");
    // The same person fills the four subqueries.
    for (int i = 0; i < 4; ++i)
        q.addBindValue(uid);
    return q.exec() && q.next() ? q.value(0).toString() : QString();
}

// How many of the person's rows of one month carry `lock` in each table; -1 when one differs.
bool monthLockedWith(QSqlDatabase &db, uint uid, const QDate &month, int lock, int days)
{
    const qint64 b = midnight(month), e = midnight(month.addMonths(1));
    return scalar(db, "SELECT COUNT(*) FROM atten WHERE uid = ? AND `date` >= ? AND `date` < ? AND `lock` = ?",
                  {uid, b, e, lock}) == days
        && scalar(db, "SELECT COUNT(*) FROM atten_data WHERE uid = ? AND `from` >= ? AND `from` < ? AND `lock` = ?",
                  {uid, b, e, lock}) == days
        && scalar(db, "SELECT COUNT(*) FROM funds_move WHERE uid = ? AND day >= ? AND day < ? AND locked = ?",
                  {uid, b, e, lock}) == days;
}

// A request for March by administrator 5. With no settings given the defaults apply, and those
// have continuous closing on; tests that want no blocking of older months, or that open a month,
// pass their own.
ClosureStateChanger::Request request(const QList<ClosureRow> &rows, int target, int level,
                                     const ClosureSettings &settings = ClosureSettings())
{
    ClosureStateChanger::Request r;
    r.rows = rows;
    r.target = target;
    r.level = level;
    r.settings = settings;
    r.monthBegin = midnight(Mar);
    r.monthEnd = midnight(Apr);
    r.adminId = Admin;
    r.comboText = ComboTexts.value(target);
    r.title = Title;
    return r;
}

} // namespace

class TestClosureStates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void currentState_data();
    void currentState();
    void stateMachine_data();
    void stateMachine();
    void notRecalculatedPeopleAreLeftOut();
    void questionNamesThoseLeftOut();
    void uncalculatedDayRollsBack();
    void leaversMonthLocks();
    void failedBlockingUndoesEverything();
    void viewOnlyAdministratorWritesNothing();

private:
    QSqlDatabase m_db;
};

// Runs once. The fund has to exist before addPerson(), whose fund moves name fid 1; it is stored
// with foreign key checks off, so its own references need not be there. Person 3 has only 20 days
// in March.
void TestClosureStates::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("closurestates"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    exec(m_db, "SET FOREIGN_KEY_CHECKS = 0");
    exec(m_db, "INSERT INTO funds (fid, iid) VALUES (1, 1)");
    exec(m_db, "SET FOREIGN_KEY_CHECKS = 1");
    addPerson(m_db, 1);
    addPerson(m_db, 2);
    addPerson(m_db, 3, 20);
}

// Undoes what the previous test left, including a changed administrator status or program state.
// Status 2 in the normal mode is the combination that may write.
void TestClosureStates::init()
{
    curAdmin = AdminRecord();
    curAdmin.aid = Admin;
    curAdmin.status = 2;
    curAdminId = Admin;
    ProgramState::setState(ProgramState::Normal);
    for (uint uid : {1u, 2u, 3u})
        resetPerson(m_db, uid, 0, uid == 3 ? 20 : 31);
}

void TestClosureStates::currentState_data()
{
    QTest::addColumn<uint>("locks");
    QTest::addColumn<uint>("days");
    QTest::addColumn<int>("state");
    // The state is locks divided by days: 62 / 31 = 2 and 3100 / 31 = 100.
    QTest::newRow("open") << 0u << 31u << 0;
    QTest::newRow("checked") << 31u << 31u << 1;
    QTest::newRow("approved") << 62u << 31u << 2;
    QTest::newRow("locked") << 93u << 31u << 3;
    QTest::newRow("blocked") << 3100u << 31u << 100;
    // Without days there is nothing to divide by, and the month counts as blocked.
    QTest::newRow("no days") << 0u << 0u << 100;
    // A month with some locks but fewer than its days is no longer open: 5 of 31 already reads as
    // checked.
    QTest::newRow("partly checked") << 5u << 31u << 1;
}

void TestClosureStates::currentState()
{
    QFETCH(uint, locks);
    QFETCH(uint, days);
    QFETCH(int, state);
    QCOMPARE(ClosureStates::currentState(locks, days), state);
}

void TestClosureStates::stateMachine_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("setting");
    // Every combination becomes a row of its own: 5 states, 4 targets, 4 levels and 5 settings
    // make 400. A name such as "s0 t1 L3 none" gives the values back when one fails. "none"
    // switches continuous closing off too, although it is on by default.
    for (int s : {0, 1, 2, 3, 100})
        for (int t = 0; t <= 3; ++t)
            for (int l = 0; l <= 3; ++l)
                for (const char *setting : {"none", "continuousClosing", "noClose4Check", "noCloseOverFond",
                                            "noCloseAbsence"})
                    QTest::addRow("s%d t%d L%d %s", s, t, l, setting) << s << t << l << QString::fromLatin1(setting);
}

void TestClosureStates::stateMachine()
{
    QFETCH(int, state);
    QFETCH(int, target);
    QFETCH(int, level);
    QFETCH(QString, setting);
    resetPerson(m_db, 1, state);
    ClosureSettings settings;
    // Each flag is assigned, so exactly one is on, or none.
    settings.continuousClosing = setting == "continuousClosing";
    settings.noClose4Check = setting == "noClose4Check";
    settings.noCloseOverFond = setting == "noCloseOverFond";
    settings.noCloseAbsence = setting == "noCloseAbsence";

    // The transitions as the closure screen allows them. The fixture's month would fail each
    // of the open-month checks, and its person has a checked later month.
    const bool byRules = target <= level && (state <= level || state == 100) && target != state
        && !(state == 0 && setting != "none" && setting != "continuousClosing");
    // April is checked in the fixture, so with continuous closing on March cannot be opened. This
    // is found in the database after the row rules have passed, which is why it has a message of
    // its own.
    const bool laterClosed = byRules && target == 0 && settings.continuousClosing;
    const bool allowed = byRules && !laterClosed;

    const QString before = snapshot(m_db, 1);
    RecordingUiServices ui;
    ui.buttonAnswers << QMessageBox::Yes;
    ClosureStateChanger changer(m_db);
    const auto result = changer.run(nullptr, request({rowOf(m_db, 1)}, target, level, settings));

    if (!allowed) {
        QCOMPARE(result, ClosureStateChanger::NothingToChange);
        QStringList expected;
        if (laterClosed)
            expected << "Dochádzku nieje možné otvoriť u tých zamestnancov, ktorí majú zamknutú dochádzku v "
                        "nasledujúcich mesiacoch (1).\n\nDochádzku je potrebné otvárať postupne od posledného "
                        "uzavretého mesiaca.";
        // The refusal names the person and the first rule the month fails.
        QString why;
        // The order of the branches is the order of the rules, and it shows when several fail.
        // State 0, target 3 and level 1 with noClose4Check reports the unfinished days, not the
        // missing permission; with noCloseAbsence the permission comes first.
        if (state == 0 && setting == "noClose4Check")
            why = "neuzavreté dni: 2 z 31";
        else if (target > level)
            why = "na tento stav nemáte oprávnenie";
        else if (state > level && state != 100)
            why = "jej stav môže zmeniť len administrátor s vyšším oprávnením";
        else if (target == state)
            why = "už má tento stav";
        else if (setting == "noCloseAbsence")
            why = "záporné saldo";
        else if (setting == "noCloseOverFond")
            why = "odpracované nad referenčný fond";
        const QString refusal = QStringLiteral("Označeným zamestnancom nie je možné stav dochádzky zmeniť na %1!")
                                    .arg(ComboTexts.at(target));
        // A person dropped because of a later month was already covered by the first message, so
        // the general refusal then names nobody.
        expected << (laterClosed ? refusal : refusal + QStringLiteral("\n\n[11] Šťastná Anna1: ") + why);
        QCOMPARE(ui.texts(), expected);
        QCOMPARE(snapshot(m_db, 1), before);
        return;
    }
    QCOMPARE(result, ClosureStateChanger::Changed);
    QCOMPARE(ui.messages.first().text,
             QStringLiteral("Označeným zamestnancom (1) bude stav dochádzky zmenený na %1, naozaj si to prajete?")
                 .arg(StateNames.at(target)));
    QCOMPARE(ui.messages.first().title, Title);
    QVERIFY(monthLockedWith(m_db, 1, Mar, target, 31));
    // The editor is recorded on each day even when the month is being opened.
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM atten WHERE uid = 1 AND month = 202503 AND editor = ?", {Admin}),
             qint64(31));
    // Packs two columns into one number: target 2 gives 20000 + 62 = 20062.
    QCOMPARE(scalar(m_db, "SELECT status * 10000 + locks FROM atten_month WHERE uid = 1 AND month = 202503"),
             qint64(target * 10000 + target * 31));
    QCOMPARE(scalar(m_db, "SELECT editorID FROM atten_month WHERE uid = 1 AND month = 202503"), qint64(Admin));
    // Older open months are blocked only when closing with continuous closing on.
    const bool blocks = target > 0 && settings.continuousClosing;
    // February was open, so continuous closing turns all its 28 days to 100 and its locks to 2800.
    QVERIFY(monthLockedWith(m_db, 1, Feb, blocks ? 100 : 0, 28));
    QCOMPARE(scalar(m_db, "SELECT status * 10000 + locks FROM atten_month WHERE uid = 1 AND month = 202502"),
             blocks ? qint64(100 * 10000 + 2800) : qint64(0));
    // The question comes first; the notice about blocked months follows only when some were
    // blocked.
    QCOMPARE(ui.messages.size(), blocks ? 2 : 1);
    if (blocks)
        QCOMPARE(ui.messages.last().text,
                 QStringLiteral("Všetky staršie mesiace, ktoré neboli doteraz uzavreté sú zablokované voči úpravám."));
    // The later month is never touched.
    QVERIFY(monthLockedWith(m_db, 1, Apr, 1, 30));
}

void TestClosureStates::notRecalculatedPeopleAreLeftOut()
{
    // An ok of -1 marks the day as waiting for recalculation. The changer looks for such days only
    // after the question has been answered, so the names come in the second message.
    exec(m_db, "UPDATE atten SET ok = -1 WHERE uid = 2 AND `date` = ?", {midnight(Mar.addDays(4))});
    RecordingUiServices ui;
    ui.buttonAnswers << QMessageBox::Yes;
    ClosureStateChanger changer(m_db);
    ClosureSettings off;
    off.continuousClosing = false;
    QList<ClosureRow> rows{rowOf(m_db, 1), rowOf(m_db, 2)};
    QCOMPARE(changer.run(nullptr, request(rows, 3, 3, off)), ClosureStateChanger::Changed);
    QCOMPARE(ui.texts().value(1), QStringLiteral("Zmena stavu dochádzky na zamknuté nieje možná u zamestnancov "
                                                 "(neprepočítaná dochádzka):\n[12] Šťastná Anna2"));
    QVERIFY(monthLockedWith(m_db, 1, Mar, 3, 31));
    QVERIFY(monthLockedWith(m_db, 2, Mar, 0, 31));
    QCOMPARE(scalar(m_db, "SELECT status FROM atten_month WHERE uid = 2 AND month = 202503"), qint64(0));

    // With only that person selected nothing is left, and nothing more is said.
    ui.clear();
    ui.buttonAnswers << QMessageBox::Yes;
    // The two messages are the question and the list of those not recalculated; the general
    // refusal does not follow.
    QCOMPARE(changer.run(nullptr, request({rowOf(m_db, 2)}, 3, 3, off)), ClosureStateChanger::NothingToChange);
    QCOMPARE(ui.messages.size(), 2);
}

// Part of the selection takes part: the question counts it against the whole selection and
// names those left as they are, with the reason.
void TestClosureStates::questionNamesThoseLeftOut()
{
    // Person 2 already has the target state and is left out by the row rules, before the question
    // is asked.
    resetPerson(m_db, 2, 3);
    RecordingUiServices ui;
    ui.buttonAnswers << QMessageBox::No;
    ClosureStateChanger changer(m_db);
    ClosureSettings off;
    off.continuousClosing = false;
    const QString before = snapshot(m_db, 1);
    QCOMPARE(changer.run(nullptr, request({rowOf(m_db, 1), rowOf(m_db, 2)}, 3, 3, off)), ClosureStateChanger::Cancelled);
    QCOMPARE(ui.texts(), QStringList{QStringLiteral("Označeným zamestnancom (1 z 2) bude stav dochádzky zmenený na "
                                                    "zamknuté, naozaj si to prajete?\n\nBez zmeny ostanú (1):\n"
                                                    "[12] Šťastná Anna2: už má tento stav")});
    QCOMPARE(snapshot(m_db, 1), before);
}

void TestClosureStates::uncalculatedDayRollsBack()
{
    // ok 0 and not edited by hand: not found as waiting, but the day cannot be locked.
    exec(m_db, "UPDATE atten SET ok = 0 WHERE uid = 1 AND `date` = ?", {midnight(Mar.addDays(9))});
    const QString before = snapshot(m_db, 1);
    RecordingUiServices ui;
    ui.buttonAnswers << QMessageBox::Yes;
    ClosureStateChanger changer(m_db);
    // Only 30 of the 31 days accept the lock. The changer expects as many rows as the month has
    // days, so it fails and rolls back the days already written.
    QCOMPARE(changer.run(nullptr, request({rowOf(m_db, 1)}, 2, 3)), ClosureStateChanger::Failed);
    QCOMPARE(ui.messages.last().icon, QMessageBox::Critical);
    QCOMPARE(ui.messages.last().text, QStringLiteral("Pri zmene stavu dochádzky na schválené sa vyskytol problém "
                                                     "(počet ovplyvnených riadkov v databáze je 30/31)!"));
    QCOMPARE(snapshot(m_db, 1), before);

    // Opening unlocks every day, whatever its calculation.
    resetPerson(m_db, 1, 2);
    // Set again, because resetPerson() has just put ok back to 1.
    exec(m_db, "UPDATE atten SET ok = 0 WHERE uid = 1 AND `date` = ?", {midnight(Mar.addDays(9))});
    ui.clear();
    ui.buttonAnswers << QMessageBox::Yes;
    ClosureSettings off;
    // With continuous closing on, the checked April would stop the opening.
    off.continuousClosing = false;
    QCOMPARE(changer.run(nullptr, request({rowOf(m_db, 1)}, 0, 3, off)), ClosureStateChanger::Changed);
    QVERIFY(monthLockedWith(m_db, 1, Mar, 0, 31));
}

void TestClosureStates::leaversMonthLocks()
{
    // Person 3 left on 20 March: 20 day rows, and the month record counts 20 days.
    RecordingUiServices ui;
    ui.buttonAnswers << QMessageBox::Yes;
    ClosureStateChanger changer(m_db);
    QList<ClosureRow> rows{rowOf(m_db, 3), rowOf(m_db, 1)};
    // The expected number of rows must follow each person's own days, 20 + 31 = 51. Counting 31
    // for both would give 62 and make the change fail.
    QCOMPARE(changer.run(nullptr, request(rows, 3, 3)), ClosureStateChanger::Changed);
    QVERIFY(monthLockedWith(m_db, 3, Mar, 3, 20));
    QVERIFY(monthLockedWith(m_db, 1, Mar, 3, 31));
    QCOMPARE(scalar(m_db, "SELECT locks FROM atten_month WHERE uid = 3 AND month = 202503"), qint64(60));
}

void TestClosureStates::failedBlockingUndoesEverything()
{
    // Makes the write fail late: locking March with 1 passes the trigger, and only the blocking of
    // February with 100 is refused. The March rows are then already changed, so the test shows
    // that both steps share one transaction.
    QVERIFY(exec(m_db, "CREATE TRIGGER refuse_block BEFORE UPDATE ON funds_move FOR EACH ROW "
                       "BEGIN IF NEW.locked = 100 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'no'; END IF; END"));
    const QString before = snapshot(m_db, 1);
    RecordingUiServices ui;
    ui.buttonAnswers << QMessageBox::Yes;
    ClosureStateChanger changer(m_db);
    const auto result = changer.run(nullptr, request({rowOf(m_db, 1)}, 1, 3));
    // Dropped before the comparisons, since a failed one leaves the function and the trigger would
    // then hit later tests.
    exec(m_db, "DROP TRIGGER refuse_block");
    QCOMPARE(result, ClosureStateChanger::Failed);
    QCOMPARE(ui.messages.last().text, QStringLiteral("Zlyhal zápis do databázy!"));
    QCOMPARE(snapshot(m_db, 1), before);
}

void TestClosureStates::viewOnlyAdministratorWritesNothing()
{
    const QString before = snapshot(m_db, 1);
    RecordingUiServices ui;
    ui.buttonAnswers << QMessageBox::Yes;
    ClosureStateChanger changer(m_db);
    curAdmin.status = 1;
    QCOMPARE(changer.run(nullptr, request({rowOf(m_db, 1)}, 1, 3)), ClosureStateChanger::NotAllowed);
    // Full status again, so that the second refusal can come only from the program state.
    curAdmin.status = 2;
    ProgramState::setState(ProgramState::SafeMode);
    QCOMPARE(changer.run(nullptr, request({rowOf(m_db, 1)}, 1, 3)), ClosureStateChanger::NotAllowed);
    // The permission is checked before anything is said, so the queued answer is never used.
    QVERIFY(ui.messages.isEmpty());
    QCOMPARE(snapshot(m_db, 1), before);
}

// The changer works with a wait cursor and message box types, so this test runs with a GUI
// application object and not a plain core one.
QTEST_MAIN(TestClosureStates)
#include "tst_closurestates.moc"
