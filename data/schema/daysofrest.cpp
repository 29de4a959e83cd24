#include "daysofrest.h"

#include "sqlretry.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QtDebug>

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

qint64 monthStart(const QDate &day)
{
    return QDateTime(QDate(day.year(), day.month(), 1), QTime(0, 0), seedZone()).toSecsSinceEpoch();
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

// One attempt, inside the caller's transaction.
bool amendOnce(QSqlDatabase &db, Outcome &out, QSqlError *error)
{
    // The newest closure lock: a locked, approved, checked or blocked day or month record.
    QVariant lastLockedDay, lastLockedMonth;
    if (!scalar(db, QStringLiteral("SELECT MAX(`date`) FROM atten WHERE `lock` <> 0"), {}, &lastLockedDay, error)
        || !scalar(db, QStringLiteral("SELECT MAX(`month`) FROM atten_month WHERE `status` <> 0"), {},
                   &lastLockedMonth, error))
        return false;
    const qint64 lockedDay = lastLockedDay.isNull() ? -1 : lastLockedDay.toLongLong();
    const int lockedMonth = lastLockedMonth.isNull() ? -1 : lastLockedMonth.toInt();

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
        if (hid.isNull())
            continue;

        const QDate day = dayOf(seed.date);
        const int month = day.year() * 100 + day.month();
        bool locked = lockedDay >= monthStart(day) || lockedMonth >= month;
        QVariant lockedUse;
        if (!locked) {
            // Not to happen once no later month is locked; a locked day keeps its holiday all the same.
            if (!scalar(db, QStringLiteral("SELECT COUNT(*) FROM atten WHERE hid = ? AND `lock` <> 0"), {hid},
                        &lockedUse, error))
                return false;
            locked = lockedUse.toInt() > 0;
        }
        if (locked) {
            QSqlQuery log(db);
            log.prepare(QStringLiteral("INSERT IGNORE INTO migration_log (migration, created, `day`, `text`) "
                                       "VALUES (?, UNIX_TIMESTAMP(), ?, ?)"));
            log.addBindValue(QLatin1String(migrationName));
            log.addBindValue(seed.date);
            log.addBindValue(seed.name);
            if (!run(log, error))
                return false;
            qWarning().noquote() << "DaysOfRest - left in a locked month:" << day.toString(Qt::ISODate) << seed.name;
            out.left << seed.date;
            continue;
        }

        QSqlQuery people(db);
        people.prepare(QStringLiteral("SELECT DISTINCT uid FROM atten WHERE hid = ? AND uid IS NOT NULL"));
        people.addBindValue(hid);
        if (!run(people, error))
            return false;
        QVariantList uids;
        while (people.next())
            uids << people.value(0);

        // The day is an ordinary one until the calculation has been through it again; a day
        // edited by hand keeps its values.
        QSqlQuery days(db);
        days.prepare(QStringLiteral("UPDATE atten SET hid = NULL, ok = IF(man = 0, -1, ok) WHERE hid = ?"));
        days.addBindValue(hid);
        if (!run(days, error))
            return false;
        if (!uids.isEmpty()) {
            // None of these dates follows a clock change: the day before starts 86400 s earlier.
            QSqlQuery mark(db);
            mark.prepare(QStringLiteral("UPDATE people SET lastCalc = ? WHERE lastCalc >= ? AND uid IN (%1)")
                             .arg(placeholders(int(uids.size()))));
            mark.addBindValue(seed.date - 86400);
            mark.addBindValue(seed.date);
            for (const QVariant &u : std::as_const(uids))
                mark.addBindValue(u);
            if (!run(mark, error))
                return false;
            for (const QVariant &u : std::as_const(uids)) {
                if (!out.marked.contains(u.toUInt()))
                    out.marked << u.toUInt();
            }
        }
        QSqlQuery del(db);
        del.prepare(QStringLiteral("DELETE FROM holidays WHERE hid = ?"));
        del.addBindValue(hid);
        if (!run(del, error))
            return false;
        out.removed << seed.date;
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
                          "`text` VARCHAR(255) NOT NULL DEFAULT '', "
                          "`shown` INT(10) UNSIGNED NULL DEFAULT NULL, "
                          "`shownBy` TINYINT(3) UNSIGNED NULL DEFAULT NULL, "
                          "PRIMARY KEY (`id`), "
                          "UNIQUE INDEX `migration_day` (`migration`, `day`)"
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
    for (int attempt = 1;; ++attempt) {
        Outcome out;
        if (!db.transaction()) {
            setError(error, db.lastError().text());
            qCritical().noquote() << "DaysOfRest::amend - no transaction:" << db.lastError().text();
            return false;
        }
        QSqlError failure;
        if (amendOnce(db, out, &failure) && db.commit()) {
            if (outcome)
                *outcome = out;
            if (!out.removed.isEmpty() || !out.left.isEmpty())
                qInfo("DaysOfRest::amend - %d day(s) removed, %d left in locked months, %d people to recalculate",
                      int(out.removed.size()), int(out.left.size()), int(out.marked.size()));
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
    q.prepare(QStringLiteral("SELECT id, `day`, `text` FROM migration_log WHERE migration = ? AND shown IS NULL "
                             "ORDER BY `day` FOR UPDATE"));
    q.addBindValue(QLatin1String(migrationName));
    QVariantList ids;
    bool good = q.exec();
    while (good && q.next()) {
        ids << q.value(0);
        days.append({q.value(1).toLongLong(), q.value(2).toString()});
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
