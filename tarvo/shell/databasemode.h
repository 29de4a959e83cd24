#pragma once

#include <QFlags>

namespace Tarvo {

// Database operations in progress that pause the desktop program's background work.
enum DatabaseModeFlag { DatabaseNone = 0x0, DatabaseBackup = 0x1, DatabaseRestore = 0x2 };
Q_DECLARE_FLAGS(DatabaseMode, DatabaseModeFlag)

// The operations in progress (0 = none); written by TarvoWindow::databaseModeChanged.
DatabaseMode curDatabaseMode();
void setCurDatabaseMode(DatabaseMode mode);

} // namespace Tarvo

Q_DECLARE_OPERATORS_FOR_FLAGS(Tarvo::DatabaseMode)
