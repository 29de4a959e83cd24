/*
 * Arranges items in rows that wrap at the available width. units() first groups the items that
 * must stay together, itemWidths() narrows a group where shrinking is on, and arrange() breaks the
 * groups into rows. Both heightForWidth() and setGeometry() go through arrange(), so the measured
 * height and the real placement follow the same row breaks. The replaceBoxLayout() functions move
 * the contents of an existing box layout into such a flow.
 */
#include "flowlayout.h"

#include <QBoxLayout>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QWidget>

FlowLayout::FlowLayout(QWidget *parent) : QLayout(parent) {}

FlowLayout::~FlowLayout()
{
    // The layout owns its items, and QLayout does not delete them itself. takeAt() returns nullptr
    // once the list is empty, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

FlowLayout *FlowLayout::replaceBoxLayout(QWidget *panel)
{
    auto *box = panel ? qobject_cast<QBoxLayout *>(panel->layout()) : nullptr;
    if (!box)
        return nullptr;
    auto *flow = new FlowLayout;
    flow->takeItems(box);
    // The old layout has to go first, as a widget refuses a second one. Its items have already
    // moved, so they survive the deletion.
    delete box;
    panel->setLayout(flow);
    return flow;
}

FlowLayout *FlowLayout::replaceBoxLayout(QBoxLayout *box)
{
    // A nested layout has the outer layout as its parent. For one set directly on a widget the
    // cast gives nullptr and nothing is changed.
    auto *outer = box ? qobject_cast<QBoxLayout *>(box->parent()) : nullptr;
    const int index = outer ? outer->indexOf(box) : -1;
    if (index < 0)
        return nullptr;
    // Read before takeAt() removes the entry; the flow later goes in at the same index with the
    // same stretch.
    const int stretch = outer->stretch(index);
    auto *flow = new FlowLayout;
    flow->takeItems(box);
    outer->takeAt(index);
    delete box;
    outer->insertLayout(index, flow, stretch);
    return flow;
}

// The stretch direction is read first because the box works it out from its items, which the loop
// then removes.
void FlowLayout::takeItems(QBoxLayout *box)
{
    // A row that stretched keeps doing so.
    m_expanding = box->expandingDirections() & Qt::Horizontal;
    setContentsMargins(box->contentsMargins());
    setSpacing(box->spacing());
    while (QLayoutItem *item = box->takeAt(0)) {
        // Nested layouts move as they are: parent them anew.
        if (QLayout *inner = item->layout())
            inner->setParent(this);
        addItem(item);
    }
}

namespace {

// Event filter that raises or lowers the minimum height of the watched widget whenever its width
// or its contents change.
class HeightForWidthKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
            auto *w = static_cast<QWidget *>(watched);
            if (QLayout *layout = w->layout()) {
                const int need = layout->hasHeightForWidth() ? layout->totalHeightForWidth(w->width())
                                                             : layout->totalMinimumSize().height();
                // Setting the height can cause another resize or layout request; the comparison
                // ends that cycle once the need is stable.
                if (need != w->minimumHeight())
                    w->setMinimumHeight(need);
            }
        }
        return false;
    }
};

} // namespace

void FlowLayout::keepHeightForWidth(QWidget *widget)
{
    // The filter is a child of the widget and is destroyed with it.
    if (widget)
        widget->installEventFilter(new HeightForWidthKeeper(widget));
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items << item;
    invalidate();
}

int FlowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    // Ownership passes to the caller.
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return m_expanding ? Qt::Horizontal : Qt::Orientations();
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // The rectangle's height plays no part in the row breaks, so 0 will do.
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    // The widest unit; the height for a width comes from heightForWidth().
    int width = 0;
    int height = 0;
    for (const Unit &u : units()) {
        width = qMax(width, m_shrink ? u.minWidth : u.width);
        height = qMax(height, u.height);
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const
{
    // Everything on one row.
    int width = 0;
    int height = 0;
    const QList<Unit> all = units();
    for (const Unit &u : all) {
        width += u.width;
        height = qMax(height, u.height);
    }
    // Units of 50, 60 and 70 with a gap of 6 give 180 + 12 = 192.
    if (!all.isEmpty())
        width += gap() * int(all.size() - 1);
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

void FlowLayout::setShrinkUnits(bool shrink)
{
    m_shrink = shrink;
    invalidate();
}

int FlowLayout::rowSpacing() const
{
    return m_rowSpacing >= 0 ? m_rowSpacing : gap();
}

// A negative spacing() means none was set: the parent's style then decides, or 6 without a parent
// widget.
int FlowLayout::gap() const
{
    const int s = spacing();
    if (s >= 0)
        return s;
    const QWidget *w = parentWidget();
    return w ? w->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, w) : 6;
}

// A spacer of a fixed width stays a gap; stretching ones have no room to fill in a flow.
static bool fixedGap(QLayoutItem *item)
{
    QSpacerItem *spacer = item->spacerItem();
    return spacer && !(spacer->expandingDirections() & Qt::Horizontal);
}

// An icon label, a check box whose text stands in the label after it, a caption ending in a
// colon and a label before an input belong to what follows them.
static bool joinsNext(QLayoutItem *item, QLayoutItem *next)
{
    QWidget *w = item->widget();
    if (auto *label = qobject_cast<QLabel *>(w)) {
        // Decided before looking at the next item, so a label with neither text nor pixmap stands
        // alone even in front of an input.
        if (label->text().isEmpty())
            return !label->pixmap().isNull();
        QWidget *n = next->widget();
        return label->text().trimmed().endsWith(QLatin1Char(':')) || qobject_cast<QComboBox *>(n)
               || qobject_cast<QAbstractSpinBox *>(n) || qobject_cast<QLineEdit *>(n);
    }
    if (auto *box = qobject_cast<QCheckBox *>(w))
        return box->text().isEmpty();
    return false;
}

// Scans the items once and extends each unit for as long as its last item joins the next. A
// caption 30 wide and a combo box 100 wide with a gap of 6 become one unit of width 136.
QList<FlowLayout::Unit> FlowLayout::units() const
{
    QList<Unit> list;
    const int spacing = gap();
    for (int i = 0; i < m_items.size(); ++i) {
        QLayoutItem *item = m_items.at(i);
        // Skips hidden widgets. Spacer items always report themselves empty, so those of a fixed
        // width need the exception.
        if (item->isEmpty() && !fixedGap(item))
            continue;
        Unit u;
        u.first = u.last = i;
        u.width = item->sizeHint().width();
        u.minWidth = qMin(u.width, item->minimumSize().width());
        u.height = item->spacerItem() ? 0 : item->sizeHint().height();
        // A caption stays with the control after it.
        while (true) {
            int j = u.last + 1;
            // Empty items between a caption and its control are stepped over but remain inside
            // first..last; itemWidths() marks them with -1.
            while (j < m_items.size() && m_items.at(j)->isEmpty())
                ++j;
            if (j >= m_items.size() || !m_items.at(j)->widget() || !joinsNext(m_items.at(u.last), m_items.at(j)))
                break;
            u.last = j;
            u.width += spacing + m_items.at(j)->sizeHint().width();
            u.minWidth += spacing + qMin(m_items.at(j)->sizeHint().width(), m_items.at(j)->minimumSize().width());
            u.height = qMax(u.height, m_items.at(j)->sizeHint().height());
        }
        i = u.last;
        list << u;
    }
    return list;
}

// Returns one entry per item from first to last, -1 for those not shown. Example with shrinking
// on: 30 and 100 with a gap of 6 make 136, so room 100 leaves a shortage of 36. The caption with
// minimum 10 gives 20, the combo box gives the other 16, and 10 + 6 + 84 fills the 100. If the
// minimums do not fit, the result stays wider than the room.
QList<int> FlowLayout::itemWidths(const Unit &u, int room) const
{
    QList<int> widths;
    int shortage = u.width;
    for (int i = u.first; i <= u.last; ++i) {
        QLayoutItem *item = m_items.at(i);
        const bool shown = !item->isEmpty() || (u.first == u.last && fixedGap(item));
        widths << (shown ? item->sizeHint().width() : -1);
    }
    shortage -= room;
    for (int k = 0; m_shrink && shortage > 0 && k < widths.size(); ++k) {
        if (widths.at(k) < 0)
            continue;
        const int least = qMin(widths.at(k), m_items.at(u.first + k)->minimumSize().width());
        const int cut = qMin(shortage, widths.at(k) - least);
        widths[k] -= cut;
        shortage -= cut;
    }
    return widths;
}

int FlowLayout::arrange(const QRect &rect, bool apply) const
{
    const QMargins m = contentsMargins();
    const QRect area = rect.marginsRemoved(m);
    const int spacing = gap();
    QList<Unit> all = units();
    // A unit wider than the row takes the row, its items narrower and as high as they then need.
    QList<QList<int>> widths;
    for (Unit &u : all) {
        widths << itemWidths(u, area.width());
        if (!m_shrink || u.width <= area.width())
            continue;
        // Width and height are added up again from the narrowed items, since a wrapped text gets
        // taller.
        u.width = 0;
        u.height = 0;
        for (int k = 0; k < widths.last().size(); ++k) {
            const int w = widths.last().at(k);
            if (w < 0)
                continue;
            QLayoutItem *item = m_items.at(u.first + k);
            u.width += (u.width > 0 ? spacing : 0) + w;
            if (!item->spacerItem())
                u.height = qMax(u.height, item->hasHeightForWidth() ? item->heightForWidth(w) : item->sizeHint().height());
        }
    }

    // The units of each row.
    QList<QList<int>> rows;
    int x = 0;
    for (int n = 0; n < all.size(); ++n) {
        const Unit &u = all.at(n);
        const bool spacer = u.first == u.last && m_items.at(u.first)->spacerItem();
        // With 200 available and a gap of 6, units of 90, 90 and 50 reach 90, then 186, and 242
        // would overflow, so the third opens a new row. The x > 0 test lets an oversized unit stay
        // on a row that is still empty.
        if (rows.isEmpty() || (x > 0 && x + spacing + u.width > area.width())) {
            // A row never starts with a gap.
            if (spacer && !rows.isEmpty())
                continue;
            rows.append(QList<int>());
            x = 0;
        } else if (x > 0) {
            x += spacing;
        }
        rows.last() << n;
        x += u.width;
    }

    int y = area.top();
    for (int r = 0; r < rows.size(); ++r) {
        int rowHeight = 0;
        for (int n : rows.at(r))
            rowHeight = qMax(rowHeight, all.at(n).height);
        if (apply) {
            int left = area.left();
            for (int n : rows.at(r)) {
                const Unit &u = all.at(n);
                for (int i = u.first; i <= u.last; ++i) {
                    const int w = widths.at(n).at(i - u.first);
                    // Items not shown take neither width nor spacing.
                    if (w < 0)
                        continue;
                    QLayoutItem *item = m_items.at(i);
                    const bool narrowed = w < item->sizeHint().width() && item->hasHeightForWidth();
                    const QSize hint(w, narrowed ? item->heightForWidth(w) : item->sizeHint().height());
                    // At least the item's minimum height but never above the row's. An item 20
                    // high in a row of 30 is then centred 5 below the top.
                    const int h = item->spacerItem() ? 0 : qMin(rowHeight, qMax(hint.height(), item->minimumSize().height()));
                    item->setGeometry(QRect(left, y + (rowHeight - h) / 2, w, h));
                    left += w + spacing;
                }
            }
        }
        y += rowHeight;
        if (r + 1 < rows.size())
            y += rowSpacing();
    }
    // Rows of 24 and 30 with row spacing 6 and margins of 4 return 60 + 8 = 68.
    return y - area.top() + m.top() + m.bottom();
}
