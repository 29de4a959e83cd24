#pragma once

#include <QSortFilterProxyModel>
#include <QSqlDatabase>
#include <QSqlQueryModel>
#include <QStringList>
#include <QVector>

// Who is in now (or, in absent mode, who is out), with the passage that decides it. A person
// counts as present when the presence flag is set and that passage is at most 48 hours old.
// The rows are read once, in order, when refreshed and kept in memory: a cell is then found
// at once, where the server's result set walks to a row from its first one.
class PresentPeopleModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    enum Column { ColName, ColGroup, ColUid, ColPid, ColFirstName, ColSurname, ColInter, ColTime, ColBegin, ColEnd,
                  ColDate, ColType, ColGid, ColBids, ColActive, ColRealPresent, ColRsBegin, ColRsEnd };

    explicit PresentPeopleModel(QObject *parent = nullptr);

    quint8 debugLevel = 0;
    // Local midnight of the last refresh.
    quint32 todayStart = 0;

    void setAbsent(bool absent) { m_absent = absent; }
    bool absent() const { return m_absent; }
    void setDatabase(const QSqlDatabase &db);
    void setUseGroupsPlan(bool on) { m_useGroupsPlan = on; }
    void setShowInactive(bool on) { m_showInactive = on; }
    void setRestrictedAid(quint32 aid) { m_aid = aid; }
    void refresh();
    // The statement refresh() runs with the current settings.
    QString statement() const;

    // "[0042] Surname Name " (the personal number padded to four digits) for a row.
    QString displayName(int row) const;
    // The passage's time of day (today) or date and time (earlier), and the interruption.
    QString passageText(int row) const;
    // The value read for a row and column (an invalid one outside the rows).
    const QVariant &cell(int row, int column) const;
    // What the proxy filters and sorts by, kept apart from the cells in a small array: the
    // passage's moment (-1 without one) and the person's employment and register periods.
    struct Keys
    {
        qint64 moment = -1;
        qint64 begin = 0;
        qint64 end = 0;
        qint64 rsBegin = 0;
        qint64 rsEnd = 0;
    };
    const Keys &keys(int row) const;
    // Every row read by the last refresh (shared).
    const QVector<QVector<QVariant>> &rows() const { return m_rows; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // Every row is read by the refresh.
    bool canFetchMore(const QModelIndex & = QModelIndex()) const override { return false; }
    void fetchMore(const QModelIndex & = QModelIndex()) override {}

private:
    QVariant raw(int row, int column) const;
    QString timeText(qint64 date) const;

    QVector<QVector<QVariant>> m_rows;
    QVector<Keys> m_keys;
    bool m_absent = false;
    QSqlDatabase m_db;
    bool m_dbSet = false;
    bool m_useGroupsPlan = false;
    bool m_showInactive = false;
    quint32 m_aid = 0;
};

// Narrows the presence list by group, branch and current employment.
class PresentPeopleProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit PresentPeopleProxyModel(QObject *parent = nullptr);

    int groupId = 0;       // 0: any; used while groupIds is empty
    int branchId = 0;      // 0: any
    QStringList groupIds;  // decimal ids; when not empty only these groups pass
    bool activeOnly = true;

    void resetFilter();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    // The passage column sorts by the passage's date, not by its time of day.
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};
