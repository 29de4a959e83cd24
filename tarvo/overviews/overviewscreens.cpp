#include "overviewscreens.h"

#include "formfunds.h"
#include "plugin/ikalvetplugin.h"
#include "screenregistry.h"
#include "tarvowindow.h"

void registerOverviewScreens()
{
    Shell::registerScreen(GuiFunds, [](TarvoWindow *window, const QVariantMap &) -> QWidget * {
        IKalvetPlugin *plugin = window->kalvetPlugin();
        return new FormFunds(plugin ? plugin->newFundsRepository(true, nullptr) : nullptr, window);
    });
}
