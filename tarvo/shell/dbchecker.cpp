#include "dbchecker.h"

#include "componentversions.h"
#include "processglobals.h"

#include <QDateTime>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

const char DBChecker::personEndFlag[] = "dbcheck.personEndFixed";
const char DBChecker::fundsMoveLockedFlag[] = "dbcheck.fundsMoveLockedFixed";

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

// 1: the flag is set, 0: not set, -1: the read failed.
int flagState(QSqlDatabase &db, const char *name)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT value FROM vars WHERE name = ?"));
    q.addBindValue(QLatin1String(name));
    if (!q.exec()) {
        qCritical("DBChecker::flagState() ERROR:\n%s", qPrintable(q.lastError().text()));
        return -1;
    }
    return q.next() && q.value(0).toLongLong() > 0 ? 1 : 0;
}

} // namespace

DBChecker::DBChecker(const QSqlDatabase &db, QObject *parent) : QObject(parent), m_db(db)
{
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
        qWarning("DBChecker: Check Tarvo version failed! %s", qPrintable(q.lastError().text()));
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
    return compareVersions(m_programVersion, m_tarvoVersion) >= 0;
}

bool DBChecker::checkDBVersion()
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT value FROM vars WHERE name = ?"));
    q.addBindValue(QStringLiteral("ver_db"));
    m_dbVersion.clear();
    if (!q.exec()) {
        qWarning("DBChecker: Check DB version failed! %s", qPrintable(q.lastError().text()));
        return false;
    }
    if (!q.next())
        return false;
    m_dbVersion = q.value(0).toString();
    return compareVersions(m_dbVersion, m_minDbVersion) >= 0;
}

bool DBChecker::checkConsistency()
{
    m_lastProblem.clear();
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
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT UNIX_TIMESTAMP(), midnightFromTs(UNIX_TIMESTAMP())")) || !q.next()) {
        qWarning("DBChecker::checkTimezone() - SQL ERROR: %s", qPrintable(q.lastError().text()));
        return 255;
    }
    const qint64 serverNow = q.value(0).toLongLong();
    const qint64 serverMidnight = q.value(1).toLongLong();
    const QDateTime local = QDateTime::currentDateTime();
    const qint64 localNow = local.toSecsSinceEpoch();
    const qint64 localMidnight = QDateTime(local.date(), QTime(0, 0)).toSecsSinceEpoch();
    if (serverMidnight == localMidnight)
        return 1;
    return (serverNow - serverMidnight) < 300 && (localNow - localMidnight) < 300 ? 1 : 0;
}

uint DBChecker::checkAndFixPersonEnd()
{
    const int state = flagState(m_db, personEndFlag);
    if (state != 0)
        return 0;
    // The last second of the end's day: one second before the next local midnight (26 hours
    // after the day's midnight always lies in the next day, also on clock-change days).
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("UPDATE people SET `end` = midnightFromTs(midnightFromTs(`end`) + 93600) - 1 "
                               "WHERE `end` IS NOT NULL AND `end` > 0 "
                               "AND `end` <> midnightFromTs(midnightFromTs(`end`) + 93600) - 1"))) {
        qCritical("DBChecker::checkAndFixPersonEnd() ERROR:\n%s", qPrintable(q.lastError().text()));
        return 0;
    }
    const uint changed = uint(qMax(0, q.numRowsAffected()));
    setFlag(m_db, personEndFlag);
    return changed;
}

bool DBChecker::fundsMoveLocked_isFixed()
{
    // A failed read counts as done: the repair is tried at the next start.
    return flagState(m_db, fundsMoveLockedFlag) != 0;
}

void DBChecker::fix_fundsMoveLocked()
{
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("UPDATE funds_move fm JOIN atten a ON a.uid = fm.uid AND a.`date` = fm.`day` "
                               "SET fm.locked = 1 WHERE a.`lock` <> 0 AND fm.locked = 0"))) {
        qCritical("DBChecker::fix_fundsMoveLocked() ERROR:\n%s", qPrintable(q.lastError().text()));
        return;
    }
    if (Tarvo::debugLevel())
        qDebug("DBChecker::fix_fundsMoveLocked() - fund moves locked: %d", q.numRowsAffected());
    setFlag(m_db, fundsMoveLockedFlag);
}

void DBChecker::fixTablePeopleCollation()
{
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT table_collation FROM information_schema.tables "
                               "WHERE table_schema = DATABASE() AND table_name = 'people'"))
        || !q.next()) {
        qCritical("DBChecker::fixTablePeopleCollation() ERROR:\n%s", qPrintable(q.lastError().text()));
        return;
    }
    const QString collation = q.value(0).toString().toLower();
    if (collation.endsWith(QLatin1String("_slovak_ci")))
        return;
    const QString target = collation.startsWith(QLatin1String("utf8mb4")) ? QStringLiteral("utf8mb4_slovak_ci")
                                                                          : QStringLiteral("utf8_slovak_ci");
    QSqlQuery a(m_db);
    if (!a.exec(QStringLiteral("ALTER TABLE `people` COLLATE '%1'").arg(target)))
        qCritical("DBChecker::fixTablePeopleCollation() ERROR:\n%s", qPrintable(a.lastError().text()));
    else
        qInfo("DBChecker::fixTablePeopleCollation() - people: %s -> %s", qPrintable(collation), qPrintable(target));
}
