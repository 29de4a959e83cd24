/*
 * Reads and writes rows of the name/value table `vars`, and can clear the limits of all orderable
 * items. The named settings are thin wrappers that give loadInt and setInt a key, a default and a
 * label for failure reports. The variable methods take any key and work on single keys, lists or
 * text patterns; they write their errors to the Qt log and signal failure by their return value.
 * Nothing is cached, so each read asks the database.
 */
#include "settingsrepository.h"

#include "cateringfailure.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

SettingsRepository::SettingsRepository(const QSqlDatabase &db, QObject *parent) : QObject(parent), m_db(db)
{
}

// Reads the whole table and compares the names in C++, where case counts. The default is returned
// only when no row has the name or the query fails; a row whose text is not a number gives 0. For
// example, " 4 " is trimmed and gives 4, while "four" gives 0.
int SettingsRepository::loadInt(const char *key, int defaultValue, const char *label)
{
    // The first row whose name is the key exactly: the column's collation ignores case.
    QSqlQuery q(m_db);
    const QString name = QString::fromLatin1(key);
    if (q.exec(QStringLiteral("SELECT name, value FROM vars"))) {
        while (q.next())
            if (q.value(0).toString() == name)
                return QString::fromUtf8(q.value(1).toByteArray()).trimmed().toInt();
    }
    // Running past the last row is not an error, so a missing setting yields the default without a
    // report.
    if (q.lastError().isValid())
        CateringFailure::report("SettingsRepository", label, q.lastError(), QT_TRANSLATE_NOOP("SettingsRepository", "Nepodarilo sa načítať nastavenie!"));
    return defaultValue;
}

// Inserts the row or, if the name exists, replaces its value. The key is pasted into the SQL text,
// so pass only fixed literals such as those of the wrappers below.
bool SettingsRepository::setInt(const char *key, int value, const char *label)
{
    // "INSERT INTO vars VALUES ('cat_activeDays', :checkstate) ON DUPLICATE KEY UPDATE value=:checkstate ",
    // the key and its placeholder by the setting.
    const QString name = QString::fromLatin1(key);
    const QString placeholder = name == QLatin1String("cat_activeDays") ? QStringLiteral(":checkstate")
                                : name == QLatin1String("cat_shownWeeks") ? QStringLiteral(":shownWeeks")
                                                                           : QStringLiteral(":orderLimit");
    QSqlQuery q(m_db);
    // The two-argument arg() fills both %2 marks with the same placeholder, and the one bindValue
    // by name then serves the insert and the update part.
    q.prepare(QStringLiteral("INSERT INTO vars VALUES ('%1', %2) ON DUPLICATE KEY UPDATE value=%2 ").arg(name, placeholder));
    q.bindValue(placeholder, value);
    if (q.exec())
        return true;
    CateringFailure::report("SettingsRepository", label, q.lastError(), QT_TRANSLATE_NOOP("SettingsRepository", "Nepodarilo sa uložiť nastavenie!"));
    return false;
}

// The default has seven digits and applies only while no row for the setting exists.
int SettingsRepository::loadCheckState() { return loadInt("cat_activeDays", 2222222, "loadCheckState"); }
bool SettingsRepository::setCheckState(int v) { return setInt("cat_activeDays", v, "setCheckState"); }
int SettingsRepository::loadShownWeeks() { return loadInt("cat_shownWeeks", 4, "loadShownWeeks"); }
bool SettingsRepository::setShownWeeks(int v) { return setInt("cat_shownWeeks", v, "setShownWeeks"); }
int SettingsRepository::loadOrderLimit() { return loadInt("cat_orderLimit", 0, "loadOrderLimit"); }
bool SettingsRepository::setOrderLimit(int v) { return setInt("cat_orderLimit", v, "orderLimit"); }

// Returns how many items had a limit, 0 when none had one, and -1 when the statement failed. The
// backquotes are needed because LIMIT is a reserved word in MySQL.
int SettingsRepository::removeAllOrderableLimits()
{
    QSqlQuery q(m_db);
    if (q.exec(QStringLiteral("UPDATE cat_orderables SET `limit`=0 WHERE `limit` > 0")))
        return q.numRowsAffected();
    CateringFailure::log("SettingsRepository", "removeAllOrderableLimits", q.lastError());
    return -1;
}

// For example, "50%_a!" becomes "%50!%!_a!!%". An empty text becomes "%%", which matches every
// name. The SQL that uses the result must say ESCAPE '!', or the added marks would be searched for
// literally.
QString SettingsRepository::containsPattern(const QString &text)
{
    // Escaped with "!", which reads the same whether or not the server treats backslashes as escapes.
    QString escaped;
    for (const QChar c : text) {
        if (c == u'!' || c == u'%' || c == u'_')
            escaped += u'!';
        escaped += c;
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

// The default stands in for a missing row or a failed query, not for a stored NULL, which comes
// back as a null QVariant. The database compares the name here, so its collation decides what is
// equal, unlike in loadInt.
QVariant SettingsRepository::variableGet(const QString &key, const QVariant &defaultValue)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT value FROM vars WHERE name = :name"));
    q.bindValue(QStringLiteral(":name"), key);
    if (!q.exec()) {
        qCritical() << "SettingsRepository::variableGet - SQL ERROR:";
        qCritical() << q.lastError().text();
        return defaultValue;
    }
    return q.next() ? q.value(0) : defaultValue;
}

// Keys without a row are simply absent from the map, as they are all when the query fails.
QVariantMap SettingsRepository::variableGetMultiple(const QStringList &list)
{
    QVariantMap map;
    // An empty list would produce "IN ()", which MySQL rejects as a syntax error.
    if (list.isEmpty())
        return map;
    QStringList marks;
    // One mark for each key, so three keys give "IN (?,?,?)". The values are bound in list order
    // below, and the two counts must agree.
    for (int i = 0; i < list.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT name, value FROM vars WHERE name IN (%1)").arg(marks.join(QLatin1Char(','))));
    for (const QString &k : list)
        q.addBindValue(k);
    if (!q.exec()) {
        qCritical() << "SettingsRepository::variableGetMultiple - SQL ERROR:";
        qCritical() << q.lastError().text();
        return map;
    }
    while (q.next())
        map.insert(q.value(0).toString(), q.value(1));
    return map;
}

// Collects every setting whose name contains the text, at any place in it.
QVariantMap SettingsRepository::variableGetMultiple(const QString &pattern)
{
    QVariantMap map;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT name, value FROM vars WHERE name LIKE :pattern ESCAPE '!'"));
    q.bindValue(QStringLiteral(":pattern"), containsPattern(pattern));
    if (!q.exec()) {
        qCritical() << "SettingsRepository::variableGetMultiple - SQL ERROR:";
        qCritical() << q.lastError().text();
        return map;
    }
    while (q.next())
        map.insert(q.value(0).toString(), q.value(1));
    return map;
}

// VALUES(value) repeats the value meant for the insert, so it is bound once. The update part takes
// effect only through a unique key on the name.
bool SettingsRepository::variableSet(const QString &key, const QVariant &value)
{
    QSqlQuery q(m_db);
    // The comma operator binds both values before exec, and the || skips all of that when prepare
    // has failed.
    if (!q.prepare(QStringLiteral("INSERT INTO vars (name, value) VALUES(:name, :value) ON DUPLICATE KEY UPDATE value=VALUES(value);"))
        || (q.bindValue(QStringLiteral(":name"), key), q.bindValue(QStringLiteral(":value"), value), !q.exec())) {
        qCritical() << "SettingsRepository::variableSet ERROR:" << q.lastError().text();
        return false;
    }
    return true;
}

// Prepares once and runs the statement for each entry, without a transaction of its own. A failing
// entry does not stop the loop: the others are still stored and the result is false. An empty map
// gives true.
bool SettingsRepository::variableSetMultiple(const QVariantMap &data)
{
    QSqlQuery q(m_db);
    if (!q.prepare(QStringLiteral("INSERT INTO vars (name, value) VALUES(:name, :value) ON DUPLICATE KEY UPDATE value=VALUES(value);"))) {
        qCritical() << "SettingsRepository::variableSet ERROR:" << q.lastError().text();
        return false;
    }
    bool all = true;
    for (auto it = data.begin(); it != data.end(); ++it) {
        q.bindValue(QStringLiteral(":name"), it.key());
        q.bindValue(QStringLiteral(":value"), it.value());
        if (!q.exec()) {
            qCritical() << "SettingsRepository::variableSet ERROR:" << q.lastError().text();
            all = false;
        }
    }
    return all;
}

// Returns true only if at least one row was deleted, so false can mean a failed statement as well
// as no matching key.
bool SettingsRepository::variableDel(const QString &key, bool asPattern)
{
    // A pattern: every key that contains the text, its "%" and "_" taken as they are.
    QSqlQuery q(m_db);
    q.prepare(asPattern ? QStringLiteral("DELETE FROM vars WHERE name LIKE :name ESCAPE '!'")
                        : QStringLiteral("DELETE FROM vars WHERE name = :name"));
    q.bindValue(QStringLiteral(":name"), asPattern ? containsPattern(key) : key);
    if (!q.exec()) {
        qCritical() << "SettingsRepository::variableDel - SQL ERROR:";
        qCritical() << q.lastError().text();
        return false;
    }
    return q.numRowsAffected() > 0;
}
