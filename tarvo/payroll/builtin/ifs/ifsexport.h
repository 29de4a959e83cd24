#pragma once

#include "builtinwriter.h"
#include "ifsitems.h"
#include "interrows.h"

// The IFS target: one XML month report per person (MesacnyVykaz<yyyy>-<MM>_<person>.xml,
// UTF-8 with LF), with the person's clockings and day items. The reports are written when
// the people loop has run to its end.
namespace IfsExport {

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

    // The person number as a part of a file name: letters, digits, ".", "_" and "-" only.
    static QString fileNamePart(const QString &pid);

protected:
    QString fileName() const override { return QString(); }
    void prepare() override;
    void exportPerson(int uid) override;
    bool writesFile() const override { return false; }
    void afterPeople() override;

private:
    struct Report
    {
        int uid;
        QString fileName;
        QByteArray content;
    };
    struct Clocking
    {
        QString ts;
        QString type;
        QString code;
    };
    struct Clockings
    {
        QList<Clocking> normal;
        QList<Clocking> absence;
    };
    QList<Report> m_reports;
    QString m_company;
    // The month of the selected people, read before the people loop.
    QHash<int, Clockings> m_clockings;
    QHash<int, QList<InterRow>> m_rows;
    QList<PeopleItems::Days> m_items; // per keyCode
};

} // namespace IfsExport
