#pragma once

#include "cateringaccess.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

class AlergenRepository;
class FoodRepository;
class OrderableRepository;
class QTextStream;
class SegmentModel;
class SupplierModel;
class TypeModel;

// The food catalogue as CSV: Windows-1250, CR LF, comma-separated, fields in double quotes
// (a quote inside doubled). The code page is fixed, not the machine's: a file written where the
// system's is UTF-8 and read where it is 1250 (or back) would garble every accented name. Columns: id, dodavatel, typ, nazov, popis, cena, alergeny and, on
// import only, datum, vydaj, stredisko (a menu item of the row's food).
namespace FoodCsv {

struct ImportResult
{
    int foodsWritten = 0;
    int foodDuplicates = 0;
    int foodsFailed = 0;
    int itemsWritten = 0;
    int itemDuplicates = 0;
    int itemsFailed = 0;
    QString errors;
    // The closing message of an import.
    QString summary() const;
};

// One row of fields; false at the end of the input.
bool readRow(QTextStream &in, QStringList *row);

// What an import works with: the food page's own repositories and lists.
struct Services
{
    FoodRepository *foods = nullptr;
    AlergenRepository *alergens = nullptr;
    OrderableRepository *items = nullptr;
    SupplierModel *suppliers = nullptr;  // its own rows: loadAllSuppliers
    TypeModel *types = nullptr;
    SegmentModel *segments = nullptr;
    std::function<bool(QTextStream &, QStringList *)> readRow = FoodCsv::readRow;
};

// The export's table (header first); false with the driver's text when the query failed.
bool exportTable(const QSqlDatabase &db, QList<QStringList> *table, QString *error);
// Writes rows joined by "," with CR LF in Windows-1250; false with a reason.
bool writeFile(const QString &path, const QList<QStringList> &table, QString *error);
// Reads the file and imports its rows.
ImportResult importFile(const QSqlDatabase &db, const QString &path, const CateringAccess &access, int debugLevel = 0);
ImportResult importText(const QSqlDatabase &db, const QString &text, const CateringAccess &access, int debugLevel = 0);
ImportResult importText(const Services &services, const QSqlDatabase &db, const QString &text, const CateringAccess &access,
                        int debugLevel = 0);
// Text of a file in Windows-1250.
QString decode(const QByteArray &bytes);

} // namespace FoodCsv
