#pragma once

// Registers the fund definitions screen (and the overview) with the shell.
void registerOverviewScreens();
