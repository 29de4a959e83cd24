#pragma once

#include "ifs/peopleitems.h"

#include <QString>

class DeprecatedPamExportsExec;

// The Spin target's computed items: tab-separated lines of the writer's intermediate list.
namespace SpinExport {

// Days of month of the period's holidays of person `uid`.
QList<int> holidayDays(DeprecatedPamExportsExec &x, int uid);

// The days of items `first` to `last` (by keyCode) of each of `uids`, read with one statement;
// an item without a code has none.
QList<PeopleItems::Days> itemDays(DeprecatedPamExportsExec &x, int first, int last, const QList<int> &uids);

// Appends a person's lines of item `keyCode`.
void appendItemLines(DeprecatedPamExportsExec &x, int keyCode, const QList<PeopleItems::Day> &days,
                     const QList<int> &holidays, const QString &curPid);

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &curPid);
}
