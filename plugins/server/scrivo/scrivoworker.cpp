/*
 * Runs the monthly and the daily report once a minute on one database connection. start() opens
 * the connection, starts the timer and creates the reports; each tick then lets every report
 * decide for itself whether it is due.
 */
#include "scrivoworker.h"

#include "dailyattenreport.h"
#include "monthlyattenreport.h"

#include <QCoreApplication>
#include <QtDebug>

ScrivoWorker::ScrivoWorker(const QSqlDatabase &database, QObject *parent, ConnectionUse use)
    : QObject(parent), timer(new QTimer(this)), source(database), connectionUse(use)
{
    // The object's address in hex keeps the names of two workers on the same source apart.
    name = QStringLiteral("%1.Scrivo.%2.w%3").arg(database.databaseName(), database.connectionName()).arg(quintptr(this), 0, 16);
}

ScrivoWorker::~ScrivoWorker()
{
    // The reports hold copies of `db`, so they must go before the connection is removed below. A
    // connection used as given is left alone.
    qDeleteAll(reports);
    reports.clear();
    if (connectionUse == CloneInItsThread && db.isValid() && QCoreApplication::instance()) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
}

bool ScrivoWorker::start()
{
    qInfo("ScrivoWorker - start()");
    if (connectionUse == UseAsGiven) {
        db = source;
    } else {
        // Connections belong to the thread that makes them: this one is made where the worker runs.
        db = QSqlDatabase::cloneDatabase(source, name);
    }
    db.open();
    timer->setInterval(60000);
    connect(timer, &QTimer::timeout, this, &ScrivoWorker::activateReports, Qt::UniqueConnection);
    timer->start();
    qDebug() << "ScrivoWorker initialized, db: " << db.hostName() << " is open: " << (db.isOpen() ? "true" : "false");
    reports << new MonthlyAttenReport(db, this) << new DailyAttenReport(db, this);
    return !reports.isEmpty();
}

void ScrivoWorker::activateReports()
{
    qInfo("ScrivoWorker - activateReports()");
    // Tries again at each tick, so a database that was down at the start can still be served
    // later.
    if (!db.isOpen())
        db.open();
    for (ReportBase *r : qAsConst(reports))
        r->doWork();
}

void ScrivoWorker::stop()
{
    qInfo("ScrivoWorker - stop()");
}

void ScrivoWorker::pause()
{
    qInfo("ScrivoWorker - pause()");
}

void ScrivoWorker::resume()
{
    qInfo("ScrivoWorker - resume()");
}
