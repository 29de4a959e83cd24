#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantHash>

// The fixture month shared by the payroll export tests (fixture-month.json): a few people with
// Slovak names (one with characters outside Windows-1250, one with an unclosed day, one whose
// contract ended), vacation, a half-day doctor's visit, sick leave from the month before,
// overtime, night work across midnight, standby and meal vouchers in March 2024 (a holiday,
// weekends, the change to summer time). load() puts the passages and interruptions into a
// database with the current schema, calculates February and March with the calculation
// plug-in (TARVO_PLUGIN_DIR/Kalvet) and closes March for the people the file names.
namespace PamFixture {

struct Month
{
    QDate first;       // 1 March 2024
    uint beginDay = 0; // its local midnight
    uint endDay = 0;   // local midnight of 1 April
    int month = 0;     // 202403
    QHash<QString, uint> uids; // "stastny" -> 1, ...
};

// The fixture file's path (in the source tree).
QString fixtureFile();

// Loads, calculates and closes the month in `db` (schema created, no data). False with `error`.
bool load(QSqlDatabase &db, Month *month, QString *error);
// The same with another month file of the same form (`file` in this folder, or a path).
bool load(QSqlDatabase &db, Month *month, QString *error, const QString &file);

// Sets the month of the people `uids` to the closure `state` through the closure's command, as
// the closure screen sets it (with `continuous`, their older open months are blocked).
bool setClosureState(QSqlDatabase &db, const Month &month, const QList<uint> &uids, int state, bool continuous,
                     QString *error);

// A makeExport input for the month: work code "W1", vacation "D", doctor "L", sick leave "PN",
// family care "OCR", the given export folder and people ("" with allPeople for everyone).
QVariantHash exportInput(const Month &month, const QString &exportPath, const QString &selPeople,
                         bool allPeople = false);

} // namespace PamFixture
