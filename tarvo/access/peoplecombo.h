#pragma once

#include <QString>

class ComboModelPeople;
class QObject;
class QWidget;
class QStandardItemModel;

// Rows of a people combo box: `allText` with uid 0 first, then the people of `source`; the uid
// of each row is its Qt::UserRole value.
QStandardItemModel *buildPeopleCombo(const ComboModelPeople *source, const QString &allText, QObject *parent);

// Runs the people search over the administrator's people; the chosen row of the people combo built
// by buildPeopleCombo (the first person is row 1), or -1 when cancelled.
int choosePersonComboRow(QWidget *parent);
