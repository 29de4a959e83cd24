#pragma once

#include "screenhost.h"

#include <QDialog>
#include <functional>

// The employee dialog opened from the plan grid and the monthly overview (kept apart: the
// employee records and the calculation records share a name).
enum PlanPersonResult { PersonNotEdited = 0, PersonEdited = 1, PersonNeedsRecalculation = 2 };
int editPlanPerson(QWidget *parent, uint uid, const std::function<int(QDialog *)> &execDialog,
                   const std::function<void(LastCalcModes, uint)> &changeLastCalc);
