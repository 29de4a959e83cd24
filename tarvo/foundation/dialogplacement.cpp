#include "dialogplacement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

namespace DialogPlacement {

void fitAndCentre(QWidget *dialog)
{
    if (!dialog)
        return;
    QWidget *parent = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (parent && !parent->isVisible())
        parent = nullptr;
    QScreen *screen = parent ? parent->screen() : dialog->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect avail = screen->availableGeometry();
    // The window manager's frame, where it is known already.
    const QRect frame = dialog->frameGeometry();
    const QRect inner = dialog->geometry();
    const int frameW = qMax(0, frame.width() - inner.width());
    const int frameH = qMax(0, frame.height() - inner.height());
    const QSize fit(avail.width() - frameW, avail.height() - frameH);
    // At least the size its contents ask for (texts run longer in some languages), within the
    // screen.
    const QSize size = dialog->size().expandedTo(dialog->sizeHint()).boundedTo(fit).expandedTo(dialog->minimumSize());
    if (size != dialog->size())
        dialog->resize(size);
    QRect target(QPoint(0, 0), QSize(size.width() + frameW, size.height() + frameH));
    target.moveCenter(parent ? parent->frameGeometry().center() : avail.center());
    // Inside the window its owner belongs to (the main window), where it fits there: a message
    // box larger than its small dialog stays over the main window.
    QWidget *top = parent;
    while (top && top->parentWidget())
        top = top->parentWidget()->window();
    if (top && top != parent) {
        const QRect outer = top->frameGeometry();
        if (target.width() <= outer.width() && target.height() <= outer.height()) {
            if (target.right() > outer.right())
                target.moveRight(outer.right());
            if (target.bottom() > outer.bottom())
                target.moveBottom(outer.bottom());
            if (target.left() < outer.left())
                target.moveLeft(outer.left());
            if (target.top() < outer.top())
                target.moveTop(outer.top());
        }
    }
    if (target.right() > avail.right())
        target.moveRight(avail.right());
    if (target.bottom() > avail.bottom())
        target.moveBottom(avail.bottom());
    if (target.left() < avail.left())
        target.moveLeft(avail.left());
    if (target.top() < avail.top())
        target.moveTop(avail.top());
    dialog->move(target.topLeft());
}

bool Watcher::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        // Dialogs, and the forms a screen opens as windows of their own over itself.
        auto *w = object->isWidgetType() ? static_cast<QWidget *>(object) : nullptr;
        QWidget *dialog = w && w->isWindow()
                && (qobject_cast<QDialog *>(w) || (w->windowType() == Qt::Window && w->parentWidget()))
            ? w
            : nullptr;
        if (dialog && !dialog->property("_tarvo_placed").toBool()) {
            dialog->setProperty("_tarvo_placed", true);
            fitAndCentre(dialog);
            // A message box sizes itself in its own show handler, after this: placed for the
            // width of its text on one line (the whole screen), a long text's box stayed at the
            // screen's left edge. It is placed again at its own size.
            if (qobject_cast<QMessageBox *>(dialog))
                dialog->setProperty("_tarvo_place_at_size", true);
        }
    } else if (event->type() == QEvent::Resize && object->isWidgetType() && static_cast<QWidget *>(object)->isWindow()
               && object->property("_tarvo_place_at_size").toBool()) {
        object->setProperty("_tarvo_place_at_size", QVariant());
        fitAndCentre(static_cast<QWidget *>(object));
    }
    return QObject::eventFilter(object, event);
}

void install()
{
    if (!qApp || qApp->property("_tarvo_dialog_placement").toBool())
        return;
    qApp->setProperty("_tarvo_dialog_placement", true);
    qApp->installEventFilter(new Watcher(qApp));
}

} // namespace DialogPlacement
