#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

// The wage-claims summary ("Sumárny report MN") of chosen people for one month, one block per
// branch or master group: the statement of wage claims (a cell per day, then the month's
// figures) and the overview of time and wage components, with the payroll codes of the active
// Lumera export settings in the headings.
class SumRepMN
{
public:
    // The summary's settings in `vars`.
    struct Settings
    {
        bool byBranches = false;
        bool formatDec = false;
        QString inters;
        QString idTPP;
        QString idDPC;
        uint intDPC = 0;
        uint intDBS = 0;
        uint intDVP = 0;
        bool advancedOvertime = false;
        bool groupsPlanEnabled = false;
        QString savePath;
        static Settings load();
    };

    using Progress = std::function<void(const QString &message)>;

    // Collects the figures of the people `uids` (in this order) for `month`; the header record
    // and one record per group end up in records().
    void load(const QList<uint> &uids, const QDate &month, const Progress &progress = {});

    // Record 0: `legend`, `period`, `datePeriod`, `usedShortsNames`, `colNamesAppend`;
    // then per group `branchName`, `vykazRow` and `prehladRow` (lists of text lists).
    const QList<QVariantMap> &records() const { return m_records; }
    void clear() { m_records.clear(); }

    // The proposed file "<folder>/VykazMN-stredisko_MMyyyy.xlsx" (or ".xls"; no folder when empty).
    static QString defaultFileName(const QString &folder, const QDate &month, bool useXlsx);

    // Writes both sheets; false (with `error`) when the workbook was not saved.
    bool writeWorkbook(const QString &fileName, bool useXlsx, QString *error = nullptr,
                       const Progress &progress = {}) const;

private:
    QList<QVariantMap> m_records;
    Settings m_settings;
};

// The wage-claims workbook by branch (special report 03): for every branch of the chosen
// people, in the order of the names' character codes, a statement sheet (a cell per day, the
// month's worked time, holiday work, night work and vouchers) and an overview sheet (Saturday
// and Sunday work, overtime, holiday compensation and the branch's interruption types).
namespace WageClaimsByBranch {

// "VykazMNstredisko_MMyyyy.xlsx" (or ".xls").
QString defaultFileName(const QDate &month, bool useXlsx);

// Called before each branch with its index and the number of branches; false ends the run and
// the sheets made so far are saved.
using BranchStep = std::function<bool(int branch, int branches)>;
// Called as each person's row is written, with the person's index among the branch's people
// and uid (the form keeps the last one as its selected person).
using PersonStep = std::function<void(int index, uint uid)>;

// The number of branches written; -1 when no chosen person has a branch (no file), -2 when the
// workbook could not be saved (with `error`).
int write(const QString &fileName, const QList<uint> &uids, const QDate &month, bool useXlsx,
          const SumRepMN::Progress &progress = {}, const BranchStep &step = {}, QString *error = nullptr,
          const PersonStep &person = {});

} // namespace WageClaimsByBranch
