#pragma once

#include "builtinwriter.h"

// The Ulvet target: a month grid workbook, one row per person and one column per day with
// the day's payroll code (<MM><yyyy>_ULVET.xlsx or .xls by exportUseXLSX).
namespace UlvetExport {

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

protected:
    QString fileName() const override;
    void prepare() override;
    void exportPerson(int uid) override;
    bool hasRecords() const override;
    int recordCount() const override;
    bool writeFile(const QString &path, QString *error, QStringList *replaced) override;
};

} // namespace UlvetExport
