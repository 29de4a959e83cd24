#pragma once

#include <QSqlDatabase>
#include <QSqlQueryModel>

// Active people for choice lists, optionally led by the "- všetci -" row (uid 0). The columns
// keep the order of the Column enum (other code addresses them by number); with
// setWithBranchOnlyRequest an "onlyRequest" column follows, with the all-row an "ord" column.
// Column 0 shows "[0007] Surname Name", column 18 "áno"/"nie"; every cell is coloured by the
// person's employment and off-register period.
class ComboModelPeople : public QSqlQueryModel
{
    Q_OBJECT
public:
    enum Column {
        ColName = 0, ColTitle, ColFirstname, ColSurname, ColTitle2, ColUid, ColPid, ColPamId, ColCard, ColAdmin,
        ColGroup, ColGid, ColBegin, ColEnd, ColHoliday, ColHwFund, ColRound, ColLct, ColAccess, ColRsBegin,
        ColRsEnd, ColRsText, ColType, ColRfadValue, ColOnlyRequest
    };

    ComboModelPeople(QObject *parent = nullptr, bool measurePid = false, bool loadGroupsPlanSetting = false);

    // The web interface's variant: no pamId column, every later column one place to the left.
    void setWithoutPamId(bool without) { m_withoutPamId = without; }
    // The column number of `c` in this model's rows.
    int column(Column c) const { return m_withoutPamId && c > ColPamId ? int(c) - 1 : int(c); }
    // Above 1, the calls write debug lines.
    int debugLevel = 0;

    // Only the people of that administrator; 0 and 1 mean everybody.
    void setRestrictedAid(const uint &aid);
    // The logged-in administrator's flags; the list does not depend on them.
    void setAdminFlags(quint16 flags) { Q_UNUSED(flags) }
    // With a restricting administrator, only the people whose requests he handles.
    void setRequestPeopleOnly(const bool &only) { m_requestPeopleOnly = only; }
    void setWithBranchOnlyRequest(bool with) { m_withOnlyRequest = with; }
    // Members of the branch (0 = all); a changed branch reloads at once (with the all-row) when asked.
    void setBranch(uint bid, bool refreshNow);
    // People of the group (0 = all); with the groups plan on, the planned group of the period's
    // month, or of the current month without a period.
    void setGroup(uint gid) { m_gid = gid; }
    // Reads the "groupsPlanEnabled" setting; an unreadable one keeps the current choice.
    void loadUseGroupsPlan();
    void setUseGroupsPlan(bool use);
    void setDB(const QSqlDatabase &db, bool loadGroupsPlan);
    void refresh(bool withAllRow);

    uint uidAt(int row) const;
    // First row of the person, -1 when not listed.
    int rowOfUid(uint uid) const;
    int pidWidth() const { return m_pidWidth; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // People with day rows in [periodBegin, periodEnd) still employed at its start; without a
    // period (periodBegin not below periodEnd) everybody.
    uint periodBegin = 0;
    uint periodEnd = 0;
    // Most people rows listed; 0 = no limit.
    int rowLimit = 0;

private:
    QSqlDatabase m_db;
    QString m_orderBy = QStringLiteral("surname, name, pid");
    uint m_aid = 0;
    uint m_bid = 0;
    uint m_gid = 0;
    qint64 m_refreshTime = 0;
    int m_pidWidth = 4;
    bool m_measurePid = false;
    bool m_withOnlyRequest = false;
    bool m_requestPeopleOnly = false;
    bool m_useGroupsPlan = false;
    bool m_withoutPamId = false;
};
