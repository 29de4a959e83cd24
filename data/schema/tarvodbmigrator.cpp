#include "tarvodbmigrator.h"

#include "daysofrest.h"
#include "lockedpremiumwork.h"
#include "processglobals.h"
#include "sqlscript.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

using namespace Migrations;

namespace {

int g_lockTimeout = 600;

CommandPtr script(const QString &resource)
{
    return CommandPtr(new ExecuteRawSql(SqlScript::readResource(resource), resource));
}

CommandPtr sql(const QString &text)
{
    return CommandPtr(new ExecuteRawSql(text));
}

CommandPtr column(const QString &table, const Column &c)
{
    return CommandPtr(new AddColumn(table, c));
}

Column plainColumn(const QString &name, const QString &type, int attributes)
{
    Column c;
    c.name = name;
    c.sqlType = type;
    c.attributes = attributes;
    return c;
}

TarvoDbMigrator::LockWaitHook g_lockWaitHook;

const char *const lockName = "CONCAT('tarvodb_migrate_', MD5(DATABASE()))";

// 1 taken, 0 held by another session, -1 error.
int getLock(const QSqlDatabase &db, int seconds, QString *error)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT GET_LOCK(%1, ?)").arg(QLatin1String(lockName)));
    q.addBindValue(seconds);
    if (!q.exec() || !q.next()) {
        if (error)
            *error = q.lastError().text();
        qCritical().noquote() << "TarvoDbMigrator::takeLock - SQL ERROR:" << q.lastError().text();
        return -1;
    }
    return q.value(0).toInt() == 1 ? 1 : 0;
}

// Holds the server's migration lock of the database for the lifetime of the object.
class MigrationLock
{
public:
    explicit MigrationLock(const QSqlDatabase &db) : m_db(db)
    {
        const int taken = TarvoDbMigrator::takeLock(m_db, g_lockTimeout, &m_error);
        m_locked = taken == 1;
        if (taken == 0)
            m_error = QStringLiteral("another program is updating the database (lock wait timed out)");
    }
    ~MigrationLock()
    {
        if (m_locked)
            TarvoDbMigrator::releaseLock(m_db);
    }
    bool locked() const { return m_locked; }
    QString error() const { return m_error; }

private:
    QSqlDatabase m_db;
    bool m_locked = false;
    QString m_error;
};

} // namespace

int TarvoDbMigrator::lockTimeoutSeconds()
{
    return g_lockTimeout;
}

void TarvoDbMigrator::setLockTimeoutSeconds(int seconds)
{
    g_lockTimeout = seconds;
}

void TarvoDbMigrator::setLockWaitHook(const LockWaitHook &hook)
{
    g_lockWaitHook = hook;
}

int TarvoDbMigrator::takeLock(const QSqlDatabase &db, int seconds, QString *error)
{
    if (!g_lockWaitHook)
        return getLock(db, seconds, error);
    // The wait in steps of a second, so that the caller's window is not frozen for its length.
    QElapsedTimer waited;
    waited.start();
    int taken = getLock(db, 0, error);
    while (taken == 0) {
        const int elapsed = int(waited.elapsed() / 1000);
        if (elapsed >= seconds || !g_lockWaitHook(elapsed))
            break;
        taken = getLock(db, qMin(1, seconds - elapsed), error);
    }
    return taken;
}

void TarvoDbMigrator::releaseLock(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT RELEASE_LOCK(%1)").arg(QLatin1String(lockName))))
        qWarning().noquote() << "TarvoDbMigrator::releaseLock - SQL ERROR:" << q.lastError().text();
}

MigrationMap TarvoDbMigrator::buildMigrations()
{
    MigrationMap map;
    auto add = [&map](const QString &name, const QList<CommandPtr> &commands) {
        Migration m(name);
        for (const CommandPtr &c : commands)
            m.add(c);
        map.insert(name, m);
    };

    add(QStringLiteral("M20220527142836_init_TARVODB220321"),
        {script(QStringLiteral(":/sql/TARVODB.sql")), script(QStringLiteral(":/sql/TARVODB_f.sql")),
         script(QStringLiteral(":/sql/TARVODB_t_admins_perms_BINS.sql")),
         script(QStringLiteral(":/sql/TARVODB_t_groups_BINS.sql")),
         script(QStringLiteral(":/sql/TARVODB_t_people_BINS.sql")),
         script(QStringLiteral(":/sql/TARVODB_t_people_au.sql")),
         script(QStringLiteral(":/sql/TARVODB_t_inters_BINS.sql")),
         script(QStringLiteral(":/sql/TARVODB_t_AD_inters_data.sql")),
         script(QStringLiteral(":/sql/TARVODB_t_AI_inters_data.sql")),
         script(QStringLiteral(":/sql/TARVODB_t_AU_inters_data.sql"))});
    add(QStringLiteral("M20220628084350_people_collate_utf8_slovak_ci"),
        {sql(QStringLiteral("ALTER TABLE `people` COLLATE 'utf8_slovak_ci'"))});
    add(QStringLiteral("M202207131343_People_presentID"),
        {column(QStringLiteral("people"), plainColumn(QStringLiteral("presentID"), QStringLiteral("BIGINT"),
                                                      Column::Nullable))});
    add(QStringLiteral("M202207131623_Change_inters_data_Triggers"),
        {script(QStringLiteral(":/sql/TARVODB_t_AD_inters_data-M202207131623.sql")),
         script(QStringLiteral(":/sql/TARVODB_t_AI_inters_data-M202207131623.sql")),
         script(QStringLiteral(":/sql/TARVODB_t_AU_inters_data-M202207131623.sql"))});
    add(QStringLiteral("M202207131650_change_function_getPresent"),
        {script(QStringLiteral(":/sql/TARVODB_f_getPresent.sql"))});
    add(QStringLiteral("M202207141116_people_fill_presentID"),
        {sql(QStringLiteral("UPDATE people SET present = getPresent(people.uid), presentID = (SELECT id FROM "
                            "inters_data id WHERE id.uid = people.uid AND !id.del AND id.date <= "
                            "UNIX_TIMESTAMP() +900 ORDER BY id.date DESC LIMIT 1) WHERE presentID IS NULL"))});
    add(QStringLiteral("M20220727090600_shifts_calculate_meal_unit"),
        {column(QStringLiteral("shifts"), Column::boolean(QStringLiteral("calculate_meal_unit"), true))});
    add(QStringLiteral("M20220727091500_inters_ignore_shift_meal"),
        {column(QStringLiteral("inters"), Column::boolean(QStringLiteral("ignore_shift_meal"), false))});
    add(QStringLiteral("M20220916115500_groups_freeday_meal"),
        {column(QStringLiteral("groups"), Column::boolean(QStringLiteral("freeday_meal"), false))});
    add(QStringLiteral("M20220923144300_create_function_getPresentID"),
        {script(QStringLiteral(":/sql/TARVODB_f_getPresentID.sql"))});
    add(QStringLiteral("M20220923144400_Change_inters_data_Triggers"),
        {script(QStringLiteral(":/sql/TARVODB_t_AD_inters_data-M20220923144400.sql")),
         script(QStringLiteral(":/sql/TARVODB_t_AI_inters_data-M20220923144400.sql")),
         script(QStringLiteral(":/sql/TARVODB_t_AU_inters_data-M20220923144400.sql"))});
    add(QStringLiteral("M20220923151200_update_present_on_people"),
        {sql(QStringLiteral("UPDATE people SET present = getPresent(uid), presentID = getPresentID(uid) WHERE status;"))});
    add(QStringLiteral("M202305051336_inters_data_calculatedPresent"),
        {column(QStringLiteral("inters_data"), plainColumn(QStringLiteral("calculatedPresent"),
                                                           QStringLiteral("BIGINT"), Column::Nullable))});
    add(QStringLiteral("M202305051337_inters_data_fill_calculatedPresent"),
        {sql(QStringLiteral("UPDATE inters_data SET calculatedPresent = created WHERE calculatedPresent IS NULL"))});
    add(QStringLiteral("M202305051338_Change_inters_data_Triggers"),
        {script(QStringLiteral(":/sql/TARVODB_t_AD_inters_data-M20230505133800.sql")),
         script(QStringLiteral(":/sql/TARVODB_t_AI_inters_data-M20230505133800.sql")),
         script(QStringLiteral(":/sql/TARVODB_t_AU_inters_data-M20230505133800.sql"))});
    add(QStringLiteral("M202305051640_add_BEFORE_inters_data_triggers"),
        {script(QStringLiteral(":/sql/TARVODB_t_BI_inters_data.sql")),
         script(QStringLiteral(":/sql/TARVODB_t_BU_inters_data.sql"))});
    add(QStringLiteral("M202309011330_admins_token"),
        {column(QStringLiteral("admins"), plainColumn(QStringLiteral("apiToken"), QStringLiteral("VARCHAR(255)"),
                                                      Column::Nullable | Column::Unique))});
    add(QStringLiteral("M202403060945_ignore_time_shift"),
        {column(QStringLiteral("groups"), Column::boolean(QStringLiteral("ignoreTimeShift"), false))});
    // Face rows are stored before their image is known (databases made by an earlier creation
    // script refused them).
    add(QStringLiteral("M202612161200_faces_data_nullable"),
        {sql(QStringLiteral("ALTER TABLE `faces` MODIFY `data` BLOB NULL DEFAULT NULL"))});
    // The people trigger's terminal queue without a temporary table (which emptied the
    // connection's routine cache on every change of a balance).
    add(QStringLiteral("M202612170900_updateTermsSync_without_temporary_table"),
        {script(QStringLiteral(":/sql/TARVODB_f_updateTermsSync-M202612170900.sql"))});
    // The catering order server marks an item with the id of the send time it went out for.
    add(QStringLiteral("M202612172200_cat_orderables_sent_int"),
        {sql(QStringLiteral("ALTER TABLE `cat_orderables` MODIFY `sent` INT(10) UNSIGNED NULL DEFAULT 0"))});
    // The home screen reads its days to check through this index instead of every calculated day.
    add(QStringLiteral("M202612180130_atten_checked_ok"),
        {sql(QStringLiteral("ALTER TABLE `atten` ADD INDEX `checked_ok` (`checked`, `ok`)"))});
    // The fund balances print finds each person's latest balances per fund in this index alone.
    add(QStringLiteral("M202612180400_funds_status_uid_fid_month"),
        {sql(QStringLiteral("ALTER TABLE `funds_status` ADD INDEX `uid_fid_month` (`uid`, `fid`, `month`, `value`)"))});
    // The seed's days of rest that the amended law took away leave the open months; the ones in
    // locked months stay and are logged for the administrators.
    add(QLatin1String(DaysOfRest::migrationName),
        {sql(DaysOfRest::logTableSql()), CommandPtr(new DaysOfRest::AmendCommand)});
    // The tables' own comments, as the schema names them.
    add(QStringLiteral("M202612311400_table_comments"),
        {sql(QStringLiteral("ALTER TABLE `groups` COMMENT = 'workgroups (departments)'")),
         sql(QStringLiteral("ALTER TABLE `departs` COMMENT = 'departments'")),
         sql(QStringLiteral("ALTER TABLE `sections` COMMENT = 'sections of branches'")),
         sql(QStringLiteral("ALTER TABLE `zones` COMMENT = 'timezones (access)'")),
         sql(QStringLiteral("ALTER TABLE `emails` COMMENT = 'E-mail queue'")),
         sql(QStringLiteral("ALTER TABLE `emails` MODIFY `mid` INT(10) UNSIGNED NOT NULL AUTO_INCREMENT COMMENT 'mail ID'")),
         sql(QStringLiteral("ALTER TABLE `people_pam` COMMENT = 'priradenie zamestnancov k exportom do PaM'"))});
    // The calculation stores each day's holiday, Saturday and Sunday hours by calendar day where
    // they differ from its work (NULL: the day's work), for the month record and the exports: by
    // the day's work a night shift's premium hours went to the day it was booked to.
    add(QStringLiteral("M202701011300_atten_premiumWork"),
        {column(QStringLiteral("atten"), plainColumn(QStringLiteral("premiumWork"), QStringLiteral("INT"),
                                                     Column::Nullable | Column::Unsigned)),
         // Days calculated before have none: the people with work past a midnight that ends on a
         // day not locked are calculated again from the day the work is booked on (the mark is
         // the midnight before it, as every writer sets it; work before the employment is not
         // the person's). The mark was once a moment two days early, also before the begin.
         sql(QStringLiteral(
             "UPDATE people p JOIN (SELECT d.uid, MIN(IF(d.flags & 2, midnightFromTs(midnightFromTs(d.`from`) - 1), "
             "midnightFromTs(d.`from`))) first FROM atten_data d JOIN inters i ON i.iid = d.iid AND i.work = 1 JOIN "
             "people e ON e.uid = d.uid WHERE d.del = 0 AND d.duration > 0 AND (d.flags & 2 OR "
             "DATE(FROM_UNIXTIME(d.`from`)) <> DATE(FROM_UNIXTIME(d.`from` + d.duration - 1))) AND (e.`begin` IS NULL "
             "OR d.`from` >= e.`begin`) AND NOT EXISTS (SELECT 1 FROM atten a WHERE a.uid = d.uid AND a.`lock` <> 0 AND "
             "a.`date` = midnightFromTs(d.`from` + d.duration - 1)) GROUP BY d.uid) n ON n.uid = p.uid "
             "SET p.lastCalc = midnightFromTs(n.first - 1) WHERE p.lastCalc > midnightFromTs(n.first - 1)"))});
    // A withdrawn day of rest kept for the people whose month is locked is a holiday for them
    // alone: its row is marked, everyone else's days of it become ordinary days again.
    add(QLatin1String(DaysOfRest::perPersonMigrationName),
        {column(QStringLiteral("holidays"), Column::boolean(QStringLiteral("withdrawn"), false)),
         CommandPtr(new DaysOfRest::AmendCommand)});
    // The plan row an approved request wrote names the request, so that denying or cancelling it
    // removes the row again (it stayed planned and the absence was calculated); any other change
    // of the row's plan makes it the row of its writer.
    add(QStringLiteral("M202701021200_plan_request"),
        {column(QStringLiteral("plan"), plainColumn(QStringLiteral("request"), QStringLiteral("INT"), Column::Nullable | Column::Unsigned)),
         sql(QStringLiteral("DROP TRIGGER IF EXISTS `t_BU_plan`")),
         sql(QStringLiteral("DELIMITER $$\nCREATE TRIGGER `t_BU_plan` BEFORE UPDATE ON `plan` FOR EACH ROW "
                            "IF NEW.request <=> OLD.request AND NOT (NEW.fond <=> OLD.fond AND NEW.shift <=> OLD.shift "
                            "AND NEW.flexi_entry <=> OLD.flexi_entry AND NEW.fixed_entry <=> OLD.fixed_entry "
                            "AND NEW.fixed_leave <=> OLD.fixed_leave AND NEW.flexi_leave <=> OLD.flexi_leave "
                            "AND NEW.del <=> OLD.del) THEN SET NEW.request = NULL; END IF$$\nDELIMITER ;"))});
    // Locked days are not calculated again: their hours come from their own stored rows where
    // their month record counted those (left NULL, a locked month exported the whole night on the
    // day it began and nothing on the next). Apart from the column's migration, which databases
    // have run without it.
    add(QLatin1String(LockedPremiumWork::migrationName),
        {sql(DaysOfRest::logTableSql()), CommandPtr(new LockedPremiumWork::FillCommand)});
    return map;
}

QSharedPointer<Context> TarvoDbMigrator::prepareManager(const QSqlDatabase &db)
{
    QSharedPointer<Context> context(new Context(buildMigrations(), db, QLatin1String(trackerTable)));
    if (Tarvo::debugLevel())
        qDebug() << "TarvoDbMigrator::migrate() - contextBuilder prepared";
    if (!context->prepare())
        return {};
    if (Tarvo::debugLevel())
        qDebug() << "TarvoDbMigrator::migrate() - context prepared";
    return context;
}

bool TarvoDbMigrator::migrate(const QSqlDatabase &handle, QStringList *applied, QString *error)
{
    QSqlDatabase db = handle;
    if (Tarvo::debugLevel())
        qDebug() << "TarvoDbMigrator::migrate()";
    if (applied)
        applied->clear();
    if (!db.isValid()) {
        qWarning() << "TarvoDbMigrator - invalid database!";
        if (error)
            *error = QStringLiteral("invalid database");
        return false;
    }
    if (!db.isOpen() && !db.open()) {
        qWarning("TarvoDbMigrator - can't open database! Error: %s", qPrintable(db.lastError().text()));
        if (error)
            *error = db.lastError().text();
        return false;
    }
    QSharedPointer<Context> context = prepareManager(db);
    if (!context) {
        if (error)
            *error = QStringLiteral("the migration tracker cannot be prepared");
        return false;
    }
    if (Tarvo::debugLevel())
        qDebug() << "TarvoDbMigrator::migrate() - manager prepared";
    if (context->unappliedMigrations().isEmpty() && !context->appliedMigrations().isEmpty())
        return true;

    // Two programs starting at once must not run the same migrations side by side.
    MigrationLock lock(db);
    if (!lock.locked()) {
        qCritical().noquote() << "TarvoDbMigrator::migrate - lock failed:" << lock.error();
        if (error)
            *error = lock.error();
        return false;
    }
    const bool ok = context->applyAll();
    if (applied)
        *applied = context->appliedInThisRun();
    if (!ok && error)
        *error = context->lastError();
    return ok;
}

int TarvoDbMigrator::pendingMigrationCount(const QSqlDatabase &db)
{
    QSharedPointer<Context> context = prepareManager(db);
    if (!context)
        return -1;
    // An unreadable tracker is an error, not "nothing pending": the start would go on unmigrated.
    bool ok = false;
    const QStringList pending = context->unappliedMigrations(&ok);
    return ok ? int(pending.size()) : -1;
}

QString TarvoDbMigrator::lastAppliedMigration(const QSqlDatabase &db)
{
    QSharedPointer<Context> context = prepareManager(db);
    if (!context)
        return QString();
    return context->lastAppliedMigration();
}
