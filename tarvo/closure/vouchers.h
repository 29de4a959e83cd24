#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// The meal-voucher report: one record per listed person with the month's vouchers and the
// kind of meal allowance, for the print and the workbook.
class Vouchers
{
public:
    struct Person
    {
        uint uid = 0;
        int id = 0;        // personal number
        QString name;
        double vouchers = 0; // the month's value with its fraction
    };

    // The whole number of vouchers: halves away from zero.
    static int roundVouchers(double value);

    // Reads the people's allowance kinds (by uid) and builds the records; their number.
    int load(const QList<Person> &people);

    // The template's values; the page-independent texts come from `month`, `group`, `company`.
    void value(int recNo, const QString &name, QVariant &value, int page) const;

    // Writes the workbook; false (with `error`) when it could not be saved.
    bool writeWorkbook(const QString &fileName, bool useXlsx, QString *error = nullptr) const;

    void clear() { m_pages.clear(); }
    const QList<QList<QVariantMap>> &pages() const { return m_pages; }
    int personCount() const { return m_count; }
    int voucherTotal() const { return m_total; }

    QString month;
    QString group;
    QString company;

private:
    QList<QList<QVariantMap>> m_pages;
    int m_count = 0;
    int m_total = 0;
};
