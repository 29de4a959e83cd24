#pragma once

#include "builtinwriter.h"

// The Tessal target: a "|"-separated file of day lines, sick-leave spans and items
// (ds<MM><yyyy>.txt).
namespace TessalExport {

// r(x) = floor(x * 10000 + 0.5) / 10000 in general form, at most six significant digits.
QString value(double x);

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

} // namespace TessalExport
