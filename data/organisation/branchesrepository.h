#pragma once

#include "branchrecord.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

#include <functional>

class TermSyncRepository;

// One row of `bas`: an attribute tied to a section of a branch.
struct BasRecord
{
    quint32 bid = 0;
    quint32 attrid = 0;
    quint32 secid = 0;
};

// Branches and their people, terminals, administrators, sections and attribute ties. Every
// change of people, terminals or administrators is carried on to `people_term`,
// `admins_people` and the terminal queue by the slots connected at construction; a change and
// its carrying-on are one transaction (or join the caller's), so a failed step leaves nothing
// changed. Id lists are texts of comma-separated ids; they reach the statements only as
// parsed numbers.
class BranchesRepository : public QObject
{
    Q_OBJECT
public:
    explicit BranchesRepository(QObject *parent = nullptr, bool connectAdded = true, bool connectDeleted = true);

    void setDatabase(const QSqlDatabase &db);
    quint8 debugLevel = 0;

    quint16 addBranch(const BranchRecord &branch);
    int updateBranch(const BranchRecord &branch);
    bool saveBranch(const BranchRecord &branch);

    bool addPeopleToBranch(ushort bid, const QString &uids);
    bool delPeopleFromBranch(ushort bid, const QString &uids);
    bool addBranchToTerms(ushort bid, const QString &tids);
    bool delBranchFromTerms(ushort bid, const QString &tids);
    bool addAdminsToBranch(ushort bid, const QString &aids);
    bool delAdminsFromBranch(ushort bid, const QString &aids);
    bool addSectionsToBranch(ushort bid, const QString &secids);
    bool delSectionsFromBranch(ushort bid, const QString &secids);

    // One row per key, in key order.
    bool addBAS(const QStringList &keys);
    bool deleteBAS(const QStringList &keys);
    bool addBAS(const BasRecord &bas);
    bool deleteBAS(const BasRecord &bas);

    QVector<quint32> loadAllBranchIds();

    // The driver's text of the last failed statement of the last operation; empty when the
    // operation failed for no statement (nothing changed, no valid id) or succeeded.
    QString lastError() const { return m_lastError; }

    // Look-ups; `ok` (when given) is false when the query failed.
    QList<uint> getTids4Branch(ushort bid, bool *ok = nullptr);
    QList<uint> getUids4Branch(ushort bid, bool *ok = nullptr);
    QList<uint> getAids4Branch(ushort bid, bool *ok = nullptr);
    QSet<uint> getAids4Uid(uint uid, bool *ok = nullptr);

    bool AddPeopleToTerm(uint tid, const QStringList &uids);
    bool AddPeopleToTerms(ushort bid, const QStringList &uids);
    bool deletePeopleFromTerm(uint tid, const QStringList &uids);
    bool deletePeopleFromTerms(ushort bid, const QStringList &uids);
    bool AddPeopleToAdmin(ushort aid, const QStringList &uids);
    bool AddPeopleToAdmins(ushort bid, const QStringList &uids);
    bool deletePeopleFromAdmin(ushort aid, const QStringList &uids);
    bool deletePeopleFromAdmin(ushort aid, uint uid);
    // Takes the people from the branch's administrators unless another branch still gives them.
    bool deletePeopleFromAdmins(ushort bid, const QStringList &uids);

    // "12, 15,x,0" -> 12, 15.
    static QList<uint> parseIds(const QString &ids);
    static QList<uint> parseIds(const QStringList &ids);

signals:
    bool sigAddedPeopleToBranch(ushort bid, QString uids);
    bool sigDeletedPeopleFromBranch(ushort bid, QString uids);
    bool sigAddedBranchToTerms(ushort bid, QString tids);
    bool sigDeletedBranchFromTerms(ushort bid, QString tids);
    bool sigAddedAdminsToBranch(ushort bid, QString aids);
    bool sigDeletedAdminsFromBranch(ushort bid, QString aids);
    void sigAddedSectionsToBranch(ushort bid, QString secids);
    void sigDeletedSectionsFromBranch(ushort bid, QString secids);

public slots:
    bool slotAddedPeopleToBranch(ushort bid, QString uids);
    bool slotDeletedPeopleFromBranch(ushort bid, QString uids);
    bool slotAddedBranchToTerms(ushort bid, QString tids);
    bool slotDeletedBranchFromTerms(ushort bid, QString tids);
    bool slotAddedAdminsToBranch(ushort bid, QString aids);
    bool slotDeletedAdminsFromBranch(ushort bid, QString aids);

private:
    enum class Op { AddPeople, DelPeople, AddTerms, DelTerms, AddAdmins, DelAdmins, AddSections, DelSections };
    bool assign(Op op, ushort bid, const QString &ids);
    bool runStatement(const QString &sql, const QVariantList &binds, const char *errorText, int *changed = nullptr);
    bool runBas(const QList<BasRecord> &rows, bool add, bool batch);
    template<typename F>
    bool atomically(F body);
    bool peopleFrame(const char *name, ushort bid, const QString &uids, bool added);
    bool slotFrame(const char *name, ushort bid, const QString &ids,
                   const std::function<bool(uint, const QStringList &)> &member);
    QSqlDatabase database() const;

    TermSyncRepository *m_termSync;
    QSqlDatabase m_db;
    bool m_hasDb = false;
    int m_depth = 0;
    bool m_propagationFailed = false;
    QString m_lastError;
};
