#pragma once

#include <QObject>
#include <QPixmap>
#include <QSqlDatabase>
#include <QSqlQueryModel>
#include <QVariantHash>
#include <QVector>

// One configured plug-in export (a row of `pamsettings` with its people of `people_pam`).
struct PamSettings
{
    uint id = 0;
    bool active = false;
    QString type;
    QString name;
    QVariantHash data;
    bool clone = false;
    QVector<uint> uids;
};
Q_DECLARE_METATYPE(PamSettings)

// The settings dialog's result that asks to remove the shown export.
inline constexpr int PamSettingsResultDelete = 10;

// Every statement on `pamsettings` and `people_pam`, on the default connection.
class PamSettingsRepository : public QObject
{
    Q_OBJECT
public:
    explicit PamSettingsRepository(QObject *parent = nullptr);

    PamSettings load(uint id);
    // The stored id, or 0 on failure.
    uint save(PamSettings &record);
    bool remove(uint id);
    bool delUids(uint id);
    bool addUids(uint id, const QVector<uint> &uids);
    QVector<uint> loadActiveIds();
    QVector<PamSettings> loadActive();

private:
    QSqlDatabase m_db;
};

// The configured exports for the settings form.
class PamSettingsModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit PamSettingsModel(QObject *parent = nullptr);
    void refresh();
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QPixmap m_ok;
};
