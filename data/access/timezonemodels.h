#pragma once

#include <QSqlQueryModel>
#include <QStandardItemModel>

// Week days of `days` (bit 2^(n-1) for day n, Monday first) joined with ", ".
QString daysToText(uchar days, bool shortNames);

// All zones: zid, name, from, to, days, status (hidden). Inactive zones are struck out.
class TimezoneModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    enum Column { ColZid, ColName, ColFrom, ColTo, ColDays, ColStatus };
    explicit TimezoneModel(QObject *parent = nullptr);
    void refresh();
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

// The seven week days of a zone as checkable rows.
class DaysInWeekModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit DaysInWeekModel(QObject *parent = nullptr);
    void setDays(uchar days);
    uchar days() const;
};

// Zone assignments (`pzt`) with zone, person, access and terminal; rows that do not take effect
// are struck out and the reason is red.
class TimezoneAssignModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    enum Column { ColZone, ColPerson, ColAccess, ColTerminal, ColZid, ColUid, ColTid, ColStatus, ColFlags, ColPtc };
    explicit TimezoneAssignModel(QObject *parent = nullptr);

    void setZid(uint zid) { m_zid = zid; }
    void setUid(uint uid) { m_uid = uid; }
    void setTid(uint tid) { m_tid = tid; }
    // Only the people of that administrator; 0 and 1 see everybody.
    void setRestrictedAid(uint aid) { m_aid = aid; }
    void clearFilter() { m_zid = m_uid = m_tid = 0; }
    void refresh();
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    uint m_zid = 0;
    uint m_uid = 0;
    uint m_tid = 0;
    uint m_aid = 0;
};
