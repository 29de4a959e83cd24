#include "reportdialogs.h"

#include "dialogdailyatten.h"
#include "dialogdailyatten2m.h"
#include "specialreports.h"

namespace {

template <class D>
void registerMonthDialog(const char *name)
{
    SpecialReports::registerDialog(QString::fromLatin1(name), [](QWidget *parent, const QVariant &argument) -> QDialog * {
        return new D(parent, argument.toDate());
    });
}

} // namespace

void registerReportDialogs()
{
    registerMonthDialog<DialogDailyAtten2m>("DialogDailyAtten2m");
    registerMonthDialog<DialogDailyAtten>("DialogDailyAtten");
}
