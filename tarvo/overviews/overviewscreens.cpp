/*
 * Tells the shell and the dialog registry how to build the screens and the dialog of this folder.
 * Registering only stores factories; a widget is made when its factory is called, with the host or
 * the request it is given. The overview's factory also ties the form to the host: filter changes
 * and calculation requests go out, the end of a calculation comes back.
 */
#include "overviewscreens.h"

#include "dialogregistry.h"
#include "formfunds.h"
#include "formoverview.h"
#include "formpresencedetail.h"
#include "plugin/ikalvetplugin.h"
#include "screenhost.h"
#include "screenregistry.h"

void registerOverviewScreens()
{
    Shell::registerScreen(GuiFunds, [](ScreenHost *host, const QVariantMap &) -> QWidget * {
        IKalvetPlugin *plugin = host->kalvetPlugin();
        // Without a plug-in the form gets a null repository, a case its constructor has to accept.
        return new FormFunds(plugin ? plugin->newFundsRepository(true, nullptr) : nullptr, host->hostWidget());
    });
    Shell::registerScreen(GuiOverviews, [](ScreenHost *host, const QVariantMap &) -> QWidget * {
        // Always the filter the overview saved last time; a filter handed to the switch is ignored.
        const QVariantMap saved = host->filters().value(QStringLiteral("formoverview")).toMap();
        auto *form = new FormOverview(host->kalvetPlugin(), host->hostWidget(), saved);
        // The host's widget is the context object, so the connection ends when either it or the
        // form is destroyed.
        QObject::connect(form, &FormOverview::filterChanged, host->hostWidget(),
                         [host](const QString &module, const QVariantMap &data) { host->setFilter(module, data); });
        QObject::connect(form, &FormOverview::sigCalculateFrom, host->hostWidget(),
                         [host](uint uid, uint day, bool force) { host->calculateFrom(uid, day, force); });
        // The form is the context here: once it is closed and destroyed, a later signal no longer
        // reaches the captured pointer.
        QObject::connect(host->hostSignals(), &ScreenHostSignals::calculationActiveChanged, form, [form](bool active) {
            if (!active)
                form->calculationEnded();
        });
        return form;
    });
}

void registerOverviewDialogs()
{
    // The presence in detail, for the "presence" value shown.
    Dialogs::registerDialog(QStringLiteral("FormPresenceDetail"), [](const Dialogs::Request &request) -> QDialog * {
        auto *detail = new FormPresenceDetail(request.parent);
        Dialogs::prepare(detail, request);
        detail->init();
        // A missing argument converts to 0.
        detail->setPresenceValue(request.arguments.value(QStringLiteral("presence")).toUInt());
        return detail;
    });
}
