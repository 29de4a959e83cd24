#pragma once

#include "migratepostprocess.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QVariant>

// Converts the payroll-export settings kept as "exportPam.CODE.KEY" rows of `vars` into
// `pamsettings` rows (one per code, options as JSON) and `people_pam` assignments. Runs only
// while `pamsettings` is empty; all rows are written in one transaction.
class MPT_004_ConvertSettingsOfPamExports : public MigratePostprocessInterface
{
    Q_DECLARE_TR_FUNCTIONS(MPT_004_ConvertSettingsOfPamExports)
public:
    struct Record
    {
        QString type;                       // the export code
        QString name;
        QMap<QString, QVariant> settings;   // other settings by name (active, selPeople, ...)
        QJsonObject data;
    };

    // Highest item row number taken over; larger numbers are not real rows.
    static constexpr int maxItemRow = 9999;

    bool run(QSqlDatabase &db) override;

    // True when `pamsettings` has no row; `ok` false when the count failed.
    bool needConvert(QSqlDatabase &db, bool *ok = nullptr);
    bool loadOldSettingsFromVars(QSqlDatabase &db, QList<Record> &records);
    bool saveNewSettings(QSqlDatabase &db, const QList<Record> &records);
    bool saveSelectedPeople(QSqlDatabase &db, const QMap<uint, QString> &selected);
};
