#include "matconv.h"

#include <QDebug>
#include <QVector>

namespace {

// Copies the rows of `image` (whose pixels are `type`) into a new matrix.
cv::Mat copyRows(const QImage &image, int type)
{
    const cv::Mat view(image.height(), image.width(), type, const_cast<uchar *>(image.constBits()),
                       static_cast<size_t>(image.bytesPerLine()));
    return view.clone();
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
    switch (image.format()) {
    case QImage::Format_RGB32:
        return copyRows(image, CV_8UC4);
    case QImage::Format_RGB888:
        return copyRows(image.rgbSwapped(), CV_8UC3);
    case QImage::Format_Indexed8:
        return copyRows(image, CV_8UC1);
    case QImage::Format_Grayscale8:
        // Taken as it is: a grey JPEG decodes to this format (to Indexed8 before Qt 5.5), so without
        // it every photo of a grey camera is refused and its person is never recognised.
        return copyRows(image, CV_8UC1);
    default:
        break;
    }
    qWarning() << "MatConv::QImageToCvMat() - QImage format not handled in switch:" << int(image.format());
    return cv::Mat();
}

QImage MatConv::cvMatToQImage(const cv::Mat &mat)
{
    const int w = mat.cols;
    const int h = mat.rows;
    const auto stride = static_cast<qsizetype>(mat.step);
    // A read-only view: an image that is written to detaches instead of changing the matrix.
    const uchar *bits = mat.data;
    switch (mat.type()) {
    case CV_8UC3:
        return QImage(bits, w, h, stride, QImage::Format_RGB888).rgbSwapped();
    case CV_8UC4:
        return QImage(bits, w, h, stride, QImage::Format_RGB32);
    case CV_8UC1: {
        QImage image(bits, w, h, stride, QImage::Format_Indexed8);
        image.setColorTable(greyTable());
        return image;
    }
    default:
        qWarning() << "MatConv::cvMatToQImage() - cv::Mat image type not handled in switch:" << mat.type();
        return QImage();
    }
}
