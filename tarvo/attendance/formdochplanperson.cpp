#include "formdochplanperson.h"

#include "dialogclovek.h"
#include "peoplerepository.h"

int editPlanPerson(QWidget *parent, uint uid, const std::function<int(QDialog *)> &execDialog,
                   const std::function<void(LastCalcModes, uint)> &changeLastCalc)
{
    auto *repository = new PeopleRepository(parent);
    auto *dialog = new DialogClovek(repository, parent);
    dialog->setPerson(uid, true);
    QObject::connect(dialog, &DialogClovek::changeLastCalc, parent, changeLastCalc);
    dialog->disableDelete();
    int result = PersonNotEdited;
    if (execDialog(dialog) == QDialog::Accepted)
        result = dialog->saved && dialog->needRecalculate ? PersonNeedsRecalculation : PersonEdited;
    dialog->deleteLater();
    repository->deleteLater();
    return result;
}
