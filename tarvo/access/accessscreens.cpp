#include "accessscreens.h"

#include "formdochpristupy.h"
#include "formterms.h"
#include "formtimezones.h"
#include "formtzassign.h"
#include "screenregistry.h"
#include "tarvowindow.h"

void registerAccessScreens()
{
    Shell::registerScreen(GuiPassages, [](TarvoWindow *window, const QVariantMap &filter) -> QWidget * {
        auto *form = new FormDochPristupy(window, filter);
        QObject::connect(form, &FormDochPristupy::filterChanged, window, &TarvoWindow::setFilter);
        QObject::connect(form, &FormDochPristupy::showStatusMessage, window,
                         [window](const QString &message, int timeout) { window->showStatusMessage(message, timeout); });
        return form;
    });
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
