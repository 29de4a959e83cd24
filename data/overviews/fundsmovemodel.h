#pragma once

#include "funds/fundsrecords.h"

#include <QIcon>
#include <QSortFilterProxyModel>
#include <QSqlQueryModel>

// Moves of the time-account funds of one person or a set of people, newest day first.
// Inputs are read by refresh() only.
class FundsMoveModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    enum Column { ColFmid, ColUid, ColDay, ColType, ColInter, ColUnit, ColValue, ColFundType, ColIid, ColFid,
                  ColPid, ColFirstname, ColSurname, ColLocked, ColAnnulYearly };

    quint32 mGid = 0;
    quint32 mUid = 0;
    qint32 mDayFrom = 0;
    qint32 mDayTo = 0;
    QString mUids; // comma-separated ids, used while mUid is 0

    FundsMoveModel();
    void refresh();
    void setDays(qint32 dayFrom, qint32 dayTo);
    FundMoveRecord moveAt(int row) const;
    int rowOfFmid(quint32 fmid) const;
    static QString typeText(quint16 type);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QVariant field(int row, const char *name) const;
    QIcon m_finalized;
    QIcon m_checked;
    QIcon m_locked;
};

// The moves of one fund; fid 0 shows all.
class FundsMoveProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit FundsMoveProxyModel(QObject *parent = nullptr);
    quint32 mFid = 0;

public Q_SLOTS:
    void setFilterFid(uint fid);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};
