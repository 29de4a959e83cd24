#include "attendancescreens.h"

#include "formdochmesprehlad.h"
#include "formdochplan.h"
#include "screenhost.h"
#include "screenregistry.h"

#include "funds/fundsrepository.h"

#include <QSettings>

void registerAttendanceScreens()
{
    Shell::registerScreen(GuiMonthlyOverview, [](ScreenHost *host, const QVariantMap &filter) -> QWidget * {
        QWidget *window = host->hostWidget();
        auto *form = new FormDochMesPrehlad(host->attenMonthCalculator(), host->fundsRepository(), window, filter);
        QSettings *settings = host->iniSettings();
        form->centerChartToShift = settings->value(QStringLiteral("GUI/centerChartToShift"), true).toBool();
        form->setShowBonus(settings->value(QStringLiteral("GUI/showBonus"), false).toBool());
        QObject::connect(form, &FormDochMesPrehlad::filterChanged, window,
                         [host](const QString &module, const QVariantMap &data) { host->setFilter(module, data); });
        QObject::connect(form, &FormDochMesPrehlad::forceCalculateAttendance, window, [host] { host->calculateAttendance(); });
        QObject::connect(form, &FormDochMesPrehlad::changeLastCalc, window,
                         [host](LastCalcModes mode, uint id) { host->changeLastCalc(mode, id); });
        QObject::connect(form, &FormDochMesPrehlad::commitDB, window, [host] { host->commitDB(); });
        QObject::connect(form, &FormDochMesPrehlad::sigCalculateFrom, window,
                         [host](uint uid, uint day, bool force) { host->calculateFrom(uid, day, force); });
        // The periodic check and the end of a calculation run.
        QObject::connect(host->hostSignals(), &ScreenHostSignals::autoRefresh, form, &FormDochMesPrehlad::checkLCT);
        return form;
    });
    Shell::registerScreen(GuiPlanning, [](ScreenHost *host, const QVariantMap &filter) -> QWidget * {
        QWidget *window = host->hostWidget();
        auto *form = new FormDochPlan(host->attenMonthCalculator(), host->fundsRepository(),
                                      host->iniSettings(), window, filter);
        QObject::connect(form, &FormDochPlan::filterChanged, window,
                         [host](const QString &module, const QVariantMap &data) { host->setFilter(module, data); });
        QObject::connect(form, &FormDochPlan::forceCalculateAttendance, window, [host] { host->calculateAttendance(); });
        QObject::connect(form, &FormDochPlan::sigCalculateFrom, window,
                         [host](uint uid, uint day, bool force) { host->calculateFrom(uid, day, force); });
        // The periodic check and the end of a calculation run.
        QObject::connect(host->hostSignals(), &ScreenHostSignals::autoRefresh, form, qOverload<>(&FormDochPlan::checkLCT));
        return form;
    });
}
