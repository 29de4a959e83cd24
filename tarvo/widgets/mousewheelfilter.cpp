#include "mousewheelfilter.h"

#include <QComboBox>
#include <QEvent>
#include <QSpinBox>

MouseWheelFilter::MouseWheelFilter(QObject *parent) : QObject(parent) {}

bool MouseWheelFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        QWidget *box = qobject_cast<QComboBox *>(watched);
        if (!box)
            box = qobject_cast<QSpinBox *>(watched);
        // Left accepted, the event ends here: neither the box nor a parent scrolls.
        if (box && !box->hasFocus())
            return true;
    }
    return QObject::eventFilter(watched, event);
}
