#pragma once

#include <QString>

class DeprecatedPamExportsExec;

// The Klemtaw target's computed items: "ZTXTD" records with a day count (the writer comes later).
namespace KlemtawExport {
void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &lineTail, bool isDays05);
}
