#pragma once

#include "builtinwriter.h"

#include <QHash>

// The Ketlo target (KETLO Trenčín): a ";"-separated file with one line per person and code,
// summed over the month (dochadzka_<yyyy>_<MM>.txt).
namespace KetloExport {

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &fullname, const QString &strPid,
           const QString &strGroups);

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

protected:
    QString fileName() const override;
    bool emptiesFileWithoutRecords() const override { return true; }
    QString openFailedLog() const override { return QStringLiteral("Výstupny subor sa nepodarilo otvorit!"); }
    void prepare() override;
    void exportPerson(int uid) override;

private:
    QHash<int, QString> m_departs;
};

} // namespace KetloExport
