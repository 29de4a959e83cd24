/*
 * Runs defined services as real child processes, so that code using ServiceControl can be tested
 * without a service manager. Installing only records a definition under its name; starting looks
 * it up, adds its environment and launches the program; stopping takes the process out of the map
 * and ends it. A name can therefore be defined without having a process, and tests may read both
 * maps directly. Whatever still runs is ended by the destructor.
 */
#pragma once

#include "servicecontrol.h"

#include <QMap>
#include <QProcess>

// Services as child processes of the test: what the service manager would run.
class ProcessServices : public ServiceControl
{
public:
    // False: the layer refuses like a machine whose services cannot be controlled.
    bool available = true;
    ~ProcessServices() override
    {
        for (QProcess *p : std::as_const(processes)) {
            p->terminate();
            if (!p->waitForFinished(30000))
                p->kill();
            delete p;
        }
    }
    QMap<QString, Definition> definitions;
    QMap<QString, QProcess *> processes;

    bool isAvailable(QString *why) const override
    {
        if (!available && why)
            *why = QStringLiteral("services cannot be controlled on this machine");
        return available;
    }
    bool isInstalled(const QString &name) override { return definitions.contains(name); }
    bool isRunning(const QString &name) override
    {
        // A process that ended by itself stays in the map, so the key alone proves nothing.
        return processes.contains(name) && processes.value(name)->state() == QProcess::Running;
    }
    QString executablePath(const QString &name) override { return definitions.value(name).program; }
    bool install(const Definition &d, QString *error) override
    {
        if (!isAvailable(error))
            return false;
        definitions.insert(d.name, d);
        return true;
    }
    bool uninstall(const QString &name, QString *) override
    {
        // The result is ignored: a defined service that is not running can still be removed.
        stop(name, nullptr);
        return definitions.remove(name) > 0;
    }
    bool start(const QString &name, QString *) override
    {
        if (!definitions.contains(name) || isRunning(name))
            return false;
        auto *p = new QProcess;
        const Definition &d = definitions[name];
        // The definition's variables are laid over the test's own environment and win where a name
        // is in both.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (auto it = d.environment.cbegin(); it != d.environment.cend(); ++it)
            env.insert(it.key(), it.value());
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(d.program, d.arguments);
        processes.insert(name, p);
        return p->waitForStarted(10000);
    }
    bool stop(const QString &name, QString *) override
    {
        QProcess *p = processes.take(name);
        // take() gives null for an unknown name, so false means there was nothing to stop.
        if (!p)
            return false;
        p->terminate();
        p->waitForFinished(30000);
        delete p;
        return true;
    }
};
