/*
 * Builds the grid of a cross-tab field as a flat list of cells, row by row, and works out which
 * cells are headers or totals. loadXML() reads the layout but leaves rowCount, area and field to
 * the caller; buildCells() then creates the cells, and calcTotal() sums them once their values are
 * filled in. A cell's row and column follow from its list index alone, so colCount and the order
 * of cells must stay fixed after a build.
 */
#include "rptcrosstabobject.h"

#include "rptcommon.h"
#include "rptfieldobject.h"

RptCrossTabObject::RptCrossTabObject()
{
    // Known by its class name, so a grid can travel in a variant or a queued signal.
    qRegisterMetaType<RptCrossTabObject *>("RptCrossTabObject");
}

RptCrossTabObject::~RptCrossTabObject()
{
    qDeleteAll(cells);
}

void RptCrossTabObject::loadXML(const QDomElement &e)
{
    using namespace Rpt;
    m_rowHeight = attrInt(e, QStringLiteral("rowHeight"), 20);
    colCount = attrInt(e, QStringLiteral("colCount"), 3);
    // A template without these two attributes gets both totals, although a grid that was never
    // loaded has them off.
    totalByColVisible = attrBool(e, QStringLiteral("totalByColVisible"), true);
    totalByRowVisible = attrBool(e, QStringLiteral("totalByRowVisible"), true);
    subtotalIsVisible = attrBool(e, QStringLiteral("subtotalIsVisible"), false);
    headerIsVisible = attrBool(e, QStringLiteral("headerIsVisible"), false);
    totalBackgroundColor = colorFromString(e.attribute(QStringLiteral("totalBackgroundColor"), QStringLiteral("rgba(255,255,255,255)")));
    headerBackgroundColor = colorFromString(e.attribute(QStringLiteral("headerBackgroundColor"), QStringLiteral("rgba(255,255,255,255)")));
    dataSourceName = e.attribute(QStringLiteral("dataSourceName"));
    columns.clear();
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        columns.append(Column{c.attribute(QStringLiteral("caption")), c.attribute(QStringLiteral("value")),
                              attrInt(c, QStringLiteral("width"), 0)});
}

int RptCrossTabObject::rowsPerSheet() const
{
    // Zero means that no sheet size is known, and callers test for it before dividing.
    if (!field || m_rowHeight <= 0)
        return 0;
    // QRect::bottom() is top + height - 1, hence the + 1. A field 205 high with rows of 20 takes
    // 10 whole rows.
    return (field->rect.bottom() - field->rect.top() + 1) / m_rowHeight;
}

int RptCrossTabObject::sheetsNeeded() const
{
    const int v = rowsPerSheet();
    if (v <= 0)
        return 1;
    // Rounds up: 25 rows at 10 per sheet give (25 + 9) / 10 = 3 sheets.
    return (rowCount + v - 1) / v;
}

void RptCrossTabObject::buildCells()
{
    // A rebuild frees the old cells, so pointers to them must not be kept across this call.
    qDeleteAll(cells);
    cells.clear();
    m_drawnCount = 0;
    if (colCount <= 0 || rowCount <= 0)
        return;
    const int defaultWidth = (area.right() - area.left() + 1) / colCount;
    for (int r = 0; r < rowCount; ++r) {
        int x = 0;
        for (int c = 0; c < colCount; ++c) {
            auto *cell = new RptFieldObject();
            cell->fieldType = Rpt::Text;
            cell->parentCrossTab = this;
            cell->parentBand = field ? field->parentBand : nullptr;
            cell->report = field ? field->report : nullptr;
            cell->setName(QStringLiteral("f%1%2").arg(c).arg(r));
            const int top = area.top() + m_rowHeight * r;
            const int w = (c < columns.size() && columns.at(c).width != 0) ? columns.at(c).width : defaultWidth;
            // Both corner points belong to the rectangle, so right and bottom are start + size -
            // 1.
            cell->rect = QRect(QPoint(x, top), QPoint(x + w - 1, top + m_rowHeight - 1));
            x += w;
            // Has to come before isTotal() and isHeader(), which find the cell by its index in
            // this list.
            cells.append(cell);
            // Total is tested first, so a cell that is both, such as the last one of a header row
            // with row totals on, gets the total style and no caption.
            if (isTotal(cell)) {
                cell->setBackgroundColor(totalBackgroundColor);
                cell->aligment = Qt::AlignHCenter | Qt::AlignVCenter;
            } else if (isHeader(cell)) {
                cell->setBackgroundColor(headerBackgroundColor);
                if (c < columns.size())
                    cell->value = columns.at(c).caption;
                cell->aligment = Qt::AlignHCenter | Qt::AlignVCenter;
            } else {
                cell->aligment = Qt::AlignLeft;
            }
        }
    }
    built = true;
}

int RptCrossTabObject::rowOf(const RptFieldObject *cell) const
{
    const int index = cells.indexOf(const_cast<RptFieldObject *>(cell));
    if (index < 0 || colCount <= 0)
        return -1;
    return index / colCount;
}

bool RptCrossTabObject::isHeader(const RptFieldObject *cell) const
{
    const int v = rowsPerSheet();
    const int r = rowOf(cell);
    if (!headerIsVisible || r < 0 || v <= 0)
        return false;
    // The header repeats at the top of each sheet: with 10 rows per sheet these are rows 0, 10, 20
    // and so on.
    return r % v == 0;
}

bool RptCrossTabObject::isTotal(const RptFieldObject *cell) const
{
    const int index = cells.indexOf(const_cast<RptFieldObject *>(cell));
    if (index < 0 || colCount <= 0)
        return false;
    const int r = index / colCount, c = index % colCount;
    const int v = rowsPerSheet();
    const int s = v > 0 ? r % v : 0;
    const bool lastOfSheet = v > 0 && s + 1 == v;
    if (totalByRowVisible && c + 1 == colCount)
        return true;
    if (totalByColVisible) {
        // Marks the last two rows of the grid and the last row of each full sheet: 25 rows at 10
        // per sheet give rows 9, 19, 23 and 24.
        if (subtotalIsVisible)
            return r + 2 == rowCount || lastOfSheet || r + 1 == rowCount;
        return r + 1 == rowCount;
    }
    if (subtotalIsVisible)
        return r + 1 == rowCount || lastOfSheet;
    return false;
}

void RptCrossTabObject::calcTotal(RptFieldObject *cell)
{
    if (isHeader(cell))
        return;
    const int index = cells.indexOf(cell);
    if (index < 0)
        return;
    const int r = index / colCount, c = index % colCount;
    const int v = rowsPerSheet();
    const int p = v > 0 ? r / v : 0;
    double sum = 0;
    for (int i = 0; i < cells.size(); ++i) {
        RptFieldObject *other = cells.at(i);
        if (other == cell)
            continue;
        const int orow = i / colCount, ocol = i % colCount;
        bool take = false;
        if (c + 1 == colCount) {
            // In a total row this adds up the column totals, so those must be calculated before
            // the corner cell.
            take = orow == r;
        } else if (ocol == c && !isTotal(other)) {
            // The last row sums its column over all sheets, other rows just over their own sheet.
            // Total cells are left out above so that subtotals are not counted twice.
            take = (r + 1 == rowCount) || (v > 0 && orow / v == p);
        }
        if (take)
            sum += other->value.toDouble();
    }
    cell->value = QString::number(sum, 'g', 6);
}
