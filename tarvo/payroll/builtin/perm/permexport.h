#pragma once

#include "builtinwriter.h"

// The Perm target: a ";"-separated file with one line per interruption record (doch<MM><yyyy>.txt).
// Work outside shifts 1 to 3 stops the whole export before anything is written.
namespace PermExport {

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

protected:
    QString fileName() const override;
    void exportPerson(int uid) override;
};

} // namespace PermExport
