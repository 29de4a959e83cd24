#pragma once

#include "builtinwriter.h"

#include <QHash>

// The Vema target: a CSV file of ";"-closed records with a header, intervals of leave,
// sickness and whole-day absences (dmeszm.csv).
namespace VemaExport {

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, int cicin, const QString &curPid);

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

protected:
    QString fileName() const override { return QStringLiteral("dmeszm.csv"); }
    void prepare() override;
    void exportPerson(int uid) override;

private:
    int m_defaultCicin = 1;
    QHash<int, int> m_departs; // uid -> department name as a number
};

} // namespace VemaExport
