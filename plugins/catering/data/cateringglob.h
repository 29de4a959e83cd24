#pragma once

#include <QRegularExpression>
#include <QString>

namespace CateringGlob {

// A wildcard pattern ("*" any text, also across "/", "?" one character, "[...]" a set) as an
// anchored regular expression.
QRegularExpression toRegularExpression(const QString &pattern);

// True when every blank-separated part of `filter` (lower-cased) matches "*part*" against
// `text` (already lower-cased). An empty filter matches everything.
bool matchesAllWords(const QString &filter, const QString &text);

} // namespace CateringGlob
