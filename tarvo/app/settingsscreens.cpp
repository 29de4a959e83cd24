#include "settingsscreens.h"

#include "databasemode.h"
#include "dialogregistry.h"
#include "dialogsendtestemail.h"
#include "formoptions.h"
#include "screenregistry.h"
#include "shellconfig.h"
#include "tarvowindow.h"

#include "plugin/ikalvetplugin.h"

// The settings screen changes the window's own behaviour (language, intervals, database mode),
// so the program wires it to the window here rather than through the screens' host.
void registerSettingsScreens()
{
    // A test e-mail from the "sender" address; accepted when the mail was queued.
    Dialogs::registerDialog(QStringLiteral("DialogSendTestEmail"), [](const Dialogs::Request &request) -> QDialog * {
        auto *dialog = new DialogSendTestEmail(request.arguments.value(QStringLiteral("sender")).toString(), request.parent);
        Dialogs::prepare(dialog, request);
        return dialog;
    });
    Shell::registerScreen(GuiSettings, [](ScreenHost *host, const QVariantMap &filter) -> QWidget * {
        FormOptions::forceServer = Shell::forceServer();
        FormOptions::serverInstallation = host->isServer();
        QVariantMap options = filter;
        options.insert(QStringLiteral("pamPluginsPath"), Shell::pluginRoot() + QStringLiteral("/pam"));
        // A funds repository of the form's own (the form owns it), made by the calculation plug-in.
        IKalvetPlugin *plugin = host->kalvetPlugin();
        auto *form = new FormOptions(host->iniSettings(), plugin ? plugin->newFundsRepository(true, nullptr) : nullptr,
                                     host->hostWidget(), options);
        auto *window = dynamic_cast<TarvoWindow *>(host);
        if (!window)
            return form;
        QObject::connect(form, &FormOptions::databaseModeChanged, window, &TarvoWindow::databaseModeChanged);
        QObject::connect(form, &FormOptions::sigNeedRecalculate, window, [window] { window->calculateAttendance(); });
        QObject::connect(form, &FormOptions::sigRecalculateAll, window, &TarvoWindow::recalculateAllAttendance);
        QObject::connect(form, &FormOptions::sigRealOperationChanged, window, &TarvoWindow::slotRealOperationChanged);
        QObject::connect(form, &FormOptions::useFlexi4ShiftsChanged, window, &TarvoWindow::changeUseFlexi4Shifts);
        QObject::connect(form, &FormOptions::languageChanged, window,
                         [window](const QString &code) { window->changeLanguageTo(code); });
        QObject::connect(form, &FormOptions::arIntervalChanged, window, &TarvoWindow::setAutoRefreshInterval);
        QObject::connect(form, &FormOptions::autoCalcIntervalChanged, window, &TarvoWindow::setKalvetInterval);
        return form;
    });
}
