#pragma once

// Registers the month-closure screen with the shell.
void registerClosureScreens();
