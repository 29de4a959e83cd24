/*
 * Registers a factory for the settings screen: when the shell opens GuiSettings, it builds a
 * FormOptions on the window's ini settings and wires the form's signals to the window, which
 * carries out what they announce.
 */
#include "settingsscreens.h"

#include "databasemode.h"
#include "formoptions.h"
#include "screenregistry.h"
#include "shellconfig.h"
#include "tarvowindow.h"

void registerSettingsScreens()
{
    Shell::registerScreen(GuiSettings, [](TarvoWindow *window, const QVariantMap &filter) -> QWidget * {
        QVariantMap options = filter;
        // Put into a copy, so the caller's filter stays as it was; insert replaces an entry of
        // that name.
        options.insert(QStringLiteral("pamPluginsPath"), Shell::pluginRoot() + QStringLiteral("/pam"));
        auto *form = new FormOptions(window->iniSettings(), nullptr, window, options);
        // With the window as context object the connection ends when either side is destroyed.
        QObject::connect(form, &FormOptions::databaseModeChanged, window, [window](int mode, bool active) {
            window->databaseModeChanged(Tarvo::DatabaseMode(Tarvo::DatabaseModeFlag(mode)), active);
        });
        QObject::connect(form, &FormOptions::sigNeedRecalculate, window, [window] { window->calculateAttendance(); });
        QObject::connect(form, &FormOptions::languageChanged, window,
                         [window](const QString &code) { window->changeLanguageTo(code); });
        QObject::connect(form, &FormOptions::arIntervalChanged, window, &TarvoWindow::setAutoRefreshInterval);
        QObject::connect(form, &FormOptions::autoCalcIntervalChanged, window, &TarvoWindow::setKalvetInterval);
        return form;
    });
}
