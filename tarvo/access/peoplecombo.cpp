#include "peoplecombo.h"

#include "combomodelpeople.h"
#include "currentadmin.h"
#include "dialogpeoplefilter.h"

#include <QStandardItemModel>

QStandardItemModel *buildPeopleCombo(const ComboModelPeople *source, const QString &allText, QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    auto *all = new QStandardItem(allText);
    all->setData(0u, Qt::UserRole);
    model->appendRow(all);
    for (int r = 0; r < source->rowCount(); ++r) {
        auto *item = new QStandardItem(source->index(r, 0).data().toString());
        item->setData(source->uidAt(r), Qt::UserRole);
        model->appendRow(item);
    }
    return model;
}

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
