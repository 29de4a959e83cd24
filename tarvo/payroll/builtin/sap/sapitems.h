#pragma once

#include "ifs/peopleitems.h"

#include <QString>

class DeprecatedPamExportsExec;

namespace SapExport {

// The days of items 2 to 6 (entries 0 to 4) of each of `uids`, read with one statement, and
// in entry 5 the `wore` of item 6's days; an item without a code has none.
QList<PeopleItems::Days> itemDays(DeprecatedPamExportsExec &x, const QList<int> &uids);

// Appends a person's lines of item `keyCode` (2 to 6) to `exportList`; `days` as itemDays
// gives them.
void appendItemLines(DeprecatedPamExportsExec &x, int keyCode, int uid, const QString &curPid, const QString &allname,
                     const QList<PeopleItems::Days> &days);

} // namespace SapExport
