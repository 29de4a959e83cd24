#pragma once

// Registers the groups and branches screens with the shell.
void registerOrganisationScreens();
