#pragma once

#include <QFlags>
#include <QMetaType>

namespace Tarvo {

// Database operations in progress that pause the desktop program's background work.
enum DatabaseModeFlag { DatabaseNone = 0x0, DatabaseBackup = 0x1, DatabaseRestore = 0x2 };

// A set of those operations; DatabaseMode::Backup and DatabaseMode::Restore name the flags.
class DatabaseMode : public QFlags<DatabaseModeFlag>
{
public:
    static constexpr DatabaseModeFlag Backup = DatabaseBackup;
    static constexpr DatabaseModeFlag Restore = DatabaseRestore;

    constexpr DatabaseMode() noexcept = default;
    constexpr DatabaseMode(DatabaseModeFlag flag) noexcept : QFlags(flag) {}
    constexpr DatabaseMode(QFlags<DatabaseModeFlag> flags) noexcept : QFlags(flags) {}
};

} // namespace Tarvo

Q_DECLARE_OPERATORS_FOR_FLAGS(QFlags<Tarvo::DatabaseModeFlag>)
Q_DECLARE_METATYPE(Tarvo::DatabaseMode)
