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

    // The proposed file "<folder>/VykazMN-stredisko_MMyyyy.xlsx" (or ".xls").
    static QString defaultFileName(const QString &folder, const QDate &month, bool useXlsx);

    // Writes both sheets; false (with `error`) when the workbook was not saved.
    bool writeWorkbook(const QString &fileName, bool useXlsx, QString *error = nullptr,
                       const Progress &progress = {}) const;

private:
    QList<QVariantMap> m_records;
    Settings m_settings;
};
