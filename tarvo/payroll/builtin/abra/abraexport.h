#pragma once

#include "builtinwriter.h"
#include "itemvalues.h"

// The Abra target: a "|"-separated file of interruption and item lines (abratest<MM><yyyy>.txt).
namespace AbraExport {

// The nine items that Abra and Cora share (0 to 8).
const ItemValues::Item &item(int keyCode);
// Hours of an item row: standby in whole hours, the others exact.
double itemHours(DeprecatedPamExportsExec &x, const ItemValues::Item &item);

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

} // namespace AbraExport
