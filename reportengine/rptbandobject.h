/*
 * Holds one report band: its geometry, grouping and page flags, data source name and fields.
 */
#pragma once

#include "rptcommon.h"

#include <QDomElement>
#include <QList>
#include <QString>

class RptEngine;
class RptFieldObject;
class RptPageObject;

// One horizontal band of a report page with its fields.
class RptBandObject
{
public:
    RptBandObject() = default;
    ~RptBandObject();
    // Not copyable, because two bands sharing fieldList would delete the same fields twice.
    RptBandObject(const RptBandObject &) = delete;
    RptBandObject &operator=(const RptBandObject &) = delete;

    void loadFromElement(RptEngine *engine, const QDomElement &e);

    QString name;
    QString groupingField;
    bool showInGroup = false;
    bool startNewPage = false;
    bool startNewNumeration = false;
    int groupLevel = 0;
    int height = 0;
    int baseHeight = 0;
    int width = 0;
    int left = 0;
    int right = 0;
    int type = Rpt::NoBand;
    int bandNo = 1;
    QString dataSourceName;
    QList<RptFieldObject *> fieldList;
    // Not owned: the destructor leaves it alone, and loadFromElement() does not set it.
    RptPageObject *parentPage = nullptr;
};
