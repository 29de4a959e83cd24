#pragma once

// Every control of the desktop program's screens, triggered as a person would: the main window on
// a seeded company, each screen and each page of its tabs and stacks, each visible and enabled
// button, menu entry, context menu entry and double click, with nothing, one and several rows
// selected; questions answered yes, no and cancel, dialogs accepted and cancelled. What goes
// wrong is collected as findings (see ControlSweep::Sweep::findings).
#include "currentadmin.h"
#include "uiservices.h"

#include <QHash>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QSet>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>

class QAbstractButton;
class QAbstractItemModel;
class QAbstractItemView;
class QAction;
class QDialog;
class QPrintPreviewDialog;
class QWidget;
class TarvoWindow;

namespace ControlSweep {

// A line of the program accepted in the log, or a finding accepted on a control: the screen's
// form class ("*" for any), the control's path or the line's text (a part of it), and why.
struct Accepted
{
    const char *screen;
    const char *what;
    const char *reason;
};

// How questions are answered and dialogs closed during one trigger.
enum class Answer { Yes, No, Cancel };

// Answers the program's questions as told, gives file dialogs paths in the test's folder and
// records whether a question offered another answer.
class SweepUi : public RecordingUiServices
{
public:
    explicit SweepUi(const QString &folder);
    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override;
    QString getText(QWidget *parent, const QString &title, const QString &label, const QString &text) override;
    QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter) override;
    QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter) override;
    QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir) override;

    Answer answer = Answer::Yes;
    bool offeredNo = false;
    bool offeredCancel = false;
    int questions = 0;
    int fileDialogs = 0;
    // Files given to be read. An import file (a people workbook, passages, foods) is valid while
    // `validFiles`, else it is not one; any other file is empty. A folder holds a passage photo
    // while `validFiles`.
    bool validFiles = true;
    int unreadFiles = 0;   // empty or invalid files given
    int validImports = 0;  // valid import files given
    int invalidImports = 0; // import files given that are none
    QStringList imported;  // a text of each valid file that the screen shows once it is imported
    int textDialogs = 0; // texts asked for
    // A database dump given for a valid SQL file to read (none: such a file is empty).
    QString dump;
    int validDumps = 0;   // copies of `dump` given
    int invalidDumps = 0; // SQL files given that are no dump
    QStringList savePaths; // the paths given to write, in order
    // A file in the test's folder for a print to go to.
    QString printPath();

private:
    QString pathFor(const QString &filter, bool create);
    QString m_folder;
    int m_files = 0;
};

// A dialog whose accepted selection the screen shows afterwards: each combination of the rows
// chosen in the dialog's lists stands in one row of the screen's list `view`.
struct Assignment
{
    const char *dialog;
    const char *view;
    // The screen's button that removes the rows chosen in `view`: the rows the dialog added, chosen
    // and removed again, leave the list as it was before.
    const char *remove = nullptr;
};

struct Counts
{
    int screens = 0;
    int pages = 0;
    int dialogs = 0;  // dialogs opened by the triggers (each opening)
    int controls = 0; // distinct controls triggered
    int triggers = 0; // triggers, with every selection and answer
    int dialogsSwept = 0;   // dialogs whose own controls were pressed (those opened inside dialogs too)
    int dialogControls = 0; // distinct controls pressed inside dialogs
    int dialogTriggers = 0; // presses inside dialogs, with every selection and answer
    int nestedSwept = 0;    // of the dialogs swept, those opened from inside a dialog
    int windowActions = 0;  // the main window's own menu and tool bar entries
    int questions = 0;
    int restores = 0;
    int restarts = 0;
    int fields = 0;      // fields changed on pages and in dialogs
    int fieldSteps = 0;  // changes, with every item and the way back
    int fieldChecks = 0; // dialogs and settings pages opened afresh and compared with what was accepted
    int newChecks = 0;   // new items accepted, found in the screen's list and opened again for editing
    int entryPresses = 0;  // buttons pressed after a menu entry that chooses what they do
    int filesWritten = 0;  // files those presses were to write, found written
    int previews = 0;      // print previews those presses opened, found with pages and printed
};

class Sweep
{
    friend class FieldSweep;

public:
    explicit Sweep(const QString &language);
    ~Sweep();

    // The data folder, the database (seeded once, kept as the template every trigger starts
    // from) and the logged-in window. `ini` adds keys to tarvo.ini. With `aid` above 1 the window
    // logs in again as that seeded administrator and every write he makes is a finding.
    bool setUp(const QVariantMap &ini, QString *error, quint8 aid = 1);
    // Every control of the screen, every page, and the controls of the dialogs they open.
    void sweepScreen(int state);
    // The main window's own menu bar and tool bar entries.
    void sweepWindowActions();
    // The pages the menu plug-ins put into the window, each swept as a screen.
    void sweepPluginPages();
    // The plug-ins' pages the administrator reaches.
    int pluginPages() const;
    // A screen the administrator's rights keep him from: its entry is off and the window shows no
    // screen for it (a finding otherwise).
    void checkRefused(int state);

    TarvoWindow *window() const { return m_window.get(); }
    // The program started as a server installation (its folder holds "server").
    bool serverInstallation() const { return m_server; }
    QSqlDatabase database() const;
    const Counts &counts() const { return m_counts; }
    QStringList findings;
    // Lines accepted in the log and findings accepted on controls.
    QList<Accepted> acceptedLines;
    QList<Accepted> acceptedFindings;
    // Findings accepted on a screen opened on a month's first day (nobody has days in the month
    // yet, also when the sweep began the day before).
    QList<Accepted> firstDayFindings;
    // Findings accepted on a screen opened while no day of the month before it holds a working
    // fund (its first day, or days of rest only: a 2 January after a New Year on a Saturday).
    QList<Accepted> noFundFindings;
    // Controls not triggered (by path part), each with its reason.
    QList<Accepted> skipped;
    // Stacks whose pages a person does not choose on the screen (by name), each with its reason.
    QList<Accepted> unreachable;
    // Dialogs whose own controls are pressed once, whichever control opens them (by class), each with its reason.
    QList<Accepted> sweptOnce;
    // Dialogs whose accepted selection the screen shows.
    QList<Assignment> assignments;
    // The form classes of every dialog opened, and of those whose own controls were pressed.
    QStringList dialogsSeen;
    QStringList sweptDialogs;
    QString language() const { return m_language; }

    // Installed while a sweep runs: collects warnings and criticals.
    void logLine(int type, const QString &text);
    void dialogShown(QDialog *dialog);
    void menuShown(QWidget *menu);
    void windowShown(QWidget *window);

private:
    struct Control;
    struct Page;
    struct Plan;
    struct Pair;

    bool open(int state);
    QWidget *form() const;
    QList<Page> pages(QWidget *form);
    bool showPage(QWidget *form, const Page &page);
    QList<Control> controls(QWidget *form, bool inDialog = false);
    QList<QAbstractItemView *> views(QWidget *form) const;
    bool select(QWidget *form, int mode);
    bool takes(QWidget *form, int mode) const;
    bool isCurrent(int state) const;
    bool pluginPageReachable(int index) const;
    // The control as it is now under `root`; false when it is not there, hidden or off.
    bool locate(QWidget *root, const Control &c, QAbstractButton **button, QAction **action, QAbstractItemView **view) const;
    void press(const Control &c, QAbstractButton *button, QAction *action, QAbstractItemView *view, int mode);
    // The button whose menu entry chose what it does, clicked; each file it was to write is checked.
    void pressAfterEntry(QAbstractButton *button, QAction *entry);
    Pair pairOf(QWidget *root, QAbstractButton *button, int mode) const;
    QString notMoved(QWidget *root, const Pair &pair) const;
    void closeDialog(QDialog *dialog, bool accept);
    // A print preview shows pages, and printed holds as many.
    void printPreview(QPrintPreviewDialog *dialog);
    void runPlan(QDialog *dialog, Plan &plan);
    // `outer`: the press inside a dialog that opens this one (one level deeper).
    void sweepDialog(int state, const Page &page, const Control &opener, int mode, const QString &cls,
                     const QString &key, const Plan *outer = nullptr);
    QString assignmentMissing(QWidget *form, const QString &cls) const;
    // The rows the accepted dialog added to the assignment's list, removed again with its button:
    // what differs from the list as it stood before (`before`), else empty.
    QString assignmentNotUndone(QWidget *form, const QString &cls, const QList<QStringList> &before);
    // The rows of the assignment's list as they stand.
    QList<QStringList> assignmentRows(QWidget *form, const QString &cls) const;
    // A write of a limited administrator that his rights do not allow: a read-only one writes
    // nothing, one who writes touches no rows of people he may not see. Empty when allowed.
    QString limitedWrite();
    QString dialogKey(const QString &cls, const Control &opener) const;
    bool settle(int timeoutMs = 10000);
    // No deferred work of the window or dialog `root` is left (WindowTest::deferredWorkDone).
    bool workDone(QWidget *root) const;
    // A dump of the fixture database into `file` by the program's backup.
    bool dumpFixture(const QString &file, QString *error);
    // Loads that dump into the sweep's database (whose tables are gone).
    bool loadFixtureDump();
    // False when the control or the selection is not there.
    bool trigger(int state, const Page &page, const Control &control, int mode, Answer answer, bool accept,
                 bool *asked, bool *opened, bool *offeredNo, bool *offeredCancel);
    // The steps of a trigger.
    bool reach(int state, const Page &page, const Control &control, int mode, QWidget **reached,
               QAbstractButton **button, QAction **action, QAbstractItemView **view);
    QString triggerPlace(const Page &page, const Control &control, int mode, Answer answer, bool accept) const;
    void startTrigger(const Control &control, Answer answer, bool accept);
    void pressAndWait(const Control &control, QAbstractButton *button, QAction *action, QAbstractItemView *view,
                      int mode, const QString &where);
    void reportTrigger(const QString &where, bool *asked, bool *opened, bool *offeredNo, bool *offeredCancel);
    void checkImports(QWidget *f, const QString &where, bool wrote);
    void checkRestores(const QString &where, Answer answer, bool wrote, bool restored);
    void checkShownAfresh(int state, const Page &page, QWidget *f, const QString &where);
    bool skippedControl(const QString &screen, const Control &c) const;
    bool seed(QSqlDatabase &db, QString *error);
    // Every view's rows, each a list of its cells (every column, the shown text and a check mark).
    QMap<QString, QList<QStringList>> snapshot(QWidget *form) const;
    QStringList compared(const QString &view, const QList<QStringList> &shown, const QList<QStringList> &afresh,
                         QAbstractItemModel *model) const;
    QStringList changedTables();
    QString checksum();
    bool restore();
    void finding(const QString &screen, const QString &control, const QString &text);
    // A finding accepted on that control (it is not one).
    bool findingAccepted(const QString &screen, const QString &control, const QString &text) const;
    bool accepted(const QList<Accepted> &list, const QString &screen, const QString &text) const;
    void closeStrays(const QString &screen, const QString &control);

    QString m_language;
    QTemporaryDir m_dir;
    std::unique_ptr<SweepUi> m_ui;
    std::unique_ptr<TarvoWindow> m_window;
    std::unique_ptr<QObject> m_watch;
    QString m_db;
    QString m_template;
    QString m_templateSum;
    QStringList m_tables;
    Counts m_counts;
    QSet<QString> m_triggered;
    // During a trigger.
    bool m_accept = true;
    int m_dialogsOpened = 0;
    QStringList m_lines;
    QList<QPointer<QWidget>> m_windows;
    QString m_menuPickText; // the entry to choose, by its way through submenus
    QStringList m_menuTexts; // the entries of the menu shown, by their way
    QSet<QString> m_menuOpeners; // those of them whose text says they open a dialog
    bool m_inTrigger = false;
    bool m_afterEntry = false; // a button is pressed after its menu entry
    QSet<QDialog *> m_acceptedDialogs; // during a trigger (compared only, never used)
    bool m_reacted = false; // the last trigger opened a dialog or showed a message
    bool m_quiet = false;  // lines while the screen is opened afresh for a comparison
    bool m_reopen = false; // the screen is opened afresh before the next trigger
    QVariantMap m_startFilters; // the screens' filters as the screen swept was first opened
    // The filters as a trigger's rows were chosen on the screen it opened afresh, and for which
    // state, page and rows (empty once another opening followed).
    QVariantMap m_chosenFilters;
    QString m_chosenKey;
    // The month the filters' month rows count from (row 0 is the month of today), and the day the
    // screen was last opened on.
    QDate m_filtersMonth;
    QDate m_openedOn;
    bool m_openedWithoutFund = false;
    void keepFilterMonths();
    QString m_screen;
    // Controls inside dialogs.
    Plan *m_plan = nullptr;
    Plan *m_pressing = nullptr; // the plan whose press inside a dialog runs
    QPointer<QWidget> m_inDialog; // the dialog whose controls are pressed, while it stands
    QString m_where;
    bool m_topSeen = false;    // the trigger's first dialog of the program's own was shown
    QString m_topDialog;       // its class
    // By dialog class and opener: its controls by page, and whether it takes one and two rows.
    QHash<QString, QList<QPair<Page, Control>>> m_inventory;
    QHash<QString, QPair<bool, bool>> m_inventoryTakes;
    QString m_inventoryKey;
    QSet<QString> m_swept;
    QList<QStringList> m_chosen; // the rows chosen in the dialog's lists when it was accepted
    // The administrator the window runs as, restored before every trigger.
    AdminRecord m_admin;
    bool m_limited = false;
    bool m_server = false; // the program's folder makes it a server installation
    QList<QAction *> m_pluginActions;
    QHash<int, QString> m_pluginClass;
    QSet<QString> m_fieldsDone; // fields and dialogs whose fields were changed
};

// A screen form's views' rows as texts, by view: what the screen shows.
QString describe(const QWidget *w, const QWidget *root = nullptr);

} // namespace ControlSweep
