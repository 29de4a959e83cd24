#pragma once

#include "personperiod.h"

#include <QColor>
#include <QSqlQueryModel>
#include <QVariantHash>

#include "rowcache.h"

// The employee list: one row per person (columns fixed, see the enum), shaped by three
// status switches, the administrator's restriction and the program's own extra parts.
class PeopleSqlModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    enum Column {
        ColUid = 0, ColPid, ColName, ColPhone, ColEmail, ColBegin, ColEnd, ColGroup, ColType, ColCard,
        ColAuth, ColDepart, ColAdmin, ColTerms, ColDescription, ColAlert, ColPan, ColAccess, ColQr, ColDid,
        ColPamId, ColStatus, ColCreated, ColCreator, ColEdited, ColEditor, ColRsBegin, ColRsEnd,
        ColRegState, ColFullName
    };

    explicit PeopleSqlModel(QObject *parent = nullptr);

    void setAdminId(const uint &aid) { m_adminId = aid; }
    void setShowActive(bool on) { m_active = on; }
    void setShowInactive(bool on) { m_inactive = on; }
    void setShowDeleted(bool on) { m_deleted = on; }
    void setGroupsPlanEnabled(bool on) { m_groupsPlan = on; }
    void setQrMode(short mode) { m_qrMode = mode; }
    void setInstallationNumber(quint32 number) { m_installation = number; }
    // Keys "fields", "join", "where", "having": SQL of the program's own, never user input.
    void setExtraQuery(const QVariantHash &parts) { m_extra = parts; }

    void refresh();
    QString lastActiveCondition() const { return m_lastCondition; }
    QString lastQueryText() const { return m_lastQuery; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

public Q_SLOTS:
    void retranslate();

private:
    // What the colour and the font of a row's cells come from, read once a load.
    struct RowLook
    {
        QColor color;
        bool deleted = false;
    };
    const RowLook &rowLook(int row) const;
    RowLook readRow(int row) const;

    quint32 m_adminId = 0;
    qint64 m_refreshTime = 0;
    short m_qrMode = 0;
    quint32 m_installation = 0;
    bool m_groupsPlan = false;
    bool m_active = true;
    bool m_inactive = false;
    bool m_deleted = false;
    QString m_lastCondition;
    QString m_lastQuery;
    QVariantHash m_extra;
    QStringList m_typeNames;
    mutable RowCache<RowLook> m_looks;
};
