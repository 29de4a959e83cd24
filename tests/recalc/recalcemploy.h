#pragma once

#include "recalckit.h"

namespace Recalc {

// The person dialog's save of a person's employment from `begin` to `end` (0: open), with its
// mark on the day before the begin and the window's recalculation request in `marks`. With
// `markDay`, the employment is written as another program writes it, with only a recalculation
// request from that day.
bool employ(quint32 uid, qint64 begin, qint64 end, QList<Mark> &marks, QString *why, qint64 markDay = 0);

} // namespace Recalc
