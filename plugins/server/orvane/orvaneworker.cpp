/*
 * Owns the reader and the writer of the import inside the plug-in's thread. `start()` creates
 * both, sets up their databases and starts the poll timer; from then on the reader's signal drives
 * the writer.
 */
#include "orvaneworker.h"

#include "importer.h"
#include "quenloclient.h"

#include <QThread>
#include <QtDebug>

OrvaneWorker::OrvaneWorker(int intervalMs, quint8 level, QObject *parent)
    : QObject(parent), interval(intervalMs), debugLevel(level)
{
    qRegisterMetaType<QList<QVariantHash>>("QList<QVariantHash>");
}

// Both pointers are null before `start()` and after `stop()`, which `delete` accepts.
OrvaneWorker::~OrvaneWorker()
{
    delete reader;
    delete writer;
}

void OrvaneWorker::start()
{
    if (debugLevel)
        qDebug("OrvaneWorker::start() in thread: %p", static_cast<void *>(QThread::currentThread()));
    // Made here and not in the constructor, which runs in the caller's thread: a timer and a
    // database connection must be used in the thread that created them.
    reader = new QuenloClient;
    writer = new Importer;
    // Both objects live in this thread, so the connection is direct: `writeDB` has returned before
    // the reader's `emit` does, and two batches never overlap.
    connect(reader, &QuenloClient::sendData, writer, &Importer::writeDB);
    writer->setDebugLevel(debugLevel);
    reader->setDebugLevel(debugLevel);
    reader->initDB();
    // A failure does not end the start, since the reader tries to connect again at each poll that
    // finds the database closed.
    if (reader->dbConnect())
        qDebug("OrvaneWorker *QUENLODB Connected*");
    else
        qWarning("OrvaneWorker !!! QUENLODB NOT Connected !!!");
    writer->initDB();
    reader->startPoll(interval);
}

void OrvaneWorker::stop()
{
    if (debugLevel)
        qDebug("OrvaneWorker::stop()");
    if (reader) {
        reader->stopPoll();
        reader->dbDisconnect();
        reader->deleteLater();
        reader = nullptr;
    }
    if (writer) {
        writer->dbDisconnect();
        writer->deleteLater();
        writer = nullptr;
    }
}

void OrvaneWorker::pause()
{
    if (debugLevel)
        qDebug("OrvaneWorker::pause()");
    // Only the timer stops; the connection stays open for `resume()`.
    if (reader)
        reader->stopPoll();
}

void OrvaneWorker::resume()
{
    if (debugLevel)
        qDebug("OrvaneWorker::resume()");
    if (reader)
        reader->startPoll(interval);
}
