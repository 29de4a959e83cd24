#pragma once

#include "builtinwriter.h"

// The Varnel target: a "|"-separated file of day records (work without overtime), sick-leave
// and family-care runs marked when they go on into the next month, and items (DS<MM><yyyy>.txt).
namespace VarnelExport {

// Seconds of a day's work without its overtime.
qint64 workWithoutOvertime(qint64 work, qint64 diff, qint64 saldo, bool advancedOvertime);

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
        int last = 0;
        double hours = 0;
    };
    // Writes the run when it holds hours; one that reaches the month's last day gets an "X" for
    // each sick-leave or family-care row of the next month's 1st.
    void closeRun(const QString &pid, Run &run, int uid);
    QString dateText(int day) const;
};

} // namespace VarnelExport
