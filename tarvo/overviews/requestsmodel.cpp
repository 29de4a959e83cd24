/*
 * Builds one SELECT over the requests from the filters set beforehand and shows its result with
 * readable dates. The setters only store their values; refresh() turns those that are set into
 * conditions and runs the statement. Values are bound, while the sort clause is inserted as text
 * and is therefore checked in setOrderBy(). The rows keep times as seconds, which data() formats
 * for display.
 */
#include "requestsmodel.h"

#include "timehelpers.h"

#include <QDateTime>
#include <QLocale>
#include <QDebug>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

RequestsModel::RequestsModel(QObject *parent)
    : QSqlQueryModel(parent)
{
}

void RequestsModel::setPeriod(uint from, uint to)
{
    m_from = from;
    m_to = to;
}

void RequestsModel::setStatus(const QString &letters)
{
    // Starting from an empty list means that a text without usable letters removes the status
    // condition. "N, S,xx" gives N and S: blanks are trimmed and parts longer than one letter are
    // skipped.
    m_status.clear();
    for (const QString &part : letters.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString letter = part.trimmed();
        if (letter.size() == 1 && letter.at(0).isLetter())
            m_status << letter;
    }
}

void RequestsModel::setOrderBy(const QString &orderBy)
{
    // Column names, commas and directions only: the clause goes into the statement as text.
    static const QRegularExpression allowed(QStringLiteral("^\\s*[A-Za-z_.`]+(\\s+(ASC|DESC))?(\\s*,\\s*[A-Za-z_.`]+(\\s+(ASC|DESC))?)*\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // A refused clause leaves the previous order in force. "r.created DESC" passes; a name with a
    // digit or a bracket does not.
    if (allowed.match(orderBy).hasMatch())
        m_orderBy = orderBy;
    else
        qWarning().noquote() << "RequestsModel::setOrderBy() - refused:" << orderBy;
}

void RequestsModel::refresh()
{
    // Conditions and values grow side by side, so each block must append its values in the order
    // of its placeholders.
    QStringList where;
    QVariantList binds;
    if (m_uid) {
        where << QStringLiteral("r.uid = ?");
        binds << m_uid;
    }
    // One bound alone is not enough: if either is 0, the period is not limited.
    if (m_from && m_to) {
        // A request covers the period when it starts before the period's last day ends and
        // ends on or after its first day (for one day: the requests that cover that day).
        where << QStringLiteral("r.`from` < ? AND r.`to` >= ?");
        binds << qint64(tsNextDayStart(tsDayStart(m_to))) << qint64(tsDayStart(m_from));
    }
    if (!m_status.isEmpty()) {
        // One placeholder per letter, so two letters give "IN (?,?)" and two bound values.
        QStringList marks;
        for (const QString &s : qAsConst(m_status)) {
            marks << QStringLiteral("?");
            binds << s;
        }
        where << QStringLiteral("r.status IN (%1)").arg(marks.join(QLatin1Char(',')));
    }
    if (m_aid > 1) {
        where << QStringLiteral("r.uid IN (SELECT uid FROM admins_people WHERE aid = ? AND request)");
        binds << m_aid;
    }
    // The column order must match the Column enum, which data() uses to find its values. The LEFT
    // JOINs keep requests whose person, interruption or administrator has no row.
    const QString sql = QStringLiteral(
        "SELECT r.rid, r.type, CONCAT_WS(' ', p.surname, p.name) person, i.name inter, r.`from`, r.`to`, r.status, "
        "r.created, r.reason, a.login admin, r.donetime doneTime, r.statement, r.iid, i.shortcut, i.color "
        "FROM requests r LEFT JOIN people p ON p.uid = r.uid LEFT JOIN inters i ON i.iid = r.iid "
        "LEFT JOIN admins a ON a.aid = r.aid%1 ORDER BY %2")
                            .arg(where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND ")),
                                 m_orderBy);
    QSqlQuery q;
    q.prepare(sql);
    for (const QVariant &v : qAsConst(binds))
        q.addBindValue(v);
    if (!q.exec()) {
        qCritical().noquote() << "RequestsModel::refresh() - SQL ERROR:" << q.lastError().text();
        // An empty model replaces the earlier rows when the query fails, so they can't be taken
        // for the result of the new filter.
        clear();
        return;
    }
    setQuery(std::move(q));
    const QStringList captions = {tr("ID"), tr("Typ"), tr("Zamestnanec"), tr("Prerušenie"), tr("Od"), tr("Do"),
                                  tr("Stav"), tr("Vytvorené"), tr("Poznámka"), tr("Uzavrel"), tr("Uzavreté"),
                                  tr("Vyjadrenie")};
    // Set after setQuery(), which brings in the columns. The twelve captions reach up to
    // ColStatement; iid, shortcut and colour keep their SQL names.
    for (int c = 0; c < captions.size(); ++c)
        setHeaderData(c, Qt::Horizontal, captions.at(c));
}

QVariant RequestsModel::data(const QModelIndex &idx, int role) const
{
    // Only the display text is changed; other roles, such as Qt::EditRole, still give the stored
    // seconds.
    if (idx.isValid() && role == Qt::DisplayRole) {
        const QVariant v = QSqlQueryModel::data(idx, role);
        switch (idx.column()) {
        case ColFrom:
        case ColTo: {
            const QDateTime t = QDateTime::fromSecsSinceEpoch(v.toLongLong());
            // Types up to 15 are whole days.
            return QSqlQueryModel::data(index(idx.row(), ColType)).toUInt() <= 15
                       ? QLocale::system().toString(t.date(), QLocale::ShortFormat)
                       : QLocale::system().toString(t, QLocale::ShortFormat);
        }
        case ColCreated:
        case ColDoneTime:
            // An empty or zero time, as in a request not closed yet, gives an empty text instead
            // of a date in 1970.
            return v.toLongLong() ? QLocale::system().toString(QDateTime::fromSecsSinceEpoch(v.toLongLong()),
                                                               QLocale::ShortFormat)
                                  : QString();
        default:
            break;
        }
    }
    return QSqlQueryModel::data(idx, role);
}
