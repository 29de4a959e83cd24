#pragma once

#include "builtinwriter.h"

// The Elall target: fixed-width records, sick-leave and family-care days joined into runs
// (Dochadzka_<yyyy><MM>.txt).
namespace ElallExport {

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

protected:
    QString fileName() const override;
    bool readsSickLeaveIds() const override { return true; }
    void exportPerson(int uid) override;

private:
    struct Run
    {
        QString code;
        int first = 0;
        int last = 0; // 0: no open run
        double days = 0;
        double hours = 0;
    };
    QString record(const QString &pid, const QString &code, const QString &from, const QString &to, double days,
                   double hours);
    // Writes the open run and ends it: closed by a gap or by a record of the same day under
    // another code (`atGap`, written when it has a code), else by another record or the rows'
    // end (written when it has hours); a run that reaches the month's last day always the
    // latter way.
    void close(int uid, const QString &pid, Run &run, bool atGap = false);
    // Whether the person's sick leave or care goes on from the previous month's last day.
    bool continues(int uid);
};

} // namespace ElallExport
