#pragma once

#include "builtinwriter.h"

// The Datac target (DATACENTRUM): ";"-separated day records with a header; whole-day runs
// take an alternative code (<yyyy>_<MM>.csv).
namespace DatacExport {

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

protected:
    QString fileName() const override;
    bool readsSickLeaveIds() const override { return true; }
    // A failed people query ends the run without a file: a header alone would report the
    // database failure as a successful export.
    QString peopleFailedLog() const override { return QStringLiteral("DeprecatedPamExportsExec::runExportDatac() ERROR"); }
    void prepare() override;
    void exportPerson(int uid) override;

private:
    QString personName(int uid);

    uint m_npvInter = 12;
    QMap<QString, QVariant> alterCodes;
};

} // namespace DatacExport
