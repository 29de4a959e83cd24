/*
 * Shows the stored hour format on two radio buttons through setOptions() and writes "isTimeDec"
 * into the inherited `options` on each click.
 */
#include "vesslaoptwidget.h"

#include "ui_vesslaoptwidget.h"

VesslaOptWidget::VesslaOptWidget(QWidget *parent) : PamOptionsWidget(parent), ui(std::make_unique<Ui::VesslaOptWidget>())
{
    ui->setupUi(this);
}

// Stays in this file, since the unique_ptr needs the complete Ui class to delete it.
VesslaOptWidget::~VesslaOptWidget() = default;

void VesslaOptWidget::setOptions(const QVariantHash &values)
{
    options = values;
    // Showing the stored choice changes no option; only a click does.
    if (options.value(QStringLiteral("isTimeDec")).toBool())
        ui->rbTimeDec->setChecked(true);
    else
        ui->rbTimeStr->setChecked(true);
}

void VesslaOptWidget::on_rbTimeDec_clicked(bool checked)
{
    options.insert(QStringLiteral("isTimeDec"), checked);
}

void VesslaOptWidget::on_rbTimeStr_clicked(bool)
{
    options.insert(QStringLiteral("isTimeDec"), false);
}
