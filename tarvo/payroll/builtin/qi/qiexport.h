#pragma once

#include "builtinwriter.h"
#include "interrows.h"
#include "ifs/peopleitems.h"

// The QI target: tab-separated records of runs and computed items under a fixed name
// (mzdsl.txt); long sickness runs and vacation runs take alternative codes.
namespace QiExport {

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

protected:
    QString fileName() const override { return QStringLiteral("mzdsl.txt"); }
    // The same name every month: a run without lines leaves the file empty, not last month's.
    bool emptiesFileWithoutRecords() const override { return true; }
    bool readsSickLeaveIds() const override { return true; }
    QString peopleFailedLog() const override { return QStringLiteral("DeprecatedPamExportsExec::runExportQi() ERROR"); }
    void prepare() override;
    void exportPerson(int uid) override;

private:
    QString m_alter[3];
    // The month of every person, read before the people loop.
    QHash<int, QList<InterRow>> m_rows;
    QHash<int, QMap<uint, uint>> m_funds; // day of month -> fund
    QList<PeopleItems::Days> m_itemDays;
};

} // namespace QiExport
