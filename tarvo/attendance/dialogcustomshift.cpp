/*
 * Edits a single shift in an embedded shift editor and returns it as a ShiftRecord numbered 255,
 * with a second dialog for the options that limit and complete it. The options are stored as
 * "hh:mm" texts under one key prefix, and both dialogs read them through option() with matching
 * defaults. loadOptions() turns them into seconds when the shift dialog opens and again after the
 * options dialog was accepted. The OK button checks the fund against the maximum, and shift() adds
 * the automatic break when the result is read.
 */
#include "dialogcustomshift.h"
#include "ui_dialogcustomshift.h"
#include "ui_dialogcustomshiftoptions.h"

#include "currentadmin.h"
#include "globalsettings.h"
#include "shiftsgroupswidget.h"
#include "timehelpers.h"
#include "uiservices.h"

#include <QApplication>
#include <QHeaderView>
#include <QTreeView>
#include <QTime>

namespace {

const QString optionPrefix = QStringLiteral("plan.customShift.options.");

// The stored option or its default text.
QString option(const QMap<QString, QVariant> &values, const char *key, const char *dflt)
{
    // The default applies only when the key is missing. A stored text that is empty or malformed
    // is returned as it is, and the callers have to cope with it.
    return values.value(optionPrefix + QLatin1String(key), QLatin1String(dflt)).toString();
}

// The table of the one shift as wide as its shown columns: none is cut or scrolled to.
void fitColumns(ShiftsGroupsWidget *editor)
{
    QTreeView *view = editor->view();
    // The frame takes room on both sides. Each shown column counts with its width or its
    // heading's, whichever is larger, so a long heading over short values is not cut.
    int width = 2 * view->frameWidth();
    for (int c = 0; c < view->header()->count(); ++c) {
        if (!view->isColumnHidden(c))
            width += qMax(view->columnWidth(c), view->header()->sectionSizeHint(c));
    }
    view->setMinimumWidth(width);
}

} // namespace

DialogCustomShift::DialogCustomShift(bool flexibleTime, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogCustomShift), m_editor(new ShiftsGroupsWidget(this))
{
    ui->setupUi(this);
    connect(ui->butZrusit, &QPushButton::clicked, this, &QDialog::reject);
    m_editor->setShifts(1);
    m_editor->setFlexibleTime(flexibleTime);
    m_editor->setBreakLimit(false);
    m_editor->setCompactMode(true);
    ui->horizLayout->insertWidget(1, m_editor);
    ui->cbFlexiTime->setChecked(flexibleTime);
    // The editor gets the options before refresh(), and its columns are measured only after it.
    loadOptions();
    m_editor->refresh();
    fitColumns(m_editor);
    // Connected last, so that signals sent while the editor is being set up do not enable the OK
    // button.
    connect(m_editor, &ShiftsGroupsWidget::dataEdited, this, &DialogCustomShift::setOkButtonEnabled);
}

DialogCustomShift::~DialogCustomShift()
{
    delete ui;
}

void DialogCustomShift::loadOptions()
{
    const QMap<QString, QVariant> values = GlobalSettings::variableGetMultiple(optionPrefix);
    // Times are held in seconds: "06:15" is 22500. The clamp has to come before the cast, as -1
    // cast to uint would become 4294967295, and such a maximum fund would let every shift through.
    m_autoBreak = uint(qMax(0, timeStringToSecs(option(values, "break", "06:00"))));
    m_autoBreakFund = uint(qMax(0, timeStringToSecs(option(values, "fond", "06:15"))));
    const uint fillBreak = uint(qMax(0, timeStringToSecs(option(values, "break2", "00:30"))));
    const uint fillFund = uint(qMax(0, timeStringToSecs(option(values, "fond2", "06:15"))));
    m_maxFundText = option(values, "fondMax", "12:00");
    // The text is kept beside the number so that the warning names the limit just as it is stored.
    m_maxFund = uint(qMax(0, timeStringToSecs(m_maxFundText)));
    m_editor->setCustomShiftOptions(fillBreak, fillFund);
    m_editor->setSingleShiftMode(values.value(optionPrefix + QStringLiteral("breakLenMode")).toBool());
}

void DialogCustomShift::setOkButtonEnabled()
{
    ui->butOK->setEnabled(true);
}

void DialogCustomShift::on_cbFlexiTime_clicked(bool checked)
{
    m_editor->setFlexibleTime(checked);
    // The minimum width is computed again for the columns as they are after the switch.
    fitColumns(m_editor);
}

void DialogCustomShift::on_butSetting_clicked()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto *options = new DialogCustomShiftOptions(this);
    QApplication::restoreOverrideCursor();
    // A cancelled options dialog stored nothing, so the values already loaded stay in use.
    if (execDialog(options) == QDialog::Accepted)
        loadOptions();
    // The options dialog is a child of this one; without this call each opening would leave
    // another one behind until this dialog is destroyed.
    options->deleteLater();
}

void DialogCustomShift::on_butOK_clicked()
{
    // A fund equal to the maximum passes: with "12:00" 43200 s is accepted, while 43260 s brings
    // the warning and leaves the dialog open.
    if (m_editor->shift(QStringLiteral("1_0")).fond <= m_maxFund) {
        accept();
        return;
    }
    UiServices::warning(this, windowTitle(), tr("Maximálna povolená hodnota denného fondu je %1 !").arg(m_maxFundText));
}

ShiftRecord DialogCustomShift::shift() const
{
    ShiftRecord s = m_editor->shift(QStringLiteral("1_0"));
    s.shift = 255;
    // The automatic break starts at the threshold itself: with the defaults a fund of 22500 s gets
    // a break_auto of 21600, while one of 22499 s keeps the value that came from the editor.
    if (s.fond >= m_autoBreakFund)
        s.break_auto = m_autoBreak;
    return s;
}

DialogCustomShiftOptions::DialogCustomShiftOptions(QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogCustomShiftOptions)
{
    ui->setupUi(this);
    connect(ui->butZrusit, &QPushButton::clicked, this, &QDialog::reject);
    const bool system = curAdmin.isSystemAdmin();
    // Other administrators can open the dialog to look at the values: the button that stores them
    // is hidden and the fields listed below are disabled.
    ui->butOK->setVisible(system);
    if (!system) {
        // The casts give the list one element type; the compiler cannot deduce it from pointers to
        // different widget classes.
        for (QWidget *w : {static_cast<QWidget *>(ui->editShortcut), static_cast<QWidget *>(ui->timeEditBreak),
                           static_cast<QWidget *>(ui->timeEditFond), static_cast<QWidget *>(ui->timeEditFondMax),
                           static_cast<QWidget *>(ui->timeEditBreak2), static_cast<QWidget *>(ui->timeEditFond2)})
            w->setEnabled(false);
    }
    const QMap<QString, QVariant> values = GlobalSettings::variableGetMultiple(optionPrefix);
    const auto fill = [&](QTimeEdit *edit, const char *key, const char *dflt) {
        const QTime t = QTime::fromString(option(values, key, dflt), m_format);
        // A stored text that does not parse as hh:mm is shown as 00:00.
        edit->setTime(t.isValid() ? t : QTime(0, 0));
    };
    fill(ui->timeEditBreak, "break", "06:00");
    fill(ui->timeEditFond, "fond", "06:15");
    fill(ui->timeEditFondMax, "fondMax", "12:00");
    fill(ui->timeEditBreak2, "break2", "00:30");
    fill(ui->timeEditFond2, "fond2", "06:15");
    ui->cbBreakLenMode->setChecked(values.value(optionPrefix + QStringLiteral("breakLenMode")).toBool());
    // Connected after the fields are filled, so loading the stored values does not count as a
    // change.
    for (QTimeEdit *edit :
         {ui->timeEditBreak, ui->timeEditFond, ui->timeEditFondMax, ui->timeEditBreak2, ui->timeEditFond2})
        connect(edit, &QTimeEdit::timeChanged, this, &DialogCustomShiftOptions::enableOKButton);
    connect(ui->cbBreakLenMode, &QCheckBox::clicked, this, &DialogCustomShiftOptions::enableOKButton);
}

DialogCustomShiftOptions::~DialogCustomShiftOptions()
{
    delete ui;
}

void DialogCustomShiftOptions::enableOKButton()
{
    ui->butOK->setEnabled(true);
}

void DialogCustomShiftOptions::on_butOK_clicked()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QMap<QString, QVariant> values;
    // The times are written in the same format that the constructor parses, under the keys that
    // loadOptions() reads. A key renamed in one place only would bring back its default.
    values.insert(optionPrefix + QStringLiteral("break"), ui->timeEditBreak->time().toString(m_format));
    values.insert(optionPrefix + QStringLiteral("fond"), ui->timeEditFond->time().toString(m_format));
    values.insert(optionPrefix + QStringLiteral("fondMax"), ui->timeEditFondMax->time().toString(m_format));
    values.insert(optionPrefix + QStringLiteral("break2"), ui->timeEditBreak2->time().toString(m_format));
    values.insert(optionPrefix + QStringLiteral("fond2"), ui->timeEditFond2->time().toString(m_format));
    values.insert(optionPrefix + QStringLiteral("breakLenMode"), ui->cbBreakLenMode->isChecked());
    const bool ok = GlobalSettings::variableSetMultiple(values);
    // Restored before the message box opens, which would otherwise show the wait cursor. After a
    // failed save the dialog stays open with the entered values.
    QApplication::restoreOverrideCursor();
    if (ok)
        accept();
    else
        UiServices::critical(this, windowTitle(), tr("Nastavenia sa nepodarilo uložiť do databázy!"));
}
