/*
 * Lets the user pick one person from a list narrowed by typing. The typed text goes through
 * textchanged to the filter proxy, whose rows the view shows. Activating a row and pressing OK
 * both end in choose(), which keeps the person's uid; Cancel sets it to -1.
 */
#include "peoplecomboboxdialog.h"
#include "ui_peoplecomboboxdialog.h"

#include "cateringpeople.h"
#include "cateringtext.h"
#include "peoplemodel.h"

#include <QEvent>

PeopleComboboxDialog::PeopleComboboxDialog(const QSqlDatabase &db, uint adminID, uint branchID, QWidget *parent)
    : QDialog(parent), ui(new Ui::PeopleComboboxDialog), m_db(db), m_adminID(adminID), m_branchID(branchID),
      m_people(new PeopleModel(db, this)), m_filter(new PeopleProxyModel(this))
{
    ui->setupUi(this);
    setWindowTitle(tr("Filter zamestnanca"));
    CateringPeople::query(m_people, adminID, branchID);
    m_filter->setSourceModel(m_people);
    ui->listView->setModel(m_filter);
    ui->listView->setModelColumn(1);
    connect(this, &PeopleComboboxDialog::textchanged, m_filter, &PeopleProxyModel::textCatcher);
    connect(ui->listView->selectionModel(), &QItemSelectionModel::selectionChanged, this, &PeopleComboboxDialog::itemSelection);
    itemSelection();
}

PeopleComboboxDialog::~PeopleComboboxDialog()
{
    delete ui;
}

void PeopleComboboxDialog::setWeekDate(const QDate &date)
{
    m_people->setWeekDate(date);
    CateringPeople::query(m_people, m_adminID, m_branchID);
    itemSelection();
}

void PeopleComboboxDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setWindowTitle(tr("Filter zamestnanca"));
        CateringText::retranslate(m_people);
    }
    QDialog::changeEvent(event);
}

void PeopleComboboxDialog::on_lineEdit_textChanged(const QString &arg1)
{
    emit textchanged(arg1);
    // The filter is connected directly and has already run when emit returns, so the buttons
    // follow the list as it now stands.
    itemSelection();
}

void PeopleComboboxDialog::itemSelection()
{
    const bool chosen = ui->listView->currentIndex().isValid();
    ui->pushButtonOk->setEnabled(chosen);
    ui->pushButtonOk->setDefault(chosen);
    ui->pushButtonCancel->setDefault(!chosen);
}

void PeopleComboboxDialog::choose(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QModelIndex source = m_filter->mapToSource(index);
    m_chosenUid = m_people->index(source.row(), 0).data().toInt();
    // Closing the visible dialog rejects it and sets the result to Rejected, so setResult() has to
    // come afterwards for the source row to remain. Row 0 has the same value as Rejected;
    // m_chosenUid tells a choice from a cancellation.
    close();
    setResult(source.row());
}

void PeopleComboboxDialog::on_listView_activated(const QModelIndex &index)
{
    choose(index);
}

void PeopleComboboxDialog::on_pushButtonOk_clicked()
{
    choose(ui->listView->currentIndex());
}

void PeopleComboboxDialog::on_pushButtonCancel_clicked()
{
    m_chosenUid = -1;
    close();
}
