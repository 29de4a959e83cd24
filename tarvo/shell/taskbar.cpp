#include "taskbar.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QVariantMap>
#include <QWidget>

namespace {

// The launcher entry of the program: its desktop file, by the application's name.
QString launcherUri()
{
    QString name = QGuiApplication::desktopFileName();
    if (name.isEmpty())
        name = QCoreApplication::applicationName().toLower();
    if (!name.endsWith(QLatin1String(".desktop")))
        name += QLatin1String(".desktop");
    return QStringLiteral("application://") + name;
}

} // namespace

TaskbarProgress::TaskbarProgress(QObject *parent) : QObject(parent) {}

void TaskbarProgress::setMinimum(int minimum)
{
    setRange(minimum, qMax(minimum, m_maximum));
}

void TaskbarProgress::setMaximum(int maximum)
{
    setRange(qMin(m_minimum, maximum), maximum);
}

void TaskbarProgress::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = qMax(minimum, maximum);
    m_value = qBound(m_minimum, m_value, m_maximum);
    publish();
}

void TaskbarProgress::setValue(int value)
{
    m_value = qBound(m_minimum, value, m_maximum);
    publish();
}

void TaskbarProgress::setVisible(bool visible)
{
    m_visible = visible;
    publish();
}

void TaskbarProgress::stop()
{
    m_stopped = true;
    publish();
}

void TaskbarProgress::resume()
{
    m_stopped = false;
    publish();
}

void TaskbarProgress::reset()
{
    m_value = m_minimum;
    m_stopped = false;
    publish();
}

void TaskbarProgress::publish()
{
    emit changed();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Minimum equal to maximum is a busy indicator: the bar stays empty.
    const double span = double(m_maximum - m_minimum);
    const double fraction = span > 0 ? double(m_value - m_minimum) / span : 0.0;
    QVariantMap properties;
    properties.insert(QStringLiteral("progress"), fraction);
    properties.insert(QStringLiteral("progress-visible"), m_visible);
    properties.insert(QStringLiteral("urgent"), m_visible && m_stopped);
    QDBusMessage message = QDBusMessage::createSignal(QStringLiteral("/com/zelvano/Tarvo/taskbar"),
                                                      QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                                      QStringLiteral("Update"));
    message << launcherUri() << properties;
    bus.send(message);
}

TaskbarButton::TaskbarButton(QWidget *window)
    : QObject(window), m_window(window), m_progress(new TaskbarProgress(this))
{
}
