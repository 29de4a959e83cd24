#pragma once

#include <QColor>
#include <QDomElement>
#include <QStringList>

// Decoders of template attribute values and small shared helpers of the report engine.
namespace Rpt {

enum FieldType {
    Text = 0,
    TextImage = 1,
    TextRich = 2,
    Image = 3,
    Diagram = 4,
    Reactangle = 5,
    RoundedReactangle = 6,
    Circle = 7,
    Triangle = 8,
    Rhombus = 9,
    Line = 10,
    Barcode = 11,
    DatabaseImage = 12,
    CrossTab = 13
};

enum BandType {
    NoBand = 0,
    PageHeader = 1,
    ReportTitle = 2,
    MasterHeader = 3,
    DataGroupHeader = 4,
    MasterData = 5,
    DataGroupFooter = 6,
    MasterFooter = 7,
    ReportSummary = 8,
    PageFooter = 9
};

QColor colorFromString(const QString &text);
QString colorToString(const QColor &color);

// Integer reading as the template format does it: text that is not a number gives the fallback.
int attrInt(const QDomElement &e, const QString &name, int absent = 0);
double attrDouble(const QDomElement &e, const QString &name, double absent = 0.0);
bool attrBool(const QDomElement &e, const QString &name, bool absent = false);

FieldType fieldType(const QDomElement &e);
BandType bandType(const QString &name);
int alignment(const QDomElement &e);
Qt::PenStyle lineStyle(const QString &name);

// Formats a numeric value by an "N" mask such as "N# ###.##2"; other input comes back unchanged.
QString formatNumber(const QString &value, const QString &format);

// Every placeholder of the text in order of appearance, brackets included.
QStringList placeholders(const QString &text);
bool isNumber(const QString &text);

} // namespace Rpt
