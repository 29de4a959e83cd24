#include "closurescreens.h"

#include "formdochuzavierka.h"
#include "funds/attenmonthcalculator.h"
#include "kalvetloader.h"
#include "plugin/ikalvetplugin.h"
#include "globalsettings.h"
#include "screenhost.h"
#include "screenregistry.h"
#include "shellconfig.h"

#include <QSettings>
#include <QSqlDatabase>

void registerClosureScreens()
{
    Shell::registerScreen(GuiClosure, [](ScreenHost *host, const QVariantMap &) -> QWidget * {
        QWidget *window = host->hostWidget();
        // The month calculator comes from the calculation plug-in; without it the form works
        // without the saldo reset and the print-time recalculation.
        AttenMonthCalculator *calculator = nullptr;
        if (IKalvetPlugin *plugin = KalvetLoader::loadPlugin()) {
            calculator = plugin->newAttenMonthCalculator(nullptr);
            if (calculator)
                calculator->setDB(QSqlDatabase::database());
        }
        // The filter the form reported last, kept across screens and restarts.
        const QVariantMap saved = host->filters().value(QStringLiteral("formdochuzavierka")).toMap();
        auto *form = new FormDochUzavierka(window, saved, calculator);
        form->setPamPluginsPath(Shell::pluginRoot() + QStringLiteral("/pam"));
        // The workstation's own choice of the payroll route, else the database's.
        const bool newPamExports = GlobalSettings::variableGet(QStringLiteral("newPamExports"), true).toBool();
        form->setUseNewPamExports(host->iniSettings()->value(QStringLiteral("global/newPamExports"), newPamExports).toBool());
        QObject::connect(form, &FormDochUzavierka::filterChanged, window,
                         [host](const QString &module, const QVariantMap &data) { host->setFilter(module, data); });
        QObject::connect(form, &FormDochUzavierka::gotoGUI, window,
                         [host](int state, const QVariantMap &f) { host->openScreen(state, f); });
        QObject::connect(form, &FormDochUzavierka::showStatusMessage, window,
                         [host](const QString &message, int timeout) { host->showStatus(message, timeout); });
        QObject::connect(form, &FormDochUzavierka::pauseAutoCalc, window, [host](bool pause) { host->pauseAutoCalc(pause); });
        return form;
    });
}
