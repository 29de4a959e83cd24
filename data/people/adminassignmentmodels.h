/*
 * Declares two table models that share one pattern: set the administrator id and the options, then
 * call refresh(). The people model keeps its own copy of the rows and can write the request flag
 * back, while the branches model only shows its query.
 */
#pragma once

#include <QAbstractTableModel>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QVector>

// People assigned to one administrator, with the request flag per person (saved at once).
class AdminsPeopleModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit AdminsPeopleModel(QObject *parent = nullptr);

    void setAdminId(const quint32 &aid) { m_aid = aid; }
    // 0 lists people of all groups.
    void setGroupId(const quint32 &gid) { m_gid = gid; }
    void setGroupsPlanEnabled(bool on) { m_groupsPlan = on; }
    // Needs no refresh(): flags() and setData() read it on each call.
    void setRequestsEditable(bool on) { m_requestsEditable = on; }
    bool requestsEditable() const { return m_requestsEditable; }
    void refresh();
    int checkedRequestCount() const;
    bool saveRequest(uint aid, uint uid, bool state);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

Q_SIGNALS:
    // `num` is the change, +1 or -1, to add to a count taken from checkedRequestCount().
    void requestCountChanged(int num);

private:
    quint32 m_aid = 0;
    quint32 m_gid = 0;
    bool m_groupsPlan = false;
    bool m_requestsEditable = false;
    QSqlQuery m_query;
    QVector<QSqlRecord> m_rows;
};

// Branches assigned (or, with show-free, not assigned) to one administrator.
class BranchesAdminsModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit BranchesAdminsModel(QObject *parent = nullptr);
    void setAdminId(const qint32 &aid) { m_aid = aid; }
    void setShowFree(bool on) { m_showFree = on; }

public Q_SLOTS:
    void refresh();

private:
    // Starts at -1, whereas the people model starts at 0.
    qint32 m_aid = -1;
    bool m_showFree = false;
};
