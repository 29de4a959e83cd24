#include "codebookscreens.h"

#include "dialogprerus.h"
#include "dialogregistry.h"
#include "formholidays.h"
#include "formprerusenia.h"
#include "screenhost.h"
#include "screenregistry.h"

#include <QSettings>

void registerCodebookScreens()
{
    Shell::registerScreen(GuiInterruptions, [](ScreenHost *host, const QVariantMap &) -> QWidget * {
        QWidget *window = host->hostWidget();
        auto *form = new FormPrerusenia(window);
        QObject::connect(form, &FormPrerusenia::changeLastCalc, window,
                         [host](LastCalcModes mode, uint id) { host->changeLastCalc(mode, id); });
        const QString country = host->iniSettings()
            ? host->iniSettings()->value(QStringLiteral("global/country"), QStringLiteral("sk")).toString()
            : QStringLiteral("sk");
        form->setCountry(country);
        form->setServerInstallation(host->isServer());
        return form;
    });
    Shell::registerScreen(GuiHolidays, [](ScreenHost *host, const QVariantMap &) -> QWidget * {
        return new FormHolidays(host->hostWidget());
    });
}

void registerCodebookDialogs()
{
    // Interruption type "iid" for editing; none when the type cannot be loaded (told).
    Dialogs::registerDialog(QStringLiteral("DialogPrerus"), [](const Dialogs::Request &request) -> QDialog * {
        return DialogPrerus::forEditing(request.parent, request.arguments.value(QStringLiteral("iid")).toInt());
    });
}
