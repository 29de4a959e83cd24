/*
 * Feeds tables with a person's interruption records and with their durations summed by type. Each
 * refresh builds a query from the public period and person settings, and the data methods then
 * turn raw seconds, ids and flags into texts, colours and pictures as a view asks for them. Ids
 * from 1000 up are pseudo interruptions, whose names and symbols come from code instead of the
 * joined table. Both models address columns by position, so a select list and the code reading it
 * must change together. Changed settings have no effect until the next refresh.
 */
#include "attendatasqlmodel.h"
#include "translatewith.h"

#include "processglobals.h"
#include "timehelpers.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QTranslator>

namespace {

// A pseudo interruption's name from `translator`, or the program's when there is none.
QString pseudoName(uint iid, const QTranslator *translator)
{
    // The macro only marks the literals for translation and leaves them unchanged; the lookup
    // happens below, so its context must stay the same "QObject" as in the marks.
    const char *name = nullptr;
    switch (iid) {
    case 1000: name = QT_TRANSLATE_NOOP("QObject", "neuznané"); break;
    case 1001: name = QT_TRANSLATE_NOOP("QObject", "zaokrúhlenie"); break;
    case 1002: name = QT_TRANSLATE_NOOP("QObject", "penalizácia"); break;
    case 1003: name = QT_TRANSLATE_NOOP("QObject", "posun"); break;
    default: name = QT_TRANSLATE_NOOP("QObject", "???"); break;
    }
    return translateWith(translator, "QObject", name);
}

} // namespace

QString pseudoInterName(uint iid)
{
    return pseudoName(iid, nullptr);
}

// These ids must be kept in step with pseudoName(): an id added there alone would show its name
// beside a "?".
QString pseudoInterSymbol(uint iid)
{
    switch (iid) {
    case 1000:
        return QStringLiteral("!");
    case 1001:
        return QStringLiteral("~");
    case 1002:
        return QStringLiteral("!!");
    case 1003:
        return QStringLiteral("->");
    default:
        return QStringLiteral("?");
    }
}

// A null picture means there is nothing to show. An unlisted lock value yields the locked picture
// or none, as the caller chooses with otherAsLocked.
QPixmap attenLockPicture(int lock, bool otherAsLocked)
{
    QString path;
    switch (lock) {
    case 0:
        return QPixmap();
    case 1:
        path = QStringLiteral("://images/finalized.png");
        break;
    case 2:
        path = QStringLiteral("://images/checked.png");
        break;
    case 3:
        path = QStringLiteral("://images/locked.png");
        break;
    case 100:
        path = QStringLiteral("://images/blocked.png");
        break;
    default:
        if (!otherAsLocked)
            return QPixmap();
        path = QStringLiteral("://images/locked.png");
    }
    const QPixmap picture(path);
    // Lock 1 keeps its own size, the others are scaled to a height of 20. A picture that could not
    // be loaded is returned before scaling.
    return picture.isNull() || lock == 1 ? picture : picture.scaledToHeight(20, Qt::SmoothTransformation);
}

AttenDataSqlModel::AttenDataSqlModel(QObject *parent)
    : QSqlQueryModel(parent)
{
}

// Detects a time at which the clock has just been set back by comparing the local offset a minute
// before, at and a minute after it. With offsets 7200, 3600 and 3600 it returns 3600, so an
// interval ending at that change shows 03:00 as its end, not 02:00. At other times it returns 0.
uint AttenDataSqlModel::fallBackCorrection(uint t)
{
    const auto offset = [](qint64 s) { return QDateTime::fromSecsSinceEpoch(s).offsetFromUtc(); };
    const int o1 = offset(qint64(t) - 60);
    const int o2 = offset(t);
    const int o3 = offset(qint64(t) + 60);
    return o1 > o2 && o3 == o2 ? uint(o1 - o2) : 0;
}

void AttenDataSqlModel::refresh()
{
    // The period test keeps a record that began before dateFrom but still runs past it. The left
    // join keeps records whose type has no row in inters, with an empty name and colour.
    const QString sql = QStringLiteral(
        "SELECT d.id, i.name interrupt, d.from fromTime, d.from + d.duration toTime, d.duration dur, d.iid, d.from, "
        "d.duration, i.color, d.man, d.flags, d.lock, d.request, d.note FROM atten_data d LEFT JOIN inters i "
        "USING(iid) WHERE d.del=0 AND d.uid=%1 AND (d.from >= %2 OR d.from + d.duration > %2) AND d.from < %3 "
        "ORDER BY d.from")
                            .arg(uid)
                            .arg(dateFrom)
                            .arg(dateTo);
    setQuery(sql, QSqlDatabase::database());
    if (lastError().isValid())
        qCritical().noquote() << "AttenDataSqlModel::refresh() SQL error:" << lastError().text();
    if (Tarvo::debugLevel() > 1)
        qDebug().noquote() << "AttenDataSqlModel::refresh() SQL:" << sql;
    // Set after the query, because the model refuses a header for a column it does not have yet.
    // Repeating it on each refresh also picks up a changed program language.
    setHeaderData(ColInterrupt, Qt::Horizontal, tr("Prerušenie"), Qt::EditRole);
    setHeaderData(ColFromTime, Qt::Horizontal, tr("Od"), Qt::EditRole);
    setHeaderData(ColToTime, Qt::Horizontal, tr("Do"), Qt::EditRole);
    setHeaderData(ColDur, Qt::Horizontal, tr("Trvanie"), Qt::EditRole);
    setHeaderData(ColNote, Qt::Horizontal, tr("Poznámka"), Qt::EditRole);
}

QVariant AttenDataSqlModel::data(const QModelIndex &idx, int role) const
{
    if (!idx.isValid())
        return QSqlQueryModel::data(idx, role);
    // Reads through the base class, since this class's own data() would return formatted text for
    // the time columns.
    const auto raw = [&](int col) { return QSqlQueryModel::data(index(idx.row(), col), Qt::DisplayRole); };
    const int col = idx.column();
    const uint iid = raw(ColIid).toUInt();
    if (role == Qt::DisplayRole && col == ColInterrupt && iid > 999)
        return pseudoInterName(iid);
    if (role == Qt::DisplayRole) {
        const QVariant v = QSqlQueryModel::data(idx, role);
        if (v.isValid()) {
            if (col == ColFromTime)
                return v.isNull() ? QString() : secsToStringWrapped(tsTimeOfDay(v.toUInt()));
            // Only the end is corrected: a record starting right at the clock change really begins
            // at the later, repeated hour.
            if (col == ColToTime)
                return v.isNull() ? QString() : secsToStringWrapped(tsTimeOfDay(v.toUInt() + fallBackCorrection(v.toUInt())));
            if (col == ColDur)
                return v.isNull() ? QString() : secsToString(v.toLongLong());
        }
    }
    // The type's colour as a square, red for pseudo interruptions. A record entered by hand also
    // carries a letter, which differs if it came with a request.
    if (role == Qt::DecorationRole && col == ColInterrupt) {
        QPixmap p(20, 20);
        p.fill(iid > 999 ? QColor(Qt::red) : QColor(raw(ColColor).toString()));
        if (raw(ColMan).toBool()) {
            QPainter painter(&p);
            QFont font = painter.font();
            font.setPixelSize(12);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(p.rect(), Qt::AlignCenter,
                             raw(ColRequest).toUInt() ? QObject::tr("Ž") : QStringLiteral("M"));
        }
        return p;
    }
    // Tested without regard to the column, so the whole row is coloured when flag bit 0 is set.
    if ((role == Qt::BackgroundRole || role == Qt::ForegroundRole) && (raw(ColFlags).toUInt() & 1))
        return role == Qt::BackgroundRole ? QBrush(QColor(QStringLiteral("#D16B04"))) : QBrush(Qt::white);
    // Any nonzero lock value unknown to the picture function appears as locked here, so no lock
    // goes unnoticed.
    if (role == Qt::DecorationRole && col == ColDur) {
        const QPixmap p = attenLockPicture(raw(ColLock).toInt(), true);
        if (!p.isNull())
            return p;
    }
    if (role == Qt::ToolTipRole && col == ColNote)
        return QStringLiteral("<p>%1</p>").arg(raw(ColNote).toString());
    return QSqlQueryModel::data(idx, role);
}

InterSumModel::InterSumModel(bool allTypes, QObject *parent)
    : QSqlQueryModel(parent), m_allTypes(allTypes)
{
}

void InterSumModel::refresh()
{
    // The data method relies on these positions: name 0, summed duration 1, id 2 and shortcut 4.
    QString sql = QStringLiteral("SELECT i.name interruption, SUM(duration) duration, ad.iid, i.saldo, i.shortcut "
                                 "FROM atten_data ad LEFT JOIN inters i ON ad.iid = i.iid WHERE ");
    if (m_hidePseudo)
        sql += QStringLiteral("ad.iid < 1000 AND ");
    if (!m_allTypes)
        sql += QStringLiteral("ad.iid > 2 AND ");
    // Records count by their start and with their full duration, so one that began before dateFrom
    // is left out here although the record list shows it.
    if (uids.isEmpty()) {
        sql += QStringLiteral("ad.del=0 AND uid=%1 AND ad.from >= %2 AND ad.from < %3 GROUP BY ad.iid")
                   .arg(uid)
                   .arg(dateFrom)
                   .arg(dateTo);
    } else {
        QStringList ids;
        for (uint id : std::as_const(uids))
            ids << QString::number(id);
        // Adds the person's uid as the last column, leaving the other positions unchanged. The
        // replacement matches the text of the query above literally, so editing that part of the
        // select list can make it silently do nothing.
        sql.replace(QStringLiteral("i.shortcut FROM"), QStringLiteral("i.shortcut, ad.uid FROM"));
        sql += QStringLiteral("ad.del=0 AND uid IN (%1) AND ad.from >= %2 AND ad.from < %3 GROUP BY ad.uid, ad.iid "
                              "ORDER BY ad.uid, ad.iid")
                   .arg(ids.join(QLatin1Char(',')))
                   .arg(dateFrom)
                   .arg(dateTo);
    }
    // Falls back to the default connection when no valid one was set.
    setQuery(sql, m_db.isValid() ? m_db : QSqlDatabase::database());
    if (lastError().isValid())
        qCritical().noquote() << "InterSumModel:" << lastError().text();
    if (Tarvo::debugLevel() > 1)
        qDebug().noquote() << "InterSumModel::refresh() SQL:" << sql;
    setHeaderData(0, Qt::Horizontal, tr("Prerušenie"), Qt::EditRole);
    setHeaderData(1, Qt::Horizontal, tr("Celkový čas"), Qt::EditRole);
    total = 0;
    // Bypasses this class's data(), which would return the duration as formatted text and spoil
    // the number. With several people the total covers all of them together.
    for (int row = 0; row < rowCount(); ++row)
        total += QSqlQueryModel::data(index(row, 1)).toUInt();
}

QVariant InterSumModel::data(const QModelIndex &idx, int role) const
{
    if (idx.isValid() && role == Qt::DisplayRole) {
        const uint iid = QSqlQueryModel::data(index(idx.row(), 2)).toUInt();
        if (idx.column() == 0 && iid >= 1000)
            return pseudoName(iid, m_translator);
        // Pseudo interruptions get a symbol in the shortcut column in place of the joined value.
        if (idx.column() == 4 && iid >= 1000)
            return pseudoInterSymbol(iid);
        if (idx.column() == 1)
            return secsToString(QSqlQueryModel::data(idx).toLongLong());
    }
    if (idx.isValid() && role == Qt::TextAlignmentRole && idx.column() == 1)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return QSqlQueryModel::data(idx, role);
}
