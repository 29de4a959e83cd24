#pragma once

#include <QVariantMap>

class IFundsRepository;

// The projected December balance of the fund bound to an interval's type, for types whose fund
// must not go negative. `interval` holds iid, uid, del, man, from, duration and fond.
namespace FundCheck {
enum Result { Allowed, Negative, Failed };
// The program's funds repository reads the fund definitions afresh (another screen may have
// added or changed a fund since it started), with the program's debug level; any other
// repository is used as it is.
void prepare(IFundsRepository *funds);
// Allowed without a check when the type's fund may go negative; Failed without a repository
// (logged) or when the repository cannot tell. The repository is prepared first.
Result check(IFundsRepository *funds, const QVariantMap &interval);
// The same for several intervals of type `iid` (the days of a request) at the balance of
// `month` (yyyyMM); an empty list or month 0 cannot be checked.
Result check(IFundsRepository *funds, uint iid, const QVariantList &intervals, uint month);
}
