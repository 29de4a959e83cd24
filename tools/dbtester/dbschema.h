#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Structure of one database as plain records: read from the server's catalogue or from the
// account service's reply (same keys), compared and turned into DDL.

struct DbTable
{
    DbTable() = default;
    explicit DbTable(const QVariantMap &m);
    quint32 tab_id = 0;
    quint32 version = 0;
    QString name;
    QString engine;
    QString collation;
    QString table_comment;
};

struct DbColumn
{
    DbColumn() = default;
    explicit DbColumn(const QVariantMap &m);
    quint32 col_id = 0;
    quint32 version = 0;
    QString table_name;
    QString column_name;
    quint32 ordinal = 0;
    QString column_default;
    bool is_nullable = false;
    QString collation;
    QString column_type;
    QString column_key;
    QString extra;
    QString column_comment;

    QString definitionSql() const;
};

// One column of one key (primary, unique, plain index or foreign key).
struct DbKey
{
    DbKey() = default;
    explicit DbKey(const QVariantMap &m);
    quint32 key_id = 0;
    quint32 version = 0;
    QString constraint_name;
    QString table_name;
    QString column_name;
    quint32 ordinal = 0;
    quint32 position = 0;
    QString ref_table;
    QString ref_column;
    QString update_rule;
    QString delete_rule;

    // A column of a foreign key.
    bool isForeign() const { return position != 0 && !ref_table.isEmpty() && !ref_column.isEmpty(); }
    bool operator==(const DbKey &other) const;
    bool operator!=(const DbKey &other) const { return !(*this == other); }
    // Same name, same referenced table and column, same rules.
    bool sameReference(const DbKey &other) const;
    QString signature() const;
    QString foreignKeySql() const;
};

struct DbParameter
{
    DbParameter() = default;
    explicit DbParameter(const QVariantMap &m);
    quint32 par_id = 0;
    quint32 version = 0;
    QString name;
    QString specific;
    quint32 ordinal = 0;
    QString mode;
    QString identifier;
    QString type;
    QString collation;
};

struct DbRoutine
{
    DbRoutine() = default;
    explicit DbRoutine(const QVariantMap &m);
    quint32 rout_id = 0;
    quint32 version = 0;
    QString name;
    QString type;
    QString identifier;
    QString definition;
    QList<DbParameter> parameters;

    QString key() const { return QStringLiteral("%1:%2").arg(type, name); }
    QString createSql(bool ifNotExists) const;
};

struct DbTrigger
{
    DbTrigger() = default;
    explicit DbTrigger(const QVariantMap &m);
    quint32 trig_id = 0;
    quint32 version = 0;
    QString name;
    QString manipulation;
    QString table;
    QString timing;
    QString statement;
};

struct DbSchema
{
    quint32 version = 0;
    QList<DbTable> tables;
    QList<DbColumn> columns;
    QList<DbKey> keys;
    QList<DbRoutine> routines;
    QList<DbTrigger> triggers;

    void clear();
    bool isEmpty() const;
    QStringList tableNames() const;
    QStringList routineKeys() const;
    QStringList triggerNames() const;

    // The index columns of a key; a foreign key's own records are not among them (they share the
    // index's name, and the column would stand twice in the key).
    QString keySql(const QString &tableName, const QString &constraintName, const QString &columnKey) const;
    // One clause for a foreign key over all its columns: a clause per column would add the same
    // constraint name twice, which the server refuses.
    QString foreignKeySql(const QString &tableName, const QString &constraintName) const;
    QStringList keysSql(const QString &tableName, const QMap<QString, QString> &columnKeys, bool qualified) const;
    QString createTableSql(const DbTable &table, bool withDrop, bool ifExists) const;

    // Names the statements carry between back-quotes, and words written bare: the first one that
    // is not of the allowed form, or an empty text when all are.
    QString firstUnsafeValue() const;
};

QString tableOptionsSql(const DbTable &current, const DbTable &target);
QString keyNameSql(const QString &name);
QString compactSql(const QString &text);
// Texts of the service or the catalogue go into statements in these forms only, so that none
// can end its literal or name and add SQL of its own.
// A string literal between single quotes with quotes and back-slashes escaped.
QString sqlLiteral(const QString &text);
// A name between back-quotes, inner back-quotes doubled.
QString sqlName(const QString &name);
// Letters, digits, "_" and "$" only, and not empty.
bool isSafeName(const QString &name);
