/*
 * Writes a person's month as comma-separated records ending in a semicolon, in the column order of
 * the header line from prepare(). exportPerson() reads the funds and interruption rows, sorts the
 * rows by code into per-day maps, and turns these into intervals of leave, sickness and whole
 * days, followed by bonus sums; some part-day rows are written while reading. Last it asks for the
 * computed items 0 to 6. prepare() has to run before the first person, because it sets the default
 * cicin and the numbers taken from department names.
 */
#include "vemaexport.h"

#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "itemvalues.h"
#include "pamtargets.h"
#include "standbyitems.h"
#include "texthelpers.h"

#include <QSqlError>
#include <QtDebug>

namespace VemaExport {

using ItemValues::Item;

namespace {

// The three parts of a code; missing parts are empty.
QStringList parts(const QString &code)
{
    // Empty parts keep their place: 4,,95 gives 4, an empty text and 95. Padding to three lets
    // callers read p[0] to p[2] without checking the size.
    QStringList p = code.isEmpty() ? QStringList() : code.split(QLatin1Char(','));
    while (p.size() < 3)
        p << QString();
    return p;
}

QString ddMMyy(const QDate &d)
{
    return d.toString(QStringLiteral("ddMMyy"));
}

} // namespace

// Adds the records of one computed item. Item 4 gets a record per selected row with hours; the
// others are summed into a single record dated the first day of the period. An item without a code
// or with a zero total writes nothing.
void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, int cicin, const QString &curPid)
{
    if (keyCode < 0 || keyCode > 6)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Vema"), keyCode)).toString();
    if (code.isEmpty())
        return;
    // The setting matters for item 3 alone: 0 takes positive diff, 1 takes positive saldo_p, and
    // any other value leaves the item out.
    const int advanced = keyCode == 3 ? GlobalSettings::variableGet(QStringLiteral("advancedOvertime"), 0).toInt() : 0;
    Item item;
    switch (keyCode) {
    case 0: item = {"dow = 6", "work", Item::Premium}; break;
    case 1: item = {"dow = 7", "work", Item::Premium}; break;
    case 2: item = {"night > 0", "night"}; break;
    case 3:
        if (advanced == 0)
            item = {"diff > 0", "diff"};
        else if (advanced == 1)
            item = {"saldo_p > 0", "saldo_p"};
        else
            return;
        break;
    case 4: item = {"hid > 0", "work", Item::Premium}; break;
    case 5:
    case 6:
        break; // below
    }
    const QStringList p = parts(code);
    const QDate first = QDateTime::fromSecsSinceEpoch(x.beginD).date();
    double sum = 0;
    if (keyCode >= 5) {
        // Standby less its active time by calendar day, on the working days (5) or the days off (6).
        // Per day, not per record: a standby past midnight gave 16 h for an 8 h standby.
        bool read = false;
        const QList<StandbyItems::Day> days = StandbyItems::personDays(
            x, selUid, {QString(), keyCode == 5 ? QStringLiteral("freeDay = 0") : QStringLiteral("freeDay = 1"), QString()}, &read);
        if (!read)
            return;
        for (const StandbyItems::Day &d : days)
            sum += double(d.standby - d.worked) / 3600.0;
    } else if (!ItemValues::selectItem(x, item, selUid)) {
        return;
    }
    // Items 5 and 6 already have their sum and selected no item rows, so x.query must not be read
    // for them.
    while (keyCode < 5 && x.query.next()) {
        const double secs = x.query.value(2).toDouble();
        const double hours = qAbs(secs / 3600.0);
        if (keyCode == 4) {
            if (hours > 0)
                x.exportList << QStringLiteral("%1,%2,%3,1,0,,%4,%5,,%6,,,%7,,,;")
                                    .arg(x.field(curPid))
                                    .arg(cicin)
                                    .arg(x.field(p[0]), x.field(p[1]), x.field(p[2]),
                                         ddMMyy(QDateTime::fromSecsSinceEpoch(x.query.value(1).toLongLong()).date()),
                                         ItemValues::fixed2(hours));
            continue;
        }
        sum += secs / 3600.0;
    }
    if (keyCode == 4)
        return;
    sum = qAbs(sum);
    if (sum > 0)
        x.exportList << QStringLiteral("%1,%2,%3,1,0,%4,,%5,,%6,,,%7,,,;")
                            .arg(x.field(curPid))
                            .arg(cicin)
                            .arg(x.field(p[0]), x.field(p[1]), x.field(p[2]), ddMMyy(first), ItemValues::fixed2(sum));
}

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Vema"), QStringLiteral("Vema"))
{
    // Both characters are structure in a record: the comma parts the fields and the semicolon ends
    // it.
    x.separator = QStringLiteral(",;");
}

void Writer::prepare()
{
    x.exportList << QStringLiteral("*dmeszm;oscis,cicin,var,dzdrdat,vymazat,odmdr,psvdr,neodr,prndr,zac,kon,pulden,hodiny,"
                                   "pracvn,cinnost,zakazka;");
    m_defaultCicin = GlobalSettings::variableGet(QStringLiteral("exportPam.Vema.defaultCicin"), 1).toInt();
    const QList<QPair<const char *, int>> ids{{"exportPam.Vema.Diid", 3}, {"exportPam.Vema.OCRiid", 14}, {"exportPam.Vema.PNiid", 15}};
    for (const auto &id : ids)
        if (GlobalSettings::variableGet(QLatin1String(id.first), -1).toInt() == -1)
            GlobalSettings::variableSet(QLatin1String(id.first), id.second);
    if (!x.selectedUids.isEmpty()) {
        QVariantList binds;
        QList<uint> uids;
        for (int uid : x.selectedUids)
            uids << uint(uid);
        for (uint uid : uids)
            binds << uid;
        // The department name itself is read as the number: 12 gives 12, while a name that is not
        // a whole number gives 0, which exportPerson() replaces with the default.
        if (x.exec(QStringLiteral("SELECT p.uid, d.name FROM people p LEFT JOIN departs d ON d.did = p.did WHERE p.uid IN "
                                  "(%1)")
                       .arg(idPlaceholders(uids.size())),
                   binds))
            while (x.query.next())
                m_departs.insert(x.query.value(0).toInt(), x.query.value(1).toString().toInt());
    }
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    const int cicin = m_departs.value(uid) ? m_departs.value(uid) : m_defaultCicin;
    const QDate first = x.periodDate;
    const int days = first.daysInMonth();
    auto dateOf = [&](int day) { return ddMMyy(QDate(first.year(), first.month(), day)); };

    QHash<int, double> funds;
    if (ItemValues::selectForPerson(x, QStringLiteral("SELECT dom, fond, expFund FROM atten WHERE date >= %1 AND date < %2 AND %UID")
                                           .arg(x.beginD)
                                           .arg(x.endD),
                                    QStringLiteral("uid"), uid, QStringLiteral("date"))) {
        while (x.query.next()) {
            const double fond = x.query.value(1).toDouble();
            funds.insert(x.query.value(0).toInt(), (fond > 0 ? fond : x.query.value(2).toDouble()) / 3600.0);
        }
    } else {
        qWarning().noquote() << "DeprecatedPamExportsExec::runExportVema() ::: SQL ERROR:" << x.query.lastError().text();
    }

    QHash<int, double> leave;
    const QStringList kinds{QStringLiteral("100"), QStringLiteral("108"), QStringLiteral("101"), QStringLiteral("102")};
    QHash<QString, QHash<int, double>> sick;
    QHash<QString, QStringList> sickCodes;
    QHash<int, QString> wholeDays;
    QMap<QString, double> bonus;
    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT uid, iid, ad.from, duration FROM atten_data ad WHERE %1 AND del = 0 AND iid > 1 AND %UID").arg(periodCondition(QStringLiteral("ad.from"))),
                                     QStringLiteral("uid"), uid, QStringLiteral("ad.from"))) {
        qWarning().noquote() << x.query.lastError().text();
    } else {
        while (x.query.next()) {
            const QString code = interCode(x.query.value(1).toInt()).trimmed();
            const QStringList p = parts(code);
            const QDate date = QDateTime::fromSecsSinceEpoch(x.query.value(2).toLongLong()).date();
            const int day = date.day();
            const double hours = x.query.value(3).toDouble() / 3600.0;
            // Leave and sickness are told by their codes first and so stay out of the bonus and
            // whole-day handling in the last branch.
            if (code == QLatin1String("4,,95")) {
                leave[day] = hours;
            } else if (code == QLatin1String("7,,100")) {
                sick[QStringLiteral("100")][day] = hours;
            } else if (p[2] == QLatin1String("108") || p[2] == QLatin1String("101") || p[2] == QLatin1String("102")) {
                sick[p[2]][day] = hours;
                sickCodes[p[2]] = p;
            } else {
                // Bonus hours add up over the month under the full code. A full day of such a code
                // also meets the next test, but its third part is empty, so no interval comes from
                // it.
                if (p[0] == QLatin1String("1") && !p[1].isEmpty() && p[2].isEmpty())
                    bonus[code] += hours;
                // First part 2 means a whole day whatever its hours; another code counts as one
                // when its hours equal the day's fund. The exact comparison works because both are
                // seconds divided by 3600: 28800 s gives 8 on each side. A row that fails this
                // test is written at once if its first part is 3.
                if (p[0] == QLatin1String("2") || hours == funds.value(day))
                    wholeDays[day] = p[2];
                else if (p[0] == QLatin1String("3"))
                    x.exportList << QStringLiteral("%1,%2,%3,1,0,%4,,%5,,%6,,,%7,,,;")
                                        .arg(x.field(pid))
                                        .arg(cicin)
                                        .arg(x.field(p[0]), x.field(p[1]), x.field(p[2]), ddMMyy(date),
                                             ItemValues::fixed2(hours));
            }
        }
    }

    // Leave intervals with their half-day marks.
    int start = 0, end = 0, mark = 0;
    auto writeLeave = [&] {
        x.exportList << QStringLiteral("%1,%2,4,1,0,,,95,,%3,%4,%5,,,,;").arg(x.field(pid)).arg(cicin).arg(dateOf(start), dateOf(end)).arg(mark);
        start = end = mark = 0;
    };
    // The mark is 1 when the first day is a half day, plus 2 when a later half day ends the
    // interval. With a fund of 8 h, leave of 4, 8 and 4 h on the 3rd to 5th starts with mark 1,
    // reaches 3 on the 5th and is written at once; leave on the 6th would open a new interval.
    for (int day = 1; day <= days; ++day) {
        const double l = leave.value(day);
        const double f = funds.value(day);
        if (l > 0 && !start) {
            start = end = day;
            mark = l == f * 0.5 ? 1 : 0;
        } else if (l > 0 && l == f * 0.5) {
            end = day;
            mark += 2;
            writeLeave();
        } else if (l > 0) {
            end = day;
        } else if (start) {
            writeLeave();
        }
    }
    // Leave that lasts to the month's end meets no day without leave in the loop, so it is written
    // here.
    if (start)
        writeLeave();

    // Sickness intervals by kind.
    for (const QString &kind : kinds) {
        const QHash<int, double> &map = sick[kind];
        int from = 0;
        auto writeSick = [&](int to) {
            if (kind == QLatin1String("100"))
                x.exportList << QStringLiteral("%1,%2,7,1,0,,,,100,%3,%4,,,,,;").arg(x.field(pid)).arg(cicin).arg(dateOf(from), dateOf(to));
            else
                x.exportList << QStringLiteral("%1,%2,%3,1,0,,,,%4,%5,%6,,,,,;")
                                    .arg(x.field(pid))
                                    .arg(cicin)
                                    .arg(x.field(sickCodes.value(kind).value(0)), kind, dateOf(from), dateOf(to));
            from = 0;
        };
        for (int day = 1; day <= days; ++day) {
            if (map.value(day) > 0) {
                if (!from)
                    from = day;
            } else if (from) {
                // The interval ended the day before: sickness on the 5th to 7th is written when
                // the 8th is reached.
                writeSick(day - 1);
            }
        }
        if (from)
            writeSick(days);
    }

    // Whole-day intervals: runs of one entry.
    QString entry;
    int from = 0;
    auto writeWhole = [&](int to) {
        x.exportList << QStringLiteral("%1,%2,2,1,0,,,%3,,%4,%5,,,,,;").arg(x.field(pid)).arg(cicin).arg(x.field(entry), dateOf(from), dateOf(to));
        from = 0;
        entry.clear();
    };
    for (int day = 1; day <= days; ++day) {
        const QString e = wholeDays.value(day);
        // Closing comes before opening so that one day can do both: with one entry on the 3rd and
        // 4th and another on the 5th, day 5 writes 3 to 4 and then starts its own run.
        if (from && e != entry)
            writeWhole(day - 1);
        if (!e.isEmpty() && !from) {
            from = day;
            entry = e;
        }
    }
    if (from)
        writeWhole(days);

    // One record per bonus code, dated the 1st, with the month's total hours.
    for (auto it = bonus.cbegin(); it != bonus.cend(); ++it) {
        if (it.value() <= 0)
            continue;
        const QStringList p = parts(it.key());
        x.exportList << QStringLiteral("%1,%2,%3,1,0,%4,,%5,,%6,,,%7,,,;")
                            .arg(x.field(pid))
                            .arg(cicin)
                            .arg(x.field(p[0]), x.field(p[1]), x.field(p[2]), dateOf(1), ItemValues::fixed2(it.value()));
    }
    for (int keyCode = 0; keyCode <= 6; ++keyCode)
        x.getVemaIpseCode(keyCode, uid, cicin, pid);
}

} // namespace VemaExport
