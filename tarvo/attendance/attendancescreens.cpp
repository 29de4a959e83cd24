#include "attendancescreens.h"

#include "dialogatten.h"
#include "dialogatteneditent.h"
#include "dialogmultipleaddentrance.h"
#include "dialogregistry.h"
#include "formdochmesprehlad.h"
#include "formdochplan.h"
#include "screenhost.h"
#include "screenregistry.h"

#include "funds/attenmonthcalculator.h"
#include "funds/fundsrepository.h"
#include "plugin/ikalvetplugin.h"

#include <QSettings>
#include <QSqlDatabase>

namespace {

// A month calculator and a funds repository made for one form, so the form reads the fund
// definitions as they are when it opens; both null without the calculation plug-in.
struct FormCalculation
{
    AttenMonthCalculator *calculator = nullptr;
    FundsRepository *funds = nullptr;

    explicit FormCalculation(ScreenHost *host)
    {
        IKalvetPlugin *plugin = host->kalvetPlugin();
        if (!plugin)
            return;
        calculator = plugin->newAttenMonthCalculator(nullptr);
        if (calculator)
            calculator->setDB(QSqlDatabase::database());
        funds = plugin->newFundsRepository(true, nullptr);
    }

    // The form owns both.
    void giveTo(QObject *form) const
    {
        if (calculator)
            calculator->setParent(form);
        if (funds)
            funds->setParent(form);
    }
};

} // namespace

void registerAttendanceScreens()
{
    Shell::registerScreen(GuiMonthlyOverview, [](ScreenHost *host, const QVariantMap &filter) -> QWidget * {
        QWidget *window = host->hostWidget();
        // A jump from another screen brings its map; otherwise the person, month and day of the
        // last visit.
        const QVariantMap map =
            filter.isEmpty() ? host->filters().value(QStringLiteral("formdochmesprehlad")).toMap() : filter;
        const FormCalculation calculation(host);
        auto *form = new FormDochMesPrehlad(calculation.calculator, calculation.funds, window, map);
        calculation.giveTo(form);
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
        const FormCalculation calculation(host);
        auto *form = new FormDochPlan(calculation.calculator, calculation.funds, host->iniSettings(), window,
                                      host->filters().value(QStringLiteral("formdochplan")).toMap());
        calculation.giveTo(form);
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
