/*
 * Runs three small dialogs for a day: a readiness interval, a note, and the acceptance of an
 * unrecognised time slice. In the readiness dialog a typed value is parsed to seconds, and flags
 * for the fields already left decide which other field is recalculated. The other two dialogs copy
 * their editors' text into members, which the caller reads through getters.
 */
#include "smalldaydialogs.h"
#include "ui_dialogacceptunrecognized.h"
#include "ui_dialognote.h"
#include "ui_dialogreadiness.h"

#include "combomodelinters.h"
#include "timehelpers.h"

#include <QDebug>
#include <QSqlRecord>

DialogReadiness::DialogReadiness(QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogReadiness)
{
    // setupUi also connects slots such as on_editBegin_textEdited by their names, so renaming a
    // widget or a slot drops the connection without a compile error.
    ui->setupUi(this);
    ui->editBegin->setCursorPosition(0);
}

DialogReadiness::~DialogReadiness()
{
    delete ui;
}

// setText emits textChanged but not textEdited, so filling a field here starts no further
// recalculation, while a new duration text still updates the OK button.
void DialogReadiness::show(uint *member, QLineEdit *field, uint value)
{
    *member = value;
    field->setText(secsToString(value));
}

void DialogReadiness::on_editBegin_textEdited(const QString &text)
{
    qDebug().noquote() << "DialogReadiness::on_editBegin_textEdited(" << text << ")";
    begin = uint(timeStringToSecs(text));
    if (endFinished)
        show(&duration, ui->editDurat, span(begin, end));
    else if (durationFinished)
        show(&end, ui->editEnd, begin + duration);
}

void DialogReadiness::on_editEnd_textEdited(const QString &text)
{
    qDebug().noquote() << "DialogReadiness::on_editEnd_textEdited(" << text << ")";
    end = uint(timeStringToSecs(text));
    if (beginFinished)
        show(&duration, ui->editDurat, span(begin, end));
    else if (durationFinished)
        show(&begin, ui->editBegin, qint64(end) - qint64(duration) < 1 ? 0 : end - duration);
}

void DialogReadiness::on_editDurat_textEdited(const QString &text)
{
    qDebug().noquote() << "DialogReadiness::on_editDurat_textEdited(" << text << ")";
    duration = uint(timeStringToSecs(text));
    if (beginFinished)
        show(&end, ui->editEnd, begin + duration);
    // Compared as signed values because the unsigned difference would wrap: end 3600 with duration
    // 7200 gives begin 0.
    if (endFinished)
        show(&begin, ui->editBegin, qint64(end) - qint64(duration) < 1 ? 0 : end - duration);
}

void DialogReadiness::on_editBegin_editingFinished()
{
    qDebug("DialogReadiness::on_editBegin_editingFinished()");
    beginFinished = true;
    // Begin and end are not both marked finished, so a typed duration moves just one of them.
    // After 08:00 is left, typing end 16:00 gives 28800 seconds; once end is left, duration 02:00
    // moves begin to 14:00.
    endFinished = durationFinished = false;
}

void DialogReadiness::on_editEnd_editingFinished()
{
    qDebug("DialogReadiness::on_editEnd_editingFinished()");
    endFinished = true;
    beginFinished = durationFinished = false;
}

void DialogReadiness::on_editDurat_editingFinished()
{
    qDebug("DialogReadiness::on_editDurat_editingFinished()");
    durationFinished = true;
}

void DialogReadiness::on_editDurat_textChanged(const QString &)
{
    ui->butOK->setEnabled(begin != 0 || end != 0);
}

void DialogReadiness::on_butOK_clicked()
{
    // An end at or before begin falls on the next day: 22:00 to 06:00 becomes 79200 to 108000.
    if (end != 0 && end <= begin)
        end += 86400;
    accept();
}

DialogNote::DialogNote(QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogNote)
{
    ui->setupUi(this);
    ui->butOK->setDefault(true);
    connect(ui->butOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->editNote, &QPlainTextEdit::textChanged, this, &DialogNote::textEdited);
}

DialogNote::~DialogNote()
{
    delete ui;
}

void DialogNote::setNoteText(const QString &text)
{
    m_noteText = text;
    ui->editNote->setPlainText(text);
}

void DialogNote::textEdited()
{
    // Also runs from setNoteText, as setPlainText emits textChanged. The member follows the
    // typing, so the dialog's result must tell whether a changed note is to be used.
    m_noteText = ui->editNote->toPlainText();
}

DialogAcceptUnrecognized::DialogAcceptUnrecognized(QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogAcceptUnrecognized), m_inters(new ComboModelInters(false, this))
{
    ui->setupUi(this);
    m_inters->refresh();
    ui->comboInterrupt->setModel(m_inters);
    if (m_inters->rowCount())
        ui->comboInterrupt->setCurrentIndex(0);
    ui->groupBoxNote->setVisible(false);
}

DialogAcceptUnrecognized::~DialogAcceptUnrecognized()
{
    delete ui;
}

void DialogAcceptUnrecognized::setDayNote(const QString &note)
{
    m_dayNote = note;
    ui->editNote->setPlainText(note);
    ui->groupBoxNote->setVisible(true);
}

void DialogAcceptUnrecognized::on_butOK_clicked()
{
    // Results are taken over on OK; until then iid is 0 and note is empty.
    m_iid = m_inters->record(ui->comboInterrupt->currentIndex()).value(QStringLiteral("iid")).toUInt();
    m_note = ui->editAttenDataNote->toPlainText();
    m_dayNote = ui->editNote->toPlainText();
    accept();
}
