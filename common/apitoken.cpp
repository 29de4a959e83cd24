/*
 * The same token always gives the same 64-character text.
 */
#include "apitoken.h"

#include <QCryptographicHash>

QString hashApiToken(const QString &token)
{
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}
