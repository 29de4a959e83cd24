#include "mousewheelfilter.h"

#include <QSpinBox>
#include <QComboBox>
#include <QEvent>

MouseWheelFilter::MouseWheelFilter(QObject *parent) : QObject(parent) {}

bool MouseWheelFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && (qobject_cast<QComboBox *>(w) || qobject_cast<QSpinBox *>(w)) && !w->hasFocus())
            return true;
    }
    return QObject::eventFilter(watched, event);
}
