#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class IEndpointController;
struct RequestContext;

// Authenticates the administrator of a request by the API token.
class AdminContextBuilder
{
public:
    // Looks the token up by its stored hash: a row that is not deleted and whose status is not
    // 0 fills the context's admin and gives true. Otherwise the error is set (RE_NoAdmin,
    // RE_InvalidAdmin, RE_InvalidID for a failed look-up) and false is returned.
    static bool getAdminId(RequestContext &context);
};

// The endpoint controllers of one request, by endpoint name.
class ControllerFactory : public QObject
{
    Q_OBJECT
public:
    explicit ControllerFactory(QObject *parent = nullptr);
    ~ControllerFactory() override;

    void addController(IEndpointController *controller);
    IEndpointController *controller(const QString &name) const;
    // Every "endpoint/kind" the controllers answer.
    QStringList routes() const;

private:
    QList<IEndpointController *> controllers;
    QHash<QString, IEndpointController *> byName;
};

// Routes one administrator-context request: authentication, then the endpoint's controller.
class AdminContextRouter : public QObject
{
    Q_OBJECT
public:
    explicit AdminContextRouter(QObject *parent = nullptr);
    void build(RequestContext &context);

private:
    ControllerFactory *factory;
};
