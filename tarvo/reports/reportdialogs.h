#pragma once

// Registers the closure form's special and summary report dialogs by their class names.
void registerReportDialogs();
