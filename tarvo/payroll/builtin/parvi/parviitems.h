#pragma once

class DeprecatedPamExportsExec;

// The Parvi target's computed items (fixed-width lines).
namespace ParviExport {
void items(DeprecatedPamExportsExec &x, int keyCode, int selUid);
}
