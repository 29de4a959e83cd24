/*
 * Turns the plain records into compact forms: a checksum of a day's calculated values, one-line
 * texts for the log and a key for a passage. The functions only read their record and keep no
 * state. The texts are positional, without field names, so the order of the arguments is the
 * format itself. Registration of the summary types for queued signals stands apart from the rest.
 */
#include "records.h"

#include <QStringList>

// Joins the values as decimal text and takes a 16-bit checksum of it. The order and set of parts
// are part of the result: changing either makes earlier checksums stop matching. Saldo is not
// included, so a day whose saldo alone moved keeps its checksum.
quint16 AttenRecord::crc(bool withoutShift) const
{
    QStringList parts;
    parts << QString::number(fond) << QString::number(entry) << QString::number(leave)
          << QString::number(total) << QString::number(work);
    // The shift is left out altogether, not written as 0, so the two variants give different sums
    // for the same day and must not be compared with each other.
    if (!withoutShift)
        parts << QString::number(shift);
    // Ends with the free-day mark, not the calculation's flags: the stored flags never equal
    // the recalculated ones, so a check mark was lost on every planned day.
    parts << QString::number(night) << QString::number(vouchers) << QString::number(lunch)
          << QString::number(diff) << QString::number(freeDay ? 1 : 0);
    // The separator keeps neighbouring values apart: 1 and 23 give "1|23", 12 and 3 give "12|3",
    // while plain joining would give "123" for both.
    const QByteArray text = parts.join(QLatin1Char('|')).toLocal8Bit();
    return qChecksum(QByteArrayView(text));
}

// Built in blocks that each start again at %1, which keeps the numbering manageable. The note,
// inters and in-memory values such as unrecognisedTime are not printed, so records differing only
// there look the same in the log.
QString attenRecordText(const AttenRecord &r)
{
    QString text = QStringLiteral("%1_%2|%3|%4|%5|%6_")
                       .arg(r.dayDate.toString(Qt::ISODate))
                       .arg(r.id)
                       .arg(r.uid)
                       .arg(r.date)
                       .arg(r.dom)
                       .arg(r.dow);
    text += QStringLiteral("%1|%2|%3|%4|%5_")
                .arg(r.hid)
                .arg(r.fond)
                .arg(r.entry)
                .arg(r.leave)
                .arg(r.total);
    text += QStringLiteral("%1|%2|%3|%4|%5_")
                .arg(r.work)
                .arg(r.shift)
                .arg(r.vouchers)
                .arg(r.lunch)
                .arg(r.lunchAttrTime);
    text += QStringLiteral("%1|%2|%3|%4|%5_^_")
                .arg(r.flexiTime)
                .arg(r.otherTime)
                .arg(r.saldoTime)
                .arg(r.diff)
                .arg(r.saldo);
    text += QStringLiteral("%1|%2|%3|%4|%5_")
                .arg(r.saldo_p)
                .arg(r.saldo_c)
                .arg(r.ok)
                .arg(int(r.lock))
                .arg(int(r.freeDay));
    text += QStringLiteral("%1|%2|%3|%4|%5_")
                .arg(r.night)
                .arg(int(r.checked))
                .arg(r.voucherTime)
                .arg(int(r.man))
                .arg(r.manRecalc);
    text += QStringLiteral("%1|%2|%3|%4|%5_")
                .arg(r.readBegin)
                .arg(r.readEnd)
                .arg(r.flags)
                .arg(r.wore)
                .arg(r.present);
    text += QStringLiteral("%1|%2|%3|%4|%5_")
                .arg(r.entrySet)
                .arg(r.vacationDelta)
                .arg(r.expFund)
                .arg(r.bonus)
                .arg(r.wta);
    text += QStringLiteral("%1|%2|%3|%4|")
                .arg(r.acWta)
                .arg(r.firstEntry)
                .arg(r.lastLeave)
                .arg(r.manOvertime);
    return text;
}

QString attenDataRecordText(const AttenDataRecord &r)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6_%7|%8|%9|%10|%11|%12")
        .arg(r.dayDate.toString(Qt::ISODate))
        .arg(r.id)
        .arg(r.uid)
        .arg(r.iid)
        .arg(r.from)
        .arg(r.duration)
        .arg(int(r.man))
        .arg(int(r.del))
        .arg(r.request)
        .arg(r.rounded)
        .arg(r.flags)
        .arg(r.sourcePassageId);
}

QString personRecordText(const PersonRecord &r)
{
    QStringList names;
    // Empty parts are dropped before joining, so a person without titles gets no stray spaces.
    for (const QString &part : {r.title, r.name, r.surname, r.title2})
        if (!part.isEmpty())
            names << part;
    // lastCalc is printed as a signed number, so a value beyond the signed range shows as
    // negative: 4294967295 appears as -1.
    return QStringLiteral("|%1|%2|%3|%4|%5|%6..%7|%8|%9|%10..%11")
        .arg(r.uid)
        .arg(r.pid)
        .arg(r.gid)
        .arg(names.join(QLatin1Char(' ')))
        .arg(qint32(r.lastCalc))
        .arg(r.begin)
        .arg(r.end)
        .arg(r.extra)
        .arg(r.wta)
        .arg(r.rsBegin)
        .arg(r.rsEnd);
}

QString planRecordText(const PlanRecord &r)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12|%13|%14")
        .arg(r.dayDate.toString(Qt::ISODate))
        .arg(r.id)
        .arg(r.uid)
        .arg(r.day)
        .arg(r.flexi_entry)
        .arg(r.flexi_leave)
        .arg(r.fixed_entry)
        .arg(r.fixed_leave)
        .arg(r.fond)
        .arg(int(r.locked))
        .arg(r.shift)
        .arg(r.cycitid)
        .arg(r.break_len)
        .arg(r.break_auto);
}

// The id is not part of the key: two passages with the same person, time, iid, type and engine
// flag share one key.
QString interruptRecordKey(const InterruptRecord &r)
{
    return QStringLiteral("%1_%2_%3_%4_%5").arg(r.uid).arg(r.date).arg(r.iid).arg(r.type).arg(r.engineFlag);
}

void registerKalvetMetaTypes()
{
    // The names are given explicitly because queued connections look types up by the name used in
    // the signal, and ADRSumDataMap is only an alias of a QMap.
    qRegisterMetaType<ADRSumData>("ADRSumData");
    qRegisterMetaType<ADRSumDataMap>("ADRSumDataMap");
}
