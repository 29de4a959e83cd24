/*
 * Moves the old name/value settings into one JSON record per export code. After needConvert
 * agrees, loadOldSettingsFromVars reads the rows sorted by key and gathers them in a Pending,
 * which complete turns into a Record at each change of code and once more at the end.
 * saveNewSettings then inserts the records and hands the selected personal numbers, keyed by the
 * new row ids, to saveSelectedPeople. Reading comes before the transaction; both kinds of insert
 * run inside it, so a failure in either undoes both.
 */
#include "mpt004convertpamsettings.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

namespace {

// Values stay strings, so a stored 1 becomes the JSON string "1", not a number. Null and empty
// both become JSON null.
QJsonValue jsonValue(const QVariant &v)
{
    const QByteArray bytes = v.toByteArray();
    if (bytes.isEmpty())
        return QJsonValue(QJsonValue::Null);
    return QJsonValue(QString::fromUtf8(bytes));
}

// Collects the rows of the one code being read. items is a map sorted by row number, so its rows
// may arrive in text order (10 before 2).
struct Pending
{
    MPT_004_ConvertSettingsOfPamExports::Record record;
    QJsonObject inters;
    QMap<int, QVariant> items;
};

// Fills in what is known only once all rows of the code are read, appends the record and empties p
// for the next code.
void complete(Pending &p, QList<MPT_004_ConvertSettingsOfPamExports::Record> &records)
{
    auto &r = p.record;
    const QString selPeople = QString::fromUtf8(r.settings.value(QStringLiteral("selPeople")).toByteArray());
    r.data.insert(QStringLiteral("allPeople"), selPeople.isEmpty() ? 1 : 0);
    r.data.insert(QStringLiteral("inters"), p.inters);
    QJsonArray items;
    // Gaps are filled with null to keep each value at its row number: rows 0 and 2 give size 3 and
    // the array value, null, value. No rows give an empty array.
    const int size = p.items.isEmpty() ? 0 : p.items.lastKey() + 1;
    for (int i = 0; i < size; ++i)
        items.append(p.items.contains(i) ? jsonValue(p.items.value(i)) : QJsonValue(QJsonValue::Null));
    r.data.insert(QStringLiteral("items"), items);
    r.name = r.type
             + MPT_004_ConvertSettingsOfPamExports::tr(" - automatický import %1")
                   .arg(QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
    records << r;
    // r refers into p, so the record has to be copied into records before this reset.
    p = Pending();
}

// Stored flags may be "1", "0", "true" or "false".
int activeValue(const QVariant &v)
{
    // Text that is neither true nor a whole number parses as 0 and counts as inactive, as does a
    // missing value; -1 or 2 count as active.
    const QString text = QString::fromUtf8(v.toByteArray()).trimmed().toLower();
    return (text == QLatin1String("true") || text.toLongLong() != 0) ? 1 : 0;
}

} // namespace

bool MPT_004_ConvertSettingsOfPamExports::run(QSqlDatabase &db)
{
    if (debugLevel)
        qDebug() << "MPT_004_ConvertSettingsOfPamExports::run()";
    bool countOk = false;
    const bool need = needConvert(db, &countOk);
    if (!countOk)
        return false; // an unknown state is not a success
    if (!need)
        return true;
    QList<Record> records;
    const bool loaded = loadOldSettingsFromVars(db, records);
    if (!db.transaction()) {
        qCritical("MPT_004_ConvertSettingsOfPamExports::run - transaction failed, SQL error: %s",
                  qPrintable(db.lastError().text()));
        return false;
    }
    // A failed load skips the saving and falls through to the rollback, as a failed save or commit
    // does.
    const bool saved = loaded && saveNewSettings(db, records);
    if (loaded && saved && db.commit())
        return true;
    db.rollback();
    return false;
}

bool MPT_004_ConvertSettingsOfPamExports::needConvert(QSqlDatabase &db, bool *ok)
{
    if (ok)
        *ok = false;
    if (debugLevel)
        qDebug() << "MPT_004_ConvertSettingsOfPamExports::needConvert()";
    MigratePostprocessorBase::pause();
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM pamsettings")) || !q.next()) {
        qCritical("MPT_004_ConvertSettingsOfPamExports::needConvert - SQL error: %s",
                  qPrintable(q.lastError().text()));
        return false;
    }
    const uint count = q.value(0).toUInt();
    if (debugLevel > 1)
        qDebug("MPT_004_ConvertSettingsOfPamExports::needConvert() - count: %u", count);
    if (ok)
        *ok = true;
    return count == 0;
}

bool MPT_004_ConvertSettingsOfPamExports::loadOldSettingsFromVars(QSqlDatabase &db, QList<Record> &records)
{
    if (debugLevel)
        qDebug() << "MPT_004_ConvertSettingsOfPamExports::loadOldSettingsFromVars()";
    MigratePostprocessorBase::pause();
    QSqlQuery q(db);
    // The sort puts the keys of one code next to each other, so a change of code marks the end of
    // a record. The pattern also matches longer first parts such as exportPamX, which the check on
    // parts.at(0) drops.
    if (!q.exec(QStringLiteral("SELECT name, value FROM vars WHERE name LIKE 'exportPam%' ORDER BY name"))) {
        qCritical("MPT_004_ConvertSettingsOfPamExports::loadOldSettingsFromVars - SQL error: %s",
                  qPrintable(q.lastError().text()));
        return false;
    }
    Pending current;
    while (q.next()) {
        const QString key = q.value(0).toString();
        const QVariant value = q.value(1);
        const QStringList parts = key.split(QLatin1Char('.'));
        // Only exportPam.CODE.SETTING[.SUB] carries a setting of an export; other keys under
        // the prefix (the old dialog's list filters, stray names) are left alone.
        if (parts.size() < 3 || parts.at(0) != QLatin1String("exportPam") || parts.at(1).isEmpty()) {
            if (debugLevel)
                qDebug().noquote() << "MPT_004_ConvertSettingsOfPamExports - key skipped:" << key;
            continue;
        }
        const QString code = parts.at(1);
        const QString setting = parts.at(2);
        const QString sub = parts.size() > 3 ? parts.at(3) : QString();
        if (!current.record.type.isEmpty() && current.record.type != code)
            complete(current, records);
        current.record.type = code;
        if (setting == QLatin1String("QtwI")) {
            if (sub.isEmpty()) {
                qWarning().noquote() << "MPT_004_ConvertSettingsOfPamExports - key skipped:" << key;
                continue;
            }
            current.inters.insert(sub, jsonValue(value));
        } else if (setting == QLatin1String("QtwIpse")) {
            bool isNumber = false;
            const int row = sub.toInt(&isNumber);
            // The array built from these rows is padded up to the highest one, so this bound keeps
            // it at 10000 entries at most.
            if (!isNumber || row < 0 || row > maxItemRow) {
                qWarning().noquote() << "MPT_004_ConvertSettingsOfPamExports - key skipped:" << key;
                continue;
            }
            current.items.insert(row, value);
        } else if (setting == QLatin1String("exportPath")) {
            current.record.data.insert(QStringLiteral("exportPath"), jsonValue(value));
        } else {
            current.record.settings.insert(setting, value);
        }
    }
    // No further code follows the last one to trigger its completion. The type is still empty when
    // no key was accepted.
    if (!current.record.type.isEmpty())
        complete(current, records);
    if (debugLevel > 1)
        qDebug("MPT_004_ConvertSettingsOfPamExports::loadOldSettingsFromVars() - count: %u", uint(records.size()));
    return true;
}

bool MPT_004_ConvertSettingsOfPamExports::saveNewSettings(QSqlDatabase &db, const QList<Record> &records)
{
    if (debugLevel)
        qDebug() << "MPT_004_ConvertSettingsOfPamExports::saveNewSettings()";
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("INSERT INTO pamsettings (active, type, name, data) VALUES(:active, :type, :name, "
                                  ":data)"))) {
        qCritical("MPT_004_ConvertSettingsOfPamExports::saveNewSettings - prepare failed, SQL error: %s",
                  qPrintable(q.lastError().text()));
        return false;
    }
    // Filled while inserting, because the id of a new row has to be fetched right after its own
    // insert; it becomes the id column of people_pam.
    QMap<uint, QString> selected;
    for (const Record &r : records) {
        // A code without an "active" key is taken over as inactive.
        q.bindValue(QStringLiteral(":active"), activeValue(r.settings.value(QStringLiteral("active"))));
        q.bindValue(QStringLiteral(":type"), r.type);
        q.bindValue(QStringLiteral(":name"), r.name);
        q.bindValue(QStringLiteral(":data"), QString::fromUtf8(QJsonDocument(r.data).toJson(QJsonDocument::Indented)));
        if (!q.exec()) {
            qCritical("MPT_004_ConvertSettingsOfPamExports::saveNewSettings - insert failed, SQL error: %s",
                      qPrintable(q.lastError().text()));
            return false;
        }
        const QString people = QString::fromUtf8(r.settings.value(QStringLiteral("selPeople")).toByteArray());
        if (!people.isEmpty())
            selected.insert(q.lastInsertId().toUInt(), people);
    }
    if (!selected.isEmpty())
        return saveSelectedPeople(db, selected);
    return true;
}

bool MPT_004_ConvertSettingsOfPamExports::saveSelectedPeople(QSqlDatabase &db, const QMap<uint, QString> &selected)
{
    if (debugLevel)
        qDebug() << "MPT_004_ConvertSettingsOfPamExports::saveSelectedPeople()";
    QSqlQuery q(db);
    // Inserting from a SELECT means that a personal number missing in people adds no row and
    // raises no error. The placeholders are filled by position: the settings id first, then the
    // number.
    if (!q.prepare(QStringLiteral("INSERT INTO people_pam (uid, id) SELECT uid, ? FROM people WHERE pid = ?"))) {
        qCritical("MPT_004_ConvertSettingsOfPamExports::saveSelectedPeople - insert failed, SQL error: %s",
                  qPrintable(q.lastError().text()));
        return false;
    }
    for (auto it = selected.cbegin(); it != selected.cend(); ++it) {
        // Renewed for each settings row, so a person may belong to several of them. For "12,
        // 12,,7" the insert runs for 12 and 7 only.
        QSet<uint> done;
        for (const QString &item : it.value().split(QLatin1Char(','))) {
            bool ok = false;
            const uint pid = item.trimmed().toUInt(&ok);
            // Skipped: a repeated number failed the insert on the key and the conversion never
            // succeeded; an empty or stray item read as personal number 0.
            if (!ok || done.contains(pid))
                continue;
            done.insert(pid);
            q.addBindValue(it.key());
            q.addBindValue(pid);
            if (!q.exec()) {
                qCritical("MPT_004_ConvertSettingsOfPamExports::saveSelectedPeople - insert failed, SQL error: %s",
                          qPrintable(q.lastError().text()));
                return false;
            }
        }
    }
    return true;
}
