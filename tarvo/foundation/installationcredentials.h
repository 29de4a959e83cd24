#pragma once

#include <QString>

// The installation's credentials for the service's job API and the tenant token of the
// "Pragma" header; the main window sets them at start. Never logged.
namespace ThinClient {
void setInstallationCredentials(const QString &id, const QString &token);
QString installationId();
QString installationToken();
void setServerToken(const QString &token);
QString serverToken();
} // namespace ThinClient
