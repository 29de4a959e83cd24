/*
 * Records the database name, debug level and options a host passes in, and offers a menu whose two
 * actions each emit a newly made page. Tests read the record back through the class's properties.
 */
#include "testmenuplugin.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

void TestMenuPluginBase::setDatabase(const QSqlDatabase &db)
{
    m_databaseName = db.databaseName();
}

void TestMenuPluginBase::setDebug(quint8 level)
{
    m_debug = level;
}

void TestMenuPluginBase::setOptions(const QVariantHash &options)
{
    m_options = options;
    // Counts the calls, so a test can tell options handed over once from options sent repeatedly.
    ++m_optionCalls;
}

QWidget *TestMenuPluginBase::widget()
{
    // The menu is built on the first call; later calls return the same one.
    if (m_menu)
        return m_menu;
    m_menu = new QMenu(QStringLiteral("Test %1").arg(name()));
    m_menu->setToolTip(QStringLiteral("Pages of %1").arg(name()));
    for (const char *page : {"A", "B"}) {
        QAction *action = m_menu->addAction(QStringLiteral("Page %1").arg(QLatin1String(page)));
        action->setObjectName(QStringLiteral("%1Page%2").arg(name(), QLatin1String(page)));
        const QString title = action->text();
        connect(action, &QAction::triggered, this, [this, title]() {
            // A new page every time: the host owns what it receives.
            auto *label = new QLabel(title);
            label->setObjectName(QStringLiteral("testPage"));
            label->setWindowTitle(title);
            emit sigSetCurrentWidget(label);
        });
    }
    return m_menu;
}
