/*
 * Turns setting data into hashes keyed by plain decimal strings, so that a lookup needs no more
 * than QString::number() of the code or index.
 */
#include "pammaps.h"

QVariantHash normalizeIntersKeys(const QVariantHash &inters)
{
    QVariantHash out;
    for (auto it = inters.cbegin(); it != inters.cend(); ++it) {
        bool ok = false;
        const qlonglong id = it.key().trimmed().toLongLong(&ok);
        out.insert(QString::number(ok ? id : 0), it.value());
    }
    return out;
}

QVariantHash listToIndexHash(const QVariantList &list)
{
    QVariantHash out;
    for (int i = 0; i < list.size(); ++i)
        out.insert(QString::number(i), list.at(i));
    return out;
}
