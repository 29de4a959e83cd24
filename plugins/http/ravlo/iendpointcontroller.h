#pragma once

#include <QString>
#include <QStringList>

struct RequestContext;

// An endpoint of the administrator context: answers one request through the context's
// Response.
class IEndpointController
{
public:
    virtual ~IEndpointController() = default;
    virtual void process(RequestContext &context) = 0;
    virtual QStringList endpoints() { return {name}; }

    QString name;
    // The kinds of the endpoint (the second path part): process() dispatches by this list.
    QStringList kinds;
    quint8 debugLevel = 0;

protected:
    // The checks every endpoint runs first: method "GET", permission, endpoint name. On
    // success `kind` and `filter` (digits and "-" of the third part, "0" when missing) are
    // set and true is returned; otherwise the error is in the response.
    bool checkRequest(RequestContext &context, QString *kind, QString *filter, const char *debugFormat = nullptr);
};
