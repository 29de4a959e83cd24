/*
 * Edits one branch in a dialog: setBranch copies a record into the form and loads the section
 * grid, and on_butSave_clicked copies the form back into m_branch and accepts. The caller then
 * reads the record together with the grid's additions and deletions. Working hours travel as hour
 * * 100 + minute in the record and as text in fourteen line edits found by name, with 0 standing
 * for no hour. User edits lead to checkSave, which ties Save to the length of the name.
 */
#include "dialogbranch.h"

#include "mastergroups.h"
#include "sectionsattributes.h"
#include "timevalidator.h"
#include "ui_dialogbranch.h"

#include <QIntValidator>
#include <QTime>

DialogBranch::DialogBranch(QWidget *parent) : QDialog(parent), ui(new Ui::DialogBranch)
{
    ui->setupUi(this);
    setProperty("editState", QStringLiteral("add"));
    setWindowTitle(tr("Pridať stredisko"));
    m_validator = new TimeValidator(this);
    for (int d = 1; d <= 7; ++d)
        for (int e = 0; e < 2; ++e) {
            // One validator serves all fourteen edits. setValidator does not take ownership, so
            // setDayClosed can detach it from a closed day and attach it again later.
            edit(d, e)->setValidator(m_validator);
            connect(edit(d, e), &QLineEdit::textEdited, this, &DialogBranch::checkSave);
        }
    ui->editID->setValidator(new QIntValidator(this));
    ui->butDelete->hide();
    connect(ui->editAddress, &QPlainTextEdit::textChanged, this, &DialogBranch::checkSave);
    connect(ui->editNote, &QPlainTextEdit::textChanged, this, &DialogBranch::checkSave);
    connect(ui->editID, &QLineEdit::textEdited, this, &DialogBranch::checkSave);
    connect(ui->comboMasterGroup, &QComboBox::currentIndexChanged, this, &DialogBranch::checkSave);
    // clicked reports the user's clicks but not setChecked, so loading a record does not pass
    // through here. The hint text hangs on toggled instead, because it has to follow both.
    connect(ui->cbOnlyRequest, &QCheckBox::clicked, this, &DialogBranch::checkSave);
    m_grid = new SectionsAttributesModel(this);
    ui->tableSecAttr->setModel(m_grid);
    connect(m_grid, &SectionsAttributesModel::dataChanged, this, &DialogBranch::checkSave);
    m_masterGroups = new MasterGroupsModel(this);
    m_masterGroups->setEmptyRow(true);
    ui->comboMasterGroup->setModel(m_masterGroups);
    m_masterGroups->refresh(true);
    ui->comboMasterGroup->setModelColumn(1);
    ui->comboMasterGroup->setCurrentIndex(0);
}

DialogBranch::~DialogBranch()
{
    delete ui;
}

// Builds the object name from the day, 1 to 7, and the end, 0 for begin and 1 for end: edit(3, 1)
// finds editWh3e. Callers use the result unchecked, so the form must keep these names.
QLineEdit *DialogBranch::edit(int day, int end) const
{
    return findChild<QLineEdit *>(QStringLiteral("editWh%1%2").arg(day).arg(end ? QLatin1Char('e') : QLatin1Char('b')));
}

// Pads to four digits before parsing, so 730 becomes "0730" and then "07:30", and 0 becomes
// "00:00". 2400 is no time of day and gives an empty string.
QString DialogBranch::workingHourText(uint value)
{
    const QString digits = QString::number(value).rightJustified(4, QLatin1Char('0'));
    const QTime t = QTime::fromString(digits, QStringLiteral("hhmm"));
    return digits.size() == 4 && t.isValid() ? t.toString(QStringLiteral("hh:mm")) : QString();
}

QStringList DialogBranch::basToAdd() const
{
    return m_grid->basToAdd();
}

QStringList DialogBranch::basToDelete() const
{
    return m_grid->basToDelete();
}

void DialogBranch::setDayClosed(QLineEdit *begin, QLineEdit *end, bool closed)
{
    for (QLineEdit *e : {begin, end}) {
        e->setEnabled(!closed);
        // The mask has to go before the dashes are set, because "99:99" accepts digits alone.
        // Reopening a day starts it at 00:00; its former hours do not come back.
        e->setInputMask(closed ? QString() : QStringLiteral("99:99"));
        e->setValidator(closed ? nullptr : m_validator);
        e->setText(closed ? QStringLiteral("--:--") : QStringLiteral("00:00"));
    }
}

void DialogBranch::dayClicked(int day, bool checked)
{
    setDayClosed(edit(day, 0), edit(day, 1), checked);
    checkSave();
}

void DialogBranch::on_cbWh1_clicked(bool checked) { dayClicked(1, checked); }
void DialogBranch::on_cbWh2_clicked(bool checked) { dayClicked(2, checked); }
void DialogBranch::on_cbWh3_clicked(bool checked) { dayClicked(3, checked); }
void DialogBranch::on_cbWh4_clicked(bool checked) { dayClicked(4, checked); }
void DialogBranch::on_cbWh5_clicked(bool checked) { dayClicked(5, checked); }
void DialogBranch::on_cbWh6_clicked(bool checked) { dayClicked(6, checked); }
void DialogBranch::on_cbWh7_clicked(bool checked) { dayClicked(7, checked); }

void DialogBranch::setBranch(BranchRecord branch)
{
    // Compares with the record, not with the form, so setting an equal record again leaves unsaved
    // edits in place.
    if (branch == m_branch)
        return;
    ui->editName->setText(branch.name);
    ui->editAddress->setPlainText(branch.address);
    ui->editNote->setPlainText(branch.note);
    ui->editID->setText(branch.number ? QString::number(branch.number) : QString());
    if (branch.bid) {
        setProperty("editState", QStringLiteral("edit"));
        setWindowTitle(tr("Upraviť stredisko '%1'").arg(branch.name));
        for (int d = 1; d <= 7; ++d) {
            auto *box = findChild<QCheckBox *>(QStringLiteral("cbWh%1").arg(d));
            // A day counts as closed when both hours are 0. With 0 and 1200 it is open, and its
            // begin keeps the 00:00 from setDayClosed, since the loop below writes nonzero hours
            // alone.
            box->setChecked(!branch.hour(d, 0) && !branch.hour(d, 1));
            setDayClosed(edit(d, 0), edit(d, 1), box->isChecked());
        }
        ui->comboMasterGroup->setCurrentIndex(m_masterGroups->rowOfMgId(branch.mgid));
        ui->cbOnlyRequest->setChecked(branch.onlyRequest);
    }
    for (int d = 1; d <= 7; ++d)
        for (int e = 0; e < 2; ++e)
            if (branch.hour(d, e))
                edit(d, e)->setText(workingHourText(branch.hour(d, e)));
    m_branch = branch;
    m_grid->setBranchId(branch.bid);
    m_grid->refresh();
    if (m_grid->rowCount() == 0)
        ui->tableSecAttr->setToolTip(tr("Stredisko nemá priradené sekcie.\nPred konfiguráciou sekcií a atributov je "
                                        "potrebné priradiť k stredisku požadované sekcie na záložke 'Priradené sekcie'"));
    else
        ui->tableSecAttr->setToolTip(QString());
    ui->tableSecAttr->resizeColumnsToContents();
    // Filling the address, the note and the combo box can run checkSave through their signals, so
    // Save is switched off after them.
    ui->butSave->setEnabled(false);
    emit branchChanged(m_branch);
}

void DialogBranch::on_butSave_clicked()
{
    m_branch.name = ui->editName->text();
    bool ok = false;
    const uint number = ui->editID->text().toUInt(&ok);
    // An empty or unparsable number is kept as 0, which setBranch shows as an empty field.
    m_branch.number = ok ? number : 0;
    m_branch.address = ui->editAddress->toPlainText();
    m_branch.note = ui->editNote->toPlainText();
    for (int d = 1; d <= 7; ++d)
        for (int e = 0; e < 2; ++e) {
            const QTime t = QTime::fromString(edit(d, e)->text(), QStringLiteral("HH:mm"));
            // 07:30 is stored as 7 * 100 + 30 = 730. The dashes of a closed day do not parse and
            // give 0.
            m_branch.setHour(d, e, t.isValid() ? quint16(t.hour() * 100 + t.minute()) : 0);
        }
    m_branch.mgid = m_masterGroups->mgIdAt(ui->comboMasterGroup->currentIndex());
    m_branch.onlyRequest = ui->cbOnlyRequest->isChecked();
    accept();
}

void DialogBranch::on_editName_textEdited(const QString &arg1)
{
    ui->butSave->setEnabled(arg1.size() > 2);
}

void DialogBranch::checkSave()
{
    ui->butSave->setEnabled(ui->editName->text().size() > 2);
}

void DialogBranch::on_cbOnlyRequest_toggled(bool checked)
{
    if (checked) {
        ui->labelHint->setTextFormat(Qt::RichText);
        ui->labelHint->setWordWrap(true);
        ui->labelHint->setText(QStringLiteral(
            "<html><head/><body><p>Aktivovaním tejto funkcie  nebude umožnené zamestnancom, ktorí majú toto stredisko "
            "nastavené ako domovské, zapisovať v rámci úpravy dochádzky celodenné prerušenia a vlastné časove úseky "
            "prerušení s nastaveným príznakom <i>povolené v žiadankách</i>. O také prerušenia bude nutné požiadať cez "
            "žiadankový systém.</p></body></html>"));
    } else {
        ui->labelHint->clear();
    }
}
