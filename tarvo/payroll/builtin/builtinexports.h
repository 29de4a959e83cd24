#pragma once

// Installs the built-in payroll exports as the closure form's built-in route.
void registerBuiltinPayrollExports();
