/*
 * Writes the comma-separated Zudiv records and holds item helpers that other code can use through
 * the header. prepare fills the period text and two name maps and adds the header line;
 * exportPerson needs them for each person, writing the interruptions first and asking for the nine
 * items after. Interruptions and items both end in record, which fixes the field order. The
 * queries share x.query, so one result must be read to its end before the next is run.
 */
#include "zudivexport.h"

#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"
#include "pamtargets.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QtDebug>

namespace ZudivExport {

using ItemValues::Item;

namespace {

// Indexed by key code, so the order must match the table in item. The macro only marks the texts
// for translation; items translates them when it writes, in the language then set.
const char *const ItemNames[] = {
    QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "Záporný denný rozdiel (Absencia)"),
    QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "Práca v sobotu"),
    QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "Práca v nedeľu"),
    QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "Práca v noci"),
    QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "Kladný denný rozdiel (Nadčas 25%)"),
    QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "Kladný denný rozdiel (Nadčas 0-100%)"),
    QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "Práca vo sviatok"),
    QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "Práca na II. zmene"),
    QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "Pohotovosť"),
};

QString quoted(DeprecatedPamExportsExec &x, const QString &value)
{
    return QLatin1Char('"') + x.field(value) + QLatin1Char('"');
}

// Takes the amount in hours and writes it twice, as hours and as minutes: 7.5 hours also give 450
// minutes. The day stands as both start and end date, so a record covers one day.
QString record(DeprecatedPamExportsExec &x, const QString &pid, const QString &period, const QString &name,
               const QString &code, const QString &codeName, double hours, qint64 day, int gid, const QString &group)
{
    const QString d = ItemValues::day(day, QStringLiteral("yyyy-MM-dd"));
    return QStringList{quoted(x, pid),
                       QStringLiteral("0"),
                       quoted(x, period),
                       quoted(x, name),
                       quoted(x, code),
                       quoted(x, codeName),
                       ItemValues::fixed2(hours),
                       ItemValues::fixed2(hours * 60),
                       QString(),
                       QString(),
                       QString(),
                       d,
                       d,
                       quoted(x, QString::number(gid)),
                       quoted(x, group),
                       QString(),
                       QString(),
                       QString()}
        .join(QLatin1Char(','));
}

} // namespace

const Item &item(int keyCode)
{
    static const Item items[] = {
        {"diff < 0", "diff", Item::Absolute},
        {"dow = 6", "work", Item::Premium},
        {"dow = 7", "work", Item::Premium},
        {"night > 0", "night"},
        {"diff > 0", "diff"},
        {"diff > 0", "diff"},
        {"hid > 0", "work", Item::Premium},
        {"shift = 2 AND work > 0", "work"},
        {"readBegin > 0", nullptr, Item::Standby},
    };
    // A key code outside the table is moved to the nearest end, -1 to 0 and 12 to 8, so the
    // reference is valid for every input. items refuses such codes earlier.
    return items[qBound(0, keyCode, 8)];
}

double itemHours(DeprecatedPamExportsExec &x, const Item &item)
{
    return ItemValues::hoursOf(x, item);
}

// Leaves out NULL parts but keeps empty ones, which still add their blank; trimmed removes it only
// at the two ends.
QString fullName(const QVariant &surname, const QVariant &name, const QVariant &title, const QVariant &title2)
{
    QStringList parts;
    for (const QVariant &v : {surname, name, title, title2})
        if (!v.isNull())
            parts << v.toString();
    return parts.join(QLatin1Char(' ')).trimmed();
}

// Fills but never cuts: "17" becomes "0017", while "12345" stays as it is.
QString paddedId(const QString &pid)
{
    return pid.rightJustified(4, QLatin1Char('0'));
}

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, int gid, const QString &fullname,
           const QString &strPeri, const QString &strPid, const QString &strGroups)
{
    if (keyCode < 0 || keyCode > 8)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Zudiv"), keyCode)).toString();
    if (code.isEmpty() || !ItemValues::selectItem(x, item(keyCode), selUid))
        return;
    const QString codeName = QCoreApplication::translate("DeprecatedPamExportsExec", ItemNames[keyCode]);
    while (x.query.next())
        x.exportList << record(x, strPid, strPeri, fullname, code, codeName, itemHours(x, item(keyCode)),
                               x.query.value(1).toLongLong(), gid, strGroups);
}

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Zudiv"), QStringLiteral("ZUDIV Software"))
{
    // Text fields are quoted without an escape: only a quote can end one early (a comma inside
    // the quotes is part of the field).
    x.separator = QStringLiteral("\"");
}

QString Writer::fileName() const
{
    return QStringLiteral("dochadzka_%1_%2.txt").arg(x.periodYear, monthText);
}

void Writer::prepare()
{
    m_period = x.periodYear + monthText;
    x.exportList << QStringLiteral("os_cislo,ppv,obdobi,prijmeni_jmeno_titul,cislo_uc,nazev_uc,odprac_hod,odprac_min,"
                                   "odprac_dny,odprac_proc,koruny,datum_od,datum_do,stredisko,nazev_str,kategorie,op");
    // If a name query fails, its map stays empty and the records go out with an empty name there
    // instead of stopping the export.
    if (x.exec(QStringLiteral("SELECT iid, name FROM inters")))
        while (x.query.next())
            m_interNames.insert(x.query.value(0).toInt(), x.query.value(1).toString());
    if (x.exec(QStringLiteral("SELECT gid, name FROM `groups`")))
        while (x.query.next())
            m_groupNames.insert(x.query.value(0).toInt(), x.query.value(1).toString());
}

void Writer::exportPerson(int uid)
{
    const QString pid = paddedId(payrollId(uid));
    QString name;
    int gid = 0;
    QString group;
    // The LEFT JOIN keeps rows without a matching person; they get an empty name and group id 0.
    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT ad.iid, ad.from, ad.duration, p.surname, p.name, p.title, p.title2, p.gid FROM "
                                                       "atten_data ad LEFT JOIN people p ON p.uid = ad.uid WHERE %1 AND ad.del = 0 AND %UID")
                                            .arg(periodCondition(QStringLiteral("ad.from"))),
                                     QStringLiteral("ad.uid"), uid, QStringLiteral("ad.from"))) {
        qWarning().noquote() << x.query.lastError().text();
    } else {
        while (x.query.next()) {
            // Set before the row is checked, because the item calls below need the name and group
            // even if every row of the person is skipped.
            name = fullName(x.query.value(3), x.query.value(4), x.query.value(5), x.query.value(6));
            gid = x.query.value(7).toInt();
            group = m_groupNames.value(gid);
            const int iid = x.query.value(0).toInt();
            const QString code = interCode(iid);
            // A work row of a day the month counts no work for gives nothing.
            if (code.isEmpty() || !x.counted(uid, uint(iid), x.query.value(1).toLongLong()))
                continue;
            // Seconds to hours: 27000 gives 7.5.
            x.exportList << record(x, pid, m_period, name, code, m_interNames.value(iid),
                                   x.query.value(2).toDouble() / 3600.0, x.query.value(1).toLongLong(), gid, group);
        }
    }
    for (int keyCode = 0; keyCode <= 8; ++keyCode)
        x.getZudivIpseCode(keyCode, uid, gid, name, m_period, pid, group);
}

} // namespace ZudivExport
