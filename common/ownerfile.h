#pragma once

#include <QString>

class QSettings;

// Files that hold secrets (passwords, tokens) are readable by their owner only.
namespace OwnerFile {

// Sets the permissions of an existing file to owner read/write; false when that fails.
bool restrict(const QString &path);

// Creates the file when missing and restricts it before any secret is written into it.
bool prepare(const QString &path);

// Writes the settings to their file and leaves that file owner-only.
bool syncSettings(QSettings &settings);

} // namespace OwnerFile
