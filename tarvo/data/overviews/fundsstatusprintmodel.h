#pragma once

#include <QSqlQueryModel>

// Fund balances for the print and export: every active person of the filter crossed with every
// fund: carry-over from last year, entitlement of 1 January, balance at the end of the status
// month and at the end of its year.
class FundsStatusPrintModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    enum FundsStatusPrintModelColumn { COL_ID, COL_SURNAME, COL_NAME, COL_FUND, COL_UNIT, COL_VALUE1, COL_VALUE2,
                                       COL_VALUE3, COL_VALUE4 };

    explicit FundsStatusPrintModel(QObject *parent = nullptr);

    uint uid = 0;        // 0: the people list
    QString peopleList;  // comma-separated uids the administrator may see

    void setFundFilter(uint fid) { m_fid = fid; }
    void setGroupFilter(uint gid) { m_gid = gid; }
    // yyyyMM of last December, of the status month and of this December.
    void setMonths(uint carry, uint status, uint yearEnd);
    void refresh();

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // "surname name" of the row, the name alone without a surname.
    QString personName(int row) const;
    // The row's stored value of COL_VALUE1 to COL_VALUE4 as the print shows it, as a number:
    // signed hours for second and hour funds, days for day funds; 0 when there is none.
    double valueNumber(int row, int column) const;

private:
    uint m_fid = 0;
    uint m_gid = 0;
    uint m_carry = 0;
    uint m_status = 0;
    uint m_yearEnd = 0;
    QList<int> m_units;  // of each row
};
