/*
 * Routes message boxes, input and file dialogs, URL opening and progress dialogs through one
 * service that can be swapped at run time. The static shortcuts ask for the current service at
 * each call, so installing another redirects them at once. The default service shows real Qt
 * dialogs; the recording one notes requests in lists and answers from queues without showing
 * anything. File dialogs of the default service share a remembered folder, read before a dialog
 * opens and updated after a choice. This state lives in plain globals without locking.
 */
#include "uiservices.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QProgressDialog>
#include <QStandardPaths>

namespace {

// The dialog is a member but also has a Qt parent, so this object must be destroyed before
// `parent`; a parent deletes its remaining children, and this one was not allocated on its own.
class DialogProgress : public UiProgress
{
public:
    DialogProgress(QWidget *parent, const QString &label, const QString &cancelText, int maximum)
        : m_dialog(label, cancelText, 0, maximum, parent)
    {
        // Modality matters beyond blocking the window: for a modal QProgressDialog, setValue also
        // processes events, which lets a press on cancel arrive while the work occupies the GUI
        // thread. Other event handlers can therefore run inside setValue too.
        m_dialog.setWindowModality(Qt::WindowModal);
    }
    void setValue(int value) override { m_dialog.setValue(value); }
    int maximum() const override { return m_dialog.maximum(); }
    bool wasCanceled() const override { return m_dialog.wasCanceled(); }

private:
    QProgressDialog m_dialog;
};

// Writes into the entry of the service that created it, so it must not outlive that service, nor
// be used after the service's clear(). It keeps an index because a pointer to the entry could
// dangle when the list grows.
class RecordedProgress : public UiProgress
{
public:
    RecordedProgress(RecordingUiServices *services, int index) : m_services(services), m_index(index) {}
    void setValue(int value) override { record().values << value; }
    int maximum() const override { return m_services->progresses.at(m_index).maximum; }
    bool wasCanceled() const override
    {
        // Cancellation depends on how many values were set, not on their size: with 2 it reads
        // false after the first setValue and true after the second, and with 0 it is true from the
        // start.
        return m_services->cancelProgressAfter >= 0
               && m_services->progresses.at(m_index).values.size() >= m_services->cancelProgressAfter;
    }

private:
    RecordingUiServices::Progress &record() { return m_services->progresses[m_index]; }

    RecordingUiServices *m_services;
    int m_index;
};

class DefaultUiServices : public UiServices
{
public:
    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override
    {
        // An empty map leaves the standard captions, so both overloads share one path.
        return message(parent, icon, title, text, buttons, defaultButton, {});
    }
    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton,
                                        const QMap<QMessageBox::StandardButton, QString> &buttonTexts) override
    {
        QMessageBox box(icon, title, text, buttons, parent);
        if (defaultButton != QMessageBox::NoButton)
            box.setDefaultButton(defaultButton);
        for (auto it = buttonTexts.cbegin(); it != buttonTexts.cend(); ++it) {
            // button() returns null for a button the box does not have, so texts for buttons
            // outside `buttons` are ignored.
            if (QAbstractButton *button = box.button(it.key()))
                button->setText(it.value());
        }
        return QMessageBox::StandardButton(box.exec());
    }
    QString getText(QWidget *parent, const QString &title, const QString &label, const QString &text) override
    {
        bool ok = false;
        const QString t = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
        // The `ok` flag decides, not the text, so a cancelled box always gives the null text
        // callers test for.
        return ok ? t : QString();
    }
    int getInt(QWidget *parent, const QString &title, const QString &label, int value, int minimum, int maximum,
               int step, bool *ok) override
    {
        // Replaces the text-based question of the base class with Qt's own number box, which
        // applies the range and `step` itself.
        return QInputDialog::getInt(parent, title, label, value, minimum, maximum, step, ok);
    }
    QString getMultiLineText(QWidget *parent, const QString &title, const QString &label, const QString &text) override
    {
        bool ok = false;
        const QString t = QInputDialog::getMultiLineText(parent, title, label, text, &ok);
        return ok ? t : QString();
    }
    QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                            const QString &filter) override
    {
        // A bare file name gets a folder here before Qt sees it. Cancelling returns an empty path,
        // which leaves the remembered folder as it was.
        const QString chosen = QFileDialog::getOpenFileName(parent, caption, UiServices::startPath(dir), filter);
        UiServices::rememberFolder(chosen);
        return chosen;
    }
    QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                            const QString &filter) override
    {
        const QString chosen = QFileDialog::getSaveFileName(parent, caption, UiServices::startPath(dir), filter);
        UiServices::rememberFolder(chosen);
        return chosen;
    }
    QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir) override
    {
        // Folder choice takes `dir` unchanged and neither reads nor updates the remembered folder.
        return QFileDialog::getExistingDirectory(parent, caption, dir);
    }
    bool openUrl(const QUrl &url) override { return QDesktopServices::openUrl(url); }
    std::unique_ptr<UiProgress> progress(QWidget *parent, const QString &label, const QString &cancelText,
                                         int maximum) override
    {
        return std::make_unique<DialogProgress>(parent, label, cancelText, maximum);
    }
};

DefaultUiServices g_default;
// Null means the default service. The pointer is not owned, so an installed service must stay
// alive until it is replaced.
UiServices *g_current = nullptr;
QString g_lastFolder;

} // namespace

UiServices *UiServices::instance()
{
    return g_current ? g_current : &g_default;
}

void UiServices::install(UiServices *services)
{
    g_current = services;
}

void UiServices::information(QWidget *parent, const QString &title, const QString &text)
{
    instance()->message(parent, QMessageBox::Information, title, text);
}

void UiServices::warning(QWidget *parent, const QString &title, const QString &text)
{
    instance()->message(parent, QMessageBox::Warning, title, text);
}

void UiServices::critical(QWidget *parent, const QString &title, const QString &text)
{
    instance()->message(parent, QMessageBox::Critical, title, text);
}

bool UiServices::askYesNo(QWidget *parent, const QString &title, const QString &text,
                          QMessageBox::StandardButton defaultButton, QMessageBox::Icon icon)
{
    // Any answer other than Yes counts as a refusal.
    return instance()->message(parent, icon, title, text,
                               QMessageBox::Yes | QMessageBox::No, defaultButton)
           == QMessageBox::Yes;
}

void UiServices::fileSaved(QWidget *parent, const QString &title, const QString &path)
{
    information(parent, title,
                QCoreApplication::translate("UiServices", "Súbor bol uložený:\n%1").arg(QDir::toNativeSeparators(path)));
}

QString UiServices::startPath(const QString &dir)
{
    if (!dir.isEmpty() && QDir::isAbsolutePath(dir))
        return dir;
    QString folder = g_lastFolder;
    // The remembered folder is checked again each time, since it may have been removed or its
    // drive disconnected since the last dialog.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system can name a documents folder that does not exist, so it gets the same check before
    // the home folder is taken.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    // With /data/out as the folder, "plan.pdf" gives /data/out/plan.pdf and an empty `dir` gives
    // /data/out itself.
    return dir.isEmpty() ? folder : QDir(folder).filePath(dir);
}

void UiServices::rememberFolder(const QString &chosenPath)
{
    // An empty path comes from a cancelled dialog and must not wipe the earlier folder. The file
    // name is dropped: /data/out/plan.pdf stores /data/out.
    if (!chosenPath.isEmpty())
        g_lastFolder = QFileInfo(chosenPath).absolutePath();
}

RecordingUiServices::RecordingUiServices()
{
    UiServices::install(this);
}

RecordingUiServices::~RecordingUiServices()
{
    // A service installed later stays in place. When this one is still current, the default comes
    // back, not whatever was installed before it.
    if (UiServices::instance() == this)
        UiServices::install(nullptr);
}

QMessageBox::StandardButton RecordingUiServices::message(QWidget *, QMessageBox::Icon icon, const QString &title,
                                                         const QString &text, QMessageBox::StandardButtons buttons,
                                                         QMessageBox::StandardButton defaultButton)
{
    messages.append({icon, title, text, {}, defaultButton});
    // A queued answer is returned without checking that it is among `buttons`.
    if (!buttonAnswers.isEmpty())
        return buttonAnswers.takeFirst();
    if (defaultButton != QMessageBox::NoButton)
        return defaultButton;
    // Standard buttons are single bits, so this walks from the lowest to the highest. Yes | No
    // without a default gives Yes, whose bit is lower.
    for (int b = QMessageBox::FirstButton; b <= QMessageBox::LastButton; b <<= 1) {
        if (buttons & b)
            return QMessageBox::StandardButton(b);
    }
    return QMessageBox::NoButton;
}

QMessageBox::StandardButton RecordingUiServices::message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                         const QString &text, QMessageBox::StandardButtons buttons,
                                                         QMessageBox::StandardButton defaultButton,
                                                         const QMap<QMessageBox::StandardButton, QString> &buttonTexts)
{
    // The shorter overload appends the record, so last() below is this very message. The texts are
    // stored in the map's key order, not in the order the caller inserted them.
    const QMessageBox::StandardButton answer = message(parent, icon, title, text, buttons, defaultButton);
    messages.last().buttonTexts = buttonTexts.values();
    return answer;
}

// getText is virtual, so in a service that keeps this version the number comes from its text
// answers. `minimum` must not exceed `maximum`, as qBound requires.
int UiServices::getInt(QWidget *parent, const QString &title, const QString &label, int value, int minimum,
                       int maximum, int step, bool *ok)
{
    Q_UNUSED(step)
    const QString text = getText(parent, title, label, QString::number(qBound(minimum, value, maximum)));
    bool numeric = false;
    const int entered = text.trimmed().toInt(&numeric);
    const bool accepted = !text.isNull() && numeric;
    if (ok)
        *ok = accepted;
    // For a range of 0 to 10, an entered 99 gives 10 with `ok` true. Cancelling or typing "abc"
    // gives the clamped starting value with `ok` false, so only `ok` tells the two cases apart.
    return accepted ? qBound(minimum, entered, maximum) : qBound(minimum, value, maximum);
}

QString RecordingUiServices::getText(QWidget *, const QString &title, const QString &label, const QString &text)
{
    textRequests.append({title, label, text, false});
    // An empty queue behaves like a cancelled box. Single-line and multi-line requests draw from
    // the same queue, so answers must be queued in the order of the calls.
    return textAnswers.isEmpty() ? QString() : textAnswers.takeFirst();
}

QString RecordingUiServices::getMultiLineText(QWidget *, const QString &title, const QString &label, const QString &text)
{
    textRequests.append({title, label, text, true});
    return textAnswers.isEmpty() ? QString() : textAnswers.takeFirst();
}

QString RecordingUiServices::getOpenFileName(QWidget *, const QString &, const QString &, const QString &)
{
    // Open, save and folder requests all share `fileAnswers`, again in call order.
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QString RecordingUiServices::getSaveFileName(QWidget *, const QString &, const QString &dir, const QString &)
{
    // The start path is resolved as for a real dialog, so it depends on the folder remembered by
    // the process. Answers given here do not change that folder.
    saveStartPaths << startPath(dir);
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QString RecordingUiServices::getExistingDirectory(QWidget *, const QString &, const QString &)
{
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

bool RecordingUiServices::openUrl(const QUrl &url)
{
    openedUrls.append(url);
    return openUrlResult;
}

std::unique_ptr<UiProgress> RecordingUiServices::progress(QWidget *, const QString &label, const QString &cancelText,
                                                          int maximum)
{
    progresses.append({label, cancelText, maximum, {}});
    // The entry just appended is the last one, so its index is size - 1.
    return std::make_unique<RecordedProgress>(this, int(progresses.size()) - 1);
}

QStringList RecordingUiServices::texts() const
{
    QStringList out;
    for (const Message &m : messages)
        out << m.text;
    return out;
}

// Only these four lists are emptied; `saveStartPaths`, the queued answers, `openUrlResult` and
// `cancelProgressAfter` keep their contents.
void RecordingUiServices::clear()
{
    messages.clear();
    textRequests.clear();
    openedUrls.clear();
    progresses.clear();
}
