// The common records: worked time per day and per month, sick-leave and family-care spans.

#include "pamexportframe.h"

#include <QSqlError>
#include <QtDebug>

namespace {

QString twoDecimals(double v)
{
    return QString::number(v, 'f', 2);
}

QString zeroField()
{
    // Right-aligned to ten characters: six spaces, then 0.00.
    return QStringLiteral("%1").arg(QStringLiteral("0.00"), 10);
}

} // namespace

// Writes one record for each day with worked time, read from the staged latten rows, under the
// code set for type 1. Without such a code nothing is exported. A day takes the same date as its
// begin and end, and a record that cannot be inserted ends the run for this person.
void PamExportFrame::exportWorkDaily(const QVariantHash &, uint uid, const char *logName)
{
    const QString code = codeOf(1);
    if (code.isEmpty())
        return;
    QSqlQuery &q = staged(QStringLiteral("SELECT work, dom, fond, expFund FROM latten WHERE uid=? ORDER BY dom"));
    q.addBindValue(uid);
    if (!q.exec()) {
        qWarning().noquote() << logHead(logName) + QStringLiteral(" ::: SQLite ERROR: (SELECT work,dom FROM latten ) :: ")
                                    + q.lastError().text();
        return;
    }
    while (q.next()) {
        // Staged times are in seconds, the records carry hours.
        double worked = q.value(0).toDouble() / 3600.0;
        double fund = q.value(2).toDouble() / 3600.0;
        // A day without a fund of its own takes the expected one. If both are 0, the cap below
        // does not apply and the worked time counts in full.
        if (fund == 0)
            fund = q.value(3).toDouble() / 3600.0;
        // Time above the fund is cut off: 30600 s worked against a fund of 28800 s is 8.5 h and
        // goes out as 8.00.
        if (worked > fund && fund > 0)
            worked = fund;
        if (worked <= 0)
            continue;
        const QString day = QDate(exportDate.year(), exportDate.month(), q.value(1).toInt()).toString(QStringLiteral("dd.MM.yyyy"));
        const QStringList fields{exportNumber, code, day, day, zeroField(), twoDecimals(worked), zeroField(), QString()};
        row = fields.join(QLatin1Char(';'));
        if (!insertFields(fields, pid))
            return;
    }
}

// Adds the days up to one record for the whole month, with the same reading and cap as
// exportWorkDaily. The cap has to act on each day before the sum: 10 h and 6 h against funds of 8
// h give 14 h, while capping the total against 16 h would give 16 h.
void PamExportFrame::exportWorkSummary(const QVariantHash &, uint uid)
{
    const QString code = codeOf(1);
    if (code.isEmpty())
        return;
    QSqlQuery &q = staged(QStringLiteral("SELECT work, dom, fond, expFund FROM latten WHERE uid=? ORDER BY dom"));
    q.addBindValue(uid);
    if (!q.exec()) {
        qWarning().noquote() << logHead("exportWorkSummary() ::: SQLite ERROR: (SELECT work,dom FROM latten ) :: ")
                                    + q.lastError().text();
        return;
    }
    double total = 0;
    while (q.next()) {
        double worked = q.value(0).toDouble() / 3600.0;
        double fund = q.value(2).toDouble() / 3600.0;
        if (fund == 0)
            fund = q.value(3).toDouble() / 3600.0;
        if (worked > fund && fund > 0)
            worked = fund;
        total += worked;
    }
    if (total <= 0)
        return;
    const QDate first(exportDate.year(), exportDate.month(), 1);
    const QStringList fields{exportYear, QString(), exportNumber, code, twoDecimals(total),
                             first.toString(QStringLiteral("ddMMyyyy")),
                             QDate(first.year(), first.month(), first.daysInMonth()).toString(QStringLiteral("ddMMyyyy")),
                             QString()};
    row = fields.join(QLatin1Char(';'));
    insertFields(fields, pid);
}

// Writes one record for each sick-leave or family-care span that spansCalc() staged for the
// person, so the spans have to be calculated first. Spans are matched by export code, not by type
// number.
void PamExportFrame::exportPNOCRspans(const QVariantHash &, uint uid)
{
    const QString pn = codeOf(iidPN);
    const QString ocr = codeOf(ocrInter);
    // A type without a code has nothing to export (an empty code would take every span of the
    // types that have no code either).
    QStringList codes;
    for (const QString &c : {pn, ocr})
        if (!c.isEmpty())
            codes << c;
    if (codes.isEmpty())
        return;
    QSqlQuery q(ldb);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT kod, sum, sumDays, begDay, endDay, iid FROM lintersSpans WHERE uid=? AND (kod=? OR "
                             "kod=?) ORDER BY begDay"));
    q.addBindValue(uid);
    // With a single code both placeholders get it, as the first and the last entry of the list are
    // then the same.
    q.addBindValue(codes.value(0));
    q.addBindValue(codes.value(codes.size() - 1));
    if (!q.exec()) {
        qWarning().noquote() << logHead("exportPNOCRspans() ::: SQLite ERROR: (SELECT * FROM lintersSpans ) :: ")
                                    + q.lastError().text();
        return;
    }
    const QDate previous = exportDate.addMonths(-1);
    QSqlQuery around(ldb);
    around.prepare(QStringLiteral("SELECT id FROM lintersSpansAround WHERE uid=? AND month = ? AND iid = ? AND endDay = ? "));
    while (q.next()) {
        const QString kod = q.value(0).toString();
        const double sum = q.value(1).toDouble();
        const double sumDays = q.value(2).toDouble();
        const int begDay = q.value(3).toInt(), endDay = q.value(4).toInt();
        QString first = QDate(exportDate.year(), exportDate.month(), begDay).toString(QStringLiteral("dd.MM.yyyy"));
        const QString last = QDate(exportDate.year(), exportDate.month(), endDay).toString(QStringLiteral("dd.MM.yyyy"));
        // Only a span from the 1st can continue an older one. The look-up wants a span of the same
        // type that ends on the last day of the month before: in a May export month 4 and endDay
        // 30. If there is one, the begin date goes out empty.
        if (begDay == 1) {
            around.addBindValue(uid);
            around.addBindValue(previous.month());
            around.addBindValue(q.value(5).toInt());
            around.addBindValue(previous.daysInMonth());
            if (!around.exec())
                qWarning().noquote()
                    << logHead("exportPNOCRspans() ::: SQLite ERROR: (SELECT * FROM lintersSpansAround WHERE uid=%1 AND "
                               "month = %2 AND iid = %3 AND endDay = %4) :: ")
                           + around.lastError().text();
            else if (around.next())
                first.clear(); // the absence goes on from the month before
        }
        if (sum <= 0)
            continue;
        const QStringList fields{exportNumber, kod, first, last, twoDecimals(sumDays), twoDecimals(sum), zeroField(), QString()};
        row = fields.join(QLatin1Char(';'));
        if (!insertFields(fields, pid))
            return;
    }
}
