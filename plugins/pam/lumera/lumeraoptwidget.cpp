/*
 * Shows the two export options and records only what the user changes: the activated and clicked
 * slots fire on user action and not when setOptions() sets the controls, so loading a missing key
 * as 0 or unchecked adds nothing to the options.
 */
#include "lumeraoptwidget.h"
#include "ui_lumeraoptwidget.h"

LumeraOptWidget::LumeraOptWidget(QWidget *parent) : PamOptionsWidget(parent), ui(new Ui::LumeraOptWidget)
{
    ui->setupUi(this);
}

LumeraOptWidget::~LumeraOptWidget()
{
    delete ui;
}

void LumeraOptWidget::setOptions(const QVariantHash &values)
{
    options = values;
    ui->comboClosureType->setCurrentIndex(values.value(QStringLiteral("closType")).toInt());
    ui->cbCancelledOvertime->setChecked(values.value(QStringLiteral("cancelledOvertime")).toBool());
}

void LumeraOptWidget::on_comboClosureType_activated(int index)
{
    options.insert(QStringLiteral("closType"), index);
}

void LumeraOptWidget::on_cbCancelledOvertime_clicked(bool checked)
{
    options.insert(QStringLiteral("cancelledOvertime"), checked);
}
