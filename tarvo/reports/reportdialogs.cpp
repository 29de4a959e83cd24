/*
 * Registers a factory for the report dialogs with SpecialReports under fixed names, so that a
 * dialog can be made from its name, a parent and one QVariant. What the QVariant has to hold
 * depends on the dialog: a date, a year number or a map. The names are plain strings, so a caller
 * has to use the same spelling.
 */
#include "reportdialogs.h"

#include "dialogannualovertime.h"
#include "dialogannualwork.h"
#include "dialogdailyatten.h"
#include "dialogdailyatten2m.h"
#include "dialogdailyovertime.h"
#include "dialogdailyovertimepdf.h"
#include "dialogmonthlyatten.h"
#include "dialogmonthlykpc.h"
#include "dialogmonthlyovertime.h"
#include "dialogtxtsumar.h"
#include "dialogattendbdovrak.h"
#include "specialreports.h"

namespace {

// D needs a constructor taking the parent and then a QDate. An argument that is no date arrives
// there as an invalid QDate.
template <class D>
void registerMonthDialog(const char *name)
{
    SpecialReports::registerDialog(QString::fromLatin1(name), [](QWidget *parent, const QVariant &argument) -> QDialog * {
        return new D(parent, argument.toDate());
    });
}

// An argument that cannot be converted to a number reaches the dialog as year 0.
template <class D>
void registerYearDialog(const char *name)
{
    SpecialReports::registerDialog(QString::fromLatin1(name), [](QWidget *parent, const QVariant &argument) -> QDialog * {
        return new D(parent, argument.toInt());
    });
}

} // namespace

void registerReportDialogs()
{
    registerMonthDialog<DialogDailyAtten2m>("DialogDailyAtten2m");
    registerMonthDialog<DialogDailyAtten>("DialogDailyAtten");
    registerMonthDialog<DialogMonthlyOvertime>("DialogMonthlyOvertime");
    registerMonthDialog<DialogMonthlyKPC>("DialogMonthlyKPC");
    registerMonthDialog<DialogDailyOvertime>("DialogDailyOvertime");
    registerMonthDialog<DialogTxtSumar>("DialogTxtSumar");
    registerYearDialog<DialogAnnualWork>("DialogAnnualWork");
    registerYearDialog<DialogAnnualOvertime>("DialogAnnualOvertime");
    // Takes the date before the parent, so registerMonthDialog() does not fit; the same holds for
    // the next dialog.
    SpecialReports::registerDialog(QStringLiteral("DialogMonthlyAtten"), [](QWidget *parent, const QVariant &argument) -> QDialog * {
        return new DialogMonthlyAtten(argument.toDate(), parent);
    });
    SpecialReports::registerDialog(QStringLiteral("DialogAttenDBDovrak"), [](QWidget *parent, const QVariant &argument) -> QDialog * {
        return new DialogAttenDBDovrak(argument.toDate(), parent);
    });
    // The PDF request gets the interruptions the form offers (names and their iids) and the month.
    SpecialReports::registerDialog(QStringLiteral("DialogDailyOvertimePdf"), [](QWidget *parent, const QVariant &argument) -> QDialog * {
        // A missing key gives an empty list or an invalid date, not an error.
        const QVariantMap map = argument.toMap();
        QList<uint> iids;
        for (const QVariant &v : map.value(QStringLiteral("iids")).toList())
            iids << v.toUInt();
        return new DialogDailyOvertimePdf(map.value(QStringLiteral("names")).toStringList(), iids, parent,
                                          map.value(QStringLiteral("month")).toDate());
    });
}
