#include "dialogdeparts.h"
#include "ui_dialogdeparts.h"

#include "currentadmin.h"
#include "departs.h"
#include "uiservices.h"

#include <QSqlRecord>
#include <QtDebug>

DialogDeparts::DialogDeparts(IDepartsRepository *repository, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogDeparts), m_repo(repository), m_model(new DepartsModel(0, this))
{
    ui->setupUi(this);
    ui->tableDeparts->setModel(m_model);
    refreshData();
    connect(ui->tableDeparts->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &DialogDeparts::setID);
    ui->butAdd->setEnabled(curAdmin.status >= 2);
}

DialogDeparts::~DialogDeparts()
{
    delete ui;
}

void DialogDeparts::refreshData()
{
    ui->butDel->setEnabled(false);
    m_did = 0;
    m_model->refresh();
    ui->tableDeparts->resizeColumnToContents(0);
}

void DialogDeparts::setID(const QModelIndex &index)
{
    const QSqlRecord r = m_model->record(index.row());
    m_did = index.isValid() ? r.value(QStringLiteral("did")).toUInt() : 0;
    m_name = r.value(QStringLiteral("name")).toString();
    qDebug() << "DialogDeparts::setID():" << m_did;
    ui->butDel->setEnabled(m_did != 0 && curAdmin.status >= 2);
}

void DialogDeparts::on_butAdd_clicked()
{
    const QString text = UiServices::instance()->getText(this, windowTitle(), tr("Pridať zaradenie:"), QString()).trimmed();
    if (text.isEmpty())
        return;
    const int r = m_repo->addDepart(text);
    if (r < 0)
        UiServices::critical(this, windowTitle(), tr("Nepodarilo sa vytvoriť nové zaradenie!"));
    else if (r == 0)
        UiServices::warning(this, windowTitle(), tr("Zaradenie s rovnakým názvom už existuje v databáze!"));
    else
        refreshData();
}

void DialogDeparts::on_butDel_clicked()
{
    if (!m_did)
        return;
    if (!UiServices::askYesNo(this, windowTitle(), tr("Naozaj si prajete zmazať zaradenie '%1'?").arg(m_name), QMessageBox::No))
        return;
    if (m_repo->deleteDepart(m_did))
        refreshData();
    else
        UiServices::warning(this, windowTitle(), tr("Zaradenie sa nepodarilo zmazať!"));
}

void DialogDeparts::on_tableDeparts_doubleClicked(const QModelIndex &index)
{
    // A view-only administrator renames nothing (the table takes double-clicks from anyone).
    if (!m_did || curAdmin.status < 2)
        return;
    const QString old = m_model->record(index.row()).value(QStringLiteral("name")).toString();
    const QString text = UiServices::instance()->getText(this, windowTitle(), tr("Opraviť zaradenie:"), old).trimmed();
    if (text.isEmpty())
        return;
    if (m_repo->updateDepart(m_did, text))
        refreshData();
    else
        UiServices::warning(this, windowTitle(), tr("Zaradenie sa nepodarilo opraviť!"));
}

void DialogDeparts::on_butCancel_clicked()
{
    accept();
}
