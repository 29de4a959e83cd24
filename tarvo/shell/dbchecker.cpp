/*
 * Tells whether program and database fit together and repairs a few known faults in the data. The
 * checks read the vars table, the information schema and the server's clock, and keep what they
 * read in members, so a caller can ask for the details after the verdict. The program version has
 * to be set before checkTarvoVersion, while the required database version has a default from the
 * constructor. Two repairs leave a done flag among the global settings; the collation repair looks
 * at the table itself instead.
 */
#include "dbchecker.h"

#include "componentversions.h"
#include "globalsettings.h"
#include "processglobals.h"
#include "timehelpers.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

// Both names are stored in the databases as done flags. Renaming one makes its repair run again on
// each database already repaired.
const char DBChecker::personEndFlag[] = "personEndFixed";
const char DBChecker::fundsMoveLockedFlag[] = "fundsMoveLockedFixed";

namespace {

// The flags hold a time in seconds, so a text such as "1700000000" reads as true. An empty value,
// "0" and "false" in any letter case read as false.
bool readsAsTrue(const QVariant &value)
{
    const QString text = value.toString().trimmed();
    return !text.isEmpty() && text != QLatin1String("0") && text.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

} // namespace

bool DBChecker::flagSet(const char *name)
{
    // GlobalSettings keeps one connection for the whole program, so it is pointed at this
    // checker's database before each access. It stays pointed there afterwards.
    GlobalSettings::setDatabase(m_db);
    return readsAsTrue(GlobalSettings::variableGet(QLatin1String(name)));
}

// Stores the current time rather than 1, which also records when the repair was done. If the write
// fails, the flag stays unset and the repair comes up again at a later check.
void DBChecker::setFlag(const char *name)
{
    GlobalSettings::setDatabase(m_db);
    GlobalSettings::variableSet(QLatin1String(name), QDateTime::currentSecsSinceEpoch());
}

DBChecker::DBChecker(const QSqlDatabase &db, QObject *parent) : QObject(parent), m_db(db)
{
    qDebug("DBChecker: host: %s database:%s", qPrintable(m_db.hostName()), qPrintable(m_db.databaseName()));
    // The default comes from the program's component list, with a fixed version if the list has
    // none. A caller may still replace it before checkDBVersion.
    m_requiredDbVersion = requiredVersion(QStringLiteral("TARVODB"));
    if (m_requiredDbVersion.isEmpty())
        m_requiredDbVersion = QStringLiteral("16.11.17");
}

// False has two meanings: the query gave no version, with recordedVersion() empty, or the database
// records a newer program, with the version filled in.
bool DBChecker::checkTarvoVersion()
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT name, value FROM vars WHERE name = ?"));
    q.addBindValue(QStringLiteral("ver_tarvo"));
    // Cleared before the query, so a failure cannot leave the version of an earlier call behind.
    m_recordedVersion.clear();
    if (!q.exec()) {
        qCritical("DBChecker: Check Tarvo version failed!");
        if (q.lastError().isValid())
            qCritical("%s", qPrintable(q.lastError().text()));
        return false;
    }
    bool found = false;
    while (q.next()) {
        // The server compares names by the column's collation, which may ignore letter case; this
        // test accepts the exact name alone.
        if (q.value(0).toString() != QLatin1String("ver_tarvo"))
            continue;
        m_recordedVersion = normalizeVersion(q.value(1).toString());
        found = true;
    }
    if (!found)
        return false;
    if (Tarvo::debugLevel())
        qDebug() << "DBChecker::checkTarvoVersion() vTarvo:" << m_programVersion << " mvTarvo:" << m_recordedVersion;
    // Equal versions pass. Numbers are compared because as text "9.1" would sort after "10.1".
    return versionToNumber(m_programVersion) >= versionToNumber(m_recordedVersion);
}

// Tests the other direction from checkTarvoVersion: here the database must be at least as new as
// the program requires. A missing row fails and leaves databaseVersion() empty.
bool DBChecker::checkDBVersion()
{
    QSqlQuery q(m_db);
    m_databaseVersion.clear();
    if (!q.exec(QStringLiteral("SELECT value FROM vars WHERE name ='ver_db' LIMIT 1;"))) {
        qCritical("DBChecker: Check DB version failed!");
        if (q.lastError().isValid())
            qCritical("%s", qPrintable(q.lastError().text()));
        return false;
    }
    if (!q.next())
        return false;
    m_databaseVersion = q.value(0).toString();
    if (Tarvo::debugLevel())
        qDebug() << "DBChecker::checkDBVersion() vDB:" << m_databaseVersion << " mvDB:" << m_requiredDbVersion;
    return versionToNumber(m_databaseVersion) >= versionToNumber(m_requiredDbVersion);
}

// Compares the counts of schema objects with minimums, so tables or columns added on top do not
// fail the check. A query that cannot run counts as inconsistent.
bool DBChecker::checkConsistency()
{
    auto failed = [](const QSqlQuery &q) {
        qCritical("DBChecker: Check consistency failed!");
        if (q.lastError().isValid())
            qCritical("%s", qPrintable(q.lastError().text()));
        return false;
    };
    QSqlQuery c(m_db);
    c.prepare(QStringLiteral("SELECT (SELECT COUNT(*) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ?) cols, "
                             "(SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?) tbls, "
                             "(SELECT COUNT(*) FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = ?) funs, "
                             "(SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = ?) trgs"));
    // The placeholders are positional, so the same schema name is bound once for each of the four
    // subqueries.
    for (int i = 0; i < 4; ++i)
        c.addBindValue(m_db.databaseName());
    if (!c.exec())
        return failed(c);
    if (!c.next())
        return false;
    m_cols = quint16(c.value(0).toUInt());
    m_tables = quint16(c.value(1).toUInt());
    m_routines = quint16(c.value(2).toUInt());
    m_triggers = quint16(c.value(3).toUInt());
    QSqlQuery a(m_db);
    // The number of catering types plays no part in the verdict, but the query fails without the
    // cat_types table, so the table has to exist.
    if (!a.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM admins) admins, (SELECT COUNT(*) FROM cat_types) cateringTypes")))
        return failed(a);
    if (!a.next())
        return false;
    m_admins = quint16(a.value(0).toUInt());
    m_cateringTypes = quint16(a.value(1).toUInt());
    if (Tarvo::debugLevel())
        qDebug() << "admins:" << m_admins;
    QSqlQuery u(m_db);
    // Counts whether the request column is still part of the key named uniq on atten_data. The
    // verdict wants 0: a single row is enough to fail, however good the other counts are.
    if (!u.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.KEY_COLUMN_USAGE WHERE table_schema = DATABASE() "
                               "AND constraint_name ='uniq' AND table_name='atten_data' AND column_name='request';")))
        return failed(u);
    if (!u.next())
        return false;
    m_uniqueKeyRows = u.value(0).toInt();
    if (Tarvo::debugLevel()) {
        qDebug() << "attenData_uniqRequest:" << m_uniqueKeyRows;
        qDebug("DBChecker::checkConsistency() tables: %u(%u),  columns: %u(%u),  routines: %u(%u),  triggers: %u(%u),  "
               "admins: %u(%u), unique key: %u(0)",
               unsigned(m_tables), unsigned(MinTables), unsigned(m_cols), unsigned(MinColumns), unsigned(m_routines),
               unsigned(MinRoutines), unsigned(m_triggers), unsigned(MinTriggers), unsigned(m_admins),
               unsigned(MinAdmins), unsigned(m_uniqueKeyRows));
    }
    return m_cols >= MinColumns && m_tables >= MinTables && m_routines >= MinRoutines && m_triggers >= MinTriggers
           && m_admins >= MinAdmins && m_uniqueKeyRows == 0;
}

// Gives 1 for a match, 0 for a difference and -1 when the server could not be asked.
// midnightFromTs is a function stored in the database, so its absence ends in -1 as well.
qint8 DBChecker::checkTimezone()
{
    if (Tarvo::debugLevel())
        qDebug("DBChecker::checkTimezone()");
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT UNIX_TIMESTAMP() ts, midnightFromTs(UNIX_TIMESTAMP()) mn;"))) {
        qCritical("DBChecker: Check time failed!");
        if (q.lastError().isValid())
            qCritical("%s", qPrintable(q.lastError().text()));
        return -1;
    }
    if (!q.next() || q.lastError().isValid()) {
        qCritical("%s", qPrintable(q.lastError().text()));
        return -1;
    }
    const qint32 locTs = qint32(QDateTime::currentSecsSinceEpoch());
    const qint32 locMn = qint32(tsDayStart(quint32(locTs)));
    // What is compared is the start of the day, not the time itself. Clocks at 10:00 and 10:20 of
    // the same day share their midnight and pass, while a time zone one hour off moves the
    // midnight by 3600 seconds and fails.
    const qint32 srvTs = q.value(0).toInt();
    const qint32 srvMn = q.value(1).toInt();
    // Both clocks within the first five minutes of their own day pass as well.
    const qint8 ret = locMn == srvMn || (locTs - locMn <= 300 && srvTs - srvMn <= 300) ? 1 : 0;
    if (Tarvo::debugLevel() >= 2) {
        qDebug() << "locTs:" << locTs << " srvTs:" << srvTs;
        qDebug() << "locMn:" << locMn << " srvMn:" << srvMn;
        qDebug() << "ret:" << ret;
    }
    return ret;
}

uint DBChecker::checkAndFixPersonEnd()
{
    if (Tarvo::debugLevel())
        qDebug("DBChecker::checkAndFixPersonEnd()");
    if (flagSet(personEndFlag))
        return 0;
    QSqlQuery q(m_db);
    // Moves each end to the last second of its day: midnight of that day, plus one day, minus one
    // second, so 23:59:59. The day is added as a calendar interval because a day with a clock
    // change does not have 86400 seconds. An end already at that second keeps its value.
    if (!q.exec(QStringLiteral("UPDATE people SET `end` = (UNIX_TIMESTAMP(DATE_ADD(FROM_UNIXTIME(midnightFromTs(`end`)),"
                               "INTERVAL 1 DAY)) - 1) WHERE `end` IS NOT NULL;"))) {
        qCritical("DBChecker::checkAndFixPersonEnd() - SQL ERROR: %s", qPrintable(q.lastError().text()));
        return 0;
    }
    // Qt returns -1 when the number of rows is not known; it must not turn into a huge unsigned
    // count.
    const uint changed = uint(qMax(0, q.numRowsAffected()));
    // Reached only after a successful update, even one that changed no row; after an error the
    // repair is tried again at the next check.
    setFlag(personEndFlag);
    return changed;
}

bool DBChecker::fundsMoveLocked_isFixed()
{
    const bool fixed = flagSet(fundsMoveLockedFlag);
    if (Tarvo::debugLevel())
        qDebug("DBChecker::fundsMoveLocked_isFixed(): %u", unsigned(fixed));
    return fixed;
}

// Locks the fund movements whose person and day have a locked row in atten. True means that rows
// were locked; false covers both an error and nothing to lock, and just the flag tells those two
// apart.
bool DBChecker::fix_fundsMoveLocked()
{
    if (Tarvo::debugLevel())
        qDebug("DBChecker::fix_fundsMoveLocked()");
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT fmid FROM `funds_move` fm JOIN `atten` a ON fm.day=a.date AND fm.uid=a.uid "
                               "WHERE a.lock AND !fm.locked"))) {
        qCritical("DBChecker::fix_fundsMoveLocked() - SQL ERROR: %s", qPrintable(q.lastError().text()));
        return false;
    }
    QStringList ids;
    // Each id passes through a number, so the joined list holds digits and commas only: 7 and 12
    // become IN(7,12). An id found twice by the join does no harm there.
    while (q.next())
        ids << QString::number(q.value(0).toULongLong());
    int locked = 0;
    // MySQL rejects an empty IN(), so the update is left out when nothing was found. The flag is
    // still set below, as there is nothing left to repair.
    if (!ids.isEmpty()) {
        QSqlQuery u(m_db);
        if (!u.exec(QStringLiteral("UPDATE `funds_move` SET locked=1 WHERE fmid IN(%1)").arg(ids.join(QLatin1Char(','))))) {
            // Not marked done: tried again at the next start.
            qCritical("DBChecker::fix_fundsMoveLocked() - SQL ERROR: %s", qPrintable(u.lastError().text()));
            return false;
        }
        locked = qMax(0, u.numRowsAffected());
        if (Tarvo::debugLevel())
            qDebug("DBChecker::fix_fundsMoveLocked() - fixed %i row(s)", locked);
    }
    setFlag(fundsMoveLockedFlag);
    return locked > 0;
}

// Needs no done flag, because the table's own collation shows whether the work is finished.
void DBChecker::fixTablePeopleCollation()
{
    QSqlQuery q(m_db);
    QString collation;
    if (!q.exec(QStringLiteral("SELECT table_collation FROM information_schema.tables "
                               "WHERE table_schema = DATABASE() AND table_name = 'people'"))) {
        qCritical("DBChecker::fixTablePeopleCollation() - SQL ERROR: %s", qPrintable(q.lastError().text()));
    } else if (q.next()) {
        collation = q.value(0).toString().toLower();
        if (Tarvo::debugLevel())
            qDebug() << "DBChecker::fixTablePeopleCollation() ::: table [people] table_collation = " << collation;
    }
    // Accepts the Slovak collation of any character set, so a finished table is not rebuilt at
    // each start. After a failed query the text is empty and the conversion below goes ahead.
    if (collation.endsWith(QLatin1String("_slovak_ci")))
        return;
    // The columns are converted with the table (names sort by Slovak rules); a 4-byte
    // character set, or one that could not be read, is never narrowed.
    const bool narrow = !collation.isEmpty() && !collation.startsWith(QLatin1String("utf8mb4"));
    // utf8_general_ci becomes utf8_slovak_ci, and utf8mb4_general_ci becomes utf8mb4_slovak_ci. An
    // unread collation takes the 4-byte set, which can hold everything the 3-byte one can.
    const QString target = narrow ? QStringLiteral("utf8_slovak_ci") : QStringLiteral("utf8mb4_slovak_ci");
    QSqlQuery a(m_db);
    // Character set and collation have to belong together, so both follow the same narrow switch.
    // A failure is logged and goes no further: the method returns nothing, and checkDB still
    // reports the database as good.
    if (!a.exec(QStringLiteral("ALTER TABLE people CONVERT TO CHARACTER SET %1 COLLATE %2")
                    .arg(narrow ? QStringLiteral("utf8") : QStringLiteral("utf8mb4"), target))) {
        qWarning("DBChecker::fixTablePeopleCollation() ERROR : Nepodarilo sa opraviť COLLATION tabulky [people]!");
        qCritical("DBChecker::fixTablePeopleCollation() - SQL ERROR: %s", qPrintable(a.lastError().text()));
    } else if (Tarvo::debugLevel()) {
        qDebug("DBChecker::fixTablePeopleCollation() ::: table [people] table_collation bolo opravené na '%s'.",
               qPrintable(target));
    }
}
