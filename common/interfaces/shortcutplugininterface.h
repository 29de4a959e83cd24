#pragma once

#include <QString>
#include <QtPlugin>

class QMainWindow;

// A plug-in that receives the desktop program's main window. The host takes it only while the
// hidden built-in administrator is logged in; it sets debugLevel, logs version() and calls
// setMainWindow once.
class ShortcutPluginInterface
{
public:
    virtual ~ShortcutPluginInterface() = default;

    virtual QString name() const = 0;
    virtual QString version() const = 0;
    virtual void setMainWindow(QMainWindow *window) = 0;

    quint8 debugLevel = 0;
};

#define ShortcutPluginInterface_iid "com.zelvano.Tarvo.ShortcutPluginInterface"
Q_DECLARE_INTERFACE(ShortcutPluginInterface, ShortcutPluginInterface_iid)
