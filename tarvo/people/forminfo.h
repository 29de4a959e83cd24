#pragma once

#include <QWidget>

class QSettings;

namespace Ui {
class FormInfo;
}

// Information and support page: the own account (automatic login, data, password), the
// program and its components, the update check, remote support and the manuals.
class FormInfo : public QWidget
{
    Q_OBJECT
public:
    // `settings`: the workstation's automatic-login store (not owned); the per-user store when null.
    FormInfo(QWidget *parent, bool chatWindowVisible, QSettings *settings = nullptr);
    ~FormInfo() override;

    Ui::FormInfo *ui;

Q_SIGNALS:
    void checkUpdate();

public Q_SLOTS:
    void updatesChecked(int status);
    void updatesChecked() { updatesChecked(0); }
    void onChatWindowVisibleChanged(bool visibled);
    void refreshData(int pageNo);
    void refreshData() { refreshData(0); }
    void reloadAdminAccount();
    void restrictGUI();
    void on_cbAutologin_clicked(bool checked);
    void on_butEditAdmin_clicked();
    void on_butChangePass_clicked();
    void on_butUpdateCheck_clicked();
    void on_butSupport_clicked();
    void on_butChat_clicked();
    void on_butLogout_clicked();
    void on_butViewToken_clicked(bool checked);

private:
    QSettings *m_settings;
    QSettings *m_ownSettings = nullptr;
};
