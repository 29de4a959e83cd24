// The print-time preview recalculates a person's month in memory from its first day; after each
// edit of the table its day records agree with a calculation of everybody from scratch in what
// the print's report limits leave as calculated (the limits rework differences and balances).
#include "fakeatten.h"
#include "globalsettings.h"
#include "kalvetloader.h"
#include "preview/mockdb.h"
#include "records.h"
#include "recalckit.h"
#include "shellconfig.h"
#include "testdatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

// The columns the preview keeps as the calculation made them.
const QStringList &comparedColumns()
{
    // The order is a contract: previewRow() pairs its values with these names by position, and
    // storedRow() reads the query's columns in this order after the date. A column added here
    // needs its field added at the same place in previewRow(). Columns such as work and diff,
    // which the report limits rework, stay out.
    static const QStringList columns = {"fond", "entry", "total", "shift", "vouchers", "lunch", "freeDay",
                                        "night", "flags", "expFund", "bonus", "wore", "hid", "inters"};
    return columns;
}

// Gives one day as text, "fond=28800 entry=25200 ...", in the format storedRow() gives, so that
// two days are compared as strings and a failure prints them side by side. Numbers go through
// double on both sides, so the integer type of a field or a database column makes no difference.
QString previewRow(const AttenRecord &r)
{
    const QList<QVariant> values = {r.fond,  r.entry, r.total, r.shift, r.vouchers, r.lunch,   r.freeDay,
                                    r.night, r.flags, r.expFund, r.bonus, r.wore, r.hid, r.inters};
    QStringList out;
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &v = values.at(i);
        out << comparedColumns().at(i) + QLatin1Char('=')
                + (v.typeId() == QMetaType::QString ? v.toString() : QString::number(v.toDouble()));
    }
    return out.join(QLatin1Char(' '));
}

// Expects the query to stand on a row whose column 0 is the date, followed by comparedColumns() in
// order; hence the i + 1 below. Only inters is taken as text.
QString storedRow(const QSqlQuery &q)
{
    QStringList out;
    for (int i = 0; i < comparedColumns().size(); ++i) {
        const QString name = comparedColumns().at(i);
        const QVariant v = q.value(i + 1);
        // A stored 0 may be NULL.
        const QString text = name == QLatin1String("inters") ? v.toString() : QString::number(v.toDouble());
        out << name + QLatin1Char('=') + text;
    }
    return out.join(QLatin1Char(' '));
}

// For failure messages only. An interval without a type name shows as "-": {"": 600, "Lunch":
// 1800} gives "- 600, Lunch 1800".
QString mapText(const QMap<QString, qint64> &m)
{
    QStringList out;
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        out << QStringLiteral("%1 %2").arg(it.key().isEmpty() ? QStringLiteral("-") : it.key()).arg(it.value());
    return out.join(QStringLiteral(", "));
}

} // namespace

class TestRecalcPreview : public QObject
{
    Q_OBJECT
private slots:
    void incrementalEqualsFull();
    void groupsPlanIncrementalEqualsFull();
    void closedMonthPrintsItsStoredDays();

private:
    // `name` names the test database and, with "_full" added, the one calculated from scratch.
    // `planned` chooses the set of edits and adds two earlier months to the comparison.
    void check(const QString &name, bool planned);
};

void TestRecalcPreview::incrementalEqualsFull()
{
    check(QStringLiteral("recalc_preview"), false);
}

void TestRecalcPreview::groupsPlanIncrementalEqualsFull()
{
    check(QStringLiteral("recalc_preview_plan"), true);
}

void TestRecalcPreview::check(const QString &name, bool planned)
{
    TARVO_TEST_DATABASE(db, name);
    QSqlDatabase full = TestDb::create(name + QStringLiteral("_full"), QStringLiteral("full"));
    QVERIFY2(full.isOpen(), qPrintable(TestDb::lastError()));
    GlobalSettings::setDatabase(db);
    // loadPlugin() is given no path, so the root is set before it is called.
    Shell::setPluginRoot(qEnvironmentVariable("TARVO_PLUGIN_DIR"));
    IKalvetPlugin *plugin = KalvetLoader::loadPlugin();
    QVERIFY(plugin);
    FakeAtten preview;
    QVERIFY(preview.hasCalculator());

    // The database as the desktop keeps it; the preview reads it.
    const Recalc::Path path = [&](const QList<Recalc::Mark> &marks, QString *why) {
        // The marks are written before the calculation starts, so that this run already finds
        // them.
        if (!Recalc::writeWindowMarks(db, marks)) {
            *why = QStringLiteral("marks not written");
            return false;
        }
        return Recalc::calculate(db, plugin, why);
    };
    // Returns one line per disagreement, and an empty text when everything agrees. One preview
    // object serves all people, months and edits, so a day or sum left over from an earlier
    // recalc() would show up here as a difference.
    const Recalc::Check check = [&](const QString &) {
        QStringList out;
        QList<QDate> months = {QDate(2026, 11, 1), QDate(2026, 12, 1)};
        if (planned)
            months = QList<QDate>{QDate(2026, 9, 1), QDate(2026, 10, 1)} + months;
        for (quint32 uid : {Recalc::Anna, Recalc::Boris, Recalc::Cyril, Recalc::Dana}) {
            for (const QDate &month : months) {
                // The month is the half-open range from its first local midnight to the next
                // month's. Both ends come from the calendar, not from a count of 86400-second
                // days, so a change of clocks within the month, as in October, does not shift the
                // end.
                const qint64 first = month.startOfDay().toSecsSinceEpoch();
                const qint64 next = month.addMonths(1).startOfDay().toSecsSinceEpoch();
                // Must come before the sums and the day records are read, as both are taken from
                // what this call leaves in the preview. A failure is reported and the remaining
                // months and people are still compared.
                if (!preview.recalc(QString::number(uid), uint(first), uint(next))) {
                    out << QStringLiteral("no preview of %1 in %2").arg(uid).arg(month.toString(Qt::ISODate));
                    continue;
                }
                QSqlQuery q(full);
                // The date comes first because storedRow() skips column 0. The quoting replaces
                // text in the whole joined list, so a new column whose name merely contains
                // "entry" would be changed too: flexi_entry would become flexi_`entry`.
                q.prepare(QStringLiteral("SELECT `date`, %1 FROM atten WHERE uid = ? AND `date` >= ? AND `date` < ? "
                                         "ORDER BY `date`")
                              .arg(comparedColumns().join(QStringLiteral(", ")).replace(QStringLiteral("entry"),
                                                                                         QStringLiteral("`entry`"))));
                q.addBindValue(uid);
                q.addBindValue(first);
                q.addBindValue(next);
                if (!q.exec()) {
                    out << q.lastError().text();
                    continue;
                }
                // The month's interruption sums of the print (no pseudo interruptions): the intervals
                // of the month's days.
                QMap<QString, qint64> printed;
                // Rows with the same name are added together, as on the stored side, so the
                // comparison does not depend on how the print splits them.
                for (int row = 0; row < preview.getAttenDataSumCount(); ++row)
                    printed[preview.getAttenDataSumValue(row, 0).toString()] += preview.getAttenDataSumValue(row, 1).toLongLong();
                QMap<QString, qint64> stored;
                QSqlQuery d(full);
                // The LEFT JOIN keeps an interval whose type has no row in inters; it is summed
                // under the empty name.
                d.prepare(QStringLiteral("SELECT d.`from`, d.duration, d.flags, COALESCE(i.name, '') FROM atten_data d "
                                         "LEFT JOIN inters i ON i.iid = d.iid WHERE d.uid = ? AND d.iid > 2 AND d.iid < 1000 AND d.del = 0 "
                                         "AND d.`from` >= ? AND d.`from` < ?"));
                d.addBindValue(uid);
                d.addBindValue(first);
                // One day past the month, because an interval begun on the first of the next month
                // may be booked to this month's last day. The surplus is dropped by the month test
                // below.
                d.addBindValue(next + 86400);
                d.exec();
                while (d.next()) {
                    // The day an interval counts for, not the one it starts on. With the flag, one
                    // begun on 1 December at 02:00 counts for 30 November and enters November's
                    // sum; without it, it is left to December. Likewise a flagged one begun on 1
                    // November belongs to October.
                    QDate booked = QDateTime::fromSecsSinceEpoch(d.value(0).toLongLong()).date();
                    if (d.value(2).toUInt() & AdrBookedDayBefore)
                        booked = booked.addDays(-1);
                    if (booked.year() == month.year() && booked.month() == month.month())
                        stored[d.value(3).toString()] += d.value(1).toLongLong();
                }
                // The maps must also have the same names: a name with a sum of 0 on one side only
                // is a difference.
                if (printed != stored)
                    out << QStringLiteral("person %1 %2: the print's interruption sums differ from the month's intervals")
                               .arg(uid).arg(month.toString(QStringLiteral("yyyy-MM")))
                           + QStringLiteral(" (%1; %2)").arg(mapText(printed), mapText(stored));
                while (q.next()) {
                    const quint32 date = q.value(0).toUInt();
                    const QString key = QStringLiteral("%1_%2").arg(uid).arg(date);
                    const QString day = QDateTime::fromSecsSinceEpoch(date).date().toString(Qt::ISODate);
                    // Asked before value(), which for a missing key would give a default record
                    // and report a missing day as wrong figures.
                    if (!preview.mockDB->atten.contains(key)) {
                        out << QStringLiteral("person %1 %2: no day in the preview").arg(uid).arg(day);
                        continue;
                    }
                    const QString got = previewRow(preview.mockDB->atten.value(key));
                    const QString want = storedRow(q);
                    // Differing rows are added only while the list has fewer than eight lines,
                    // which keeps the message readable. The result does not suffer: by then the
                    // list is not empty.
                    if (got != want && out.size() < 8)
                        out << QStringLiteral("person %1 %2: preview %3\n    from scratch %4").arg(uid).arg(day, got, want);
                }
            }
        }
        return out.join(QLatin1Char('\n'));
    };
    // Both lambdas hold references to this function's locals, so they may be called only while it
    // runs.
    if (planned)
        Recalc::checkPlannedEdits(db, full, plugin, path, 80, check);
    else
        Recalc::checkEdits(db, full, plugin, path, 76, check);
}

void TestRecalcPreview::closedMonthPrintsItsStoredDays()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("recalc_preview_closed"));
    GlobalSettings::setDatabase(db);
    Shell::setPluginRoot(qEnvironmentVariable("TARVO_PLUGIN_DIR"));
    IKalvetPlugin *plugin = KalvetLoader::loadPlugin();
    QVERIFY(plugin);
    QString why;
    // Calculated while the month is still open, so the closure below locks finished rows. Nothing
    // recalculates the database afterwards, and the preview is compared with these same rows, so
    // no second database is needed.
    QVERIFY2(Recalc::createCompany(db, &why), qPrintable(why));
    QVERIFY2(Recalc::calculate(db, plugin, &why), qPrintable(why));

    // November closed for everybody, as the closure writes it.
    const qint64 first = Recalc::day(2026, 11, 1);
    const qint64 next = Recalc::day(2026, 12, 1);
    QSqlQuery w(db);
    // Each statement takes the same two binds in the same order, the month's start and the next
    // month's start.
    for (const char *sql : {"UPDATE atten SET `lock` = 3 WHERE `date` >= ? AND `date` < ?",
                            "UPDATE atten_data SET `lock` = 3 WHERE del = 0 AND `from` >= ? AND `from` < ?",
                            "UPDATE funds_move SET locked = 3 WHERE day >= ? AND day < ?"}) {
        QVERIFY(w.prepare(QLatin1String(sql)));
        w.addBindValue(first);
        w.addBindValue(next);
        QVERIFY2(w.exec(), qPrintable(w.lastError().text()));
    }
    // The month's locks are the sum of its days' locks of 3: a month of 30 days gets 90.
    QVERIFY2(w.exec(QStringLiteral("UPDATE atten_month SET status = 3, locks = 3 * days WHERE month = 202611")),
             qPrintable(w.lastError().text()));

    FakeAtten preview;
    QVERIFY(preview.hasCalculator());
    // Unlike the other tests, this one compares work and diff too. The order must match the SELECT
    // and `got` below, and inters must stay last, because the loop treats the last column as text.
    const QStringList columns = {"fond", "total", "work", "diff", "inters"};
    QStringList out;
    for (quint32 uid : {Recalc::Anna, Recalc::Boris, Recalc::Cyril, Recalc::Dana}) {
        QVERIFY(preview.recalc(QString::number(uid), uint(first), uint(next)));
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT `date`, fond, total, work, diff, inters FROM atten WHERE uid = ? AND `date` >= ? "
                                 "AND `date` < ? ORDER BY `date`"));
        q.addBindValue(uid);
        q.addBindValue(first);
        q.addBindValue(next);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        int days = 0;
        while (q.next()) {
            // Counted before the preview is asked, so a day missing from the print is reported as
            // such and does not upset the count below.
            ++days;
            const quint32 date = q.value(0).toUInt();
            const QString where = QStringLiteral("person %1 %2").arg(uid).arg(
                QDateTime::fromSecsSinceEpoch(date).date().toString(Qt::ISODate));
            const QString key = QStringLiteral("%1_%2").arg(uid).arg(date);
            if (!preview.mockDB->atten.contains(key)) {
                out << where + QStringLiteral(": not printed");
                continue;
            }
            const AttenRecord r = preview.mockDB->atten.value(key);
            const QList<QVariant> got = {r.fond, r.total, r.work, r.diff, r.inters};
            for (int i = 0; i < columns.size(); ++i) {
                const QString g = got.at(i).typeId() == QMetaType::QString ? got.at(i).toString()
                                                                          : QString::number(got.at(i).toLongLong());
                const QString s = i == columns.size() - 1 ? q.value(i + 1).toString()
                                                          : QString::number(q.value(i + 1).toLongLong());
                if (g != s)
                    out << QStringLiteral("%1 %2: printed %3, stored %4").arg(where, columns.at(i), g, s);
            }
        }
        // November's 30 days must all be stored; without this, a query that found no rows would
        // pass as agreement.
        QCOMPARE(days, 30);
        // The card's interruption sums: the intervals stored for the month.
        QMap<QString, qint64> printed;
        for (int row = 0; row < preview.getAttenDataSumCount(); ++row)
            printed[preview.getAttenDataSumValue(row, 0).toString()] += preview.getAttenDataSumValue(row, 1).toLongLong();
        QMap<QString, qint64> stored;
        QSqlQuery d(db);
        d.prepare(QStringLiteral("SELECT d.`from`, d.duration, d.flags, COALESCE(i.name, '') FROM atten_data d LEFT JOIN "
                                 "inters i ON i.iid = d.iid WHERE d.uid = ? AND d.iid > 2 AND d.iid < 1000 AND d.del = 0 "
                                 "AND d.`from` >= ? AND d.`from` < ?"));
        d.addBindValue(uid);
        d.addBindValue(first);
        // A day past the month again, for intervals booked to 30 November that begin on 1
        // December.
        d.addBindValue(next + 86400);
        QVERIFY2(d.exec(), qPrintable(d.lastError().text()));
        while (d.next()) {
            QDate booked = QDateTime::fromSecsSinceEpoch(d.value(0).toLongLong()).date();
            if (d.value(2).toUInt() & AdrBookedDayBefore)
                booked = booked.addDays(-1);
            // The month alone is enough here: the range lets through only days from 31 October to
            // 1 December 2026.
            if (booked.month() == 11)
                stored[d.value(3).toString()] += d.value(1).toLongLong();
        }
        if (printed != stored)
            out << QStringLiteral("person %1: interruption sums printed (%2), stored (%3)")
                       .arg(uid).arg(mapText(printed), mapText(stored));
    }
    // Differences of all four people are gathered first; any one fails the test, and the first
    // twelve are shown.
    QVERIFY2(out.isEmpty(), qPrintable(out.mid(0, 12).join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestRecalcPreview)
#include "tst_recalc_preview.moc"
