/*
 * Keeps a table of master groups in step with the repository: each successful add, rename or
 * delete is followed by a full reload. The row change signal feeds setCurrentId, which stores the
 * id and name of the current row, and the edit and delete slots work on that stored pair, not on
 * the table. When a write fails, a message is shown and the table stays as it was.
 */
#include "dialogmastergroups.h"

#include "mastergroups.h"
#include "uiservices.h"
#include "ui_dialogmastergroups.h"

#include <QTimer>

// The repository is borrowed: the destructor deletes just ui, so the repository must outlive the
// dialog.
DialogMasterGroups::DialogMasterGroups(IMasterGroupsRepository *repository, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogMasterGroups), m_repo(repository)
{
    ui->setupUi(this);
    m_model = new MasterGroupsModel(this);
    ui->table->setModel(m_model);
    // Must come after setModel, which gives the view a new selection model; a connection made
    // earlier would miss it.
    connect(ui->table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { setCurrentId(current); });
    // A zero timer puts the first load off until the event loop runs, after the constructor has
    // finished.
    QTimer::singleShot(0, this, &DialogMasterGroups::refreshData);
}

DialogMasterGroups::~DialogMasterGroups()
{
    delete ui;
}

void DialogMasterGroups::refreshData()
{
    m_model->refresh(true);
    ui->table->resizeColumnsToContents();
}

void DialogMasterGroups::setCurrentId(const QModelIndex &index)
{
    // An id of 0 means there is no group to act on, so both buttons go off.
    m_currentId = m_model->mgIdAt(index.row());
    m_currentName = m_model->nameAt(index.row());
    ui->butEdit->setEnabled(m_currentId != 0);
    ui->butDelete->setEnabled(m_currentId != 0);
}

void DialogMasterGroups::on_butAdd_clicked()
{
    const QString name = UiServices::instance()->getText(this, tr("Pridať"), tr("Názov:"), QString());
    if (name.isEmpty())
        return;
    // Checked before the write, so that the user learns the limit instead of getting a general
    // failure.
    if (IMasterGroupsRepository::nameTooLong(name)) {
        UiServices::warning(this, tr("Pridať nadradenú skupinu"), tooLongText());
        return;
    }
    // The result has three cases: below 0 is a failure, 0 means the name is already taken, and
    // above 0, say 12, is success and reloads the table.
    const int id = m_repo->addMGroup(name);
    if (id < 0)
        UiServices::critical(this, tr("Pridať nadradenú skupinu"), tr("Pri vytváraní nadradenej skupiny sa vyskytla chyba!"));
    else if (id == 0)
        UiServices::warning(this, tr("Pridať nadradenú skupinu"), tr("Nadradená skupina s rovnakým názvom už existuje!"));
    else
        refreshData();
}

void DialogMasterGroups::on_butEdit_clicked()
{
    const QString name = UiServices::instance()->getText(this, tr("Upraviť"), tr("Názov:"), m_currentName);
    if (name.isEmpty())
        return;
    if (IMasterGroupsRepository::nameTooLong(name)) {
        UiServices::warning(this, tr("Upraviť nadradenú skupinu"), tooLongText());
        return;
    }
    if (m_repo->updateMGroup(m_currentId, name))
        refreshData();
    else
        UiServices::warning(this, tr("Upraviť nadradenú skupinu"), tr("Nadradená skupina nebola upravená!"));
}

QString DialogMasterGroups::tooLongText() const
{
    return tr("Názov nadradenej skupiny môže mať najviac %1 znakov!").arg(IMasterGroupsRepository::maxNameLength);
}

void DialogMasterGroups::on_butDelete_clicked()
{
    if (!UiServices::askYesNo(this, tr("Zmazať nadradenú skupinu"),
                              tr("Naozaj si prajete zmazať nadradenú skupinu?\nTáto operácia je nevratná!"),
                              QMessageBox::NoButton))
        return;
    if (m_repo->deleteMGroup(m_currentId))
        refreshData();
    else
        UiServices::warning(this, tr("Zmazať nadradenú skupinu"), tr("Nadradená skupina nebola zmazaná!"));
}
