#pragma once

// The desktop program's operating state: 1 normal and writable, 2 safe mode (read-only after
// a failed start-up check). Main thread only.
namespace ProgramState {

enum State { Normal = 1, SafeMode = 2 };

int state();
void setState(int state);
// True in the normal, writable state.
inline bool writable() { return state() == Normal; }

} // namespace ProgramState
