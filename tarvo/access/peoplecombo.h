#pragma once

#include <QString>

class ComboModelPeople;
class QObject;
class QStandardItemModel;

// Rows of a people combo box: `allText` with uid 0 first, then the people of `source`; the uid
// of each row is its Qt::UserRole value.
QStandardItemModel *buildPeopleCombo(const ComboModelPeople *source, const QString &allText, QObject *parent);
