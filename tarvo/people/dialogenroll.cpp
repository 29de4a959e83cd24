#include "dialogenroll.h"
#include "ui_dialogenroll.h"

#include "currentadmin.h"
#include "enrollpeoplemodel.h"
#include "tarvohelper.h"
#include "uiservices.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QtDebug>

DialogEnroll::DialogEnroll(uint uid, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogEnroll), m_model(new EnrollPeopleModel(uid, this))
{
    ui->setupUi(this);
    ui->imgList->setWrapping(true);
    ui->colorsList->setWrapping(true);
    ui->colorsList->setDropIndicatorShown(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_model->refresh();
    setLabelTitle();
    QApplication::restoreOverrideCursor();
    ui->imgList->setModel(m_model);
    ui->butDel->setEnabled(false);
    QList<QPair<QString, QColor>> colors;
    for (const auto &entry : m_model->legend())
        colors << entry;
    ui->colorsList->setModel(TarvoHelper::createColorItemModel(colors, this));
    updateSaveButton();
}

DialogEnroll::~DialogEnroll()
{
    delete ui;
}

// Checked again at each write: an enabled control alone let a view-only administrator write.
bool DialogEnroll::writable() const
{
    return curAdmin.status >= 2;
}

void DialogEnroll::updateSaveButton()
{
    ui->butUlozitEnroll->setEnabled(writable() && m_model->notWrittenCount() > 0);
    ui->butApply->setEnabled(writable());
}

void DialogEnroll::setLabelTitle()
{
    const int n = m_model->rowCount();
    ui->labelList->setText(n < 1 ? tr("Fotky z prerušení a zapísané fotky v zozname vzorových:")
                                 : tr("Fotky z prerušení a zapísané fotky v zozname vzorových (%1):").arg(n));
}

void DialogEnroll::on_imgList_clicked(const QModelIndex &index)
{
    if (!ui->imgList->selectionModel()->hasSelection())
        return;
    ui->butDel->setEnabled(!m_model->isMarkedRemoved(index.row()));
    ui->labelSelPhoto->setPixmap(m_model->photoPixmap(index));
}

void DialogEnroll::on_butDel_clicked()
{
    const int row = ui->imgList->currentIndex().row();
    qDebug() << "DialogEnroll::on_butDel_clicked() ::: row" << row;
    if (m_model->markRemoved(row)) {
        updateSaveButton();
        ui->butUlozitEnroll->setEnabled(writable());
        setLabelTitle();
    }
    ui->butDel->setEnabled(false);
}

void DialogEnroll::saveFailed()
{
    UiServices::critical(this, windowTitle(), tr("Vzorové fotky sa nepodarilo uložiť!"));
}

void DialogEnroll::on_butApply_clicked()
{
    ui->butUlozitEnroll->setEnabled(false);
    // The wait cursor covers the save and the reload after it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool failed = writable() && !m_model->savePhotoDataToFaces();
    m_model->refresh();
    setLabelTitle();
    updateSaveButton();
    QApplication::restoreOverrideCursor();
    if (failed)
        saveFailed();
}

void DialogEnroll::on_butUlozitEnroll_clicked()
{
    ui->butUlozitEnroll->setEnabled(false);
    if (!writable()) {
        updateSaveButton();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = m_model->savePhotoDataToFaces();
    QApplication::restoreOverrideCursor();
    if (ok) {
        accept();
        return;
    }
    saveFailed();
    updateSaveButton();
}
