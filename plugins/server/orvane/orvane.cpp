/*
 * Runs the import as a service plug-in: it reads the poll interval from virto.ini and keeps an
 * `OrvaneWorker` busy in a thread of its own. The constructor only reads the setting; `start()`
 * makes the worker, and the thread's `started` signal sets it going. `pause()` and `resume()`
 * reach it as signals queued to its thread, so they take effect between polls and not inside one.
 * `stop()` waits a limited time for the thread, and the destructor waits again before the thread
 * object goes.
 */
#include "orvane.h"

#include "datadirhelper.h"
#include "orvaneworker.h"
#include "servicestop.h"

#include <QDeadlineTimer>
#include <QLocale>
#include <QSettings>
#include <QtDebug>

Orvane::Orvane(QObject *parent) : QObject(parent)
{
    QSettings ini(DataDirHelper::getDataDir(true) + QStringLiteral("/virto.ini"), QSettings::IniFormat);
    interval = intervalFromSetting(ini.value(QStringLiteral("Quenlo/interval"), 60));
    qDebug() << "Orvane interval =" << interval;
}

Orvane::~Orvane()
{
    // A running QThread is never destroyed (Qt ends the process for it): the thread gets what is
    // left of the service's stop, and one still running then ends with the process.
    thread.requestInterruption();
    thread.quit();
    // `wait()` returns true at once for a thread that was never started.
    if (!thread.wait(QDeadlineTimer(ServiceStop::remainingMs()))) {
        qCritical("Orvane: the worker thread did not end");
        if (!ServiceStop::endNow())
            thread.wait();
    }
}

quint32 Orvane::intervalFromSetting(const QVariant &seconds)
{
    // Widened before multiplying, as 4294967295 s times 1000 does not fit 32 bits. The cap
    // 0x7fffffff keeps the later cast to int in `start()` positive.
    const quint64 ms = quint64(seconds.toUInt()) * 1000;
    return ms == 0 ? kMinimumIntervalMs : quint32(qMin<quint64>(ms, 0x7fffffff));
}

QString Orvane::getVersion() const
{
    return QStringLiteral(ORVANE_VERSION);
}

QMap<QString, QString> Orvane::getVerInfo() const
{
    QMap<QString, QString> info;
    info.insert(QStringLiteral("VER"), getVersion());
    info.insert(QStringLiteral("ostrelType"), QStringLiteral("PLG.Orvane"));
    // `__DATE__` pads a one-digit day with a second blank; `simplified()` removes it so that the
    // pattern's single "d" matches.
    const QDateTime built = QLocale(QLocale::English, QLocale::UnitedStates)
                                .toDateTime(QString::fromLatin1(__DATE__ " " __TIME__).simplified(),
                                            QStringLiteral("MMM d yyyy hh:mm:ss"));
    if (built.isValid())
        info.insert(QStringLiteral("BUILD"), built.toString(QStringLiteral("yyMMddhhmm")));
    info.insert(QStringLiteral("TARVODB"), QStringLiteral("20.03.05"));
    return info;
}

bool Orvane::start()
{
    if (debugLevel)
        qDebug("Orvane::start()");
    // No parent, because Qt does not move an object that has one to another thread.
    auto *worker = new OrvaneWorker(int(interval), quint8(debugLevel));
    worker->moveToThread(&thread);
    connect(&thread, &QThread::started, worker, &OrvaneWorker::start);
    // The thread still carries out this deletion while it finishes, so the worker's destructor
    // runs there too.
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(this, &Orvane::sigPause, worker, &OrvaneWorker::pause);
    connect(this, &Orvane::sigResume, worker, &OrvaneWorker::resume);
    thread.start();
    // True says that the thread runs, not that a database could be opened.
    return thread.isRunning();
}

void Orvane::stop()
{
    if (debugLevel)
        qDebug("Orvane::stop()");
    if (thread.isRunning()) {
        // A batch being written ends at its next passage, its position stored (a batch takes
        // longer than the wait).
        thread.requestInterruption();
        thread.quit();
        thread.wait(5000);
    }
}

void Orvane::pause()
{
    if (debugLevel)
        qDebug("Orvane::pause()");
    emit sigPause();
}

void Orvane::resume()
{
    if (debugLevel)
        qDebug("Orvane::resume()");
    emit sigResume();
}
