/*
 * Holds the parts around the plan grid: a section list, a row filter by section, and a table view
 * with a footer of day sums and a column that stays put. The footer is a second header view, meant
 * for a model with sections but no rows. The frozen column is a second table view laid over the
 * grid, sharing its model and selection. Signals and resizeEvent pass the grid's scroll offsets
 * and sizes on to both.
 */
#include "planviews.h"

#include "planmodel.h"
#include "timehelpers.h"

#include <QColor>
#include <QScrollBar>
#include <QSqlError>
#include <QtDebug>

SectionsPlanModel::SectionsPlanModel(QObject *parent) : QSqlQueryModel(parent) {}

// setBranchId only stores the branch, so the list changes with the next call here. The headings
// are set after the query because the model takes them only for columns it has.
void SectionsPlanModel::refresh()
{
    if (m_branchId)
        setQuery(QStringLiteral("SELECT secid, name, color FROM sec_branch sb JOIN sections s USING(secid) "
                                "WHERE bid = %1 ORDER BY name;")
                     .arg(m_branchId));
    else
        setQuery(QStringLiteral("SELECT secid, name, color FROM sections ORDER BY name;"));
    if (lastError().isValid())
        qCritical() << "SectionsPlanModel - SQL ERROR: " << lastError().text();
    setHeaderData(0, Qt::Horizontal, tr("ID"), Qt::EditRole);
    setHeaderData(1, Qt::Horizontal, tr("Sekcia"), Qt::EditRole);
    setHeaderData(2, Qt::Horizontal, tr("Farba"), Qt::EditRole);
}

// Column 2 keeps its text and is also painted in the colour the text names: "#ff0000" gives a red
// background. Text that is no colour leaves the base model's answer.
QVariant SectionsPlanModel::data(const QModelIndex &index, int role) const
{
    const QVariant value = QSqlQueryModel::data(index, role);
    if (index.column() == 2 && role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (index.column() == 2 && role == Qt::BackgroundRole) {
        const QColor color(QSqlQueryModel::data(index.siblingAtColumn(2)).toString());
        if (color.isValid())
            return color;
    }
    return value;
}

PlanProxyModel::PlanProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

void PlanProxyModel::setSectionId(const uint &secid)
{
    m_sectionId = secid;
    invalidateFilter();
}

// Compares whole list entries, not parts of the text: with "12,3" section 3 matches, but 1 and 2
// do not.
bool PlanProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!m_sectionId)
        return true;
    const QString ids =
        sourceModel()->index(sourceRow, PlanModel::PM_COL_SEC_IDS, sourceParent).data(Qt::EditRole).toString();
    return ids.split(QLatin1Char(',')).contains(QString::number(m_sectionId));
}

PlanSumsModel::PlanSumsModel(QObject *parent) : QAbstractTableModel(parent) {}

int PlanSumsModel::rowCount(const QModelIndex &) const
{
    return 0;
}

int PlanSumsModel::columnCount(const QModelIndex &) const
{
    return m_values.isEmpty() ? 0 : int(m_values.size()) + 1;
}

QVariant PlanSumsModel::data(const QModelIndex &, int) const
{
    return QVariant();
}

// The sums are served as horizontal headings, section 5 showing m_values[4]. A sum of 0 is left
// blank.
QVariant PlanSumsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == 0) {
        if (role == Qt::DisplayRole)
            return tr("Denný fond spolu:  ");
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return QVariant();
    }
    const int i = section - 1;
    switch (role) {
    case Qt::DisplayRole:
        if (i < m_values.size() && m_values.at(i) != 0)
            return secsToTimeString(m_values.at(i), m_hoursOnly ? 1 : 2, false);
        return QVariant();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::ToolTipRole:
        return m_toolTips.value(i);
    default:
        return QVariant();
    }
}

bool PlanSumsModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::ToolTipRole || section < 1 || section > m_toolTips.size())
        return false;
    m_toolTips[section - 1] = value.toString();
    return true;
}

void PlanSumsModel::setHoursOnly(bool hoursOnly)
{
    beginResetModel();
    m_hoursOnly = hoursOnly;
    endResetModel();
}

// Replaces the tool tips with one empty entry for each sum, so tips have to be set after the
// values. The length of that list is also the limit setHeaderData checks.
void PlanSumsModel::setValues(const QVector<int> &sums)
{
    beginResetModel();
    m_values = sums;
    m_toolTips = QStringList();
    for (int i = 0; i < sums.size(); ++i)
        m_toolTips << QString();
    endResetModel();
}

SumTableFooter::SumTableFooter(SumTableView *view) : QHeaderView(Qt::Horizontal, view), m_view(view) {}

QSize SumTableFooter::sizeHint() const
{
    return QSize(m_view->contentsRect().width(), 25);
}

SumTableView::SumTableView(QWidget *parent) : QTableView(parent), m_footer(new SumTableFooter(this))
{
    m_footer->setMinimumHeight(25);
    m_footer->setMaximumHeight(25);
    m_footer->setSectionResizeMode(QHeaderView::Fixed);
    m_footer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &SumTableView::scrollFooter);
    setViewportMargins(0, 0, 0, 30);
    setAlternatingRowColors(true);
    // The standard selection: a click replaces it, Ctrl toggles a cell, Shift extends a range.
    // (Each plain click toggled a cell, so a click added to the days planned next and Shift
    // selected no range.)
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setGridStyle(Qt::DotLine);
    setSortingEnabled(false);
    horizontalHeader()->setMinimumSectionSize(25);
    verticalHeader()->setDefaultSectionSize(22);
}

void SumTableView::setFooterModel(QAbstractItemModel *model)
{
    m_footer->setModel(model);
}

// Works once, and only with a model set; otherwise it returns at once. The shared selection model
// makes a click in either view mark the same cells in both. Scroll mode, selection mode and look
// are copied as they are at this moment, so set them on the grid first.
void SumTableView::setFrozenColumn(int column)
{
    if (m_frozen || !model())
        return;
    m_frozenColumn = column;
    m_frozen = new QTableView(this);
    m_frozen->setObjectName(QStringLiteral("frozenColumn"));
    m_frozen->setModel(model());
    m_frozen->setSelectionModel(selectionModel());
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->setFrameShape(QFrame::NoFrame);
    m_frozen->verticalHeader()->hide();
    m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollMode(verticalScrollMode());
    m_frozen->setSelectionMode(selectionMode());
    m_frozen->setSelectionBehavior(selectionBehavior());
    m_frozen->setAlternatingRowColors(alternatingRowColors());
    m_frozen->setGridStyle(gridStyle());
    m_frozen->setContextMenuPolicy(Qt::CustomContextMenu);
    // The footer follows the last row over the viewport: above the cells, below the frozen
    // column, whose band hides the sums of the days scrolled under it.
    viewport()->stackUnder(m_frozen);
    // stackUnder puts a widget right below the other, so the footer lands between the viewport and
    // the frozen view; in the opposite order the viewport would cover it.
    m_footer->stackUnder(m_frozen);
    // The frozen cells act as the grid's own.
    connect(m_frozen, &QTableView::doubleClicked, this, &QTableView::doubleClicked);
    connect(m_frozen, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        if (contextMenuPolicy() == Qt::CustomContextMenu)
            emit customContextMenuRequested(viewport()->mapFromGlobal(m_frozen->viewport()->mapToGlobal(pos)));
    });
    // The two bars drive each other; this ends because setValue with an unchanged value emits
    // nothing.
    connect(m_frozen->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_frozen->verticalScrollBar(), &QScrollBar::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int index, int, int size) {
        if (index == m_frozenColumn) {
            m_frozen->setColumnWidth(index, size);
            updateFrozenGeometry();
        }
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int index, int, int size) { m_frozen->setRowHeight(index, size); });
    // Connected after both views got the model, so their own slots have handled the change when
    // this one copies widths and heights.
    connect(model(), &QAbstractItemModel::modelReset, this, &SumTableView::updateFrozenColumns);
    connect(model(), &QAbstractItemModel::layoutChanged, this, &SumTableView::updateFrozenColumns);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &SumTableView::updateFrozenColumns);
    connect(model(), &QAbstractItemModel::columnsInserted, this, &SumTableView::updateFrozenColumns);
    updateFrozenColumns();
    m_frozen->show();
}

void SumTableView::updateFrozenColumns()
{
    if (!m_frozen)
        return;
    for (int c = 0; c < model()->columnCount(); ++c)
        m_frozen->setColumnHidden(c, c != m_frozenColumn);
    m_frozen->setColumnWidth(m_frozenColumn, columnWidth(m_frozenColumn));
    m_frozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    for (int r = 0; r < model()->rowCount(); ++r)
        m_frozen->setRowHeight(r, rowHeight(r));
    updateFrozenGeometry();
}

void SumTableView::updateFrozenGeometry()
{
    if (!m_frozen)
        return;
    const bool shown = !isColumnHidden(m_frozenColumn) && model()->rowCount() > 0;
    m_frozen->setVisible(shown);
    if (!shown)
        return;
    m_frozen->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    // columnViewportPosition falls as the grid scrolls and horizontalOffset rises by the same
    // amount, so their sum stays fixed: scrolled by 120, a first column gives -120 + 120 = 0. The
    // height reaches the footer's lower edge at most, so the footer has to be placed first: with a
    // frame of 1 and a footer bottom of 324 it is 324, from y 1 to 324.
    m_frozen->setGeometry(verticalHeader()->width() + frameWidth() + columnViewportPosition(m_frozenColumn)
                              + horizontalOffset(),
                          frameWidth(), columnWidth(m_frozenColumn),
                          qMin(viewport()->height() + viewportMargins().bottom() + horizontalHeader()->height(),
                               m_footer->geometry().bottom() + 1 - frameWidth()));
    m_frozen->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void SumTableView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // A cell is not scrolled in under the frozen column.
    if (m_frozen && m_frozen->isVisible() && index.column() != m_frozenColumn) {
        // Scrolls back first by what the frozen column hides: if that ends at 150 and the cell
        // starts at 100, a bar that counts pixels goes back by 50. The base call then does the
        // usual scrolling.
        const int left = columnViewportPosition(m_frozenColumn) + horizontalOffset() + columnWidth(m_frozenColumn);
        const int x = columnViewportPosition(index.column());
        if (x < left)
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (left - x));
    }
    QTableView::scrollTo(index, hint);
}

void SumTableView::updateFooterGeometry()
{
    const QRect r = contentsRect();
    int width = r.width();
    const int height = r.height();
    const int bottom = r.top() + height - 1;
    if (verticalScrollBar()->isVisible())
        width -= verticalScrollBar()->width();
    const int s = horizontalScrollBar()->isVisible() ? horizontalScrollBar()->height() : 0;
    // The header and all rows (the hint holds both), with the horizontal scroll bar while it shows.
    const int v = viewportSizeHint().height() + s;
    // A short table has the footer right under its last row, a longer one at the bottom edge. With
    // r.top() 1, height 400 and no scroll bar, a hint of 300 puts it at 301; a hint of 380 is over
    // the limit of 370 and gives 371. `s` counts in v only for the comparison, so it is taken off
    // again.
    const int top = v < height - 30 ? r.top() + v - s : bottom - 30 - s + 1;
    m_footer->setGeometry(r.left(), top, width, 25);
    // QTableView sets these margins itself when it lays out its headers, with 0 at the bottom, so
    // the 30 is put back and the others are kept.
    const QMargins m = viewportMargins();
    setViewportMargins(m.left(), m.top(), m.right(), 30);
    // Row heights follow the grid's header on their own; a resize only moves the band.
    updateFrozenGeometry();
}

// Copies the pixel offset only: sums stay under their days as long as the footer sections are as
// wide as the grid's columns.
void SumTableView::scrollFooter()
{
    m_footer->setOffset(horizontalHeader()->offset());
}

void SumTableView::resizeEvent(QResizeEvent *event)
{
    // The base call settles the scroll bars and margins first; the footer is placed by them.
    QTableView::resizeEvent(event);
    updateFooterGeometry();
}
