#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

class AttenMonthCalculator;
class FundsRepository;
class IKalvetPlugin;
class QSettings;
class QWidget;

// Screens of the main window; the numbers are fixed (forms send them).
enum GUIStates {
    GuiNone = 0,
    GuiBeginning = 1,
    GuiHome = 2,
    GuiEmployees = 3,
    GuiGroups = 4,
    GuiOldBranches = 5,
    GuiInterruptions = 6,
    GuiAdministrators = 7,
    GuiMonthlyOverview = 8,
    GuiPassages = 9,
    GuiReserved = 10,
    GuiClosure = 11,
    GuiTerminals = 12,
    GuiSettings = 13,
    GuiInfo = 14,
    GuiEmpty = 15,
    GuiHolidays = 16,
    GuiFunds = 17,
    GuiOverviews = 18,
    GuiTimeZones = 19,
    GuiTimeZoneAssignment = 20,
    GuiPlanning = 21,
    GuiBranches = 22
};

// What changed, and so whose last-calculated marks move back.
enum LastCalcModes { LastCalcAll = 0, LastCalcGroup = 1, LastCalcPerson = 2, LastCalcInter = 3 };

// What the host tells its screens.
class ScreenHostSignals : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    // The periodic refresh of the shown screen.
    void autoRefresh();
    // The background recalculation started or ended.
    void calculationActiveChanged(bool active);
    // The window's periodic check (every 15 s): screens showing calculated data look whether
    // it was calculated again meanwhile (by the service or another desktop).
    void periodicCheck();
    // The answer to `checkForUpdates`: 0 up to date, below 0 failed, above 0 updates found.
    void updatesChecked(int status);
    // The support window was shown or hidden.
    void supportWindowVisibleChanged(bool visible);
};

// What a screen may use of the main window. The window implements it; screens and their
// registrations see only this.
class ScreenHost
{
public:
    virtual ~ScreenHost() = default;

    // The window as the parent of the screen and its dialogs.
    virtual QWidget *hostWidget() = 0;
    virtual ScreenHostSignals *hostSignals() = 0;

    // The logged-in administrator and rights are `curAdmin` and `adminHasAccess` (currentadmin.h);
    // the writable state is `ProgramState`.
    virtual bool isServer() const = 0;
    virtual QSettings *iniSettings() const = 0;
    virtual void showStatus(const QString &message, int timeout = 0) = 0;

    // The filters each screen keeps, by module name.
    virtual QVariantMap filters() const = 0;
    virtual void setFilter(const QString &module, const QVariantMap &data) = 0;

    // Opens another screen (a `GUIStates` value) with its filter.
    virtual void openScreen(int guiState, const QVariantMap &filter = QVariantMap()) = 0;

    // Recalculation: now, from a person's day, from the marks a change moved back, everyone.
    virtual void calculateAttendance() = 0;
    virtual void calculateFrom(uint uid, uint day, bool forceCalculate) = 0;
    virtual void changeLastCalc(LastCalcModes mode, uint id) = 0;
    virtual void recalculateAll(bool startNow) = 0;
    virtual void pauseAutoCalc(bool pause) = 0;
    virtual void commitDB() = 0;

    // The calculation plug-in, its month calculator and funds repository; null without the plug-in.
    virtual IKalvetPlugin *kalvetPlugin() const = 0;
    virtual AttenMonthCalculator *attenMonthCalculator() = 0;
    virtual FundsRepository *fundsRepository() = 0;

    // Pauses the periodic refresh (a screen busy with the user).
    virtual void pauseAutoRefresh(bool paused) = 0;

    // Looks for a newer version; the answer comes as `ScreenHostSignals::updatesChecked`.
    virtual void checkForUpdates() {}
    // Whether the support window is shown.
    virtual bool supportWindowVisible() const { return false; }
};
