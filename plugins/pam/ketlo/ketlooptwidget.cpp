/*
 * Sets up the generated form on the options page.
 */
#include "ketlooptwidget.h"

#include "ui_ketlooptwidget.h"

KetloOptWidget::KetloOptWidget(QWidget *parent) : PamOptionsWidget(parent), ui(std::make_unique<Ui::KetloOptWidget>())
{
    ui->setupUi(this);
}

// Defined here because unique_ptr needs the complete Ui type to delete it.
KetloOptWidget::~KetloOptWidget() = default;
