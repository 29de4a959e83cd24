#pragma once

#include <QAbstractItemDelegate>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQueryModel>

// Active terminals with their last-online time and number of assigned people; a terminal is
// online when it reported less than 900 s before the refresh.
class TermsOnlineModel : public QSqlQueryModel
{
    Q_DECLARE_TR_FUNCTIONS(TermsOnlineModel)

public:
    enum Roles { OstrelIdRole = Qt::UserRole + 1, TidRole, PeopleRole, LastOnlineRole, IpRole };

    explicit TermsOnlineModel(QObject *parent = nullptr);

    void setDatabase(const QSqlDatabase &db) { m_db = db; }
    void refresh();
    int onlineCount() const { return m_online; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    bool isOnline(const QVariant &online) const;

    QSqlDatabase m_db;
    quint32 refreshTime = 0;
    int m_online = 0;
};

// One terminal as a tile: frame, a green or red band with the name, the type's picture below
// (or the details, for the focused tile and for types without a picture).
class TerminalDelegate : public QAbstractItemDelegate
{
    Q_DECLARE_TR_FUNCTIONS(TerminalDelegate)

public:
    explicit TerminalDelegate(QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QSize tileSize;
};
