/*
 * Builds a loadable plug-in that marks the host's window with a named action, so a test can see
 * that the plug-in ran.
 */
#include "shortcutplugininterface.h"

#include <QAction>
#include <QMainWindow>
#include <QObject>

// A shortcut plug-in for the tests: it leaves an action on the window it receives.
class TestShortcutPlugin : public QObject, public ShortcutPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ShortcutPluginInterface_iid)
    Q_INTERFACES(ShortcutPluginInterface)
public:
    QString name() const override { return QStringLiteral("testshortcut"); }
    QString version() const override { return QStringLiteral("0.1"); }
    void setMainWindow(QMainWindow *window) override
    {
        auto *action = new QAction(QStringLiteral("Test shortcut"), window);
        // A test finds the action by this name with findChild(), which works because the window is
        // its parent.
        action->setObjectName(QStringLiteral("testShortcutAction"));
        action->setProperty("debugLevel", int(debugLevel));
        window->addAction(action);
    }
};

#include "shortcutplugin.moc"
