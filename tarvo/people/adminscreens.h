#pragma once

// Registers the administrators' screen and the login dialog, which the window opens by itself.
void registerAdministratorScreens();
