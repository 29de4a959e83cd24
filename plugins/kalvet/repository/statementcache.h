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

// The index hints of one open connection, asked once while the connection lives; the cache
// forgets them when it sees another handle, and its owner clears it before the connection closes.
class StatementCache
{
public:
    // `sql` prepared afresh on `db`; a failed prepare leaves its error on the query, whose exec
    // then fails and logs as usual.
    static std::shared_ptr<QSqlQuery> fresh(const QSqlDatabase &db, const QString &sql)
    {
        auto q = std::make_shared<QSqlQuery>(db);
        q->prepare(sql);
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

    // For a connection given again: keeps the hints only while it is the same connection.
    void revalidate(const QSqlDatabase &db) { refresh(db); }

    void clear()
    {
        m_hints.clear();
        m_handle = nullptr;
    }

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


private:
    // Forgets every hint when the connection is not the one they were asked on; returns the
    // connection's handle.
    const void *refresh(const QSqlDatabase &db)
    {
        const void *handle = handleOf(db);
        const quint64 epoch = epochOf(db.connectionName());
        if (!handle || handle != m_handle || epoch != m_epoch) {
            m_hints.clear();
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

    QHash<QString, QString> m_hints;  // table.index -> hint
    quint64 m_epoch = 0;
    const void *m_handle = nullptr;
};
