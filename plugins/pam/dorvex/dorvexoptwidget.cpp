/*
 * Fills the options page from its generated form class.
 */
#include "dorvexoptwidget.h"

#include "ui_dorvexoptwidget.h"

DorvexOptWidget::DorvexOptWidget(QWidget *parent) : PamOptionsWidget(parent), ui(std::make_unique<Ui::DorvexOptWidget>())
{
    ui->setupUi(this);
}

// Defined here, where the Ui class is complete, as unique_ptr needs.
DorvexOptWidget::~DorvexOptWidget() = default;
