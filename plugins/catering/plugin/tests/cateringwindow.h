#pragma once

// The catering plug-in as the real main window loaded it, for the plug-in's GUI tests.

#include "menuplugininterface.h"
#include "tarvowindow.h"

#include <QAction>
#include <QMenu>

namespace CateringWindow {

inline MenuPluginInterface *catering(TarvoWindow *w)
{
    for (MenuPluginInterface *p : w->loadedMenuPlugins())
        if (p->name() == QLatin1String("catering"))
            return p;
    return nullptr;
}

// The sidebar entry of one of the plug-in's pages, by its text.
inline QAction *pageAction(TarvoWindow *w, const QString &text)
{
    MenuPluginInterface *p = catering(w);
    auto *menu = p ? qobject_cast<QMenu *>(p->widget()) : nullptr;
    if (!menu)
        return nullptr;
    for (QAction *a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace CateringWindow
