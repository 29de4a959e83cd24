/*
 * Draws one day as a graphics scene in which a minute is one pixel, with a 10 px margin before
 * minute 0, and adds a legend for choosing an interrupt type to enter. Callers pass seconds or
 * timestamps; the setters turn them into minutes, subtract the chart's time adjustment and create
 * bars and pins. Items that report activation go through a private slot, which remembers the
 * active one and emits its id or index. A type pressed in the legend arms the chart's cursor, and
 * a left click then emits the time and type as a request, leaving it to the receiver to store and
 * redraw. A right click travels back to the legend, which drops the selection in both widgets.
 */
#include "dailychart.h"

#include "dcitems.h"
#include "processglobals.h"
#include "timehelpers.h"

#include <QDateTime>
#include <QDebug>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QListView>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
// Horizontal placement of a bar in scene pixels. In cutting, bit 1 means the left end was cut off
// and bit 2 the right end, so 3 means both.
struct Geometry {
    int left;
    int width;
    uchar cutting;
};

// L minutes from the span start, W minutes wide: cut at 5 minutes outside the span.
Geometry cut(int left, int width)
{
    uchar cutting = 0;
    // The width shrinks by what is lost on the left, so the right end stays put: left -60 and
    // width 120 become left -5 and width 65, still ending at minute 60.
    if (left < -5) {
        width = left + width + 5;
        left = -5;
        cutting |= 1;
    }
    if (left + width > 1445) {
        width = 1445 - left;
        cutting |= 2;
    }
    // The 10 turns minutes into scene pixels. A span wholly outside the day comes out of the cuts
    // with a negative width, e.g. left 1500 gives -55, and is drawn with width 0.
    return {left + 10, qMax(0, width), cutting};
}

// Data keys of the scene items. What keyValue holds depends on the item: the record id on an
// attendance bar, the list index on a request bar, a 0 or 1 direction on a pin, whose id is under
// keyPinId instead. The legend model uses the same numbers 257 and 258 for other data.
const int keyValue = 257;
const int keyShortcut = 258;
const int keyPinId = 259;
} // namespace

DailyChart::DailyChart(QWidget *parent)
    : QGraphicsView(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without tracking, move events would arrive only while a button is held, and the cursor line
    // could not follow the mouse.
    viewport()->setMouseTracking(true);
    // 1440 minutes plus 10 px on either side. The placing code and the cursor rely on this width,
    // so change them together.
    m_scene = new QGraphicsScene(0, 0, 1460, 160, this);
    setScene(m_scene);
    setMinimumHeight(180);

    m_notches = new DCNotches(0);
    m_notches->setPos(0, 125);
    m_scene->addItem(m_notches);
    auto *plan = new DCPlan;
    plan->setPos(0, 75);
    m_scene->addItem(plan);
    // The two readiness bars live as long as the chart: they start with zero width and
    // setReadiness reshapes them, while the other bars are created and removed with their data.
    m_prevReadinessBar = new DCBar(10, 0, QColor(QStringLiteral("#80DBFF")));
    m_readinessBar = new DCBar(10, 0, QColor(QStringLiteral("#80DBFF")));
    for (DCBar *bar : {m_prevReadinessBar, m_readinessBar}) {
        bar->setPos(0, 75);
        bar->setBarHeight(27);
        bar->setZValue(10);
        bar->setUseGradient(false);
        bar->setToolTip(tr("pohotovosť (%1 - %2)").arg(secsToStringWrapped(0), secsToStringWrapped(0)));
        m_scene->addItem(bar);
    }
    m_cursorLine = m_scene->addLine(0, 0, 0, 160);
    m_cursorLine->setVisible(false);
    m_cursorLine->setZValue(1000);
    m_cursorLabel = m_scene->addText(QString());
    m_cursorLabel->adjustSize();
    m_cursorLabel->setVisible(false);
    m_cursorLabel->setZValue(1000);
    // Keeps the time text at its normal size when resizeEvent squeezes the scene horizontally.
    m_cursorLabel->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    m_overlay = new DCOverlay(QRectF(0, 0, 1460, 160), false, tr("Manuálna úprava"));
    m_scene->addItem(m_overlay);
}

// Seconds by which the local clock has moved between the day's start and the timestamp; 0 on a day
// without a clock change. When clocks go forward an hour at night, 08:00 is only 25200 s after
// midnight, and adding the 3600 returned here gives 28800, the wall time.
int DailyChart::checkTimeShift(uint timestamp)
{
    const int at = QDateTime::fromSecsSinceEpoch(timestamp).offsetFromUtc();
    const int midnight = QDateTime::fromSecsSinceEpoch(tsDayStart(timestamp)).offsetFromUtc();
    return at - midnight;
}

// Shifts the time axis by the given seconds. Only the notches move at once; bars and pins read the
// adjustment when they are placed, so set it before filling the chart.
void DailyChart::setAdjustTime(int time)
{
    if (time == m_adjustTime)
        return;
    m_adjustTime = time;
    m_adjustMinutes = time / 60.0;
    m_notches->setOffsetMinutes(int(m_adjustMinutes));
}

// Begin and end are seconds from the start of the day. The previous day's readiness may have a
// negative begin.
void DailyChart::setReadiness(int begin, int end, bool previous)
{
    const Geometry g = cut(int(begin / 60 - m_adjustMinutes), (end - begin) / 60);
    DCBar *bar = previous ? m_prevReadinessBar : m_readinessBar;
    bar->setBarLeft(g.left);
    bar->setBarWidth(g.width);
    bar->setCutting(g.cutting);
    if (previous) {
        m_prevReadinessBegin = begin;
        m_prevReadinessEnd = end;
        // Brings a begin before midnight back to a clock time: -7200 + 86400 = 79200, which is
        // 22:00.
        bar->setToolTip(tr("pohotovosť (%1 - %2)").arg(secsToStringWrapped(begin + 86400), secsToStringWrapped(end)));
    } else {
        m_readinessBegin = begin;
        m_readinessEnd = end;
        bar->setToolTip(tr("pohotovosť (%1 - %2)").arg(secsToStringWrapped(begin), secsToStringWrapped(end)));
    }
    m_scene->update();
}

// Builds a bar from seconds but does not add it to the scene; the caller has to, after setting the
// tooltip.
DCBar *DailyChart::createPlanBar(int start, int end, const QColor &colour)
{
    const Geometry g = cut(int(start / 60 - m_adjustMinutes), (end - start) / 60);
    auto *bar = new DCBar(g.left, g.width, colour);
    bar->setCutting(g.cutting);
    bar->setPos(0, 75);
    bar->setBarHeight(21);
    bar->setZValue(10);
    return bar;
}

// Adds up to three bars for one shift; a part whose two times are equal does not exist and gets
// none. The offset in seconds moves only the bars, while the tooltips keep the shift's own times.
// The bars share one Z value, so insertion order decides what is on top: the break over the fixed
// time, the fixed over the flexible.
void DailyChart::addShift(const ShiftRecord &shr, int offset)
{
    PlanBars bars;
    if (shr.flexi_entry != shr.flexi_leave) {
        bars.flexi = createPlanBar(offset + int(shr.flexi_entry), offset + int(shr.flexi_leave), QColor("#00adef"));
        bars.flexi->setToolTip(tr("pohyblivý pracovný čas (%1 - %2)")
                                   .arg(secsToStringWrapped(shr.flexi_entry), secsToStringWrapped(shr.flexi_leave)));
        m_scene->addItem(bars.flexi);
    }
    if (shr.fixed_entry != shr.fixed_leave) {
        bars.fixed = createPlanBar(offset + int(shr.fixed_entry), offset + int(shr.fixed_leave), QColor("#0071ab"));
        QString tip = tr("pevný pracovný čas (%1 - %2)")
                          .arg(secsToStringWrapped(shr.fixed_entry), secsToStringWrapped(shr.fixed_leave));
        if (shr.break_auto && shr.break_len)
            tip += tr(", automatická prestávka %1 po odpracovaní %2")
                       .arg(secsToStringWrapped(shr.break_len), secsToStringWrapped(shr.break_auto));
        bars.fixed->setToolTip(tip);
        m_scene->addItem(bars.fixed);
    }
    if (shr.break_begin != shr.break_end) {
        bars.breakBar = createPlanBar(offset + int(shr.break_begin), offset + int(shr.break_end),
                                      m_colors.value(2, QColor("#fef200")));
        bars.breakBar->setToolTip(
            tr("prestávka (%1 - %2)").arg(secsToStringWrapped(shr.break_begin), secsToStringWrapped(shr.break_end)));
        m_scene->addItem(bars.breakBar);
    }
    m_planBars.append(bars);
}

// Removing an item from the scene hands its ownership back, hence the delete. Parts the shift did
// not have are null and are skipped.
void DailyChart::clearShifts()
{
    for (const PlanBars &bars : qAsConst(m_planBars)) {
        for (DCBar *bar : {bars.flexi, bars.fixed, bars.breakBar}) {
            if (bar) {
                m_scene->removeItem(bar);
                delete bar;
            }
        }
    }
    m_planBars.clear();
    m_scene->update();
}

// Replaces the attendance bars. With midnight 0 each record is measured from the start of its own
// day, otherwise all of them from the given midnight.
void DailyChart::setADRs(const AttenDataRecordList &list, uint midnight)
{
    clearADRBars();
    int i = 0;
    for (const AttenDataRecord &r : list) {
        ++i;
        const qint64 m = midnight ? midnight : tsDayStart(r.from);
        // Wall-clock start of the record, so that the bar lines up with the notches on a day when
        // the clock changes.
        const qint64 g = qint64(r.from) + checkTimeShift(r.from);
        int left;
        int width;
        if (g < m - 5) {
            left = int(-5 - m_adjustMinutes);
            // Only the part after midnight is kept, plus 5 minutes of overhang: a start 7200 s
            // before midnight lasting 14400 s gives 7200 / 60 + 5 = 125.
            width = int((g + r.duration - m) / 60 + 5);
        } else {
            left = int((g - m) / 60 - m_adjustMinutes);
            width = r.duration / 60;
        }
        uchar cutting = g < m ? 1 : 0;
        if (left + width > 1445) {
            width = 1445 - left;
            cutting |= 2;
        }
        auto *bar = new DCBar(left + 10, width, m_colors.value(r.iid));
        bar->setCutting(cutting);
        bar->setPos(0, 105);
        bar->setCanActive(true);
        // A record begun the day before shows its clock time, not a negative one.
        const qint64 start = g - m < 0 ? g - m + 86400 : g - m;
        bar->setToolTip(tr("%4. %3 (%1 - %2)")
                            .arg(secsToStringWrapped(start), secsToStringWrapped(g + r.duration - m),
                                 m_interNames.value(r.iid))
                            .arg(i));
        // The slot reads the id back from here, as the signal carries only the bar.
        bar->setData(keyValue, uint(r.id));
        connect(bar, &DCBar::barActivated, this, qOverload<DCBar *>(&DailyChart::adrBarActivated));
        m_adrBars.append(bar);
        m_scene->addItem(bar);
        m_adrBarsById.insert(r.id, bar);
    }
}

// Replaces the pins. Here midnight must be the real start of the shown day, since 0 is not
// replaced as in setADRs.
void DailyChart::setInterrupts(const InterruptRecordList &list, uint midnight)
{
    clearInterPins();
    int i = 0;
    for (const InterruptRecord &r : list) {
        ++i;
        // Seconds from the shown midnight, built from day start and time of day, so no separate
        // clock-change correction is added. It is negative for a record of an earlier day, and the
        // pin is not clipped: -3600 lands at x = -50 without an adjustment.
        const qint64 s = qint64(tsTimeOfDay(r.date)) + tsDayStart(r.date) - qint64(midnight);
        auto *pin = new DCInterPin(r.iid);
        pin->setPos(double(s / 60) + 10 - m_adjustMinutes, 60);
        pin->setBrushColor(m_colors.value(r.iid));
        pin->setToolTip(tr("%4. %1 %2 %3")
                            .arg(m_interNames.value(r.iid), r.type == 1 ? tr("príchod") : tr("odchod"),
                                 secsToStringWrapped(s))
                            .arg(i));
        // Direction of the pin: the record's type for iid 1 and for work types, reversed for the
        // others. An arrival, type 1, of a non-work type therefore gives 0.
        pin->setData(keyValue, (r.iid == 1 || r.work) ? int(r.type) : 1 - int(r.type));
        pin->setData(keyShortcut, m_interShortcuts.value(r.iid));
        pin->setData(keyPinId, uint(r.id));
        connect(pin, &DCInterPin::pinActivated, this, qOverload<DCInterPin *>(&DailyChart::pinActivated));
        m_pins.append(pin);
        m_scene->addItem(pin);
        m_pinsById.insert(r.id, pin);
    }
}

// Appends one request; begin and end are seconds of the day. Status A is drawn solid, any other
// with a dense pattern.
void DailyChart::addRequest(const QVariantHash &rec)
{
    const int begin = rec.value(QStringLiteral("begin")).toInt();
    const int end = rec.value(QStringLiteral("end")).toInt();
    const int n = int(m_requestBars.size());
    auto *bar = new DCBar(int(begin / 60 + 10 - m_adjustMinutes), (end - begin) / 60,
                          m_colors.value(rec.value(QStringLiteral("iid")).toUInt()));
    bar->setCanActive(true);
    bar->setBarHeight(10);
    // Each further request sits 5 px higher so that overlapping ones stay visible: y is 50, 45,
    // 40, 35, then 30 for the fifth and all later ones.
    bar->setPos(0, 50 - 5 * qMin(n, 4));
    bar->setUseGradient(false);
    bar->setToolTip(rec.value(QStringLiteral("tooltip")).toString());
    bar->setBrushStyle(rec.value(QStringLiteral("status")).toString() == QLatin1String("A") ? Qt::SolidPattern
                                                                                           : Qt::Dense4Pattern);
    // The index stays valid because bars are only appended or all cleared together.
    // activateRequestBar takes the same index.
    bar->setData(keyValue, n);
    connect(bar, &DCBar::barActivated, this, qOverload<DCBar *>(&DailyChart::requestBarActivated));
    m_requestBars.append(bar);
    m_requestBarsById.insert(rec.value(QStringLiteral("id")).toUInt(), bar);
    m_scene->addItem(bar);
    m_scene->update();
}

namespace {
// Empties one group of items along with its id lookup. The caller must also null its active
// pointer, or it would point to a deleted item.
template <typename Item, typename Map>
void dropItems(QGraphicsScene *scene, QList<Item *> &items, Map &byId)
{
    for (Item *item : qAsConst(items)) {
        scene->removeItem(item);
        // Deletion waits for the event loop, so a clear triggered from an item's own activation
        // signal does not destroy the sender while it is still emitting.
        item->deleteLater();
    }
    items.clear();
    byId.clear();
}
} // namespace

void DailyChart::clearRequests()
{
    dropItems(m_scene, m_requestBars, m_requestBarsById);
    m_activeRequestBar = nullptr;
}

void DailyChart::clearADRBars()
{
    dropItems(m_scene, m_adrBars, m_adrBarsById);
    m_activeAdrBar = nullptr;
}

void DailyChart::clearInterPins()
{
    dropItems(m_scene, m_pins, m_pinsById);
    m_activePin = nullptr;
}

// Selects a bar from outside by record id. An unknown id changes nothing, so the previous bar
// stays active.
void DailyChart::activateAdrBar(uint id)
{
    DCBar *bar = m_adrBarsById.value(id);
    if (!bar)
        return;
    if (m_activeAdrBar)
        m_activeAdrBar->setActive(false);
    bar->setActive(true);
    m_activeAdrBar = bar;
}

void DailyChart::activatePin(uint id)
{
    DCInterPin *pin = m_pinsById.value(id);
    if (!pin)
        return;
    if (m_activePin)
        m_activePin->setActive(false);
    pin->setActive(true);
    m_activePin = pin;
}

// Unlike the lookups by id, an index out of range, such as -1, clears the selection.
void DailyChart::activateRequestBar(int index)
{
    if (m_activeRequestBar) {
        m_activeRequestBar->setActive(false);
        m_activeRequestBar = nullptr;
    }
    if (index < 0 || index >= m_requestBars.size())
        return;
    m_activeRequestBar = m_requestBars.at(index);
    m_activeRequestBar->setActive(true);
    m_scene->update();
}

void DailyChart::setOverlayVisible(bool visible)
{
    m_overlay->setVisible(visible);
    m_scene->update();
}

// Arms or disarms drawing: a negative id means no type, hides the cursor and makes the mouse
// handlers return early.
void DailyChart::setSelectedInterId(int id)
{
    m_selectedInterId = id;
    m_cursorLine->setVisible(id >= 0);
    m_cursorLabel->setVisible(id >= 0);
    repaintScene();
}

void DailyChart::repaintScene()
{
    m_scene->update(QRectF(0, 0, width(), height()));
    update();
    repaint();
}

// Shares its name with the public signal, which takes an id; the argument type decides which is
// meant, and the connect needs qOverload for the same reason.
void DailyChart::adrBarActivated(DCBar *bar)
{
    if (m_activeAdrBar && m_activeAdrBar != bar)
        m_activeAdrBar->setActive(false);
    m_activeAdrBar = bar;
    const uint id = bar->data(keyValue).toUInt();
    if (Tarvo::debugLevel())
        qDebug() << "DailyChart::adrBarActivated() id =" << id;
    // A bar with id 0 becomes the active one but is not announced.
    if (id)
        emit adrBarActivated(id);
}

void DailyChart::requestBarActivated(DCBar *bar)
{
    if (m_activeRequestBar && m_activeRequestBar != bar)
        m_activeRequestBar->setActive(false);
    m_activeRequestBar = bar;
    const int index = bar->data(keyValue).toInt();
    if (Tarvo::debugLevel())
        qDebug() << "DailyChart::requestBarActivated() idx =" << index;
    emit requestBarActivated(index);
}

void DailyChart::pinActivated(DCInterPin *pin)
{
    if (m_activePin && m_activePin != pin)
        m_activePin->setActive(false);
    m_activePin = pin;
    const uint id = pin->data(keyPinId).toUInt();
    if (Tarvo::debugLevel())
        qDebug() << "DailyChart::pinActivated() id =" << id;
    if (id)
        emit pinActivated(id);
}

void DailyChart::mouseMoveEvent(QMouseEvent *event)
{
    if (m_selectedInterId < 0)
        return;
    // Going through the scene undoes the horizontal scaling, so the time is right in a narrow view
    // too.
    const int x = qRound(mapToScene(event->position().toPoint()).x());
    const int f = x < 10 ? 10 : x > 1450 ? 1450 : x;
    // Inverse of the bar placement, in seconds: x = 490 with no adjustment gives 480 * 60 = 28800,
    // 08:00. The clamp to 10..1450 keeps it between 0 and 86400 before the adjustment. The time is
    // kept for the next click.
    m_cursorTime = int((f + m_adjustMinutes - 10) * 60);
    m_cursorLine->setLine(f, 0, f, height());
    m_cursorLabel->setPos(f, -10);
    m_cursorLabel->setPlainText(secsToStringWrapped(m_cursorTime));
}

// The day's 1460 px scaled into a narrower view (the cursor then maps through the scene): at a
// 960 px window the day dialog cut the chart's afternoon off, out of reach.
void DailyChart::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    const qreal available = viewport()->width() - 2;
    // Only ever shrinks: a 960 px viewport gives 958 / 1460, about 0.66, and a wider one than the
    // scene stays at 1. The check for a positive width avoids a zero scale, which could not be
    // mapped back to scene positions.
    const qreal sx = available > 0 && available < m_scene->width() ? available / m_scene->width() : 1.0;
    setTransform(QTransform::fromScale(sx, 1.0));
}

// A left click reports the time of the last mouse move, not the position of the click itself. No
// pin is added here; it appears once the owner calls setInterrupts with the new record.
void DailyChart::mousePressEvent(QMouseEvent *event)
{
    if (m_selectedInterId < 0)
        return;
    if (event->button() == Qt::RightButton)
        emit unselectInterID();
    else if (event->button() == Qt::LeftButton)
        emit newInterRequest(m_cursorTime, m_selectedInterId);
}

DailyChartMain::DailyChartMain(QWidget *parent)
    : QWidget(parent), m_chart(new DailyChart(this)), m_colorsList(new QListView(this)),
      m_colorsModel(new QStandardItemModel(this))
{
    m_colorsList->setFlow(QListView::LeftToRight);
    m_colorsList->setViewMode(QListView::ListMode);
    m_colorsList->setMovement(QListView::Static);
    m_colorsList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_colorsList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The legend wraps into a second row on narrow dialogs: in one row a 960 px window hid the
    // types beyond its width, out of reach for drawing.
    m_colorsList->setWrapping(true);
    m_colorsList->setResizeMode(QListView::Adjust);
    m_colorsList->setMinimumSize(0, 52);
    m_colorsList->setMaximumSize(100000, 56);
    m_colorsList->setBaseSize(0, 25);
    m_colorsList->setSelectionMode(QAbstractItemView::NoSelection);
    m_colorsList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_colorsList->setIconSize(QSize(20, 20));
    m_colorsList->setModel(m_colorsModel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_chart);
    layout->addWidget(m_colorsList);
    connect(m_colorsList, &QListView::doubleClicked, this, &DailyChartMain::doubleClicked);
    connect(m_colorsList, &QListView::pressed, this, &DailyChartMain::pressedListItem);
    connect(m_chart, &DailyChart::unselectInterID, this, &DailyChartMain::unselectCurrent);
}

void DailyChartMain::addInterItem(uint iid, const QIcon &icon, const QString &text)
{
    auto *item = new QStandardItem(icon, text);
    item->setEditable(false);
    // Role 257 holds the type id and 258 the icon; pressedListItem reads both back.
    item->setData(iid, 257);
    item->setData(icon, 258);
    m_colorsModel->appendRow(item);
}

void DailyChartMain::pressedListItem(const QModelIndex &index)
{
    const QVariant icon = index.data(258);
    setCurrentPressed(index.data(257).toInt(), icon.canConvert<QIcon>() ? icon.value<QIcon>() : QIcon());
}

// Single place where the selection changes, keeping the legend, the mouse cursor and the chart in
// step. Pressing the selected type again deselects it. In read-only mode nothing changes, not even
// a selection made earlier.
void DailyChartMain::setCurrentPressed(int iid, const QIcon &icon)
{
    if (readOnly)
        return;
    if (iid == m_currentInterId) {
        m_currentInterId = -1;
        unsetCursor();
    } else {
        m_currentInterId = iid;
        if (iid == -1) {
            unsetCursor();
        } else {
            const QPixmap pixmap = icon.pixmap(icon.actualSize(QSize(20, 20)));
            // The hot spot is the centre of the icon, so the chart's cursor line runs through its
            // middle.
            setCursor(QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2));
        }
    }
    m_chart->setSelectedInterId(m_currentInterId);
}

// Reached by a right click in the chart; the -1 then goes back to the chart through
// setSelectedInterId and hides its cursor line.
void DailyChartMain::unselectCurrent()
{
    setCurrentPressed(-1, QIcon());
}
