/*
 * Turns bytes into a Base64 text for URLs and back, and hashes texts to hexadecimal digests; the
 * three digest functions differ only in the algorithm they hand to one helper.
 */
#include "urlsafe.h"

#include <QCryptographicHash>

QByteArray toUrlSafeBase64(const QByteArray &data)
{
    QByteArray out = data.toBase64();
    // The single byte 0xFB encodes to "+w==" and leaves here as "-w@@".
    out.replace('+', '-').replace('/', '_').replace('=', '@');
    return out;
}

QByteArray fromUrlSafeBase64(const QByteArray &data)
{
    QByteArray in = data;
    in.replace('-', '+').replace('_', '/').replace('@', '=');
    return QByteArray::fromBase64(in);
}

namespace {

QString hexDigest(const QString &text, QCryptographicHash::Algorithm algorithm)
{
    QByteArray bytes = text.toLatin1();
    const int zero = int(bytes.indexOf('\0'));
    // A zero at index 0 leaves nothing, so the digest is that of empty input.
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, algorithm).toHex());
}

} // namespace

QString md5Hex(const QString &text)
{
    return hexDigest(text, QCryptographicHash::Md5);
}

QString sha1Hex(const QString &text)
{
    return hexDigest(text, QCryptographicHash::Sha1);
}

QString sha256Hex(const QString &text)
{
    return hexDigest(text, QCryptographicHash::Sha256);
}
