#include "attendancescreens.h"

#include "formdochmesprehlad.h"
#include "formdochplan.h"
#include "screenregistry.h"
#include "tarvowindow.h"

#include "funds/fundsrepository.h"

#include <QSettings>

void registerAttendanceScreens()
{
    Shell::registerScreen(GuiMonthlyOverview, [](TarvoWindow *window, const QVariantMap &filter) -> QWidget * {
        auto *form = new FormDochMesPrehlad(window->attenMonthCalculator(), window->fundsRepository(), window, filter);
        QSettings *settings = window->iniSettings();
        form->centerChartToShift = settings->value(QStringLiteral("GUI/centerChartToShift"), true).toBool();
        form->setShowBonus(settings->value(QStringLiteral("GUI/showBonus"), false).toBool());
        QObject::connect(form, &FormDochMesPrehlad::filterChanged, window, &TarvoWindow::setFilter);
        QObject::connect(form, &FormDochMesPrehlad::forceCalculateAttendance, window, &TarvoWindow::calculateAttendance);
        QObject::connect(form, &FormDochMesPrehlad::changeLastCalc, window,
                         [window](LastCalcModes mode, uint id) { window->doChangeLastCalc(mode, id); });
        QObject::connect(form, &FormDochMesPrehlad::commitDB, window, &TarvoWindow::commitDB);
        QObject::connect(form, &FormDochMesPrehlad::sigCalculateFrom, window, &TarvoWindow::slotCalculateAttenFrom);
        // The periodic check and the end of a calculation run.
        QObject::connect(window, &TarvoWindow::sigAutoRefresh, form, &FormDochMesPrehlad::checkLCT);
        return form;
    });
    Shell::registerScreen(GuiPlanning, [](TarvoWindow *window, const QVariantMap &filter) -> QWidget * {
        auto *form = new FormDochPlan(window->attenMonthCalculator(), window->fundsRepository(),
                                      window->iniSettings(), window, filter);
        QObject::connect(form, &FormDochPlan::filterChanged, window, &TarvoWindow::setFilter);
        QObject::connect(form, &FormDochPlan::forceCalculateAttendance, window, &TarvoWindow::calculateAttendance);
        QObject::connect(form, &FormDochPlan::sigCalculateFrom, window, &TarvoWindow::slotCalculateAttenFrom);
        // The periodic check and the end of a calculation run.
        QObject::connect(window, &TarvoWindow::sigAutoRefresh, form, qOverload<>(&FormDochPlan::checkLCT));
        return form;
    });
}
