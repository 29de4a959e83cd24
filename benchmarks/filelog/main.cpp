// Lines per second through FileLog as the desktop program configures it (flushed by a timer),
// with a flush per line, and from four threads at once; with rotation at the default size.
#include "filelog.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <sys/resource.h>

// User plus system time of the whole process, summed over its threads, so with four writers the
// difference can exceed the elapsed time.
static double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

static void run(const char *label, bool flushOnWrite, int threads, int linesPerThread)
{
    // Declared before the log so that it outlives it; the directory and its files are removed on
    // return, after they have been counted.
    QTemporaryDir dir;
    QElapsedTimer timer;
    double cpu = 0;
    {
        // The inner block destroys the log before the clocks are read, so its closing counts in
        // the figures.
        FileLog log(dir.filePath(QStringLiteral("tarvo-debug.log")), flushOnWrite, 3000, 0);
        log.setMsgFormat(QStringLiteral("{timestamp} {msg}"));
        log.setTimestampFormat(QStringLiteral("yyMMdd-hhmmss"));
        const QString msg = QStringLiteral("KalvetRepository::saveAttenRecords - uid: 1234 day: "
                                           "1700000000 fond: 27000 entry: 25200 leave: 55800");
        timer.start();
        cpu = cpuSeconds();
        QList<QThread *> workers;
        for (int t = 0; t < threads; ++t) {
            workers << QThread::create([&log, &msg, linesPerThread] {
                for (int i = 0; i < linesPerThread; ++i) {
                    log.write(msg);
                    // No event loop runs here to fire a timer. The flush also happens at i = 0:
                    // 400000 lines give 80 flushes, and four threads of 100000 give 20 each.
                    if (i % 5000 == 0)
                        log.flushFile(false); // what the flush timer does every 3 s
                }
            });
            workers.last()->start();
        }
        // The workers hold references to log and msg, and a running QThread must not be deleted,
        // so each is waited for first.
        for (QThread *w : workers) {
            w->wait();
            delete w;
        }
        log.flushFile(true);
    }
    const double secs = timer.nsecsElapsed() / 1e9;
    cpu = cpuSeconds() - cpu;
    const int total = threads * linesPerThread;
    // More than one file means the log rotated during the run.
    const int files = int(QDir(dir.path()).entryList(QDir::Files).size());
    printf("%-28s %8d lines  %7.3f s  %10.0f lines/s  %5.2f CPU s  %d file(s)\n", label, total, secs,
           total / secs, cpu, files);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    run("timer flush, 1 thread", false, 1, 400000);
    run("timer flush, 4 threads", false, 4, 100000);
    run("flush on write, 1 thread", true, 1, 100000);
    return 0;
}
