/*
 * Reads a branch row into a plain value object and compares two such objects. The fourteen
 * separate working-hour fields are reached through one table of member pointers, which hour(),
 * setHour() and the comparison share, so its order decides which field a day and end mean.
 */
#include "branchrecord.h"

#include <QSqlRecord>
#include <QVariant>

namespace {

// Begin and end alternate from day 1 on, so the index is (day - 1) * 2 + end: the end of day 3 is
// entry 5, wh3e.
quint16 BranchRecord::*const kHours[14] = {
    &BranchRecord::wh1b, &BranchRecord::wh1e, &BranchRecord::wh2b, &BranchRecord::wh2e, &BranchRecord::wh3b,
    &BranchRecord::wh3e, &BranchRecord::wh4b, &BranchRecord::wh4e, &BranchRecord::wh5b, &BranchRecord::wh5e,
    &BranchRecord::wh6b, &BranchRecord::wh6e, &BranchRecord::wh7b, &BranchRecord::wh7e};

} // namespace

quint16 BranchRecord::hour(int day, int end) const
{
    // A day outside 1..7 reads as 0, which looks the same as an hour stored as 0. A nonzero end
    // selects the end of the day.
    return day >= 1 && day <= 7 ? this->*kHours[(day - 1) * 2 + (end ? 1 : 0)] : 0;
}

void BranchRecord::setHour(int day, int end, quint16 value)
{
    if (day >= 1 && day <= 7)
        this->*kHours[(day - 1) * 2 + (end ? 1 : 0)] = value;
}

bool BranchRecord::operator==(const BranchRecord &o) const
{
    // The table covers the hours; a new field of another kind must be added to the expression
    // below to count as a difference.
    for (auto m : kHours)
        if (this->*m != o.*m)
            return false;
    return bid == o.bid && number == o.number && name == o.name && address == o.address && note == o.note
           && mgid == o.mgid && onlyRequest == o.onlyRequest;
}

BranchRecord BranchRecord::fromSqlRecord(const QSqlRecord &r)
{
    BranchRecord b;
    b.bid = quint16(r.value(QStringLiteral("bid")).toUInt());
    b.number = r.value(QStringLiteral("number")).toUInt();
    b.name = r.value(QStringLiteral("name")).toString();
    b.address = r.value(QStringLiteral("address")).toString();
    b.note = r.value(QStringLiteral("note")).toString();
    // Column names are built from the day: 2 gives wh2b and wh2e.
    for (int d = 1; d <= 7; ++d) {
        b.setHour(d, 0, quint16(r.value(QStringLiteral("wh%1b").arg(d)).toUInt()));
        b.setHour(d, 1, quint16(r.value(QStringLiteral("wh%1e").arg(d)).toUInt()));
    }
    b.mgid = r.value(QStringLiteral("mgid")).toUInt();
    b.onlyRequest = r.value(QStringLiteral("onlyRequest")).toBool();
    return b;
}
