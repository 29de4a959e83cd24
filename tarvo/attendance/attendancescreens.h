#pragma once

// Registers the attendance screens (shift planning) with the shell.
void registerAttendanceScreens();
