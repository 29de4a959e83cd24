#pragma once

#include <QObject>
#include <QSqlQueryModel>
#include <QString>

// Master groups: named headings above work-time groups (and branches).
class IMasterGroupsRepository
{
public:
    // The longest name the table holds, in characters.
    static constexpr int maxNameLength = 255;
    static bool nameTooLong(const QString &name) { return name.toUcs4().size() > maxNameLength; }

    // The new id; 0 when that name exists already (any case or accent); -1 on failure (also for
    // a name longer than the table holds).
    virtual int addMGroup(const QString name) = 0;
    // True when exactly one row changed; false for a name longer than the table holds.
    virtual bool updateMGroup(uint mgId, const QString name) = 0;
    // True when exactly one row was deleted.
    virtual bool deleteMGroup(uint mgId) = 0;
};

class MasterGroupsRepo : public QObject, public IMasterGroupsRepository
{
    Q_OBJECT
public:
    explicit MasterGroupsRepo(QObject *parent = nullptr);

    int addMGroup(const QString name) override;
    bool updateMGroup(uint mgId, const QString name) override;
    bool deleteMGroup(uint mgId) override;

    bool debug = false;
};

// The master groups (mgId, name), optionally led by the pseudo row "- žiadna -" of id 0.
class MasterGroupsModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit MasterGroupsModel(QObject *parent = nullptr);

    void setEmptyRow(bool on) { m_emptyRow = on; }
    void refresh(bool byName);
    uint mgIdAt(int row) const;
    QString nameAt(int row) const;
    int rowOfMgId(uint mgId) const;

    QVariant data(const QModelIndex &item, int role = Qt::DisplayRole) const override;

private:
    bool m_emptyRow = false;
};
