/*
 * Lets an engine test read like a short script: baseStore fills the tables of a MockDB, in, out
 * and manualAdr add what person 1 did, run calculates, and mismatches compares a resulting day
 * record with expected values. The store carries the state between these calls, because run builds
 * a new repository and engine over it each time. Call baseStore first, since firstShift looks up
 * the shift it inserts and the other records are written for its person 1.
 */
#pragma once

#include "engine/kalvet.h"
#include "engine/personcalccontext.h"
#include "preview/memorycalcrepository.h"
#include "tests/nightcheck.h"

#include <QDateTime>
#include <QtTest>
#include <QString>
#include <QStringList>

// Building blocks for engine scenarios over an in-memory store.
namespace Scenario {

inline qint64 at(const QString &text)
{
    // The text is read as local time, so the result depends on the machine's time zone.
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm")).toSecsSinceEpoch();
}

inline quint32 day(const QString &text)
{
    return quint32(midnightOf(QDate::fromString(text, Qt::ISODate)));
}

// Gives seconds from midnight: hm(22) is 79200 and hm(6) is 21600.
inline quint32 hm(int h, int m = 0)
{
    return quint32(h * 3600 + m * 60);
}

enum Inter : quint16 { Work = 1, Lunch = 2, Vacation = 3, Doctor = 10 };

// Interruption types, a one-shift group (08:00-16:00, 8 h) and person 1 starting on `begin`.
inline void baseStore(MockDB &db, const QString &begin)
{
    InterruptAttributes work;
    work.iid = Work;
    work.work = true;
    work.lunch = true;
    work.vouchers = true;
    work.shortcut = QStringLiteral("P");
    InterruptAttributes lunch;
    lunch.iid = Lunch;
    lunch.shortcut = QStringLiteral("O");
    InterruptAttributes vacation;
    vacation.iid = Vacation;
    vacation.saldo = true;
    vacation.next = true;
    vacation.shortcut = QStringLiteral("D");
    InterruptAttributes doctor;
    doctor.iid = Doctor;
    doctor.saldo = true;
    doctor.shortcut = QStringLiteral("L");
    for (const InterruptAttributes &a : {work, lunch, vacation, doctor})
        db.interTable.insert(a.iid, a);

    GroupRecord g;
    g.gid = 1;
    g.name = QStringLiteral("Day");
    g.checkUnrecog = 1800;
    g.vouchers = 1;
    g.voucher_val = hm(4);
    // The night runs over midnight, so its begin is greater than its end.
    g.night_begin = hm(22);
    g.night_end = hm(6);
    ShiftRecord s;
    s.shift = 1;
    s.gid = 1;
    s.fond = hm(8);
    s.fixed_entry = hm(8);
    s.fixed_leave = hm(16);
    g.shiftRecords.insert(QStringLiteral("1_0"), s);
    db.groupTable.insert(1, g);

    PersonRecord p;
    p.uid = 1;
    p.gid = 1;
    p.begin = day(begin);
    db.people.insert(1, p);
}

inline ShiftRecord &firstShift(MockDB &db)
{
    // Uses the key that baseStore inserts. The reference lets a test change the stored shift
    // before it calls run.
    return db.groupTable[1].shiftRecords[QStringLiteral("1_0")];
}

inline void passage(MockDB &db, const QString &when, quint8 type, quint16 iid = Work)
{
    InterruptRecord r;
    // Ids follow the order of the calls, from 1, and nothing is sorted, so passages are stored in
    // the order the test states them.
    r.id = quint32(db.passages[1].size() + 1);
    r.uid = 1;
    r.iid = iid;
    r.type = type;
    r.date = quint32(at(when));
    db.passages[1].append(r);
}

inline void in(MockDB &db, const QString &when, quint16 iid = Work) { passage(db, when, PassageEntry, iid); }
inline void out(MockDB &db, const QString &when, quint16 iid = Work) { passage(db, when, PassageExit, iid); }

inline void manualAdr(MockDB &db, quint16 iid, const QString &from, quint32 duration)
{
    AttenDataRecord a;
    // Counting from 100 keeps these ids apart from those of the first 99 passages.
    a.id = quint32(100 + db.manualAdrs[1].size());
    a.uid = 1;
    a.iid = iid;
    a.from = quint32(at(from));
    a.duration = qint32(duration);
    a.man = true;
    db.manualAdrs[1].append(a);
}

// Runs one engine pass over the store; a day with more night work than worked time fails the
// current test.
inline void run(MockDB &db, const QString &today, const KalvetSettings &base = KalvetSettings())
{
    MemoryCalcRepository repo(&db);
    Kalvet engine(&repo);
    engine.settings = base;
    // Set after base is copied, so `today` replaces a todayMidnight the caller put there.
    engine.settings.todayMidnight = day(today);
    engine.calculateAll();
    const QStringList night = NightCheck::faults(db.storedAtten);
    // qFail records the failure but does not leave the calling test function, which goes on with
    // its next line.
    if (!night.isEmpty())
        QTest::qFail(qPrintable(night.join(QLatin1Char('\n'))), __FILE__, __LINE__);
}

// Compares "field=value" pairs against a day record; answers the mismatches.
inline QStringList mismatches(const AttenRecord &r, const QString &expected)
{
    const QHash<QString, qint64> actual{
        {"fond", r.fond},       {"entry", r.entry},       {"leave", r.leave},     {"total", r.total},
        {"work", r.work},       {"lunch", r.lunch},       {"diff", r.diff},       {"saldo", r.saldo},
        {"ok", r.ok},           {"flags", r.flags},       {"night", r.night},     {"shift", r.shift},
        {"vouchers", r.vouchers}, {"freeDay", r.freeDay}, {"hid", r.hid},         {"lock", r.lock},
        {"expFund", r.expFund}, {"wta", r.wta},           {"bonus", r.bonus},     {"checked", r.checked},
        {"saldo_p", r.saldo_p}, {"saldo_c", r.saldo_c},
    };
    // For "work=28800 lunch=1800" and a record with work 28800 and lunch 0, the list gets one
    // entry, "lunch: 0 != 1800". An empty list means a match.
    QStringList out;
    for (const QString &pair : expected.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        // toLongLong gives 0 for text that is not a number, so "work=" asks for 0.
        const qint64 want = pair.section(QLatin1Char('='), 1).toLongLong();
        // A misspelt name is reported too; otherwise a check could pass without comparing
        // anything.
        if (!actual.contains(name))
            out << QStringLiteral("unknown field %1").arg(name);
        else if (actual.value(name) != want)
            out << QStringLiteral("%1: %2 != %3").arg(name).arg(actual.value(name)).arg(want);
    }
    return out;
}

} // namespace Scenario
