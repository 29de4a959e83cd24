#pragma once

// The sweep's pages and controls, for the parts of the sweep that press them.
#include "controlsweep.h"

namespace ControlSweep {

struct Sweep::Page
{
    QString container; // a tab widget, a stack or a page list by path; empty: the screen as it opens
    int index = -1;
    QString name;
};

struct Sweep::Control
{
    // Check: a click on the check box of the chosen rows; Accept: the dialog accepted with the
    // rows chosen; WindowAction: an entry of the main window's menu bar or tool bar.
    enum Kind { Button, MenuEntry, ContextEntry, DoubleClick, Check, Accept, WindowAction } kind = Button;
    QString path; // the button, the menu's button, the view or the action's name
    QString text; // a menu entry's text
    QString key() const { return QStringLiteral("%1|%2|%3").arg(int(kind)).arg(path, text); }
    QString label() const
    {
        switch (kind) {
        case MenuEntry: return path + QStringLiteral(" menu \"") + text + QLatin1Char('"');
        case ContextEntry: return path + QStringLiteral(" context menu \"") + text + QLatin1Char('"');
        case DoubleClick: return path + QStringLiteral(" double click");
        case Check: return path + QStringLiteral(" check box");
        case Accept: return QStringLiteral("accepted");
        case WindowAction: return QStringLiteral("window action \"") + text + QLatin1Char('"');
        default: return path;
        }
    }
    bool opener = false;
    int guiState = 0; // a window action's screen
};

} // namespace ControlSweep
