#pragma once

#include <QDate>
#include <QPixmap>
#include <QSortFilterProxyModel>
#include <QSqlDatabase>
#include <QSqlQueryModel>
#include <QString>

// Passages (inters_data) of one person or of a list of people, over a time range, with person,
// group, interruption, terminal, administrator and department. Edit values are the raw columns.
class EntranceSqlModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    enum Column { ColId, ColUser, ColGrp, ColDate, ColPrerus, ColType, ColTerm, ColCreated, ColFace, ColUid, ColTid,
                  ColIid, ColPid, ColFirstname, ColSurname, ColDel, ColAid, ColAdmin, ColDescription, ColIsPhoto,
                  ColPhoto, ColGid, ColGeo, ColPamId, ColDepartment };

    explicit EntranceSqlModel(uint rowLimit, QObject *parent = nullptr);

    // Comma-separated uids used while no single person is set; items that are no numbers are left out.
    QString uidList;
    void setFilterText(const QString &uids) { uidList = uids; }
    void setUid(uint uid) { m_uid = uid; }
    // Both ends included; from >= to clears the range.
    void setDateRange(int from, int to);
    void setShowDeleted(bool show) { m_showDeleted = show; }
    void setDescending(bool descending) { m_descending = descending; }
    void setGroupsPlanEnabled(bool enabled) { m_groupsPlan = enabled; }
    void setLoadPhotos(bool load) { m_loadPhotos = load; }
    // The day whose passages show the time only (the day dialog's); others show the date as well.
    // Without it, today.
    void setDay(uint midnight) { m_day = midnight; }
    // Base address of the map search for the position link ("<base>/maps?q=lat,lon").
    void setMapServiceUrl(const QString &base) { m_mapBase = base; }
    // The connection refresh() reads on; the default connection while none is set.
    void setDatabase(const QSqlDatabase &db) { m_db = db; }
    // A set date range is read through the passages' date index: for a short range over many
    // people (the server would otherwise read every passage of every listed person).
    void setReadByDate(bool on) { m_readByDate = on; }
    void refresh();

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

public Q_SLOTS:
    void retranslate();

private:
    QVariant field(int row, int column) const { return QSqlQueryModel::data(index(row, column), Qt::EditRole); }

    QSqlDatabase m_db;
    uint m_rowLimit;
    uint m_uid = 0;
    uint m_from = 0;
    uint m_to = 0;
    bool m_showDeleted = true;
    bool m_descending = true;
    bool m_groupsPlan = false;
    bool m_loadPhotos = true;
    bool m_readByDate = false;
    bool m_formatTimes = true;
    uint m_day = 0;
    qint64 m_shownDay = 0;
    qint64 m_dayLength = 86400;
    QString m_dateTimeFormat = QStringLiteral("dd.MM.yyyy hh:mm:ss");
    QString m_timeFormat = QStringLiteral("hh:mm:ss");
    QString m_mapBase = QStringLiteral("https://www.google.com");
    QPixmap m_okPixmap;
    QPixmap m_nookPixmap;
    QPixmap m_adminPixmap;
};

// Filters loaded passages without a new query (day range, person, group, terminal, interruption,
// direction, photo state) and sorts ids and directions as numbers, other columns as text.
class EntranceSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    // Photo state filter codes.
    enum PhotoFilter : quint8 { PhotoAll, PhotoNone, PhotoUnverified, PhotoBad, PhotoOk };

    explicit EntranceSortFilterProxyModel(QObject *parent = nullptr);

    void setDateFrom(const QDate &d);
    void setDateTo(const QDate &d);
    void setUidFilter(int uid);
    void setTidFilter(int tid);
    void setIidFilter(int iid);
    void setTypeFilter(int type);
    void setGroupFilter(const QString &group);
    void setPhotoFilter(const quint8 &code);
    bool dateInRange(const QDate &day) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QDate m_minDate;
    QDate m_maxDate;
    int m_uid = -1;
    int m_tid = -1;
    int m_iid = -1;
    int m_type = -1;
    QString m_group;
    quint8 m_photo = PhotoAll;
};
