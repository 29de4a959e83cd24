#pragma once

#include "httpplugininterface.h"
#include "verinfointerface.h"

#include <QMap>
#include <QObject>
#include <QStringList>

class RavloWorker;

// The web API plug-in: serves "/ravlo" through one RavloWorker per HTTP thread.
class Ravlo : public QObject, public HttpPluginInterface, public VerInfoInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HttpPluginInterface_iid FILE "ravlo.json")
    Q_INTERFACES(HttpPluginInterface VerInfoInterface)
public:
    explicit Ravlo(QObject *parent = nullptr);

    QStringList paths() const override;
    QString getVersion() const override;
    HttpPluginWorker *getNewWorker(QObject *parent) override;
    HttpPluginWorker *getWorker() override;
    // A larger body is refused before it is read: the API takes no uploads, and an unbounded
    // body would be held in memory.
    qint64 maxBodySize(const QString &) const override { return 2 * 1024 * 1024; }
    QMap<QString, QString> getVerInfo() const override;

    // "yyMMddhhmm" of a build date ("MMM d yyyy") and time ("hh:mm:ss"); empty when they do
    // not form a valid date-time.
    static QString buildStamp(const char *dateText, const char *timeText);

signals:
    void recordCreated(QString tbl, uint id, QString token, uchar flags);

private:
    RavloWorker *ownWorker = nullptr;
};
