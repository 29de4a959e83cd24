#pragma once

#include <QDialog>
#include <QPixmap>
#include <QStringList>
#include <QVariantHash>

namespace Ui {
class DialogSendMerko;
}

// The dialog in which an administrator sends a problem report for checking: reply e-mail,
// description, severity and logs; the package builder connected by the opener does the work.
class DialogSendMerko : public QDialog
{
    Q_OBJECT
public:
    explicit DialogSendMerko(QWidget *parent = nullptr);
    ~DialogSendMerko() override;

    // The e-mail pre-filled for the built-in administrator without an address of its own.
    static QString supportAddress();

    void setInfoText(const QString &text);
    void setDescription(const QString &text);
    void setType(const QString &type);
    void setModule(const QString &module);
    QVariantHash options() const { return m_options; }
    Ui::DialogSendMerko *form() const { return ui; }

Q_SIGNALS:
    void startWork(QString email, QString text, QVariantHash options);

public Q_SLOTS:
    void prepareDone(bool status);
    void sendingDone(int status);
    void toggleSetup();
    void on_butDone_clicked();
    void doStart();
    void checkInputs();

private:
    void backToInput();

    Ui::DialogSendMerko *ui;
    QPixmap m_running;
    QPixmap m_ok;
    QPixmap m_fail;
    QVariantHash m_options;
    QStringList m_severityValues;
};
