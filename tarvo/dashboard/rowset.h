#pragma once

#include <QList>
#include <QMetaType>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVector>

class QSqlQuery;
class QSqlQueryModel;

// The whole result of one select, read on one connection and replayed on another thread.
struct RowSet
{
    QString sql;          // the statement as prepared (placeholders kept)
    QVariantList binds;   // its bound values, in placeholder order
    QSqlRecord record;    // column names and types
    QVector<QVector<QVariant>> rows;
    QString error;        // set when the statement failed

    // Reads every row of the model's current query.
    static RowSet fromModel(QSqlQueryModel &model);
    // The model's statement with rows it already holds (shared, not read again).
    static RowSet fromModel(const QSqlQueryModel &model, const QVector<QVector<QVariant>> &rows);
    // Runs the statement with its values on `db` and reads every row.
    static RowSet read(const QSqlDatabase &db, const QString &sql, const QVariantList &binds);
};
Q_DECLARE_METATYPE(RowSet)

// A connection of the calling thread whose statements are answered by row sets queued on it
// instead of a server. A model refreshed on it runs its own code and gets the rows another
// connection read for the same statement; a statement other than the queued one fails.
// Recording, it answers every statement without a queued row set with no rows and keeps it,
// so code whose statements do not depend on earlier answers tells what it will ask.
class RowSetConnection
{
public:
    RowSetConnection();
    ~RowSetConnection();
    RowSetConnection(const RowSetConnection &) = delete;
    RowSetConnection &operator=(const RowSetConnection &) = delete;

    QSqlDatabase database() const;
    void push(const RowSet &rows);
    bool isEmpty() const;
    void clear();
    void setRecording(bool on);
    // The statements answered by recording (text and values), in order.
    QList<RowSet> recorded() const;

private:
    QString m_name;
    class RowSetDriver *m_driver = nullptr;
};
