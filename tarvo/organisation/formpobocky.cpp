/*
 * Fills the page from its Designer form and frees that form object.
 */
#include "formpobocky.h"
#include "ui_formpobocky.h"

FormPobocky::FormPobocky(QWidget *parent) : QWidget(parent), ui(new Ui::FormPobocky)
{
    ui->setupUi(this);
}

FormPobocky::~FormPobocky()
{
    delete ui;
}
