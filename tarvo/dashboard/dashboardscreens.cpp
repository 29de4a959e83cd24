/*
 * Hooks the dashboard form into the shell as the GuiHome screen. The registered factory falls back
 * to the host's stored filter when it is given an empty one, builds the form with whatever the
 * plug-in supplies, and wires it both ways: the form's requests go to the host, and the host's
 * refresh and calculation signals go to the form.
 */
#include "dashboardscreens.h"

#include "formdashboard.h"
#include "funds/attenmonthcalculator.h"
#include "funds/fundsrepository.h"
#include "kalvetloader.h"
#include "plugin/ikalvetplugin.h"
#include "screenhost.h"
#include "screenregistry.h"

#include <QSettings>
#include <QSqlDatabase>

void registerDashboardScreens()
{
    Shell::registerScreen(GuiHome, [](ScreenHost *host, const QVariantMap &filter) -> QWidget * {
        QWidget *window = host->hostWidget();
        const QVariantMap map = filter.isEmpty()
                                    ? host->filters().value(QStringLiteral("formdashboard")).toMap()
                                    : filter;
        // The form owns the calculator and the funds repository it gets from the plug-in; it
        // works without either.
        AttenMonthCalculator *calculator = nullptr;
        FundsRepository *funds = nullptr;
        if (IKalvetPlugin *plugin = KalvetLoader::loadPlugin()) {
            calculator = plugin->newAttenMonthCalculator(nullptr);
            if (calculator)
                calculator->setDB(QSqlDatabase::database());
            funds = plugin->newFundsRepository(true, nullptr);
        }
        auto *form = new FormDashboard(map, calculator, funds, window);
        // Both objects are made without a parent because the form does not exist yet; from here on
        // the form deletes them with itself.
        if (calculator)
            calculator->setParent(form);
        if (funds)
            funds->setParent(form);
        form->setCenterChartToShift(host->iniSettings()->value(QStringLiteral("GUI/centerChartToShift"), true).toBool());
        // The window is the context object of these connections, so they end when either the form
        // or the window is destroyed.
        QObject::connect(form, qOverload<const QString &, const QVariantMap &>(&FormDashboard::filterChanged), window,
                         [host](const QString &module, const QVariantMap &data) { host->setFilter(module, data); });
        QObject::connect(form, &FormDashboard::changeLastCalc, window,
                         [host](LastCalcModes mode, uint id) { host->changeLastCalc(mode, id); });
        QObject::connect(form, &FormDashboard::commitDB, window, [host] { host->commitDB(); });
        QObject::connect(form, &FormDashboard::sigCalculateFrom, window,
                         [host](uint uid, uint day, bool force) { host->calculateFrom(uid, day, force); });
        QObject::connect(form, &FormDashboard::forceCalculateAttendance, window, [host] { host->calculateAttendance(); });
        QObject::connect(form, &FormDashboard::sigPauseAutoRefresh, window, [host](bool paused) { host->pauseAutoRefresh(paused); });
        // With the form as receiver, the host's connections end with it and no signal reaches a
        // deleted form.
        QObject::connect(host->hostSignals(), &ScreenHostSignals::autoRefresh, form, &FormDashboard::Refresh);
        // The end of a calculation run.
        QObject::connect(host->hostSignals(), &ScreenHostSignals::calculationActiveChanged, form, [form](bool active) {
            // The signal also comes with true; only false marks the end of a run.
            if (!active)
                form->attendanceRecalculated();
        });
        return form;
    });
}
