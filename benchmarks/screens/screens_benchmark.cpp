// The main window on a generated company of 1,000 people (default) with last month and this
// month calculated by the calculation plug-in: each main screen opened from the home screen and
// left for it again, a tour from screen to screen, and a change of month on the closure screen.
// Each action is timed from the click until the screen stops changing and the event loop answers
// again (no delivery of 1 ms or more, no layout and no repaint for 400 ms), and printed beside
// the time the database client library spent on the statements the action ran, measured in the
// same run (every call that waits for the server is timed), and the longest the event loop was
// blocked. Then each screen is left idle for 2 s: the program's CPU and the window's repaints.
//
//   TARVO_TEST_DB_ENV=/tmp/tarvo-bench/server.env screens_benchmark [people=1000] [rounds=5] [--trace] [--sql]
// (offscreen unless QT_QPA_PLATFORM says otherwise; in the server's zone unless TZ says otherwise)
// --trace lists every action's work as it was delivered, --sql its statements of 5 ms or more.

#include "../common/benchargs.h"
#include "../common/benchcalculation.h"
#include "../common/benchcompany.h"
#include "currentadmin.h"
#include "kalvetloader.h"
#include "schemasetup.h"
#include "screens.h"
#include "shellconfig.h"
#include "tarvowindow.h"
#include "testdatabase.h"
#include "timehelpers.h"
#include "uiservices.h"
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <dlfcn.h>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

// The client library's calls that wait for the server, timed where the program makes them: the
// executable defines them (it exports its symbols) and hands each on to the library.
std::atomic<qint64> sqlNanos{0};
std::atomic<int> sqlStatements{0};
thread_local int sqlDepth = 0;

qint64 monotonicNanos()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

template<typename F>
F clientCall(const char *name)
{
    void *library = dlopen("libmariadb.so.3", RTLD_NOW | RTLD_NOLOAD);
    if (!library)
        library = dlopen("libmariadb.so.3", RTLD_NOW);
    void *f = library ? dlsym(library, name) : nullptr;
    if (!f) {
        std::fprintf(stderr, "no %s in the database client library\n", name);
        std::abort();
    }
    return reinterpret_cast<F>(f);
}

// With --sql, the statements of 5 ms or more are listed with their time (a prepared one by the
// text it was prepared from).
bool sqlTracing = false;
std::mutex sqlTraceLock;
std::map<const void *, std::string> preparedTexts;
std::vector<std::string> slowStatements;

// Times the outermost call of a thread (the library calls itself through these names too).
struct SqlCall
{
    explicit SqlCall(bool statement, const char *text = nullptr, unsigned long length = 0, const void *stmt = nullptr)
        : start(sqlDepth++ == 0 ? monotonicNanos() : 0), m_stmt(stmt)
    {
        if (start && statement)
            ++sqlStatements;
        if (start && sqlTracing && text)
            m_text.assign(text, std::min<unsigned long>(length, 160));
    }
    ~SqlCall()
    {
        if (--sqlDepth != 0)
            return;
        const qint64 took = monotonicNanos() - start;
        sqlNanos += took;
        if (!sqlTracing)
            return;
        const std::lock_guard<std::mutex> lock(sqlTraceLock);
        if (m_stmt && !m_text.empty())
            preparedTexts[m_stmt] = m_text;
        const std::string &text = m_text.empty() && m_stmt ? preparedTexts[m_stmt] : m_text;
        if (took >= 5000000)
            slowStatements.push_back(std::to_string(took / 1000000) + " ms  " + text);
    }
    const qint64 start;
    const void *m_stmt;
    std::string m_text;
};

} // namespace

extern "C" {
int mysql_real_query(void *mysql, const char *query, unsigned long length)
{
    static const auto f = clientCall<int (*)(void *, const char *, unsigned long)>("mysql_real_query");
    const SqlCall call(true, query, length);
    return f(mysql, query, length);
}
int mysql_query(void *mysql, const char *query)
{
    static const auto f = clientCall<int (*)(void *, const char *)>("mysql_query");
    const SqlCall call(true, query, qstrlen(query));
    return f(mysql, query);
}
void *mysql_store_result(void *mysql)
{
    static const auto f = clientCall<void *(*)(void *)>("mysql_store_result");
    const SqlCall call(false);
    return f(mysql);
}
int mysql_next_result(void *mysql)
{
    static const auto f = clientCall<int (*)(void *)>("mysql_next_result");
    const SqlCall call(false);
    return f(mysql);
}
int mysql_stmt_prepare(void *stmt, const char *query, unsigned long length)
{
    static const auto f = clientCall<int (*)(void *, const char *, unsigned long)>("mysql_stmt_prepare");
    const SqlCall call(false, query, length, stmt);
    return f(stmt, query, length);
}
int mysql_stmt_execute(void *stmt)
{
    static const auto f = clientCall<int (*)(void *)>("mysql_stmt_execute");
    const SqlCall call(true, nullptr, 0, stmt);
    return f(stmt);
}
int mysql_stmt_store_result(void *stmt)
{
    static const auto f = clientCall<int (*)(void *)>("mysql_stmt_store_result");
    const SqlCall call(false, nullptr, 0, stmt);
    return f(stmt);
}
char mysql_stmt_reset(void *stmt)
{
    static const auto f = clientCall<char (*)(void *)>("mysql_stmt_reset");
    const SqlCall call(false);
    return f(stmt);
}
}

namespace {

// Every event the GUI thread's loop delivers, with its time: work is a delivery of 1 ms or
// more, a layout or a repaint.
class WatchedApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool watching = false;
    qint64 since = 0;      // the click
    qint64 lastWork = 0;   // end of the last work, from the click
    qint64 longest = 0;    // the longest delivery
    int repaints = 0;
    QObject *ownTimer = nullptr;
    bool tracing = false;
    QStringList trace;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!watching || m_depth > 0 || receiver == ownTimer || QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        ++m_depth;
        // (the receiver may be gone after the delivery)
        const QString what = tracing ? QStringLiteral("%1 %2").arg(QLatin1String(receiver->metaObject()->className()),
                                                                   receiver->objectName())
                                     : QString();
        const qint64 start = monotonicNanos();
        const bool done = QApplication::notify(receiver, event);
        const qint64 end = monotonicNanos();
        --m_depth;
        const QEvent::Type type = event->type();
        const bool repaint = type == QEvent::UpdateRequest || type == QEvent::Paint;
        repaints += repaint;
        const bool work = end - start >= 1000000 || repaint || type == QEvent::LayoutRequest;
        if (work)
            lastWork = end - since;
        if (work || (tracing && (type == QEvent::Timer || type == QEvent::MetaCall))) {
            if (tracing)
                trace << QStringLiteral("    %1 ms  %2 ms  %3 event %4")
                             .arg((start - since) / 1e6, 7, 'f', 1)
                             .arg((end - start) / 1e6, 6, 'f', 1)
                             .arg(what)
                             .arg(int(type));
        }
        longest = std::max(longest, end - start);
        return done;
    }

private:
    int m_depth = 0;
};

struct Figure
{
    double usableMs = 0, longestMs = 0, sqlMs = 0;
    int statements = 0;
    bool quiet = true;
};

QByteArray machineLoad()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').value(0) : QByteArray("?");
}

double processCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// Runs `action` as a click, in the window's event loop, and the loop until the window has been
// quiet for 400 ms (at most 4 s).
Figure timed(WatchedApplication &app, const std::function<void()> &action)
{
    constexpr qint64 quiet = 400000000, most = 4000000000;
    // The window's own enabling of its sidebar a second after a switch is past before a click.
    static qint64 lastClick = 0;
    if (const qint64 wait = lastClick + 1100000000 - monotonicNanos(); wait > 0) {
        QEventLoop pause;
        QTimer::singleShot(int(wait / 1000000), &pause, &QEventLoop::quit);
        pause.exec();
    }
    QEventLoop loop;
    QTimer check;
    check.setInterval(10);
    app.ownTimer = &check;
    const qint64 sql = sqlNanos, statements = sqlStatements;
    qint64 now = 0;
    QObject::connect(&check, &QTimer::timeout, &loop, [&]() {
        now = monotonicNanos() - app.since;
        if (now - app.lastWork >= quiet || now >= most)
            loop.quit();
    });
    QTimer::singleShot(0, &loop, action);
    app.trace.clear();
    {
        const std::lock_guard<std::mutex> lock(sqlTraceLock);
        slowStatements.clear();
    }
    app.since = lastClick = monotonicNanos();
    app.lastWork = 0;
    app.longest = 0;
    app.watching = true;
    check.start();
    loop.exec();
    app.watching = false;
    Figure f;
    f.usableMs = app.lastWork / 1e6;
    f.longestMs = app.longest / 1e6;
    f.sqlMs = (sqlNanos - sql) / 1e6;
    f.statements = int(sqlStatements - statements);
    f.quiet = now < most;
    return f;
}

// This month's working days up to yesterday as last month's: an arrival about 8:00 and a leave
// about 16:30.
void passagesOfThisMonth(QSqlDatabase &db, int people)
{
    const QDate today = QDate::currentDate();
    QStringList rows;
    const auto flush = [&]() {
        if (!rows.isEmpty())
            BenchCompany::run(db, QStringLiteral("INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES ")
                                      + rows.join(QLatin1Char(',')));
        rows.clear();
    };
    db.transaction();
    for (int uid = 1; uid <= people; ++uid) {
        for (QDate d(today.year(), today.month(), 1); d < today; d = d.addDays(1)) {
            if (d.dayOfWeek() > 5)
                continue;
            const qint64 m = BenchCompany::midnight(d);
            rows << QStringLiteral("(%1, 1, 1, %2, 0)").arg(uid).arg(m + 8 * 3600 - 300 + uid % 600)
                 << QStringLiteral("(%1, 1, 0, %2, 0)").arg(uid).arg(m + 16 * 3600 + 1800 + uid % 600);
        }
        if (rows.size() >= 2000)
            flush();
    }
    flush();
    db.commit();
}

} // namespace

// Idle: each screen settled, then 2 s without input.
void idleFigures(WatchedApplication &app, GUIStates home,
                 const std::vector<std::pair<GUIStates, const char *>> &screens,
                 const std::function<void(GUIStates)> &settle, const std::function<QByteArray(GUIStates)> &name)
{
    std::printf("idle for 2 s after settling (the program's CPU, of one core; the window's repaints):\n");
    std::vector<GUIStates> idle{home};
    for (const auto &screen : screens)
        idle.push_back(screen.first);
    for (GUIStates s : idle) {
        settle(s);
        app.repaints = 0;
        app.ownTimer = nullptr;
        app.since = monotonicNanos();
        app.watching = true;
        const double cpu = processCpuMs();
        QElapsedTimer idleTimer;
        idleTimer.start();
        QEventLoop loop;
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        app.watching = false;
        const double used = processCpuMs() - cpu;
        std::printf("  %-18s %5.1f %%  %4d repaints\n", name(s).constData(), 100.0 * used / idleTimer.elapsed(),
                    app.repaints);
    }
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The workstation in the server's zone (the window refuses a clock that differs from it).
    if (qEnvironmentVariableIsEmpty("TZ")) {
        const QString zone = TestDb::readEnvFile(qEnvironmentVariable("TARVO_TEST_DB_ENV")).value(QStringLiteral("TARVO_DB_TZ"));
        if (!zone.isEmpty()) {
            qputenv("TZ", zone.toUtf8());
            tzset();
        }
    }
    if (qEnvironmentVariableIsEmpty("TARVO_PLUGIN_DIR"))
        qputenv("TARVO_PLUGIN_DIR", TARVO_BENCH_PLUGIN_DIR);
    WatchedApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    app.tracing = args.removeAll(QStringLiteral("--trace")) > 0;
    sqlTracing = args.removeAll(QStringLiteral("--sql")) > 0;
    const int people = args.size() > 0 ? BenchArgs::positive(qPrintable(args.at(0))) : 1000;
    const int rounds = args.size() > 1 ? BenchArgs::positive(qPrintable(args.at(1))) : 5;
    if (people < 0 || rounds < 0)
        return BenchArgs::usage(argv[0], "[people] [rounds] [--trace] [--sql]");
    if (!BenchArgs::haveDatabase(argv[0]))
        return 69;
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    // A text cursor blinking in a field would repaint the window for ever.
    QApplication::setCursorFlashTime(0);
    QTemporaryDir data;
    WindowTest::useDataDirectory(data.path());

    QSqlDatabase db = TestDb::create(QStringLiteral("screens_bench"));
    QString error;
    if (!db.isOpen() || !SchemaSetup::createCurrent(db, &error)) {
        std::fprintf(stderr, "no database: %s %s\n", qPrintable(TestDb::lastError()), qPrintable(error));
        return 1;
    }
    const QDate prev = QDate::currentDate().addMonths(-1);
    const QDate month(prev.year(), prev.month(), 1);
    QElapsedTimer timer;
    timer.start();
    QSqlQuery version(db);
    version.exec(QStringLiteral("SELECT value FROM vars WHERE name = 'ver_db'"));
    const QString schemaVersion = version.next() ? version.value(0).toString() : QString();
    BenchCompany::create(db, people, month);
    // (the company's version is the calculation's least; the window wants its own schema's)
    BenchCompany::run(db, "UPDATE vars SET value = ? WHERE name = 'ver_db'", {schemaVersion});
    BenchCompany::equip(db, people);
    passagesOfThisMonth(db, people);
    const double seeded = timer.elapsed() / 1000.0;
    timer.restart();
    IKalvetPlugin *plugin = KalvetLoader::loadPlugin();
    if (!plugin) {
        std::fprintf(stderr, "the calculation plug-in is missing (TARVO_PLUGIN_DIR=%s)\n",
                     qPrintable(qEnvironmentVariable("TARVO_PLUGIN_DIR")));
        return 1;
    }
    // Last month's and this month's passages into the attendance tables, as the calculation writes them.
    BenchCalculation::calculateAll(plugin, db);
    std::printf("company: %d people, %lld passages, %lld days, %lld person-months; seeded in %.1f s, calculated in "
                "%.1f s; load %s\n",
                people, BenchCompany::scalar(db, "SELECT COUNT(*) FROM inters_data"),
                BenchCompany::scalar(db, "SELECT COUNT(*) FROM atten"),
                BenchCompany::scalar(db, "SELECT COUNT(*) FROM atten_month"), seeded, timer.elapsed() / 1000.0,
                machineLoad().constData());
    std::fflush(stdout);

    if (!WindowTest::writeIni(data.path(), TestDb::databaseName(QStringLiteral("screens_bench")))) {
        std::fprintf(stderr, "cannot write tarvo.ini\n");
        return 1;
    }
    registerScreens();
    // Message boxes are answered at once (and listed at the end).
    RecordingUiServices answers;
    TarvoWindow window(QStringLiteral("sk"));
    WindowTest::prepare(&window);
    if (!WindowTest::start(&window)) {
        std::fprintf(stderr, "the window did not start: %s\n", qPrintable(window.lastStatusMessage()));
        for (const auto &m : answers.messages)
            std::fprintf(stderr, "message box: %s\n", qPrintable(m.text));
        return 1;
    }
    window.resize(1400, 900);
    // A click on a screen's entry. The window enables its sidebar again a second after the
    // switch; here it is enabled just after it, so that its repaint is not taken for the screen's
    // when the screen takes longer than 600 ms.
    const auto click = [&window](GUIStates state) {
        return [&window, state]() {
            if (QAction *a = window.screenAction(state))
                a->trigger();
            else
                window.setGuiState(state);
            QTimer::singleShot(0, &window, &TarvoWindow::setSidebarEnabled);
        };
    };
    const auto monthBack = [&window]() {
        if (auto *combo = window.centralWidget()->findChild<QComboBox *>(QStringLiteral("comboMonth")))
            combo->setCurrentIndex(combo->currentIndex() == 0 && combo->count() > 1 ? 1 : 0);
    };
    const std::vector<std::pair<GUIStates, const char *>> screens{
        {GuiEmployees, "employees"}, {GuiMonthlyOverview, "monthly overview"}, {GuiClosure, "closure"},
        {GuiPlanning, "planning"},   {GuiSettings, "settings"}};
    const auto name = [&screens](GUIStates s) -> QByteArray {
        for (const auto &screen : screens)
            if (screen.first == s)
                return screen.second;
        return "home";
    };

    // One round: from home to each screen and back, a tour from screen to screen, a change of
    // month on the closure screen. The first round warms the caches and is not counted.
    std::map<QByteArray, std::vector<Figure>> figures;
    std::vector<QByteArray> order;
    const auto record = [&](const QByteArray &what, const Figure &f, bool counted) {
        if (!app.trace.isEmpty() && counted)
            std::printf("%s: %.0f ms\n%s\n", what.constData(), f.usableMs, qPrintable(app.trace.join(QLatin1Char('\n'))));
        app.trace.clear();
        if (sqlTracing && counted) {
            const std::lock_guard<std::mutex> lock(sqlTraceLock);
            std::printf("%s: SQL %.1f ms\n", what.constData(), f.sqlMs);
            for (const std::string &line : slowStatements)
                std::printf("    %s\n", line.c_str());
        }
        slowStatements.clear();
        if (!counted)
            return;
        if (!figures.count(what))
            order.push_back(what);
        figures[what].push_back(f);
    };
    timed(app, click(GuiHome));
    for (int round = 0; round <= rounds; ++round) {
        const bool counted = round > 0;
        for (const auto &screen : screens) {
            record("home → " + name(screen.first), timed(app, click(screen.first)), counted);
            if (screen.first == GuiClosure)
                record("closure: change of month", timed(app, monthBack), counted);
            record(name(screen.first) + " → home", timed(app, click(GuiHome)), counted);
        }
        GUIStates from = GuiHome;
        for (const auto &screen : screens) {
            if (from != GuiHome)
                record(name(from) + " → " + screen.second, timed(app, click(screen.first)), counted);
            else
                timed(app, click(screen.first));
            from = screen.first;
        }
        record(name(from) + " → " + name(screens.front().first), timed(app, click(screens.front().first)), counted);
        timed(app, click(GuiHome));
        std::fprintf(stderr, "round %d of %d done\n", round, rounds);
    }

    std::printf("%-38s %10s %10s %12s %10s %11s\n", "action (median of the rounds)", "usable ms", "worst ms",
                "longest wait", "SQL ms", "statements");
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    for (const QByteArray &what : order) {
        const std::vector<Figure> &all = figures[what];
        std::vector<double> usable, longest, sql, statements;
        bool quiet = true;
        for (const Figure &f : all) {
            usable.push_back(f.usableMs);
            longest.push_back(f.longestMs);
            sql.push_back(f.sqlMs);
            statements.push_back(f.statements);
            quiet = quiet && f.quiet;
        }
        std::printf("%-40s %8.0f%s %10.0f %12.0f %10.1f %11.0f\n", what.constData(), median(usable), quiet ? " " : "+",
                    *std::max_element(usable.begin(), usable.end()), median(longest), median(sql), median(statements));
    }
    std::printf("(+: the screen was still changing 4 s after the click)\n");

    idleFigures(app, GuiHome, screens, [&](GUIStates st) { timed(app, click(st)); },
                [&](GUIStates st) { return name(st); });
    std::printf("load %s\n", machineLoad().constData());
    for (const auto &m : answers.messages)
        std::printf("message box: %s\n", qPrintable(m.text));
    window.setGuiState(GuiHome);
    QCoreApplication::processEvents();
    return 0;
}
