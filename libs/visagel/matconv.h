#pragma once

#include <QImage>
#include <opencv2/core.hpp>

// Conversions between Qt images and OpenCV matrices. Colour matrices hold their channels in
// blue, green, red order (and a fourth byte for 32-bit images).
namespace MatConv {

// A matrix that owns a copy of the pixels: RGB32 gives 4 channels, RGB888 3, Indexed8 (its index
// values, the colour table not applied) and Grayscale8 one. Every other format gives a warning
// and an empty matrix.
cv::Mat QImageToCvMat(const QImage &image);

// 3 channels give an RGB888 copy. 4 channels (RGB32) and 1 channel (indexed, grey colour table)
// share the matrix's pixels: such an image is valid until the matrix is replaced. Other matrix
// types give a warning and a null image.
QImage cvMatToQImage(const cv::Mat &mat);

} // namespace MatConv
