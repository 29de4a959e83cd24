#pragma once

#include <QVariantMap>
#include <QWidget>

class Ostrel;
class QSettings;

namespace Ui {
class ConnectAccountWidget;
}

// Result of a database connection test.
enum DBTestConnectStates { DBTestFailed = 0, DBTestOk = 1, DBTestNoSchema = 2 };

// The hosted database's connection as the account service gives it.
struct AccountConnection
{
    QString host;
    QString port;
    QString name;
    QString user;
    QString password;
    // The database is ready; otherwise it is still being prepared.
    bool created = false;
};

// Obtains a database connection for a workstation: by the online account's login (the hosted
// database's connection) or typed by hand; tests it and saves it into the program's ini file.
class ConnectAccountWidget : public QWidget
{
    Q_OBJECT
public:
    ConnectAccountWidget(QSettings *settings, QWidget *parent = nullptr);
    ~ConnectAccountWidget() override;

    Ui::ConnectAccountWidget *form() const { return ui; }
    Ostrel *ostrel() const { return m_ostrel; }
    DBTestConnectStates testConnection();

    // Shared with the set-up wizard: the account service client of the program's settings, the
    // login request, the message for a refused login, and the connection from an answer (which
    // also remembers the account's administrator login for the login dialog).
    static Ostrel *newOstrel(QSettings *settings, QObject *parent);
    static void requestAccount(Ostrel *ostrel, const QString &mail, const QString &password);
    static QString loginErrorText(int errNo);
    static AccountConnection takeAccountConnection(const QVariantMap &data);
    // Whether the pair can be sent: a valid e-mail and a password of more than 3 characters.
    static bool canLogin(const QString &mail, const QString &password);
    // Opens a connection with these values (without the database when that fails) and closes it.
    // Under a given connection name the closed connection stays registered until the next test
    // under that name replaces it; without one it is removed.
    static DBTestConnectStates testConnectDB(const QString &host, quint16 port, const QString &user,
                                             const QString &pass, const QString &schema, QString *error = nullptr,
                                             const QString &connectionName = QString());

Q_SIGNALS:
    void done();

public Q_SLOTS:
    void on_butTestConnect_clicked();
    void on_butSave_clicked();
    void on_butGoToAccount_clicked();
    void on_butManualSettings_clicked();
    void on_editAccountEmail_textChanged(const QString &arg1);
    void on_editAccountPassword_textChanged(const QString &arg1);
    void on_butLogin_clicked();
    void accDbResult(int errNo, const QString &msg, const QVariantMap &data);
    // The waiting for a hosted database was cancelled: the login may be sent again.
    void enableLoginButton();
    void on_butShowPass_toggled(bool checked);

private:
    // Login only with a valid e-mail and a password of more than 3 characters.
    void updateLoginButton();

    Ui::ConnectAccountWidget *ui;
    QSettings *m_settings;
    Ostrel *m_ostrel;
    // The wait cursor of a login request that has no answer yet.
    bool m_waitCursor = false;
};
