/*
 * Fills a form for one serving segment, then writes it to the database and closes. The constructor
 * loads the segment or prepares an empty form, the edit slots switch the save button while the
 * user works, and saving or deleting goes through a SegmentRepository before accept(). Segment id
 * 0 stands for a new segment throughout. The loaded record is kept as a member and saving replaces
 * only its name and times, so its id still tells an existing segment from a new one.
 */
#include "dialogaddsegment.h"
#include "ui_dialogaddsegment.h"

#include "cateringmodels.h"
#include "cateringoptions.h"
#include "segmentrepository.h"
#include "uiservices.h"

#include <QEvent>
#include <QtDebug>

DialogAddSegment::DialogAddSegment(uint segmentID, const QSqlDatabase &db, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogAddSegment), m_db(db), m_repository(new SegmentRepository(db, this)),
      m_segments(new SegmentModel(db, this))
{
    ui->setupUi(this);
    m_segments->refresh();
    // Offers the positions in the model's row order. Saving reads the choice back as row number +
    // 1, so the entries must run 1, 2, 3 without a gap.
    for (int r = 0; r < m_segments->rowCount(); ++r)
        ui->comboBox->addItem(m_segments->index(r, 3).data().toString());
    if (segmentID) {
        setProperty("editState", "edit");
        m_segment = m_repository->loadSegment(segmentID);
        ui->lineEditTitle->setText(m_segment.name);
        ui->timeEdit->setTime(m_segment.start);
        ui->timeEditStop->setTime(m_segment.stop);
        ui->comboBox->setCurrentText(QString::number(m_segment.position));
        ui->pushButtonSave->setDefault(true);
    } else {
        setProperty("editState", "add");
        // A new segment may also go last: with three segments the list holds 1 to 3, and 4 is
        // added and preselected.
        ui->comboBox->addItem(QString::number(ui->comboBox->count() + 1));
        ui->comboBox->setCurrentIndex(ui->comboBox->count() - 1);
        ui->pushButtonCancel->setDefault(true);
        ui->pushButtonSave->setEnabled(false);
        ui->pushButtonDelete->setEnabled(false);
    }
    setCodeTexts();
}

DialogAddSegment::~DialogAddSegment()
{
    delete ui;
}

void DialogAddSegment::setCodeTexts()
{
    // The mode comes from the property set in the constructor, so the title can be built again
    // after a language change.
    setWindowTitle(property("editState").toString() == QLatin1String("edit") ? tr("Úprava Segmentu") : tr("Pridanie Segmentu"));
}

void DialogAddSegment::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setCodeTexts();
    }
    QDialog::changeEvent(event);
}

void DialogAddSegment::on_lineEditTitle_textEdited(const QString &arg1)
{
    // Enter triggers the default button, so it cancels while the title is empty and saves once
    // there is one.
    ui->pushButtonSave->setEnabled(!arg1.isEmpty());
    (arg1.isEmpty() ? ui->pushButtonCancel : ui->pushButtonSave)->setDefault(true);
}

void DialogAddSegment::on_timeEditStop_userTimeChanged(const QTime &time)
{
    // Equal times pass: 11:00 to 11:00 can be saved, 11:00 to 10:59 cannot. The signal comes only
    // from the user's changes, not from setTime() in the constructor.
    ui->pushButtonSave->setEnabled(time >= ui->timeEdit->time());
}

void DialogAddSegment::on_timeEdit_userTimeChanged(const QTime &time)
{
    ui->pushButtonSave->setEnabled(ui->timeEditStop->time() >= time);
}

void DialogAddSegment::on_pushButtonSave_clicked()
{
    m_segment.name = ui->lineEditTitle->text();
    m_segment.start = ui->timeEdit->time();
    m_segment.stop = ui->timeEditStop->time();
    // Row 0 is position 1. The record still holds the old position here; the new one is passed
    // beside it.
    const uint position = uint(ui->comboBox->currentIndex() + 1);
    qDebug() << m_segment.position << position;
    // Read before saving, so the log line below tells an update from an insert whatever the call
    // does to the record.
    const bool existing = m_segment.segmentID != 0;
    m_repository->saveSegment(m_segment, position);
    qDebug() << (existing ? "updatujem" : "pridavam") << (existing ? m_segment.segmentID : 0u) << m_segment.name;
    accept();
}

void DialogAddSegment::on_pushButtonCancel_clicked()
{
    reject();
}

void DialogAddSegment::on_pushButtonDelete_clicked()
{
    if (CateringOptions::ui()->message(this, QMessageBox::Question, tr("Zmazanie Segmentu!"),
                                       tr("Naozaj chcete zmazať segment ") + m_segment.name + QStringLiteral("?"),
                                       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    // A repository of its own for this step, as the settings page's delete.
    SegmentRepository repo(m_db);
    repo.removeSegment(m_segment.segmentID);
    accept();
}
