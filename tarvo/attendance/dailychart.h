#pragma once

#include "records.h"

#include <QColor>
#include <QGraphicsView>
#include <QHash>
#include <QIcon>
#include <QMap>
#include <QModelIndex>
#include <QVariantHash>
#include <QWidget>

class DCBar;
class DCInterPin;
class DCNotches;
class DCOverlay;
class QGraphicsLineItem;
class QGraphicsScene;
class QGraphicsTextItem;
class QListView;
class QStandardItemModel;

using ColorMap = QMap<uint, QColor>;
using InterNamesMap = QMap<uint, QString>;
using AttenDataRecordList = QList<AttenDataRecord>;
using InterruptRecordList = QList<InterruptRecord>;

// One person's day as a timeline: plan and shifts, readiness, intervals, registrations as pins,
// requests, a time scale and the manual-change overlay; a cursor mode picks a time for a new
// registration. Times given as offsets are seconds from the shown day's local midnight.
class DailyChart : public QGraphicsView
{
    Q_OBJECT
public:
    explicit DailyChart(QWidget *parent = nullptr);

    struct PlanBars {
        DCBar *flexi = nullptr;
        DCBar *fixed = nullptr;
        DCBar *breakBar = nullptr;
    };

    // Seconds the clock shows more at `timestamp` than at its local midnight (+3600 after the
    // spring change, -3600 after the autumn one).
    int checkTimeShift(uint timestamp);

    // Read access for the dialog and tests.
    int adjustTime() const { return m_adjustTime; }
    double adjustMinutes() const { return m_adjustMinutes; }
    int cursorTime() const { return m_cursorTime; }
    int selectedInterId() const { return m_selectedInterId; }
    DCBar *readinessBar() const { return m_readinessBar; }
    DCBar *prevReadinessBar() const { return m_prevReadinessBar; }
    const QList<DCBar *> &adrBars() const { return m_adrBars; }
    const QList<DCInterPin *> &pins() const { return m_pins; }
    const QList<PlanBars> &planBars() const { return m_planBars; }
    const QList<DCBar *> &requestBars() const { return m_requestBars; }
    DCBar *activeAdrBar() const { return m_activeAdrBar; }
    DCInterPin *activePin() const { return m_activePin; }
    DCBar *activeRequestBar() const { return m_activeRequestBar; }
    DCNotches *notches() const { return m_notches; }
    DCOverlay *overlay() const { return m_overlay; }

public Q_SLOTS:
    void setColors(const ColorMap &clrs) { m_colors = clrs; }
    void setInterNames(const InterNamesMap &names) { m_interNames = names; }
    void setInterShortcuts(const InterNamesMap &shorts) { m_interShortcuts = shorts; }
    void setAdjustTime(int time);
    void setReadiness(int begin, int end, bool previous = false);
    void addShift(const ShiftRecord &shr, int offset = 0);
    void clearShifts();
    void setADRs(const AttenDataRecordList &list, uint midnight = 0);
    void setInterrupts(const InterruptRecordList &list, uint midnight);
    void addRequest(const QVariantHash &rec);
    void clearRequests();
    void clearADRBars();
    void clearInterPins();
    void activateAdrBar(uint id);
    void activatePin(uint id);
    void activateRequestBar(int index);
    void setOverlayVisible(bool visible);
    void setSelectedInterId(int id);
    void repaintScene();
    void adrBarActivated(DCBar *bar);
    void requestBarActivated(DCBar *bar);
    void pinActivated(DCInterPin *pin);

Q_SIGNALS:
    void adrBarActivated(uint barID);
    void requestBarActivated(int index);
    void pinActivated(uint pinID);
    void unselectInterID();
    void newInterRequest(int time, int id);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    // The whole day in the view's width: narrower views squeeze the time axis.
    void resizeEvent(QResizeEvent *event) override;

private:
    DCBar *createPlanBar(int start, int end, const QColor &colour);

    QGraphicsScene *m_scene;
    int m_readinessBegin = 0;
    int m_readinessEnd = 0;
    int m_prevReadinessBegin = 0;
    int m_prevReadinessEnd = 0;
    int m_selectedInterId = -1;
    int m_cursorTime = 0;
    QGraphicsLineItem *m_cursorLine;
    QGraphicsTextItem *m_cursorLabel;
    DCBar *m_readinessBar;
    DCBar *m_prevReadinessBar;
    ColorMap m_colors;
    QList<DCBar *> m_adrBars;
    QMap<uint, DCBar *> m_adrBarsById;
    InterNamesMap m_interNames;
    InterNamesMap m_interShortcuts;
    QList<DCInterPin *> m_pins;
    QMap<uint, DCInterPin *> m_pinsById;
    DCBar *m_activeAdrBar = nullptr;
    DCInterPin *m_activePin = nullptr;
    int m_adjustTime = 0;
    double m_adjustMinutes = 0;
    DCNotches *m_notches;
    DCOverlay *m_overlay;
    QList<PlanBars> m_planBars;
    QList<DCBar *> m_requestBars;
    QHash<uint, DCBar *> m_requestBarsById;
    DCBar *m_activeRequestBar = nullptr;
};

// The chart above a strip of interruption types; pressing a type arms the chart's cursor mode.
class DailyChartMain : public QWidget
{
    Q_OBJECT
public:
    explicit DailyChartMain(QWidget *parent = nullptr);

    bool readOnly = false;
    DailyChart *chart() const { return m_chart; }
    QListView *colorsList() const { return m_colorsList; }
    QStandardItemModel *colorsModel() const { return m_colorsModel; }
    int currentInterId() const { return m_currentInterId; }
    void addInterItem(uint iid, const QIcon &icon, const QString &text);

Q_SIGNALS:
    void doubleClicked(QModelIndex);

public Q_SLOTS:
    void pressedListItem(const QModelIndex &index);
    void setCurrentPressed(int iid, const QIcon &icon = QIcon());
    void unselectCurrent();

private:
    int m_currentInterId = -1;
    DailyChart *m_chart;
    QListView *m_colorsList;
    QStandardItemModel *m_colorsModel;
};
