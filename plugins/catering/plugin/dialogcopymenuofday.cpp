/*
 * Lets the user pick a later day in a calendar and copies the menu of one day of a branch to it.
 * The constructor leaves the setup to init(), which asks the repository for the branch's last
 * planned day and limits the calendar by it. The copy itself runs only when the button box is
 * accepted.
 */
#include "dialogcopymenuofday.h"
#include "ui_dialogcopymenuofday.h"

#include "cateringoptions.h"
#include "orderablerepository.h"

#include <QEvent>
#include <QLocale>

DialogCopyMenuOfDay::DialogCopyMenuOfDay(uint bid, const QDate &date, const QSqlDatabase &db, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogCopyMenuOfDay), m_bid(bid), m_date(date), m_db(db)
{
    init();
}

DialogCopyMenuOfDay::~DialogCopyMenuOfDay()
{
    delete ui;
}

void DialogCopyMenuOfDay::init()
{
    m_repository = new OrderableRepository(m_db, this);
    m_repository->setAccess(CateringOptions::access(m_db));
    const QDate last = m_repository->maxDate(m_bid);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DialogCopyMenuOfDay"));
    ui->setupUi(this);
    // Days up to the branch's last planned day cannot be chosen (nor the copied day itself).
    const QDate first = last.isValid() ? qMax(last, m_date).addDays(1) : m_date.addDays(1);
    // Copying 5 May with plans up to 9 May starts the calendar at 10 May; with plans up to 3 May,
    // or none, it starts at 6 May.
    ui->calendar->setMinimumDate(first);
    ui->calendar->setSelectedDate(first);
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
    m_target = ui->calendar->selectedDate();
    // The calendar keeps its selection at or after the minimum date, so the target lies after the
    // copied day.
    m_repository->copyDay(m_date, m_target, m_bid);
}
