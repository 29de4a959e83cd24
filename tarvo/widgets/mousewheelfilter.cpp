#include "mousewheelfilter.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>

namespace {

bool storesValue(const QObject *o)
{
    return qobject_cast<const QComboBox *>(o) || qobject_cast<const QAbstractSpinBox *>(o);
}

// Focus by wheel is given before any filter sees the event, so the policy itself must go.
void dropWheelFocus(QWidget *w)
{
    if ((w->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
        w->setFocusPolicy(Qt::StrongFocus);
}

} // namespace

MouseWheelFilter::MouseWheelFilter(QObject *parent) : QObject(parent) {}

void MouseWheelFilter::installOn(QCoreApplication *app)
{
    if (!app || app->findChild<MouseWheelFilter *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new MouseWheelFilter(app));
    for (QWidget *w : QApplication::allWidgets()) {
        if (storesValue(w))
            dropWheelFocus(w);
    }
}

bool MouseWheelFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::Show:
        if (storesValue(watched))
            dropWheelFocus(static_cast<QWidget *>(watched));
        break;
    case QEvent::Wheel:
        if (storesValue(watched) && !static_cast<QWidget *>(watched)->hasFocus()) {
            // Left unaccepted, the event goes on to the parent (a scroll area scrolls).
            event->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
