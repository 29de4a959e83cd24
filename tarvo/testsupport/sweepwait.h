#pragma once

// A wait for a condition that wakes as soon as an event arrives.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>

namespace ControlSweep {

// Runs the event loop until `done` holds, at most `timeoutMs`; true when it held. Between two looks
// it sleeps until the next event, at most 10 ms: QTest::qWaitFor sleeps its 10 ms whatever arrives,
// which costs a sweep of a thousand triggers minutes of waiting for work that has long ended. The
// wake-up timer is no single-shot timer of the dispatcher's, so that a wait for the deferred work
// (WindowTest::deferredWorkDone) does not see itself.
// `idle`, when given, runs each time the events are processed and `done` does not hold yet; when it
// returns true (it started something) the wait looks again at once.
template <typename Done, typename Idle>
bool waitFor(Done done, int timeoutMs, Idle idle);

template <typename Done>
bool waitFor(Done done, int timeoutMs = 5000)
{
    return waitFor(done, timeoutMs, [] { return false; });
}

template <typename Done, typename Idle>
bool waitFor(Done done, int timeoutMs, Idle idle)
{
    // (no event processed when it already holds: that could undo it)
    if (done())
        return true;
    QDeadlineTimer deadline(timeoutMs, Qt::PreciseTimer);
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (done())
            return true;
        if (idle())
            continue;
        const qint64 remaining = deadline.remainingTime();
        if (remaining <= 0)
            break;
        wake.start(int(qMin<qint64>(10, remaining)));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        wake.stop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (done())
            return true;
    } while (!deadline.hasExpired());
    return done();
}

} // namespace ControlSweep
