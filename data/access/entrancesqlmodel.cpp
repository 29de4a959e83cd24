/*
 * Loads passages with one SQL statement and presents them to views; a proxy then narrows and sorts
 * the loaded rows without touching the database again. Query settings are only stored until
 * refresh() builds the statement from them, binds the people and ends with retranslate(), which
 * captions the new columns. data() hands out raw columns for the edit role and builds words,
 * times, links, fonts and icons for other roles. The proxy relies on that split and reads edit
 * values where the shown text could not be compared.
 */
#include "entrancesqlmodel.h"
#include "texthelpers.h"

#include "globaldefaults.h"
#include "processglobals.h"
#include "timehelpers.h"

#include <QDateTime>
#include <QFont>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>
#include <QtDebug>

// Nothing is read here; the model stays empty until refresh(). The row limit goes straight into
// LIMIT, so 0 yields no rows.
EntranceSqlModel::EntranceSqlModel(uint rowLimit, QObject *parent)
    : QSqlQueryModel(parent), m_rowLimit(rowLimit), m_shownDay(currentDayStart()),
      m_okPixmap(QStringLiteral("://images/ok.png")), m_nookPixmap(QStringLiteral("://images/nook.png")),
      m_adminPixmap(QStringLiteral("://images/picon-admin.png"))
{
}

// An equal or reversed pair sets both bounds to 0, and refresh() adds the date condition only
// while m_from < m_to. The pair (500, 500) therefore means no time limit, not a single second.
void EntranceSqlModel::setDateRange(int from, int to)
{
    if (from < to) {
        m_from = uint(from);
        m_to = uint(to);
    } else {
        m_from = m_to = 0;
    }
}

void EntranceSqlModel::refresh()
{
    // Today taken at each refresh: a window left open past midnight would show yesterday's
    // passages as today's.
    m_shownDay = m_day ? qint64(m_day) : currentDayStart();
    // Measured up to the next day's start, because a day with a clock change is not 86400 seconds
    // long; one of 23 hours gives 82800.
    m_dayLength = tsNextDayStart(m_shownDay) - m_shownDay;
    m_formatTimes = TarvoGlobals::languageCode.toUpper() == QLatin1String("SK");
    const bool seconds = showSeconds();
    m_dateTimeFormat = seconds ? QStringLiteral("dd.MM.yyyy hh:mm:ss") : QStringLiteral("dd.MM.yyyy hh:mm");
    m_timeFormat = seconds ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm");

    // A single person takes precedence: uidList is ignored while m_uid is not 0.
    const QList<uint> people = m_uid ? QList<uint>{m_uid} : numericIds(uidList);
    QString where = QStringLiteral("WHERE id.uid IN(%1)").arg(idPlaceholders(people.size()));
    // The bounds are unsigned numbers written into the text, which leaves the uids as the only
    // values to bind.
    if (m_from < m_to)
        where += QStringLiteral(" AND id.date >= %1 AND id.date <= %2").arg(m_from).arg(m_to);
    if (!m_showDeleted)
        where += QStringLiteral(" AND id.del = 0");
    // With group plans on, the group is the one planned for the month of the passage, so one
    // person's rows may show different groups. Otherwise it is the group stored with the person.
    const QString groupJoin = m_groupsPlan
        ? QStringLiteral(" LEFT JOIN groups_month gm ON gm.uid = p.uid AND gm.month = monthFromTimestamp(id.date) "
                         "LEFT JOIN `groups` g ON g.gid = gm.gid ")
        : QStringLiteral(" LEFT JOIN `groups` g ON g.gid = p.gid ");
    // The column order must match enum Column, since data() and the proxy address columns by those
    // numbers. isPhoto is selected apart from the photo itself, so the photo state is known even
    // when the pictures are not loaded. Passages of the same second are ordered by ascending id in
    // both directions. LIMIT applies after sorting: descending order keeps the newest passages,
    // ascending the oldest.
    const QString sql =
        QStringLiteral("SELECT id.id, CONCAT_WS(' ', title, p.name, surname, title2) user, g.name grp, id.date, "
                       "i.name prerus, id.type, t.name term, id.created, face, id.uid, id.tid, id.iid, p.pid, "
                       "p.name firstname, p.surname, id.del, id.aid, a.login admin, id.description, "
                       "IF(id.photo IS NULL, 0, 1) isPhoto, IF(%1, id.photo, NULL) photo, g.gid, "
                       "IF(latitude IS NOT NULL AND longitude IS NOT NULL, CONCAT(latitude, ',', longitude), NULL) geo, "
                       "p.pamId, dep.name FROM inters_data id%2 LEFT JOIN people p ON id.uid=p.uid LEFT JOIN inters i "
                       "ON id.iid=i.iid LEFT JOIN term t ON id.tid=t.tid LEFT JOIN departs dep ON p.did=dep.did "
                       "LEFT JOIN admins a ON id.aid=a.aid")
            .arg(m_loadPhotos ? 1 : 0)
            .arg(m_readByDate && m_from < m_to ? QStringLiteral(" FORCE INDEX (`date`)") : QString())
        + groupJoin + where
        + QStringLiteral(" ORDER BY id.date %1, id.id LIMIT %2").arg(m_descending ? QStringLiteral("DESC") : QString()).arg(m_rowLimit);
    QSqlQuery q(m_db.isValid() ? m_db : QSqlDatabase::database());
    q.prepare(sql);
    bindIds(q, people);
    q.exec();
    // The result of exec() is not tested above because the model takes over the query's error,
    // which lastError() reports below.
    setQuery(std::move(q));
    if (Tarvo::debugLevel() > 1)
        qDebug().noquote() << "EntranceSqlModel - SQL:" << sql;
    if (lastError().isValid())
        qCritical().noquote() << "EntranceSqlModel::refresh():" << lastError().text();
    // Must follow setQuery(): captions can be set only for columns that exist.
    retranslate();
}

// Can also be called alone after a change of language: it renews captions and formats and has
// views fetch the display texts again, without a query.
void EntranceSqlModel::retranslate()
{
    const std::pair<int, const char *> captions[] = {
        {ColId, QT_TR_NOOP("ID")},           {ColUser, QT_TR_NOOP("Zamestnanec")}, {ColGrp, QT_TR_NOOP("Skupina")},
        {ColDate, QT_TR_NOOP("Čas")},        {ColPrerus, QT_TR_NOOP("Prerušenie")}, {ColType, QT_TR_NOOP("Typ")},
        {ColTerm, QT_TR_NOOP("Vložil")},     {ColCreated, QT_TR_NOOP("Vytvorené")}, {ColFace, QT_TR_NOOP("Fotka")},
        {ColDescription, QT_TR_NOOP("Poznámka")}, {ColGeo, QT_TR_NOOP("GEO")}};
    for (const auto &c : captions)
        setHeaderData(c.first, Qt::Horizontal, tr(c.second), Qt::EditRole);
    setHeaderData(ColGeo, Qt::Horizontal, tr("Geolokácia - zemepisná poloha"), Qt::ToolTipRole);
    // The times in the form of the program's language, the types in its words.
    m_formatTimes = TarvoGlobals::languageCode.toUpper() == QLatin1String("SK");
    m_dateTimeFormat = showSeconds() ? QStringLiteral("dd.MM.yyyy hh:mm:ss") : QStringLiteral("dd.MM.yyyy hh:mm");
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

// Other cells of the row are read through field(), which goes to the base class and so gets raw
// values, not the texts built here. For roles other than display and edit the base class has no
// value, so returning v there means "nothing special".
QVariant EntranceSqlModel::data(const QModelIndex &idx, int role) const
{
    if (!idx.isValid())
        return QVariant();
    const int row = idx.row();
    const int col = idx.column();
    const QVariant v = QSqlQueryModel::data(idx, role);
    if (role == Qt::DisplayRole && v.isValid()) {
        switch (col) {
        // The surname goes first, unlike in the SQL column, and the department stands in when both
        // names are empty. Personal number 42 puts "[0042] " in front; 0 or null adds no brackets.
        case ColUser: {
            QString name;
            const QString surname = field(row, ColSurname).toString();
            const QString first = field(row, ColFirstname).toString();
            if (!surname.isEmpty())
                name += surname + QLatin1Char(' ');
            if (!first.isEmpty())
                name += first + QLatin1Char(' ');
            if (name.isEmpty())
                name = field(row, ColDepartment).toString();
            const uint pid = field(row, ColPid).toUInt();
            return pid ? QStringLiteral("[%1] %2").arg(pid, 4, 10, QLatin1Char('0')).arg(name) : name;
        }
        // A passage of the shown day appears as time only; the next day's start no longer belongs
        // to it. In languages other than Slovak the date or time value itself is returned, and its
        // formatting is left to the view.
        case ColDate: {
            const qint64 t = v.toLongLong();
            const QDateTime dt = QDateTime::fromSecsSinceEpoch(t);
            if (t >= m_shownDay && t < m_shownDay + m_dayLength)
                return m_formatTimes ? QVariant(dt.time().toString(m_timeFormat)) : QVariant(dt.time());
            return m_formatTimes ? QVariant(dt.toString(m_dateTimeFormat)) : QVariant(dt);
        }
        // 0 is a departure, 127 a termination and any other number an arrival.
        case ColType:
            if (!v.toBool())
                return tr("odchod");
            return v.toUInt() == 127 ? tr("ukončenie") : tr("príchod");
        // A row without a terminal was entered by an administrator, whose login is shown instead.
        case ColTerm:
            return field(row, ColTid).toUInt() ? v : field(row, ColAdmin);
        case ColCreated:
            return m_formatTimes ? QDateTime::fromSecsSinceEpoch(v.toLongLong()).toString(m_dateTimeFormat)
                                 : tsToDateTimeString(v.toUInt());
        case ColGeo: {
            if (v.isNull())
                return QString();
            QUrl url(m_mapBase + QStringLiteral("/maps"));
            QUrlQuery query;
            query.addQueryItem(QStringLiteral("q"), v.toString());
            url.setQuery(query);
            // Both texts go in through one arg() call: with two calls, a percent code in the
            // encoded address could be taken for a place marker.
            return QStringLiteral("<html><body><a href=\"%1\" target=\"_blank\">%2</a></body></html>")
                .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), v.toString().toHtmlEscaped());
        }
        default:
            break;
        }
    }
    if (role == Qt::TextAlignmentRole && (col == ColDate || col == ColCreated))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::FontRole) {
        // Deletion is tested first, so a deleted row entered by an administrator is struck out but
        // not bold.
        if (field(row, ColDel).toBool()) {
            QFont f;
            f.setStrikeOut(true);
            return f;
        }
        if (col == ColTerm && !field(row, ColTid).toUInt()) {
            QFont f;
            f.setWeight(QFont::Bold);
            return f;
        }
        return v;
    }
    const bool photo = field(row, ColIsPhoto).toBool();
    const QVariant face = field(row, ColFace);
    // Replaces the raw face number: "---" without a photo, "?" for a photo without a result, "!"
    // for a negative result. Other results show no text and are told by the icon alone.
    if (role == Qt::DisplayRole && col == ColFace) {
        if (!photo)
            return QStringLiteral("---");
        if (face.isNull())
            return QStringLiteral("?");
        return face.toInt() < 0 ? QStringLiteral("!") : QString();
    }
    // 1 and 3 get the ok icon, the same pair that PhotoOk accepts in the proxy; 2, 0 and negative
    // numbers get the other one.
    if (role == Qt::DecorationRole && col == ColFace && !face.isNull() && photo)
        return (face.toInt() == 1 || face.toInt() == 3) ? m_okPixmap : m_nookPixmap;
    if (role == Qt::DecorationRole && col == ColTerm && field(row, ColAid).toUInt())
        return m_adminPixmap;
    // The picture is embedded in the tooltip as Base64, so it needs the photo column to have been
    // loaded. The terminal column shows the creation time with seconds instead, whatever format
    // the cells use.
    if (role == Qt::ToolTipRole && m_loadPhotos) {
        if (col == ColTerm)
            return QDateTime::fromSecsSinceEpoch(field(row, ColCreated).toLongLong())
                .toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        if (!photo)
            return QString();
        return QStringLiteral("<html><head/><body><div style=\"padding-top: 5px;\"><img src=\"data:image/jpeg;base64,%1\"/>"
                              "</div></body></html>")
            .arg(QString::fromLatin1(field(row, ColPhoto).toByteArray().toBase64()));
    }
    return v;
}

EntranceSortFilterProxyModel::EntranceSortFilterProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

void EntranceSortFilterProxyModel::setDateFrom(const QDate &d)
{
    m_minDate = d;
    invalidateFilter();
}

void EntranceSortFilterProxyModel::setDateTo(const QDate &d)
{
    m_maxDate = d;
    invalidateFilter();
}

// A negative number switches this filter off, as it does for terminal, interruption and direction.
// 0 is a real value to match: terminal 0 keeps the rows that have no terminal.
void EntranceSortFilterProxyModel::setUidFilter(int uid)
{
    m_uid = uid;
    invalidateFilter();
}

void EntranceSortFilterProxyModel::setTidFilter(int tid)
{
    m_tid = tid;
    invalidateFilter();
}

void EntranceSortFilterProxyModel::setIidFilter(int iid)
{
    m_iid = iid;
    invalidateFilter();
}

void EntranceSortFilterProxyModel::setTypeFilter(int type)
{
    m_type = type;
    invalidateFilter();
}

void EntranceSortFilterProxyModel::setGroupFilter(const QString &group)
{
    m_group = group;
    invalidateFilter();
}

void EntranceSortFilterProxyModel::setPhotoFilter(const quint8 &code)
{
    m_photo = code;
    invalidateFilter();
}

// Both bounds belong to the range, and an invalid date leaves its side open.
bool EntranceSortFilterProxyModel::dateInRange(const QDate &day) const
{
    return !((m_minDate.isValid() && day < m_minDate) || (m_maxDate.isValid() && day > m_maxDate));
}

// The conditions are joined by "and". Date, direction and face are read as edit values because
// their display forms are times, translated words and marks such as "?".
bool EntranceSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &parent) const
{
    const QAbstractItemModel *m = sourceModel();
    auto edit = [&](int c) { return m->index(sourceRow, c, parent).data(Qt::EditRole); };
    auto shown = [&](int c) { return m->index(sourceRow, c, parent).data(Qt::DisplayRole); };
    using C = EntranceSqlModel;
    // The local date only where a day bound is set: each conversion asks the system's zone.
    if ((m_minDate.isValid() || m_maxDate.isValid())
        && !dateInRange(QDateTime::fromSecsSinceEpoch(edit(C::ColDate).toLongLong()).date()))
        return false;
    if (m_uid >= 0 && shown(C::ColUid).toInt() != m_uid)
        return false;
    if (!m_group.isEmpty() && shown(C::ColGrp).toString() != m_group)
        return false;
    if (m_tid >= 0 && shown(C::ColTid).toInt() != m_tid)
        return false;
    if (m_iid >= 0 && shown(C::ColIid).toInt() != m_iid)
        return false;
    if (m_type >= 0 && edit(C::ColType).toInt() != m_type)
        return false;
    const bool photo = edit(C::ColIsPhoto).toBool();
    const QVariant face = edit(C::ColFace);
    // A null face means not yet verified, which must be kept apart from 0: 0 counts as bad, though
    // toInt() would give 0 for both.
    switch (m_photo) {
    case PhotoAll:
        return true;
    case PhotoNone:
        return !photo;
    case PhotoUnverified:
        return photo && face.isNull();
    case PhotoBad:
        return photo && !face.isNull() && (face.toInt() < 1 || face.toInt() == 2);
    case PhotoOk:
        return photo && !face.isNull() && (face.toInt() == 1 || face.toInt() == 3);
    // An unknown code hides each row that reaches this point.
    default:
        return false;
    }
}

// Compares edit values, so direction sorts by its number and not by the translated word.
bool EntranceSortFilterProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant l = left.data(Qt::EditRole);
    const QVariant r = right.data(Qt::EditRole);
    if (l.metaType().id() == QMetaType::QDateTime)
        return l.toDateTime() < r.toDateTime();
    const int c = left.column();
    // Ids and directions are numbers; everything else compares as text. The entering terminal or
    // administrator ("Vložil") by its shown name: as numbers all names compared equal and the
    // column did not sort.
    if (c == EntranceSqlModel::ColId || c == EntranceSqlModel::ColType)
        return l.toInt() < r.toInt();
    if (c == EntranceSqlModel::ColTerm)
        return QString::localeAwareCompare(left.data(Qt::DisplayRole).toString(), right.data(Qt::DisplayRole).toString()) < 0;
    return QString::localeAwareCompare(l.toString(), r.toString()) < 0;
}
