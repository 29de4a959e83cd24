/*
 * Runs SQL on the tables `inters_data` and `faces` through one QSqlQuery that sits on a cloned
 * connection. setTarvoDB() has to come first: it builds that query, and usable() turns the data
 * methods away until it exists. The methods that read or write a single passage, and
 * getNullRecords(), open a closed connection themselves through checkDB(), while those working on
 * `faces` expect dbConnect() to have been called. SQL errors are logged and reported by return
 * value, as an empty result, false, -1 or 0. Since the query is shared, a method that runs a new
 * statement ends the result set of the one before.
 */
#include "facerecorepo.h"

#include "connectionclone.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

FaceRecoRepo::FaceRecoRepo(uchar debugLevel, QObject *parent)
    : QObject(parent), debugLevel(debugLevel)
{
}

FaceRecoRepo::~FaceRecoRepo() = default;

void FaceRecoRepo::setTarvoDB(const QSqlDatabase &database)
{
    // The clone's name follows the source's name, so a source called "main" gives "main.FDR".
    const QString name = database.connectionName() + QStringLiteral(".FDR");
    // A clone of another database than the source's current one is never reused.
    const QString previous = db.connectionName();
    // The query goes before the handle because it refers to the connection too. With both
    // released, this object no longer uses the old connection while cloneConnection() works on the
    // name.
    query.reset();
    db = QSqlDatabase();
    db = cloneConnection(database, name, previous);
    query = std::make_unique<QSqlQuery>(db);
    if (debugLevel >= 1)
        qDebug() << "FaceRecoRepo::setTarvoDB(" << db.databaseName() << ")";
    // An empty name only gives a warning; the query is in place by now, so usable() does not catch
    // this case.
    if (db.databaseName().isEmpty())
        qWarning() << "FaceRecoRepo::setTarvoDB() - Database name is empty!";
}

bool FaceRecoRepo::dbConnect()
{
    if (debugLevel >= 1)
        qDebug() << "FaceRecoRepo::dbConnect()";
    // An open connection counts as success and is not opened a second time.
    if (db.isOpen() || db.open())
        return true;
    qWarning() << "FaceRecoRepo::dbConnect() - FAILED open DB:" << db.lastError().text()
               << " isValid:" << (db.isValid() ? "true" : "false");
    return false;
}

bool FaceRecoRepo::dbDisconnect()
{
    if (debugLevel >= 1)
        qDebug() << "FaceRecoRepo::dbDisconnect()";
    db.close();
    return !db.isOpen();
}

// Tests for a driver and a query, not for an open connection, so a closed one passes. `operation`
// only names the caller in the log.
bool FaceRecoRepo::usable(const char *operation) const
{
    if (db.isValid() && query)
        return true;
    qCritical() << operation << "- no database connection (setTarvoDB was not called)";
    return false;
}

// Callers ignore the result: if opening fails, their statement fails as well and leads to their
// own error return.
bool FaceRecoRepo::checkDB()
{
    if (debugLevel >= 3)
        qDebug() << "FaceRecoRepo::checkDB()";
    return db.isOpen() || dbConnect();
}

QByteArray FaceRecoRepo::getFaceById(uint id)
{
    if (!usable("FaceRecoRepo::getFaceById()"))
        return QByteArray();
    if (debugLevel >= 2)
        qDebug() << "FaceRecoRepo::getFaceById(" << id << ")";
    checkDB();
    // Frees the result set that an earlier method may have left on the shared query.
    query->finish();
    query->prepare(QStringLiteral("SELECT photo FROM inters_data WHERE id = :id"));
    query->bindValue(QStringLiteral(":id"), id);
    if (!query->exec()) {
        qCritical() << "FaceRecoRepo::getFaceById() - Cannot execute query: SQL ERROR:"
                    << query->lastError().text();
        return QByteArray();
    }
    if (!query->next()) {
        qWarning() << "FaceRecoRepo::getFaceById() - Cannot select row" << id << "!";
        return QByteArray();
    }
    // A NULL photo comes back as an empty array, the same value as for an error or an unknown id.
    // Only the log tells them apart.
    return query->value(0).toByteArray();
}

bool FaceRecoRepo::writeResultFace(uint id, qint8 result)
{
    if (!usable("FaceRecoRepo::writeResultFace()"))
        return false;
    if (debugLevel >= 2)
        qDebug() << "FaceRecoRepo::writeResultFace(" << id << result << ")";
    checkDB();
    query->finish();
    query->prepare(QStringLiteral("UPDATE inters_data SET face = :face WHERE id = :id"));
    // Bound as int so that a negative state such as -1 is passed as an ordinary signed number.
    query->bindValue(QStringLiteral(":face"), int(result));
    query->bindValue(QStringLiteral(":id"), id);
    if (!query->exec()) {
        qCritical() << "FaceRecoRepo::writeResultFace() - Cannot execute query UPDATE: SQL ERROR:"
                    << query->lastError().text();
        return false;
    }
    // True means the statement ran. An id that matches no row also ends here.
    return true;
}

QList<uint> FaceRecoRepo::getNullRecords()
{
    if (debugLevel >= 2)
        qDebug() << "FaceRecoRepo::getNullRecords()";
    QList<uint> ids;
    if (!usable("FaceRecoRepo::getNullRecords()"))
        return ids;
    checkDB();
    query->finish();
    // Neither `del` nor `photo` is looked at, so deleted passages and those without a photo are
    // listed too. An empty list can also mean a failure.
    if (!query->exec(QStringLiteral("SELECT id FROM inters_data WHERE face is NULL"))) {
        qCritical() << "FaceRecoRepo::getNullRecords() - selection failed: SQL ERROR:"
                    << query->lastError().text();
        return ids;
    }
    while (query->next())
        ids.append(query->value(0).toUInt());
    return ids;
}

int FaceRecoRepo::loadFaces()
{
    // Cleared before the first check, so a failed load leaves empty lists and not the rows of an
    // earlier one.
    vecFaces.clear();
    vecLabels.clear();
    vecFacesId.clear();
    vecFacesRefId.clear();
    if (!usable("FaceRecoRepo::loadFaces()"))
        return -1;
    query->finish();
    if (!query->exec(QStringLiteral("SELECT uid, data, id, refId FROM faces"))) {
        qCritical() << "FaceRecoRepo::loadFaces() - Cannot execute query: SQL ERROR:"
                    << query->lastError().text();
        return -1;
    }
    qDebug() << "FaceRecoRepo::loadFaces() ::: Num, recs from [faces] :" << query->size();
    while (query->next()) {
        // The value indexes follow the SELECT: 0 uid, 1 data, 2 id, 3 refId. A row with NULL data
        // is kept as an empty array, because skipping it in one list would shift the entries
        // against the others.
        vecFaces.append(query->value(1).toByteArray());
        vecLabels.append(query->value(0).toInt());
        vecFacesId.append(query->value(2).toInt());
        vecFacesRefId.append(query->value(3).toInt());
    }
    qDebug() << "FaceRecoRepo::loadFaces() ::: vecFaces.size() << vecLabels.size() :::"
             << vecFaces.size() << vecLabels.size();
    return vecFaces.size();
}

int FaceRecoRepo::getDBrecs()
{
    if (!usable("FaceRecoRepo::getDBrecs()"))
        return -1;
    query->finish();
    // Counted by the server: every row carries a whole photo, and reading them all to count them
    // would load every training face into memory.
    if (!query->exec(QStringLiteral("SELECT COUNT(*) FROM faces f WHERE f.data IS NOT NULL"))
        || !query->next()) {
        qCritical() << "FaceRecoRepo::getDBrecs() - Cannot execute query: SQL ERROR:"
                    << query->lastError().text();
        return -1;
    }
    // Rows with NULL data are left out here but counted by loadFaces(), so the two numbers can
    // differ.
    return query->value(0).toInt();
}

// Works in two passes, reading all source rows into memory and then inserting them, because the
// one shared query cannot run an INSERT and keep its SELECT result. Earlier copies are not looked
// for, so a passage that still fits the filter is copied again on each run.
bool FaceRecoRepo::copy2faces()
{
    struct Row
    {
        uint uid;
        // The id of the passage in `inters_data`; syncDelFaces() later joins on it.
        uint refId;
        QByteArray photo;
    };
    bool ok = true;
    QList<Row> rows;
    if (!usable("FaceRecoRepo::copy2faces()"))
        return false;
    query->finish();
    if (!query->exec(QStringLiteral(
            "SELECT id, uid, photo FROM inters_data WHERE del = 0 AND photo IS NOT NULL "
            "AND (face IS NULL OR face = 1 OR face = 3)"))) {
        qCritical() << "FaceRecoRepo::copy2faces() - Cannot execute query: SQL ERROR:"
                    << query->lastError().text();
        ok = false;
    } else {
        qDebug() << "FaceRecoRepo::copy2faces() ::: Novych zaznamov v [inters_data] :"
                 << query->size();
        // The SELECT gives id first and uid second, while Row starts with uid, hence index 1
        // before 0.
        while (query->next())
            rows.append({query->value(1).toUInt(), query->value(0).toUInt(),
                         query->value(2).toByteArray()});
        query->finish();
        for (const Row &row : std::as_const(rows)) {
            if (!query->prepare(QStringLiteral("INSERT INTO faces (uid, data, refId) VALUES(:uid, :photo, :refId)")))
                qCritical() << "FaceRecoRepo::copy2faces() - Prepare FAIL: SQL ERROR:" << query->lastError().text();
            query->bindValue(QStringLiteral(":uid"), row.uid);
            query->bindValue(QStringLiteral(":photo"), row.photo);
            query->bindValue(QStringLiteral(":refId"), row.refId);
            // A failed insert does not stop the loop, and no transaction is opened here. The
            // result turns false, but the other rows are still tried.
            if (!query->exec()) {
                qCritical() << "SQl ERROR:" << query->lastError().text();
                ok = false;
            }
        }
    }
    // The deletion itself happens inside this log statement, so dropping the line would drop the
    // cleanup. It also runs after a failed SELECT, and its count does not affect the result.
    qDebug() << "FaceRecoRepo::syncDelFaces() - zmazanych:" << syncDelFaces() << "zaznamov.";
    return ok;
}

int FaceRecoRepo::delFromFaces(int id)
{
    if (!usable("FaceRecoRepo::delFromFaces()"))
        return 0;
    if (debugLevel >= 2)
        qDebug() << "FaceRecoRepo::delFromFaces(" << id << ")";
    query->finish();
    query->prepare(QStringLiteral("DELETE f FROM faces f WHERE f.id = :id"));
    query->bindValue(QStringLiteral(":id"), id);
    if (!query->exec()) {
        qCritical() << "FaceRecoRepo::delFromFaces() - Cannot execute query: SQL ERROR:"
                    << query->lastError().text();
        return 0;
    }
    // 1 when the row existed. 0 stands for an unknown id as well as for an error.
    return query->numRowsAffected();
}

int FaceRecoRepo::syncDelFaces()
{
    if (!usable("FaceRecoRepo::syncDelFaces()"))
        return 0;
    query->finish();
    // For a face whose passage does not exist the join gives a NULL `del`, which is not equal to
    // 1, so that face stays.
    if (!query->exec(QStringLiteral("DELETE f FROM faces f LEFT JOIN inters_data ida "
                                   "ON f.refId=ida.id WHERE ida.del = 1"))) {
        qCritical() << "FaceRecoRepo::syncDelFaces() - Cannot execute query: SQL ERROR:"
                    << query->lastError().text();
        return 0;
    }
    return query->numRowsAffected();
}
