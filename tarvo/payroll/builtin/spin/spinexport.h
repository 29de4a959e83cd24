#pragma once

#include "builtinwriter.h"
#include "interrows.h"
#include "spinitems.h"

// The Spin target: an XML document with one Row per work day, absence run and computed item
// (doch<MM><yyyy>.xml, UTF-8 with CR LF).
namespace SpinExport {

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

    // One record of a run of absence: its day of month and seconds.
    struct RunDay
    {
        int day;
        double secs;
    };
    // The run of `iid` that row `k` of a person's `rows` (ordered by `from`) starts: rows of `iid`
    // from row k to the end of its month, on consecutive days unless `everyDay`, up to the first
    // row of another interruption; the rows of a day make one record. `taken`, when given, marks
    // the rows the run holds.
    static QList<RunDay> runOf(const QList<InterRow> &rows, int k, uint iid, bool everyDay, QVector<bool> *taken = nullptr);

protected:
    QString fileName() const override;
    bool readsSickLeaveIds() const override { return true; }
    void prepare() override;
    void exportPerson(int uid) override;
    bool writeFile(const QString &path, QString *error, QStringList *replaced) override;

private:
    struct Day
    {
        double work = 0;
        double fund = 0;
    };
    // The month of the selected people, read before the people loop.
    QHash<int, QMap<int, Day>> m_days;
    QHash<int, double> m_referenceHours; // people whose group has a reference day
    QHash<int, QList<InterRow>> m_rows;
    QList<PeopleItems::Days> m_items; // per keyCode
    QHash<int, QList<int>> m_holidays; // per person
};

} // namespace SpinExport
