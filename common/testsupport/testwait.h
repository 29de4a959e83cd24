#pragma once

#include <QtGlobal>

// A wait for a condition another process or session brings about (a lock wait, a session's
// state, a log line): as long as the test function may run, less a margin to report it, so that
// a loaded machine is slow, not red.
namespace TestWait {

inline int functionTimeoutMs()
{
    bool ok = false;
    const int set = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &ok);
    // Qt Test's own default.
    const int whole = ok && set > 0 ? set : 5 * 60 * 1000;
    return qMax(whole - qMin(whole / 5, 30000), 1000);
}

} // namespace TestWait
