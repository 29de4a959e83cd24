#include "stylesheeteditor.h"
#include "ui_stylesheeteditor.h"

#include <QApplication>
#include <QEvent>

StyleSheetEditor::StyleSheetEditor(QWidget *parent) : QDialog(parent), ui(new Ui::StyleSheetEditor)
{
    ui->setupUi(this);
    ui->styleTextEdit->setPlainText(qApp->styleSheet());
    ui->applyButton->setEnabled(false);
}

StyleSheetEditor::~StyleSheetEditor()
{
    delete ui;
}

void StyleSheetEditor::on_styleTextEdit_textChanged()
{
    ui->applyButton->setEnabled(true);
}

void StyleSheetEditor::on_applyButton_clicked()
{
    qApp->setStyleSheet(ui->styleTextEdit->toPlainText());
    ui->applyButton->setEnabled(false);
}

// The editor lives as long as the window: it follows a change of the program's language.
void StyleSheetEditor::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
