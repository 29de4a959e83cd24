/*
 * Gives the shell one factory for each access screen; when a screen is opened, its factory builds
 * the form with the host's widget as parent and returns it. Forms that report something back do so
 * through signals, which are connected here to lambdas that call the host.
 */
#include "accessscreens.h"

#include "formdochpristupy.h"
#include "formterms.h"
#include "formtimezones.h"
#include "formtzassign.h"
#include "screenhost.h"
#include "screenregistry.h"

void registerAccessScreens()
{
    Shell::registerScreen(GuiPassages, [](ScreenHost *host, const QVariantMap &) -> QWidget * {
        QWidget *window = host->hostWidget();
        // The filter the list reported last, kept across screens and restarts.
        auto *form = new FormDochPristupy(window, host->filters().value(QStringLiteral("formdochpristupy")).toMap());
        // The window is the context object, so Qt drops the connection when either the form or the
        // window is destroyed, and the captured host is not used after that.
        QObject::connect(form, &FormDochPristupy::filterChanged, window,
                         [host](const QString &module, const QVariantMap &data) { host->setFilter(module, data); });
        QObject::connect(form, &FormDochPristupy::showStatusMessage, window,
                         [host](const QString &message, int timeout) { host->showStatus(message, timeout); });
        return form;
    });
    Shell::registerScreen(GuiTerminals, [](ScreenHost *host, const QVariantMap &) -> QWidget * {
        return new FormTerms(host->hostWidget());
    });
    Shell::registerScreen(GuiTimeZones, [](ScreenHost *host, const QVariantMap &) -> QWidget * {
        return new FormTimezones(host->hostWidget());
    });
    // This factory hands on the filter it is called with; the passages screen ignores that
    // argument and takes its stored filter from the host.
    Shell::registerScreen(GuiTimeZoneAssignment, [](ScreenHost *host, const QVariantMap &filter) -> QWidget * {
        auto *form = new FormTZAssign(host->hostWidget(), filter);
        QObject::connect(form, &FormTZAssign::changeLastCalc, host->hostWidget(),
                         [host](LastCalcModes mode, uint id) { host->changeLastCalc(mode, id); });
        return form;
    });
}
