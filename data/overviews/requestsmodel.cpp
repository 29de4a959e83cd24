/*
 * Lists requests from the database, filtered by status, person, closing administrator, access and
 * period, and dresses the raw codes for display. The setters store the filter and refresh() turns
 * it into a statement with bound values, so a change shows after the next refresh(). data()
 * derives texts, colours and icons from the stored row, reading the base model directly where it
 * needs the codes themselves.
 */
#include "requestsmodel.h"

#include "datahelpers.h"
#include "timehelpers.h"
#include "textdateformat.h"

#include <QDateTime>
#include <QDebug>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

// Shared by all instances: changing it alters the shortened texts in every list of this kind.
uint RequestsModel::s_textLimit = 25;

// Texts and colours follow one order: new, confirmed, rejected, cancelled. data() picks colours by
// these positions, and the white at position 1 also serves as text colour on the two dark
// backgrounds.
RequestsModel::RequestsModel(QObject *parent)
    : QSqlQueryModel(parent),
      m_statusTexts{tr("nová"), tr("potvrdená"), tr("zamietnutá"), tr("stornovaná")},
      m_statusColors{QColor(QStringLiteral("#e0ffe0")), QColor(Qt::white), QColor(QStringLiteral("#D16B04")),
                     QColor(QStringLiteral("#888"))}
{
}

void RequestsModel::setPeriod(uint from, uint to)
{
    m_from = from;
    m_to = to;
}

void RequestsModel::setDatabase(const QSqlDatabase &db)
{
    m_db = db;
    m_dbSet = true;
}

void RequestsModel::setTextLimit(const uint &limit)
{
    s_textLimit = limit;
}

// A limit of 0 stands for the shared one. With 25, a text of 25 characters stays whole and one of
// 26 becomes its first 25 followed by " ...".
QString RequestsModel::cutText(const QString &text, uint limit)
{
    const uint n = limit ? limit : s_textLimit;
    return n < uint(text.size()) ? QStringLiteral("%1 ...").arg(text.left(int(n))) : text;
}

// The two lowest bits give the kind and the bits from the fifth up the length. So 33 = 2 * 16 + 1
// reads "prerušenie | časový úsek", and 18 = 16 + 2 reads "info | pol dňa"; without a known kind
// the length stands alone.
QString RequestsModel::typeText(int type)
{
    QString kind;
    switch (type & 3) {
    case 1: kind = tr("prerušenie"); break;
    case 2: kind = tr("info"); break;
    default: break;
    }
    QString segment;
    switch (type >> 4) {
    case 0: segment = tr("celý deň"); break;
    case 1: segment = tr("pol dňa"); break;
    case 2: segment = tr("časový úsek"); break;
    default: break;
    }
    return kind.isEmpty() ? segment : kind + QStringLiteral(" | ") + segment;
}

QString RequestsModel::statusText(const QString &status)
{
    if (status == QLatin1String("N"))
        return tr("Nová");
    if (status == QLatin1String("A"))
        return tr("Potvrdená");
    if (status == QLatin1String("D"))
        return tr("Zamietnutá");
    if (status == QLatin1String("S"))
        return tr("Stornovaná");
    return QStringLiteral("?");
}

// A refused clause leaves the previous order in force. "r.from DESC, rid" passes; parentheses,
// digits and an empty text do not.
void RequestsModel::setOrderBy(const QString &orderBy)
{
    // Column names, commas and directions only: the clause goes into the statement as text.
    static const QRegularExpression allowed(QStringLiteral("^\\s*[A-Za-z_.`]+(\\s+(ASC|DESC))?(\\s*,\\s*[A-Za-z_.`]+(\\s+(ASC|DESC))?)*\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (allowed.match(orderBy).hasMatch())
        m_orderBy = orderBy;
    else
        qWarning().noquote() << "RequestsModel::setOrderBy() - refused:" << orderBy;
}

// Conditions and bound values are gathered side by side: each question mark needs its value
// appended in the same order, so a new condition has to add both at the same place.
void RequestsModel::refresh()
{
    QStringList where;
    QVariantList binds;
    // Status: one letter, or a list of more than two characters; only the four status letters.
    QStringList letters;
    // An empty status, a lone "-" and a text of two characters set no status condition.
    if (m_status.size() == 1 && m_status != QLatin1String("-"))
        letters << m_status;
    else if (m_status.size() > 2)
        letters = m_status.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (!letters.isEmpty()) {
        static const QStringList known{QStringLiteral("N"), QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("S")};
        QStringList marks;
        for (const QString &part : qAsConst(letters)) {
            const QString letter = part.trimmed();
            // Unknown letters are skipped: "N,X" filters by N alone, while "X" leaves nothing and
            // the condition becomes FALSE, giving an empty list instead of an unfiltered one.
            if (!known.contains(letter))
                continue;
            marks << QStringLiteral("?");
            binds << letter;
        }
        where << (marks.isEmpty() ? QStringLiteral("FALSE")
                                  : QStringLiteral("r.status IN(%1)").arg(marks.join(QStringLiteral(", "))));
    }
    if (m_uid) {
        where << QStringLiteral("(r.uid = ?)");
        binds << m_uid;
    }
    if (m_closedBy) {
        where << QStringLiteral("(r.aid = ?)");
        binds << m_closedBy;
    }
    if (m_aid > 1) {
        where << QStringLiteral("(r.uid IN (SELECT uid FROM `admins_people` WHERE request AND aid = ?))");
        binds << m_aid;
    }
    // A start of 0 or an end before the start switches the period off.
    if (m_from != 0 && m_to >= m_from) {
        const qint64 day = tsDayStart(m_from);
        // For a single day, a request running Monday to Friday is found on Wednesday. For a longer
        // period the start decides: with days 5 to 10, a request of days 3 to 8 is left out and
        // one of days 9 to 12 is listed.
        if (tsDayStart(m_to) == day) {
            // The requests whose days cover that day, in the program's time zone.
            where << QStringLiteral("(r.from < ? AND r.to >= ?)");
            binds << qint64(tsNextDayStart(day)) << day;
        } else {
            where << QStringLiteral("(r.from >= ? AND r.from <= ?)");
            binds << m_from << m_to;
        }
    }
    // Positions in this list are the model's columns. The last three fields have no caption below.
    const QString sql = QStringLiteral(
        "SELECT rid, r.type, CONCAT_WS(' ', CONCAT('[', p.pid, ']'), p.surname, p.name) person, i.name inter, r.from, "
        "r.to, r.status, r.created, reason, IF(a.name IS NULL OR a.name = '', a.login, a.name) admin, doneTime, "
        "statement, r.iid, i.shortcut, i.color FROM requests r LEFT JOIN people p USING(uid) LEFT JOIN admins a "
        "ON r.aid = a.aid LEFT JOIN inters i USING(iid) %1 ORDER BY %2")
                            .arg(where.isEmpty() ? QString() : QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND ")),
                                 m_orderBy);
    QSqlQuery q(m_dbSet ? m_db : QSqlDatabase::database());
    // prepare() has to come before the values are added, as they belong to the prepared statement.
    q.prepare(sql);
    for (const QVariant &v : qAsConst(binds))
        q.addBindValue(v);
    if (!q.exec()) {
        qCritical().noquote() << "RequestsModel - SQL ERROR:" << q.lastError().text();
        clear();
    } else {
        setQuery(std::move(q));
    }
    const QStringList captions = {tr("ID"), tr("Typ"), tr("Zamestnanec"), tr("Prerušenie"), tr("Od"), tr("Do"),
                                  tr("Stav"), tr("Vytvorené"), tr("Poznámka"), tr("Uzavrel"), tr("Uzavreté"),
                                  tr("Vyjadrenie")};
    // Set after the query, since the base model takes headers only for existing columns.
    for (int c = 0; c < captions.size(); ++c)
        setHeaderData(c, Qt::Horizontal, captions.at(c));
}

// Goes to the base model for the letter itself; this class's data() would return the translated
// text, which matches none of the comparisons.
QString RequestsModel::rowStatus(int row) const
{
    return QSqlQueryModel::data(index(row, ColStatus)).toString();
}

QVariant RequestsModel::data(const QModelIndex &idx, int role) const
{
    const QVariant v = QSqlQueryModel::data(idx, role);
    if (!idx.isValid())
        return v;
    // Roles not handled here, the edit role among them, get the base model's value, so the full
    // reason and the raw times stay reachable.
    switch (role) {
    case Qt::BackgroundRole: {
        const QString s = rowStatus(idx.row());
        if (s == QLatin1String("N"))
            return m_statusColors.at(0);
        if (s == QLatin1String("D"))
            return m_statusColors.at(2);
        if (s == QLatin1String("S"))
            return m_statusColors.at(3);
        // Confirmed requests get no colour of their own and keep the view's background.
        return v;
    }
    case Qt::ForegroundRole: {
        const QString s = rowStatus(idx.row());
        return (s == QLatin1String("D") || s == QLatin1String("S")) ? QVariant(m_statusColors.at(1)) : v;
    }
    case Qt::DecorationRole:
        if (idx.column() == ColInter) {
            // Colour and shortcut come from other columns of the same row.
            const QColor color(QSqlQueryModel::data(index(idx.row(), ColColor)).toString());
            return makeColorIcon(color, QSqlQueryModel::data(index(idx.row(), ColShortcut)).toString(), false, 16,
                                 contrastColor(color, true), 0.5);
        }
        return v;
    case Qt::DisplayRole:
        switch (idx.column()) {
        case ColType:
            return typeText(v.toInt());
        case ColFrom:
        case ColTo: {
            // Types up to 15 are whole days.
            if (QSqlQueryModel::data(index(idx.row(), ColType)).toUInt() <= 15)
                return QDateTime::fromSecsSinceEpoch(v.toLongLong()).date().toString(textDateFormat());
            return tsToDateTimeString(v.toUInt());
        }
        case ColStatus:
            return statusText(v.toString());
        case ColCreated:
        case ColDoneTime:
            // NULL has to be caught here, because as 0 it would be shown as a date in 1970.
            return v.isNull() ? QString()
                              : QDateTime::fromSecsSinceEpoch(v.toLongLong()).toString(textDateFormat() + QStringLiteral("  hh:mm"));
        case ColReason:
        case ColStatement:
            return cutText(v.toString());
        default:
            return v;
        }
    default:
        return v;
    }
}
