#pragma once

#include "currentadmin.h"
#include "programstate.h"

// A closure administrator with full rights, logged in, in the normal mode.
inline void loginClosureAdmin()
{
    curAdmin = AdminRecord();
    curAdmin.aid = 1;
    curAdmin.status = 2;
    curAdmin.perms = quint32(3) << 8;
    curAdminId = 1;
    ProgramState::setState(ProgramState::Normal);
}
