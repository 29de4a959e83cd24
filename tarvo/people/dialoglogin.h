#pragma once

#include "adminauth.h"

#include <QDialog>
#include <QTimer>
#include <functional>

class QMovie;
class QSettings;

namespace Ui {
class DialogLogin;
}

// The first window: checks a login against `admins`, fills the logged-in administrator and
// accepts; also the automatic login of this workstation and the renewal of a forgotten password.
class DialogLogin : public QDialog
{
    Q_OBJECT
public:
    // `settings`: the workstation's store of the automatic-login entries (not owned); the
    // program's per-user store when null.
    explicit DialogLogin(QWidget *parent = nullptr, QSettings *settings = nullptr);
    ~DialogLogin() override;

    Ui::DialogLogin *ui;
    QTimer autoLoginTimer;
    // Asks the main administrator without a password for one; true when it was set. Runs
    // DialogPass unless replaced.
    std::function<bool(quint32 aid)> firstPasswordPrompt;

public Q_SLOTS:
    void on_pushButton_clicked();
    void checkAutologin();
    void runAutologin();
    void on_cbAutologin_clicked(bool checked);
    void on_editLogin_textEdited(const QString &arg1);
    void on_editPass_textEdited(const QString &arg1);
    void on_butResePassword_clicked();
    bool renewPassword(const QString &login);
    // Evaluates one login query's outcome: accepts a successful login (the main administrator
    // first sets a password), or says why not and leaves the dialog open.
    bool doLogin(const AdminAuth::LoginOutcome &outcome, bool remember);

private:
    void stopRoller();

    QSettings *m_settings;
    QSettings *m_ownSettings = nullptr;
    QMovie *m_roller;
    QString m_pendingLogin;
    QString m_pendingToken;
};
