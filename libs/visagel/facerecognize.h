#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <opencv2/core.hpp>
#include <opencv2/face.hpp>
#include <opencv2/objdetect.hpp>
#include <opencv2/videoio.hpp>

#include <vector>

class FaceRecoRepo;

// Finds frontal faces with a Haar cascade, keeps the last photo with the faces outlined, cuts
// single faces out of it, and trains and queries an LBPH recogniser on grey face images.
class FaceRecognize : public QObject
{
    Q_OBJECT
public:
    // An empty `cascadePath` (or one that cannot be read) means the cascade built into the
    // library. Nothing is read from or written to the current directory.
    FaceRecognize(FaceRecoRepo *store, const QString &cascadePath, QObject *parent = nullptr);
    ~FaceRecognize() override;

    bool trainModel();
    // Predicts the person of one face image. Without a trained model, or for an image that
    // cannot be converted, `label` becomes -1 and `confidence` 0.
    void recognizeFace(const QImage &img, int &label, double &confidence);

Q_SIGNALS:
    void sendProgressCsv(int progValue);
    void loadingStart();
    void loadingEnd();

public Q_SLOTS:
    cv::Mat getFrame();
    QPixmap getRecoFace();
    void loadFaces();
    void setRadius(int radius);
    void setNeighbors(int neighbors);
    void setGridSize(int gridSize);
    void setThreshold(double threshold);
    qint8 detectFace(const QImage &img, uint maxSize, uint minObjSize);
    qint8 detectFaceMat(cv::Mat img, uint maxSize, uint minObjSize);
    cv::Mat getFaceMatByIndex(uint ind);
    QPixmap getMarkedFrame();
    QPixmap getFaceByIndex(uint ind);
    QImage getDetectedImage(uint ind);
    void pushToVectors(const QImage &img, uint uid);

private:
    // Empties the training lists, reads their size and the store.
    friend class Visagel;

    bool loadCascade();
    qint8 runCascade(const cv::Mat &grey, uint minObjSize);

    std::vector<cv::Mat> trainImages;
    std::vector<int> trainLabels;
    cv::VideoCapture camera;
    cv::Mat frame;
    cv::Mat recoFace;
    std::vector<cv::Rect> detectedFaces;
    FaceRecoRepo *store;
    cv::Ptr<cv::face::LBPHFaceRecognizer> model;
    QByteArray cascadeFile;
    cv::CascadeClassifier cascade;
    cv::Mat markedFrame;
    cv::Mat cleanFrame;
};
