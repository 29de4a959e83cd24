/*
 * Changes the fields of pages and dialogs as a person does and checks that accepted values are
 * there when the place is opened again. sweepPage works on a screen's page, sweepDialog on a
 * dialog that withDialog opens through its control; FieldWatch, an event filter on the
 * application, runs the work inside that dialog and cancels the others. Each change goes through
 * step, which waits for the program to settle and reports. The Sweep `s` holds the shared state:
 * the answers, the gathered lines, the counters and the fields done. Screens are reopened and the
 * database restored before a new dialog or page begins.
 */
#include "fieldsweep.h"
#include "sweepcontrol.h"

#include "currentadmin.h"
#include "deferredwork.h"
#include "sweepwait.h"
#include "formoptions.h"
#include "tarvowindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QProgressDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QtTest>

namespace ControlSweep {

namespace {

// Each combo box visits this many of its other items; a page or dialog stops after this many
// changes or this long (what is left is said in the log).
constexpr int kComboItems = 3;
// Budget::over is asked between fields and not within one, so a field begun at change 119 is still
// finished and put back, even if that passes 120.
constexpr int kMaxSteps = 120;
constexpr qint64 kMaxMs = 30000;

// Date and time edits count as well, since they derive from QAbstractSpinBox. Line edits are asked
// for where texts are read or filled, and left out where fields are merely switched through.
bool isField(const QWidget *w, bool lineEdits)
{
    return qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w) || qobject_cast<const QComboBox *>(w)
           || qobject_cast<const QAbstractSpinBox *>(w) || (lineEdits && qobject_cast<const QLineEdit *>(w));
}

// Parts of other widgets (a combo box's line edit, a cell's editor, a calendar's month box).
bool inner(const QWidget *w, const QWidget *root)
{
    // Names that begin with "qt_" are Qt's own for the parts inside its widgets. A widget without
    // a name is left out too, because the paths that identify fields between two openings are
    // built for named ones.
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
        return true;
    // The walk ends at root, so a form that itself sits in such a widget does not lose its fields.
    for (const QWidget *p = w->parentWidget(); p && p != root; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(p) || qobject_cast<const QComboBox *>(p)
            || qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QCalendarWidget *>(p))
            return true;
    return false;
}

// `pass` again on each other page of the root's own tab widgets, the current page back after.
void onOtherTabs(const QPointer<QWidget> &r, const std::function<void()> &pass)
{
    if (!r)
        return;
    // Guarded pointers, because a pass changes fields and the form may delete tabs, or itself, in
    // answer.
    QList<QPointer<QTabWidget>> list;
    for (QTabWidget *t : r->findChildren<QTabWidget *>())
        if (!inner(t, r))
            list << t;
    for (const QPointer<QTabWidget> &t : qAsConst(list)) {
        if (!t || !r)
            continue;
        // The current page is skipped below: the callers have run their pass on it before they
        // come here.
        const int was = t->currentIndex();
        for (int i = 0; i < t->count() && t && r; ++i) {
            if (i == was || !t->isTabEnabled(i) || !t->isTabVisible(i))
                continue;
            t->setCurrentIndex(i);
            // The page just made current has to be shown first, as the passes leave out fields
            // that are not visible.
            QCoreApplication::processEvents();
            pass();
        }
        if (t)
            t->setCurrentIndex(was);
    }
}


// Not hidden by the form itself: a page of a tab or stack that is not current counts as shown.
bool shownByForm(const QWidget *w, const QWidget *root)
{
    // Qt marks a widget that was hidden on purpose with both attributes. The pages a stack has put
    // aside carry them too, hence the exception for a stack's children; without it values() would
    // lose the fields on the other tabs, a tab widget keeping its pages in a stack.
    for (const QWidget *p = w; p && p != root; p = p->parentWidget())
        if (p->testAttribute(Qt::WA_WState_ExplicitShowHide) && p->testAttribute(Qt::WA_WState_Hidden)
            && !qobject_cast<const QStackedWidget *>(p->parentWidget()))
            return false;
    return true;
}

// On a page of a stack (not a tab widget's) that the form's choices do not show now.
bool onHiddenStackPage(const QWidget *w, const QWidget *root)
{
    // The counterpart of shownByForm: a tab can be brought up with a click, so its fields stay
    // reachable, while a page of a plain stack appears only if the form chooses it. newItem and
    // fillEmpty leave the fields of such pages out.
    for (const QWidget *q = w; q && q != root; q = q->parentWidget())
        if (auto *stack = qobject_cast<const QStackedWidget *>(q->parentWidget());
            stack && !qobject_cast<const QTabWidget *>(stack->parentWidget()) && stack->currentWidget() != q)
            return true;
    return false;
}

// The buttons that switch one another off, r among them. A QButtonGroup may reach across several
// parents; without one, Qt makes the auto-exclusive buttons of the same parent exclude each other.
// A button with neither stands alone.
QList<QRadioButton *> groupOf(QRadioButton *r)
{
    QList<QRadioButton *> out;
    if (QButtonGroup *g = r->group()) {
        for (QAbstractButton *b : g->buttons())
            if (auto *rb = qobject_cast<QRadioButton *>(b))
                out << rb;
    } else if (r->autoExclusive() && r->parentWidget()) {
        for (QRadioButton *rb : r->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
            if (rb->autoExclusive() && !rb->group())
                out << rb;
    } else {
        out << r;
    }
    return out;
}

// A person's choice of an item: the current item and the signals of the choice.
void choose(QComboBox *c, int index)
{
    // setCurrentIndex reports the changed index but not the choice: Qt emits activated and
    // textActivated for a person's action alone. Forms that listen to these would otherwise not
    // notice, so they are emitted by hand.
    c->setCurrentIndex(index);
    emit c->activated(index);
    emit c->textActivated(c->itemText(index));
}

// Items a model has disabled, such as headings in the list, cannot be picked by a person and are
// passed over by the callers.
bool itemEnabled(const QComboBox *c, int index)
{
    return c->model()->flags(c->model()->index(index, c->modelColumn(), c->rootModelIndex())) & Qt::ItemIsEnabled;
}

// While fields are changed: the dialog a control opens gets `act`, every other dialog is cancelled
// as a person who only wanted the field does, and windows of their own are closed afterwards.
class FieldWatch : public QObject
{
public:
    // The watch ends: the windows it saw are closed.
    void finish()
    {
        // The filter goes first, so that windows shown while the others close are no longer taken
        // in. The list may hold windows that are gone by now, hence the null check.
        qApp->removeEventFilter(this);
        for (const QPointer<QWidget> &w : qAsConst(windows))
            if (w)
                w->close();
        QCoreApplication::processEvents();
    }

    // Installed on the application, so it sees the events of every object in it. It returns false
    // throughout: it watches and sets timers, but swallows nothing.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Show)
            return false;
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || !w->isWindow() || qobject_cast<QMenu *>(w))
            return false;
        auto *d = qobject_cast<QDialog *>(w);
        if (!d) {
            // Windows of the plain kind are kept for finish(). Tooltips and popups have other
            // window types, and the program's main window must stay open for the sweep to go on.
            if (w->windowType() == Qt::Window && !w->inherits("TarvoWindow"))
                windows << w;
            return false;
        }
        // A progress dialog belongs to work that is running; cancelling it would break that work
        // off.
        if (qobject_cast<QProgressDialog *>(d))
            return false;
        // The dialog shown again once answered (a refusal that keeps its input): it is closed, as a
        // person gives up there.
        if (d == target) {
            // Being shown again counts as a refusal only after `act` has run to its end. The
            // rejection waits for a zero timer, because the show event comes before the event loop
            // of QDialog::exec has started, and a dialog rejected that early would not end the
            // loop.
            if (acted) {
                reopened << QString::fromLatin1(d->metaObject()->className());
                QPointer<QDialog> again(d);
                QTimer::singleShot(0, d, [again]() {
                    if (again && again->isVisible())
                        again->reject();
                });
            }
            return false;
        }
        const QString cls = QString::fromLatin1(d->metaObject()->className());
        QPointer<QDialog> p(d);
        // The first dialog that is not one of Qt's own (class names beginning with Q, such as
        // QMessageBox) becomes the target. `seen` is set at once and not in the timer, so that a
        // second dialog shown in the meantime cannot become the target too.
        if (act && !seen && !cls.startsWith(QLatin1Char('Q'))) {
            seen = true;
            target = d;
            // Runs inside the dialog's own event loop. A form may still be loading after it is
            // shown, so `act` waits up to a second for that; the dialog may have closed by then,
            // in which case `act` is skipped but `acted` is set all the same.
            QTimer::singleShot(0, d, [this, p]() {
                (void)waitFor([p]() { return !p || WindowTest::deferredWorkDone(p); }, 1000);
                if (p && p->isVisible())
                    act(p);
                acted = true;
            });
        } else {
            // With no `act` given, as in sweepPage, each dialog that gets this far ends here.
            nested << cls;
            QTimer::singleShot(0, d, [p]() {
                if (p && p->isVisible())
                    p->reject();
            });
        }
        return false;
    }
    // Called at most once in the life of a watch, with the dialog visible. It has to close the
    // dialog itself, or the press that opened a modal one does not return.
    std::function<void(QDialog *)> act;
    // A target was found; withDialog returns this as "the dialog opened". It says nothing yet
    // about whether `act` has run.
    bool seen = false;
    bool acted = false;
    QStringList reopened;
    // A guarded pointer, so a new dialog that happens to get the address of a deleted one is not
    // mistaken for it.
    QPointer<QDialog> target;
    QStringList nested;
    QList<QPointer<QWidget>> windows;
};

// The dialog's own accept or save button that a person presses; null when it has none enabled.
QAbstractButton *acceptButton(QDialog *d)
{
    // The roles in a button box are asked first, as they are certain; a Save button has the accept
    // role too. Names are the second resort.
    for (QDialogButtonBox *box : d->findChildren<QDialogButtonBox *>())
        for (QAbstractButton *b : box->buttons())
            if (b->isVisible() && b->isEnabled()
                && (box->buttonRole(b) == QDialogButtonBox::AcceptRole || box->buttonRole(b) == QDialogButtonBox::YesRole))
                return b;
    // The end of the name is left open: butOK and pushButtonSave match, and so does butSaveAll.
    static const QRegularExpression names(QStringLiteral("^(but|btn|button|pushButton|push)(OK|Ok|Ulozit|Save|Accept|Potvrdit|Yes)"));
    for (QAbstractButton *b : d->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->isEnabled() && names.match(b->objectName()).hasMatch())
            return b;
    return nullptr;
}

} // namespace

namespace {

// A row's cells as the sweep's snapshot reads them.
QStringList rowCells(const QAbstractItemView *v, int row)
{
    // One text for each column, with the tick in front: a ticked cell "Iveta" becomes "[x] Iveta",
    // and a partly ticked one reads the same. newItem compares rows by these texts, so both sides
    // must come from here.
    QAbstractItemModel *m = v->model();
    QStringList cells;
    for (int c = 0; c < m->columnCount(v->rootIndex()); ++c) {
        const QModelIndex i = m->index(row, c, v->rootIndex());
        const QVariant check = i.data(Qt::CheckStateRole);
        cells << (check.isValid() ? (check.toInt() == Qt::Unchecked ? QStringLiteral("[ ] ") : QStringLiteral("[x] ")) : QString())
                     + i.data().toString();
    }
    return cells;
}

// The row chosen as a person clicks it: current and selected, in a column shown.
void chooseRow(QAbstractItemView *v, int row)
{
    // A list view shows one column of its model, so that one is taken. In a table the first column
    // not hidden is used, or the last one when all are hidden.
    QAbstractItemModel *m = v->model();
    int column = 0;
    if (auto *l = qobject_cast<QListView *>(v))
        column = l->modelColumn();
    else if (auto *table = qobject_cast<QTableView *>(v))
        while (column + 1 < m->columnCount(v->rootIndex()) && table->isColumnHidden(column))
            ++column;
    const QModelIndex i = m->index(row, column, v->rootIndex());
    v->scrollTo(i);
    v->setCurrentIndex(i);
    // Where the view selects rows or columns, the whole row is selected; where it selects single
    // cells, NoUpdate adds nothing to the flags and just the cell is taken.
    v->selectionModel()->select(i, QItemSelectionModel::ClearAndSelect
                                       | (v->selectionBehavior() != QAbstractItemView::SelectItems ? QItemSelectionModel::Rows
                                                                                                    : QItemSelectionModel::NoUpdate));
    QCoreApplication::processEvents();
}

// Every row of the lists shown under root, by list (as the sweep's snapshot, without its cap:
// a new row may sort after the first few hundred).
QMap<QString, QList<QStringList>> allRows(QWidget *root)
{
    // The key is the view's path under root, which lets newItem set the lists of two openings side
    // by side. Hidden and unnamed views are left out.
    QMap<QString, QList<QStringList>> out;
    if (!root)
        return out;
    for (QAbstractItemView *v : root->findChildren<QAbstractItemView *>()) {
        if (!v->isVisible() || !v->model() || v->objectName().isEmpty() || v->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // (the rows a list loads as it is scrolled down, loaded)
        for (int i = 0; i < 100 && v->model()->canFetchMore(v->rootIndex()) && v->model()->rowCount(v->rootIndex()) < 20000; ++i)
            v->model()->fetchMore(v->rootIndex());
        QList<QStringList> rows;
        // A cap of 20000 rows, here and for the loading above, keeps a very long list from holding
        // up the sweep; rows beyond it are not seen.
        for (int r = 0; r < qMin(v->model()->rowCount(v->rootIndex()), 20000); ++r)
            rows << rowCells(v, r);
        out.insert(describe(v, root), rows);
    }
    return out;
}

} // namespace

// Shared by the changes of one toggleAll call, over its tabs as well. The clock has to be started
// before over() is asked.
struct FieldSweep::Budget
{
    int steps = 0;
    QElapsedTimer took;
    bool over() const { return steps >= kMaxSteps || took.elapsed() > kMaxMs; }
};

// The value as text, so that values of different fields can be kept in one map and compared. The
// forms matter elsewhere: setBack looks for "(o)", and newItem knows ticks and radio buttons by
// their opening bracket. A widget of another kind gives a null string.
QString FieldSweep::valueOf(const QWidget *w)
{
    if (auto *c = qobject_cast<const QCheckBox *>(w))
        return c->checkState() == Qt::Checked ? QStringLiteral("[x]")
                                              : c->checkState() == Qt::Unchecked ? QStringLiteral("[ ]") : QStringLiteral("[-]");
    if (auto *r = qobject_cast<const QRadioButton *>(w))
        return r->isChecked() ? QStringLiteral("(o)") : QStringLiteral("( )");
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    if (auto *s = qobject_cast<const QAbstractSpinBox *>(w))
        return s->text();
    if (auto *l = qobject_cast<const QLineEdit *>(w))
        return l->text();
    return QString();
}

// Hidden and disabled fields are in the list as well. The callers decide on their state when they
// reach them, since an earlier change may have shown or enabled a field.
QList<QWidget *> FieldSweep::fields(QWidget *root, bool lineEdits)
{
    QList<QWidget *> out;
    for (QWidget *w : root->findChildren<QWidget *>())
        if (isField(w, lineEdits) && !inner(w, root))
            out << w;
    return out;
}

// What a person could read in the form now, by path. Disabled fields, fields the form has hidden
// and passwords are left out, so a field that one opening shows and the other does not is missing
// from one map and compare passes over it.
QMap<QString, QString> FieldSweep::values(QWidget *root)
{
    QMap<QString, QString> out;
    for (QWidget *w : fields(root, true)) {
        auto *line = qobject_cast<QLineEdit *>(w);
        if (!w->isEnabled() || !shownByForm(w, root) || (line && line->echoMode() != QLineEdit::Normal))
            continue;
        out.insert(describe(w, root), valueOf(w));
    }
    return out;
}

// Turns what has gathered since the last clearing into findings under `where`, then empties it.
// step calls it after each change, so a finding names the change that caused it.
void FieldSweep::report(const QString &where)
{
    for (const QString &line : qAsConst(s.m_lines))
        if (!s.accepted(s.acceptedLines, s.m_screen, line))
            s.finding(s.m_screen, where, line);
    s.m_lines.clear();
    // Read before the counters are cleared below. A program given an unreadable file is expected
    // to show a failure, so Critical boxes are no finding then.
    const bool emptyFileRead = s.m_ui->unreadFiles > 0;
    // m_said collects on over several reports until sweepDialog clears it before pressing accept;
    // it then gives the reason for a refusal.
    for (const RecordingUiServices::Message &msg : qAsConst(s.m_ui->messages))
        m_said << msg.text.left(160);
    for (const RecordingUiServices::Message &msg : qAsConst(s.m_ui->messages))
        if (msg.icon == QMessageBox::Critical && !emptyFileRead)
            s.finding(s.m_screen, where, QStringLiteral("shows a failure: %1 / %2").arg(msg.title, msg.text.left(200)));
    s.m_ui->messages.clear();
    s.m_ui->unreadFiles = 0;
    s.m_ui->fileDialogs = 0;
}

// Makes one change and watches what follows. The answer is set back to Yes and older messages and
// lines are dropped first, so that the report is about this change alone. Returns false when the
// root was destroyed; callers must then stop using its fields.
bool FieldSweep::step(const QPointer<QWidget> &root, const QString &where, const std::function<void()> &change)
{
    s.m_ui->messages.clear();
    s.m_ui->answer = Answer::Yes;
    s.m_lines.clear();
    change();
    QCoreApplication::processEvents();
    if (!s.settle(15000))
        s.finding(s.m_screen, where, QStringLiteral("still busy after 15 s"));
    ++s.m_counts.fieldSteps;
    report(where);
    return !root.isNull();
}

// Moves one field through its values and back, each move being a step of its own, so a complaint
// can be tied to a single value. Unlike changeAll it means to leave the form as it was.
void FieldSweep::toggle(const QPointer<QWidget> &root, QWidget *w, const QString &where, const QString &owner, Budget &budget)
{
    QPointer<QWidget> field(w);
    const QString path = describe(w, root);
    const QString at = QStringLiteral("%1 field %2").arg(where, path);
    // Also false when the field itself has vanished, been hidden or been disabled by the change.
    // The caller then gives up on it, since a person could not change it any further.
    const auto run = [&](const QString &what, const std::function<void()> &change) {
        ++budget.steps;
        return step(root, at + QLatin1Char(' ') + what, change) && field && field->isVisible() && field->isEnabled();
    };
    ++s.m_counts.fields;
    if (auto *c = qobject_cast<QCheckBox *>(w)) {
        const Qt::CheckState was = c->checkState();
        // A box may need more than one click: one with three states that starts unticked goes to
        // partly ticked on the first, then to ticked and to unticked on the next two. The limit of
        // three ends the loop for a box that refuses to change.
        for (int i = 0; i < 3 && field && c->checkState() == was; ++i)
            if (!run(QStringLiteral("ticked"), [c]() { c->click(); }))
                return;
        for (int i = 0; i < 3 && field && c->checkState() != was; ++i)
            if (!run(QStringLiteral("back"), [c]() { c->click(); }))
                return;
    } else if (auto *r = qobject_cast<QRadioButton *>(w)) {
        // Stays null when no button of the group was chosen. There is then nothing to go back to,
        // as an exclusive group cannot be cleared by clicking.
        QRadioButton *was = nullptr;
        QList<QPointer<QRadioButton>> group;
        for (QRadioButton *rb : groupOf(r)) {
            group << rb;
            if (rb->isChecked())
                was = rb;
        }
        QPointer<QRadioButton> back(was);
        for (const QPointer<QRadioButton> &rb : qAsConst(group))
            if (rb && rb != was && rb->isVisible() && rb->isEnabled()) {
                const QString name = describe(rb, root);
                // The other buttons are marked as done, or toggleAll would come to each of them
                // and go through the same group again.
                s.m_fieldsDone.insert(owner + QLatin1Char('|') + name);
                if (!step(root, QStringLiteral("%1 field %2 chosen").arg(where, name), [rb]() { rb->click(); }))
                    return;
                ++budget.steps;
            }
        if (back && !back->isChecked())
            step(root, at + QStringLiteral(" back"), [back]() { back->click(); });
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        const int was = c->currentIndex();
        const int n = c->count();
        int visited = 0;
        // Starts with the item after the current one and wraps round: with item 3 of 5 current it
        // visits 4, 0 and 1. With nothing chosen `was` is -1, and the first item visited is 0.
        // Disabled items do not use up a visit.
        for (int k = 1; k < n && visited < kComboItems; ++k) {
            const int i = (was + k) % n;
            if (!itemEnabled(c, i))
                continue;
            ++visited;
            const QString item = c->itemText(i);
            if (!run(QStringLiteral("= \"%1\"").arg(item), [c, i]() { choose(c, i); }))
                return;
        }
        // The form may have moved the box back on its own, or had no choice to begin with; neither
        // needs a step.
        if (visited > 0 && was >= 0 && c->currentIndex() != was)
            run(QStringLiteral("back"), [c, was]() { choose(c, was); });
    } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w)) {
        if (spin->isReadOnly())
            return;
        if (run(QStringLiteral("up"), [spin]() { spin->stepUp(); }))
            run(QStringLiteral("down"), [spin]() { spin->stepDown(); });
    }
}

// Switches through the fields under root that were not done before, first on the page shown and,
// with `tabs`, on the others. `owner` is the screen's name or the dialog's class, so a dialog
// reached through a second button does not have its fields done again.
void FieldSweep::toggleAll(QWidget *root, const QString &where, const QString &owner, bool tabs)
{
    QPointer<QWidget> r(root);
    Budget budget;
    budget.took.start();
    QSet<QWidget *> done;
    int left = 0;
    const auto pass = [&]() {
        QList<QPointer<QWidget>> list;
        for (QWidget *w : fields(root, false))
            list << w;
        for (const QPointer<QWidget> &w : qAsConst(list)) {
            if (!r)
                return;
            // A field not visible now is not marked as done, so a later pass finds it once its tab
            // is current. As the state is asked here and not when the list was made, a field
            // uncovered by an earlier change in this pass gets its turn too.
            if (!w || done.contains(w) || !w->isVisible() || !w->isEnabled())
                continue;
            done.insert(w);
            const QString path = describe(w, root);
            const QString key = owner + QLatin1Char('|') + path;
            if (s.m_fieldsDone.contains(key) || s.accepted(s.skipped, owner, QStringLiteral("field ") + path))
                continue;
            // The rest is counted rather than dropped silently. Such fields get no entry in
            // m_fieldsDone, so a later sweep of the same owner can still take them.
            if (budget.over()) {
                ++left;
                continue;
            }
            s.m_fieldsDone.insert(key);
            toggle(r, w, where, owner, budget);
        }
    };
    pass();
    if (tabs)
        onOtherTabs(r, pass);
    if (left > 0)
        qInfo().noquote() << "fields:" << s.m_screen << where << left << "fields left after" << budget.steps << "changes";
}

// Gives each usable field one new value and leaves it there, ready to be accepted. Returns the
// number of fields for which a change was tried; zero tells sweepDialog and sweepPage that there
// is nothing to compare.
int FieldSweep::changeAll(QWidget *root, const QString &owner, bool tabs)
{
    QPointer<QWidget> r(root);
    int changed = 0;
    QSet<QWidget *> done;
    const auto pass = [&]() {
        QList<QPointer<QWidget>> list;
        for (QWidget *w : fields(root, false))
            list << w;
        for (const QPointer<QWidget> &w : qAsConst(list)) {
            if (!r || !w || done.contains(w) || !w->isVisible() || !w->isEnabled())
                continue;
            done.insert(w);
            const QString path = describe(w, root);
            if (s.accepted(s.skipped, owner, QStringLiteral("field ") + path))
                continue;
            const QString at = QStringLiteral("fields changed to be saved: %1").arg(path);
            std::function<void()> change;
            if (auto *c = qobject_cast<QCheckBox *>(w)) {
                change = [c]() { c->click(); };
            } else if (auto *rb = qobject_cast<QRadioButton *>(w)) {
                const QList<QRadioButton *> group = groupOf(rb);
                // The whole group counts as one field. Were its other buttons visited later, each
                // would move the choice on, perhaps back to where it began.
                for (QRadioButton *g : group)
                    done.insert(g);
                QRadioButton *other = nullptr;
                for (QRadioButton *g : group)
                    if (!other && !g->isChecked() && g->isVisible() && g->isEnabled())
                        other = g;
                if (other)
                    change = [other]() { other->click(); };
            } else if (auto *c = qobject_cast<QComboBox *>(w)) {
                // The next item that is enabled, wrapping round. A box with a single item, or
                // none, gets no change and is not counted.
                for (int k = 1; k < c->count() && !change; ++k) {
                    const int i = (c->currentIndex() + k) % c->count();
                    if (itemEnabled(c, i))
                        change = [c, i]() { choose(c, i); };
                }
            } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w);
                       spin && !spin->isReadOnly() && !qobject_cast<QDateTimeEdit *>(spin)) {
                // At the upper end stepping up does nothing, so it steps down instead: a box at
                // its maximum of 10 becomes 9. Date and time edits are left as they are.
                change = [spin]() {
                    const QString was = spin->text();
                    spin->stepUp();
                    if (spin->text() == was)
                        spin->stepDown();
                };
            }
            if (!change)
                continue;
            ++changed;
            if (!step(r, at, change))
                return;
        }
    };
    pass();
    if (tabs)
        onOtherTabs(r, pass);
    return changed;
}

// Brings fields back to the texts in `was`, as read by values(). Fields the map does not know and
// fields already right are skipped; line edits are not touched, and those that cannot be edited
// now stay as they are.
void FieldSweep::setBack(QWidget *root, const QMap<QString, QString> &was)
{
    QPointer<QWidget> r(root);
    for (QWidget *w : fields(root, false)) {
        if (!r)
            return;
        const QString path = describe(w, root);
        if (!was.contains(path) || valueOf(w) == was.value(path) || !w->isEnabled())
            continue;
        const QString want = was.value(path);
        std::function<void()> change;
        if (auto *c = qobject_cast<QCheckBox *>(w))
            change = [c, want]() {
                // At most three clicks, enough for a round through three states, so a box that
                // refuses does not hold the loop.
                for (int i = 0; i < 3 && valueOf(c) != want; ++i)
                    c->click();
            };
        else if (auto *rb = qobject_cast<QRadioButton *>(w); rb && want == QLatin1String("(o)"))
            change = [rb]() { rb->click(); };
        else if (auto *c = qobject_cast<QComboBox *>(w); c && c->findText(want) >= 0)
            change = [c, want]() { choose(c, c->findText(want)); };
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            change = [spin, want]() {
                for (int i = 0; i < 3 && spin->text() != want; ++i)
                    spin->stepDown();
            };
        if (change)
            step(r, QStringLiteral("fields set back: %1").arg(path), change);
    }
}

void FieldSweep::compare(const QString &where, const QMap<QString, QString> &accepted, const QMap<QString, QString> &afresh,
                         bool count)
{
    // newItem passes false, because its comparison is already counted in newChecks.
    if (count)
        ++s.m_counts.fieldChecks;
    // Only paths found in both maps are compared. A field that the second opening hides or
    // disables is no finding, so a difference here is a real one between two readable values.
    for (auto it = accepted.cbegin(); it != accepted.cend(); ++it)
        if (afresh.contains(it.key()) && afresh.value(it.key()) != it.value())
            s.finding(s.m_screen, QStringLiteral("%1 field %2").arg(where, it.key()),
                      QStringLiteral("does not keep its value: accepted \"%1\", afresh \"%2\"").arg(it.value(), afresh.value(it.key())));
}

// Puts a text into each empty line edit a person could fill now and returns how many took one.
// sweepDialog calls it a second time after its changes, when a ticked box may have enabled more
// fields; those filled before are no longer empty and are passed over.
int FieldSweep::fillEmpty(QWidget *root, const QString &where)
{
    // Texts tried in turn until the field takes one (a name, a number, a time, an address, a mail).
    static const QStringList kTexts{QStringLiteral("Skúška 7"), QStringLiteral("7"), QStringLiteral("07:30"),
                                    QStringLiteral("10.0.0.7"), QStringLiteral("skuska7@example.com")};
    // (the text a field's name asks for is tried first)
    static const QList<QPair<QRegularExpression, QString>> kByName{
        {QRegularExpression(QStringLiteral("mail"), QRegularExpression::CaseInsensitiveOption), kTexts.at(4)},
        {QRegularExpression(QStringLiteral("ip|host|addr"), QRegularExpression::CaseInsensitiveOption), kTexts.at(3)},
        {QRegularExpression(QStringLiteral("port|num|cislo|count|pid|oscis"), QRegularExpression::CaseInsensitiveOption), kTexts.at(1)},
        {QRegularExpression(QStringLiteral("time|cas"), QRegularExpression::CaseInsensitiveOption), kTexts.at(2)}};
    static const QString kPassword = QStringLiteral("Heslo-77x");
    // (a filter of a list is no text of the item)
    static const QRegularExpression filter(QStringLiteral("filter|search|hlada"), QRegularExpression::CaseInsensitiveOption);
    QPointer<QWidget> r(root);
    // Collected before the first is filled: a form may react to a text by changing its other
    // fields or closing.
    QList<QPointer<QLineEdit>> list;
    for (QWidget *w : fields(root, true))
        if (auto *line = qobject_cast<QLineEdit *>(w); line && line->text().isEmpty() && shownByForm(line, root)
                                                     && line->isEnabled() && !line->isReadOnly()
                                                     && !filter.match(line->objectName()).hasMatch()
                                                     && !onHiddenStackPage(line, root))
            list << line;
    int filled = 0;
    for (const QPointer<QLineEdit> &line : qAsConst(list)) {
        if (!r || !line)
            break;
        // A password field gets a single candidate and is left empty if it refuses that one.
        QStringList texts = line->echoMode() == QLineEdit::Normal ? kTexts : QStringList{kPassword};
        // The first pattern that matches the name moves its text to the front and the rest keep
        // their order: a field named editPort tries "7" first, then "Skúška 7", "07:30" and so on.
        for (const auto &[name, text] : kByName)
            if (line->echoMode() == QLineEdit::Normal && name.match(line->objectName()).hasMatch()) {
                texts.removeOne(text);
                texts.prepend(text);
                break;
            }
        QString take;
        for (const QString &t : texts) {
            line->setText(t);
            // The second test catches what a validator does not. A field limited to five
            // characters cuts "Skúška 7" to "Skúšk", which may well be acceptable but is not the
            // text given; the next one, "7", fits whole.
            if (line->hasAcceptableInput() && line->text() == t) {
                take = t;
                break;
            }
        }
        // The trial is undone, so that the real entry happens within a step and its consequences
        // are reported against this field.
        line->clear();
        if (take.isEmpty())
            continue;
        ++filled;
        step(r, QStringLiteral("%1 field %2 filled").arg(where, describe(line, root)), [line, take]() {
            if (!line)
                return;
            // setText emits neither textEdited nor editingFinished, which Qt keeps for typing.
            // Forms that wait for them would miss the entry, so both are emitted here.
            line->setText(take);
            emit line->textEdited(take);
            emit line->editingFinished();
        });
    }
    return filled;
}


// Follows a row that a dialog has just added: opens the screen again, finds the row in its lists
// by comparing with `before`, then tries the controls that may edit it and compares the dialog's
// fields with `given`. Returns a phrase for the log; a row not found and a value not kept are
// findings as well.
QString FieldSweep::newItem(int state, const Sweep::Page &page, const Sweep::Control &opener, int mode, const QString &cls,
                                    const QString &where, const QMap<QString, QString> &given,
                            const QMap<QString, QList<QStringList>> &before, const QStringList &hiddenPages)
{
    ++s.m_counts.newChecks;
    const QString at = where + QStringLiteral(" new item");
    curAdmin = s.m_admin;
    s.m_quiet = true;
    bool ready = s.open(state);
    QWidget *f = s.form();
    ready = ready && s.showPage(f, page) && s.select(f, mode);
    s.m_quiet = false;
    // Lines gathered while the screen was being opened again are dropped, so that they are not
    // blamed on the new item.
    s.m_lines.clear();
    s.m_reopen = true;
    if (!ready)
        return QStringLiteral("the screen did not open again");
    // The row the lists show now and did not before; in a list that grew, most like the fields given.
    QStringList texts;
    // Texts that can tell a row apart: "Skúška 7" does, while "7" would be found in far too many
    // cells, and ticks and radio buttons are no text.
    for (auto it = given.cbegin(); it != given.cend(); ++it)
        if (it.value().size() > 1 && !it.value().startsWith(QLatin1Char('[')) && !it.value().startsWith(QLatin1Char('(')))
            texts << it.value();
    QString bestView;
    QStringList bestRow;
    int bestScore = -1;
    // Scores the rows that were not there before and keeps the best. It starts afresh on each
    // call, since waitFor repeats it while the lists are still loading. True means a new row in a
    // list that grew.
    const auto look = [&]() {
        bestScore = -1;
        const QMap<QString, QList<QStringList>> now = allRows(f);
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            // (the rows before counted by their text: lists may be long)
            QHash<QString, int> left;
            // Counted and not just noted, so that equal rows are told apart by number: with "A"
            // twice before and three times now, the third is new. The separator keeps the cells
            // "a", "bc" from looking like "ab", "c".
            for (const QStringList &row : before.value(it.key()))
                ++left[row.join(QChar(0x1f))];
            const bool grew = it.value().size() > before.value(it.key()).size();
            for (const QStringList &row : it.value()) {
                if (int &n = left[row.join(QChar(0x1f))]; n > 0) {
                    --n;
                    continue;
                }
                // Growth outweighs likeness: a new row in a longer list with two of the texts
                // scores 1020, a row that merely changed and holds one text scores 10. At equal
                // scores the first row stays.
                int score = grew ? 1000 : 0;
                for (const QString &t : qAsConst(texts))
                    for (const QString &cell : row)
                        if (cell.contains(t)) {
                            score += 10;
                            break;
                        }
                if (score > bestScore) {
                    bestScore = score;
                    bestView = it.key();
                    bestRow = row;
                }
            }
        }
        return bestScore >= 1000;
    };
    // (lists that load after the screen shows are given their time; a filter the screen keeps from
    // before, such as another person, is reset as a person resets it to find the new item)
    bool found = waitFor(look, 3000) || bestScore >= 0;
    if (!found) {
        static const QRegularExpression reset(QStringLiteral("Reset"), QRegularExpression::CaseInsensitiveOption);
        for (QAbstractButton *b : f->findChildren<QAbstractButton *>())
            if (!found && b->isVisible() && b->isEnabled() && reset.match(b->objectName()).hasMatch()) {
                QPointer<QAbstractButton> press(b);
                // Pressed through step, so that anything the reset sets off is reported. The loop
                // stops at the first button that brings the row to light.
                step(QPointer<QWidget>(f), at + QStringLiteral(" filter reset with ") + describe(b, f), [press]() {
                    if (press)
                        press->click();
                });
                found = waitFor(look, 3000) || bestScore >= 0;
            }
    }
    // A list that shows the rows of the row chosen in another (the foods of a type): each of that
    // list's rows chosen in turn, until a row with the texts given appears.
    for (QAbstractItemView *master : s.views(f)) {
        QPointer<QAbstractItemView> m(master);
        // At most 30 rows of each list are tried, which bounds the time on long ones.
        for (int r = 0; !found && m && r < qMin(m->model()->rowCount(m->rootIndex()), 30); ++r) {
            chooseRow(m, r);
            s.settle(3000);
            // Stricter than above: choosing another row changes the dependent list anyway, and it
            // may well be longer than before. At least one of the given texts must therefore be in
            // the new row: 1000 for growth and 10 for the text.
            found = look() && bestScore >= 1010;
        }
    }
    if (!found) {
        QStringList fieldsGiven;
        for (auto it = given.cbegin(); it != given.cend(); ++it)
            fieldsGiven << it.key().section(QLatin1Char('/'), -1) + QLatin1Char('=') + it.value();
        s.finding(s.m_screen, at, QStringLiteral("the new item is not shown in the screen's lists (%1)").arg(fieldsGiven.join(QStringLiteral(", "))));
        return QStringLiteral("not shown");
    }
    // allRows reads more lists than the sweep can choose rows in, so the one that holds the new
    // row may not be among s.views.
    QAbstractItemView *view = nullptr;
    for (QAbstractItemView *v : s.views(f))
        if (describe(v, f) == bestView)
            view = v;
    // Only the row's texts were kept, so its position is looked up now that the lists are at rest.
    int row = -1;
    for (int r = 0; view && r < view->model()->rowCount(view->rootIndex()) && row < 0; ++r)
        if (rowCells(view, r) == bestRow)
            row = r;
    if (!view || row < 0)
        return QStringLiteral("shown in %1, a list without a choice of rows").arg(bestView);
    // The fields compared: those the new item's dialog showed (not those on a page of a stack that
    // its choices left hidden, such as the times of a whole-day entry).
    QMap<QString, QString> shownGiven = given;
    for (const QString &path : hiddenPages)
        shownGiven.remove(path);
    // The controls that may open it for editing: a double click on it, the screen's edit buttons first.
    static const QRegularExpression edit(QStringLiteral("Uprav|Edit|Zmen|Change|Modify"));
    // In the order of likelihood: a double click on the list itself, then openers named like an
    // edit, then the remaining openers. The control that added the item is left out, as it would
    // open an empty dialog again.
    QList<Sweep::Control> tries;
    s.m_quiet = true;
    const QList<Sweep::Control> all = s.controls(f);
    s.m_quiet = false;
    s.m_lines.clear();
    for (const Sweep::Control &c : all)
        if (c.kind == Sweep::Control::DoubleClick && c.path == bestView)
            tries << c;
    for (int pass = 0; pass < 2; ++pass)
        for (const Sweep::Control &c : all)
            if (c.opener && c.key() != opener.key() && (c.kind == Sweep::Control::Button || c.kind == Sweep::Control::ContextEntry)
                && (c.kind != Sweep::Control::ContextEntry || c.path == bestView)
                && edit.match(c.path + c.text).hasMatch() == (pass == 0))
                tries << c;
    const QString rowText = bestRow.join(QLatin1Char(' ')).simplified().left(80);
    for (const Sweep::Control &c : qAsConst(tries).mid(0, 5)) {
        // A control tried before may have replaced the screen. The row and the view belong to the
        // form opened above, so the search ends then.
        QPointer<QWidget> form(s.form());
        if (!form || form != f || !view)
            break;
        // Chosen anew for each control, because the one before may have moved the selection or
        // loaded the list again.
        chooseRow(view, row);
        s.settle(3000);
        QAbstractButton *button = nullptr;
        QAction *action = nullptr;
        QAbstractItemView *v = nullptr;
        if (!s.locate(f, c, &button, &action, &v))
            continue;
        QString shown;
        QMap<QString, QString> afresh;
        FieldWatch watch;
        // Reads the fields and cancels, so looking does not change the item. A dialog of another
        // class is closed just the same and the next control tried.
        watch.act = [&](QDialog *d) {
            shown = QString::fromLatin1(d->metaObject()->className());
            if (shown == cls)
                afresh = values(d);
            d->reject();
        };
        qApp->installEventFilter(&watch);
        s.m_ui->messages.clear();
        // Questions the control may ask, such as one before deleting, are answered with Cancel. An
        // opener that is no edit button thus has less chance to change the row; the answer goes
        // back to Yes once the press is over.
        s.m_ui->answer = Answer::Cancel;
        // (a double click as a person gives it: the row clicked first)
        s.press(c, button, action, v, c.kind == Sweep::Control::DoubleClick ? 0 : 1);
        QCoreApplication::processEvents();
        s.settle(15000);
        watch.finish();
        s.m_ui->answer = Answer::Yes;
        const QString through = QStringLiteral("%1 opened with %2").arg(at, c.label());
        s.closeStrays(s.m_screen, through);
        report(through);
        if (shown != cls) {
            qInfo().noquote() << "fields:" << s.m_screen << through << "opened" << (shown.isEmpty() ? QStringLiteral("no dialog") : shown);
            continue;
        }
        // Without the fields of hidden stack pages: their values were set but not offered to the
        // person, so the item need not keep them.
        compare(through, shownGiven, afresh, false);
        return QStringLiteral("row \"%1\" opened with %2 and compared %3 fields").arg(rowText, c.label()).arg(given.size());
    }
    qInfo().noquote() << "fields:" << s.m_screen << at << "row" << rowText << "in" << bestView << "opens no" << cls
                      << "with" << tries.size() << "controls tried";
    return QStringLiteral("shown as \"%1\", no control opens it for editing").arg(rowText);
}

// Opens the screen afresh, chooses the same row as the first time, presses the opener and runs
// `act` in the dialog that comes. Returns whether one came; false also when the screen, the row or
// the control could not be reached. `act` may therefore not have run, and callers must set their
// results to sensible values beforehand.
bool FieldSweep::withDialog(int state, const Sweep::Page &page, const Sweep::Control &opener, int mode, const QString &where,
                            const std::function<void(QDialog *)> &act)
{
    curAdmin = s.m_admin;
    s.m_quiet = true;
    bool ready = s.open(state);
    QWidget *f = s.form();
    ready = ready && s.showPage(f, page) && s.select(f, mode) && s.takes(f, mode);
    // The row chosen the first time, chosen again (a write may have moved it): the row most like it.
    // (with nothing selected a double click falls on the current row, else the first; two rows are
    // not told apart)
    m_ambiguous = m_ambiguous || mode == 2;
    if (ready && mode < 2) {
        for (QAbstractItemView *v : s.views(f)) {
            QAbstractItemModel *m = v->model();
            // With nothing selected and no current row, the first row is taken; an empty list has
            // none and is skipped.
            const QModelIndex at = v->currentIndex().isValid() || mode == 1 ? v->currentIndex() : m->index(0, 0, v->rootIndex());
            if (!at.isValid())
                continue;
            const auto cells = [m, v](int row) {
                QStringList out;
                for (int c = 0; c < m->columnCount(v->rootIndex()); ++c)
                    out << m->index(row, c, v->rootIndex()).data().toString();
                return out;
            };
            const QString path = describe(v, f);
            // The first time a list is met, its row is only remembered, and a second row with the
            // same cells makes the choice ambiguous. The later openings look for the remembered
            // row.
            if (!m_rows.contains(path)) {
                m_rows.insert(path, cells(at.row()));
                for (int r = 0; r < m->rowCount(v->rootIndex()); ++r)
                    m_ambiguous = m_ambiguous || (r != at.row() && cells(r) == m_rows.value(path));
                continue;
            }
            const QStringList want = m_rows.value(path);
            const auto score = [&](int row) {
                // The cells alike from the first on (a number or a name comes first), then all alike.
                const QStringList have = cells(row);
                int prefix = 0, alike = 0;
                for (int c = 0; c < qMin(have.size(), want.size()); ++c)
                    alike += have.at(c) == want.at(c) ? 1 : 0;
                while (prefix < qMin(have.size(), want.size()) && have.at(prefix) == want.at(prefix))
                    ++prefix;
                // The start of the row outweighs the rest. Looking for "7, Iveta, A", the row "7,
                // Iveta, B" scores 2002 and "8, Iveta, A" just 2, so the changed row wins over one
                // that resembles it.
                return prefix * 1000 + alike;
            };
            // The search starts from the current row, which keeps its place when another is merely
            // as good. Such a tie is counted, and a better row found later sets the count back to
            // zero.
            int best = at.row(), bestScore = score(at.row()), ties = 0;
            for (int r = 0; r < m->rowCount(v->rootIndex()); ++r) {
                const int n = score(r);
                if (n > bestScore) {
                    best = r;
                    bestScore = n;
                    ties = 0;
                } else if (n == bestScore && r != best) {
                    ++ties;
                }
            }
            m_ambiguous = m_ambiguous || ties > 0;
            if (best != at.row()) {
                int column = at.column();
                // (a cell a person can click: not in a hidden column)
                if (auto *table = qobject_cast<QTableView *>(v))
                    for (int c = 0; c < m->columnCount(v->rootIndex()) && table->isColumnHidden(column); ++c)
                        column = c;
                const QModelIndex i = m->index(best, column, v->rootIndex());
                // In mode 1 the row is to be selected. Otherwise the current row moves without a
                // selection, or the case "nothing selected" would no longer be tested.
                if (mode == 1) {
                    v->setCurrentIndex(i);
                    v->selectionModel()->select(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                } else {
                    v->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
                }
                QCoreApplication::processEvents();
                s.settle(3000);
            }
        }
    }
    QAbstractButton *button = nullptr;
    QAction *action = nullptr;
    QAbstractItemView *view = nullptr;
    ready = ready && s.locate(f, opener, &button, &action, &view);
    s.m_quiet = false;
    s.m_lines.clear();
    s.m_reopen = true;
    if (!ready)
        return false;
    FieldWatch watch;
    // m_inDialog names the dialog for as long as `act` runs and is cleared right after, since the
    // dialog may be deleted once it is closed.
    watch.act = [this, &act](QDialog *d) {
        s.m_inDialog = d;
        act(d);
        s.m_inDialog = nullptr;
    };
    qApp->installEventFilter(&watch);
    s.m_ui->messages.clear();
    s.m_ui->answer = Answer::Yes;
    // With a modal dialog this call returns when the dialog has closed: the whole of `act`, with
    // all its steps, runs inside it by way of the watch. The watch must therefore be installed
    // before.
    s.press(opener, button, action, view, mode);
    QCoreApplication::processEvents();
    s.settle(15000);
    watch.finish();
    // A dialog that came back after its answer had refused the input. sweepDialog needs this, as
    // it saw the dialog close and took it for accepted.
    m_reopened = !watch.reopened.isEmpty();
    if (m_reopened)
        qInfo().noquote() << where << "opened again after its answer (its input kept), closed";
    s.closeStrays(s.m_screen, where);
    report(where);
    return watch.seen;
}

// Runs a dialog through its whole round: switch the fields, change them, accept, then open it
// again and compare. If accepting added a row, newItem follows that row instead. Each outcome ends
// as one line in the log; the values not kept become findings.
void FieldSweep::sweepDialog(int state, const Sweep::Page &page, const Sweep::Control &opener, int mode, const QString &cls,
                             const QString &openerLabel)
{
    // (a copy or a clone of the chosen row is a new row too)
    static const QRegularExpression adds(
        QStringLiteral("Add|Pridat|Pridaj|New|Novy|Nova|Create|Vytvor|Copy|Clone|Kopir|Klon|pushButton(_[0-9]+)?$"));
    // Judged by the last part of the opener's path. The bare names pushButton and pushButton_3
    // count as adding too, as they say nothing to the contrary.
    const bool adder = opener.kind == Sweep::Control::Button && adds.match(openerLabel.section(QLatin1Char('/'), -1)).hasMatch();
    // Each dialog once for a new row and once for a chosen one, whichever control opens it (an add
    // button opens it for a new row whatever rows are chosen, a double click for the row clicked).
    const bool chosen = (mode > 0 || opener.kind == Sweep::Control::DoubleClick) && !adder;
    const QString key = QStringLiteral("dialog|%1|%2").arg(cls).arg(chosen);
    // A dialog whose fields were changed already, opened by another button: accepted once more, to
    // see whether it adds a new item (each dialog's new item is checked once).
    const QString newKey = QStringLiteral("new|") + cls;
    const bool again = s.m_fieldsDone.contains(key);
    // A second visit is worth its time only for an add button whose dialog has not had its new
    // item checked yet, and only with rights to write.
    if (again && (s.m_fieldsDone.contains(newKey) || s.m_limited || !adder))
        return;
    s.m_fieldsDone.insert(key);
    QElapsedTimer took;
    took.start();
    const int steps = s.m_counts.fieldSteps;
    // Begins with the template's data, so that rows found later come from this dialog and not from
    // the one before.
    if (s.checksum() != s.m_templateSum)
        s.restore();
    const QString where = QStringLiteral("%1 > dialog %2").arg(openerLabel, cls);
    // (a read-only administrator's dialog writes nothing to compare)
    const bool write = !s.m_limited && !s.accepted(s.skipped, cls, QStringLiteral("fields kept"));
    int changed = 0;
    bool accepted = false;
    bool edit = false; // opened with the chosen row's values
    QMap<QString, QString> given, before;
    QMap<QString, QList<QStringList>> listed; // the screen's lists as the dialog opened
    QStringList onHiddenPages;                // fields on stack pages not shown when it was accepted
    const bool opened = withDialog(state, page, opener, mode, where, [&](QDialog *d) {
        QPointer<QDialog> p(d);
        listed = allRows(s.form());
        // A dialog for a new item (it says so, or opens with its texts empty): a person fills its
        // empty texts (a name at least).
        bool blank = false;
        // Blank means that at least one line edit can be typed into and none of those holds a
        // text. The first text found settles it.
        for (QWidget *w : fields(p, true))
            if (auto *line = qobject_cast<QLineEdit *>(w); line && line->isVisible() && line->isEnabled() && !line->isReadOnly()) {
                blank = line->text().isEmpty();
                if (!blank)
                    break;
            }
        // The `editState` property settles the other case, a new item whose dialog starts with
        // some text filled in.
        blank = blank || p->property("editState").toString() == QLatin1String("add");
        edit = chosen && !blank;
        if (blank && write)
            fillEmpty(p, where);
        if (!p)
            return;
        if (!again)
            toggleAll(d, where, cls, true);
        if (!p || !write) {
            if (p)
                p->reject();
            return;
        }
        // Taken after the filling and switching but before the changes: this is what setBack
        // returns the dialog to at the end.
        before = values(p);
        changed = changeAll(p, cls, true);
        // (texts the changes asked for, such as a reason once its box is ticked)
        if (p && blank)
            fillEmpty(p, where);
        if (!p)
            return;
        // Read once all changes are made and not gathered one by one, because changing one field
        // may set another.
        given = values(p);
        onHiddenPages.clear();
        for (QWidget *w : fields(p, true))
            if (onHiddenStackPage(w, p))
                onHiddenPages << describe(w, p);
        QAbstractButton *ok = acceptButton(p);
        if (!ok) {
            p->reject();
            return;
        }
        QPointer<QAbstractButton> press(ok);
        // Only what the program says from here on can be the reason for a refusal.
        m_said.clear();
        step(QPointer<QWidget>(p.data()), where + QStringLiteral(" accepted with its fields changed"), [press]() { press->click(); });
        accepted = !p || !p->isVisible();
        // A refused dialog is still open and has to be closed, or the press in withDialog would
        // not return.
        if (p && p->isVisible())
            p->reject();
    });
    // A dialog shown again after its answer refused it (keeping the input to mend).
    if (m_reopened)
        accepted = false;
    QString outcome;
    if (!opened) {
        outcome = QStringLiteral("did not open");
    } else if (!write || changed == 0) {
        outcome = QStringLiteral("nothing to compare");
    } else if (!accepted) {
        outcome = QStringLiteral("refused the changed fields, or has no accept button")
                  + (m_said.isEmpty() ? QString() : QStringLiteral(" (\"%1\")").arg(m_said.join(QStringLiteral("\" \""))));
    } else if (const QString added = [this, edit] {
                   // (a dialog opened with the chosen row's values that adds rows of its own, such as a
                   // group's shifts, still shows that row)
                   if (edit)
                       return QString();
                   // A dialog that added a row opens empty again (a setting stored for the first time is no
                   // row, nor a change queued for the terminals).
                   QSqlQuery q(QSqlDatabase::database(QStringLiteral("sweep")));
                   for (const QString &t : s.changedTables()) {
                       const auto rows = [&q](const QString &table) {
                           // A query that fails counts as zero rows on its side.
                           return q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) && q.next() ? q.value(0).toLongLong() : 0;
                       };
                       if (t != QLatin1String("vars") && t != QLatin1String("term_sync")
                           && rows(QStringLiteral("`%1`.`%2`").arg(s.m_db, t)) > rows(QStringLiteral("`%1`.`%2`").arg(s.m_template, t)))
                           return t;
                   }
                   return QString();
               }();
               !added.isEmpty()) {
        outcome = QStringLiteral("added a row to ") + added;
        if (!s.m_fieldsDone.contains(newKey)) {
            // Marked before the check, so a dialog class gets one try even when its row is not
            // found.
            s.m_fieldsDone.insert(newKey);
            outcome += QStringLiteral(", ") + newItem(state, page, opener, mode, cls, where, given, listed, onHiddenPages);
        }
    } else if (again) {
        outcome = QStringLiteral("added no row");
    } else {
        QMap<QString, QString> afresh;
        if (withDialog(state, page, opener, mode, where + QStringLiteral(" opened afresh"), [&](QDialog *d) {
                // Read first: setBack changes the very fields that are to be compared.
                afresh = values(d);
                // Set back and accepted again, so that what the program holds follows the data restored.
                QPointer<QDialog> p(d);
                setBack(d, before);
                if (QAbstractButton *ok = p ? acceptButton(p) : nullptr) {
                    QPointer<QAbstractButton> press(ok);
                    step(QPointer<QWidget>(p.data()), where + QStringLiteral(" set back"), [press]() { if (press) press->click(); });
                }
                if (p && p->isVisible())
                    p->reject();
            })) {
            // Asked after the second opening, since that is where ties between rows come to light.
            if (m_ambiguous) {
                outcome = QStringLiteral("the chosen row is not told apart from another");
            } else {
                compare(where, given, afresh);
                outcome = QStringLiteral("compared %1 fields").arg(given.size());
            }
        } else {
            outcome = QStringLiteral("did not open afresh");
        }
    }
    qInfo().noquote() << "fields:" << s.m_screen << where << (s.m_counts.fieldSteps - steps) << "changes," << changed
                      << "changed to be kept," << outcome << took.elapsed() << "ms";
}

// Switches through the fields of one page of a screen. For the settings it also changes them,
// saves, opens the page again and compares. It returns without a word when the page does not open.
void FieldSweep::sweepPage(int state, const Sweep::Page &page, const QString &pageName)
{
    if (s.checksum() != s.m_templateSum)
        s.restore();
    curAdmin = s.m_admin;
    s.m_quiet = true;
    const bool ready = s.open(state) && s.showPage(s.form(), page);
    s.m_quiet = false;
    s.m_lines.clear();
    s.m_reopen = true;
    if (!ready)
        return;
    QElapsedTimer took;
    took.start();
    const int steps = s.m_counts.fieldSteps;
    QPointer<QWidget> f(s.form());
    const QString where = QStringLiteral("fields [%1]").arg(pageName);
    // Has no `act`, so dialogs that a field brings up are cancelled and their classes listed in
    // the log line.
    FieldWatch watch;
    qApp->installEventFilter(&watch);
    toggleAll(f, where, s.m_screen, false);
    // With limited rights, switching fields must leave the database equal to the template; any
    // table that differs is named in the finding.
    if (s.m_limited && s.checksum() != s.m_templateSum)
        s.finding(s.m_screen, where, QStringLiteral("writes under limited rights: ") + s.changedTables().join(QStringLiteral(", ")));
    QString outcome;
    // The settings: what a page saves is what it shows when opened again.
    if (f && qobject_cast<FormOptions *>(f.data()) && !s.m_limited) {
        // Narrower than values(), which also counts fields on tabs that are not current. Those
        // were not changed here, and the save buttons pressed are the visible ones.
        const auto visible = [](QWidget *root) {
            QMap<QString, QString> out = values(root);
            for (QWidget *w : fields(root, true))
                if (!w->isVisible())
                    out.remove(describe(w, root));
            return out;
        };
        const QMap<QString, QString> was = visible(f);
        const int changed = changeAll(f, s.m_screen, false);
        const QMap<QString, QString> given = visible(f);
        const auto save = [&](QWidget *root, const QString &what) {
            // Gathered before the first is pressed, as saving may rebuild the page and delete the
            // others.
            QList<QPointer<QAbstractButton>> buttons;
            for (QAbstractButton *b : root->findChildren<QAbstractButton *>())
                if (b->isVisible() && b->isEnabled() && b->objectName().startsWith(QLatin1String("butSave")))
                    buttons << b;
            for (const QPointer<QAbstractButton> &b : qAsConst(buttons))
                if (b)
                    step(root, QStringLiteral("%1 %2 %3").arg(where, what, b->objectName()), [b]() { b->click(); });
        };
        if (f && changed > 0) {
            save(f, QStringLiteral("saved with"));
            s.m_quiet = true;
            const bool again = s.open(state) && s.showPage(s.form(), page);
            s.m_quiet = false;
            s.m_lines.clear();
            if (again) {
                // values() may return more fields than `given` holds; compare goes by the paths in
                // `given`, so the extra ones do no harm.
                compare(where + QStringLiteral(" saved"), given, values(s.form()));
                // The settings as they were, for the pages after this one.
                setBack(s.form(), was);
                // The old values are stored as well as shown, because the next opening of the
                // settings reads what was saved.
                save(s.form(), QStringLiteral("set back with"));
                outcome = QStringLiteral("compared %1 fields").arg(given.size());
            }
        }
    }
    // The watch ends before the stray windows are closed and the last report made, so its filter
    // does not outlive this method.
    watch.finish();
    s.closeStrays(s.m_screen, where);
    report(where);
    if (s.m_counts.fieldSteps > steps)
        qInfo().noquote() << "fields:" << s.m_screen << where << (s.m_counts.fieldSteps - steps) << "changes"
                          << (watch.nested.isEmpty() ? QString() : QStringLiteral("(dialogs cancelled: %1)").arg(watch.nested.join(QLatin1Char(','))))
                          << outcome << took.elapsed() << "ms";
}

} // namespace ControlSweep
