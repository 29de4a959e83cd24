#include "peoplescreens.h"

#include "formludia.h"
#include "screenregistry.h"
#include "tarvowindow.h"

void registerPeopleScreens()
{
    Shell::registerScreen(GuiEmployees, [](TarvoWindow *window, const QVariantMap &) -> QWidget * {
        auto *form = new FormLudia(window);
        QObject::connect(form, &FormLudia::changeLastCalc, window,
                         [window](LastCalcModes mode, uint id) { window->doChangeLastCalc(mode, id); });
        QObject::connect(form, &FormLudia::needCalculateAttendance, window, &TarvoWindow::calculateAttendance);
        return form;
    });
}
