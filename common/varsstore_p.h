#pragma once

#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <QVariant>

// The statements on `vars` shared by GlobalSettings and TarvoDbSettings. `who` names the front
// end in the messages of the operations that log; null keeps those operations quiet.
namespace VarsStore {

QVariant get(const QSqlDatabase &db, const QString &key, const QVariant &def, const char *who);
bool set(const QSqlDatabase &db, const QString &key, const QVariant &value);
bool del(const QSqlDatabase &db, const QString &key, bool prefix, const char *who);
bool setMultiple(const QSqlDatabase &db, const QMap<QString, QVariant> &values);
// `error` (when given) receives the failure of the read, an invalid error when it succeeded.
QMap<QString, QVariant> getMultiple(const QSqlDatabase &db, const QStringList &keys, const char *who,
                                    QSqlError *error = nullptr);
QMap<QString, QVariant> getMultiple(const QSqlDatabase &db, const QString &prefix, const char *who);
bool open(QSqlDatabase &db, const char *errorPrefix);

} // namespace VarsStore
