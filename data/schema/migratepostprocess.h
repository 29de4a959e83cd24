#pragma once

#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>

// One post-migration task: a repair that runs against the central database and can run
// again without changing what an earlier run already repaired.
class MigratePostprocessInterface
{
public:
    virtual bool run(QSqlDatabase &db) = 0;
    virtual ~MigratePostprocessInterface() = default;

    quint16 debugLevel = 0;
};

// Runs its tasks in title order and reports through signals.
class MigratePostprocessorBase : public QObject
{
    Q_OBJECT
public:
    explicit MigratePostprocessorBase(const QSqlDatabase &db, QObject *parent = nullptr);
    ~MigratePostprocessorBase() override;

    // Takes ownership; a task under an existing title replaces (and destroys) the earlier one.
    void addTask(const QString &title, MigratePostprocessInterface *task);
    void setDebugLevel(quint16 level) { m_debugLevel = level; }
    quint16 debugLevel() const { return m_debugLevel; }
    int taskCount() const { return m_tasks.size(); }

    void run();

    // Pause before each task and inside the pamsettings conversion (1000 ms unless changed).
    static int pauseMilliseconds();
    static void setPauseMilliseconds(int ms);
    static void pause();

Q_SIGNALS:
    void begin(int taskCount);
    void runningTask(int taskNo, QString name);
    void failedTask(int taskNo, QString name);
    void end(int successCount);

protected:
    QSqlDatabase m_db;

private:
    quint16 m_debugLevel = 0;
    QMap<QString, QSharedPointer<MigratePostprocessInterface>> m_tasks;
};

// The desktop program's runner with its four tasks and log lines.
class TarvoMigratePostprocessor : public MigratePostprocessorBase
{
    Q_OBJECT
public:
    explicit TarvoMigratePostprocessor(const QSqlDatabase &db, QObject *parent = nullptr);

    // Adds the four tasks and runs them.
    void addTasks();

public Q_SLOTS:
    void onBegin(int taskCount);
    void onRunningTask(int taskNo, QString name);
    void onFailedTask(int taskNo, QString name);
    void onEnd(int successCount);
};

class MPT_001_FixBeginOfContract : public MigratePostprocessInterface
{
public:
    bool run(QSqlDatabase &db) override;
};

class MPT_002_FixEndOfContract : public MigratePostprocessInterface
{
public:
    bool run(QSqlDatabase &db) override;
};

class MPT_003_FixLastCalc : public MigratePostprocessInterface
{
public:
    bool run(QSqlDatabase &db) override;
};
