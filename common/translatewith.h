#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// `source` of `context` through `translator`: its translation, or the source text where it has
// none. Without a translator the program's own translators apply.
inline QString translateWith(const QTranslator *translator, const char *context, const char *source,
                             const char *disambiguation = nullptr)
{
    if (!translator)
        return QCoreApplication::translate(context, source, disambiguation);
    const QString text = translator->translate(context, source, disambiguation);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}
