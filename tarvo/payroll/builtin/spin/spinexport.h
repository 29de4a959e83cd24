#pragma once

#include "builtinwriter.h"

// The Spin target: an XML document with one Row per work day, absence run and computed item
// (doch<MM><yyyy>.xml, UTF-8 with CR LF).
namespace SpinExport {

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

protected:
    QString fileName() const override;
    bool readsSickLeaveIds() const override { return true; }
    void prepare() override;
    void exportPerson(int uid) override;
    bool writeFile(const QString &path, QString *error, QStringList *replaced) override;
};

} // namespace SpinExport
