#pragma once

// Registers the factories of every screen built into the program with the shell.
void registerScreens();
