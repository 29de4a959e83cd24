#pragma once

#include <QObject>
#include <QSqlError>

// Writes `regions` on the default connection; the database refuses duplicate names and regions
// that holidays or groups still use, and lastError() keeps that refusal for the caller.
class RegionsRepository : public QObject
{
    Q_OBJECT
public:
    explicit RegionsRepository(QObject *parent = nullptr);

    // The new rid, 0 when the insert failed.
    uint addRegion(const QString &name);
    bool updateRegion(uint rid, const QString &name);
    bool deleteRegion(uint rid);
    QSqlError lastError() const { return m_lastError; }

private:
    QSqlError m_lastError;
};
