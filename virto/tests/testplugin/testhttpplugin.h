/*
 * Workers answer requests by echoing what the host handed over; each worker's recordCreated is
 * connected to the plug-in's own signal, so a listener needs only the plug-in.
 */
#pragma once

#include "httpplugininterface.h"
#include "httppluginworker.h"

#include <QObject>

class TestHttpWorker : public HttpPluginWorker
{
    Q_OBJECT
public:
    using HttpPluginWorker::HttpPluginWorker;
    QByteArray buildResponse(const QString &method, const QUrl &url, const QStringList &headerLines,
                             const QByteArray &body) override;
    bool useText() override { return false; }
    /* Counted per worker before the path is checked, so a hold that ends in 504 counts too. */
    int requests = 0;

signals:
    void recordCreated(QString tbl, uint id, QString token, uchar flags);
};

class VirtoTestHttpPlugin : public QObject, public HttpPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HttpPluginInterface_iid)
    Q_INTERFACES(HttpPluginInterface)
public:
    QStringList paths() const override { return {QStringLiteral("/virtotest")}; }
    QString getVersion() const override { return QStringLiteral("1.2.3"); }
    HttpPluginWorker *getNewWorker(QObject *parent) override;
    HttpPluginWorker *getWorker() override;

signals:
    void recordCreated(QString tbl, uint id, QString token, uchar flags);

private:
    /* Null until the first getWorker(), then reused; as the plug-in's child it is deleted with it. */
    TestHttpWorker *worker = nullptr;
};
