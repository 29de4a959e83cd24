#pragma once

#include <QByteArray>
#include <QChar>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

// One row of the e-mail queue `emails`.
struct MailRecord
{
    quint32 mid = 0;
    QChar type;              // null: no type
    QString status;          // read back only
    QString from;
    QString to;
    QString subject;
    QString body;
    quint32 created = 0;     // read back only
    quint16 sent = 0;        // read back only
    quint32 done = 0;        // read back only; 0 while waiting
    quint32 aid = 0;
    quint32 uid = 0;         // 0: no person
    QByteArray data;         // attachment document (JSON), may be empty
};

// The e-mail queue: programs queue mails, the service's mail plug-ins send them. Works on the
// program's default connection unless another is set. Values are bound.
class MailRepository : public QObject
{
    Q_OBJECT
public:
    explicit MailRepository(QObject *parent = nullptr);

    quint8 debugLevel = 0;

public Q_SLOTS:
    void setDatabase(const QSqlDatabase &db);
    // The new mid; 0 when sender, recipient or subject is empty; -1 on a database error.
    int addMail(const MailRecord &mail);
    // The stored row, or an empty record.
    MailRecord loadMail(quint32 mid);
    // Queues a stored mail again; true when a row changed.
    bool resetMail(quint32 mid);

private:
    QSqlDatabase database() const;
    QSqlDatabase m_db;
    bool m_dbSet = false;
};
