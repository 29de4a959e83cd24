/*
 * Writes one person's month as rows of number, code, value and date: daily work hours, then
 * absences, then the configured payroll items. buildRecords drives this for the uid it is given;
 * it asks getCorrectPNCodes for the day codes of sickness and getItemDaily for the values of an
 * item. The tables latten, latten_data and the sickness spans are read through staged(). Times are
 * held there in seconds and become hours here, while vouchers stay counts. readBackSql and lineOf
 * turn the stored rows into text lines, so the field order in store() and lineOf must agree.
 */
#include "reroz.h"

#include "rerozrules.h"

#include <QSqlError>
#include <QtDebug>

#include <cmath>

namespace {

// The position is the item number: getItemDaily uses the same index into its table and
// buildRecords looks up the code by it, so a new name needs the same place in all of them.
const char *const itemNames[] = {
    QT_TRANSLATE_NOOP("Reroz", "Záporné saldo (Absencia)"),
    QT_TRANSLATE_NOOP("Reroz", "Nočné - hodiny"),
    QT_TRANSLATE_NOOP("Reroz", "Nadčasové hodiny"),
    QT_TRANSLATE_NOOP("Reroz", "Platené sviatky - hodiny"),
    QT_TRANSLATE_NOOP("Reroz", "Odpracované sviatky - hodiny"),
    QT_TRANSLATE_NOOP("Reroz", "Príplatky za zmeny - hodiny"),
    QT_TRANSLATE_NOOP("Reroz", "Práca v sobotu"),
    QT_TRANSLATE_NOOP("Reroz", "Práca v nedeľu"),
    QT_TRANSLATE_NOOP("Reroz", "Pohotovosť"),
    QT_TRANSLATE_NOOP("Reroz", "Stravné jednotky (lístky)"),
    QT_TRANSLATE_NOOP("Reroz", "Stravné jednotky (príspevok)"),
};

// The SQL in getCorrectPNCodes and the result of pnDayCodes spell this code out again, so a change
// here alone would leave them out of step.
const QString sickCode = QStringLiteral("380");

} // namespace

Reroz::Reroz(QObject *parent) : PamTextExport(parent)
{
    registerStagingConnection(QStringLiteral("SQLiteConnectionReroz"));
}

QVariantHash Reroz::getOptionsData() const
{
    // Must come before tr(), which looks the names up at the moment of the call.
    installTranslations(QStringLiteral("pam_inline"));
    QStringList names;
    for (const char *name : itemNames)
        names << tr(name);
    // Items 0 to 3 have a code; the padding gives items 4 to 10 an empty one, which buildRecords
    // treats as switched off.
    QStringList defaults{QStringLiteral("306"), QStringLiteral("120"), QStringLiteral("124"), QStringLiteral("233")};
    while (defaults.size() < 11)
        defaults << QString();
    QVariantHash inters;
    for (int iid = 1; iid <= 15; ++iid)
        if (iid != 2)
            inters.insert(QString::number(iid), QString());
    const QList<QPair<int, const char *>> codes{{1, "120"}, {3, "230"}, {7, "234"}, {8, "235"}, {10, "238"},
                                                {13, "236"}, {14, "417"}, {15, "380"}};
    // Runs after the loop above because insert() replaces the empty text already stored under the
    // same key.
    for (const auto &[iid, code] : codes)
        inters.insert(QString::number(iid), QLatin1String(code));
    return {{QStringLiteral("items"), names}, {QStringLiteral("itemsDefaults"), defaults}, {QStringLiteral("intersDefaults"), inters}};
}

QMap<int, QString> Reroz::getCorrectPNCodes(uint uid, QSqlQuery)
{
    const QDate previous = exportDate.addMonths(-1);
    // Stays 0 when no sickness reached the last day of the previous month or the read fails; a
    // span from the 1st then starts at day 1. For an export of March 2023 the query asks for month
    // 2 and endDay 28.
    int carried = 0;
    {
        QSqlQuery &q = staged(QStringLiteral("SELECT sumDays FROM lintersSpansAround lsa WHERE uid=? AND kod='380' AND month = ? "
                                             "AND endDay = ?"));
        q.addBindValue(uid);
        q.addBindValue(previous.month());
        q.addBindValue(previous.daysInMonth());
        if (!q.exec())
            qWarning().noquote() << logHead("getCorrectPNCodes() ::: SQLite ERROR: (SELECT sumDays FROM lintersSpansAround) :: ")
                                        + q.lastError().text();
        else if (q.next())
            carried = q.value(0).toInt();
    }
    // Whole-day spans only: a part of one day has no place in the count.
    QSqlQuery &q = staged(QStringLiteral("SELECT begDay, endDay FROM lintersSpans WHERE uid=? AND kod = '380' AND sumDays >= 1 "
                                         "ORDER BY begDay"));
    q.addBindValue(uid);
    if (!q.exec()) {
        qWarning().noquote() << logHead("getCorrectPNCodes() ::: SQLite ERROR: (SELECT sumDays, begDay, endDay FROM lintersSpans) :: ")
                                    + q.lastError().text();
        // With no day codes buildRecords keeps 380 on the sick rows, so the export goes on.
        return {};
    }
    QList<QPair<int, int>> spans;
    while (q.next())
        spans << qMakePair(q.value(0).toInt(), q.value(1).toInt());
    return RerozRules::pnDayCodes(carried, spans);
}

QMap<int, double> Reroz::getItemDaily(QSqlQuery, int item, uint uid)
{
    struct Item
    {
        const char *column;
        const char *condition;
    };
    // Indexed by item. Items 2 and 8 are null because one depends on advancedOvertime and the
    // other is not read from a column; both are handled below.
    static const Item fixed[] = {
        {"diff", "AND diff < 0"},
        {"night", "AND night > 0"},
        {nullptr, nullptr},
        {"expFund", "AND expFund > 0 AND hid > 0"},
        {"premium", "AND premium > 0 AND hid > 0"},
        {"bonus", "AND bonus > 0"},
        {"premium", "AND premium > 0 AND dow = 6"},
        {"premium", "AND premium > 0 AND dow = 7"},
        {nullptr, nullptr}, // 8: standby by calendar day
        {"vouchers", "AND vouchers > 0 AND tom = 0"},
        {"vouchers", "AND vouchers > 0 AND tom = 1"},
    };
    QMap<int, double> out;
    if (item < 0 || item > 10)
        return out;
    QString column = QLatin1String(fixed[item].column ? fixed[item].column : "");
    QString condition = QLatin1String(fixed[item].condition ? fixed[item].condition : "");
    if (item == 2) {
        column = advancedOvertime ? QStringLiteral("saldo_p") : QStringLiteral("diff");
        condition = advancedOvertime ? QStringLiteral("AND saldo_p > 0 ") : QStringLiteral("AND diff > 0");
    }
    if (item == 8) {
        // Standby by calendar day, each day in whole hours.
        QMap<qint64, qint64> days;
        standbyDays(uid, QString(), "getItemsummary()", &days);
        for (auto it = days.cbegin(); it != days.cend(); ++it)
            if (const qint64 hours = it.value(); hours > 0)
                out.insert(dayOfMonth(it.key()), double(hours));
        return out;
    }
    QSqlQuery &q = staged(QStringLiteral("SELECT %1, dom FROM latten WHERE uid=? %2 ORDER BY dom").arg(column, condition));
    q.addBindValue(uid);
    if (!q.exec()) {
        qWarning().noquote() << logHead("getItemsummary() ::: SQLite ERROR: (SELECT %1 FROM latten ) :: ").arg(column)
                                    + q.lastError().text();
        return out;
    }
    while (q.next()) {
        double value = 0;
        const int dom = q.value(1).toInt();
        if (item >= 9) {
            value = q.value(0).toDouble();
        } else {
            // Item 0 selects negative differences, so the sign is dropped: -5400 seconds gives 1.5
            // hours.
            value = std::abs(q.value(0).toDouble()) / 3600.0;
        }
        if (value > 0)
            out.insert(dom, value);
    }
    return out;
}

void Reroz::buildRecords(const QVariantHash &, uint uid)
{
    const QString format = QStringLiteral("dd.MM.yyyy");
    const auto line = [&](const QString &code, double value, int dom) {
        store({exportNumber, code, fixed2(value), dayText(dom, format)});
    };
    const QString workCode = inters.value(QStringLiteral("1")).toString();
    if (!workCode.isEmpty()) {
        QSqlQuery &q = staged(QStringLiteral("SELECT work, fond, dom FROM latten WHERE uid=? ORDER BY dom"));
        q.addBindValue(uid);
        if (!q.exec())
            qWarning().noquote() << logHead("runExport() ::: SQLite ERROR: (SELECT work FROM latten ) :: ") + q.lastError().text();
        // After a failed exec() next() returns false, so only these work rows are missing and the
        // steps below still run.
        while (q.next())
            if (q.value(0).toDouble() > 0)
                line(workCode, q.value(0).toDouble() / 3600.0, q.value(2).toInt());
    }

    const QMap<int, QString> dayCodes = getCorrectPNCodes(uid, lquery);
    {
        // Type 1 belongs to the work rows above, so iid > 1 keeps work from appearing twice.
        QSqlQuery &q = staged(QStringLiteral("SELECT kod, duration, dom FROM latten_data WHERE uid=? AND iid > 1 AND kod <> '' "
                                             "ORDER BY dom, timestamp, id"));
        q.addBindValue(uid);
        if (!q.exec())
            qWarning().noquote() << logHead("runExport() ::: SQLite ERROR: (SELECT * FROM latten_data ) :: ") + q.lastError().text();
        while (q.next()) {
            const double hours = q.value(1).toDouble() / 3600.0;
            if (!(hours > 0))
                continue;
            QString code = q.value(0).toString();
            const int dom = q.value(2).toInt();
            // A day outside whole-day spans (a part of one day) keeps the configured code.
            if (code == sickCode)
                code = dayCodes.value(dom, code);
            // Rows are not summed: two absences with one code on the same day give two lines.
            line(code, hours, dom);
        }
    }

    for (int k = 0; k <= 10; ++k) {
        const QString code = items.value(k).toString();
        if (code.isEmpty())
            continue;
        const QMap<int, double> days = getItemDaily(lquery, k, uid);
        for (auto it = days.cbegin(); it != days.cend(); ++it)
            if (it.value() > 0)
                line(code, it.value(), it.key());
    }
}

QString Reroz::readBackSql() const
{
    // item3 holds the date as text with the day first, which sorts correctly only because the rows
    // belong to one month. The id keeps the rows of one day in the order buildRecords stored them:
    // work, absences, items.
    return QStringLiteral("SELECT * FROM export ORDER BY item0, item3, id");
}

QString Reroz::lineOf(const QSqlQuery &row) const
{
    // Column 0 is the row id, which is not part of the line.
    return QStringList{row.value(1).toString(), row.value(2).toString(), row.value(3).toString(), row.value(4).toString()}
        .join(QLatin1Char(','));
}
