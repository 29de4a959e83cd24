/*
 * Declares the grid of a cross-tab field, with its column settings, its switches for headers and
 * totals, and the cells generated from them.
 */
#pragma once

#include <QColor>
#include <QDomElement>
#include <QList>
#include <QMetaType>
#include <QRect>
#include <QString>

class RptFieldObject;

// The generated grid of a cross-tab field.
class RptCrossTabObject
{
public:
    struct Column
    {
        QString caption;
        QString value;
        // Zero means no width of its own: buildCells() then gives the column an equal share of the
        // area.
        int width = 0;
    };

    RptCrossTabObject();
    ~RptCrossTabObject();
    // Not copyable, because the destructor deletes the cells and a copy would delete them again.
    RptCrossTabObject(const RptCrossTabObject &) = delete;
    RptCrossTabObject &operator=(const RptCrossTabObject &) = delete;

    void loadXML(const QDomElement &e);
    void buildCells();
    bool isBuilt() const { return built; }
    int rowsPerSheet() const;
    int sheetsNeeded() const;
    int rowHeight() const { return m_rowHeight; }
    int drawnCount() const { return m_drawnCount; }
    void setDrawnCount(int count) { m_drawnCount = count; }
    int rowOf(const RptFieldObject *cell) const;
    bool isHeader(const RptFieldObject *cell) const;
    bool isTotal(const RptFieldObject *cell) const;
    void calcTotal(RptFieldObject *cell);

    QRect area{0, 0, 500, 500};
    // Owned by the grid; row r, column c sits at r * colCount + c.
    QList<RptFieldObject *> cells;
    // Not owned and may be null; rowsPerSheet() then gives 0 and no row counts as a header.
    RptFieldObject *field = nullptr;
    QList<Column> columns;
    QString dataSourceName;
    QColor totalBackgroundColor{Qt::white};
    QColor headerBackgroundColor{Qt::white};
    int colCount = 3;
    int rowCount = 3;
    bool built = false;
    bool totalByRowVisible = false;
    bool totalByColVisible = false;
    bool subtotalIsVisible = false;
    bool headerIsVisible = false;

private:
    int m_rowHeight = 20;
    // Set by the caller and put back to 0 by buildCells().
    int m_drawnCount = 0;
};

Q_DECLARE_METATYPE(RptCrossTabObject *)
