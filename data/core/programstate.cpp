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
