#pragma once

#include "reportkit.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

// The month's text summary for payroll: a header and one "|"-closed line per person with the
// holiday hours, the hours of every interruption type, Saturday, Sunday and night hours and the
// group. The month is staged in a private in-memory SQLite database (`latten`, `latten_data`,
// `lpeople`) under a connection of its own, removed with the object.
class TxtSummary
{
public:
    explicit TxtSummary(const QString &connectionName);
    ~TxtSummary();
    TxtSummary(const TxtSummary &) = delete;
    TxtSummary &operator=(const TxtSummary &) = delete;

    // The month and the chosen people: those of their personal numbers, in the database's order.
    void begin(const QDate &month, const QList<ReportKit::Person> &people);
    // "Os.č.|Zamestnanec|Sviatky|Sviatky odp.|" + one shortcut per type in iid order + "SO|NE|NOC|Skupina|".
    QString header();
    // People with a day before today that is neither closed nor changed by hand leave the export;
    // their personal numbers ("0042"), each once, in the order found.
    QStringList removeOpenPeople(const QDate &today = QDate::currentDate());
    // The same without removing them: openPeople() then lists their uids.
    QStringList findOpenPeople(const QDate &today = QDate::currentDate());
    QList<uint> openPeople() const { return m_noClosHumans; }
    // The people to export, in order.
    QList<uint> selUids() const { return m_selUids; }
    void setSelUids(const QList<uint> &uids) { m_selUids = uids; }
    // Stages the month of every chosen person (also the removed ones).
    void stage();
    // The person lines of the remaining people; `progress(i)` before person i, false stops.
    QStringList lines(const std::function<bool(int)> &progress = {});
    int remaining() const { return int(m_selUids.size()); }

    enum Outcome { Written, NoPeople, WriteFailed };
    // Windows-1250, CR LF after every line, no byte-order mark, through a save file: with no person
    // line or a failed write the earlier file stays as it was.
    static Outcome writeFile(const QString &path, const QStringList &exportList, QString *error = nullptr);

    // Hours with two decimals.
    static QString hours(double secs);

private:
    QSqlDatabase db() const;
    bool stagingExec(QSqlQuery &q, const char *label);

    QString m_connection;
    qint64 m_begin = 0, m_end = 0;
    QList<uint> m_selUids;
    QList<uint> m_noClosHumans;
    QList<uint> m_allUids;
    QHash<uint, QString> m_pidByUid;
    QMap<uint, QString> m_shortcutsByIid;
};
