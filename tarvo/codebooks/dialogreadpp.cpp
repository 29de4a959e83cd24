#include "dialogreadpp.h"
#include "ui_dialogreadpp.h"

#include "combomodelinters.h"
#include "currentadmin.h"
#include "formreadpp.h"
#include "programstate.h"
#include "readpprepo.h"
#include "timehelpers.h"
#include "uiservices.h"

#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

DialogReadPP::DialogReadPP(IReadPPRepository *repository, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogReadPP), m_repo(repository)
{
    ui->setupUi(this);
    ui->comboCondType->addItems({QObject::tr("vypočítaného prerušenia"), QObject::tr("prístupu")});
    ui->comboAcceptType->addItems({QObject::tr("fixný čas"), QObject::tr("pevná dĺžka")});
    // The interruption types with a leading "- žiadne -" row of iid 0.
    m_inters = new ComboModelInters(false, this);
    m_inters->setWithAllRow(true);
    m_inters->setAllText(tr("- žiadne -"));
    ui->comboInterrupt->setModel(m_inters);
    connect(ui->comboAcceptType, &QComboBox::currentIndexChanged, ui->stackedWidget, &QStackedWidget::setCurrentIndex);
    connect(ui->butCancel, &QPushButton::clicked, this, &QDialog::reject);
}

DialogReadPP::~DialogReadPP()
{
    delete ui;
}

void DialogReadPP::initGUI()
{
    m_inters->refresh();
    ui->comboAcceptType->setCurrentIndex(0);
    recordToGUI();
    if (rule.id != 0) {
        setWindowTitle(tr("Upraviť dodatočné spracovanie"));
        setProperty("editState", QStringLiteral("edit"));
        ui->butDel->setEnabled(ProgramState::state() == ProgramState::Normal && curAdmin.status >= 2);
    } else {
        setWindowTitle(tr("Pridať dodatočné spracovanie"));
        setProperty("editState", QStringLiteral("add"));
    }
    restrictGUI();
}

void DialogReadPP::recordToGUI()
{
    ui->editName->setText(rule.name);
    ui->cbFreeDay->setChecked(rule.freeDay);
    ui->comboCondType->setCurrentIndex(rule.condType);
    on_comboCondType_currentIndexChanged(ui->comboCondType->currentIndex());
    ui->editCondFrom->setText(secsToStringWrapped(rule.condFrom));
    ui->editCondTo->setText(secsToStringWrapped(rule.condTo));
    ui->editAcceptFrom->setText(secsToStringWrapped(rule.acceptFrom));
    ui->editAcceptTo->setText(secsToStringWrapped(rule.acceptTo));
    ui->editAcceptDuration->setText(secsToStringWrapped(rule.acceptDuration));
    ui->comboAcceptType->setCurrentIndex(rule.acceptType);
    const int row = rule.acceptInterrupt ? m_inters->rowOfIid(rule.acceptInterrupt) : 0;
    ui->comboInterrupt->setCurrentIndex(row < 0 ? 0 : row);
}

void DialogReadPP::guiToRecord()
{
    rule.name = ui->editName->text();
    rule.freeDay = ui->cbFreeDay->isChecked();
    rule.condType = quint8(ui->comboCondType->currentIndex());
    rule.condFrom = quint32(timeStringToSecs(ui->editCondFrom->text()));
    rule.condTo = quint32(timeStringToSecs(ui->editCondTo->text()));
    rule.acceptFrom = quint32(timeStringToSecs(ui->editAcceptFrom->text()));
    rule.acceptTo = quint32(timeStringToSecs(ui->editAcceptTo->text()));
    rule.acceptDuration = quint32(timeStringToSecs(ui->editAcceptDuration->text()));
    rule.acceptType = quint8(ui->comboAcceptType->currentIndex());
    const int row = ui->comboInterrupt->currentIndex();
    rule.acceptInterrupt = row >= 0 ? m_inters->record(row).value(QStringLiteral("iid")).toUInt() : 0;
}

void DialogReadPP::restrictGUI()
{
    if (curAdmin.status < 2) {
        ui->butSave->hide();
        ui->butDel->hide();
    } else if (ProgramState::state() == ProgramState::SafeMode) {
        ui->butSave->setEnabled(false);
        ui->butDel->setEnabled(false);
    }
}

void DialogReadPP::on_butSave_clicked()
{
    guiToRecord();
    if (rule.id != 0) {
        if (m_repo->updateRPP(rule))
            accept();
        else
            UiServices::warning(this, windowTitle(), tr("Dodatočné spracovanie nebolo upravené!"));
        return;
    }
    if (m_repo->addRPP(rule))
        accept();
    else
        UiServices::critical(this, windowTitle(), tr("Dodatočné spracovanie nebolo vytvorené!"));
}

void DialogReadPP::on_butDel_clicked()
{
    if (!UiServices::askYesNo(this, tr("Zmazať dodatočné spracovanie"),
                              tr("Naozaj si prajete zmazať dodatočné spracovanie?"), QMessageBox::NoButton))
        return;
    if (m_repo->deleteRPP(rule.id))
        accept();
    else
        UiServices::critical(this, windowTitle(), tr("Dodatočné spracovanie nebolo zmazané!"));
}

void DialogReadPP::on_comboCondType_currentIndexChanged(int index)
{
    ui->labelCondTypeDescription->setText(ReadPPTexts::condTypeDescription(index));
}
