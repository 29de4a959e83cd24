/*
 * Loads one group's shift rows into records by key, shows them as a tree and writes both back in
 * one statement that inserts or updates. Values live twice, in the tree that views read and in
 * m_records; setData updates both, and saveData copies the tree over the records again. The
 * setters only store options, and the tree follows at the next refresh. The working order is
 * setGroupId, loadData, refresh, edits, saveData: saving with a tree built before the last load
 * would overwrite the freshly loaded values. Times are held as seconds of the day.
 */
#include "shiftsmodel.h"

#include "processglobals.h"
#include "timehelpers.h"

#include <QColor>
#include <QFont>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QtDebug>

// The parent argument sets only the link upwards; the parent learns of the node when appendChild
// or insertChildren puts it into its list.
ShiftTreeItem::ShiftTreeItem(const QVector<QVariant> &data, ShiftTreeItem *parent)
    : m_data(data), m_parent(parent)
{
}

ShiftTreeItem::~ShiftTreeItem()
{
    // Deletes the whole subtree, as each child does the same. A node does not take itself out of
    // its parent's list, so delete single nodes through removeChildren.
    qDeleteAll(m_children);
}

ShiftTreeItem *ShiftTreeItem::child(int row) const
{
    // Null for a row out of range; ShiftsModel::index turns that into an invalid index.
    return row >= 0 && row < m_children.size() ? m_children.at(row) : nullptr;
}

QVariant ShiftTreeItem::data(int column) const
{
    // An invalid QVariant stands for a blank cell as well as for a column out of range; flags and
    // data treat both as "no value here".
    return column >= 0 && column < m_data.size() ? m_data.at(column) : QVariant();
}

bool ShiftTreeItem::setData(int column, const QVariant &value)
{
    if (column < 0 || column >= m_data.size())
        return false;
    m_data[column] = value;
    return true;
}

bool ShiftTreeItem::insertChildren(int position, int count, int columns)
{
    if (position < 0 || position > m_children.size())
        return false;
    // Each new node goes in at the same position and pushes the earlier ones down, which makes no
    // difference as they are all blank.
    for (int i = 0; i < count; ++i)
        m_children.insert(position, new ShiftTreeItem(QVector<QVariant>(columns), this));
    return true;
}

bool ShiftTreeItem::removeChildren(int position, int count)
{
    if (position < 0 || count < 0 || position + count > m_children.size())
        return false;
    // The list closes up after each takeAt, so the next node to delete is again at the same
    // position.
    for (int i = 0; i < count; ++i)
        delete m_children.takeAt(position);
    return true;
}

ShiftTreeItem *ShiftTreeItem::appendChild(const QVector<QVariant> &data)
{
    auto *item = new ShiftTreeItem(data, this);
    m_children.append(item);
    return item;
}

int ShiftTreeItem::row() const
{
    // Searched in the parent's list at each call, so the number stays right after inserts and
    // removals. The const_cast is there only because the list holds non-const pointers. A node
    // without a parent gives 0.
    return m_parent ? int(m_parent->m_children.indexOf(const_cast<ShiftTreeItem *>(this))) : 0;
}

// The first root has no columns, so the model reports none and index() gives no valid index until
// buildTree has run.
ShiftsModel::ShiftsModel(QObject *parent) : QAbstractItemModel(parent), m_root(new ShiftTreeItem) {}

ShiftsModel::~ShiftsModel()
{
    delete m_root;
}

QString ShiftsModel::shiftKey(uint shift, uint dow)
{
    // Shift 2 on Wednesday is "2_3", shift 2 of the common schedule "2_0". saveData splits the key
    // at the underscore to get both numbers back.
    return QStringLiteral("%1_%2").arg(shift).arg(dow);
}

void ShiftsModel::setShifts(uchar n)
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << "ShiftsModel::setShifts(" << n << ")";
    // Zero means "without shifts": it is kept as one shift plus m_noShift, so loops over m_shifts
    // still run once. 12 is cut to 9. The test of m_noShift lets a change from 0 to 1 through,
    // although m_shifts is 1 in both cases.
    if (n != m_shifts || m_noShift) {
        m_shifts = qMin<uchar>(n, MaxShifts);
        if (m_shifts == 0)
            m_shifts = 1;
        m_noShift = n == 0;
    }
}

void ShiftsModel::setFlexibleTime(bool on)
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << "ShiftsModel::setFlexibleTime(" << on << ")";
    // Has no effect on the tree; saveData writes both flexible times as 0 while this is off.
    m_flexibleTime = on;
}

void ShiftsModel::setSameDays(bool on)
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << "ShiftsModel::setSameDays(" << on << ")";
    m_sameDays = on;
}

void ShiftsModel::setGroupId(uint gid)
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << "ShiftsModel::setGroupId(" << gid << ")";
    // Loaded records stay and get the new id on saving: load group 4, set 9, save, and the rows
    // are written under 9.
    m_groupId = gid;
}

void ShiftsModel::setReadOnly(bool on)
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << "ShiftsModel::setReadOnly(" << on << ")";
    m_readOnly = on;
}

void ShiftsModel::setBreakLimit(bool on)
{
    // Affects saving only: while off, the begin and end of the break are written as 0, whatever
    // the tree shows.
    m_breakLimit = on;
}

void ShiftsModel::refresh()
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << "ShiftsModel::refresh()";
    buildTree();
}

void ShiftsModel::setCustomShiftOptions(uint autoBreakLen, uint minFund)
{
    // Takes effect at the next edit; breaks already in the tree are not worked out again.
    if (autoBreakLen != m_autoBreakLen || minFund != m_autoBreakMinFund) {
        m_autoBreakLen = autoBreakLen;
        m_autoBreakMinFund = minFund;
    }
}

void ShiftsModel::setBreakLenMode(bool on)
{
    m_breakLenMode = on;
}

QString ShiftsModel::dayName(uint dow)
{
    switch (dow) {
    case 1: return tr("Pondelok");
    case 2: return tr("Utorok");
    case 3: return tr("Streda");
    case 4: return tr("Štvrtok");
    case 5: return tr("Piatok");
    case 6: return tr("Sobota");
    // Sunday is accepted as 0 and as 7; the tree itself uses 1 to 7 and keeps 0 in keys for the
    // common schedule.
    case 0:
    case 7: return tr("Nedeľa");
    default: return QStringLiteral("?");
    }
}

ShiftRecord ShiftsModel::shift(const QString &key) const
{
    // A key without a record gives a default ShiftRecord, and value() adds nothing to the hash.
    ShiftRecord r = m_records.value(key);
    // Without shifts, shift 1 covers the whole day, 0 to 86400, with no fund. Only the returned
    // copy changes, but the tree is filled from it, so saveData writes these values. Looking at
    // the first character is enough because MaxShifts keeps shift numbers to one digit.
    if (m_noShift && key.size() >= 2 && key.startsWith(QLatin1Char('1'))) {
        r.fond = 0;
        r.flexi_entry = 0;
        r.flexi_leave = 86400;
        r.fixed_entry = 0;
        r.fixed_leave = 86400;
    }
    return r;
}

bool ShiftsModel::loadData()
{
    if (m_groupId == 0)
        return false;
    if (Tarvo::debugLevel())
        qDebug().noquote() << "ShiftsModel::loadData()";
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT * FROM shifts WHERE gid = ? ORDER BY dow, shift"));
    q.addBindValue(m_groupId);
    if (!q.exec()) {
        qCritical().noquote() << "loadData() ERROR:\n" + q.lastError().text();
        return false;
    }
    // Cleared only after the query has succeeded, so a failed load leaves the earlier records as
    // they were.
    m_records.clear();
    m_manualFund.clear();
    m_manualBreak.clear();
    while (q.next()) {
        const QSqlRecord rec = q.record();
        auto u = [&](const char *name) { return rec.value(QLatin1String(name)).toUInt(); };
        ShiftRecord r;
        r.sid = u("sid");
        r.shift = quint8(u("shift"));
        r.gid = u("gid");
        r.fond = u("fond");
        r.flexi_entry = u("flexi_entry");
        r.flexi_leave = u("flexi_leave");
        r.fixed_entry = u("fixed_entry");
        r.fixed_leave = u("fixed_leave");
        r.dow = quint8(u("dow"));
        r.break_len = u("break_len");
        r.break_begin = u("break_begin");
        r.break_end = u("break_end");
        r.break_auto = u("break_auto");
        r.calculate_meal_unit = rec.value(QStringLiteral("calculate_meal_unit")).toBool();
        const QString key = shiftKey(r.shift, r.dow);
        m_records.insert(key, r);
        // A stored fund or break other than 0 counts as entered by hand, and setData then does not
        // recalculate it. A stored 0 leaves the value open to the automatic rules.
        m_manualFund.insert(key, r.fond != 0);
        m_manualBreak.insert(key, r.break_len != 0);
    }
    return true;
}

QVector<QVariant> ShiftsModel::rowValues(const QString &caption, const QString &key) const
{
    QVector<QVariant> v(ColumnCount);
    v[ColCaption] = caption;
    // A weekday with shifts below it has no key: its cells after the caption stay invalid, which
    // shows them blank and makes them read-only.
    if (key.isEmpty())
        return v;
    const ShiftRecord r = shift(key);
    v[ColFond] = uint(r.fond);
    v[ColFlexiEntry] = uint(r.flexi_entry);
    v[ColFixedEntry] = uint(r.fixed_entry);
    v[ColFixedLeave] = uint(r.fixed_leave);
    v[ColFlexiLeave] = uint(r.flexi_leave);
    v[ColBreakLen] = uint(r.break_len);
    v[ColBreakBegin] = uint(r.break_begin);
    v[ColBreakEnd] = uint(r.break_end);
    v[ColBreakAuto] = uint(r.break_auto);
    v[ColMeal] = r.calculate_meal_unit;
    return v;
}

void ShiftsModel::buildTree()
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << "ShiftsModel::buildTree()";
    // Views must drop their indexes before the old nodes go, since each index carries a raw
    // pointer to its node. Expansion and selection are therefore lost at every refresh.
    beginResetModel();
    delete m_root;
    QVector<QVariant> headers(ColumnCount);
    headers[ColCaption] = m_sameDays ? tr("Zmena") : (m_shifts == 1 ? tr("Deň") : tr("Deň / zmena"));
    headers[ColFond] = tr("denný fond");
    headers[ColFlexiEntry] = tr("pohyblivý príchod");
    headers[ColFixedEntry] = tr("pevný príchod");
    headers[ColFixedLeave] = tr("pevný odchod");
    headers[ColFlexiLeave] = tr("pohyblivý odchod");
    headers[ColBreakLen] = tr("Dĺžka prestávky");
    headers[ColBreakBegin] = tr("Prestávka od");
    headers[ColBreakEnd] = tr("Prestávka do");
    headers[ColBreakAuto] = tr("Automatický odpočet po [hod]");
    headers[ColMeal] = tr("Počítať stravné");
    // The root's own data are the column headers; headerData and columnCount read them from there.
    m_root = new ShiftTreeItem(headers);
    // One common schedule gives a flat list of shifts with weekday 0. The weekday records stay in
    // m_records, unseen, and are still written by saveData.
    if (m_sameDays) {
        for (uint s = 1; s <= m_shifts; ++s) {
            const QString key = shiftKey(s, 0);
            const QString caption = m_noShift ? tr("bez zmien") : tr("Zmena %1").arg(s);
            m_root->appendChild(rowValues(caption, key))->setKey(key);
        }
    } else {
        for (uint d = 1; d <= 7; ++d) {
            // With a single shift the weekday itself is the editable row: Monday gets key "1_1"
            // and no children. With two shifts Monday is only a heading over "1_1" and "2_1".
            if (m_shifts == 1) {
                const QString key = shiftKey(1, d);
                m_root->appendChild(rowValues(dayName(d), key))->setKey(key);
                continue;
            }
            ShiftTreeItem *day = m_root->appendChild(rowValues(dayName(d), QString()));
            for (uint s = 1; s <= m_shifts; ++s) {
                const QString key = shiftKey(s, d);
                day->appendChild(rowValues(tr("Zmena %1").arg(s), key))->setKey(key);
            }
        }
    }
    endResetModel();
}

ShiftTreeItem *ShiftsModel::itemOf(const QModelIndex &index) const
{
    // An invalid index means the root, so the callers need no special case for the top level.
    return index.isValid() ? static_cast<ShiftTreeItem *>(index.internalPointer()) : m_root;
}

QModelIndex ShiftsModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column < 0 || column >= columnCount(parent) || row < 0)
        return QModelIndex();
    // Children hang under column 0 only, as Qt's item models expect; rowCount applies the same
    // rule.
    if (parent.isValid() && parent.column() != 0)
        return QModelIndex();
    ShiftTreeItem *child = itemOf(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex ShiftsModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    ShiftTreeItem *p = itemOf(index)->parent();
    // Top rows report no parent, as the root is not visible to views.
    if (!p || p == m_root)
        return QModelIndex();
    return createIndex(p->row(), 0, p);
}

int ShiftsModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() > 0)
        return 0;
    return itemOf(parent)->childCount();
}

int ShiftsModel::columnCount(const QModelIndex &parent) const
{
    // A node without data of its own takes the number of columns from the root.
    return itemOf(parent)->columnCount() ? itemOf(parent)->columnCount() : m_root->columnCount();
}

QVariant ShiftsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const ShiftTreeItem *item = itemOf(index);
    const int col = index.column();
    const QVariant v = item->data(col);
    // Blank cells count as 0 here, so weekday headings pass the colour comparisons below as equal
    // times.
    auto num = [item](int c) { return item->data(c).toUInt(); };
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (col == ColCaption)
            return v;
        // Times come out as text for editing too, while setData stores what it is given and reads
        // it with toUInt. An editor has to hand back seconds, such as 28800 for 8:00.
        if (col >= ColFond && col <= ColBreakAuto)
            return v.isValid() ? QVariant(secsToString(v.toUInt())) : QVariant();
        if (col == ColMeal) {
            if (!v.isValid())
                return QVariant();
            if (role == Qt::EditRole)
                return v.toBool();
            return v.toBool() ? tr("Áno") : tr("Nie");
        }
        return QVariant();
    case Qt::TextAlignmentRole:
        if (col >= ColFond && col <= ColBreakAuto)
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
        return QVariant();
    case Qt::FontRole:
        if (col == ColFond || col == ColFixedEntry || col == ColFixedLeave || col == ColBreakLen) {
            QFont f;
            f.setWeight(QFont::Bold);
            return f;
        }
        return QVariant();
    case Qt::BackgroundRole:
        if (col == ColFlexiEntry) {
            const uint fe = num(ColFlexiEntry), fx = num(ColFixedEntry);
            // Flexible entry 25200 (7:00) before fixed entry 28800 (8:00) is blue, an equal time
            // is white and a later one red.
            return fe < fx ? QColor(QStringLiteral("#00adef")) : (fe == fx ? QColor(Qt::white) : QColor(Qt::red));
        }
        if (col == ColFixedEntry || col == ColFixedLeave)
            return QColor(QStringLiteral("#0071ab"));
        if (col == ColFlexiLeave) {
            const uint fl = num(ColFlexiLeave), fx = num(ColFixedLeave);
            if (fl == fx)
                return QColor(Qt::white);
            // Red is left for a flexible leave of 0 beside a fixed leave other than 0.
            if (fl != 0)
                return QColor(QStringLiteral("#00adef"));
            return QColor(Qt::red);
        }
        if (col == ColBreakBegin || col == ColBreakEnd)
            return QColor(QStringLiteral("#fef200"));
        return QVariant();
    case Qt::ForegroundRole:
        if (col == ColFlexiEntry)
            return num(ColFlexiEntry) == num(ColFixedEntry) ? QColor(Qt::gray) : QColor(Qt::white);
        if (col == ColFlexiLeave)
            return num(ColFlexiLeave) == num(ColFixedLeave) ? QColor(Qt::gray) : QColor(Qt::white);
        if (col == ColFixedEntry || col == ColFixedLeave)
            return QColor(Qt::white);
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant ShiftsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal)
        return m_root->data(section);
    if (role == Qt::ToolTipRole && section == ColBreakAuto)
        return tr("Automatický odpočet prestávky po odpracovaní stanoveného počtu hodín");
    if (role == Qt::FontRole
        && (section == ColFond || section == ColFixedEntry || section == ColFixedLeave || section == ColBreakLen)) {
        QFont f;
        f.setWeight(QFont::Bold);
        return f;
    }
    return QVariant();
}

Qt::ItemFlags ShiftsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = QAbstractItemModel::flags(index);
    const int col = index.column();
    // Without shifts the fund and the four entry and leave times are fixed by shift(), so only the
    // columns after ColFlexiLeave can be edited. This relies on the order of the Column enum.
    if (col != ColCaption && !m_readOnly && itemOf(index)->data(col).isValid() && (!m_noShift || col > ColFlexiLeave))
        return base | Qt::ItemIsEditable;
    return base;
}

void ShiftsModel::storeColumn(const QString &key, int column, const QVariant &value)
{
    // Creates the record if the key has none yet; saveData fills in its shift and weekday later.
    ShiftRecord &r = m_records[key];
    switch (column) {
    // From here on the fund is the user's own, and setData no longer derives it from the times.
    // ColBreakLen does the same for the break.
    case ColFond: r.fond = value.toUInt(); m_manualFund[key] = true; break;
    case ColFlexiEntry: r.flexi_entry = value.toUInt(); break;
    case ColFixedEntry: r.fixed_entry = value.toUInt(); break;
    case ColFixedLeave: r.fixed_leave = value.toUInt(); break;
    case ColFlexiLeave: r.flexi_leave = value.toUInt(); break;
    case ColBreakLen: r.break_len = value.toUInt(); m_manualBreak[key] = true; break;
    case ColBreakBegin: r.break_begin = value.toUInt(); break;
    case ColBreakEnd: r.break_end = value.toUInt(); break;
    case ColBreakAuto: r.break_auto = value.toUInt(); break;
    case ColMeal: r.calculate_meal_unit = value.toBool(); break;
    default: break;
    }
}

bool ShiftsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole)
        return false;
    ShiftTreeItem *item = itemOf(index);
    const int col = index.column();
    // The new value goes into the node first, because the calculations below read the edited cell
    // from there.
    const bool ok = item->setData(col, value);
    const QString key = item->key();
    if (!key.isEmpty()) {
        // The state before this edit decides; storeColumn sets the flags for the edited column
        // only at the end.
        const bool manualFund = m_manualFund.value(key, false);
        m_manualFund.insert(key, manualFund);
        bool autoBreak = false;
        bool recalcFund = false;
        // A fund set by hand is never recalculated, but may still bring the automatic break.
        // Otherwise a fixed time changes both break and fund, a break length only the fund, and
        // other columns only the break.
        if (manualFund) {
            autoBreak = col != ColBreakLen;
        } else if (col == ColFixedEntry || col == ColFixedLeave) {
            autoBreak = recalcFund = true;
        } else if (col == ColBreakLen) {
            recalcFund = !m_noShift;
        } else {
            autoBreak = true;
        }
        // An automatic length of 0 turns this rule off, and a break entered by hand is left alone.
        if (autoBreak && m_autoBreakLen != 0 && !m_manualBreak.value(key, false)) {
            m_manualBreak.insert(key, false);
            qint64 base;
            if (recalcFund) {
                // Signed arithmetic, as a leave before the entry would wrap around in uint. The
                // fund cell is not used here because it still belongs to the old times.
                base = qint64(item->data(ColFixedLeave).toUInt()) - qint64(item->data(ColFixedEntry).toUInt());
                if (m_breakLenMode)
                    base -= m_autoBreakLen;
                if (base < 0)
                    base = 0;
            } else {
                base = item->data(ColFond).toUInt();
            }
            // Entry 28800, leave 59400, break 1800, minimum 21600, m_breakLenMode on: 30600 - 1800
            // = 28800 reaches the minimum, so the break is 1800. With leave 46800 the base is
            // 16200 and the break 0.
            const uint len = base >= qint64(m_autoBreakMinFund) ? m_autoBreakLen : 0;
            item->setData(ColBreakLen, len);
            m_records[key].break_len = len;
        }
        if (recalcFund) {
            const uint entry = item->data(ColFixedEntry).toUInt();
            const uint leave = item->data(ColFixedLeave).toUInt();
            const uint brk = item->data(ColBreakLen).toUInt();
            // Runs after the break, whose new length it subtracts: 59400 - 28800 - 1800 gives a
            // fund of 28800. If the break fills the whole time or more, the former fund stays, as
            // the uint subtraction could wrap.
            if (leave > entry + brk) {
                const uint fund = leave - entry - brk;
                item->setData(ColFond, fund);
                m_records[key].fond = fund;
            }
        }
        storeColumn(key, col, value);
    }
    if (ok)
        emit dataChanged(index, index);
    return ok;
}

bool ShiftsModel::saveData()
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << "ShiftsModel::saveData()";
    if (m_readOnly)
        return false;
    QList<ShiftTreeItem *> rows;
    for (int i = 0; i < m_root->childCount(); ++i) {
        ShiftTreeItem *top = m_root->child(i);
        // A top row without children is a shift row itself; otherwise its children are, and the
        // heading is passed over.
        if (top->childCount() == 0)
            rows << top;
        for (int j = 0; j < top->childCount(); ++j)
            rows << top->child(j);
    }
    for (ShiftTreeItem *it : rows) {
        const QStringList parts = it->key().split(QLatin1Char('_'));
        if (parts.size() != 2 || parts.at(0).isEmpty() || parts.at(1).isEmpty())
            continue;
        // Adds a record for a row that had none in the database, so every keyed row of the tree
        // gets written.
        ShiftRecord &r = m_records[it->key()];
        r.shift = quint8(parts.at(0).toUInt());
        r.dow = quint8(parts.at(1).toUInt());
        r.fond = it->data(ColFond).toUInt();
        r.flexi_entry = m_flexibleTime ? it->data(ColFlexiEntry).toUInt() : 0;
        r.fixed_entry = it->data(ColFixedEntry).toUInt();
        r.fixed_leave = it->data(ColFixedLeave).toUInt();
        r.flexi_leave = m_flexibleTime ? it->data(ColFlexiLeave).toUInt() : 0;
        r.break_len = it->data(ColBreakLen).toUInt();
        r.break_begin = m_breakLimit ? it->data(ColBreakBegin).toUInt() : 0;
        r.break_end = m_breakLimit ? it->data(ColBreakEnd).toUInt() : 0;
        r.break_auto = it->data(ColBreakAuto).toUInt();
        r.calculate_meal_unit = it->data(ColMeal).toBool();
    }
    if (m_records.isEmpty()) {
        // Not sent: a statement without a value list is invalid SQL.
        qCritical().noquote() << "ShiftsModel::saveData() ERROR:\nno shift records to write";
        return false;
    }
    // Every record belongs to this group, also those of another mode (a clone copies them).
    QStringList tuples;
    for (auto it = m_records.begin(); it != m_records.end(); ++it)
        it->gid = m_groupId;
    // One group of 13 placeholders for each record, so three records need 39 bound values.
    tuples.fill(QStringLiteral("(?,?,?,?,?,?,?,?,?,?,?,?,?)"), m_records.size());
    QSqlQuery q;
    // The bind calls below must follow this column order, where flexi_leave comes before
    // fixed_entry. An existing row keeps its shift, gid and dow, which the update part leaves out.
    q.prepare(QStringLiteral("INSERT INTO shifts (shift, gid, fond, flexi_entry, flexi_leave, fixed_entry, "
                             "fixed_leave, dow,break_len, break_begin, break_end, break_auto, calculate_meal_unit) "
                             "VALUES ")
              + tuples.join(QLatin1Char(','))
              + QStringLiteral(" ON DUPLICATE KEY UPDATE fond=VALUES(fond), flexi_entry=VALUES(flexi_entry), "
                               "flexi_leave=VALUES(flexi_leave), fixed_entry=VALUES(fixed_entry), "
                               "fixed_leave=VALUES(fixed_leave), break_len=VALUES(break_len), "
                               "break_begin=VALUES(break_begin), break_end=VALUES(break_end), "
                               "break_auto=VALUES(break_auto), calculate_meal_unit=VALUES(calculate_meal_unit);"));
    for (const ShiftRecord &r : qAsConst(m_records)) {
        q.addBindValue(uint(r.shift));
        q.addBindValue(r.gid);
        q.addBindValue(r.fond);
        q.addBindValue(r.flexi_entry);
        q.addBindValue(r.flexi_leave);
        q.addBindValue(r.fixed_entry);
        q.addBindValue(r.fixed_leave);
        q.addBindValue(uint(r.dow));
        q.addBindValue(r.break_len);
        q.addBindValue(r.break_begin);
        q.addBindValue(r.break_end);
        q.addBindValue(r.break_auto);
        q.addBindValue(r.calculate_meal_unit ? 1 : 0);
    }
    if (!q.exec()) {
        qCritical().noquote() << "ShiftsModel::saveData() ERROR:\n" + q.lastError().text();
        return false;
    }
    // False also when the statement ran without affecting a row, so false alone does not mean an
    // SQL error.
    return q.numRowsAffected() > 0;
}
