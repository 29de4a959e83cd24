// Calculates one month of attendance for a generated company through the in-memory
// repository and prints person-months per second and the peak memory.
//
//   kalvet_benchmark [people=1000]

#include "engine/kalvet.h"
#include "engine/personcalccontext.h"
#include "preview/memorycalcrepository.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>

#include <cstdio>
#include <random>
#include <sys/resource.h>

namespace {

enum : quint16 { Work = 1, Lunch = 2, Vacation = 3, Doctor = 10 };

qint64 at(const QDate &d, qint64 secs)
{
    return midnightOf(d) + secs;
}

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
    vacation.saldo = vacation.next = true;
    vacation.shortcut = QStringLiteral("D");
    InterruptAttributes doctor;
    doctor.iid = Doctor;
    doctor.saldo = true;
    doctor.shortcut = QStringLiteral("L");
    for (const InterruptAttributes &a : {work, lunch, vacation, doctor})
        db.inters.insert(a.iid, a);
    db.fundIids << Vacation;

    GroupRecord office; // fixed day with an automatic break
    office.gid = 1;
    office.checkUnrecog = 1800;
    office.vouchers = 1;
    office.voucher_val = 4 * 3600;
    office.night_begin = 22 * 3600;
    office.night_end = 6 * 3600;
    ShiftRecord day = shift(1, 1, 8 * 3600, 16 * 3600 + 1800, 8 * 3600);
    day.break_auto = 6 * 3600;
    day.break_len = 1800;
    office.shiftRecords.insert(QStringLiteral("1_0"), day);
    db.groups.insert(1, office);

    GroupRecord flexi = office; // flexible time around a core window
    flexi.gid = 2;
    flexi.flexi = true;
    ShiftRecord core = shift(1, 2, 9 * 3600, 14 * 3600, 8 * 3600);
    core.flexi_entry = 6 * 3600;
    core.flexi_leave = 19 * 3600;
    flexi.shiftRecords = {{QStringLiteral("1_0"), core}};
    db.groups.insert(2, flexi);

    GroupRecord plant = office; // three shifts, recognised from the passages
    plant.gid = 3;
    plant.shifts = 3;
    plant.round_entry = 300;
    plant.shiftRecords = {{QStringLiteral("1_0"), shift(1, 3, 6 * 3600, 14 * 3600, 8 * 3600)},
                          {QStringLiteral("2_0"), shift(2, 3, 14 * 3600, 22 * 3600, 8 * 3600)},
                          {QStringLiteral("3_0"), shift(3, 3, 22 * 3600, 6 * 3600, 8 * 3600)}};
    db.groups.insert(3, plant);
}

void buildPerson(MockDB &db, quint32 uid, const QDate &month, std::mt19937 &rng)
{
    PersonRecord p;
    p.uid = uid;
    p.gid = 1 + uid % 3;
    p.begin = quint32(midnightOf(QDate(2020, 1, 1)));
    p.lastCalc = quint32(midnightOf(month.addDays(-1)));
    db.people.insert(uid, p);

    std::uniform_int_distribution<int> jitter(-600, 600);
    std::uniform_int_distribution<int> late(0, 2700);
    std::uniform_int_distribution<int> chance(0, 99);
    QList<InterruptRecord> &list = db.passages[uid];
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
    const int vacationStart = chance(rng) < 20 ? 5 + chance(rng) % 15 : -1;
    for (QDate d = month; d.month() == month.month(); d = d.addDays(1)) {
        if (d.dayOfWeek() > 5)
            continue;
        const int dom = d.day();
        if (vacationStart > 0 && dom > vacationStart && dom < vacationStart + 4)
            continue; // filled by the continuing vacation
        if (chance(rng) < 3)
            continue; // a missing day
        qint64 start = 0;
        qint64 end = 0;
        switch (p.gid) {
        case 1:
            start = 8 * 3600 + jitter(rng) - 300;
            end = 16 * 3600 + 1800 + late(rng);
            break;
        case 2:
            start = 7 * 3600 + 2 * jitter(rng);
            end = start + 8 * 3600 + 1800 + late(rng) - 1200;
            break;
        default: {
            const int week = (d.weekNumber() + int(uid)) % 3;
            start = (week == 0 ? 6 : week == 1 ? 14 : 22) * 3600 - 600 + jitter(rng) / 2;
            end = start + 8 * 3600 + 600 + late(rng) / 3;
            break;
        }
        }
        add(at(d, start), PassageEntry, Work);
        if (p.gid == 2 && chance(rng) < 70) {
            const qint64 lunchAt = at(d, 11 * 3600 + 1800 + jitter(rng));
            add(lunchAt, PassageExit, Lunch);
            add(lunchAt + 1800 + jitter(rng) / 4, PassageEntry, Lunch);
        }
        if (chance(rng) < 4) {
            const qint64 visit = at(d, start + 3 * 3600);
            add(visit, PassageExit, Doctor);
            add(visit + 5400, PassageEntry, Doctor);
        }
        if (vacationStart > 0 && dom == vacationStart)
            add(at(d, end), PassageExit, Vacation);
        else
            add(at(d, end), PassageExit, Work);
    }
}

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int people = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    const QDate month(2026, 3, 1);

    MockDB db;
    buildRules(db);
    std::mt19937 rng(20260301);
    QElapsedTimer timer;
    timer.start();
    for (int i = 1; i <= people; ++i)
        buildPerson(db, quint32(i), month, rng);
    qint64 passages = 0;
    for (const auto &l : qAsConst(db.passages))
        passages += l.size();
    const qint64 generateMs = timer.elapsed();
    const long rssBefore = peakRssKb();

    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    MemoryCalcRepository repo(&db);
    Kalvet engine(&repo);
    engine.settings.todayMidnight = quint32(midnightOf(QDate(2026, 3, 31)));
    timer.restart();
    engine.calculateAll();
    const qint64 ms = qMax<qint64>(1, timer.elapsed());

    qint64 days = 0;
    qint64 adrs = 0;
    for (const auto &m : qAsConst(db.atten))
        days += m.size();
    for (const auto &l : qAsConst(db.attenData))
        adrs += l.size();
    std::printf("kalvet_benchmark: in-memory repository, %d people, one month (March 2026)\n", people);
    std::printf("  generated %lld passages in %lld ms\n", passages, generateMs);
    std::printf("  calculated %lld day records and %lld attendance records in %lld ms\n", days, adrs, ms);
    std::printf("  person-months per second: %.0f\n", people * 1000.0 / ms);
    std::printf("  peak memory: %ld MB (after generating: %ld MB)\n", peakRssKb() / 1024, rssBefore / 1024);
    return days > 0 ? 0 : 1;
}
