#pragma once

#include <QString>

// Administrators' API tokens are stored only as this hash: the lower-case hexadecimal SHA-256
// of the token's UTF-8 bytes. The administrator dialog writes it, the web API looks tokens up
// by it.
QString hashApiToken(const QString &token);
