#pragma once

#include "httpplugininterface.h"
#include "verinfointerface.h"

#include <QObject>
#include <QTimer>

class WebWorker;

// The WEB plug-in of the service: hands out a request worker per HTTP thread and keeps the web's
// virtual terminal row alive.
class WEB : public QObject, public HttpPluginInterface, public VerInfoInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.virto.HttpPluginInterface" FILE "web.json")
    Q_INTERFACES(HttpPluginInterface VerInfoInterface)
public:
    explicit WEB(QObject *parent = nullptr);
    ~WEB() override;

    QStringList paths() const override;
    QString getVersion() const override;
    HttpPluginWorker *getNewWorker(QObject *parent) override;
    HttpPluginWorker *getWorker() override;
    // Only the clock-in takes an upload (the camera's photo); every other route a form.
    qint64 maxBodySize(const QString &path) const override;
    static constexpr qint64 photoBodySize = 8 * 1024 * 1024;
    static constexpr qint64 formBodySize = 1024 * 1024;
    QMap<QString, QString> getVerInfo() const override;

signals:
    void recordCreated(QString tbl, uint id, QString token, uchar flags);

public slots:
    void checkTerminal();

private:
    WebWorker *worker = nullptr;
    QTimer terminalTimer;
    QString cloudWord = QStringLiteral("cdb");
};
