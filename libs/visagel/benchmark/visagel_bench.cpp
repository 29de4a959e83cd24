// Prints how long the face library takes for its main operations on the test portraits.
#include "visagel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <cstdio>

static QImage load(const QString &name)
{
    QFile file(QStringLiteral(":/data/") + name);
    return file.open(QIODevice::ReadOnly) ? QImage::fromData(file.readAll(), "JPG") : QImage();
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    const QImage hopper = load(QStringLiteral("hopper.jpg"));
    const QImage collins = load(QStringLiteral("collins.jpg"));
    const QImage coffee = load(QStringLiteral("coffee.jpg"));
    if (hopper.isNull() || collins.isNull() || coffee.isNull()) {
        std::fprintf(stderr, "test photos missing\n");
        return 1;
    }
    const QImage large = hopper.scaled(1280, 1500, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QElapsedTimer t;
    t.start();
    Visagel v(0);
    std::printf("construction: %.1f ms\n", t.nsecsElapsed() / 1e6);

    auto perCall = [&](const char *what, int n, auto &&fn) {
        t.restart();
        for (int i = 0; i < n; ++i)
            fn(i);
        std::printf("%-44s %8.2f ms per call (%d calls)\n", what, t.nsecsElapsed() / 1e6 / n, n);
    };
    perCall("detect, portrait 256x300, min face 80", 50,
            [&](int) { v.detectFace(hopper, 0, 80); });
    perCall("detect, photo without face 240x160", 50, [&](int) { v.detectFace(coffee, 0, 80); });
    perCall("detect, portrait 1280x1500, min face 80", 10,
            [&](int) { v.detectFace(large, 0, 80); });
    perCall("detect, portrait 1280x1500, maxSize 640", 10,
            [&](int) { v.detectFace(large, 640, 80); });

    v.detectFace(hopper, 0, 80);
    // Copies: a cut face lives until the next detection.
    const QImage faceA = v.getDetectedImage(0).copy();
    v.detectFace(collins, 0, 80);
    const QImage faceB = v.getDetectedImage(0).copy();
    for (int faces : {20, 200, 1000}) {
        v.clearTrainImages();
        for (int i = 0; i < faces; ++i)
            v.addImage4train(i % 2 ? faceA : faceB, uint(1 + i % 2));
        t.restart();
        v.train();
        std::printf("train on %4d faces:                          %8.1f ms\n", faces,
                    t.nsecsElapsed() / 1e6);
        int label = -1;
        double confidence = 0;
        perCall(qPrintable(QStringLiteral("recognise one face, model of %1 faces").arg(faces)), 20,
                [&](int) { v.recognizeFace(faceA, label, confidence); });
    }
    return 0;
}
