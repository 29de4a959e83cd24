#pragma once

#include <QSqlDatabase>

// Whose catering data an administrator may change. Fails closed: without an administrator
// (none()) nothing may be written and no person is listed. The administrator 0 manages every
// branch and person; others (1 too) the branches of `bradm` and the people of `admins_people`,
// the ones the pages let them choose.
// The work without branch (bid 0) belongs to every administrator who may write.
class CateringAccess
{
public:
    static CateringAccess none() { return CateringAccess(); }
    static CateringAccess admin(const QSqlDatabase &db, quint32 aid, bool readOnly = false);

    bool known() const { return m_known; }
    bool readOnly() const { return !m_known || m_readOnly; }
    quint32 aid() const { return m_aid; }
    bool unrestricted() const { return m_known && m_aid == 0; }

    // May the administrator change data of the branch (0: no branch)?
    bool mayWriteBranch(quint32 bid) const;
    // May the administrator see the branch's data in prints and exports?
    bool mayReadBranch(quint32 bid) const;
    // May the administrator order for the person?
    bool mayOrderFor(quint32 uid) const;

private:
    bool managesBranch(quint32 bid) const;

    QSqlDatabase m_db;
    quint32 m_aid = 0;
    bool m_known = false;
    bool m_readOnly = true;
};
