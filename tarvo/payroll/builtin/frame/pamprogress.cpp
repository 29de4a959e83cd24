/*
 * Hands a people loop its progress display: create() asks the installed factory first and
 * otherwise makes a dialog that begin() sets up and shows.
 */
#include "pamprogress.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace {

PamProgress::Factory &installed()
{
    // Built on first use, so install() works even during static initialisation.
    static PamProgress::Factory factory;
    return factory;
}

class DialogProgress : public PamProgress
{
public:
    void begin(const QString &label, const QString &cancelText, int maximum) override
    {
        m_dialog.setLabelText(label);
        m_dialog.setCancelButtonText(cancelText);
        m_dialog.setRange(0, maximum);
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(0);
        m_dialog.setValue(0);
        m_dialog.show();
        QCoreApplication::processEvents();
    }
    // For a modal dialog QProgressDialog also processes events here, which lets a click on Cancel
    // reach wasCanceled() during the loop.
    void setValue(int value) override { m_dialog.setValue(value); }
    bool wasCanceled() const override { return m_dialog.wasCanceled(); }

private:
    QProgressDialog m_dialog;
};

} // namespace

std::unique_ptr<PamProgress> PamProgress::create()
{
    if (installed())
        return installed()();
    return std::make_unique<DialogProgress>();
}

void PamProgress::install(Factory factory)
{
    installed() = std::move(factory);
}
