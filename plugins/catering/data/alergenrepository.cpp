/*
 * Reads and writes allergens and their links to foods over the connection given at construction.
 * The write methods only supply SQL, bound values and a message to run(), which executes the
 * statement and reports a failure through CateringFailure. loadAlergen() runs its own query
 * because it needs the row.
 */
#include "alergenrepository.h"

#include "cateringfailure.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

AlergenRepository::AlergenRepository(const QSqlDatabase &db, QObject *parent) : QObject(parent), m_db(db)
{
    // Makes the record type known by name to Qt's meta-object system, which queued calls of the
    // slots taking or returning it need.
    qRegisterMetaType<AlergenRecord>("AlergenRecord");
}

// Returns true when the statement ran, even if it changed no row: updating or deleting an unknown
// ID also counts as success. `label` goes to the log only. `text` is the untranslated message,
// looked up later in the "AlergenRepository" context, so the context in each QT_TRANSLATE_NOOP
// must stay the same.
bool AlergenRepository::run(const QString &sql, const QVariantMap &binds, const char *label, const char *text)
{
    QSqlQuery q(m_db);
    q.prepare(sql);
    for (auto it = binds.begin(); it != binds.end(); ++it)
        q.bindValue(it.key(), it.value());
    if (q.exec())
        return true;
    CateringFailure::report("AlergenRepository", label, q.lastError(), text);
    return false;
}

// An ID without a row gives a default-constructed record and no report, since finding nothing is
// not an SQL error.
AlergenRecord AlergenRepository::loadAlergen(uint alergenID)
{
    AlergenRecord r;
    QSqlQuery q(m_db);
    if (q.exec(QStringLiteral("SELECT alergenID, title, description FROM cat_alergens WHERE alergenID='%1'").arg(alergenID)) && q.next()) {
        r.alergenID = q.value(QStringLiteral("alergenID")).toUInt();
        r.title = q.value(QStringLiteral("title")).toString();
        r.description = q.value(QStringLiteral("description")).toString();
    }
    // Checked after both steps, so it catches a failed exec() as well as an error while fetching
    // the row.
    if (q.lastError().isValid())
        CateringFailure::report("AlergenRepository", "loading", q.lastError(), QT_TRANSLATE_NOOP("AlergenRepository", "Nepodarilo sa načítať alergén!"));
    return r;
}

bool AlergenRepository::addAlergen(const AlergenRecord &a)
{
    // The record's own alergenID is not used; the new row's key is left to the database and is not
    // returned.
    return run(QStringLiteral("INSERT INTO cat_alergens (title, description) VALUES (:title, :description)"),
               {{QStringLiteral(":title"), a.title}, {QStringLiteral(":description"), a.description}}, "adding",
               QT_TRANSLATE_NOOP("AlergenRepository", "Nepodarilo sa pridať alergén!"));
}

bool AlergenRepository::updateAlergen(const AlergenRecord &a)
{
    return run(QStringLiteral("UPDATE cat_alergens SET title=:title, description=:description WHERE alergenID=:alergenID"),
               {{QStringLiteral(":title"), a.title}, {QStringLiteral(":description"), a.description},
                {QStringLiteral(":alergenID"), a.alergenID}},
               "updating", QT_TRANSLATE_NOOP("AlergenRepository", "Nepodarilo sa upraviť alergén!"));
}

bool AlergenRepository::deleteAlergen(uint alergenID)
{
    // Links in cat_foodalergen are not removed here; the failure message asks the user to delete
    // the foods concerned first.
    return run(QStringLiteral("DELETE FROM cat_alergens WHERE alergenID=:alergenID"), {{QStringLiteral(":alergenID"), alergenID}},
               "deleting", QT_TRANSLATE_NOOP("AlergenRepository", "Nepodarilo sa zmazať alergén! Skúste najprv zmazať všetky jedlá s daným alergénom."));
}

bool AlergenRepository::addFoodAlergen(uint foodID, uint alergenID)
{
    // With IGNORE a pair that would break a unique key is skipped without an error, so assigning
    // it again still returns true.
    return run(QStringLiteral("INSERT IGNORE INTO cat_foodalergen (foodID, alergenID) VALUES (:foodID,:alergenID)"),
               {{QStringLiteral(":foodID"), foodID}, {QStringLiteral(":alergenID"), alergenID}}, "adding - foodalergen",
               QT_TRANSLATE_NOOP("AlergenRepository", "Nepodarilo sa priradiť alergén!"));
}

bool AlergenRepository::deleteFoodAlergen(uint foodID, uint alergenID)
{
    return run(QStringLiteral("DELETE FROM cat_foodalergen WHERE foodID=:foodID AND alergenID=:alergenID"),
               {{QStringLiteral(":foodID"), foodID}, {QStringLiteral(":alergenID"), alergenID}}, "deleting - foodalergen",
               QT_TRANSLATE_NOOP("AlergenRepository", "Nepodarilo sa zrušiť priradenie alergénu!"));
}

bool AlergenRepository::deleteAllFoodAlergen(uint foodID)
{
    // Removes the links of one food and leaves the allergens themselves; a food without links also
    // gives true.
    return run(QStringLiteral("DELETE FROM cat_foodalergen WHERE foodID=:foodID"), {{QStringLiteral(":foodID"), foodID}},
               "deleting all - foodalergen", QT_TRANSLATE_NOOP("AlergenRepository", "Nepodarilo sa zrušiť priradenie alergénov!"));
}
