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
};
Q_DECLARE_METATYPE(RowSet)

// A connection of the calling thread whose statements are answered by row sets queued on it
// instead of a server. A model refreshed on it runs its own code and gets the rows another
// connection read for the same statement; a statement other than the queued one fails.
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

private:
    QString m_name;
    class RowSetDriver *m_driver = nullptr;
};
