#pragma once

#include <QSqlQueryModel>
#include <QStringList>

// Employees' requests, read only: rid, type, person, interruption, from, to, status, created,
// reason, closing administrator, closing time, statement, iid, shortcut, colour.
class RequestsModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    enum Column { ColRid, ColType, ColPerson, ColInter, ColFrom, ColTo, ColStatus, ColCreated, ColReason, ColAdmin,
                  ColDoneTime, ColStatement, ColIid, ColShortcut, ColColor };

    explicit RequestsModel(QObject *parent = nullptr);

    void setUid(uint uid) { m_uid = uid; }
    // With both on the same day: the requests that cover that day.
    void setPeriod(uint from, uint to);
    // Comma-separated status letters that are listed.
    void setStatus(const QString &letters);
    // Accepts only column references such as "r.from, r.rid DESC".
    void setOrderBy(const QString &orderBy);
    // Only requests of people whose requests this administrator handles; 0 and 1: everybody.
    void setRestrictedAid(uint aid) { m_aid = aid; }
    void refresh();

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    uint m_uid = 0;
    uint m_from = 0;
    uint m_to = 0;
    QStringList m_status;
    QString m_orderBy = QStringLiteral("r.rid DESC");
    uint m_aid = 0;
};
