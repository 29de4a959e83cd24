#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// The monthly attendance sheet ("Evidencia dochádzky"): one record per person of the closure
// list with a cell per day, the worked time, the absence columns and the not-worked total,
// then one record of totals; for the print and the workbook.
class AttenSheet
{
public:
    struct Person
    {
        uint uid = 0;
        QString name;
        QString group;
        int vouchers = 0;
        QString work; // the list's worked time ("hh:mm")
    };

    // The "AttenSheet" options of `vars`.
    struct Options
    {
        bool workOnly = false;
        bool noLunch = false;
        bool extraOvertime = false;
        bool fund2Active = false;
        bool daySum = false;
        bool timeDecimal = false;
        bool holForceD = false;
        bool showA = false;
        qint64 fund2Value = 0; // seconds
        static Options load();
    };

    // Reads the options and the people's month; the number of people.
    int load(const QList<Person> &people, uint monthBegin, uint monthEnd);

    // The template's values (also the workbook's); names it does not know are left alone.
    void value(int recNo, const QString &name, QVariant &value, int page) const;

    // A time text as the sheet shows it: decimal hours or "hh:mm"; empty for zero or less.
    // Reads `AttenSheetTimeDecimal` and `AttenSheetWorkOnly` itself.
    static QString timeText(const QString &text);

    // Writes the workbook (data loaded before); false (with `error`) when it was not saved.
    bool writeWorkbook(const QString &fileName, bool useXlsx, QString *error = nullptr) const;

    void clear() { m_pages.clear(); }
    const QList<QList<QVariantMap>> &pages() const { return m_pages; }
    const Options &options() const { return m_opt; }
    // Set by `load` when some values in days could not be converted for lack of a day fund.
    bool missingFund() const { return m_missingFund; }
    // Days of the month loaded last.
    int monthDays() const { return m_monthDays; }

    // Shortcuts of the interruption types that count as not worked.
    QStringList notWorkedShortcuts;
    // The sheet's six interruption columns (shortcuts).
    QStringList sheetInterrupts;
    // The run writes a workbook.
    bool xlsExportMode = false;
    // Paid overtime shown instead of the saldo.
    bool saldoP = false;

    QString month;
    QString group;
    QString company;

private:
    // The steps of load().
    struct LoadRun;
    struct PersonMonth;
    void loadLookups(LoadRun &run) const;
    PersonMonth loadPersonMonth(const LoadRun &run, uint uid) const;
    QVariantMap personRecord(LoadRun &run, const Person &p);
    void addMonthFigures(LoadRun &run, uint uid, QVariantMap &rec) const;
    void addDays(LoadRun &run, const PersonMonth &pm, QVariantMap &rec);
    QVariantMap totalsRecord(const LoadRun &run) const;

    QList<QList<QVariantMap>> m_pages;
    Options m_opt;
    bool m_missingFund = false;
    int m_monthDays = 31; // of the month loaded last: the sheet's day columns beyond it stay empty
};
