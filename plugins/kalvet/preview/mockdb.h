#pragma once

#include "records.h"

#include <QHash>
#include <QMap>
#include <QVariant>

// In-memory store of the preview repository, owned by the caller. The output maps receive
// the calculated records; the input tables stand in for the central database when the
// repository has no connection (previews built in memory, scenario runs, benchmarks).
struct MockDB {
    // Output, keyed "%1_%2" of person id and day (day records) or start (ADRs).
    QMap<QString, AttenRecord> atten;
    QMap<QString, AttenDataRecord> attenData;
    QMap<quint32, GroupRecord> groups;         // as last loaded, by gid
    QMap<quint16, InterruptAttributes> inters; // as last loaded, by iid

    // Input tables.
    QString dbVersion = QStringLiteral("22.03.21");
    QHash<QString, QVariant> vars;
    QMap<quint32, PersonRecord> people;        // by uid (people with status 1)
    QMap<quint32, GroupRecord> groupTable;     // by gid, with their shifts
    QMap<quint16, InterruptAttributes> interTable; // by iid
    QList<HolidayRecord> holidays;
    QList<RPPRecord> rpp;
    QList<quint16> fundIids;
    QMap<quint32, QList<InterruptRecord>> passages;    // by uid, in time order
    QMap<quint32, QList<AttenDataRecord>> manualAdrs;  // by uid, in start order
    QMap<quint32, QMap<quint32, PlanRecord>> plans;    // by uid, by day
    QMap<quint32, QMap<quint32, AttenRecord>> storedAtten; // stored day records by uid, by day
    QMap<quint32, QList<AttenDataRecord>> storedAttenData; // stored calculated ADRs by uid
    QMap<quint32, quint32> calcMarks;                   // people.calc by uid
    QMap<quint32, QMap<quint32, quint32>> groupsPlan;   // uid -> first month (yyyyMM) -> gid
};
