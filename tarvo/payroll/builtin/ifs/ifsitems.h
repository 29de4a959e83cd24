#pragma once

#include "peopleitems.h"

class DeprecatedPamExportsExec;

namespace IfsExport {

// The days of items `first` to `last` (by keyCode) of each of `uids`, read with one statement;
// an item without a code has none.
QList<PeopleItems::Days> itemDays(DeprecatedPamExportsExec &x, int first, int last, const QList<int> &uids);

// Appends a person's lines of item `keyCode` to `exportList`.
void appendItemLines(DeprecatedPamExportsExec &x, int keyCode, const QList<PeopleItems::Day> &days);

} // namespace IfsExport
