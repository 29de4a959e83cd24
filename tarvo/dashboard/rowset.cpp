/*
 * Carries query results from one database connection to another by replaying them through a Qt SQL
 * driver of its own. A RowSet holds a statement, its values and its rows; RowSetConnection::push()
 * queues it on the RowSetDriver, and a query executed on that connection ends in
 * RowSetResult::take(), which hands out the front set when text and values both match. Only the
 * front is compared, so sets have to be pushed in the order their statements will run.
 */
#include "rowset.h"

#include <QAtomicInt>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlResult>

#include <deque>

// The model's statement and binds; false with the error set when its read failed.
static bool takeStatement(RowSet &set, const QSqlQueryModel &model)
{
    const QSqlQuery q = model.query();
    set.sql = q.lastQuery();
    set.binds = q.boundValues();
    if (!model.lastError().isValid())
        return true;
    set.error = model.lastError().text();
    // An empty error means success to take(), so a failure whose text is blank needs some text
    // here.
    if (set.error.trimmed().isEmpty())
        set.error = QStringLiteral("query failed");
    return false;
}

RowSet RowSet::fromModel(QSqlQueryModel &model)
{
    RowSet set;
    if (!takeStatement(set, model))
        return set;
    // QSqlQueryModel may load rows in batches; without this loop rowCount() below would count just
    // the rows loaded so far.
    while (model.canFetchMore())
        model.fetchMore();
    set.record = model.record();
    const int columns = set.record.count();
    const int count = model.rowCount();
    set.rows.reserve(count);
    // The rows are walked in order: asking the model for a row by its number makes a buffered
    // server result walk to it from its first row.
    QSqlQuery walk = model.query();
    // A forward-only query cannot return to its first row, so it goes to the row-by-row loop at
    // the end.
    if (!walk.isForwardOnly() && walk.isActive() && walk.isSelect()) {
        for (bool on = walk.first(); on && set.rows.size() < count; on = walk.next()) {
            QVector<QVariant> row(columns);
            for (int c = 0; c < columns; ++c)
                row[c] = walk.value(c);
            set.rows.append(std::move(row));
        }
        // A walk that stopped short is thrown away, and the rows are read again through the model.
        if (set.rows.size() == count)
            return set;
        set.rows.clear();
    }
    for (int r = 0; r < count; ++r) {
        const QSqlRecord rec = model.record(r);
        QVector<QVariant> row(columns);
        for (int c = 0; c < columns; ++c)
            row[c] = rec.value(c);
        set.rows.append(std::move(row));
    }
    return set;
}

RowSet RowSet::fromModel(const QSqlQueryModel &model, const QVector<QVector<QVariant>> &rows)
{
    RowSet set;
    if (!takeStatement(set, model))
        return set;
    set.record = model.record();
    set.rows = rows;
    return set;
}

RowSet RowSet::read(const QSqlDatabase &db, const QString &sql, const QVariantList &binds)
{
    RowSet set;
    set.sql = sql;
    set.binds = binds;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    bool ok = q.prepare(sql);
    if (ok) {
        // Bound by position, so the list has to follow the order of the placeholders.
        for (int i = 0; i < binds.size(); ++i)
            q.bindValue(i, binds.at(i));
        ok = q.exec();
    }
    if (!ok) {
        set.error = q.lastError().text();
        if (set.error.trimmed().isEmpty())
            set.error = QStringLiteral("query failed");
        return set;
    }
    set.record = q.record();
    const int columns = set.record.count();
    while (q.next()) {
        QVector<QVariant> row(columns);
        for (int c = 0; c < columns; ++c)
            row[c] = q.value(c);
        set.rows.append(std::move(row));
    }
    return set;
}

class RowSetDriver : public QSqlDriver
{
public:
    std::deque<RowSet> queue;
    bool recording = false;
    QList<RowSet> recorded;

    bool hasFeature(DriverFeature f) const override
    {
        // QuerySize lets a model take its row count from size() instead of fetching in batches;
        // PreparedQueries makes the base class note where named placeholders stand, which
        // boundValues() relies on.
        return f == QuerySize || f == PreparedQueries || f == Unicode;
    }
    bool open(const QString &, const QString &, const QString &, const QString &, int, const QString &) override
    {
        setOpen(true);
        setOpenError(false);
        return true;
    }
    void close() override { setOpen(false); }
    QSqlResult *createResult() const override;
};

namespace {

class RowSetResult : public QSqlResult
{
public:
    explicit RowSetResult(const RowSetDriver *driver) : QSqlResult(driver), m_driver(driver) {}

protected:
    bool prepare(const QString &) override
    {
        // Values left from an earlier statement would otherwise be compared with the new one's.
        m_positional.clear();
        return true;
    }
    // Values bound by position are kept in a plain list: the base class names every position,
    // which for a list of ten thousand people costs more than reading their rows.
    void bindValue(int pos, const QVariant &value, QSql::ParamType) override
    {
        if (pos < 0)
            return;
        // Positions may come in any order: binding 2 first makes a list of three, with invalid
        // values at 0 and 1.
        if (pos >= m_positional.size())
            m_positional.resize(pos + 1);
        m_positional[pos] = value;
    }
    // Values bound by name go to the base class and leave m_positional empty, so boundValues()
    // supplies them.
    bool exec() override { return take(lastQuery(), m_positional.isEmpty() ? boundValues() : m_positional); }
    // Reached when a query is executed from its text without prepare(); it matches a queued set
    // only if that set has no values.
    bool reset(const QString &sql) override
    {
        setQuery(sql);
        return take(sql, {});
    }
    QVariant data(int i) override
    {
        // Before the first and after the last row at() is negative, which gives an invalid value.
        const int row = at();
        if (row < 0 || row >= m_rows.rows.size())
            return QVariant();
        const QVector<QVariant> &cells = m_rows.rows.at(row);
        return i >= 0 && i < cells.size() ? cells.at(i) : QVariant();
    }
    bool isNull(int i) override { return data(i).isNull(); }
    bool fetch(int i) override
    {
        if (i < 0 || i >= m_rows.rows.size())
            return false;
        setAt(i);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    // With no rows this asks for row -1, which fetch() refuses.
    bool fetchLast() override { return fetch(int(m_rows.rows.size()) - 1); }
    int size() override { return isSelect() ? int(m_rows.rows.size()) : -1; }
    int numRowsAffected() override { return -1; }
    QSqlRecord record() const override { return m_rows.record; }
    // The rows whole, for a model that keeps them in memory anyway (shared, not copied).
    QVariant handle() const override { return QVariant::fromValue(m_rows.rows); }

private:
    // Tries the queue first, even while recording; then records the statement, or fails. A
    // statement that doesn't match leaves the queue as it was, so the same front set stays in the
    // way until it is matched or clear() is called.
    bool take(const QString &sql, const QVariantList &binds)
    {
        m_rows = RowSet();
        setAt(QSql::BeforeFirstRow);
        // Qt's createResult() is const and passes on a const driver, yet taking a set changes the
        // queue.
        auto *driver = const_cast<RowSetDriver *>(m_driver);
        auto &queue = driver->queue;
        const bool queued = !queue.empty() && queue.front().sql == sql && queue.front().binds == binds;
        if (!queued && driver->recording) {
            RowSet asked;
            asked.sql = sql;
            asked.binds = binds;
            driver->recorded.append(asked);
            setSelect(true);
            setActive(true);
            return true;
        }
        if (!queued) {
            setLastError(QSqlError(QStringLiteral("no rows read for this statement"), QString(),
                                   QSqlError::StatementError));
            setActive(false);
            return false;
        }
        m_rows = std::move(queue.front());
        queue.pop_front();
        // The set is already off the queue here, so a failed read is replayed once, like a good
        // one.
        if (!m_rows.error.isEmpty()) {
            setLastError(QSqlError(m_rows.error, QString(), QSqlError::StatementError));
            setActive(false);
            return false;
        }
        setSelect(true);
        setActive(true);
        return true;
    }

    const RowSetDriver *m_driver;
    RowSet m_rows;
    QVariantList m_positional;
};

} // namespace

QSqlResult *RowSetDriver::createResult() const
{
    return new RowSetResult(this);
}

RowSetConnection::RowSetConnection()
{
    // Atomic, so connections made in different threads get different names: rowset-0, rowset-1 and
    // so on.
    static QAtomicInt counter;
    m_name = QStringLiteral("rowset-%1").arg(counter.fetchAndAddRelaxed(1));
    // addDatabase() takes ownership of the driver; m_driver is only borrowed and is valid until
    // the connection is removed.
    m_driver = new RowSetDriver;
    QSqlDatabase::addDatabase(m_driver, m_name).open();
}

RowSetConnection::~RowSetConnection()
{
    // Queries and models using this connection should be cleared before this, as Qt warns about a
    // connection still in use.
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase RowSetConnection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

void RowSetConnection::push(const RowSet &rows)
{
    m_driver->queue.push_back(rows);
}

bool RowSetConnection::isEmpty() const
{
    return m_driver->queue.empty();
}

void RowSetConnection::clear()
{
    m_driver->queue.clear();
}

void RowSetConnection::setRecording(bool on)
{
    m_driver->recording = on;
    // Emptied when switched off as well, so recorded() has to be read before that.
    m_driver->recorded.clear();
}

QList<RowSet> RowSetConnection::recorded() const
{
    return m_driver->recorded;
}
