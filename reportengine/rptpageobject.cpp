/*
 * Fills one report page from its XML element and answers questions about the bands it holds.
 * loadXML reads the page attributes first and then creates the bands, and the lookups walk that
 * list in document order. The cross-table queries build on allFields: crossTabFields filters it,
 * and the reset and the sheet count work on the filtered list.
 */
#include "rptpageobject.h"

#include "rptbandobject.h"
#include "rptcommon.h"
#include "rptcrosstabobject.h"
#include "rptfieldobject.h"

RptPageObject::RptPageObject(QObject *parent)
    : QObject(parent)
{
}

RptPageObject::~RptPageObject()
{
    // loadXML creates the bands without a parent object, so this list is what owns them.
    qDeleteAll(bands);
}

void RptPageObject::loadXML(RptEngine *engine, const QDomElement &e)
{
    using namespace Rpt;
    // Cleared first because the image is loaded only when the attribute holds data; without it the
    // page ends up with a null pixmap.
    watermarkPixmap = QPixmap();
    const QByteArray png = QByteArray::fromBase64(e.attribute(QStringLiteral("watermarkPixmap")).toLatin1());
    if (!png.isEmpty())
        watermarkPixmap.loadFromData(png, "PNG");
    pageHeight = attrInt(e, QStringLiteral("pageHeight"));
    pageWidth = attrInt(e, QStringLiteral("pageWidth"));
    marginsLeft = attrInt(e, QStringLiteral("marginsLeft"));
    marginsRight = attrInt(e, QStringLiteral("marginsRight"));
    marginsTop = attrInt(e, QStringLiteral("marginsTop"));
    marginsBottom = attrInt(e, QStringLiteral("marginsBottom"));
    orientation = attrInt(e, QStringLiteral("orientation"));
    pageNo = attrInt(e, QStringLiteral("pageNo"));
    border = attrBool(e, QStringLiteral("border"));
    borderWidth = attrInt(e, QStringLiteral("borderWidth"));
    borderColor = colorFromString(e.attribute(QStringLiteral("borderColor")));
    borderStyle = e.attribute(QStringLiteral("borderStyle"));
    watermark = attrBool(e, QStringLiteral("watermark"), false);
    watermarkOpacity = float(attrDouble(e, QStringLiteral("watermarkOpacity"), 0.5));
    for (QDomElement b = e.firstChildElement(QStringLiteral("ReportBand")); !b.isNull();
         b = b.nextSiblingElement(QStringLiteral("ReportBand"))) {
        auto *band = new RptBandObject();
        // Set before loading, so the band can already reach this page and the sizes read above.
        band->parentPage = this;
        band->loadFromElement(engine, b);
        bands.append(band);
    }
}

int RptPageObject::maxBandNo(int kind) const
{
    // Bands numbered 2 and 5 give 5; a kind without bands gives 0.
    int max = 0;
    for (const RptBandObject *b : bands)
        if (b->type == kind)
            max = qMax(max, b->bandNo);
    return max;
}

RptBandObject *RptPageObject::getBand(int kind, int number, int groupLevel) const
{
    for (RptBandObject *b : bands) {
        if (b->type != kind || b->bandNo != number)
            continue;
        // The group level matters only for group footers. For other kinds the argument is ignored
        // and the first band with that number wins.
        if (kind == Rpt::DataGroupFooter && b->groupLevel != groupLevel)
            continue;
        return b;
    }
    return nullptr;
}

QList<RptFieldObject *> RptPageObject::allFields() const
{
    QList<RptFieldObject *> out;
    for (const RptBandObject *b : bands)
        out += b->fieldList;
    return out;
}

QList<RptFieldObject *> RptPageObject::crossTabFields() const
{
    QList<RptFieldObject *> out;
    // Fields without a cross-table object are left out, so the two methods below can use the
    // pointer unchecked.
    for (RptFieldObject *f : allFields())
        if (f->fieldType == Rpt::CrossTab && f->crossTab)
            out.append(f);
    return out;
}

void RptPageObject::resetCrossTabs()
{
    for (RptFieldObject *f : crossTabFields())
        f->crossTab->setDrawnCount(0);
}

int RptPageObject::crossTabSheetCount() const
{
    const QList<RptFieldObject *> list = crossTabFields();
    // Only the first cross table in band order decides the count; 0 means the page has none.
    return list.isEmpty() ? 0 : list.first()->crossTab->sheetsNeeded();
}
