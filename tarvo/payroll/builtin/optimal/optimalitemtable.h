#pragma once

#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"

namespace OptimalItems {

using ItemValues::Item;

// Items 0 to 9 that Optimal (and its clones) and Ifs share.
inline const Item &optimalItem(int keyCode, bool advanced)
{
    static const Item items[] = {
        {"diff < 0", "diff", Item::Absolute},
        {"dow = 6", "work", Item::Premium},
        {"dow = 7", "work", Item::Premium},
        {"night > 0", "night"},
        {"diff > 0 AND saldo > 0 AND fond > 0 AND hid IS NULL", "diff"},
        {"diff > 0 AND saldo > 0 AND fond = 0 AND hid IS NULL", "diff"},
        {"hid > 0", "work", Item::Premium},
        {"hid > 0", "expFund"},
        {"bonus > 0 AND work > 0", "bonus"},
        {"readBegin > 0", nullptr, Item::Standby},
    };
    static const Item paid4{"saldo_p > 0 AND fond > 0 AND hid IS NULL", "saldo_p"};
    static const Item paid5{"saldo_p > 0 AND fond = 0 AND hid IS NULL", "saldo_p"};
    if (advanced && keyCode == 4)
        return paid4;
    if (advanced && keyCode == 5)
        return paid5;
    return items[keyCode];
}

// Standby in whole hours by calendar day, the days of one standby adding up to its span's.
inline double hours(DeprecatedPamExportsExec &x, const Item &item)
{
    return ItemValues::hoursOf(x, item);
}

} // namespace OptimalItems
