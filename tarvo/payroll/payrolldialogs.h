#pragma once

// Registers the payroll export settings dialogs that the settings screen opens.
void registerPayrollDialogs();
