/*
 * Builds fixed-width lines for each person: one per attendance row, or one per run of days for the
 * three ids the constructor reads from the settings, followed by the computed items. exportPerson
 * first copies the rows out of the shared query, then walks them in date order and lets
 * getSpanOfInt find the runs in those copies. The variables covered and newRun keep the following
 * rows of a run from writing it again.
 */
#include "krotelexport.h"

#include "abra/abraexport.h"
#include "deprecatedpamexportsexec.h"
#include "interrows.h"
#include "globalsettings.h"
#include "pamtargets.h"

#include <QSqlError>
#include <QtDebug>

namespace KrotelExport {

namespace {

// Comes to 13 characters: 7 for the number, 5 for the code and a "0". Padding does not cut, so a
// longer number or code shifts every field after it.
QString head(const QString &pid, const QString &code)
{
    return pid.leftJustified(7, QLatin1Char(' ')) + code.leftJustified(5, QLatin1Char(' ')) + QLatin1Char('0');
}

QString hoursField(double hours)
{
    return ItemValues::fixed2(hours).rightJustified(6, QLatin1Char(' '));
}

} // namespace

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid)
{
    // Has to come before AbraExport::item(), which is called with keyCode even when no code is
    // configured.
    if (keyCode < 0 || keyCode > 8)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Krotel"), keyCode)).toString();
    const ItemValues::Item &item = AbraExport::item(keyCode); // the same days and values
    if (code.isEmpty() || !ItemValues::selectItem(x, item, selUid))
        return;
    while (x.query.next()) {
        const QDate day = QDateTime::fromSecsSinceEpoch(x.query.value(1).toLongLong()).date();
        const QString d = day.toString(QStringLiteral("yyyyMMdd"));
        // A computed item covers a single day, so the same date fills both the start and the end
        // field.
        x.exportList << head(x.uid2pidMap.value(x.query.value(0).toUInt()), code) + d + d +
                            hoursField(AbraExport::itemHours(x, item)) + day.toString(QStringLiteral("yyMM"));
    }
}

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Krotel"), QStringLiteral("Krotel"))
{
    // Ids missing from the settings fall back to 3, 14 and 15, the same values the members start
    // with.
    const QMap<QString, QVariant> ids = GlobalSettings::variableGetMultiple(QStringLiteral("iid"));
    m_holiday = ids.value(QStringLiteral("iidD"), 3).toUInt();
    m_care = ids.value(QStringLiteral("iidOCR"), 14).toUInt();
    m_sick = ids.value(QStringLiteral("iidPN"), 15).toUInt();
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    struct Row
    {
        uint iid;
        qint64 from;
        double duration;
    };
    // The rows first: the runs below reuse the shared query.
    QList<Row> rows;
    QList<InterRow> runRows; // the same rows, where the runs are found
    // The period is half-open, [beginD, endD), as everywhere in the program: a row from endD on
    // is the next month's first day.
    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT uid, iid, ad.from, duration FROM atten_data ad WHERE %1 AND del = 0 AND %UID").arg(periodCondition(QStringLiteral("ad.from"))),
                                     QStringLiteral("uid"), uid, QStringLiteral("ad.from"))) {
        qWarning().noquote() << x.query.lastError().text();
    } else {
        while (x.query.next()) {
            // A work row of a day the month counts no work for.
            if (!x.counted(uid, x.query.value(1).toUInt(), x.query.value(2).toLongLong()))
                continue;
            rows << Row{x.query.value(1).toUInt(), x.query.value(2).toLongLong(), x.query.value(3).toDouble()};
            runRows << InterRow{rows.last().iid, rows.last().from, rows.last().duration};
        }
    }
    uint previous = 0;
    bool first = true;
    // Last day of the run handled most recently; it means something only while newRun is false.
    int covered = 0;
    bool newRun = true;
    for (const Row &row : rows) {
        // Another iid ends the run being tracked, so its first row is looked up whatever day was
        // covered before.
        if (first || row.iid != previous) {
            covered = 0;
            newRun = true;
        }
        first = false;
        previous = row.iid;
        const QString code = interCode(int(row.iid));
        const QDateTime at = QDateTime::fromSecsSinceEpoch(row.from);
        const QDate date = at.date();
        const int day = date.day();
        const QString yyMM = date.toString(QStringLiteral("yyMM"));
        const double hours = double(float(row.duration)) / 3600.0;
        const bool ranged = row.iid == m_holiday || row.iid == m_care || row.iid == m_sick;
        if (!ranged) {
            const QString d = date.toString(QStringLiteral("yyyyMMdd"));
            if (!code.isEmpty())
                x.exportList << head(pid, code) + d + d + hoursField(hours) + yyMM;
            continue;
        }
        // After a run from the 3rd to the 7th, the rows of the 4th to the 7th are skipped here,
        // and a row of the 10th starts a new lookup.
        if (day <= covered && !newRun)
            continue;
        const QList<QVariantMap> run = x.getSpanOfInt(day, date, uint(uid), row.iid, runRows);
        if (run.isEmpty())
            continue;
        const int firstDay = run.first().value(QStringLiteral("day")).toInt();
        covered = run.last().value(QStringLiteral("day")).toInt();
        // A holiday range ends at its last day with a dur of 18000 or more. Days 3, 4 and 5 with
        // 28800, 28800 and 14400 end at the 4th, and the row of the 5th is then looked up by
        // itself. If no day reaches the limit, the run's own last day stays.
        if (row.iid == m_holiday) {
            for (const QVariantMap &m : run)
                if (m.value(QStringLiteral("dur")).toDouble() >= 18000)
                    covered = m.value(QStringLiteral("day")).toInt();
        }
        const QString from = QDate(date.year(), date.month(), firstDay).toString(QStringLiteral("yyyyMMdd"));
        const QString to = QDate(date.year(), date.month(), covered).toString(QStringLiteral("yyyyMMdd"));
        QString text = head(pid, code) + from + to;
        // Only a holiday of one day carries hours. Other ranges get six blanks, the width of the
        // hours field, so that yyMM keeps its column.
        if (row.iid == m_holiday && from == to)
            text += hoursField(hours) + yyMM;
        else
            text += QStringLiteral("      ") + yyMM;
        if (!code.isEmpty())
            x.exportList << text;
        // Set even when the code is empty and nothing was written, so the rest of that run is
        // still skipped.
        newRun = false;
    }
    for (int keyCode = 0; keyCode <= 8; ++keyCode)
        x.getKrotelIpseCode(keyCode, uid);
}

} // namespace KrotelExport
