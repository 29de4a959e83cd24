/*
 * Plain value types that carry catering rows between the database code and its callers. Their
 * numbers start at 0, so a fresh record has id 0.
 */
#pragma once

#include <QByteArray>
#include <QDate>
#include <QMetaType>
#include <QString>
#include <QTime>

// Records of the catering tables (cat_*). Branch id 0 stands for a NULL bid (no branch, the
// shared menu of every branch).

struct FoodRecord
{
    quint32 foodID = 0;
    quint32 typeID = 0;
    quint32 supplierID = 0;  // 0: none (NULL)
    QString name;
    QString description;
    QByteArray picture;      // JPEG bytes, at most 65,535
    double price = 0;
    bool pictureChanged = false;
};

struct TypeRecord
{
    quint32 typeID = 0;
    QString name;
    int position = 0;
    int informative = 0;
};

struct AlergenRecord
{
    quint32 alergenID = 0;
    QString title;
    QString description;
};

struct SegmentRecord
{
    quint32 segmentID = 0;
    QString name;
    // A default QTime is null, which isNull() tells apart from midnight.
    QTime start;
    QTime stop;
    quint32 position = 0;
};

struct SupplierRecord
{
    quint32 supplierID = 0;
    QString name;
    QString description;
    QString shortcut;
    QTime deadline;
    quint32 daysto = 0;
};

struct SupplierTime
{
    quint32 proMailDelayID = 0;
    quint32 supplierID = 0;
    QTime sendtime;
    quint32 daysto = 0;
};

struct OrderableRecord
{
    quint32 orderableID = 0;
    quint32 foodID = 0;
    quint32 bid = 0;
    quint32 segmentID = 0;
    QDate date;
    quint32 position = 0;
    double price = 0;
    quint32 limit = 0;
    quint32 locked = 0;
};

// Both times of an order are held as text, so comparing or calculating with them needs a
// conversion first.
struct OrderRecord
{
    quint32 orderID = 0;
    quint32 orderableID = 0;
    quint32 uid = 0;
    quint32 quantity = 0;
    QString ordered;
    QString delivered;
};

// Lets the records travel in a QVariant. The macro needs the complete type and must stand outside
// any namespace, so these lines follow the structs.
Q_DECLARE_METATYPE(FoodRecord)
Q_DECLARE_METATYPE(TypeRecord)
Q_DECLARE_METATYPE(AlergenRecord)
Q_DECLARE_METATYPE(SegmentRecord)
Q_DECLARE_METATYPE(SupplierRecord)
Q_DECLARE_METATYPE(OrderableRecord)
Q_DECLARE_METATYPE(OrderRecord)
