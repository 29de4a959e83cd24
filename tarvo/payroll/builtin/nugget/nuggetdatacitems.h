#pragma once

#include "deprecatedpamexportsexec.h"
#include "itemvalues.h"

namespace NuggetDatac {

using ItemValues::Item;

// Items 0 to 7 that Nugget and Datac share.
inline const Item *item(int keyCode, bool advanced)
{
    static const Item items[] = {
        {"diff < 0", "diff", Item::Absolute},
        {"dow = 6", "work", Item::Premium},
        {"dow = 7", "work", Item::Premium},
        {"night > 0", "night"},
        {"diff > 0", "diff"},
        {"hid > 0", "work", Item::Premium},
        {"shift = 2 AND work > 0", "work"},
        {"readBegin > 0", nullptr, Item::Standby},
    };
    static const Item paid{"saldo_p > 0", "saldo_p"};
    if (keyCode < 0 || keyCode > 7)
        return nullptr;
    return keyCode == 4 && advanced ? &paid : &items[keyCode];
}

// Standby in whole hours by calendar day, the days of one standby adding up to its span's.
inline double hours(DeprecatedPamExportsExec &x, const Item &item)
{
    return ItemValues::hoursOf(x, item);
}

} // namespace NuggetDatac
