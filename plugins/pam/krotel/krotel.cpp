/*
 * Writes payroll lines of seven fixed-width fields from the staging tables. For each person
 * buildRecords stores one record per interruption span with hours and one per day of each computed
 * item that has a code, taking the daily values from getItemDaily. readBackSql then returns the
 * records by number and first day, and lineOf passes them to fixedLine, which pads them to
 * fieldWidths. Since the reader of such a line has no separators to go by, widths are checked
 * before a record is stored, and a value that does not fit ends the person's records.
 */
#include "krotel.h"

#include <QSqlError>
#include <QtDebug>

namespace {

// The index is the kind in getItemDaily and the key into items. There is no standby entry here, so
// the meal vouchers are kinds 8 and 9, not 9 and 10 as in the shared item numbering.
const char *const itemNames[] = {
    QT_TRANSLATE_NOOP("Krotel", "Záporné saldo (Absencia)"),
    QT_TRANSLATE_NOOP("Krotel", "Práca v sobotu"),
    QT_TRANSLATE_NOOP("Krotel", "Práca v nedeľu"),
    QT_TRANSLATE_NOOP("Krotel", "Práca v noci"),
    QT_TRANSLATE_NOOP("Krotel", "Nadčas 25%"),
    QT_TRANSLATE_NOOP("Krotel", "Nadčas 0-100% (víkendy)"),
    QT_TRANSLATE_NOOP("Krotel", "Práca vo sviatok"),
    QT_TRANSLATE_NOOP("Krotel", "Práca na II. zmene"),
    QT_TRANSLATE_NOOP("Krotel", "Stravné jednotky (lístky)"),
    QT_TRANSLATE_NOOP("Krotel", "Stravné jednotky (príspevok)"),
};

// Codes whose spans go without hours.
bool withoutHours(const QString &code)
{
    // Compared as whole strings: "656" and "6561" are both listed because one does not cover the
    // other.
    static const QStringList codes{QStringLiteral("611"), QStringLiteral("651"), QStringLiteral("653"),
                                   QStringLiteral("656"), QStringLiteral("6561")};
    return codes.contains(code);
}

} // namespace

Krotel::Krotel(QObject *parent) : PamTextExport(parent) {}

int Krotel::makeExport(const QVariantHash &in, QVariantHash *out)
{
    // Registered ahead of the base call, which carries out the run that uses this connection.
    registerStagingConnection(QStringLiteral("SQLiteConnection"));
    return PamTextExport::makeExport(in, out);
}

QVariantHash Krotel::getOptionsData() const
{
    // Needed before tr() below, otherwise the names come out in the source language.
    installTranslations(QStringLiteral("pam_inline"));
    QStringList names;
    for (const char *name : itemNames)
        names << tr(name);
    // Parallel to itemNames, so kind 0 gets 677 and both voucher kinds share 97086. Kinds 5 and 7
    // have no preset code, and buildRecords passes over a kind whose code is empty.
    const QStringList defaults{QStringLiteral("677"), QStringLiteral("931"),  QStringLiteral("932"),
                               QStringLiteral("9053"), QStringLiteral("767"), QString(),
                               QStringLiteral("9871"), QString(),             QStringLiteral("97086"),
                               QStringLiteral("97086")};
    const QVariantHash inters{{QStringLiteral("1"), QString()},              {QStringLiteral("3"), QStringLiteral("611")},
                              {QStringLiteral("4"), QStringLiteral("1602")}, {QStringLiteral("5"), QString()},
                              {QStringLiteral("6"), QString()},              {QStringLiteral("7"), QStringLiteral("636")},
                              {QStringLiteral("8"), QStringLiteral("6361")}, {QStringLiteral("9"), QString()},
                              {QStringLiteral("10"), QStringLiteral("6351")}, {QStringLiteral("11"), QString()},
                              {QStringLiteral("12"), QString()},             {QStringLiteral("13"), QStringLiteral("6362")},
                              {QStringLiteral("14"), QStringLiteral("656")}, {QStringLiteral("15"), QStringLiteral("651")}};
    return {{QStringLiteral("items"), names},
            {QStringLiteral("itemsDefaults"), defaults},
            {QStringLiteral("intersDefaults"), inters},
            {QStringLiteral("needIid_PN"), true},
            {QStringLiteral("needIid_OCR"), true}};
}

QString Krotel::fixedLine(const QStringList &fields)
{
    QString line;
    for (int i = 0; i < 7; ++i) {
        // value() gives an empty string past the end of a short list, so the line still gets all
        // seven fields. With each value fitting, it is 7+5+1+8+8+6+4 = 39 characters long.
        const QString v = fields.value(i);
        line += padded(v, fieldWidths[i], i < 2);
    }
    return line;
}

QString Krotel::hoursField(double value)
{
    // 7.5 hours take four characters and get one leading space. 100 hours take six and are not
    // cut, which the six-wide field still holds; 1000 hours take seven and are refused in
    // buildRecords.
    return fixed2(value).rightJustified(5);
}

// Reads one kind's rows, one column per kind, and turns them into positive values keyed by day. A
// failed read or an unknown kind gives an empty map, which buildRecords treats as nothing to
// export.
QMap<int, double> Krotel::getItemDaily(QSqlQuery, int kind, uint uid)
{
    // Column and extra condition of a kind. The conditions are independent of each other: premium
    // hours on a Saturday that is also a holiday count under kind 1 and again under kind 6.
    struct Kind
    {
        const char *column;
        const char *condition;
    };
    // Saturday, Sunday and holiday hours worked on that calendar day (premium): the day a record
    // is booked to paid a night shift from Saturday 22:00 to Sunday 06:00 all as Saturday.
    static const Kind kinds[] = {
        {"diff", "AND diff < 0"},
        {"premium", "AND premium > 0 AND dow = 6"},
        {"premium", "AND premium > 0 AND dow = 7"},
        {"night", "AND night > 0"},
        {nullptr, nullptr},
        {nullptr, nullptr},
        {"premium", "AND premium > 0 AND hid > 0"},
        {"work", "AND work > 0 AND shift = 2"},
        {"vouchers", "AND vouchers > 0 AND tom = 0"},
        {"vouchers", "AND vouchers > 0 AND tom = 1"},
    };
    QMap<int, double> out;
    // Must stand before kinds is indexed, as the table has ten entries.
    if (kind < 0 || kind > 9)
        return out;
    QString column, condition;
    // Kinds 4 and 5 have null entries in the table because their column depends on
    // advancedOvertime. They differ in the weekday: dow 1 to 5 for kind 4, 6 and 7 for kind 5.
    if (kind == 4 || kind == 5) {
        column = advancedOvertime ? QStringLiteral("saldo_p") : QStringLiteral("diff");
        condition = QStringLiteral("AND %1 > 0 AND %2").arg(column, kind == 4 ? QStringLiteral("dow < 6") : QStringLiteral("dow > 5"));
    } else {
        column = QLatin1String(kinds[kind].column);
        condition = QLatin1String(kinds[kind].condition);
    }
    QSqlQuery &q = staged(QStringLiteral("SELECT %1, dom FROM latten WHERE uid=? %2 ORDER BY dom").arg(column, condition));
    q.addBindValue(uid);
    if (!q.exec()) {
        qWarning().noquote() << logHead("getItemDaily() ::: SQLite ERROR: (SELECT %1 FROM latten ) :: ").arg(column)
                                    + q.lastError().text();
        return out;
    }
    while (q.next()) {
        double value = q.value(0).toDouble();
        // The condition of kind 0 selects negative seconds; the sign is turned so that -5400
        // becomes 1.5 hours of absence and passes the test for values above 0.
        if (kind == 0)
            value = -value;
        // Kinds 8 and 9 hold voucher counts, so they are not divided.
        if (kind < 8)
            value /= 3600.0;
        if (value > 0)
            out.insert(q.value(1).toInt(), value);
    }
    return out;
}

void Krotel::buildRecords(const QVariantHash &, uint uid)
{
    // Four digits, as wide as the last field: March 2024 gives "2403".
    const QString period = exportDate.toString(QStringLiteral("yyMM"));
    const QString format = QStringLiteral("yyyyMMdd");
    // A value wider than its field would shift the rest of the line.
    const auto record = [&](const QString &code, const QString &first, const QString &last, const QString &hours) {
        // Number, code and hours are the fields whose length varies with the data. The others fit
        // by construction: a single "0", dates of eight digits or none, and the four-digit period.
        if (!fieldFits(exportNumber, fieldWidths[0], tr("PaM ID")) || !fieldFits(code, fieldWidths[1], tr("kód"))
            || !fieldFits(hours, fieldWidths[5], tr("počet hodín")))
            return false;
        store({exportNumber, code, QStringLiteral("0"), first, last, hours, period});
        return true;
    };

    {
        QSqlQuery &q = staged(QStringLiteral("SELECT kod, sum, sumDays, begDay, endDay, month FROM lintersSpans WHERE "
                                             "uid=? ORDER BY begDay, id"));
        q.addBindValue(uid);
        if (!q.exec())
            qWarning().noquote() << logHead("runExport() ::: SQLite ERROR: (SELECT * FROM lintersSpans ) :: ")
                                        + q.lastError().text();
        while (q.next()) {
            const double sum = q.value(1).toDouble();
            // Written as a negation so that a NULL sum, read as 0, is dropped along with negative
            // ones.
            if (!(sum > 0))
                continue;
            const QString code = q.value(0).toString();
            const int month = q.value(5).toInt();
            const auto day = [&](int dom) { return QDate(exportDate.year(), month, dom).toString(format); };
            // A part of one day (less than its fund) has no last day. Such entries keep
            // endDay = begDay, so testing endDay for 0 would give them a last day.
            const bool partDay = q.value(2).toDouble() < 1;
            // The six blanks fill the hours field of a code that goes without hours. A span with
            // sumDays 0.5 gets its first day and an empty last day; one with sumDays 3 gets both.
            if (!record(code, day(q.value(3).toInt()), partDay ? QString() : day(q.value(4).toInt()),
                        withoutHours(code) ? QStringLiteral("      ") : hoursField(sum)))
                return;
        }
    }

    for (int kind = 0; kind <= 9; ++kind) {
        const QString code = items.value(kind).toString();
        if (code.isEmpty())
            continue;
        const QMap<int, double> days = getItemDaily(QSqlQuery(ldb), kind, uid);
        for (auto it = days.cbegin(); it != days.cend(); ++it) {
            // An item record covers a single day, so the same date serves as first and last day.
            const QString date = dayText(it.key(), format);
            if (it.value() > 0 && !record(code, date, date, hoursField(it.value())))
                return;
        }
    }
}

QString Krotel::readBackSql() const
{
    // item3 is the first day, so spans and daily items of one number are merged by date. On the
    // same day the id keeps the order of storing, spans before items.
    return QStringLiteral("SELECT * FROM export ORDER BY item0, item3, id");
}

QString Krotel::lineOf(const QSqlQuery &row) const
{
    QStringList fields;
    // Column 0 is not part of the record; item0 to item6 are columns 1 to 7.
    for (int i = 1; i <= 7; ++i)
        fields << row.value(i).toString();
    return fixedLine(fields);
}
