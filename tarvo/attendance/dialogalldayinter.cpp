/*
 * Offers the interruption types and the shifts for a whole-day interruption and keeps the choice
 * for the caller to read after accept. The options set through setOnlyRequest have to come before
 * initGUI, which fills both boxes. Choosing a type updates the fund's state and the OK button; the
 * shift is looked up only when OK is pressed.
 */
#include "dialogalldayinter.h"
#include "ui_dialogalldayinter.h"

#include "combomodelinters.h"
#include "fundsstatusmodel.h"
#include "processglobals.h"
#include "timehelpers.h"

#include <QDateTime>
#include <QDebug>
#include <QSqlRecord>
#include <QStandardItemModel>

DialogAllDayInter::DialogAllDayInter(QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogAllDayInter), m_shiftList(new QStandardItemModel(this)),
      m_inters(new ComboModelInters(false, this)), m_funds(new FundsStatusModel(this))
{
    ui->setupUi(this);
    ui->comboInterrupt->setModel(m_inters);
    connect(ui->comboInterrupt, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DialogAllDayInter::interruptSelected);
    connect(ui->editNote, &QPlainTextEdit::textChanged, this, &DialogAllDayInter::checkOKButton);
    // Measured while the note box is still shown; the dialog then gives up that height.
    const int noteHeight = ui->groupBoxNote->sizeHint().height();
    ui->groupBoxNote->setVisible(false);
    resize(width(), height() - noteHeight);
}

DialogAllDayInter::~DialogAllDayInter()
{
    delete ui;
}

void DialogAllDayInter::setNoteRequired(bool required)
{
    m_noteRequired = required;
    ui->groupBoxNote->setVisible(required);
}

void DialogAllDayInter::setNote(const QString &note)
{
    ui->editNote->setPlainText(note);
}

QString DialogAllDayInter::note() const
{
    return ui->editNote->toPlainText();
}

void DialogAllDayInter::initGUI(const QMap<QString, ShiftRecord> &shifts, bool perDayShifts, quint8 shiftCount, uint uid,
                                uint day)
{
    m_shifts = shifts;
    m_inters->setNoRequest(m_onlyRequest);
    m_shiftKeys.clear();
    m_funds->mUid = uid;
    // Month numbers read year * 100 + month, so during 2026 this is 202612, whatever day is
    // edited.
    m_funds->mMonth = uint(QDate::currentDate().year() * 100 + 12);
    // The shifts of the edited day's weekday: today's listed another weekday's shift times,
    // while the write takes the chosen number's shift of the edited day's weekday.
    const int dow = (day ? QDateTime::fromSecsSinceEpoch(day).date() : QDate::currentDate()).dayOfWeek();
    for (auto it = shifts.constBegin(); it != shifts.constEnd(); ++it) {
        const ShiftRecord &s = *it;
        if ((perDayShifts && s.dow != dow) || s.shift > shiftCount)
            continue;
        // Row i of the shift box belongs to key i of this list, so both have to be filled
        // together. The key has the form of the map's own, as "2_5" for shift 2 on weekday 5;
        // on_butOK_clicked finds the record by it.
        m_shiftKeys << QStringLiteral("%1_%2").arg(s.shift).arg(s.dow);
        // Equal flexible times mean that the shift has none. Otherwise the widest span is shown:
        // flexible 06:00 to 18:00 around fixed 08:00 to 14:00 reads 06:00 - 18:00.
        const bool flexi = s.flexi_entry != s.flexi_leave;
        const uint begin = flexi && s.flexi_entry < s.fixed_entry ? s.flexi_entry : s.fixed_entry;
        const uint end = flexi ? qMax(s.flexi_leave, s.fixed_leave) : s.fixed_leave;
        m_shiftList->appendRow(new QStandardItem(QStringLiteral("%1 (%2 - %3)  %4")
                                                     .arg(s.shift)
                                                     .arg(secsToString(begin), secsToString(end), secsToString(s.fond))));
    }
    ui->comboShift->setModel(m_shiftList);
    if (m_shiftList->rowCount())
        ui->comboShift->setCurrentIndex(0);
    ui->comboShift->setEnabled(m_shiftList->rowCount() > 1);
    m_inters->refresh();
    // Called directly as well, since the box signals only a change of its index; the type, its
    // fund and the OK button are then set for the first row too.
    if (ui->comboInterrupt->currentIndex() >= 0)
        interruptSelected(ui->comboInterrupt->currentIndex());
}

void DialogAllDayInter::interruptSelected(int index)
{
    const QSqlRecord row = m_inters->record(index);
    // A row without this field gives 0, and with 0 the OK button stays disabled.
    m_iid = row.value(QStringLiteral("iid")).toUInt();
    m_requestType = row.value(QStringLiteral("request")).toBool();
    if (Tarvo::debugLevel())
        qDebug() << "DialogAllDayInter::interruptSelected(" << index << ") mIid =" << m_iid;
    checkOKButton();
    m_funds->mIid = quint16(m_iid);
    m_funds->refresh();
    QColor colour;
    const QString text = m_funds->valueText(&colour);
    ui->label_fundStatus->setText(text);
    ui->label_fundStatus->setStyleSheet(QStringLiteral("QLabel{color: %1;}\n").arg(colour.name()));
    ui->label_fs->setEnabled(!text.isEmpty());
}

void DialogAllDayInter::checkOKButton()
{
    // A required note needs at least four characters, spaces included.
    ui->butOK->setEnabled(m_iid != 0 && (!m_noteRequired || ui->editNote->toPlainText().size() > 3));
}

void DialogAllDayInter::on_butOK_clicked()
{
    // With no shift chosen the lookup ends in a default ShiftRecord, and the dialog is accepted
    // all the same.
    const QString key = m_shiftKeys.value(ui->comboShift->currentIndex());
    m_shift = m_shifts.value(key, ShiftRecord());
    if (Tarvo::debugLevel())
        qDebug().noquote() << "mShift ="
                           << QStringLiteral("%1_%2_%3").arg(m_shift.shift).arg(m_shift.gid).arg(m_shift.dow);
    accept();
}
