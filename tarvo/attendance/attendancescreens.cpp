#include "attendancescreens.h"

#include "formdochplan.h"
#include "screenregistry.h"
#include "tarvowindow.h"

void registerAttendanceScreens()
{
    Shell::registerScreen(GuiPlanning, [](TarvoWindow *window, const QVariantMap &filter) -> QWidget * {
        // The month calculator and the funds repository of the plug-in are not reachable from
        // the shell yet: checking days from the plan falls back to its logged refusal.
        auto *form = new FormDochPlan(nullptr, nullptr, window->iniSettings(), window, filter);
        QObject::connect(form, &FormDochPlan::filterChanged, window, &TarvoWindow::setFilter);
        QObject::connect(form, &FormDochPlan::forceCalculateAttendance, window, &TarvoWindow::calculateAttendance);
        QObject::connect(form, &FormDochPlan::sigCalculateFrom, window, &TarvoWindow::slotCalculateAttenFrom);
        // The periodic check and the end of a calculation run.
        QObject::connect(window, &TarvoWindow::sigAutoRefresh, form, qOverload<>(&FormDochPlan::checkLCT));
        return form;
    });
}
