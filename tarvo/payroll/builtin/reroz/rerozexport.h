#pragma once

#include "builtinwriter.h"

// The Reroz target: a ","-separated file of day lines (work first, then the day's
// interruptions, sick leave under its length category) and items (dochadzka<MM><yyyy>.txt).
namespace RerozExport {

// The category code of a sick-leave day after `daysBefore` days of the same sickness.
QString sickCategory(int daysBefore);

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

protected:
    QString fileName() const override;
    bool readsSickLeaveIds() const override { return true; }
    QString openFailedMessage() const override { return openFailedShortText(); }
    void loadCodes() override;
    void exportPerson(int uid) override;

private:
    // Days of the sick-leave rows that end the previous month, newest first, up to the first other row.
    int sickDaysBefore(int uid);
};

} // namespace RerozExport
