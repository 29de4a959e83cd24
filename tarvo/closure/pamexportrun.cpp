/*
 * Loads the export plug-ins from a folder and the active export settings from the store, then
 * makes the settings' exports one after another and shows each outcome in a message box. Missing
 * plug-ins or settings end the run before the first export, while an unusable plug-in costs only
 * its own setting. A plug-in gets its input as one hash, the setting's own data overlaid with the
 * month, the company and the people. It answers with a number and an output hash, from which the
 * message is built.
 */
#include "pamexportrun.h"

#include "pamexportinterface.h"
#include "pampluginsmodel.h"
#include "pamsettingsrepository.h"
#include "processglobals.h"
#include "uiservices.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {


QString joinedUids(const QVector<uint> &uids)
{
    // For no uids the result is an empty string; 4 and 7 give "4,7".
    QStringList parts;
    for (uint uid : uids)
        parts << QString::number(uid);
    return parts.join(QLatin1Char(','));
}

} // namespace

int PamExportRun::run(QWidget *parent, const QString &pluginsPath, const Month &month, const QString &companyName)
{
    const QString title = QCoreApplication::translate("FormDochUzavierka", "Export do PaM");
    PamPluginsModel plugins{QDir(pluginsPath)};
    plugins.reload();
    // Nothing has run yet, hence -1; a run whose settings are all skipped further down returns 0
    // instead.
    if (plugins.rowCount() == 0) {
        UiServices::critical(parent, title, QCoreApplication::translate("FormDochUzavierka", "Nenašiel sa ani jeden exportný plugin, export nemôže pokračovať!"));
        return -1;
    }
    PamSettingsRepository store;
    const QVector<PamSettings> active = store.loadActive();
    if (active.isEmpty()) {
        UiServices::critical(parent, title,
                             QCoreApplication::translate("FormDochUzavierka", "Export nemôže pokračovať - nenašiel sa ani jeden aktívny export!\n\nSkontrolujte "
                                "definované exporty v nastaveniach (Nastavenia -> Exporty do PaM)"));
        return -1;
    }
    int ran = 0;
    for (const PamSettings &setting : active) {
        const PamPluginInfo plugin = plugins.pluginByType(setting.type);
        // An unusable plug-in is reported and skipped without being counted in `ran`, so the
        // settings after it still get their turn.
        if (!plugin.isUsable()) {
            UiServices::critical(parent, title,
                                 QCoreApplication::translate("FormDochUzavierka", "Plugin  '%1' nieje validný - nieje možné vykonať export!").arg(setting.type));
            continue;
        }
        // The form owns the root object from now on (its library's loader still deletes it when
        // the last loader unloads the library).
        plugin.instance->setParent(parent);
        // The stored data is the base, and insert() replaces an existing value, so a stored key
        // with one of the names below gives way to this run's value.
        QVariantHash input = setting.data;
        input.insert(QStringLiteral("pamSettingsId"), setting.id);
        input.insert(QStringLiteral("beginDay"), month.beginDay);
        input.insert(QStringLiteral("endDay"), month.endDay);
        input.insert(QStringLiteral("month"), month.month);
        input.insert(QStringLiteral("companyName"), companyName);
        input.insert(QStringLiteral("selPeople"), joinedUids(setting.uids));
        // Setting 3 named "Mzdy" of type "Lumera" with version "1.2" gives "[3] Mzdy (Lumera
        // 1.2)". The three strings go into one arg() call, so a percent sign within a name is not
        // taken for a placeholder.
        const QString exportName = QStringLiteral("[%1] %2 (%3 %4)")
                                       .arg(setting.id)
                                       .arg(setting.name, setting.type, plugin.iface->getVersion());
        input.insert(QStringLiteral("exportName"), exportName);
        if (Tarvo::debugLevel() >= 1)
            qDebug() << "FormDochUzavierka :::  making Export" << exportName << "...";
        QVariantHash output;
        const int result = plugin.iface->makeExport(input, &output);
        // Counted before the result is looked at, so a failed export counts as run.
        ++ran;
        const QString boxTitle = QCoreApplication::translate("FormDochUzavierka", "Export do PaM '%1'").arg(exportName);
        if (result < 0) {
            UiServices::critical(parent, boxTitle,
                                 QCoreApplication::translate("FormDochUzavierka", "Vykonanie exportu zlyhalo!\n%1").arg(output.value(QStringLiteral("errorString")).toString()));
        } else if (result == 0) {
            UiServices::warning(parent, boxTitle,
                                output.contains(QStringLiteral("doneString"))
                                    ? output.value(QStringLiteral("doneString")).toString()
                                    : QCoreApplication::translate("FormDochUzavierka", "Nič nebolo vyexportované!"));
        } else {
            // With 120 records, a "peopleCount" of 15 and the "fileName" "a.txt" the text ends in
            // "120 záznamov (zamestnancov: 15) do súboru 'a.txt'". A "doneString" is added below
            // it, while for a result of 0 it replaces the default text.
            QString text = QCoreApplication::translate("FormDochUzavierka", "Export bol úspešne dokončený.\nVyexportovaných bolo %1 záznamov").arg(result);
            if (output.contains(QStringLiteral("peopleCount")))
                text += QCoreApplication::translate("FormDochUzavierka", " (zamestnancov: %1)").arg(output.value(QStringLiteral("peopleCount")).toUInt());
            if (output.contains(QStringLiteral("fileName")))
                text += QCoreApplication::translate("FormDochUzavierka", " do súboru '%1'").arg(output.value(QStringLiteral("fileName")).toString());
            if (output.contains(QStringLiteral("doneString")))
                text += QStringLiteral("\n\n%1").arg(output.value(QStringLiteral("doneString")).toString());
            UiServices::information(parent, boxTitle, text);
        }
    }
    return ran;
}
