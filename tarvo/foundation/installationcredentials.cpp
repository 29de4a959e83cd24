/*
 * Holds the three strings in one process-wide struct; the setters overwrite it, and the getters
 * return copies that are empty until something is set.
 */
#include "installationcredentials.h"

namespace {
struct Credentials
{
    QString id;
    QString token;
    QString serverToken;
};
Credentials &credentials()
{
    static Credentials c;
    return c;
}
} // namespace

// Replaces both values together and leaves the server token alone.
void ThinClient::setInstallationCredentials(const QString &id, const QString &token)
{
    credentials().id = id;
    credentials().token = token;
}
QString ThinClient::installationId() { return credentials().id; }
QString ThinClient::installationToken() { return credentials().token; }
void ThinClient::setServerToken(const QString &token) { credentials().serverToken = token; }
QString ThinClient::serverToken() { return credentials().serverToken; }
