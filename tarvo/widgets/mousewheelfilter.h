#pragma once

#include <QObject>

// Swallows the wheel events of a watched combo box or spin box (QSpinBox) without keyboard
// focus: the box keeps its value and no parent gets the event. Its owner installs it on its
// boxes; a box that takes the focus by the wheel (Qt::WheelFocus) has it before the filter asks.
class MouseWheelFilter : public QObject
{
    Q_OBJECT
public:
    explicit MouseWheelFilter(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
