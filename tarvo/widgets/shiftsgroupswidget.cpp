/*
 * Shows a ShiftsModel in a tree and keeps the visible columns, minimum width and height in step
 * with the chosen modes. The setters pass their value to the model, and those for flexible time,
 * break limits and compact mode also keep a flag here. refresh() applies these flags to the
 * columns again, then fits widths and height. Changes in the model leave as dataEdited(), a
 * successful save as needRecalculate().
 */
#include "shiftsgroupswidget.h"

#include "checkboxdelegate.h"
#include "shiftsmodel.h"
#include "timeeditdelegate.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

// View, model and delegates are children of this widget, which deletes them; a view does not own
// its delegates.
ShiftsGroupsWidget::ShiftsGroupsWidget(QWidget *parent)
    : QWidget(parent), m_view(new QTreeView(this)), m_model(new ShiftsModel(this))
{
    m_view->setModel(m_model);
    auto *timeDelegate = new TimeEditDelegate(this);
    // One delegate serves the whole range, so the columns from ColFond to ColBreakAuto must stay
    // contiguous and hold times.
    for (int c = ShiftsModel::ColFond; c <= ShiftsModel::ColBreakAuto; ++c)
        m_view->setItemDelegateForColumn(c, timeDelegate);
    m_view->setItemDelegateForColumn(ShiftsModel::ColMeal, new CheckboxDelegate(this));
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                            | QAbstractItemView::AnyKeyPressed);
    QFont f = m_view->font();
    f.setPixelSize(12);
    m_view->setFont(f);
    m_view->setStyleSheet(QStringLiteral("QTreeView {background: white; border: 1px dotted silver}"));
    m_view->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // Loaded before the connection below, so the first load cannot be announced as an edit.
    m_model->loadData();
    connect(m_model, &ShiftsModel::dataChanged, this, &ShiftsGroupsWidget::dataEdited);
    setMinimumWidth(800);
    fixHeight();
}

// The delegated constructor runs completely first: the model has loaded once before it learns its
// group.
ShiftsGroupsWidget::ShiftsGroupsWidget(uint groupId, QWidget *parent) : ShiftsGroupsWidget(parent)
{
    m_model->setGroupId(groupId);
}

ShiftRecord ShiftsGroupsWidget::shift(const QString &key) const
{
    return m_model->shift(key);
}

// Read-only wins with 300 pixels, whatever the other modes. Otherwise it is 800 in full mode, and
// in compact mode 550 with the flexible-time columns or 350 without them.
void ShiftsGroupsWidget::applyMinimumWidth()
{
    // A read-only summary scrolls sideways instead of widening its screen.
    if (m_model->readOnly())
        setMinimumWidth(300);
    else
        setMinimumWidth(!m_compact ? 800 : (m_flexibleTime ? 550 : 350));
}

// Only the width changes at once; the caption and automatic-break columns are hidden or shown by
// the next refresh().
void ShiftsGroupsWidget::setCompactMode(bool on)
{
    m_compact = on;
    applyMinimumWidth();
}

void ShiftsGroupsWidget::setCustomShiftOptions(uint autoBreakLen, uint minFund)
{
    m_autoBreakLen = autoBreakLen;
    m_autoBreakMinFund = minFund;
    m_model->setCustomShiftOptions(autoBreakLen, minFund);
}

void ShiftsGroupsWidget::setBreakLenMode(bool on)
{
    m_model->setBreakLenMode(on);
}

void ShiftsGroupsWidget::setShifts(uchar n)
{
    m_model->setShifts(n);
    fixHeight();
}

void ShiftsGroupsWidget::setFlexibleTime(bool on)
{
    m_model->setFlexibleTime(on);
    // The flag must be set before applyMinimumWidth() below, which reads it; refresh() needs it to
    // repeat the column choice.
    m_flexibleTime = on;
    m_view->setColumnHidden(ShiftsModel::ColFlexiEntry, !on);
    m_view->setColumnHidden(ShiftsModel::ColFlexiLeave, !on);
    if (on) {
        m_view->resizeColumnToContents(ShiftsModel::ColFlexiEntry);
        m_view->resizeColumnToContents(ShiftsModel::ColFlexiLeave);
    }
    applyMinimumWidth();
}

// Unlike flexible time, the two break columns do not change the minimum width.
void ShiftsGroupsWidget::setBreakLimit(bool on)
{
    m_model->setBreakLimit(on);
    m_breakLimit = on;
    m_view->setColumnHidden(ShiftsModel::ColBreakBegin, !on);
    m_view->setColumnHidden(ShiftsModel::ColBreakEnd, !on);
    if (on) {
        m_view->resizeColumnToContents(ShiftsModel::ColBreakBegin);
        m_view->resizeColumnToContents(ShiftsModel::ColBreakEnd);
    }
}

// Switches fixHeight() between a height counted from the rows and a free one.
void ShiftsGroupsWidget::setSameDays(bool on)
{
    m_model->setSameDays(on);
    fixHeight();
}

bool ShiftsGroupsWidget::loadFromDB()
{
    return m_model->loadData();
}

bool ShiftsGroupsWidget::saveToDB()
{
    const bool ok = m_model->saveData();
    // Recalculation is requested only for shifts that were stored; after a failure the caller gets
    // false and no signal is sent.
    if (ok)
        emit needRecalculate();
    return ok;
}

void ShiftsGroupsWidget::setGroupId(uint gid)
{
    m_model->setGroupId(gid);
}

void ShiftsGroupsWidget::setReadOnly(bool on)
{
    // The model must know the state first, because applyMinimumWidth() asks the model and not
    // `on`.
    m_model->setReadOnly(on);
    m_view->setSelectionMode(on ? QAbstractItemView::NoSelection : QAbstractItemView::SingleSelection);
    applyMinimumWidth();
}

void ShiftsGroupsWidget::refresh()
{
    m_model->refresh();
    m_view->setColumnHidden(ShiftsModel::ColCaption, m_compact);
    m_view->setColumnHidden(ShiftsModel::ColBreakAuto, m_compact);
    m_view->setColumnHidden(ShiftsModel::ColFlexiEntry, !m_flexibleTime);
    m_view->setColumnHidden(ShiftsModel::ColFlexiLeave, !m_flexibleTime);
    m_view->setColumnHidden(ShiftsModel::ColBreakBegin, !m_breakLimit);
    m_view->setColumnHidden(ShiftsModel::ColBreakEnd, !m_breakLimit);
    // The first column has a fixed width; the others follow their contents, so they are measured
    // after the model's refresh.
    m_view->setColumnWidth(0, 100);
    for (int c = 1; c < m_model->columnCount(); ++c)
        m_view->resizeColumnToContents(c);
    // A tree view comes out of a model reset collapsed, so the rows are opened again each time.
    m_view->expandAll();
    fixHeight();
}

void ShiftsGroupsWidget::fixHeight()
{
    if (m_model->sameDays()) {
        // Room for the header, the shifts' rows (one empty row without shifts) and a horizontal
        // scroll bar: the columns are often wider than the panel, and a bar in a box sized for
        // the rows alone hid them.
        const int n = m_model->noShiftMode() ? 0 : m_model->shifts();
        // An estimate from the font, at least 18 pixels. With a font height of 15 a row is 19;
        // three shifts, a header of 24, a frame of 1 and a scroll bar of 16 give 24 + 57 + 2 + 16
        // = 99, and a maximum of 109.
        const int row = qMax(18, QFontMetrics(m_view->font()).height() + 4);
        // A header not yet laid out may be lower than it will need, so the larger of hint and
        // height counts.
        const int header = qMax(m_view->header()->sizeHint().height(), m_view->header()->height());
        const int h = header + qMax(1, n) * row + 2 * m_view->frameWidth()
                      + m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view);
        setMinimumHeight(h);
        setMaximumHeight(h + 10);
    } else {
        // Without equal days the number of shifts does not give the rows, so the layout may
        // stretch the box within wide limits.
        setMinimumHeight(25);
        setMaximumHeight(1000);
    }
}
