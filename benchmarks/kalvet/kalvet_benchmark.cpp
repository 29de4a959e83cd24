// Calculates one month of attendance for a generated company through the in-memory
// repository (five runs, the median counts) and prints person-months per second and the peak
// memory.
//
//   kalvet_benchmark [people=1000] [--db]
//
// With --db the same company is written into a fresh database on the private MariaDB named
// by TARVO_TEST_DB_ENV (scripts/mariadb.sh start DIR; DIR/server.env) and calculated once more
// through the database repository on one connection.

#include "../common/benchargs.h"

#include "engine/kalvet.h"
#include "engine/personcalccontext.h"
#include "preview/memorycalcrepository.h"
#include "repository/kalvetrepository.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "../common/resultdigest.h"
#include "../common/serverstatus.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <random>
#include <tuple>
#include <sys/resource.h>

namespace {

// These ids link passages to their rules: buildRules keys interTable by them and buildPerson
// stores them as the iid of each passage. The fixed quint16 type matches the iid parameter there.
enum : quint16 { Work = 1, Lunch = 2, Vacation = 3, Doctor = 10 };

// secs may exceed one day, which is how a night shift ends on the next date: an arrival at 21:50
// (78600) plus 8 h 10 min gives 108000, 06:00 of the day after d.
qint64 at(const QDate &d, qint64 secs)
{
    return midnightOf(d) + secs;
}

// from and to are seconds after midnight, and to may be the smaller one: the night shift below
// runs from 79200 to 21600. Break and flexible limits keep the record's defaults unless the caller
// sets them.
ShiftRecord shift(quint8 number, quint32 gid, int from, int to, quint32 fond)
{
    ShiftRecord s;
    s.shift = number;
    s.gid = gid;
    s.fixed_entry = quint32(from);
    s.fixed_leave = quint32(to);
    s.fond = fond;
    return s;
}

// Fills the rules that the passages of buildPerson are made for. The gids must stay 1 to 3,
// because buildPerson derives a person's group from the uid and picks the working times by it.
void buildRules(MockDB &db)
{
    InterruptAttributes work;
    work.iid = Work;
    work.work = work.lunch = work.vouchers = true;
    work.shortcut = QStringLiteral("P");
    InterruptAttributes lunch;
    lunch.iid = Lunch;
    lunch.shortcut = QStringLiteral("O");
    InterruptAttributes vacation;
    vacation.iid = Vacation;
    // next marks an interruption that carries on over the following days; buildPerson counts on it
    // when it leaves the days after a vacation exit without passages.
    vacation.saldo = vacation.next = true;
    vacation.shortcut = QStringLiteral("D");
    InterruptAttributes doctor;
    doctor.iid = Doctor;
    doctor.saldo = true;
    doctor.shortcut = QStringLiteral("L");
    for (const InterruptAttributes &a : {work, lunch, vacation, doctor})
        db.interTable.insert(a.iid, a);
    db.fundIids << Vacation;

    GroupRecord office; // fixed day with an automatic break
    office.gid = 1;
    office.checkUnrecog = 1800;
    office.vouchers = 1;
    office.voucher_val = 4 * 3600;
    // The night window crosses midnight, so its begin (79200) is greater than its end (21600).
    office.night_begin = 22 * 3600;
    office.night_end = 6 * 3600;
    // 08:00 to 16:30 is 8.5 hours; less the 1800 s break set below, that leaves exactly the 8
    // hours of fond.
    ShiftRecord day = shift(1, 1, 8 * 3600, 16 * 3600 + 1800, 8 * 3600);
    day.break_auto = 6 * 3600;
    day.break_len = 1800;
    office.shiftRecords.insert(QStringLiteral("1_0"), day);
    db.groupTable.insert(1, office);

    // Copied from office once that is complete, so a later change to office's values reaches the
    // other two groups as well, unless they override it.
    GroupRecord flexi = office; // flexible time around a core window
    flexi.gid = 2;
    flexi.flexi = true;
    // The fixed window is only 5 hours, 09:00 to 14:00, inside flexible limits of 06:00 to 19:00,
    // while the fond stays at 8 hours.
    ShiftRecord core = shift(1, 2, 9 * 3600, 14 * 3600, 8 * 3600);
    core.flexi_entry = 6 * 3600;
    core.flexi_leave = 19 * 3600;
    // Assigned, not inserted: the copy still holds office's shift under the same key with gid 1,
    // and the whole map has to go.
    flexi.shiftRecords = {{QStringLiteral("1_0"), core}};
    db.groupTable.insert(2, flexi);

    GroupRecord plant = office; // three shifts, recognised from the passages
    plant.gid = 3;
    plant.shifts = 3;
    plant.round_entry = 300;
    // Again replaces the copied map. The three shifts cover 24 hours without a gap, and the third
    // ends on the next date.
    plant.shiftRecords = {{QStringLiteral("1_0"), shift(1, 3, 6 * 3600, 14 * 3600, 8 * 3600)},
                          {QStringLiteral("2_0"), shift(2, 3, 14 * 3600, 22 * 3600, 8 * 3600)},
                          {QStringLiteral("3_0"), shift(3, 3, 22 * 3600, 6 * 3600, 8 * 3600)}};
    db.groupTable.insert(3, plant);
}

// Appends one person's passages for the month, drawing everything random from the shared rng. How
// many numbers are drawn depends on earlier draws, so adding, removing or moving a single draw
// changes the rest of this person and everyone after, and with them the result digests.
void buildPerson(MockDB &db, quint32 uid, const QDate &month, std::mt19937 &rng)
{
    PersonRecord p;
    p.uid = uid;
    // Spreads people evenly over the groups: uid 1 goes to group 2, uid 2 to group 3, uid 3 to
    // group 1.
    p.gid = 1 + uid % 3;
    p.begin = quint32(midnightOf(QDate(2020, 1, 1)));
    // The day before the month is marked as the last one calculated, 28 February for a run over
    // March 2026.
    p.lastCalc = quint32(midnightOf(month.addDays(-1)));
    db.people.insert(uid, p);

    std::uniform_int_distribution<int> jitter(-600, 600);
    std::uniform_int_distribution<int> late(0, 2700);
    std::uniform_int_distribution<int> chance(0, 99);
    // operator[] creates the empty list, so a person left without any passage still has an entry.
    // The reference stays good because nothing else is inserted into passages while it is in use.
    QList<InterruptRecord> &list = db.passages[uid];
    // Each uid has its own block of a thousand ids, 7001 onwards for uid 7. A day adds at most six
    // passages and a month has at most 23 weekdays, so 138 is the limit and blocks don't overlap.
    quint32 id = uid * 1000;
    const auto add = [&](qint64 when, quint8 type, quint16 iid) {
        InterruptRecord r;
        r.id = ++id;
        r.uid = uid;
        r.iid = iid;
        r.type = type;
        r.date = quint32(when);
        list.append(r);
    };
    // About one person in five gets a vacation, starting on day 5 to 19; -1 means none. The second
    // number is drawn only for those who have one.
    const int vacationStart = chance(rng) < 20 ? 5 + chance(rng) % 15 : -1;
    for (QDate d = month; d.month() == month.month(); d = d.addDays(1)) {
        if (d.dayOfWeek() > 5)
            continue;
        const int dom = d.day();
        // With a vacation from the 10th, the 11th, 12th and 13th are skipped and passages resume
        // on the 14th. The test comes before the draws of the day, so skipped days use up no
        // random numbers.
        if (vacationStart > 0 && dom > vacationStart && dom < vacationStart + 4)
            continue; // filled by the continuing vacation
        if (chance(rng) < 3)
            continue; // a missing day
        qint64 start = 0;
        qint64 end = 0;
        switch (p.gid) {
        case 1:
            // Arrival falls between 07:45 and 08:05, so some people are late for the 08:00 start;
            // departure falls between 16:30 and 17:15.
            start = 8 * 3600 + jitter(rng) - 300;
            end = 16 * 3600 + 1800 + late(rng);
            break;
        case 2:
            // Arrival is between 06:40 and 07:20, and the stay lasts from 8 h 10 min to 8 h 55
            // min, so it can end below or above fond plus half an hour of lunch.
            start = 7 * 3600 + 2 * jitter(rng);
            end = start + 8 * 3600 + 1800 + late(rng) - 1200;
            break;
        default: {
            // People change shift every week. For uid 2, week 10 gives (10 + 2) % 3 = 0, the early
            // shift, week 11 the afternoon one and week 12 the night one. Different uids start at
            // different points of the cycle.
            const int week = (d.weekNumber() + int(uid)) % 3;
            // Arrival is 5 to 15 minutes before the shift begins. With the end computed below,
            // departure lies between 5 minutes before and 20 minutes after the shift's end.
            start = (week == 0 ? 6 : week == 1 ? 14 : 22) * 3600 - 600 + jitter(rng) / 2;
            end = start + 8 * 3600 + 600 + late(rng) / 3;
            break;
        }
        }
        add(at(d, start), PassageEntry, Work);
        // The group is tested first, so people of the other groups draw no number here.
        if (p.gid == 2 && chance(rng) < 70) {
            const qint64 lunchAt = at(d, 11 * 3600 + 1800 + jitter(rng));
            add(lunchAt, PassageExit, Lunch);
            // The break lasts 30 minutes give or take 150 seconds, so it can come out shorter or
            // longer than half an hour.
            add(lunchAt + 1800 + jitter(rng) / 4, PassageEntry, Lunch);
        }
        // About one working day in 25 has a 90-minute visit that begins three hours after arrival.
        if (chance(rng) < 4) {
            const qint64 visit = at(d, start + 3 * 3600);
            add(visit, PassageExit, Doctor);
            add(visit + 5400, PassageEntry, Doctor);
        }
        // The first vacation day is still worked: it opens with a Work entry and closes with a
        // Vacation exit instead of a Work one, which is what the skipped days rest on.
        if (vacationStart > 0 && dom == vacationStart)
            add(at(d, end), PassageExit, Vacation);
        else
            add(at(d, end), PassageExit, Work);
    }
}

// Sends the rows in groups of 500 to bound the length of a statement: 1201 rows make three
// statements of 500, 500 and 201. An empty list runs nothing and counts as success. The first
// failure stops the rest; undoing earlier groups is not done here.
bool execBatch(QSqlDatabase &db, const QString &head, const QStringList &rows)
{
    for (int i = 0; i < rows.size(); i += 500) {
        QSqlQuery q(db);
        if (!q.exec(head + rows.mid(i, 500).join(QLatin1Char(',')))) {
            std::fprintf(stderr, "insert failed: %s\n", qPrintable(q.lastError().text()));
            return false;
        }
    }
    return true;
}

// Generated values only (numbers and fixed names), so the rows are written as literals in
// multi-row inserts.
bool writeCompany(QSqlDatabase &db, const MockDB &m)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES('ver_db', '22.03.21')"));
    QStringList inters;
    for (const InterruptAttributes &a : m.interTable) {
        // Removes a row that may already use this iid, so the insert below adds the benchmark's
        // own rule in its place.
        q.exec(QStringLiteral("DELETE FROM inters WHERE iid = %1").arg(a.iid));
        // The iid at the end keeps the codes distinct, such as BP1 and BL10; the same code serves
        // as name and shortcut.
        const QString code = QStringLiteral("B") + a.shortcut + QString::number(a.iid);
        // This form of arg() takes strings only, hence the conversions, and fills all markers in
        // one pass; %2 lands in both name and shortcut.
        inters << QStringLiteral("(%1,'%2','%2',%3,%4,%5,%6,%7)")
                      .arg(QString::number(a.iid), code, QString::number(int(a.work)), QString::number(int(a.lunch)),
                           QString::number(int(a.next)), QString::number(int(a.saldo)),
                           QString::number(int(a.vouchers)));
    }
    QStringList groups;
    QStringList shifts;
    for (const GroupRecord &g : m.groupTable) {
        // Each arg() call fills every occurrence of the lowest marker left, so the calls must keep
        // the order of the column list in the insert below. %1 is used twice: group 2 is named G2.
        groups << QStringLiteral("(%1,'G%1',%2,%3,%4,%5,%6,%7,%8,%9)")
                      .arg(g.gid)
                      .arg(g.shifts)
                      .arg(int(g.flexi))
                      .arg(g.days)
                      .arg(g.checkUnrecog)
                      .arg(g.vouchers)
                      .arg(g.voucher_val)
                      .arg(g.night_begin)
                      .arg(g.night_end);
        // The literal 0 in the text stands in the dow column; the other values follow the column
        // order of the shifts insert.
        for (const ShiftRecord &s : g.shiftRecords)
            shifts << QStringLiteral("(%1,%2,%3,%4,%5,%6,%7,0,%8,%9)")
                          .arg(s.shift)
                          .arg(g.gid)
                          .arg(s.fond)
                          .arg(s.flexi_entry)
                          .arg(s.flexi_leave)
                          .arg(s.fixed_entry)
                          .arg(s.fixed_leave)
                          .arg(s.break_len)
                          .arg(s.break_auto);
    }
    QStringList people;
    // pid gets the same number as uid, and each person has status 1.
    for (const PersonRecord &p : m.people)
        people << QStringLiteral("(%1,%1,%2,%3,%4,1)").arg(p.uid).arg(p.gid).arg(p.begin).arg(p.lastCalc);
    QStringList passages;
    // The time of the passage is written twice, as its date and as its creation time.
    for (const QList<InterruptRecord> &list : m.passages)
        for (const InterruptRecord &r : list)
            passages << QStringLiteral("(%1,%2,%3,%4,%5,%5,0)").arg(r.id).arg(r.uid).arg(r.iid).arg(r.type).arg(r.date);
    db.transaction();
    // The && chain fixes the order, rules and groups before people and people before passages, and
    // skips the remaining tables once one insert fails.
    const bool ok = execBatch(db, "INSERT INTO inters (iid, name, shortcut, work, lunch, `next`, saldo, vouchers) VALUES ", inters)
        && execBatch(db, "INSERT INTO `groups` (gid, name, shifts, flexi, days, checkUnrecog, vouchers, voucher_val, "
                         "night_begin, night_end) VALUES ", groups)
        && execBatch(db, "INSERT INTO shifts (shift, gid, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, dow, "
                         "break_len, break_auto) VALUES ", shifts)
        && execBatch(db, "INSERT INTO people (uid, pid, gid, begin, lastCalc, status) VALUES ", people)
        && execBatch(db, "INSERT INTO inters_data (id, uid, iid, type, `date`, created, del) VALUES ", passages);
    db.commit();
    return ok;
}

// A digest of what the in-memory run calculated: the stored day records and attendance
// records of every person in key order (ids left out), to compare two versions of the engine.
QByteArray memoryDigest(const MockDB &db)
{
    // Two runs compare equal only if fields, their order and the separators are the same, so any
    // change to the lines below makes digests from older builds useless for comparison.
    QCryptographicHash hash(QCryptographicHash::Md5);
    // The bar after each number keeps neighbours apart: 1 and 23 give "1|23|", 12 and 3 give
    // "12|3|", where bare digits would hash the same.
    const auto add = [&hash](std::initializer_list<qint64> values) {
        QByteArray line;
        for (qint64 v : values)
            line += QByteArray::number(v) + '|';
        line += '\n';
        hash.addData(line);
    };
    for (auto person = db.storedAtten.cbegin(); person != db.storedAtten.cend(); ++person) {
        for (const AttenRecord &r : *person) {
            add({r.uid, r.date, r.dom, r.dow, r.hid, r.fond, r.entry, r.leave, r.total, r.work, r.shift,
                 r.vouchers, r.lunch, r.diff, r.saldo, r.saldo_p, r.saldo_c, r.ok, r.lock, r.freeDay, r.night,
                 r.checked, r.man, r.manRecalc, r.flags, r.readBegin, r.readEnd, r.wore, r.expFund, r.present,
                 r.vacationDelta, r.bonus, r.wta, r.acWta, r.firstEntry, r.lastLeave, r.manOvertime});
            // add() takes numbers only, so the two text fields are hashed separately, each closed
            // by a line break.
            hash.addData(r.inters.toUtf8() + '\n' + r.note.toUtf8() + '\n');
        }
    }
    for (auto person = db.storedAttenData.cbegin(); person != db.storedAttenData.cend(); ++person) {
        // Sorts a copy by from, iid and duration, so that the order in which the engine stored the
        // records doesn't show in the digest, and db itself stays as it was.
        QList<AttenDataRecord> adrs = *person;
        std::sort(adrs.begin(), adrs.end(), [](const AttenDataRecord &a, const AttenDataRecord &b) {
            return std::tie(a.from, a.iid, a.duration) < std::tie(b.from, b.iid, b.duration);
        });
        for (const AttenDataRecord &a : qAsConst(adrs))
            add({a.uid, a.iid, a.dayDate.toJulianDay(), a.from, a.duration, a.man, a.del, a.request, a.rounded,
                 a.flags, a.sourcePassageId});
    }
    // A person without a calculation mark contributes the default value, so a missing mark and a
    // stored default hash alike.
    for (const PersonRecord &p : db.people)
        add({p.uid, p.lastCalc, p.wta, db.calcMarks.value(p.uid)});
    return hash.result().toHex();
}

// The same lines as BenchDigest::premiumDigest, from the in-memory run.
QByteArray memoryPremiumDigest(const MockDB &db)
{
    // Records with a negative premiumWork are left out, while zero is included. The layout
    // uid|date|premiumWork has to match the database digest, or the two printed values could not
    // be compared.
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (auto person = db.storedAtten.cbegin(); person != db.storedAtten.cend(); ++person)
        for (const AttenRecord &r : *person)
            if (r.premiumWork >= 0)
                hash.addData(QByteArray::number(r.uid) + '|' + QByteArray::number(r.date) + '|'
                             + QByteArray::number(r.premiumWork) + '\n');
    return hash.result().toHex();
}

// A high-water mark, in kilobytes on Linux, that never goes down: a later reading shows growth
// beyond the earlier peak, not what is in use at that moment.
long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

// Runs the in-memory calculation first and keeps that first company, db, as the source for the
// digests and for the rows written to MariaDB. With --db it then times the database calculation
// and sets it against two plain ways of writing the same rows, so all those figures describe one
// set of data.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int people = 1000;
    bool withDb = false;
    for (int i = 1; i < argc; ++i) {
        // The option may stand anywhere among the arguments, and when several numbers are given
        // the last one counts. A negative result from positive() means the argument was refused.
        if (QByteArray(argv[i]) == "--db")
            withDb = true;
        else if ((people = BenchArgs::positive(argv[i])) < 0)
            return BenchArgs::usage("kalvet_benchmark", "[people=1000] [--db]");
    }
    // Checked before the in-memory runs, so a missing database setting is reported at once and not
    // after minutes of work.
    if (withDb && !BenchArgs::haveDatabase("kalvet_benchmark"))
        return 2;
    const QDate month(2026, 3, 1);

    // Seeds a new generator on each call, so every call builds the identical company and the runs
    // differ only in time. The standard leaves the algorithm of uniform_int_distribution open, so
    // digests are comparable only between builds with the same standard library.
    const auto buildCompany = [&](MockDB &company) {
        buildRules(company);
        std::mt19937 rng(20260301);
        for (int i = 1; i <= people; ++i)
            buildPerson(company, quint32(i), month, rng);
    };
    MockDB db;
    QElapsedTimer timer;
    timer.start();
    buildCompany(db);
    qint64 passages = 0;
    for (const auto &l : qAsConst(db.passages))
        passages += l.size();
    const qint64 generateMs = timer.elapsed();
    const long rssBefore = peakRssKb();

    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    MemoryCalcRepository repo(&db);
    Kalvet engine(&repo);
    // Today is the last day of the month, so the whole of March lies in the past or present.
    engine.settings.todayMidnight = quint32(midnightOf(QDate(2026, 3, 31)));
    timer.restart();
    engine.calculateAll();
    QList<qint64> runs{qMax<qint64>(1, timer.elapsed())};
    // Read before the further runs, whose additional companies would otherwise raise the peak.
    const long rssAfter = peakRssKb();
    // The first run also pays for growing the heap; the figure compared is the median of it
    // and more runs, each on a fresh copy of the company.
    constexpr int MemoryRuns = 5;
    // The list already holds the first run, so four more follow. Each builds its company before
    // the clock is restarted, which keeps generation out of the figure.
    while (runs.size() < MemoryRuns) {
        MockDB again;
        buildCompany(again);
        MemoryCalcRepository againRepo(&again);
        Kalvet againEngine(&againRepo);
        againEngine.settings.todayMidnight = engine.settings.todayMidnight;
        timer.restart();
        againEngine.calculateAll();
        runs << qMax<qint64>(1, timer.elapsed());
    }
    // Texts are made before sorting, so the report lists the runs in the order they were made and
    // a slow first run can be seen.
    QStringList runTexts;
    for (qint64 r : qAsConst(runs))
        runTexts << QString::number(r);
    std::sort(runs.begin(), runs.end());
    // With five sorted values this is index 2, the middle one.
    const qint64 ms = runs.at(runs.size() / 2);

    qint64 days = 0;
    qint64 adrs = 0;
    for (const auto &m : qAsConst(db.storedAtten))
        days += m.size();
    for (const auto &l : qAsConst(db.storedAttenData))
        adrs += l.size();
    std::printf("kalvet_benchmark: in-memory repository, %d people, one month (March 2026)\n", people);
    std::printf("  generated %lld passages in %lld ms\n", passages, generateMs);
    std::printf("  calculated %lld day records and %lld attendance records in %lld ms (median of %d runs: %s ms)\n",
                days, adrs, ms, MemoryRuns, qPrintable(runTexts.join(QStringLiteral(", "))));
    std::printf("  person-months per second: %.0f\n", people * 1000.0 / ms);
    std::printf("  peak memory: %ld MB (after generating: %ld MB)\n", rssAfter / 1024, rssBefore / 1024);
    std::printf("  result digest: %s\n", memoryDigest(db).constData());
    std::printf("  premium hours digest: %s\n", memoryPremiumDigest(db).constData());
    // Without a database the run succeeds if at least one day record was calculated.
    if (!withDb)
        return days > 0 ? 0 : 1;

    QSqlDatabase sql = TestDb::create(QStringLiteral("kalvet_bench"));
    QString error;
    if (!sql.isOpen() || !SchemaSetup::createCurrent(sql, &error)) {
        std::fprintf(stderr, "no database: %s %s\n", qPrintable(TestDb::lastError()), qPrintable(error));
        return 1;
    }
    timer.restart();
    if (!writeCompany(sql, db))
        return 1;
    const qint64 writeMs = timer.elapsed();
    // Declared before dbEngine and so destroyed after it, which keeps the pointer given to the
    // engine valid for the engine's whole life.
    KalvetRepository dbRepo;
    dbRepo.setDatabase(sql, true);
    Kalvet dbEngine(static_cast<ICalcRepository *>(&dbRepo));
    // Both engines get the same today; with different ones the digests of the two runs could not
    // be expected to agree.
    dbEngine.settings.todayMidnight = engine.settings.todayMidnight;
    // Counters and CPU times are read outside the timed stretch: before the restart here, and
    // after dbMs is taken below.
    const BenchStatus::Counts before = BenchStatus::read(sql);
    const BenchStatus::Cpu cpuBefore = BenchStatus::cpu();
    timer.restart();
    dbEngine.calculateAll();
    const qint64 dbMs = qMax<qint64>(1, timer.elapsed());
    const BenchStatus::Cpu cpuUsed = BenchStatus::cpu() - cpuBefore;
    const BenchStatus::Counts used = BenchStatus::read(sql) - before;
    QSqlQuery count(sql);
    count.exec(QStringLiteral("SELECT COUNT(*) FROM atten"));
    count.next();
    std::printf("kalvet_benchmark: database repository (MariaDB, one connection)\n");
    std::printf("  company written in %lld ms\n", writeMs);
    std::printf("  calculated %lld day records in %lld ms\n", count.value(0).toLongLong(), dbMs);
    std::printf("  person-months per second: %.0f (in memory %.0f times faster)\n", people * 1000.0 / dbMs,
                double(dbMs) / double(qMax<qint64>(1, ms)));
    // An example of the last figure: 10000 queries, 7000 questions, 500 resets and 100 prepares
    // leave 2400, or 2.4 for each of 1000 people.
    std::printf("  per person-month: %.1f statements (%.1f prepared executes), %.1f round trips, %.1f more "
                "statements inside routines and triggers\n",
                double(used.questions) / people, double(used.executes) / people, double(used.roundTrips()) / people,
                double(used.queries - used.questions - used.resets - used.prepares) / people);
    // A negative server time means there is no such figure, and only the client's is printed.
    // Seconds times 1e5 over milliseconds is a percentage: 2 s of 4000 ms is 50.
    if (cpuUsed.server >= 0)
        std::printf("  CPU: client %.2f s, server %.2f s (%.0f %% and %.0f %% of the wall time)\n", cpuUsed.client,
                    cpuUsed.server, cpuUsed.client * 1e5 / double(dbMs), cpuUsed.server * 1e5 / double(dbMs));
    else
        std::printf("  CPU: client %.2f s (%.0f %% of the wall time)\n", cpuUsed.client, cpuUsed.client * 1e5 / double(dbMs));
    std::printf("  peak memory: %ld MB\n", peakRssKb() / 1024);
    std::printf("  result digest: %s\n", BenchDigest::resultDigest(sql).constData());
    std::printf("  premium hours digest: %s (the in-memory run's above)\n", BenchDigest::premiumDigest(sql).constData());
    // The floor of this schema: the same day and attendance rows written with one INSERT … SELECT
    // each into empty tables of the same definition and indexes.
    QSqlQuery floor(sql);
    // LIKE copies columns and indexes but not triggers, so the floor is the cost of storing the
    // rows alone. The tables are created before the clock starts.
    const bool made = floor.exec(QStringLiteral("CREATE TABLE atten_floor LIKE atten"))
                      && floor.exec(QStringLiteral("CREATE TABLE atten_data_floor LIKE atten_data"));
    timer.restart();
    const bool copied = made && floor.exec(QStringLiteral("INSERT INTO atten_floor SELECT * FROM atten"))
                        && floor.exec(QStringLiteral("INSERT INTO atten_data_floor SELECT * FROM atten_data"));
    const qint64 floorMs = qMax<qint64>(1, timer.elapsed());
    floor.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM atten_floor), (SELECT COUNT(*) FROM atten_data_floor)"));
    floor.next();
    if (copied)
        std::printf("  floor: the same %lld day and %lld attendance rows by INSERT ... SELECT into empty copies of their "
                    "tables: %lld ms (the calculation %.1f x the floor)\n",
                    floor.value(0).toLongLong(), floor.value(1).toLongLong(), floorMs, double(dbMs) / double(floorMs));
    else
        std::printf("  floor: not measured (%s)\n", qPrintable(floor.lastError().text()));

    // What any client pays to send those rows: the same rows as multi-row INSERT texts of 500
    // rows from this connection (texts made before the clock starts).
    QStringList texts;
    qint64 sentRows = 0;
    for (const char *table : {"atten", "atten_data"}) {
        QSqlQuery rows(sql);
        // The rows are read once from front to back, so Qt need not keep those already passed.
        rows.setForwardOnly(true);
        if (!rows.exec(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table))))
            break;
        // Carries the type of each column, by which formatValue decides on quoting and writes a
        // null as NULL.
        const QSqlRecord record = rows.record();
        QString text;
        int inText = 0;
        const QString head = QStringLiteral("INSERT INTO %1_sent VALUES ").arg(QLatin1String(table));
        while (rows.next()) {
            QStringList values;
            // Values follow the column order of SELECT *, which the insert without a column list
            // depends on; the _sent tables are made with LIKE and so have the same order.
            for (int c = 0; c < record.count(); ++c) {
                QSqlField f = record.field(c);
                f.setValue(rows.value(c));
                values << sql.driver()->formatValue(f);
            }
            // inText is 0 at the start and after each full text, so the next row opens a new
            // statement with head; any other row is joined on with a comma.
            text += (inText ? QStringLiteral(",(") : head + QLatin1Char('(')) + values.join(QLatin1Char(',')) + QLatin1Char(')');
            ++sentRows;
            if (++inText == 500) {
                texts << text;
                text.clear();
                inText = 0;
            }
        }
        // Keeps the last, shorter group: 1201 rows end with a text of 201.
        if (inText)
            texts << text;
    }
    const bool sentMade = floor.exec(QStringLiteral("CREATE TABLE atten_sent LIKE atten"))
                          && floor.exec(QStringLiteral("CREATE TABLE atten_data_sent LIKE atten_data"));
    // No rows means nothing to measure. From here on sent also carries the result of the latest
    // insert, so the loop stops at the first failure.
    bool sent = sentMade && sentRows > 0;
    timer.restart();
    for (int i = 0; sent && i < texts.size(); ++i)
        sent = floor.exec(texts.at(i));
    const qint64 sentMs = qMax<qint64>(1, timer.elapsed());
    if (sent)
        std::printf("  sent: the same %lld rows as multi-row INSERT texts from this connection: %lld ms (%.1f x the "
                    "floor; the calculation %.1f x this)\n",
                    sentRows, sentMs, double(sentMs) / double(floorMs), double(dbMs) / double(sentMs));
    else
        std::printf("  sent: not measured (%s)\n", qPrintable(floor.lastError().text()));
    return 0;
}
