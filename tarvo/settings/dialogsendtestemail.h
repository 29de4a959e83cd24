#pragma once

#include <QDialog>

namespace Ui {
class DialogSendTestEmail;
}

// Queues one test e-mail (type 'T') in the e-mail queue; the service sends it.
class DialogSendTestEmail : public QDialog
{
    Q_OBJECT
public:
    explicit DialogSendTestEmail(const QString &sender, QWidget *parent = nullptr);
    ~DialogSendTestEmail() override;
    Ui::DialogSendTestEmail *form() const { return ui; }

public Q_SLOTS:
    void enableSend();
    void on_butSend_clicked();

private:
    Ui::DialogSendTestEmail *ui;
};
