#pragma once

#include "builtinwriter.h"

// The Cora target (CORA GEO): a "|"-separated file with the person's names (PM<yyyy><MM>.txt).
namespace CoraExport {

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &firstname, const QString &surname,
           const QString &month);

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

protected:
    QString fileName() const override;
    bool emptiesFileWithoutRecords() const override { return true; }
    void exportPerson(int uid) override;
};

} // namespace CoraExport
