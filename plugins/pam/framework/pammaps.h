#pragma once

#include <QVariantHash>
#include <QVariantList>

// An interruption-code map with every key written as the decimal of its whole number ("03" ->
// "3", a key that is no whole number -> "0"); of two keys that meet, the later one wins.
QVariantHash normalizeIntersKeys(const QVariantHash &inters);
// The list's entries under their index in decimal ("0", "1", ...).
QVariantHash listToIndexHash(const QVariantList &list);
