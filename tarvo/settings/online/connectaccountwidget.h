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

private:
    // Login only with a valid e-mail and a password of more than 3 characters.
    void updateLoginButton();

    Ui::ConnectAccountWidget *ui;
    QSettings *m_settings;
    Ostrel *m_ostrel;
};
