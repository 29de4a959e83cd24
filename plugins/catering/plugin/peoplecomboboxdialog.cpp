#include "peoplecomboboxdialog.h"
#include "ui_peoplecomboboxdialog.h"

#include "cateringglob.h"
#include "cateringpeople.h"

#include <QEvent>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {

// Keeps the people whose text holds every word of the filter.
class PeopleProxyModel : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void textCatcher(const QString &text)
    {
        m_text = text;
        invalidate();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        return CateringGlob::matchesAllWords(m_text, sourceModel()->index(row, 1, parent).data().toString().toLower());
    }

private:
    QString m_text;
};

} // namespace

PeopleComboboxDialog::PeopleComboboxDialog(const QSqlDatabase &db, uint bid, const QDate &monday, QWidget *parent)
    : QDialog(parent), ui(new Ui::PeopleComboboxDialog), m_people(new QStandardItemModel(this)),
      m_filter(new PeopleProxyModel(this))
{
    ui->setupUi(this);
    setWindowTitle(tr("Filter zamestnanca"));
    for (const auto &person : CateringPeople::employedInWeek(db, bid, monday))
        m_people->appendRow({new QStandardItem(QString::number(person.first)), new QStandardItem(person.second)});
    m_filter->setSourceModel(m_people);
    ui->listView->setModel(m_filter);
    ui->listView->setModelColumn(1);
    connect(this, &PeopleComboboxDialog::textchanged, static_cast<PeopleProxyModel *>(m_filter), &PeopleProxyModel::textCatcher);
    connect(ui->listView->selectionModel(), &QItemSelectionModel::selectionChanged, this, &PeopleComboboxDialog::itemSelection);
    itemSelection();
}

PeopleComboboxDialog::~PeopleComboboxDialog()
{
    delete ui;
}

void PeopleComboboxDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setWindowTitle(tr("Filter zamestnanca"));
    }
    QDialog::changeEvent(event);
}

void PeopleComboboxDialog::on_lineEdit_textChanged(const QString &arg1)
{
    emit textchanged(arg1);
    // The first person that matches is offered, so Enter takes it.
    ui->listView->setCurrentIndex(m_filter->rowCount() > 0 ? m_filter->index(0, 1) : QModelIndex());
    itemSelection();
}

void PeopleComboboxDialog::itemSelection()
{
    const bool chosen = ui->listView->currentIndex().isValid();
    ui->pushButtonOk->setEnabled(chosen);
    ui->pushButtonOk->setDefault(chosen);
    ui->pushButtonCancel->setDefault(!chosen);
}

void PeopleComboboxDialog::on_listView_activated(const QModelIndex &index)
{
    if (index.isValid())
        accept();
}

void PeopleComboboxDialog::on_pushButtonOk_clicked()
{
    if (ui->listView->currentIndex().isValid())
        accept();
}

void PeopleComboboxDialog::on_pushButtonCancel_clicked()
{
    reject();
}

int PeopleComboboxDialog::selectedUid() const
{
    const QModelIndex current = ui->listView->currentIndex();
    if (result() != QDialog::Accepted || !current.isValid())
        return -1;
    return m_filter->mapToSource(current).siblingAtColumn(0).data().toInt();
}
