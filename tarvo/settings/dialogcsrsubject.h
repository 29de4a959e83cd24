#pragma once

#include <QDialog>

namespace Ui {
class DialogCSRSubject;
}

// The subject of a certificate signing request for the gateway, field by field.
class DialogCSRSubject : public QDialog
{
    Q_OBJECT
public:
    explicit DialogCSRSubject(QWidget *parent = nullptr);
    ~DialogCSRSubject() override;

    // "/CN=.../C=..." of the fields that are not blank, values trimmed and escaped.
    QString subject() const;
    Ui::DialogCSRSubject *form() const { return ui; }

public Q_SLOTS:
    void on_editCN_textEdited(const QString &arg1);

private:
    Ui::DialogCSRSubject *ui;
};
