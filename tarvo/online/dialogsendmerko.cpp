/*
 * Collects a mail address, a description and options for a report, then shows the progress of work
 * done elsewhere. The button leads through a short delay to startWork(), which hands the data
 * over. The receiver answers with prepareDone() and then sendingDone(). A failure in either step
 * brings the input back for another try, and success closes the dialog.
 */
#include "dialogsendmerko.h"
#include "ui_dialogsendmerko.h"

#include "currentadmin.h"
#include "texthelpers.h"
#include "uiservices.h"

#include <QMovie>
#include <QShortcut>
#include <QTimer>

DialogSendMerko::DialogSendMerko(QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogSendMerko),
      m_roller(new QMovie(QStringLiteral(":/images/roller.gif"), QByteArray(), this)), m_ok(QStringLiteral(":/images/ok.png")), m_fail(QStringLiteral(":/images/nook.png"))
{
    // Runs parallel to the texts below: the combo box index picks the value, so both lists must
    // keep the same order and length. Index 2, chosen at the start, is "check".
    m_severityValues = QStringList{QStringLiteral("test"), QStringLiteral("info"), QStringLiteral("check"),
                                   QStringLiteral("warning"), QStringLiteral("error"), QStringLiteral("critical"),
                                   QStringLiteral("fatal")};
    const QStringList texts{tr("Test"), tr("Info"), tr("Skontrolovať"), tr("Upozornenie"), tr("Chyba"),
                            tr("Kritická chyba"), tr("Fatálna chyba")};
    ui->setupUi(this);
    ui->widgetProgress->hide();
    ui->groupBoxSetup->hide();
    ui->comboSeverity->clear();
    ui->comboSeverity->addItems(texts);
    ui->comboSeverity->setCurrentIndex(2);
    ui->comboLogs->setCurrentIndex(1);
    m_roller->start();
    ui->butDone->setEnabled(false);
    QString mail = curAdmin.mail.trimmed();
    if (curAdmin.login == QLatin1String("SYSTEM") && curAdmin.mail.isEmpty())
        mail = supportAddress();
    ui->editEmail->setText(mail);
    // textEdited reacts only to typing, so an address set by code does not trigger the check. The
    // description's textChanged also fires for setDescription(), which can therefore enable the
    // button.
    connect(ui->editEmail, &QLineEdit::textEdited, this, &DialogSendMerko::checkInputs);
    connect(ui->textEdit, &QPlainTextEdit::textChanged, this, &DialogSendMerko::checkInputs);
    auto *shortcut = new QShortcut(QKeySequence(QStringLiteral("CTRL+I")), this);
    connect(shortcut, &QShortcut::activated, this, &DialogSendMerko::toggleSetup);
}

DialogSendMerko::~DialogSendMerko()
{
    delete ui;
}

// The environment variable replaces the built-in address; an empty variable counts as not set.
QString DialogSendMerko::supportAddress()
{
    const QString mail = qEnvironmentVariable("TARVO_SUPPORT_MAIL");
    return mail.isEmpty() ? QStringLiteral("podpora@zelvano.sk") : mail;
}

void DialogSendMerko::setInfoText(const QString &text)
{
    ui->label_info->setText(text);
}

void DialogSendMerko::setDescription(const QString &text)
{
    ui->textEdit->setPlainText(text);
}

// Kept in m_options until doStart() sends them along, so it must be called before that; a second
// call replaces the first value.
void DialogSendMerko::setType(const QString &type)
{
    m_options.insert(QStringLiteral("type"), type);
}

void DialogSendMerko::setModule(const QString &module)
{
    m_options.insert(QStringLiteral("module"), module);
}

void DialogSendMerko::checkInputs()
{
    // The description needs at least 4 characters, and spaces count.
    ui->butDone->setEnabled(isValidEmail(ui->editEmail->text()) && ui->textEdit->toPlainText().size() > 3);
}

void DialogSendMerko::toggleSetup()
{
    // isHidden() reads the group's own flag, so the first press shows what the constructor hid.
    ui->groupBoxSetup->setVisible(ui->groupBoxSetup->isHidden());
}

void DialogSendMerko::on_butDone_clicked()
{
    ui->widgetInfo->hide();
    ui->widgetProgress->show();
    showStep(ui->label_prepare, m_roller, QPixmap());
    ui->butDone->setEnabled(false);
    ui->textEdit->setEnabled(false);
    QCoreApplication::processEvents();
    // Returns to the event loop for half a second, so the progress view is visible before the
    // receivers of startWork() take over.
    QTimer::singleShot(500, this, &DialogSendMerko::doStart);
}

void DialogSendMerko::doStart()
{
    const QString severity = m_severityValues.value(ui->comboSeverity->currentIndex());
    // value() gives an empty string for an index outside the list, such as -1 with nothing
    // selected; "check" then takes its place.
    m_options.insert(QStringLiteral("severity"), severity.isEmpty() ? QStringLiteral("check") : severity);
    m_options.insert(QStringLiteral("logType"), ui->comboLogs->currentIndex());
    emit startWork(ui->editEmail->text(), ui->textEdit->toPlainText(), m_options);
}

// A label shows either the movie or a picture, so the movie is detached first. A null pixmap
// clears the label.
void DialogSendMerko::showStep(QLabel *label, QMovie *movie, const QPixmap &pixmap)
{
    if (movie) {
        label->setMovie(movie);
    } else {
        label->setMovie(nullptr);
        label->setPixmap(pixmap);
    }
    // Paints immediately, so the step is visible even if the caller goes on working without
    // returning to the event loop.
    label->repaint();
}

// Clears both step labels for the next attempt. The description and mail stay as entered.
void DialogSendMerko::backToInput()
{
    showStep(ui->label_prepare, nullptr, QPixmap());
    showStep(ui->label_sending, nullptr, QPixmap());
    ui->widgetProgress->hide();
    ui->widgetInfo->show();
    ui->butDone->setEnabled(true);
    ui->textEdit->setEnabled(true);
}

// Success starts only the display of the second step; the dialog then waits for sendingDone().
void DialogSendMerko::prepareDone(bool status)
{
    if (status) {
        showStep(ui->label_prepare, nullptr, m_ok);
        showStep(ui->label_sending, m_roller, QPixmap());
        return;
    }
    showStep(ui->label_prepare, nullptr, m_fail);
    UiServices::critical(this, windowTitle(), tr("Zostavenie dát zlyhalo!"));
    backToInput();
}

// A positive status is the ID of the accepted report: 42 is shown as ID 42. Zero and negative
// values mean failure.
void DialogSendMerko::sendingDone(int status)
{
    if (status <= 0) {
        showStep(ui->label_sending, nullptr, m_fail);
        UiServices::critical(this, windowTitle(), tr("Odoslanie dát zlyhalo!"));
        backToInput();
        return;
    }
    showStep(ui->label_sending, nullptr, m_ok);
    UiServices::information(this, windowTitle(), tr("Data boli úspešne odoslané na kontrolu (Merko ID: %1)").arg(status));
    accept();
}
