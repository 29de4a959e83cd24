#include "codebookscreens.h"

#include "formholidays.h"
#include "formprerusenia.h"
#include "screenregistry.h"
#include "tarvowindow.h"

#include <QSettings>

void registerCodebookScreens()
{
    Shell::registerScreen(GuiInterruptions, [](TarvoWindow *window, const QVariantMap &) -> QWidget * {
        auto *form = new FormPrerusenia(window);
        QObject::connect(form, &FormPrerusenia::changeLastCalc, window,
                         [window](LastCalcModes mode, uint id) { window->doChangeLastCalc(mode, id); });
        const QString country = window->iniSettings()
            ? window->iniSettings()->value(QStringLiteral("global/country"), QStringLiteral("sk")).toString()
            : QStringLiteral("sk");
        form->setCountry(country);
        form->setServerInstallation(window->isServer());
        return form;
    });
    Shell::registerScreen(GuiHolidays, [](TarvoWindow *window, const QVariantMap &) -> QWidget * {
        return new FormHolidays(window);
    });
}
