#include "matconv.h"

#include <QDebug>
#include <QVector>
#include <opencv2/imgproc.hpp>

namespace {

// Copies the rows of `image` (whose pixels are `type`) into a new matrix.
cv::Mat copyRows(const QImage &image, int type)
{
    const cv::Mat view(image.height(), image.width(), type, const_cast<uchar *>(image.constBits()),
                       static_cast<size_t>(image.bytesPerLine()));
    return view.clone();
}

bool hasGreyRamp(const QImage &image)
{
    const QVector<QRgb> table = image.colorTable();
    for (int i = 0; i < table.size(); ++i) {
        if (table.at(i) != qRgb(i, i, i))
            return false;
    }
    return true;
}

const QVector<QRgb> &greyTable()
{
    static const QVector<QRgb> table = [] {
        QVector<QRgb> t;
        t.reserve(256);
        for (int i = 0; i < 256; ++i)
            t.append(qRgb(i, i, i));
        return t;
    }();
    return table;
}

} // namespace

cv::Mat MatConv::QImageToCvMat(const QImage &image)
{
    if (image.isNull()) {
        qWarning() << "MatConv::QImageToCvMat() - null image";
        return cv::Mat();
    }
    switch (image.format()) {
    case QImage::Format_RGB32:
        return copyRows(image, CV_8UC4);
    case QImage::Format_RGB888:
        return copyRows(image.rgbSwapped(), CV_8UC3);
    case QImage::Format_Grayscale8:
        return copyRows(image, CV_8UC1);
    case QImage::Format_Indexed8:
        // Index values are grey values only under a grey ramp; otherwise apply the table.
        if (hasGreyRamp(image))
            return copyRows(image, CV_8UC1);
        if (image.allGray())
            return copyRows(image.convertToFormat(QImage::Format_Grayscale8), CV_8UC1);
        return copyRows(image.convertToFormat(QImage::Format_RGB32), CV_8UC4);
    default:
        break;
    }
    // Alpha, 16-bit, monochrome and the other layouts: grey stays grey, the rest becomes RGB32.
    if (image.isGrayscale())
        return copyRows(image.convertToFormat(QImage::Format_Grayscale8), CV_8UC1);
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull()) {
        qWarning() << "MatConv::QImageToCvMat() - QImage format not handled in switch:"
                   << image.format();
        return cv::Mat();
    }
    return copyRows(rgb, CV_8UC4);
}

QImage MatConv::cvMatToQImage(const cv::Mat &mat)
{
    const int w = mat.cols;
    const int h = mat.rows;
    const auto stride = static_cast<qsizetype>(mat.step);
    // Read-only view, so that no conversion below writes into the matrix.
    const uchar *bits = mat.data;
    switch (mat.type()) {
    case CV_8UC3:
        return QImage(bits, w, h, stride, QImage::Format_RGB888).rgbSwapped();
    case CV_8UC4:
        return QImage(bits, w, h, stride, QImage::Format_RGB32).copy();
    case CV_8UC1: {
        QImage image = QImage(bits, w, h, stride, QImage::Format_Indexed8).copy();
        image.setColorTable(greyTable());
        return image;
    }
    default:
        qWarning() << "MatConv::cvMatToQImage() - cv::Mat image type not handled in switch:"
                   << mat.type();
        return QImage();
    }
}

cv::Mat MatConv::toGrey(const cv::Mat &mat, bool rgbOrder)
{
    cv::Mat grey;
    if (mat.empty() || mat.depth() != CV_8U)
        return grey;
    switch (mat.channels()) {
    case 1:
        grey = mat.clone();
        break;
    case 3:
        cv::cvtColor(mat, grey, rgbOrder ? cv::COLOR_RGB2GRAY : cv::COLOR_BGR2GRAY);
        break;
    case 4:
        cv::cvtColor(mat, grey, rgbOrder ? cv::COLOR_RGBA2GRAY : cv::COLOR_BGRA2GRAY);
        break;
    default:
        break;
    }
    return grey;
}
