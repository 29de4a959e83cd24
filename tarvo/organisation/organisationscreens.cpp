#include "organisationscreens.h"

#include "codebookforms.h"
#include "formbranches.h"
#include "formgroups.h"
#include "screenhost.h"
#include "screenregistry.h"

void registerOrganisationScreens()
{
    Shell::registerScreen(GuiGroups, [](ScreenHost *host, const QVariantMap &) -> QWidget * {
        auto *form = new FormGroups(host->hostWidget());
        QObject::connect(form, &FormGroups::changeLastCalc, host->hostWidget(),
                         [host](LastCalcModes mode, uint id) { host->changeLastCalc(mode, id); });
        return form;
    });
    Shell::registerScreen(GuiBranches, [](ScreenHost *host, const QVariantMap &) -> QWidget * {
        return new FormBranches(host->hostWidget());
    });
    // The old entry's own form is an empty placeholder: the entry opens the branches screen.
    Shell::registerScreen(GuiOldBranches, [](ScreenHost *host, const QVariantMap &) -> QWidget * {
        return new FormBranches(host->hostWidget());
    });
}
