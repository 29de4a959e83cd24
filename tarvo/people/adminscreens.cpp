/*
 * Hands the shell and the dialog registry small factories for the administrators' screen, the
 * login and the account dialog. The dialog factories pass the new dialog and the request through
 * Dialogs::prepare before returning it.
 */
#include "adminscreens.h"

#include "dialogadmin.h"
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
    // An existing account "aid", edited without the full rights part (the own account).
    Dialogs::registerDialog(QStringLiteral("DialogAdmin"), [](const Dialogs::Request &request) -> QDialog * {
        auto *dialog = new DialogAdmin(request.parent);
        Dialogs::prepare(dialog, request);
        // A missing "aid" turns into 0, which initGUI takes as a new account, and a missing "full"
        // turns into false, which locks level and permissions.
        dialog->initGUI(request.arguments.value(QStringLiteral("aid")).toUInt(),
                        request.arguments.value(QStringLiteral("full")).toBool());
        return dialog;
    });
}
