/*
 * Brings a database schema forward through named migrations, each a list of commands, and records
 * the finished ones in a tracker table. prepare() has to succeed first, because the tracker is not
 * read until then. apply() skips a name already recorded, runs the commands in order while
 * collecting the reverse of each that offers one, and writes the name after the last command.
 * Commands report failure as false with an error text, which apply() wraps into the context's own
 * error; applyAll() does this for the pending names in text order.
 */
#include "migrationkit.h"

#include "sqlscript.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>
#include <algorithm>

namespace Migrations {

QString quoteName(const QString &name)
{
    QString n = name;
    n.replace(QLatin1Char('`'), QLatin1String("``"));
    return QLatin1Char('`') + n + QLatin1Char('`');
}

// Without the Nullable flag definition() adds NOT NULL, so a false default gives TINYINT unsigned
// NOT NULL DEFAULT '0'.
Column Column::boolean(const QString &name, bool defaultValue)
{
    Column c;
    c.name = name;
    c.sqlType = QStringLiteral("TINYINT");
    c.attributes = Unsigned;
    c.defaultValue = defaultValue ? QStringLiteral("1") : QStringLiteral("0");
    return c;
}

QString Column::definition() const
{
    QString d = quoteName(name) + QLatin1Char(' ') + sqlType;
    if (attributes & Unsigned)
        d += QLatin1String(" unsigned");
    if (!(attributes & Nullable) && !(attributes & Primary))
        d += QLatin1String(" NOT NULL");
    if (attributes & Unique)
        d += QLatin1String(" UNIQUE");
    // An empty default writes no DEFAULT clause. Any other value becomes a quoted literal with its
    // single quotes doubled, so it's is written as 'it''s'.
    if (!defaultValue.isEmpty()) {
        QString v = defaultValue;
        v.replace(QLatin1Char('\''), QLatin1String("''"));
        d += QStringLiteral(" DEFAULT '%1'").arg(v);
    }
    return d;
}

// ---------------------------------------------------------------------------------------------

ExecuteRawSql::ExecuteRawSql(const QString &sql, const QString &origin) : m_sql(sql), m_origin(origin) {}

QString ExecuteRawSql::describe() const
{
    return m_origin.isEmpty() ? m_sql.left(80) : m_origin;
}

bool ExecuteRawSql::execute(QSqlDatabase &db, CommandPtr *reverse, QString *error) const
{
    // Raw SQL offers no reverse, so when a later command of the migration fails, apply() has
    // nothing to run for this one.
    if (reverse)
        reverse->reset();
    // A script without statements is refused; otherwise apply() would count it as done and could
    // record the migration.
    if (SqlScript::split(m_sql).isEmpty()) {
        if (error)
            *error = QStringLiteral("empty SQL command (%1)").arg(describe());
        return false;
    }
    return SqlScript::exec(db, m_sql, error);
}

// ---------------------------------------------------------------------------------------------

AddColumn::AddColumn(const QString &table, const Column &column) : m_table(table), m_column(column) {}

QString AddColumn::describe() const
{
    return QStringLiteral("add column %1.%2").arg(m_table, m_column.name);
}

bool AddColumn::execute(QSqlDatabase &db, CommandPtr *reverse, QString *error) const
{
    if (reverse)
        reverse->reset();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM information_schema.COLUMNS "
                             "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? AND COLUMN_NAME = ?"));
    q.addBindValue(m_table);
    q.addBindValue(m_column.name);
    if (!q.exec() || !q.next()) {
        if (error)
            *error = q.lastError().text();
        qCritical().noquote() << "AddColumn::execute - SQL ERROR:" << q.lastError().text();
        return false;
    }
    // Success without a reverse: the column was there before this command, so undoing the
    // migration must not drop it. This also lets a migration that stopped halfway pass this step
    // when it is run again.
    if (q.value(0).toInt() > 0) {
        qInfo().noquote() << "AddColumn::execute - column already present:" << m_table + QLatin1Char('.')
                                                                                  + m_column.name;
        return true;
    }
    const QString sql = QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoteName(m_table), m_column.definition());
    if (!q.exec(sql)) {
        if (error)
            *error = q.lastError().text() + QStringLiteral(" in: ") + sql;
        qCritical().noquote() << "AddColumn::execute - SQL ERROR:" << q.lastError().text() << sql;
        return false;
    }
    if (reverse)
        *reverse = CommandPtr(new DropColumn(m_table, m_column.name));
    return true;
}

DropColumn::DropColumn(const QString &table, const QString &column) : m_table(table), m_column(column) {}

QString DropColumn::describe() const
{
    return QStringLiteral("drop column %1.%2").arg(m_table, m_column);
}

bool DropColumn::execute(QSqlDatabase &db, CommandPtr *reverse, QString *error) const
{
    // Neither the definition nor the values of the dropped column are kept, so no reverse is
    // offered.
    if (reverse)
        reverse->reset();
    QSqlQuery q(db);
    const QString sql = QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(quoteName(m_table), quoteName(m_column));
    if (!q.exec(sql)) {
        if (error)
            *error = q.lastError().text();
        qCritical().noquote() << "DropColumn::execute - SQL ERROR:" << q.lastError().text() << sql;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------

Context::Context(const MigrationMap &migrations, const QSqlDatabase &db, const QString &trackerTable)
    : m_migrations(migrations), m_db(db), m_tracker(trackerTable)
{
}

bool Context::prepare()
{
    // Cleared first, so that a failed repeat call blocks reading the tracker until a later call
    // succeeds.
    m_prepared = false;
    if (!m_db.isValid()) {
        m_error = QStringLiteral("invalid database");
        return false;
    }
    if (!m_db.isOpen() && !m_db.open()) {
        m_error = m_db.lastError().text();
        qWarning().noquote() << "Migrations::Context::prepare - can't open database:" << m_error;
        return false;
    }
    QSqlQuery q(m_db);
    const QString sql = QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (version VARCHAR(255) NOT NULL, "
                                       "PRIMARY KEY (version))")
                            .arg(quoteName(m_tracker));
    if (!q.exec(sql)) {
        m_error = q.lastError().text();
        qCritical().noquote() << "Migrations::Context::prepare - SQL ERROR:" << m_error;
        return false;
    }
    m_prepared = true;
    return true;
}

QStringList Context::definedMigrations() const
{
    return m_migrations.keys(); // QMap keeps them in text order
}

bool Context::readApplied(QStringList *out)
{
    out->clear();
    if (!m_prepared)
        return false;
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT version FROM %1").arg(quoteName(m_tracker)))) {
        m_error = q.lastError().text();
        qCritical().noquote() << "Migrations::Context::appliedMigrations - SQL ERROR:" << m_error;
        return false;
    }
    while (q.next())
        *out << q.value(0).toString();
    // The callers' binary_search needs QString order; the query asks for no order, and the
    // database's collation may sort differently.
    std::sort(out->begin(), out->end());
    return true;
}

// An empty list can mean that nothing is applied or that the tracker could not be read;
// unappliedMigrations() has its ok flag to tell the two apart.
QStringList Context::appliedMigrations()
{
    QStringList applied;
    readApplied(&applied);
    return applied;
}

QStringList Context::unappliedMigrations(bool *ok)
{
    QStringList applied;
    const bool read = readApplied(&applied);
    if (ok)
        *ok = read;
    if (!read)
        return QStringList();
    QStringList out;
    for (auto it = m_migrations.cbegin(); it != m_migrations.cend(); ++it) {
        // With A, B and C defined and A and C recorded, only B is listed. Recorded names that are
        // not defined play no part.
        if (!std::binary_search(applied.cbegin(), applied.cend(), it.key()))
            out << it.key();
    }
    return out;
}

// This is the last name in text order, not in time: if M2 was applied before M1, the result is
// still M2.
QString Context::lastAppliedMigration()
{
    const QStringList applied = appliedMigrations();
    return applied.isEmpty() ? QString() : applied.last();
}

bool Context::apply(const QString &name)
{
    QStringList applied;
    if (!readApplied(&applied))
        return false;
    // Checked before the name is looked up, so a recorded migration that is no longer defined
    // still counts as applied.
    if (std::binary_search(applied.cbegin(), applied.cend(), name))
        return true;
    if (name.isEmpty() || !m_migrations.contains(name)) {
        m_error = QStringLiteral("unknown migration '%1'").arg(name);
        qCritical().noquote() << "Migrations::Context::apply -" << m_error;
        return false;
    }
    const Migration &migration = m_migrations[name];
    if (migration.commands().isEmpty()) {
        m_error = QStringLiteral("migration '%1' has no commands").arg(name);
        qCritical().noquote() << "Migrations::Context::apply -" << m_error;
        return false;
    }
    // Structural changes cannot be rolled back by a transaction here: keep the reverse of
    // each successful command instead and run them, latest first, when a later one fails.
    QList<CommandPtr> undo;
    for (const CommandPtr &command : migration.commands()) {
        CommandPtr reverse;
        QString error;
        if (!command->execute(m_db, &reverse, &error)) {
            m_error = QStringLiteral("migration '%1' failed at '%2': %3").arg(name, command->describe(), error);
            qCritical().noquote() << "Migrations::Context::apply - SQL ERROR:" << m_error;
            // A failed undo is only logged and the remaining ones still run; m_error keeps the
            // failure that started it.
            for (const CommandPtr &u : std::as_const(undo)) {
                QString undoError;
                if (!u->execute(m_db, nullptr, &undoError))
                    qCritical().noquote() << "Migrations::Context::apply - undo failed:" << u->describe()
                                          << undoError;
            }
            return false;
        }
        // With commands A, B and C where C fails, the list holds the reverse of B, then that of A.
        // A command that left no reverse adds nothing.
        if (reverse)
            undo.prepend(reverse);
    }
    // Recorded only after all commands have succeeded, so a failed migration stays pending and a
    // later attempt starts again at its first command.
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("INSERT INTO %1 (version) VALUES (?)").arg(quoteName(m_tracker)));
    q.addBindValue(name);
    if (!q.exec()) {
        m_error = q.lastError().text();
        qCritical().noquote() << "Migrations::Context::apply - SQL ERROR:" << m_error;
        return false;
    }
    m_appliedNow << name;
    return true;
}

bool Context::applyAll()
{
    // This read only serves to catch a failure: unappliedMigrations() is called below without its
    // flag and would return an empty list, which would pass for nothing left to do.
    QStringList applied;
    if (!readApplied(&applied))
        return false;
    const QStringList pending = unappliedMigrations();
    // Stops at the first failure, so later migrations never run on a schema that lacks an earlier
    // one.
    for (const QString &name : pending) {
        if (!apply(name))
            return false;
    }
    return true;
}

} // namespace Migrations
