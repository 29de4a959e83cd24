#pragma once

// Registers the interruption-types and holidays screens with the shell.
void registerCodebookScreens();
