/*
 * Edits one fund move, or prepares the same move for several people at once. The caller fills
 * moveRec and calls initGUI, which picks the add, edit or view-only state; once on_butOK_clicked
 * accepts, the result is in moveRec, or in moves when several was set. Choosing a fund sets
 * m_unit, which decides how moveRec.value is turned into text and back. For several people, two
 * proxies over one people model feed the free and the used table, and m_selectedUids is the list
 * that OK reads.
 */
#include "dialogfundmove.h"
#include "ui_dialogfundmove.h"

#include "combomodelpeople.h"
#include "currentadmin.h"
#include "dialogpeoplefilter.h"
#include "fundsmodel.h"
#include "fundsmovewriter.h"
#include "peopleselectproxymodel.h"

#include <QDateTime>
#include <QDebug>
#include <QDoubleValidator>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

DialogFundMove::DialogFundMove(QWidget *parent) : QDialog(parent), ui(new Ui::DialogFundMove)
{
    ui->setupUi(this);
    m_validator = new QDoubleValidator(this);

    m_personModel = new ComboModelPeople(this, true, true);
    m_personModel->setRestrictedAid(curAdmin.aid);
    ui->comboPerson->setModel(m_personModel);
    m_personModel->refresh(false);

    m_fundModel = new FundsModel();
    m_fundModel->setParent(this);
    ui->comboFund->setModel(m_fundModel);
    m_fundModel->refresh();
    ui->comboFund->setModelColumn(FundsModel::ColInter);
    // With no fund selected here, picking row 0 in initGUI is a real index change, so
    // on_comboFund_currentIndexChanged runs and sets the unit and the input format.
    ui->comboFund->setCurrentIndex(-1);
}

DialogFundMove::~DialogFundMove()
{
    delete ui;
}

// Call it once per dialog, with moveRec already filled: each call connects editValue again and,
// with several set, builds new models.
void DialogFundMove::initGUI(bool several)
{
    // Calculated moves and yearly annulments are shown only, like locked ones: edited into a manual
    // move, the next calculation or annulment wrote its own move beside it and the day counted twice.
    const bool readOnly = moveRec.fmid != 0 && FundsMoveWriter::isReadOnly(moveRec);
    if (moveRec.fmid == 0) {
        setProperty("editState", QStringLiteral("add"));
        setWindowTitle(tr("Vytvoriť pohyb"));
    } else if (!readOnly) {
        setProperty("editState", QStringLiteral("edit"));
        setWindowTitle(tr("Upraviť pohyb"));
    } else {
        setProperty("editState", QString());
        setWindowTitle(tr("Detail pohybu"));
    }
    ui->butOK->setEnabled(false);
    ui->butOK->setVisible(!readOnly);
    m_several = several;

    if (moveRec.fmid != 0) {
        ui->comboPerson->setCurrentIndex(m_personModel->rowOfUid(moveRec.uid));
        ui->comboFund->setCurrentIndex(m_fundModel->rowOfFid(moveRec.fid));
        ui->dateEdit->setDate(QDateTime::fromSecsSinceEpoch(moveRec.day).date());
        setEditValue();
    } else {
        ui->comboPerson->setCurrentIndex(m_personModel->rowCount() > 0 ? 0 : -1);
        ui->comboFund->setCurrentIndex(m_fundModel->rowCount() > 0 ? 0 : -1);
        ui->dateEdit->setDate(QDate::currentDate());
    }
    if (readOnly) {
        for (QWidget *w : {static_cast<QWidget *>(ui->comboPerson), static_cast<QWidget *>(ui->butPersonFilter),
                           static_cast<QWidget *>(ui->comboFund), static_cast<QWidget *>(ui->dateEdit)})
            w->setEnabled(false);
        ui->editValue->setReadOnly(true);
    }
    connect(ui->editValue, &QLineEdit::editingFinished, this, &DialogFundMove::setRecordValue);

    if (!several) {
        ui->widgetPeople->hide();
        resize(280, 200);
        return;
    }
    ui->label_Person->hide();
    ui->comboPerson->hide();
    ui->butPersonFilter->hide();
    m_peopleModel = new QSqlQueryModel(this);
    m_freeProxy = new PeopleSelectProxyModel(this);
    m_usedProxy = new PeopleSelectProxyModel(this);
    m_freeProxy->setShowFree(true);
    for (PeopleSelectProxyModel *proxy : {m_freeProxy, m_usedProxy}) {
        proxy->setSourceModel(m_peopleModel);
        proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
        proxy->setSortLocaleAware(true);
    }
    ui->tableFreePeople->setModel(m_freeProxy);
    ui->tableUsedPeople->setModel(m_usedProxy);
    ui->tableFreePeople->sortByColumn(1, Qt::AscendingOrder);
    ui->tableUsedPeople->sortByColumn(1, Qt::AscendingOrder);
    // The query has to be loaded before the captions are set and the columns hidden:
    // QSqlQueryModel accepts header data only for columns it already has.
    refreshFreeAndUsedPeople();
    const QStringList captions{tr("ID"), tr("Meno"), QString(), tr("Skupina")};
    for (int c = 0; c < captions.size(); ++c)
        if (c != 2)
            m_peopleModel->setHeaderData(c, Qt::Horizontal, captions.at(c));
    // Column 2 holds the uid; it is hidden, but setCurFreeUid and setCurUsedUid read it.
    ui->tableFreePeople->hideColumn(2);
    ui->tableUsedPeople->hideColumn(2);
    // Connected after setModel, because setModel gives the view a new selection model.
    connect(ui->tableFreePeople->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DialogFundMove::setCurFreeUid);
    connect(ui->tableUsedPeople->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DialogFundMove::setCurUsedUid);
}

void DialogFundMove::on_comboFund_currentIndexChanged(int index)
{
    if (m_fundModel == nullptr || m_fundModel->rowCount() == 0 || index < 0)
        return;
    m_unit = quint8(m_fundModel->record(index).value(QStringLiteral("unit")).toUInt());
    if (m_unit == 0) {
        ui->labelUnit->setText(QStringLiteral("HH:MM:SS"));
        ui->editValue->setValidator(nullptr);
        // One optional sign or digit, then required digits: both -01:30:00 and 120:00:00 fit. The
        // validator is dropped because it checks decimal numbers, which a time with colons is not.
        ui->editValue->setInputMask(QStringLiteral("#99:99:99"));
    } else {
        ui->labelUnit->setText(m_unit == 1 ? tr("hodín") : tr("dní"));
        ui->editValue->setInputMask(QString());
        ui->editValue->setValidator(m_validator);
    }
    // The stored value is shown again in the new unit's format, replacing whatever text the field
    // held.
    setEditValue();
}

void DialogFundMove::setEditValue()
{
    ui->editValue->setText(FundsMoveWriter::valueText(moveRec.value, m_unit));
}

void DialogFundMove::setRecordValue()
{
    moveRec.value = FundsMoveWriter::valueFromText(ui->editValue->text(), m_unit);
}

void DialogFundMove::refreshFreeAndUsedPeople()
{
    QSqlQuery q;
    QString sql = QStringLiteral("SELECT p.pid, CONCAT(p.surname, ' ', p.name) person, p.uid, "
                                 "COALESCE(g.name, '') grp FROM people p LEFT JOIN `groups` g ON g.gid = p.gid "
                                 "WHERE p.status = 1");
    // An aid of 2 or more gets only the people assigned to it in admins_people; a lower one gets
    // everyone with status 1. The placeholder and its bound value depend on the same test and must
    // stay paired.
    if (curAdmin.aid >= 2)
        sql += QStringLiteral(" AND p.uid IN (SELECT uid FROM admins_people WHERE aid = ?)");
    q.prepare(sql + QStringLiteral(" ORDER BY p.surname, p.name"));
    if (curAdmin.aid >= 2)
        q.addBindValue(curAdmin.aid);
    if (!q.exec()) {
        qCritical().noquote() << "peopleModel ERROR:" << q.lastError().text();
        m_peopleModel->clear();
    } else {
        m_peopleModel->setQuery(std::move(q));
    }
    ui->tableFreePeople->resizeColumnsToContents();
    // The used table may be empty and have nothing to measure, so it takes its widths from the
    // free table, which also keeps the two aligned.
    for (int c : {0, 1})
        ui->tableUsedPeople->setColumnWidth(c, ui->tableFreePeople->columnWidth(c));
    // Loading the model resets both views and drops their current rows, so there is nobody to move
    // yet.
    ui->butAddPeople->setEnabled(false);
    ui->butDelPeople->setEnabled(false);
    updateButtonsEnabled();
}

void DialogFundMove::updateButtonsEnabled()
{
    ui->butAddAllPeople->setEnabled(m_freeProxy && m_freeProxy->rowCount() > 0);
    ui->butDelAllPeople->setEnabled(m_usedProxy && m_usedProxy->rowCount() > 0);
}

void DialogFundMove::setCurFreeUid(const QModelIndex &index)
{
    // The row is a proxy row, so the uid is read through the same proxy. 0 stands for no person
    // and disables the button.
    m_curFreeUid = index.isValid() ? m_freeProxy->index(index.row(), 2).data().toUInt() : 0;
    ui->butAddPeople->setEnabled(m_curFreeUid > 0);
}

void DialogFundMove::setCurUsedUid(const QModelIndex &index)
{
    m_curUsedUid = index.isValid() ? m_usedProxy->index(index.row(), 2).data().toUInt() : 0;
    ui->butDelPeople->setEnabled(m_curUsedUid > 0);
}

void DialogFundMove::setSelected(const QList<quint32> &uids)
{
    m_selectedUids = uids;
    m_freeProxy->setSelectedUids(uids);
    m_usedProxy->setSelectedUids(uids);
    updateButtonsEnabled();
}

void DialogFundMove::on_butAddPeople_clicked()
{
    if (!m_freeProxy)
        return;
    // The proxies move rows without always reporting a new current row.
    setCurFreeUid(ui->tableFreePeople->currentIndex());
    if (m_curFreeUid == 0)
        return;
    m_selectedUids.append(m_curFreeUid);
    m_freeProxy->addUid(m_curFreeUid);
    m_usedProxy->addUid(m_curFreeUid);
    updateButtonsEnabled();
}

void DialogFundMove::on_butDelPeople_clicked()
{
    if (!m_usedProxy)
        return;
    setCurUsedUid(ui->tableUsedPeople->currentIndex());
    if (m_curUsedUid == 0)
        return;
    m_selectedUids.removeAll(m_curUsedUid);
    m_freeProxy->removeUid(m_curUsedUid);
    // The used proxy goes last: when its current row disappears, the view can pick another one,
    // and setCurUsedUid then overwrites m_curUsedUid.
    m_usedProxy->removeUid(m_curUsedUid);
    updateButtonsEnabled();
}

void DialogFundMove::on_butAddAllPeople_clicked()
{
    if (!m_peopleModel)
        return;
    // Reads the source model, not the free proxy, so people already chosen are included and
    // setSelected can replace the whole list rather than add to it.
    QList<quint32> uids;
    for (int r = 0; r < m_peopleModel->rowCount(); ++r)
        if (const quint32 uid = m_peopleModel->index(r, 2).data().toUInt())
            uids << uid;
    setSelected(uids);
}

void DialogFundMove::on_butDelAllPeople_clicked()
{
    if (m_peopleModel)
        setSelected({});
}

void DialogFundMove::on_editValue_textEdited(const QString &text)
{
    // textEdited comes from the user's edits, not from setText, so filling the field in
    // setEditValue leaves OK disabled.
    ui->butOK->setEnabled(!text.isEmpty());
}

void DialogFundMove::on_tableFreePeople_doubleClicked(const QModelIndex &)
{
    if (ui->butAddPeople->isEnabled())
        on_butAddPeople_clicked();
}

void DialogFundMove::on_tableUsedPeople_doubleClicked(const QModelIndex &)
{
    if (ui->butDelPeople->isEnabled())
        on_butDelPeople_clicked();
}

void DialogFundMove::on_butPersonFilter_clicked()
{
    ui->butPersonFilter->setEnabled(false);
    auto *dialog = new DialogPeopleFilter(m_personModel, this);
    if (dialog->exec() == QDialog::Accepted)
        ui->comboPerson->setCurrentIndex(dialog->selectedRow);
    dialog->deleteLater();
    ui->butPersonFilter->setEnabled(true);
}

void DialogFundMove::on_butOK_clicked()
{
    // The typed value counts also when the field's mask or validator did not let its editing
    // finish (a time with blanks): OK is enabled only after an edit of the text.
    if (!ui->editValue->isReadOnly())
        setRecordValue();
    moveRec.type = 1;
    // Local midnight in seconds, the form initGUI turns back into a date. In a zone one hour ahead
    // of UTC, the second day of the epoch is stored as 86400 - 3600 = 82800.
    moveRec.day = quint32(QDateTime(ui->dateEdit->date(), QTime(0, 0)).toSecsSinceEpoch());
    const int fundRow = ui->comboFund->currentIndex();
    moveRec.fid = fundRow >= 0 ? m_fundModel->record(fundRow).value(QStringLiteral("fid")).toUInt() : 0;
    if (m_several) {
        moves.clear();
        // Chosen uids 5 and 9 give two records that differ only in uid. With nobody chosen, moves
        // stays empty and the dialog is still accepted.
        for (quint32 uid : std::as_const(m_selectedUids)) {
            FundMoveRecord rec = moveRec;
            rec.uid = uid;
            moves << rec;
        }
    } else {
        const int personRow = ui->comboPerson->currentIndex();
        moveRec.uid = personRow >= 0 ? m_personModel->uidAt(personRow) : 0;
    }
    qDebug().noquote() << "moveRec = "
                       << QStringLiteral("|%1|%2|%3|%4|%5|%6|%7")
                              .arg(moveRec.fmid).arg(moveRec.type).arg(moveRec.day).arg(moveRec.value)
                              .arg(moveRec.fid).arg(moveRec.uid).arg(moveRec.locked);
    accept();
}
