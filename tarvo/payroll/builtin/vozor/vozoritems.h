#pragma once

#include <QString>

class DeprecatedPamExportsExec;

// The Vozor target's computed items, in whole minutes (the writer comes later).
namespace VozorExport {
void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &curPid);
}
