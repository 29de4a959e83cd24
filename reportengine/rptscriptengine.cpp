/*
 * Runs report formulas and hook functions as ECMAScript under a time limit. The constructor
 * installs the global helper functions, which forward to a native RptScriptFunctions object. Both
 * evaluateScript and callFunction go through guarded, which arms a process-wide watchdog, runs the
 * script, disarms the watchdog and turns an interruption or a throw into a logged result. The
 * watchdog thread is shared by all engines and touches an engine only while that engine has an
 * armed entry.
 */
#include "rptscriptengine.h"

#include "numbertowords.h"
#include "rptengine.h"

#include <QColor>
#include <QDebug>
#include <QJSValueIterator>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace {

// Atomic because one thread may change the limit while another evaluates. The deadline is fixed
// when an evaluation is armed, so a change affects only later ones.
std::atomic<int> g_timeLimit{5000};

// One thread that interrupts evaluations running past their deadline.
class ScriptWatchdog
{
public:
    // Created on first use and destroyed at program exit, where the destructor ends the thread.
    static ScriptWatchdog &instance()
    {
        static ScriptWatchdog dog;
        return dog;
    }

    quint64 arm(QJSEngine *engine, int ms)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Started by the first evaluation and under the lock, so two engines arming at once cannot
        // create two threads.
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
        // A fresh id per evaluation keeps nested runs on the same engine apart.
        const quint64 id = ++m_next;
        m_entries[id] = Entry{engine, Clock::now() + std::chrono::milliseconds(ms), false};
        // The thread may be sleeping towards a later deadline. With 5000 ms pending, a new 100 ms
        // entry is noticed in time only if the thread wakes and computes its wait again.
        m_cv.notify_all();
        return id;
    }

    // Returns true when the evaluation was interrupted.
    bool disarm(quint64 id)
    {
        // run() sets the interrupt under this same lock, so once the entry is gone the watchdog
        // can no longer touch the engine on behalf of this evaluation.
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_entries.find(id);
        if (it == m_entries.end())
            return false;
        const bool fired = it->second.fired;
        m_entries.erase(it);
        return fired;
    }

    ~ScriptWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
            m_cv.notify_all();
        }
        // Joined after the lock is released: the thread needs the mutex to return from its wait
        // and see m_stop.
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    using Clock = std::chrono::steady_clock;
    // A fired entry stays in the map until disarm collects it, which is how the evaluation learns
    // that it was stopped. The engine is not owned.
    struct Entry
    {
        QJSEngine *engine;
        Clock::time_point deadline;
        bool fired;
    };

    // Holds the lock except while waiting. Each pass interrupts the overdue entries and finds the
    // earliest deadline still pending. With deadlines 100 ms and 300 ms ahead it sleeps 100 ms,
    // fires the first, then sleeps for the remaining 200 ms.
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stop) {
            auto next = Clock::time_point::max();
            const auto now = Clock::now();
            for (auto &e : m_entries) {
                if (e.second.fired)
                    continue;
                if (e.second.deadline <= now) {
                    e.second.fired = true;
                    // QJSEngine allows this call from another thread while the script is running.
                    e.second.engine->setInterrupted(true);
                } else if (e.second.deadline < next) {
                    next = e.second.deadline;
                }
            }
            // The maximum means that nothing is pending, so only arm or the destructor ends the
            // wait. disarm does not notify; the thread may wake for an entry already removed and
            // then simply scans again.
            if (next == Clock::time_point::max())
                m_cv.wait(lock);
            else
                m_cv.wait_until(lock, next);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::map<quint64, Entry> m_entries;
    std::thread m_thread;
    quint64 m_next = 0;
    bool m_stop = false;
};

// Goes through the text form, so the number 12.5 and the string "12.5" read alike. Undefined or
// text that is not a number becomes 0.
double numberArg(const QJSValue &v)
{
    bool ok = false;
    double d = v.toString().toDouble(&ok);
    return ok ? d : 0.0;
}

// Drops the fraction towards zero, so -2.7 gives -2. The limit of 2.0e9 lies below the largest
// int, 2147483647, because converting a double outside the int range is undefined; such values,
// infinities and NaN give 0.
int wholePart(double d)
{
    if (!std::isfinite(d) || std::fabs(d) > 2.0e9)
        return 0;
    return int(std::trunc(d));
}

} // namespace

RptScriptFunctions::RptScriptFunctions(QJSEngine *engine, RptEngine *report)
    : QObject(engine)
    , m_engine(engine)
    , m_report(report)
{
}

QJSValue RptScriptFunctions::sum(const QJSValue &kind, const QJSValue &name)
{
    if (!m_report)
        return QJSValue(0);
    // The group level and the in-group flag are not arguments of SUM but global script variables,
    // so they must be set before the formula runs. When undefined they count as 0 and false.
    const QJSValue g = m_engine->globalObject();
    const QJSValue levelValue = g.property(QStringLiteral("groupLevel"));
    const int level = levelValue.isUndefined() ? 0 : levelValue.toInt();
    const bool showInGroup = g.property(QStringLiteral("showInGroup")).toBool();
    const QVariant v = m_report->aggregate(kind.toInt(), name.toString(), level, showInGroup);
    // An integer total stays an integer for the script; other types are handed over as double.
    if (v.typeId() == QMetaType::Int)
        return QJSValue(v.toInt());
    return QJSValue(v.toDouble());
}

QString RptScriptFunctions::replace(const QString &text, const QString &before, const QString &after)
{
    QString s = text;
    return s.replace(before, after, Qt::CaseSensitive);
}

QString RptScriptFunctions::toUpper(const QString &text) { return text.toUpper(); }
QString RptScriptFunctions::toLower(const QString &text) { return text.toLower(); }

QString RptScriptFunctions::numberToWords(const QJSValue &language, const QJSValue &number)
{
    // A missing language becomes an empty code instead of the text "undefined".
    const QString code = language.isUndefined() ? QString() : language.toString();
    return ::numberToWords(numberArg(number), code);
}

int RptScriptFunctions::frac(const QJSValue &x)
{
    const double d = numberArg(x);
    // Yields the hundredths as a whole number. 12.34 leaves slightly less than 0.34, so truncating
    // alone would give 33; the added 0.5 makes it 34.
    return int((d - std::floor(d)) * 100 + 0.5);
}

int RptScriptFunctions::floor(const QJSValue &x) { return wholePart(std::floor(numberArg(x))); }
int RptScriptFunctions::ceil(const QJSValue &x) { return wholePart(std::ceil(numberArg(x))); }

int RptScriptFunctions::round(const QJSValue &x)
{
    const double d = numberArg(x);
    if (d >= 0)
        return wholePart(d + 0.5);
    const int w = wholePart(d - 1);
    return w + wholePart(d - w + 0.5);
}

QString RptScriptFunctions::debug(const QString &text)
{
    qDebug().noquote() << text;
    // The empty result lets a debug call stand inside a text formula without adding to it.
    return QString();
}

QJSValue RptScriptFunctions::color(const QJSValue &r, const QJSValue &g, const QJSValue &b)
{
    // Channels are clamped, so 300 becomes 255 and -5 becomes 0; QColor would be invalid with
    // values outside the range.
    return m_engine->toScriptValue(QColor(qBound(0, r.toInt(), 255), qBound(0, g.toInt(), 255),
                                          qBound(0, b.toInt(), 255), 255));
}

// The helper is a child of this engine and is deleted with it. It receives a null report when the
// parent is not an RptEngine, and sum then returns 0.
RptScriptEngine::RptScriptEngine(QObject *parent)
    : QJSEngine(parent)
    , m_functions(new RptScriptFunctions(this, qobject_cast<RptEngine *>(parent)))
{
    QJSValue helper = newQObject(m_functions);
    // The outer function keeps the helper in a closure, so scripts see plain global functions and
    // not the helper itself. String() lets text functions accept numbers and other values.
    const QJSValue defs = evaluate(QStringLiteral(
        "(function(g, h) {"
        " g.SUM = function(k, n) { return h.sum(k, n); };"
        " g.Replace = function(t, b, a) { return h.replace(String(t), String(b), String(a)); };"
        " g.ToUpper = function(t) { return h.toUpper(String(t)); };"
        " g.ToLower = function(t) { return h.toLower(String(t)); };"
        " g.NumberToWords = function(l, n) { return h.numberToWords(l, n); };"
        " g.Frac = function(x) { return h.frac(x); };"
        " g.Floor = function(x) { return h.floor(x); };"
        " g.Ceil = function(x) { return h.ceil(x); };"
        " g.Round = function(x) { return h.round(x); };"
        " g.debug = function(t) { return h.debug(String(t)); };"
        " g.QColor = function(r, gr, b) { return h.color(r, gr, b); };"
        "})"));
    defs.call({globalObject(), helper});
    m_tryCall = evaluate(QStringLiteral(
        "(function(f, a) { try { return [false, f.apply(null, a)]; } catch (e) { return [true, e]; } })"));
    if (auto *report = qobject_cast<RptEngine *>(parent))
        registerObject(report, QStringLiteral("RptEngine"));
    else if (parent && !parent->objectName().isEmpty())
        registerObject(parent, parent->objectName());
}

RptScriptEngine::~RptScriptEngine() = default;

void RptScriptEngine::setTimeLimit(int milliseconds)
{
    // At least 1 ms, so 0 or a negative value does not switch the limit off.
    g_timeLimit = qMax(1, milliseconds);
}

int RptScriptEngine::timeLimit()
{
    return g_timeLimit;
}

void RptScriptEngine::registerObject(QObject *object, const QString &name)
{
    if (!object)
        return;
    const QString key = name.isEmpty() ? object->objectName() : name;
    if (key.isEmpty())
        return;
    // Without this the script's garbage collector could delete a parentless object that the
    // program still uses. Registering under a name already taken replaces the earlier global.
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    globalObject().setProperty(key, newQObject(object));
}

QJSValue RptScriptEngine::guarded(const std::function<QJSValue(bool *thrown)> &run, const QString &formula)
{
    const quint64 id = ScriptWatchdog::instance().arm(this, g_timeLimit);
    bool thrown = false;
    QJSValue result = run(&thrown);
    // Disarmed before the flags are examined, so the watchdog cannot set the interrupt again after
    // it is cleared below.
    const bool interrupted = ScriptWatchdog::instance().disarm(id);
    if (interrupted || isInterrupted()) {
        // The flag stays set until cleared and would stop the next evaluation as well. A pending
        // error is taken out for the same reason, so that it is not reported against a later
        // formula.
        setInterrupted(false);
        if (hasError())
            catchError();
        result = newErrorObject(QJSValue::GenericError,
                                QStringLiteral("expression interrupted after %1 ms").arg(int(g_timeLimit)));
        thrown = true;
    } else if (hasError()) {
        result = catchError();
        thrown = true;
    }
    if (thrown) {
        qDebug().noquote() << "formulaStr: " + formula;
        qDebug().noquote() << QStringLiteral("uncaught exception at line %1: %2")
                                  .arg(result.property(QStringLiteral("lineNumber")).toInt())
                                  .arg(result.toString());
    }
    return result;
}

QJSValue RptScriptEngine::evaluateScript(const QString &formula)
{
    return guarded(
        [&](bool *thrown) {
            QStringList trace;
            // The stack trace is filled only by an uncaught exception, which tells "throw 5" from
            // a formula whose value is 5.
            const QJSValue value = evaluate(formula, QString(), 1, &trace);
            *thrown = !trace.isEmpty();
            return value;
        },
        formula);
}

QJSValue RptScriptEngine::callFunction(const QString &name, const QJSValueList &args, bool *called)
{
    QJSValue fn = globalObject().property(name);
    // Lets the caller tell a missing hook from one that ran and returned undefined.
    if (called)
        *called = fn.isCallable();
    if (!fn.isCallable())
        return QJSValue();
    return guarded(
        [&](bool *thrown) {
            // apply in the wrapper function expects the arguments as one script array.
            QJSValue list = newArray(uint(args.size()));
            for (int i = 0; i < args.size(); ++i)
                list.setProperty(quint32(i), args.at(i));
            const QJSValue pair = m_tryCall.call({fn, list});
            if (!pair.isArray())
                return pair; // interrupted: the watchdog's error follows
            *thrown = pair.property(0).toBool();
            return pair.property(1);
        },
        name);
}
