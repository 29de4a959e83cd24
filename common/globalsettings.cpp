/*
 * Passes each settings operation on to VarsStore with one shared connection handle. The handle is
 * looked up anew at every call, so setDatabase() takes effect from the next operation on.
 */
#include "globalsettings.h"

#include "varsstore_p.h"

#include <optional>

namespace {
std::optional<QSqlDatabase> &handle()
{
    // Empty until setDatabase() is called, which makes database() fall back to the default
    // connection.
    static std::optional<QSqlDatabase> db;
    return db;
}
} // namespace

QSqlDatabase GlobalSettings::database()
{
    if (handle())
        return *handle();
    // The false stops this lookup from opening the connection; openDatabase() is the explicit step
    // for that.
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
}

void GlobalSettings::setDatabase(const QSqlDatabase &db)
{
    handle() = db;
}

bool GlobalSettings::openDatabase()
{
    QSqlDatabase db = database();
    const bool ok = VarsStore::open(db, "GlobalSettings Database Error:");
    return ok;
}

void GlobalSettings::closeDatabase()
{
    // QSqlDatabase copies share one connection, so closing this temporary copy closes it for every
    // holder.
    database().close();
}

QVariant GlobalSettings::variableGet(const QString &key, const QVariant &defaultValue)
{
    return VarsStore::get(database(), key, defaultValue, nullptr);
}

bool GlobalSettings::variableSet(const QString &key, const QVariant &value)
{
    return VarsStore::set(database(), key, value);
}

bool GlobalSettings::variableDel(const QString &key, bool prefix)
{
    return VarsStore::del(database(), key, prefix, nullptr);
}

bool GlobalSettings::variableSetMultiple(const QMap<QString, QVariant> &values)
{
    return VarsStore::setMultiple(database(), values);
}

QMap<QString, QVariant> GlobalSettings::variableGetMultiple(const QStringList &keys)
{
    return VarsStore::getMultiple(database(), keys, nullptr);
}

QMap<QString, QVariant> GlobalSettings::variableGetMultiple(const QString &prefix)
{
    return VarsStore::getMultiple(database(), prefix, nullptr);
}
