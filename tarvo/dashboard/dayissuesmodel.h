#pragma once

#include <QSqlDatabase>
#include <QSqlQueryModel>

#include <functional>

// Calculated days (`atten` rows) of past days that need an administrator's attention: absence
// days, days with a missing entry or leave and days the calculation marked for a check, read a
// page at a time, with the number of days of each kind.
class DayIssuesModel : public QSqlQueryModel
{
public:
    explicit DayIssuesModel(QObject *parent = nullptr);

    void setFromDay(const quint32 &day) { fromDay = day; }
    void setRestrictedAid(const quint32 &aid) { restrictedAid = aid; }
    void setGroupsPlanEnabled(bool enabled) { groupsPlanEnabled = enabled; }
    void setDatabase(const QSqlDatabase &db) { m_db = db; }
    // The local midnight the list ends before; 0: today's, taken at each refresh.
    void setToday(quint32 day) { fixedToday = day; }

    // Reloads the list, and the counts when asked: through the loader when one is set (the rows
    // arrive later, read by `read`), else at once.
    void refresh(bool reloadCount);
    // Reads the list (and the counts) on the model's connection.
    void read(bool reloadCount);
    // The next page once the last one came whole; an empty list reloads with its counts. True
    // when more rows were asked for (with a loader: sent to it).
    bool loadNextPage();
    // Who reads the rows instead of the model (a loader in another thread).
    void setLoader(std::function<void(bool reloadCount)> loader) { m_loader = std::move(loader); }
    // Counts read elsewhere (by a refresh on another connection).
    void setCounts(int absence, int missing, int toCheck)
    {
        m_absence = absence;
        m_missing = missing;
        m_toCheck = toCheck;
    }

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

    QSqlDatabase database() const { return m_db.isValid() ? m_db : QSqlDatabase::database(); }

    QSqlDatabase m_db;
    std::function<void(bool reloadCount)> m_loader;
    quint32 todayStart = 0;
    quint32 fixedToday = 0;
    quint32 fromDay = 0;
    quint32 restrictedAid = 0;
    int m_absence = 0;
    int m_missing = 0;
    int m_toCheck = 0;
    bool groupsPlanEnabled = false;
};
