#pragma once

#include <QColor>
#include <QSqlDatabase>
#include <QSqlQueryModel>

// Fund balances (funds_status) of one person or a list of people: per person and fund the row
// of the latest month not after `mMonth`, with the type's name, the fund's unit, the row id,
// iid, fid, info and noNegative. Inputs are read by refresh() only.
class FundsStatusModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    enum Column { ColInter, ColValue, ColUnit, ColId, ColIid, ColFid, ColInfo, ColNoNegative };

    explicit FundsStatusModel(QObject *parent = nullptr);

    quint32 mUid = 0;    // 0: the list mUids
    quint32 mMonth = 0;  // yyyyMM
    quint16 mIid = 0;    // 0: every interruption type
    QString mUids;       // comma-separated person ids
    QSqlDatabase mDb;    // invalid: the program's default connection

    virtual void refresh();
    // "%1 (%2)" of value and unit of the row, empty without rows or when the fund is not shown
    // (info off); `colour` gets the value's colour, `iidOut` the interruption type.
    QString valueText(QColor *colour = nullptr, int row = 0, uint *iidOut = nullptr) const;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void setDatabase(const QSqlDatabase &db) { mDb = db; }
    quint32 uid() const { return mUid; }
    quint32 month() const { return mMonth; }
    QString uids() const { return mUids; }
};
