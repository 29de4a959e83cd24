#pragma once

#include <QImage>
#include <opencv2/core.hpp>

// Conversions between Qt images and OpenCV matrices. Colour matrices hold their channels in
// blue, green, red order (and a fourth byte for 32-bit images); grey images give one channel.
namespace MatConv {

// Always a matrix that owns its pixels. 32-bit images give 4 channels, 24-bit images 3,
// grey images (8-bit grey, or indexed with a grey colour table) 1; every other format is
// converted first. A null image gives an empty matrix.
cv::Mat QImageToCvMat(const QImage &image);

// Always an image that owns its pixels: 3 channels give RGB888, 4 channels RGB32, 1 channel an
// indexed image with a grey colour table. Other matrix types give a null image.
QImage cvMatToQImage(const cv::Mat &mat);

// A grey 8-bit copy of a 1, 3 or 4 channel matrix; `rgbOrder` says the colour channels are
// red first. Anything else gives an empty matrix.
cv::Mat toGrey(const cv::Mat &mat, bool rgbOrder = false);

} // namespace MatConv
