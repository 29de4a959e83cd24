#pragma once

#include "builtinwriter.h"

// The Vozor target: a "|"-separated file of interruption and item records in whole minutes
// with their day of month (dochadzka_<yyyy><MM>.txt).
namespace VozorExport {

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

protected:
    QString fileName() const override;
    void exportPerson(int uid) override;
};

} // namespace VozorExport
