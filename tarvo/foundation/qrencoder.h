#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>

// QR codes of texts (employee cards). size: pixels per module; margin: quiet zone in modules;
// level: error correction 0 (L) to 3 (H).
class QREncoder : public QObject
{
    Q_OBJECT
public:
    explicit QREncoder(QObject *parent = nullptr);

    // Null when the text cannot be encoded (empty or too long).
    QPixmap encodeToPixmap(const QString &text) const;
    // The same as an image (needs no GUI).
    QImage encodeToImage(const QString &text) const;

    void setSize(int size) { m_size = size; }
    int size() const { return m_size; }
    void setMargin(int margin) { m_margin = margin; }
    int margin() const { return m_margin; }
    void setLevel(int level) { m_level = level; }
    int level() const { return m_level; }

private:
    int m_size = 5;
    int m_margin = 5;
    int m_level = 1;
};
