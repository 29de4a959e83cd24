#pragma once

#include <QObject>

class QWidget;

namespace DialogPlacement {

// Fits `dialog` into the available geometry of its parent's screen (never below its minimum
// size) and centres it on its parent window, or on the screen without a parent; a dialog that
// would cross the screen's edge is moved inside.
void fitAndCentre(QWidget *dialog);

// Places every dialog of the application, and every window of its own that a widget opens over
// itself, by fitAndCentre() when it is first shown; inside the main window where it fits. Installed
// once on the application (install()).
class Watcher : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *object, QEvent *event) override;
};

// Installs the watcher on the application once.
void install();

} // namespace DialogPlacement
