/*
 * Lists the post-processing rules of one interruption type and shows the current rule's details,
 * with a dialog to add or edit a rule. setIid has to come first: it stores the type and runs
 * refreshData, whose query feeds the table; the current row then goes through setCurrentRow, which
 * fills the labels and keeps the rule in m_current for editing. Rules are saved from their own
 * dialog, so rulesChanged lets the opener learn of changes after this form closes.
 */
#include "formreadpp.h"
#include "ui_formreadpp.h"

#include "currentadmin.h"
#include "dialogreadpp.h"
#include "processglobals.h"
#include "programstate.h"
#include "readpprepo.h"
#include "timehelpers.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QtDebug>

namespace ReadPPTexts {

// The names are in the genitive because setCurrentRow puts them into a sentence: type 1 gives "Čas
// prístupu je:". An unknown type returns an empty string, which callers have to expect.
QString condTypeName(int type)
{
    switch (type) {
    case 0:
        return QObject::tr("vypočítaného prerušenia");
    case 1:
        return QObject::tr("prístupu");
    default:
        return QString();
    }
}

QString condTypeDescription(int type)
{
    switch (type) {
    case 0:
        return QObject::tr("Čas začiatku, aj konca vypočítaného prerušenia môže byť v tolerancii +- 1 hod.");
    case 1:
        return QObject::tr("Pravidlo sa aktivuje pri prístupe typu odchod v nastavenom časovom intervale od-do");
    default:
        return QString();
    }
}

} // namespace ReadPPTexts

FormReadPP::FormReadPP(QWidget *parent) : QDialog(parent), ui(new Ui::FormReadPP)
{
    ui->setupUi(this);
    m_model = new QSqlQueryModel(this);
    ui->tableRPP->setModel(m_model);
    // Connected after setModel, because that call gives the table the selection model used here.
    connect(ui->tableRPP->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current, const QModelIndex &) { setCurrentRow(current); });
}

FormReadPP::~FormReadPP()
{
    delete ui;
}

void FormReadPP::setIid(int iid)
{
    m_iid = quint32(iid);
    // The query comes before the captions and the hiding, as the model has no columns until it has
    // run.
    refreshData();
    m_model->setHeaderData(0, Qt::Horizontal, tr("ID"));
    m_model->setHeaderData(2, Qt::Horizontal, tr("Názov"));
    ui->tableRPP->hideColumn(1);
    for (int c = 3; c < m_model->columnCount(); ++c)
        ui->tableRPP->hideColumn(c);
    ui->tableRPP->resizeColumnToContents(0);
    restrictGUI();
}

void FormReadPP::refreshData()
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT r.id, r.iid, r.name, r.freeDay, r.condType, r.condFrom, r.condTo, r.acceptFrom, "
                             "r.acceptTo, r.acceptType, r.acceptDuration, r.acceptInterrupt, i.name AS interrupt "
                             "FROM rpp r LEFT JOIN inters i ON i.iid = r.acceptInterrupt WHERE r.iid = ?"));
    // A type not stored yet arrives as -1 and sits in m_iid as 4294967295; the cast through qint32
    // turns it back into -1 for the query, which then finds no rules.
    q.addBindValue(qint64(qint32(m_iid)));
    q.exec();
    m_model->setQuery(std::move(q));
    if (m_model->lastError().isValid())
        qCritical("FormReadPP - read data error: %s", qPrintable(m_model->lastError().text()));
    const int rows = m_model->rowCount();
    // Goes back to the row number shown before, so after an added rule the same position is
    // current, not the new rule. If that row is gone, the first one is taken.
    if (m_lastRow >= 0 && m_lastRow < rows)
        ui->tableRPP->setCurrentIndex(m_model->index(m_lastRow, 2));
    else if (rows > 0)
        ui->tableRPP->setCurrentIndex(m_model->index(0, 2));
    else
        setCurrentRow(QModelIndex());
}

void FormReadPP::setCurrentRow(const QModelIndex &index)
{
    m_lastRow = index.isValid() ? index.row() : -1;
    RPPRecord r;
    QString interrupt;
    if (index.isValid()) {
        const QSqlRecord rec = m_model->record(index.row());
        r.id = quint16(rec.value(QStringLiteral("id")).toUInt());
        r.name = rec.value(QStringLiteral("name")).toString();
        r.freeDay = rec.value(QStringLiteral("freeDay")).toBool();
        r.condType = quint8(rec.value(QStringLiteral("condType")).toUInt());
        r.condFrom = rec.value(QStringLiteral("condFrom")).toUInt();
        r.condTo = rec.value(QStringLiteral("condTo")).toUInt();
        r.acceptFrom = rec.value(QStringLiteral("acceptFrom")).toUInt();
        r.acceptTo = rec.value(QStringLiteral("acceptTo")).toUInt();
        r.acceptType = quint8(rec.value(QStringLiteral("acceptType")).toUInt());
        r.acceptDuration = rec.value(QStringLiteral("acceptDuration")).toUInt();
        r.acceptInterrupt = rec.value(QStringLiteral("acceptInterrupt")).toUInt();
        interrupt = rec.value(QStringLiteral("interrupt")).toString();
    }
    // Set for an invalid index too, so even the empty current rule carries its type.
    r.iid = quint16(m_iid);
    m_current = r;
    if (!index.isValid()) {
        ui->butEdit->setEnabled(false);
        return;
    }
    ui->label_name->setText(r.name);
    ui->label_freeDay->setText(r.freeDay ? tr("voľno") : tr("pracovný deň"));
    // Times are seconds from midnight and may pass 24 hours: an end of 108000 is 30 hours and
    // shows as 06:00.
    ui->label_condFrom->setText(secsToStringWrapped(r.condFrom));
    ui->label_condTo->setText(secsToStringWrapped(r.condTo));
    // Two kinds of result share the same four labels: type 0 shows a time from and to, type 1 a
    // length and, when one is set, the interruption that follows. A NULL acceptInterrupt reads as
    // 0, and the LEFT JOIN keeps such a rule in the list.
    if (r.acceptType == 0) {
        ui->label_acceptType->setText(QObject::tr("fixný čas"));
        ui->label_accept1->setText(tr("od"));
        ui->label_acceptFrom->setText(secsToStringWrapped(r.acceptFrom));
        ui->label_accept2->setText(tr("do"));
        ui->label_acceptTo->setText(secsToStringWrapped(r.acceptTo));
    } else if (r.acceptType == 1) {
        ui->label_acceptType->setText(tr("pevnú dĺžku"));
        ui->label_accept1->clear();
        ui->label_acceptFrom->setText(secsToStringWrapped(r.acceptDuration));
        ui->label_accept2->setText(r.acceptInterrupt ? tr("a pokračovať prerušením") : QString());
        ui->label_acceptTo->setText(interrupt);
    } else {
        ui->label_accept1->clear();
        ui->label_acceptFrom->clear();
        ui->label_accept2->clear();
        ui->label_acceptTo->clear();
    }
    const QString condName = ReadPPTexts::condTypeName(r.condType);
    ui->label_CondType->setText(condName.isEmpty() ? QString() : tr("Čas %1 je:").arg(condName));
    ui->labelCondTypeDescription->setText(ReadPPTexts::condTypeDescription(r.condType));
    ui->butEdit->setEnabled(r.id != 0);
}

void FormReadPP::restrictGUI()
{
    if (curAdmin.status < 2) {
        ui->butAdd->hide();
        ui->butEdit->hide();
    } else if (ProgramState::state() == ProgramState::SafeMode) {
        ui->butAdd->setEnabled(false);
    }
}

// The repository lives on the stack and the dialog holds a pointer to it, so the dialog is deleted
// before the function ends. From on_butEdit_clicked the argument refers to m_current, which
// refreshData replaces; that is why it is read only before the dialog runs.
void FormReadPP::runDialog(const RPPRecord &rule)
{
    ReadPPRepo repo;
    repo.debugLevel = quint8(Tarvo::debugLevel());
    auto *dialog = new DialogReadPP(&repo, this);
    dialog->rule = rule;
    dialog->initGUI();
    if (dialog->exec() == QDialog::Accepted) {
        // Set and not cleared again, so one accepted dialog is enough for the whole time the form
        // is open.
        m_rulesChanged = true;
        refreshData();
    }
    delete dialog;
}

void FormReadPP::on_butAdd_clicked()
{
    RPPRecord rule;
    // The id stays at its default; only the type is given, cut to 16 bits, so an unsaved type's -1
    // becomes 65535.
    rule.iid = quint16(m_iid);
    runDialog(rule);
}

void FormReadPP::on_butEdit_clicked()
{
    if (!ui->tableRPP->currentIndex().isValid() || m_current.id == 0)
        return;
    runDialog(m_current);
}

void FormReadPP::on_tableRPP_doubleClicked(const QModelIndex &)
{
    // Visibility counts here, so where restrictGUI has hidden the button a double click does
    // nothing.
    if (m_current.id != 0 && ui->butEdit->isVisible() && ui->butEdit->isEnabled())
        on_butEdit_clicked();
}
