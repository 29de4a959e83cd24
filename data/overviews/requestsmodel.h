#pragma once

#include <QColor>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQueryModel>
#include <QStringList>

// Employees' requests, read only: rid, type, person, interruption, from, to, status, created,
// reason, closing administrator, closing time, statement, iid, shortcut, colour. Filters are
// kept until refresh(); every value reaches the statement bound.
class RequestsModel : public QSqlQueryModel
{
    Q_OBJECT
    Q_PROPERTY(uint uid MEMBER m_uid WRITE setUid)
    Q_PROPERTY(uint aid MEMBER m_closedBy WRITE setAid)
    Q_PROPERTY(uint restrictedAid MEMBER m_aid WRITE setRestrictedAid)
    Q_PROPERTY(QString status MEMBER m_status WRITE setStatus)
public:
    enum Column { ColRid, ColType, ColPerson, ColInter, ColFrom, ColTo, ColStatus, ColCreated, ColReason, ColAdmin,
                  ColDoneTime, ColStatement, ColIid, ColShortcut, ColColor };

    explicit RequestsModel(QObject *parent = nullptr);

    // With both on the same day: the requests that cover that day; otherwise the requests
    // that start within the period.
    void setPeriod(uint from, uint to);
    // Accepts only column references such as "r.from, r.rid DESC".
    void setOrderBy(const QString &orderBy);
    void setDatabase(const QSqlDatabase &db);
    void refresh();

    // Reason and statement are cut after this many characters in the list.
    static void setTextLimit(const uint &limit);
    static QString cutText(const QString &text, uint limit = 0);

    QStringList statusTexts() const { return m_statusTexts; }
    QList<QColor> statusColors() const { return m_statusColors; }
    static QString typeText(int type);
    static QString statusText(const QString &status);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

public Q_SLOTS:
    void setUid(uint uid) { m_uid = uid; }
    // Only requests closed by this administrator; 0: any.
    void setAid(uint aid) { m_closedBy = aid; }
    // Only requests of people whose requests this administrator handles; 0 and 1: everybody.
    void setRestrictedAid(uint aid) { m_aid = aid; }
    // "", "-": every status; one letter; or a comma-separated list such as "N,A". Only N, A, D
    // and S are statuses; other letters match nothing.
    void setStatus(const QString &letters) { m_status = letters; }

private:
    QString rowStatus(int row) const;

    uint m_uid = 0;
    uint m_closedBy = 0;
    uint m_aid = 0;
    QString m_status;
    uint m_from = 0;
    uint m_to = 0;
    QString m_orderBy = QStringLiteral("r.rid DESC");
    QSqlDatabase m_db;
    bool m_dbSet = false;
    QStringList m_statusTexts;
    QList<QColor> m_statusColors;
    static uint s_textLimit;
};
