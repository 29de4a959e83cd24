/*
 * Turns the staged month of one person into payroll records of eight fields and formats them as
 * lines joined by a bar. buildRecords stores work days, interruption spans and daily items, in
 * that order; readBackSql then sorts them by payroll number and first day, and lineOf joins the
 * fields. The three methods depend on the same field order, so a field cannot be moved in one of
 * them alone. An empty code in the options leaves out the matching work days, spans or item.
 */
#include "varnel.h"

#include <QSqlError>
#include <QtDebug>

namespace {

// The position is the item's number: the defaults in getOptionsData and the index k in
// buildRecords follow this order, so a new name needs a matching default and a higher loop limit.
// QT_TRANSLATE_NOOP only marks the text; tr() translates it at run time.
const char *const itemNames[] = {
    QT_TRANSLATE_NOOP("Varnel", "Záporné saldo (Absencia)"),
    QT_TRANSLATE_NOOP("Varnel", "Práca v sobotu"),
    QT_TRANSLATE_NOOP("Varnel", "Práca v nedeľu"),
    QT_TRANSLATE_NOOP("Varnel", "Práca v noci"),
    QT_TRANSLATE_NOOP("Varnel", "Nadčas 25%"),
    QT_TRANSLATE_NOOP("Varnel", "Nadčas 0-100% (víkendy)"),
    QT_TRANSLATE_NOOP("Varnel", "Práca vo sviatok"),
    QT_TRANSLATE_NOOP("Varnel", "Práca na II. zmene"),
    QT_TRANSLATE_NOOP("Varnel", "Pohotovosť"),
    QT_TRANSLATE_NOOP("Varnel", "Stravné jednotky (lístky)"),
    QT_TRANSLATE_NOOP("Varnel", "Stravné jednotky (príspevok)"),
};

} // namespace

Varnel::Varnel(QObject *parent) : PamTextExport(parent)
{
    registerStagingConnection(QStringLiteral("SQLiteConnectionVarnel"));
}

QVariantHash Varnel::getOptionsData() const
{
    // Has to come before the calls of tr(), which otherwise return the untranslated names.
    installTranslations(QStringLiteral("pam_inline"));
    QStringList names;
    for (const char *name : itemNames)
        names << tr(name);
    const QStringList defaults{QStringLiteral("N8"),  QStringLiteral("SO"),  QStringLiteral("NE"), QStringLiteral("NOC"),
                               QStringLiteral("NC1"), QStringLiteral("NC2"), QStringLiteral("SV"), QStringLiteral("2SM"),
                               QStringLiteral("POH"), QString(),             QString()};
    // Keys are interruption ids as text. Key "1" is the code for worked time, which buildRecords
    // reads separately from the spans.
    const QVariantHash inters{{QStringLiteral("1"), QStringLiteral("P1")},  {QStringLiteral("3"), QStringLiteral("N1")},
                              {QStringLiteral("4"), QStringLiteral("P2")},  {QStringLiteral("5"), QStringLiteral("P3")},
                              {QStringLiteral("6"), QStringLiteral("N2")},  {QStringLiteral("7"), QStringLiteral("N3")},
                              {QStringLiteral("8"), QStringLiteral("N4")},  {QStringLiteral("9"), QStringLiteral("P4")},
                              {QStringLiteral("10"), QString()},            {QStringLiteral("11"), QString()},
                              {QStringLiteral("12"), QString()},            {QStringLiteral("13"), QStringLiteral("N5")},
                              {QStringLiteral("14"), QStringLiteral("N6")}, {QStringLiteral("15"), QStringLiteral("N7")}};
    return {{QStringLiteral("items"), names},
            {QStringLiteral("itemsDefaults"), defaults},
            {QStringLiteral("intersDefaults"), inters},
            {QStringLiteral("needIid_PN"), true},
            {QStringLiteral("needIid_OCR"), true}};
}

// Field order in the three store calls: year, month, payroll number, code, amount, first day, last
// day, mark.
void Varnel::buildRecords(const QVariantHash &, uint uid)
{
    const QString year = exportDate.toString(QStringLiteral("yyyy"));
    // The month has no leading zero while the days have one: 5 March gives "3" here and a day text
    // beginning "0503".
    const QString month = exportDate.toString(QStringLiteral("M"));
    const QString format = QStringLiteral("ddMMyyyy");
    const QString workCode = inters.value(QStringLiteral("1")).toString();

    if (!workCode.isEmpty()) {
        QSqlQuery &q = staged(QStringLiteral("SELECT work, dom FROM latten WHERE uid=? ORDER BY dom"));
        q.addBindValue(uid);
        if (!q.exec())
            qWarning().noquote() << logHead("runExport() ::: SQLite ERROR: (SELECT work,dom FROM latten ) :: ")
                                        + q.lastError().text();
        while (q.next()) {
            // Work is staged in seconds: 27000 become 7.5 hours. A day without work gives no
            // record, and a single day is its own first and last day.
            const double hours = q.value(0).toDouble() / 3600.0;
            const QString day = dayText(q.value(1).toInt(), format);
            if (hours > 0)
                store({year, month, exportNumber, workCode, fixed2(hours), day, day, QString()});
        }
    }

    {
        // Spans of coded interruptions; a part of one day (less than its fund) has no last day.
        QSqlQuery &q = staged(QStringLiteral("SELECT iid, kod, sum, sumDays, begDay, endDay FROM lintersSpans WHERE uid=? "
                                             "AND kod <> '' ORDER BY begDay, id"));
        q.addBindValue(uid);
        if (!q.exec())
            qWarning().noquote() << logHead("runExport() ::: SQLite ERROR: (SELECT * FROM lintersSpans ) :: ")
                                        + q.lastError().text();
        const int lastDay = exportDate.daysInMonth();
        while (q.next()) {
            // Unlike the work above, the sum is written as it is read, without a division by 3600.
            // A null reads as 0 and is skipped.
            const double sum = q.value(2).toDouble();
            if (!(sum > 0))
                continue;
            const int iid = q.value(0).toInt();
            const bool partDay = q.value(3).toDouble() < 1;
            // The 0 also keeps a part of a day from being marked open, as no month has 0 days.
            const int endDay = partDay ? 0 : q.value(5).toInt();
            // In a month of 30 days a sick leave from day 28 to day 30 gets the "X"; one that ends
            // on day 29 does not, nor does another kind of interruption that ends on day 30.
            const bool open = (iid == iidPN || iid == ocrInter) && endDay == lastDay;
            store({year, month, exportNumber, q.value(1).toString(), fixed2(sum), dayText(q.value(4).toInt(), format),
                   partDay ? QString() : dayText(endDay, format), open ? QStringLiteral("X") : QString()});
        }
    }

    // The limit matches the eleven names in itemNames, indexes 0 to 10.
    for (int k = 0; k <= 10; ++k) {
        const QString code = items.value(k).toString();
        if (code.isEmpty())
            continue;
        // Values are stored in the unit getItemDaily returns, with no conversion here; zero and
        // negative days are left out.
        const QMap<int, double> days = getItemDaily(k, uid);
        for (auto it = days.cbegin(); it != days.cend(); ++it) {
            const QString day = dayText(it.key(), format);
            if (it.value() > 0)
                store({year, month, exportNumber, code, fixed2(it.value()), day, day, QString()});
        }
    }
}

QString Varnel::readBackSql() const
{
    // item2 is the payroll number and item5 the first day. As text, ddMMyyyy sorts by the calendar
    // while the dates share one month, and id keeps the order of storing within a day. The star
    // matters, because lineOf reads the columns by position.
    return QStringLiteral("SELECT * FROM export ORDER BY item2, item5, id");
}

QString Varnel::lineOf(const QSqlQuery &row) const
{
    QStringList fields;
    // Column 0 is the id of the row, so the eight stored fields are columns 1 to 8; idColumn()
    // counts the same way when it gives 3 for the payroll number. An empty last field still gets
    // its bar.
    for (int i = 1; i <= 8; ++i)
        fields << row.value(i).toString();
    return fields.join(QLatin1Char('|'));
}
