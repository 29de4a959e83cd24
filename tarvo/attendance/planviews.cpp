#include "planviews.h"

#include "planmodel.h"
#include "timehelpers.h"

#include <QColor>
#include <QScrollBar>
#include <QSqlError>
#include <QtDebug>

SectionsPlanModel::SectionsPlanModel(QObject *parent) : QSqlQueryModel(parent) {}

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
    setSelectionMode(QAbstractItemView::MultiSelection);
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

void SumTableView::updateFooterGeometry()
{
    const QRect r = contentsRect();
    int width = r.width();
    const int height = r.height();
    const int bottom = r.top() + height - 1;
    if (verticalScrollBar()->isVisible())
        width -= verticalScrollBar()->width();
    const int s = horizontalScrollBar()->isVisible() ? horizontalScrollBar()->height() : 0;
    const int v = viewportSizeHint().height() + horizontalHeader()->height() + s;
    const int top = v < height - 30 ? r.top() + v - s : bottom - 30 - s + 1;
    m_footer->setGeometry(r.left(), top, width, 25);
    const QMargins m = viewportMargins();
    setViewportMargins(m.left(), m.top(), m.right(), 30);
}

void SumTableView::scrollFooter()
{
    m_footer->setOffset(horizontalHeader()->offset());
}

void SumTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    updateFooterGeometry();
}
