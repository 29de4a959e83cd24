/*
 * Runs SQL on `inters_data` and `faces` through one member query on a cloned connection, so
 * setTarvoDB has to come first and the rows of one operation must be read before the next begins.
 * Each operation checks usable(), binds its values, runs and reports failure through its log line
 * and return value. A training face moves through the methods in order: addFaces() inserts it
 * without data, loadPhotos() lists it with its passage photo, saveFaceData() fills it, and
 * loadFacesData() and loadFaces() then return it. Single write statements go through SqlRetry,
 * while addFaces() has a retry loop of its own for its batch.
 */
#include "facerepo.h"

#include "connectionclone.h"
#include "sqlretry.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

// A NULL column and bytes that do not decode both give a null image, not an error, so a caller can
// append one image per row and keep its lists aligned.
QImage decode(const QVariant &value)
{
    if (value.isNull())
        return QImage();
    // Naming the format makes Qt use its JPEG reader directly instead of probing the bytes for a
    // type.
    return QImage::fromData(value.toByteArray(), "JPG");
}

} // namespace

FaceRepo::FaceRepo(int debugLevel, QObject *parent) : QObject(parent), debugLevel(debugLevel)
{
}

FaceRepo::~FaceRepo() = default; // the query goes before the connection (member order)

void FaceRepo::setTarvoDB(const QSqlDatabase &source)
{
    if (debugLevel >= 2)
        qDebug() << "FaceRepo::setTarvoDB(" << source.databaseName() << ")";
    const QString name = source.connectionName() + QStringLiteral(".FaceRepo");
    // Reused for the same database only: face states never go to a database the source left.
    const QString previous = db.connectionName();
    // Both handles let go of the old connection before cloneConnection() works on it, because Qt
    // counts live handles as users of a connection. The old name has to be read before this, as a
    // reset handle no longer has one; on the first call it is empty.
    query = QSqlQuery();
    db = QSqlDatabase();
    db = cloneConnection(source, name, previous);
    query = QSqlQuery(db);
    if (db.databaseName().isEmpty())
        qWarning() << "FaceRepo::setTarvoDB() - Database name is empty!";
}

// Tests for a loaded driver only, not for an open connection: a closed clone passes here and is
// opened by checkDB() or fails when the statement runs.
bool FaceRepo::usable(const char *operation) const
{
    // A query without a valid connection would run on the program's default connection.
    if (db.isValid())
        return true;
    qCritical() << operation << "- no database connection (setTarvoDB was not called)";
    return false;
}

bool FaceRepo::dbConnect()
{
    if (debugLevel >= 1)
        qDebug() << "FaceRepo::dbConnect()";
    // An open connection is left as it is, so repeated calls do not start a new session.
    if (db.isOpen() || db.open())
        return true;
    qWarning() << "FaceRepo::dbConnect() - FAILED open DB:" << db.lastError().text();
    return false;
}

// Closing keeps the connection's name and settings, so a later checkDB() can open it again.
bool FaceRepo::dbDisconnect()
{
    if (debugLevel >= 1)
        qDebug() << "FaceRepo::dbDisconnect()";
    db.close();
    return !db.isOpen();
}

bool FaceRepo::checkDB()
{
    return db.isOpen() || dbConnect();
}

// An empty result can mean a failed query, an unknown id or a passage without a photo. Only in the
// last case is `*uid` written.
QByteArray FaceRepo::getPhotoById(uint id, uint *uid)
{
    if (debugLevel >= 2)
        qDebug() << "FaceRepo::getPhotoById(" << id << ")";
    if (!usable("FaceRepo::getPhotoById()"))
        return QByteArray();
    // The result can be ignored: on a connection that did not open, exec() fails and the error
    // branch below handles it.
    checkDB();
    query.prepare(QStringLiteral("SELECT photo, uid FROM inters_data WHERE id = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec()) {
        qCritical() << "FaceRepo::getPhotoById() - Cannot execute query:"
                    << query.lastError().text();
        return QByteArray();
    }
    if (!query.next()) {
        qWarning() << "FaceRepo::getPhotoById() - Cannot select row" << id << "!";
        return QByteArray();
    }
    if (uid)
        *uid = query.value(1).toUInt();
    return query.value(0).toByteArray();
}

// True means that the statement ran; an id without a row also gives true.
bool FaceRepo::writeResultFace(uint id, qint8 result)
{
    if (debugLevel >= 2)
        qDebug() << "FaceRepo::writeResultFace(" << id << result << ")";
    if (!usable("FaceRepo::writeResultFace()"))
        return false;
    checkDB();
    query.prepare(QStringLiteral("UPDATE inters_data SET face = :face WHERE id = :id"));
    // The state goes in as given, with no translation of FS_UNVERIFIED to NULL, so callers pass
    // only states that are meant to be stored.
    query.bindValue(QStringLiteral(":face"), int(result));
    query.bindValue(QStringLiteral(":id"), id);
    // The passage's triggers meet the calculation that the passage started: a deadlock or lock
    // wait runs the statement again. Any other failure leaves the state NULL for the next round.
    if (!SqlRetry::exec(query, "FaceRepo::writeResultFace()")) {
        qCritical() << "FaceRepo::writeResultFace() - Cannot execute query UPDATE:"
                    << query.lastError().text();
        return false;
    }
    return true;
}

// Sets state and text in one statement, so no reader sees a new state beside an old description.
// To leave the description alone, writeResultFace() is used.
bool FaceRepo::writeResult(uint id, qint8 face, const QString &description)
{
    if (debugLevel >= 2)
        qDebug() << "FaceRepo::writeResult(" << id << face << ")";
    if (!usable("FaceRepo::writeResult()"))
        return false;
    checkDB();
    query.prepare(QStringLiteral(
        "UPDATE inters_data SET face = :face, description = :description WHERE id = :id"));
    query.bindValue(QStringLiteral(":face"), int(face));
    query.bindValue(QStringLiteral(":description"), description);
    query.bindValue(QStringLiteral(":id"), id);
    // Repeating this is harmless, since it assigns fixed values and adds nothing to what is there.
    if (!SqlRetry::exec(query, "FaceRepo::writeResult()")) {
        qCritical() << "FaceRepo::writeResult() - Cannot execute query UPDATE:"
                    << query.lastError().text();
        return false;
    }
    return true;
}

QList<uint> FaceRepo::getNullRecords()
{
    if (debugLevel >= 2)
        qDebug() << "FaceRepo::getNullRecords()";
    QList<uint> ids;
    if (!usable("FaceRepo::getNullRecords()"))
        return ids;
    checkDB();
    // Rows are read once from first to last, so no way back through them is needed. It has to be
    // set before exec() to apply to this result.
    query.setForwardOnly(true);
    // Passages without a photo are left out: no state can be worked out for them, and they would
    // come back in every round.
    if (!query.exec(QStringLiteral(
            "SELECT id FROM inters_data WHERE face is NULL AND photo IS NOT NULL"))) {
        qCritical() << "FaceRepo::getNullRecords() - select failed! SQL ERROR:"
                    << query.lastError().text();
        return ids;
    }
    while (query.next())
        ids.append(query.value(0).toUInt());
    return ids;
}

// Selects the passages that lack a face, inserts a row for each as a batch, and after a retryable
// error starts over from the selection. A passage that already has a face is not selected, so
// repeated calls add nothing twice.
int FaceRepo::addFaces()
{
    if (debugLevel >= 2)
        qDebug() << "FaceRepo::addFaces()";
    if (!usable("FaceRepo::addFaces()"))
        return -1;
    checkDB();
    int added = 0;
    // -1 marks the first round, when there is no earlier batch to count.
    qsizetype missing = -1;
    // `added` counts what interrupted batches left behind. If 10 passages are selected and the
    // batch stops after 4 rows, the next selection finds 6, so `added` becomes 10 - 6 = 4 and a
    // full second batch returns 4 + 6 = 10. New passages arriving in between can make the later
    // selection the larger one; the qMax() then keeps the difference from going below zero.
    for (int attempt = 1;; ++attempt) {
        query.setForwardOnly(true);
        // The left join with `f.id IS NULL` keeps passages that no face refers to. Of the states,
        // only NULL, FS_FACE and FS_MATCH qualify, so a photo known to show another person does
        // not become training data.
        if (!query.exec(QStringLiteral(
                "SELECT d.id, d.uid FROM inters_data d LEFT JOIN faces f ON f.refId = d.id "
                "WHERE f.id IS NULL AND del = 0 AND photo IS NOT NULL "
                "AND (face IS NULL OR face = 1 OR face = 3)"))) {
            qCritical() << "FaceRepo::addFaces() - select failed! ERROR:" << query.lastError().text();
            return -1;
        }
        // Two lists in step: entry i of each belongs to the same passage, and execBatch() takes
        // one list per column.
        QVariantList ids;
        QVariantList uids;
        while (query.next()) {
            ids.append(query.value(0).toUInt());
            uids.append(query.value(1).toUInt());
        }
        // Releases the selection's result before the same query is prepared for the insert.
        query.finish();
        // Rows of an interrupted batch are in already: the selection no longer finds them.
        if (missing >= 0)
            added += int(qMax<qsizetype>(0, missing - ids.size()));
        missing = ids.size();
        // After a retry this can return more than 0, when the interrupted batch had in fact stored
        // everything.
        if (ids.isEmpty())
            return added;
        if (!query.prepare(QStringLiteral("INSERT INTO faces (uid, refId) VALUES(?, ?);"))) {
            qCritical() << "FaceRepo::addFaces() - exec batch failed! ERROR:"
                        << query.lastError().text();
            return -2;
        }
        // Bound in the order of the insert's columns, uid first, which is the reverse of the
        // selection's order.
        query.addBindValue(uids);
        query.addBindValue(ids);
        if (query.execBatch())
            return added + int(ids.size());
        // Each row commits on its own: after a deadlock or lock wait the rows still missing are
        // selected and inserted again.
        if (attempt >= SqlRetry::Attempts || !SqlRetry::isRetryable(query.lastError())) {
            qCritical() << "FaceRepo::addFaces() - exec batch failed! ERROR:"
                        << query.lastError().text();
            // Rows that were committed before the failure stay in the table although only -2 is
            // returned; the next call selects just the remaining ones.
            return -2;
        }
        qWarning("FaceRepo::addFaces() - tried again after error %s: %s",
                 qPrintable(query.lastError().nativeErrorCode()), qPrintable(query.lastError().databaseText()));
    }
}

// `id` is the face's own id, not the passage's. The connection must be open already, since
// checkDB() is not called here.
bool FaceRepo::delFromFaces(uint id)
{
    if (debugLevel >= 2)
        qDebug("FaceRepo::delFromFaces(%u)", id);
    if (!usable("FaceRepo::delFromFaces()"))
        return false;
    query.prepare(QStringLiteral("DELETE FROM faces WHERE id = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    if (!SqlRetry::exec(query, "FaceRepo::delFromFaces()")) {
        qCritical() << "FaceRepo::delFromFaces() ERROR:" << query.lastError().text();
        return false;
    }
    // False for an unknown id as well as for a failed statement; only the failure is logged.
    return query.numRowsAffected() > 0;
}

// Storing data takes the face out of loadPhotos()'s selection and puts it into that of
// loadFaces(). The bytes are not checked here, and the connection must be open already.
bool FaceRepo::saveFaceData(uint faceId, const QByteArray &data)
{
    if (debugLevel >= 2)
        qDebug("FaceRepo::saveFaceData(id: %u, data size: %i)", faceId, int(data.size()));
    if (!usable("FaceRepo::saveFaceData()"))
        return false;
    query.prepare(QStringLiteral("UPDATE faces SET data = ? WHERE id = ?;"));
    query.addBindValue(data);
    query.addBindValue(faceId);
    if (!SqlRetry::exec(query, "FaceRepo::saveFaceData()")) {
        qCritical() << "FaceRepo::saveFaceData() ERROR:" << query.lastError().text();
        return false;
    }
    return query.numRowsAffected() > 0;
}

int FaceRepo::syncDelFaces()
{
    if (debugLevel >= 2)
        qDebug() << "FaceRepo::syncDelFaces()";
    if (!usable("FaceRepo::syncDelFaces()"))
        return -1;
    // Only rows of `faces` are deleted. A face whose passage row does not exist has a NULL `del`
    // after the join, fails the condition and stays.
    if (!SqlRetry::exec(query,
                        QStringLiteral("DELETE f FROM faces f LEFT JOIN inters_data ida "
                                       "ON f.refId=ida.id WHERE ida.del = 1"),
                        "FaceRepo::syncDelFaces()")) {
        qCritical() << "FaceRepo::syncDelFaces() - Cannot execute query:"
                    << query.lastError().text();
        return -1;
    }
    return query.numRowsAffected();
}

// Works in three steps: count the faces per person, collect the ids of the surplus ones, then
// delete them all with one statement. The connection must be open already.
int FaceRepo::maintenanceFaces(int facesPerPersonLimit)
{
    if (debugLevel >= 2)
        qDebug("FaceRepo::maintenanceFaces(facesPerPersonLimit: %i)", facesPerPersonLimit);
    // A limit of 0 or less switches the trimming off; it does not mean that every face goes.
    if (facesPerPersonLimit < 1)
        return 0;
    if (!usable("FaceRepo::maintenanceFaces()"))
        return -1;
    query.setForwardOnly(true);
    // Pairs of person and surplus: 103 faces with a limit of 100 give 3. A person exactly at the
    // limit is not listed.
    QList<QPair<uint, qint64>> excess;
    query.prepare(QStringLiteral(
        "SELECT uid, COUNT(*) cnt FROM faces GROUP BY uid HAVING cnt > :limit"));
    query.bindValue(QStringLiteral(":limit"), facesPerPersonLimit);
    if (!query.exec()) {
        qCritical() << "FaceRepo::maintenanceFaces() - Cannot execute query 1:"
                    << query.lastError().text();
    } else {
        while (query.next())
            excess.append({query.value(0).toUInt(),
                           query.value(1).toLongLong() - facesPerPersonLimit});
    }
    // The result has to be released here because the loop below prepares the same query again.
    query.finish();

    QStringList ids;
    for (const auto &person : std::as_const(excess)) {
        // Oldest passage first, with the face id deciding between equal dates, so the limit cuts
        // off exactly the surplus.
        query.prepare(QStringLiteral(
            "SELECT f.id FROM faces f LEFT JOIN inters_data ida ON f.refId=ida.id "
            "WHERE f.uid = :uid ORDER BY ida.date, f.id LIMIT :excess"));
        query.bindValue(QStringLiteral(":uid"), person.first);
        query.bindValue(QStringLiteral(":excess"), person.second);
        if (!query.exec()) {
            qCritical() << "FaceRepo::maintenanceFaces() - Cannot execute query 2:"
                        << query.lastError().text();
            // One person's failure does not stop the trimming of the others.
            continue;
        }
        while (query.next())
            ids.append(QString::number(query.value(0).toUInt()));
    }
    // An empty list would produce `IN()`, which is a syntax error in MySQL.
    if (ids.isEmpty())
        return 0;
    // The ids are numbers read from the table above.
    if (!SqlRetry::exec(query, QStringLiteral("DELETE FROM faces  WHERE id IN(%1)").arg(ids.join(',')),
                        "FaceRepo::maintenanceFaces()")) {
        qCritical() << "FaceRepo::maintenanceFaces() - Cannot execute query 3:"
                    << query.lastError().text();
        return -1;
    }
    return query.numRowsAffected();
}

// Appends to the caller's lists without clearing them, and fills all of them in step. To page,
// pass the last face id received: with faces 5, 6 and 9 and a limit of 2, the first call gives 5
// and 6, and a call after 6 gives 9. Going by id also gets past faces that stay without data,
// which would otherwise fill each page anew.
bool FaceRepo::loadPhotos(QList<uint> &entranceIds, QList<uint> &faceIds, QList<QImage> *photos,
                          int limit, uint afterFaceId)
{
    if (debugLevel >= 2)
        qDebug() << "FaceRepo::loadPhotos()";
    if (!usable("FaceRepo::loadPhotos()"))
        return false;
    checkDB();
    QString sql = QStringLiteral("SELECT f.id, f.refId");
    // Without an image list the photo column is not requested, which spares transferring the
    // blobs.
    if (photos)
        sql += QStringLiteral(", d.photo");
    sql += QStringLiteral(" FROM faces f LEFT JOIN inters_data d ON f.refId = d.id "
                          "WHERE f.data is NULL AND f.id > :after ORDER BY f.id");
    if (limit > 0)
        sql += QStringLiteral(" LIMIT :limit");
    query.setForwardOnly(true);
    query.prepare(sql);
    query.bindValue(QStringLiteral(":after"), afterFaceId);
    // Bound under the same condition that added the placeholder to the text.
    if (limit > 0)
        query.bindValue(QStringLiteral(":limit"), limit);
    if (!query.exec()) {
        qCritical() << "FaceRepo::loadPhotos() ERROR:" << query.lastError().text();
        return false;
    }
    bool any = false;
    while (query.next()) {
        any = true;
        faceIds.append(query.value(0).toUInt());
        entranceIds.append(query.value(1).toUInt());
        if (photos)
            photos->append(decode(query.value(2)));
    }
    // False means an empty page or a failed query; the log tells them apart.
    return any;
}

// Appends one entry per row to both lists; after a failed query they are as they were.
void FaceRepo::loadFacesData(QList<uint> &uids, QList<QImage> &images)
{
    if (debugLevel >= 2)
        qDebug() << "FaceRepo::loadFacesData()";
    if (!usable("FaceRepo::loadFacesData()"))
        return;
    checkDB();
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT uid, data FROM faces WHERE data is NOT NULL"))) {
        qCritical() << "FaceRepo::loadFacesData() ERROR:" << query.lastError().text();
        return;
    }
    while (query.next()) {
        uids.append(query.value(0).toUInt());
        images.append(decode(query.value(1)));
    }
}

// Like loadFacesData(), but also gives the ids of face and passage. No order is requested, so rows
// are matched by their index within one call.
void FaceRepo::loadFaces(QList<uint> &ids, QList<uint> &refIds, QList<uint> &uids,
                         QList<QImage> &images)
{
    if (debugLevel >= 2)
        qDebug() << "FaceRepo::loadFaces()";
    if (!usable("FaceRepo::loadFaces()"))
        return;
    checkDB();
    query.setForwardOnly(true);
    if (!query.exec(
            QStringLiteral("SELECT id, refId, uid, data FROM faces WHERE data is NOT NULL"))) {
        qCritical() << "FaceRepo::loadFaces() ERROR:" << query.lastError().text();
        return;
    }
    while (query.next()) {
        ids.append(query.value(0).toUInt());
        refIds.append(query.value(1).toUInt());
        uids.append(query.value(2).toUInt());
        images.append(decode(query.value(3)));
    }
}
