// The menu queries of FoodRepository. Header rows (one per meal type) carry 0 in the food
// column and position 0; positions are numbers, so 10 sorts after 9.
#include "foodrepository.h"

#include "cateringfailure.h"
#include "cateringtext.h"

#include <QFont>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QVariant>
#include <QtDebug>

namespace {

// Turns a database value into cell text. NULL becomes an empty string while a stored 0 stays "0",
// and the header scans below depend on that difference: they look for the text "0" in the food
// column. A date is written year first, whatever the locale.
QString text(const QVariant &v)
{
    if (v.isNull())
        return QString();
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    return v.toString();
}

// A bid of 0 stands for the shared menu, whose items hold NULL in the bid column; "= 0" would
// match none of them. For bid 3 and column o.bid the result is "o.bid = :bid", for bid 0 it is
// "o.bid IS NULL". The second form has no placeholder, so callers bind the value only when bid is
// not 0.
QString bidCondition(const QString &column, uint bid, const QString &placeholder)
{
    return bid ? QStringLiteral("%1 = %2").arg(column, placeholder) : QStringLiteral("%1 IS NULL").arg(column);
}

QFont boldFont()
{
    QFont f;
    f.setWeight(QFont::Bold);
    return f;
}

} // namespace

// Prices are euros whatever the program's language (the English locale's own is the pound).
QString FoodRepository::currencySymbol()
{
    return QStringLiteral("€");
}

// Gives for example "3.50 €" for 3.5. The decimal point does not follow the locale, and
// loadPersonDayMenu relies on the blank before the symbol when it reads an amount back from a
// cell.
QString FoodRepository::money(double amount)
{
    return QString::number(amount, 'f', 2) + QLatin1Char(' ') + currencySymbol();
}

// Joins three sets of rows: the foods on the menu of that day, segment and branch; the foods not
// yet on it whose supplier serves the branch; and one header per meal type. The selected columns
// must stay in the order of MenuColumn, because the rows are filled by index. typeID in the result
// is the position of the meal type, not its id. When the query fails the model comes back without
// rows or column headers, after the failure was reported.
QStandardItemModel *FoodRepository::loadDayMenu(QDate date, uint segmentID, uint bid)
{
    qInfo() << "FoodRepository::loadDayMenu(" << date << segmentID << bid << ")";
    auto *model = new QStandardItemModel;
    // A food entered twice in the menu is one row: the total of both items, every other value
    // of its first item (a mix of both items' values would save one item's limit onto the other).
    const QString sql = QStringLiteral(
        "SELECT z.foodID, z.typeID, z.name, z.orderableID, z.segmentID, z.date, z.position, z.locked, z.price, z.total, "
        "z.supplierID, z.bid, z.shortcut, z.`limit` FROM ("
        "(SELECT crd.foodID, t.position typeID, cf.name, crd.orderableID, crd.segmentID, crd.date, crd.position, crd.locked, "
        "crd.price, d.total, cf.supplierID, crd.bid, s.shortcut, crd.`limit` FROM (SELECT o.foodID, MIN(o.orderableID) first, "
        "SUM(co.quantity) total FROM cat_orderables o LEFT JOIN cat_orders co ON o.orderableID=co.orderableID "
        "WHERE o.date=:date AND o.segmentID=:segmentID AND %1 GROUP BY o.foodID) d "
        "JOIN cat_orderables crd ON crd.orderableID=d.first LEFT JOIN cat_foods cf ON crd.foodID=cf.foodID "
        "LEFT JOIN cat_suppliers s ON cf.supplierID=s.supplierID LEFT JOIN cat_types t ON cf.typeID=t.typeID) "
        "UNION ALL (SELECT cx.foodID, ct.position, cx.name, NULL, NULL, NULL, NULL, NULL, cx.price, NULL, cx.supplierID, "
        "MIN(cy.bid), sx.shortcut, NULL FROM cat_foods cx LEFT JOIN cat_suppliers sx ON cx.supplierID=sx.supplierID "
        "LEFT JOIN cat_types ct ON cx.typeID=ct.typeID JOIN cat_supplierbranch cy ON cy.supplierID=cx.supplierID AND %2 "
        "WHERE cx.foodID NOT IN (SELECT o2.foodID FROM cat_orderables o2 WHERE o2.date=:date2 AND o2.segmentID=:segment2 "
        "AND %3) GROUP BY cx.foodID) "
        "UNION ALL (SELECT 0, cat_types.position, cat_types.name, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, "
        "NULL FROM cat_types)) z ORDER BY z.typeID, z.position")
                            .arg(bidCondition(QStringLiteral("o.bid"), bid, QStringLiteral(":bid")),
                                 bidCondition(QStringLiteral("cy.bid"), bid, QStringLiteral(":bid2")),
                                 bidCondition(QStringLiteral("o2.bid"), bid, QStringLiteral(":bid3")));
    QSqlQuery q(m_db);
    q.prepare(sql);
    // Date and segment are bound twice under separate names: once for the foods on the menu, once
    // for the NOT IN list that keeps those same foods out of the second set.
    q.bindValue(QStringLiteral(":date"), date);
    q.bindValue(QStringLiteral(":segmentID"), segmentID);
    q.bindValue(QStringLiteral(":date2"), date);
    q.bindValue(QStringLiteral(":segment2"), segmentID);
    // With bid 0 the SQL has none of these three placeholders.
    if (bid) {
        q.bindValue(QStringLiteral(":bid"), bid);
        q.bindValue(QStringLiteral(":bid2"), bid);
        q.bindValue(QStringLiteral(":bid3"), bid);
    }
    const bool ran = q.exec();
    if (ran) {
        while (q.next()) {
            QList<QStandardItem *> row;
            // 14 columns, from ColFoodID to ColLimit.
            for (int c = 0; c < 14; ++c)
                row << new QStandardItem(text(q.value(c)));
            const bool header = q.value(0).toUInt() == 0;
            // Name and total are for display: the name belongs to the food and the total is summed
            // from the orders.
            row[ColName]->setEditable(false);
            row[ColTotal]->setEditable(false);
            row[ColTotal]->setTextAlignment(Qt::AlignCenter);
            // A limit of 0 means no limit and is shown as a blank cell, just like the missing
            // limit of a food not on the menu. A stored 25 shows as "25".
            if (header || q.value(13).toUInt() == 0)
                row[ColLimit]->setText(QString());
            // Foods not on the menu have an editable limit too; only the headers are closed to
            // input.
            row[ColLimit]->setEditable(!header);
            model->appendRow(row);
            qDebug() << "name" << row[ColName]->text() << row[ColPosition]->text();
        }
        // Second pass, possible only once all rows are in the model: each header gets the total of
        // its meal type. With ordered quantities 3 and 4 below it, the header shows 7.
        const int rows = model->rowCount();
        for (int r = 0; r < rows; ++r) {
            if (model->item(r, ColFoodID)->text() != QLatin1String("0"))
                continue;
            // Rows belong to a header when they share the text of the meal type's position.
            const QString typePos = model->item(r, ColTypePos)->text();
            int sum = 0;
            // Looking only below the header is enough. MySQL sorts NULL before 0, so the foods not
            // on the menu stand above their header, and they have no total to add. An empty total
            // counts as 0 in toInt().
            for (int k = r + 1; k < rows; ++k)
                if (model->item(k, ColTypePos)->text() == typePos)
                    sum += model->item(k, ColTotal)->text().toInt();
            // Stored as a number, not as text, so the cell's data is an int.
            model->item(r, ColTotal)->setData(sum, Qt::EditRole);
        }
        CateringText::setHeader(model, ColName, "FoodRepository", QT_TR_NOOP("jedlo"));
        CateringText::setHeader(model, ColLimit, "FoodRepository", QT_TR_NOOP("limit"));
        CateringText::setHeaderToolTip(model, ColLimit, "FoodRepository", QT_TR_NOOP("Limit počtu objednávok (0 = bez limitu)"));
    }
    // Checked after the loop and not only after exec(), so an error raised while fetching rows is
    // reported as well.
    if (q.lastError().isValid())
        CateringFailure::report("FoodRepository", "loading day menu", q.lastError(),
                                QT_TRANSLATE_NOOP("FoodRepository", "Nepodarilo sa načítať menu!"));
    qInfo("FoodRepository(loading day menu) - SQL: %s", qPrintable(q.lastQuery()));
    return model;
}

// Loads the items of seven days around the date in one query, one row per item, so a food entered
// twice stays two rows here. Each meal type has a single header for the whole span, not one per
// day; the date and segment columns tell the items apart. With uid -1 the total counts the orders
// of everybody, otherwise those of that person. The person's condition stands in the join and not
// in WHERE, so items that person has not ordered remain, with an empty total.
QStandardItemModel *FoodRepository::loadMenuWidgetMenu(QDate date, uint bid, int uid)
{
    qDebug() << "FoodRepository::loadMenuWidgetMenu() ::: Creating MenuWidget menu, date: " << date
             << ", branch ID: " << bid << "user ID: " << uid;
    auto *model = new QStandardItemModel;
    // A food without supplier shortcut keeps its name: the tile would show an orderable item,
    // perhaps with orders, as a blank row.
    const QString sql = QStringLiteral(
        "(SELECT crd.foodID, t.position typeID, CONCAT(IFNULL(s.shortcut, ''), ' ', cf.name) name, crd.orderableID, "
        "crd.segmentID, crd.date, crd.position, crd.locked, crd.price, SUM(co.quantity) total, cf.supplierID, crd.bid, "
        "s.shortcut, crd.`limit` FROM cat_orderables crd LEFT JOIN cat_foods cf ON crd.foodID=cf.foodID "
        "LEFT JOIN cat_types t ON cf.typeID=t.typeID LEFT JOIN cat_orders co ON crd.orderableID=co.orderableID %1 "
        "LEFT JOIN cat_suppliers s ON cf.supplierID=s.supplierID WHERE %2 AND crd.date BETWEEN :from AND :to "
        "GROUP BY crd.orderableID) "
        "UNION ALL (SELECT 0, cat_types.position, cat_types.name, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, "
        "NULL, NULL FROM cat_types) ORDER BY typeID, position")
                            .arg(uid == -1 ? QString() : QStringLiteral("AND co.uid = :uid"),
                                 bidCondition(QStringLiteral("crd.bid"), bid, QStringLiteral(":bid")));
    QSqlQuery q(m_db);
    q.prepare(sql);
    // The :uid placeholder is in the SQL only for a single person, so it is bound under the same
    // condition that inserted it.
    if (uid != -1)
        q.bindValue(QStringLiteral(":uid"), uid);
    if (bid)
        q.bindValue(QStringLiteral(":bid"), bid);
    // BETWEEN includes both ends: three days before, the day itself and three days after.
    q.bindValue(QStringLiteral(":from"), date.addDays(-3));
    q.bindValue(QStringLiteral(":to"), date.addDays(3));
    if (q.exec()) {
        while (q.next()) {
            QList<QStandardItem *> row;
            for (int c = 0; c < 14; ++c)
                row << new QStandardItem(text(q.value(c)));
            const bool header = q.value(0).toUInt() == 0;
            row[ColName]->setEditable(false);
            // Besides being read-only, name and total cannot be selected in this model.
            row[ColName]->setSelectable(false);
            row[ColTotal]->setEditable(false);
            row[ColTotal]->setSelectable(false);
            row[ColTotal]->setTextAlignment(Qt::AlignCenter);
            if (header) {
                row[ColName]->setFont(boldFont());
                // The header shows no sum here, unlike in loadDayMenu; its total is a single
                // blank.
                row[ColTotal]->setText(QStringLiteral(" "));
            }
            // As in the day menu, 0 means no limit and leaves the cell blank.
            if (header || q.value(13).toUInt() == 0)
                row[ColLimit]->setText(QString());
            // The limit is only shown here, for headers and items alike.
            row[ColLimit]->setEditable(false);
            row[ColLimit]->setTextAlignment(Qt::AlignCenter);
            CateringText::setToolTip(row[ColLimit], "FoodRepository", QT_TR_NOOP("Limit počtu objednávok"));
            model->appendRow(row);
        }
        CateringText::setHeader(model, ColName, "FoodRepository", QT_TR_NOOP("jedlo"));
        CateringText::setHeader(model, ColTotal, "FoodRepository", QT_TR_NOOP("obj."));
        CateringText::setHeaderToolTip(model, ColTotal, "FoodRepository", QT_TR_NOOP("Počet objednaných jedál"));
        CateringText::setHeader(model, ColLimit, "FoodRepository", QT_TR_NOOP("limit"));
        CateringText::setHeaderToolTip(model, ColLimit, "FoodRepository", QT_TR_NOOP("Limit počtu objednávok"));
    }
    // Also reached after a successful exec(), to catch an error during fetching; the rows read so
    // far are still returned.
    if (q.lastError().isValid())
        CateringFailure::report("FoodRepository", "loadMenuWidgetMenu", q.lastError(),
                                QT_TRANSLATE_NOOP("FoodRepository", "Nepodarilo sa načítať menu!"));
    qDebug() << "FoodRepository::loadMenuWidgetMenu() ::: MenuWidget menu created, rowcount: " << model->rowCount();
    return model;
}

// Lists every food, whether or not it is on the day's menu, because the query starts from
// cat_foods and joins the item, if there is one. The first ten columns follow MenuColumn up to
// ColTotal. After them this model differs: column 10 is the amount to pay and column 11 the
// informative flag of the meal type, so ColSupplierID and ColBid must not be used on it. The last
// row holds the grand totals. The header names start with a blank.
QStandardItemModel *FoodRepository::loadPersonDayMenu(QDate date, uint segmentID, int uid, uint bid)
{
    auto *model = new QStandardItemModel;
    // A food entered twice on the day is the row of its first item, with that item's quantity:
    // the dialog stores what it shows onto that one item (a sum of both, or the id of one with
    // the lock of the other, would order the wrong item or add the other item's portions).
    const QString sql = QStringLiteral(
        "(SELECT cf.foodID, t.position typeID, CONCAT(IFNULL(s.shortcut, ''), ' ', cf.name) name, "
        "crd.orderableID, crd.segmentID, crd.date, crd.position, crd.locked, crd.price, SUM(co.quantity) total, "
        "s.shortcut, t.informative FROM cat_foods cf LEFT JOIN cat_types t ON cf.typeID=t.typeID "
        "LEFT JOIN (SELECT o.foodID, MIN(o.orderableID) first FROM cat_orderables o WHERE o.date=:date "
        "AND o.segmentID=:segmentID AND %1 GROUP BY o.foodID) d ON d.foodID=cf.foodID "
        "LEFT JOIN cat_orderables crd ON crd.orderableID=d.first LEFT JOIN cat_orders co "
        "ON crd.orderableID=co.orderableID AND co.uid=:uid LEFT JOIN cat_suppliers s ON cf.supplierID=s.supplierID "
        "GROUP BY cf.foodID) UNION ALL (SELECT 0, cat_types.position, CONCAT(' ', cat_types.name), NULL, NULL, NULL, 0, "
        "NULL, NULL, NULL, NULL, NULL FROM cat_types) ORDER BY typeID, position")
                            .arg(bidCondition(QStringLiteral("o.bid"), bid, QStringLiteral(":bid")));
    QSqlQuery q(m_db);
    q.prepare(sql);
    q.bindValue(QStringLiteral(":date"), date);
    q.bindValue(QStringLiteral(":segmentID"), segmentID);
    q.bindValue(QStringLiteral(":uid"), uid);
    if (bid)
        q.bindValue(QStringLiteral(":bid"), bid);
    if (q.exec()) {
        while (q.next()) {
            QList<QStandardItem *> row;
            // Only ten columns are copied. Column 10 of the query, the shortcut, is left out,
            // since it is already part of the name and the amount takes its place.
            for (int c = 0; c < 10; ++c)
                row << new QStandardItem(text(q.value(c)));
            row[ColName]->setEditable(false);
            row[ColTotal]->setEditable(false);
            row[ColTotal]->setTextAlignment(Qt::AlignCenter);
            // Quantity times price, so 2 portions at 3.50 give "7.00". NULL counts as 0, which
            // makes it "0.00" for foods not ordered. The symbol is added later.
            auto *amount = new QStandardItem(QString::number(q.value(9).toDouble() * q.value(8).toDouble(), 'f', 2));
            amount->setEditable(false);
            amount->setTextAlignment(Qt::AlignCenter);
            row << amount << new QStandardItem(text(q.value(11)));
            // An item of an informative meal type gets position 0 in the model. Its place in the
            // list does not change, as the database sorted the rows by the real position.
            if (q.value(11).toInt() == 1 && q.value(6).toUInt() > 0)
                row[ColPosition]->setText(QStringLiteral("0"));
            model->appendRow(row);
        }
        const int rows = model->rowCount();
        const QString symbol = currencySymbol();
        int allQuantity = 0;
        double allAmount = 0;
        // For each header, sums quantity and amount of the rows of its meal type and adds the
        // currency symbol to their amounts.
        for (int r = 0; r < rows; ++r) {
            if (model->item(r, 0)->text() != QLatin1String("0"))
                continue;
            const QString typePos = model->item(r, ColTypePos)->text();
            int quantity = 0;
            double amount = 0;
            for (int k = r + 1; k < rows; ++k) {
                if (model->item(k, ColTypePos)->text() != typePos)
                    continue;
                quantity += model->item(k, ColTotal)->text().toInt();
                // Takes the part before the first blank, so the number is read correctly with or
                // without the symbol: both "7.00" and "7.00 €" give 7.
                amount += model->item(k, 10)->text().section(QLatin1Char(' '), 0, 0).toDouble();
                // The test keeps the symbol from being added twice, should the row be visited
                // under another header with the same type position.
                if (!model->item(k, 10)->text().endsWith(symbol))
                    model->item(k, 10)->setData(model->item(k, 10)->text() + QLatin1Char(' ') + symbol, Qt::EditRole);
            }
            model->item(r, ColTotal)->setData(quantity, Qt::EditRole);
            // Replaces the "0.00" that the header got in the first loop.
            model->item(r, 10)->setData(money(amount), Qt::EditRole);
            // The grand totals are built from the header sums.
            allQuantity += quantity;
            allAmount += amount;
        }
        // Foods of a meal type without position (no header above them) still show the symbol.
        for (int r = 0; r < rows; ++r)
            if (!model->item(r, 10)->text().endsWith(symbol))
                model->item(r, 10)->setData(model->item(r, 10)->text() + QLatin1Char(' ') + symbol, Qt::EditRole);
        // Appended after the scans above, so it is never summed itself. It has the same 12 columns
        // as the other rows, and its food column stays empty, so a search for "0" does not take it
        // for a header.
        QList<QStandardItem *> totals;
        for (int c = 0; c < 12; ++c)
            totals << new QStandardItem;
        CateringText::setText(totals[ColName], "FoodRepository", QT_TR_NOOP("Celkom"));
        totals[ColName]->setFont(boldFont());
        totals[ColName]->setEditable(false);
        totals[ColPosition]->setText(QStringLiteral("0"));
        totals[ColTotal]->setData(allQuantity, Qt::EditRole);
        totals[10]->setText(money(allAmount));
        // The cast gives both list elements the same type; an enumerator next to an int would not
        // compile here.
        for (int c : {int(ColTotal), 10}) {
            totals[c]->setFont(boldFont());
            totals[c]->setTextAlignment(Qt::AlignCenter);
            totals[c]->setEditable(false);
        }
        model->appendRow(totals);
    }
    if (q.lastError().isValid())
        CateringFailure::report("FoodRepository", "loading day menu", q.lastError(),
                                QT_TRANSLATE_NOOP("FoodRepository", "Nepodarilo sa načítať menu!"));
    return model;
}

// Builds the printable menu for seven days starting at the date, from locked items only. It does
// not use MenuColumn: the five columns are heading (segment and day), meal type, food, an empty
// cell and price. Each segment supplies a heading row with segpos 0, while items have NULL there.
// MySQL puts NULL last in descending order, so the heading comes before its items.
QStandardItemModel *FoodRepository::loadWeekMenu(QDate date, uint bid)
{
    auto *model = new QStandardItemModel;
    QSqlQuery q(m_db);
    const QString sql = QStringLiteral(
        "(SELECT NULL name, t.name typename, CONCAT(s.shortcut, ' ', f.name) foodname, o.price, o.position, "
        "o.segmentID, t.position typepos, NULL segpos FROM cat_orderables o LEFT JOIN cat_foods f ON o.foodID=f.foodID "
        "LEFT JOIN cat_types t ON f.typeID=t.typeID LEFT JOIN cat_suppliers s ON f.supplierID=s.supplierID "
        "WHERE o.locked>0 AND o.date=:date AND %1) UNION ALL (SELECT s.name, NULL, NULL, NULL, NULL, s.segmentID, NULL, 0 "
        "FROM cat_segments s) ORDER BY segmentID, segpos DESC, typepos, position")
                            .arg(bidCondition(QStringLiteral("o.bid"), bid, QStringLiteral(":bid")));
    // Every failed day is reported (with the last failure), not only a failure of the last day:
    // a failed day would otherwise print as a day without menu.
    QSqlError failure;
    for (int d = 0; d < 7; ++d) {
        const QDate day = date.addDays(d);
        qDebug() << day << "date, bid:" << bid;
        q.prepare(sql);
        q.bindValue(QStringLiteral(":date"), day);
        if (bid)
            q.bindValue(QStringLiteral(":bid"), bid);
        // A failed day is skipped and the remaining days are still loaded; the error is kept for
        // the report after the loop.
        if (!q.exec()) {
            failure = q.lastError();
            continue;
        }
        // The format starts with a blank because the text is appended directly to the segment
        // name. The weekday is in the language of the default locale.
        const QString dayText = QLocale().toString(day, QStringLiteral(" d.M.yyyy - dddd"));
        while (q.next()) {
            const QString name = q.value(0).toString();
            const QString food = q.value(2).toString();
            QList<QStandardItem *> row;
            // Heading rows carry a name but no food, items the reverse, so the empty strings
            // decide which cells are filled. Without the test a heading would show a price of
            // "0.00 €".
            row << new QStandardItem(name.isEmpty() ? QString() : name + dayText)
                << new QStandardItem(q.value(1).toString()) << new QStandardItem(food) << new QStandardItem
                << new QStandardItem(food.isEmpty() ? QString() : money(q.value(3).toDouble()));
            model->appendRow(row);
        }
    }
    if (failure.isValid())
        CateringFailure::report("FoodRepository", "loadWeekMenu", failure, QT_TRANSLATE_NOOP("FoodRepository", "Nepodarilo sa načítať menu!"));
    // Headings without items go; so does an item whose food has no supplier shortcut (no name).
    for (int r = model->rowCount() - 1; r >= 0; --r) {
        // A row with a food name always stays.
        if (!model->item(r, 2)->text().isEmpty())
            continue;
        // Going from the bottom up, removing a row does not move those still to be visited, and
        // the row below is already settled. For heading A, food, heading B, heading C, food, only
        // B goes, as the row after it has no food. The test for the last row comes first because
        // there is no item at r + 1 to read then.
        if (r == model->rowCount() - 1 || model->item(r + 1, 2)->text().isEmpty())
            model->removeRow(r);
    }
    return model;
}
