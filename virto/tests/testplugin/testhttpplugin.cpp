#include "testhttpplugin.h"

#include <QSemaphore>
#include <QThread>

namespace {
// "/virtotest/hold" waits (at most 10 s) until "/virtotest/release" is asked for.
QSemaphore released;
}

// The client the host names (X-Real-IP), empty when it names none.
static QByteArray realIp(const QStringList &headerLines)
{
    QByteArray all;
    for (const QString &line : headerLines)
        if (line.section(QLatin1Char(':'), 0, 0).trimmed().compare(QLatin1String("x-real-ip"), Qt::CaseInsensitive) == 0)
            all += (all.isEmpty() ? "" : ",") + line.section(QLatin1Char(':'), 1, -1).trimmed().toLatin1();
    return all;
}

// The forwarding lines the host passed on (X-Forwarded-* and Forwarded), as they came.
static QByteArray forwarded(const QStringList &headerLines)
{
    QByteArray all;
    for (const QString &line : headerLines) {
        const QString name = line.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
        if (name.startsWith(QLatin1String("x-forwarded-")) || name == QLatin1String("forwarded"))
            all += (all.isEmpty() ? "" : "|") + line.trimmed().toLatin1();
    }
    return all;
}

QByteArray TestHttpWorker::buildResponse(const QString &method, const QUrl &url,
                                         const QStringList &headerLines, const QByteArray &body)
{
    ++requests;
    if (url.path() == QLatin1String("/virtotest/release"))
        released.release();
    if (url.path() == QLatin1String("/virtotest/hold") && !released.tryAcquire(1, 10000))
        return "HTTP/1.1 504 Gateway Timeout\r\n\r\n";
    if (url.path() == QLatin1String("/virtotest/record"))
        emit recordCreated(QStringLiteral("inters_data"), 4242, QString(), 3);
    // Echoes what the host handed over, so the tests can check it byte for byte.
    QByteArray text = "method=" + method.toUtf8() + "\npath=" + url.path().toUtf8()
                      + "\nquery=" + url.query().toUtf8() + "\nheaders="
                      + QByteArray::number(headerLines.size()) + "\nlast="
                      + (headerLines.isEmpty() ? QByteArray() : headerLines.last().toUtf8().toHex())
                      + "\ndebug=" + QByteArray::number(debugLevel) + "\nmanager="
                      + (dbManager ? "yes" : "no") + "\nrequests=" + QByteArray::number(requests)
                      + "\nclient=" + realIp(headerLines) + "\nforwarded=" + forwarded(headerLines)
                      + "\nbody=" + toUrlSafeBase64(body);
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: "
           + QByteArray::number(text.size()) + "\r\n\r\n" + text;
}

// A worker's rows are announced through the plug-in.
HttpPluginWorker *VirtoTestHttpPlugin::getNewWorker(QObject *parent)
{
    auto *worker = new TestHttpWorker(parent);
    connect(worker, &TestHttpWorker::recordCreated, this, &VirtoTestHttpPlugin::recordCreated);
    return worker;
}

HttpPluginWorker *VirtoTestHttpPlugin::getWorker()
{
    if (!worker) {
        worker = new TestHttpWorker(this);
        connect(worker, &TestHttpWorker::recordCreated, this, &VirtoTestHttpPlugin::recordCreated);
    }
    return worker;
}
