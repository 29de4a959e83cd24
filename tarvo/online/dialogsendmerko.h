#pragma once

#include <QDialog>
#include <QPixmap>
#include <QStringList>
#include <QVariantHash>

class QLabel;
class QMovie;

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
    // The animation shown in the running step's icon.
    QMovie *roller() const { return m_roller; }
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
    // A step icon: the roller animation while running, else the given picture.
    static void showStep(QLabel *label, QMovie *movie, const QPixmap &pixmap);

    Ui::DialogSendMerko *ui;
    QMovie *m_roller = nullptr;
    QPixmap m_ok;
    QPixmap m_fail;
    QVariantHash m_options;
    QStringList m_severityValues;
};
