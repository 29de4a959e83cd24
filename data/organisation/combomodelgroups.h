#pragma once

#include <QSqlDatabase>
#include <QSqlQueryModel>

// Groups for combo boxes: "name", "gid", "parent" (master group id) and "master" (its name),
// ordered by master group and name; optionally led by an all-row (gid 0) and then followed by
// an "srt" column. While some group has a master group and no master group limits the list,
// column 0 shows "[master] name".
class ComboModelGroups : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit ComboModelGroups(QObject *parent = nullptr);

    void setShowAll(bool show) { m_showAll = show; }
    void setAllText(const QString &text) { m_allText = text; }
    void setDB(const QSqlDatabase &db) { m_db = db; }
    // Only the groups of that master group (0 = all); a changed id reloads at once when asked.
    void setMasterGroup(const uint &mgId, bool refreshNow);
    void refresh();
    // Row of the group, -1 when absent.
    int rowOfGid(uint gid) const;
    uint gidAt(int row) const;
    bool hasMasterGroups() const { return m_hasMasterGroups; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QSqlDatabase m_db;
    QString m_allText;
    uint m_masterGroupId = 0;
    bool m_showAll = true;
    bool m_hasMasterGroups = false;
};
