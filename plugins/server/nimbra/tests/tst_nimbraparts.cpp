// The reader wrapper, the local cache and the synchronisation run against nimbrasim and the
// private MariaDB, one worker per case: cards, events, clock, recovery and the readers' faults.
#include "cv96control.h"
#include "nimbraworker.h"
#include "readersimcontrol.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using TestDb::exec;
using TestDb::scalar;

namespace {
const QString kMac = QStringLiteral("00:0A:96:00:00:01");

// Cards come back in the order of their index, which depends on how they were added, so lists are
// compared sorted.
QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

// Local midnight as a Unix time.
qint64 midnight(const QDate &d)
{
    return QDateTime(d, QTime(0, 0)).toSecsSinceEpoch();
}
} // namespace

// Each case gets its own directory, simulated reader and worker, while the database with its
// people and assignments is shared. Nothing runs by itself: a turn happens when a test calls
// run(), and a restart of the plug-in is played by building a new worker on the same directory.
class TestNimbraParts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void codeTextsClockAndCards();
    void padCardKeys_data();
    void padCardKeys();
    void eventWindowOldestFirst_data();
    void eventWindowOldestFirst();

    void runBringsCardsInLine();
    void eventsBecomePassages();
    void newestRecordReadAtOnce();
    void backlogReadOverRunsStoredOnce();
    void unknownCardKeptThenGivenUp();
    void resetReaderReadFromItsStart();
    void resetFoundByContent_data();
    void resetFoundByContent();
    void unreadableRecordBeforeBookmarkWaits();
    void cacheWithoutMarkKeepsBookmark();
    void clockPutBackStillServes();
    void impossibleTimesSkipped_data();
    void impossibleTimesSkipped();
    void readerTimesAcrossClockChanges();
    void badFramesLoseNothing_data();
    void badFramesLoseNothing();
    void unreachableReaderAndDatabase();
    void loadDevicesKeepsBookmarks();
    void bookmarkOfGoneReaderIsNoFailure();
    void cacheFailureFailsInit();
    void centralDatabaseThroughItsSocket();

private:
    void writeIni(const QString &extra = QString(), quint16 port = 0);
    bool startWorker();
    void makeDue();
    qint64 local(const QString &sql);
    QString logText() const;

    QSqlDatabase db;
    TestDb::Server server;
    // Holds the settings, the local cache and the log of one case. It survives startWorker(),
    // which is what lets a case check what a restart remembers.
    QScopedPointer<QTemporaryDir> dir;
    QScopedPointer<ReaderSimControl> sim;
    // The worker is given a plain pointer to these settings, so they have to outlive it.
    QScopedPointer<QSettings> ini;
    QScopedPointer<NimbraWorker> worker;
    // Fixed for all cases, as the terminal row is inserted once and not deleted.
    qint64 tid = 0;
};

void TestNimbraParts::initTestCase()
{
    TARVO_TEST_DATABASE(created, "nimbraparts");
    db = created;
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    QVERIFY(TestDb::server(&server));
    const qint64 begin = midnight(QDate::currentDate().addYears(-1));
    // The row starts out disabled and with an outdated name, so a case can see whether a turn
    // refreshes it.
    QVERIFY(exec(db, "INSERT INTO term (mac, name, type, status, flags) VALUES (?, 'old', 'CV96', 0, 2)", {kMac}));
    tid = scalar(db, "SELECT tid FROM term WHERE mac = ?", {kMac});
    // 1 and 2 belong on the reader (2 written in lower case and short), 3 has no access,
    // 4 has left, 5 is marked deleted, 6 is assigned to no reader, 7 has no card number.
    struct P { int uid; const char *card; int access; qint64 end; int status; bool assigned; };
    // Each person from 3 to 7 fails exactly one condition for being on the reader, so a wrong card
    // found there points to the condition that was missed.
    const P people[] = {{1, "1F2E4D5A", 1, 0, 1, true},  {2, "abc12", 1, 0, 1, true},
                        {3, "33333333", 0, 0, 1, true},  {4, "44444444", 1, midnight(QDate::currentDate()), 1, true},
                        {5, "55555555", 1, 0, 0, true},  {6, "66666666", 1, 0, 1, false},
                        {7, "KARTA-7", 1, 0, 1, true}};
    for (const P &p : people) {
        // An end of 0 is stored as NULL; person 4's end is today's midnight, which already counts
        // as gone.
        QVERIFY(exec(db, "INSERT INTO people (uid, pid, gid, begin, end, status, access, card, lastCalc) "
                         "VALUES (?, ?, NULL, ?, ?, ?, ?, ?, ?)",
                     {p.uid, p.uid, begin, p.end ? QVariant(p.end) : QVariant(QVariant::Int), p.status, p.access,
                      QString::fromLatin1(p.card), begin}));
        if (p.assigned)
            QVERIFY(exec(db, "INSERT INTO people_term (uid, tid) VALUES (?, ?)", {p.uid, tid}));
    }
}

void TestNimbraParts::init()
{
    // Only the passages are emptied. A case that changes people, assignments or the terminal has
    // to put them back or set what it needs itself.
    QVERIFY(exec(db, "DELETE FROM inters_data"));
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
    // Two cases overwrite this file later, one to make the database unreachable and one to reach
    // it through a socket.
    QFile tarvo(dir->filePath(QStringLiteral("tarvo.ini")));
    QVERIFY(tarvo.open(QIODevice::WriteOnly));
    tarvo.write(QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                    .arg(server.port).arg(db.databaseName(), server.user, server.password).toUtf8());
    tarvo.close();
    // A stranger's card and card 1 twice; the clock far off.
    sim.reset(new ReaderSimControl);
    // The version has two blanks and a trailing word, so the cache must pick "4.12" out of it. The
    // doubled card 1 tests that the duplicate goes while the card stays.
    QVERIFY(sim->start(R"({"readers": [{"serial": "SN4711", "version": "CV96  4.12 x", "clock": "2001-01-01T00:00:00",
                           "users": ["99999999", "1F2E4D5A", "1F2E4D5A"]}]})"));
}

void TestNimbraParts::cleanup()
{
    // The worker goes first: it uses the settings object, talks to the simulated reader and keeps
    // its files in the directory, all of which are released after it.
    worker.reset();
    ini.reset();
    sim.reset();
    dir.reset();
}

// A port of 0 means the simulated reader's own. The extra text is placed at the end of the global
// group, ahead of [device1], so it may add global keys and also open a group of its own.
void TestNimbraParts::writeIni(const QString &extra, quint16 port)
{
    QFile f(dir->filePath(QStringLiteral("nimbra.ini")));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QStringLiteral("[global]\ndebugLevel=0\ninterruptionID=1\nrecoveryInterval=2\n%3\n"
                           "[device1]\nmac=%1\nip=127.0.0.1\nport=%2\nname=Gate\nCV9=1\nCV5=0\n")
                .arg(kMac).arg(port ? port : sim->ports.value(0)).arg(extra).toUtf8());
}

// Starts the worker, or restarts it over the same cache and log. Returns what init() says, which
// some cases expect to be false.
bool TestNimbraParts::startWorker()
{
    // The old worker is destroyed before its settings are replaced and before the new one opens
    // the same cache.
    worker.reset();
    ini.reset(new QSettings(dir->filePath(QStringLiteral("nimbra.ini")), QSettings::IniFormat));
    worker.reset(new NimbraWorker(ini.data(), 10));
    return worker->init();
}

// Reads one number from the worker's cache over the worker's own connection, whose name has to be
// spelled exactly like this. A failed statement gives -1 and a result without rows 0, so after an
// UPDATE a value of 0 or more means it worked.
qint64 TestNimbraParts::local(const QString &sql)
{
    QSqlDatabase l = QSqlDatabase::database(QStringLiteral("nimbra_sqlite_loacaldb"));
    QSqlQuery q(l);
    if (!q.exec(sql))
        return -1;
    return q.next() ? q.value(0).toLongLong() : 0;
}

// Pretends the last turn was long ago, so the next run() serves the reader at once instead of
// waiting for the interval to pass.
void TestNimbraParts::makeDue()
{
    QVERIFY(local(QStringLiteral("UPDATE devices SET lastSyn = 0")) >= 0);
}

// Returns the log of the whole case, over restarts too, or empty text while there is none.
QString TestNimbraParts::logText() const
{
    QFile f(dir->filePath(QStringLiteral("nimbra.log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

void TestNimbraParts::codeTextsClockAndCards()
{
    QCOMPARE(CV96Control::returnCodeText(4), QStringLiteral("[4] timeout"));
    QCOMPARE(CV96Control::returnCodeText(54), QStringLiteral("[54] Current card doesn\u2019t exist"));
    // A code without a text of its own falls back to a general one that repeats the number,
    // negative codes included.
    QCOMPARE(CV96Control::returnCodeText(3), QStringLiteral("[3] Unknown error [3]"));
    QCOMPARE(CV96Control::returnCodeText(-1), QStringLiteral("[-1] Unknown error [-1]"));
    // Two decimal digits become two hex digits that look the same: 59 turns into 0x59, not 0x3B.
    for (const auto &[v, bcd] : {std::pair{0, 0x00}, {9, 0x09}, {10, 0x10}, {59, 0x59}, {99, 0x99}})
        QCOMPARE(int(CV96Control::toBcd(v)), bcd);
    // Year, month, day, hour, minute and second are followed by the weekday: 9 March 2024 was a
    // Saturday, hence the closing 06.
    QCOMPARE(CV96Control::clockRecord(QDateTime(QDate(2024, 3, 9), QTime(14, 5, 7))).toHex(),
             QByteArray("24030914050706"));
    // Both spellings give the same bytes, so a comparison of bytes does not depend on how the
    // number was typed.
    QCOMPARE(CV96Control::cardBytes(QStringLiteral("1F2E4D5A")).toHex(), QByteArray("1f2e4d5a"));
    QCOMPARE(CV96Control::cardBytes(QStringLiteral("1f2e4d5a")).toHex(), QByteArray("1f2e4d5a"));
    const quint8 bytes[4] = {0x1F, 0x2E, 0x4D, 0x5A};
    QCOMPARE(CV96Control::cardText(bytes), QStringLiteral("1F2E4D5A"));
}

void TestNimbraParts::padCardKeys_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("key");
    QTest::newRow("eight") << "1F2E4D5A" << "1F2E4D5A";
    QTest::newRow("lower case") << "1f2e4d5a" << "1F2E4D5A";
    // Short numbers are filled up with zeros on the left, so that they match what the reader
    // reports for its four bytes.
    QTest::newRow("seven") << "F2E4D5A" << "0F2E4D5A";
    QTest::newRow("five") << "abc12" << "000ABC12";
    // Ten digits with two leading zeros come down to eight; the zeros carry no value.
    QTest::newRow("ten") << "001F2E4D5A" << "1F2E4D5A";
    QTest::newRow("blanks") << " 1f2e4d5a " << "1F2E4D5A";
}

void TestNimbraParts::padCardKeys()
{
    QFETCH(QString, card);
    QFETCH(QString, key);
    QCOMPARE(NimbraWorker::padCard(card), key);
    QVERIFY(NimbraWorker::isCardNumber(key));
    // Text that is not hexadecimal stays invalid after padding, which is how person 7 is kept off
    // the reader.
    QVERIFY(!NimbraWorker::isCardNumber(NimbraWorker::padCard(QStringLiteral("KARTA-7"))));
}

void TestNimbraParts::eventWindowOldestFirst_data()
{
    // The columns are the records held, the bookmark to read from, the index of the first record
    // returned, how many are returned and whether the reader holds fewer records than the
    // bookmark. Up to the limit the count is newest - from + 1: 20 - 10 + 1 = 11 in the first row.
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("fewer");
    // The reader answers the index of its newest record: stored - 1.
    QTest::newRow("from 10, newest 20") << 21 << 10 << 10 << 11 << false;
    QTest::newRow("the newest one at once") << 11 << 10 << 10 << 1 << false;
    // With ten records the bookmark 10 already points behind the newest one, so nothing is read
    // and this is no reset.
    QTest::newRow("newest 9: nothing new") << 10 << 10 << 10 << 0 << false;
    // Only the oldest 1001 are returned; the rest are left for later turns, so no record is passed
    // over.
    QTest::newRow("long backlog, oldest first") << 5001 << 0 << 0 << 1001 << false;
    // The newest index is 1010 and 1010 - 10 + 1 = 1001, which still fits into one window.
    QTest::newRow("exactly 1001") << 1011 << 10 << 10 << 1001 << false;
    // The bookmark lies beyond the newest record, so reading starts over at 0 and all five records
    // are returned.
    QTest::newRow("newest 4, bookmark 10: from the first record") << 5 << 10 << 0 << 5 << true;
    QTest::newRow("one record") << 1 << 0 << 0 << 1 << false;
    // An empty reader reports newest index 0 just like the row above; the failing read of record 0
    // tells them apart.
    QTest::newRow("empty reader") << 0 << 0 << 0 << 0 << false;
}

// Calls the reader wrapper directly, without a worker or the cache, so the window is tested by
// itself.
void TestNimbraParts::eventWindowOldestFirst()
{
    QFETCH(int, stored);
    QFETCH(int, from);
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(bool, fewer);
    // Record i has the time base + i.
    const qint64 base = QDateTime(QDate(2024, 3, 9), QTime(6, 0)).toSecsSinceEpoch();
    if (stored)
        sim->cmd(0, QStringLiteral("backlog %1 1F2E4D5A 0 %2 1").arg(stored).arg(base));
    CV96Control api(0);
    QVERIFY(api.initAPI());
    QVERIFY(api.udpConnect(QStringLiteral("127.0.0.1"), sim->ports.value(0)));
    QCOMPARE(api.getEventsCount(), quint32(qMax(stored - 1, 0)));
    QList<ReaderEvent> events;
    // Preset to a value that no row expects, so the test notices if loadEvents() does not write
    // it.
    CV96Control::Reset reset = CV96Control::Reset::Other;
    // The expected message has to be announced before the call. Qt Test fails the case if it does
    // not arrive, so this also checks that the failure is reported.
    if (!stored)
        QTest::ignoreMessage(QtCriticalMsg, "CV96Control::loadEvents() - ReadRecordFor_V4XX_1() return: [1] command execute fail");
    if (fewer)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("newest record 4 lies before the bookmark 10"));
    QCOMPARE(api.loadEvents(quint32(from), events, QString(), &reset), quint32(first));
    QCOMPARE(reset, fewer ? CV96Control::Reset::Fewer : CV96Control::Reset::None);
    QCOMPARE(events.size(), count);
    if (count) {
        // As record i carries base + i, the times prove which records came back: bookmark 10 with
        // 11 records must run from base + 10 to base + 20.
        QCOMPARE(events.first().ts, qint32(base + first));
        QCOMPARE(events.last().ts, qint32(base + first + count - 1));
        QCOMPARE(events.first().card, QStringLiteral("1F2E4D5A"));
    }
    QVERIFY(api.udpDisconnect());
    api.stopAllUDPCommunications();
}

// Starts with a stranger's card, card 1 twice and card 2 missing, so one turn has to delete, clean
// up and add. The turns after it check that a reader already in order is left alone and that a
// withdrawn assignment takes the card off.
void TestNimbraParts::runBringsCardsInLine()
{
    writeIni();
    QVERIFY(startWorker());
    // Checked before the first run(): serial number, type and version are in the cache once init()
    // is done.
    QCOMPARE(local(QStringLiteral("SELECT COUNT(*) FROM devices WHERE sn = 'SN4711' AND type = 'CV96' AND ver = '4.12'")), 1);
    worker->run();
    // Card 1 once, card 2 as eight upper-case digits; nobody else.
    QCOMPARE(sorted(sim->cards(0)), (QStringList{QStringLiteral("000ABC12"), QStringLiteral("1F2E4D5A")}));
    // The terminal is the reader's again: allowed, its name and address refreshed.
    QCOMPARE(scalar(db, "SELECT status FROM term WHERE tid = ?", {tid}), qint64(1));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM term WHERE tid = ? AND name = 'Gate' AND ip = '127.0.0.1' AND online > 0", {tid}),
             qint64(1));
    // The clock was far off and is set; the next turn the same day leaves it.
    QVERIFY(qAbs(sim->cmd(0, QStringLiteral("clock")).value(0).toLongLong() - QDateTime::currentSecsSinceEpoch()) < 5);
    // Counted by the simulated reader itself, so it shows how often the clock was set and not
    // merely that it is right now.
    QCOMPARE(sim->state(0).value(QStringLiteral("timesSet")).toInt(), 1);
    // The counters grow over the life of the simulated reader, so an idle turn is judged by the
    // difference.
    const QJsonObject before = sim->state(0).value(QStringLiteral("requests")).toObject();
    makeDue();
    worker->run();
    // Nothing to change: no card sent, no clock set.
    const QJsonObject after = sim->state(0).value(QStringLiteral("requests")).toObject();
    QCOMPARE(after.value(QStringLiteral("adduser")).toInt(), before.value(QStringLiteral("adduser")).toInt());
    QCOMPARE(after.value(QStringLiteral("deluser")).toInt(), before.value(QStringLiteral("deluser")).toInt());
    QCOMPARE(sim->state(0).value(QStringLiteral("timesSet")).toInt(), 1);
    // The first turn found three entries, the stranger and card 1 twice; the second found the two
    // that belong there.
    QVERIFY(logText().contains(QStringLiteral("Synchronizing people (CV96: 3, Tarvo: 2)")));
    QVERIFY(logText().contains(QStringLiteral("Synchronizing people (CV96: 2, Tarvo: 2)")));
    // A new reader seen for the first time gets its terminal row.
    QVERIFY(exec(db, "DELETE FROM people_term WHERE tid = ? AND uid = 2", {tid}));
    makeDue();
    worker->run();
    // Without its assignment card 2 has to leave the reader, while card 1 stays.
    QCOMPARE(sim->cards(0), QStringList{QStringLiteral("1F2E4D5A")});
    // Put back because the assignments are shared and later cases expect card 2 on the reader.
    QVERIFY(exec(db, "INSERT INTO people_term (uid, tid) VALUES (2, ?)", {tid}));
}

void TestNimbraParts::eventsBecomePassages()
{
    writeIni(QString());
    // An earlier case may have enabled the terminal, so it is disabled again to show that the
    // passages are stored from that state too.
    QVERIFY(exec(db, "UPDATE term SET status = 0 WHERE tid = ?", {tid}));
    QVERIFY(startWorker());
    const qint64 t = QDateTime(QDate::currentDate().addDays(-1), QTime(7, 55)).toSecsSinceEpoch();
    sim->cmd(0, QStringLiteral("swipe 1F2E4D5A 0 %1").arg(t));
    // Card 2 is swiped in the form the reader knows, 000ABC12, and must still be matched to the
    // person whose card is written "abc12".
    sim->cmd(0, QStringLiteral("swipe 000ABC12 9 %1").arg(t + 60));
    sim->cmd(0, QStringLiteral("swipe 1F2E4D5A 3 %1").arg(t + 120)); // no passage
    worker->run();
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 1 AND iid = 1 AND type = 1 AND tid = ? AND date = ? "
                        "AND description = 'Gate'", {tid, t}), qint64(1));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 2 AND iid = 1 AND type = 0 AND date = ?", {t + 60}),
             qint64(1));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data"), qint64(2));
    // The bookmark counts records read, not passages stored: the skipped third swipe moves it as
    // well and is not read again.
    QCOMPARE(local(QStringLiteral("SELECT events FROM devices")), 3);
    // The skipped event is logged as time, card and code between bars.
    QVERIFY(logText().contains(QStringLiteral("Skipping event: |%1|1F2E4D5A|3| from device Gate (MAC: %2)").arg(t + 120).arg(kMac)));
    // The trigger sends the person's calculation back to the day.
    QVERIFY(scalar(db, "SELECT lastCalc FROM people WHERE uid = 1") <= t);
    // Read again after a lost bookmark: the same rows, no new ones.
    QVERIFY(local(QStringLiteral("UPDATE devices SET events = 0, lastSyn = 0")) >= 0);
    // All three records are read a second time, as if the cache had forgotten them. The passages
    // must be recognised as stored already.
    worker->run();
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data"), qint64(2));
}

// Each record is read in the first turn after the swipe, the newest one too, and only once:
// over turns and over a restart of the plug-in.
void TestNimbraParts::newestRecordReadAtOnce()
{
    writeIni();
    QVERIFY(startWorker());
    const qint64 t = QDateTime(QDate::currentDate().addDays(-2), QTime(7, 0)).toSecsSinceEpoch();
    // Card 1 with code 0 and card 2 with code 9 take turns, ten minutes apart. Before the third
    // turn the worker is built anew, so the bookmark has to come from the cache.
    for (int i = 0; i < 4; ++i) {
        sim->cmd(0, QStringLiteral("swipe %1 %2 %3").arg(i % 2 ? "000ABC12" : "1F2E4D5A").arg(i % 2 ? 9 : 0).arg(t + i * 600));
        if (i == 2)
            QVERIFY(startWorker());
        makeDue();
        worker->run();
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE date = ?", {t + i * 600}), qint64(1));
        // After i + 1 swipes the bookmark stands just behind the newest record, where the next one
        // will be.
        QCOMPARE(local(QStringLiteral("SELECT events FROM devices")), i + 1);
    }
    // Nothing new: nothing read.
    QVERIFY(startWorker());
    makeDue();
    worker->run();
    QCOMPARE(local(QStringLiteral("SELECT events FROM devices")), 4);
    // Four turns with one swipe each give four lines; the fifth turn finds nothing and writes
    // none.
    QCOMPARE(logText().count(QStringLiteral("Synchronizing events: ")), 4);
    // With the line end included, this shows that each of the four turns read exactly one record
    // and no older one along with it.
    QCOMPARE(logText().count(QStringLiteral("Synchronizing events: 1\n")), 4);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data"), qint64(4));
    // A bookmark just behind the newest record is the normal state and must not be mistaken for a
    // reset.
    QVERIFY(!logText().contains(QStringLiteral("fewer records")));
    QVERIFY(!logText().contains(QStringLiteral("cleared or replaced")));
}

void TestNimbraParts::backlogReadOverRunsStoredOnce()
{
    writeIni();
    QVERIFY(startWorker());
    const qint64 first = QDateTime(QDate::currentDate().addDays(-20), QTime(0, 0)).toSecsSinceEpoch();
    sim->cmd(0, QStringLiteral("backlog 2500 1F2E4D5A 0 %1 60").arg(first));
    // Three turns are just enough: 1001 + 1001 + 498 = 2500.
    for (int run = 0; run < 3; ++run) {
        makeDue();
        worker->run();
    }
    QCOMPARE(local(QStringLiteral("SELECT events FROM devices")), 2500);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 1"), qint64(2500));
    // The number of different times matches the number of rows, so no record was stored twice
    // where two windows meet.
    QCOMPARE(scalar(db, "SELECT COUNT(DISTINCT date) FROM inters_data WHERE uid = 1 AND date >= ? AND date < ?",
                    {first, first + 2500 * 60}), qint64(2500));
    QVERIFY(logText().contains(QStringLiteral("Synchronizing events: 1001")));
    QVERIFY(logText().contains(QStringLiteral("Synchronizing events: 498")));
}

// The settings ask for recovery on every second run, so four runs show the life of an event with
// an unknown card: kept in the cache, given up, left alone, deleted.
void TestNimbraParts::unknownCardKeptThenGivenUp()
{
    // Recovery on every second run.
    writeIni();
    QVERIFY(startWorker());
    // No person has this card, so the event cannot become a passage.
    const qint64 t = QDateTime(QDate::currentDate().addDays(-1), QTime(8, 0)).toSecsSinceEpoch();
    sim->cmd(0, QStringLiteral("swipe 77777777 0 %1").arg(t));
    worker->run();
    // The event waits in the cache with the reason in its note. syn = 0 marks it as still to be
    // tried.
    QCOMPARE(local(QStringLiteral("SELECT COUNT(*) FROM events WHERE syn = 0 AND note LIKE '[10] UID not determine%'")), 1);
    QVERIFY(logText().contains(QStringLiteral("Save event |%1|77777777|0| FAILED!\nError: 10").arg(t)));
    makeDue();
    worker->run(); // recovery run: given up
    // Giving up sets syn to 1 but keeps the row until the next recovery.
    QCOMPARE(local(QStringLiteral("SELECT COUNT(*) FROM events WHERE syn = 1")), 1);
    makeDue();
    worker->run();
    makeDue();
    // This is the fourth run and so the second recovery, which removes what the first one gave up.
    worker->run(); // the next recovery run deletes it
    QCOMPARE(local(QStringLiteral("SELECT COUNT(*) FROM events")), 0);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data"), qint64(0));
}

// Follows one reader through a clearing that leaves it below the bookmark, a refill beyond the old
// bookmark and a complete emptying.
void TestNimbraParts::resetReaderReadFromItsStart()
{
    writeIni();
    QVERIFY(startWorker());
    const qint64 t = QDateTime(QDate::currentDate().addDays(-3), QTime(7, 0)).toSecsSinceEpoch();
    sim->cmd(0, QStringLiteral("backlog 8 1F2E4D5A 0 %1 60").arg(t));
    worker->run();
    QCOMPARE(local(QStringLiteral("SELECT events FROM devices")), 8);
    // The reader's memory is cleared: it holds 2 records below the bookmark 8, the first of them
    // one stored before. Over a restart of the plug-in.
    sim->cmd(0, QStringLiteral("clear"));
    sim->cmd(0, QStringLiteral("swipe 1F2E4D5A 0 %1").arg(t));
    sim->cmd(0, QStringLiteral("swipe 000ABC12 0 %1").arg(t + 3600));
    QVERIFY(startWorker());
    makeDue();
    worker->run();
    QVERIFY(logText().contains(QStringLiteral("Device 'Gate' (MAC: %1) holds fewer records than the bookmark 8: "
                                              "reading from its first record").arg(kMac)));
    // The bookmark moves back to the two records the reader now holds.
    QCOMPARE(local(QStringLiteral("SELECT events FROM devices")), 2);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 2 AND date = ?", {t + 3600}), qint64(1));
    // Eight passages from before plus one new one. The repeated swipe of card 1 has the time of
    // the very first record and adds no row.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data"), qint64(9));
    // It fills up past the old bookmark: nothing of it is lost, nothing stored twice.
    sim->cmd(0, QStringLiteral("backlog 7 000ABC12 9 %1 60").arg(t + 7200));
    makeDue();
    // The reader now holds 2 + 7 = 9 records, more than the old bookmark 8. Had that been kept,
    // the records from index 2 to 7 would have been missed.
    worker->run();
    QCOMPARE(local(QStringLiteral("SELECT events FROM devices")), 9);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 2"), qint64(8));
    // 9 + 7 = 16, of which card 2 has 1 + 7 = 8.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data"), qint64(16));
    // An emptied reader moves the bookmark back at once.
    sim->cmd(0, QStringLiteral("clear"));
    makeDue();
    worker->run();
    // An empty reader reports newest index 0, as one with a single record does, yet the bookmark
    // must go to 0 so that the next swipe at index 0 is read.
    QCOMPARE(local(QStringLiteral("SELECT events FROM devices")), 0);
    sim->cmd(0, QStringLiteral("swipe 1F2E4D5A 9 %1").arg(t + 9000));
    makeDue();
    worker->run();
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE date = ?", {t + 9000}), qint64(1));
}

void TestNimbraParts::resetFoundByContent_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("other");
    QTest::addColumn<bool>("restart");
    // Each situation runs once with the same worker and once with a new one, since what identifies
    // the last record read has to survive in the cache as well.
    for (bool restart : {false, true}) {
        const char *over = restart ? ", over a restart" : "";
        QTest::addRow("cleared, 40 against bookmark 8%s", over) << 8 << 40 << false << restart;
        // With equal numbers the reader looks as if nothing had happened, so the clearing can be
        // found only by comparing records.
        QTest::addRow("cleared, 40 against bookmark 40%s", over) << 40 << 40 << false << restart;
        QTest::addRow("another reader with more records%s", over) << 40 << 60 << true << restart;
    }
}

// As many records as the bookmark or more, yet other ones: the record before the bookmark is not
// the one read there.
void TestNimbraParts::resetFoundByContent()
{
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(bool, other);
    QFETCH(bool, restart);
    writeIni();
    QVERIFY(startWorker());
    const qint64 t0 = QDateTime(QDate::currentDate().addDays(-5), QTime(6, 0)).toSecsSinceEpoch();
    // The new records differ from the old ones in card, code and day, so neither the comparison
    // nor the counts below can mix them up.
    const qint64 t1 = QDateTime(QDate::currentDate().addDays(-2), QTime(6, 0)).toSecsSinceEpoch();
    sim->cmd(0, QStringLiteral("backlog %1 1F2E4D5A 0 %2 60").arg(before).arg(t0));
    worker->run();
    QCOMPARE(local(QStringLiteral("SELECT events FROM devices")), before);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data"), qint64(before));
    if (other) {
        // The replacement has to listen on the same port, because that is the address in the
        // settings. It reports another serial number.
        const quint16 port = sim->ports.value(0);
        sim.reset(new ReaderSimControl);
        QVERIFY(sim->start(QStringLiteral(R"({"readers": [{"port": %1, "serial": "SN0815", "users": ["1F2E4D5A"]}]})")
                               .arg(port).toUtf8()));
        QCOMPARE(sim->ports.value(0), port);
    } else {
        sim->cmd(0, QStringLiteral("clear"));
    }
    sim->cmd(0, QStringLiteral("backlog %1 000ABC12 9 %2 60").arg(after).arg(t1));
    if (restart)
        QVERIFY(startWorker());
    makeDue();
    worker->run();
    // All records of the new set must arrive, including those whose index lies below the old
    // bookmark.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 2 AND type = 0 AND date >= ? AND date < ?",
                    {t1, t1 + after * 60}), qint64(after));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data"), qint64(before + after));
    QCOMPARE(local(QStringLiteral("SELECT events FROM devices")), after);
    // The record compared is the one just before the bookmark: for bookmark 8 it is record 7. One
    // line means that the reset was noticed once.
    QCOMPARE(logText().count(QStringLiteral("Device 'Gate' (MAC: %1) was cleared or replaced: its record %2 is ").arg(kMac).arg(before - 1)),
             1);
    // Read on from the new bookmark: no second reset, nothing twice.
    sim->cmd(0, QStringLiteral("swipe 1F2E4D5A 0 %1").arg(t1 + 86400));
    if (restart)
        QVERIFY(startWorker());
    // After a reset the cache must remember the new last record. If it kept the old one, this turn
    // would report a second reset.
    makeDue();
    worker->run();
    QCOMPARE(logText().count(QStringLiteral("was cleared or replaced")), 1);
    QCOMPARE(local(QStringLiteral("SELECT events FROM devices")), after + 1);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data"), qint64(before + after + 1));
}

// A record before the bookmark that does not answer is no reset: nothing is read until it does.
void TestNimbraParts::unreadableRecordBeforeBookmarkWaits()
{
    writeIni();
    QVERIFY(startWorker());
    const qint64 t = QDateTime(QDate::currentDate().addDays(-3), QTime(7, 0)).toSecsSinceEpoch();
    sim->cmd(0, QStringLiteral("backlog 8 1F2E4D5A 0 %1 60").arg(t));
    worker->run();
    sim->cmd(0, QStringLiteral("backlog 2 000ABC12 0 %1 60").arg(t + 3600));
    // The first request for a record in the next turn fails with code 8. As the worker starts by
    // checking the record before the bookmark, that is the one hit.
    QCOMPARE(sim->cmd(0, QStringLiteral("fault fail record 8 1")).value(0), QStringLiteral("OK"));
    makeDue();
    worker->run();
    // The failed check says nothing about the content, so the turn leaves the bookmark alone and
    // does not read the two new records.
    QCOMPARE(local(QStringLiteral("SELECT events FROM devices")), 8);
    makeDue();
    worker->run();
    // The fault struck once and is used up, so the check succeeds now and the bookmark goes from 8
    // to 10.
    QCOMPARE(local(QStringLiteral("SELECT events FROM devices")), 10);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data"), qint64(10));
    QVERIFY(!logText().contains(QStringLiteral("was cleared or replaced")));
}

// A cache of before the records were told apart gets its column and keeps its bookmark.
void TestNimbraParts::cacheWithoutMarkKeepsBookmark()
{
    writeIni();
    QVERIFY(startWorker());
    const qint64 t = QDateTime(QDate::currentDate().addDays(-3), QTime(7, 0)).toSecsSinceEpoch();
    sim->cmd(0, QStringLiteral("backlog 3 1F2E4D5A 0 %1 60").arg(t));
    worker->run();
    // Turns the cache into one of the older form, without the column that identifies the last
    // record read.
    QVERIFY(local(QStringLiteral("ALTER TABLE devices DROP COLUMN mark")) >= 0);
    QVERIFY(startWorker());
    // init() has added the column, with no value yet, and left the bookmark at 3.
    QCOMPARE(local(QStringLiteral("SELECT COUNT(*) FROM devices WHERE mark IS NULL AND events = 3")), 1);
    sim->cmd(0, QStringLiteral("backlog 2 000ABC12 0 %1 60").arg(t + 3600));
    makeDue();
    worker->run();
    // With nothing to compare, the turn reads on from the bookmark instead of assuming a reset: 3
    // + 2 = 5.
    QCOMPARE(local(QStringLiteral("SELECT events FROM devices")), 5);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data"), qint64(5));
    // The turn has filled the mark, so the next one can compare again.
    QCOMPARE(local(QStringLiteral("SELECT COUNT(*) FROM devices WHERE mark IS NOT NULL")), 1);
}

// Times of the last turn ahead of the computer's clock (it was put back): the reader is served
// and its clock set, not left until the clock catches up.
void TestNimbraParts::clockPutBackStillServes()
{
    writeIni();
    QVERIFY(startWorker());
    worker->run();
    QCOMPARE(sim->state(0).value(QStringLiteral("timesSet")).toInt(), 1);
    const qint64 ahead = QDateTime::currentSecsSinceEpoch() + 86400;
    // Both times are put a day into the future. makeDue() is left out on purpose: a last turn that
    // lies ahead must itself count as due.
    QVERIFY(local(QStringLiteral("UPDATE devices SET lastSyn = %1, lastSynTime = %1").arg(ahead)) >= 0);
    const qint64 t = QDateTime(QDate::currentDate().addDays(-1), QTime(7, 0)).toSecsSinceEpoch();
    sim->cmd(0, QStringLiteral("swipe 1F2E4D5A 0 %1").arg(t));
    worker->run();
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE date = ?", {t}), qint64(1));
    // The clock is normally set once a day; the impossible time of the last setting makes this
    // turn set it again.
    QCOMPARE(sim->state(0).value(QStringLiteral("timesSet")).toInt(), 2);
    // The turn has written its own time, so the future value does not linger.
    QVERIFY(local(QStringLiteral("SELECT lastSyn FROM devices")) < ahead);
}

void TestNimbraParts::impossibleTimesSkipped_data()
{
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QString>("shown");
    // The text is what the log should show: the raw values, filled up with zeros and not shifted
    // to a possible date.
    QTest::newRow("month 13, day 40") << QList<int>{2026, 13, 40, 8, 10, 0} << "2026-13-40 08:10:00";
    QTest::newRow("25:61:61") << QList<int>{2025, 3, 4, 25, 61, 61} << "2025-03-04 25:61:61";
    QTest::newRow("30 February") << QList<int>{2025, 2, 30, 8, 0, 0} << "2025-02-30 08:00:00";
    // A valid date, but behind January 2038, where a signed 32-bit Unix time ends; the events
    // carry their time in such a field.
    QTest::newRow("past 2038") << QList<int>{2099, 1, 1, 8, 0, 0} << "2099-01-01 08:00:00";
    QTest::newRow("before 1970") << QList<int>{1969, 12, 31, 8, 0, 0} << "1969-12-31 08:00:00";
    // Year, month and day 0 have no date in the calendar.
    QTest::newRow("all zero") << QList<int>{0, 0, 0, 0, 0, 0} << "0000-00-00 00:00:00";
}

void TestNimbraParts::impossibleTimesSkipped()
{
    QFETCH(QList<int>, fields);
    QFETCH(QString, shown);
    writeIni();
    QVERIFY(startWorker());
    const qint64 t = QDateTime(QDate::currentDate().addDays(-1), QTime(7, 0)).toSecsSinceEpoch();
    QStringList f;
    for (int v : fields)
        f << QString::number(v);
    sim->cmd(0, QStringLiteral("swipe 1F2E4D5A 0 %1").arg(t));
    // The bad record lies between two sound ones, so it can neither stop the turn nor be left
    // behind the bookmark unnoticed.
    sim->cmd(0, QStringLiteral("swipeat 1F2E4D5A 0 ") + f.join(QLatin1Char(' ')));
    sim->cmd(0, QStringLiteral("swipe 1F2E4D5A 9 %1").arg(t + 60));
    worker->run();
    // The two sound records are passages; the impossible one is logged, not stored, and passed.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data"), qint64(2));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE date IN (?, ?)", {t, t + 60}), qint64(2));
    // The bookmark passes the impossible record too; otherwise it would be read and logged in each
    // turn.
    QCOMPARE(local(QStringLiteral("SELECT events FROM devices")), 3);
    // Nor is it kept in the cache for recovery, since its time will not get better.
    QCOMPARE(local(QStringLiteral("SELECT COUNT(*) FROM events")), 0);
    QVERIFY2(logText().contains(QStringLiteral("Skipping event with an impossible time %1: |0|1F2E4D5A|0| from device Gate (MAC: %2)")
                                    .arg(shown, kMac)),
             qPrintable(logText()));
}

// The reader shows local time without an offset. Swipes across the hour repeated on 26 October
// 2025 keep the reader's order (02:45 summer time, then 02:10 winter time); a swipe of the hour
// skipped on 30 March 2025 comes from a clock not yet put forward.
void TestNimbraParts::readerTimesAcrossClockChanges()
{
    writeIni();
    QVERIFY(startWorker());
    // The expected moments are built in UTC, so they do not depend on the conversion of local time
    // that is being tested.
    const auto utc = [](int month, int day, int h, int m) {
        return QDateTime(QDate(2025, month, day), QTime(h, m), Qt::UTC).toSecsSinceEpoch();
    };
    struct Swipe { QList<int> shown; qint64 moment; };
    // Local winter time is one hour ahead of UTC and summer time two. On 26 October 02:30 and
    // 02:45 belong to 00:30 and 00:45 UTC; 02:10 then goes backwards, so the repeated hour has
    // begun and it is 01:10 UTC, and 02:40 after it is 01:40. The skipped 02:30 in March is read
    // as winter time, 01:30 UTC.
    const QList<Swipe> swipes{{{2025, 3, 30, 2, 30, 0}, utc(3, 30, 1, 30)},
                              {{2025, 10, 26, 1, 50, 0}, utc(10, 25, 23, 50)},
                              {{2025, 10, 26, 2, 30, 0}, utc(10, 26, 0, 30)},
                              {{2025, 10, 26, 2, 45, 0}, utc(10, 26, 0, 45)},
                              {{2025, 10, 26, 2, 10, 0}, utc(10, 26, 1, 10)},
                              {{2025, 10, 26, 2, 40, 0}, utc(10, 26, 1, 40)},
                              {{2025, 10, 26, 3, 5, 0}, utc(10, 26, 2, 5)}};
    QList<qint64> expected;
    for (const Swipe &w : swipes) {
        QStringList f;
        for (int v : w.shown)
            f << QString::number(v);
        sim->cmd(0, QStringLiteral("swipeat 1F2E4D5A 0 ") + f.join(QLatin1Char(' ')));
        expected << w.moment;
    }
    // All swipes are read in one turn, so the order of the records is there to tell the two passes
    // of the hour apart.
    worker->run();
    QList<qint64> stored;
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT date FROM inters_data WHERE uid = 1 ORDER BY date")));
    while (q.next())
        stored << q.value(0).toLongLong();
    // The moments rise from swipe to swipe, so sorting by date must give back the order of
    // swiping; an hour chosen wrongly would change a value.
    QCOMPARE(stored, expected);
}

void TestNimbraParts::badFramesLoseNothing_data()
{
    // The first column completes the "fault" command, the second is the text expected among the
    // messages of the damaged turn.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("logged");
    QTest::newRow("record crc") << "badframe record crc" << "ReadRecordFor_V4XX_1() return: [7] command checkout error";
    QTest::newRow("record magic") << "badframe record magic" << "ReadRecordFor_V4XX_1() return: [5] data packet flow incorrect";
    QTest::newRow("record cut") << "badframe record length" << "ReadRecordFor_V4XX_1() return: [5] data packet flow incorrect";
    // An answer with another sequence number is treated as not having come, so this ends in a
    // timeout like the lost answer below.
    QTest::newRow("record stale seq") << "badframe record seq" << "ReadRecordFor_V4XX_1() return: [4] timeout";
    // Here the number fits but the command does not, which is reported as incorrect data and not
    // waited out.
    QTest::newRow("record other command") << "badframe record cmd" << "ReadRecordFor_V4XX_1() return: [5] data packet flow incorrect";
    QTest::newRow("record lost") << "drop record" << "ReadRecordFor_V4XX_1() return: [4] timeout";
    // The reader itself refuses with code 8, in a sound frame, and the code is passed on with its
    // text.
    QTest::newRow("record failed") << "fail record 8" << "ReadRecordFor_V4XX_1() return: [8] Unknown Internal Error";
    QTest::newRow("index crc") << "badframe recindex crc" << "ReadRecordIndexFor_V4XX() return: [7] command checkout error";
    // From here on the faults hit other operations, so that cards as well as events have to
    // recover.
    QTest::newRow("user list crc") << "badframe readuser crc" << "ReadUserInfo() return: [7] command checkout error";
    QTest::newRow("user count cut") << "badframe usercount length" << "GetUserNumber() return: [5] data packet flow incorrect";
    QTest::newRow("add user crc") << "badframe adduser crc" << "RegistryUserInfo() return: [7] command checkout error";
}

void TestNimbraParts::badFramesLoseNothing()
{
    QFETCH(QString, fault);
    QFETCH(QString, logged);
    writeIni();
    QVERIFY(startWorker());
    const qint64 first = QDateTime(QDate::currentDate().addDays(-2), QTime(6, 0)).toSecsSinceEpoch();
    sim->cmd(0, QStringLiteral("backlog 3 1F2E4D5A 0 %1 60").arg(first));
    QStringList lines;
    // A Qt message handler is a plain function pointer, so the lambda cannot capture the local
    // list and reaches it through this static pointer.
    static QStringList *sink = nullptr;
    sink = &lines;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        *sink << m;
    });
    // The fault strikes the first call of its kind; a fourth record comes after the failed one.
    if (fault.startsWith(QLatin1String("badframe record")) || fault.startsWith(QLatin1String("drop record"))
        || fault.startsWith(QLatin1String("fail record")))
        sim->cmd(0, QStringLiteral("swipe 1F2E4D5A 0 %1").arg(first + 3600)); // keeps the order
    // Planted after the worker has started, so that the fault is not used up by the requests of
    // init().
    QCOMPARE(sim->cmd(0, QStringLiteral("fault ") + fault).value(0), QStringLiteral("OK"));
    worker->run();
    // The former handler is put back before the checks, so their own output goes the usual way.
    qInstallMessageHandler(previous);
    QVERIFY2(lines.join(QLatin1Char('\n')).contains(logged), qPrintable(lines.join(QLatin1Char('\n'))));
    // The damaged turn may have read nothing or just a part. The fault struck once, so two more
    // turns are given to catch up.
    makeDue();
    worker->run();
    makeDue();
    worker->run();
    // Compared with the reader's own count, which is 4 for the record faults and 3 for the others:
    // whatever it holds must be stored, and once.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 1"), qint64(sim->cmd(0, QStringLiteral("count")).value(0).toInt()));
    QCOMPARE(local(QStringLiteral("SELECT events FROM devices")), sim->cmd(0, QStringLiteral("count")).value(0).toLongLong());
    // The cards must come right as well, even where the fault hit their listing, counting or
    // adding.
    QCOMPARE(sorted(sim->cards(0)), (QStringList{QStringLiteral("000ABC12"), QStringLiteral("1F2E4D5A")}));
}

void TestNimbraParts::unreachableReaderAndDatabase()
{
    writeIni(QString(), sim->ports.value(0));
    QVERIFY(startWorker());
    sim->cmd(0, QStringLiteral("swipe 1F2E4D5A 0"));
    // Switched off after init(), so the reader is known but does not answer when the turn begins.
    sim->cmd(0, QStringLiteral("off"));
    worker->run();
    QVERIFY(logText().contains(QStringLiteral("Connect to device 'Gate' FAILED!")));
    QCOMPARE(local(QStringLiteral("SELECT events FROM devices")), 0);
    // A failed turn leaves lastSyn at 0, so the reader stays due and will be tried again without
    // waiting for the interval.
    QCOMPARE(local(QStringLiteral("SELECT lastSyn FROM devices")), 0);
    // The database away: the run stops before any reader.
    sim->cmd(0, QStringLiteral("on"));
    QFile tarvo(dir->filePath(QStringLiteral("tarvo.ini")));
    QVERIFY(tarvo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Nothing listens for the database on port 1, so connecting fails at once.
    tarvo.write("[DB]\nhost=127.0.0.1\nport=1\n");
    tarvo.close();
    // A new worker is built so that the changed settings are in force.
    QVERIFY(startWorker());
    worker->run();
    QVERIFY(logText().contains(QStringLiteral("Reconnect TARVODB FAILED!")));
    // The aborted run must clear its running state, or it would look busy from then on.
    QVERIFY(!worker->running());
    // The swipe made at the start is still waiting: no reader is read while its passages could not
    // be stored.
    QCOMPARE(local(QStringLiteral("SELECT events FROM devices")), 0);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data"), qint64(0));
}

void TestNimbraParts::loadDevicesKeepsBookmarks()
{
    writeIni();
    QVERIFY(startWorker());
    sim->cmd(0, QStringLiteral("swipe 1F2E4D5A 0"));
    worker->run();
    QCOMPARE(local(QStringLiteral("SELECT events FROM devices")), 1);
    // A restart keeps the bookmark; a second group without an address is passed over.
    writeIni(QStringLiteral("devices=2\n[device2]\nmac=00:0A:96:00:00:02\n"));
    // One reader of two could be loaded, and init() reports that as a failure although the good
    // one is kept.
    QVERIFY(!startWorker());
    QCOMPARE(local(QStringLiteral("SELECT events FROM devices WHERE mac = '00:0A:96:00:00:01'")), 1);
    QCOMPARE(local(QStringLiteral("SELECT COUNT(*) FROM devices")), 1);
    QVERIFY(logText().contains(QStringLiteral("Loaded devices: 1 / 2")));
    // No reader at all: every row goes.
    writeIni(QStringLiteral("devices=0\n"));
    // Having no reader to serve is a failure of init() too, but the cache is brought in line with
    // the settings first.
    QVERIFY(!startWorker());
    QCOMPARE(local(QStringLiteral("SELECT COUNT(*) FROM devices")), 0);
}

// A reader whose row went meanwhile: storing its bookmark changes nothing and is no failure;
// a stored bookmark written again unchanged neither.
void TestNimbraParts::bookmarkOfGoneReaderIsNoFailure()
{
    writeIni();
    QVERIFY(startWorker());
    const int did = local(QStringLiteral("SELECT did FROM devices"));
    QVERIFY(worker->locDbSetEvents(quint32(did), 5, QStringLiteral("m")));
    // The second call writes the values already there. Success must not depend on whether a row
    // was really changed.
    QVERIFY(worker->locDbSetEvents(quint32(did), 5, QStringLiteral("m")));
    QCOMPARE(local(QStringLiteral("SELECT events FROM devices")), 5);
    // No row has this number. The call still succeeds, and the count below shows that it did not
    // create one.
    QVERIFY(worker->locDbSetEvents(quint32(did) + 100, 7, QString()));
    QCOMPARE(local(QStringLiteral("SELECT COUNT(*) FROM devices")), 1);
}

void TestNimbraParts::cacheFailureFailsInit()
{
    writeIni();
    // A directory with the name of the cache file makes it impossible for SQLite to open the
    // cache.
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("nimbra.db")));
    // Without its cache the worker has nowhere to keep bookmarks, so init() has to fail and say
    // where.
    QVERIFY(!startWorker());
    QVERIFY(logText().contains(QStringLiteral("NimbraWorker::initLocDB() - connectlocDB() FAILED!")));
}

// tarvo.ini naming the server's socket, the port a wrong one: the run reaches the database.
void TestNimbraParts::centralDatabaseThroughItsSocket()
{
    QVERIFY(!server.socket.isEmpty());
    QFile tarvo(dir->filePath(QStringLiteral("tarvo.ini")));
    QVERIFY(tarvo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Port 1 leads nowhere, so the passage below can get into the database only through the socket
    // named here.
    tarvo.write(QStringLiteral("[DB]\nhost=localhost\nport=1\nsocket=%1\ndbName=%2\nuser=%3\npass=%4\n")
                    .arg(server.socket, db.databaseName(), server.user, server.password).toUtf8());
    tarvo.close();
    writeIni();
    QVERIFY(startWorker());
    const qint64 t = QDateTime(QDate::currentDate().addDays(-1), QTime(7, 30)).toSecsSinceEpoch();
    sim->cmd(0, QStringLiteral("swipe 1F2E4D5A 0 %1").arg(t));
    worker->run();
    // A stored passage shows that the connection works for the whole turn and not just for logging
    // in.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 1 AND date = ?", {t}), qint64(1));
    QVERIFY(!logText().contains(QStringLiteral("Reconnect TARVODB FAILED!")));
}

QTEST_GUILESS_MAIN(TestNimbraParts)
#include "tst_nimbraparts.moc"
