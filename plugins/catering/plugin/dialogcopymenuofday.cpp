#include "dialogcopymenuofday.h"
#include "ui_dialogcopymenuofday.h"

#include "cateringoptions.h"
#include "orderablerepository.h"

#include <QEvent>
#include <QLocale>

DialogCopyMenuOfDay::DialogCopyMenuOfDay(uint bid, const QDate &date, const QSqlDatabase &db, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogCopyMenuOfDay), m_bid(bid), m_date(date), m_db(db)
{
    ui->setupUi(this);
    OrderableRepository items(m_db);
    const QDate last = items.maxDate(bid);
    const QDate first = last.isValid() ? qMax(last, date).addDays(1) : date.addDays(1);
    ui->calendar->setMinimumDate(first);
    ui->calendar->setSelectedDate(first);
}

DialogCopyMenuOfDay::~DialogCopyMenuOfDay()
{
    delete ui;
}

void DialogCopyMenuOfDay::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Month and day names in the program's language.
        ui->calendar->setLocale(QLocale());
    }
    QDialog::changeEvent(event);
}

void DialogCopyMenuOfDay::on_buttonBox_accepted()
{
    OrderableRepository items(m_db);
    items.setAccess(CateringOptions::access(m_db));
    items.copyDay(m_date, ui->calendar->selectedDate(), m_bid);
}
