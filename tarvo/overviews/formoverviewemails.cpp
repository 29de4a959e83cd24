/*
 * Lists queued mails for the filter's person and period, shows the body and attachments of the
 * current one and can queue selected mails again. applyFilter() clears the details, loads the
 * model and hides the body and data columns; a row change then reaches selectedRow(), which reads
 * the details from those hidden columns. currentMid holds the mail last shown, and 0 stops the
 * reset slot from acting. A confirmed reset goes through MailRepository and loads the list again.
 */
#include "formoverviewemails.h"
#include "ui_formoverviewemails.h"

#include "currentadmin.h"
#include "dialogregistry.h"
#include "emailsmodel.h"
#include "globaldefaults.h"
#include "mailrepository.h"
#include "programstate.h"
#include "tarvohelper.h"
#include "uiservices.h"

#include <QApplication>
#include <QDialog>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardItemModel>
#include <QTextDocumentFragment>

namespace {
// Needs both a status of at least 2 and a writable program. It decides which buttons are hidden,
// and the reset slot asks it again before it writes.
bool canWrite()
{
    return curAdmin.status >= 2 && ProgramState::writable();
}
} // namespace

FormOverviewEmails::FormOverviewEmails(QWidget *parent)
    : OverviewTabWidget(parent), ui(new Ui::FormOverviewEmails), m_model(new EmailsModel(this)),
      m_legend(new QStandardItemModel(this)), m_attachments(new QStandardItemModel(this))
{
    ui->setupUi(this);
    m_model->setRestrictedAid(curAdmin.aid);
    m_selection = new QItemSelectionModel(m_model, this);
    ui->tableEmails->setModel(m_model);
    // Must follow setModel(), which gives the view a new selection model of its own and would
    // replace this one.
    ui->tableEmails->setSelectionModel(m_selection);
    connect(m_selection, &QItemSelectionModel::currentRowChanged, this, &FormOverviewEmails::selectedRow);
    ui->listAttachments->setModel(m_attachments);
    const QList<QColor> colors = m_model->statusColors();
    const QStringList texts = m_model->statusTexts();
    // Colours and texts are matched by index, so the model must supply a text for each colour.
    for (int i = 0; i < colors.size(); ++i)
        m_legend->appendRow(new QStandardItem(makeColorIcon(colors.at(i), QString(), true, 20, Qt::black, 0.5f), texts.at(i)));
    ui->colorsList->setModel(m_legend);
    restrictGUI();
}

FormOverviewEmails::~FormOverviewEmails()
{
    delete ui;
}

void FormOverviewEmails::applyFilter()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The details are emptied before the load, so that a filter that finds no mail does not leave
    // the previous mail's body, attachments and id behind.
    ui->textBody->clear();
    ui->butResetEmail->setEnabled(false);
    ui->label_attachments->setText(tr("Prílohy:"));
    m_attachments->clear();
    currentMid = 0;
    m_model->setUid(filter.value(QStringLiteral("person")).toUInt());
    const QDate from = QDate::fromString(filter.value(QStringLiteral("dateFrom")).toString(), QStringLiteral("yyyyMMdd"));
    const QDate to = QDate::fromString(filter.value(QStringLiteral("dateTo")).toString(), QStringLiteral("yyyyMMdd"));
    // The end is midnight after the last day, which covers that day whole: a period up to 31
    // January ends at 1 February 00:00 local time. Counting by calendar day keeps this right when
    // the clocks change. A date that cannot be read is passed as 0.
    m_model->setPeriod(from.isValid() ? uint(QDateTime(from, QTime(0, 0)).toSecsSinceEpoch()) : 0,
                       to.isValid() ? uint(QDateTime(to.addDays(1), QTime(0, 0)).toSecsSinceEpoch()) : 0);
    m_model->refresh();
    ui->tableEmails->hideColumn(EmailsModel::ColBody);
    ui->tableEmails->hideColumn(EmailsModel::ColData);
    for (int c = 0; c <= EmailsModel::ColAdmin; ++c)
        ui->tableEmails->resizeColumnToContents(c);
    QApplication::restoreOverrideCursor();
}

void FormOverviewEmails::restrictGUI()
{
    if (!canWrite()) {
        ui->butResetEmail->hide();
        ui->butTestEmail->hide();
    }
}

void FormOverviewEmails::selectedRow(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // Hidden columns are still readable through the model; hiding affects only the view.
    auto raw = [&](int c) { return m_model->index(index.row(), c).data(Qt::EditRole); };
    const QString body = QString::fromUtf8(raw(EmailsModel::ColBody).toByteArray());
    // Every writer queues plain text; markup is shown as text, never rendered.
    ui->textBody->setPlainText(body);
    currentMid = raw(EmailsModel::ColMid).toUInt();
    ui->butResetEmail->setEnabled(true);
    m_attachments->clear();
    const QByteArray data = raw(EmailsModel::ColData).toByteArray();
    if (data.isEmpty()) {
        ui->label_attachments->setText(tr("Prílohy (%1):").arg(0));
        return;
    }
    QJsonParseError error;
    // Data that does not parse is logged and treated as an empty object, so the mail is still
    // shown, with 0 attachments. JSON whose top level is not an object ends the same way.
    QJsonObject doc = QJsonDocument::fromJson(data, &error).object();
    if (error.error != QJsonParseError::NoError) {
        qWarning().noquote() << QStringLiteral("FormOverviewEmails::selectedRow() - JSON data parse error: %1").arg(error.errorString());
        doc = QJsonObject();
    }
    const QJsonArray list = doc.value(QStringLiteral("attachments")).toArray();
    ui->label_attachments->setText(tr("Prílohy (%1):").arg(list.size()));
    for (const QJsonValue &v : list) {
        const QJsonObject o = v.toObject();
        // An entry without content gets no row, though the label above has counted it.
        if (!o.contains(QStringLiteral("content")))
            continue;
        // The size is that of the content text as stored, in whole kilobytes rounded down: 1500
        // bytes show as 1 kB and 900 bytes as 0 kB.
        m_attachments->appendRow(new QStandardItem(QStringLiteral("%1 (%2 kB)").arg(o.value(QStringLiteral("name")).toString())
                                                       .arg(o.value(QStringLiteral("content")).toString().toUtf8().size() / 1024)));
    }
}

void FormOverviewEmails::on_butResetEmail_clicked()
{
    if (currentMid == 0 || !canWrite())
        return;
    const QString title = ui->butResetEmail->text();
    if (!UiServices::askYesNo(this, title, tr("Naozaj si prajete znova odoslať tento e-mail?\n(bude zaradený do fronty na odoslanie)?")))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::processEvents();
    // The ids are collected before the first reset, because each successful reset reloads the
    // model and the selected rows cannot be relied on after that.
    QList<quint32> mids;
    bool renewal = false;
    for (const QModelIndex &i : m_selection->selectedRows()) {
        // A password-renewal mail keeps no data once sent: it is never queued again.
        if (m_model->index(i.row(), EmailsModel::ColType).data(Qt::EditRole).toString() == QLatin1String("I")) {
            renewal = true;
            continue;
        }
        mids << m_model->index(i.row(), EmailsModel::ColMid).data(Qt::EditRole).toUInt();
    }
    if (renewal)
        UiServices::warning(this, title, tr("E-mail na obnovenie hesla sa znova neodosiela."));
    for (const quint32 mid : qAsConst(mids)) {
        currentMid = mid;
        MailRepository repo;
        // Each mail is reset on its own: a failure is reported and the loop goes on with the next.
        if (repo.resetMail(mid))
            m_model->refresh();
        else
            UiServices::critical(this, title, tr("E-mail sa nepodarilo opätovne zaradiť do fronty na odoslanie!"));
    }
    QApplication::restoreOverrideCursor();
    // Stays off until selectedRow() runs for a valid row again.
    ui->butResetEmail->setEnabled(false);
    m_model->refresh();
}

void FormOverviewEmails::on_butRefresh_clicked()
{
    applyFilter();
}

void FormOverviewEmails::on_butTestEmail_clicked()
{
    // The settings' test e-mail dialog, with the system's sender address.
    Dialogs::Request request;
    request.arguments.insert(QStringLiteral("sender"), TarvoGlobals::emailSender);
    // The scoped pointer deletes the dialog on every way out, and a null result ends the slot
    // quietly.
    QScopedPointer<QDialog> dialog(Dialogs::create(QStringLiteral("DialogSendTestEmail"), request));
    if (!dialog)
        return;
    dialog->setModal(true);
    if (dialog->exec() == QDialog::Accepted)
        applyFilter();
}
