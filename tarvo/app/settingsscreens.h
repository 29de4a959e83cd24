#pragma once

// Registers the settings screen with the shell and hands it the set-up wizard.
void registerSettingsScreens();
