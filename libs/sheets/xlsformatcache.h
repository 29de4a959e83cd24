#pragma once
// One cell format per pair of fill and font colour, and one font per font colour,
// each created at most once per workbook. The workbook owns the formats and fonts.

#include "sheets.h"

#include <QColor>
#include <QHash>

class XlsFormatCache
{
public:
    explicit XlsFormatCache(sheets::Book* book);
    ~XlsFormatCache();
    XlsFormatCache(const XlsFormatCache&) = delete;
    XlsFormatCache& operator=(const XlsFormatCache&) = delete;

    // Hair borders, solid fill in `fill`, font in `font`, centred both ways, wrapped text.
    // An invalid colour counts as black. Null when the workbook refuses a new format or font.
    sheets::Format* format(const QColor& fill, const QColor& font);

    // "#rrggbb" in lower case.
    static QString colorName(const QColor& color);

private:
    sheets::Color pack(const QColor& color) const;

    sheets::Book* book;
    QHash<QString, sheets::Format*> formats;
    QHash<QString, sheets::Font*> fonts;
};
