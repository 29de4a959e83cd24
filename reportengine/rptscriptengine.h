#pragma once

#include <QJSEngine>
#include <QJSValue>
#include <QSet>

class RptEngine;

// Native helpers behind the report's global script functions.
class RptScriptFunctions : public QObject
{
    Q_OBJECT
public:
    explicit RptScriptFunctions(QJSEngine *engine, RptEngine *report);

    Q_INVOKABLE QJSValue sum(const QJSValue &kind, const QJSValue &name);
    Q_INVOKABLE QString replace(const QString &text, const QString &before, const QString &after);
    Q_INVOKABLE QString toUpper(const QString &text);
    Q_INVOKABLE QString toLower(const QString &text);
    Q_INVOKABLE QString numberToWords(const QJSValue &language, const QJSValue &number);
    Q_INVOKABLE int frac(const QJSValue &x);
    Q_INVOKABLE int floor(const QJSValue &x);
    Q_INVOKABLE int ceil(const QJSValue &x);
    Q_INVOKABLE int round(const QJSValue &x);
    Q_INVOKABLE QString debug(const QString &text);
    Q_INVOKABLE QJSValue color(const QJSValue &r, const QJSValue &g, const QJSValue &b);

private:
    QJSEngine *m_engine;
    RptEngine *m_report;
};

// Script engine of the report engine: ECMAScript with the report's global functions. Every
// evaluation runs under a time limit; a runaway formula is interrupted.
class RptScriptEngine : public QJSEngine
{
    Q_OBJECT
public:
    explicit RptScriptEngine(QObject *parent);
    ~RptScriptEngine() override;

    // Evaluates one formula; an uncaught exception is logged and returned as the result.
    QJSValue evaluateScript(const QString &formula);
    QJSValue callFunction(const QString &name, const QJSValueList &args, bool *called = nullptr);
    void registerObject(QObject *object, const QString &name = QString());

    // Longest time one evaluation may run, in milliseconds (process-wide; default 5000).
    static void setTimeLimit(int milliseconds);
    static int timeLimit();

private:
    // Runs `run` under the time limit; `run` says whether the script threw. A thrown exception
    // (an Error object or any other value) is logged; a formula whose value merely is an Error
    // object is not.
    QJSValue guarded(const std::function<QJSValue(bool *thrown)> &run, const QString &formula);

    RptScriptFunctions *m_functions;
    // function(f, args): [threw, value or exception], so that a hook's throw is told from its value.
    QJSValue m_tryCall;
};
