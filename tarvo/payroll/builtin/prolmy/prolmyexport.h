#pragma once

#include "builtinwriter.h"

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
};

} // namespace ProlmyExport
