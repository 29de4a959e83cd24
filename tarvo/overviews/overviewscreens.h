#pragma once

// Registers the fund definitions screen (and the overview) with the shell.
void registerOverviewScreens();

// Registers the dialogs that other folders open.
void registerOverviewDialogs();
