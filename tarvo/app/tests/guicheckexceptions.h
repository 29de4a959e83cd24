#pragma once

// The GUI check's language and the findings it accepts: the exception table, each entry with
// its reason.

#include <QSet>
#include <QString>
#include <QVector>

class QWidget;

namespace GuiCheck {

// The language of the run: "en", or "de" from TARVO_GUICHECK_LANGUAGE.
QString language();

// One accepted finding: the window (class name of the screen's form or of the dialog, "*" for
// any), the widget (object name, "*" for any), the check ("inside", "overlap", "button",
// "clipped", "checkbox", "language", "screen", "splitter"), and why it is accepted.
struct Exception
{
    const char *window;
    const char *widget;
    const char *check;
    const char *reason;
};

// The language the window shows: the run's, another one while a screen is changed to it live.
QString &shownLanguage();

// The exceptions of the language shown: the common ones first, so that their indexes stay.
const QVector<Exception> &exceptions();

// The exceptions used, by their window, widget and check.
QString exceptionKey(const Exception &e);

QSet<QString> &exceptionsUsed();

// Whether the finding `check` on `w` (or a parent) in the window is accepted; marks the
// exception used.
bool excepted(const QString &windowName, const QWidget *w, const QString &check);

} // namespace GuiCheck
