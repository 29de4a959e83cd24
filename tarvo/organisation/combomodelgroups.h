#pragma once

#include <QSqlQueryModel>

// Groups for combo boxes: name (column 0), gid, master group name; optionally led by an
// "all groups" row with gid 0.
class ComboModelGroups : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit ComboModelGroups(QObject *parent = nullptr);

    void setShowAll(bool show) { m_showAll = show; }
    void setAllText(const QString &text) { m_allText = text; }
    void refresh();
    // Row of the group, -1 when absent.
    int rowOfGid(uint gid) const;
    uint gidAt(int row) const;

private:
    bool m_showAll = true;
    QString m_allText;
};
