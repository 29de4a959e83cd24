#pragma once

#include <QDialog>
#include <QString>

class PelkoAPI;

namespace Ui {
class DialogAdmin;
}

// One administrator account created or edited: data, password, access level, permissions and
// API token; saves, deletes or restores it and hands it to the online account service.
class DialogAdmin : public QDialog
{
    Q_OBJECT
public:
    explicit DialogAdmin(QWidget *parent = nullptr);
    ~DialogAdmin() override;

    // aid 0 adds an account; `full` lets the access level and permissions be edited.
    void initGUI(uint aid, bool full);

    // The permission mask the form shows.
    quint32 permsFromForm() const;
    quint8 editedAid() const { return m_aid; }
    PelkoAPI *accountService() const { return m_api; }

    Ui::DialogAdmin *ui;

public Q_SLOTS:
    void on_butUlozit_clicked();
    void on_cbNoPass_clicked(bool checked);
    void on_editPass_textEdited(const QString &text);
    void on_editLogin_textChanged(const QString &text);
    void on_comboStatus_currentIndexChanged(int index);
    void restrictGUI();
    void setButton();
    void accSetResponse(int err, QString res);
    void on_cbPerm_2_toggled(bool checked);
    void on_butZmazat_clicked();
    void on_butCreateToken_clicked();
    void on_butViewToken_clicked(bool checked);
    void on_butRemoveToken_clicked();

private:
    bool mayWrite() const;
    bool isOwnAccount() const;

    quint32 m_aid = 0;
    bool m_full = false;
    bool m_loaded = false;
    QString m_login, m_name, m_mail;
    quint8 m_status = 1;
    quint32 m_perms = 0;
    bool m_del = false;
    QString m_tokenHash; // as stored
    bool m_tokenEdited = false;
    PelkoAPI *m_api;
};
