#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QMap>
#include <QSortFilterProxyModel>
#include <QSqlQueryModel>

// The colour palette of the terminals' colour groups: "#rrggbb" names joined with ",".
QString defaultColorGroups();
// Colours of the palette text; empty parts are skipped, a part that is no colour keeps its place.
QList<QColor> parseColorGroups(const QString &text);

// People of one terminal with their colour group (people_term.grp); the personal number cell
// shows the group's colour.
class GroupColorsPeopleModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    enum Column { ColPid, ColName, ColUid, ColGrp, ColGid, ColGroupName };
    explicit GroupColorsPeopleModel(QObject *parent = nullptr);

    QString peopleUids;
    uint tid = 0;
    int colorGroup = -1; // people of this colour group only; -1 all groups
    void setColors(const QList<QColor> &colors) { m_colors = colors; }
    void refresh();
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<QColor> m_colors;
};

// The palette with the number of a terminal's people per colour (all terminals for tid 0).
class GroupColorsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit GroupColorsModel(QObject *parent = nullptr);

    QString peopleUids;
    uint tid = 0;
    void setColors(const QList<QColor> &colors);
    void refresh();
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    uint count(int group) const { return m_counts.value(quint8(group)); }

private:
    QList<QColor> m_colors;
    QMap<quint8, uint> m_counts;
};

// Narrows the colour-group people to one work-time group (0: everybody).
class ColorGroupsPeopleProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit ColorGroupsPeopleProxyModel(QObject *parent = nullptr) : QSortFilterProxyModel(parent) {}
    void setGid(uint gid);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    uint m_gid = 0;
};
