#pragma once

#include "builtinwriter.h"

// The LUMERA target: a workbook of the month's totals per person and payroll code
// (<MM>_<yyyy>_Lumera_PAM.xlsx or .xls by exportUseXLSX); only records and days that reached
// the configured lock level.
namespace LumeraExport {

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

protected:
    QString fileName() const override;
    bool readsSickLeaveIds() const override { return true; }
    QString peopleCondition() const override { return QStringLiteral("p.status > 0"); }
    QString emptyListMessage() const override;
    void prepare() override;
    void exportPerson(int uid) override;
    bool writeFile(const QString &path, QString *error, QStringList *replaced) override;

private:
    uchar m_closType = 0;
};

} // namespace LumeraExport
