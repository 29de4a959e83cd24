#pragma once

#include "builtinwriter.h"

// The Sotrak target: "|"-separated amounts per person and code, sick leave and family care
// split after their tenth day, optionally summed (<MM>_<yyyy>_Sotrak_PAM.txt).
namespace SotrakExport {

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

private:
    QString line(const QString &pid, const QString &code, double hours);

    bool m_sum = true;
    uchar m_closType = 0;
};

} // namespace SotrakExport
