/*
 * Lets an administrator create, copy, change or delete one group and its shifts. initGUI prepares
 * models, defaults and signals, then fills the form from the stored row or with starting values;
 * collectValues turns the form back into columns, which on_butUlozit_clicked inserts or updates
 * before the shifts are saved. Tables of column and control names drive both directions. Changes
 * of settings pass through setNeedRecalculate, which marks values that differ from the defaults
 * and remembers that a save must ask for recalculation. A negative m_gid means insert instead of
 * update, and m_loadFailed blocks saving.
 */
#include "dialoggroup.h"
#include "listfit.h"

#include "currentadmin.h"
#include "dialogmastergroups.h"
#include "flowlayout.h"
#include "globalsettings.h"
#include "groupsrepository.h"
#include "mastergroups.h"
#include "mousewheelfilter.h"
#include "processglobals.h"
#include "programstate.h"
#include "regionmodel.h"
#include "shiftsgroupswidget.h"
#include "timehelpers.h"
#include "timevalidator.h"
#include "uiservices.h"
#include "ui_dialoggroup.h"

#include <QIntValidator>
#include <QStandardItemModel>
#include <QStyle>
#include <QtDebug>

namespace {

// Ties a database column to the object name of a widget in the form. The loops look the widget up
// with findChild and use it unchecked, so renaming a control means changing its entry here, and
// its class must be the one the loop asks for.
struct Pair
{
    const char *column;
    const char *control;
};

// Controls whose index, check state or text maps one to one to a column.
const Pair kCombos[] = {{"type", "comboType"}, {"shifts", "comboShifts"}, {"week", "comboWeek"},
                        {"month", "comboMonth"}, {"quarter", "comboQuarter"}, {"annulYearly", "comboYearly"},
                        {"night", "comboNight"}, {"night1", "comboNight_2"}, {"annual", "comboAnnual"},
                        {"annual_rest", "comboAnnualRest"}, {"fixedLunch", "comboFixedLunch"},
                        {"worked", "comboWorked"}, {"wta_limitAct", "comboWTA"},
                        {"disOverLessType", "comboDisOverLessType"},
                        {"disOverLessInterval", "comboDisOverLessInterval"},
                        {"disOverLessRest", "comboDisOverLessRest"}};
// A checked box is saved as 1 and a cleared one as 0; on loading, any nonzero value checks the
// box.
const Pair kChecks[] = {{"flexi", "cbFlexi"}, {"lunch2", "cbLunch2"}, {"holiday", "cbHoliday"},
                        {"wtnd", "cbNightMove"}, {"breakLimit", "cbBreakLimit"}, {"nightBreak", "cbNightBreak"},
                        {"hwFund", "cbHwFund"}, {"annulDaily", "cbDaily"}, {"refFund", "cbRefFond"},
                        {"refFundAllDay", "cbRefFondAllDay"}, {"noHolidays", "cbNoHolidays"},
                        {"autoCalc", "cbAutoCalc"}, {"HAWD", "cbHAWD"}, {"DVOW", "cbDVOW"}, {"bonus", "cbBonus"},
                        {"wta", "cbWTA"}, {"holidayBonus", "cbHolidayBonus"},
                        {"holidayIncrease", "cbHolidayIncrease"}, {"irregularTime", "cbIrregularTime"},
                        {"freeday_meal", "cbFreeDayMeal"}, {"ignoreTimeShift", "cbIgnoreTimeShift"}};
// Columns that hold a time as a number but are edited as text: GroupRow::timeText fills the edits
// and timeStringToSecs reads them back.
const Pair kTimes[] = {{"night_begin", "editNightBegin"}, {"night_end", "editNightEnd"},
                       {"bonusBegin", "editBonusBegin"}, {"bonusEnd", "editBonusEnd"},
                       {"refFundValue", "editRefFond"}, {"checkLess", "editCheckLess"},
                       {"checkGreat", "editCheckGreat"}, {"checkUnrecog", "editCheckUnrecog"},
                       {"disOverLess", "editDisOverLess"}, {"disOverGreat", "editDisOverGreat"}};
// The combo index is not the stored value here. roundingSecsToIndex and roundingIndexToSecs
// translate, so the order of the items must agree with those two helpers.
const Pair kRoundings[] = {{"round_entry", "comboRoundEntry"}, {"round_leave", "comboRoundLeave"},
                           {"round_work", "comboRoundWork"}};
// Stored in seconds, edited in minutes: 900 loads as 15 and is saved as 15 * 60 = 900. Loading
// drops the remainder, so 90 shows as 1.
const Pair kMinutes[] = {{"adjust_entry", "spinAdjustEntry"}, {"adjust_leave", "spinAdjustLeave"},
                         {"penalty", "spinPenalty"}, {"entrancePenalty", "spinEntrancePenalty"},
                         {"break2", "spinBreak2"}};

} // namespace

// Lays out the form and creates the models but loads no group; initGUI has to follow.
DialogGroup::DialogGroup(QWidget *parent) : QDialog(parent), ui(new Ui::DialogGroup)
{
    ui->setupUi(this);
    // The rows of the settings wrap at the dialog's width instead of running past it.
    for (QWidget *panel : ui->scrollAreaWidgetContents->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        for (QHBoxLayout *row : panel->findChildren<QHBoxLayout *>())
            if (row != panel->layout())
                FlowLayout::replaceBoxLayout(row);
    // So do the group's switches and its shift count above the shifts (long in Slovak).
    FlowLayout::replaceBoxLayout(ui->horizontalLayout_3);
    // The panels' titles share the width of the longest one, never less than designed: the rows
    // beside them give way, not the titles.
    QList<QLabel *> titles;
    int titleWidth = 0;
    for (QWidget *panel : ui->scrollAreaWidgetContents->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // The title is the first item of a panel's layout. A panel without a layout, with an empty
        // one or with something other than a label in first place is passed over.
        QLayoutItem *first = panel->layout() && panel->layout()->count() ? panel->layout()->itemAt(0) : nullptr;
        if (auto *title = first ? qobject_cast<QLabel *>(first->widget()) : nullptr) {
            titles << title;
            titleWidth = qMax(titleWidth, qMax(title->minimumWidth(), title->sizeHint().width()));
        }
    }
    // Needs a pass of its own, because the widest title is known only after the panels have been
    // measured.
    for (QLabel *title : qAsConst(titles))
        title->setMinimumWidth(titleWidth);
    m_shifts = new ShiftsGroupsWidget(this);
    setTabOrder(ui->comboType, m_shifts);
    ui->layoutBasic->insertWidget(2, m_shifts, 1);
    m_timeValidator = new TimeValidator(this);
    for (QLineEdit *e : {ui->editNightBegin, ui->editNightEnd, ui->editBonusBegin, ui->editBonusEnd})
        e->setValidator(m_timeValidator);
    // toggled fires on setChecked too, so the shifts widget follows code as well as clicks. It
    // stays silent when the state does not change, which is why other methods also call the
    // widget's setters directly.
    connect(ui->cbFlexi, &QCheckBox::toggled, m_shifts, &ShiftsGroupsWidget::setFlexibleTime);
    connect(ui->cbBreakLimit, &QCheckBox::toggled, m_shifts, &ShiftsGroupsWidget::setBreakLimit);
    m_daysModel = new QStandardItemModel(7, 1, this);
    // setNeedRecalculate recognises the model by this name, so a rename has to happen in both
    // places.
    m_daysModel->setObjectName(QStringLiteral("freeDaysModel"));
    ui->daysList->setModel(m_daysModel);
    m_wheelFilter = new MouseWheelFilter(this);
    m_masterGroups = new MasterGroupsModel(this);
    m_masterGroups->setEmptyRow(true);
    ui->comboParent->setModel(m_masterGroups);
    ui->editCalendarId->setValidator(new QIntValidator(0, 999999, this));
    m_regions = new RegionModel(this);
    ui->comboRegion->setModel(m_regions);
    // Has to be read before restrictGUI, which shows or hides the region controls by it.
    m_enableRegions = GlobalSettings::variableGet(QStringLiteral("enableRegions"), QVariant()).toBool();
    restrictGUI();

    // The form's minimum is 900 x 560, not 1000 x 750: at that size Save and Cancel lay beyond the
    // lower edge of a 960 x 600 screen, out of reach.
    const QSize min = minimumSize();
    // Without a parent, or with one whose class name contains "Dialog", the form opens at its
    // minimum size. Otherwise it follows the parent between that minimum and 1211 x 1000: a parent
    // of 1100 x 1200 gives 1100 x 1000, and one 800 wide gives the minimum width of 900.
    if (!parent || QString::fromLatin1(parent->metaObject()->className()).contains(QLatin1String("Dialog"))) {
        resize(min);
    } else {
        const int w = parent->width() >= 1211 ? 1211 : qMax(parent->width(), min.width());
        const int h = parent->height() < 1000 ? qMax(parent->height(), min.height()) : 1000;
        resize(w, h);
    }
    // Hidden, but still loaded and saved through kMinutes, so the column stays part of each save.
    ui->spinPenalty->hide();
    ui->label_penalty->hide();
    ui->label_penalty_suffix->hide();
}

DialogGroup::~DialogGroup()
{
    delete ui;
}

// Call it after initGUI, because fillForm enables the button again for a stored group.
void DialogGroup::disableDelete()
{
    ui->butZmazat->setEnabled(false);
}

// Applies a shift count to the shifts widget and to the switches that depend on it. Zero forces
// flexible time on and locks it, and clears and locks the break limit. Another count unlocks both
// and sets comboWorked back to its first item, so a stored value for that combo has to be loaded
// afterwards.
void DialogGroup::applyShiftCount(int count)
{
    m_shifts->setShifts(uchar(qMax(0, count)));
    if (count != 0) {
        ui->cbFlexi->setEnabled(true);
        ui->comboWorked->setCurrentIndex(0);
    } else {
        // Called directly because checking a box that is already checked emits no toggled.
        m_shifts->setFlexibleTime(true);
        ui->cbFlexi->setChecked(true);
        ui->cbFlexi->setEnabled(false);
        ui->cbBreakLimit->setChecked(false);
    }
    ui->cbBreakLimit->setEnabled(count != 0);
}

// Collects, by object name, the values that checkDefaultValue compares with. A missing entry
// converts to 0, false or an empty text, so a control left out is measured against that: cbBonus
// has no entry and is marked once it is checked.
void DialogGroup::buildDefaults()
{
    m_defaults.clear();
    m_defaults.insert(QStringLiteral("comboShifts"), 1);
    for (const char *n : {"comboType", "comboRoundEntry", "comboRoundLeave", "comboRoundWork", "comboFixedLunch",
                          "comboWeek", "comboMonth", "comboQuarter", "comboYearly", "comboNight", "comboNight_2",
                          "comboAnnual", "comboAnnualRest", "comboParent", "comboWorked", "comboWTA",
                          "comboDisOverLessType", "comboDisOverLessInterval", "comboDisOverLessRest",
                          "comboRegion", "spinAdjustEntry", "spinAdjustLeave", "spinPenalty", "spinVouchers",
                          "spinVouchers2", "spinLunch2", "spinEntrancePenalty", "spinBreak2"})
        m_defaults.insert(QLatin1String(n), 0);
    for (const char *n : {"cbFlexi", "cbBreakLimit", "cbLunch2", "cbHAWD", "cbNightMove", "cbNightBreak", "cbDaily",
                          "cbRefFond", "cbRefFondAllDay", "cbAutoCalc", "cbWTA", "cbIgnoreTimeShift"})
        m_defaults.insert(QLatin1String(n), false);
    m_defaults.insert(QStringLiteral("cbHoliday"), true);
    m_defaults.insert(QStringLiteral("editNightBegin"), QStringLiteral("22:00"));
    m_defaults.insert(QStringLiteral("editNightEnd"), QStringLiteral("06:00"));
    m_defaults.insert(QStringLiteral("editCheckUnrecog"), QStringLiteral("00:30"));
    m_defaults.insert(QStringLiteral("editBonusBegin"), QStringLiteral("14:00"));
    m_defaults.insert(QStringLiteral("editBonusEnd"), QStringLiteral("22:00"));
    for (const char *n : {"editCheckLess", "editCheckGreat", "editDisOverLess", "editDisOverGreat", "editRefFond"})
        m_defaults.insert(QLatin1String(n), QStringLiteral("00:00"));
    m_defaults.insert(QStringLiteral("editWTA"), QStringLiteral("0000:00"));
    // 96 is 32 + 64, so bits 5 and 6 are set. Bit i belongs to row i of the day list, which makes
    // the sixth and seventh days free, the same mask that initGUI uses for a new group.
    m_defaults.insert(QStringLiteral("freeDays"), 96);
    // Must equal the start time that initGUI gives a new group, or an untouched form would be
    // marked as changed.
    m_defaults.insert(QStringLiteral("timeVoucher"), QTime(4, 0, 1));
    m_defaults.insert(QStringLiteral("timeVoucher2"), QTime(12, 0, 1));
    if (m_enableRegions) {
        m_regions->refresh();
        // Replaces the 0 entered above with the row of region id 1, the id a new group gets in
        // m_rid. A negative row becomes the first one.
        m_defaults.insert(QStringLiteral("comboRegion"), qMax(0, m_regions->rowOfRid(1)));
    }
}

void DialogGroup::connectChangeSignals()
{
    // Without this guard a second initGUI would connect everything again, and each change would
    // run its slot twice.
    if (m_signalsConnected)
        return;
    m_signalsConnected = true;
    // The name affects Save alone; changing it asks for no recalculation.
    connect(ui->editName, &QLineEdit::textChanged, this, &DialogGroup::checkSaveCond);
    // activated fires when the user chooses an item, not on setCurrentIndex, so loading a group
    // leaves these combos unmarked. showEvent makes up for that for several of them.
    for (QComboBox *c : {ui->comboType, ui->comboShifts, ui->comboRoundEntry, ui->comboRoundLeave, ui->comboRoundWork,
                         ui->comboFixedLunch, ui->comboWeek, ui->comboMonth, ui->comboAnnual, ui->comboAnnualRest,
                         ui->comboWorked, ui->comboWTA, ui->comboDisOverLessType, ui->comboDisOverLessInterval,
                         ui->comboDisOverLessRest})
        connect(c, &QComboBox::activated, this, &DialogGroup::setNeedRecalculate);
    // These also report changes made by code, such as those of on_comboShifts_currentIndexChanged
    // to comboNight and comboNight_2.
    for (QComboBox *c : {ui->comboQuarter, ui->comboYearly, ui->comboNight, ui->comboNight_2, ui->comboRegion})
        connect(c, &QComboBox::currentIndexChanged, this, &DialogGroup::setNeedRecalculate);
    for (QCheckBox *c : {ui->cbFlexi, ui->cbLunch2, ui->cbBreakLimit, ui->cbHoliday, ui->cbHAWD, ui->cbHwFund,
                         ui->cbNoHolidays, ui->cbNightMove, ui->cbNightBreak, ui->cbDaily, ui->cbRefFond,
                         ui->cbRefFondAllDay, ui->cbAutoCalc, ui->cbDVOW, ui->cbBonus, ui->cbWTA, ui->cbBonusBreak1,
                         ui->cbBonusBreak2, ui->cbHolidayBonus, ui->cbHolidayIncrease, ui->cbIrregularTime,
                         ui->cbFreeDayMeal, ui->cbIgnoreTimeShift})
        connect(c, &QCheckBox::toggled, this, &DialogGroup::setNeedRecalculate);
    for (QSpinBox *s : {ui->spinAdjustEntry, ui->spinAdjustLeave, ui->spinLunch2, ui->spinBreak2, ui->spinPenalty,
                        ui->spinVouchers, ui->spinVouchers2, ui->spinEntrancePenalty})
        connect(s, &QSpinBox::valueChanged, this, &DialogGroup::setNeedRecalculate);
    for (QTimeEdit *t : {ui->timeVoucher, ui->timeVoucher2})
        connect(t, &QTimeEdit::timeChanged, this, &DialogGroup::setNeedRecalculate);
    for (QLineEdit *e : {ui->editNightBegin, ui->editNightEnd, ui->editRefFond, ui->editCheckLess, ui->editCheckGreat,
                         ui->editCheckUnrecog, ui->editDisOverLess, ui->editDisOverGreat, ui->editBonusBegin,
                         ui->editBonusEnd, ui->editWTA, ui->editCalendarId})
        connect(e, &QLineEdit::textChanged, this, &DialogGroup::setNeedRecalculate);
    connect(m_shifts, &ShiftsGroupsWidget::needRecalculate, this, &DialogGroup::setNeedRecalculate);
}

// A negative gid starts a new group, another one loads that row, and clone turns the loaded row
// into a new group. The order matters: the master groups must be there before fillForm looks up
// the parent, and the defaults before the signals are connected, because filling the form already
// sends signals that compare with them.
void DialogGroup::initGUI(int gid, bool clone)
{
    m_gid = gid;
    // Installing the same filter again moves it instead of doubling it, so initGUI can be
    // repeated.
    for (QWidget *w : QList<QWidget *>{ui->comboAnnual, ui->comboAnnualRest, ui->comboFixedLunch, ui->comboMonth,
                                       ui->comboNight, ui->comboNight_2, ui->comboParent, ui->comboRoundEntry,
                                       ui->comboRoundLeave, ui->comboRoundWork, ui->comboShifts, ui->comboType,
                                       ui->comboWeek, ui->comboQuarter, ui->comboWorked, ui->comboYearly, ui->comboWTA,
                                       ui->comboDisOverLessType, ui->comboDisOverLessInterval,
                                       ui->comboDisOverLessRest, ui->comboRegion, ui->timeVoucher, ui->spinVouchers,
                                       ui->timeVoucher2, ui->spinVouchers2, ui->spinAdjustEntry, ui->spinAdjustLeave,
                                       ui->spinEntrancePenalty, ui->spinLunch2, ui->spinBreak2, ui->spinPenalty})
        w->installEventFilter(m_wheelFilter);
    m_masterGroups->refresh(true);
    ui->comboParent->setModelColumn(1);
    buildDefaults();
    connectChangeSignals();
    m_regions->refresh();
    // fillForm finds the stored region with findText, which searches the model column set here.
    ui->comboRegion->setModelColumn(1);

    quint8 days = 96;
    if (gid >= 0) {
        QSqlRecord row;
        QString error;
        if (!GroupsRepository::load(gid, &row, &error)) {
            // Never let the form's defaults overwrite the stored group.
            m_loadFailed = true;
            ui->butUlozit->setEnabled(false);
            ui->butZmazat->setEnabled(false);
            UiServices::warning(this, windowTitle(),
                                tr("Skupinu sa nepodarilo načítať z databázy, zmeny nie je možné uložiť.\n%1")
                                    .arg(error));
            restrictGUI();
            return;
        }
        fillForm(row, clone);
        days = quint8(row.value(QStringLiteral("days")).toUInt());
    } else {
        // A group that is not stored yet cannot be deleted, and Save waits for a name.
        ui->butZmazat->setEnabled(false);
        ui->butUlozit->setEnabled(false);
        ui->timeVoucher->setTime(QTime(4, 0, 1));
        ui->timeVoucher2->setTime(QTime(12, 0, 1));
        ui->comboShifts->setCurrentIndex(1);
        // Pushes the state of the controls into the shifts widget by hand, because a control that
        // keeps its state emits nothing.
        m_shifts->setFlexibleTime(ui->cbFlexi->isChecked());
        applyShiftCount(ui->comboShifts->currentIndex());
        m_shifts->setSameDays(ui->comboType->currentIndex() == 0);
        m_shifts->setBreakLimit(ui->cbBreakLimit->isChecked());
        ui->editNightBegin->setText(QStringLiteral("22:00"));
        ui->editNightEnd->setText(QStringLiteral("06:00"));
        ui->editBonusBegin->setText(QStringLiteral("14:00"));
        ui->editBonusEnd->setText(QStringLiteral("22:00"));
        ui->editCheckUnrecog->setText(QStringLiteral("00:30"));
        for (QComboBox *c : {ui->comboParent, ui->comboType, ui->comboRoundEntry, ui->comboRoundLeave,
                             ui->comboRoundWork, ui->comboWeek, ui->comboMonth, ui->comboQuarter, ui->comboYearly,
                             ui->comboNight, ui->comboAnnual, ui->comboAnnualRest, ui->comboWorked, ui->comboWTA,
                             ui->comboDisOverLessType, ui->comboFixedLunch, ui->comboDisOverLessInterval,
                             ui->comboDisOverLessRest, ui->comboRegion})
            c->setCurrentIndex(0);
        ui->cbDaily->setChecked(false);
        m_rid = 1;
    }

    m_daysModel->clear();
    for (int i = 0; i < 7; ++i) {
        auto *item = new QStandardItem(dayOfWeekName(quint8(i + 1), false));
        item->setCheckable(true);
        item->setCheckState(days & (1u << i) ? Qt::Checked : Qt::Unchecked);
        m_daysModel->setItem(i, 0, item);
    }
    fitListToItems(ui->daysList);
    // Connected after the rows are filled, so the first fill reports no change. The unique
    // connection keeps a repeated initGUI from doubling it.
    connect(m_daysModel, &QStandardItemModel::itemChanged, this, &DialogGroup::setNeedRecalculate,
            Qt::UniqueConnection);
    m_shifts->loadFromDB();
    m_shifts->refresh();
    // A copy gives up the source's id only now, because fillForm handed that id to the shifts
    // widget and loadFromDB had to run with it. From here on the m_gid of -1 makes Save insert a
    // new group.
    if (clone) {
        m_shifts->setGroupId(0);
        m_gid = -1;
    }
    ui->comboWorked->setEnabled(true);
    // Filling the form has raised this flag through the change signals, although the user has
    // changed nothing yet.
    m_needRecalculate = false;
    ui->panel_wta->setVisible(GlobalSettings::variableGet(QStringLiteral("wta"), QVariant()).toBool());
    ui->labLumeraHRPanelTitle->setText(tr("IFS"));
    ui->labCalendarIdTitle->setText(tr("Kód organizačnej jednotky"));
    ui->editCalendarId->setToolTip(tr("Kód organizačnej jednotky pre napárovanie zamestnanca so skupinou pri importe z IFS"));
    ui->labHarmonogramTitle->show();
    ui->editHarmonogram->show();
    restrictGUI();
}

// Writes a stored row into the widgets. The sequence is part of the logic: applying the shift
// count overrules other controls, so some values go in before it and others after it.
void DialogGroup::fillForm(const QSqlRecord &row, bool clone)
{
    auto u = [&row](const char *c) { return row.value(QLatin1String(c)).toUInt(); };
    auto i = [&row](const char *c) { return row.value(QLatin1String(c)).toInt(); };
    // Kept so that a save without a usable region choice writes the stored region back.
    m_rid = u("rid");
    setWindowTitle(QStringLiteral("%1 [%2]").arg(windowTitle(), row.value(QStringLiteral("name")).toString()));
    QString name = row.value(QStringLiteral("name")).toString();
    if (clone)
        name += tr(" - kópia");
    ui->editName->setText(name);

    ui->comboParent->setCurrentIndex(m_masterGroups->rowOfMgId(row.value(QStringLiteral("parent")).toUInt()));
    // comboWorked is left out because applyShiftCount below can reset it. It and the other combos
    // skipped here are filled further down.
    for (const Pair &p : kCombos)
        if (qstrcmp(p.control, "comboWorked") && !QByteArray(p.control).startsWith("comboDisOverLess")
            && qstrcmp(p.control, "comboWTA"))
            findChild<QComboBox *>(QLatin1String(p.control))->setCurrentIndex(i(p.column));
    ui->cbFlexi->setChecked(u("flexi"));
    for (const Pair &p : kRoundings)
        findChild<QComboBox *>(QLatin1String(p.control))->setCurrentIndex(roundingSecsToIndex(i(p.column)));
    for (const Pair &p : kMinutes)
        findChild<QSpinBox *>(QLatin1String(p.control))->setValue(i(p.column) / 60);
    ui->cbLunch2->setChecked(u("lunch2"));
    // Whole hours: 14400 seconds show as 4, and a part of an hour is dropped.
    ui->spinLunch2->setValue(int(u("lunch2_val") / 3600));
    ui->cbBreakLimit->setChecked(u("breakLimit"));
    // Counts from midnight: 14401 seconds give 04:00:01, and collectValues divides the
    // milliseconds of the day by 1000 to get 14401 back.
    ui->timeVoucher->setTime(QTime(0, 0).addSecs(int(u("voucher_val"))));
    ui->spinVouchers->setValue(i("vouchers"));
    ui->timeVoucher2->setTime(QTime(0, 0).addSecs(int(u("voucher2_val"))));
    ui->spinVouchers2->setValue(i("vouchers2"));
    ui->cbHoliday->setChecked(u("holiday"));
    ui->cbHAWD->setChecked(u("HAWD"));

    m_shifts->setFlexibleTime(u("flexi"));
    applyShiftCount(i("shifts"));
    m_shifts->setSameDays(i("type") == 0);
    m_shifts->setBreakLimit(u("breakLimit"));
    m_shifts->setGroupId(uint(m_gid));

    // Has to follow applyShiftCount, which sets this combo to 0 for a group with shifts.
    ui->comboWorked->setCurrentIndex(i("worked"));
    for (const Pair &p : kTimes)
        findChild<QLineEdit *>(QLatin1String(p.control))->setText(GroupRow::timeText(row.value(QLatin1String(p.column)).toLongLong()));
    // Flexible time, the break limit, the second lunch and the holiday switches were set before
    // the shift count, which may have overruled them (no shifts: flexible, no break limit).
    for (const Pair &p : kChecks) {
        static const QByteArrayList before{"flexi", "lunch2", "breakLimit", "holiday", "HAWD"};
        if (!before.contains(QByteArray(p.column)))
            findChild<QCheckBox *>(QLatin1String(p.control))->setChecked(u(p.column));
    }
    // toggled comes only on a change, so for a group without the fund, whose box was clear
    // already, these have to be switched here.
    ui->editRefFond->setEnabled(u("refFund"));
    ui->cbRefFondAllDay->setEnabled(u("refFund"));
    ui->editWTA->setText(GroupRow::wtaLimitText(row.value(QStringLiteral("wta_limit")).toLongLong()));
    ui->comboWTA->setCurrentIndex(i("wta_limitAct"));
    ui->comboDisOverLessType->setCurrentIndex(i("disOverLessType"));
    ui->comboDisOverLessInterval->setCurrentIndex(i("disOverLessInterval"));
    ui->comboDisOverLessRest->setCurrentIndex(i("disOverLessRest"));
    // A NULL column shows as an empty field, not as 0.
    const QVariant cal = row.value(QStringLiteral("calendarID"));
    ui->editCalendarId->setText(cal.isNull() ? QString() : QString::number(cal.toUInt()));
    ui->editHarmonogram->setText(row.value(QStringLiteral("harmonogram")).toString());
    // Called by hand, since no signal comes when the stored count equals the index already shown.
    // Without shifts it also replaces the night, penalty and check values loaded above with the
    // fixed ones for such a group.
    on_comboShifts_currentIndexChanged(ui->comboShifts->currentIndex());
    // Bit 0 belongs to the first box and bit 1 to the second: 3 checks both, 2 the second alone.
    // collectValues adds 1 and 2 in the same way.
    const uint bonusBreak = u("bonusBreak");
    ui->cbBonusBreak1->setChecked(bonusBreak & 1);
    ui->cbBonusBreak2->setChecked(bonusBreak & 2);
    // An unknown name gives -1 and leaves the combo without a selection; m_rid still holds the
    // stored region.
    ui->comboRegion->setCurrentIndex(ui->comboRegion->findText(row.value(QStringLiteral("region")).toString()));
    ui->butZmazat->setEnabled(!clone);
}

// Passes the check states in row order, the order in which initGUI spreads the mask over the rows.
// A row without an item counts as unchecked.
quint8 DialogGroup::freeDays() const
{
    QList<bool> checked;
    for (int r = 0; r < m_daysModel->rowCount(); ++r)
        checked << (m_daysModel->item(r) && m_daysModel->item(r)->checkState() == Qt::Checked);
    return GroupRow::daysMask(checked);
}

// Reverses fillForm. It starts from GroupRow::newGroup(), so a column of that map without a
// control here keeps the map's value. Hidden and disabled controls are read like the others.
QVariantMap DialogGroup::collectValues() const
{
    QVariantMap v = GroupRow::newGroup();
    v[QStringLiteral("name")] = ui->editName->text();
    // A combo box without a selection has index -1 and is saved as 0.
    for (const Pair &p : kCombos)
        v[QLatin1String(p.column)] = qMax(0, findChild<QComboBox *>(QLatin1String(p.control))->currentIndex());
    for (const Pair &p : kChecks)
        v[QLatin1String(p.column)] = findChild<QCheckBox *>(QLatin1String(p.control))->isChecked() ? 1 : 0;
    for (const Pair &p : kTimes)
        v[QLatin1String(p.column)] = timeStringToSecs(findChild<QLineEdit *>(QLatin1String(p.control))->text());
    for (const Pair &p : kRoundings)
        v[QLatin1String(p.column)] =
            roundingIndexToSecs(findChild<QComboBox *>(QLatin1String(p.control))->currentIndex());
    for (const Pair &p : kMinutes)
        v[QLatin1String(p.column)] = findChild<QSpinBox *>(QLatin1String(p.control))->value() * 60;
    v[QStringLiteral("lunch2_val")] = ui->spinLunch2->value() * 3600;
    v[QStringLiteral("voucher_val")] = ui->timeVoucher->time().isValid() ? ui->timeVoucher->time().msecsSinceStartOfDay() / 1000 : 0;
    v[QStringLiteral("voucher2_val")] = ui->timeVoucher2->time().isValid() ? ui->timeVoucher2->time().msecsSinceStartOfDay() / 1000 : 0;
    v[QStringLiteral("vouchers")] = ui->spinVouchers->value();
    v[QStringLiteral("vouchers2")] = ui->spinVouchers2->value();
    v[QStringLiteral("wta_limit")] = timeStringToSecs(ui->editWTA->text());
    const uint parent = m_masterGroups->mgIdAt(ui->comboParent->currentIndex());
    // An id of 0 means that no parent is chosen and becomes a null value instead of the number 0.
    v[QStringLiteral("parent")] = parent ? QVariant(parent) : QVariant(QMetaType::fromType<uint>());
    v[QStringLiteral("days")] = freeDays();
    v[QStringLiteral("bonusBreak")] = (ui->cbBonusBreak1->isChecked() ? 1 : 0) + (ui->cbBonusBreak2->isChecked() ? 2 : 0);
    v[QStringLiteral("calendarID")] = GroupRow::calendarId(ui->editCalendarId->text());
    v[QStringLiteral("harmonogram")] = ui->editHarmonogram->text().trimmed();
    // With regions disabled the group keeps the region it was loaded with. A chosen id of 0 falls
    // back on it too.
    v[QStringLiteral("rid")] = m_enableRegions ? m_regions->ridAt(ui->comboRegion->currentIndex()) : m_rid;
    if (!v[QStringLiteral("rid")].toUInt())
        v[QStringLiteral("rid")] = m_rid;
    return v;
}

// Saves the group first and its shifts second, since the shifts of a new group need the id that
// the insert returns. A negative changed means failure; the dialog then stays open with the input
// intact, and a new group keeps its negative m_gid, so another try inserts again.
void DialogGroup::on_butUlozit_clicked()
{
    if (m_loadFailed)
        return;
    const QVariantMap values = collectValues();
    QString error;
    int changed = 0;
    if (m_gid < 0) {
        const int gid = GroupsRepository::insert(values, curAdmin.aid, &error);
        if (gid > 0) {
            m_gid = gid;
            m_shifts->setGroupId(uint(gid));
            changed = 1;
        } else {
            changed = -1;
        }
    } else {
        changed = GroupsRepository::update(m_gid, values, curAdmin.aid, &error);
    }
    if (changed < 0) {
        UiServices::critical(this, windowTitle(), tr("Nepodarilo sa zapísať údaje do databázy!\n%1").arg(error));
        return;
    }
    const bool shiftsChanged = m_shifts->saveToDB();
    // Saved shifts count too: a change of the shifts alone asks for the group's recalculation,
    // where the group's unchanged row would have left its people calculated by the old shifts.
    m_dataSaved = changed > 0 || shiftsChanged;
    // A new group has its id in m_gid by now, so the signal names the stored group.
    if (m_needRecalculate && m_dataSaved)
        emit changeLastCalc(LastCalcGroup, uint(m_gid));
    accept();
}

// Deletes a stored group to which nobody is assigned, after a confirmation whose default answer is
// No. Success closes the dialog with accept, just as saving does, but does not set m_dataSaved; a
// failed removal leaves the dialog open.
void DialogGroup::on_butZmazat_clicked()
{
    if (m_gid <= 0)
        return;
    const int people = GroupsRepository::countPeople(m_gid);
    // A negative count is treated as unknown, so nothing is deleted.
    if (people < 0)
        return;
    if (people > 0) {
        UiServices::warning(this, tr("Zmazanie skupiny"),
                            tr("Nieje možné zmazať skupinu ku ktorej sú priradení zamestnanci (%1)!").arg(people));
        return;
    }
    if (UiServices::instance()->message(this, QMessageBox::Warning, tr("Zmazanie skupiny"),
                                        tr("Naozaj si prajete zmazať skupinu?\nTáto operácia je nevratná!"),
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    QString error;
    if (!GroupsRepository::remove(m_gid, &error)) {
        UiServices::warning(this, tr("Zmazanie skupiny"),
                            tr("Pri mazaní skupiny sa vyskytla chyba!\nPravdepodobne bola skupina použitá pre výpočet "
                               "dochádzky."));
        return;
    }
    accept();
}

void DialogGroup::on_butMasterGroup_clicked()
{
    MasterGroupsRepo repo;
    repo.debug = (Tarvo::debugLevel() & 0xff) != 0;
    auto *dlg = new DialogMasterGroups(&repo, this);
    dlg->setProperty("editState", QStringLiteral("edit"));
    dlg->setModal(true);
    dlg->exec();
    dlg->deleteLater();
}

// Runs in the constructor and again whenever initGUI ends, even after a failed load. A status
// below 2 or a lack of permission 8 gives a read-only view: Save and Delete disappear, the panels
// are disabled and the cancel button is relabelled as a close button. Buttons hidden here are not
// shown again by the methods that enable them.
void DialogGroup::restrictGUI()
{
    if (ProgramState::state() == ProgramState::SafeMode)
        ui->butZmazat->hide();
    if (curAdmin.status < 2 || !curAdmin.hasAdminPerm(8)) {
        ui->butUlozit->hide();
        ui->butZmazat->hide();
        setProperty("editState", QString());
        ui->basePanel->setEnabled(false);
        ui->scrollAreaWidgetContents->setEnabled(false);
        ui->butZrusit->setText(tr("Zatvoriť"));
    }
    ui->labRegion->setVisible(m_enableRegions);
    ui->comboRegion->setVisible(m_enableRegions);
}

void DialogGroup::checkSaveCond()
{
    // A name made of spaces alone does not count, and after a failed load Save stays off whatever
    // is typed.
    ui->butUlozit->setEnabled(!m_loadFailed && !ui->editName->text().trimmed().isEmpty());
}

// Common slot of the change signals. sender() tells which control changed and is null on a direct
// call, in which case nothing is marked. The free days model is not a widget, so its label is
// marked in its place.
void DialogGroup::setNeedRecalculate()
{
    m_needRecalculate = true;
    QObject *s = sender();
    if (Tarvo::debugLevel() >= 2 && s)
        qDebug().noquote() << "DialogGroup::setNeedRecalculate() - sender:" << s->metaObject()->className()
                           << s->objectName();
    QWidget *mark = nullptr;
    if (s && s->objectName() == QLatin1String("freeDaysModel"))
        mark = ui->labFreeDays;
    else
        mark = qobject_cast<QWidget *>(s);
    if (mark)
        checkDefaultValue(mark);
    checkSaveCond();
}

// Compares a widget with its entry in m_defaults and records the result in the valueChanged
// property. For comboShifts, whose default is 1, index 2 sets the property and going back to 1
// clears it. Class names are compared exactly, so a subclass of a supported widget ends in the
// warning branch.
void DialogGroup::checkDefaultValue(QWidget *widget)
{
    if (!widget)
        return;
    const QString cls = QString::fromLatin1(widget->metaObject()->className());
    if (Tarvo::debugLevel() > 2)
        qDebug().noquote() << "DialogGroup::checkDefaultValue()" << cls << widget->objectName();
    const QVariant def = m_defaults.value(widget->objectName());
    bool changed = false;
    if (cls == QLatin1String("QComboBox")) {
        changed = static_cast<QComboBox *>(widget)->currentIndex() != def.toInt();
    } else if (cls == QLatin1String("QSpinBox")) {
        changed = static_cast<QSpinBox *>(widget)->value() != def.toInt();
    } else if (cls == QLatin1String("QCheckBox")) {
        changed = static_cast<QCheckBox *>(widget)->isChecked() != def.toBool();
    } else if (cls == QLatin1String("QLineEdit")) {
        changed = static_cast<QLineEdit *>(widget)->text() != def.toString();
    } else if (cls == QLatin1String("QLabel")) {
        if (widget != ui->labFreeDays)
            return;
        changed = freeDays() != m_defaults.value(QStringLiteral("freeDays")).toUInt();
    } else if (cls == QLatin1String("QTimeEdit")) {
        QTime t = static_cast<QTimeEdit *>(widget)->time();
        QTime d = def.toTime();
        // An invalid time counts as midnight on both sides, so a missing default equals 00:00.
        if (!t.isValid())
            t = QTime(0, 0);
        if (!d.isValid())
            d = QTime(0, 0);
        changed = t != d;
    } else {
        qWarning().noquote() << "DialogGroup::checkDefaultValue() - Unsupported class:" << cls;
        return;
    }
    widget->setProperty("valueChanged", changed);
    // The style sheet reads a dynamic property again only when the widget is polished again.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

// Marks combos whose index was set by code during loading, which activated did not report.
// comboParent is not connected to setNeedRecalculate, so its mark comes from here.
void DialogGroup::fixComboBackground()
{
    for (QComboBox *c : {ui->comboAnnual, ui->comboAnnualRest, ui->comboFixedLunch, ui->comboMonth, ui->comboNight,
                         ui->comboParent, ui->comboRoundEntry, ui->comboRoundLeave, ui->comboRoundWork,
                         ui->comboShifts, ui->comboType, ui->comboWeek})
        checkDefaultValue(c);
}

void DialogGroup::showEvent(QShowEvent *event)
{
    fixComboBackground();
    QDialog::showEvent(event);
}

// Reacts to the user's choice alone; fillForm and initGUI call setSameDays themselves.
void DialogGroup::on_comboType_activated(int index)
{
    m_shifts->setSameDays(index == 0);
    m_shifts->refresh();
}

// Handles the user's choice; on loading, fillForm calls applyShiftCount itself. The controls tied
// to the index are left to the currentIndexChanged slot.
void DialogGroup::on_comboShifts_activated(int index)
{
    applyShiftCount(index);
    m_shifts->refresh();
}

// Without shifts these settings get fixed values and are locked. Going back to a count above 0
// unlocks them but does not restore what they held: after 2, 0 and 2 again, editCheckUnrecog still
// shows 00:00.
void DialogGroup::on_comboShifts_currentIndexChanged(int index)
{
    if (index <= 0) {
        ui->comboNight->setCurrentIndex(2);
        ui->comboNight_2->setCurrentIndex(0);
        ui->spinEntrancePenalty->setValue(0);
        ui->cbDaily->setChecked(false);
        ui->editCheckLess->setText(QStringLiteral("00:00"));
        ui->editCheckUnrecog->setText(QStringLiteral("00:00"));
    }
    for (QWidget *w : QList<QWidget *>{ui->comboNight, ui->spinEntrancePenalty, ui->cbDaily, ui->editCheckLess,
                                       ui->editCheckUnrecog})
        w->setEnabled(index > 0);
}

// Switches the controls that depend on this box. Their values stay in place and are still saved
// while they are disabled.
void DialogGroup::on_cbRefFond_toggled(bool checked)
{
    ui->editRefFond->setEnabled(checked);
    ui->cbRefFondAllDay->setEnabled(checked);
    ui->cbHolidayIncrease->setEnabled(checked);
}

// The two boxes exclude each other: checking cbHAWD clears and locks cbHoliday, and clearing it
// unlocks cbHoliday without checking it again. fillForm sets cbHAWD second, so a row with both set
// ends with cbHoliday off.
void DialogGroup::on_cbHAWD_toggled(bool checked)
{
    if (checked)
        ui->cbHoliday->setChecked(false);
    ui->cbHoliday->setEnabled(!checked);
}

void DialogGroup::on_cbBonus_toggled(bool checked)
{
    for (QWidget *w : QList<QWidget *>{ui->editBonusBegin, ui->editBonusEnd, ui->cbBonusBreak1, ui->cbBonusBreak2})
        w->setEnabled(checked);
}

// Clearing the box locks both fields but does not reset them to 0.
void DialogGroup::on_cbLunch2_toggled(bool checked)
{
    ui->spinLunch2->setEnabled(checked);
    ui->spinBreak2->setEnabled(checked);
}

// The details show for index 1 alone. While hidden they keep their values, and collectValues saves
// them.
void DialogGroup::on_comboDisOverLessType_currentIndexChanged(int index)
{
    ui->widgetDisOverLess->setVisible(index == 1);
}

// Index 1 is the choice that uses the rest setting; other choices hide it together with its label.
void DialogGroup::on_comboDisOverLessInterval_currentIndexChanged(int index)
{
    ui->labelDisOverLessRest->setVisible(index == 1);
    ui->comboDisOverLessRest->setVisible(index == 1);
}
