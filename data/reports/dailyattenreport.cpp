/*
 * Writes the daily attendance workbook in one of two layouts, with one row per day and person.
 * DailyAttenReport::write lays out the headings, reads the whole period with a few bulk queries
 * into a hash keyed by person and local day, then walks days and, within them, people in the
 * caller's order and takes the row's values from that hash. The layouts share a block of seven
 * duration columns and differ in the columns around it. A failed query is logged and leaves its
 * cells empty, while the workbook is still saved.
 */
#include "dailyattenreport.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>

#include "texthelpers.h"

#include <algorithm>

namespace {

using ReportKit::Person;

// What the queries gather for one person and day. The numbers start at 0, so a day without records
// gives empty duration cells and not leftovers of another day.
struct DayValues
{
    qint64 fond = 0, work = 0, night = 0, bonus = 0, expFund = 0;
    int dow = 0, hid = 0;
    bool present = false;
    // Taken from `saldo_p` or `diff`, depending on advancedOvertime; it stays 0 unless a record is
    // ok and its value positive.
    qint64 overtime = 0;
    qint64 special[4] = {0, 0, 0, 0};  // 1000 unrecognised, 1001 rounding, 1002 penalty, 1003 shift
    // Sorted by shortcut, which gives interText a fixed order.
    QMap<QString, DailyAttenReport::InterSum> inters;
};

// (uid, local day) as a key.
quint64 key(uint uid, const QDate &day)
{
    // The uid takes the upper 32 bits and the Julian day the lower 32, so different people or days
    // can't share a key. Writing and reading the hash both go through this function.
    return (quint64(uid) << 32) | quint32(day.toJulianDay());
}

QDate localDay(qint64 ts)
{
    // Converts in the local time zone: a record just after local midnight belongs to the new day
    // even where UTC is still on the old one.
    return QDateTime::fromSecsSinceEpoch(ts).date();
}

QString idMarks(const QList<uint> &ids)
{
    return idPlaceholders(ids.size());
}

// The position in the list is the column number, so an entry has to move together with the value
// written for it in write(), whose loop expects 17 entries. QT_TRANSLATE_NOOP just marks the
// texts; they are translated when the heading is written, under the same context.
const char *const TwoMonthHeaders[] = {
    QT_TRANSLATE_NOOP("DialogDailyAtten2m", "OSCISLO"),
    QT_TRANSLATE_NOOP("DialogDailyAtten2m", "MENO"),
    QT_TRANSLATE_NOOP("DialogDailyAtten2m", "SKUPINA"),
    QT_TRANSLATE_NOOP("DialogDailyAtten2m", "DEN"),
    QT_TRANSLATE_NOOP("DialogDailyAtten2m", "ODPRACOVANY CAS"),
    QT_TRANSLATE_NOOP("DialogDailyAtten2m", "NEODPRACOVANY CAS"),
    QT_TRANSLATE_NOOP("DialogDailyAtten2m", "NADCAS"),
    QT_TRANSLATE_NOOP("DialogDailyAtten2m", "NEUZNANY CAS"),
    QT_TRANSLATE_NOOP("DialogDailyAtten2m", "ZAOKRUHLENIE"),
    QT_TRANSLATE_NOOP("DialogDailyAtten2m", "POSUN"),
    QT_TRANSLATE_NOOP("DialogDailyAtten2m", "PENALIZACIA"),
    QT_TRANSLATE_NOOP("DialogDailyAtten2m", "NOCNA"),
    QT_TRANSLATE_NOOP("DialogDailyAtten2m", "SOBOTA"),
    QT_TRANSLATE_NOOP("DialogDailyAtten2m", "NEDELA"),
    QT_TRANSLATE_NOOP("DialogDailyAtten2m", "SVIATOK"),
    QT_TRANSLATE_NOOP("DialogDailyAtten2m", "ODPR. SVIATOK"),
    QT_TRANSLATE_NOOP("DialogDailyAtten2m", "PRIPLATKOVY CAS"),
};

// Thirteen entries, as the heading loop expects. The seven from ODPRACOVANY CAS on keep the order
// they have in the other list, because one block of code fills them for both layouts.
const char *const OneMonthHeaders[] = {
    QT_TRANSLATE_NOOP("DialogDailyAtten", "OSCISLO"),
    QT_TRANSLATE_NOOP("DialogDailyAtten", "MENO"),
    QT_TRANSLATE_NOOP("DialogDailyAtten", "SKUPINA"),
    QT_TRANSLATE_NOOP("DialogDailyAtten", "ZARADENIE"),
    QT_TRANSLATE_NOOP("DialogDailyAtten", "STREDISKO"),
    QT_TRANSLATE_NOOP("DialogDailyAtten", "DEN"),
    QT_TRANSLATE_NOOP("DialogDailyAtten", "ODPRACOVANY CAS"),
    QT_TRANSLATE_NOOP("DialogDailyAtten", "NEODPRACOVANY CAS"),
    QT_TRANSLATE_NOOP("DialogDailyAtten", "NADCAS"),
    QT_TRANSLATE_NOOP("DialogDailyAtten", "NEUZNANY CAS"),
    QT_TRANSLATE_NOOP("DialogDailyAtten", "ZAOKRUHLENIE"),
    QT_TRANSLATE_NOOP("DialogDailyAtten", "POSUN"),
    QT_TRANSLATE_NOOP("DialogDailyAtten", "PENALIZACIA"),
};

const char *logPrefix(DailyAttenReport::Variant v)
{
    return v == DailyAttenReport::TwoMonths ? "DialogDailyAtten2m::on_butSave_clicked() Error: "
                                            : "DialogDailyAtten::on_butSave_clicked() Error: ";
}

bool run(QSqlQuery &q, const QString &sql, const QList<uint> &ids, const QVariantList &after,
         DailyAttenReport::Variant v)
{
    // The ids are bound before `after`, so the IN list has to come before the other placeholders
    // in the SQL.
    q.prepare(sql);
    bindIds(q, ids);
    for (const QVariant &b : after)
        q.addBindValue(b);
    // The rows are read once from first to last, so nothing has to be kept for going back. It has
    // to be set before exec.
    q.setForwardOnly(true);
    if (q.exec())
        return true;
    qWarning("%s%s", logPrefix(v), qPrintable(q.lastError().text()));
    return false;
}

} // namespace

QVariant DailyAttenReport::timeCellValue(double secs, bool timeDec)
{
    // The invalid value becomes an empty text when interText converts it.
    if (secs <= 0)
        return QVariant();
    if (timeDec)
        return ReportKit::hours4(secs);
    return ReportKit::timeText(qint64(secs), 3);
}

QString DailyAttenReport::interText(const QMap<QString, InterSum> &sums, bool timeDec, Variant variant)
{
    // One bracket per shortcut: LEK with two records of 3600 s and 1800 s gives "[LEK 1.5-2x]" in
    // hours, while a single record carries no count. Without interruptions the text is empty.
    QString out;
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        const qint64 total = it->total;
        QString time;
        // The layouts differ for small sums. As time text, 40 s appear in the two-month layout and
        // stay blank in the one-month one; in hours, a sum of 0 or less is blank in the first and
        // "0" in the second.
        if (variant == TwoMonths) {
            time = timeCellValue(double(total), timeDec).toString();
        } else if (timeDec) {
            time = QString::number(total > 0 ? ReportKit::hours4(double(total)) : 0.0, 'g', 6);
        } else if (total > 59) {
            time = ReportKit::timeText(total, 3);
        }
        const QString suffix = it->count >= 2 ? QStringLiteral("-%1x").arg(it->count) : QString();
        // All three texts go into one arg() call, so a percent sign followed by a digit in a
        // shortcut is not taken for a placeholder, as it would be with chained calls.
        out += QStringLiteral("[%1 %2%3]").arg(it.key(), time, suffix);
    }
    return out;
}

ReportKit::Result DailyAttenReport::write(const QString &fileName, const QDate &month, const QList<QDate> &days,
                                          const QList<Person> &people, const Options &o)
{
    using namespace sheets;
    ReportKit::Result result;
    const bool two = o.variant == TwoMonths;
    const char *ctx = two ? "DialogDailyAtten2m" : "DialogDailyAtten";
    std::unique_ptr<Book> book = ReportKit::newBook(fileName, o.useXlsx);
    // "Denný report doch. pre 2 mes. MM-yyyy" is longer than the 31 characters a sheet name may
    // have (the book would not open); shortened by hand, the name keeps its month.
    Sheet *sheet = two ? book->addSheet(QStringLiteral("Denný rep. doch. 2 mes. %1").arg(month.toString(QStringLiteral("MM-yyyy"))))
                       : ReportKit::addSheet(*book, QStringLiteral("Denný report doch. %1"), month.toString(QStringLiteral("MM-yyyy")));
    ReportKit::setUpPage(sheet, !two);
    Format *plain = book->addFormat();
    Format *head = ReportKit::borderedFormat(*book);
    Format *dec = ReportKit::decimalFormat(*book);
    if (two) {
        sheet->setCol(1, 1, 17);
        sheet->setCol(2, 2, 20);
        sheet->setCol(3, 3, 8);
        sheet->setCol(4, 5, 20);
        sheet->setCol(7, 8, 14);
        sheet->setCol(10, 10, 12);
        sheet->setCol(15, 15, 15);
        sheet->setCol(16, 16, 18);
        for (int c = 0; c < 17; ++c)
            sheet->writeStr(0, c, ReportKit::translated(ctx, TwoMonthHeaders[c]), head);
    } else {
        sheet->setCol(1, 1, 17);
        sheet->setCol(2, 4, 20);
        sheet->setCol(5, 5, 4);
        sheet->setCol(6, 12, 20);
        for (int c = 0; c < 13; ++c)
            sheet->writeStr(0, c, ReportKit::translated(ctx, OneMonthHeaders[c]), head);
    }
    // The interruptions stand right after the last fixed column, which is 16 or 12.
    const int interCol = two ? 17 : 13;
    if (o.inters) {
        sheet->writeStr(0, interCol,
                        two ? ReportKit::translated("DialogDailyAtten2m", QT_TRANSLATE_NOOP("DialogDailyAtten2m", "PRERUSENIA"))
                            : ReportKit::translated("DialogDailyAtten", QT_TRANSLATE_NOOP("DialogDailyAtten", "PRERUSENIA")),
                        head);
        sheet->setCol(interCol, interCol, 26);
    }

    // Everything the rows need, read once for all people and days.
    QHash<quint64, DayValues> values;
    QHash<quint64, QString> planGroups;  // (uid, month number) -> planned group
    QHash<uint, QString> branches;       // uid -> branch of the latest assignment
    bool intersRead = true;
    const QList<uint> ids = ReportKit::uids(people);
    // first() needs a non-empty list, and no ids would leave the brackets of IN empty. Without
    // days or people the workbook holds just its headings.
    if (!days.isEmpty() && !ids.isEmpty()) {
        qint64 from = ReportKit::dayStart(days.first()), to = ReportKit::dayEnd(days.first());
        for (const QDate &d : days) {
            // The days need not be sorted or adjacent: the range runs from the earliest to the
            // latest, and records of days in between that were not asked for are read but never
            // looked up.
            from = std::min(from, ReportKit::dayStart(d));
            to = std::max(to, ReportKit::dayEnd(d));
        }
        QSqlQuery q;
        if (run(q, QStringLiteral("SELECT uid, date, fond, work, diff, expFund, night, bonus, dow, hid, saldo_p, ok "
                                  "FROM atten WHERE uid IN (%1) AND date >= ? AND date < ? ORDER BY uid, date, id")
                       .arg(idMarks(ids)),
                ids, {from, to}, o.variant)) {
            while (q.next()) {
                const qint64 date = q.value(1).toLongLong();
                const QDate day = localDay(date);
                // A second record of a day overwrites the first, in the order of date and id.
                // Overtime differs: it is set where the conditions below hold and otherwise keeps
                // what an earlier record gave.
                DayValues &v = values[key(q.value(0).toUInt(), day)];
                v.present = true;
                v.fond = q.value(2).toLongLong();
                v.work = q.value(3).toLongLong();
                v.expFund = q.value(5).toLongLong();
                v.night = q.value(6).toLongLong();
                v.bonus = q.value(7).toLongLong();
                v.dow = q.value(8).toInt();
                v.hid = q.value(9).toInt();
                const qint64 diff = q.value(4).toLongLong(), saldoP = q.value(10).toLongLong();
                const bool ok = q.value(11).toInt() > 0;
                // With advanced overtime any ok record of the day can supply the value, while
                // `diff` counts just from a record stamped exactly at the start of its local day.
                if (o.advancedOvertime) {
                    if (ok && saldoP > 0)
                        v.overtime = saldoP;
                } else if (ok && diff > 0 && date == ReportKit::dayStart(day)) {
                    v.overtime = diff;
                }
            }
        }
        // The booked corrections of undeleted records (a deleted correction would still count); a
        // later record of one id replaces an earlier.
        if (run(q, QStringLiteral("SELECT uid, ad.from, iid, duration FROM atten_data ad WHERE uid IN (%1) "
                                  "AND ad.from >= ? AND ad.from < ? AND iid >= 1000 AND iid < 1004 AND del = 0 "
                                  "ORDER BY uid, ad.from, id")
                       .arg(idMarks(ids)),
                ids, {from, to}, o.variant)) {
            while (q.next()) {
                DayValues &v = values[key(q.value(0).toUInt(), localDay(q.value(1).toLongLong()))];
                // The query limits iid to 1000 to 1003, which keeps the index between 0 and 3; a
                // wider range there needs a larger array.
                v.special[q.value(2).toInt() - 1000] = q.value(3).toLongLong();
            }
        }
        if (o.inters) {
            // The outcome is kept for the row loop: after a failed read the interruption cells are
            // not written at all.
            intersRead = run(q, QStringLiteral("SELECT ad.uid, ad.from, duration, i.shortcut FROM atten_data ad "
                                               "LEFT JOIN inters i ON ad.iid = i.iid WHERE ad.uid IN (%1) AND ad.from >= ? "
                                               "AND ad.from < ? AND ad.iid < 1000 AND ad.iid > 1 AND ad.del = 0")
                                    .arg(idMarks(ids)),
                             ids, {from, to}, o.variant);
            while (intersRead && q.next()) {
                DayValues &v = values[key(q.value(0).toUInt(), localDay(q.value(1).toLongLong()))];
                // An interruption without a match in `inters` has a NULL shortcut, which reads as
                // an empty text, so all such records of a day add up under one empty key.
                InterSum &s = v.inters[q.value(3).toString()];
                s.total += q.value(2).toLongLong();
                ++s.count;
            }
        }
        if (two && o.groupsPlanEnabled) {
            // Planned groups are stored by month, so the days are reduced to their distinct month
            // numbers: 60 days in two months bind two values.
            QList<int> months;
            for (const QDate &d : days)
                if (!months.contains(ReportKit::monthNumber(d)))
                    months << ReportKit::monthNumber(d);
            QString marks = idMarks(ids);
            q.prepare(QStringLiteral("SELECT gm.uid, gm.month, g.name FROM groups_month gm LEFT JOIN `groups` g "
                                     "ON g.gid = gm.gid WHERE gm.uid IN (%1) AND gm.month IN (%2) ORDER BY gm.id DESC")
                          .arg(marks, idPlaceholders(months.size())));
            bindIds(q, ids);
            for (int m : months)
                q.addBindValue(m);
            if (q.exec()) {
                while (q.next())  // the first row of each person and month wins
                    planGroups.insert((quint64(q.value(0).toUInt()) << 32) | quint32(q.value(1).toInt()), q.value(2).toString());
            } else {
                qWarning("%s::on_butSave_clicked(): ERROR %s", ctx, qPrintable(q.lastError().text()));
            }
        }
        if (!two && !o.homeBranch) {
            // Oldest first, because insert replaces and the latest assignment has to be the one
            // that stays.
            if (q.exec(QStringLiteral("SELECT uid, br.name FROM brape b LEFT JOIN branches br ON b.bid = br.bid "
                                      "ORDER BY b.since ASC"))) {
                while (q.next())
                    branches.insert(q.value(0).toUInt(), q.value(1).toString());
            } else {
                qWarning("%s%s", logPrefix(o.variant), qPrintable(q.lastError().text()));
            }
        }
    }

    // Durations above 59 s as time text or hours.
    const auto timeCell = [&](int row, int col, qint64 secs, bool negative) {
        // Negative values end here too: on a day with more work than fund, the unworked time comes
        // out below 0 and its cell stays empty.
        if (secs <= 59)
            return;
        if (o.timeDec) {
            const double h = double(secs) / 3600.0;
            sheet->writeNum(row, col, negative ? -h : h, dec);
        } else {
            const QString text = two ? timeCellValue(double(secs), false).toString() : ReportKit::timeText(secs, 3);
            sheet->writeStr(row, col, negative ? QLatin1Char('-') + text : text, two ? plain : nullptr);
        }
    };

    int row = 1;
    for (const QDate &day : days) {
        for (const Person &p : people) {
            // value() returns an empty record for an unknown key without adding it to the hash, so
            // a person with no data on a day still gets a row.
            const DayValues v = values.value(key(p.uid, day));
            // With the group plan enabled the planned group replaces this one entirely; a person
            // without a plan for the month gets an empty cell.
            QString group = p.group;
            if (two && o.groupsPlanEnabled)
                group = planGroups.value((quint64(p.uid) << 32) | quint32(ReportKit::monthNumber(day)));
            int c = 0;
            if (two) {
                sheet->writeNum(row, 0, p.pid, plain);
                sheet->writeStr(row, 1, p.name.trimmed(), plain);
                sheet->writeStr(row, 2, group, plain);
                sheet->writeStr(row, 3, day.toString(QStringLiteral("dd.MM")), plain);
                c = 4;
            } else {
                sheet->writeNum(row, 0, p.pid);
                sheet->writeStr(row, 1, p.name.trimmed(), plain);
                sheet->writeStr(row, 2, group, plain);
                sheet->writeStr(row, 3, p.depart, plain);
                sheet->writeStr(row, 4, o.homeBranch ? p.branch : branches.value(p.uid), plain);
                sheet->writeNum(row, 5, day.day());
                c = 6;
            }
            // From here both layouts fill the same seven columns, counted from c: 4 to 10 or 6 to
            // 12.
            timeCell(row, c, v.work, false);
            // A fund of 28800 s with 27000 s of work leaves 1800 s, written in hours as 0.5, or as
            // -0.5 with minusSign.
            timeCell(row, c + 1, v.fond - v.work, o.minusSign);
            timeCell(row, c + 2, v.overtime, false);
            timeCell(row, c + 3, v.special[0], false);
            timeCell(row, c + 4, v.special[1], false);
            // Shift (index 3) comes before penalty (index 2), following the headings POSUN and
            // PENALIZACIA and not the numbers.
            timeCell(row, c + 5, v.special[3], false);
            timeCell(row, c + 6, v.special[2], false);
            if (two) {
                const qint64 worked = std::max<qint64>(v.work, 0);
                timeCell(row, 11, v.night, false);
                // The columns from here to 15 are not exclusive: work on a holiday that falls on a
                // Saturday shows under both SOBOTA and ODPR. SVIATOK.
                timeCell(row, 12, v.dow == 6 ? worked : 0, false);
                timeCell(row, 13, v.dow == 7 ? worked : 0, false);
                // A holiday without work counts with expFund from Monday to Friday; on a weekend
                // it gives nothing, and with work the time goes to column 15 instead.
                timeCell(row, 14, v.hid >= 1 && v.work == 0 && v.dow <= 5 ? v.expFund : 0, false);
                timeCell(row, 15, v.hid >= 1 ? worked : 0, false);
                timeCell(row, 16, v.bonus, false);
            }
            if (o.inters && intersRead)
                sheet->writeStr(row, interCol, interText(v.inters, o.timeDec, o.variant), two ? plain : nullptr);
            ++row;
        }
    }
    ReportKit::freezeHeader(sheet);
    // The counter started at 1, below the heading: 3 days and 20 people end at 61 and give 60
    // rows.
    result.rows = row - 1;
    ReportKit::save(*book, fileName, result);
    return result;
}
