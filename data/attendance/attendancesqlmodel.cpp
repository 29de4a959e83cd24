/*
 * Loads the stored day rows of one person or several for a date range and shows them as a table
 * with texts, colours, tips and marks. refresh() runs the query and rebuilds the standby map for
 * the same people and days; data() and attenValue() then answer from both, the first by column and
 * role, the second by field name. The contract and register periods decide how empty cells look,
 * and the chosen category or interruption which rows are highlighted. Setting those periods
 * signals nothing to the views, so do it before refresh().
 */
#include "attendancesqlmodel.h"
#include "translatewith.h"

#include "attendatasqlmodel.h"
#include "datahelpers.h"
#include "globaldefaults.h"
#include "standbytime.h"
#include "texthelpers.h"
#include "timehelpers.h"

#include <QBrush>
#include <QDateTime>
#include <QFont>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTranslator>

namespace {

// An empty list would give the invalid SQL `IN ()`, so refresh() calls this just for a filled
// `uids`. The result holds digits and commas alone and can go into the statement unquoted.
QString idList(const QList<uint> &ids)
{
    QStringList parts;
    parts.reserve(ids.size());
    for (uint id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

} // namespace

AttendanceSqlModel::AttendanceSqlModel(QObject *parent)
    : QSqlQueryModel(parent)
{
    manualIcon = makeColorIcon(Qt::transparent, QStringLiteral("M"), false, 16, Qt::black, 0.75f);
}

// An end not after the begin, such as 0, means an open-ended contract; see isServiceDay().
void AttendanceSqlModel::setContractPeriod(uint begin, uint end)
{
    m_begin = begin;
    m_end = end;
}

void AttendanceSqlModel::setRegistryState(uint rsBegin, uint rsEnd, const QString &rsText)
{
    m_rsBegin = rsBegin;
    m_rsEnd = rsEnd;
    m_rsText = rsText;
}

// `row` becomes the category number matchesCategory() tests, 0 to 7; another value, such as -1,
// highlights no category. The full reset is needed because the background of every row may change.
void AttendanceSqlModel::setActiveRow(int row)
{
    beginResetModel();
    m_dayCategory = row;
    endResetModel();
}

void AttendanceSqlModel::setHighlightInter(const QString &name)
{
    // A reset makes views drop their selection and current cell, so an unchanged name must not
    // cause one.
    if (name == m_highlightInter)
        return;
    beginResetModel();
    m_highlightInter = name;
    endResetModel();
}

bool AttendanceSqlModel::isServiceDay(uint day) const
{
    // Both ends count as employed: with begin 100 and end 200, day 200 is in and 201 is out.
    const bool employed = day >= m_begin && (m_end <= m_begin || day <= m_end);
    // The two periods treat odd ends differently. A register begin of 0 means no such period and
    // an end of 0 an open one, but a nonzero end not after the begin switches the period off,
    // where the contract would count as open.
    const bool offRegister = m_rsBegin != 0 && day >= m_rsBegin && (m_rsEnd == 0 || (day <= m_rsEnd && m_rsEnd > m_rsBegin));
    return employed && !offRegister;
}

void AttendanceSqlModel::refresh()
{
    // QSqlQueryModel counts nested resets, so the one inside setQuery() falls within this one and
    // views see the new rows together with the new standby map.
    beginResetModel();
    m_today = uint(currentDayStart());
    // The Col constants are positions in this list, so a new column belongs at its end. With
    // several people `uid` is put in before `premiumWork` and shifts it, which is why those two
    // are looked up by name. The upper date bound is exclusive. A `readEnd` before `readBegin`
    // runs past midnight: 79200 to 21600 becomes 79200 to 108000. Ordering by person first keeps
    // each person's days together.
    const QString sql = QStringLiteral(
        "SELECT dom, dow, entry, a.leave, total, work, shift, night, vouchers, lunch, diff, saldo, wta, saldo_p, "
        "saldo_c, a.date day, a.ok, hid, IF(h.localName IS NULL OR h.localName='', h.name, CONCAT_WS('', h.name, "
        "' (', h.localName, ')')) holiday, a.lock, a.inters, bonus, a.note, a.id, a.freeDay, fond, man, checked, "
        "readBegin, IF(readEnd < readBegin, readEnd + 86400, readEnd) readEnd, flags, wore, manOvertime, acWta, "
        "overtimeNote%4, COALESCE(premiumWork, work) premiumWork FROM atten a LEFT JOIN holidays h USING(hid) WHERE uid%1 AND a.date >= %2 AND a.date < %3 "
        "ORDER BY %5a.date")
                            .arg(uids.isEmpty() ? QStringLiteral("= %1").arg(uid)
                                                : QStringLiteral(" IN (%1)").arg(idList(uids)))
                            .arg(dateFrom)
                            .arg(dateTo)
                            .arg(uids.isEmpty() ? QString() : QStringLiteral(", a.uid"),
                                 uids.isEmpty() ? QString() : QStringLiteral("a.uid, "));
    const QSqlDatabase db = m_db.isValid() ? m_db : QSqlDatabase::database();
    setQuery(sql, db);
    // A failed query is just logged, and `refreshed` is still emitted; a caller who must know
    // checks lastError().
    if (lastError().isValid())
        qCritical().noquote() << "AttendanceSqlModel::refresh():" << lastError().text();
    QList<quint32> people;
    for (uint u : uids.isEmpty() ? QList<uint>{uid} : uids)
        people << quint32(u);
    // Without the clearing, standby of an earlier load could show beside the new rows.
    if (!standbyByCalendarDay(db, people, dateFrom, dateTo, &m_standby))
        m_standby.clear();
    endResetModel();
    // setHeaderData() refuses sections beyond the column count, so the captions can be set only
    // once the query has given the model its columns.
    retranslate();
    emit refreshed();
}

void AttendanceSqlModel::retranslate()
{
    const QList<QPair<int, QString>> captions = {
        {ColDom, tr("Deň")},       {ColDow, QString()},         {ColEntry, tr("Príchod")},   {ColLeave, tr("Odchod")},
        {ColTotal, tr("Celkom")},  {ColWork, tr("Odprac.")},    {ColShift, tr("Zmena")},     {ColNight, tr("Nočná")},
        {ColVouchers, tr("SL")},   {ColLunch, tr("Obed")},      {ColDiff, tr("Rozdiel")},    {ColSaldo, tr("Saldo")},
        {ColWta, tr("KPČ")},       {ColSaldoP, tr("Preplatené")}, {ColSaldoC, tr("Zrušené")}, {ColInters, tr("Prerušenia")},
        {ColBonus, tr("Príplatok")}, {ColNote, tr("Poznámka")}};
    // QSqlQueryModel falls back to the EditRole caption when a header is asked for its DisplayRole
    // text.
    for (const auto &c : captions)
        setHeaderData(c.first, Qt::Horizontal, c.second, Qt::EditRole);
    const QList<QPair<int, QString>> tips = {
        {ColVouchers, tr("Stravovacie lístky (poukážky / gastro lístky), alebo finančný príspevok na stravovanie")},
        {ColDiff, tr("Rozdiel oproti dennému fondu (denné saldo)")},
        {ColWta, tr("Konto pracovného času")},
        {ColSaldoP, tr("Preplatený nadčas")},
        {ColSaldoC, tr("Zrušený nadčas")},
        {ColBonus, tr("Príplatkový čas")}};
    for (const auto &t : tips)
        setHeaderData(t.first, Qt::Horizontal, t.second, Qt::ToolTipRole);
}

// Gives an invalid QVariant for a row out of range or an unknown name. AttendanceMockModel answers
// `standbyDay`, `woreDay`, `premiumWork` and `date` too, so keep the names and meanings alike in
// both.
QVariant AttendanceSqlModel::attenValue(int row, const QString &fieldName) const
{
    if (row < 0 || row >= rowCount())
        return QVariant();
    // The standby and the worked standby by calendar day.
    if (fieldName == QLatin1String("standbyDay"))
        return standbyOf(row).standby;
    if (fieldName == QLatin1String("woreDay"))
        return standbyOf(row).worked;
    // The query returns `a.date` under the alias `day`.
    const int col = record().indexOf(fieldName == QLatin1String("date") ? QStringLiteral("day") : fieldName);
    return col < 0 ? QVariant() : raw(row, col);
}

bool AttendanceSqlModel::matchesCategory(int row) const
{
    const int dow = raw(row, ColDow).toInt();
    // Day 6 gives 1 << 5 = 32 and day 7 gives 64; a `dow` outside 1 to 7 gives 0 and so counts as
    // free in neither mask.
    const uint bit = dow >= 1 && dow <= 7 ? 1u << (dow - 1) : 0;
    const bool groupFree = m_freeDays & bit;
    const bool refFree = m_freeRefDays & bit;
    const bool freeDay = raw(row, ColFreeDay).toBool();
    const bool work = raw(row, ColWork).toUInt() != 0;
    const bool holiday = raw(row, ColHid).toUInt() != 0;
    switch (m_dayCategory) {
    case 0:
        return !freeDay && work;
    case 1:
        return raw(row, ColNight).toUInt() != 0;
    case 2:
        return dow == 6 && refFree && work;
    case 3:
        return dow == 7 && refFree && work;
    case 4:
        // A holiday on a day the group has free anyway counts only with `m_hwFund`: with
        // `m_freeDays` 96, a holiday on day 6 (bit 32) is left out without it.
        return holiday && freeDay && (!groupFree || m_hwFund);
    case 5:
        // The same rule for worked days, except that `m_holidayBonus` lets in any worked holiday,
        // even one not marked as a free day.
        return work && ((freeDay && holiday && (!groupFree || m_hwFund)) || (holiday && m_holidayBonus));
    case 6:
        return raw(row, ColLunch).toUInt() != 0;
    case 7:
        return raw(row, ColBonus).toUInt() != 0;
    default:
        return false;
    }
}

// The row's person.
uint AttendanceSqlModel::rowUid(int row) const
{
    // The query for a single person has no `uid` column, and the model's own `uid` holds for all
    // rows.
    if (uids.isEmpty())
        return uid;
    const int uidColumn = record().indexOf(QStringLiteral("uid"));
    return uidColumn < 0 ? uid : raw(row, uidColumn).toUInt();
}

StandbyDay AttendanceSqlModel::standbyOf(int row) const
{
    // The key is person and day start as refresh() built the map; a day without an entry yields a
    // default StandbyDay.
    return m_standby.value({quint32(rowUid(row)), raw(row, ColDay).toLongLong()});
}

QString AttendanceSqlModel::intersText(int row) const
{
    const QString inters = raw(row, ColInters).toString();
    // By calendar day: the part of the day before's standby after midnight is this day's, the
    // worked standby likewise. (The row's own span put a night's standby on its first day, while
    // the card, the month record and the payroll files book it by calendar day, the night before
    // a month's first day in that month.)
    const StandbyDay standby = standbyOf(row);
    if (standby.standby <= 0)
        return inters;
    const qint64 wore = standby.worked;
    // Worked standby comes first: 7200 of 28800 seconds prints both times, with the worked two
    // hours before the slash; with none worked, the standby stands alone.
    const QString part = wore == 0 ? secsToString(standby.standby)
                                   : QStringLiteral("%1 / %2").arg(secsToString(wore), secsToString(standby.standby));
    return QStringLiteral("%1%2[%3 = %4]")
        .arg(inters, inters.isEmpty() ? QString() : QStringLiteral(" "), text(QT_TR_NOOP("POH")), part);
}

QString AttendanceSqlModel::text(const char *source) const
{
    // The context is fixed to the class name because the literals marked with QT_TR_NOOP are
    // extracted under it; `m_translator` lets a caller choose the translator, which tr() can't.
    return translateWith(m_translator, "AttendanceSqlModel", source);
}

QString AttendanceSqlModel::durationText(qint64 secs) const
{
    // A negative `m_seconds` keeps the program's usual form; otherwise 0 asks secsToTimeString()
    // for 2 and a positive value for 3. clockText() chooses the same way.
    return m_seconds < 0 ? secsToString(secs) : secsToTimeString(secs, m_seconds ? 3 : 2, false);
}

QString AttendanceSqlModel::clockText(qint64 secs) const
{
    return m_seconds < 0 ? secsToStringWrapped(secs) : secsToTimeString(secs, m_seconds ? 3 : 2, true);
}

QVariant AttendanceSqlModel::data(const QModelIndex &idx, int role) const
{
    if (!idx.isValid())
        return QSqlQueryModel::data(idx, role);
    const int row = idx.row();
    const int col = idx.column();
    const uint day = raw(row, ColDay).toUInt();
    switch (role) {
    case Qt::DisplayRole: {
        const QVariant v = raw(row, col);
        const bool service = isServiceDay(day);
        switch (col) {
        case ColDom:
            return QStringLiteral("%1. %2")
                .arg(raw(row, ColDom).toInt(), 2)
                .arg(QLocale().toString(QDateTime::fromSecsSinceEpoch(day).date(), QStringLiteral("ddd")));
        case ColEntry:
        case ColLeave:
            // On a service day 0 is a real time, midnight, and is printed; only null is blank.
            // Outside service both null and 0 become dashes.
            if (service)
                return v.isNull() ? QString() : clockText(v.toLongLong());
            return v.isNull() || v.toLongLong() == 0 ? QStringLiteral("--:--") : clockText(v.toLongLong());
        case ColTotal:
        case ColWork:
        case ColNight:
        case ColLunch:
        case ColDiff:
        case ColSaldo:
        case ColWta:
        case ColSaldoP:
        case ColSaldoC:
        case ColBonus:
            // For durations 0 means nothing to show, unlike for the clock times above.
            if (v.isNull() || v.toLongLong() == 0)
                return service ? QString() : QStringLiteral("--:--");
            return durationText(v.toLongLong());
        case ColShift:
            // Outside service a planned shift still shows its plan text; the dash is for no shift.
            if (!service && v.toUInt() == 0)
                return QStringLiteral("-");
            return planCellText(quint8(v.toUInt()), quint8(raw(row, ColFlags).toUInt()), raw(row, ColFond).toInt() > 0,
                                raw(row, ColFreeDay).toBool());
        case ColVouchers:
            if (v.toDouble() == 0)
                return service ? QString() : QStringLiteral("-");
            return v.toDouble();
        case ColInters:
            // The remark is for days outside the contract. A day inside it but off the register is
            // no service day either, yet gets the normal text.
            if (!service && (day < m_begin || (m_end > m_begin && day > m_end))) {
                const QString inters = raw(row, ColInters).toString();
                return (inters.isEmpty() ? QString() : inters + QLatin1Char(' ')) + text(QT_TR_NOOP("mimo pracovný pomer"));
            }
            return intersText(row);
        default:
            return v;
        }
    }
    case Qt::ForegroundRole: {
        const int ok = raw(row, ColOk).toInt();
        // White text belongs to the dark backgrounds set below, so change the two roles together.
        // A past day with `ok` 3 has bit 2 set and turns white; today with `ok` 0 doesn't, as the
        // day isn't over. Checked days are left out because their background is light.
        if (!raw(row, ColChecked).toBool()
            && (raw(row, ColMan).toBool() || ok < 0 || (day < m_today && (ok == 0 || (ok & 2)))))
            return QBrush(Qt::white);
        if (day > m_today)
            return QBrush(QColor(QStringLiteral("#AAAAAA")));
        return QVariant();
    }
    case Qt::BackgroundRole: {
        const int ok = raw(row, ColOk).toInt();
        // The first match wins from here on, so a highlighted row hides its state colours, and
        // `man` hides checked, faulty and free days. The bracket ties the search to the start of a
        // type's name in the stored text.
        if (matchesCategory(row)
            || (!m_highlightInter.isEmpty()
                && raw(row, ColInters).toString().contains(QLatin1Char('[') + m_highlightInter)))
            return QBrush(QColor(QStringLiteral("#00b5d5")));
        if (raw(row, ColMan).toBool())
            return QBrush(QColor(QStringLiteral("gray")));
        if (raw(row, ColChecked).toBool())
            return QBrush(QColor(QStringLiteral("#CEF")));
        if (ok < 0)
            return QBrush(QColor(QStringLiteral("#34839d")));
        if (ok == 0 && day < m_today)
            return QBrush(QColor(QStringLiteral("#954343")));
        if (ok > 0 && (ok & 2) && day < m_today)
            return QBrush(QColor(QStringLiteral("#D16B04")));
        // Reached by days with no other state to show; a holiday among the free days gets its own
        // shade.
        if (raw(row, ColFreeDay).toBool())
            return QBrush(QColor(raw(row, ColHid).toUInt() ? QStringLiteral("#CFC") : QStringLiteral("#FFC")));
        return QVariant();
    }
    case Qt::ToolTipRole:
        if (col == ColDom) {
            QString text;
            // The closure line goes in front of the fund or holiday text, not in its place.
            if (raw(row, ColLock).toInt() == 100)
                text = lockedByClosureText() + QLatin1Char('\n');
            const QString fund = tr("Denný fond: %1").arg(secsToString(raw(row, ColFond).toLongLong()));
            if (raw(row, ColHid).toUInt())
                return text + QStringLiteral("%1\n%2").arg(tr("Sviatok: %1").arg(raw(row, ColHoliday).toString()), fund);
            return text + fund;
        }
        if (col == ColInters)
            return raw(row, ColNote);
        if (col == ColWta) {
            // Both values matter only when the account was set by hand (bit 8) and `acWta` holds a
            // further amount; the cell shows the first, so the tip names the second.
            if ((raw(row, ColManOvertime).toUInt() & 8) && raw(row, ColAcWta).toInt() != 0)
                return tr("Okrem zobrazenej hodnoty %1 (ktorá bola doplnená, aby bol splnený denný fond) je "
                          "odpočítaná aj hodnota %2")
                    .arg(secsToString(raw(row, ColWta).toLongLong()), secsToString(raw(row, ColAcWta).toLongLong()));
            return QString();
        }
        return QSqlQueryModel::data(idx, role);
    case Qt::DecorationRole: {
        // Bits of the values set by hand: 1 saldo, 2 `saldo_p`, 4 `saldo_c`, 8 `wta`. A value of 5
        // marks the saldo and `saldo_c` cells.
        const uint manual = raw(row, ColManOvertime).toUInt();
        if (col == ColDom) {
            const QPixmap p = attenLockPicture(raw(row, ColLock).toInt(), false);
            return p.isNull() ? QVariant() : QVariant(p);
        }
        if (col == ColInters) {
            if (raw(row, ColFlags).toUInt() & 64) {
                const QPixmap p(QStringLiteral("://images/warning24.png"));
                return p.isNull() ? QVariant() : QVariant(p);
            }
            return QVariant();
        }
        if ((col == ColSaldo && (manual & 1)) || (col == ColSaldoP && (manual & 2)) || (col == ColSaldoC && (manual & 4)))
            return manualIcon;
        if (col == ColWta) {
            const bool man = manual & 8;
            // Without `acWta` the plain mark follows bit 8; with it the cell gets the combined
            // warning and M, but only if bit 8 is set too.
            if (raw(row, ColAcWta).toInt() == 0)
                return man ? QVariant(manualIcon) : QVariant();
            if (!man)
                return QVariant();
            QPixmap mark(16, 16);
            // A new QPixmap has undefined content, so it must be filled before drawing.
            mark.fill(Qt::transparent);
            QPainter painter(&mark);
            const QPixmap warning(QStringLiteral("://images/warning24.png"));
            if (!warning.isNull())
                painter.drawPixmap(QRect(1, 1, 16, 16),
                                   warning.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            QFont font = painter.font();
            font.setPixelSize(8);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QRect(0, 0, 16, 16), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("M"));
            // Ends the drawing before the pixmap is copied into the returned QVariant.
            painter.end();
            return mark;
        }
        return QSqlQueryModel::data(idx, role);
    }
    case Qt::TextAlignmentRole:
        // Returned as int, since a bare alignment flag type isn't what views have traditionally
        // read from this role.
        if (col == ColDom || col == ColInters || col == ColNote)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        if (col == ColShift || col == ColVouchers)
            return int(Qt::AlignCenter);
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (col == ColDom && raw(row, ColHid).toUInt()) {
            const QVariant base = QSqlQueryModel::data(idx, role);
            // Only the weight is set on a default font; QStyledItemDelegate resolves the rest from
            // the view's font, so holidays keep its family and size.
            QFont font = base.canConvert<QFont>() ? base.value<QFont>() : QFont();
            font.setWeight(QFont::Bold);
            return font;
        }
        return QSqlQueryModel::data(idx, role);
    default:
        return QSqlQueryModel::data(idx, role);
    }
}
