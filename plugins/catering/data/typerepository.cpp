/*
 * Reads and changes the meal types in cat_types over one database connection. saveType() and
 * removeType() write the row, let CateringPositions::renumber() settle the order and then commit,
 * so a failure on the way rolls back the whole change. addType(), updateType(), deleteType() and
 * moveType() run a single statement and leave the order of positions to the caller. Failures go to
 * CateringFailure::report() with an untranslated Slovak text; the caller sees just false, or an
 * unfilled record from loadType().
 */
#include "typerepository.h"

#include "cateringfailure.h"
#include "cateringpositions.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>

TypeRepository::TypeRepository(const QSqlDatabase &db, QObject *parent) : QObject(parent), m_db(db)
{
    // Lets a TypeRecord travel through queued signal and slot connections, which look the type up
    // by name at run time.
    qRegisterMetaType<TypeRecord>("TypeRecord");
}

TypeRecord TypeRepository::loadType(uint typeID)
{
    TypeRecord r;
    QSqlQuery q(m_db);
    // next() is reached only after a successful exec(). An id without a row leaves r as built and
    // no error to report, so the caller gets the same record as after a failed query.
    if (q.exec(QStringLiteral("SELECT typeID, name, position, informative FROM cat_types WHERE typeID='%1'").arg(typeID)) && q.next()) {
        r.typeID = q.value(QStringLiteral("typeID")).toUInt();
        r.name = q.value(QStringLiteral("name")).toString();
        r.position = q.value(QStringLiteral("position")).toInt();
        r.informative = q.value(QStringLiteral("informative")).toInt();
    }
    if (q.lastError().isValid())
        CateringFailure::report("TypeRepository", "loading", q.lastError(), QT_TRANSLATE_NOOP("TypeRepository", "Nepodarilo sa načítať typ jedla !"));
    return r;
}

bool TypeRepository::addType(const TypeRecord &type)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("INSERT INTO cat_types (name, position, informative) VALUES (:name, :position, :informative)"));
    q.bindValue(QStringLiteral(":name"), type.name);
    q.bindValue(QStringLiteral(":position"), type.position);
    q.bindValue(QStringLiteral(":informative"), type.informative ? 1 : 0);
    if (q.exec())
        return true;
    CateringFailure::report("TypeRepository", "adding", q.lastError(), QT_TRANSLATE_NOOP("TypeRepository", "Nepodarilo sa pridať typ jedla !"));
    return false;
}

bool TypeRepository::updateType(const TypeRecord &type)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("UPDATE cat_types SET name=:name, position=:position, informative=:informative WHERE typeID=:typeID"));
    q.bindValue(QStringLiteral(":name"), type.name);
    q.bindValue(QStringLiteral(":position"), type.position);
    q.bindValue(QStringLiteral(":informative"), type.informative ? 1 : 0);
    q.bindValue(QStringLiteral(":typeID"), type.typeID);
    // exec() also succeeds when no row has this typeID: true means that the statement ran, not
    // that a type was changed.
    if (q.exec())
        return true;
    CateringFailure::report("TypeRepository", "updating", q.lastError(), QT_TRANSLATE_NOOP("TypeRepository", "Nepodarilo sa upraviť typ jedla !"));
    return false;
}

// Leaves a gap: with positions 1, 2, 3, deleting the type at 2 leaves 1 and 3, where removeType()
// gives 1 and 2.
bool TypeRepository::deleteType(uint typeID)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("DELETE FROM cat_types WHERE typeID=:typeID"));
    q.bindValue(QStringLiteral(":typeID"), typeID);
    if (q.exec()) {
        qDebug() << "Type with typeID " << typeID << " deleted.";
        return true;
    }
    CateringFailure::report("TypeRepository", "deleting", q.lastError(),
                            QT_TRANSLATE_NOOP("TypeRepository", "Nepodarilo sa zmazať typ jedla ! Skúste pred zmazaním typu jedla najprv zmazať všetky jedlá tohoto typu."));
    return false;
}

// Moves whatever stands at pos, so newpos has to be free first: with types at 2 and 3, moveType(2,
// 3) puts both at 3, and a following moveType(3, 2) takes both to 2.
bool TypeRepository::moveType(uint pos, uint newpos)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("UPDATE cat_types SET position=:newposition WHERE position=:position"));
    q.bindValue(QStringLiteral(":newposition"), newpos);
    q.bindValue(QStringLiteral(":position"), pos);
    if (q.exec())
        return true;
    CateringFailure::report("TypeRepository", "moving type position", q.lastError(), QT_TRANSLATE_NOOP("TypeRepository", "Nepodarilo sa upraviť typ jedla !"));
    return false;
}

bool TypeRepository::saveType(TypeRecord &type, uint position)
{
    QString error;
    QSqlQuery q(m_db);
    // Kept aside because a successful insert overwrites typeID, and the failure path still has to
    // know which case it was.
    const bool adding = type.typeID == 0;
    bool ok = m_db.transaction();
    if (ok && adding) {
        // The position stays NULL until renumber() sets it, so the new row doesn't share a number
        // with another type in between.
        q.prepare(QStringLiteral("INSERT INTO cat_types (name, position, informative) VALUES (:name, NULL, :informative)"));
        q.bindValue(QStringLiteral(":name"), type.name);
        q.bindValue(QStringLiteral(":informative"), type.informative ? 1 : 0);
        ok = q.exec();
        if (ok)
            type.typeID = q.lastInsertId().toUInt();
    } else if (ok) {
        q.prepare(QStringLiteral("UPDATE cat_types SET name=:name, informative=:informative WHERE typeID=:typeID"));
        q.bindValue(QStringLiteral(":name"), type.name);
        q.bindValue(QStringLiteral(":informative"), type.informative ? 1 : 0);
        q.bindValue(QStringLiteral(":typeID"), type.typeID);
        ok = q.exec();
    }
    // When transaction() itself failed, q has run nothing and holds no error, so the text comes
    // from the connection.
    if (!ok)
        error = q.lastError().isValid() ? q.lastError().text() : m_db.lastError().text();
    else
        ok = CateringPositions::renumber(m_db, QStringLiteral("cat_types"), QStringLiteral("typeID"), type.typeID, position, &error);
    if (ok && m_db.commit()) {
        type.position = int(position);
        return true;
    }
    m_db.rollback();
    // The text once: a renumbering step's driver text stands for the whole error.
    QSqlError e = q.lastError().isValid() ? q.lastError() : QSqlError(QString(), error);
    // The insert was rolled back and its id with it. With 0 again, another saveType() inserts
    // instead of updating a row that doesn't exist.
    if (adding)
        type.typeID = 0;
    CateringFailure::report("TypeRepository", adding ? "adding" : "updating", e,
                            !adding ? QT_TRANSLATE_NOOP("TypeRepository", "Nepodarilo sa upraviť typ jedla !")
                                        : QT_TRANSLATE_NOOP("TypeRepository", "Nepodarilo sa pridať typ jedla !"));
    return false;
}

bool TypeRepository::removeType(uint typeID)
{
    QString error;
    QSqlQuery q(m_db);
    bool ok = m_db.transaction();
    if (ok) {
        q.prepare(QStringLiteral("DELETE FROM cat_types WHERE typeID=:typeID"));
        q.bindValue(QStringLiteral(":typeID"), typeID);
        ok = q.exec();
        if (!ok)
            error = q.lastError().text();
    }
    // Id 0 and position 0 name no type to place: the remaining ones just close up.
    if (ok)
        ok = CateringPositions::renumber(m_db, QStringLiteral("cat_types"), QStringLiteral("typeID"), 0, 0, &error);
    if (ok && m_db.commit()) {
        qDebug() << "Type with typeID " << typeID << " deleted.";
        return true;
    }
    m_db.rollback();
    CateringFailure::report("TypeRepository", "deleting", QSqlError(QString(), error),
                            QT_TRANSLATE_NOOP("TypeRepository", "Nepodarilo sa zmazať typ jedla ! Skúste pred zmazaním typu jedla najprv zmazať všetky jedlá tohoto typu."));
    return false;
}
