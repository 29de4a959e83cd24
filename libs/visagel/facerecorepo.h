#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QVector>

#include <memory>

class QSqlQuery;

// The face library's own access to the central database: passage photos and face states, and
// the training faces of the table `faces`, over a clone of the caller's connection.
class FaceRecoRepo : public QObject
{
    Q_OBJECT
public:
    explicit FaceRecoRepo(uchar debugLevel, QObject *parent = nullptr);
    ~FaceRecoRepo() override;

    // Takes (or creates) the connection "<name of database>.FDR" in the calling thread.
    void setTarvoDB(const QSqlDatabase &database);
    QSqlDatabase database() const { return db; }

    // What the last loadFaces() read; entry i of each list is the same `faces` row.
    QVector<QByteArray> vecFaces;
    QVector<int> vecLabels;
    QVector<int> vecFacesId;
    QVector<int> vecFacesRefId;

Q_SIGNALS:
    void sendProgressDBload(int progValue);

public Q_SLOTS:
    bool dbConnect();
    bool dbDisconnect();
    QByteArray getFaceById(uint id);
    bool writeResultFace(uint id, qint8 result);
    QList<uint> getNullRecords();
    int loadFaces();
    int getDBrecs();
    bool copy2faces();
    int delFromFaces(int id);
    int syncDelFaces();

private:
    bool checkDB();
    bool usable(const char *operation) const;

    QSqlDatabase db;
    uchar debugLevel;
    // Every statement of the store runs on it; none before setTarvoDB (a query made without a
    // connection would run on the program's default one).
    std::unique_ptr<QSqlQuery> query;
};
