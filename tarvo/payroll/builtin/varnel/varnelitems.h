#pragma once

class DeprecatedPamExportsExec;

// The Varnel target's computed items ("|"-separated lines; the writer comes later).
namespace VarnelExport {
void items(DeprecatedPamExportsExec &x, int keyCode, int selUid);
}
