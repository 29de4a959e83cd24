#pragma once

// Registers the settings screen with the shell.
void registerSettingsScreens();
