/*
 * Starts the report workers in one of two ways, chosen in start(). On an info database a timer
 * calls checkSchemas(), which pages through the tenant tokens and gives each tenant with a
 * switched-on report a worker in a thread of its own. Otherwise a single worker runs on the
 * central database in this object's thread. `workers` remembers the tokens already served, so
 * repeated checks only add new ones, and endThreads() shuts the threads down.
 */
#include "scrivo.h"

#include "dbmanager.h"
#include "scrivoworker.h"

#include <QDateTime>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

Scrivo::Scrivo(QObject *parent) : QObject(parent), timer(new QTimer(this))
{
}

// The threads have no parent, so they have to be ended here; destroying this object would not stop
// them.
Scrivo::~Scrivo()
{
    endThreads();
}

QString Scrivo::getVersion() const
{
    return QStringLiteral(SCRIVO_VERSION);
}

QMap<QString, QString> Scrivo::getVerInfo() const
{
    QMap<QString, QString> info;
    info.insert(QStringLiteral("VER"), getVersion());
    info.insert(QStringLiteral("ostrelType"), QStringLiteral("PLG.Scrivo"));
    // __DATE__ pads a one-digit day with a space, and simplified() reduces the gap to one so that
    // "d" matches. The month names are English, hence the fixed locale. "Mar  5 2024 14:07:09"
    // becomes "2403051407".
    const QDateTime built = QLocale(QLocale::English, QLocale::UnitedStates)
                                .toDateTime(QString::fromLatin1(__DATE__ " " __TIME__).simplified(),
                                            QStringLiteral("MMM d yyyy hh:mm:ss"));
    if (built.isValid())
        info.insert(QStringLiteral("BUILD"), built.toString(QStringLiteral("yyMMddhhmm")));
    info.insert(QStringLiteral("TARVODB"), QStringLiteral("20.03.17"));
    return info;
}

bool Scrivo::start()
{
    qInfo("Scrivo - START");
    // In milliseconds: one hour.
    checkInterval = 3600000;
    if (!dbManager) {
        qCritical("!!! Scrivo: Database manager not initialized !!!");
        return false;
    }
    if (dbManager->isInfoDB()) {
        qInfo("Scrivo - is info db: %s", "YES");
        // The first check comes a second after the start; without it the workers would wait for
        // the timer's first full interval.
        QTimer::singleShot(1000, this, &Scrivo::checkSchemas);
        connect(timer, &QTimer::timeout, this, &Scrivo::handleTimer, Qt::UniqueConnection);
        timer->start(checkInterval);
        return true;
    }
    qInfo("Scrivo - is info db: %s", "NO");
    // This worker stays in the current thread, so it may use the given connection directly; as a
    // child it is deleted with this object.
    single = new ScrivoWorker(dbManager->getTarvoDB(), this, ScrivoWorker::UseAsGiven);
    single->start();
    return true;
}

void Scrivo::handleTimer()
{
    if (debugLevel)
        qDebug("~~~ Scrivo::handleTimer() ### for periodically starting checkSchemas() ~~~");
    checkSchemas();
}

void Scrivo::checkSchemas()
{
    if (debugLevel)
        qDebug("Scrivo::checkSchemas()");
    const quint32 total = dbManager->tokensCount(true);
    if (total == 0)
        return;
    quint32 seen = 0;
    // Ends on an empty page too (tenants switched off meanwhile, a failed read).
    for (uint offset = 0; seen < total; offset += 1000) {
        // Reads up to 1000 tokens at a time: 2500 tokens take the offsets 0, 1000 and 2000, after
        // which `seen` reaches the total.
        const QStringList page = dbManager->loadTokens(1000, offset);
        if (page.isEmpty())
            break;
        seen += page.size();
        for (const QString &token : page) {
            // A tenant with a worker is not checked again. Its reports read their "enabled"
            // setting themselves at each run, so a report switched off later stays silent although
            // the worker remains.
            if (workers.contains(token))
                continue;
            QSqlDatabase tenant = dbManager->getDatabase(token);
            if (!tenant.isValid())
                continue;
            // The check runs on a clone of this thread; the worker makes its own in its thread.
            const QString cloneName = QStringLiteral("%1.Scrivo.%2").arg(tenant.databaseName(), tenant.connectionName());
            bool on = false;
            {
                QSqlDatabase clone = QSqlDatabase::cloneDatabase(tenant, cloneName);
                on = checkScrivo(clone);
            }
            // Qt requires that no QSqlDatabase object still uses the connection when it is
            // removed; the inner block exists so that `clone` is gone by now.
            QSqlDatabase::removeDatabase(cloneName);
            if (!on)
                continue;
            ScrivoWorker *worker = createWorker(tenant);
            if (!worker)
                continue;
            auto *thread = new QThread;
            thread->setObjectName(QStringLiteral("Scrivo_%1").arg(threads.size() + 1));
            // Possible only because the worker has no parent. Its timer is a child and moves
            // along.
            worker->moveToThread(thread);
            // The worker now lives in the new thread, so start() runs there and makes its
            // connection there. Both connections are made before the thread starts, so that
            // `started` is not missed.
            connect(thread, &QThread::started, worker, &ScrivoWorker::start);
            // Deletes the worker when its thread ends, so nothing else may delete it.
            connect(thread, &QThread::finished, worker, &QObject::deleteLater);
            workers.insert(token, worker);
            threads << thread;
            thread->start(QThread::LowPriority);
        }
    }
    if (debugLevel)
        qInfo("Scrivo::checkSchemas() - active workers: %i / %u schemas checked (total enabled schemas: %u)",
              int(workers.size()), seen, total);
}

// True when at least one of the two reports is switched on. A database that cannot be opened or
// read gives false; its token then gets no worker and is looked at again at the next check.
bool Scrivo::checkScrivo(QSqlDatabase &db)
{
    if (debugLevel)
        qDebug("Scrivo::checkScrivo(%s)", qPrintable(db.connectionName()));
    if (!db.open()) {
        qWarning().noquote() << QStringLiteral("Scrivo::checkScrivo(%1) - can not open database! SQL ERROR: ").arg(db.connectionName())
                   << db.lastError().text();
        return false;
    }
    bool result = false;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT name, value FROM vars WHERE name LIKE 'scrivo.%'"))) {
        qCritical().noquote() << QStringLiteral("Scrivo::checkScrivo(%1) - SQL ERROR:").arg(db.connectionName()) << q.lastError().text();
    } else {
        while (q.next()) {
            const QString name = q.value(0).toString();
            if ((name == QLatin1String("scrivo.DailyAtten.enabled") || name == QLatin1String("scrivo.MonthlyAtten.enabled"))
                && QString::fromUtf8(q.value(1).toByteArray()).trimmed().toInt() == 1)
                result = true;
        }
    }
    q.finish();
    db.close();
    return result;
}

ScrivoWorker *Scrivo::createWorker(QSqlDatabase db)
{
    if (debugLevel)
        qDebug("Scrivo::createWorker(%s)", qPrintable(db.connectionName()));
    return new ScrivoWorker(db);
}

// quit() ends the event loop only after a running report has returned, hence the wait of up to 10
// s per thread. A thread that is still running is not deleted, because destroying a running
// QThread aborts the program.
void Scrivo::endThreads()
{
    for (QThread *t : qAsConst(threads)) {
        t->quit();
        if (t->wait(10000))
            t->deleteLater();
        else
            qWarning("Scrivo: thread %s did not end", qPrintable(t->objectName()));
    }
    threads.clear();
}

void Scrivo::stop()
{
    qInfo("Scrivo - STOP");
    timer->stop();
    endThreads();
}

// Halts only the search for new tenants; workers already started keep their own timers.
void Scrivo::pause()
{
    qInfo("Scrivo - PAUSE");
    timer->stop();
}

void Scrivo::resume()
{
    qInfo("Scrivo - RESUME");
    // The interval starts anew, so the next check is a full hour away.
    timer->start(checkInterval);
}
