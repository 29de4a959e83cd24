#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace sheets {
class Sheet;
}

// The employee workbook: the sheet "Tarvo - people" (17 columns under a fixed header) and
// the legend "Typ PP". Written by the export, read by the import. No widgets.
namespace PeopleWorkbook {

enum Column {
    ColId = 0, ColPamId, ColTitle, ColName, ColSurname, ColTitle2, ColGroup, ColCard, ColBranch, ColDepart,
    ColType, ColBegin, ColEnd, ColPhone, ColEmail, ColPassword, ColMeal, ColumnCount
};

// The header row as the writer writes it, and as the reader expects it (one text split at the
// commas); a translation keeps the two equal.
QStringList headers();
QStringList readHeaders();

struct ExportRow
{
    uint pid = 0;
    QString pamId, title, name, surname, title2, group, card, branch, depart;
    int type = 0;
    uint begin = 0;
    uint end = 0;
    QString phone, email;
    int tom = 0;
};

// Writes the two sheets; false with `error` when the file could not be saved.
bool write(const QString &file, bool xlsx, const QList<ExportRow> &rows, bool cardDecimal, QString *error);

// Lookups the reader compares the rows with.
struct Lookups
{
    uint maxPid = 0;
    QStringList groups, branches, departs;
    QStringList existingPids; // personal numbers of the people not deleted
};

struct ImportRow
{
    QStringList cells; // ColumnCount texts as the preview shows them
    bool existing = false;
    bool automaticId = false;
};

struct ImportResult
{
    QList<ImportRow> rows;
    QStringList existingIds;
    QList<int> existingRows;
    QStringList automaticIds;
    int skipped = 0;
    QList<int> badBeginRows;
    QStringList newGroups, newBranches, newDeparts;
    // Personal numbers that occur in more than one row.
    QStringList repeatedIds;
    QString statusText() const;
};

enum ReadStatus { ReadOk, ReadCannotLoad, ReadBadHeader };

// Reads the first sheet. On a bad header `found` and `expected` name the first differing column.
ReadStatus read(const QString &file, const Lookups &lookups, bool cardDecimal, ImportResult *out,
                QString *found = nullptr, QString *expected = nullptr);
// The lookups from the database (default connection).
Lookups loadLookups(uint maxPid);

// Cell rules, exposed for tests.
QString dateCell(const sheets::Sheet *sheet, int row, int col, bool begin, bool *replaced);

} // namespace PeopleWorkbook
