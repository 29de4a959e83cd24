#pragma once

// Registers the access screens (terminals, time zones, zone assignments, passages) with the shell.
void registerAccessScreens();
