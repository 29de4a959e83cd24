#pragma once

#include "builtinwriter.h"

// The Nugget target: ";"-separated records with a header under a fixed name (LS010PC.CSV);
// several whole days of one interruption form one record with its first and last day.
namespace NuggetExport {

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

protected:
    QString fileName() const override { return QStringLiteral("LS010PC.CSV"); }
    bool readsSickLeaveIds() const override { return true; }
    // A failed people query ends the run without a file: a header alone would report the
    // database failure as a successful export.
    QString peopleFailedLog() const override { return QStringLiteral("DeprecatedPamExportsExec::runExportNugget() ERROR"); }
    void prepare() override;
    void exportPerson(int uid) override;
};

} // namespace NuggetExport
