#pragma once

#include <QDate>
#include <functional>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQueryModel>

// One planned group of a person from a month (yyyyMM) on; complete when gid and uid are set.
struct GroupsPlanRecord
{
    uint gid = 0;
    uint uid = 0;
    uint since = 0;
    bool isComplete() const { return gid && uid; }
};
Q_DECLARE_METATYPE(GroupsPlanRecord)

// `groups_plan` rows and the resolved `groups_month` rows of a person.
class GroupsPlanRepo : public QObject
{
    Q_OBJECT
public:
    explicit GroupsPlanRepo(QObject *parent = nullptr);

    void setDatabase(const QSqlDatabase &db) { m_db = db; m_hasDb = true; }
    void setAutoUpdate(bool on) { m_autoUpdate = on; }
    bool add(const GroupsPlanRecord &record);
    bool del(const GroupsPlanRecord &record);
    // Replaces one row by another and rebuilds the months from the earlier month, in one
    // transaction; false (nothing changed) when a step fails.
    bool replace(const GroupsPlanRecord &old, const GroupsPlanRecord &record);
    bool updateGroupsMonth(uint uid, uint month);
    uint getCurrentGid(uint uid, uint month = 0, bool fallback = false);

    static uint monthFromTimestamp(uint ts);
    static uint monthFromDate(const QDate &date);

    quint8 debugLevel = 0;

private:
    QSqlDatabase db() const;
    QString describe(const GroupsPlanRecord &r) const;
    bool write(const char *what, const QString &sql, const GroupsPlanRecord &record);
    // The person's days from the first of `month` (yyyyMM) on are calculated again: another
    // group reaches them, and without the mark they kept the old group's results.
    bool markForRecalculation(uint uid, uint month);
    bool atomically(const std::function<bool()> &body);

    QSqlDatabase m_db;
    bool m_hasDb = false;
    bool m_autoUpdate = true;
};

// One person's plan rows: since ("MM / yyyy"), group name, gid.
class GroupsPlanModel : public QSqlQueryModel
{
    Q_OBJECT
    Q_PROPERTY(uint uid READ uid WRITE setUid NOTIFY uidChanged)
public:
    explicit GroupsPlanModel(QObject *parent = nullptr);

    uint uid() const { return m_uid; }
    void refresh();
    GroupsPlanRecord planRecord(int row) const;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

public Q_SLOTS:
    void setUid(uint uid);

Q_SIGNALS:
    void uidChanged(uint uid);

private:
    uint m_uid = 0;
};
