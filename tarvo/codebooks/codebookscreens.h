#pragma once

// Registers the interruption-types and holidays screens with the shell.
void registerCodebookScreens();

// Registers the dialogs that other folders open.
void registerCodebookDialogs();
