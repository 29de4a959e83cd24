#include "payrolldialogs.h"

#include "dialogpamsettings.h"
#include "dialogpamsettingsnew.h"
#include "dialogregistry.h"

void registerPayrollDialogs()
{
    // A built-in export by its "name"; none for a name it does not know.
    Dialogs::registerDialog(QStringLiteral("DialogPamSettings"), [](const Dialogs::Request &request) -> QDialog * {
        auto *dialog = new DialogPamSettings(request.parent);
        Dialogs::prepare(dialog, request);
        // "repairWeekends": the one-time repair of the stored item codes, on a dialog never shown.
        if (request.arguments.value(QStringLiteral("repairWeekends")).toBool()) {
            dialog->doFixPamSettingsWeekends();
            return dialog;
        }
        if (!dialog->setCurrentPam(request.arguments.value(QStringLiteral("name")).toString())) {
            delete dialog;
            return nullptr;
        }
        return dialog;
    });
    // A plug-in export: the "plugin" (PamPluginInfo) and its "settings" (PamSettings); the
    // property "pamSettings" holds what the user set.
    Dialogs::registerDialog(QStringLiteral("DialogPamSettingsNew"), [](const Dialogs::Request &request) -> QDialog * {
        auto *dialog = new DialogPamSettingsNew(request.arguments.value(QStringLiteral("plugin")).value<PamPluginInfo>(),
                                                request.parent,
                                                request.arguments.value(QStringLiteral("settings")).value<PamSettings>());
        Dialogs::prepare(dialog, request);
        return dialog;
    });
}
