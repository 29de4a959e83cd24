/*
 * Picks between two caption sets by measuring the tab bar. Each new caption and each resize or
 * show of the tab widget runs apply(), which sets the full captions, compares the width the bar
 * wants with the widget's and falls back to the compact ones.
 */
#include "tabcaptions.h"

#include <QEvent>
#include <QTabBar>
#include <QTabWidget>

TabCaptions::TabCaptions(QTabWidget *tabs) : QObject(tabs), m_tabs(tabs)
{
    m_tabs->setElideMode(Qt::ElideNone);
    m_tabs->installEventFilter(this);
}

void TabCaptions::setCaption(int index, const QString &full, const QString &compact)
{
    // Keyed by tab index: a second call replaces the pair, and a moved tab does not take its
    // captions along.
    m_captions.insert(index, {full, compact});
    apply();
}

bool TabCaptions::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tabs && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        apply();
    return QObject::eventFilter(watched, event);
}

void TabCaptions::apply()
{
    if (m_applying)
        return;
    // New texts and styles can resize the widget and re-enter through the event filter.
    m_applying = true;
    QTabBar *bar = m_tabs->tabBar();
    auto show = [&](bool compact) {
        for (auto it = m_captions.cbegin(); it != m_captions.cend(); ++it) {
            const QString &text = compact ? it.value().second : it.value().first;
            if (m_tabs->tabText(it.key()) != text)
                m_tabs->setTabText(it.key(), text);
            m_tabs->setTabToolTip(it.key(), it.value().first);
        }
    };
    // Measuring starts from full captions and normal padding; measured in the compact state, the
    // bar would seem to fit and flip back.
    show(false);
    if (!bar->styleSheet().isEmpty())
        bar->setStyleSheet(QString());
    // A hidden widget has no width of its own yet: it keeps the full captions until shown.
    m_compact = m_tabs->isVisible() && bar->sizeHint().width() > m_tabs->width();
    if (m_compact) {
        show(true);
        // The short captions also sit closer together.
        bar->setStyleSheet(QStringLiteral("QTabBar::tab { padding-left: 6px; padding-right: 6px; }"));
    }
    m_applying = false;
}
