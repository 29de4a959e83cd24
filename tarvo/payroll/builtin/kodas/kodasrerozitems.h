#pragma once

#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"

namespace KodasRerozItems {

using ItemValues::Item;

// Items 0 to 8 of both lists; item 2 differs per target.
inline const Item &item(int keyCode)
{
    static const Item items[] = {
        {"saldo < 0", "saldo", Item::Absolute},
        {"night > 0", "night"},
        {"saldo_p > 0", "saldo_p"},
        {"hid > 0 AND dow < 6 AND freeDay = 1", "expFund"},
        {"hid > 0", "work", Item::Premium},
        {"shift = 2 AND work > 0", "work"},
        {"dow = 6", "work", Item::Premium},
        {"dow = 7", "work", Item::Premium},
        {"readBegin > 0", nullptr, Item::Standby},
    };
    return items[keyCode];
}

// Standby in whole hours by calendar day, the days of one standby adding up to its span's.
inline double hours(DeprecatedPamExportsExec &x, const Item &item)
{
    return ItemValues::hoursOf(x, item);
}

} // namespace KodasRerozItems
