/*
 * Lists the person-months of one month from the database and judges every row: whether its days
 * are closed, whether saldo and fund stay within the rules, and which state the closure has
 * reached. refresh() builds the query from the period and filters set before it. data() turns the
 * raw values into texts, colours and icons through rowTest(), which combines the cached row values
 * with the current limits. The proxy model at the end reads the same raw values and shares
 * listState() to narrow the list by state and department.
 */
#include "closuresqlmodel.h"

#include "closurestates.h"
#include "tarvohelper.h"
#include "timehelpers.h"

#include <QColor>
#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The picture of the program's resources, or a drawn stand-in when the build carries none.
QPixmap picture(const QString &path, bool scaled, const QColor &fill, const QString &text)
{
    QPixmap p(path);
    // A missing or unreadable file gives a null pixmap; the list then still gets a 20 by 20
    // picture in the given colour with the given letter.
    if (p.isNull())
        return makeColorIcon(fill, text, false, 20, Qt::white, 0.8f).pixmap(20, 20);
    return scaled ? p.scaledToHeight(20, Qt::SmoothTransformation) : p;
}

// A state picture on a light badge, so that it stands out on the red, orange and violet rows too.
QPixmap onBadge(const QPixmap &p)
{
    const int side = 20;
    QPixmap badge(side, side);
    // A new pixmap has undefined contents, which would show in the corners outside the rounded
    // badge.
    badge.fill(Qt::transparent);
    QPainter painter(&badge);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(QColor(0, 0, 0, 90));
    painter.setBrush(QColor(255, 255, 255, 240));
    // The half-pixel offset centres the one-pixel outline on whole pixels, so it is drawn sharp
    // and not smeared over two.
    painter.drawRoundedRect(QRectF(0.5, 0.5, side - 1, side - 1), 4, 4);
    // The icon gets at most 16 by 16 pixels and keeps its shape: a 32 by 24 picture becomes 16 by
    // 12 and is drawn at (2, 4).
    const QPixmap icon = p.scaled(side - 4, side - 4, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawPixmap((side - icon.width()) / 2, (side - icon.height()) / 2, icon);
    return badge;
}

// NULL and 0 both give an empty cell; negative values go on to secsToString() as they are.
QString timeOrEmpty(const QVariant &v)
{
    return v.isNull() || v.toLongLong() == 0 ? QString() : secsToString(v.toLongLong());
}

} // namespace

ClosureSqlModel::ClosureSqlModel(QObject *parent) : QSqlQueryModel(parent)
{
    m_rows.clearOnReset(this);
    // The pictures are built once here because data() hands them out again and again while the
    // view paints. A QPixmap needs a running QGuiApplication, so the model cannot be created
    // before it.
    m_finalized = onBadge(picture(QStringLiteral(":/images/finalized.png"), true, QColor(0x2a, 0x6f, 0xb0), QStringLiteral("1")));
    m_checked = onBadge(picture(QStringLiteral(":/images/checked.png"), true, QColor(0x2e, 0x8b, 0x3a), QStringLiteral("2")));
    m_locked = onBadge(picture(QStringLiteral(":/images/locked.png"), true, QColor(0x55, 0x55, 0x55), QStringLiteral("3")));
    m_blocked = onBadge(picture(QStringLiteral(":/images/blocked.png"), true, QColor(0x95, 0x43, 0x43), QStringLiteral("B")));
    m_ok = picture(QStringLiteral(":/images/ok.png"), false, QColor(0x2e, 0x8b, 0x3a), QStringLiteral("✓"));
    m_warning = picture(QStringLiteral(":/images/warning24.png"), false, QColor(0xd1, 0x6b, 0x04), QStringLiteral("!"));
}

// Only remembers the period; the rows stay those of the former month until refresh() runs.
void ClosureSqlModel::setPeriod(uint begin, uint end)
{
    m_begin = begin;
    m_end = end;
}

// The limit takes no part in the query, so the SQL is not run again; the reset makes the views ask
// anew for the texts, colours and icons that depend on it.
void ClosureSqlModel::setSaldoLimit(uint seconds)
{
    beginResetModel();
    m_saldoLimit = seconds;
    endResetModel();
}

// Clears branch and group but keeps the administrator's restriction and the period. With reload
// false the caller can set new filters first and run the query once.
void ClosureSqlModel::resetFilter(bool reload)
{
    m_branch = 0;
    m_group = 0;
    if (reload)
        refresh();
}

void ClosureSqlModel::refresh()
{
    QString cond, join;
    QVariantList values;
    if (m_branch != 0) {
        cond += QStringLiteral(" AND (bp.bid = ?) ");
        // The test on bp.bid stands in the WHERE part and drops people without a matching row, so
        // this outer join still narrows the list.
        join = QStringLiteral(" LEFT JOIN brape bp ON a.uid = bp.uid ");
        values << m_branch;
    }
    // Numbers 0 and 1 bring no restriction; a higher one sees only the people assigned to it in
    // admins_people.
    if (m_admin > 1) {
        cond += QStringLiteral(" AND (a.uid IN (SELECT uid FROM `admins_people` WHERE aid = ?)) ");
        values << m_admin;
    }
    if (m_group != 0) {
        cond += QStringLiteral(" AND (g.gid = ?) ");
        values << m_group;
    }
    // The month is compared as one number of year and month: a period beginning on 1 March 2024,
    // local time, gives 202403.
    const uint month = QDateTime::fromSecsSinceEpoch(m_begin).toString(QStringLiteral("yyyyMM")).toUInt();
    // The columns are read by position, so one added, removed or moved here needs the same change
    // in ClosureCol.
    const QString sql =
        QStringLiteral("SELECT p.pid, CONCAT_WS(' ',  p.surname, p.name) person, g.name grp, a.locks, a.days, ref_fond, "
                       "a.fond, a.work, a.vouchers, a.diff, a.saldo, a.saldo_p, a.saldo_c, a.oks, a.uid, g.gid, a.id, "
                       "a.editorID, adm.login editor, a.edited, p.begin, p.end, p.did, CONCAT_WS(' ',  p.title, p.name, "
                       "p.surname, p.title2) fullname, a.checks, mg.name mastergroup FROM atten_month a LEFT JOIN people "
                       "p ON p.uid = a.uid ")
        + QStringLiteral("LEFT JOIN `groups` g ON a.gid = g.gid  LEFT JOIN mastergroups mg ON g.parent = mg.mgId ")
        + QStringLiteral(" LEFT JOIN admins adm On a.editorID = adm.aid ") + join + QStringLiteral("WHERE a.month = ? ")
        + cond + QStringLiteral("ORDER BY p.surname, p.name");
    // Values are bound by position and the month's placeholder stands before those of the added
    // conditions, so it must go to the front: with branch 5 and group 7 the order is month, 5, 7.
    values.prepend(month);
    QSqlQuery query;
    query.prepare(sql);
    for (const QVariant &v : values)
        query.addBindValue(v);
    query.exec();
    setQuery(std::move(query));
    if (lastError().isValid())
        qCritical("ClosureSqlModel::refresh(): %s", qPrintable(lastError().text()));
    // setHeaderData() refuses columns the model does not have, so the headings can only be set
    // after the query has supplied them.
    retranslate();
}

void ClosureSqlModel::retranslate()
{
    const struct
    {
        int col;
        const char *title;
        const char *tip;
    } heads[] = {
        {ClosureCol::Pid, QT_TR_NOOP("ID"), nullptr},
        {ClosureCol::Person, QT_TR_NOOP("Meno a priezvisko"), nullptr},
        {ClosureCol::Group, QT_TR_NOOP("Skupina"), nullptr},
        {ClosureCol::Locks, QT_TR_NOOP("Stav"), nullptr},
        {ClosureCol::RefFond, QT_TR_NOOP("Ref. fond"), QT_TR_NOOP("Referenčný mesačný fond")},
        {ClosureCol::Fond, QT_TR_NOOP("Pracovný fond"), QT_TR_NOOP("Naplánovaný / vypočítaný mesačný fond")},
        {ClosureCol::Work, QT_TR_NOOP("Odpracované"), nullptr},
        {ClosureCol::Vouchers, QT_TR_NOOP("SL"),
         QT_TR_NOOP("Stravovacie lístky (poukážky / gastro lístky), alebo finančný príspevok na stravovanie")},
        {ClosureCol::Diff, QT_TR_NOOP("Rozdiel"), nullptr},
        {ClosureCol::Saldo, QT_TR_NOOP("Saldo"), nullptr},
        {ClosureCol::SaldoP, QT_TR_NOOP("Preplatené"), QT_TR_NOOP("Preplatený nadčas")},
        {ClosureCol::SaldoC, QT_TR_NOOP("Zrušené"), QT_TR_NOOP("Zrušený nadčas")},
        {ClosureCol::Oks, QT_TR_NOOP("Stav dochádzky"), nullptr},
        {ClosureCol::Editor, QT_TR_NOOP("Zmenil"), QT_TR_NOOP("Kto naposledy zmenil stav, alebo vynuloval saldo")},
        {ClosureCol::Edited, QT_TR_NOOP("Posledná zmena"), nullptr},
    };
    for (const auto &h : heads) {
        // QSqlQueryModel falls back to the edit role when a heading has no display text. tr() runs
        // here and not in the table above, so a call after a language change gives the new texts.
        setHeaderData(h.col, Qt::Horizontal, tr(h.title), Qt::EditRole);
        if (h.tip)
            setHeaderData(h.col, Qt::Horizontal, tr(h.tip), Qt::ToolTipRole);
    }
}

int ClosureSqlModel::listState(qint64 locks, qint64 days)
{
    if (days <= 0)
        return ClosureStates::Blocked;
    // Example of the rounding: of 30 days 28 are at state 2 and 2 at 0, which sums to 56; (56 +
    // 29) / 30 gives 2, where plain division would give 1.
    if (locks > 0 && locks <= ClosureStates::Locked * days)
        return int((locks + days - 1) / days);
    return int(locks / days);
}

QString ClosureSqlModel::stateText(int state)
{
    switch (state) {
    case 0: return tr("otvorené");
    case 1: return tr("skontrolované");
    case 2: return tr("schválené");
    case 3: return tr("zamknuté");
    case ClosureStates::Blocked: return tr("blokovaná");
    default: return QStringLiteral("???");
    }
}

ClosureSqlModel::RowValues ClosureSqlModel::readRow(int row) const
{
    // Asks the base class directly, so the values come as the database gave them and not through
    // data(), which itself relies on this method.
    const auto value = [this, row](int col) { return QSqlQueryModel::data(index(row, col), Qt::EditRole); };
    RowValues v;
    v.locks = value(ClosureCol::Locks).toLongLong();
    v.days = value(ClosureCol::Days).toLongLong();
    v.oks = value(ClosureCol::Oks).toLongLong();
    v.checks = value(ClosureCol::Checks).toLongLong();
    v.saldo = value(ClosureCol::Saldo).toLongLong();
    v.diff = value(ClosureCol::Diff).toLongLong();
    v.refFond = value(ClosureCol::RefFond).toULongLong();
    v.fond = value(ClosureCol::Fond).toULongLong();
    return v;
}

// Only the raw values come from the cache. The verdicts are worked out on each call, so a changed
// option or limit counts from the next question on.
ClosureSqlModel::RowTest ClosureSqlModel::rowTest(int row) const
{
    RowTest t;
    static_cast<RowValues &>(t) = m_rows.value(row, rowCount(), [this](int r) { return readRow(r); });
    // A reference fund of 0 counts as none, so such a row is never over it.
    t.overFund = m_noCloseOverFond && t.refFond != 0 && t.refFond < t.fond;
    // Both directions count and the limit itself is still allowed: with 21600 seconds, -25200
    // exceeds it and -21600 does not.
    t.limitExceeded = quint64(qAbs(t.diff)) > quint64(m_saldoLimit);
    t.negative = m_noCloseAbsence && t.saldo < 0;
    t.inOrder = !t.overFund && t.checks == 0 && t.oks == t.days && !t.limitExceeded && !t.negative;
    return t;
}

QVariant ClosureSqlModel::data(const QModelIndex &index, int role) const
{
    // For roles other than display and edit the base class returns an invalid QVariant, so the
    // branches below that pass value on leave the look to the view.
    const QVariant value = QSqlQueryModel::data(index, role);
    if (!index.isValid())
        return value;
    const int col = index.column();
    switch (role) {
    case Qt::DisplayRole: {
        if (!value.isValid())
            return value;
        switch (col) {
        case ClosureCol::Pid:
            return value.toString().rightJustified(4, QLatin1Char('0'));
        case ClosureCol::Group: {
            const QString master = index.siblingAtColumn(ClosureCol::MasterGroup).data(Qt::EditRole).toString();
            return master.isEmpty() ? value : QVariant(QStringLiteral("[%1] %2").arg(master, value.toString()));
        }
        case ClosureCol::Locks: {
            const RowTest t = rowTest(index.row());
            return stateText(listState(t.locks, t.days));
        }
        case ClosureCol::RefFond: case ClosureCol::Fond: case ClosureCol::Work: case ClosureCol::Diff:
        case ClosureCol::Saldo: case ClosureCol::SaldoP: case ClosureCol::SaldoC:
            return timeOrEmpty(value);
        case ClosureCol::Vouchers:
            return value.isNull() || value.toDouble() == 0 ? QVariant(QString()) : value;
        case ClosureCol::Oks: {
            const RowTest t = rowTest(index.row());
            if (t.inOrder)
                return tr("OK");
            // The first reason that applies is shown, tested in the same order as the background
            // colours. With 30 days, 25 oks and 2 checks, 3 days are reported as not closed.
            if (t.oks + t.checks < t.days)
                return tr("neuzavreté dni (%1)").arg(t.days - t.oks - t.checks);
            if (t.negative)
                return tr("záporné saldo");
            // overFund guarantees that fond is the larger one, so the unsigned subtraction cannot
            // wrap: 583200 - 576000 gives 7200 seconds.
            if (t.overFund)
                return tr("prekročený fond o %1").arg(secsToString(qint64(t.fond - t.refFond)));
            if (t.checks != 0)
                return tr("odporúčaná kontrola (%1)").arg(t.checks);
            return tr("prekročený limit");
        }
        case ClosureCol::Edited:
            // Without this test a 0 would be shown as the start of the Unix epoch.
            if (value.isNull() || value.toLongLong() == 0)
                return QVariant();
            return QLocale().toString(QDateTime::fromSecsSinceEpoch(value.toLongLong()), QLocale::ShortFormat);
        default:
            return value;
        }
    }
    case Qt::TextAlignmentRole:
        switch (col) {
        case ClosureCol::Days: case ClosureCol::Vouchers: case ClosureCol::Oks: case ClosureCol::EditorId:
            return int(Qt::AlignCenter);
        case ClosureCol::Pid: case ClosureCol::Person: case ClosureCol::Group: case ClosureCol::Locks:
        case ClosureCol::Editor:
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        }
    case Qt::BackgroundRole: {
        const RowTest t = rowTest(index.row());
        if (t.oks + t.checks < t.days || t.negative)
            return QColor(QStringLiteral("#954343"));
        if (t.overFund)
            return QColor(QStringLiteral("#794394"));
        if (t.checks > 0)
            return QColor(QStringLiteral("#D16B04"));
        if (t.limitExceeded)
            return QColor(QStringLiteral("#794394"));
        return value;
    }
    case Qt::ForegroundRole:
        // White text goes with the coloured backgrounds; a row in order keeps the view's own text
        // colour.
        return rowTest(index.row()).inOrder ? value : QVariant(QColor(Qt::white));
    case Qt::DecorationRole:
        if (col == ClosureCol::Locks) {
            const RowTest t = rowTest(index.row());
            const int state = listState(t.locks, t.days);
            if (state == ClosureStates::Open)
                return QVariant();
            // The state's own picture also beyond the limit (the row's colour says that): the
            // closure's picture there put a tick beside "zamknuté".
            switch (state) {
            case 1: return m_finalized;
            case 2: return m_checked;
            case 3: return m_locked;
            case ClosureStates::Blocked: return m_blocked;
            default: return QVariant();
            }
        }
        if (col == ClosureCol::Oks) {
            const RowTest t = rowTest(index.row());
            // The fund warning does not wait for the other tests, so it also shows on a row whose
            // text reports unclosed days.
            if (t.overFund)
                return m_warning;
            return t.inOrder ? QVariant(m_ok) : QVariant();
        }
        return value;
    default:
        return value;
    }
}

ClosureSortFilterProxyModel::ClosureSortFilterProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

bool ClosureSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *m = sourceModel();
    // The display role would give the state's text, which converts to 0, so the sum has to be read
    // with the edit role.
    const qint64 locks = m->index(sourceRow, ClosureCol::Locks, sourceParent).data(Qt::EditRole).toLongLong();
    const qint64 days = m->index(sourceRow, ClosureCol::Days, sourceParent).data(Qt::DisplayRole).toLongLong();
    const int state = ClosureSqlModel::listState(locks, days);
    bool pass = true;
    switch (stateFilter) {
    // Choice 1 looks at the raw sum, 2 to 4 stand for states 1 to 3, and 5 takes everything that
    // is not open, blocked months included. Other values let every state pass.
    case 1: pass = locks == 0; break;
    case 2: case 3: case 4: pass = state == stateFilter - 1; break;
    case 5: pass = state != 0; break;
    default: break;
    }
    if (!pass)
        return false;
    if (departFilter != 0) {
        const uint did = m->index(sourceRow, ClosureCol::Did, sourceParent).data(Qt::DisplayRole).toUInt();
        // Inverted, the filter leaves out the chosen department and keeps the rest, also people
        // without one, whose NULL reads as 0.
        return departInvert ? did != departFilter : did == departFilter;
    }
    return true;
}
