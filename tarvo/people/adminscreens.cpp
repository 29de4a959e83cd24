#include "adminscreens.h"

#include "dialoglogin.h"
#include "dialogregistry.h"
#include "formadmini.h"
#include "screenhost.h"
#include "screenregistry.h"

void registerAdministratorScreens()
{
    Shell::registerScreen(GuiAdministrators, [](ScreenHost *host, const QVariantMap &) -> QWidget * {
        return new FormAdmini(host->hostWidget());
    });
    Dialogs::registerDialog(QStringLiteral("DialogLogin"), [](const Dialogs::Request &request) -> QDialog * {
        auto *dialog = new DialogLogin(request.parent);
        Dialogs::prepare(dialog, request);
        return dialog;
    });
}
