#pragma once

#include "builtinwriter.h"

#include <QMap>

// The Kodas target: a ";"-separated file of day records, sick-leave and family-care runs in
// fund days and items (dochadzka<MM><yyyy>.txt).
namespace KodasExport {

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

protected:
    QString fileName() const override;
    bool readsSickLeaveIds() const override { return true; }
    QString openFailedMessage() const override { return openFailedShortText(); }
    void exportPerson(int uid) override;

private:
    // The open run of sick leave or family care (last day 0: none).
    struct Run
    {
        QString code;
        int first = 0;
        int last = 0;
        double days = 0;
    };
    void closeRun(const QString &pid, Run &run);
};

} // namespace KodasExport
