#include "dialogprerus.h"
#include "ui_dialogprerus.h"

#include "currentadmin.h"
#include "flowlayout.h"
#include "formreadpp.h"
#include "globalsettings.h"
#include "processglobals.h"
#include "programstate.h"
#include "timehelpers.h"
#include "uiservices.h"

#include <QColorDialog>
#include <QIntValidator>
#include <QStandardItemModel>
#include <QtDebug>

DialogPrerus::DialogPrerus(QWidget *parent) : QDialog(parent), ui(new Ui::DialogPrerus)
{
    ui->setupUi(this);
    // The request's kind and length wrap in a narrow dialog.
    FlowLayout::replaceBoxLayout(ui->layRequestKind);
    ui->layRequestKind = nullptr;
    m_repo.debugLevel = quint8(Tarvo::debugLevel());
    termModel = new QStandardItemModel(this);
    ui->listTerminaly->setModel(termModel);
    ui->editID->setValidator(new QIntValidator(1, 999, ui->editID));
    ui->editCheckDelay->setDisplayFormat(secondsEnabled() ? QStringLiteral("H:mm:ss") : QStringLiteral("H:mm"));
    for (QWidget *w : {static_cast<QWidget *>(ui->labStart), static_cast<QWidget *>(ui->editStart),
                       static_cast<QWidget *>(ui->labStop), static_cast<QWidget *>(ui->editStop)})
        w->hide();
    connect(ui->butZrusit, &QPushButton::clicked, this, &QDialog::reject);
    on_cbVouchers_toggled(false);
}

DialogPrerus::~DialogPrerus()
{
    delete ui;
}

DialogPrerus *DialogPrerus::forEditing(QWidget *parent, int iid)
{
    auto *dialog = new DialogPrerus(parent);
    dialog->setModal(true);
    dialog->setProperty("editState", QStringLiteral("edit"));
    dialog->setWindowTitle(tr("Upraviť prerušenie"));
    if (!dialog->initGUI(iid, false)) {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

int DialogPrerus::newInterId()
{
    return IntersRepository().newInterId();
}

bool DialogPrerus::initGUI(int iid, bool copy)
{
    currentIid = iid;
    if (iid < 0) {
        ui->editID->setText(QString::number(newInterId()));
        ui->butZmazat->setEnabled(false);
    } else {
        InterTypeRecord r;
        if (!m_repo.load(iid, &r)) {
            UiServices::critical(parentWidget(), windowTitle(), tr("Prerušenie sa nepodarilo načítať z databázy!"));
            return false;
        }
        m_loaded = r;
        if (copy) {
            ui->editID->setText(QString::number(newInterId()));
            ui->butZmazat->setEnabled(false);
        } else {
            ui->editID->setText(QString::number(r.iid));
            ui->editID->setEnabled(false);
        }
        setWindowTitle(QStringLiteral("%1 [%2]").arg(windowTitle(), r.name));
        if (copy) {
            r.shortcut += QLatin1Char('k');
            r.name += tr(" - kópia");
        }
        ui->editNazov->setText(r.name);
        ui->editSkratka->setText(r.shortcut); // the field keeps 3 characters
        ui->spinVaha->setValue(r.weight);
        ui->editStart->setText(r.start);
        ui->editStop->setText(r.stop);
        ui->label_farba->setText(r.color);
        ui->cbPraca->setChecked(r.work);
        ui->cbFix->setChecked(r.locked);
        ui->cbObed->setChecked(r.lunch);
        ui->cbNext->setChecked(r.next);
        ui->cbWend->setChecked(r.weekend);
        ui->cbSaldo->setChecked(r.saldo);
        ui->cbFlexi->setChecked(r.flexi);
        ui->cbIgnore->setChecked(r.ignor);
        ui->cbPresent->setChecked(r.present);
        ui->cbVouchers->setChecked(r.vouchers);
        ui->cbAliasWork->setChecked(r.aliasWork);
        ui->cbIgnorePresent->setChecked(r.ignorePresent);
        ui->cbNoFlexi->setChecked(r.noFlexi);
        ui->cbIgnoreShiftMeal->setChecked(r.ignoreShiftMeal);
        ui->comboTrvanie->setCurrentIndex(r.durat);
        ui->comboPrichod->setCurrentIndex(r.autoentry);
        ui->comboOdchod->setCurrentIndex(r.autoleave);
        ui->comboRound->setCurrentIndex(roundingSecsToIndex(int(r.round)));
        ui->cbRequest->setChecked(r.request != 0);
        ui->comboRequestType->setCurrentIndex(IntersRepository::requestTypeIndex(r.request));
        ui->comboRequestSegment->setCurrentIndex(IntersRepository::requestSegmentIndex(r.request));
        ui->spinNextBreak->setValue(r.nextBreak);
        ui->editCheckDelay->setTime(QTime(0, 0).addSecs(int(r.checkDelay % 86400)));
        on_cbVouchers_toggled(ui->cbVouchers->isChecked());
        if (copy)
            currentIid = -1;
    }
    restrictGUI();
    loadTerminals(iid);
    updateColorLabel();
    return true;
}

void DialogPrerus::restrictGUI()
{
    const bool viewOnly = curAdmin.status < 2;
    ui->butUlozit->setVisible(!viewOnly);
    ui->butZmazat->setVisible(!viewOnly && ProgramState::state() != ProgramState::SafeMode);
    // The built-in administrator "SYSTEM" by its id, never by the login text: a renamed login would
    // gain or lose the full rights.
    const bool builtIn = curAdminId == 0;
    if (!builtIn && curAdminId > 1 && ui->cbFix->isChecked()) {
        for (QWidget *w : std::initializer_list<QWidget *>{
                 ui->butZmazat, ui->cbPraca, ui->cbObed, ui->cbFix, ui->cbNext, ui->cbWend, ui->cbSaldo, ui->cbFlexi,
                 ui->cbIgnore, ui->cbPresent, ui->cbVouchers, ui->cbAliasWork, ui->cbIgnorePresent, ui->cbRequest,
                 ui->comboTrvanie, ui->comboPrichod, ui->comboOdchod, ui->comboRound, ui->editNazov, ui->editSkratka})
            w->setEnabled(false);
    }
    ui->cbFix->setEnabled(builtIn);
    ui->butRPP->setEnabled(GlobalSettings::variableGet(QStringLiteral("readinessPostProcess")).toBool());
}

void DialogPrerus::loadTerminals(int iid)
{
    termModel->clear();
    termChecks.clear();
    QList<InterTerminal> terminals;
    if (!m_repo.loadTerminals(iid, &terminals))
        return;
    for (const InterTerminal &t : terminals) {
        auto *item = new QStandardItem(t.name);
        item->setCheckable(true);
        item->setEditable(false);
        item->setCheckState(t.assigned ? Qt::Checked : Qt::Unchecked);
        item->setData(t.tid, Qt::UserRole);
        termModel->appendRow(item);
        termChecks[t.tid] = t.assigned;
    }
}

void DialogPrerus::on_listTerminaly_clicked(const QModelIndex &index)
{
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    const uint tid = index.data(Qt::UserRole).toUInt();
    if (Tarvo::debugLevel())
        qDebug() << "on_listTerminaly_clicked() row:" << index.row() << " tid:" << tid << " check:"
                 << (checked ? "true" : "false");
    if (tid != 0)
        termChecks[tid] = checked;
}

InterTypeRecord DialogPrerus::collect() const
{
    InterTypeRecord r;
    r.iid = ui->editID->text().toInt();
    r.name = ui->editNazov->text();
    r.shortcut = ui->editSkratka->text();
    r.weight = ui->spinVaha->value();
    r.start = ui->editStart->text();
    r.stop = ui->editStop->text();
    r.color = ui->label_farba->text();
    r.work = ui->cbPraca->isChecked();
    r.locked = ui->cbFix->isChecked();
    r.lunch = ui->cbObed->isChecked();
    r.next = ui->cbNext->isChecked();
    r.weekend = ui->cbWend->isChecked();
    r.saldo = ui->cbSaldo->isChecked();
    r.flexi = ui->cbFlexi->isChecked();
    r.ignor = ui->cbIgnore->isChecked();
    r.present = ui->cbPresent->isChecked();
    r.vouchers = ui->cbVouchers->isChecked();
    r.aliasWork = ui->cbAliasWork->isChecked();
    r.ignorePresent = ui->cbIgnorePresent->isChecked();
    r.noFlexi = ui->cbNoFlexi->isChecked();
    r.ignoreShiftMeal = ui->cbIgnoreShiftMeal->isChecked();
    r.autoentry = ui->comboPrichod->currentIndex();
    r.autoleave = ui->comboOdchod->currentIndex();
    r.durat = ui->comboTrvanie->currentIndex();
    r.round = quint32(roundingIndexToSecs(ui->comboRound->currentIndex()));
    r.request = IntersRepository::requestCode(ui->cbRequest->isChecked(), ui->comboRequestType->currentIndex(),
                                              ui->comboRequestSegment->currentIndex());
    r.nextBreak = quint16(ui->spinNextBreak->value());
    const QTime t = ui->editCheckDelay->time();
    r.checkDelay = t.isValid() ? quint32(QTime(0, 0).secsTo(t)) : 0;
    return r;
}

void DialogPrerus::on_butUlozit_clicked()
{
    InterTypeRecord r = collect();
    switch (m_repo.save(r, currentIid, termChecks, curAdminId)) {
    case IntersRepository::SaveResult::Saved:
        accept();
        return;
    case IntersRepository::SaveResult::Duplicate:
        UiServices::warning(this, windowTitle(),
                            tr("Prerušenie nie je možné pridať - rovnaké prerušenie už existuje!\n"
                               "(ID, aj skratka musia byť jedinečné)"));
        return;
    case IntersRepository::SaveResult::InvalidId:
        UiServices::warning(this, windowTitle(), tr("ID prerušenia musí byť číslo od 1 do 999."));
        return;
    case IntersRepository::SaveResult::Failed:
        UiServices::critical(this, windowTitle(), tr("Nepodarilo sa zapísať údaje do databázy!"));
        return;
    }
}

void DialogPrerus::on_butZmazat_clicked()
{
    const QString title = tr("Zmazanie prerušenia");
    switch (m_repo.remove(currentIid)) {
    case IntersRepository::DeleteResult::Deleted:
        UiServices::information(this, title, tr("Prerušenie bolo zmazané"));
        accept();
        return;
    case IntersRepository::DeleteResult::Used:
        UiServices::warning(this, title, tr("Prerušenie nemôže byť zmazané, pretože je už použité"));
        return;
    case IntersRepository::DeleteResult::Referenced:
    case IntersRepository::DeleteResult::Failed:
        // Refused by the database (requests, funds or rules refer to the type): logged, the
        // dialog stays open.
        return;
    }
}

void DialogPrerus::on_butFarba_clicked()
{
    const QColor c = QColorDialog::getColor(QColor(ui->label_farba->text()), this, tr("Vybrať farbu"));
    if (c.isValid())
        ui->label_farba->setText(c.name());
    updateColorLabel();
}

void DialogPrerus::updateColorLabel()
{
    const QColor c(ui->label_farba->text());
    if (!c.isValid())
        return;
    QPalette p = ui->label_farba->palette();
    p.setBrush(QPalette::All, QPalette::Window, QBrush(c));
    ui->label_farba->setPalette(p);
    ui->label_farba->setAutoFillBackground(true);
}

void DialogPrerus::paintEvent(QPaintEvent *event)
{
    updateColorLabel();
    QDialog::paintEvent(event);
}

void DialogPrerus::on_cbWend_clicked(bool checked)
{
    if (checked && !ui->cbNext->isChecked())
        ui->cbNext->setChecked(true);
}

void DialogPrerus::on_cbNext_clicked(bool checked)
{
    if (!checked)
        ui->cbWend->setChecked(false);
}

void DialogPrerus::on_cbNext_toggled(bool checked)
{
    ui->spinNextBreak->setEnabled(checked && ui->cbNext->isEnabled());
}

void DialogPrerus::on_cbRequest_toggled(bool checked)
{
    ui->comboRequestType->setEnabled(checked);
    ui->comboRequestSegment->setEnabled(checked);
}

void DialogPrerus::on_cbVouchers_toggled(bool checked)
{
    ui->cbIgnoreShiftMeal->setEnabled(checked);
    if (!checked)
        ui->cbIgnoreShiftMeal->setChecked(false);
}

void DialogPrerus::on_butRPP_clicked()
{
    auto *form = new FormReadPP(this);
    form->setWindowTitle(tr("Dodatočné spracovanie prerušenia [%1]").arg(ui->editNazov->text()));
    form->setIid(currentIid);
    form->exec();
    m_rulesChanged = m_rulesChanged || form->rulesChanged();
    form->deleteLater();
}
