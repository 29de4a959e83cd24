/*
 * Reads and writes the configured exports in two tables, one row in pamsettings and one people_pam
 * row per person, joined by the export's id. Id 0 stands for "not stored": load() leaves it in the
 * record when no row is found, save() takes it as an order to insert and returns it on failure.
 * save() and remove() wrap both tables in one transaction on the default connection, and the
 * helpers they call use the same connection and so take part in it. The model at the end is a
 * separate read-only view that shows changes only after refresh().
 */
#include "pamsettingsrepository.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QSqlError>
#include <QSqlQuery>

PamSettingsRepository::PamSettingsRepository(QObject *parent) : QObject(parent) {}

// A missing row or a failed query gives a record with id 0, so callers compare the returned id
// with the one they asked for.
PamSettings PamSettingsRepository::load(uint id)
{
    PamSettings rec;
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(QStringLiteral("SELECT * FROM pamsettings WHERE id = ?"));
    q.addBindValue(id);
    if (!q.exec()) {
        qCritical() << "PamSettingsRepository::load() [pamsettings] - SQL ERROR:" << q.lastError().text();
    } else if (q.next()) {
        QJsonParseError err;
        const QJsonDocument doc = QJsonDocument::fromJson(q.value(QStringLiteral("data")).toByteArray(), &err);
        // Unreadable JSON costs only the data hash, which stays empty; the other columns are still
        // filled in.
        if (err.error != QJsonParseError::NoError)
            qWarning("PamSettingsRepository::load(%u) - JSON parse Error '%s', offset: %i", id,
                     qPrintable(err.errorString()), err.offset);
        else
            rec.data = doc.object().toVariantHash();
        rec.name = q.value(QStringLiteral("name")).toString();
        rec.type = q.value(QStringLiteral("type")).toString();
        rec.active = q.value(QStringLiteral("active")).toBool();
        rec.id = q.value(QStringLiteral("id")).toUInt();
    }
    // People are read only when the row itself was found. Id 0 is ruled out separately, because an
    // empty record also has id 0 and would match.
    if (rec.id == id && id != 0) {
        QSqlQuery p(QSqlDatabase::database());
        p.prepare(QStringLiteral("SELECT uid FROM people_pam WHERE id = ?"));
        p.addBindValue(id);
        if (!p.exec())
            qCritical() << "PamSettingsRepository::load() [people_pam] - SQL ERROR:" << p.lastError().text();
        while (p.next())
            if (const uint uid = p.value(0).toUInt())
                rec.uids << uid;
    }
    return rec;
}

// Inserts when the id is 0 and updates otherwise. The record itself is not given the new id; the
// caller must take it from the return value.
uint PamSettingsRepository::save(PamSettings &record)
{
    // The row and its people are written together or not at all: a failed people write would
    // otherwise leave the export without its people, or be reported as a success.
    QSqlDatabase db = QSqlDatabase::database();
    if (!db.transaction()) {
        qCritical() << "PamSettingsRepository::save() - transaction failed, SQL ERROR:" << db.lastError().text();
        return 0;
    }
    QSqlQuery q(db);
    const bool update = record.id != 0;
    const bool prepared =
        update ? q.prepare(QStringLiteral("UPDATE pamsettings SET active = :active, type = :type, name = :name, data = "
                                          ":data WHERE id = :id;"))
               : q.prepare(QStringLiteral("INSERT INTO pamsettings (active, type, name, data) VALUES(:active, :type, "
                                          ":name, :data);"));
    if (!prepared) {
        qCritical() << "PamSettingsRepository::save() - prepare failed, SQL ERROR:" << q.lastError().text();
        db.rollback();
        return 0;
    }
    // The INSERT text has no :id placeholder, so the id is bound for an update only.
    if (update)
        q.bindValue(QStringLiteral(":id"), record.id);
    q.bindValue(QStringLiteral(":active"), record.active);
    q.bindValue(QStringLiteral(":type"), record.type);
    q.bindValue(QStringLiteral(":name"), record.name);
    q.bindValue(QStringLiteral(":data"), QJsonDocument(QJsonObject::fromVariantHash(record.data)).toJson(QJsonDocument::Indented));
    // From here on id doubles as the success flag: each failed step sets it back to 0, which skips
    // the commit and leads to the rollback.
    uint id = 0;
    if (q.exec()) {
        id = update ? record.id : q.lastInsertId().toUInt();
        // The people are replaced as a whole: the old ones are deleted, then the record's list is
        // inserted. An update with an empty list therefore leaves the export without people and
        // still succeeds.
        if (id && update && !delUids(id))
            id = 0;
        if (id && !record.uids.isEmpty() && !addUids(id, record.uids))
            id = 0;
    }
    if (q.lastError().isValid())
        qCritical() << "PamSettingsRepository::save() - SQL ERROR:" << q.lastError().text();
    if (id && !db.commit()) {
        qCritical() << "PamSettingsRepository::save() - commit failed, SQL ERROR:" << db.lastError().text();
        id = 0;
    }
    if (!id)
        db.rollback();
    return id;
}

bool PamSettingsRepository::remove(uint id)
{
    // The people go with the row; when either cannot be deleted, both stay (a failed second
    // delete would otherwise leave the export without its people).
    QSqlDatabase db = QSqlDatabase::database();
    if (!db.transaction()) {
        qCritical() << "PamSettingsRepository::remove() - transaction failed, SQL ERROR:" << db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM people_pam WHERE id = ?"));
    q.addBindValue(id);
    if (!q.exec()) {
        qCritical() << "PamSettingsRepository::remove() [people_pam] - SQL ERROR:" << q.lastError().text();
        db.rollback();
        return false;
    }
    q.prepare(QStringLiteral("DELETE FROM pamsettings WHERE id = ?"));
    q.addBindValue(id);
    if (!q.exec()) {
        qCritical() << "PamSettingsRepository::remove() [pamsettings] - SQL ERROR:" << q.lastError().text();
        db.rollback();
        return false;
    }
    // No row with this id counts as a failure, and the rollback brings back any people rows
    // deleted just above.
    if (q.numRowsAffected() <= 0) {
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        qCritical() << "PamSettingsRepository::remove() - commit failed, SQL ERROR:" << db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

// Deleting no rows is a success too; only an SQL error gives false.
bool PamSettingsRepository::delUids(uint id)
{
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(QStringLiteral("DELETE FROM people_pam WHERE id = ?"));
    q.addBindValue(id);
    if (q.exec())
        return true;
    qCritical("PamSettingsRepository::delUids(%u) [people_pam] - SQL ERROR: '%s'", id, qPrintable(q.lastError().text()));
    return false;
}

// Opens no transaction of its own, so undoing a partly written batch is up to the caller, as
// save() does.
bool PamSettingsRepository::addUids(uint id, const QVector<uint> &uids)
{
    if (id == 0) {
        qWarning("PamSettingsRepository::addUids() - id is ZERO!");
        return false;
    }
    QSqlQuery q(QSqlDatabase::database());
    if (!q.prepare(QStringLiteral("INSERT INTO people_pam (uid, id) VALUES(:uid, :id);"))) {
        qCritical() << "PamSettingsRepository::addUids() - prepare failed, SQL ERROR:" << q.lastError().text();
        return false;
    }
    // Two parallel lists, one entry per inserted row. Zero uids are skipped in both so the pairs
    // stay aligned: uids 5, 0, 8 for export 3 give u = 5, 8 and i = 3, 3.
    QVariantList u, i;
    for (uint uid : uids)
        if (uid) {
            u << uid;
            i << id;
        }
    // A list holding nothing but zeros is a failure, which makes save() roll back. save() does not
    // call this for an empty list.
    if (u.isEmpty()) {
        qWarning("PamSettingsRepository::addUids() - no values for bind!");
        return false;
    }
    q.bindValue(QStringLiteral(":uid"), u);
    q.bindValue(QStringLiteral(":id"), i);
    if (q.execBatch())
        return true;
    qCritical() << "PamSettingsRepository::addUids() - execBatch FAILED, SQL ERROR:" << q.lastError().text();
    return false;
}

QVector<uint> PamSettingsRepository::loadActiveIds()
{
    QVector<uint> ids;
    QSqlQuery q(QSqlDatabase::database());
    if (!q.exec(QStringLiteral("SELECT id FROM pamsettings WHERE active"))) {
        qCritical("PamSettingsRepository::loadActiveIds() - SQL ERROR: '%s'", qPrintable(q.lastError().text()));
        return ids;
    }
    while (q.next())
        if (const uint id = q.value(0).toUInt())
            ids << id;
    return ids;
}

QVector<PamSettings> PamSettingsRepository::loadActive()
{
    QVector<PamSettings> out;
    // Each export is read by its own query; one that fails to load or has vanished since the ids
    // were read is left out.
    for (uint id : loadActiveIds()) {
        PamSettings s = load(id);
        if (s.id == id)
            out << s;
    }
    return out;
}

PamSettingsModel::PamSettingsModel(QObject *parent) : QSqlQueryModel(parent), m_ok(QStringLiteral(":/images/ok.png")) {}

// The headers come after the query because setHeaderData() refuses a section that does not exist
// yet. The column order of the SELECT is also what data() relies on: 1 is active, 3 is name.
void PamSettingsModel::refresh()
{
    setQuery(QStringLiteral("SELECT id, active, type, name FROM pamsettings;"));
    setHeaderData(0, Qt::Horizontal, tr("ID"));
    setHeaderData(1, Qt::Horizontal, tr("Aktívny"));
    setHeaderData(2, Qt::Horizontal, tr("Typ exportu"));
    setHeaderData(3, Qt::Horizontal, tr("Názov"));
}

// Puts the tick next to the name of an active export. The flag is read from column 1 of the same
// row through this same method, which passes that request on to the base class.
QVariant PamSettingsModel::data(const QModelIndex &index, int role) const
{
    if (index.column() == 3 && role == Qt::DecorationRole)
        return index.siblingAtColumn(1).data(Qt::EditRole).toBool() ? QVariant(m_ok) : QVariant();
    return QSqlQueryModel::data(index, role);
}
