#include "dialoggroupsplan.h"
#include "ui_dialoggroupsplan.h"

#include "combomodelgroups.h"

#include <QSignalBlocker>

DialogGroupsPlan::DialogGroupsPlan(uint uid, QWidget *parent) : QDialog(parent), ui(new Ui::DialogGroupsPlan)
{
    ui->setupUi(this);
    {
        const QSignalBlocker block(ui->dateSince);
        ui->dateSince->setDate(QDate::currentDate());
    }
    m_groups = new ComboModelGroups(this);
    m_groups->setShowAll(false);
    ui->comboGroup->setModel(m_groups);
    m_groups->refresh();
    GroupsPlanRecord r;
    r.uid = uid;
    r.since = GroupsPlanRepo::monthFromDate(ui->dateSince->date());
    setGpr(r);
}

DialogGroupsPlan::~DialogGroupsPlan()
{
    delete ui;
}

void DialogGroupsPlan::setGpr(const GroupsPlanRecord &record)
{
    m_record = record;
    if (record.isComplete()) {
        setProperty("editState", QStringLiteral("edit"));
        setWindowTitle(tr("Upraviť plán"));
        ui->butOK->setEnabled(false);
        const QSignalBlocker block(ui->dateSince);
        if (record.since)
            ui->dateSince->setDate(QDate::fromString(QString::number(record.since), QStringLiteral("yyyyMM")));
        const int row = m_groups->rowOfGid(record.gid);
        if (row >= 0)
            ui->comboGroup->setCurrentIndex(row);
    } else {
        setProperty("editState", QStringLiteral("add"));
        setWindowTitle(tr("Pridať plán"));
    }
}

void DialogGroupsPlan::on_butOK_clicked()
{
    accept();
}

void DialogGroupsPlan::on_comboGroup_activated(int index)
{
    m_record.gid = m_groups->gidAt(index);
    ui->butOK->setEnabled(m_record.isComplete());
}

void DialogGroupsPlan::on_dateSince_userDateChanged(const QDate &date)
{
    m_record.since = GroupsPlanRepo::monthFromDate(date);
    ui->butOK->setEnabled(m_record.isComplete());
}
