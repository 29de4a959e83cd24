// The home dashboard on the 1,000-person company of the database benchmarks, with last month
// calculated into `atten` (a tenth of the days unclosed or to check), five terminals and the
// passages of last month and today. Times the full refresh the main window and the panels run
// (passages, terminals, requests, day issues with counts) from the ask until the rows are shown,
// offscreen, and prints it beside a reference measured in the same run: one full scan of the
// passages. The rows are read in the loader's thread; the longest the window's event loop
// waited during a refresh is printed as well. Opening the screen (a new form, its set-up and
// first load, as every return to the home screen does) is timed the same way.
//
//   TARVO_TEST_DB_ENV=/tmp/tarvo-bench/server.env dashboard_benchmark [people=1000] [rounds=10]
//       [--screenshot FILE.png] [--slowest]
// --slowest lists the longest event deliveries of the window during the refreshes.

#include "../common/benchargs.h"
#include "../common/benchcompany.h"
#include "currentadmin.h"
#include "dayissuesmodel.h"
#include "entrancesqlmodel.h"
#include "formdashboard.h"
#include "schemasetup.h"
#include "termsonlinemodel.h"
#include "testdatabase.h"
#include "timehelpers.h"
#include "ui_formdashboard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTableView>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <random>

using BenchCompany::midnight;
using BenchCompany::run;

namespace {

// The faces of the company (names, terminals, today's arrivals) and last month's days as the
// calculation would have left them.
void seedDashboard(QSqlDatabase &db, int people, const QDate &month)
{
    BenchCompany::equip(db, people);
    std::mt19937 rng(20261217);
    std::uniform_int_distribution<int> chance(0, 99);
    db.transaction();
    // Days go in as multi-row statements of numbers (the same rows as one at a time).
    const QString dayInsert = QStringLiteral(
        "INSERT INTO atten (uid, date, month, ok, entry, `leave`, total, checked, man, `lock`, shift, diff, note, "
        "freeDay, fond, flags) VALUES ");
    QStringList dayRows;
    const auto flushDays = [&]() {
        if (!dayRows.isEmpty())
            run(db, dayInsert + dayRows.join(QLatin1Char(',')));
        dayRows.clear();
    };
    const auto number = [](bool null, qint64 v) { return null ? QStringLiteral("NULL") : QString::number(v); };
    const int monthKey = month.year() * 100 + month.month();
    for (int uid = 1; uid <= people; ++uid) {
        for (QDate d = month; d.month() == month.month(); d = d.addDays(1)) {
            const qint64 m = midnight(d);
            const bool free = d.dayOfWeek() > 5;
            const int roll = chance(rng);
            // 4 % absent, 3 % missing a leave, 3 % to check, the rest closed.
            const int ok = free ? 1 : roll < 7 ? 0 : roll < 10 ? 2 : 1;
            const bool absent = !free && roll < 4;
            dayRows << QStringLiteral("(%1, %2, %3, %4, %5, %6, %7, 0, 0, 0, 1, %8, '', %9, %10, 0)")
                           .arg(uid)
                           .arg(m)
                           .arg(monthKey)
                           .arg(ok)
                           .arg(number(free || absent, m + 8 * 3600), number(free || absent || roll < 7, m + 16 * 3600 + 1800))
                           .arg(free || absent ? 0 : 28800)
                           .arg(ok == 1 ? 0 : -1800)
                           .arg(free ? 1 : 0)
                           .arg(free ? 0 : 28800);
        }
        if (dayRows.size() >= 1000)
            flushDays();
    }
    flushDays();
    db.commit();
}

// The machine's load average of the last minute, printed beside the figures.
QByteArray machineLoad()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').value(0) : QByteArray("?");
}

// With --slowest, every event the window's loop delivers is timed while a refresh runs: the
// longest deliveries name what keeps the loop waiting.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;
    struct Delivery
    {
        double ms;
        QByteArray what;
    };
    bool timing = false;
    std::vector<Delivery> slowest;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!timing || m_depth > 0 || QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        ++m_depth;
        QElapsedTimer t;
        t.start();
        const QByteArray className = receiver->metaObject()->className();
        const QByteArray name = receiver->objectName().toUtf8();
        const int type = int(event->type());
        const bool done = QApplication::notify(receiver, event);
        --m_depth;
        const double ms = t.nsecsElapsed() / 1e6;
        if (ms >= 2.0)
            slowest.push_back({ms, className + '/' + name + " event " + QByteArray::number(type)});
        return done;
    }

private:
    int m_depth = 0;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString screenshot;
    const bool listSlowest = args.removeAll(QStringLiteral("--slowest")) > 0;
    const int shotAt = args.indexOf(QStringLiteral("--screenshot"));
    if (shotAt >= 0) {
        if (shotAt + 1 >= args.size())
            return BenchArgs::usage(argv[0], "[people] [rounds] [--screenshot FILE.png] [--slowest]");
        screenshot = args.at(shotAt + 1);
        args.remove(shotAt, 2);
    }
    const int people = args.size() > 0 ? BenchArgs::positive(qPrintable(args.at(0))) : 1000;
    const int rounds = args.size() > 1 ? BenchArgs::positive(qPrintable(args.at(1))) : 10;
    if (people < 0 || rounds < 0)
        return BenchArgs::usage(argv[0], "[people] [rounds] [--screenshot FILE.png] [--slowest]");
    if (!BenchArgs::haveDatabase(argv[0]))
        return 69;
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    QCoreApplication::setOrganizationName(QStringLiteral("tarvo-bench"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QDir::tempPath() + QStringLiteral("/dashboard_bench"));
    QSettings().clear();

    QSqlDatabase db = TestDb::create(QStringLiteral("dashboard_bench"));
    QString error;
    if (!db.isOpen() || !SchemaSetup::createCurrent(db, &error)) {
        std::fprintf(stderr, "no database: %s %s\n", qPrintable(TestDb::lastError()), qPrintable(error));
        return 1;
    }
    const QDate prev = QDate::currentDate().addMonths(-1);
    const QDate month(prev.year(), prev.month(), 1);
    QElapsedTimer timer;
    timer.start();
    BenchCompany::create(db, people, month);
    seedDashboard(db, people, month);
    std::printf("company: %d people, %lld passages, %lld days, seeded in %.1f s; load %s\n", people,
                BenchCompany::scalar(db, "SELECT COUNT(*) FROM inters_data"),
                BenchCompany::scalar(db, "SELECT COUNT(*) FROM atten"), timer.elapsed() / 1000.0,
                machineLoad().constData());
    std::fflush(stdout);

    curAdminId = 1;
    curAdmin.aid = 1;
    curAdmin.status = 2;
    curAdmin.name = QStringLiteral("Administrátor");
    loadAdminPeopleIds();

    // The window's event loop: a timer ticking as often as it can, its longest gap.
    QElapsedTimer sinceTick;
    double longestGap = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&]() {
        longestGap = std::max(longestGap, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });

    // Opening: the form made, set up and shown until its first load (every panel and the
    // choices) is on the screen.
    const auto open = [](FormDashboard *form) {
        bool refreshed = false;
        QObject::connect(form, &FormDashboard::dataRefreshed, form, [&refreshed]() { refreshed = true; });
        form->resize(1531, 921);
        form->show();
        form->init();
        while (!refreshed || form->isLoading())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    };
    {
        FormDashboard warm(QVariantMap(), nullptr, nullptr); // warms the server's caches
        open(&warm);
    }
    std::vector<double> openTimes;
    std::vector<double> openGaps;
    for (int i = 0; i < rounds; ++i) {
        timer.restart();
        longestGap = 0;
        sinceTick.start();
        ticker.start();
        auto *opened = new FormDashboard(QVariantMap(), nullptr, nullptr);
        open(opened);
        ticker.stop();
        openTimes.push_back(timer.nsecsElapsed() / 1e6);
        openGaps.push_back(longestGap);
        delete opened;
    }

    FormDashboard form(QVariantMap(), nullptr, nullptr);
    open(&form);
    const auto shown = [&form]() {
        do
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
        while (form.isLoading());
    };

    // One full refresh: the automatic refresh after a change (terminals, requests, passage
    // watch, passages and presence), and the day issues with their counts, until shown.
    const auto fullRefresh = [&]() {
        run(db, "UPDATE vars SET value = value + 1 WHERE name = 'lastEntranceTime'");
        form.Refresh();
        form.refreshDayIssues(true);
        shown();
    };
    fullRefresh(); // warms the server's caches
    std::vector<double> times;
    std::vector<double> gaps;
    for (int i = 0; i < rounds; ++i) {
        timer.restart();
        longestGap = 0;
        sinceTick.start();
        ticker.start();
        app.timing = listSlowest;
        fullRefresh();
        app.timing = false;
        ticker.stop();
        times.push_back(timer.nsecsElapsed() / 1e6);
        gaps.push_back(longestGap);
    }
    // Each panel alone (median of the rounds), from the ask until shown.
    const std::pair<const char *, std::function<void()>> panels[] = {
        {"terminals", [&]() { form.refreshTerms(); }},
        {"requests", [&]() { form.refreshRequests(); }},
        {"passages", [&]() { form.refreshEntrances(); }},
        {"presence", [&]() { form.refreshPresent(); }},
        {"day issues with counts", [&]() { form.refreshDayIssues(true); }},
    };
    QStringList partTimes;
    for (const auto &panel : panels) {
        std::vector<double> t;
        for (int i = 0; i < rounds; ++i) {
            timer.restart();
            panel.second();
            shown();
            t.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::sort(t.begin(), t.end());
        partTimes << QStringLiteral("%1 %2 ms").arg(QLatin1String(panel.first)).arg(t[t.size() / 2], 0, 'f', 1);
    }
    std::vector<double> reference;
    for (int i = 0; i < rounds; ++i) {
        timer.restart();
        BenchCompany::scalar(db, "SELECT COUNT(*) + SUM(`date` % 7) FROM inters_data");
        reference.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::sort(gaps.begin(), gaps.end());
    std::sort(reference.begin(), reference.end());
    const double median = times[times.size() / 2];
    const double refMedian = reference[reference.size() / 2];
    std::printf("rows: %d passages, %d day issues (%d unclosed / %d to check), %d terminals\n",
                form.entranceModel()->rowCount(), form.dayIssuesModel()->rowCount(),
                form.dayIssuesModel()->unclosedCount(), form.dayIssuesModel()->toCheckCount(),
                form.termsModel()->rowCount());
    std::printf("full refresh: median %.1f ms, best %.1f ms, worst %.1f ms over %d rounds\n", median, times.front(),
                times.back(), rounds);
    std::printf("panels alone: %s\n", qPrintable(partTimes.join(QStringLiteral(", "))));
    std::printf("longest wait of the window's event loop during a refresh: median %.1f ms, worst %.1f ms\n",
                gaps[gaps.size() / 2], gaps.back());
    std::sort(openTimes.begin(), openTimes.end());
    std::sort(openGaps.begin(), openGaps.end());
    std::printf("opening until shown: median %.1f ms, best %.1f ms, worst %.1f ms; longest wait of the window's "
                "event loop while opening: median %.1f ms, worst %.1f ms\n",
                openTimes[openTimes.size() / 2], openTimes.front(), openTimes.back(), openGaps[openGaps.size() / 2],
                openGaps.back());
    std::printf("reference (full scan of the passages): median %.1f ms; ratio %.1f; load %s\n", refMedian,
                refMedian > 0 ? median / refMedian : 0.0, machineLoad().constData());

    if (listSlowest) {
        std::sort(app.slowest.begin(), app.slowest.end(),
                  [](const TimedApplication::Delivery &a, const TimedApplication::Delivery &b) { return a.ms > b.ms; });
        std::printf("slowest deliveries during the refreshes:\n");
        for (size_t i = 0; i < app.slowest.size() && i < 25; ++i)
            std::printf("  %6.1f ms  %s\n", app.slowest[i].ms, app.slowest[i].what.constData());
    }

    if (!screenshot.isEmpty()) {
        form.form()->tabWidget->setCurrentIndex(0);
        QCoreApplication::processEvents();
        if (!form.grab().save(screenshot)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(screenshot));
            return 1;
        }
        std::printf("screenshot: %s\n", qPrintable(screenshot));
    }
    return 0;
}
