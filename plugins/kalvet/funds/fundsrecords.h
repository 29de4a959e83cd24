#pragma once

#include <QString>
#include <QtGlobal>

// One time-account fund (table `funds`).
struct FundRecord {
    quint32 fid = 0;   // 0 = no fund
    quint8 unit = 0;   // 0 seconds, 1 hours, 2 days
    quint16 iid = 0;   // interruption type whose time the fund counts
    quint8 type = 0;   // 0 decremental, otherwise incremental
    bool annulYearly = false;
    bool info = false;
    bool noNegative = false;
};

// Types of fund moves.
enum FundMoveType : quint8 {
    FundMoveCalculated = 0,
    FundMoveManual = 1,
    FundMoveAnnulment = 2,
    FundMoveCorrection = 3,
};

// One fund move (table `funds_move`). A move whose `locked` is not 0 is never changed.
struct FundMoveRecord {
    quint32 fmid = 0;
    quint8 type = 0;
    quint32 day = 0;
    qint32 value = 0; // seconds, or hundredths of a day for day funds
    quint32 fid = 0;
    quint32 uid = 0;
    quint8 locked = 0;
};

// Balance of one fund of one person at the end of one month (table `funds_status`).
struct FundStatusRecord {
    quint32 id = 0;
    quint32 month = 0; // yyyyMM
    qint32 value = 0;
    quint32 fid = 0;
    quint32 uid = 0;
};

inline QString fundRecordText(const FundRecord &f)
{
    return QStringLiteral("|%1|%2|%3|%4|%5|%6|%7|")
        .arg(f.fid)
        .arg(f.unit)
        .arg(f.iid)
        .arg(f.type)
        .arg(int(f.annulYearly))
        .arg(int(f.info))
        .arg(int(f.noNegative));
}

inline QString fundMoveRecordText(const FundMoveRecord &m)
{
    return QStringLiteral("|%1|%2|%3|%4|%5|%6|%7")
        .arg(m.fmid)
        .arg(m.type)
        .arg(m.day)
        .arg(m.value)
        .arg(m.fid)
        .arg(m.uid)
        .arg(m.locked);
}

inline QString fundStatusRecordText(const FundStatusRecord &s)
{
    return QStringLiteral("|%1|%2|%3|%4|%5|").arg(s.id).arg(s.month).arg(s.value).arg(s.fid).arg(s.uid);
}

// Two moves with the same key are the same row of `funds_move`.
inline QString fundStatusKey(const FundMoveRecord &m)
{
    return QStringLiteral("%1-%2-%3-%4").arg(m.type).arg(m.day).arg(m.fid).arg(m.uid);
}
