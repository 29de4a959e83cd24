#pragma once

#include <QString>

class QWidget;

// Runs the people search over the administrator's people; the chosen row of a people combo led by
// the all-row (the first person is row 1), or -1 when cancelled.
int choosePersonComboRow(QWidget *parent);
