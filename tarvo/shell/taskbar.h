#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>

class QWidget;

// The progress shown on the window's button in the platform's taskbar. Here the desktop learns
// it through the launcher-entry messages of the session bus (docks and task managers that
// follow them show a bar on the program's button, and mark it while it is stopped).
class TaskbarProgress : public QObject
{
    Q_OBJECT
public:
    explicit TaskbarProgress(QObject *parent = nullptr);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int value() const { return m_value; }
    bool isVisible() const { return m_visible; }
    // Stopped: the run it showed ended in an error.
    bool isStopped() const { return m_stopped; }

public Q_SLOTS:
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setRange(int minimum, int maximum);
    void setValue(int value);
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void stop();
    void resume();
    void reset();

Q_SIGNALS:
    void changed();

private:
    void publish();

    int m_minimum = 0;
    int m_maximum = 100;
    int m_value = 0;
    bool m_visible = false;
    bool m_stopped = false;
};

// The window's taskbar button: an overlay icon and the progress.
class TaskbarButton : public QObject
{
    Q_OBJECT
public:
    explicit TaskbarButton(QWidget *window);

    QWidget *window() const { return m_window; }
    QIcon overlayIcon() const { return m_overlay; }
    void setOverlayIcon(const QIcon &icon) { m_overlay = icon; }
    TaskbarProgress *progress() const { return m_progress; }

private:
    QPointer<QWidget> m_window;
    QIcon m_overlay;
    TaskbarProgress *m_progress;
};
