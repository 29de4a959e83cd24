/*
 * Names the web's paths, creates the WebWorkers that serve them and runs a timer that has the
 * plug-in's own worker set the terminal. getNewWorker makes a worker for the given parent on each
 * call, while getWorker makes one on first use and keeps it. Both kinds get cloudWord, and their
 * recordCreated is passed on as the plug-in's signal.
 */
#include "web.h"

#include "dbmanager.h"
#include "webworker.h"

#include <QDateTime>
#include <QDebug>
#include <QLocale>

WEB::WEB(QObject *parent) : QObject(parent)
{
    // 120000 ms are two minutes; the constructor makes no check itself, so the first one comes
    // after that time.
    terminalTimer.setInterval(120000);
    connect(&terminalTimer, &QTimer::timeout, this, &WEB::checkTerminal);
    terminalTimer.start();
}

WEB::~WEB() = default;

QStringList WEB::paths() const
{
    return {QStringLiteral("/"), QStringLiteral("/tarvo"), QStringLiteral("/favicon.ico"),
            QStringLiteral("/%1").arg(cloudWord)};
}

// Bounds a request's body before it is read: an unbounded body was held in memory whole.
qint64 WEB::maxBodySize(const QString &path) const
{
    // A tenant's pages lie under /<cloudWord>/<name>.
    QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // "/cdb/firma/tarvo/attendance/write/check" has six parts; without the first two it equals the
    // plain path. Otherwise a tenant's photo would fall under the 1 MiB bound of a form instead of
    // 8 MiB.
    if (parts.size() >= 2 && parts.at(0) == cloudWord)
        parts = parts.mid(2);
    const bool clockIn = parts.size() == 4 && parts.at(0).compare(QLatin1String("tarvo"), Qt::CaseInsensitive) == 0
                         && parts.at(1) == QLatin1String("attendance") && parts.at(2) == QLatin1String("write")
                         && parts.at(3) == QLatin1String("check");
    return clockIn ? photoBodySize : formBodySize;
}

QString WEB::getVersion() const
{
    return WebWorker::version();
}

HttpPluginWorker *WEB::getNewWorker(QObject *parent)
{
    // A worker's rows are announced through the plug-in, as those of its own worker are.
    auto *w = new WebWorker(parent);
    w->cloudWord = cloudWord;
    connect(w, &WebWorker::recordCreated, this, &WEB::recordCreated);
    return w;
}

HttpPluginWorker *WEB::getWorker()
{
    if (!worker) {
        worker = new WebWorker(this);
        worker->cloudWord = cloudWord;
        connect(worker, &WebWorker::recordCreated, this, &WEB::recordCreated);
    }
    return worker;
}

QMap<QString, QString> WEB::getVerInfo() const
{
    QMap<QString, QString> info;
    info.insert(QStringLiteral("VER"), getVersion());
    info.insert(QStringLiteral("ostrelType"), QStringLiteral("PLG.WB"));
    // __DATE__ pads a one-digit day with a second space, which simplified() removes. Its month
    // names are English, so the system's locale could fail to read them.
    const QDateTime built = QLocale(QLocale::English, QLocale::UnitedStates)
                                .toDateTime(QString::fromLatin1(__DATE__ " " __TIME__).simplified(),
                                            QStringLiteral("MMM d yyyy hh:mm:ss"));
    if (built.isValid())
        info.insert(QStringLiteral("BUILD"), built.toString(QStringLiteral("yyMMddhhmm")));
    info.insert(QStringLiteral("TARVODB"), QStringLiteral("20.11.26"));
    return info;
}

void WEB::checkTerminal()
{
    // The timer may fire before anyone asked for the worker.
    if (!worker)
        getWorker();
    if (!worker) {
        qWarning("WEB::checkTerminal(): not valid worker - terminal not set!");
        return;
    }
    // Without a usable database this round is skipped; the timer goes on and tries again.
    DBManager *manager = worker->databaseManager();
    if (!manager || manager->isInfoDB())
        return;
    worker->dbSetTerminal();
}
