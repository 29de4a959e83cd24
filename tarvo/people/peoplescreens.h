#pragma once

// Registers the employees screen with the shell.
void registerPeopleScreens();
