#pragma once

#include "builtinwriter.h"

// The Klemtaw target (KLEMTA W): comma-separated "ZTXTD" records with hours and day units
// under a fixed name (MZDZMIMP.TXT).
namespace KlemtawExport {

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

protected:
    QString fileName() const override { return QStringLiteral("MZDZMIMP.TXT"); }
    // The same name every month: a run without lines leaves the file empty, not last month's.
    bool emptiesFileWithoutRecords() const override { return true; }
    bool readsSickLeaveIds() const override { return true; }
    void prepare() override;
    void exportPerson(int uid) override;

private:
    bool m_halfDays = false;
};

} // namespace KlemtawExport
