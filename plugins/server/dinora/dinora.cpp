/*
 * Decides how many catering order workers run, and in which threads. start() either makes one
 * DinoraWorker in the caller's thread or, on an info database, sets the timer by which
 * checkSchemas() walks the tenant tokens and gives a tenant with send times its own worker and
 * thread. The workers and workerThreads lists grow together there and are emptied together in
 * endThreads(), which both stop() and the destructor call. The database manager, and for the
 * single worker the database, must be set before start().
 */
#include "dinora.h"

#include "dbmanager.h"
#include "dinoraworker.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <QtDebug>

Dinora::Dinora(QObject *parent) : QObject(parent), checkTimer(new QTimer(this))
{
}

Dinora::~Dinora()
{
    // After a stop() the lists are already empty and this does nothing.
    endThreads();
}

QString Dinora::getVersion() const
{
    return QStringLiteral(DINORA_VERSION);
}

QMap<QString, QString> Dinora::getVerInfo() const
{
    QMap<QString, QString> info;
    info.insert(QStringLiteral("VER"), getVersion());
    info.insert(QStringLiteral("ostrelType"), QStringLiteral("PLG.Dinora"));
    // The compiler pads a one-digit day with a blank, which simplified() removes to suit the
    // single d; the fixed English locale reads the month name whatever the system language. "Mar
    // 5 2020 14:07:09" gives BUILD 2003051407.
    const QDateTime built = QLocale(QLocale::English, QLocale::UnitedStates)
                                .toDateTime(QString::fromLatin1(__DATE__ " " __TIME__).simplified(),
                                            QStringLiteral("MMM d yyyy hh:mm:ss"));
    if (built.isValid())
        info.insert(QStringLiteral("BUILD"), built.toString(QStringLiteral("yyMMddhhmm")));
    info.insert(QStringLiteral("TARVODB"), QStringLiteral("20.03.05"));
    return info;
}

void Dinora::setDatabase(const QSqlDatabase &db)
{
    // Qt replaces a connection whose name is used again, so the clone gets a suffix of its own.
    const QString name = QStringLiteral("%1.Dinora").arg(db.connectionName());
    if (debugLevel)
        qDebug("Dinora::setDatabase('%s') connection name: '%s'", qPrintable(db.databaseName()), qPrintable(name));
    database = QSqlDatabase::cloneDatabase(db, name);
}

bool Dinora::start()
{
    if (debugLevel)
        qDebug("Startting Dinora..");
    if (!dbManager) {
        qCritical("!!! Dinora: Database manager not initialized !!!");
        return false;
    }
    if (dbManager->isInfoDB()) {
        qInfo("Dinora - is info db: %s", "YES");
        QTimer::singleShot(1000, this, &Dinora::checkSchemas);
        // UniqueConnection keeps a start() after a stop() from connecting the timer twice, which
        // would double each check.
        connect(checkTimer, &QTimer::timeout, this, &Dinora::handleTimer, Qt::UniqueConnection);
        checkTimer->start(3600000);
        return true;
    }
    qInfo("Dinora - is info db: %s", "NO");
    // The worker stays in this thread: start() is called directly and its cycles run in this
    // thread's event loop.
    singleWorker = new DinoraWorker(database, this);
    singleWorker->start();
    return true;
}

void Dinora::handleTimer()
{
    qDebug("~~~ Dinora::handleTimer() ### for periodically starting checkSchemas() ~~~");
    checkSchemas();
}

void Dinora::checkSchemas()
{
    if (debugLevel)
        qDebug("Dinora::checkSchemas()");
    const quint32 total = dbManager->tokensCount(true);
    if (total == 0)
        return;
    quint32 checked = 0;
    // Tokens come in pages of 1000: 2500 of them are read at offsets 0, 1000 and 2000. An empty
    // page ends the loop when fewer tokens arrive than were counted.
    for (uint offset = 0; checked < total; offset += 1000) {
        const QStringList tokens = dbManager->loadTokens(1000, offset);
        if (tokens.isEmpty())
            break;
        checked += tokens.size();
        for (const QString &token : tokens) {
            // A tenant keeps the worker it has; one that gets its first send times later is picked
            // up by a later check.
            if (workers.contains(token))
                continue;
            QSqlDatabase tenant = dbManager->getDatabase(token);
            if (!tenant.isValid())
                continue;
            // Tested on a clone of this thread's connection; the worker makes its own in its thread.
            const QString cloneName = QStringLiteral("%1.Dinora.%2").arg(tenant.connectionName(), tenant.databaseName());
            bool hasTimes = false;
            {
                // The inner block ends this handle before removeDatabase(), which must not find
                // the connection in use.
                QSqlDatabase clone = QSqlDatabase::cloneDatabase(tenant, cloneName);
                hasTimes = checkCatering(clone);
            }
            QSqlDatabase::removeDatabase(cloneName);
            if (!hasTimes)
                continue;
            DinoraWorker *worker = createWorker(tenant);
            if (!worker)
                continue;
            auto *thread = new QThread;
            thread->setObjectName(QStringLiteral("Dinora_%1").arg(workerThreads.size() + 1));
            worker->moveToThread(thread);
            // The worker already belongs to the new thread, so start() opens its connection there;
            // after finished the worker is deleted and its destructor closes that connection.
            connect(thread, &QThread::started, worker, &DinoraWorker::start);
            connect(thread, &QThread::finished, worker, &QObject::deleteLater);
            workers.insert(token, worker);
            workerThreads << thread;
            thread->start(QThread::LowPriority);
        }
    }
    if (debugLevel)
        qInfo("Dinora::checkSchemas() - active workers: %i / %u schemas checked (total enabled schemas: %u)",
              int(workers.size()), checked, total);
}

bool Dinora::checkCatering(QSqlDatabase &db)
{
    if (debugLevel)
        qDebug("Dinora::checkCatering(%s)", qPrintable(db.connectionName()));
    if (!db.open()) {
        qWarning().noquote() << QStringLiteral("Dinora::checkCatering(%1) - can not open database! SQL ERROR: ").arg(db.connectionName())
                   << db.lastError().text();
        return false;
    }
    bool result = false;
    {
        // The query ends with this block, before close(). A failed query counts as no send times.
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT COUNT(*) FROM cat_promailsdelay")))
            result = q.next() && q.value(0).toUInt() != 0;
        else
            qCritical().noquote() << QStringLiteral("Dinora::checkCatering(%1) - SQL ERROR:").arg(db.connectionName()) << q.lastError().text();
    }
    db.close();
    return result;
}

DinoraWorker *Dinora::createWorker(QSqlDatabase db)
{
    if (debugLevel)
        qDebug("Dinora::createWorker(%s)", qPrintable(db.connectionName()));
    // No parent is given, because moveToThread() refuses an object that has one.
    return new DinoraWorker(db);
}

// Tenant workers live in their own threads: they are reached through their event loops.
void Dinora::toWorkers(const char *slot)
{
    // A queued call waits until the worker's current cycle is over, so a pause does not cut an
    // order short.
    for (DinoraWorker *w : qAsConst(workers))
        QMetaObject::invokeMethod(w, slot, Qt::QueuedConnection);
}

void Dinora::stop()
{
    if (debugLevel)
        qDebug("Stopping Dinora..");
    checkTimer->stop();
    if (singleWorker) {
        // deleteLater() acts only when the event loop runs again; the pause keeps the timer from
        // starting another cycle until then.
        singleWorker->pause();
        singleWorker->deleteLater();
        singleWorker = nullptr;
    }
    endThreads();
}

void Dinora::pause()
{
    if (debugLevel)
        qDebug("Pausing Dinora..");
    checkTimer->stop();
    if (singleWorker)
        singleWorker->pause();
    toWorkers("pause");
}

void Dinora::resume()
{
    if (debugLevel)
        qDebug("Resuming Dinora..");
    if (dbManager && dbManager->isInfoDB())
        checkTimer->start(3600000);
    if (singleWorker)
        singleWorker->resume();
    toWorkers("resume");
}

// Threads are asked to end and get 5 s together to finish their cycle. A thread still busy
// then (a database call that does not return) would hold the service's stop without end: it is
// terminated, at most 2 s more. Its order was never committed, so the server rolls it back and
// the order stays unsent for the next run. A thread that survives even that is left, not deleted
// (deleting a running thread ends the process).
void Dinora::endThreads()
{
    // All threads are asked before the first wait, so they finish side by side: one that takes 3 s
    // leaves 2 s of the shared deadline for the rest.
    for (QThread *t : qAsConst(workerThreads))
        t->quit();
    QDeadlineTimer cycle(5000);
    for (QThread *t : qAsConst(workerThreads))
        if (!t->wait(cycle)) {
            qWarning("Dinora: thread %s did not end within 5 s, terminated", qPrintable(t->objectName()));
            t->terminate();
        }
    QDeadlineTimer terminated(2000);
    for (QThread *t : qAsConst(workerThreads)) {
        if (t->wait(terminated))
            delete t;
        else
            qCritical("Dinora: thread %s could not be ended", qPrintable(t->objectName()));
    }
    // With the tokens gone too, a later checkSchemas() makes new workers for these tenants.
    workerThreads.clear();
    workers.clear();
}
