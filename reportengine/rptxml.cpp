/*
 * Edits a report template as a DOM tree, mainly by adding label rows to a band. SetActiveBand must
 * come first: it selects the band and collects its fields, which the lookups, the printing switch
 * and writeRptField then use. DOM elements are handles to shared nodes, so changes made through
 * band and fields appear in document.
 */
#include "rptxml.h"

#include <QDebug>
#include <QFile>

RptXml::RptXml(const QString &name, QObject *parent)
    : QObject(parent)
    , fileName(name)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // A failure is only logged. The object stays usable, but its document is empty and later
        // lookups find nothing.
        qCritical().noquote() << "Nepodarilo sa otvoriť dokument" << fileName << "!";
        return;
    }
    if (!document.setContent(&file))
        qCritical().noquote() << "Nepodarilo sa naplniť dokument" << fileName << "!";
}

RptXml::RptXml(const QDomElement &report, QObject *parent)
    : QObject(parent)
    , document(report.ownerDocument())
    , m_report(report)
{
}

void RptXml::SetActiveBand(const QString &bandName, int pageNo)
{
    const QDomNodeList reports = document.elementsByTagName(QStringLiteral("Report"));
    // With a report element given, the loop runs once, on that element; otherwise it covers the
    // Report elements of the whole document.
    const int count = m_report.isNull() ? reports.size() : 1;
    for (int i = 0; i < count; ++i) {
        const QDomElement report = m_report.isNull() ? reports.at(i).toElement() : m_report;
        if (report.attribute(QStringLiteral("pageNo")).toInt() != pageNo) {
            qWarning() << "Ziadany report neexistuje";
            continue;
        }
        const QDomNodeList bands = report.elementsByTagName(QStringLiteral("ReportBand"));
        for (int b = 0; b < bands.size(); ++b) {
            const QDomElement e = bands.at(b).toElement();
            if (e.attribute(QStringLiteral("name")) != bandName)
                continue;
            // The search goes on after a match, so the last band of that name wins, and the list
            // is emptied to hold only its fields. Without a match the previous selection remains.
            band = e;
            fields.clear();
            const QDomNodeList list = e.elementsByTagName(QStringLiteral("TContainerField"));
            for (int f = 0; f < list.size(); ++f)
                fields.append(list.at(f).toElement());
        }
    }
}

QDomElement RptXml::fieldByName(const QString &name) const
{
    // The first field wins when names repeat. Fields added by writeRptField are not in this list
    // until SetActiveBand runs again.
    for (const QDomElement &e : fields)
        if (e.attribute(QStringLiteral("name")) == name)
            return e;
    return QDomElement();
}

void RptXml::setFieldsPrinting(const QStringList &names, bool printing)
{
    for (const QString &n : names) {
        // The copy refers to the same node, so setting the attribute changes the template.
        QDomElement e = fieldByName(n);
        if (!e.isNull())
            e.setAttribute(QStringLiteral("printing"), printing ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

void RptXml::writeRptField(int row, const QString &positionModel, const QString &styleModel, const QString &value)
{
    const QDomElement p = fieldByName(positionModel);
    const QDomElement s = fieldByName(styleModel);
    // The style model is only a pattern and is kept from printing beside the rows made from it.
    // The position model keeps its own setting.
    setFieldsPrinting({styleModel}, false);
    // A model that was not found is a null element, whose attributes read as empty and become 0.
    const int top = p.attribute(QStringLiteral("top")).toInt();
    const int left = p.attribute(QStringLiteral("left")).toInt();
    const int width = p.attribute(QStringLiteral("width")).toInt();
    const int height = p.attribute(QStringLiteral("height")).toInt();

    QDomElement e = document.createElement(QStringLiteral("TContainerField"));
    e.setAttribute(QStringLiteral("type"), QStringLiteral("label"));
    for (const char *a : {"fontStrikeout", "fontUnderline", "fontBold", "fontItalic", "fontColor", "fontSize",
                          "fontFamily", "aligmentH", "aligmentV"})
        e.setAttribute(QString::fromLatin1(a), s.attribute(QString::fromLatin1(a)));
    e.setAttribute(QStringLiteral("format"), QString());
    e.setAttribute(QStringLiteral("highlighting"), QString());
    for (const char *a : {"backgroundColor", "borderColor", "borderBottom", "borderLeft", "borderRight", "borderTop",
                          "borderStyle", "borderWidth"})
        e.setAttribute(QString::fromLatin1(a), s.attribute(QString::fromLatin1(a)));
    e.setAttribute(QStringLiteral("autoHeight"), QStringLiteral("0"));
    e.setAttribute(QStringLiteral("printing"), QStringLiteral("1"));

    // Rows stack downwards by the height of the position model: with top 10 and height 20, row 0
    // starts at 11 and row 1 at 31.
    const int t = top + row * height + 1;
    if (!band.isNull()) {
        const int bandHeight = band.attribute(QStringLiteral("height")).toInt();
        // Grows by one field height per call, which suits rows written one after another. In a
        // band 40 high, a row at 31 with height 20 would end at 51, so the band becomes 60.
        if (bandHeight < t + height)
            band.setAttribute(QStringLiteral("height"), bandHeight + height);
    }
    e.setAttribute(QStringLiteral("top"), t);
    e.setAttribute(QStringLiteral("left"), left);
    e.setAttribute(QStringLiteral("width"), width);
    e.setAttribute(QStringLiteral("height"), height);
    // Row 2 of the model "amount" is named "amountRow2".
    e.setAttribute(QStringLiteral("name"), positionModel + QStringLiteral("Row") + QString::number(row));
    e.setAttribute(QStringLiteral("value"), value);
    // Without an active band the finished field is dropped.
    if (!band.isNull())
        band.appendChild(e);
}
