#pragma once

#include <QString>

#include <functional>
#include <memory>

// The progress of one writer's people loop. The program shows a window-modal progress
// dialog; tests install a factory of their own and cancel without a screen.
class PamProgress
{
public:
    virtual ~PamProgress() = default;
    virtual void begin(const QString &label, const QString &cancelText, int maximum) = 0;
    virtual void setValue(int value) = 0;
    virtual bool wasCanceled() const = 0;

    using Factory = std::function<std::unique_ptr<PamProgress>()>;
    // A progress from the installed factory, else a progress dialog.
    static std::unique_ptr<PamProgress> create();
    // Installs `factory` (empty restores the dialog).
    static void install(Factory factory);
};
