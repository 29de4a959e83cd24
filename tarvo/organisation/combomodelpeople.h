#pragma once

#include <QSqlQueryModel>

// Active people for choice lists: display text the name, each row with "uid" (and
// "onlyRequest" of the person's branch when asked for), then "pid", "name" (titles and names),
// "grp", "begin", "end", "lct", "rsBegin", "rsEnd" and "rsText"; ordered by surname, name, pid.
// Optional filters: branch membership, group and attendance rows in a period.
class ComboModelPeople : public QSqlQueryModel
{
    Q_OBJECT
public:
    ComboModelPeople(QObject *parent = nullptr, bool measurePid = false, bool loadGroupsPlanSetting = false);

    // Only the people of that administrator; 0 and 1 mean everybody.
    void setRestrictedAid(const uint &aid) { m_aid = aid; }
    // With a restricting administrator, only the people whose requests he handles.
    void setRequestPeopleOnly(const bool &only) { m_requestPeopleOnly = only; }
    void setWithBranchOnlyRequest(bool with) { m_withOnlyRequest = with; }
    // Members of the branch (0 = all); a changed branch reloads at once when asked.
    void setBranch(uint bid, bool refreshNow);
    // People of the group (0 = all); with the groups plan on, the planned group of the period's
    // month, or of the current month without a period.
    void setGroup(uint gid) { m_gid = gid; }
    void refresh(bool force = true);
    uint uidAt(int row) const;

    // People with day rows in [periodBegin, periodEnd) still employed at its start; without a
    // period (periodBegin not below periodEnd) everybody.
    uint periodBegin = 0;
    uint periodEnd = 0;

private:
    uint m_aid = 0;
    uint m_bid = 0;
    uint m_gid = 0;
    bool m_withOnlyRequest = false;
    bool m_requestPeopleOnly = false;
    bool m_loadGroupsPlan = false;
};
