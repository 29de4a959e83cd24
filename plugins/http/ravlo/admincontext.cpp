/*
 * Finds the administrator behind a request's token and passes the request to the controller
 * registered under the first path part after the plug-in's own. Authentication comes first, so a
 * controller can rely on context.admin being filled, and a bad token is reported even when the
 * endpoint is unknown too. The router keeps one factory, whose controllers are reused for each
 * build() call, so what a controller stores in its fields outlasts a request.
 */
#include "admincontext.h"

#include "apitoken.h"
#include "attendancecontroller.h"
#include "ravlohelpers.h"
#include "reportcontroller.h"
#include "requestcontext.h"
#include "workcontroller.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

bool AdminContextBuilder::getAdminId(RequestContext &context)
{
    QSqlQuery q(context.database);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT aid, status, perms FROM admins WHERE apiToken = :token AND del = 0"));
    q.bindValue(QStringLiteral(":token"), hashApiToken(context.aidToken));
    if (!q.exec()) {
        qWarning("AdminContextBuilder::getAdminId from TARVODB failed! Error: %s", qPrintable(q.lastError().text()));
        context.response->setError(Response::RE_InvalidID);
        return false;
    }
    // The query skips deleted rows, so a deleted administrator gets the same error as an unknown
    // token.
    if (!q.next()) {
        context.response->setError(Response::RE_NoAdmin);
        return false;
    }
    // A NULL status converts to 0 and is refused as well.
    const quint16 status = quint16(q.value(1).toUInt());
    if (status == 0) {
        context.response->setError(Response::RE_InvalidAdmin);
        return false;
    }
    // The context's admin is written only after the checks have passed; a false return leaves it
    // untouched.
    context.admin.aid = quint16(q.value(0).toUInt());
    context.admin.status = status;
    context.admin.perms = q.value(2).toUInt();
    return true;
}

ControllerFactory::ControllerFactory(QObject *parent) : QObject(parent)
{
    addController(new ReportController);
    addController(new AttendanceController);
    addController(new WorkController);
}

ControllerFactory::~ControllerFactory()
{
    // Controllers are not QObjects, so no parent deletes them. The list owns them, and byName only
    // points to the same objects.
    qDeleteAll(controllers);
}

void ControllerFactory::addController(IEndpointController *controller)
{
    controllers.append(controller);
    // Names are read once, at registration, so a controller must have its name set by the end of
    // its constructor. If two share a name, the later one answers, though both stay in the list.
    const QStringList names = controller->endpoints();
    for (const QString &name : names)
        byName.insert(name, controller);
}

IEndpointController *ControllerFactory::controller(const QString &name) const
{
    return byName.value(name, nullptr);
}

// Follows registration order, then the order of kinds: the attendance controller gives
// "attendance/daily" and "attendance/monthly".
QStringList ControllerFactory::routes() const
{
    QStringList out;
    for (const IEndpointController *c : controllers)
        for (const QString &kind : c->kinds)
            out << c->name + QLatin1Char('/') + kind;
    return out;
}

AdminContextRouter::AdminContextRouter(QObject *parent)
    : QObject(parent), factory(new ControllerFactory(this))
{
}

void AdminContextRouter::build(RequestContext &context)
{
    // For "/ravlo/attendance/daily/-1" the parts are "attendance", "daily" and "-1"; a bare
    // "/ravlo" leaves none and the endpoint is empty.
    const QStringList parts = urlPathParts(context.url);
    const QString endpoint = parts.isEmpty() ? QString() : parts.first();
    if (context.debugLevel)
        qDebug("AdminContextRouter::build() endpoint: '%s' data size: %i", qPrintable(endpoint),
               int(context.body.size()));
    if (!AdminContextBuilder::getAdminId(context))
        return;
    if (IEndpointController *controller = factory->controller(endpoint))
        controller->process(context);
    else
        context.response->setError(Response::RE_InvalidApiEndpoint, endpoint);
}
