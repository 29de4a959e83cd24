#pragma once

#include <QObject>

class QCoreApplication;

// Swallows wheel events of watched combo and spin boxes (date and time edits too) that have no
// keyboard focus, so that scrolling a form does not change its values; the wheel then scrolls
// the form around them. Such boxes also lose the focus a wheel would give them, so only a click
// or the Tab key makes them take the wheel.
class MouseWheelFilter : public QObject
{
    Q_OBJECT
public:
    explicit MouseWheelFilter(QObject *parent = nullptr);

    // Watches every combo and spin box of the application, present and future.
    static void installOn(QCoreApplication *app);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
