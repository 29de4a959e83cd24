/*
 * Keeps the operating state and the main window size in plain file-local variables, with no
 * locking or change signal.
 */
#include "programstate.h"

namespace {
int g_state = ProgramState::Normal;
}

int ProgramState::state()
{
    return g_state;
}

void ProgramState::setState(int state)
{
    g_state = state;
}

namespace {
QSize g_mainWindowSize(-1, -1);
}

QSize ProgramState::mainWindowSize()
{
    return g_mainWindowSize;
}

void ProgramState::setMainWindowSize(const QSize &size)
{
    g_mainWindowSize = size;
}
