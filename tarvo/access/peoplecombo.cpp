/*
 * Loads a people model restricted to the logged-in administrator, runs the modal search on it and
 * returns the picked row plus one.
 */
#include "peoplecombo.h"

#include "combomodelpeople.h"
#include "currentadmin.h"
#include "dialogpeoplefilter.h"

int choosePersonComboRow(QWidget *parent)
{
    ComboModelPeople people(nullptr, true, true);
    people.setRestrictedAid(curAdmin.aid);
    people.refresh(false);
    DialogPeopleFilter dialog(&people, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedRow < 0)
        return -1;
    return dialog.selectedRow + 1;
}
