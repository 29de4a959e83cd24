/*
 * Fills a band from its template element and creates a field object for each child node. The band
 * owns those fields and deletes them with itself.
 */
#include "rptbandobject.h"

#include "rptfieldobject.h"

RptBandObject::~RptBandObject()
{
    qDeleteAll(fieldList);
}

void RptBandObject::loadFromElement(RptEngine *engine, const QDomElement &e)
{
    using namespace Rpt;
    name = e.attribute(QStringLiteral("name"));
    height = attrInt(e, QStringLiteral("height"));
    baseHeight = height;
    width = attrInt(e, QStringLiteral("width"));
    left = attrInt(e, QStringLiteral("left"));
    right = attrInt(e, QStringLiteral("right"));
    groupingField = e.attribute(QStringLiteral("groupingField"));
    groupLevel = attrInt(e, QStringLiteral("groupLevel"), 0);
    showInGroup = attrBool(e, QStringLiteral("showInGroup"), false);
    startNewNumeration = attrBool(e, QStringLiteral("startNewNumeration"), false);
    startNewPage = attrBool(e, QStringLiteral("startNewPage"), false);
    // A missing bandNo gives 1, while text that is not a number gives 0.
    bandNo = attrInt(e, QStringLiteral("bandNo"), 1);
    dataSourceName = e.attribute(QStringLiteral("dataSourceName"));
    type = bandType(e.attribute(QStringLiteral("type")));
    for (QDomNode n = e.firstChild(); !n.isNull(); n = n.nextSibling()) {
        auto *field = new RptFieldObject();
        // Set before loading, so the field can already reach its band while it reads its own
        // element.
        field->parentBand = this;
        field->loadFromElement(engine, n.toElement());
        fieldList.append(field);
    }
}
