#pragma once

#include <QDateTime>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QString>

// One row of `holidays`.
struct HolidayRecord
{
    int hid = -1;
    QDateTime date;
    QString name;
    QString localName;
    bool freeDay = true;
    uint rid = 1;
    QString region;
};

// The holidays of one country with their region names, ordered by date.
class HolidaysModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit HolidaysModel(QObject *parent = nullptr);

    void refresh();
    bool hasMultipleRegions() const { return m_multipleRegions; }
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QString countryCode = QStringLiteral("SK");
    bool m_multipleRegions = false;
};

// Reads and writes `holidays` on the default connection.
class HolidaysRepository
{
public:
    enum class Result { Ok, Duplicate, Used, Failed };

    bool load(int hid, HolidayRecord *out) const;
    // Day records (`atten`) that point to the holiday; -1 on an error (its text in `error`).
    qint64 useCount(int hid, QString *error = nullptr) const;
    // A new holiday (hid < 0) takes its id from the database and gets it back in `rec.hid`. A new
    // holiday, or a change of date, free day or region, marks the people it applies to for
    // recalculation in the same transaction (a deleted one too).
    Result save(HolidayRecord &rec);
    // Refused (Used) while a day record points to the holiday or the count cannot be read.
    Result remove(int hid);
    QString lastError() const { return m_lastError; }

private:
    template<typename Unit>
    Result inTransaction(const char *who, Unit unit);

    QString m_lastError;
};
