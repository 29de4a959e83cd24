#include "peoplecomboboxdialog.h"
#include "ui_peoplecomboboxdialog.h"

#include "cateringglob.h"
#include "cateringpeople.h"

#include <QEvent>

PeopleComboboxDialog::PeopleComboboxDialog(const QSqlDatabase &db, uint bid, const QDate &monday, QWidget *parent)
    : QDialog(parent), ui(new Ui::PeopleComboboxDialog)
{
    ui->setupUi(this);
    for (const auto &person : CateringPeople::employedInWeek(db, bid, monday)) {
        auto *item = new QListWidgetItem(person.second, ui->listWidgetPeople);
        item->setData(Qt::UserRole, person.first);
    }
}

PeopleComboboxDialog::~PeopleComboboxDialog()
{
    delete ui;
}

void PeopleComboboxDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
    }
    QDialog::changeEvent(event);
}

void PeopleComboboxDialog::on_lineEditFilter_textChanged(const QString &text)
{
    QListWidgetItem *first = nullptr;
    for (int r = 0; r < ui->listWidgetPeople->count(); ++r) {
        QListWidgetItem *item = ui->listWidgetPeople->item(r);
        const bool shown = CateringGlob::matchesAllWords(text, item->text().toLower());
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
    }
    ui->listWidgetPeople->setCurrentItem(first);
}

int PeopleComboboxDialog::selectedUid() const
{
    QListWidgetItem *item = ui->listWidgetPeople->currentItem();
    if (result() != QDialog::Accepted || !item || item->isHidden())
        return -1;
    return item->data(Qt::UserRole).toInt();
}
