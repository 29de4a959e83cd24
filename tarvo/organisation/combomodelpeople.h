#pragma once

#include <QSqlQueryModel>

// Active people for choice lists: display text the name, each row with "uid" (and
// "onlyRequest" of the person's branch when asked for), ordered by surname, name, pid.
class ComboModelPeople : public QSqlQueryModel
{
    Q_OBJECT
public:
    ComboModelPeople(QObject *parent = nullptr, bool measurePid = false, bool loadGroupsPlanSetting = false);

    // Only the people of that administrator; 0 and 1 mean everybody.
    void setRestrictedAid(const uint &aid) { m_aid = aid; }
    void setWithBranchOnlyRequest(bool with) { m_withOnlyRequest = with; }
    void refresh(bool force = true);
    uint uidAt(int row) const;

private:
    uint m_aid = 0;
    bool m_withOnlyRequest = false;
};
