#pragma once

#include <QObject>

// Swallows wheel events of watched combo and spin boxes that have no keyboard focus, so that
// scrolling a form does not change its values.
class MouseWheelFilter : public QObject
{
    Q_OBJECT
public:
    explicit MouseWheelFilter(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
