/*
 * A server plug-in that loads and gives a version, but whose start() always returns false; stop,
 * pause and resume do nothing.
 */
#pragma once

#include "serverinterface.h"

#include <QObject>

class VirtoFailingServer : public QObject, public ServerInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ServerInterface_iid)
    Q_INTERFACES(ServerInterface)
public:
    QString getVersion() const override { return QStringLiteral("0.0.1"); }
    bool start() override { return false; }
    void stop() override {}
    void pause() override {}
    void resume() override {}
};
