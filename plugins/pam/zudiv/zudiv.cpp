/*
 * Writes a person's worked time, interruptions and computed items as comma-separated lines of 17
 * columns, one day per line. makeExport() empties the cache of interruption names before the base
 * class runs the export, and the first buildRecords() call that needs the names fills it for the
 * people after. The three sources in buildRecords() share one lambda that lays out the columns.
 * readBackSql() then sets the order of the rows, and lineOf() turns each into text under the names
 * from headerLine().
 */
#include "zudiv.h"

#include <QSqlError>
#include <QtDebug>

namespace {

// The index here is the item number `k` in buildRecords() and the position in the list of default
// codes, so the three must stay in step.
const char *const itemNames[] = {
    QT_TRANSLATE_NOOP("Zudiv", "Záporné saldo (Absencia)"),
    QT_TRANSLATE_NOOP("Zudiv", "Práca v sobotu"),
    QT_TRANSLATE_NOOP("Zudiv", "Práca v nedeľu"),
    QT_TRANSLATE_NOOP("Zudiv", "Práca v noci"),
    QT_TRANSLATE_NOOP("Zudiv", "Nadčas 25%"),
    QT_TRANSLATE_NOOP("Zudiv", "Nadčas 0-100% (víkendy)"),
    QT_TRANSLATE_NOOP("Zudiv", "Práca vo sviatok"),
    QT_TRANSLATE_NOOP("Zudiv", "Práca na II. zmene"),
    QT_TRANSLATE_NOOP("Zudiv", "Pohotovosť"),
    QT_TRANSLATE_NOOP("Zudiv", "Stravné jednotky (lístky)"),
    QT_TRANSLATE_NOOP("Zudiv", "Stravné jednotky (príspevok)"),
};

} // namespace

Zudiv::Zudiv(QObject *parent) : PamTextExport(parent)
{
    registerStagingConnection(QStringLiteral("SQLiteConnectionZudiv"));
}

QVariantHash Zudiv::getOptionsData() const
{
    installTranslations(QStringLiteral("pam_inline"));
    QStringList names;
    for (const char *name : itemNames)
        names << tr(name);
    const QStringList defaults{QStringLiteral("A"),   QStringLiteral("SO"),  QStringLiteral("NE"),  QStringLiteral("NO"),
                               QStringLiteral("NAD"), QStringLiteral("NADW"), QStringLiteral("SVp"), QStringLiteral("2ZM"),
                               QStringLiteral("POH"), QStringLiteral("SJL"), QStringLiteral("SJP")};
    // Keys are interruption type ids. Key "1" is work: its code "P" is what turns on the
    // worked-time lines in buildRecords().
    const QVariantHash inters{{QStringLiteral("1"), QStringLiteral("P")},    {QStringLiteral("3"), QStringLiteral("D")},
                              {QStringLiteral("4"), QStringLiteral("SLC")},  {QStringLiteral("5"), QStringLiteral("SLU")},
                              {QStringLiteral("6"), QStringLiteral("SUK")},  {QStringLiteral("7"), QStringLiteral("PAR")},
                              {QStringLiteral("8"), QStringLiteral("L")},    {QStringLiteral("9"), QStringLiteral("NV")},
                              {QStringLiteral("10"), QStringLiteral("SV")},  {QStringLiteral("11"), QStringLiteral("VZ")},
                              {QStringLiteral("12"), QStringLiteral("F")},   {QStringLiteral("13"), QStringLiteral("LD")},
                              {QStringLiteral("14"), QStringLiteral("OCR")}, {QStringLiteral("15"), QStringLiteral("PN")}};
    return {{QStringLiteral("items"), names},
            {QStringLiteral("itemsDefaults"), defaults},
            {QStringLiteral("intersDefaults"), inters},
            {QStringLiteral("needIid_PN"), true},
            {QStringLiteral("needIid_OCR"), true}};
}

int Zudiv::makeExport(const QVariantHash &in, QVariantHash *out)
{
    // Must come before the base call. The plug-in object can serve several runs, and without this
    // a later one would print names cached by an earlier one.
    m_interNames.clear();
    m_namesRead = false;
    return PamTextExport::makeExport(in, out);
}

QString Zudiv::paddedId(const QString &id)
{
    // "42" becomes "0042"; an id longer than four characters is kept whole. The padding also makes
    // ids of up to four digits sort by number although they are compared as text.
    return id.rightJustified(4, QLatin1Char('0'));
}

void Zudiv::buildRecords(const QVariantHash &, uint uid)
{
    const QString sep = QStringLiteral(",");
    const QString id = paddedId(exportNumber);
    const QString workCode = inters.value(QStringLiteral("1")).toString();
    // Has to run before fullName, grpName and gid are read below, as these belong to the current
    // person.
    getPersonInfo(uid);
    // lineOf() neither quotes nor escapes, so a comma inside a name would shift the columns after
    // it. A name that fails the check ends the person's records here.
    if (!fieldFree(fullName, sep, tr("meno")) || !fieldFree(grpName, sep, tr("názov skupiny")))
        return;

    if (!m_namesRead) {
        // Set before the query, so a failed read or an empty table is not tried again for each
        // person; the names then stay empty.
        m_namesRead = true;
        QSqlQuery q(central());
        if (!q.exec(QStringLiteral("SELECT iid, name FROM inters")))
            qWarning().noquote() << logHead("runExport() ERROR (SELECT iid, name FROM inters) :: ") + q.lastError().text();
        while (q.next())
            m_interNames.insert(q.value(0).toInt(), q.value(1).toString());
    }
    const QHash<int, QString> &interNames = m_interNames;
    const QString period = exportDate.toString(QStringLiteral("yyyyMM"));
    const QString group = QString::number(gid);
    // The values must stand in the order of headerLine(). An entry of 27000 s arrives as 7.5 hours
    // and is written as hours and again as 450 minutes. The same day fills both datum_od and
    // datum_do.
    const auto line = [&](const QString &code, const QString &codeName, double hours, int dom) {
        const QString day = dayText(dom, QStringLiteral("yyyy-MM-dd"));
        store({id, QStringLiteral("0"), period, fullName, code, codeName, fixed2(hours), fixed2(hours * 60), QString(),
               QString(), QString(), day, day, group, grpName, QString(), QString()});
    };

    // An empty work code leaves out the worked-time lines and the check of the work name, but not
    // the interruptions and items below.
    if (!workCode.isEmpty()) {
        if (!fieldFree(interNames.value(1), sep, tr("názov prerušenia")))
            return;
        QSqlQuery &q = staged(QStringLiteral("SELECT work, dom FROM latten WHERE uid=? ORDER BY dom"));
        q.addBindValue(uid);
        if (!q.exec())
            qWarning().noquote() << logHead("runExport() ::: SQLite ERROR: (SELECT work,dom FROM latten ) :: ")
                                        + q.lastError().text();
        while (q.next()) {
            const double hours = q.value(0).toDouble() / 3600.0;
            if (hours > 0)
                line(workCode, interNames.value(1), hours, q.value(1).toInt());
        }
    }

    {
        QSqlQuery &q = staged(QStringLiteral("SELECT iid, kod, duration, dom FROM latten_data WHERE uid=? AND iid > 1 "
                                             "AND kod <> '' ORDER BY timestamp, id"));
        q.addBindValue(uid);
        if (!q.exec())
            qWarning().noquote() << logHead("runExport() ::: SQLite ERROR: (SELECT * FROM latten_data ) :: ")
                                        + q.lastError().text();
        while (q.next()) {
            const double hours = q.value(2).toDouble() / 3600.0;
            // Skipped before the name check, so that an entry without a length cannot end the
            // export of a person through its name.
            if (!(hours > 0))
                continue;
            // The name is looked up by type id, while the code comes from the entry itself.
            const QString name = interNames.value(q.value(0).toInt());
            if (!fieldFree(name, sep, tr("názov prerušenia")))
                return;
            line(q.value(1).toString(), name, hours, q.value(3).toInt());
        }
    }

    for (int k = 0; k <= 10; ++k) {
        const QString code = items.value(k).toString();
        if (code.isEmpty())
            continue;
        const QMap<int, double> days = getItemDaily(k, uid);
        for (auto it = days.cbegin(); it != days.cend(); ++it)
            if (it.value() > 0)
                line(code, code, it.value(), it.key());
    }
}

QString Zudiv::readBackSql() const
{
    // item11 is datum_od; written as yyyy-MM-dd, its text order is also the order of the dates.
    return QStringLiteral("SELECT * FROM export ORDER BY item0, item11, id");
}

QString Zudiv::headerLine() const
{
    return QStringLiteral("os_cislo,ppv,obdobi,prijmeni_jmeno_titul,cislo_uc,nazev_uc,odprac_hod,odprac_min,odprac_dny,"
                          "odprac_proc,koruny,datum_od,datum_do,stredisko,nazev_str,kategorie,op");
}

QString Zudiv::lineOf(const QSqlQuery &row) const
{
    // Every value followed by a comma, the last one too.
    QString line;
    // Indexes 1 to 17 are item0 to item16, so a column added to the lambda in buildRecords() needs
    // this bound and headerLine() changed as well.
    for (int i = 1; i <= 17; ++i)
        line += row.value(i).toString() + QLatin1Char(',');
    return line;
}
