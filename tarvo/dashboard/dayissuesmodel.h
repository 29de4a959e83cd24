#pragma once

#include <QSqlQueryModel>

// Calculated days (`atten` rows) of past days that need an administrator's attention: absence
// days, days with a missing entry or leave and days the calculation marked for a check. The list
// and the counts share one predicate per kind, so a count always matches what its filter lists.
class DayIssuesModel : public QSqlQueryModel
{
public:
    explicit DayIssuesModel(QObject *parent = nullptr);

    void setFromDay(const quint32 &day) { fromDay = day; }
    void setRestrictedAid(const quint32 &aid) { restrictedAid = aid; }
    void setGroupsPlanEnabled(bool enabled) { groupsPlanEnabled = enabled; }

    void refresh(bool reloadCount);
    bool loadNextPage();

    int absenceCount() const { return m_absence; }
    int missingPassageCount() const { return m_missing; }
    int toCheckCount() const { return m_toCheck; }
    int unclosedCount() const { return m_absence + m_missing; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    void setHeaders();

    int pageSize = 100;
    quint32 rowLimit = 100;
    bool showAbsence = false;
    bool showMissingPassage = false;
    bool showToCheck = false;

private:
    QString fromAndWhere() const;
    void bindCommon(class QSqlQuery &q) const;
    void reloadCounts();

    quint32 todayStart = 0;
    quint32 fromDay = 0;
    quint32 restrictedAid = 0;
    int m_absence = 0;
    int m_missing = 0;
    int m_toCheck = 0;
    bool groupsPlanEnabled = false;
};
