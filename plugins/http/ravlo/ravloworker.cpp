/*
 * Answers one HTTP request at a time: the header lines are read into a RequestContext, the request
 * is checked in a fixed order (method, administrator token, path, database), and then the
 * administrator router fills the Response. Refusals and results both end in render(), so the
 * client gets the same JSON framing either way. The worker keeps its database handle between
 * requests: a tenant's connection or its own clone of the central one. useDatabase() has to
 * succeed before that handle is put into the context.
 */
#include "ravloworker.h"

#include "admincontext.h"
#include "datadirhelper.h"
#include "dbmanager.h"
#include "envirosettings.h"
#include "logthrottle.h"
#include "ravlohelpers.h"
#include "requestcontext.h"

#include <QAtomicInteger>
#include <QDebug>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Shared by the workers of all threads, hence atomic. Relaxed order is enough because only the
// uniqueness of the number matters: the first worker gets RAVLO.HTTP.1, the next RAVLO.HTTP.2.
QAtomicInteger<quint32> workerCount;

// First path parts that are refused even with an administrator token. The comparison is exact and
// case-sensitive.
bool isTerminalPath(const QString &part)
{
    return part == QLatin1String("info") || part == QLatin1String("inters") || part == QLatin1String("groups")
        || part == QLatin1String("response-errors");
}

} // namespace

RavloWorker::RavloWorker(const QString &version, QObject *parent)
    : HttpPluginWorker(parent), version(version),
      developerToken(configuredDeveloperToken().toUtf8()),
      ownConnection(QStringLiteral("RAVLO.HTTP.%1").arg(workerCount.fetchAndAddRelaxed(1) + 1))
{
}

RavloWorker::~RavloWorker()
{
    // Only a clone made by this worker is removed; a tenant's connection belongs to the database
    // manager. Qt wants no handle left on a connection that is removed, so db is reset first if it
    // still refers to the clone.
    if (cloned) {
        if (db.connectionName() == ownConnection)
            db = QSqlDatabase();
        QSqlDatabase::removeDatabase(ownConnection);
    }
}

QString RavloWorker::configuredDeveloperToken()
{
    // No default: without the setting there is no developer mode.
    const QString dir = DataDirHelper::getDataDir(false);
    if (dir.isEmpty())
        return QString();
    EnviroSettings settings(dir + QStringLiteral("/virto.ini"), QSettings::IniFormat);
    return settings.value(QStringLiteral("Ravlo/developerToken")).toString().trimmed();
}

bool RavloWorker::isDeveloper(const QString &given) const
{
    // An unset token must not match an empty header value, so either one being empty means no
    // developer mode.
    if (developerToken.isEmpty() || given.isEmpty())
        return false;
    const QByteArray g = given.toUtf8();
    // Constant time over the configured token.
    unsigned diff = unsigned(g.size() ^ developerToken.size());
    // Each byte of the configured token is visited whatever the earlier ones gave. A shorter given
    // token is padded with 0 and a longer one is not read to its end; in both cases the length
    // difference has already made diff non-zero.
    for (int i = 0; i < developerToken.size(); ++i)
        diff |= unsigned(uchar(developerToken.at(i)) ^ uchar(i < g.size() ? g.at(i) : 0));
    return diff == 0;
}

QByteArray RavloWorker::buildResponse(const QString &method, const QUrl &url, const QStringList &headerLines,
                                      const QByteArray &body)
{
    Response response;
    RequestContext context;
    context.debugLevel = debugLevel;
    context.method = method;
    context.url = url;
    context.response = &response;
    context.body = body;
    static const QRegularExpression pragmaToken(QStringLiteral("^token\\s*=\\s*(\\S+)"),
                                                QRegularExpression::CaseInsensitiveOption);
    // Entry 0 is left out; header fields are read from entry 1 on. When a header is repeated, the
    // later value replaces the earlier one.
    for (int i = 1; i < headerLines.size(); ++i) {
        const QString &line = headerLines.at(i);
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon <= 0)
            continue;
        const QString name = line.left(colon).trimmed().toLower();
        // The host hands the header bytes over as Latin-1: values are read back as UTF-8.
        const QString value = QString::fromUtf8(line.mid(colon + 1).trimmed().toLatin1());
        if (name == QLatin1String("x-tarvo-aid")) {
            context.aidToken = value;
        } else if (name == QLatin1String("x-tarvo-tid")) {
            context.tid = value;
        } else if (name == QLatin1String("x-ravlo-devel-env")) {
            // Has to happen before the first setError() below, because the message text is settled
            // there and not at rendering.
            response.setDeveloperMode(isDeveloper(value));
        } else if (name == QLatin1String("pragma")) {
            // "token = abc" gives abc. A value such as "no-cache" does not match and leaves an
            // already found token in place.
            const QRegularExpressionMatch m = pragmaToken.match(value);
            if (m.hasMatch())
                context.pragmaToken = m.captured(1);
        } else if (name == QLatin1String("content-type")) {
            context.contentType = value;
        } else if (name == QLatin1String("authorization")) {
            context.authorization = value;
        }
    }
    if (debugLevel > 1)
        qDebug("RavloWorker::buildResponse(%s %s)", qPrintable(method), qPrintable(url.path()));

    const QStringList parts = urlPathParts(url);
    const QString first = parts.isEmpty() ? QString() : parts.first();
    // The order decides which error a client sees: a terminal path without a token gets 401 for
    // the token, and 400 for the endpoint only once a token is given.
    if (method != QLatin1String("GET")) {
        // Nothing here writes: any other method is refused before the token is looked at.
        response.setError(Response::RE_BadMethod, method);
    } else if (context.aidToken.isEmpty()) {
        // The terminal context is not served: no data without an administrator.
        response.setError(Response::RE_MissingAdminToken);
    } else if (isTerminalPath(first)) {
        response.setError(Response::RE_InvalidApiEndpoint, first);
    } else if (useDatabase(context.pragmaToken, response)) {
        context.database = db;
        routeInAdminContext(context);
        // A connection lost on the way is opened afresh by the next request.
        if (response.errorCode() == Response::RE_SQLError || response.errorCode() == Response::RE_InvalidID) {
            // The error alone does not tell a bad query from a dead connection, so a trivial query
            // decides. Closing makes isOpen() false, which is what lets useDatabase() open the
            // connection again.
            QSqlQuery probe(db);
            if (!probe.exec(QStringLiteral("SELECT 1")))
                db.close();
        }
    }
    return render(response);
}

void RavloWorker::routeInAdminContext(RequestContext &context)
{
    auto *router = new AdminContextRouter;
    router->build(context);
    delete router;
}

bool RavloWorker::useDatabase(const QString &tenantToken, Response &response)
{
    // With an info database each request has to name its tenant; otherwise the central database is
    // used and the tenant token is ignored.
    if (dbManager && dbManager->isInfoDB()) {
        if (tenantToken.isEmpty()) {
            response.setError(Response::RE_InvalidTenant);
            return false;
        }
        const QString expected = DBManager::threadConnectionName(tenantToken);
        QSqlDatabase tenant = dbManager->getDatabase(tenantToken);
        // The name is compared too, so that a valid handle to some other connection is never taken
        // for this tenant's.
        if (!tenant.isValid() || tenant.connectionName() != expected) {
            // A registered connection name means the tenant is known but out of reach (503);
            // without one the tenant token itself is refused (401).
            if (QSqlDatabase::contains(expected)) {
                qWarning("RavloWorker: database of tenant %s not available",
                         qPrintable(DBManager::tokenId(tenantToken)));
                response.setError(Response::RE_NoDatabase);
            } else {
                // Any client may name a tenant: a bounded number of lines a minute.
                static LogThrottle unknownTenantLines(30);
                int leftOut = 0;
                if (unknownTenantLines.allow(&leftOut)) {
                    if (leftOut > 0)
                        qWarning("RavloWorker: unknown tenant %s (%d requests of unknown tenants before it not logged)",
                                 qPrintable(DBManager::tokenId(tenantToken)), leftOut);
                    else
                        qWarning("RavloWorker: unknown tenant %s", qPrintable(DBManager::tokenId(tenantToken)));
                }
                response.setError(Response::RE_InvalidTenant);
            }
            return false;
        }
        db = tenant;
    } else if (db.connectionName() != ownConnection) {
        // This thread's own connection to the central database, cloned once.
        QString source;
        if (dbManager)
            source = dbManager->tarvoConnectionName();
        else if (db.isValid())
            source = db.connectionName();
        // Checked on each request until a clone exists, so a central connection that is registered
        // later is still picked up.
        if (source.isEmpty() || !QSqlDatabase::contains(source)) {
            qWarning("RavloWorker: no central database connection to clone");
            response.setError(Response::RE_NoDatabase);
            return false;
        }
        // Cloning by name, not by handle, is Qt's way to copy a connection that belongs to another
        // thread. The clone starts closed and is opened below; if that fails, the next request
        // skips the cloning and only tries to open it again.
        db = QSqlDatabase::cloneDatabase(source, ownConnection);
        cloned = true;
    }
    if (!db.isOpen() && !db.open()) {
        qWarning("RavloWorker: database not open: %s", qPrintable(db.lastError().text()));
        response.setError(Response::RE_NoDatabase);
        return false;
    }
    return true;
}

QByteArray RavloWorker::render(const Response &response) const
{
    const int status = response.httpStatus();
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + httpReasonPhrase(quint16(status)).toLatin1()
                     + "\r\nContent-Type: application/json; charset=utf-8\r\nX-RAVLO-VER: " + version.toLatin1()
                     + "\r\n\r\n";
    // The body goes straight into the buffer that holds the header, after the empty line that ends
    // it.
    Response::appendJson(out, response.data());
    return out;
}
