#pragma once

#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// A small schema-migration layer over QtSql: named migrations made of commands, a tracker
// table of applied names, and apply-all that undoes the reversible steps of a failed
// migration. Names are applied in plain text order.
namespace Migrations {

struct Column
{
    enum Attribute { None = 0, Nullable = 0x1, Unsigned = 0x2, Unique = 0x4, Primary = 0x8 };

    QString name;
    QString sqlType;        // e.g. "BIGINT", "VARCHAR(255)", "TINYINT"
    int attributes = None;
    QString defaultValue;   // empty: no DEFAULT clause

    static Column boolean(const QString &name, bool defaultValue);

    // "`name` TYPE [unsigned] [NOT NULL] [UNIQUE] [DEFAULT '...']"
    QString definition() const;
};

class Command
{
public:
    virtual ~Command() = default;
    virtual QString describe() const = 0;
    // Runs the command; `reverse` receives the command that undoes it, if there is one.
    virtual bool execute(QSqlDatabase &db, QSharedPointer<Command> *reverse, QString *error) const = 0;
};
using CommandPtr = QSharedPointer<Command>;

// One SQL text; scripts with several statements run statement by statement.
class ExecuteRawSql : public Command
{
public:
    explicit ExecuteRawSql(const QString &sql, const QString &origin = QString());
    QString describe() const override;
    bool execute(QSqlDatabase &db, CommandPtr *reverse, QString *error) const override;
    QString sql() const { return m_sql; }

private:
    QString m_sql;
    QString m_origin;
};

// Adds a column at the end of a table. A column that is already there counts as added (a
// migration whose tracker row was lost can run again); only a column this command really
// added is dropped again by its reverse.
class AddColumn : public Command
{
public:
    AddColumn(const QString &table, const Column &column);
    QString describe() const override;
    bool execute(QSqlDatabase &db, CommandPtr *reverse, QString *error) const override;

private:
    QString m_table;
    Column m_column;
};

class DropColumn : public Command
{
public:
    DropColumn(const QString &table, const QString &column);
    QString describe() const override;
    bool execute(QSqlDatabase &db, CommandPtr *reverse, QString *error) const override;

private:
    QString m_table;
    QString m_column;
};

class Migration
{
public:
    Migration() = default;
    explicit Migration(const QString &name) : m_name(name) {}
    QString name() const { return m_name; }
    void add(const CommandPtr &command) { m_commands << command; }
    const QList<CommandPtr> &commands() const { return m_commands; }

private:
    QString m_name;
    QList<CommandPtr> m_commands;
};

using MigrationMap = QMap<QString, Migration>;

// Execution over one database connection with one tracker table.
class Context
{
public:
    Context(const MigrationMap &migrations, const QSqlDatabase &db, const QString &trackerTable);

    // Opens the connection when needed and creates the tracker table when missing.
    bool prepare();
    bool isPrepared() const { return m_prepared; }
    QString lastError() const { return m_error; }

    QStringList definedMigrations() const;
    QStringList appliedMigrations();      // tracker rows, sorted; empty on error
    // Defined minus applied, sorted; empty with *ok false when the tracker cannot be read.
    QStringList unappliedMigrations(bool *ok = nullptr);
    QString lastAppliedMigration();

    // Applies the unapplied migrations in order; false at the first failure. Migrations
    // applied before it stay applied and recorded.
    bool applyAll();
    bool apply(const QString &name);

    QStringList appliedInThisRun() const { return m_appliedNow; }

private:
    bool readApplied(QStringList *out);

    MigrationMap m_migrations;
    QSqlDatabase m_db;
    QString m_tracker;
    bool m_prepared = false;
    QString m_error;
    QStringList m_appliedNow;
};

// Back-quoted identifier; back quotes inside are doubled.
QString quoteName(const QString &name);

} // namespace Migrations
