/*
 * Hands out cell formats by colour pair, building one on the first request and returning the same
 * pointer afterwards. The pair becomes a text key such as #ffffff:#000000, and the font half of it
 * finds a font shared by formats that differ in fill alone.
 */
#include "xlsformatcache.h"

XlsFormatCache::XlsFormatCache(sheets::Book* book) : book(book) {}

XlsFormatCache::~XlsFormatCache() = default;

QString XlsFormatCache::colorName(const QColor& color)
{
    const QColor c = color.isValid() ? color.toRgb() : QColor(Qt::black);
    return QStringLiteral("#%1%2%3")
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.blue(), 2, 16, QLatin1Char('0'));
}

sheets::Color XlsFormatCache::pack(const QColor& color) const
{
    const QColor c = color.isValid() ? color.toRgb() : QColor(Qt::black);
    return book->colorPack(c.red(), c.green(), c.blue());
}

sheets::Format* XlsFormatCache::format(const QColor& fill, const QColor& font)
{
    if (!book)
        return nullptr;
    const QString fontName = colorName(font);
    const QString key = colorName(fill) + QLatin1Char(':') + fontName;
    auto it = formats.constFind(key);
    if (it != formats.constEnd())
        return it.value();

    // value() yields null for a font colour not met before, which leads into creating the font.
    sheets::Font* f = fonts.value(fontName);
    if (!f) {
        f = book->addFont();
        if (!f)
            return nullptr;
        f->setColor(pack(font));
        fonts.insert(fontName, f);
    }
    sheets::Format* fmt = book->addFormat();
    if (!fmt)
        return nullptr;
    fmt->setBorder(sheets::BORDERSTYLE_HAIR);
    fmt->setFillPattern(sheets::FILLPATTERN_SOLID);
    fmt->setPatternForegroundColor(pack(fill));
    fmt->setFont(f);
    fmt->setAlignH(sheets::ALIGNH_CENTER);
    fmt->setAlignV(sheets::ALIGNV_CENTER);
    fmt->setWrap(true);
    // Stored once fully set up, so a failed addFormat() leaves no entry and the next call tries
    // again.
    formats.insert(key, fmt);
    return fmt;
}
