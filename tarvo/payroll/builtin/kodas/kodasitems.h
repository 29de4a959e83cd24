#pragma once

class DeprecatedPamExportsExec;

// The computed items of the Kodas and Reroz targets (their writers come later).
namespace KodasExport {
void items(DeprecatedPamExportsExec &x, int keyCode, int selUid);
}
namespace RerozExport {
void items(DeprecatedPamExportsExec &x, int keyCode, int selUid);
}
