#pragma once

#include "builtinwriter.h"

// The Taloma target: a comma-separated file of interruption and item lines (AM<yyyy><MM>.csv).
namespace TalomaExport {

// Appends the lines of item `keyCode` (0 to 9) of person `selUid`.
void items(DeprecatedPamExportsExec &x, int keyCode, int selUid);

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

protected:
    QString fileName() const override;
    bool emptiesFileWithoutRecords() const override { return true; }
    void exportPerson(int uid) override;
};

} // namespace TalomaExport
