#pragma once

// Registers the attendance screens (shift planning) with the shell.
void registerAttendanceScreens();

// Registers the dialogs that other folders open.
void registerAttendanceDialogs();
