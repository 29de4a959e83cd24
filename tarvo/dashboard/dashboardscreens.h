#pragma once

// Registers the home dashboard as the home screen.
void registerDashboardScreens();
