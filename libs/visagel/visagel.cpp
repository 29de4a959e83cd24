/*
 * Forwards each public call to one of two inner objects: `core` does the image work, detection,
 * training and recognition, and `store` does the database work. `core` is also given a pointer to
 * `store`, which fixes the order of creation and release. The training queue and the loaded face
 * vectors live in those objects and are reached directly from here.
 */
#include "visagel.h"

#include "facerecognize.h"
#include "facerecorepo.h"


Visagel::Visagel(unsigned char debugLevel, const QString &cascadePath)
    : core(nullptr), store(new FaceRecoRepo(debugLevel, nullptr))
{
    // Created in the body, not in the initialiser list, because it needs `store`, which is
    // initialised after `core`.
    core = new FaceRecognize(store, cascadePath, nullptr);
}

Visagel::~Visagel()
{
    // Neither object has a parent, so they must be released here. The deferred deletions run in
    // the order posted: `core` goes first, while the `store` it points to still exists.
    core->deleteLater();
    store->deleteLater();
}

void Visagel::setRadius(int radius)
{
    core->setRadius(radius);
}

void Visagel::setNeighbors(int neighbors)
{
    core->setNeighbors(neighbors);
}

void Visagel::setGridSize(int gridSize)
{
    core->setGridSize(gridSize);
}

void Visagel::setThreshold(double threshold)
{
    core->setThreshold(threshold);
}

void Visagel::clearTrainImages()
{
    // Image i belongs to label i, so both vectors are emptied together; clearing one would pair
    // later images with wrong labels.
    core->trainImages.clear();
    core->trainLabels.clear();
}

void Visagel::addImage4train(QImage img, unsigned int label)
{
    core->pushToVectors(img, label);
}

int Visagel::trainImagesCount() const
{
    return int(core->trainImages.size());
}

bool Visagel::train()
{
    return core->trainModel();
}

signed char Visagel::detectFace(QImage img, unsigned int maxSize, unsigned int minObjSize)
{
    return core->detectFace(img, maxSize, minObjSize);
}

QImage Visagel::getDetectedImage(unsigned int index)
{
    return core->getDetectedImage(index);
}

QPixmap Visagel::getDetectedFace(unsigned int index)
{
    return core->getFaceByIndex(index);
}

QPixmap Visagel::getMarkedFrame()
{
    return core->getMarkedFrame();
}

void Visagel::recognizeFace(QImage img, int &label, double &confidence)
{
    core->recognizeFace(img, label, confidence);
}

QPixmap Visagel::getRecoFace()
{
    return core->getRecoFace();
}

void Visagel::setTarvoDB(const QSqlDatabase &database)
{
    store->setTarvoDB(database);
}

bool Visagel::dbConnect()
{
    return store->dbConnect();
}

int Visagel::loadFaces()
{
    return store->loadFaces();
}

QVector<QByteArray> Visagel::getVecFaces() const
{
    // Returned by value, as in the three getters below: a result already fetched does not change
    // when the store's vector does.
    return store->vecFaces;
}

QVector<int> Visagel::getVecLabels() const
{
    return store->vecLabels;
}

QVector<int> Visagel::getVecFacesId() const
{
    return store->vecFacesId;
}

QVector<int> Visagel::getVecFacesRefId() const
{
    return store->vecFacesRefId;
}

int Visagel::getDBrecords()
{
    return store->getDBrecs();
}

bool Visagel::copy2faces()
{
    return store->copy2faces();
}

bool Visagel::writeResultFace(unsigned int id, signed char result)
{
    return store->writeResultFace(id, result);
}

int Visagel::delFromFaces(int id)
{
    return store->delFromFaces(id);
}
