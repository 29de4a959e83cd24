#include "dbchecker.h"

#include "componentversions.h"
#include "processglobals.h"

#include <QDateTime>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

const char DBChecker::personEndFlag[] = "personEndFixed";
const char DBChecker::fundsMoveLockedFlag[] = "fundsMoveLockedFixed";

namespace {

bool setFlag(QSqlDatabase &db, const char *name)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO vars (name, value) VALUES(?, ?) ON DUPLICATE KEY UPDATE value = VALUES(value)"));
    q.addBindValue(QLatin1String(name));
    q.addBindValue(QDateTime::currentSecsSinceEpoch());
    if (!q.exec()) {
        qCritical("DBChecker::setFlag() ERROR:\n%s", qPrintable(q.lastError().text()));
        return false;
    }
    return true;
}

bool readsAsTrue(const QVariant &value)
{
    const QString text = value.toString().trimmed();
    return !text.isEmpty() && text != QLatin1String("0") && text.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

// 1: the flag is set (under its name or the older "dbcheck." one), 0: not set, -1: the read failed.
int flagState(QSqlDatabase &db, const char *name)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT value FROM vars WHERE name IN (?, ?)"));
    q.addBindValue(QLatin1String(name));
    q.addBindValue(QStringLiteral("dbcheck.") + QLatin1String(name));
    if (!q.exec()) {
        qCritical("DBChecker::flagState() ERROR:\n%s", qPrintable(q.lastError().text()));
        return -1;
    }
    while (q.next())
        if (readsAsTrue(q.value(0)))
            return 1;
    return 0;
}

} // namespace

DBChecker::DBChecker(const QSqlDatabase &db, QObject *parent) : QObject(parent), m_db(db)
{
    qDebug("DBChecker: host: %s database:%s", qPrintable(m_db.hostName()), qPrintable(m_db.databaseName()));
    m_minDbVersion = requiredVersion(QStringLiteral("TARVODB"));
    if (m_minDbVersion.isEmpty())
        m_minDbVersion = QStringLiteral("16.11.17");
}

bool DBChecker::checkTarvoVersion()
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT name, value FROM vars WHERE name IN (?, ?)"));
    q.addBindValue(QStringLiteral("ver_tarvo"));
    q.addBindValue(QStringLiteral("tarvoVid"));
    m_tarvoVersion.clear();
    m_tarvoVid = 0;
    if (!q.exec()) {
        qCritical("DBChecker: Check Tarvo version failed!");
        if (q.lastError().isValid())
            qCritical("%s", qPrintable(q.lastError().text()));
        return false;
    }
    int rows = 0;
    while (q.next()) {
        ++rows;
        if (q.value(0).toString() == QLatin1String("ver_tarvo"))
            m_tarvoVersion = normalizeVersion(q.value(1).toString());
        else
            m_tarvoVid = q.value(1).toUInt();
    }
    if (rows == 0)
        return false;
    if (Tarvo::debugLevel())
        qDebug() << "DBChecker::checkTarvoVersion() vTarvo:" << m_programVersion << " mvTarvo:" << m_tarvoVersion;
    return compareVersions(m_programVersion, m_tarvoVersion) >= 0;
}

bool DBChecker::checkDBVersion()
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT value FROM vars WHERE name = ?"));
    q.addBindValue(QStringLiteral("ver_db"));
    m_dbVersion.clear();
    if (!q.exec()) {
        qCritical("DBChecker: Check DB version failed!");
        if (q.lastError().isValid())
            qCritical("%s", qPrintable(q.lastError().text()));
        return false;
    }
    if (!q.next())
        return false;
    m_dbVersion = q.value(0).toString();
    if (Tarvo::debugLevel())
        qDebug() << "DBChecker::checkDBVersion() vDB:" << m_dbVersion << " mvDB:" << m_minDbVersion;
    return compareVersions(m_dbVersion, m_minDbVersion) >= 0;
}

bool DBChecker::checkConsistency()
{
    m_lastProblem.clear();
    auto failed = [this](const QSqlQuery &q) {
        m_lastProblem = q.lastError().text();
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
    if (!a.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM admins) admins, (SELECT COUNT(*) FROM cat_types) cateringTypes")))
        return failed(a);
    if (!a.next())
        return false;
    m_admins = quint16(a.value(0).toUInt());
    m_cateringTypes = quint16(a.value(1).toUInt());
    if (Tarvo::debugLevel())
        qDebug() << "admins:" << m_admins;
    QSqlQuery u(m_db);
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
    if (m_cols < MinColumns || m_tables < MinTables || m_routines < MinRoutines || m_triggers < MinTriggers
        || m_admins < MinAdmins || m_uniqueKeyRows != 0) {
        m_lastProblem = QStringLiteral("tables: %1, columns: %2, routines: %3, triggers: %4, admins: %5, unique key: %6")
                            .arg(m_tables).arg(m_cols).arg(m_routines).arg(m_triggers).arg(m_admins).arg(m_uniqueKeyRows);
        qWarning("DBChecker::checkConsistency() - %s", qPrintable(m_lastProblem));
        return false;
    }
    auto names = [this](const QString &sql, QSet<QString> *out) {
        QSqlQuery q(m_db);
        if (!q.exec(sql)) {
            m_lastProblem = q.lastError().text();
            return false;
        }
        while (q.next())
            out->insert(q.value(0).toString().toLower());
        return true;
    };
    QSet<QString> tables;
    QSet<QString> routines;
    if (!names(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = DATABASE()"), &tables)
        || !names(QStringLiteral("SELECT routine_name FROM information_schema.routines WHERE routine_schema = DATABASE()"),
                  &routines)) {
        qWarning("DBChecker::checkConsistency() - SQL ERROR: %s", qPrintable(m_lastProblem));
        return false;
    }
    static const char *const requiredTables[] = {"admins", "people", "groups", "shifts", "atten", "atten_data",
                                                 "atten_month", "inters", "inters_data", "holidays", "funds",
                                                 "funds_move", "funds_status", "plan", "vars"};
    for (const char *t : requiredTables) {
        if (!tables.contains(QLatin1String(t))) {
            m_lastProblem = QStringLiteral("table %1 is missing").arg(QLatin1String(t));
            qWarning("DBChecker::checkConsistency() - %s", qPrintable(m_lastProblem));
            return false;
        }
    }
    static const char *const requiredRoutines[] = {"midnightfromts", "getsaldo", "getcurrentgid"};
    for (const char *r : requiredRoutines) {
        if (!routines.contains(QLatin1String(r))) {
            m_lastProblem = QStringLiteral("routine %1 is missing").arg(QLatin1String(r));
            qWarning("DBChecker::checkConsistency() - %s", qPrintable(m_lastProblem));
            return false;
        }
    }
    // The day records are unique per person and day: every calculation relies on it.
    QSqlQuery k(m_db);
    if (!k.exec(QStringLiteral("SELECT index_name FROM information_schema.statistics WHERE table_schema = DATABASE() "
                               "AND table_name = 'atten' AND non_unique = 0 "
                               "GROUP BY index_name HAVING GROUP_CONCAT(column_name ORDER BY seq_in_index) = 'uid,date'"))
        || !k.next()) {
        m_lastProblem = k.lastError().isValid() ? k.lastError().text() : QStringLiteral("unique key atten(uid, date) is missing");
        qWarning("DBChecker::checkConsistency() - %s", qPrintable(m_lastProblem));
        return false;
    }
    QSqlQuery r(m_db);
    if (!r.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM vars WHERE name = 'ver_db'), (SELECT COUNT(*) FROM admins)"))
        || !r.next() || r.value(0).toInt() < 1 || r.value(1).toInt() < 1) {
        m_lastProblem = r.lastError().isValid() ? r.lastError().text() : QStringLiteral("required rows are missing");
        qWarning("DBChecker::checkConsistency() - %s", qPrintable(m_lastProblem));
        return false;
    }
    return true;
}

quint8 DBChecker::checkTimezone()
{
    if (Tarvo::debugLevel())
        qDebug("DBChecker::checkTimezone()");
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT UNIX_TIMESTAMP() ts, midnightFromTs(UNIX_TIMESTAMP()) mn")) || !q.next()) {
        qCritical("DBChecker: Check time failed!");
        if (q.lastError().isValid())
            qCritical("%s", qPrintable(q.lastError().text()));
        return 255;
    }
    const qint64 serverNow = q.value(0).toLongLong();
    const qint64 serverMidnight = q.value(1).toLongLong();
    const QDateTime local = QDateTime::currentDateTime();
    const qint64 localNow = local.toSecsSinceEpoch();
    const qint64 localMidnight = QDateTime(local.date(), QTime(0, 0)).toSecsSinceEpoch();
    // Both clocks within the first five minutes of their own day pass as well.
    const quint8 ret = serverMidnight == localMidnight
                               || ((serverNow - serverMidnight) <= 300 && (localNow - localMidnight) <= 300)
                           ? 1
                           : 0;
    if (Tarvo::debugLevel() >= 2) {
        qDebug() << "locTs:" << localNow << " srvTs:" << serverNow;
        qDebug() << "locMn:" << localMidnight << " srvMn:" << serverMidnight;
        qDebug() << "ret:" << ret;
    }
    return ret;
}

uint DBChecker::checkAndFixPersonEnd()
{
    if (Tarvo::debugLevel())
        qDebug("DBChecker::checkAndFixPersonEnd()");
    const int state = flagState(m_db, personEndFlag);
    if (state != 0)
        return 0;
    // The last second of the end's day: one second before the next local midnight (26 hours
    // after the day's midnight always lies in the next day, also on clock-change days).
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("UPDATE people SET `end` = midnightFromTs(midnightFromTs(`end`) + 93600) - 1 "
                               "WHERE `end` IS NOT NULL AND `end` > 0 "
                               "AND `end` <> midnightFromTs(midnightFromTs(`end`) + 93600) - 1"))) {
        qCritical("DBChecker::checkAndFixPersonEnd() - SQL ERROR: %s", qPrintable(q.lastError().text()));
        return 0;
    }
    const uint changed = uint(qMax(0, q.numRowsAffected()));
    setFlag(m_db, personEndFlag);
    return changed;
}

bool DBChecker::fundsMoveLocked_isFixed()
{
    // A failed read counts as done: the repair is tried at the next start.
    const int state = flagState(m_db, fundsMoveLockedFlag);
    if (Tarvo::debugLevel())
        qDebug("DBChecker::fundsMoveLocked_isFixed(): %u", unsigned(state > 0));
    return state != 0;
}

bool DBChecker::fix_fundsMoveLocked()
{
    if (Tarvo::debugLevel())
        qDebug("DBChecker::fix_fundsMoveLocked()");
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("UPDATE funds_move fm JOIN atten a ON a.uid = fm.uid AND a.`date` = fm.`day` "
                               "SET fm.locked = 1 WHERE a.`lock` <> 0 AND fm.locked = 0"))) {
        qCritical("DBChecker::fix_fundsMoveLocked() - SQL ERROR: %s", qPrintable(q.lastError().text()));
        return false;
    }
    const int locked = qMax(0, q.numRowsAffected());
    if (Tarvo::debugLevel())
        qDebug("DBChecker::fix_fundsMoveLocked() - fixed %i row(s)", locked);
    setFlag(m_db, fundsMoveLockedFlag);
    return locked > 0;
}

void DBChecker::fixTablePeopleCollation()
{
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT table_collation FROM information_schema.tables "
                               "WHERE table_schema = DATABASE() AND table_name = 'people'"))
        || !q.next()) {
        qCritical("DBChecker::fixTablePeopleCollation() - SQL ERROR: %s", qPrintable(q.lastError().text()));
        return;
    }
    const QString collation = q.value(0).toString().toLower();
    if (Tarvo::debugLevel())
        qDebug() << "DBChecker::fixTablePeopleCollation() ::: table [people] table_collation = " << collation;
    if (collation.endsWith(QLatin1String("_slovak_ci")))
        return;
    // The columns are converted with the table (names sort by Slovak rules); a 4-byte
    // character set stays one.
    const bool wide = collation.startsWith(QLatin1String("utf8mb4"));
    const QString target = wide ? QStringLiteral("utf8mb4_slovak_ci") : QStringLiteral("utf8_slovak_ci");
    QSqlQuery a(m_db);
    if (!a.exec(QStringLiteral("ALTER TABLE `people` CONVERT TO CHARACTER SET %1 COLLATE %2")
                    .arg(wide ? QStringLiteral("utf8mb4") : QStringLiteral("utf8"), target))) {
        qWarning("DBChecker::fixTablePeopleCollation() ERROR : Nepodarilo sa opraviť COLLATION tabulky [people]!");
        qCritical("DBChecker::fixTablePeopleCollation() - SQL ERROR: %s", qPrintable(a.lastError().text()));
    } else {
        qInfo("DBChecker::fixTablePeopleCollation() ::: table [people] table_collation bolo opravené na '%s'.",
              qPrintable(target));
    }
}
