#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>

// The service's access to passage photos, their face states and the training faces of the
// table `faces`. Lives in the face thread with its own clone of the caller's connection; no two
// threads use one repository.
class FaceRepo : public QObject
{
    Q_OBJECT
public:
    explicit FaceRepo(int debugLevel, QObject *parent = nullptr);
    ~FaceRepo() override;

    // Takes (or creates) the connection "<connection name>.FaceRepo" in the calling thread.
    void setTarvoDB(const QSqlDatabase &db);
    QSqlDatabase database() const { return db; }
    // True when the connection is open or opens now.
    bool checkDB();

public Q_SLOTS:
    bool dbConnect();
    bool dbDisconnect();

    // The photo of a passage (empty when missing); its person goes to `uid` when a row exists.
    QByteArray getPhotoById(uint id, uint *uid = nullptr);
    bool writeResultFace(uint id, qint8 result);
    bool writeResult(uint id, qint8 face, const QString &description);
    // Passages with a photo and no face state yet.
    QList<uint> getNullRecords();

    // Adds an unprepared training face for every qualifying passage that has none: the number
    // added, -1 when the selection failed, -2 when the insert failed.
    int addFaces();
    bool delFromFaces(uint id);
    bool saveFaceData(uint faceId, const QByteArray &data);
    // Removes the faces of deleted passages: the number removed, -1 on failure.
    int syncDelFaces();
    // Keeps at most `facesPerPersonLimit` faces per person, dropping those of the oldest
    // passages: the number removed, -1 on failure.
    int maintenanceFaces(int facesPerPersonLimit = 100);
    // Unprepared faces (no data yet) in face id order, at most `limit` (0 = all), only those
    // with a face id above `afterFaceId`; true when a row was read.
    bool loadPhotos(QList<uint> &entranceIds, QList<uint> &faceIds, QList<QImage> *photos = nullptr,
                    int limit = 100, uint afterFaceId = 0);
    // Prepared faces: their persons and decoded images (null when the data does not decode).
    void loadFacesData(QList<uint> &uids, QList<QImage> &images);
    void loadFaces(QList<uint> &ids, QList<uint> &refIds, QList<uint> &uids, QList<QImage> &images);

private:
    bool usable(const char *operation) const;

    QSqlDatabase db;
    QSqlQuery query; // bound to `db`; every statement reuses it
    int debugLevel;
};
