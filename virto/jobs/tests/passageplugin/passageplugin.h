/*
 * Turns a request path into a recordCreated signal: the worker reads the id and calls announce()
 * of its plug-in, which emits the signal. Both ways of getting a worker set its plugin pointer
 * before handing it out, because buildResponse() calls through it.
 */
#pragma once

#include "httpplugininterface.h"
#include "httppluginworker.h"

#include <QObject>

// Test plug-in: "/passage/<id>" announces passage <id> as a new row of inters_data, the way a
// terminal plug-in does.
class PassageWorker : public HttpPluginWorker
{
    Q_OBJECT
public:
    using HttpPluginWorker::HttpPluginWorker;
    QByteArray buildResponse(const QString &method, const QUrl &url, const QStringList &headerLines,
                             const QByteArray &body) override;
    bool useText() override { return false; }
    class JobsPassagePlugin *plugin = nullptr;
};

class JobsPassagePlugin : public QObject, public HttpPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HttpPluginInterface_iid)
    Q_INTERFACES(HttpPluginInterface)
public:
    QStringList paths() const override { return {QStringLiteral("/passage")}; }
    QString getVersion() const override { return QStringLiteral("1.0.0"); }
    HttpPluginWorker *getNewWorker(QObject *parent) override
    {
        auto *worker = new PassageWorker(parent);
        worker->plugin = this;
        return worker;
    }
    HttpPluginWorker *getWorker() override;
    void announce(uint id) { emit recordCreated(QStringLiteral("inters_data"), id, QString(), 3); }

signals:
    void recordCreated(QString tbl, uint id, QString token, uchar flags);

private:
    // Made by the first getWorker() call and returned by the later ones; getNewWorker() makes a
    // separate worker at each call.
    PassageWorker *worker = nullptr;
};
