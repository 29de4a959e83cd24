/*
 * Passes a click on the help button on as the showSupportWindow signal, without a slot.
 */
#include "failwidget.h"
#include "ui_failwidget.h"

#include <QPushButton>

FailWidget::FailWidget(QWidget *parent) : QWidget(parent), ui(new Ui::FailWidget)
{
    ui->setupUi(this);
    connect(ui->butHelp, &QPushButton::clicked, this, &FailWidget::showSupportWindow);
}

FailWidget::~FailWidget()
{
    delete ui;
}
