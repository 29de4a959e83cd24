// Menu and shortcut plug-ins of the main window: loading, options, sidebar groups and pages.
#include "tarvowindow.h"

#include "currentadmin.h"
#include "menuplugininterface.h"
#include "processglobals.h"
#include "programstate.h"
#include "shellconfig.h"
#include "shellicons.h"
#include "shellwidgets.h"
#include "shortcutplugininterface.h"
#include "uiservices.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPluginLoader>
#include <QSettings>
#include <QSet>
#include <QToolBar>

namespace {

// The folder menu and shortcut plug-ins are taken from. A folder set for tests stands for the
// "plugins" folder.
QString pluginFolder()
{
    const QString root = Shell::pluginRootOverride();
    if (root.isEmpty())
        return Shell::menuPluginDir(Shell::programDir());
    QDir dir(root);
    dir.cd(QStringLiteral("tarvo"));
    return dir.absolutePath();
}

QIcon menuPluginIcon(const QString &name)
{
    const QString base = QStringLiteral("://images/sidebar/%1").arg(name);
    if (!QFile::exists(base + QStringLiteral("1.png")))
        return ShellIcons::icon(name);
    QIcon icon(base + QStringLiteral("1.png"));
    icon.addFile(base + QStringLiteral("3.png"), QSize(32, 32), QIcon::Active, QIcon::Off);
    icon.addFile(base + QStringLiteral("2.png"), QSize(32, 32), QIcon::Disabled, QIcon::Off);
    return icon;
}

} // namespace

void TarvoWindow::loadPlugins()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::loadPlugins()");
    const QDir dir(pluginFolder());
    if (Tarvo::debugLevel() > 1)
        qDebug() << "Tarvo: Using plugins directory:" << dir.absolutePath();
    QSet<QString> classes;
    const QStringList files =
        dir.entryList(QStringList{QStringLiteral("*.dll"), QStringLiteral("*.so")}, QDir::Files, QDir::NoSort);
    for (const QString &file : files) {
        if (Tarvo::debugLevel())
            qInfo() << "Check plugin: " << file << "for load";
        auto *loader = new QPluginLoader(dir.absoluteFilePath(file), this);
        if (!loader->load()) {
            qWarning() << "Plugin" << file << "NOT loaded!\nERROR:" << loader->errorString();
            delete loader;
            continue;
        }
        QObject *instance = loader->instance();
        if (!instance) {
            qWarning() << "Plugin" << file << "instance error!";
            loader->unload();
            delete loader;
            continue;
        }
        const QString className = QLatin1String(instance->metaObject()->className());
        if (auto *shortcut = qobject_cast<ShortcutPluginInterface *>(instance)) {
            if (Tarvo::debugLevel())
                qDebug() << "Loaded plugin: " << file << " version:" << shortcut->version();
            // Only for the hidden built-in administrator, recognised by its id.
            if (curAdmin.aid == 0) {
                shortcut->debugLevel = quint8(Tarvo::debugLevel());
                shortcut->setMainWindow(this);
                m_shortcutPlugins << shortcut;
                m_pluginLoaders << loader;
            } else {
                loader->unload();
                delete loader;
            }
            continue;
        }
        auto *menu = qobject_cast<MenuPluginInterface *>(instance);
        if (!menu) {
            loader->unload();
            delete loader;
            continue;
        }
        if (classes.contains(className)) {
            qWarning("Len jeden plugin rovnakej triedy je povoleny pre MenuPluginInterface - plugin '%s' (ver. %s) nebude zavedeny!",
                     qPrintable(file), qPrintable(menu->version()));
            loader->unload();
            delete loader;
            continue;
        }
        if (Tarvo::debugLevel())
            qDebug() << "Loaded menu plugin: " << file << " version:" << menu->version();
        menu->setDebug(quint8(Tarvo::debugLevel()));
        menu->setDatabase(database());
        menuPlugins << menu;
        const QString name = menu->name();
        menuPluginsByName.insert(name, menu);
        menuPluginMenus.insert(name, qobject_cast<QMenu *>(menu->widget()));
        connect(instance, SIGNAL(sigSetCurrentWidget(QWidget *)), this, SLOT(setCentralWidgetFromPlugin(QWidget *)));
        classes.insert(className);
        m_pluginLoaders << loader;
    }
    if (!menuPlugins.isEmpty())
        setMenuPluginsOptions();
}

void TarvoWindow::setMenuPluginsOptions()
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::setMenuPluginsOptions() - plugins: %i", int(menuPlugins.size()));
    const int programState = m_emergency ? int(ProgramState::SafeMode) : ProgramState::state();
    QVariantHash options;
    options.insert(QStringLiteral("debugLevel"), int(Tarvo::debugLevel()));
    options.insert(QStringLiteral("adminID"), int(curAdmin.aid));
    options.insert(QStringLiteral("adminState"), int(curAdmin.status));
    options.insert(QStringLiteral("adminPerms"), uint(curAdmin.perms));
    options.insert(QStringLiteral("programState"), programState);
    options.insert(QStringLiteral("readOnly"), programState != 1 || curAdmin.status <= 1);
    options.insert(QStringLiteral("Dinora"), m_ini->value(QStringLiteral("catering/dinora"), false).toBool());
    options.insert(QStringLiteral("companyName"), m_companyName);
    // The program's message boxes and file dialogs: the getter of the service in use.
    UiServices *(*uiServices)() = &UiServices::instance;
    options.insert(QStringLiteral("uiServices"), QVariant::fromValue(reinterpret_cast<quintptr>(uiServices)));
    for (MenuPluginInterface *plugin : qAsConst(menuPlugins))
        plugin->setOptions(options);
}

// The parent actions of the known menu plug-in groups, added to the sidebar disabled.
void TarvoWindow::addMenuPluginParentActions()
{
    // The form's entry of the catering group; the menu plug-in it opens is its "menuInterface".
    actionStrava->setEnabled(false);
    menuPluginParentActions.insert(actionStrava->property("menuInterface").toString(), actionStrava);
    m_sidebar->addAction(actionStrava);
}

void TarvoWindow::attachMenuPlugins()
{
    for (MenuPluginInterface *plugin : qAsConst(menuPlugins)) {
        const QString name = plugin->name();
        qDebug() << "initializing menu plugin:" << name;
        QAction *parent = menuPluginParentActions.value(name);
        if (!parent) {
            qWarning() << "Not found parent action for menu plugin " << name;
            continue;
        }
        parent->setProperty("groupName", name);
        m_sidebarGroup->addAction(parent);
        connect(parent, &QAction::triggered, this, &TarvoWindow::activateMenuPluginBar, Qt::UniqueConnection);
        auto *menu = qobject_cast<QMenu *>(plugin->widget());
        if (!menu) {
            qWarning() << "MenuPluginInterface menu from plugin" << name << "is invalid!";
            continue;
        }
        menu->setToolTipsVisible(true);
        parent->setEnabled(name == QLatin1String("catering") && (curAdmin.aid <= 1 || (curAdmin.perms & (1u << 12))));
        const QList<QAction *> actions = menu->actions();
        for (QAction *a : actions) {
            a->setProperty("groupName", name);
            a->setProperty("hidestripe", true);
            a->setCheckable(true);
            // An entry whose plug-in brings no picture gets the program's own glyph of its kind.
            const QString glyph = a->property("sidebarIcon").toString();
            if (!glyph.isEmpty() && a->icon().pixmap(16, 16).isNull())
                a->setIcon(ShellIcons::icon(glyph.toLower()));
            m_sidebarGroup->addAction(a);
        }
    }
}

void TarvoWindow::activateMenuPluginBar()
{
    if (Tarvo::debugLevel() > 1)
        qDebug("TarvoWindow::activateMenuPluginBar()");
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QString name = action->property("groupName").toString();
    if (currentMenuPluginBar)
        hideMenuPluginBar(name);
    QToolBar *bar = showMenuPluginBar(name);
    m_sidebar->insertWidget(action, bar);
    action->setVisible(false);
    m_sidebar->applyEntryStyle();
    m_sidebar->refreshStyleSheet();
    QCoreApplication::processEvents();
    currentMenuPluginBar = bar;
    QMenu *menu = menuPluginMenus.value(name);
    if (menu && !menu->actions().isEmpty()) {
        if (QAction *first = menu->actions().constFirst())
            first->trigger();
        else
            qWarning("TarvoWindow::activateMenuPluginBar() - no action in menu!");
    }
}

QToolBar *TarvoWindow::showMenuPluginBar(const QString &name)
{
    if (Tarvo::debugLevel() > 1)
        qDebug("TarvoWindow::showMenuPluginBar(%s)", qPrintable(name));
    auto *bar = new QToolBar(this);
    bar->setObjectName(name + QStringLiteral("Bar"));
    bar->setIconSize(QSize(32, 32));
    bar->setOrientation(Qt::Vertical);
    bar->setToolButtonStyle(m_sidebar->entryStyle());
    QMenu *menu = menuPluginMenus.value(name);
    if (!menu) {
        qCritical("TarvoWindow::showMenuPluginBar() - invalid menu!");
        return bar;
    }
    QAction *header = bar->addAction(menuPluginIcon(name), menu->title().toUpper());
    header->setObjectName(name + QStringLiteral("Header"));
    header->setToolTip(menu->toolTip());
    const QList<QAction *> actions = menu->actions();
    if (QAction *first = actions.value(0))
        connect(header, &QAction::triggered, first, &QAction::trigger);
    bar->addActions(actions);
    return bar;
}

void TarvoWindow::hideMenuPluginBar(const QString &name)
{
    if (Tarvo::debugLevel())
        qDebug("TarvoWindow::hideMenuPluginBar(%s)", qPrintable(name));
    QAction *parent = menuPluginParentActions.value(name);
    if (!parent)
        return;
    parent->setVisible(true);
    if (currentMenuPluginBar) {
        currentMenuPluginBar->hide();
        delete currentMenuPluginBar;
        currentMenuPluginBar = nullptr;
    }
}

void TarvoWindow::setCentralWidgetFromPlugin(QWidget *page)
{
    if (!page)
        return;
    setTitleText(page->windowTitle());
    replaceCentralWidget(page);
}
