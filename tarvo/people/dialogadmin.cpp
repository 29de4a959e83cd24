/*
 * Drives the form that adds or edits one row of the admins table. After construction initGUI is
 * called once: it loads the row, fills the widgets and then connects the change signals that let
 * setButton decide whether saving is possible. Saving writes the row first and then passes the
 * account to PelkoAPI, whose answer in accSetResponse closes the dialog or leaves it open with a
 * message. Rights are applied twice, in the state of the widgets and again in the slots that
 * write.
 */
#include "dialogadmin.h"
#include "ui_dialogadmin.h"

#include "adminauth.h"
#include "adminsmodel.h"
#include "currentadmin.h"
#include "globaldefaults.h"
#include "globalsettings.h"
#include "pelkoapi.h"
#include "processglobals.h"
#include "programstate.h"
#include "texthelpers.h"
#include "uiservices.h"

#include <QApplication>
#include <QIntValidator>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

namespace {

// Ties a check box to its bit in the permission mask. The box is a pointer to a member of the form
// class, so one constant table serves any dialog through ui->*(p.box).
struct PermBox
{
    QCheckBox *Ui::DialogAdmin::*box;
    quint32 bit;
};

// Loading, enabling, change tracking and saving walk this table, so a new permission needs only
// its row here. Bits 256 and 512 must stay free: they hold the two-bit closure level that
// permsFromForm adds.
const PermBox permBoxes[] = {
    {&Ui::DialogAdmin::cbPerm_1, 1u},       {&Ui::DialogAdmin::cbPerm_2, 2u},
    {&Ui::DialogAdmin::cbPerm_3, 4u},       {&Ui::DialogAdmin::cbPerm_4, 8u},
    {&Ui::DialogAdmin::cbPerm_5, 16u},      {&Ui::DialogAdmin::cbPerm_6, 32u},
    {&Ui::DialogAdmin::cbPerm_7, 64u},      {&Ui::DialogAdmin::cbPermBeginning, 128u},
    {&Ui::DialogAdmin::cbPermCatering, 4096u},
};

// Full rights belong to the built-in account and the main administrator, by id.
bool fullRights()
{
    return curAdmin.aid < 2;
}

} // namespace

DialogAdmin::DialogAdmin(QWidget *parent) : QDialog(parent), ui(new Ui::DialogAdmin)
{
    ui->setupUi(this);
    // The box is hidden but stays in permBoxes, so its bit is still loaded and written back as it
    // was.
    ui->cbPermBeginning->hide();
    ui->label_begining->hide();
    // labStatus stands in for the combo box when the level may not be edited, so it follows the
    // combo's text.
    connect(ui->comboStatus, &QComboBox::currentTextChanged, ui->labStatus, &QLabel::setText);
    // The service object is a child of the dialog and goes with it. An empty serviceToken later
    // makes saving stop after the database.
    m_api = new PelkoAPI(this);
    m_api->debugLevel = quint8(Tarvo::debugLevel());
    m_api->setApiMail(GlobalSettings::variableGet(QStringLiteral("server.mail")).toString());
    m_api->apiToken = GlobalSettings::variableGet(QStringLiteral("server.key")).toString();
    m_api->serviceToken = GlobalSettings::variableGet(QStringLiteral("server.token")).toString();
    connect(m_api, &PelkoAPI::accSetResponse, this, &DialogAdmin::accSetResponse);
}

DialogAdmin::~DialogAdmin()
{
    delete ui;
}

// A new account has id 0 and is never the own one, even if the current administrator's id were 0
// too.
bool DialogAdmin::isOwnAccount() const
{
    return m_aid != 0 && m_aid == curAdmin.aid;
}

// Asked by setButton for the state of the save button and again by on_butUlozit_clicked before
// anything is written.
bool DialogAdmin::mayWrite() const
{
    if (!ProgramState::writable())
        return false;
    // Others' accounts and new ones only with full rights; the own account always.
    return fullRights() || isOwnAccount();
}

void DialogAdmin::initGUI(uint aid, bool full)
{
    // The caller's wish alone is not enough: level and permissions open up only if the current
    // administrator has full rights as well.
    m_full = full && fullRights();
    ui->comboStatus->setVisible(m_full);
    ui->labStatus->setVisible(!m_full);
    for (const PermBox &p : permBoxes)
        (ui->*(p.box))->setEnabled(m_full);
    // The upper limit fits the int that QIntValidator works with and the unsigned value read back
    // on saving.
    ui->editPersonalNumber->setValidator(new QIntValidator(1, 2000000000, ui->editPersonalNumber));
    m_aid = quint32(aid);
    setModal(true);
    if (aid != 0) {
        setProperty("editState", QStringLiteral("edit"));
        setWindowTitle(tr("Upraviť informácie"));
        QSqlQuery q;
        q.prepare(QStringLiteral("SELECT * FROM admins WHERE aid = :aid"));
        q.bindValue(QStringLiteral(":aid"), aid);
        if (!q.exec()) {
            qCritical().noquote() << "DialogAdmin::initGUI() chyba pri q.exec():" << q.lastError().text();
            return;
        }
        if (!q.next()) {
            qCritical().noquote() << "DialogAdmin::initGUI() chyba pri q.next():" << q.lastError().text();
            return;
        }
        m_loaded = true;
        m_login = q.value(QStringLiteral("login")).toString();
        m_name = q.value(QStringLiteral("name")).toString();
        m_mail = q.value(QStringLiteral("mail")).toString();
        m_status = quint8(q.value(QStringLiteral("status")).toUInt());
        m_perms = q.value(QStringLiteral("perms")).toUInt();
        m_del = q.value(QStringLiteral("del")).toBool();
        m_tokenHash = q.value(QStringLiteral("apiToken")).toString();
        ui->editLogin->setText(m_login);
        setWindowTitle(QStringLiteral("%1 [%2]").arg(windowTitle(), m_login));
        ui->editName->setText(m_name);
        ui->editEmail->setText(m_mail);
        // setChecked does not emit clicked, so on_cbNoPass_clicked does not run here and the
        // password field is not disabled by it.
        ui->cbNoPass->setChecked(q.value(QStringLiteral("pass")).isNull());
        ui->comboStatus->setCurrentIndex(m_status);
        ui->labStatus->setText(AdminsModel::statusText(m_status));
        ui->comboStatus->setEnabled(fullRights());
        // Setting the login and the level above already runs setButton through the slots connected
        // by name, which can enable saving. Switching it off here keeps it off until the user
        // changes something.
        ui->butUlozit->setEnabled(false);
        for (const PermBox &p : permBoxes)
            (ui->*(p.box))->setChecked(m_perms & p.bit);
        // Bits 8 and 9 hold the closure level 0 to 3: for a mask of 515, 515 >> 8 is 2, so the
        // third entry is chosen.
        ui->comboClosurePerm->setCurrentIndex(int((m_perms >> 8) & 3u));
        // Number 0 means none and is shown as an empty field; on saving, an empty field reads as 0
        // again.
        const uint pn = q.value(QStringLiteral("personalNumber")).toUInt();
        ui->editPersonalNumber->setText(pn ? QString::number(pn) : QString());
        // Only a hash is stored (a stored token could be read and used by anyone who reads the
        // table): the token itself is shown once, when it is generated.
        ui->editApiToken->clear();
        ui->editApiToken->setPlaceholderText(m_tokenHash.isEmpty() ? QString() : tr("uložený (skrytý)"));
        // A deleted account can only be restored: the button changes its text and its action, and
        // the form below is locked.
        if (m_del)
            ui->butZmazat->setText(tr("Obnoviť"));
        ui->widgetFormular->setEnabled(!m_del && ProgramState::writable());
    } else {
        setProperty("editState", QStringLiteral("add"));
        setWindowTitle(tr("Pridať admina"));
        ui->comboStatus->setCurrentIndex(1);
        ui->labStatus->setText(ui->comboStatus->currentText());
        ui->widgetFormular->setEnabled(ProgramState::writable());
    }
    // The closure level belongs to permission 2 and can be set only while that box is checked;
    // on_cbPerm_2_toggled keeps this up afterwards.
    ui->comboClosurePerm->setEnabled(m_full && ui->cbPerm_2->isChecked());
    // Connected only now, so that filling the form does not count as a change. Login, level and
    // password are absent because their on_... slots are connected by setupUi. A second call of
    // initGUI would double these connections.
    for (QLineEdit *e : {ui->editName, ui->editEmail, ui->editPersonalNumber, ui->editApiToken})
        connect(e, &QLineEdit::textChanged, this, &DialogAdmin::setButton);
    // textEdited comes from typing only, not from setText or clear, so the slots that create or
    // remove a token set the flag themselves.
    connect(ui->editApiToken, &QLineEdit::textEdited, this, [this]() { m_tokenEdited = true; });
    for (const PermBox &p : permBoxes)
        connect(ui->*(p.box), &QCheckBox::toggled, this, &DialogAdmin::setButton);
    connect(ui->comboClosurePerm, qOverload<int>(&QComboBox::activated), this, &DialogAdmin::setButton);
    restrictGUI();
}

// Sets what depends on whose account is open. The own password cannot be changed here, and saving
// ignores the password fields in that case too. Accounts 0 and 1 cannot be deleted, a limit
// on_butZmazat_clicked checks again.
void DialogAdmin::restrictGUI()
{
    const bool passEditable = m_aid == 0 || !isOwnAccount();
    ui->editPass->setEnabled(passEditable);
    ui->cbNoPass->setEnabled(passEditable);
    ui->butZmazat->setEnabled(m_aid > 1 && fullRights() && ProgramState::writable());
    ui->editApiToken->setReadOnly(!fullRights());
    ui->butCreateToken->setEnabled(fullRights());
    // Removal makes sense only while a stored token exists and the field has not been touched;
    // afterwards the field itself decides what is saved.
    ui->butRemoveToken->setEnabled(fullRights() && !m_tokenHash.isEmpty() && !m_tokenEdited);
    ui->butViewToken->setEnabled(fullRights() || isOwnAccount());
}

// Login needs 4 characters and the mail must not be empty; whether the mail is valid is checked
// only on saving. For an existing account an empty password means no change, so "" and "abcd" pass
// while "abc" blocks. A new account needs a password of at least 4 characters or the no-password
// box.
void DialogAdmin::setButton()
{
    const QString pass = AdminAuth::normalizePassword(ui->editPass->text());
    bool ok = ui->editLogin->text().trimmed().size() >= 4 && !ui->editEmail->text().trimmed().isEmpty();
    if (m_aid != 0)
        ok = ok && (pass.isEmpty() || pass.size() >= 4);
    else
        ok = ok && (pass.size() >= 4 || ui->cbNoPass->isChecked());
    ui->butUlozit->setEnabled(ok && mayWrite());
}

void DialogAdmin::on_cbNoPass_clicked(bool checked)
{
    ui->editPass->setEnabled(!checked);
    if (checked)
        ui->editPass->clear();
    setButton();
}

void DialogAdmin::on_editPass_textEdited(const QString &text)
{
    // From the fourth character on, a typed password overrides the no-password box. setChecked
    // emits no clicked signal, so the text just typed is not cleared.
    if (ui->cbNoPass->isChecked() && text.size() > 3) {
        ui->cbNoPass->setChecked(false);
    }
    setButton();
}

void DialogAdmin::on_editLogin_textChanged(const QString &)
{
    setButton();
}

void DialogAdmin::on_comboStatus_currentIndexChanged(int)
{
    setButton();
}

void DialogAdmin::on_cbPerm_2_toggled(bool checked)
{
    ui->comboClosurePerm->setEnabled(checked && m_full);
}

void DialogAdmin::on_butViewToken_clicked(bool checked)
{
    ui->editApiToken->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
}

void DialogAdmin::on_butCreateToken_clicked()
{
    if (!fullRights())
        return;
    if (!UiServices::askYesNo(this, windowTitle(), tr("Naozaj vygenerovať nový API token?")))
        return;
    // setText reports textChanged, which runs setButton, but not textEdited, hence the flag set by
    // hand below.
    ui->editApiToken->setText(AdminAuth::generateApiToken());
    m_tokenEdited = true;
    // setChecked alone would not call the slot, so it is called directly to make the new token
    // readable.
    ui->butViewToken->setChecked(true);
    on_butViewToken_clicked(true);
    ui->editApiToken->setToolTip(tr("Token si zapíšte - po uložení sa už nedá zobraziť."));
}

// The stored token goes with the next save; a token typed or generated after this one wins.
void DialogAdmin::on_butRemoveToken_clicked()
{
    if (!fullRights())
        return;
    // The flag together with an empty field is what makes saving write NULL for the token.
    m_tokenEdited = true;
    ui->editApiToken->clear();
    ui->editApiToken->setPlaceholderText(tr("(token bude odstránený po uložení)"));
    ui->butRemoveToken->setEnabled(false);
    // Called directly because clear() sends no signal when the field was already empty, as it is
    // after loading.
    setButton();
}

// Rebuilds the mask initGUI took apart. With the boxes for bits 1 and 2 checked and level 2
// chosen, the result is 1 + 2 + 512 = 515. A combo without a selection has index -1 and counts as
// level 0.
quint32 DialogAdmin::permsFromForm() const
{
    quint32 perms = 0;
    for (const PermBox &p : permBoxes) {
        if ((ui->*(p.box))->isChecked())
            perms |= p.bit;
    }
    const int level = qMax(0, ui->comboClosurePerm->currentIndex());
    perms |= quint32(level & 3) << 8;
    return perms;
}

void DialogAdmin::on_butUlozit_clicked()
{
    const QString title = windowTitle();
    if (!mayWrite()) {
        UiServices::critical(this, title, tr("Na túto zmenu nemáte oprávnenie."));
        return;
    }
    const QString mail = ui->editEmail->text().trimmed();
    if (!isValidEmail(mail)) {
        UiServices::critical(this, title, tr("Zadajte platnú e-mailovú adresu!"));
        return;
    }
    // Keeps a second click from starting another save while this one runs. The override cursor
    // needs one restore on each way out: after a database error, without a service token, or in
    // accSetResponse.
    ui->butUlozit->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);

    const bool isNew = m_aid == 0;
    // For the own account both password values stay unset, whatever the widgets show, so the
    // stored password is left alone.
    const bool passEditable = isNew || !isOwnAccount();
    const bool noPass = passEditable && ui->cbNoPass->isChecked();
    const QString pass = passEditable ? AdminAuth::normalizePassword(ui->editPass->text()) : QString();
    // Level, permissions and token change only with full rights.
    const quint8 status = m_full ? quint8(qMax(0, ui->comboStatus->currentIndex())) : (isNew ? 1 : m_status);
    const quint32 perms = m_full ? permsFromForm() : m_perms;
    // By default the stored hash is written back unchanged. The typed null QVariant becomes SQL
    // NULL, so an account without a token does not hold an empty string as if it were one.
    QVariant token = m_tokenHash.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(m_tokenHash);
    if (m_tokenEdited && fullRights()) {
        const QString t = ui->editApiToken->text().trimmed();
        token = t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(AdminAuth::hashApiToken(t));
    }
    const uint pn = ui->editPersonalNumber->text().toUInt();

    // Only fixed SQL words go into the statement this way; the password itself is bound. Left
    // empty, an UPDATE has no pass= part and keeps the stored password, while an INSERT writes
    // NULL.
    QString passTerm;
    if (noPass)
        passTerm = QStringLiteral("NULL");
    else if (!pass.isEmpty())
        passTerm = QStringLiteral("PASSWORD(:pass)");
    QString sql;
    if (!isNew) {
        sql = QStringLiteral("UPDATE admins SET login=:login, name=:name, mail=:mail, %1status=:status, "
                             "edited=UNIX_TIMESTAMP(), editor=:editor, perms=:perms, personalNumber=:pn, "
                             "apiToken=:token WHERE aid = :aid")
                  .arg(passTerm.isEmpty() ? QString() : QStringLiteral("pass=%1, ").arg(passTerm));
    } else {
        sql = QStringLiteral("INSERT INTO admins (login, name, mail, pass, status, created, creator, perms, "
                             "personalNumber, apiToken) VALUES(:login, :name, :mail, %1, :status, UNIX_TIMESTAMP(), "
                             ":creator, :perms, :personalNumber, :token);")
                  .arg(passTerm.isEmpty() ? QStringLiteral("NULL") : passTerm);
    }
    QSqlDatabase db = QSqlDatabase::database();
    // `own` is true only if a transaction was begun here; otherwise neither commit nor rollback is
    // called below.
    const bool own = db.transaction();
    QSqlQuery q(db);
    q.prepare(sql);
    q.bindValue(QStringLiteral(":login"), ui->editLogin->text().trimmed());
    q.bindValue(QStringLiteral(":name"), ui->editName->text().trimmed());
    q.bindValue(QStringLiteral(":mail"), mail);
    // Bound only when the statement contains :pass, because a value without its placeholder can
    // make the query fail.
    if (passTerm.startsWith(QLatin1String("PASSWORD")))
        q.bindValue(QStringLiteral(":pass"), pass);
    q.bindValue(QStringLiteral(":status"), uint(status));
    q.bindValue(isNew ? QStringLiteral(":creator") : QStringLiteral(":editor"), uint(curAdmin.aid));
    q.bindValue(QStringLiteral(":perms"), perms);
    q.bindValue(isNew ? QStringLiteral(":personalNumber") : QStringLiteral(":pn"), pn);
    q.bindValue(QStringLiteral(":token"), token);
    if (!isNew)
        q.bindValue(QStringLiteral(":aid"), uint(m_aid));
    bool ok = q.exec();
    QString error = q.lastError().text();
    uint aid = m_aid;
    // The new id is needed for the record sent to the service.
    if (ok && isNew)
        aid = q.lastInsertId().toUInt();
    // A new password or none revokes the account's automatic logins.
    if (ok && !isNew && !passTerm.isEmpty()) {
        // Runs in the same transaction, so a failed revocation also takes back the password
        // change.
        ok = AdminAuth::revokeAllAutoLoginTokens(m_aid, db, &error);
    }
    if (own) {
        if (ok)
            ok = db.commit();
        else
            db.rollback();
    }
    if (!ok) {
        // MySQL reports a broken unique key with this text, which allows a clearer message than
        // the raw error.
        if (error.contains(QLatin1String("Duplicate entry")))
            UiServices::critical(this, title,
                                 tr("Administrátor s rovnakým prihlasovacím menom, e-mailovou adresou, alebo API "
                                    "tokenom už existuje - tieto údaje musia byť jedinečné!"));
        else
            UiServices::critical(this, title, tr("Nepodarilo sa zapísať údaje do databázy!\n%1").arg(error));
        qDebug().noquote() << "SQL:" << sql;
        QApplication::restoreOverrideCursor();
        ui->butUlozit->setEnabled(true);
        return;
    }
    // Without a service token the account is kept in the database only, and the dialog closes as
    // successful.
    if (m_api->serviceToken.isEmpty()) {
        qWarning() << "DialogAdmin - server token is empty, save data to server skipped!";
        QApplication::restoreOverrideCursor();
        accept();
        return;
    }
    QMap<QString, QVariant> rec;
    rec.insert(QStringLiteral("aid"), QString::number(aid));
    rec.insert(QStringLiteral("login"), ui->editLogin->text().trimmed());
    rec.insert(QStringLiteral("mail"), mail);
    // The service is told three cases apart: an empty value for no password, a value for a new
    // one, and no "pass" entry when it stays as it is.
    if (noPass)
        rec.insert(QStringLiteral("pass"), QByteArray());
    else if (!pass.isEmpty())
        rec.insert(QStringLiteral("pass"), toUrlSafeBase64(pass.toLocal8Bit()));
    m_api->accSet(rec);
}

// Finishes what on_butUlozit_clicked began: it takes back the wait cursor and, on an error,
// enables saving again. The database row is already written by then, so an error here concerns the
// service only.
void DialogAdmin::accSetResponse(int err, QString res)
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << "DialogAdmin::accSetResponse(" << err << res << ")";
    QApplication::restoreOverrideCursor();
    if (err == 0) {
        accept();
        return;
    }
    qCritical() << "Sync admin FAILURE!";
    qDebug().noquote() << "aid:" << m_aid << " err:" << err << " res:" << res;
    UiServices::critical(this, windowTitle(), tr("Nepodarilo sa zapísať údaje na server!"));
    ui->butUlozit->setEnabled(true);
}

// Deletes or restores, depending on m_del. The row stays in the table and only its flags change.
void DialogAdmin::on_butZmazat_clicked()
{
    const bool restore = m_del;
    const QString title = restore ? tr("Obnoviť administrátora") : tr("Zmazať administrátora");
    if (m_aid < 2 || !fullRights() || !ProgramState::writable()) {
        UiServices::critical(this, title, tr("Na túto zmenu nemáte oprávnenie."));
        return;
    }
    if (!UiServices::askYesNo(this, title,
                              restore ? tr("Naozaj si prajete obnoviť administrátora?")
                                      : tr("Naozaj si prajete zmazať administrátora?"),
                              QMessageBox::NoButton))
        return;
    QSqlDatabase db = QSqlDatabase::database();
    const bool own = db.transaction();
    QSqlQuery q(db);
    // Deleting sets del=1 and status=0; restoring sets del=0 and status=1, whatever the level was
    // before: an account of level 2 comes back with level 1. Only integers are put into the text.
    bool ok = q.exec(QStringLiteral("UPDATE admins SET del=%1, status = %2, edited=UNIX_TIMESTAMP(), editor=%3 WHERE aid=%4")
                         .arg(restore ? 0 : 1)
                         .arg(restore ? 1 : 0)
                         .arg(uint(curAdmin.aid))
                         .arg(uint(m_aid)));
    QString error = q.lastError().text();
    // Deleting also ends the account's automatic logins, in the same transaction, so one does not
    // take effect without the other.
    if (ok && !restore)
        ok = AdminAuth::revokeAllAutoLoginTokens(m_aid, db, &error);
    if (own) {
        if (ok)
            ok = db.commit();
        else
            db.rollback();
    }
    if (ok) {
        accept();
        return;
    }
    UiServices::critical(this, title, restore ? tr("Obnovenie administrátora zlyhalo!") : tr("Zmazanie administrátora zlyhalo!"));
    qCritical().noquote() << "FormAdmini::on_butZmazat_clicked() - error:" << error;
}
