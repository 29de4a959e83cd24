#pragma once

#include "response.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QUrl>

// The administrator of a request, as read from `admins` by the API token.
struct ApiAdmin
{
    quint16 aid = 0;
    quint32 perms = 0;
    quint16 status = 0;

    // True when the permission mask shares a bit with `mask` and the status is at least
    // `minStatus`.
    bool hasPermission(int mask, int minStatus) const
    {
        return (perms & quint32(mask)) != 0 && int(status) >= minStatus;
    }
};

// One administrator-context request: what the worker parsed, the tenant's connection of the
// worker's thread, the administrator once authenticated and the answer being built.
struct RequestContext
{
    quint8 debugLevel = 0;
    QString method;
    QUrl url;
    Response *response = nullptr;
    QSqlDatabase database;
    ApiAdmin admin;

    // Header values; `aidToken` ("X-TARVO-AID") and `pragmaToken` are secrets: never logged.
    QString pragmaToken;
    QString contentType;
    QString authorization;
    QString tid;
    QString aidToken;
    quint8 flags = 0;
    QByteArray body;
};
