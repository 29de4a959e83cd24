#pragma once

#include "builtinwriter.h"

// The Vessla target: a ";"-separated file of interruption and item lines with H:MM durations
// (vessla<yyyy><MM>.csv).
namespace VesslaExport {

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

protected:
    QString fileName() const override;
    void exportPerson(int uid) override;
};

} // namespace VesslaExport
