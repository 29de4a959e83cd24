/*
 * Turns template attribute text into the values the report engine works with, such as colours,
 * numbers, flags, types, alignment and pen styles, and formats numbers by mask. The functions
 * share no changing state, and input they cannot read gives a default instead of an error. The
 * attribute readers tell an absent attribute, which gives the caller's default, from an unreadable
 * one, which gives zero or false.
 */
#include "rptcommon.h"

#include <QLocale>
#include <QRegularExpression>

namespace Rpt {

// Reads the text between the first opening bracket and the next closing one, so
// "rgba(255,0,0,128)" and plain "255,0,0,128" give the same colour. Empty text gives an invalid
// QColor, which isValid() tells apart from black.
QColor colorFromString(const QString &text)
{
    if (text.isEmpty())
        return QColor();
    const qsizetype open = text.indexOf(QLatin1Char('('));
    const qsizetype start = open < 0 ? 0 : open + 1;
    const qsizetype close = text.indexOf(QLatin1Char(')'), start);
    // A length of -1 makes mid() run to the end, so a missing closing bracket is tolerated.
    QStringView inner = QStringView(text).mid(start, close < 0 ? -1 : close - start);
    // The first four comma-separated numbers; a missing or unreadable one is 0.
    int parts[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        const qsizetype comma = inner.indexOf(QLatin1Char(','));
        parts[i] = (comma < 0 ? inner : inner.left(comma)).trimmed().toInt();
        if (comma < 0)
            break;
        inner = inner.mid(comma + 1);
    }
    QColor c;
    // Clamped first, because setRgb() makes the colour invalid when a component lies outside 0 to
    // 255.
    c.setRgb(qBound(0, parts[0], 255), qBound(0, parts[1], 255), qBound(0, parts[2], 255), qBound(0, parts[3], 255));
    return c;
}

QString colorToString(const QColor &color)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

int attrInt(const QDomElement &e, const QString &name, int absent)
{
    // The default covers just a missing attribute; text that is present but unreadable, such as
    // "12px", gives 0.
    if (!e.hasAttribute(name))
        return absent;
    bool ok = false;
    int v = e.attribute(name).trimmed().toInt(&ok);
    return ok ? v : 0;
}

double attrDouble(const QDomElement &e, const QString &name, double absent)
{
    if (!e.hasAttribute(name))
        return absent;
    bool ok = false;
    double v = e.attribute(name).trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

bool attrBool(const QDomElement &e, const QString &name, bool absent)
{
    if (!e.hasAttribute(name))
        return absent;
    // A nonzero integer is true. The word "true" is not a number, so it reads as false.
    return attrInt(e, name, 0) != 0;
}

// A type in the first list wins over the picture attribute, and a missing type counts as "label".
// So picture matters just for the types outside that list, where it outranks "diagram", "line" and
// the others.
FieldType fieldType(const QDomElement &e)
{
    const QString t = e.attribute(QStringLiteral("type"), QStringLiteral("label"));
    static const QList<QPair<QString, FieldType>> first = {
        {QStringLiteral("barcode"), Barcode},
        {QStringLiteral("reactangle"), Reactangle},
        {QStringLiteral("roundedReactangle"), RoundedReactangle},
        {QStringLiteral("circle"), Circle},
        {QStringLiteral("triangle"), Triangle},
        {QStringLiteral("rhombus"), Rhombus},
        {QStringLiteral("textRich"), TextRich},
        {QStringLiteral("label"), Text},
        {QStringLiteral("labelImage"), TextImage},
        {QStringLiteral("image"), Image},
    };
    for (const auto &p : first)
        if (t == p.first)
            return p.second;
    if (e.hasAttribute(QStringLiteral("picture")) && e.attribute(QStringLiteral("picture")) != QLatin1String("text"))
        return Image;
    if (t == QLatin1String("diagram"))
        return Diagram;
    if (t == QLatin1String("line"))
        return Line;
    if (t == QLatin1String("DatabaseImage"))
        return DatabaseImage;
    if (t == QLatin1String("crossTab"))
        return CrossTab;
    return Text;
}

BandType bandType(const QString &name)
{
    static const QList<QPair<QString, BandType>> names = {
        {QStringLiteral("ReportTitle"), ReportTitle},
        {QStringLiteral("PageHeader"), PageHeader},
        {QStringLiteral("MasterData"), MasterData},
        {QStringLiteral("PageFooter"), PageFooter},
        {QStringLiteral("ReportSummary"), ReportSummary},
        {QStringLiteral("MasterFooter"), MasterFooter},
        {QStringLiteral("MasterHeader"), MasterHeader},
        {QStringLiteral("DataGroupHeader"), DataGroupHeader},
        {QStringLiteral("DataGroupFooter"), DataGroupFooter},
    };
    // The comparison is exact and case sensitive, so "pageheader" gives NoBand.
    for (const auto &p : names)
        if (name == p.first)
            return p.second;
    return NoBand;
}

int alignment(const QDomElement &e)
{
    const QString h = e.attribute(QStringLiteral("aligmentH"));
    const QString v = e.attribute(QStringLiteral("aligmentV"));
    // Holds at most one horizontal and one vertical flag; a missing or unknown name adds nothing,
    // so 0 means neither was recognised.
    int flags = 0;
    if (h == QLatin1String("hLeft"))
        flags |= Qt::AlignLeft;
    else if (h == QLatin1String("hRight"))
        flags |= Qt::AlignRight;
    else if (h == QLatin1String("hCenter"))
        flags |= Qt::AlignHCenter;
    else if (h == QLatin1String("hJustify"))
        flags |= Qt::AlignJustify;
    if (v == QLatin1String("vTop"))
        flags |= Qt::AlignTop;
    else if (v == QLatin1String("vBottom"))
        flags |= Qt::AlignBottom;
    else if (v == QLatin1String("vCenter"))
        flags |= Qt::AlignVCenter;
    return flags;
}

Qt::PenStyle lineStyle(const QString &name)
{
    if (name == QLatin1String("dashed"))
        return Qt::DashLine;
    if (name == QLatin1String("dotted"))
        return Qt::DotLine;
    if (name == QLatin1String("dot-dash"))
        return Qt::DashDotLine;
    if (name == QLatin1String("dot-dot-dash"))
        return Qt::DashDotDotLine;
    // Also the result for an empty or unknown name.
    return Qt::SolidLine;
}

bool isNumber(const QString &text)
{
    bool ok = false;
    // QString conversions use the C locale whatever the system setting: "1.5" is a number, "1,5"
    // is not.
    text.toDouble(&ok);
    if (ok)
        return true;
    text.toFloat(&ok);
    if (ok)
        return true;
    text.toLongLong(&ok, 10);
    return ok;
}

QString formatNumber(const QString &value, const QString &format)
{
    if (format.isEmpty() || !format.startsWith(QLatin1Char('N')) || format.size() < 2)
        return value;
    if (!isNumber(value))
        return value;
    bool ok = false;
    int decimals = format.right(1).toInt(&ok);
    if (!ok)
        return value;
    // The mask lies between the leading N and the final digit: "N# ###.##2" gives the mask "#
    // ###.##" and 2 decimals.
    const QString mask = format.mid(1, format.size() - 2);
    const double d = value.toDouble();
    static const QChar nbsp(0x00A0);
    if (mask == QLatin1String("# ###.##")) {
        // This locale groups digits with a no-break space and writes a decimal comma, which then
        // becomes a point: 1234567.5 with 2 decimals reads 1 234 567.50.
        QString s = QLocale(QLocale::Ukrainian).toString(d, 'f', decimals);
        return s.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    if (mask == QLatin1String("#,###.##")) {
        QString s = QLocale(QLocale::Ukrainian).toString(d, 'f', decimals);
        // The decimal comma has to become a point before the group separators become commas; in
        // the other order the group commas would turn into points too.
        s.replace(QLatin1Char(','), QLatin1Char('.'));
        return s.replace(nbsp, QLatin1Char(','));
    }
    if (mask == QLatin1String("# ###,##"))
        return QLocale(QStringLiteral("fr_FR")).toString(d, 'f', decimals);
    if (mask == QLatin1String("#.###,##"))
        return QLocale(QLocale::German).toString(d, 'f', decimals);
    return value;
}

QStringList placeholders(const QString &text)
{
    // \D wants a non-digit right after the bracket, so "[1]" is no placeholder. The lazy .*? stops
    // at the nearest closing bracket, so "[a][b]" gives two matches, and the dot option lets a
    // placeholder span lines.
    static const QRegularExpression re(QStringLiteral("\\[\\D.*?]"),
                                       QRegularExpression::DotMatchesEverythingOption |
                                           QRegularExpression::MultilineOption);
    QStringList out;
    auto it = re.globalMatch(text);
    while (it.hasNext())
        out << it.next().captured(0);
    return out;
}

} // namespace Rpt
