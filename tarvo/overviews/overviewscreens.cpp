#include "overviewscreens.h"

#include "formfunds.h"
#include "formoverview.h"
#include "plugin/ikalvetplugin.h"
#include "screenregistry.h"
#include "tarvowindow.h"

void registerOverviewScreens()
{
    Shell::registerScreen(GuiFunds, [](TarvoWindow *window, const QVariantMap &) -> QWidget * {
        IKalvetPlugin *plugin = window->kalvetPlugin();
        return new FormFunds(plugin ? plugin->newFundsRepository(true, nullptr) : nullptr, window);
    });
    Shell::registerScreen(GuiOverviews, [](TarvoWindow *window, const QVariantMap &filter) -> QWidget * {
        // The filter the overview saved last time, unless the screen was opened with one.
        const QVariantMap saved = window->filters().value(QStringLiteral("formoverview")).toMap();
        auto *form = new FormOverview(window->kalvetPlugin(), window, filter.isEmpty() ? saved : filter);
        QObject::connect(form, &FormOverview::filterChanged, window, &TarvoWindow::setFilter);
        return form;
    });
}
