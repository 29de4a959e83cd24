#pragma once

// Registers the employees screen with the shell.
void registerPeopleScreens();

// Registers the dialogs that other folders open.
void registerPeopleDialogs();
