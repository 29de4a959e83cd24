#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>

class QDialog;
class QWidget;

// The report dialogs that the closure form's special-report menu opens. A dialog is offered
// once its area registers a factory under the dialog's class name; the form runs it modally
// and releases it. Without a factory the entry is not available in this version.
namespace SpecialReports {

// Gets the form as parent and the launcher's argument: the month (QDate, first day) or the
// first year (int); the daily overtime PDF dialog gets a map with "names", "iids" and "month".
using Factory = std::function<QDialog *(QWidget *parent, const QVariant &argument)>;

void registerDialog(const QString &className, Factory factory);
void unregisterDialog(const QString &className);
Factory dialogFactory(const QString &className);

// The first day of the month of a month-combo text "MM / yyyy" (invalid when it does not parse).
QDate monthOf(const QString &comboText);
// The year of the earliest `begin` of the people whose status is not 0; the year of time 0 when
// there is none, 2000 when the query fails.
int firstYear();

} // namespace SpecialReports
