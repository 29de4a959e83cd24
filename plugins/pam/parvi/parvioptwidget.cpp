/*
 * Keeps the two check boxes and the inherited `options` in step: setOptions() fills the boxes, and
 * a click writes the new state back.
 */
#include "parvioptwidget.h"
#include "ui_parvioptwidget.h"

ParviOptWidget::ParviOptWidget(QWidget *parent) : PamOptionsWidget(parent), ui(new Ui::ParviOptWidget)
{
    ui->setupUi(this);
}

ParviOptWidget::~ParviOptWidget()
{
    delete ui;
}

void ParviOptWidget::setOptions(const QVariantHash &values)
{
    options = values;
    // setChecked() does not emit clicked(), so loading the options adds no keys to them.
    ui->cbVouch->setChecked(values.value(QStringLiteral("isVouchChecked")).toBool());
    ui->cbNegDiff->setChecked(values.value(QStringLiteral("isNegDiffChecked")).toBool());
}

void ParviOptWidget::on_cbVouch_clicked(bool checked)
{
    options.insert(QStringLiteral("isVouchChecked"), checked);
}

void ParviOptWidget::on_cbNegDiff_clicked(bool checked)
{
    options.insert(QStringLiteral("isNegDiffChecked"), checked);
}
