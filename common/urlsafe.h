#pragma once

#include <QByteArray>
#include <QString>

// The system's URL-safe Base64 ("+" -> "-", "/" -> "_", "=" -> "@"); the decoder also takes
// standard Base64 and skips foreign characters.
QByteArray toUrlSafeBase64(const QByteArray &data);
QByteArray fromUrlSafeBase64(const QByteArray &data);

// Lower-case hexadecimal digests of a text's Latin-1 bytes (up to its first U+0000).
QString md5Hex(const QString &text);
QString sha1Hex(const QString &text);
QString sha256Hex(const QString &text);
