#pragma once

#include "httpplugininterface.h"
#include "httppluginworker.h"

#include <QObject>

// Test plug-in: "/facepassage/<id>[/<token>]" announces passage <id> of inters_data with its
// photo (flag bit 0 only), the way a terminal plug-in does after storing a passage.
class FacesPassageWorker : public HttpPluginWorker
{
    Q_OBJECT
public:
    using HttpPluginWorker::HttpPluginWorker;
    QByteArray buildResponse(const QString &method, const QUrl &url, const QStringList &headerLines,
                             const QByteArray &body) override;
    bool useText() override { return false; }
};

class FacesPassagePlugin : public QObject, public HttpPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HttpPluginInterface_iid)
    Q_INTERFACES(HttpPluginInterface)
public:
    FacesPassagePlugin();
    QStringList paths() const override { return {QStringLiteral("/facepassage")}; }
    QString getVersion() const override { return QStringLiteral("1.0.0"); }
    HttpPluginWorker *getNewWorker(QObject *parent) override { return new FacesPassageWorker(parent); }
    HttpPluginWorker *getWorker() override;

    static FacesPassagePlugin *instance;

signals:
    void recordCreated(QString tbl, uint id, QString token, uchar flags);

private:
    FacesPassageWorker *worker = nullptr;
};
