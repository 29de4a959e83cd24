#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantHash>
#include <QtPlugin>

class QWidget;

// A plug-in that adds a group of pages to the desktop program's sidebar. The instance is a
// QObject with the signal sigSetCurrentWidget(QWidget*): a page handed over belongs to the
// host from then on, so the plug-in builds a new page every time it shows one.
//
// Host calls: setDebug and setDatabase once at load, setOptions after all plug-ins are loaded
// (keys "debugLevel", "adminID", "adminState", "adminPerms", "programState", "readOnly",
// "Dinora", "companyName", "uiServices": the address of the program's `UiServices *()` getter
// as a quintptr), widget at load and when the sidebar is built (the same QMenu both
// times: its title names the group, its actions are the pages), name as the group's key.
class MenuPluginInterface
{
public:
    virtual ~MenuPluginInterface() = default;

    virtual void setDatabase(const QSqlDatabase &db) = 0;
    virtual void setDebug(quint8 level) = 0;
    virtual void setOptions(const QVariantHash &options) = 0;
    virtual QWidget *widget() = 0;
    virtual QString name() const = 0;
    virtual QString version() const = 0;
};

#define MenuPluginInterface_iid "sk.zelvano.MenuPluginInterface"
Q_DECLARE_INTERFACE(MenuPluginInterface, MenuPluginInterface_iid)
