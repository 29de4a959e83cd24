#pragma once

#include "httppluginworker.h"

#include <QString>

struct RequestContext;
class Response;

// The request worker of the web API, one per HTTP thread. Requests with an administrator's
// API token ("X-TARVO-AID") are answered by the administrator context; every other request
// gets a JSON error. Every answer is JSON and carries "X-RAVLO-VER".
class RavloWorker : public HttpPluginWorker
{
    Q_OBJECT
public:
    RavloWorker(const QString &version, QObject *parent = nullptr);
    ~RavloWorker() override;

    QByteArray buildResponse(const QString &method, const QUrl &url, const QStringList &headerLines,
                             const QByteArray &body) override;
    bool useText() override { return false; }

    // The token that switches a request into developer mode ("X-RAVLO-DEVEL-ENV"); empty
    // switches developer mode off. Read from the settings at construction.
    void setDeveloperToken(const QString &token) { developerToken = token.toUtf8(); }
    static QString configuredDeveloperToken();

    void routeInAdminContext(RequestContext &context);
    QByteArray render(const Response &response) const;

signals:
    void recordCreated(QString tbl, uint id, QString token, uchar flags);

private:
    // The connection of the request's tenant for this thread, opened; false with the error in
    // the response.
    bool useDatabase(const QString &tenantToken, Response &response);
    bool isDeveloper(const QString &given) const;

    QString version;
    QByteArray developerToken;
    QString ownConnection;
    bool cloned = false;
};
