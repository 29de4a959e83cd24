/*
 * The options page for three interruption ids: setOptions() loads them into spin boxes, whose
 * slots, connected by name in setupUi(), write changes back.
 */
#include "tessaloptwidget.h"
#include "ui_tessaloptwidget.h"

TessalOptWidget::TessalOptWidget(QWidget *parent) : PamOptionsWidget(parent), ui(new Ui::TessalOptWidget)
{
    ui->setupUi(this);
}

TessalOptWidget::~TessalOptWidget()
{
    delete ui;
}

void TessalOptWidget::setOptions(const QVariantHash &values)
{
    // Set first, because a spin box that changes its value below writes into options at once, for
    // example after limiting it.
    options = values;
    ui->spinMD->setValue(values.value(QStringLiteral("iidMD")).toInt());
    ui->spinPU->setValue(values.value(QStringLiteral("iidUr")).toInt());
    ui->spinKar->setValue(values.value(QStringLiteral("iidKar")).toInt());
}

void TessalOptWidget::on_spinMD_valueChanged(int arg1)
{
    options.insert(QStringLiteral("iidMD"), arg1);
}

void TessalOptWidget::on_spinPU_valueChanged(int arg1)
{
    options.insert(QStringLiteral("iidUr"), arg1);
}

void TessalOptWidget::on_spinKar_valueChanged(int arg1)
{
    options.insert(QStringLiteral("iidKar"), arg1);
}
