/*
 * Loads, saves and deletes single sections and attributes, and lists the sections in a coloured
 * table model. Both repositories work alike: an id of 0 marks a record as new or not found, and a
 * save picks INSERT or UPDATE by it. SQL errors are logged here and the caller sees only false or
 * an empty record. SectionsModel reads the table by itself, so it needs refresh() after a save or
 * delete.
 */
#include "sections.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

namespace {

// Tells an unchanged row from a missing one after an UPDATE that affected nothing. The SQL must
// hold exactly one placeholder, for the id; a failed query counts as not found.
bool rowExists(const QString &sql, uint id)
{
    QSqlQuery q;
    q.prepare(sql);
    q.addBindValue(id);
    return q.exec() && q.next();
}

} // namespace

SectionRepository::SectionRepository(QObject *parent) : QObject(parent) {}

SectionRecord SectionRepository::loadSection(uint secid)
{
    SectionRecord s;
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT * FROM sections WHERE secid = ?"));
    q.addBindValue(secid);
    if (!q.exec()) {
        qCritical() << "SectionRepository::loadSection() - SQL ERROR:" << q.lastError().text();
        // The record is still at its defaults, so secid 0 tells the caller that nothing was
        // loaded; an id that matches no row ends the same way, only without a log entry.
        return s;
    }
    if (q.next()) {
        s.secid = q.value(QStringLiteral("secid")).toUInt();
        s.name = q.value(QStringLiteral("name")).toString();
        s.note = q.value(QStringLiteral("note")).toString();
        // A NULL colour reads as an empty string, which makes an invalid QColor, the mark for no
        // colour.
        s.color = QColor(q.value(QStringLiteral("color")).toString());
    }
    return s;
}

bool SectionRepository::saveSection(const SectionRecord &section)
{
    QSqlQuery q;
    // The id alone decides: secid 0 inserts, anything else updates that row and never creates it.
    const bool update = section.secid != 0;
    if (!q.prepare(update ? QStringLiteral("UPDATE sections SET name = :name, note = :note, color = :color WHERE secid = :secid;")
                          : QStringLiteral("INSERT INTO sections (name, note, color) VALUES(:name, :note, :color);"))) {
        qCritical() << "SectionRepository::saveSection() - prepare failed, SQL ERROR:" << q.lastError().text();
        return false;
    }
    // Bound only for the update, as the INSERT text has no :secid placeholder.
    if (update)
        q.bindValue(QStringLiteral(":secid"), section.secid);
    q.bindValue(QStringLiteral(":name"), section.name);
    q.bindValue(QStringLiteral(":note"), section.note);
    // An invalid colour is stored as a NULL of string type. Calling name() on it would give
    // "#000000", and the section would come back black instead of uncoloured.
    q.bindValue(QStringLiteral(":color"), section.color.isValid() ? section.color.name() : QVariant(QMetaType::fromType<QString>()));
    bool ok = q.exec();
    if (ok) {
        // MySQL reports 0 affected rows when the values are the same as before, so the row is
        // looked up before the save is called a failure. A new row must have received a non-zero
        // id.
        if (update)
            ok = q.numRowsAffected() > 0
                 || rowExists(QStringLiteral("SELECT 1 FROM sections WHERE secid = ?"), section.secid);
        else
            ok = q.lastInsertId().toUInt() != 0;
    }
    if (q.lastError().isValid())
        qCritical() << "SectionRepository::saveSection() - SQL ERROR:" << q.lastError().text();
    return ok;
}

bool SectionRepository::deleteSection(uint secid)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("DELETE FROM sections WHERE secid = ?"));
    q.addBindValue(secid);
    // False covers both a refusal by the database, which is logged below, and a secid that matches
    // no row, which is not.
    const bool ok = q.exec() && q.numRowsAffected() > 0;
    if (q.lastError().isValid())
        qCritical() << "SectionRepository::deleteSection() - SQL ERROR:" << q.lastError().text();
    return ok;
}

SectionsModel::SectionsModel(QObject *parent) : QSqlQueryModel(parent) {}

void SectionsModel::refresh()
{
    setQuery(QStringLiteral("SELECT secid, name, note, color FROM sections;"));
    if (lastError().isValid())
        qCritical() << "SectionsModel - SQL ERROR: " << lastError().text();
    // Headers can be set only once the query has given the model its columns. Column 2, the note,
    // keeps its field name.
    setHeaderData(0, Qt::Horizontal, tr("ID"), Qt::EditRole);
    setHeaderData(1, Qt::Horizontal, tr("Sekcia"), Qt::EditRole);
    setHeaderData(3, Qt::Horizontal, tr("Farba"), Qt::EditRole);
}

QVariant SectionsModel::data(const QModelIndex &index, int role) const
{
    const QVariant v = QSqlQueryModel::data(index, role);
    if (index.column() == 3 && role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    // The cell is painted in the colour its own text names. A missing or unreadable colour falls
    // through to the base model's value, so the cell keeps the normal background.
    if (index.column() == 3 && role == Qt::BackgroundRole) {
        const QColor c(record(index.row()).value(QStringLiteral("color")).toString());
        if (c.isValid())
            return c;
    }
    return v;
}

AttributesRepository::AttributesRepository(QObject *parent) : QObject(parent) {}

AttributeRecord AttributesRepository::loadAttribute(uint attrid)
{
    AttributeRecord a;
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT * FROM attributes WHERE attrid = ?"));
    q.addBindValue(attrid);
    // One condition covers failure and no match: either way the record keeps attrid 0. The check
    // below then logs only the SQL error.
    if (q.exec() && q.next()) {
        a.attrid = q.value(QStringLiteral("attrid")).toUInt();
        a.name = q.value(QStringLiteral("name")).toString();
        a.note = q.value(QStringLiteral("note")).toString();
    }
    if (q.lastError().isValid())
        qCritical() << "AttributesRepository::loadAttribute() - SQL ERROR:" << q.lastError().text();
    return a;
}

bool AttributesRepository::saveAttribute(const AttributeRecord &attribute)
{
    QSqlQuery q;
    // Same rule as in saveSection(): attrid 0 inserts, any other value updates.
    const bool update = attribute.attrid != 0;
    if (!q.prepare(update ? QStringLiteral("UPDATE attributes SET name = :name, note = :note WHERE attrid = :attrid")
                          : QStringLiteral("INSERT INTO attributes (name, note) VALUES (:name, :note)"))) {
        qCritical() << "AttributesRepository::saveAttribute() - prepare failed, SQL ERROR:" << q.lastError().text();
        return false;
    }
    q.bindValue(QStringLiteral(":name"), attribute.name);
    q.bindValue(QStringLiteral(":note"), attribute.note);
    if (update)
        q.bindValue(QStringLiteral(":attrid"), attribute.attrid);
    bool ok = q.exec();
    if (ok) {
        // Again 0 affected rows may just mean unchanged values, so only a missing row makes the
        // update fail.
        if (update)
            ok = q.numRowsAffected() > 0
                 || rowExists(QStringLiteral("SELECT 1 FROM attributes WHERE attrid = ?"), attribute.attrid);
        else
            ok = q.lastInsertId().toUInt() != 0;
    }
    if (q.lastError().isValid())
        qCritical() << "AttributesRepository::saveAttribute() - SQL ERROR:" << q.lastError().text();
    return ok;
}

bool AttributesRepository::deleteAttribute(uint attrid)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("DELETE FROM attributes WHERE attrid = ?"));
    q.addBindValue(attrid);
    // An attrid that matches no row gives false without a log entry.
    const bool ok = q.exec() && q.numRowsAffected() > 0;
    if (q.lastError().isValid())
        qCritical() << "AttributesRepository::deleteAttribute() - SQL ERROR:" << q.lastError().text();
    return ok;
}
