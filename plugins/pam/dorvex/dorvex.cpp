/*
 * Turns a person's staged month into one semicolon-separated line of hours. buildRecords reads the
 * worked hours and the name, adds interruptions and the items of getItemSummary up by payroll code
 * in one map, then puts the hours of the fixed codes into their columns and stores the record.
 * Hours under other codes collect in m_unfiled, which writeContent turns into a note. Field
 * positions in buildRecords, headerLine and lineOf must agree.
 */
#include "dorvex.h"

#include "dorvexoptwidget.h"

#include <QMap>
#include <QSqlError>
#include <QtDebug>

namespace {

// The index is the item number: entry i names what getItemSummary gives for type i, whose code is
// items[i]. The macro only marks the text; tr in getOptionsData translates it.
const char *const itemNames[] = {
    QT_TRANSLATE_NOOP("Dorvex", "Záporné saldo (Absencia)"),
    QT_TRANSLATE_NOOP("Dorvex", "Práca v sobotu"),
    QT_TRANSLATE_NOOP("Dorvex", "Práca v nedeľu"),
    QT_TRANSLATE_NOOP("Dorvex", "Práca v noci"),
    QT_TRANSLATE_NOOP("Dorvex", "Nadčas"),
    QT_TRANSLATE_NOOP("Dorvex", "Náhrada za sviatok"),
    QT_TRANSLATE_NOOP("Dorvex", "Práca vo sviatok"),
};

QString hoursField(double hours)
{
    return PamTextExport::padded(PamTextExport::fixed2(hours), 4, false);
}

} // namespace

Dorvex::Dorvex(QObject *parent) : PamTextExport(parent)
{
    registerStagingConnection(QStringLiteral("SQLiteConnectionDorvex"));
}

QVariantHash Dorvex::getOptionsData() const
{
    installTranslations(QStringLiteral("pam_inline"));
    QStringList names;
    for (const char *name : itemNames)
        names << tr(name);
    // Paired with names by position: entry 0, DM295, belongs to the negative balance and entry 4,
    // DM247, to overtime.
    const QStringList defaults{QStringLiteral("DM295"), QStringLiteral("DM234"), QStringLiteral("DM235"),
                               QStringLiteral("DM232"), QStringLiteral("DM247"), QStringLiteral("DM283"),
                               QStringLiteral("DM242"), QString(),               QString()};
    // insert replaces the value of a key already present, so the four lines after the loop
    // overwrite the empty codes it set.
    QVariantHash inters{{QStringLiteral("1"), QString()}};
    for (int iid = 3; iid <= 15; ++iid)
        inters.insert(QString::number(iid), QString());
    inters.insert(QStringLiteral("3"), QStringLiteral("DM281"));
    inters.insert(QStringLiteral("6"), QStringLiteral("DM294"));
    inters.insert(QStringLiteral("8"), QStringLiteral("DM284"));
    inters.insert(QStringLiteral("13"), QStringLiteral("DM289"));
    return {{QStringLiteral("items"), names}, {QStringLiteral("itemsDefaults"), defaults}, {QStringLiteral("intersDefaults"), inters}};
}

PamOptionsWidget *Dorvex::getOptionsWidget() const
{
    return new DorvexOptWidget;
}

const QStringList &Dorvex::fixedCodes()
{
    // Index i belongs to columns[i] in buildRecords, and headerLine names the same code at that
    // field, so a code is added or moved in all three together.
    static const QStringList codes{QStringLiteral("DM281"), QStringLiteral("DM284"), QStringLiteral("DM294"),
                                   QStringLiteral("DM295"), QStringLiteral("DM289"), QStringLiteral("DM283"),
                                   QStringLiteral("DM242"), QStringLiteral("DM247"), QStringLiteral("DM234"),
                                   QStringLiteral("DM235"), QStringLiteral("DM232")};
    return codes;
}

// Sums one column of latten for the person and turns seconds into hours: 5400 gives 1.5. A sum
// over no rows is NULL and reads as 0.
double Dorvex::getItemSummary(QSqlQuery, int type, int uid)
{
    struct Item
    {
        const char *value;
        const char *condition;
    };
    // The row number is the type. Row 4 only holds the place: its column and condition depend on
    // advancedOvertime and are set below.
    static const Item types[] = {
        {"SUM(diff)", ""},
        {"SUM(premium)", "AND premium > 0 AND dow = 6"},
        {"SUM(premium)", "AND premium > 0 AND dow = 7"},
        {"SUM(night)", "AND night > 0"},
        {nullptr, nullptr},
        {"SUM(expFund)", "AND dow < 6 AND hid > 0"},
        {"SUM(premium)", "AND premium > 0 AND hid > 0"},
    };
    if (type < 0 || type > 6) {
        qWarning().noquote() << QStringLiteral("DORVEX::getItemsummary() ::: unknown item %1").arg(type);
        return 0;
    }
    QString value = QLatin1String(types[type].value), condition = QLatin1String(types[type].condition);
    // With advancedOvertime only positive saldo_p counts; without it diff is summed with its sign,
    // so short days reduce the long ones.
    if (type == 4) {
        value = advancedOvertime ? QStringLiteral("SUM(saldo_p)") : QStringLiteral("SUM(diff)");
        condition = advancedOvertime ? QStringLiteral("AND saldo_p > 0 AND dow < 6") : QStringLiteral("AND dow < 6");
    }
    QSqlQuery &q = staged(QStringLiteral("SELECT %1 FROM latten WHERE uid=? %2").arg(value, condition));
    q.addBindValue(uid);
    if (!q.exec()) {
        qWarning().noquote() << QStringLiteral("DORVEX::getItemsummary() ::: SQLite ERROR: (SELECT %1 FROM latten ) :: ").arg(value)
                                    + q.lastError().text();
        return 0;
    }
    const double hours = q.next() ? q.value(0).toDouble() / 3600.0 : 0;
    // A negative balance is returned as positive hours: -7200 seconds give 2, while a balance of
    // zero or more gives 0.
    if (type == 0)
        return hours < 0 ? -hours : 0;
    return hours;
}

void Dorvex::buildRecords(const QVariantHash &, uint uid)
{
    double worked = 0;
    QString name;
    {
        // SUM without GROUP BY gives a row even when the person has none in latten; the hours are
        // then 0 and the name is empty.
        QSqlQuery &q = staged(QStringLiteral("SELECT SUM(work), p.fullName FROM latten a LEFT JOIN lpeople p ON a.uid=p.uid "
                                             "WHERE a.uid=?"));
        q.addBindValue(uid);
        if (!q.exec())
            qWarning().noquote() << QStringLiteral("DORVEX::runExport() ::: SQLite ERROR: (SELECT SUM(work) FROM [latten] ) :: ")
                                        + q.lastError().text();
        else if (q.next()) {
            worked = q.value(0).toDouble() / 3600.0;
            name = q.value(1).toString().trimmed();
        }
    }
    if (!fieldFree(name, QStringLiteral(";"), tr("meno")))
        return;

    // Hours by code: every interruption and item under one code adds up (a later value replacing
    // the earlier dropped its hours from the payroll file).
    QMap<QString, double> byCode;
    {
        // One row per iid, so two interruptions set to the same code arrive as two rows and add
        // up: 8 h and 4 h make 12.
        QSqlQuery &q = staged(QStringLiteral("SELECT kod, SUM(duration)/3600.0 sumDur FROM latten_data WHERE uid=? AND iid > 1 "
                                             "AND kod <> '' GROUP BY iid ORDER BY MIN(id)"));
        q.addBindValue(uid);
        if (!q.exec())
            qWarning().noquote() << QStringLiteral("DORVEX::runExport() ::: SQLite ERROR: (SELECT kod, SUM(duration)/3600.0 "
                                                   "sumDur FROM latten_data ) :: ")
                                        + q.lastError().text();
        while (q.next())
            if (q.value(1).toDouble() > 0)
                byCode[q.value(0).toString()] += q.value(1).toDouble();
    }
    // A missing entry in items reads as an empty code, and that item is left out.
    for (int type = 0; type <= 6; ++type) {
        const double hours = getItemSummary(lquery, type, int(uid));
        const QString code = items.value(type).toString();
        if (hours > 0 && !code.isEmpty())
            byCode[code] += hours;
    }

    QStringList fields(28);
    fields[2] = exportNumber;
    fields[3] = name;
    fields[4] = hoursField(worked);
    // columns[i] is the field of fixedCodes()[i]: DM281 goes to field 5, DM232 to field 25. Fields
    // not assigned stay empty but keep their place.
    static const int columns[] = {5, 6, 8, 11, 12, 17, 18, 19, 23, 24, 25};
    for (int i = 0; i < fixedCodes().size(); ++i)
        fields[columns[i]] = hoursField(byCode.value(fixedCodes().at(i)));
    store(fields);

    // Hours under a code without a field reach the file nowhere; the run names them (a sick
    // leave set to DM290 was missing while the run said it succeeded).
    QStringList unfiled;
    for (auto it = byCode.cbegin(); it != byCode.cend(); ++it)
        if (!fixedCodes().contains(it.key()))
            unfiled << QStringLiteral("%1 %2 h").arg(it.key(), fixed2(it.value()));
    if (!unfiled.isEmpty())
        m_unfiled << QStringLiteral("%1: %2").arg(currentPerson(), unfiled.join(QStringLiteral(", ")));
}

bool Dorvex::writeContent(QByteArray &content, int &count, QStringList &notes, QString &error)
{
    if (!PamTextExport::writeContent(content, count, notes, error))
        return false;
    if (!m_unfiled.isEmpty())
        notes << tr("Hodiny kódov, pre ktoré súbor nemá pole, neboli exportované: %1.").arg(m_unfiled.join(QStringLiteral("; ")));
    return true;
}

QString Dorvex::readBackSql() const
{
    // Field 0 is never filled, so the name in item3 decides the order and id settles equal names.
    return QStringLiteral("SELECT * FROM export ORDER BY item0, item3, id");
}

QString Dorvex::headerLine() const
{
    return QStringLiteral(";;Os.c;Meno;Odprac;D_DM281;P_DM284;;NV_DM294;;;A_DM295;P-S_DM289;;;;;Sv.nahrada_DM283;"
                          "Sv.odpr_DM242;Nadcas_DM247;;;;So_DM234;Ne_DM235;Noc_DM232;;");
}

QString Dorvex::lineOf(const QSqlQuery &row) const
{
    QStringList fields;
    // Value 0 of the row is skipped; the record's fields 0 to 27 are values 1 to 28.
    for (int i = 1; i <= 28; ++i)
        fields << row.value(i).toString();
    return fields.join(QLatin1Char(';'));
}
