#include "attendancescreens.h"

#include "dialogatten.h"
#include "dialogatteneditent.h"
#include "dialogmultipleaddentrance.h"
#include "dialogregistry.h"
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
        // A jump from another screen brings its map; otherwise the person, month and day of the
        // last visit.
        const QVariantMap map =
            filter.isEmpty() ? host->filters().value(QStringLiteral("formdochmesprehlad")).toMap() : filter;
        auto *form = new FormDochMesPrehlad(host->attenMonthCalculator(), host->fundsRepository(), window, map);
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
        QObject::connect(host->hostSignals(), &ScreenHostSignals::periodicCheck, form, &FormDochMesPrehlad::checkLCT);
        QObject::connect(host->hostSignals(), &ScreenHostSignals::calculationActiveChanged, form, [form](bool active) {
            if (!active)
                form->checkLCT();
        });
        return form;
    });
    Shell::registerScreen(GuiPlanning, [](ScreenHost *host, const QVariantMap &) -> QWidget * {
        QWidget *window = host->hostWidget();
        // The month, group, department and branch of the last visit, kept across restarts.
        auto *form = new FormDochPlan(host->attenMonthCalculator(), host->fundsRepository(), host->iniSettings(),
                                      window, host->filters().value(QStringLiteral("formdochplan")).toMap());
        QObject::connect(form, &FormDochPlan::filterChanged, window,
                         [host](const QString &module, const QVariantMap &data) { host->setFilter(module, data); });
        QObject::connect(form, &FormDochPlan::forceCalculateAttendance, window, [host] { host->calculateAttendance(); });
        QObject::connect(form, &FormDochPlan::changeLastCalc, window,
                         [host](LastCalcModes mode, uint id) { host->changeLastCalc(mode, id); });
        QObject::connect(form, &FormDochPlan::sigCalculateFrom, window,
                         [host](uint uid, uint day, bool force) { host->calculateFrom(uid, day, force); });
        // The periodic check and the end of a calculation run.
        QObject::connect(host->hostSignals(), &ScreenHostSignals::periodicCheck, form, qOverload<>(&FormDochPlan::checkLCT));
        QObject::connect(host->hostSignals(), &ScreenHostSignals::calculationActiveChanged, form, [form](bool active) {
            if (!active)
                form->checkLCT();
        });
        return form;
    });
}

void registerAttendanceDialogs()
{
    // A person's day: "day", "uid", the contract's "begin" and "end", "personName" and
    // "centerChartToShift"; the funds repository of the request.
    Dialogs::registerDialog(QStringLiteral("DialogAtten"), [](const Dialogs::Request &request) -> QDialog * {
        auto *dialog = new DialogAtten(request.funds, request.parent);
        Dialogs::prepare(dialog, request);
        const QVariantMap &a = request.arguments;
        dialog->centerChartToShift = a.value(QStringLiteral("centerChartToShift")).toBool();
        dialog->personName = a.value(QStringLiteral("personName")).toString();
        dialog->setPersonDay(a.value(QStringLiteral("day")).toUInt(), a.value(QStringLiteral("uid")).toUInt(),
                             a.value(QStringLiteral("begin")).toUInt(), a.value(QStringLiteral("end")).toUInt());
        return dialog;
    });
    // A new passage of person "uid": "noRequest", the interruption "iid", the "direction" row,
    // the "time" and, when given, the "personRow" of the person list (-1: nobody chosen).
    Dialogs::registerDialog(QStringLiteral("DialogAttenEditEnt"), [](const Dialogs::Request &request) -> QDialog * {
        const QVariantMap &a = request.arguments;
        auto *dialog = new DialogAttenEditEnt(a.value(QStringLiteral("uid")).toUInt(), request.parent);
        Dialogs::prepare(dialog, request);
        dialog->setNoRequest(a.value(QStringLiteral("noRequest")).toBool());
        dialog->initGUI(true, 0, a.value(QStringLiteral("iid")).toUInt(), a.value(QStringLiteral("direction")).toInt(),
                        a.value(QStringLiteral("time")).toInt(), true);
        if (a.contains(QStringLiteral("personRow")))
            dialog->setPersonIndex(a.value(QStringLiteral("personRow")).toInt());
        return dialog;
    });
    // Passages of several people at once; the property "saved" tells whether any was written.
    Dialogs::registerDialog(QStringLiteral("DialogMultipleAddEntrance"), [](const Dialogs::Request &request) -> QDialog * {
        auto *dialog = new DialogMultipleAddEntrance(request.parent);
        Dialogs::prepare(dialog, request);
        return dialog;
    });
}
