#pragma once

#include <QString>

// Addresses the programs fall back to when nothing else names them.
namespace BuiltinAddresses {

// The mail sender while the setting `globalEmail` is missing.
inline QString mailSender()
{
    return QStringLiteral("info@zelvano.sk");
}

// The account service's base address, "/v1" included; TARVO_ACCOUNT_SERVICE_URL overrides it.
inline QString accountServiceUrl()
{
    const QString env = qEnvironmentVariable("TARVO_ACCOUNT_SERVICE_URL");
    return env.isEmpty() ? QStringLiteral("https://api.zelvano.sk/v1") : env;
}

} // namespace BuiltinAddresses
