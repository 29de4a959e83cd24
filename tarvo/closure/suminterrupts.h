#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// The monthly sum by interruption types: one record per person of the closure list with the
// month's total of each chosen type (and the worked time), for the print and the workbook.
class SumInterrupts
{
public:
    struct Person
    {
        uint uid = 0;
        QString id;
        QString name;
    };

    // Reads `SumIntInterrupts` and `SumIntWorkTime` and the people's totals of the month.
    int load(const QList<Person> &people, uint monthBegin, uint monthEnd);

    // The template's values; the page-independent texts come from `month`, `group`, `company`.
    void value(int recNo, const QString &name, QVariant &value, int page) const;

    QString month;
    QString group;
    QString company;

    const QList<QList<QVariantMap>> &pages() const { return m_pages; }
    QString legend() const { return m_legend; }

    // Writes the workbook; false (with `error`) when it could not be saved.
    bool writeWorkbook(const QString &fileName, bool useXlsx, QString *error = nullptr) const;

private:
    QList<QList<QVariantMap>> m_pages;
    QString m_legend;
};
