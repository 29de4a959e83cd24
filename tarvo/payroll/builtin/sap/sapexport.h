#pragma once

#include "builtinwriter.h"
#include "interrows.h"
#include "ifs/peopleitems.h"

// The SAP target: a workbook of absence spans and computed items (<MM>_<yyyy>_SAP.xlsx or
// .xls by exportUseXLSX); sick leave and family care beyond their tenth day take codes of
// their own.
namespace SapExport {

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
    QString m_sickRest;
    QString m_careRest;
    QHash<int, QString> m_names; // "name surname" by uid
    QHash<int, QList<InterRow>> m_rows;
    QList<PeopleItems::Days> m_itemDays;
};

} // namespace SapExport
