#pragma once

#include <QObject>
#include <QVariantMap>
#include <QWidget>

class QSettings;
namespace Ui {
class FormOptions;
}

// Swallows wheel events of combo boxes that have no focus, so scrolling the form never
// changes a setting by accident.
class ComboBoxEventFilter : public QObject
{
    Q_OBJECT
public:
    explicit ComboBoxEventFilter(QObject *parent = nullptr) : QObject(parent) {}
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The settings screen: a page list and the pages. Each page is read when it is shown; each
// control stores its one setting. The form only emits signals; the main window connects them.
class FormOptions : public QWidget
{
    Q_OBJECT
public:
    enum Page { PageGlobal = 0, PageDB = 1, PageServer = 2, PagePaM = 3, PageMail = 4 };

    // `options` "pageNo": the page shown first.
    FormOptions(QSettings *settings, QObject *fundsRepository, QWidget *parent, const QVariantMap &options = {});
    ~FormOptions() override;
    Ui::FormOptions *form() const { return ui; }

public Q_SLOTS:
    void refreshData(int pageNo);
    void refreshData() { refreshData(PageGlobal); }

    void restrictGUI();
    // Starts a new instance of the program and quits this one.
    void restartApp();

    void on_butTestConnect_clicked();
    void on_butSave_clicked();

    void on_editGlobalEmail_editingFinished();
    void on_comboMailingType_activated(int index);
    void on_comboMailingType_currentIndexChanged(int index);
    void smtpSettingsChanged();
    void on_butSaveSmtp_clicked();
    void on_butSendTestEmail_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::FormOptions *ui;
    QSettings *settings;
    bool m_loading = false;
};
