#pragma once

#include <QString>

class DeprecatedPamExportsExec;

// The Spin target's computed items: tab-separated lines (the writer comes later).
namespace SpinExport {
void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &curPid);
}
