#include "screens.h"

#include "codebookscreens.h"
#include "organisationscreens.h"
#include "overviewscreens.h"
#include "peoplescreens.h"

// Each area's library offers one registration function; add a line here when an area gains a
// screen. The shell itself knows no form.
void registerScreens()
{
    registerPeopleScreens();
    registerOrganisationScreens();
    registerOverviewScreens();
    registerCodebookScreens();
}
