/*
 * Turns a test request into a recordCreated signal on the plug-in object that registered itself in
 * its constructor.
 */
#include "facespassageplugin.h"

FacesPassagePlugin *FacesPassagePlugin::instance = nullptr;

FacesPassagePlugin::FacesPassagePlugin()
{
    instance = this;
}

QByteArray FacesPassageWorker::buildResponse(const QString &, const QUrl &url, const QStringList &, const QByteArray &)
{
    // The path starts with a slash, so section 0 is empty: /facepassage/7/tokA gives 7 and tokA,
    // and a missing or non-numeric id becomes 0.
    const uint id = url.path().section(QLatin1Char('/'), 2, 2).toUInt();
    const QString token = url.path().section(QLatin1Char('/'), 3, 3);
    if (!id || !FacesPassagePlugin::instance)
        return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
    emit FacesPassagePlugin::instance->recordCreated(QStringLiteral("inters_data"), id, token, 1);
    return "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK";
}

HttpPluginWorker *FacesPassagePlugin::getWorker()
{
    if (!worker)
        worker = new FacesPassageWorker(this);
    return worker;
}
