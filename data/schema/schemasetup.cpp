/*
 * Brings a database to the current schema, seeds a new one and reports pending or running updates.
 * createCurrent calls applyPendingMigrations, which runs the migrator, inside an UpdateRun if vars
 * exists, and then seed if the init migration has just run. The flag updateDbInProgress, the
 * session stored beside it and the migration lock are read together: a set flag without a session
 * was set by hand, one with a session belongs to a live run while the lock is held and to an
 * interrupted one otherwise. checkUpdateFlag acts on this, schemaState only reports it.
 */
#include "schemasetup.h"

#include "sqlscript.h"
#include "tarvodbmigrator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

namespace SchemaSetup {

namespace {

// Counts base tables only, so views do not matter. Returns -1 on a failed query, which
// createCurrent turns into 0.
int tableCount(QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                               "AND TABLE_TYPE = 'BASE TABLE'"))
        || !q.next())
        return -1;
    return q.value(0).toInt();
}

bool setVar(QSqlDatabase &db, const QString &name, const QVariant &value)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO vars (name, value) VALUES(:name, :value) "
                             "ON DUPLICATE KEY UPDATE value=VALUES(value);"));
    q.bindValue(QStringLiteral(":name"), name);
    q.bindValue(QStringLiteral(":value"), value);
    if (!q.exec()) {
        qCritical().noquote() << "variableSet ERROR:" << q.lastError().text();
        return false;
    }
    return true;
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// The lock TarvoDbMigrator::migrate takes; a session may hold it more than once.
const char *const lockName = "CONCAT('tarvodb_migrate_', MD5(DATABASE()))";

// Blank, null, 0 and false in any letter case mean not set; any other text, even "no", means set.
bool countsAsTrue(const QVariant &value)
{
    const QString text = value.toString().trimmed();
    return !text.isEmpty() && text != QLatin1String("0") && text.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

// The flag and the session that set it; false on a database error.
bool readFlag(QSqlDatabase &db, bool *set, QString *session, QString *error)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name, value FROM vars WHERE name IN ('updateDbInProgress', ?)"));
    q.addBindValue(QLatin1String(updateSessionKey));
    if (!q.exec()) {
        setError(error, q.lastError().text());
        qCritical().noquote() << "SchemaSetup::readFlag - SQL ERROR:" << q.lastError().text();
        return false;
    }
    *set = false;
    session->clear();
    while (q.next()) {
        if (q.value(0).toString() == QLatin1String("updateDbInProgress"))
            *set = countsAsTrue(q.value(1));
        else
            *session = q.value(1).toString();
    }
    return true;
}

// Leaves the flag row in place with 0 and removes the session row, so a flag later set by hand is
// not taken for one left by a run.
bool clearFlag(QSqlDatabase &db, QString *error)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM vars WHERE name = ?"));
    q.addBindValue(QLatin1String(updateSessionKey));
    if (!q.exec()) {
        setError(error, q.lastError().text());
        qCritical().noquote() << "SchemaSetup::clearFlag - SQL ERROR:" << q.lastError().text();
        return false;
    }
    return setVar(db, QStringLiteral("updateDbInProgress"), 0);
}

// Callers read the result as positive when the lock is held, 0 when another session kept it for
// the whole wait, and negative on an error.
int takeLock(QSqlDatabase &db, int seconds, QString *error)
{
    return TarvoDbMigrator::takeLock(db, seconds, error);
}

void releaseLock(QSqlDatabase &db)
{
    TarvoDbMigrator::releaseLock(db);
}

} // namespace

// Takes the lock, looks for a leftover flag, sets its own and only then becomes active. finish
// does nothing for an inactive run, so each failure after the lock was taken has to release it
// here.
UpdateRun::UpdateRun(const QSqlDatabase &db) : m_db(db)
{
    const int taken = takeLock(m_db, TarvoDbMigrator::lockTimeoutSeconds(), &m_error);
    if (taken <= 0) {
        if (taken == 0)
            m_error = QStringLiteral("another program is updating the database (lock wait timed out)");
        return;
    }
    bool set = false;
    QString session;
    if (!readFlag(m_db, &set, &session, &m_error)) {
        releaseLock(m_db);
        return;
    }
    // Holding the lock, no other run goes on: a flag with a session is an interrupted run's.
    if (set && !session.isEmpty()) {
        m_stale = true;
        qWarning().noquote() << QStringLiteral("SchemaSetup::UpdateRun - the update flag of an interrupted run (session %1) "
                                               "is taken over").arg(session);
    }
    // Flag and session are written in one statement, since a flag seen without its session would
    // count as set by hand. CONNECTION_ID() is the server's number for this connection.
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("INSERT INTO vars (name, value) VALUES ('updateDbInProgress', '1'), (?, CONNECTION_ID()) "
                             "ON DUPLICATE KEY UPDATE value = VALUES(value)"));
    q.addBindValue(QLatin1String(updateSessionKey));
    if (!q.exec()) {
        m_error = q.lastError().text();
        qCritical().noquote() << "SchemaSetup::UpdateRun - SQL ERROR:" << q.lastError().text();
        releaseLock(m_db);
        return;
    }
    m_active = true;
}

UpdateRun::~UpdateRun()
{
    finish();
}

// m_active is cleared first, so a second call, such as the destructor's, returns true without
// touching flag or lock. The flag is cleared while the lock is still held; after the release
// another run could already have set its own, which would be wiped. The lock is released even if
// clearing failed.
bool UpdateRun::finish()
{
    if (!m_active)
        return true;
    m_active = false;
    const bool ok = clearFlag(m_db, &m_error);
    releaseLock(m_db);
    return ok;
}

// Clears a flag only if it has a session and the lock is free at once (a wait of 0 seconds). Not
// to be called on the connection of an active UpdateRun: the session would get the lock again and
// clear its own run's flag as stale.
UpdateFlag checkUpdateFlag(QSqlDatabase &db)
{
    bool set = false;
    QString session;
    if (!readFlag(db, &set, &session, nullptr))
        return UpdateFlag::Error;
    if (!set)
        return UpdateFlag::Clear;
    if (session.isEmpty())
        return UpdateFlag::SetByHand;
    const int taken = takeLock(db, 0, nullptr);
    if (taken < 0)
        return UpdateFlag::Error;
    if (taken == 0)
        return UpdateFlag::HeldByRun;
    // Read again under the lock: the run may have ended meanwhile.
    UpdateFlag result = UpdateFlag::Clear;
    if (!readFlag(db, &set, &session, nullptr))
        result = UpdateFlag::Error;
    else if (set && session.isEmpty())
        result = UpdateFlag::SetByHand;
    else if (set) {
        result = clearFlag(db, nullptr) ? UpdateFlag::StaleCleared : UpdateFlag::Error;
        if (result == UpdateFlag::StaleCleared)
            qWarning().noquote() << QStringLiteral("SchemaSetup::checkUpdateFlag - no update runs: the flag left by session %1 "
                                                   "is cleared").arg(session);
    }
    releaseLock(db);
    return result;
}

// Only reads and takes no lock, so it does not hold up an update. read stays false on each early
// return, which makes reason() report the error instead of a half-filled state.
SchemaState schemaState(QSqlDatabase &db)
{
    SchemaState state;
    // The names this build defines, built once.
    static const QStringList defined = TarvoDbMigrator::buildMigrations().keys();
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT version FROM %1").arg(QLatin1String(TarvoDbMigrator::trackerTable)))) {
        state.error = q.lastError().text();
        return state;
    }
    QSet<QString> applied;
    while (q.next())
        applied.insert(q.value(0).toString());
    // Compares one way only: with A and B defined and A and C applied, B is pending and C is
    // ignored.
    for (const QString &name : defined)
        if (!applied.contains(name))
            state.pending << name;
    bool set = false;
    QString session;
    if (!readFlag(db, &set, &session, &state.error))
        return state;
    if (set && session.isEmpty()) {
        state.flag = UpdateFlag::SetByHand;
    } else if (set) {
        // Whether the run that set it still holds the migration lock.
        QSqlQuery lock(db);
        if (!lock.exec(QStringLiteral("SELECT IS_USED_LOCK(%1)").arg(QLatin1String(lockName))) || !lock.next()) {
            state.error = lock.lastError().text();
            return state;
        }
        // IS_USED_LOCK gives the connection id of the holder, or NULL when the lock is free.
        state.flag = lock.value(0).isNull() ? UpdateFlag::Interrupted : UpdateFlag::HeldByRun;
    }
    state.read = true;
    return state;
}

// Joins whatever stands in the way, for example "2 migration(s) pending (A, B); an update is
// running". Empty when nothing is pending and the flag is none of the three cases below.
QString SchemaState::reason() const
{
    if (!read)
        return QStringLiteral("the schema cannot be read: %1").arg(error);
    QStringList parts;
    if (!pending.isEmpty())
        parts << QStringLiteral("%1 migration(s) pending (%2)").arg(pending.size()).arg(pending.join(QStringLiteral(", ")));
    switch (flag) {
    case UpdateFlag::HeldByRun:
        parts << QStringLiteral("an update is running");
        break;
    case UpdateFlag::Interrupted:
        parts << QStringLiteral("an interrupted update left updateDbInProgress set");
        break;
    case UpdateFlag::SetByHand:
        parts << QStringLiteral("updateDbInProgress is set (maintenance mode)");
        break;
    default:
        break;
    }
    return parts.join(QStringLiteral("; "));
}

// An empty script is treated like an unreadable one. SQL errors get the resource path as prefix,
// which shows which script failed.
bool runScript(QSqlDatabase &db, const QString &resource, QString *error)
{
    const QString text = SqlScript::readResource(resource);
    if (text.isEmpty()) {
        setError(error, QStringLiteral("cannot read %1").arg(resource));
        qCritical().noquote() << "SchemaSetup::runScript - cannot read" << resource;
        return false;
    }
    QString e;
    if (!SqlScript::exec(db, text, &e)) {
        setError(error, resource + QStringLiteral(": ") + e);
        return false;
    }
    return true;
}

bool seed(QSqlDatabase &db, const QString &country, QStringList *seedsRun, QString *error)
{
    // The code becomes part of a resource path, so forms such as SK or svk are refused before it
    // is built.
    static const QRegularExpression code(QStringLiteral("^[a-z]{2}$"));
    if (!code.match(country).hasMatch()) {
        setError(error, QStringLiteral("invalid country code '%1'").arg(country));
        return false;
    }
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM admins")) || !q.next()) {
        setError(error, q.lastError().text());
        qCritical().noquote() << "SchemaSetup::seed - SQL ERROR:" << q.lastError().text();
        return false;
    }
    QStringList scripts;
    // This script runs only while admins is empty, so existing rows there are not joined by a
    // second set.
    if (q.value(0).toInt() == 0)
        scripts << QStringLiteral(":/sql/TARVODB_a.sql");
    for (const char *kind : {"inters", "holidays", "catering"}) {
        const QString path = QStringLiteral(":/sql/%1_%2.sql").arg(QLatin1String(kind), country);
        // A country need not have each kind of script; those without a resource are left out
        // without an error.
        if (QFile::exists(path))
            scripts << path;
    }
    for (const QString &s : std::as_const(scripts)) {
        if (!runScript(db, s, error))
            return false;
        if (seedsRun)
            *seedsRun << s;
    }
    return true;
}

// Three cases follow: nothing pending, where only the flag is checked; a database without vars,
// migrated without a flag; and an existing one, migrated inside an UpdateRun.
bool applyPendingMigrations(QSqlDatabase &db, QStringList *applied, QString *error, Report *report)
{
    if (applied)
        applied->clear();
    const int pending = TarvoDbMigrator::pendingMigrationCount(db);
    if (pending < 0) {
        setError(error, QStringLiteral("the migration tracker cannot be prepared: ") + db.lastError().text());
        return false;
    }
    // The key may not exist before the first migration has created `vars`.
    const bool haveVars = db.tables().contains(QStringLiteral("vars"));
    if (pending == 0) {
        if (haveVars) {
            const UpdateFlag flag = checkUpdateFlag(db);
            if (report) {
                report->staleFlagCleared = flag == UpdateFlag::StaleCleared;
                report->flagSetByHand = flag == UpdateFlag::SetByHand;
            }
        }
        return true;
    }
    if (!haveVars) {
        // A new database: no other program can be using it yet.
        const bool ok = TarvoDbMigrator::migrate(db, applied, error);
        // The flag row can be written only after the migrations have created vars; the result
        // returned is that of migrate.
        setVar(db, QStringLiteral("updateDbInProgress"), 0);
        return ok;
    }
    UpdateRun run(db);
    if (!run.isActive()) {
        setError(error, run.error());
        return false;
    }
    if (report)
        report->staleFlagCleared = run.clearedStaleFlag();
    const bool ok = TarvoDbMigrator::migrate(db, applied, error);
    // Called here and not left to the destructor, because a flag that stays set must turn a
    // successful migration into a failure. If the migration itself failed, its own error text is
    // kept.
    if (!run.finish()) {
        if (ok)
            setError(error, QStringLiteral("the update flag cannot be cleared: ") + run.error());
        return false;
    }
    return ok;
}

bool createCurrent(QSqlDatabase &db, Report *report, QString *error)
{
    Report local;
    // With no report given, a local one takes its place, so the steps below need no null checks. A
    // given one is reset, so nothing from an earlier call remains.
    Report &r = report ? *report : local;
    r = Report();
    if (!db.isValid()) {
        setError(error, QStringLiteral("invalid database"));
        return false;
    }
    if (!db.isOpen() && !db.open()) {
        setError(error, db.lastError().text());
        return false;
    }
    r.tablesBefore = qMax(0, tableCount(db));
    if (!applyPendingMigrations(db, &r.migrationsApplied, error, &r))
        return false;
    r.tablesCreated = qMax(0, tableCount(db) - r.tablesBefore);
    // A database that has just been created gets the rows a new installation starts with.
    if (r.migrationsApplied.contains(QLatin1String("M20220527142836_init_TARVODB220321"))) {
        if (!seed(db, QStringLiteral("sk"), &r.seedsRun, error))
            return false;
    }
    return true;
}

bool createCurrent(QSqlDatabase &db, QString *error)
{
    return createCurrent(db, nullptr, error);
}

QStringList putSqlResources()
{
    return {QStringLiteral(":/sql/TARVODB.sql"),    QStringLiteral(":/sql/TARVODB_a.sql"),
            QStringLiteral(":/sql/TARVODB_f.sql"),  QStringLiteral(":/sql/TARVODB_t.sql"),
            QStringLiteral(":/sql/holidays_sk.sql"), QStringLiteral(":/sql/inters_sk.sql")};
}

// Returns how many files failed, so 0 means all were written. One failure does not stop the rest;
// a directory that cannot be created shows up as a failure of each copy.
int putSql(const QString &directory, QStringList *written)
{
    const QString dir = QDir(directory).absolutePath();
    qDebug().noquote() << "Saving SQL files into:" << dir;
    QDir().mkpath(dir);
    int failed = 0;
    int saved = 0;
    for (const QString &resource : putSqlResources()) {
        const QString name = QFileInfo(resource).fileName();
        const QString target = QDir(dir).filePath(name);
        // QFile::copy never overwrites an existing file.
        if (!QFile::copy(resource, target)) {
            qWarning().noquote() << "File" << name << "failed save to" << dir << "!";
            ++failed;
            continue;
        }
        // Copies made from Qt resources are read-only; this gives the owner write access.
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                          | QFileDevice::ReadOther);
        ++saved;
        if (written)
            *written << target;
    }
    qDebug().noquote() << "Saved" << saved << "files.";
    return failed;
}

// An empty name, one over 64 characters or one with a space, dot or back quote is refused.
bool isValidSchemaName(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_$-]{1,64}$"));
    return re.match(name).hasMatch();
}

QString quoteIdentifier(const QString &name)
{
    return Migrations::quoteName(name);
}

} // namespace SchemaSetup
