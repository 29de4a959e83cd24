#include "daysofrest.h"

#include "heldholidays.h"
#include "sqlretry.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QtDebug>

#include <algorithm>

namespace DaysOfRest {

namespace {

const char *const constitution = "Deň ústavy Slovenskej republiky";
const char *const freedom = "Deň boja za slobodu a demokraciu";
const char *const victory = "Deň víťazstva nad fašizmom";
const char *const ourLady = "Sedembolestná Panna Mária";

struct Row
{
    qint64 date;
    const char *name;
};

// As the old seed wrote them: local midnights of Europe/Bratislava.
const Row withdrawn[] = {
    {1725141600, constitution}, // 2024-09-01
    {1756677600, constitution}, // 2025-09-01
    {1763334000, freedom},      // 2025-11-17
    {1778191200, victory},      // 2026-05-08
    {1788213600, constitution}, // 2026-09-01
    {1789423200, ourLady},      // 2026-09-15
    {1794870000, freedom},      // 2026-11-17
    {1819749600, constitution}, // 2027-09-01
    {1826406000, freedom},      // 2027-11-17
    {1851372000, constitution}, // 2028-09-01
    {1858028400, freedom},      // 2028-11-17
    {1882908000, constitution}, // 2029-09-01
    {1889564400, freedom},      // 2029-11-17
    {1914444000, constitution}, // 2030-09-01
    {1921100400, freedom},      // 2030-11-17
    {1945980000, constitution}, // 2031-09-01
    {1952636400, freedom},      // 2031-11-17
    {1977602400, constitution}, // 2032-09-01
    {1984258800, freedom},      // 2032-11-17
    {2009138400, constitution}, // 2033-09-01
    {2015794800, freedom},      // 2033-11-17
    {2040674400, constitution}, // 2034-09-01
    {2047330800, freedom},      // 2034-11-17
    {2072210400, constitution}, // 2035-09-01
    {2078866800, freedom},      // 2035-11-17
};

QTimeZone seedZone()
{
    const QTimeZone zone(QByteArrayLiteral("Europe/Bratislava"));
    return zone.isValid() ? zone : QTimeZone::systemTimeZone();
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

bool run(QSqlQuery &q, QSqlError *error)
{
    if (q.exec())
        return true;
    *error = q.lastError();
    qCritical().noquote() << "DaysOfRest - SQL ERROR:" << q.lastError().text() << q.lastQuery();
    return false;
}

bool scalar(QSqlDatabase &db, const QString &sql, const QVariantList &values, QVariant *out, QSqlError *error)
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!run(q, error))
        return false;
    *out = q.next() ? q.value(0) : QVariant();
    return true;
}

QString placeholders(int n)
{
    return QStringList(QList<QString>(n, QStringLiteral("?"))).join(QLatin1Char(','));
}

bool logDay(QSqlDatabase &db, qint64 date, uint uid, LogKind kind, const QString &text, QSqlError *error)
{
    QSqlQuery log(db);
    log.prepare(QStringLiteral("INSERT IGNORE INTO migration_log (migration, created, `day`, uid, kind, `text`) "
                               "VALUES (?, UNIX_TIMESTAMP(), ?, ?, ?, ?)"));
    log.addBindValue(QLatin1String(migrationName));
    log.addBindValue(date);
    log.addBindValue(uid);
    log.addBindValue(int(kind));
    log.addBindValue(text);
    return run(log, error);
}

// The people who keep the holiday `hid`: their day of it carries it and lies in a month the
// closure locked for them (the day locked, a month record in a closure state, or a locked day of
// the month).
bool lockedPeople(QSqlDatabase &db, const QVariant &hid, QList<uint> *uids, QSqlError *error)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT DISTINCT a.uid FROM atten a WHERE a.hid = ? AND a.uid IS NOT NULL AND %1 "
                             "ORDER BY a.uid")
                  .arg(HeldHolidays::lockedMonthSql(QStringLiteral("a"))));
    q.addBindValue(hid);
    if (!run(q, error))
        return false;
    while (q.next())
        uids->append(q.value(0).toUInt());
    return true;
}

// The notice of a date names the people in `keep` alone: rows of other people (logged by an
// earlier build, or by a run whose locks have changed since) go.
bool dropStaleNotice(QSqlDatabase &db, qint64 date, const QList<uint> &keep, QSqlError *error)
{
    QString others;
    if (!keep.isEmpty())
        others = QStringLiteral(" AND uid NOT IN (%1)").arg(placeholders(int(keep.size())));
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM migration_log WHERE migration = ? AND `day` = ? AND kind = ?%1").arg(others));
    q.addBindValue(QLatin1String(migrationName));
    q.addBindValue(date);
    q.addBindValue(int(KeptInLockedMonth));
    for (uint u : keep)
        q.addBindValue(u);
    return run(q, error);
}

// A day edited by hand that carried the withdrawn holiday: its fund and kind of day as the
// calendar now gives them, the clerk's figures kept. False on a database error; `check` is set
// when the administrator has to look at the day.
bool mendEditedDay(QSqlDatabase &db, const QSqlQuery &row, bool groupsPlan, bool *check, QSqlError *error)
{
    *check = false;
    const QVariant id = row.value(0);
    const uint uid = row.value(1).toUInt();
    const qint64 date = row.value(2).toLongLong();
    const qint64 fund = row.value(3).toLongLong();
    const bool freeDay = row.value(4).toBool();
    const QVariant work = row.value(5);
    const QVariant diff = row.value(6);
    const QVariant saldo = row.value(7);
    const qint64 expFund = row.value(8).toLongLong();
    const QDate day = dayOf(date);

    QVariant planFund, planLocked, groupDays;
    QSqlQuery plan(db);
    plan.prepare(QStringLiteral("SELECT fond, locked FROM plan WHERE uid = ? AND `day` = ? AND del = 0"));
    plan.addBindValue(uid);
    plan.addBindValue(date);
    if (!run(plan, error))
        return false;
    if (plan.next()) {
        planFund = plan.value(0);
        planLocked = plan.value(1);
    }
    // The group of the day's month where groups follow a plan, the person's group otherwise.
    const bool ok = groupsPlan
        ? scalar(db, QStringLiteral("SELECT g.days FROM `groups` g WHERE g.gid = IFNULL((SELECT gm.gid FROM groups_month gm "
                                    "WHERE gm.uid = ? AND gm.`month` = ?), (SELECT p.gid FROM people p WHERE p.uid = ?))"),
                 {uid, day.year() * 100 + day.month(), uid}, &groupDays, error)
        : scalar(db, QStringLiteral("SELECT g.days FROM `groups` g JOIN people p ON p.gid = g.gid WHERE p.uid = ?"), {uid},
                 &groupDays, error);
    if (!ok)
        return false;

    // The kind of day and the fund the calendar gives, 0 when unknown.
    bool nowFree = false;
    qint64 nowFund = 0;
    if (!planFund.isNull()) {
        nowFree = planFund.toLongLong() == 0;
        nowFund = planFund.toLongLong();
        // A plan typed by hand with the holiday's fund: the clerk's fund, no longer right.
        if (nowFree && planLocked.toInt() != 0) {
            *check = true;
            return true;
        }
    } else {
        const uint days = groupDays.isNull() ? 96u : groupDays.toUInt();
        nowFree = (days & (1u << (day.dayOfWeek() - 1))) != 0;
        nowFund = nowFree ? 0 : (fund != 0 ? fund : expFund);
    }
    if (!nowFree && nowFund == 0) {
        *check = true; // a working day of unknown fund
        return true;
    }
    if (nowFree == freeDay && (nowFree || fund == nowFund))
        return true;

    // A difference the calculation left as the worked time of a free day follows the fund;
    // one typed by hand stays and the day is listed.
    const qint64 change = fund - (nowFree ? 0 : nowFund);
    QString sets = QStringLiteral("freeDay = ?, fond = ?");
    QVariantList values{int(nowFree), nowFree ? 0 : nowFund};
    if (change != 0) {
        // The calculation leaves no difference on a free day without work; a typed one is a number.
        const bool calculated = diff.toLongLong() == work.toLongLong() - fund;
        if (calculated) {
            sets += QStringLiteral(", diff = IFNULL(diff, 0) + ?");
            values << change;
            if (!saldo.isNull()) {
                sets += QStringLiteral(", saldo = saldo + ?");
                values << change;
            }
        } else {
            *check = true;
        }
    }
    QSqlQuery u(db);
    u.prepare(QStringLiteral("UPDATE atten SET %1 WHERE id = ? AND `lock` = 0").arg(sets));
    for (const QVariant &v : std::as_const(values))
        u.addBindValue(v);
    u.addBindValue(id);
    return run(u, error);
}

// The calculated days that carried the withdrawn holiday `hid`, but those of the people in
// `keep`, become ordinary days: a day edited by hand keeps the clerk's figures and gets the
// calendar's fund and kind of day (or is listed), the others are marked, and their people are
// calculated again from the day before.
bool releaseDays(QSqlDatabase &db, const QVariant &hid, const SeedDay &seed, bool groupsPlan, const QList<uint> &keep,
                 Outcome &out, QSqlError *error)
{
    QString others;
    if (!keep.isEmpty())
        others = QStringLiteral(" AND (uid IS NULL OR uid NOT IN (%1))").arg(placeholders(int(keep.size())));
    const auto bindKeep = [&keep](QSqlQuery &q) {
        for (uint u : keep)
            q.addBindValue(u);
    };
    const QDate day = dayOf(seed.date);
    QSqlQuery days(db);
    days.prepare(QStringLiteral("SELECT id, uid, `date`, fond, freeDay, IFNULL(`work`, 0), diff, saldo, "
                                "IFNULL(expFund, 0), man FROM atten WHERE hid = ?%1 ORDER BY uid FOR UPDATE")
                     .arg(others));
    days.addBindValue(hid);
    bindKeep(days);
    if (!run(days, error))
        return false;
    QList<uint> uids;
    while (days.next()) {
        const uint uid = days.value(1).toUInt();
        if (uid != 0 && !uids.contains(uid))
            uids << uid;
        if (days.value(9).toInt() == 0)
            continue;
        bool check = false;
        if (!mendEditedDay(db, days, groupsPlan, &check, error))
            return false;
        if (check) {
            if (!logDay(db, seed.date, uid, EditedDayToCheck, seed.name, error))
                return false;
            qWarning().noquote() << "DaysOfRest - a day edited by hand to check:" << uid << day.toString(Qt::ISODate);
            out.toCheck.append({uid, seed.date});
        }
    }

    // The day is an ordinary one until the calculation has been through it again; a day
    // edited by hand keeps its mark.
    QSqlQuery clear(db);
    clear.prepare(QStringLiteral("UPDATE atten SET hid = NULL, ok = IF(man = 0, -1, ok) WHERE hid = ?%1").arg(others));
    clear.addBindValue(hid);
    bindKeep(clear);
    if (!run(clear, error))
        return false;
    if (!uids.isEmpty()) {
        // None of these dates follows a clock change: the day before starts 86400 s earlier.
        QSqlQuery mark(db);
        mark.prepare(QStringLiteral("UPDATE people SET lastCalc = ? WHERE lastCalc >= ? AND uid IN (%1)")
                         .arg(placeholders(int(uids.size()))));
        mark.addBindValue(seed.date - 86400);
        mark.addBindValue(seed.date);
        for (uint u : std::as_const(uids))
            mark.addBindValue(u);
        if (!run(mark, error))
            return false;
        for (uint u : std::as_const(uids)) {
            if (!out.marked.contains(u))
                out.marked << u;
        }
    }
    return true;
}

// One attempt, inside the caller's transaction. With `perPerson` (the holidays table has its
// `withdrawn` column) a row kept for the people whose month is locked is marked withdrawn, and
// it is an ordinary day for everyone else.
bool amendOnce(QSqlDatabase &db, bool perPerson, Outcome &out, QSqlError *error)
{
    QVariant plans;
    if (!scalar(db, QStringLiteral("SELECT value FROM vars WHERE name = 'groupsPlanEnabled'"), {}, &plans, error))
        return false;
    const QString plansText = plans.toString().trimmed();
    const bool groupsPlan = !plansText.isEmpty() && plansText != QLatin1String("0")
        && plansText.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;

    for (const SeedDay &seed : withdrawnSeedDays()) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT hid, name FROM holidays WHERE `date` = ? AND rid = 1 AND country = 'SK' "
                                 "FOR UPDATE"));
        q.addBindValue(seed.date);
        if (!run(q, error))
            return false;
        // The database compares names without case and accents: only the seed's exact name counts.
        QVariant hid;
        while (q.next()) {
            if (q.value(1).toString() == seed.name)
                hid = q.value(0);
        }
        if (hid.isNull()) {
            if (!dropStaleNotice(db, seed.date, {}, error))
                return false;
            continue;
        }

        const QDate day = dayOf(seed.date);
        QList<uint> locked;
        if (!lockedPeople(db, hid, &locked, error))
            return false;
        if (!dropStaleNotice(db, seed.date, locked, error))
            return false;
        if (!locked.isEmpty()) {
            std::sort(locked.begin(), locked.end());
            for (uint uid : std::as_const(locked)) {
                if (!logDay(db, seed.date, uid, KeptInLockedMonth, seed.name, error))
                    return false;
            }
            qWarning().noquote() << "DaysOfRest - left in a month locked for" << locked.size() << "person(s):"
                                 << day.toString(Qt::ISODate) << seed.name;
            out.left << seed.date;
            if (!perPerson)
                continue;
            QSqlQuery mark(db);
            mark.prepare(QStringLiteral("UPDATE holidays SET withdrawn = 1 WHERE hid = ? AND withdrawn = 0"));
            mark.addBindValue(hid);
            if (!run(mark, error))
                return false;
            if (mark.numRowsAffected() > 0) {
                // Told before as a holiday for everyone: told again as it is now.
                QSqlQuery retell(db);
                retell.prepare(QStringLiteral("UPDATE migration_log SET shown = NULL, shownBy = NULL WHERE migration = ? "
                                              "AND `day` = ? AND kind = ?"));
                retell.addBindValue(QLatin1String(migrationName));
                retell.addBindValue(seed.date);
                retell.addBindValue(int(KeptInLockedMonth));
                if (!run(retell, error))
                    return false;
            }
            if (!releaseDays(db, hid, seed, groupsPlan, locked, out, error))
                return false;
            continue;
        }

        if (!releaseDays(db, hid, seed, groupsPlan, {}, out, error))
            return false;
        QSqlQuery del(db);
        del.prepare(QStringLiteral("DELETE FROM holidays WHERE hid = ?"));
        del.addBindValue(hid);
        if (!run(del, error))
            return false;
        out.removed << seed.date;
    }
    return true;
}

// Whether the holidays table has its `withdrawn` column (added by a later migration).
bool hasWithdrawnColumn(QSqlDatabase &db, bool *has, QString *error)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                               "AND TABLE_NAME = 'holidays' AND COLUMN_NAME = 'withdrawn'"))
        || !q.next()) {
        setError(error, q.lastError().text());
        qCritical().noquote() << "DaysOfRest::hasWithdrawnColumn - SQL ERROR:" << q.lastError().text();
        return false;
    }
    *has = q.value(0).toInt() > 0;
    return true;
}

// A log table made by an earlier build of this migration gets the person and the kind of row.
bool upgradeLogTable(QSqlDatabase &db, QString *error)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                               "AND TABLE_NAME = 'migration_log' AND COLUMN_NAME = 'uid'"))
        || !q.next()) {
        setError(error, q.lastError().text());
        qCritical().noquote() << "DaysOfRest::upgradeLogTable - SQL ERROR:" << q.lastError().text();
        return false;
    }
    if (q.value(0).toInt() > 0)
        return true;
    if (!q.exec(QStringLiteral("ALTER TABLE `migration_log` ADD COLUMN `uid` INT(10) UNSIGNED NOT NULL DEFAULT 0 "
                               "AFTER `day`, ADD COLUMN `kind` TINYINT(3) UNSIGNED NOT NULL DEFAULT 0 AFTER `uid`, "
                               "DROP INDEX `migration_day`, ADD UNIQUE INDEX `migration_day` (`migration`, `day`, `uid`)"))) {
        setError(error, q.lastError().text());
        qCritical().noquote() << "DaysOfRest::upgradeLogTable - SQL ERROR:" << q.lastError().text();
        return false;
    }
    return true;
}

} // namespace

QString logTableSql()
{
    return QStringLiteral("CREATE TABLE IF NOT EXISTS `migration_log` ("
                          "`id` INT(10) UNSIGNED NOT NULL AUTO_INCREMENT, "
                          "`migration` VARCHAR(255) NOT NULL, "
                          "`created` INT(10) UNSIGNED NOT NULL DEFAULT 0, "
                          "`day` INT(10) UNSIGNED NOT NULL DEFAULT 0, "
                          "`uid` INT(10) UNSIGNED NOT NULL DEFAULT 0, "
                          "`kind` TINYINT(3) UNSIGNED NOT NULL DEFAULT 0, "
                          "`text` VARCHAR(255) NOT NULL DEFAULT '', "
                          "`shown` INT(10) UNSIGNED NULL DEFAULT NULL, "
                          "`shownBy` TINYINT(3) UNSIGNED NULL DEFAULT NULL, "
                          "PRIMARY KEY (`id`), "
                          "UNIQUE INDEX `migration_day` (`migration`, `day`, `uid`)"
                          ") ENGINE = InnoDB DEFAULT CHARACTER SET = utf8");
}

QList<SeedDay> withdrawnSeedDays()
{
    QList<SeedDay> out;
    for (const Row &r : withdrawn)
        out.append({r.date, QString::fromUtf8(r.name)});
    return out;
}

QDate dayOf(qint64 date)
{
    return QDateTime::fromSecsSinceEpoch(date, seedZone()).date();
}

bool amend(QSqlDatabase &db, Outcome *outcome, QString *error)
{
    if (!upgradeLogTable(db, error))
        return false;
    bool perPerson = false;
    if (!hasWithdrawnColumn(db, &perPerson, error))
        return false;
    for (int attempt = 1;; ++attempt) {
        Outcome out;
        if (!db.transaction()) {
            setError(error, db.lastError().text());
            qCritical().noquote() << "DaysOfRest::amend - no transaction:" << db.lastError().text();
            return false;
        }
        QSqlError failure;
        if (amendOnce(db, perPerson, out, &failure) && db.commit()) {
            if (outcome)
                *outcome = out;
            if (!out.removed.isEmpty() || !out.left.isEmpty())
                qInfo("DaysOfRest::amend - %d day(s) removed, %d left in locked months, %d people to recalculate, "
                      "%d day(s) edited by hand to check",
                      int(out.removed.size()), int(out.left.size()), int(out.marked.size()), int(out.toCheck.size()));
            return true;
        }
        if (!failure.isValid())
            failure = db.lastError();
        db.rollback();
        const QString e = failure.text();
        // A deadlock or a lock wait rolled it back: the whole transaction again.
        if (attempt >= SqlRetry::Attempts || !SqlRetry::isRetryable(failure)) {
            setError(error, e);
            return false;
        }
        qWarning().noquote() << "DaysOfRest::amend - attempt" << attempt << "failed, again:" << e;
    }
}

QList<LeftDay> takeUntoldLeftDays(QSqlDatabase &db, uint aid, bool *ok)
{
    QList<LeftDay> days;
    if (ok)
        *ok = false;
    if (!db.transaction()) {
        qCritical().noquote() << "DaysOfRest::takeUntoldLeftDays - no transaction:" << db.lastError().text();
        return {};
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT l.id, l.`day`, l.`text`, l.uid, l.kind, CONCAT_WS(' ', p.surname, p.name) "
                             "FROM migration_log l LEFT JOIN people p ON p.uid = l.uid "
                             "WHERE l.migration = ? AND l.shown IS NULL ORDER BY l.kind, l.`day`, p.surname, p.name, l.uid "
                             "FOR UPDATE"));
    q.addBindValue(QLatin1String(migrationName));
    QVariantList ids;
    bool good = q.exec();
    while (good && q.next()) {
        ids << q.value(0);
        days.append({q.value(1).toLongLong(), q.value(2).toString(), q.value(3).toUInt(), q.value(5).toString(),
                     q.value(4).toInt()});
    }
    if (good && !ids.isEmpty()) {
        QSqlQuery u(db);
        u.prepare(QStringLiteral("UPDATE migration_log SET shown = UNIX_TIMESTAMP(), shownBy = ? WHERE id IN (%1)")
                      .arg(placeholders(int(ids.size()))));
        u.addBindValue(aid);
        for (const QVariant &id : std::as_const(ids))
            u.addBindValue(id);
        good = u.exec();
        if (!good)
            qCritical().noquote() << "DaysOfRest::takeUntoldLeftDays - SQL ERROR:" << u.lastError().text();
    } else if (!good) {
        qCritical().noquote() << "DaysOfRest::takeUntoldLeftDays - SQL ERROR:" << q.lastError().text();
    }
    if (!good || !db.commit()) {
        db.rollback();
        return {};
    }
    if (ok)
        *ok = true;
    return days;
}

QString AmendCommand::describe() const
{
    return QStringLiteral("remove the days of rest the law took away");
}

bool AmendCommand::execute(QSqlDatabase &db, Migrations::CommandPtr *reverse, QString *error) const
{
    if (reverse)
        reverse->reset();
    return amend(db, nullptr, error);
}

} // namespace DaysOfRest
