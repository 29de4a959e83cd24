/*
 * Turns a text into a black-on-white QR image with libqrencode: the UTF-8 bytes go in as one 8-bit
 * chunk, and each dark module is painted as a square of pixels. A failure at any step gives a null
 * image, which encodeToPixmap() turns into a null pixmap.
 */
#include "qrencoder.h"

#include <qrencode.h>

QREncoder::QREncoder(QObject *parent) : QObject(parent) {}

QImage QREncoder::encodeToImage(const QString &text) const
{
    if (text.isEmpty())
        return QImage();
    const QRecLevel level = m_level <= 0 ? QR_ECLEVEL_L
        : m_level == 1                   ? QR_ECLEVEL_M
        : m_level == 2                   ? QR_ECLEVEL_Q
                                         : QR_ECLEVEL_H;
    // Bytes in UTF-8; texts beyond ASCII announce it (ECI 26) so that readers do not take
    // them for Latin-1.
    const QByteArray bytes = text.toUtf8();
    // Version 0 lets the library choose the smallest symbol that holds the data.
    QRinput *input = QRinput_new2(0, level);
    if (!input)
        return QImage();
    bool ok = true;
    // Beyond ASCII a character takes more UTF-8 bytes than UTF-16 units: "é" is 2 bytes but 1
    // unit.
    if (bytes.size() != text.size())
        ok = QRinput_appendECIheader(input, 26) == 0;
    ok = ok
        && QRinput_append(input, QR_MODE_8, int(bytes.size()),
                          reinterpret_cast<const unsigned char *>(bytes.constData()))
            == 0;
    QRcode *code = ok ? QRcode_encodeInput(input) : nullptr;
    QRinput_free(input);
    if (!code)
        return QImage();
    const int modules = code->width;
    const int size = qMax(1, m_size);
    const int margin = qMax(0, m_margin);
    // The margin counts on both sides: 21 modules with margin 5 and size 5 give (21 + 10) * 5 =
    // 155 pixels.
    const int side = (modules + 2 * margin) * size;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRgb black = qRgb(0, 0, 0);
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            if (!(code->data[y * modules + x] & 1))
                continue;
            for (int dy = 0; dy < size; ++dy) {
                QRgb *line = reinterpret_cast<QRgb *>(image.scanLine((y + margin) * size + dy));
                for (int dx = 0; dx < size; ++dx)
                    line[(x + margin) * size + dx] = black;
            }
        }
    }
    QRcode_free(code);
    return image;
}

QPixmap QREncoder::encodeToPixmap(const QString &text) const
{
    const QImage image = encodeToImage(text);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}
