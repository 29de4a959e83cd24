#pragma once

#include "builtinwriter.h"

#include <QMap>
#include <QString>

// The text summary: a "|"-separated table with a header and one line per person (holiday
// hours, the month's total of every interruption kind, Saturday, Sunday and night hours and
// the group), sumar_<MM><yyyy>.txt.
namespace TxtExport {

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

protected:
    QString fileName() const override;
    void loadCodes() override {}
    void prepare() override;
    void exportPerson(int uid) override;

private:
    QMap<int, QString> interKinds;  // interruption kind -> its shortcut, the columns of the file
    QMap<int, double> interTotals;  // interruption kind -> hours of the current person
};

} // namespace TxtExport
