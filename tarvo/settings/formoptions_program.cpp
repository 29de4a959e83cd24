// FormOptions: the program page (the shared and the local settings).
#include "formoptions.h"
#include "ui_formoptions.h"
#include "formoptions_p.h"

#include "builtinaddresses.h"
#include "currentadmin.h"
#include "dbhelper.h"
#include "flowlayout.h"
#include "dbbackuper.h"
#include "dialogregistry.h"
#include "dialogrealoperation.h"
#include "serversetup.h"
#include "funds/fundsrepository.h"
#include "processglobals.h"
#include "servicecontrol.h"
#include "timehelpers.h"
#include "globalsettings.h"
#include "pampluginsmodel.h"
#include "pamsettingsrepository.h"
#include "pamtargets.h"
#include "programstate.h"
#include "uiservices.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QLocale>
#include <QTimer>
#include <QSettings>
#include <QtDebug>

using namespace OptionsPages;

void FormOptions::loadProgramControls(const QMap<QString, QVariant> &v)
{
    const QString lng = settings->value(QStringLiteral("global/language")).toString().toLower();
    if (lng == QLatin1String("sk"))
        ui->comboLng->setCurrentIndex(1);
    else if (lng == QLatin1String("de"))
        ui->comboLng->setCurrentIndex(2);
    ui->comboSecondPrecision->setCurrentIndex(settings->value(QStringLiteral("global/secondPrecision"), 0).toInt());
    ui->comboDailyChart->setCurrentIndex(settings->value(QStringLiteral("GUI/centerChartToShift"), true).toBool() ? 1 : 0);
    const quint16 refresh = quint16(settings->value(QStringLiteral("GUI/autoRefresh"), 10).toUInt());
    ui->comboArInterval->setCurrentIndex(qMax(0, int(arIntervals.indexOf(refresh))));

    const int autoCalc = v.value(QStringLiteral("AutoCalcInterval"), -1).toInt();
    ui->comboAutoCalc->setCurrentIndex(autoCalc == -1 ? 0 : autoCalc == 15 ? 1 : 2);
    ui->comboAutoCalc->setEnabled(!Tarvo::thinClient());
    ui->cbPresenceDetail->setChecked(varBool(v, QStringLiteral("presenceDetail"), false));
    const uint ignoreTill = v.value(QStringLiteral("dayIssuesDate"), QDate(2000, 1, 1).startOfDay().toSecsSinceEpoch()).toUInt();
    ui->dateDaysCheck->setDate(QDateTime::fromSecsSinceEpoch(ignoreTill).date());
    ui->cbDetailForceNote->setChecked(varBool(v, QStringLiteral("attendanceDetail.forceNote"), false));
    ui->timeEditDetailLimitAccept->setTime(
        QTime(0, 0).addSecs(v.value(QStringLiteral("attendanceDetail.acceptLimit"), 43200).toInt()));
    ui->comboDayIssuesInterval->setCurrentIndex(
        shortRoundingSecsToIndex(quint16(v.value(QStringLiteral("dayIssuesInterval"), 0).toUInt())));
    const int panels = v.value(QStringLiteral("homePanels"), 31).toInt();
    QCheckBox *boxes[] = {ui->cbHomePanelDayIssues, ui->cbHomePanelRequests, ui->cbHomePanelTerminals,
                          ui->cbHomePanelEntrances, ui->cbHomePanelPresence};
    for (int k = 0; k < 5; ++k)
        boxes[k]->setChecked(panels & (1 << k));

    // Closure rules and print options.
    const struct
    {
        QCheckBox *box;
        const char *key;
        bool def;
    } flags[] = {{ui->cbBulkResetSaldo, "closure.bulkResetNegativeSaldo", false},
                 {ui->cbContinuousClosing, "closure.continuousClosing", true},
                 {ui->cbNoCloseAbsence, "closure.noCloseAbsence", false},
                 {ui->cbNoCloseOverFond, "closure.noCloseOverFond", false},
                 {ui->cbNoClose4Check, "closure.noClose4Check", false},
                 {ui->cbUseXLSX, "exportUseXLSX", true},
                 {ui->cbReportLimit_HidePseudoInters, "reportLimit.hidePseudoInters", false},
                 {ui->cbReportLimit_onlyPlan, "reportLimit.onlyPlan", false},
                 // Off when missing, as the attendance card and the monthly overview read it: a
                 // form default of on would show a setting the prints do not follow.
                 {ui->cbDochKartaStredisko, "attenCardBranch", false}};
    for (const auto &f : flags)
        f.box->setChecked(varBool(v, QLatin1String(f.key), f.def));
    if (varBool(v, QStringLiteral("acardViewWta"), false))
        ui->rbWta->setChecked(true);
    else
        ui->rbRead->setChecked(true);
    ui->gbWta->setVisible(varBool(v, QStringLiteral("wta"), false));
    ui->spinFontSize->setValue(v.value(QStringLiteral("vykazMN.fontSize"), 10).toInt());

    // Employees, web, QR codes and photo checks.
    ui->cbWebNoPass->setChecked(varBool(v, QStringLiteral("webLoginWithoutPass"), false));
    ui->cbRegisterCardFlip->setChecked(varBool(v, QStringLiteral("crFlipData"), false));
    ui->cbAllEverywhere->setChecked(varBool(v, QStringLiteral("allEverywhere"), false));
    ui->cbWebPastRequest->setChecked(varBool(v, QStringLiteral("webPastRequest"), false));
    switch (GlobalSettings::variableGet(QStringLiteral("faceMode"), 1).toUInt()) {
    case 0: ui->rbWoCheck->setChecked(true); break;
    case 1: ui->rbDetect->setChecked(true); break;
    case 2: ui->rbRecognize->setChecked(true); break;
    default: break;   // an unknown mode leaves the buttons as they are
    }
    ui->comboQR->setCurrentIndex(v.value(QStringLiteral("generateQR"), 0).toInt());
    ui->spinRegisterCardTrim->setValue(v.value(QStringLiteral("registerCardTrim"), 0).toInt());
    ui->comboRegisterCardType->setEnabled(ui->spinRegisterCardTrim->value() != 0);
    ui->comboRegisterCardType->setCurrentIndex(v.value(QStringLiteral("registerCardTrimType"), 0).toInt());
    const qint64 trained = v.value(QStringLiteral("VIRTO.face.lastTrain"), 0).toLongLong();
    const qint64 maintained = v.value(QStringLiteral("VIRTO.face.lastMaintenance"), 0).toLongLong();
    auto stamp = [](qint64 secs) {
        return secs ? QLocale().toString(QDateTime::fromSecsSinceEpoch(secs), QLocale::ShortFormat)
                    : QStringLiteral("?");
    };
    ui->labRecognizeInfo->setText(maintained ? QStringLiteral("Last face training: %1\t\tLast face maintenance: %2")
                                                   .arg(stamp(trained), stamp(maintained))
                                             : QString());

    // Attendance calculation.
    const struct
    {
        QCheckBox *box;
        const char *key;
    } calcFlags[] = {{ui->cbUseInterColumnCount, "useInterColumnCount"}, {ui->cbRPP, "readinessPostProcess"},
                     {ui->cbUseFlexi4Shifts, "useFlexi4Shifts"},         {ui->cbManualEntrance, "manualEntrance"},
                     {ui->cbHidePseudoInters, "hidePseudoInters"},       {ui->cbViewBreakInterval, "viewBreakInterval"},
                     {ui->cbCreateBreak, "autoCreateBreak"},             {ui->cbAdvancedOvertime, "advancedOvertime"},
                     {ui->cbWTA, "wta"},                                 {ui->cbShowReadiness, "GUI.showReadiness"},
                     {ui->cbRegions, "enableRegions"}};
    for (const auto &f : calcFlags)
        f.box->setChecked(varBool(v, QLatin1String(f.key), false));
    plusMonths = quint8(v.value(QStringLiteral("attenPlusMonths"), 0).toUInt());
    ui->comboPlusMonths->setCurrentIndex(plusMonths < ui->comboPlusMonths->count() ? plusMonths : -1);
    const int groups = v.value(QStringLiteral("groupsPlanEnabled"), 0).toInt();
    ui->comboGroupsPlan->setCurrentIndex(groups >= 0 && groups < ui->comboGroupsPlan->count() ? groups : -1);
    const int saldo = v.value(QStringLiteral("attendanceMonthSaldoMode"), 0).toInt();
    ui->comboMonthSaldo->setCurrentIndex(saldo >= 0 && saldo < ui->comboMonthSaldo->count() ? saldo : -1);
    ui->cbShowBonus->setChecked(settings->value(QStringLiteral("GUI/showBonus"), false).toBool());
}

bool FormOptions::programWritable() const
{
    return !m_loading;
}

bool FormOptions::storeProgramVar(const QString &key, const QVariant &value)
{
    // Loading writes nothing: a load-time write that failed would reload the page, which would write
    // again, without end.
    if (m_loading)
        return false;
    // The keys whose controls restricted operation disables are refused here too, where they are written.
    static const QStringList restrictedKeys{QStringLiteral("homePanels"), QStringLiteral("dayIssuesInterval"),
                                            QStringLiteral("attenPlusMonths"), QStringLiteral("webLoginWithoutPass"),
                                            QStringLiteral("allEverywhere")};
    bool stored = false;
    if (ProgramState::writable() || !restrictedKeys.contains(key)) {
        WaitCursor wait;
        stored = GlobalSettings::variableSet(key, value);
    } else {
        qWarning() << "FormOptions: restricted operation, setting not stored:" << key;
    }
    // The page shows what is stored, not an edit that was refused.
    if (!stored && !m_reloadQueued) {
        m_reloadQueued = true;
        QTimer::singleShot(0, this, [this]() {
            m_reloadQueued = false;
            refreshData(PageGlobal);
        });
    }
    return stored;
}

void FormOptions::storeProgramIni(const QString &key, const QVariant &value)
{
    // This workstation's own switches: stored in restricted operation too.
    if (!m_loading)
        settings->setValue(key, value);
}

void FormOptions::on_comboLng_activated(int index)
{
    qDebug() << "FormOptions::on_comboLng_activated(" << index << ")";
    if (m_loading)
        return;
    // The main window stores the code and reloads the page; the language change ends the cursor.
    if (!languageCursor) {
        languageCursor = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    emit languageChanged(index == 1 ? QStringLiteral("SK") : index == 2 ? QStringLiteral("DE") : QStringLiteral("EN"));
}

void FormOptions::on_comboSecondPrecision_activated(int index)
{
    if (m_loading)
        return;
    settings->setValue(QStringLiteral("global/secondPrecision"), index);
    Tarvo::setSecondPrecision(index != 0);
}

void FormOptions::saveHomePanels()
{
    if (curAdmin.status < 2)
        return;
    const int mask = (ui->cbHomePanelDayIssues->isChecked() ? 1 : 0) | (ui->cbHomePanelRequests->isChecked() ? 2 : 0)
                     | (ui->cbHomePanelTerminals->isChecked() ? 4 : 0) | (ui->cbHomePanelEntrances->isChecked() ? 8 : 0)
                     | (ui->cbHomePanelPresence->isChecked() ? 16 : 0);
    storeProgramVar(QStringLiteral("homePanels"), mask);
}

void FormOptions::on_comboArInterval_activated(int index)
{
    const quint16 interval = index > 0 && index < arIntervals.size() ? arIntervals.at(index) : 0;
    qDebug() << "FormOptions::on_comboArInterval_activated(" << index << ") interval:" << interval;
    if (m_loading)
        return;
    settings->setValue(QStringLiteral("GUI/autoRefresh"), int(interval));
    emit arIntervalChanged(interval);
}

void FormOptions::on_comboDayIssuesInterval_activated(int index)
{
    if (curAdmin.status >= 2)
        storeProgramVar(QStringLiteral("dayIssuesInterval"), int(shortRoundingIndexToSecs(uint(index))));
}

void FormOptions::on_dateDaysCheck_userDateChanged(QDate date)
{
    storeProgramVar(QStringLiteral("dayIssuesDate"), uint(date.startOfDay().toSecsSinceEpoch()));
}

void FormOptions::on_cbPresenceDetail_clicked(bool checked)
{
    if (!programWritable())
        return;
    storeProgramVar(QStringLiteral("presenceDetail"), checked);
    emit presenceDetailChanged(checked);
}

void FormOptions::on_comboDailyChart_activated(int index)
{
    storeProgramIni(QStringLiteral("GUI/centerChartToShift"), index != 0);
}

void FormOptions::on_comboAutoCalc_activated(int index)
{
    if (!programWritable())
        return;
    const int value = index == 0 ? -1 : index == 1 ? 15 : 60;
    if (storeProgramVar(QStringLiteral("AutoCalcInterval"), value))
        emit autoCalcIntervalChanged(value);
    else
        qCritical("AutoCalcInterval NOT saved!");
}

void FormOptions::on_cbDetailForceNote_toggled(bool checked)
{
    storeProgramVar(QStringLiteral("attendanceDetail.forceNote"), checked);
}

void FormOptions::on_timeEditDetailLimitAccept_timeChanged(QTime time)
{
    storeProgramVar(QStringLiteral("attendanceDetail.acceptLimit"), time.isValid() ? time.msecsSinceStartOfDay() / 1000 : 0);
}

void FormOptions::on_cbBulkResetSaldo_toggled(bool checked)
{
    storeProgramVar(QStringLiteral("closure.bulkResetNegativeSaldo"), checked);
}

void FormOptions::on_cbContinuousClosing_clicked(bool checked)
{
    storeProgramVar(QStringLiteral("closure.continuousClosing"), checked);
}

void FormOptions::on_cbNoCloseAbsence_toggled(bool checked)
{
    storeProgramVar(QStringLiteral("closure.noCloseAbsence"), checked);
}

void FormOptions::on_cbNoCloseOverFond_clicked(bool checked)
{
    storeProgramVar(QStringLiteral("closure.noCloseOverFond"), checked);
}

void FormOptions::on_cbNoClose4Check_clicked(bool checked)
{
    storeProgramVar(QStringLiteral("closure.noClose4Check"), checked);
}

void FormOptions::on_cbUseXLSX_clicked(bool checked)
{
    storeProgramVar(QStringLiteral("exportUseXLSX"), checked);
}

void FormOptions::on_rbWta_clicked(bool checked)
{
    storeProgramVar(QStringLiteral("acardViewWta"), checked);
}

void FormOptions::on_rbRead_clicked(bool checked)
{
    storeProgramVar(QStringLiteral("acardViewWta"), !checked);
}

void FormOptions::on_cbReportLimit_HidePseudoInters_toggled(bool checked)
{
    storeProgramVar(QStringLiteral("reportLimit.hidePseudoInters"), checked);
}

void FormOptions::on_cbReportLimit_onlyPlan_toggled(bool checked)
{
    storeProgramVar(QStringLiteral("reportLimit.onlyPlan"), checked);
}

void FormOptions::on_spinFontSize_valueChanged(int arg1)
{
    storeProgramVar(QStringLiteral("vykazMN.fontSize"), arg1);
}

void FormOptions::on_cbDochKartaStredisko_clicked(bool checked)
{
    storeProgramVar(QStringLiteral("attenCardBranch"), checked);
}

void FormOptions::on_cbRegisterCardFlip_clicked(bool checked)
{
    storeProgramVar(QStringLiteral("crFlipData"), checked);
}

void FormOptions::on_spinRegisterCardTrim_valueChanged(int arg1)
{
    ui->comboRegisterCardType->setEnabled(arg1 != 0);
    storeProgramVar(QStringLiteral("registerCardTrim"), arg1);
}

void FormOptions::on_comboRegisterCardType_activated(int index)
{
    storeProgramVar(QStringLiteral("registerCardTrimType"), index);
}

void FormOptions::on_cbAllEverywhere_clicked(bool checked)
{
    if (curAdmin.status >= 2)
        storeProgramVar(QStringLiteral("allEverywhere"), checked);
}

void FormOptions::on_cbWebNoPass_clicked(bool checked)
{
    if (curAdmin.status >= 2)
        storeProgramVar(QStringLiteral("webLoginWithoutPass"), checked);
}

void FormOptions::on_cbWebPastRequest_clicked(bool checked)
{
    storeProgramVar(QStringLiteral("webPastRequest"), checked);
}

void FormOptions::on_comboQR_activated(int index)
{
    storeProgramVar(QStringLiteral("generateQR"), index);
}

void FormOptions::saveFaceMode()
{
    storeProgramVar(QStringLiteral("faceMode"), ui->rbDetect->isChecked() ? 1 : ui->rbRecognize->isChecked() ? 2 : 0);
}

void FormOptions::askRecalculateAll()
{
    if (Tarvo::thinClient()) {
        emit sigRecalculateAll(true);
        return;
    }
    emit sigRecalculateAll(UiServices::askYesNo(
        this, tr("Prepočítať dochádzku"),
        tr("Zmena nastavenia sa prejaví až po prepočítaní dochádzky, prajete si prepočítať dochádzku teraz?")));
}

void FormOptions::storeAndAsk(const QString &key, const QVariant &value)
{
    if (!programWritable())
        return;
    storeProgramVar(key, value);
    askRecalculateAll();
}

// The calculation reads this key: stored without marking everybody, the stored attendance would
// stay calculated by the old rule.
void FormOptions::storeAndMark(const QString &key, const QVariant &value)
{
    if (storeProgramVar(key, value))
        emit sigRecalculateAll(false);
}

void FormOptions::on_butRecalculateAll_clicked()
{
    WaitCursor wait;
    ui->butRecalculateAll->setEnabled(false);
    QCoreApplication::processEvents();
    emit sigRecalculateAll(true);
    ui->butRecalculateAll->setEnabled(true);
}

void FormOptions::on_cbUseInterColumnCount_clicked(bool checked)
{
    if (storeProgramVar(QStringLiteral("useInterColumnCount"), checked))
        askRecalculateAll();
}

void FormOptions::on_comboPlusMonths_activated(int index)
{
    if (curAdmin.status < 2 || !programWritable() || index < 0 || index == plusMonths)
        return;
    const bool more = index > plusMonths;
    storeProgramVar(QStringLiteral("attenPlusMonths"), index);
    plusMonths = quint8(index);
    if (more)
        askRecalculateAll();
}

void FormOptions::on_cbRPP_clicked(bool checked)
{
    if (storeProgramVar(QStringLiteral("readinessPostProcess"), checked))
        askRecalculateAll();
}

void FormOptions::on_cbUseFlexi4Shifts_clicked(bool checked)
{
    if (!programWritable())
        return;
    storeProgramVar(QStringLiteral("useFlexi4Shifts"), checked);
    emit useFlexi4ShiftsChanged(checked);
    askRecalculateAll();
}

void FormOptions::on_cbManualEntrance_clicked(bool checked)
{
    storeAndAsk(QStringLiteral("manualEntrance"), checked);
}

void FormOptions::on_cbHidePseudoInters_clicked(bool checked)
{
    storeAndAsk(QStringLiteral("hidePseudoInters"), checked);
}

void FormOptions::on_comboGroupsPlan_activated(int index)
{
    storeAndAsk(QStringLiteral("groupsPlanEnabled"), index);
}

void FormOptions::on_comboMonthSaldo_activated(int index)
{
    storeAndAsk(QStringLiteral("attendanceMonthSaldoMode"), index);
}

void FormOptions::on_cbViewBreakInterval_clicked(bool checked)
{
    storeAndAsk(QStringLiteral("viewBreakInterval"), checked);
}

void FormOptions::on_cbCreateBreak_clicked(bool checked)
{
    storeAndAsk(QStringLiteral("autoCreateBreak"), checked);
}

void FormOptions::on_cbAdvancedOvertime_clicked(bool checked)
{
    storeProgramVar(QStringLiteral("advancedOvertime"), checked);
}

void FormOptions::on_cbShowBonus_toggled(bool checked)
{
    storeProgramIni(QStringLiteral("GUI/showBonus"), checked);
}

void FormOptions::on_cbWTA_clicked(bool checked)
{
    if (!programWritable())
        return;
    storeAndMark(QStringLiteral("wta"), checked);
    ui->gbWta->setVisible(checked);
}

void FormOptions::on_cbShowReadiness_clicked(bool checked)
{
    storeProgramVar(QStringLiteral("GUI.showReadiness"), checked);
}

void FormOptions::on_cbRegions_clicked(bool checked)
{
    storeAndMark(QStringLiteral("enableRegions"), checked);
}

void FormOptions::on_editOvertimeLimit_textEdited(const QString &arg1)
{
    storeProgramVar(QStringLiteral("overTimeLimit"), timeStringToSecs(arg1));
}

void FormOptions::on_rbFix_toggled(bool)
{
    // The two buttons exclude each other: rbFund's toggle stores the choice either way.
}

void FormOptions::on_rbFund_toggled(bool checked)
{
    storeProgramVar(QStringLiteral("dailyMax"), checked);
}

void FormOptions::on_butRealOperation_clicked()
{
    ui->butRealOperation->setEnabled(false);
    refreshData(PageServer);
    const QString title = tr("Zálohovať databázu");
    if (!ui->butBackupDB->isEnabled()) {
        UiServices::warning(this, title, tr("Pred zmazaním testovacích dát sa odporúča vykonať zálohu databázy!"));
    } else if (UiServices::askYesNo(this, title,
                                    tr("Pred zmazaním testovacích dát sa odporúča vykonať zálohu databázy.\n"
                                       "Prajete si vykonať zálohu?"))) {
        // The deletion waits for the backup's end.
        realOperationAfterBackup = true;
        on_butBackupDB_clicked();
        return;
    }
    continueRealOperation();
}

void FormOptions::continueRealOperation()
{
    DialogRealOperation dialog(quint32(realOperationStart), this);
    if (dialog.exec() != QDialog::Accepted || dialog.mTime == 0 || int(dialog.mTime) <= realOperationStart) {
        ui->butRealOperation->setEnabled(fundsRepository != nullptr);
        return;
    }
    const qint64 start = dialog.mTime;
    qDebug() << "time:" << start;
    const QString title = tr("Zmazanie testovacích dát");
    UiServices::warning(this, title,
                        tr("Mazanie testovacích dát môže trvať niekoľko minút, pričom program Tarvo môže prestať "
                           "reagovať. Neukončujte program Tarvo počas procesu mazania testovacích dát, ale počkajte "
                           "na oznámenie o ukončení mazania!"));
    bool deleted;
    {
        WaitCursor wait;
        QCoreApplication::processEvents();
        deleted = DBHelper::deleteTestingData(quint32(start));
        if (deleted && fundsRepository) {
            if (GlobalSettings::variableSet(QStringLiteral("realOperation"), start)) {
                fundsRepository->updateAllFundsStatuses(start);
                emit sigRealOperationChanged(int(start));
                emit sigNeedRecalculate();
                refreshData(PageGlobal);
            } else {
                qWarning("FormOptions: 'realOperation' not stored in database!");
                // Said before the success box below: that box alone would announce a start never stored.
                UiServices::critical(this, title, tr("Začiatok ostrej prevádzky sa nepodarilo uložiť!"));
            }
        }
    }
    if (deleted)
        UiServices::information(this, title,
                                tr("Testovacie dáta boli zmazané, ostrá prevádzka je nastavená od %1")
                                    .arg(QLocale().toString(QDateTime::fromSecsSinceEpoch(start).date(),
                                                                    QLocale::ShortFormat)));
    else
        UiServices::critical(this, title, tr("Zmazanie testovacích dát zlyhalo!"));
    ui->butRealOperation->setEnabled(fundsRepository != nullptr);
}
