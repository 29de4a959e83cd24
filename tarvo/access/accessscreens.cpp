#include "accessscreens.h"

#include "formterms.h"
#include "formtimezones.h"
#include "formtzassign.h"
#include "screenregistry.h"
#include "tarvowindow.h"

void registerAccessScreens()
{
    Shell::registerScreen(GuiTerminals, [](TarvoWindow *window, const QVariantMap &) -> QWidget * {
        return new FormTerms(window);
    });
    Shell::registerScreen(GuiTimeZones, [](TarvoWindow *window, const QVariantMap &) -> QWidget * {
        return new FormTimezones(window);
    });
    Shell::registerScreen(GuiTimeZoneAssignment, [](TarvoWindow *window, const QVariantMap &filter) -> QWidget * {
        return new FormTZAssign(window, filter);
    });
}
