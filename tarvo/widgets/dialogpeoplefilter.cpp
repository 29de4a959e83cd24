/*
 * Lists the passed model through a filtering proxy and keeps the chosen row in the numbering of
 * that model. Typing narrows the proxy, a change of the current row updates selectedRow and the OK
 * button, and OK or a double click accepts.
 */
#include "dialogpeoplefilter.h"
#include "ui_dialogpeoplefilter.h"

#include "peopleproxymodel.h"
#include "processglobals.h"

#include <QtDebug>

DialogPeopleFilter::DialogPeopleFilter(QAbstractItemModel *model, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogPeopleFilter)
{
    ui->setupUi(this);
    m_proxy = new PeopleProxyModel(this);
    m_proxy->setComboModel(true);
    m_proxy->setSourceModel(model);
    model->setHeaderData(0, Qt::Horizontal, tr("Meno"));
    model->setHeaderData(7, Qt::Horizontal, tr("pamId"));
    ui->listPeople->setModel(m_proxy);
    // Of columns 1 to 24 only 7 stays visible; column 0 is not touched.
    for (int c = 1; c <= 24; ++c)
        ui->listPeople->setColumnHidden(c, c != 7);
    ui->listPeople->resizeColumnsToContents();
    connect(ui->butCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->butOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->editSearch, &QLineEdit::textEdited, m_proxy, &PeopleProxyModel::setFilterText);
    connect(ui->listPeople, &QTableView::doubleClicked, this, &QDialog::accept);
    // Must follow setModel(), which gives the view a new selection model.
    connect(ui->listPeople->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DialogPeopleFilter::setCurrentIndex);
}

DialogPeopleFilter::~DialogPeopleFilter()
{
    delete ui;
}

void DialogPeopleFilter::setCurrentIndex(const QModelIndex &index)
{
    // Proxy rows shift with the filter, so the row is mapped back before it is stored.
    selectedRow = index.isValid() ? m_proxy->mapToSource(index).row() : -1;
    ui->butOK->setEnabled(selectedRow >= 0);
    if (Tarvo::debugLevel())
        qDebug() << "DialogPeopleFilter::setCurrentIndex() row:" << selectedRow;
}
