/*
 * Shows rows of the e-mail table with texts, dates and colours derived from stored codes. The
 * setters only store filters; refresh() turns them into a WHERE clause, runs the query and then
 * sets the headers. data() starts from the stored value and replaces it by role and column,
 * reading the status of the same row for the colours.
 */
#include "emailsmodel.h"
#include "textdateformat.h"

#include <QDateTime>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// The position of a letter is its index in m_colors and m_texts, so all three must change
// together: E is at 3 and gives "chyba doručenia" on #954343.
const QString kLetters = QStringLiteral("NSREBQ");
}

EmailsModel::EmailsModel(QObject *parent)
    : QSqlQueryModel(parent),
      m_colors{QColor(QStringLiteral("#e0ffe0")), QColor(Qt::white), QColor(QStringLiteral("#D16B04")),
               QColor(QStringLiteral("#954343")), QColor(QStringLiteral("#777")), QColor(QStringLiteral("#fffad0"))},
      m_texts{tr("nový"), tr("odoslaný"), tr("odmietnutý"), tr("chyba doručenia"), tr("neplatný záznam"), tr("vo fronte")}
{
}

void EmailsModel::setPeriod(uint start, uint end)
{
    m_start = start;
    m_end = end;
}

void EmailsModel::refresh()
{
    QStringList where;
    QVariantList binds;
    // Binds are added in the order of the conditions, as the placeholders are positional: uid 7
    // with the period 100 to 200 binds 7, 100, 200. The administrator's condition is used only
    // when no person is set.
    if (m_uid) {
        where << QStringLiteral("(e.uid = ?)");
        binds << m_uid;
    } else if (m_aid > 1) {
        where << QStringLiteral("(e.uid IN (SELECT uid FROM `admins_people` WHERE aid = ?))");
        binds << m_aid;
    }
    if (m_start && m_start < m_end) {
        where << QStringLiteral("(e.created >= ? AND e.created <= ?)");
        binds << m_start << m_end;
    }
    // The columns follow the Column enum. CONCAT_WS skips nulls, so a mail without a person gets
    // an empty text there rather than null.
    const QString sql = QStringLiteral(
        "SELECT e.mid, e.created, e.type, e.status, e.from, e.to, e.subject, e.sent, e.done, "
        "IF(a.name IS NULL OR a.name = '', a.login, a.name) admin, CONCAT_WS(' ', CONCAT('[', p.pid, ']'), p.surname, "
        "p.name) person, e.body, e.data FROM emails e LEFT JOIN people p USING(uid) LEFT JOIN admins a USING(aid) "
        "%1ORDER BY mid DESC")
                            .arg(where.isEmpty() ? QString() : QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND ")) + QLatin1Char(' '));
    QSqlQuery q;
    q.prepare(sql);
    for (const QVariant &v : qAsConst(binds))
        q.addBindValue(v);
    if (!q.exec()) {
        qCritical().noquote() << "EmailsModel - SQL ERROR:" << q.lastError().text();
        clear();
    } else {
        setQuery(std::move(q));
    }
    const QStringList captions{tr("ID"), tr("Vytvorený"), tr("Typ"), tr("Stav"), tr("Odosieľateľ"), tr("Príjemca"),
                               tr("Predmet"), tr("Odoslané"), tr("Dokončené"), tr("Administrátor"), tr("Zamestnanec")};
    // Runs after setQuery(), since setHeaderData() refuses columns the model does not have; after
    // clear() no caption is kept.
    for (int c = 0; c < captions.size(); ++c)
        setHeaderData(c, Qt::Horizontal, captions.at(c));
    setHeaderData(ColSent, Qt::Horizontal, tr("Počet odoslaní mailu"), Qt::ToolTipRole);
}

QVariant EmailsModel::data(const QModelIndex &idx, int role) const
{
    const QVariant v = QSqlQueryModel::data(idx, role);
    if (!idx.isValid())
        return v;
    const QString status = QSqlQueryModel::data(index(idx.row(), ColStatus)).toString();
    switch (role) {
    case Qt::DisplayRole:
        switch (idx.column()) {
        case ColCreated:
        case ColDone:
            // Null becomes an empty text and 0 stays 0, so neither turns into a date in 1970.
            if (v.isNull())
                return QString();
            return v.toLongLong() ? QVariant(QDateTime::fromSecsSinceEpoch(v.toLongLong()).toString(textDateFormat() + QStringLiteral("  hh:mm")))
                                  : v;
        case ColType: {
            const QString t = v.toString();
            if (t == QLatin1String("R")) return tr("žiadanky");
            if (t == QLatin1String("T")) return tr("test");
            if (t == QLatin1String("C")) return tr("strava");
            if (t == QLatin1String("E")) return tr("Export");
            if (t == QLatin1String("I")) return tr("Info");
            return v;
        }
        case ColStatus: {
            // indexOf() finds an empty string at 0, so without the length test a blank status
            // would read as N.
            const int i = status.size() == 1 ? kLetters.indexOf(status) : -1;
            return i >= 0 ? QVariant(m_texts.at(i)) : v;
        }
        default:
            return v;
        }
    case Qt::TextAlignmentRole:
        if (idx.column() == ColType || idx.column() == ColStatus || idx.column() == ColSent)
            return int(Qt::AlignCenter);
        return v;
    case Qt::BackgroundRole: {
        const int i = status.size() == 1 ? kLetters.indexOf(status) : -1;
        // S keeps the default background; its white in m_colors only fills the slot that keeps the
        // lists parallel.
        return (i >= 0 && status != QLatin1String("S")) ? QVariant(m_colors.at(i)) : v;
    }
    case Qt::ForegroundRole:
        if (status == QLatin1String("R") || status == QLatin1String("E") || status == QLatin1String("B"))
            return QColor(Qt::white);
        return v;
    default:
        return v;
    }
}
