#include "settingsscreens.h"

#include "formoptions.h"
#include "screenregistry.h"
#include "tarvowindow.h"

void registerSettingsScreens()
{
    Shell::registerScreen(GuiSettings, [](TarvoWindow *window, const QVariantMap &filter) -> QWidget * {
        return new FormOptions(window->iniSettings(), nullptr, window, filter);
    });
}
