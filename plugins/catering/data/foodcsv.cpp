/*
 * Moves the food catalogue between the database and CSV text in both directions. Export fills a
 * table of fields, the data already quoted, which is then joined and saved as a file. Import
 * decodes the text, splits it into rows with a small state machine and looks up supplier, type,
 * segment and branch by name; a row can add or update one food, replace its allergens and put it
 * on a menu. Rows are handled one after another, with outcomes gathered as counts and error lines,
 * so a bad row does not stop the import.
 */
#include "foodcsv.h"

#include "alergenrepository.h"
#include "cateringmodels.h"
#include "foodrepository.h"
#include "orderablerepository.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextCodec>
#include <QTextStream>
#include <QVariant>
#include <QtDebug>

namespace {

QTextCodec *codec()
{
    static QTextCodec *c = QTextCodec::codecForName("Windows-1250");
    return c;
}

// Inner quotes are doubled before the outer pair is added, so 12" pan becomes "12"" pan"; readRow
// undoes this.
QString quoted(const QString &value)
{
    QString v = value;
    v.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + v + QLatin1Char('"');
}

// The id of the first food named exactly `name` (case and blanks count), in the server's order
// as the food list shows them; 0 when there is none, -1 when the catalogue cannot be read.
qint64 foodIdByName(const QSqlDatabase &db, const QString &name)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT foodID, name FROM cat_foods WHERE name = :name"));
    q.bindValue(QStringLiteral(":name"), name);
    if (!q.exec()) {
        qCritical("FoodCsv - SQL ERROR: %s", qPrintable(q.lastError().text()));
        return -1;
    }
    // Depending on its collation, the database may compare names without regard to case or
    // trailing blanks, so the exact comparison is made here.
    while (q.next())
        if (q.value(1).toString() == name)
            return q.value(0).toLongLong();
    return 0;
}

} // namespace

QString FoodCsv::decode(const QByteArray &bytes)
{
    return codec()->toUnicode(bytes);
}

QString FoodCsv::ImportResult::summary() const
{
    const QString foodSummary = foodsFailed ? QStringLiteral("Nepodarilo sa importovať %1 jedál. \n").arg(foodsFailed) : QString();
    const QString itemSummary = itemsFailed ? QStringLiteral("Nepodarilo sa importovať %1 položiek menu. \n").arg(itemsFailed) : QString();
    return QCoreApplication::translate("FoodWidget", "Import dokončený. \n\nPočet zapísaných jedál: %1 \nPočet duplikátov jedál: %2 \n%3 \n"
                                                     "Počet zapísaných položiek menu: %4 \nPočet duplikátov položiek menu: %5 \n%6 \n%7")
        .arg(foodsWritten)
        .arg(foodDuplicates)
        .arg(foodSummary)
        .arg(itemsWritten)
        .arg(itemDuplicates)
        .arg(itemSummary, errors);
}

bool FoodCsv::readRow(QTextStream &in, QStringList *row)
{
    row->clear();
    if (in.atEnd())
        return false;
    // States: 0 plain text, 1 after a comma, 2 after an opening quote, 3 inside quotes, 4 after a
    // quote met inside quotes, which either closes the quoted part or is the first half of a
    // doubled one. For "a""b",c the states run 2, 3, 4, 3, 3, 4, 1, 0 and the fields are a"b and
    // c.
    int state = 0;
    QString field;
    for (;;) {
        if (in.atEnd()) {
            // An input that ends inside quotes keeps the fields finished so far, and the open one
            // is not added.
            if (state == 2 || state == 3) {
                qDebug("End-of-file found while inside quotes.");
                return true;
            }
            row->append(field);
            return true;
        }
        QChar c;
        in >> c;
        if (c == QLatin1Char('\r'))
            continue;  // text mode: a CR before the line end is not part of a field
        enum { Comma, Quote, LineFeed, Other } cls =
            c == QLatin1Char(',') ? Comma : c == QLatin1Char('"') ? Quote : c == QLatin1Char('\n') ? LineFeed : Other;
        int next = 0;
        switch (state) {
        case 0:
        case 1:
            next = cls == Comma ? 1 : cls == Quote ? 2 : cls == LineFeed ? -1 : 0;
            break;
        case 2:
        case 3:
            // Inside quotes commas and line feeds are ordinary characters, so a field may span
            // several lines.
            next = cls == Quote ? 4 : 3;
            break;
        case 4:
            next = cls == Comma ? 1 : cls == Quote ? 3 : cls == LineFeed ? -1 : 0;
            break;
        }
        if (next == -1) {
            row->append(field);
            return true;
        }
        state = next;
        // The quotes that lead to state 2 or 4 are dropped; of a doubled quote the second one
        // returns to 3 and is kept.
        if (state == 0 || state == 3) {
            field += c;
        } else if (state == 1) {
            row->append(field);
            field.clear();
        }
    }
}

bool FoodCsv::exportTable(const QSqlDatabase &db, QList<QStringList> *table, QString *error)
{
    table->clear();
    // The header names ten columns but the rows below have seven fields; an exported file read
    // back therefore touches foods and no menu items.
    table->append(QStringList{QStringLiteral("id"), QStringLiteral("dodavatel"), QStringLiteral("typ"), QStringLiteral("nazov"),
                              QStringLiteral("popis"), QStringLiteral("cena"), QStringLiteral("alergeny"), QStringLiteral("datum"),
                              QStringLiteral("vydaj"), QStringLiteral("stredisko")});
    QSqlQuery q(db);
    // The left joins keep foods that lack a supplier, type or allergen. Allergen ids are joined
    // into one field, as in 1, 3, 7, and a food without any gets a single blank, which the import
    // trims away.
    if (!q.exec(QStringLiteral(
            "SELECT f.foodID id, s.name dodavatel, t.name typ, f.name nazov, f.description popis, f.price cena, "
            "IFNULL(GROUP_CONCAT(fa.alergenID SEPARATOR ', '),' ') alergeny FROM cat_foods f "
            "LEFT JOIN cat_foodalergen fa ON f.foodID=fa.foodID LEFT JOIN cat_types t ON f.typeID=t.typeID "
            "LEFT JOIN cat_suppliers s ON f.supplierID=s.supplierID GROUP BY f.foodID"))) {
        *error = q.lastError().text();
        qCritical("foodwidget::export jedal - SQl ERROR: %s", error->toLocal8Bit().constData());
        return false;
    }
    while (q.next()) {
        QStringList row;
        for (int c = 0; c < 7; ++c) {
            if (c == 5)
                row << quoted(QString::number(q.value(c).toDouble(), 'f', 2));
            else
                row << quoted(q.value(c).isNull() ? QString() : q.value(c).toString());
        }
        table->append(row);
    }
    return true;
}

bool FoodCsv::writeFile(const QString &path, const QList<QStringList> &table, QString *error)
{
    // QSaveFile writes to a temporary file and replaces the target at commit, so an existing file
    // survives a failure. commit also fails if an earlier write did, so the result of write need
    // not be looked at.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    QByteArray bytes;
    for (const QStringList &row : table)
        bytes += codec()->fromUnicode(row.join(QLatin1Char(','))) + "\r\n";
    file.write(bytes);
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

FoodCsv::ImportResult FoodCsv::importFile(const QSqlDatabase &db, const QString &path, const CateringAccess &access, int debugLevel)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return ImportResult();
    return importText(db, decode(file.readAll()), access, debugLevel);
}

FoodCsv::ImportResult FoodCsv::importText(const QSqlDatabase &db, const QString &text, const CateringAccess &access, int debugLevel)
{
    // These objects live on the stack for this call; services only points at them and must not be
    // kept beyond it.
    FoodRepository foods(db);
    AlergenRepository alergens(db);
    OrderableRepository items(db);
    SupplierModel suppliers(db);
    TypeModel types(db);
    SegmentModel segments(db);
    Services services;
    services.foods = &foods;
    services.alergens = &alergens;
    services.items = &items;
    services.suppliers = &suppliers;
    services.types = &types;
    services.segments = &segments;
    return importText(services, db, text, access, debugLevel);
}

namespace {
// The id (column 0) of the first row of `model` whose column `nameColumn` is `name` exactly.
quint32 firstId(const QAbstractItemModel *model, int nameColumn, const QString &name)
{
    // A null model or an unknown name gives 0, which the import takes as not found.
    for (int r = 0; model && r < model->rowCount(); ++r)
        if (model->index(r, nameColumn).data().toString() == name)
            return model->index(r, 0).data().toUInt();
    return 0;
}
} // namespace

FoodCsv::ImportResult FoodCsv::importText(const Services &sv, const QSqlDatabase &db, const QString &text, const CateringAccess &access,
                                          int debugLevel)
{
    ImportResult r;
    QString buffer = text;
    QTextStream in(&buffer, QIODevice::ReadOnly);
    sv.items->setAccess(access);
    sv.suppliers->loadAllSuppliers();

    QStringList row;
    // The first row is the header and is thrown away, so the first data row is number 2 in the
    // messages. The number counts rows, not lines: a line break inside quotes does not raise it.
    sv.readRow(in, &row);
    int rowNo = 2;
    while (sv.readRow(in, &row)) {
        quint32 foodID = 0;
        bool foodOk = false;
        // Column 5 may use a comma or a point: 3,50 and 3.50 both give 3.5. The menu part further
        // down needs the result too, so it is declared outside the food part.
        bool priceOk = false;
        double price = 0;
        // A shorter row, such as an empty line with its single empty field, is skipped without
        // being counted.
        if (row.size() >= 7) {
            if (debugLevel > 1)
                qDebug() << "FoodCsv import row" << row;
            const quint32 supplierID = firstId(sv.suppliers, 1, row.at(1));
            const quint32 typeID = firstId(sv.types, 1, row.at(2));
            // Each row asks the catalogue for its food, so a food added meanwhile (by an earlier
            // row or another program) is updated, not added twice. The page's list would also
            // find it after a refresh, but that reads every picture again at every row and holds
            // only the rows fetched so far.
            const qint64 found = foodIdByName(db, row.at(3));
            // found is -1 when the catalogue could not be read and 0 when the name is new. Both
            // leave foodID at 0, so the failure has to be caught by the test of found, or an
            // existing food might be added a second time.
            foodID = found > 0 ? quint32(found) : 0;
            // An unreadable price refuses the food: it would otherwise be stored as 0.
            price = QLocale::c().toDouble(QString(row.at(5)).replace(QLatin1Char(','), QLatin1Char('.')), &priceOk);
            if (found < 0) {
                ++r.foodsFailed;
            } else if (supplierID && typeID && priceOk) {
                FoodRecord f;
                f.foodID = foodID;
                f.typeID = typeID;
                f.supplierID = supplierID;
                f.name = row.at(3);
                f.description = row.at(4);
                f.price = price;
                if (foodID) {
                    foodOk = sv.foods->updateFood(f);
                    // The old allergens go before those of column 6 are added below, so the row's
                    // list replaces the stored one.
                    sv.alergens->deleteAllFoodAlergen(foodID);
                    if (foodOk)
                        ++r.foodDuplicates;
                } else {
                    foodOk = sv.foods->addFood(f);
                    if (foodOk) {
                        ++r.foodsWritten;
                        // addFood is relied on to put the new id into f, where it was 0 before;
                        // the allergens and the menu item below need it.
                        foodID = f.foodID;
                    }
                }
                if (foodID) {
                    for (const QString &part : row.at(6).split(QLatin1Char(','))) {
                        const QString id = part.trimmed();
                        if (id.isEmpty())
                            continue;
                        // Only whole numbers name an allergen: anything else is never another one.
                        bool isNumber = false;
                        // A field of 1, x, 3 adds allergens 1 and 3.
                        const uint alergenID = id.toUInt(&isNumber);
                        qDebug() << foodID << id;
                        if (isNumber && alergenID > 0)
                            sv.alergens->addFoodAlergen(foodID, alergenID);
                    }
                }
                // A write that failed counts as a failed food: the summary would otherwise leave
                // out a row that changed nothing.
                if (!foodOk)
                    ++r.foodsFailed;
            } else {
                ++r.foodsFailed;
                if (!supplierID)
                    r.errors += QStringLiteral("V riadku %1 je nesprávne vyplnený dodávateľ.\n").arg(rowNo);
                if (!typeID)
                    r.errors += QStringLiteral("V riadku %1 je nesprávne vyplnený typ jedla.\n").arg(rowNo);
                if (!priceOk)
                    r.errors += QStringLiteral("V riadku %1 je nesprávne vyplnená cena.\n").arg(rowNo);
            }
        }
        // The menu item is optional: the row needs all ten fields and a date or a segment in them.
        // This part runs even if the food part failed.
        if (row.size() >= 10 && (!row.at(7).isEmpty() || !row.at(8).isEmpty())) {
            sv.segments->refresh();
            quint32 segmentID = 0;
            for (int k = 0; k < sv.segments->rowCount() && !segmentID; ++k) {
                const QString name = sv.segments->index(k, 1).data().toString();
                qDebug() << row.at(8) << name << " comparison of segment";
                if (name == row.at(8))
                    segmentID = sv.segments->index(k, 0).data().toUInt();
            }
            // bid is 0 for an empty field, which is allowed, and for a name that was not found.
            // branchOk tells the two apart, and only the second is an error.
            const quint32 bid = row.at(9).isEmpty() ? 0 : quint32(sv.foods->loadBranchID(row.at(9)));
            const QDate date = QDate::fromString(row.at(7), QStringLiteral("yyyy-MM-dd"));
            const bool branchOk = row.at(9).isEmpty() || bid != 0;
            if (!priceOk) {
                // The price line stands in the errors already; an item does not get price 0.
                ++r.itemsFailed;
            } else if (segmentID && date.isValid() && branchOk) {
                OrderableRecord item;
                item.foodID = foodID;
                item.bid = bid;
                item.segmentID = segmentID;
                item.date = date;
                item.position = 1;
                item.price = price;
                // The menu of a branch the administrator does not manage is not his to change.
                if (!access.mayWriteBranch(bid)) {
                    ++r.itemsFailed;
                    r.errors += QStringLiteral("V riadku %1 je stredisko, ktoré nespravujete.\n").arg(rowNo);
                } else {
                    // A food that isFoodFree reports as not free counts as a duplicate and is not
                    // added; only after that test can a refused addition count as failed.
                    qDebug("CSV IMPORT - Adding orderable to menu");
                    if (!sv.items->isFoodFree(item))
                        ++r.itemDuplicates;
                    else if (sv.items->addOrderable(item))
                        ++r.itemsWritten;
                    else if (foodID)  // without a food the repository reports the refusal; the food counts failed
                        ++r.itemsFailed;
                }
            } else {
                ++r.itemsFailed;
                if (!date.isValid())
                    r.errors += QStringLiteral("V riadku %1 je nesprávne vyplnený dátum.\n").arg(rowNo);
                if (!segmentID)
                    r.errors += QStringLiteral("V riadku %1 je nesprávne vyplnený výdaj.\n").arg(rowNo);
                if (!branchOk)
                    r.errors += QStringLiteral("V riadku %1 je nesprávne vyplnené stredisko.\n").arg(rowNo);
            }
        }
        ++rowNo;
    }
    return r;
}
