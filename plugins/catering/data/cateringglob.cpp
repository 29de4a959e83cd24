/*
 * Translates shell-style patterns into regular expressions and uses them to filter text by words.
 * matchesAllWords() wraps each word in asterisks, so the words may appear anywhere and in any
 * order.
 */
#include "cateringglob.h"

#include <QHash>

QRegularExpression CateringGlob::toRegularExpression(const QString &pattern)
{
    QString rx;
    rx.reserve(pattern.size() * 2 + 4);
    const int n = pattern.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('*')) {
            rx += QLatin1String(".*");
        } else if (c == QLatin1Char('?')) {
            rx += QLatin1Char('.');
        } else if (c == QLatin1Char('[')) {
            // A set up to its closing bracket; an unclosed bracket is a literal.
            int j = i + 1;
            if (j < n && (pattern.at(j) == QLatin1Char('!') || pattern.at(j) == QLatin1Char('^')))
                ++j;
            // A closing bracket right at the start belongs to the set: "[]a]" matches "]" or "a".
            if (j < n && pattern.at(j) == QLatin1Char(']'))
                ++j;
            while (j < n && pattern.at(j) != QLatin1Char(']'))
                ++j;
            if (j >= n) {
                // Only the bracket is consumed; the characters after it are translated as usual,
                // so "[a" becomes "\[a".
                rx += QLatin1String("\\[");
                continue;
            }
            QString set = pattern.mid(i + 1, j - i - 1);
            QString out = QStringLiteral("[");
            int k = 0;
            // "[!a-c]" becomes "[^a-c]". The hyphen is not escaped below, so ranges keep working.
            if (set.startsWith(QLatin1Char('!')) || set.startsWith(QLatin1Char('^'))) {
                out += QLatin1Char('^');
                k = 1;
            }
            for (; k < set.size(); ++k) {
                const QChar s = set.at(k);
                if (s == QLatin1Char('\\') || s == QLatin1Char('[') || s == QLatin1Char(']') || s == QLatin1Char('^'))
                    out += QLatin1Char('\\');
                out += s;
            }
            out += QLatin1Char(']');
            rx += out;
            // Now at the closing bracket; the loop's increment steps past it.
            i = j;
        } else {
            rx += QRegularExpression::escape(QString(c));
        }
    }
    // Anchored at both ends, so the pattern must cover the entire text, line breaks included.
    return QRegularExpression(QRegularExpression::anchoredPattern(rx),
                              QRegularExpression::DotMatchesEverythingOption);
}

bool CateringGlob::matchesAllWords(const QString &filter, const QString &text)
{
    if (filter.isEmpty())
        return true;
    // One cache per thread, so no lock is needed.
    static thread_local QHash<QString, QRegularExpression> cache;
    // Only the filter is lowered and matching is case-sensitive, so `text` must arrive in lower
    // case. Double spaces give an empty word, whose pattern "**" matches everything.
    const QStringList parts = filter.toLower().split(QLatin1Char(' '));
    for (const QString &part : parts) {
        const QString pattern = QStringLiteral("*%1*").arg(part);
        auto it = cache.find(pattern);
        if (it == cache.end()) {
            // Bounds the memory by dropping the whole cache; `it` is assigned anew right after.
            if (cache.size() > 256)
                cache.clear();
            it = cache.insert(pattern, toRegularExpression(pattern));
        }
        if (!it->match(text).hasMatch())
            return false;
    }
    return true;
}
