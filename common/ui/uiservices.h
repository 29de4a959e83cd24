#pragma once

#include <QList>
#include <QMap>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QWidget;

// A progress dialog of long work in the GUI thread; it closes when the object is destroyed.
class UiProgress
{
public:
    virtual ~UiProgress() = default;
    virtual void setValue(int value) = 0;
    virtual int maximum() const = 0;
    // True once its cancel button has been pressed.
    virtual bool wasCanceled() const = 0;
};

// Message boxes, file dialogs and opening files with the desktop, behind one replaceable
// service so that forms can be driven without a screen. Main thread only.
class UiServices
{
public:
    virtual ~UiServices() = default;

    virtual QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon,
                                                const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) = 0;
    // A message whose standard buttons carry texts of their own (`buttonTexts`, by button).
    virtual QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                const QString &text, QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton,
                                                const QMap<QMessageBox::StandardButton, QString> &buttonTexts)
    {
        Q_UNUSED(buttonTexts)
        return message(parent, icon, title, text, buttons, defaultButton);
    }
    // The text entered, or a null text when cancelled.
    virtual QString getText(QWidget *parent, const QString &title, const QString &label,
                            const QString &text) = 0;
    // The standard integer question: `value` raised or cut into [minimum, maximum]; `ok` false
    // when cancelled. The default asks through getText.
    virtual int getInt(QWidget *parent, const QString &title, const QString &label, int value, int minimum,
                       int maximum, int step, bool *ok);
    // As getText, in a multi-line editor.
    virtual QString getMultiLineText(QWidget *parent, const QString &title, const QString &label, const QString &text)
    {
        return getText(parent, title, label, text);
    }
    virtual QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter) = 0;
    virtual QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter) = 0;
    virtual QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir) = 0;
    virtual bool openUrl(const QUrl &url) = 0;
    // A window-modal progress dialog from 0 to `maximum` with a cancel button.
    virtual std::unique_ptr<UiProgress> progress(QWidget *parent, const QString &label, const QString &cancelText,
                                                 int maximum) = 0;

    // The service in use; a default one over QMessageBox, QFileDialog and QDesktopServices
    // until another is installed.
    static UiServices *instance();
    // Installs `services` (not owned; null restores the default).
    static void install(UiServices *services);

    // Shortcuts over instance().
    static void information(QWidget *parent, const QString &title, const QString &text);
    static void warning(QWidget *parent, const QString &title, const QString &text);
    static void critical(QWidget *parent, const QString &title, const QString &text);
    // A Yes/No question; `icon` Warning where the answer Yes loses data.
    static bool askYesNo(QWidget *parent, const QString &title, const QString &text,
                         QMessageBox::StandardButton defaultButton = QMessageBox::No,
                         QMessageBox::Icon icon = QMessageBox::Question);
    // Tells where a written file (a PDF, a workbook) was saved; the file is not opened.
    static void fileSaved(QWidget *parent, const QString &title, const QString &path);

    // Where a file dialog starts for `dir`: an absolute path as it is; an empty, bare or relative
    // name inside the folder chosen last in a file dialog of this run, else inside the user's
    // documents folder (never the program's working folder).
    static QString startPath(const QString &dir);
    // Remembers the folder of a chosen file for the next dialog.
    static void rememberFolder(const QString &chosenPath);
};

// Records every request and answers from queues; for tests. Installs itself while it lives.
class RecordingUiServices : public UiServices
{
public:
    struct Message
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QStringList buttonTexts; // the buttons' own texts, when the message gave them
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };

    RecordingUiServices();
    ~RecordingUiServices() override;

    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override;
    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton,
                                        const QMap<QMessageBox::StandardButton, QString> &buttonTexts) override;
    QString getText(QWidget *parent, const QString &title, const QString &label, const QString &text) override;
    QString getMultiLineText(QWidget *parent, const QString &title, const QString &label, const QString &text) override;
    QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                            const QString &filter) override;
    QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                            const QString &filter) override;
    QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir) override;
    bool openUrl(const QUrl &url) override;
    std::unique_ptr<UiProgress> progress(QWidget *parent, const QString &label, const QString &cancelText,
                                         int maximum) override;

    struct Progress
    {
        QString label;
        QString cancelText;
        int maximum = 0;
        QList<int> values; // every value set, in order
    };

    // A text asked for: its box, the text it was filled with, and whether it had several lines.
    struct TextRequest
    {
        QString title;
        QString label;
        QString text;
        bool multiLine = false;
    };

    QList<Message> messages;
    QList<TextRequest> textRequests;
    QList<QUrl> openedUrls;
    // Where each save dialog would have started (`startPath`).
    QStringList saveStartPaths;
    // Answers used in order; when empty a message gets its default button (or the first of
    // its buttons), a text or file request gets a null text, openUrl gets `openUrlResult`.
    QList<QMessageBox::StandardButton> buttonAnswers;
    QStringList textAnswers;
    QStringList fileAnswers;
    bool openUrlResult = true;
    // Every progress dialog asked for; each reads as cancelled once it has been given
    // `cancelProgressAfter` values (never while that is negative).
    QList<Progress> progresses;
    int cancelProgressAfter = -1;

    QStringList texts() const;
    void clear();
};
