#include "peoplescreens.h"

#include "formludia.h"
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
}
