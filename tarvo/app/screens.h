#pragma once

// Registers the factories of every screen built into the program with the shell, and of the
// dialogs that one area opens from another.
void registerScreens();
