/*
 * Loads the export's file path and column check boxes from the settings group "planxls" and writes
 * them back on save. One table ties each settings key to its check box and default, so the
 * constructor and the save slot run over the same list and cannot drift apart.
 */
#include "dialogplanexpsetting.h"
#include "ui_dialogplanexpsetting.h"

#include "uiservices.h"

#include <QSettings>

namespace {
// The box is a pointer to a member of the form class, resolved with ui->* on a live form, so one
// constant table serves any instance of the dialog.
struct Box
{
    const char *key;
    QCheckBox *Ui::DialogPlanExpSetting::*box;
    bool dflt;
};
const Box boxes[] = {{"planxlsIsBranch", &Ui::DialogPlanExpSetting::cbBranch, false},
                     {"planxlsIsGroup", &Ui::DialogPlanExpSetting::cbGroup, true},
                     {"planxlsIsType", &Ui::DialogPlanExpSetting::cbType, false},
                     {"planxlsIsRFund", &Ui::DialogPlanExpSetting::cbRFund, true},
                     {"planxlsIsFund", &Ui::DialogPlanExpSetting::cbFund, true},
                     {"planxlsIsPlan", &Ui::DialogPlanExpSetting::cbPlan, true},
                     {"planxlsIsDiff", &Ui::DialogPlanExpSetting::cbDiff, true},
                     {"planxlsIsDepart", &Ui::DialogPlanExpSetting::cbDepart, false},
                     {"planxlsIsPhone", &Ui::DialogPlanExpSetting::cbPhone, false}};
} // namespace

DialogPlanExpSetting::DialogPlanExpSetting(QSettings *settings, const QDate &month, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogPlanExpSetting), m_settings(settings), m_month(month)
{
    ui->setupUi(this);
    m_settings->beginGroup(QStringLiteral("planxls"));
    m_path = m_settings->value(QStringLiteral("planxlsFileNamePath"), QString()).toString();
    ui->editPath->setText(m_path);
    for (const Box &b : boxes)
        (ui->*(b.box))->setChecked(m_settings->value(QLatin1String(b.key), b.dflt).toBool());
    m_settings->endGroup();
}

DialogPlanExpSetting::~DialogPlanExpSetting()
{
    delete ui;
}

void DialogPlanExpSetting::on_butSelDir_clicked()
{
    // For March 2024 the suggested name is PlanDochadzky_032024.xls. An empty answer leaves the
    // edit as it was, and saving reads the edit and not m_path, so the earlier path survives.
    m_path = QStringLiteral("PlanDochadzky_%1.xls").arg(m_month.toString(QStringLiteral("MMyyyy")));
    m_path = UiServices::instance()->getSaveFileName(this, tr("Exportovať plánovanie do súboru XLS"), m_path,
                                                      tr("XLS (*.xls);;Všetky súbory (*)"));
    if (!m_path.isEmpty())
        ui->editPath->setText(m_path);
}

void DialogPlanExpSetting::on_butSave_clicked()
{
    // The group has to be closed again on the borrowed settings object, or later keys of its owner
    // would land under planxls.
    m_settings->beginGroup(QStringLiteral("planxls"));
    m_settings->setValue(QStringLiteral("planxlsFileNamePath"), ui->editPath->text());
    for (const Box &b : boxes)
        m_settings->setValue(QLatin1String(b.key), (ui->*(b.box))->isChecked());
    m_settings->endGroup();
    accept();
}
