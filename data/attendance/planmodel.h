#pragma once

#include <QColor>
#include <QDate>
#include <QHash>
#include <QPair>
#include <QPixmap>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQueryModel>
#include <QStringList>
#include <QVector>

// One person's day in the plan grid, loaded by PlanModel::refresh.
struct PlanDayCell
{
    uint date = 0; // local midnight; 0 = no day record
    uint uid = 0;
    uchar shift = 0; // 255 = user-defined shift
    bool freeDay = false;
    bool hasPlan = false;
    qint8 ok = 0;
    bool past = false;
    bool negativeDiff = false;
    bool employed = false;
    bool locked = false;
    uchar lock = 0; // the day's closure state: 1 checked, 2 approved, 3 locked, 100 blocked
    QString code;
    QColor sectionColor;
    bool planError = false;
    QString planErrorText;
    quint16 workDaysRun = 0;
    uint flexiEntry = 0;
    uint fixedEntry = 0;
    uint fixedLeave = 0;
    uint flexiLeave = 0;
    bool hasFlexi = false;
    uint shiftBegin = 0;
    uint shiftEnd = 0;
    QString interName;
    bool holiday = false;
    bool offRegister = false;
    QString offRegisterText;
    bool request = false;
    bool onlyRequest = false; // set by the plan window's selection only

    // The text the grid shows for the day: "UD", "-" or the shift number; with the fixed times
    // or "bez plánu" unless compact.
    QString label(bool compact) const;
};

// "UD", "-" or the shift number; with the fixed times or "bez plánu" unless compact.
QString planShiftText(const PlanDayCell &cell, bool compact);

// The rest rules over the rows of cells: marks planError/planErrorText and stores workDaysRun.
// Days before `from` are counted but never marked.
void checkPlanCells(QVector<QVector<PlanDayCell>> &cells, uint from, uchar recreation, uchar minHoursPause,
                    bool flexiTime);

// `markText` is the request's mark ("Ž" in the program's language when empty).
QPixmap planCellPixmap(const QColor &color, bool framed, const QSize &size, bool mark, const QString &markText = QString());
QPixmap sectionsPixmap(const QString &colors, bool framed, const QSize &size);

// Persons by rows, fixed columns, info-fund balances and one column per displayed day.
class PlanModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    // The mark of a day with a request in the cells' pictures; empty: the program's language. A
    // caller of its own language (the web's worker) sets its own.
    QString requestMark;
    enum PlanModelColumns {
        PM_COL_PID,
        PM_COL_PERSON,
        PM_COL_BRANCH,
        PM_COL_GRP,
        PM_COL_SECTIONS,
        PM_COL_GID,
        PM_COL_DAYS,
        PM_COL_TYPE,
        PM_COL_RFUND,
        PM_COL_FOND,
        PM_COL_PLAN,
        PM_COL_DIFF,
        PM_COL_UID,
        PM_COL_BEGIN,
        PM_COL_END,
        PM_COL_LOCKS,
        PM_COL_DID,
        PM_COL_SEC_IDS,
        PM_COL_SEC_NAMES,
        PM_COL_HOLIDAY,
        PM_COL_HAWD,
        PM_COL_RS_BEGIN,
        PM_COL_RS_END,
        PM_COL_RS_TEXT,
        PM_COL_OFF_DAYS,
        PM_COL_NO_DIFF_DAYS,
        PM_COL_NUM_HOLIDAYS,
        PM_COL_ONLY_REQUEST
    };
    Q_ENUM(PlanModelColumns)
    enum DaysViewMode { DVMode_COMPACT = 0, DVMode_INTERVAL = 1, DVMode_CHART = 2 };
    Q_ENUM(DaysViewMode)

    explicit PlanModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void setDatabase(const QSqlDatabase &db) { m_db = db; }
    void setMonth(uint yyyymm) { m_month = yyyymm; }
    uint month() const { return m_month; }
    void setPeriod(uint from, uint to);
    void setShowDaysBefore(uchar days) { m_daysBefore = days; }
    void setShowDaysAfter(uchar days) { m_daysAfter = days; }
    void setGroupId(uint gid) { m_gid = gid; }
    void setDepartmentId(uint did) { m_did = did; }
    void setBranchId(uint bid) { m_bid = bid; }
    void setAdminId(uint aid) { m_aid = aid; }
    void setGroupsPlanEnabled(bool on) { m_groupsPlan = on; }
    void setShowRequests(bool on) { m_showRequests = on; }
    void setGroup4Plan(uint gid);
    void setRecreation(uchar days);
    void setMinHoursPause(uchar hours);
    void setFlexiTime(bool on);

    void refresh();
    void loadHolidays(uint from, uint to);
    void checkPlan();

    uchar firstDayColumn() const { return m_firstDayColumn; }
    int fundColumnCount() const { return int(m_fundIds.size()); }
    PlanDayCell dayCell(const QModelIndex &index) const;
    QVector<int> dayPlanSums() const { return m_planSums; }
    QHash<QString, QPair<QString, QColor>> legend() const { return m_legend; }
    // The legend's keys in the order it is shown.
    static QStringList legendOrder()
    {
        return {QStringLiteral("free"), QStringLiteral("holiday"), QStringLiteral("orange"), QStringLiteral("red"),
                QStringLiteral("unactive"), QStringLiteral("gray"), QStringLiteral("error"), QStringLiteral("regstate")};
    }
    QString personLabel(uint uid) const;
    uint periodFrom() const { return m_from; }
    uint periodTo() const { return m_to; }
    QVector<uint> dayTimestamps() const { return m_days; }
    int rowOfUid(uint uid) const { return m_uidRow.value(uid, -1); }

    static QVariant employmentTypeData(int type, int role);

public slots:
    void retranslate();
    void setViewMode(PlanModel::DaysViewMode mode);

private:
    QVector<uint> buildDayColumns(const QDate &first, int count);
    // The steps of refresh().
    QString loadFundColumns(uint month);
    void runMainQuery(const QString &monthCond, const QString &groupJoin, const QString &fundSelect);
    void loadSections(const QString &groupJoin, const QVector<uint> &uids, const QString &uidList);
    QSet<QPair<uint, uint>> loadRequestDays(const QVector<uint> &uids, const QString &uidList, uint rangeFrom,
                                            uint rangeTo) const;
    void loadDayCells(const QVector<uint> &uids, const QString &uidList, uint rangeFrom, uint rangeTo,
                      const QMultiHash<uint, int> &rowsOfUid, const QSet<QPair<uint, uint>> &requestDays);
    void loadBalances(const QVector<uint> &uids, const QString &uidList, uint balanceMonth);
    int planningDays(int row) const;
    QVariant rowValue(int row, int column, int role = Qt::DisplayRole) const;
    QVariant fixedData(const QModelIndex &index, int role) const;
    // The person's picture of the month's closure state; none while no day is locked.
    QVariant lockPicture(int row) const;
    QVariant fundData(const QModelIndex &index, int role) const;
    QVariant dayData(const QModelIndex &index, int role) const;
    QString personBlock(int row) const;
    QString sectionText(int row, int which) const;

    QSqlDatabase m_db;
    uint m_month = 0;
    uint m_from = 0;
    uint m_to = 0;
    uchar m_daysBefore = 0;
    uchar m_daysAfter = 0;
    QDate m_firstDay;
    QDate m_lastDay;
    uint m_today = 0;
    uint m_gid = 0, m_did = 0, m_bid = 0, m_aid = 0, m_group4Plan = 0;
    bool m_groupsPlan = false;
    bool m_showRequests = false;
    DaysViewMode m_viewMode = DVMode_COMPACT;
    uchar m_recreation = 0;
    uchar m_minHoursPause = 0;
    bool m_flexiTime = false;
    uchar m_workDays = 0, m_holidays = 0, m_weekdayHolidays = 0;
    QStringList m_dayHeaders, m_dayTips, m_daySelects;
    QStringList m_fundHeaders, m_fundTips;
    QVector<uint> m_fundIds;
    QHash<uchar, uchar> m_fundUnits;
    QHash<uchar, bool> m_fundNoNegative;
    QHash<uint, QHash<uchar, int>> m_balances;
    QVector<uint> m_secUids;
    QStringList m_secColors, m_secNames, m_secIds;
    QHash<int, int> m_rowSection;
    QVector<QVector<PlanDayCell>> m_cells;
    QVector<int> m_planSums;
    QHash<uint, int> m_uidRow;
    QHash<uint, QString> m_holidayNames;
    QVector<uint> m_days;
    QHash<QString, QPair<QString, QColor>> m_legend;
    // The pictures of the closure states 1 to 3 and 100 (blocked).
    QPixmap m_finalized, m_checked, m_locked, m_blocked;
    uchar m_firstDayColumn = 28;
    bool m_refreshing = false;
};
