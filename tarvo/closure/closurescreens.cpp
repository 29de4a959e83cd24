#include "closurescreens.h"

#include "formdochuzavierka.h"
#include "funds/attenmonthcalculator.h"
#include "kalvetbinding.h"
#include "plugin/ikalvetplugin.h"
#include "globalsettings.h"
#include "screenregistry.h"
#include "shellconfig.h"
#include "tarvowindow.h"

#include <QSqlDatabase>

void registerClosureScreens()
{
    Shell::registerScreen(GuiClosure, [](TarvoWindow *window, const QVariantMap &filter) -> QWidget * {
        // The month calculator comes from the calculation plug-in; without it the form works
        // without the saldo reset and the print-time recalculation.
        AttenMonthCalculator *calculator = nullptr;
        if (IKalvetPlugin *plugin = KalvetLoader::loadPlugin()) {
            calculator = plugin->newAttenMonthCalculator(nullptr);
            if (calculator)
                calculator->setDB(QSqlDatabase::database());
        }
        auto *form = new FormDochUzavierka(window, filter, calculator);
        form->setPamPluginsPath(Shell::pluginRoot() + QStringLiteral("/pam"));
        form->setUseNewPamExports(GlobalSettings::variableGet(QStringLiteral("newPamExports"), true).toBool());
        QObject::connect(form, &FormDochUzavierka::filterChanged, window, &TarvoWindow::setFilter);
        QObject::connect(form, &FormDochUzavierka::gotoGUI, window,
                         [window](int state, const QVariantMap &f) { window->gotoGuiState(GUIStates(state), f); });
        QObject::connect(form, &FormDochUzavierka::showStatusMessage, window,
                         [window](const QString &message, int timeout) { window->showStatusMessage(message, timeout); });
        QObject::connect(form, &FormDochUzavierka::pauseAutoCalc, window, &TarvoWindow::pauseAutoCalc);
        return form;
    });
}
