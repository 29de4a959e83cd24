/*
 * Two dialogs edit the plan grid's stored options: one for the rest-rule check, one for the shown
 * columns and the day mode. Both fill their widgets from a borrowed settings object in the
 * constructor and write on save; cancel leaves the store alone. The check dialog also keeps the
 * saved values under their full keys for its opener.
 */
#include "dialogsettingsplan.h"
#include "ui_dialogsettingsplancheck.h"
#include "ui_dialogsettingsplanview.h"

#include <QSettings>

DialogSettingsPlanCheck::DialogSettingsPlanCheck(QSettings *settings, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogSettingsPlanCheck), m_settings(settings)
{
    ui->setupUi(this);
    connect(ui->butCancel, &QPushButton::clicked, this, &QDialog::reject);
    m_settings->beginGroup(QStringLiteral("planCheckSettings"));
    ui->comboCheckMode->setCurrentIndex(m_settings->value(QStringLiteral("checkMode")).toInt());
    // Only the informative mode is offered.
    ui->comboCheckMode->removeItem(2);
    ui->spinShowDaysBefore->setValue(m_settings->value(QStringLiteral("showDaysBefore"), 7).toInt());
    ui->spinShowDaysAfter->setValue(m_settings->value(QStringLiteral("showDaysAfter"), 7).toInt());
    ui->spinRecreation->setValue(m_settings->value(QStringLiteral("recreation"), 2).toInt());
    // Called by hand because setValue emits valueChanged just when the number changes, so a stored
    // value equal to the form's own would leave the tool tip unset.
    on_spinRecreation_valueChanged(ui->spinRecreation->value());
    ui->spinMinHours->setValue(m_settings->value(QStringLiteral("minHoursPause"), 12).toInt());
    ui->comboFlexiTime->setCurrentIndex(m_settings->value(QStringLiteral("flexiTime")).toInt());
    m_settings->endGroup();
}

DialogSettingsPlanCheck::~DialogSettingsPlanCheck()
{
    delete ui;
}

void DialogSettingsPlanCheck::on_spinRecreation_valueChanged(int arg1)
{
    // The limit is what remains of seven days: 2 rest days allow 5 working days in a row. With 0
    // the text says that the check is off.
    ui->spinRecreation->setToolTip(
        arg1 ? tr("Počet dní nepretržitého odpočinku vrámci týždňa (maximálne %1 za sebov idúcich pracovných dní)")
                   .arg(7 - arg1)
             : tr("Počet dní nepretržitého odpočinku vrámci týždňa (kontrola deaktivovaná)"));
}

void DialogSettingsPlanCheck::on_butSave_clicked()
{
    // The keys carry the group themselves, so no beginGroup is used here; with one open the stored
    // path would be doubled. The same full keys are what settings() returns.
    const QString g = QStringLiteral("planCheckSettings/");
    m_values.insert(g + QStringLiteral("checkMode"), ui->comboCheckMode->currentIndex());
    m_values.insert(g + QStringLiteral("showDaysBefore"), ui->spinShowDaysBefore->value());
    m_values.insert(g + QStringLiteral("showDaysAfter"), ui->spinShowDaysAfter->value());
    m_values.insert(g + QStringLiteral("recreation"), ui->spinRecreation->value());
    m_values.insert(g + QStringLiteral("minHoursPause"), ui->spinMinHours->value());
    m_values.insert(g + QStringLiteral("flexiTime"), ui->comboFlexiTime->currentIndex());
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        m_settings->setValue(it.key(), it.value());
    accept();
}

DialogSettingsPlanView::DialogSettingsPlanView(QSettings *settings, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogSettingsPlanView), m_settings(settings)
{
    ui->setupUi(this);
    connect(ui->butCancel, &QPushButton::clicked, this, &QDialog::reject);
    m_settings->beginGroup(QStringLiteral("GUI/planViewSettings"));
    const auto state = [this](const char *key) {
        // Three-state boxes are stored as 0, 1 or 2. A missing key reads as 1, partially checked;
        // a text that is no number, or a number such as 5, reads as unchecked instead of being
        // cast to an invalid state.
        bool ok = false;
        const int v = m_settings->value(QLatin1String(key), 1).toInt(&ok);
        return ok && v >= 0 && v <= 2 ? Qt::CheckState(v) : Qt::Unchecked;
    };
    ui->cbBranch->setCheckState(state("branch"));
    ui->cbGroup->setCheckState(state("group"));
    ui->cbSections->setCheckState(state("sections"));
    ui->cbType->setChecked(m_settings->value(QStringLiteral("type"), true).toBool());
    ui->cbRefFund->setChecked(m_settings->value(QStringLiteral("rfund"), true).toBool());
    ui->cbFund->setChecked(m_settings->value(QStringLiteral("fund"), true).toBool());
    ui->cbPlan->setChecked(m_settings->value(QStringLiteral("plan"), true).toBool());
    ui->cbDiff->setChecked(m_settings->value(QStringLiteral("diff"), true).toBool());
    // Unset, the window shows the intervals: the dialog shows (and keeps) the same.
    ui->comboDays->setCurrentIndex(m_settings->value(QStringLiteral("daysMode"), 1).toInt());
    // The chart mode is not offered.
    ui->comboDays->removeItem(2);
    m_settings->endGroup();
}

DialogSettingsPlanView::~DialogSettingsPlanView()
{
    delete ui;
}

void DialogSettingsPlanView::on_butSave_clicked()
{
    m_settings->beginGroup(QStringLiteral("GUI/planViewSettings"));
    // Stored as numbers, since isChecked would lose the difference between the partial and the
    // full state.
    m_settings->setValue(QStringLiteral("branch"), int(ui->cbBranch->checkState()));
    m_settings->setValue(QStringLiteral("group"), int(ui->cbGroup->checkState()));
    m_settings->setValue(QStringLiteral("sections"), int(ui->cbSections->checkState()));
    m_settings->setValue(QStringLiteral("type"), ui->cbType->isChecked());
    m_settings->setValue(QStringLiteral("rfund"), ui->cbRefFund->isChecked());
    m_settings->setValue(QStringLiteral("fund"), ui->cbFund->isChecked());
    m_settings->setValue(QStringLiteral("plan"), ui->cbPlan->isChecked());
    m_settings->setValue(QStringLiteral("diff"), ui->cbDiff->isChecked());
    m_settings->setValue(QStringLiteral("daysMode"), ui->comboDays->currentIndex());
    m_settings->endGroup();
    accept();
}
