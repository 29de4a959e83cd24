// TarvoWindow: database operations in progress (backup, restore) and the style-sheet editor.
#include "tarvowindow.h"

#include "processglobals.h"
#include "shellwidgets.h"
#include "stylesheeteditor.h"

#include <QTimer>
#include <QtDebug>

namespace {

Tarvo::DatabaseMode g_databaseMode;

QString modeText(Tarvo::DatabaseMode mode)
{
    QStringList set;
    if (mode.testFlag(Tarvo::DatabaseBackup))
        set << QStringLiteral("DatabaseBackup");
    if (mode.testFlag(Tarvo::DatabaseRestore))
        set << QStringLiteral("DatabaseRestore");
    return set.isEmpty() ? QStringLiteral("0") : set.join(QLatin1Char('|'));
}

} // namespace

Tarvo::DatabaseMode Tarvo::curDatabaseMode()
{
    return g_databaseMode;
}

void Tarvo::setCurDatabaseMode(DatabaseMode mode)
{
    g_databaseMode = mode;
}

// ---------------------------------------------------------------------------------------------
// Backup and restore in progress

void TarvoWindow::databaseModeChanged(Tarvo::DatabaseMode mode, bool active)
{
    if (Tarvo::debugLevel())
        qDebug() << "TarvoWindow::databaseModeChanged():" << int(mode) << (active ? "activate" : "deactivate");
    QTimer &recalc = *m_calc->recalcTimer(), &refresh = *m_calc->autoRefreshTimer(), &watch = *m_watch->timer();
    if (active) {
        if (m_sidebar)
            m_sidebar->setEnabled(false);
        if (recalc.isActive()) {
            recalc.stop();
            m_modeStoppedRecalc = true;
        }
        if (mode.testFlag(Tarvo::DatabaseRestore)) {
            if (refresh.isActive()) {
                refresh.stop();
                m_modeStoppedAutoRefresh = true;
            }
            if (watch.isActive()) {
                watch.stop();
                m_modeStoppedWatch = true;
            }
        }
        Tarvo::setCurDatabaseMode(Tarvo::curDatabaseMode() | mode);
    } else {
        Tarvo::setCurDatabaseMode(Tarvo::curDatabaseMode() & ~mode);
        if (Tarvo::curDatabaseMode() == Tarvo::DatabaseMode()) {
            if (m_modeStoppedRecalc)
                recalc.start();
            if (m_modeStoppedAutoRefresh)
                refresh.start();
            if (m_modeStoppedWatch)
                watch.start();
            m_modeStoppedRecalc = m_modeStoppedAutoRefresh = m_modeStoppedWatch = false;
            setSidebarEnabled();
        }
    }
    if (Tarvo::debugLevel())
        qDebug() << "Tarvo::curDatabaseMode =" << modeText(Tarvo::curDatabaseMode());
}

// ---------------------------------------------------------------------------------------------
// Style sheet

void TarvoWindow::on_actionEditStyleSheet_triggered()
{
    if (!m_styleSheetEditor)
        m_styleSheetEditor = new StyleSheetEditor(this);
    m_styleSheetEditor->show();
    m_styleSheetEditor->activateWindow();
}
