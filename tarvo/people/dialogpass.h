#pragma once

#include <QDialog>

namespace Ui {
class DialogPass;
}

// The logged-in administrator changes, sets or removes the own password.
class DialogPass : public QDialog
{
    Q_OBJECT
public:
    // `aid`: the account (the logged-in administrator's own). With `firstPassword` the old
    // field is hidden and a new password is required.
    explicit DialogPass(QWidget *parent = nullptr);
    DialogPass(quint32 aid, bool firstPassword, QWidget *parent = nullptr);
    ~DialogPass() override;

    Ui::DialogPass *ui;

public Q_SLOTS:
    void on_editNewPass_textChanged(const QString &txt);
    void on_butUlozit_clicked();

private:
    void init();
    quint32 m_aid;
    bool m_first = false;
};
