#pragma once

#include "builtinwriter.h"

// The Krotel target: a fixed-width file with date ranges for holidays, sick leave and family
// care (oddox.txt).
namespace KrotelExport {

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid);

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

protected:
    QString fileName() const override { return QStringLiteral("oddox.txt"); }
    // The same name every month: a run without lines leaves the file empty, not last month's.
    bool emptiesFileWithoutRecords() const override { return true; }
    void exportPerson(int uid) override;

private:
    uint m_holiday = 3;
    uint m_care = 14;
    uint m_sick = 15;
};

} // namespace KrotelExport
