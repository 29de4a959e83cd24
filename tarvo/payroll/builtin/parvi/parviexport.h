#pragma once

#include "builtinwriter.h"

#include <QList>

// The PARVI target: a fixed-width data file (<MM>_<yyyy>.dat) of day lines, sick-leave and
// family-care spans, default-code lines and items, and, when "exportPam.PARVI.vouch" is on, the
// meal-voucher workbook stravne.xls[x] beside it.
namespace ParviExport {

// Day and item lines: id 20, code 4, from 10, to 10, then three numbers of 10 right-aligned.
// A longer value is written whole and moves the later fields.
QString dayLine(const QString &pid, const QString &code, const QDate &day, double hours);

struct Voucher
{
    int pid;
    QString person;
    int vouchers;
};

// Writes the voucher workbook to `path`; false when it could not be saved.
bool writeVoucherBook(const QString &path, bool xlsx, const QList<Voucher> &vouchers);

// The writer, then the voucher workbook when the people loop ran to its end.
void run(DeprecatedPamExportsExec &x);

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

    bool vouchersWanted() const { return m_vouch; }
    bool completed() const { return m_completed; }
    const QList<Voucher> &vouchers() const { return m_vouchers; }

protected:
    QString fileName() const override;
    bool readsSickLeaveIds() const override { return true; }
    bool emptiesFileWithoutRecords() const override { return true; }
    void loadCodes() override;
    void exportPerson(int uid) override;
    void afterPeople() override { m_completed = true; }

private:
    // Seconds worked on each day of the person's days, by the overtime rules.
    QMap<int, double> dayHours(int uid);
    // Whether the previous month's last day holds sick leave or family care of `uid`.
    bool continuesFromPreviousMonth(int uid);

    bool m_vouch = false;
    bool m_completed = false;
    QList<Voucher> m_vouchers;
};

} // namespace ParviExport
