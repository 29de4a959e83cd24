/*
 * Opens the employee dialog through the dialog registry, runs it with the caller's execDialog and
 * turns its outcome into a PlanPersonResult.
 */
#include "formdochplanperson.h"

#include "dialogregistry.h"

#include <QDialog>

int editPlanPerson(QWidget *parent, uint uid, const std::function<int(QDialog *)> &execDialog,
                   const std::function<void(LastCalcModes, uint)> &changeLastCalc)
{
    Dialogs::Request request;
    request.parent = parent;
    request.arguments = {{QStringLiteral("uid"), uid}, {QStringLiteral("editable"), true}};
    request.changeLastCalc = changeLastCalc;
    QDialog *dialog = Dialogs::create(QStringLiteral("DialogClovek"), request);
    if (!dialog)
        return PersonNotEdited;
    int result = PersonNotEdited;
    // Both properties must be true to ask for recalculation; one the dialog lacks reads as false.
    // They are read before deleteLater.
    if (execDialog(dialog) == QDialog::Accepted)
        result = dialog->property("saved").toBool() && dialog->property("needRecalculate").toBool()
                     ? PersonNeedsRecalculation : PersonEdited;
    dialog->deleteLater();
    return result;
}
