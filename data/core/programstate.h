#pragma once

#include <QSize>

// The desktop program's operating state: 1 normal and writable, 2 safe mode (read-only after
// a failed start-up check). Main thread only.
namespace ProgramState {

enum State { Normal = 1, SafeMode = 2 };

int state();
void setState(int state);
// True in the normal, writable state.
inline bool writable() { return state() == Normal; }

// The main window's size, kept by the window as it changes; dialogs that size after the main
// window read it. Width and height are -1 until the window has a size.
QSize mainWindowSize();
void setMainWindowSize(const QSize &size);

} // namespace ProgramState
