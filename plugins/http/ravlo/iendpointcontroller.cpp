/*
 * Runs the checks shared by the endpoint controllers and splits the path into kind and filter; the
 * first failed check sets the error and ends the request, while the kind itself is left for
 * process() to judge.
 */
#include "iendpointcontroller.h"

#include "ravlohelpers.h"
#include "requestcontext.h"

#include <QDebug>

bool IEndpointController::checkRequest(RequestContext &context, QString *kind, QString *filter,
                                       const char *debugFormat)
{
    // Copied for the controller's later methods, which read the member; a reused controller would
    // otherwise keep the previous request's level.
    debugLevel = context.debugLevel;
    const QStringList parts = urlPathParts(context.url);
    const QString endpoint = parts.isEmpty() ? QString() : parts.first();
    if (debugLevel && debugFormat)
        qDebug(debugFormat, qPrintable(endpoint));
    if (context.method != QLatin1String("GET")) {
        context.response->setError(Response::RE_BadMethod, context.method);
        return false;
    }
    if (!context.admin.hasPermission(2, 1)) {
        context.response->setError(Response::RE_NoAdminPermission);
        return false;
    }
    *kind = parts.size() >= 2 ? parts.at(1) : QString();
    *filter = parts.size() >= 3 ? filterDigits(parts.at(2)) : QStringLiteral("0");
    // Both outputs are already written at this point, so a false return does not mean they are
    // unchanged.
    if (endpoint != name) {
        context.response->setError(Response::RE_InvalidApiEndpoint, endpoint);
        return false;
    }
    return true;
}
