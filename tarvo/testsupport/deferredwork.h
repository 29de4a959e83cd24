#pragma once

// What the desktop program's window tests wait for and which buttons they expect to open a dialog.
#include <QAbstractAnimation>
#include <QAbstractEventDispatcher>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace WindowTest {

// What a window started on its way in has run: the loading forms and dialogs defer to a short
// single-shot timer (up to `longestMs`; INT_MAX: any) and, with a `window`, its animations.
inline bool deferredWorkDone(QWidget *window = nullptr, int longestMs = 200)
{
    if (window) {
        const QList<QAbstractAnimation *> animations = window->findChildren<QAbstractAnimation *>();
        if (std::any_of(animations.cbegin(), animations.cend(),
                        [](const QAbstractAnimation *a) { return a->state() == QAbstractAnimation::Running; }))
            return false;
    }
    // Single-shot timers are children of the thread's event dispatcher while they wait.
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    for (QObject *o : dispatcher->children())
        if (o->inherits("QSingleShotTimer"))
            for (const QAbstractEventDispatcher::TimerInfo &t : dispatcher->registeredTimers(o))
                if (t.interval <= longestMs)
                    return false;
    return true;
}

// Buttons whose click opens a dialog, by their names (adding to lists, deleting, printing and
// exporting are not among them).
inline bool opensDialog(const QString &buttonName)
{
    static const QRegularExpression opener(QStringLiteral(
        "^but(Add|Pridat|New|Edit|Upravit|Detail|Setting|Set[A-Z]|Sections|Regions|RPP|Attributes|Departs|"
        "ColorsGrp|Farba|MasterGroup|Clone|Plan(Shift|Inter|Custom|Cycle|Free|Section)|AdvancedPresent|"
        "ManualSettings|Person|Change|Pam)"));
    static const QRegularExpression notOpener(QStringLiteral("All|People|Del|Term|Branch$|Inters$|Admin$|Section$"));
    return opener.match(buttonName).hasMatch() && !notOpener.match(buttonName).hasMatch();
}

} // namespace WindowTest
