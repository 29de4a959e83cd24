#pragma once

#include "builtinwriter.h"

// The HOUR target: a ";"-separated file (tarvo<MM><yyyy>.csv) and the attendance workbook.
namespace HourExport {

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid);
// The Txt summary's sums (keyCode 0 to 7), in hours.
double txtItem(DeprecatedPamExportsExec &x, int keyCode, int selUid);
// The writer: the workbook and/or the CSV file as the target's settings say.
void run(DeprecatedPamExportsExec &x);
// The attendance workbook of `people` for [dateOd, dateTo), with its own message box.
void workbook(DeprecatedPamExportsExec &x, const QString &filePathName, int dateOd, int dateTo, const QList<int> &people);

class Writer : public BuiltinWriter
{
public:
    Writer(DeprecatedPamExportsExec &x, bool xls, bool csv, int pnId, int ocrId);

protected:
    QString fileName() const override;
    QString peopleFailedLog() const override { return QStringLiteral("DeprecatedPamExportsExec::runExportHour() ERROR"); }
    void exportPerson(int uid) override;
    void afterPeople() override;
    bool writesFile() const override { return m_csv; }
    bool emptiesFileWithoutRecords() const override { return true; }

private:
    bool m_xls;
    bool m_csv;
    int m_pnId;
    int m_ocrId;
};

} // namespace HourExport
