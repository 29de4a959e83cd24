#pragma once

#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>

// Settings shared by every program, kept in the table `vars` of the central database, over a
// connection of the caller's (one object per connection; copies share the connection).
// Values come back as the stored bytes (QByteArray), a null variant for a NULL column.
class TarvoDbSettings
{
public:
    explicit TarvoDbSettings(const QSqlDatabase &db = QSqlDatabase());

    void setDatabase(const QSqlDatabase &db);
    QSqlDatabase database() const { return m_db; }

    bool openDatabase();

    // The stored value of `key`, or `defaultValue` when there is no row or the query fails.
    QVariant variableGet(const QString &key, const QVariant &defaultValue = QVariant()) const;
    bool variableSet(const QString &key, const QVariant &value);
    // prefix: deletes every key that matches `key` followed by "%" (a LIKE pattern: "%" and "_"
    // in `key` keep their meaning). True when at least one row went.
    bool variableDel(const QString &key, bool prefix = false);
    // Writes every entry (no transaction); true when all of them were written.
    bool variableSetMultiple(const QMap<QString, QVariant> &values);
    // Existing keys only; an empty list gives an empty map. `error` (when given) receives the
    // failure of the read (invalid when it succeeded), which an empty map does not tell apart.
    QMap<QString, QVariant> variableGetMultiple(const QStringList &keys, QSqlError *error = nullptr) const;
    // Every key that matches `prefix` followed by "%" (a LIKE pattern; an empty prefix gives every key).
    QMap<QString, QVariant> variableGetMultiple(const QString &prefix) const;

private:
    QSqlDatabase m_db;
};
