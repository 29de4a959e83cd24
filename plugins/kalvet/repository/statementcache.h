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

// The connection bookkeeping shared by all statement caches.
class StatementCacheBase
{
public:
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

protected:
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
};

// Statements of one open connection, prepared on the server once and executed again with new
// bound values: a calculation runs the same few dozen statements for every person, and each
// fresh prepare costs the server a parse and the client a round trip. `Statement` is QSqlQuery
// or TextOrPreparedStatement.
//
// A statement is bound to the connection handle it was prepared on; the cache forgets all of
// them when it sees another handle, and its owner clears it before the connection closes.
template <class Statement>
class BasicStatementCache : public StatementCacheBase
{
public:
    // The prepared statement for `sql` on `db`. When the prepare fails the returned query
    // carries the error (its exec fails and logs as usual) and is not kept. The caller holds
    // the statement while it reads the rows; a later clear does not take it away.
    std::shared_ptr<Statement> get(const QSqlDatabase &db, const QString &sql)
    {
        const void *handle = handleOf(db);
        // A failed statement may have lost the connection: the client's reconnect keeps the
        // handle but leaves every statement prepared before it dead, so all are prepared anew.
        const auto last = m_last.lock();
        const quint64 epoch = epochOf(db.connectionName());
        if (!handle || handle != m_handle || epoch != m_epoch || (last && last->lastError().isValid())) {
            m_queries.clear();
            m_handle = handle;
            m_epoch = epoch;
        }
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
        auto q = std::make_shared<Statement>(db);
        if (q->prepare(sql) && handle) {
            m_queries.insert(sql, q);
            m_last = q;
        }
        return q;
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
        m_handle = nullptr;
        m_serverId = -1;
        m_last.reset();
    }

    int size() const { return int(m_queries.size()); }

    // Beyond this many texts (statements with changing row counts) the cache starts afresh.
    static constexpr int MaxStatements = 200;

private:
    QHash<QString, std::shared_ptr<Statement>> m_queries;
    quint64 m_epoch = 0;
    qint64 m_serverId = -1;
    const void *m_handle = nullptr;
    std::weak_ptr<Statement> m_last;  // the statement handed out last
};

// A cached statement that goes out as a text statement when every bound value is a whole
// number or NULL (the numbers written in by the program), and is prepared on the server only for
// other values: the driver's prepared execute costs two round trips (a reset and the execute),
// a text statement one. Bind and read as with QSqlQuery; after an execute the next
// addBindValue binds the first placeholder again.
class TextOrPreparedStatement
{
public:
    explicit TextOrPreparedStatement(const QSqlDatabase &db) : m_db(db), m_text(db), m_prepared(db) {}

    // Keeps the text; the server sees it only when it runs.
    bool prepare(const QString &sql)
    {
        m_sql = sql;
        m_isPrepared = false;
        return true;
    }
    void addBindValue(const QVariant &v) { bindValue(m_next++, v); }
    void bindValue(int pos, const QVariant &v)
    {
        if (m_values.size() <= pos)
            m_values.resize(pos + 1);
        m_values[pos] = v;
    }

    bool exec()
    {
        m_next = 0;
        QString text;
        if (withNumbers(&text)) {
            m_active = &m_text;
            return m_text.exec(text);
        }
        m_active = &m_prepared;
        if (!m_isPrepared) {
            if (!m_prepared.prepare(m_sql))
                return false;
            m_isPrepared = true;
        }
        for (int i = 0; i < m_values.size(); ++i)
            m_prepared.bindValue(i, m_values.at(i));
        const bool ok = m_prepared.exec();
        if (!ok)
            m_isPrepared = false;  // prepared anew next time (the failure may have lost it)
        return ok;
    }

    bool next() { return m_active->next(); }
    QVariant value(int i) const { return m_active->value(i); }
    QVariant value(const QString &name) const { return m_active->value(name); }
    QSqlError lastError() const { return m_active->lastError(); }
    int numRowsAffected() const { return m_active->numRowsAffected(); }
    QVariant lastInsertId() const { return m_active->lastInsertId(); }
    void finish() { m_active->finish(); }
    // The query that ran last, for reading its rows by column name.
    const QSqlQuery &query() const { return *m_active; }
    // The statement with its values, for messages.
    QString lastQuery() const { return m_active == &m_text ? m_text.lastQuery() : m_sql; }

private:
    // The statement with every placeholder replaced by its value, when all values are whole
    // numbers or NULL and there is one per placeholder outside quotes.
    bool withNumbers(QString *text) const
    {
        QStringList literals;
        literals.reserve(m_values.size());
        for (const QVariant &v : m_values) {
            if (!v.isValid()) {
                literals << QStringLiteral("NULL");
                continue;
            }
            switch (v.metaType().id()) {
            case QMetaType::Int:
            case QMetaType::Short:
            case QMetaType::SChar:
            case QMetaType::LongLong:
            case QMetaType::Long:
                literals << (v.isNull() ? QStringLiteral("NULL") : QString::number(v.toLongLong()));
                break;
            case QMetaType::UInt:
            case QMetaType::UShort:
            case QMetaType::UChar:
            case QMetaType::ULongLong:
            case QMetaType::ULong:
                literals << (v.isNull() ? QStringLiteral("NULL") : QString::number(v.toULongLong()));
                break;
            case QMetaType::Bool:
                literals << (v.isNull() ? QStringLiteral("NULL") : QString::number(int(v.toBool())));
                break;
            default:
                return false;
            }
        }
        QString out;
        out.reserve(m_sql.size() + literals.size() * 8);
        QChar quote;
        int used = 0;
        for (const QChar c : m_sql) {
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            }
            else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`'))
                quote = c;
            else if (c == QLatin1Char('?')) {
                if (used == literals.size())
                    return false;
                out += literals.at(used++);
                continue;
            }
            out += c;
        }
        if (used != literals.size())
            return false;
        *text = out;
        return true;
    }

    QSqlDatabase m_db;
    QString m_sql;
    QSqlQuery m_text;
    QSqlQuery m_prepared;
    bool m_isPrepared = false;
    QSqlQuery *m_active = &m_prepared;
    QVariantList m_values;
    int m_next = 0;
};

using StatementCache = BasicStatementCache<QSqlQuery>;
using TextStatementCache = BasicStatementCache<TextOrPreparedStatement>;
