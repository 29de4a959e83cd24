#pragma once

#include <QSqlQueryModel>
#include <QString>

// Passages (inters_data) of one person or of a list of people, over a date range.
class EntranceSqlModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    enum Column { ColId, ColUser, ColGrp, ColDate, ColPrerus, ColType, ColTerm, ColCreated, ColFace, ColUid, ColTid,
                  ColIid, ColPid, ColFirstname, ColSurname, ColDel, ColAid, ColAdmin, ColDescription, ColIsPhoto,
                  ColPhoto, ColGid, ColGeo, ColPamId, ColDepartment };

    explicit EntranceSqlModel(uint rowLimit, QObject *parent = nullptr);

    // Comma-separated uids used while no single person is set; items that are no numbers are left out.
    void setFilterText(const QString &uids) { m_filterText = uids; }
    void setUid(uint uid) { m_uid = uid; }
    void setDateRange(int from, int to);
    void setShowDeleted(bool show) { m_showDeleted = show; }
    void setDescending(bool descending) { m_descending = descending; }
    void setGroupsPlanEnabled(bool enabled) { m_groupsPlan = enabled; }
    // The day shown by the day dialog: passage times appear as its times of day.
    void setDay(uint midnight) { m_day = midnight; }
    void refresh();

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    uint m_rowLimit;
    QString m_filterText;
    uint m_uid = 0;
    int m_from = 0;
    int m_to = 0;
    bool m_showDeleted = false;
    bool m_descending = false;
    bool m_groupsPlan = false;
    uint m_day = 0;
};
