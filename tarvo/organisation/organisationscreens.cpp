/*
 * Fills the shell's screen registry and the dialog registry with factory lambdas, so that callers
 * can open the groups and branches screens or the group dialog by key. Each screen is created as a
 * child of the host's widget, while the dialog takes its parent and arguments from the request.
 */
#include "organisationscreens.h"

#include "codebookforms.h"
#include "dialoggroup.h"
#include "dialogregistry.h"
#include "formbranches.h"
#include "formgroups.h"
#include "screenhost.h"
#include "screenregistry.h"

void registerOrganisationScreens()
{
    Shell::registerScreen(GuiGroups, [](ScreenHost *host, const QVariantMap &) -> QWidget * {
        auto *form = new FormGroups(host->hostWidget());
        // The host widget is the context object, so the connection ends with it and the lambda
        // does not use the captured host after that.
        QObject::connect(form, &FormGroups::changeLastCalc, host->hostWidget(),
                         [host](LastCalcModes mode, uint id) { host->changeLastCalc(mode, id); });
        return form;
    });
    Shell::registerScreen(GuiBranches, [](ScreenHost *host, const QVariantMap &) -> QWidget * {
        return new FormBranches(host->hostWidget());
    });
    // The old entry (hidden; no administrator above 1 may open it) shows its placeholder page.
    Shell::registerScreen(GuiOldBranches, [](ScreenHost *host, const QVariantMap &) -> QWidget * {
        return new FormPobocky(host->hostWidget());
    });
}

void registerOrganisationDialogs()
{
    // Group "gid", with "disableDelete"; the properties "dataSaved" and "needRecalculate" tell
    // what the dialog changed.
    Dialogs::registerDialog(QStringLiteral("DialogGroup"), [](const Dialogs::Request &request) -> QDialog * {
        auto *dialog = new DialogGroup(request.parent);
        Dialogs::prepare(dialog, request);
        // An absent gid reads as 0, and an absent disableDelete below reads as false.
        dialog->initGUI(request.arguments.value(QStringLiteral("gid")).toInt(), false);
        if (request.changeLastCalc)
            QObject::connect(dialog, &DialogGroup::changeLastCalc, dialog, request.changeLastCalc);
        if (request.arguments.value(QStringLiteral("disableDelete")).toBool())
            dialog->disableDelete();
        return dialog;
    });
}
