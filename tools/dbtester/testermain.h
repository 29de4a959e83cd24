#pragma once

class QApplication;

// The program after its application object: the window, the log routed into it, the event
// loop; the window is gone when it returns. The loop's exit code.
int runTester(QApplication &app);
