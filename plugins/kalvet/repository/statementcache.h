#pragma once

#include <QHash>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <memory>

// Statements of one open connection, prepared on the server once and executed again with new
// bound values: a calculation runs the same few dozen statements for every person, and each
// fresh prepare costs the server a parse and the client a round trip.
//
// A statement is bound to the connection handle it was prepared on; the cache forgets all of
// them when it sees another handle, and its owner clears it before the connection closes.
class StatementCache
{
public:
    // The prepared statement for `sql` on `db`. When the prepare fails the returned query
    // carries the error (its exec fails and logs as usual) and is not kept. The caller holds
    // the statement while it reads the rows; a later clear does not take it away.
    std::shared_ptr<QSqlQuery> get(const QSqlDatabase &db, const QString &sql)
    {
        const void *handle = refresh(db);
        if (handle) {
            const auto it = m_queries.find(sql);
            if (it != m_queries.end()) {
                m_last = it.value();
                return it.value();
            }
            if (m_queries.size() >= MaxStatements)
                m_queries.clear();
            if (m_queries.isEmpty())
                m_serverId = serverId(db);
        }
        auto q = std::make_shared<QSqlQuery>(db);
        if (q->prepare(sql) && handle) {
            m_queries.insert(sql, q);
            m_last = q;
        }
        return q;
    }

    // " FORCE INDEX (`index`)" when `table` has that index, else nothing; asked once while the
    // statements live. The batch reads join a few people's rows by index: a calculation fills
    // the tables faster than the server refreshes their statistics, and with a stale row count
    // the server would read the whole table for every batch instead.
    QString indexHint(const QSqlDatabase &db, const QString &table, const QString &index)
    {
        refresh(db);
        const QString key = table + QLatin1Char('.') + index;
        auto it = m_hints.constFind(key);
        if (it == m_hints.cend()) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT 1 FROM information_schema.statistics WHERE table_schema = DATABASE() "
                                     "AND table_name = ? AND index_name = ? LIMIT 1"));
            q.addBindValue(table);
            q.addBindValue(index);
            if (!q.exec())
                return QString();
            it = m_hints.insert(key, q.next() ? QStringLiteral(" FORCE INDEX (`%1`)").arg(index) : QString());
        }
        return it.value();
    }

    // For a connection given again: keeps the statements only while it is still the server
    // session they were prepared in (a connection closed and opened again is a new session).
    // `session` is the connection's current server id (serverId), when the caller has it.
    void revalidate(const QSqlDatabase &db, qint64 session = -1)
    {
        if (m_queries.isEmpty())
            return;
        if (handleOf(db) != m_handle || (session < 0 ? serverId(db) : session) != m_serverId)
            clear();
    }

    void clear()
    {
        m_queries.clear();
        m_hints.clear();
        m_handle = nullptr;
        m_serverId = -1;
        m_last.reset();
    }

    int size() const { return int(m_queries.size()); }

    // A connection closed and opened again by one of its users: every cache of that
    // connection prepares its statements anew (the new handle may sit at the old address).
    static void connectionReopened(const QString &connectionName)
    {
        QMutexLocker lock(&epochMutex());
        ++epochs()[connectionName];
    }

    // The server's id of the connection's session; -1 when it cannot be read.
    static qint64 serverId(const QSqlDatabase &db)
    {
        QSqlQuery q(db);
        return q.exec(QStringLiteral("SELECT CONNECTION_ID()")) && q.next() ? q.value(0).toLongLong() : -1;
    }

    // Beyond this many texts (statements with changing row counts) the cache starts afresh.
    static constexpr int MaxStatements = 200;

private:
    // Forgets every statement when the connection is not the one they were prepared on;
    // returns the connection's handle.
    const void *refresh(const QSqlDatabase &db)
    {
        const void *handle = handleOf(db);
        // A failed statement may have lost the connection: the client's reconnect keeps the
        // handle but leaves every statement prepared before it dead, so all are prepared anew.
        // A failure may also come from a changed table, so its indexes are asked again.
        const auto last = m_last.lock();
        const quint64 epoch = epochOf(db.connectionName());
        if (!handle || handle != m_handle || epoch != m_epoch || (last && last->lastError().isValid())) {
            m_queries.clear();
            m_hints.clear();
            m_last.reset();
            m_handle = handle;
            m_epoch = epoch;
        }
        return handle;
    }

    // The driver's native handle of an open connection (a pointer for the MariaDB client).
    static const void *handleOf(const QSqlDatabase &db)
    {
        if (!db.isOpen() || !db.driver())
            return nullptr;
        const QVariant v = db.driver()->handle();
        const char *type = v.typeName();
        if (!v.isValid() || !type || type[qstrlen(type) - 1] != '*')
            return nullptr;
        return *static_cast<void *const *>(v.constData());
    }

    static QMutex &epochMutex()
    {
        static QMutex mutex;
        return mutex;
    }
    static QHash<QString, quint64> &epochs()
    {
        static QHash<QString, quint64> map;
        return map;
    }
    static quint64 epochOf(const QString &connectionName)
    {
        QMutexLocker lock(&epochMutex());
        return epochs().value(connectionName);
    }

    QHash<QString, std::shared_ptr<QSqlQuery>> m_queries;
    QHash<QString, QString> m_hints;  // table.index -> hint
    quint64 m_epoch = 0;
    qint64 m_serverId = -1;
    const void *m_handle = nullptr;
    std::weak_ptr<QSqlQuery> m_last;  // the statement handed out last
};
