#include "dialogenroll.h"
#include "ui_dialogenroll.h"

#include "currentadmin.h"
#include "enrollpeoplemodel.h"
#include "globalsettings.h"
#include "tarvohelper.h"
#include "uiservices.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QtDebug>

bool DialogEnroll::recognitionOn()
{
    return GlobalSettings::variableGet(QStringLiteral("faceMode"), 1).toUInt() > 1;
}

DialogEnroll::DialogEnroll(uint uid, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogEnroll), m_model(new EnrollPeopleModel(uid, this)), m_recognition(recognitionOn())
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
    if (!m_recognition) {
        // Without recognition the service keeps no samples (its maintenance removes them): nothing
        // is written here.
        ui->label->setText(tr("<html><body><p><b>Rozpoznávanie tvárí je vypnuté.</b></p><p>Vzorové fotky sa nepoužívajú a "
                              "neukladajú; zapnite rozpoznávanie tvárí v nastaveniach služby.</p></body></html>"));
        ui->butDel->hide();
        ui->butApply->setEnabled(false);
    }
    updateSaveButton();
}

DialogEnroll::~DialogEnroll()
{
    delete ui;
}

bool DialogEnroll::writable() const
{
    return m_recognition && curAdmin.status >= 2;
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
    ui->butDel->setEnabled(m_recognition && !m_model->isMarkedRemoved(index.row()));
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
