#pragma once

#include <QChar>
#include <QDialog>

namespace Ui { class DialogCloseRequest; }

// Collects the statement and the e-mail recipients for approving, denying or cancelling a request.
// Writes nothing: the caller closes the request with the texts after acceptance.
class DialogCloseRequest : public QDialog
{
    Q_OBJECT
public:
    explicit DialogCloseRequest(QChar action, QWidget *parent = nullptr);
    ~DialogCloseRequest() override;

    void setStatement(const QString &text);
    void setEmails(const QString &text);
    QString statement() const { return m_statement; }
    QString emails() const { return m_emails; }
    QChar action() const { return m_action; }

    // "Potvrdiť", "Zamietnuť" or "Stornovať" for 'A', 'D' or 'S'; empty for any other action.
    static QString verb(QChar action);
    // The same as in "Žiadanka bola %1.": "potvrdená", "zamietnutá" or "stornovaná".
    static QString participle(QChar action);

private slots:
    void on_butPotvrdit_clicked();

private:
    Ui::DialogCloseRequest *ui;
    QChar m_action;
    QString m_statement;
    QString m_emails;
};
