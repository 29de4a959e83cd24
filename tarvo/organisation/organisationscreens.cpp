#include "organisationscreens.h"

#include "formgroups.h"
#include "screenregistry.h"
#include "tarvowindow.h"

void registerOrganisationScreens()
{
    Shell::registerScreen(GuiGroups, [](TarvoWindow *window, const QVariantMap &) -> QWidget * {
        auto *form = new FormGroups(window);
        QObject::connect(form, &FormGroups::changeLastCalc, window,
                         [window](LastCalcModes mode, uint id) { window->doChangeLastCalc(mode, id); });
        return form;
    });
}
