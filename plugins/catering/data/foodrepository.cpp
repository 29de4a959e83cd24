/*
 * Reads and writes the foods in cat_foods and finds a branch's number by its name. The methods run
 * their own queries on the connection held in m_db and keep no other state between calls. addFood
 * and updateFood share bindFood, whose flags have to match the placeholders of the statement just
 * prepared. Failed loads give an empty or zero result and failed writes give false; the user is
 * told through CateringFailure, except in loadBranchID, which only logs.
 */
#include "foodrepository.h"

#include "cateringfailure.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QVariant>
#include <QtDebug>

FoodRepository::FoodRepository(const QSqlDatabase &db, QObject *parent) : QObject(parent), m_db(db)
{
    // Registering the type by name lets Qt carry a FoodRecord through queued signal and slot
    // calls.
    qRegisterMetaType<FoodRecord>("FoodRecord");
}

// An id that does not exist is not an error: nothing is reported and the record keeps its default
// values, so the caller has to look at foodID. pictureChanged is not set here either.
FoodRecord FoodRepository::loadFood(uint foodID)
{
    FoodRecord r;
    QSqlQuery q(m_db);
    // A load by id pastes the number.
    if (q.exec(QStringLiteral("SELECT foodID, typeID, supplierID, name, description, picture, price FROM cat_foods WHERE foodID='%1'")
                   .arg(foodID))
        && q.next()) {
        r.foodID = q.value(QStringLiteral("foodID")).toUInt();
        r.typeID = q.value(QStringLiteral("typeID")).toUInt();
        r.supplierID = q.value(QStringLiteral("supplierID")).toUInt();
        r.name = q.value(QStringLiteral("name")).toString();
        r.description = q.value(QStringLiteral("description")).toString();
        r.picture = q.value(QStringLiteral("picture")).toByteArray();
        r.price = q.value(QStringLiteral("price")).toDouble();
    }
    // Tells a failed query from a food that was simply not found, as both skip the block above.
    if (q.lastError().isValid())
        CateringFailure::report("FoodRepository", "loading", q.lastError(), QT_TRANSLATE_NOOP("FoodRepository", "Nepodarilo sa načítať jedlo!"));
    return r;
}

// The columns are 0 food id, 1 type id, 2 name with the supplier's shortcut, 3 description, 4
// picture as text, 5 price. They do not follow MenuColumn.
QStandardItemModel *FoodRepository::loadAllFood()
{
    auto *model = new QStandardItemModel;
    QSqlQuery q(m_db);
    if (q.exec(QStringLiteral("SELECT f.foodID, f.typeID, f.supplierID, f.name, f.description, f.picture, f.price, "
                              "s.shortcut FROM cat_foods f LEFT JOIN cat_suppliers s ON f.supplierID=s.supplierID"))) {
        while (q.next()) {
            QList<QStandardItem *> row;
            row << new QStandardItem(q.value(0).toString()) << new QStandardItem(q.value(1).toString());
            // Without a supplier the shortcut is NULL and the name starts with a blank.
            auto *name = new QStandardItem(q.value(7).toString() + QLatin1Char(' ') + q.value(3).toString());
            name->setEditable(false);
            const QByteArray pic = q.value(5).toByteArray();
            // The picture text ends at its first zero byte. With the zero at index 2, two bytes
            // are kept; indexOf gives -1 when there is none, and then the whole value is used.
            const int zero = pic.indexOf('\0');
            row << name << new QStandardItem(q.value(4).toString())
                << new QStandardItem(QString::fromUtf8(zero < 0 ? pic : pic.left(zero)))
                << new QStandardItem(q.value(6).toString());
            model->appendRow(row);
        }
    }
    if (q.lastError().isValid())
        CateringFailure::report("FoodRepository", "loading all", q.lastError(), QT_TRANSLATE_NOOP("FoodRepository", "Nepodarilo sa načítať jedlá!"));
    return model;
}

namespace {

// withID and withPicture say whether the prepared statement contains :foodID and :picture. They
// must be set by the same conditions that chose the SQL.
void bindFood(QSqlQuery &q, const FoodRecord &f, bool withID, bool withPicture)
{
    if (withID)
        q.bindValue(QStringLiteral(":foodID"), f.foodID);
    q.bindValue(QStringLiteral(":typeID"), f.typeID);
    // Supplier 0 means none and is stored as NULL, typed as an unsigned number.
    q.bindValue(QStringLiteral(":supplierID"), f.supplierID ? QVariant(f.supplierID) : QVariant(QMetaType(QMetaType::UInt)));
    q.bindValue(QStringLiteral(":name"), f.name);
    q.bindValue(QStringLiteral(":description"), f.description);
    if (withPicture)
        q.bindValue(QStringLiteral(":picture"), f.picture);
    q.bindValue(QStringLiteral(":price"), f.price);
}

} // namespace

// With a foodID of 0 the database assigns the id; with any other value the food is stored under
// that id if possible. After success food.foodID holds the id actually used, which may differ from
// the one passed in.
bool FoodRepository::addFood(FoodRecord &food)
{
    QSqlQuery q(m_db);
    const bool withID = food.foodID != 0;
    // A food with its own id is inserted with its picture whether or not it is marked as changed.
    // A new food names the picture column only when one was set.
    const bool withPicture = withID || food.pictureChanged;
    if (withID)
        q.prepare(QStringLiteral("INSERT INTO cat_foods (foodID, typeID, supplierID, name, description, picture, price) "
                                 "VALUES (:foodID, :typeID, :supplierID, :name, :description, :picture, :price)"));
    else if (withPicture)
        q.prepare(QStringLiteral("INSERT INTO cat_foods (typeID, supplierID, name, description, picture, price) "
                                 "VALUES (:typeID, :supplierID, :name, :description, :picture, :price)"));
    else
        q.prepare(QStringLiteral("INSERT INTO cat_foods (typeID, supplierID, name, description, price) "
                                 "VALUES (:typeID, :supplierID, :name, :description, :price)"));
    bindFood(q, food, withID, withPicture);
    if (q.exec()) {
        food.foodID = q.lastInsertId().toUInt();
        return true;
    }
    // Nothing is reported yet, since the second attempt may succeed. The id of the copy is 0, so
    // the nested call cannot come here again and there is at most one retry.
    if (withID) {
        // The id is taken: store the food under a new one.
        FoodRecord copy = food;
        copy.foodID = 0;
        if (addFood(copy)) {
            food.foodID = copy.foodID;
            return true;
        }
        // Nothing was stored, so no id may remain in the record. The nested call has already
        // reported the failure.
        food.foodID = 0;
        return false;
    }
    CateringFailure::report("FoodRepository", "adding", q.lastError(), QT_TRANSLATE_NOOP("FoodRepository", "Nepodarilo sa pridať jedlo!"));
    return false;
}

// True means that the statement ran, not that a row changed: an unknown foodID also gives true.
bool FoodRepository::updateFood(const FoodRecord &food)
{
    qDebug() << "id: " << food.foodID << " updating food...";
    QSqlQuery q(m_db);
    // An unchanged picture is left out of the statement, so the stored one is kept and need not be
    // in the record.
    if (food.pictureChanged)
        q.prepare(QStringLiteral("UPDATE cat_foods SET typeID=:typeID, supplierID=:supplierID, name=:name, "
                                 "description=:description, picture=:picture, price=:price WHERE foodID=:foodID"));
    else
        q.prepare(QStringLiteral("UPDATE cat_foods SET typeID=:typeID, supplierID=:supplierID, name=:name, "
                                 "description=:description, price=:price WHERE foodID=:foodID"));
    bindFood(q, food, true, food.pictureChanged);
    if (q.exec())
        return true;
    CateringFailure::report("FoodRepository", "updating", q.lastError(), QT_TRANSLATE_NOOP("FoodRepository", "Nepodarilo sa upraviť jedlo!"));
    return false;
}

// Deleting an id that does not exist also returns true.
bool FoodRepository::deleteFood(uint foodID)
{
    qDebug() << "id: " << foodID << " deleting food...";
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("DELETE FROM cat_foods WHERE foodID=:foodID"));
    q.bindValue(QStringLiteral(":foodID"), foodID);
    if (q.exec())
        return true;
    CateringFailure::report("FoodRepository", "deleting", q.lastError(),
                            QT_TRANSLATE_NOOP("FoodRepository", "Nepodarilo sa zmazať jedlo! Skúste najprv zmazať všetky objednávateľné položky tohto jedla."));
    return false;
}

uint FoodRepository::loadLastfoodID()
{
    QSqlQuery q(m_db);
    uint id = 0;
    // MAX on an empty table still returns one row, holding NULL, which becomes 0.
    if (q.exec(QStringLiteral("SELECT MAX(foodID) AS foodID FROM cat_foods")) && q.next())
        id = q.value(QStringLiteral("foodID")).toUInt();
    if (q.lastError().isValid())
        CateringFailure::report("FoodRepository", "load last foodID", q.lastError(),
                                QT_TRANSLATE_NOOP("FoodRepository", "Nepodarilo sa načítať ID posledného jedla!"));
    return id;
}

// 0 stands for both an unknown name and a failed query; only the log tells them apart. If several
// branches share the name, the first row returned is used.
int FoodRepository::loadBranchID(const QString &name)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT bid, name FROM branches WHERE name=:name"));
    q.bindValue(QStringLiteral(":name"), name);
    if (!q.exec()) {
        qCritical("FoodRepository(loadBranchID) - SQL ERROR: %s", qPrintable(CateringFailure::codeAndText(q.lastError())));
        return 0;
    }
    return q.next() ? q.value(QStringLiteral("bid")).toInt() : 0;
}
