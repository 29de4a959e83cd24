#include "elallexport.h"

#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "interrows.h"
#include "itemvalues.h"
#include "pamtargets.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

namespace ElallExport {

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Elall"), QStringLiteral("ELALL")) {}

QString Writer::fileName() const
{
    return QStringLiteral("Dochadzka_%1%2.txt").arg(x.periodYear, monthText);
}

QString Writer::record(const QString &pid, const QString &code, const QString &from, const QString &to, double days,
                       double hours)
{
    return x.fixedField(pid, 6, true) + x.fixedField(code, 3, true) + x.fixedField(from, 10, true) +
           x.fixedField(to, 10, true) + x.fixedField(QString::number(days, 'f', 1), 4, true) +
           x.fixedField(ItemValues::fixed2(hours), 6, true);
}

bool Writer::continues(int uid)
{
    const QDate first = x.periodDate;
    const qint64 lastDay = QDateTime(first.addDays(-1), QTime(0, 0)).toSecsSinceEpoch();
    QSqlQuery q(GlobalSettings::database());
    q.prepare(QStringLiteral("SELECT duration FROM atten_data WHERE uid = ? AND del = 0 AND (iid = ? OR iid = ?) AND "
                             "`from` >= ? AND `from` < ?"));
    q.addBindValue(uid);
    q.addBindValue(x.pnInter);
    q.addBindValue(x.ocrInter);
    q.addBindValue(lastDay);
    q.addBindValue(x.beginD);
    if (!q.exec()) {
        qWarning().noquote() << "DeprecatedPamExportsExec::runExportElall()" << q.lastError().text();
        return false;
    }
    while (q.next())
        if (q.value(0).toDouble() > 0)
            return true;
    return false;
}

void Writer::close(int uid, const QString &pid, Run &run, bool atGap)
{
    if (run.last == 0)
        return;
    // A run that reaches the month's last day is closed as such, whatever row comes after it.
    const bool monthEnd = run.last == x.periodDate.daysInMonth();
    if (atGap && !monthEnd ? !run.code.isEmpty() : run.hours > 0) {
        const QString to = QDate(x.periodDate.year(), x.periodDate.month(), run.last).toString(QStringLiteral("dd.MM.yyyy"));
        QString from = QDate(x.periodDate.year(), x.periodDate.month(), run.first).toString(QStringLiteral("dd.MM.yyyy"));
        // A run from the 1st that goes on from the month before, however it ends.
        if (run.first == 1 && continues(uid))
            from = QString(10, QLatin1Char(' '));
        x.exportList << record(pid, run.code, from, to, run.days, run.hours);
    }
    run = Run();
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    Run run;
    for (const InterRow &row : readInterRows(x, uid, "DeprecatedPamExportsExec::runExportElall()")) {
        const QString code = interCode(int(row.iid));
        const int d = row.day();
        const double hours = row.iid > 1 ? row.duration / 3600.0 : 0.0;
        if (int(row.iid) == x.pnInter || int(row.iid) == x.ocrInter) {
            if (run.last == 0) {
                run = Run{code, d, d, 1, hours};
            } else if (d == run.last && code == run.code) {
                run.hours += hours; // a second row of the day: the same day once
            } else if (d == run.last + 1) {
                run.hours += hours;
                run.days += 1;
                run.last = d;
                run.code = code;
            } else {
                // A gap, or a second record of a day under another code: the run so far ends here.
                close(uid, pid, run, true);
                run = Run{code, d, d, 1, hours};
            }
            // A run that reaches the month's last day is written by the next other row or at the
            // end of the rows, so that a second row of that day still joins it.
            continue;
        }
        close(uid, pid, run);
        if (row.iid > 1 && !code.isEmpty()) {
            const QString day = row.date().toString(QStringLiteral("dd.MM.yyyy"));
            x.exportList << record(pid, code, day, day, 0, hours);
        }
    }
    close(uid, pid, run);
    for (int keyCode = 0; keyCode <= 8; ++keyCode) {
        const qsizetype before = x.exportList.size();
        x.getElallIpseCode(keyCode, uid);
        // The item lines are padded by the item function; a value wider than its field stops here.
        if (x.exportList.size() > before) {
            x.fixedField(pid, 6, true);
            x.fixedField(x.itemCodes.value(PamTargets::ipseKey(keyWord, keyCode)).toString(), 3, true);
        }
    }
}

} // namespace ElallExport
