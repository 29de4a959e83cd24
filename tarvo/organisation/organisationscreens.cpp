#include "organisationscreens.h"

#include "codebookforms.h"
#include "formbranches.h"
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
    Shell::registerScreen(GuiBranches, [](TarvoWindow *window, const QVariantMap &) -> QWidget * {
        return new FormBranches(window);
    });
    // The old entry's own form is an empty placeholder: the entry opens the branches screen.
    Shell::registerScreen(GuiOldBranches, [](TarvoWindow *window, const QVariantMap &) -> QWidget * {
        return new FormBranches(window);
    });
}
