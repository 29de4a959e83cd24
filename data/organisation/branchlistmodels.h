#pragma once

#include <QSqlQueryModel>

// The people of a branch (showUsed) or the active people not in it, limited to the people of
// administrator adminId unless it is 0 or 1. Columns: pid ("ID", shown as four digits), name,
// uid, pamId.
class BraPeModel : public QSqlQueryModel
{
    Q_OBJECT
    Q_PROPERTY(uint adminId READ adminId WRITE setAdminId)
    Q_PROPERTY(bool showUsed READ showUsed WRITE setShowUsed)
    Q_PROPERTY(uint branchId READ branchId WRITE setBranchId)
public:
    enum Column { ColPid, ColName, ColUid, ColPamId };
    explicit BraPeModel(QObject *parent = nullptr);
    uint adminId() const { return m_adminId; }
    bool showUsed() const { return m_showUsed; }
    uint branchId() const { return m_branchId; }
    void refresh();
    QVariant data(const QModelIndex &item, int role = Qt::DisplayRole) const override;

public slots:
    void setAdminId(uint adminId) { m_adminId = adminId; }
    void setShowUsed(bool showUsed) { m_showUsed = showUsed; }
    void setBranchId(uint branchId) { m_branchId = branchId; }

private:
    uint m_adminId = 0;
    bool m_showUsed = false;
    uint m_branchId = 0;
};

// Active terminals of a branch (showUsed) or the others. Columns: name, branch, tid, bid.
class BraTermModel : public QSqlQueryModel
{
    Q_OBJECT
    Q_PROPERTY(bool showUsed READ showUsed WRITE setShowUsed)
    Q_PROPERTY(uint branchId READ branchId WRITE setBranchId)
public:
    enum Column { ColName, ColBranch, ColTid, ColBid };
    explicit BraTermModel(QObject *parent = nullptr);
    bool showUsed() const { return m_showUsed; }
    uint branchId() const { return m_branchId; }
    void refresh();

public slots:
    void setShowUsed(bool showUsed) { m_showUsed = showUsed; }
    void setBranchId(uint branchId) { m_branchId = branchId; }

private:
    bool m_showUsed = false;
    uint m_branchId = 0;
};

// Administrators (never the built-in 0) of a branch (showUsed) or the others; inactive ones
// struck through. Columns: login, name, aid, status.
class BrAdmModel : public QSqlQueryModel
{
    Q_OBJECT
    Q_PROPERTY(bool showUsed WRITE setShowUsed)
    Q_PROPERTY(uint branchId WRITE setBranchId)
public:
    enum Column { ColLogin, ColName, ColAid, ColStatus };
    explicit BrAdmModel(QObject *parent = nullptr);
    void refresh();
    QVariant data(const QModelIndex &item, int role = Qt::DisplayRole) const override;

public slots:
    void setShowUsed(bool showUsed) { m_showUsed = showUsed; }
    void setBranchId(uint branchId) { m_branchId = branchId; }

private:
    bool m_showUsed = false;
    uint m_branchId = 0;
};
