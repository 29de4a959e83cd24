#pragma once

#include <QDate>
#include <QString>

class FundsStatusPrintModel;
class QAbstractItemModel;

// The overview's XLS workbooks. No widgets: the tabs ask for the file and show the messages.
namespace OverviewWorkbooks {

struct FundsStatusTitle {
    QString groupName;
    QString company;
    QDate statusDate;
};

// The fund balances of the print model's rows, one line per person and fund: the four values
// signed as the print shows them (second and hour funds in hours, day funds in days).
// False when the file could not be written.
bool writeFundsStatus(const FundsStatusPrintModel &model, const QString &file, const FundsStatusTitle &title);

// The requests list as the requests tab shows it: the display texts of columns 1 to 11 under
// their captions, every other line shaded. False when the file could not be written.
bool writeRequests(const QAbstractItemModel &model, const QString &file);

} // namespace OverviewWorkbooks
