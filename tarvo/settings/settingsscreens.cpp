#include "settingsscreens.h"

#include "databasemode.h"
#include "formoptions.h"
#include "screenregistry.h"
#include "tarvowindow.h"

void registerSettingsScreens()
{
    Shell::registerScreen(GuiSettings, [](TarvoWindow *window, const QVariantMap &filter) -> QWidget * {
        auto *form = new FormOptions(window->iniSettings(), nullptr, window, filter);
        QObject::connect(form, &FormOptions::databaseModeChanged, window, [window](int mode, bool active) {
            window->databaseModeChanged(Tarvo::DatabaseMode(Tarvo::DatabaseModeFlag(mode)), active);
        });
        QObject::connect(form, &FormOptions::sigNeedRecalculate, window, [window] { window->calculateAttendance(); });
        return form;
    });
}
