#pragma once

// Registers the groups and branches screens with the shell.
void registerOrganisationScreens();

// Registers the dialogs that other folders open.
void registerOrganisationDialogs();
