#pragma once

#include <QList>
#include <QObject>
#include <QString>

class TermSyncRepository;

// A row of `zones`; zid 0 for a zone not yet stored. Times are seconds after midnight; a
// `to_time` of 0 means the end of the day (24:00). `days` has bit 2^(n-1) for week day n.
struct TimezoneRecord
{
    uint zid = 0;
    QString name;
    uint from_time = 0;
    uint to_time = 0;
    uchar days = 0;
    uchar status = 1;
};

// A row of `pzt`: a person may pass a terminal within a zone.
struct PZTRecord
{
    uint uid = 0;
    uint zid = 0;
    uint tid = 0;
    uchar syn = 0;
    bool operator==(const PZTRecord &o) const { return uid == o.uid && zid == o.zid && tid == o.tid; }
};

class ITimezoneRepository
{
public:
    virtual ~ITimezoneRepository() = default;
    // The new zid, or 0 when the insert failed.
    virtual uint addTimezone(const TimezoneRecord &zone) = 0;
    // True when the update ran (unchanged values included: a zone saved unchanged is no
    // failure); the zone is queued as 'U'.
    virtual bool setTimezone(const TimezoneRecord &zone) = 0;
    // True when a row was deleted (a zone with assignments cannot be).
    virtual bool deleteTimezone(uint zid) = 0;
    // True when a row was written (an existing unchanged assignment gives false).
    virtual bool addPZT(const PZTRecord &a) = 0;
    // The rows the batch wrote (1 a new assignment, 2 a changed one, 0 an unchanged one), or -1
    // when it failed (then nothing is written).
    virtual int addPZT(const QList<PZTRecord> &list) = 0;
    // True when the statement ran and a row was deleted.
    virtual bool delPZT(const PZTRecord &a) = 0;
    // The number of deleted assignments, or -1 when the batch failed (then nothing is deleted).
    virtual int delPZT(const QList<PZTRecord> &list) = 0;
};
#define ITimezoneRepository_iid "sk.tarvo.ITimezoneRepository"
Q_DECLARE_INTERFACE(ITimezoneRepository, ITimezoneRepository_iid)

// Writer of `zones` and `pzt` on the default connection; every change the devices must learn is
// queued through TermSyncRepository, and a person given an assignment becomes a member of the
// terminal. Each batch runs in one transaction.
class TimezoneRepository : public QObject, public ITimezoneRepository
{
    Q_OBJECT
    Q_INTERFACES(ITimezoneRepository)
public:
    explicit TimezoneRepository(QObject *parent = nullptr);

    uint addTimezone(const TimezoneRecord &zone) override;
    bool setTimezone(const TimezoneRecord &zone) override;
    bool deleteTimezone(uint zid) override;
    bool addPZT(const PZTRecord &a) override;
    int addPZT(const QList<PZTRecord> &list) override;
    bool delPZT(const PZTRecord &a) override;
    int delPZT(const QList<PZTRecord> &list) override;

private:
    TermSyncRepository *m_sync;
};
