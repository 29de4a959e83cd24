/*
 * Builds small report templates for tests and reads the HTML output back. The strings nest: labels
 * go into a band, bands into templateDoc, which parses the whole as a document. After a report has
 * been written as HTML, htmlCells extracts the positioned labels and cellTexts picks one column of
 * them.
 */
#pragma once

#include "rptengine.h"

#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QVariant>

// A one-page template around the given bands (A4 portrait, 10 mm margins).
inline QDomDocument templateDoc(const QString &bands, const QString &script = QString(), const QString &pageAttrs = QString())
{
    QDomDocument doc;
    // Page sizes are in quarter millimetres: 210 mm by 297 mm gives 840 by 1188, and 40 is the 10
    // mm margin. The three texts are filled in together, so a percent sign with a digit inside the
    // bands is not taken for a placeholder. An empty script leaves out the Script element.
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Reports lib=\"RptEngine\">%1"
                                       "<Report pageNo=\"1\" pageWidth=\"840\" pageHeight=\"1188\" marginsLeft=\"40\" "
                                       "marginsRight=\"40\" marginsTop=\"40\" marginsBottom=\"40\" %3>%2</Report></Reports>")
                            .arg(script.isEmpty() ? QString() : QStringLiteral("<Script><![CDATA[%1]]></Script>").arg(script),
                                 bands, pageAttrs);
    doc.setContent(xml);
    return doc;
}

inline QString labelXml(const QString &name, const QString &value, int left, int top = 0, int width = 100,
                        int height = 20, const QString &extra = QString())
{
    // Only the value is escaped, so it may hold quotes or angle brackets. name and extra go in as
    // they are, which lets extra add whole attributes.
    return QStringLiteral("<TContainerField name=\"%1\" type=\"label\" value=\"%2\" left=\"%3\" top=\"%4\" width=\"%5\" "
                          "height=\"%6\" fontFamily=\"DejaVu Sans\" fontSize=\"8\" %7/>")
        .arg(name, value.toHtmlEscaped(), QString::number(left), QString::number(top), QString::number(width),
             QString::number(height), extra);
}

inline QString bandXml(const QString &type, int height, const QString &fields, const QString &extra = QString())
{
    // The type is used twice: "Data" gives a band named "DataBand".
    return QStringLiteral("<ReportBand name=\"%1Band\" type=\"%1\" height=\"%2\" %4>%3</ReportBand>")
        .arg(type, QString::number(height), fields, extra);
}

struct HtmlCell
{
    int left;
    int top;
    QString text;
    // The complete style attribute, including the left and top already parsed into the numbers.
    QString style;
};

// The label divs of an HTML output, in document order.
inline QList<HtmlCell> htmlCells(const QString &file)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    const QString html = QString::fromUtf8(f.readAll());
    // Matches only divs whose style has top directly after left, in whole pixels, and whose
    // content has no nested tag. Entities are not decoded, so an escaped "<" stays "&lt;" in the
    // text.
    static const QRegularExpression div(
        QStringLiteral("<div style='([^']*left: (\\d+)px;top: (\\d+)px;[^']*)'>([^<]*)</div>"));
    QList<HtmlCell> out;
    auto it = div.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        // The captures are reordered to fit the struct: the style is the outer group and therefore
        // number 1.
        out.append({m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4), m.captured(1)});
    }
    return out;
}

inline QStringList cellTexts(const QList<HtmlCell> &cells, int left)
{
    QStringList out;
    // A column is found by its exact left position, and the texts keep their document order.
    for (const HtmlCell &c : cells)
        if (c.left == left)
            out << c.text;
    return out;
}
