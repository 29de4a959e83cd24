#pragma once

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantHash>
#include <QVariantMap>

// The employer's daily overtime order of one person: the person's records of one interruption
// type in one month, with the month's total and the approver, for the PDF print.
class OvertimeOrder
{
public:
    // An interruption type offered for the order; the first entry "- vyberte -" has iid 0.
    struct Choice
    {
        QString name;
        uint iid = 0;
    };
    static QList<Choice> interruptionChoices();

    // Fills the records of the person ("uid", "pid", "person", "grp") for the month of
    // `month` and the interruption `iid`; their number.
    int load(const QVariantHash &person, const QDate &month, uint iid);

    // The template's values; records are answered by `recNo`.
    void value(int recNo, const QString &name, QVariant &value, int page) const;

    // "DennyReportNadcasov_ID-<pid>.pdf" with path characters taken out of the pid; a name
    // already in `used` gets " (2)", " (3)"... Adds the name to `used`.
    static QString fileName(const QString &pid, QSet<QString> *used = nullptr);
    // Hours with two decimals, halves rounded up ("1.50" for 5400 s).
    static QString hours(qint64 secs);

    // Set by the caller before the load.
    QString company;
    QString group;
    // The approver while the month is not locked: the administrator printing.
    QString currentAdmin;

    const QList<QVariantMap> &records() const { return m_records; }
    QString monthText() const { return m_monthText; }
    QString total() const { return m_total; }

private:
    QList<QVariantMap> m_records;
    QString m_monthText;
    QString m_total;
};
