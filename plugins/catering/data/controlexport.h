#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

class QAbstractItemModel;
namespace sheets {
class Book;
}

// The control export workbook: per employee and day the portions of every serving segment and
// meal type of one month, the employee's month totals per meal type and the day sums.
namespace ControlExport {

struct Input
{
    QDate month;                            // any day of the month
    QString branchText;                     // as the branch box shows it
    QString companyName;
    QList<QPair<QString, int>> segments;    // name, position; in list order
    QList<QPair<int, QString>> types;       // typeID, name; in list order
    const QAbstractItemModel *orders = nullptr;  // a MonthlyOverviewModel
    QDateTime created;
};

// Row of the sheet's first employee; day columns start at column 2.
constexpr int FirstEmployeeRow = 12;

// A new XLSX book (the caller releases it).
sheets::Book *build(const Input &input);

} // namespace ControlExport
