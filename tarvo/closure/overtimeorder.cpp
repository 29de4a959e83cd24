/*
 * Prepares the overtime order of one person for one month. load() reads the approver and the
 * month's records of one interruption type, turns them into texts and keeps them with the total
 * and the month's heading; value() then answers the report's named fields from that state, so
 * load() has to run first. A new load() replaces the records of the person before. currentAdmin is
 * read while loading, group and company while answering, so they must be set by then.
 */
#include "overtimeorder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

namespace {


void logError(const QSqlQuery &q)
{
    qCritical("FormDochUzavierka::loadPrintDataDailyOvertimePdf() ERROR: %s", qPrintable(q.lastError().text()));
}

} // namespace

QList<OvertimeOrder::Choice> OvertimeOrder::interruptionChoices()
{
    // The prompt entry carries iid 0 and is also the whole list when the query fails.
    QList<Choice> list{{QCoreApplication::translate("FormDochUzavierka", "- vyberte -"), 0}};
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT i.iid, i.name FROM inters i ORDER BY i.iid"))) {
        qWarning("FormDochUzavierka::specialReport_DailyOvertimePDF() ERROR: %s", qPrintable(q.lastError().text()));
        return list;
    }
    while (q.next())
        list.append({q.value(1).toString(), q.value(0).toUInt()});
    return list;
}

QString OvertimeOrder::hours(qint64 secs)
{
    // Rounds the magnitude to the nearest hundredth of an hour: 1000 seconds give (100000 + 1800)
    // / 3600 = 28, printed as "0.28". The minus sign is left out when nothing remains after
    // rounding, so -10 seconds print as "0.00".
    const qint64 cents = (qAbs(secs) * 100 + 1800) / 3600;
    return QStringLiteral("%1%2.%3")
        .arg(secs < 0 && cents ? QStringLiteral("-") : QString())
        .arg(cents / 100)
        .arg(cents % 100, 2, 10, QLatin1Char('0'));
}

// The same set has to be passed for all files of one run to keep their names apart; with a null
// set no such check is made. Names are compared in lower case, so after "A1" the pid "a1" gets the
// suffix " (2)".
QString OvertimeOrder::fileName(const QString &pid, QSet<QString> *used)
{
    QString id;
    // Drops characters that file systems refuse or read as folder separators: "12/3" becomes
    // "123".
    for (const QChar ch : pid)
        if (ch.isPrint() && !QStringLiteral("/\\:*?\"<>|").contains(ch))
            id += ch;
    const QString base = QCoreApplication::translate("FormDochUzavierka", "DennyReportNadcasov_ID-%1").arg(id);
    QString name = base + QStringLiteral(".pdf");
    for (int n = 2; used && used->contains(name.toLower()); ++n)
        name = QStringLiteral("%1 (%2).pdf").arg(base).arg(n);
    if (used)
        used->insert(name.toLower());
    return name;
}

int OvertimeOrder::load(const QVariantHash &person, const QDate &month, uint iid)
{
    const uint uid = person.value(QStringLiteral("uid")).toUInt();
    const QString grp = person.value(QStringLiteral("grp")).toString();
    // Any day of the month may be passed in. For March 2024 the key below is 202403.
    const QDate first(month.year(), month.month(), 1);
    const int monthKey = first.year() * 100 + first.month();
    const qint64 begin = first.startOfDay().toSecsSinceEpoch();
    // The end is local midnight of the next month's first day and is itself excluded. Going
    // through the calendar keeps the range right in months where the clock changes.
    const qint64 end = first.addMonths(1).startOfDay().toSecsSinceEpoch();
    m_monthText = first.toString(QStringLiteral("  MM / yyyy"));
    m_records.clear();

    // The approver: the one who last edited the month's first day row of a locked month.
    QString approver;
    // Stays false when the month has no day row or the query fails. The records then carry no
    // adminName, and value() leaves that field as it received it.
    bool hasApprover = false;
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT a.lock, ad.login, ad.name FROM atten a LEFT JOIN admins ad ON a.editor = ad.aid "
                             "WHERE a.uid = ? AND a.month = ? ORDER BY a.date LIMIT 1"));
    q.addBindValue(uid);
    q.addBindValue(monthKey);
    if (!q.exec()) {
        logError(q);
    } else if (q.next()) {
        hasApprover = true;
        // A month that is not locked shows the current administrator instead of the row's editor.
        if (q.value(0).toInt() < 1) {
            approver = currentAdmin;
        } else {
            const QString login = q.value(1).toString();
            const QString name = q.value(2).toString();
            approver = name.isEmpty() ? login : QStringLiteral("%1 (%2)").arg(name, login);
        }
    }

    // Only the start decides the month: a record that begins late on the last day and runs past
    // midnight counts here in full.
    q.prepare(QStringLiteral("SELECT `from`, duration, note FROM atten_data WHERE uid = ? AND iid = ? AND del = 0 "
                             "AND `from` >= ? AND `from` < ? ORDER BY `from`"));
    q.addBindValue(uid);
    q.addBindValue(iid);
    q.addBindValue(begin);
    q.addBindValue(end);
    if (!q.exec()) {
        logError(q);
        return 0;
    }
    const QStringList words = person.value(QStringLiteral("person")).toString().split(QLatin1Char(' '));
    // Swaps the first two words, so "A B" prints as "B A"; value() yields an empty text for a
    // missing word.
    const QString name = words.value(1) + QLatin1Char(' ') + words.value(0);
    qint64 totalSecs = 0;
    while (q.next()) {
        const qint64 duration = q.value(1).toLongLong();
        // Every record counts towards the total; one without a positive duration is not listed.
        totalSecs += duration;
        // Durations of 7200 and -1800 seconds give one listed record but a total of 5400, printed
        // as "1.50".
        if (duration <= 0)
            continue;
        const QDateTime from = QDateTime::fromSecsSinceEpoch(q.value(0).toLongLong());
        // Only the start has a date, so a record from 22:00 lasting four hours ends at "02:00"
        // under the starting day.
        QVariantMap rec{{QStringLiteral("id"), person.value(QStringLiteral("pid")).toString()},
                        {QStringLiteral("group"), grp},
                        {QStringLiteral("name"), name},
                        {QStringLiteral("date"), from.toString(QStringLiteral("dd.MM.yyyy"))},
                        {QStringLiteral("begin"), from.toString(QStringLiteral("hh:mm"))},
                        {QStringLiteral("end"), from.addSecs(duration).toString(QStringLiteral("hh:mm"))},
                        {QStringLiteral("duration"), hours(duration)},
                        {QStringLiteral("description"), q.value(2).toString()}};
        if (hasApprover)
            rec.insert(QStringLiteral("adminName"), approver);
        m_records.append(rec);
    }
    m_total = hours(totalSecs);
    return int(m_records.size());
}

void OvertimeOrder::value(int recNo, const QString &name, QVariant &value, int page) const
{
    if (name == QLatin1String("month"))
        value = m_monthText;
    else if (name == QLatin1String("group"))
        value = group;
    else if (name == QLatin1String("strName"))
        value = QCoreApplication::translate("FormDochUzavierka", "Meno a Priezvisko");
    else if (name == QLatin1String("company"))
        value = company;
    else if (name == QLatin1String("strMonth"))
        value = QCoreApplication::translate("FormDochUzavierka", "Schválené nadčasy");
    else if (name == QLatin1String("strTitle"))
        value = QCoreApplication::translate("FormDochUzavierka", "Príkaz zamestnávateľa na prácu nadčas v zmysle §97 ZP");
    else if (name == QLatin1String("strSuperior"))
        value = QCoreApplication::translate("FormDochUzavierka", "Schvaľovateľ");
    else if (name == QLatin1String("strPrinted"))
        value = QCoreApplication::translate("FormDochUzavierka", "Vytlačené");
    else if (name == QLatin1String("strPager"))
        value = QCoreApplication::translate("FormDochUzavierka", "Strana");
    else if (name == QLatin1String("sumar"))
        value = m_total;
    // The texts above do not depend on a record, so they are answered even when the record number
    // is out of range.
    if (recNo < 0 || page < 0 || recNo >= m_records.size() || page >= m_records.size())
        return;
    static const QStringList recordNames{QStringLiteral("adminName"), QStringLiteral("id"),    QStringLiteral("group"),
                                         QStringLiteral("name"),      QStringLiteral("date"),  QStringLiteral("begin"),
                                         QStringLiteral("end"),       QStringLiteral("duration"),
                                         QStringLiteral("description")};
    // The record's own group replaces the general one assigned above. A name known to neither part
    // leaves the value untouched.
    if (recordNames.contains(name)) {
        const QVariantMap &rec = m_records.at(recNo);
        if (rec.contains(name))
            value = rec.value(name);
    }
}
