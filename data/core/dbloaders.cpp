/*
 * Reads groups with their shifts, interruption types, attendance rows and server settings from the
 * database, and writes imported holidays. For a group, loadGroup settles the id, fillGroup copies
 * the row through Row, and loadShifts then selects shifts by the gid and type just copied;
 * loadDayTemplate runs that last step later for a group that loadGroup returned without it. SQL
 * errors go to the log and the caller gets an empty or partial result, so an empty result can also
 * mean a failed query.
 */
#include "dbloaders.h"

#include "globaldefaults.h"
#include "globalsettings.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

namespace DBHelper {
namespace {

// Fragments that identify the maker's hosted database servers, and its hosted web host.
const char kHostedDbLabel[] = "cdb";
const char kMakerDomainWord[] = "zelvano";
const char kHostedWebHost[] = "web.tarvo.zelvano.sk";

// Column access by name; a column the table does not have reads as null.
class Row
{
public:
    // Keeps a reference to the query, not a copy: the query must outlive the Row, and values come
    // from the row the query stands on at the time of the call. The column names are taken once,
    // here.
    explicit Row(const QSqlQuery &q) : m_q(q), m_rec(q.record()) {}
    QVariant v(const char *column) const
    {
        // The null becomes 0, false or an empty text in the typed readers, so a table without one
        // of the columns still loads, with those values in its place.
        const int i = m_rec.indexOf(QLatin1String(column));
        return i < 0 ? QVariant() : m_q.value(i);
    }
    quint32 u32(const char *c) const { return v(c).toUInt(); }
    qint32 i32(const char *c) const { return v(c).toInt(); }
    quint8 u8(const char *c) const { return quint8(v(c).toUInt()); }
    qint8 i8(const char *c) const { return qint8(v(c).toInt()); }
    quint16 u16(const char *c) const { return quint16(v(c).toUInt()); }
    bool flag(const char *c) const { return v(c).toBool(); }

private:
    const QSqlQuery &m_q;
    QSqlRecord m_rec;
};

// Fills the fields from the groups row only; shiftRecords is left to loadShifts, which needs the
// gid and type set here.
void fillGroup(GroupRecord &g, const Row &r)
{
    g.gid = r.u32("gid");
    g.name = r.v("name").toString();
    g.type = r.u8("type");
    g.shifts = r.u8("shifts");
    g.flexi = r.flag("flexi");
    g.lunch_len = r.u32("lunch_len");
    g.lunchBegin = r.u32("lunchBegin");
    g.lunchEnd = r.u32("lunchEnd");
    g.voucher_val = r.u32("voucher_val");
    g.vouchers = r.u8("vouchers");
    g.voucher2_val = r.u32("voucher2_val");
    g.vouchers2 = r.u8("vouchers2");
    g.week = r.u8("week");
    g.month = r.u8("month");
    g.quarter = r.u8("quarter");
    g.annulYearly = r.u8("annulYearly");
    g.fixedLunch = r.flag("fixedLunch");
    g.lunch = r.flag("lunch");
    g.lunch_val = r.u32("lunch_val");
    g.lunch2 = r.flag("lunch2");
    g.lunch2_val = r.u32("lunch2_val");
    g.holiday = r.u32("holiday") != 0;
    g.holiday_over = r.u32("holiday_over") != 0;
    g.night = r.u8("night");
    g.night1 = r.flag("night1");
    g.night_begin = r.u32("night_begin");
    g.night_end = r.u32("night_end");
    g.wtnd = r.flag("wtnd");
    g.breakLimit = r.flag("breakLimit");
    g.days = r.u8("days");
    g.nightBreak = r.flag("nightBreak");
    g.round_entry = r.u32("round_entry");
    g.round_leave = r.u32("round_leave");
    g.round_work = r.u32("round_work");
    g.annulDaily = r.flag("annulDaily");
    g.refFund = r.flag("refFund");
    g.refFundValue = r.i32("refFundValue");
    g.refFundAllDay = r.flag("refFundAllDay");
    g.checkLess = r.i32("checkLess");
    g.checkGreat = r.i32("checkGreat");
    g.checkUnrecog = r.i32("checkUnrecog");
    g.noHolidays = r.flag("noHolidays");
    g.disOverLess = r.i32("disOverLess");
    g.disOverGreat = r.i32("disOverGreat");
    g.entrancePenalty = r.u32("entrancePenalty");
    g.autoCalc = r.flag("autoCalc");
    g.adjust_entry = r.i32("adjust_entry");
    g.adjust_leave = r.i32("adjust_leave");
    g.HAWD = r.flag("HAWD");
    g.DVOW = r.flag("DVOW");
    g.worked = r.flag("worked");
    g.annual = r.u8("annual");
    g.annual_rest = r.u8("annual_rest");
    g.bonus = r.flag("bonus");
    g.bonusBegin = r.u32("bonusBegin");
    g.bonusEnd = r.u32("bonusEnd");
    g.break2 = r.u16("break2");
    g.wta = r.flag("wta");
    g.wta_limit = r.i32("wta_limit");
    g.wta_limitAct = r.u8("wta_limitAct");
    g.disOverLessType = r.u8("disOverLessType");
    g.bonusBreak = r.u8("bonusBreak");
    g.holidayBonus = r.flag("holidayBonus");
    g.holidayIncrease = r.flag("holidayIncrease");
    g.irregularTime = r.flag("irregularTime");
    g.hwFund = r.flag("hwFund");
    g.disOverLessInterval = r.i8("disOverLessInterval");
    g.disOverLessRest = r.i8("disOverLessRest");
    g.rid = r.u32("rid");
    g.freeday_meal = r.flag("freeday_meal");
}

ShiftRecord shiftFromRow(const Row &r)
{
    ShiftRecord s;
    s.sid = r.u32("sid");
    s.gid = r.u32("gid");
    s.fond = r.u32("fond");
    s.flexi_entry = r.u32("flexi_entry");
    s.flexi_leave = r.u32("flexi_leave");
    s.fixed_entry = r.u32("fixed_entry");
    s.fixed_leave = r.u32("fixed_leave");
    s.break_len = r.u32("break_len");
    s.break_begin = r.u32("break_begin");
    s.break_end = r.u32("break_end");
    s.break_auto = r.u32("break_auto");
    s.shift = r.u8("shift");
    s.dow = r.u8("dow");
    s.calculate_meal_unit = r.flag("calculate_meal_unit");
    return s;
}

// Needs group.gid and group.type filled in. On an SQL error the map stays as it was, and the
// caller gets no sign of it but the log.
void loadShifts(const QSqlDatabase &db, GroupRecord &group)
{
    QSqlQuery s(db);
    // Type 0 takes the rows with dow 0 and other types the rows with dow above 0, so rows of the
    // other kind under the same gid are not mixed in.
    if (group.type == 0)
        s.prepare(QStringLiteral("SELECT * FROM shifts WHERE gid = ? AND dow = 0 ORDER BY shift"));
    else
        s.prepare(QStringLiteral("SELECT * FROM shifts WHERE gid = ? AND dow > 0 ORDER BY dow, shift"));
    s.addBindValue(group.gid);
    if (!s.exec()) {
        qCritical().noquote() << "DBHelper::loadGroup() ERROR:\n" << s.lastError().text();
        return;
    }
    while (s.next()) {
        const ShiftRecord shift = shiftFromRow(Row(s));
        // Lookups must build the same key, shift number before dow: shift 2 with dow 5 is stored
        // under "2_5", and shift 2 of a type 0 group under "2_0".
        group.shiftRecords.insert(QStringLiteral("%1_%2").arg(shift.shift).arg(shift.dow), shift);
    }
}

} // namespace

// Works in three steps: find the gid for a person, read the groups row, add the shifts. An error
// in the first step falls back to the person's own group, one in the second returns a group with
// default values, and one in the third a group without shifts.
GroupRecord loadGroup(quint32 id, bool byPerson, quint32 month)
{
    GroupRecord group;
    QSqlDatabase db = database();

    quint32 gid = byPerson ? 0 : id;
    if (byPerson) {
        QSqlQuery q(db);
        // With groupsPlanEnabled set, the plan row with the latest since not after the month wins:
        // rows from 202401 and 202406 give the first one for month 202405. A missing variable
        // counts as 0 and selects people.gid. Month 0 goes by the database server's clock, not
        // this computer's.
        q.prepare(QStringLiteral(
            "SELECT IF(COALESCE((SELECT CAST(v.value AS SIGNED) FROM vars v "
            "                    WHERE v.name = 'groupsPlanEnabled'), 0) <> 0, "
            "  (SELECT gp.gid FROM groups_plan gp WHERE gp.uid = :uid AND gp.since <= "
            "     IF(:month = 0, YEAR(NOW()) * 100 + MONTH(NOW()), :month) "
            "   ORDER BY gp.since DESC LIMIT 1), "
            "  (SELECT p.gid FROM people p WHERE p.uid = :uid))"));
        q.bindValue(QStringLiteral(":uid"), id);
        q.bindValue(QStringLiteral(":month"), month);
        if (q.exec()) {
            if (q.next())
                gid = q.value(0).toUInt();
        } else {
            qCritical().noquote() << "DBHelper::loadGroup [gid] ERROR:\n" << q.lastError().text();
        }
    }

    QSqlQuery q(db);
    // gid is still 0 when the plan has no row reaching back to the month (the subquery gives NULL,
    // read as 0) or when the lookup failed; the person's own people.gid then decides.
    if (byPerson && gid == 0) {
        q.prepare(QStringLiteral(
            "SELECT g.* FROM `groups` g WHERE g.gid = (SELECT p.gid FROM people p WHERE p.uid = ?)"));
        q.addBindValue(id);
    } else {
        q.prepare(QStringLiteral("SELECT g.* FROM `groups` g WHERE g.gid = ?"));
        q.addBindValue(gid);
    }
    if (!q.exec()) {
        qCritical().noquote() << "DBHelper::loadGroup [groups] ERROR:\n" << q.lastError().text();
        return group;
    }
    if (!q.next())
        return group;
    fillGroup(group, Row(q));

    if (group.shifts == 0)
        return group;
    loadShifts(db, group);
    return group;
}

void loadDayTemplate(GroupRecord &group)
{
    // The empty-map test keeps shifts that are already loaded from being read again, and gid 0
    // means that loadGroup found no group, so there is nothing to query.
    if (group.shifts == 0 && group.gid != 0 && group.shiftRecords.isEmpty())
        loadShifts(database(), group);
}

void loadInterruptAttributes(QMap<quint32, InterruptAttributes> &out)
{
    // Cleared before the query, so a failure leaves an empty map rather than the types of an
    // earlier load.
    out.clear();
    QSqlQuery q(database());
    if (!q.exec(QStringLiteral("SELECT * FROM inters"))) {
        qCritical().noquote() << "DBHelper::loadInterruptAttributes() ERROR:\n" << q.lastError().text();
        return;
    }
    while (q.next()) {
        const Row r(q);
        InterruptAttributes a;
        a.iid = r.u16("iid");
        a.work = r.flag("work");
        a.lunch = r.flag("lunch");
        a.next = r.flag("next");
        a.weekend = r.flag("weekend");
        a.saldo = r.flag("saldo");
        a.flexi = r.flag("flexi");
        a.autoentry = r.u8("autoentry");
        a.autoleave = r.u8("autoleave");
        a.autoentry_val = r.i32("autoentry_val");
        a.autoleave_val = r.i32("autoleave_val");
        a.durat = r.u8("durat");
        a.ignor = r.flag("ignor");
        a.shortcut = r.v("shortcut").toString();
        a.vouchers = r.flag("vouchers");
        a.aliasWork = r.flag("aliasWork");
        a.round = r.u32("round");
        a.noFlexi = r.flag("noFlexi");
        a.nextBreak = r.u16("nextBreak");
        a.checkDelay = r.u32("checkDelay");
        a.request = r.u16("request");
        a.ignore_shift_meal = r.flag("ignore_shift_meal");
        out.insert(r.u32("iid"), a);
    }
}

void loadRequestIIDs(QSet<quint32> &out)
{
    out.clear();
    QSqlQuery q(database());
    if (q.exec(QStringLiteral("SELECT iid FROM inters WHERE request <> 0"))) {
        while (q.next())
            out.insert(q.value(0).toUInt());
    }
    // Checked after the loop rather than in an else branch, so an error while fetching rows is
    // logged as well as one from exec; the ids read until then stay in the set.
    if (q.lastError().isValid())
        qCritical().noquote() << "DBHelper::loadRequestIIDs() ERROR:\n" << q.lastError().text();
}

QVariantMap loadAttenData(quint32 id)
{
    QVariantMap out;
    QSqlQuery q(database());
    q.prepare(QStringLiteral("SELECT id, uid, iid, `from`, duration, man, del, request, `lock`, "
                             "rounded, flags FROM atten_data WHERE id = ?"));
    q.addBindValue(id);
    if (q.exec() && q.next()) {
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i)
            out.insert(rec.fieldName(i), q.value(i));
    }
    // A failed query and a missing row both return an empty map; only the log tells them apart.
    if (q.lastError().isValid())
        qCritical().noquote() << "DBHelper::loadAttenData() ERROR:\n" << q.lastError().text();
    return out;
}

QString getIntersLegend()
{
    const QString sql = QStringLiteral("SELECT CONCAT(shortcut, ' = ', name) FROM inters ORDER BY iid");
    QSqlQuery q(database());
    if (!q.exec(sql)) {
        qCritical().noquote() << "DBHelper::getIntersLegend() SQl ERROR:" << q.lastError().text()
                              << "\nSQL:" << sql;
        return QString();
    }
    QStringList entries;
    while (q.next())
        entries << q.value(0).toString();
    // QT_TRANSLATE_NOOP only marks the texts for translation; the lookup happens in the loop
    // below, on each call, so the static table still follows a change of language.
    static const struct
    {
        const char *symbol;
        const char *name;
    } pseudo[] = {
        {"!", QT_TRANSLATE_NOOP("DBHelper", "neuznané")},
        {"~", QT_TRANSLATE_NOOP("DBHelper", "zaokrúhlenie")},
        {"!!", QT_TRANSLATE_NOOP("DBHelper", "penalizácia")},
        {"->", QT_TRANSLATE_NOOP("DBHelper", "posun")},
    };
    // Stops the build when a pseudo-interruption id is added without a legend entry. Only the
    // counts are compared, not the order or the symbols.
    static_assert(sizeof(pseudo) / sizeof(pseudo[0]) == pseudoInterruptionIds.size());
    for (const auto &p : pseudo)
        entries << QStringLiteral("%1 = %2").arg(QLatin1String(p.symbol),
                                                 QCoreApplication::translate("DBHelper", p.name));
    // Standby under the code the day rows give it (AttendanceSqlModel's).
    entries << QStringLiteral("%1 = %2").arg(QCoreApplication::translate("AttendanceSqlModel", "POH"),
                                             QCoreApplication::translate("DBHelper", "Pohotovosť"));
    return entries.join(QStringLiteral(", "));
}

// One prepared statement serves all rows and no transaction is opened here: a row that fails is
// logged and skipped while the others stay. Three rows with one rejected return 2, and an empty
// list returns 0.
int importHolidays(const QVariantList &rows)
{
    qDebug() << "DBHelper::importHolidays():" << rows;
    QSqlQuery q(database());
    if (!q.prepare(QStringLiteral(
            "INSERT INTO holidays (date, name, localName, freeDay, country) VALUES(?, ?, ?, ?, ?)"))) {
        qCritical().noquote() << "DBHelper::importHolidays() - prepare failed - Error:"
                              << q.lastError().text();
        return -1;
    }
    int inserted = 0;
    for (const QVariant &row : rows) {
        const QVariantMap m = row.toMap();
        // The service's local name is the one the program shows, in column `name`.
        q.addBindValue(m.value(QStringLiteral("date")));
        q.addBindValue(m.value(QStringLiteral("localName")));
        q.addBindValue(m.value(QStringLiteral("name")));
        q.addBindValue(m.value(QStringLiteral("freeDay")));
        q.addBindValue(m.value(QStringLiteral("country")));
        if (q.exec())
            ++inserted;
        else
            qCritical().noquote() << "DBHelper::importHolidays() - insert failed - Error:"
                                  << q.lastError().text();
    }
    return inserted;
}

QUrl webServerUrl()
{
    QSqlDatabase db = database();
    GlobalSettings::setDatabase(db);
    const QMap<QString, QVariant> server = GlobalSettings::variableGetMultiple(QStringLiteral("server."));
    QString host = server.value(QStringLiteral("server.host")).toString();
    const quint16 port = quint16(server.value(QStringLiteral("server.port")).toUInt());
    bool secure = server.value(QStringLiteral("server.ssl")).toBool();
    if (host.isEmpty())
        return QUrl();

    const bool hostedDb = host.contains(QLatin1String(kHostedDbLabel))
        && host.contains(QLatin1String(kMakerDomainWord));
    // A host setting that points at the hosted database or web server is replaced by the web host
    // and forced to https, whatever server.ssl says. The port from the settings is kept.
    if (db.isValid() && (hostedDb || host.contains(QLatin1String(kHostedWebHost)))) {
        host = QLatin1String(kHostedWebHost);
        secure = true;
    }
    QUrl url;
    const QString dbName = db.databaseName();
    // The database name becomes the path, with underscores turned into slashes: cdb_12_ab gives
    // /cdb/12/ab. The leading slash is needed because a QUrl that has a host is invalid with a
    // relative path.
    if (dbName.contains(QLatin1String("cdb_")))
        url.setPath(u'/' + QString(dbName).replace(u'_', u'/'));
    url.setHost(host);
    // Ports 80 and 443 give https with no port in the address, whatever secure holds; another
    // port, such as 8080, is written out and secure picks the scheme.
    if (port == 80 || port == 443) {
        url.setScheme(QStringLiteral("https"));
    } else {
        url.setScheme(secure ? QStringLiteral("https") : QStringLiteral("http"));
        url.setPort(port);
    }
    return url;
}

} // namespace DBHelper
