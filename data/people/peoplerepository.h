#pragma once

#include "personrecord.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

// The people operations the employee screens use.
class IPeopleRepository
{
public:
    // 1 stored, 0 refused as a duplicate card, -1 other failure.
    virtual int setCard(uint uid, const QString &card) = 0;
    virtual bool clearCard(uint uid) = 0;
    // uid of the active person with that card, 0 when none; `ok` false when the look-up failed.
    virtual uint findByCard(const QString &card, bool *ok = nullptr) = 0;
    // New uid, 0 on failure.
    virtual uint insertPerson(const PersonRecord &person, bool updateDuplicate = false,
                              bool *duplicateError = nullptr, bool keepPassword = false) = 0;
    virtual bool updatePerson(const PersonRecord &person, bool *duplicateError = nullptr,
                              bool keepPassword = false) = 0;
    virtual uint savePerson(const PersonRecord &person, bool updateDuplicate = false, bool keepPassword = false);
    virtual bool deletePerson(uint uid) = 0;
    virtual bool undeletePerson(uint uid) = 0;
    virtual PersonRecord personByUid(uint uid) = 0;
    virtual PersonRecord personByPid(uint pid) = 0;
    // `uids`: empty for every person, else ids joined with ",".
    virtual QList<PersonRecord> personList(const QString &uids) = 0;
    virtual QHash<uint, PersonRecord> personHash(const QString &uids) = 0;
    virtual QMap<uint, PersonRecord> personMap(const QString &uids) = 0;
    virtual bool addPersonIntoPam(uint pid) = 0;
    virtual uint activePersonsCount(uint at = 0) = 0;
    virtual uint maxPid() = 0;
    // Employed and not deleted now; the whole calendar day of `end` counts, whichever second
    // of it is stored.
    virtual bool isPersonActive(uint uid);
    virtual bool isPersonActive(const PersonRecord &person) const;
    // The same checks under their other name.
    bool isActive(uint uid) { return isPersonActive(uid); }
    bool isActive(const PersonRecord &person) const { return isPersonActive(person); }
    static bool isActiveAt(const PersonRecord &person, qint64 at);
    virtual bool checkPersonFunds(uint uid, qint64 day) = 0;
    virtual bool removePersonFunds(uint uid, qint64 day) = 0;

protected:
    ~IPeopleRepository() = default;
};

// `people` on the default connection.
class BranchesRepository;
class TermSyncRepository;

class PeopleRepository : public QObject, public IPeopleRepository
{
    Q_OBJECT
public:
    explicit PeopleRepository(QObject *parent = nullptr);

    int setCard(uint uid, const QString &card) override;
    bool clearCard(uint uid) override;
    uint findByCard(const QString &card, bool *ok = nullptr) override;
    uint insertPerson(const PersonRecord &person, bool updateDuplicate = false, bool *duplicateError = nullptr,
                      bool keepPassword = false) override;
    bool updatePerson(const PersonRecord &person, bool *duplicateError = nullptr, bool keepPassword = false) override;
    bool deletePerson(uint uid) override;
    bool undeletePerson(uint uid) override;
    PersonRecord personByUid(uint uid) override;
    PersonRecord personByPid(uint pid) override;
    QList<PersonRecord> personList(const QString &uids) override;
    QHash<uint, PersonRecord> personHash(const QString &uids) override;
    QMap<uint, PersonRecord> personMap(const QString &uids) override;
    bool addPersonIntoPam(uint pid) override;
    uint activePersonsCount(uint at = 0) override;
    uint maxPid() override;
    bool checkPersonFunds(uint uid, qint64 day) override;
    bool removePersonFunds(uint uid, qint64 day) override;

    uint allPersons(bool includeDeleted);
    uint offRegisterCount(uint at = 0);
    int convertPasswords();
    void addPersonEverywhere(uint uid);
    bool addPersonIntoBranch(uint uid, uint bid);
    static QStringList personFields();

    quint32 activeCount = 0;
    quint32 offRegisterCountValue = 0;
    bool allEverywhere = false;
    bool settingsLoaded = false;
    // Created on first use; its reactions carry added people on to the branch's terminals and
    // administrators.
    BranchesRepository *branches = nullptr;

private:
    TermSyncRepository *termSync();
    BranchesRepository *branchRepository();
    bool updateActivePersons(uint at);

    TermSyncRepository *m_termSync = nullptr;
    QList<PersonRecord> loadPersons(const QString &uids);
};
