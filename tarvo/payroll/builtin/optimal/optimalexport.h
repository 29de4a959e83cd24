#pragma once

#include "builtinwriter.h"

// The Optimal target and its clones "2" and "3": a ";"-separated file of absence runs, hour
// records and items (DOCH<clone>-<yyyy><MM>.csv), each clone with its own settings.
namespace OptimalExport {

class Writer : public BuiltinWriter
{
public:
    Writer(DeprecatedPamExportsExec &x, const QString &clonID);

protected:
    QString fileName() const override;
    void prepare() override;
    void exportPerson(int uid) override;

private:
    QString m_clone;
};

} // namespace OptimalExport
