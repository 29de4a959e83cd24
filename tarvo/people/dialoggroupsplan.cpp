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
    // The group the combo box shows is the record's group, also before it is picked: a shown
    // group that did not count left "Potvrdiť" greyed beside it.
    connect(ui->comboGroup, &QComboBox::currentIndexChanged, this, [this](int row) {
        m_record.gid = row < 0 ? 0 : m_groups->gidAt(row);
        if (property("editState").toString() == QLatin1String("add"))
            ui->butOK->setEnabled(m_record.isComplete());
    });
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
        const int row = ui->comboGroup->currentIndex();
        m_record.gid = row < 0 ? 0 : m_groups->gidAt(row);
        ui->butOK->setEnabled(m_record.isComplete());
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
