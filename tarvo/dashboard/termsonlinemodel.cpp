/*
 * Lists the active terminals from one query and paints each as a tile. refresh() stores the time
 * against which isOnline() judges the rows, so a terminal's state stays the same until the next
 * refresh. TerminalDelegate::paint() gets its values through index roles alone, which lets it work
 * through a proxy model too.
 */
#include "termsonlinemodel.h"

#include "tarvohelper.h"

#include <QColor>
#include <QDateTime>
#include <QPainter>
#include <QPixmap>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

TermsOnlineModel::TermsOnlineModel(QObject *parent) : QSqlQueryModel(parent) {}

bool TermsOnlineModel::isOnline(const QVariant &online) const
{
    // Signed 64-bit, because before the first refresh refreshTime is 0 and an unsigned subtraction
    // would wrap. With a refresh at 10000, a terminal seen at 9101 is online and one seen at 9100
    // is not; NULL counts as 0.
    return qint64(online.toUInt()) > qint64(refreshTime) - 900;
}

void TermsOnlineModel::refresh()
{
    refreshTime = quint32(QDateTime::currentSecsSinceEpoch());
    // setQuery() resets the model as well, but QSqlQueryModel counts nested resets, so views hear
    // of the end only after m_online is counted.
    beginResetModel();
    setQuery(QStringLiteral("SELECT t.name, t.tid, t.ip, t.online, t.type, t.ostrelID, "
                            "(SELECT COUNT(*) FROM people_term WHERE tid=t.tid) people FROM term t WHERE status=1 "
                            "ORDER BY (IF(online > UNIX_TIMESTAMP() - 900, 0, 1)) , name;"),
             m_db.isValid() ? m_db : QSqlDatabase::database());
    if (lastError().isValid())
        qCritical("TermsOnlineModel - SQL ERROR: %s", qPrintable(lastError().text()));
    m_online = 0;
    // After a failed query there are no rows, so the count stays 0.
    for (int r = 0; r < rowCount(); ++r)
        if (isOnline(record(r).value(QStringLiteral("online"))))
            ++m_online;
    endResetModel();
}

QVariant TermsOnlineModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QSqlQueryModel::data(index, role);
    // Looks up by column name in the index's row, so the roles below answer the same for each
    // column of that row.
    auto field = [&](const char *name) { return record(index.row()).value(QLatin1String(name)); };
    switch (role) {
    case Qt::DecorationRole:
        return termTypePicture(field("type").toString());
    case Qt::BackgroundRole:
        return QColor(isOnline(field("online")) ? QStringLiteral("#66ff99") : QStringLiteral("#ff6666"));
    case OstrelIdRole:
        return field("ostrelID");
    case TidRole:
        return field("tid");
    case PeopleRole:
        return field("people");
    case LastOnlineRole: {
        const QVariant online = field("online");
        // A terminal never seen online has NULL or 0 (the column's default), not 1970.
        if (online.isNull() || online.toLongLong() <= 0)
            return tr("nikdy");
        return QDateTime::fromSecsSinceEpoch(online.toLongLong()).toString(QStringLiteral("d. M. yyyy hh:mm"));
    }
    case IpRole:
        return field("ip");
    default:
        // The display text comes from here; in column 0 it is the terminal's name.
        return QSqlQueryModel::data(index, role);
    }
}

Qt::ItemFlags TermsOnlineModel::flags(const QModelIndex &) const
{
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

TerminalDelegate::TerminalDelegate(QObject *parent) : QAbstractItemDelegate(parent), tileSize(226, 165) {}

QSize TerminalDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return tileSize;
}

void TerminalDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString name = index.data(Qt::DisplayRole).toString();
    const bool focused = option.state & QStyle::State_HasFocus;
    const QRect r = option.rect;
    const int L = r.left(), T = r.top(), W = r.width(), H = r.height();

    // The view uses one painter for many items, so pen, brush, font and hints are put back at the
    // end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QPen frame(QColor(focused ? QStringLiteral("#00b5d5") : QStringLiteral("#666666")), 2);
    painter->fillRect(r, Qt::white);
    painter->setPen(frame);
    painter->setBrush(QBrush(Qt::white));
    painter->drawRect(r);

    // Passing through name() keeps just the red, green and blue parts of the colour.
    painter->setBrush(QBrush(QColor(index.data(Qt::BackgroundRole).value<QColor>().name())));
    painter->drawRect(QRect(L, T, W, 28));

    QFont font = painter->font();
    font.setFamily(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setWeight(QFont::Bold);
    painter->setFont(font);
    const QPalette::ColorGroup cg = (option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    painter->setPen(QPen(option.palette.brush(cg, QPalette::Text), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawText(QRectF(L + 5, T, W - 10, 28.0), Qt::AlignHCenter | Qt::AlignVCenter, name);

    // A value that holds no pixmap turns into a null one, and the details are drawn instead.
    const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
    if (focused || picture.isNull()) {
        font.setWeight(QFont::Normal);
        font.setPixelSize(12);
        painter->setFont(font);
        // For a tile 226 wide at left 0 the values start at 5 + 103 = 108.
        const int valueX = L + 5 + (W - 20) / 2;
        const QString lines[4][2] = {
            {tr("ID terminálu:"), QStringLiteral("%1 (%2)").arg(index.data(TermsOnlineModel::OstrelIdRole).toString(),
                                                               index.data(TermsOnlineModel::TidRole).toString())},
            {tr("Zamestnancov:"), index.data(TermsOnlineModel::PeopleRole).toString()},
            {tr("Naposledy online:"), index.data(TermsOnlineModel::LastOnlineRole).toString()},
            {tr("IP adresa:"), index.data(TermsOnlineModel::IpRole).toString()}};
        for (int i = 0; i < 4; ++i) {
            // The y given to drawText() is the text's baseline: 50, 72, 94 and 116 below the top.
            const int y = T + 50 + i * 22;
            painter->drawText(L + 5, y, lines[i][0]);
            painter->drawText(valueX, y, lines[i][1]);
        }
    } else {
        // A tile 165 high gives a picture of 133, which starts 30 down and leaves 2 free at the
        // bottom.
        const QPixmap scaled = picture.scaledToHeight(H - 32, Qt::FastTransformation);
        painter->drawPixmap(L + (W - scaled.width()) / 2, T + 30, scaled);
    }
    painter->restore();
}
