#include "dashboardscreens.h"

#include "formdashboard.h"
#include "funds/attenmonthcalculator.h"
#include "funds/fundsrepository.h"
#include "kalvetbinding.h"
#include "plugin/ikalvetplugin.h"
#include "screenregistry.h"
#include "tarvowindow.h"

#include <QSettings>
#include <QSqlDatabase>

void registerDashboardScreens()
{
    Shell::registerScreen(GuiHome, [](TarvoWindow *window, const QVariantMap &filter) -> QWidget * {
        const QVariantMap map = filter.isEmpty()
                                    ? window->filters().value(QStringLiteral("formdashboard")).toMap()
                                    : filter;
        // The form owns the calculator and the funds repository it gets from the plug-in.
        AttenMonthCalculator *calculator = nullptr;
        FundsRepository *funds = nullptr;
        if (IKalvetPlugin *plugin = KalvetLoader::loadPlugin()) {
            calculator = plugin->newAttenMonthCalculator(nullptr);
            calculator->setDB(QSqlDatabase::database());
            funds = plugin->newFundsRepository(true, nullptr);
        }
        auto *form = new FormDashboard(map, calculator, funds, window);
        if (calculator)
            calculator->setParent(form);
        if (funds)
            funds->setParent(form);
        form->setCenterChartToShift(QSettings().value(QStringLiteral("GUI/centerChartToShift"), true).toBool());
        QObject::connect(form, qOverload<const QString &, const QVariantMap &>(&FormDashboard::filterChanged), window, &TarvoWindow::setFilter);
        QObject::connect(form, &FormDashboard::changeLastCalc, window,
                         [window](LastCalcModes mode, uint id) { window->doChangeLastCalc(mode, id); });
        QObject::connect(form, &FormDashboard::commitDB, window, &TarvoWindow::commitDB);
        QObject::connect(form, &FormDashboard::sigCalculateFrom, window, &TarvoWindow::slotCalculateAttenFrom);
        QObject::connect(form, &FormDashboard::sigPauseAutoRefresh, window, &TarvoWindow::pauseAutoRefresh);
        QObject::connect(window, &TarvoWindow::sigAutoRefresh, form, &FormDashboard::Refresh);
        // The end of a calculation run.
        QObject::connect(window, &TarvoWindow::kalvetActiveChanged, form, [form](bool active) {
            if (!active)
                form->attendanceRecalculated();
        });
        return form;
    });
}
