#include "screens.h"

#include "accessscreens.h"
#include "adminscreens.h"
#include "attendancescreens.h"
#include "builtinexports.h"
#include "closurescreens.h"
#include "codebookscreens.h"
#include "dashboardscreens.h"
#include "holidaycalendar.h"
#include "organisationscreens.h"
#include "overviewscreens.h"
#include "payrolldialogs.h"
#include "peoplescreens.h"
#include "reportdialogs.h"
#include "settingsscreens.h"
#include "typeddatefilter.h"

#include <QCoreApplication>

// Each area's library offers one registration function for its screens, and one for the dialogs
// other areas open; add a line here when an area gains one. The shell itself knows no form.
void registerScreens()
{
    // Every date field's calendar marks the public holidays beside the weekends.
    HolidayCalendarMarks::installOn(QCoreApplication::instance());
    // Every date field takes a date typed over the one it shows as it reads (a date typed after
    // Home landed on another day in the dialogs without a filter of their own).
    TypedDateFilter::installOn(QCoreApplication::instance());
    registerPeopleScreens();
    registerAdministratorScreens();
    registerOrganisationScreens();
    registerOverviewScreens();
    registerCodebookScreens();
    registerAttendanceScreens();
    registerSettingsScreens();
    registerAccessScreens();
    registerClosureScreens();
    registerDashboardScreens();

    registerAttendanceDialogs();
    registerPeopleDialogs();
    registerOrganisationDialogs();
    registerCodebookDialogs();
    registerOverviewDialogs();
    registerPayrollDialogs();
    registerBuiltinPayrollExports();
    registerReportDialogs();
}
