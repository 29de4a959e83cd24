/*
 * Declares slots that answer their caller directly: writes return whether the statement ran,
 * loading returns a record.
 */
#pragma once

#include "cateringrecords.h"

#include <QObject>
#include <QSqlDatabase>

// Allergens (cat_alergens) and their assignment to foods (cat_foodalergen).
class AlergenRepository : public QObject
{
    Q_OBJECT
public:
    explicit AlergenRepository(const QSqlDatabase &db, QObject *parent = nullptr);

public slots:
    AlergenRecord loadAlergen(uint alergenID);
    bool addAlergen(const AlergenRecord &alergen);
    bool updateAlergen(const AlergenRecord &alergen);
    bool deleteAlergen(uint alergenID);
    bool addFoodAlergen(uint foodID, uint alergenID);
    bool deleteFoodAlergen(uint foodID, uint alergenID);
    bool deleteAllFoodAlergen(uint foodID);

private:
    bool run(const QString &sql, const QVariantMap &binds, const char *label, const char *text);
    // Copies of a QSqlDatabase share one connection, which may be used only in the thread that
    // created it.
    QSqlDatabase m_db;
};
