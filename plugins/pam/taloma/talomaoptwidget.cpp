/*
 * The options page for the file extension: setOptions() loads the hash into two buttons, and their
 * toggled slots, connected by name in setupUi(), write each change back.
 */
#include "talomaoptwidget.h"

#include "ui_talomaoptwidget.h"

TalomaOptWidget::TalomaOptWidget(QWidget *parent) : PamOptionsWidget(parent), ui(std::make_unique<Ui::TalomaOptWidget>())
{
    ui->setupUi(this);
}

TalomaOptWidget::~TalomaOptWidget() = default;

void TalomaOptWidget::setOptions(const QVariantHash &values)
{
    // Assigned before the buttons are touched, since what the slots write into options would
    // otherwise be overwritten.
    options = values;
    // Each change of a button writes itself back into the options.
    ui->rbCSV->setChecked(options.value(QStringLiteral("fileTypeCSV")).toBool());
    ui->rbTXT->setChecked(options.value(QStringLiteral("fileTypeTXT")).toBool());
}

void TalomaOptWidget::on_rbCSV_toggled(bool checked)
{
    options.insert(QStringLiteral("fileTypeCSV"), checked);
}

void TalomaOptWidget::on_rbTXT_toggled(bool checked)
{
    options.insert(QStringLiteral("fileTypeTXT"), checked);
}
