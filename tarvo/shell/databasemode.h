#pragma once

#include "databasemodeflags.h"

namespace Tarvo {

// The operations in progress (0 = none); written by TarvoWindow::databaseModeChanged.
DatabaseMode curDatabaseMode();
void setCurDatabaseMode(DatabaseMode mode);

} // namespace Tarvo
