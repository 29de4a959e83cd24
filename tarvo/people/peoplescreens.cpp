#include "peoplescreens.h"

#include "dialogclovek.h"
#include "dialogregistry.h"
#include "forminfo.h"
#include "formludia.h"
#include "peoplerepository.h"
#include "screenhost.h"
#include "screenregistry.h"

void registerPeopleScreens()
{
    Shell::registerScreen(GuiEmployees, [](ScreenHost *host, const QVariantMap &) -> QWidget * {
        auto *form = new FormLudia(host->hostWidget());
        QObject::connect(form, &FormLudia::changeLastCalc, host->hostWidget(),
                         [host](LastCalcModes mode, uint id) { host->changeLastCalc(mode, id); });
        QObject::connect(form, &FormLudia::needCalculateAttendance, host->hostWidget(), [host] { host->calculateAttendance(); });
        return form;
    });
    // Information and support; the automatic-login entries live in the store the login dialog reads.
    Shell::registerScreen(GuiInfo, [](ScreenHost *host, const QVariantMap &) -> QWidget * {
        auto *form = new FormInfo(host->hostWidget(), host->supportWindowVisible());
        QObject::connect(form, &FormInfo::checkUpdate, host->hostWidget(), [host] { host->checkForUpdates(); });
        QObject::connect(host->hostSignals(), &ScreenHostSignals::updatesChecked, form, qOverload<int>(&FormInfo::updatesChecked));
        QObject::connect(host->hostSignals(), &ScreenHostSignals::supportWindowVisibleChanged, form,
                         &FormInfo::onChatWindowVisibleChanged);
        return form;
    });
}

void registerPeopleDialogs()
{
    // Person "uid", "editable", without the delete button; the properties "saved" and
    // "needRecalculate" tell what the dialog changed.
    Dialogs::registerDialog(QStringLiteral("DialogClovek"), [](const Dialogs::Request &request) -> QDialog * {
        auto *repository = new PeopleRepository();
        auto *dialog = new DialogClovek(repository, request.parent);
        repository->setParent(dialog);
        Dialogs::prepare(dialog, request);
        if (request.changeLastCalc)
            QObject::connect(dialog, &DialogClovek::changeLastCalc, dialog, request.changeLastCalc);
        dialog->setPerson(request.arguments.value(QStringLiteral("uid")).toUInt(),
                          request.arguments.value(QStringLiteral("editable")).toBool());
        dialog->disableDelete();
        return dialog;
    });
}
