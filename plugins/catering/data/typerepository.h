#pragma once

#include "cateringrecords.h"

#include <QObject>
#include <QSqlDatabase>

// Meal types (cat_types). Positions run 1..n without gaps: saveType and removeType renumber
// every type in one transaction (shifts one by one, without it, leave two types at one
// position when a step fails or another program moves a type meanwhile).
class TypeRepository : public QObject
{
    Q_OBJECT
public:
    explicit TypeRepository(const QSqlDatabase &db, QObject *parent = nullptr);

public slots:
    TypeRecord loadType(uint typeID);
    bool addType(const TypeRecord &type);
    bool updateType(const TypeRecord &type);
    bool deleteType(uint typeID);
    bool moveType(uint pos, uint newpos);
    // Stores the type at `position` (1-based; beyond the end means last) and renumbers the
    // others; a new type (id 0) receives its id. One transaction.
    bool saveType(TypeRecord &type, uint position);
    // Deletes the type and closes the gap, or changes nothing. One transaction.
    bool removeType(uint typeID);

private:
    QSqlDatabase m_db;
};
