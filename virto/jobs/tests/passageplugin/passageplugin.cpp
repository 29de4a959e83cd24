/*
 * Announces path section 2 as the passage id, 0 when it is no number, then answers 200 OK;
 * getWorker() builds its one worker on first use.
 */
#include "passageplugin.h"

QByteArray PassageWorker::buildResponse(const QString &, const QUrl &url, const QStringList &, const QByteArray &)
{
    const uint id = url.path().section(QLatin1Char('/'), 2, 2).toUInt();
    plugin->announce(id);
    return "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK";
}

HttpPluginWorker *JobsPassagePlugin::getWorker()
{
    if (!worker) {
        worker = new PassageWorker(this);
        worker->plugin = this;
    }
    return worker;
}
