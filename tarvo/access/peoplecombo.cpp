#include "peoplecombo.h"

#include "combomodelpeople.h"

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
