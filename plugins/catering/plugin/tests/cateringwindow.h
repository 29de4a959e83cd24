#pragma once

// The catering plug-in as the real main window loaded it, for the plug-in's GUI tests.

#include "menuplugininterface.h"
#include "tarvowindow.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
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

// The row of the person box (its model's column 0 is the uid), -1 when not listed.
inline int personRow(const QComboBox *people, int uid)
{
    for (int r = 0; r < people->count(); ++r)
        if (people->model()->index(r, 0).data().toInt() == uid)
            return r;
    return -1;
}

// The uid of the person box's current person, 0 without one.
inline int personUid(const QComboBox *people)
{
    return people->currentIndex() >= 0 ? people->model()->index(people->currentIndex(), 0).data().toInt() : 0;
}

} // namespace CateringWindow
