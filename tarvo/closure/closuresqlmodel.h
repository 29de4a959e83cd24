#pragma once

#include <QPixmap>
#include <QSortFilterProxyModel>
#include <QSqlQueryModel>

#include "rowcache.h"

// Column numbers of the closure list; every command reads its rows by these.
namespace ClosureCol {
enum : int {
    Pid = 0, Person, Group, Locks, Days, RefFond, Fond, Work, Vouchers, Diff, Saldo, SaldoP, SaldoC, Oks, Uid, Gid,
    Id, EditorId, Editor, Edited, Begin, End, Did, FullName, Checks, MasterGroup, Count
};
}

// The person-months of one month (`atten_month`) with their texts, colours and icons.
class ClosureSqlModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit ClosureSqlModel(QObject *parent = nullptr);

    void setPeriod(uint begin, uint end);
    void setSaldoLimit(uint seconds);
    void setNoCloseAbsence(bool on) { m_noCloseAbsence = on; }
    void setNoCloseOverFond(bool on) { m_noCloseOverFond = on; }
    void setBranch(uint bid) { m_branch = bid; }
    void setGroup(uint gid) { m_group = gid; }
    void setAdmin(uint aid) { m_admin = aid; }
    void resetFilter(bool reload);
    void refresh();

    uint saldoLimit() const { return m_saldoLimit; }
    uint periodBegin() const { return m_begin; }
    uint periodEnd() const { return m_end; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // State text of a value of `locks` ÷ `days` ("???" for an unknown one).
    static QString stateText(int state);
    // locks ÷ days; a month without days counts as blocked. A recalculated month sums its days'
    // locks, and days the closure leaves unlocked (outside the contract) count 0: up to three
    // times `days` the state is rounded up, as the closure's own state changes read it.
    static int listState(qint64 locks, qint64 days);

public slots:
    void retranslate();

private:
    // The values of a row the colours, texts and icons depend on (NULL as 0).
    struct RowValues
    {
        qint64 locks = 0, days = 0, oks = 0, checks = 0, saldo = 0, diff = 0;
        quint64 refFond = 0, fond = 0;
    };
    struct RowTest : RowValues
    {
        bool overFund = false, limitExceeded = false, negative = false, inOrder = false;
    };
    RowTest rowTest(int row) const;
    RowValues readRow(int row) const;

    // A row read once per reset: sizing the columns asked every cell of every row, and each ask
    // copied the row and looked its fields up by name (half a second at 1,000 people).
    mutable RowCache<RowValues> m_rows;

    uint m_begin = 0;
    uint m_end = 0;
    uint m_saldoLimit = 21600;
    uint m_admin = 0;
    uint m_group = 0;
    uint m_branch = 0;
    bool m_noCloseAbsence = false;
    bool m_noCloseOverFond = false;
    QPixmap m_finalized, m_locked, m_checked, m_blocked, m_ok, m_warning;
};

// Filters the closure list by state and department.
class ClosureSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit ClosureSortFilterProxyModel(QObject *parent = nullptr);

    int stateFilter = 0;
    uint departFilter = 0;
    bool departInvert = false;

public slots:
    void applyFilter() { invalidateFilter(); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};
