#pragma once

#include "builtinwriter.h"

#include <QDateTime>
#include <QList>

// The Prolmy target: a ";"-separated file with, per person, the month's work, whole-day
// absence runs, part-day absences and items, each over a range of days (DOCH_<yyyy><MM>.csv).
namespace ProlmyExport {

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

protected:
    QString fileName() const override;
    bool readsSickLeaveIds() const override { return true; }
    void exportPerson(int uid) override;

private:
    struct Row
    {
        uint iid;
        QDateTime from;
        double duration;
    };
    static int workRunEnd(const QList<Row> &rows, int k);
};

} // namespace ProlmyExport
