#pragma once

#include "visagel_global.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

class FaceRecognize;
class FaceRecoRepo;

// Face detection and recognition for the service's face jobs. Not thread-safe: one object is
// used by one thread at a time, and it never runs the event loop.
//
// Detection results: -1 the detector failed (no cascade, or an image that cannot be read),
// 0 no face, n > 0 faces found; getDetectedImage(0 .. n-1) then gives them. A face image of a
// 32-bit or grey photo shares the detection's pixels and is valid until the next detection: a
// caller that keeps it copies it.
//
// Destroy it in a thread whose event loop still runs: its inner objects are deleted there.
//
// Training needs at least three queued face images; fewer make train() return false and the
// caller tries again once it has more. A failed training keeps the earlier model.
class VISAGEL_EXPORT Visagel
{
public:
    // An empty `cascadePath` means the frontal-face cascade built into the library.
    Visagel(unsigned char debugLevel, const QString &cascadePath = QString());
    ~Visagel();

    Visagel(const Visagel &) = delete;
    Visagel &operator=(const Visagel &) = delete;

    void setRadius(int radius);
    void setNeighbors(int neighbors);
    void setGridSize(int gridSize);
    void setThreshold(double threshold);

    void clearTrainImages();
    void addImage4train(QImage img, unsigned int label);
    int trainImagesCount() const;
    bool train();

    signed char detectFace(QImage img, unsigned int maxSize, unsigned int minObjSize);
    QImage getDetectedImage(unsigned int index);
    QPixmap getDetectedFace(unsigned int index);
    QPixmap getMarkedFrame();

    // `label` is the predicted person or -1 when nobody is near enough under the threshold;
    // `confidence` is the distance (smaller is closer). With no trained model or an image that
    // cannot be read, `label` is -1 and `confidence` 0.
    void recognizeFace(QImage img, int &label, double &confidence);
    QPixmap getRecoFace();

    void setTarvoDB(const QSqlDatabase &database);
    bool dbConnect();
    int loadFaces();
    QVector<QByteArray> getVecFaces() const;
    QVector<int> getVecLabels() const;
    QVector<int> getVecFacesId() const;
    QVector<int> getVecFacesRefId() const;
    int getDBrecords();
    bool copy2faces();
    bool writeResultFace(unsigned int id, signed char result);
    int delFromFaces(int id);

private:
    FaceRecognize *core;
    FaceRecoRepo *store;
};
