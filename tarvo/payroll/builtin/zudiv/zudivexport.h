#pragma once

#include "builtinwriter.h"
#include "itemvalues.h"

#include <QHash>

// The Zudiv target (ZUDIV Software): a comma-separated file with a header and quoted text
// fields (dochadzka_<yyyy>_<MM>.txt).
namespace ZudivExport {

// The nine items that Zudiv and Ketlo share (0 to 8).
const ItemValues::Item &item(int keyCode);
double itemHours(DeprecatedPamExportsExec &x, const ItemValues::Item &item);
// Name, title and surname parts joined as CONCAT_WS does (NULL parts left out), trimmed.
QString fullName(const QVariant &surname, const QVariant &name, const QVariant &title, const QVariant &title2);
// A payroll id in a field of four, filled with "0".
QString paddedId(const QString &pid);

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, int gid, const QString &fullname,
           const QString &strPeri, const QString &strPid, const QString &strGroups);

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

protected:
    QString fileName() const override;
    void prepare() override;
    void exportPerson(int uid) override;

private:
    QHash<int, QString> m_interNames;
    QHash<int, QString> m_groupNames;
    QString m_period;
};

} // namespace ZudivExport
