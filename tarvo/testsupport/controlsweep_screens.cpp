// The screens: opening them, their pages, rows, controls and findings.
#include "controlsweep.h"
#include "controlsweep_p.h"
#include "sweepcontrol.h"
#include "fieldsweep.h"

#include "connectionwatch.h"
#include "currentadmin.h"
#include "databasestart.h"
#include "dbbackuper.h"
#include "serverprograms.h"
#include "formdashboard.h"
#include "formoptions.h"
#include "peopleworkbook.h"
#include "screenhost.h"
#include "screenregistry.h"
#include "tarvowindow.h"
#include "testdatabase.h"
#include "deferredwork.h"
#include "sweepwait.h"
#include "windowtest.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QRadioButton>
#include <QTableView>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTabWidget>
#include <QThread>
#include <QTimerEvent>
#include <QToolButton>
#include <QToolBar>
#include <QWidgetAction>
#include <functional>

namespace ControlSweep {

using namespace Detail;

namespace {

// A screen defers its start to a short single-shot timer (a form's init after 100 ms). Once the
// events of its showing are processed, the one due first runs at once instead of after its delay:
// true when one ran.
bool runDueTimer()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    QObject *first = nullptr;
    int firstId = 0, firstLeft = 0;
    for (QObject *o : dispatcher->children())
        if (o->inherits("QSingleShotTimer"))
            for (const QAbstractEventDispatcher::TimerInfo &t : dispatcher->registeredTimers(o))
                if (t.interval <= 200) {
                    const int left = dispatcher->remainingTime(t.timerId);
                    if (!first || left < firstLeft) {
                        first = o;
                        firstId = t.timerId;
                        firstLeft = left;
                    }
                }
    if (!first)
        return false;
    QTimerEvent due(firstId);
    QCoreApplication::sendEvent(first, &due);
    return true;
}

bool internalView(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QCalendarWidget *>(p))
            return true;
    return w->objectName().startsWith(QLatin1String("qt_")) || w->inherits("QComboBoxListView") || w->inherits("QHeaderView");
}

// The states above this are the menu plug-ins' pages, by their entry.
constexpr int kPluginPage = 1000;

// Buttons that close a dialog, accepting or not (the dialog is accepted or cancelled on its own).
const QRegularExpression kCloser(QStringLiteral("^(but|pushButton|push|button|tb)(Cancel|Zrusit|OK|Ok|Save|Ulozit|Done|Close|Zavriet)$"));

const QHash<QString, QString> kLanguageNames{{QStringLiteral("sk"), QStringLiteral("Slovak")},
                                             {QStringLiteral("en"), QStringLiteral("English")},
                                             {QStringLiteral("de"), QStringLiteral("German")}};

} // namespace

QWidget *Sweep::form() const
{
    return m_window->centralWidget();
}

bool Sweep::workDone(QWidget *root) const
{
    // The calculation's bar stays 1.5 s after the calculation has ended, busy (an animation without
    // end) when the run reported no count of people: it is work only while the calculation runs.
    const bool calculating = m_window->kalvetActive();
    const QList<QAbstractAnimation *> animations = root->findChildren<QAbstractAnimation *>();
    for (const QAbstractAnimation *a : animations)
        if (a->state() == QAbstractAnimation::Running
            && (calculating || !a->parent() || a->parent()->objectName() != QLatin1String("calcProgress")))
            return false;
    return deferredWorkDone();
}

bool Sweep::settle(int timeoutMs)
{
    return waitFor([this]() {
        // The home screen loads its panels in a thread of its own.
        if (auto *home = qobject_cast<FormDashboard *>(form()); home && home->isLoading())
            return false;
        // (inside a dialog whose controls are pressed, that dialog stands)
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != m_inDialog)
            return false;
        // A program the screen runs (a backup, a restore) reports when it ends.
        for (const QProcess *p : m_window->findChildren<QProcess *>())
            if (p->state() != QProcess::NotRunning)
                return false;
        return !QApplication::activePopupWidget() && workDone(m_inDialog ? m_inDialog.data() : m_window.get());
    }, timeoutMs);
}

// The screens keep their month as a row of their month list, whose row 0 is the month of today:
// once the calendar has passed into another month while the sweep runs, the rows are moved on,
// so that a screen opened again shows the month it showed.
void Sweep::keepFilterMonths()
{
    const QDate today = QDate::currentDate();
    const QDate month(today.year(), today.month(), 1);
    if (!m_filtersMonth.isValid() || m_filtersMonth == month) {
        m_filtersMonth = month;
        return;
    }
    const int passed = (month.year() - m_filtersMonth.year()) * 12 + month.month() - m_filtersMonth.month();
    m_filtersMonth = month;
    const auto moved = [passed](QVariantMap filters) {
        for (auto it = filters.begin(); it != filters.end(); ++it) {
            QVariantMap module = it.value().toMap();
            const QVariant row = module.value(QStringLiteral("month"));
            // (a jump from another screen gives the month as its text)
            if (!row.isValid() || row.typeId() == QMetaType::QString)
                continue;
            module.insert(QStringLiteral("month"), row.toInt() + passed);
            it.value() = module;
        }
        return filters;
    };
    m_startFilters = moved(m_startFilters);
    const QVariantMap now = moved(m_window->filters());
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        m_window->setFilter(it.key(), it.value().toMap());
}

bool Sweep::open(int state)
{
    m_chosenKey.clear();
    keepFilterMonths();
    m_openedOn = QDate::currentDate();
    {
        QSqlQuery fund(QSqlDatabase::database(QStringLiteral("sweep")));
        fund.prepare(QStringLiteral("SELECT COALESCE(MAX(fond), 0) FROM atten WHERE `date` >= ? AND `date` < ?"));
        fund.addBindValue(QDateTime(QDate(m_openedOn.year(), m_openedOn.month(), 1), QTime(0, 0)).toSecsSinceEpoch());
        fund.addBindValue(QDateTime(m_openedOn, QTime(0, 0)).toSecsSinceEpoch());
        m_openedWithoutFund = fund.exec() && fund.next() && fund.value(0).toLongLong() == 0;
    }
    // The screen shown is taken down first, so that the screen is built afresh: hidden and
    // deleted here. Taken out of the window by a switch of screens, it would first be restyled as
    // a window of its own, every child of it, only to be deleted. (Inside an event loop of the
    // screen's own, a dialog it runs, the window's empty state takes it down, built over nothing.)
    if (QWidget *shown = form(); shown && QThread::currentThread()->loopLevel() == 0) {
        shown->hide();
        delete shown;
    } else {
        m_window->setGuiState(GuiEmpty);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QWidget *before = form();
    if (state >= kPluginPage) {
        // A menu plug-in's page, put into the window by its entry.
        QAction *entry = m_pluginActions.value(state - kPluginPage);
        if (!entry || !entry->isEnabled())
            return false;
        entry->trigger();
    } else {
        m_window->setGuiState(GUIStates(state));
    }
    const bool shown = waitFor([this, state, before]() {
        if (auto *home = qobject_cast<FormDashboard *>(form()); home && (!home->isInitialized() || home->isLoading()))
            return false;
        const bool there = state >= kPluginPage ? form() && form() != before : int(m_window->currentGuiState()) == state;
        return there && form() && form()->isVisible() && workDone(m_window.get());
    }, 10000, runDueTimer);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (shown && state >= kPluginPage)
        m_pluginClass.insert(state, QString::fromLatin1(form()->metaObject()->className()));
    // A restart of the program is only noted.
    if (auto *options = qobject_cast<FormOptions *>(form()))
        options->restartHandler = [this]() { ++m_counts.restarts; };
    return shown;
}

bool Sweep::pluginPageReachable(int index) const
{
    QAction *entry = m_pluginActions.value(index);
    if (!entry || !entry->isEnabled())
        return false;
    // Its plug-in's sidebar entry shows the page's entries.
    const QString group = entry->property("groupName").toString();
    for (QAction *a : m_window->findChildren<QAction *>())
        if (a->property("groupName").toString() == group && !a->property("hidestripe").toBool())
            return a->isEnabled();
    return false;
}

int Sweep::pluginPages() const
{
    int n = 0;
    for (int i = 0; i < m_pluginActions.size(); ++i)
        n += pluginPageReachable(i) ? 1 : 0;
    return n;
}

void Sweep::sweepPluginPages()
{
    for (int i = 0; i < m_pluginActions.size(); ++i)
        if (pluginPageReachable(i))
            sweepScreen(kPluginPage + i);
}

// The menu bar's entries (the bar is hidden unless a person shows it; its entries are the same),
// the sidebar's and the group bars': each triggered from the home screen; an entry of a screen
// must show that screen.
void Sweep::sweepWindowActions()
{
    m_screen = QStringLiteral("TarvoWindow");
    QList<QAction *> actions;
    const std::function<void(QMenu *)> fromMenu = [&](QMenu *menu) {
        for (QAction *a : menu->actions()) {
            if (a->menu())
                fromMenu(a->menu());
            else if (!a->isSeparator() && !actions.contains(a))
                actions << a;
        }
    };
    for (QAction *a : m_window->menuBar()->actions())
        if (a->menu())
            fromMenu(a->menu());
    // The group bars appear when their group button is pressed: each pressed once to list them.
    for (QToolBar *bar : m_window->findChildren<QToolBar *>())
        for (QAction *a : bar->actions())
            if (!a->isSeparator() && !a->menu() && !actions.contains(a) && !qobject_cast<QWidgetAction *>(a))
                actions << a;
    QList<Control> list;
    QSet<QString> keys;
    for (QAction *a : qAsConst(actions)) {
        Control c;
        c.kind = Control::WindowAction;
        c.path = a->objectName().isEmpty() ? a->text() : a->objectName();
        c.text = a->text().remove(QLatin1Char('&'));
        c.guiState = a->property("guiState").toInt();
        c.opener = entryOpensDialog(a);
        if (c.path.isEmpty() || keys.contains(c.path) || !a->isEnabled() || a->property("hidestripe").toBool())
            continue; // (the plug-ins' entries open their pages, swept as screens)
        keys.insert(c.path);
        list << c;
    }
    Page home{QString(), -1, QStringLiteral("window")};
    for (const Control &c : qAsConst(list)) {
        if (accepted(skipped, m_screen, c.path))
            continue;
        ++m_counts.windowActions;
        ++m_counts.controls;
        bool anyOpened = false;
        eachWay([&](Answer answer, bool accept, Met *met) {
            bool asked;
            if (!trigger(GuiHome, home, c, 0, answer, accept, &asked, &met->opened, &met->no, &met->cancel))
                return false;
            anyOpened = anyOpened || m_reacted;
            if (c.guiState > 0 && adminHasAccess(uint(c.guiState)) && int(m_window->currentGuiState()) != c.guiState)
                finding(m_screen, c.label(), QStringLiteral("does not show its screen %1").arg(c.guiState));
            // The window in the run's language again.
            for (QAction *lang : m_window->findChildren<QAction *>())
                if (lang->objectName().compare(QStringLiteral("actionLng") + kLanguageNames.value(m_language), Qt::CaseInsensitive) == 0
                    && !lang->isChecked() && lang->isEnabled()) {
                    m_quiet = true;
                    lang->trigger();
                    settle(5000);
                    closeStrays(m_screen, c.label());
                    m_quiet = false;
                    m_lines.clear();
                }
            m_reopen = true;
            return true;
        });
        if (c.opener)
            qInfo().noquote() << "opener" << m_screen << c.label() << (anyOpened ? "opened" : "opened none");
        if (c.opener && !anyOpened)
            finding(m_screen, c.label(), QStringLiteral("meant to open a dialog, opens none"));
    }
}

QList<Sweep::Page> Sweep::pages(QWidget *f)
{
    QList<Page> list{{QString(), -1, QStringLiteral("as opened")}};
    for (QTabWidget *t : f->findChildren<QTabWidget *>()) {
        if (internalView(t))
            continue;
        for (int i = 0; i < t->count(); ++i)
            if (t->isTabEnabled(i) && t->isTabVisible(i))
                list.append({describe(t, f), i, t->tabText(i)});
    }
    for (QStackedWidget *s : f->findChildren<QStackedWidget *>()) {
        if (qobject_cast<QTabWidget *>(s->parentWidget()) || internalView(s))
            continue;
        // A list beside the stack chooses its pages, as a person does.
        QListWidget *chooser = nullptr;
        for (QListWidget *l : f->findChildren<QListWidget *>())
            if (l->count() == s->count() && l->count() > 1)
                chooser = l;
        if (!chooser && accepted(unreachable, QString::fromLatin1(f->metaObject()->className()), s->objectName()))
            continue;
        for (int i = 0; i < s->count(); ++i)
            list.append({chooser ? QStringLiteral("list:") + describe(chooser, f) : describe(s, f), i,
                         chooser ? chooser->item(i)->text() : QString::number(i)});
    }
    return list;
}

bool Sweep::showPage(QWidget *f, const Page &page)
{
    if (page.container.isEmpty())
        return true;
    const bool list = page.container.startsWith(QLatin1String("list:"));
    const QString path = list ? page.container.mid(5) : page.container;
    for (QWidget *w : f->findChildren<QWidget *>()) {
        if (describe(w, f) != path)
            continue;
        if (auto *t = qobject_cast<QTabWidget *>(w); t && !list) {
            if (!t->isTabEnabled(page.index) || !t->isTabVisible(page.index))
                return false;
            t->setCurrentIndex(page.index);
        } else if (auto *l = qobject_cast<QListWidget *>(w); l && list) {
            l->setCurrentRow(page.index);
        } else if (auto *s = qobject_cast<QStackedWidget *>(w); s && !list) {
            s->setCurrentIndex(page.index);
        } else {
            continue;
        }
        // The page's parents shown too (a tab inside another tab's page).
        for (QWidget *p = w; p && p != f; p = p->parentWidget())
            if (auto *outer = qobject_cast<QStackedWidget *>(p->parentWidget()))
                outer->setCurrentWidget(p);
        QCoreApplication::processEvents();
        settle(3000);
        return w->isVisible();
    }
    return false;
}

QList<QAbstractItemView *> Sweep::views(QWidget *f) const
{
    QList<QAbstractItemView *> list;
    for (QAbstractItemView *v : f->findChildren<QAbstractItemView *>()) {
        if (!v->isVisible() || internalView(v) || !v->model() || v->selectionMode() == QAbstractItemView::NoSelection)
            continue;
        // A list that chooses the pages of a stack is the page, not a selection.
        if (auto *l = qobject_cast<QListWidget *>(v)) {
            bool chooser = false;
            for (QStackedWidget *s : f->findChildren<QStackedWidget *>())
                chooser = chooser || (s->count() == l->count() && l->count() > 1);
            if (chooser)
                continue;
        }
        list << v;
    }
    return list;
}

// 0: nothing selected, 1: the first row, 2: the first two rows. False when no view can take it.
bool Sweep::select(QWidget *f, int mode)
{
    bool any = false;
    QHash<QAbstractItemView *, QAbstractItemModel *> done;
    // Lists that fill others when a row is chosen: choose in the order they appear, again for the
    // lists filled (a list given a new model is chosen in again).
    for (int round = 0; round < 3; ++round) {
        for (QAbstractItemView *v : views(f)) {
            if (done.value(v) == v->model())
                continue;
            QAbstractItemModel *m = v->model();
            QItemSelectionModel *sel = v->selectionModel();
            if (!sel)
                continue;
            const bool rows = v->selectionBehavior() != QAbstractItemView::SelectItems;
            const auto flags = QItemSelectionModel::Select | (rows ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate);
            if (mode == 0) {
                v->clearSelection();
                done.insert(v, v->model());
                continue;
            }
            const int column = [&] {
                // A list shows one column of its model.
                if (auto *l = qobject_cast<QListView *>(v))
                    return l->modelColumn();
                for (int c = 0; c < m->columnCount(); ++c)
                    if (!(qobject_cast<QTableView *>(v) && static_cast<QTableView *>(v)->isColumnHidden(c)))
                        return c;
                return 0;
            }();
            const QModelIndex first = m->index(0, column, v->rootIndex());
            if (!first.isValid())
                continue;
            done.insert(v, v->model());
            const bool multi = v->selectionMode() == QAbstractItemView::ExtendedSelection
                               || v->selectionMode() == QAbstractItemView::MultiSelection;
            if (mode == 2 && (!multi || m->rowCount(v->rootIndex()) < 2))
                continue;
            v->setCurrentIndex(first);
            sel->select(first, QItemSelectionModel::ClearAndSelect | (rows ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate));
            if (mode == 2)
                sel->select(m->index(1, column, v->rootIndex()), flags);
            any = true;
            QCoreApplication::processEvents();
        }
        settle(3000);
    }
    return any || mode == 0;
}

QList<Sweep::Control> Sweep::controls(QWidget *f, bool inDialog)
{
    QList<Control> list;
    QSet<QString> keys;
    // The buttons enabled with nothing, one or two rows selected.
    for (int mode = 0; mode <= 2; ++mode) {
        select(f, mode);
        for (QAbstractButton *b : f->findChildren<QAbstractButton *>()) {
            if (!b->isVisible() || !b->isEnabled() || b->objectName().startsWith(QLatin1String("qt_"))
                || qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b) || b->inherits("QTabBar")
                || internalView(b) || b->inherits("QTableCornerButton") || b->objectName().isEmpty())
                continue;
            // A dialog's own accept and cancel buttons close it; it is accepted or cancelled after each press.
            if (inDialog && (kCloser.match(b->objectName()).hasMatch() || qobject_cast<QDialogButtonBox *>(b->parentWidget())))
                continue;
            Control c;
            c.path = describe(b, f);
            c.opener = WindowTest::opensDialog(b->objectName()) && !kNotAlwaysOpener.match(b->objectName()).hasMatch();
            QMenu *menu = nullptr;
            if (auto *tool = qobject_cast<QToolButton *>(b))
                menu = tool->menu();
            else if (auto *push = qobject_cast<QPushButton *>(b))
                menu = push->menu();
            if ((!menu || (qobject_cast<QToolButton *>(b)
                           && static_cast<QToolButton *>(b)->popupMode() == QToolButton::MenuButtonPopup))
                && !keys.contains(c.key())) {
                keys.insert(c.key());
                list << c;
            }
            if (menu) {
                QList<QPair<QString, QAction *>> entries;
                menuEntries(menu->actions(), QString(), &entries);
                for (const auto &[way, a] : qAsConst(entries)) {
                    Control e;
                    e.kind = Control::MenuEntry;
                    e.path = c.path;
                    e.text = way;
                    e.opener = entryOpensDialog(a);
                    if (!keys.contains(e.key())) {
                        keys.insert(e.key());
                        list << e;
                    }
                }
            }
        }
    }
    // Context menus and double clicks of the lists, with a row chosen.
    select(f, 1);
    for (QAbstractItemView *v : views(f)) {
        if (v->model()->rowCount(v->rootIndex()) == 0)
            continue;
        const QString path = describe(v, f);
        Control dbl;
        dbl.kind = Control::DoubleClick;
        dbl.path = path;
        list << dbl;
        // Rows with a check box of their own.
        if (v->isEnabled() && v->currentIndex().isValid() && (v->currentIndex().flags() & Qt::ItemIsUserCheckable)) {
            Control check;
            check.kind = Control::Check;
            check.path = path;
            list << check;
        }
        if (v->contextMenuPolicy() == Qt::CustomContextMenu) {
            m_menuTexts.clear();
            m_menuPickText = QString();
            const QModelIndex at = rowCell(v);
            m_quiet = true;
            emit v->customContextMenuRequested(v->visualRect(at).center());
            QCoreApplication::processEvents();
            settle(2000);
            m_quiet = false;
            for (const QString &text : qAsConst(m_menuTexts)) {
                Control e;
                e.kind = Control::ContextEntry;
                e.path = path;
                e.text = text;
                e.opener = m_menuOpeners.contains(text);
                list << e;
            }
            m_menuTexts.clear();
            m_menuOpeners.clear();
        } else if (v->contextMenuPolicy() == Qt::ActionsContextMenu) {
            QList<QPair<QString, QAction *>> entries;
            menuEntries(v->actions(), QString(), &entries);
            for (const auto &[way, a] : qAsConst(entries)) {
                Control e;
                e.kind = Control::ContextEntry;
                e.path = path;
                e.text = way;
                e.opener = entryOpensDialog(a);
                list << e;
            }
        }
    }
    select(f, 0);
    return list;
}

QMap<QString, QList<QStringList>> Sweep::snapshot(QWidget *f) const
{
    QMap<QString, QList<QStringList>> out;
    if (!f)
        return out;
    for (QAbstractItemView *v : f->findChildren<QAbstractItemView *>()) {
        if (!v->isVisible() || internalView(v) || !v->model())
            continue;
        QAbstractItemModel *m = v->model();
        QList<QStringList> rows;
        for (int r = 0; r < qMin(m->rowCount(v->rootIndex()), 300); ++r) {
            QStringList cells;
            for (int c = 0; c < m->columnCount(v->rootIndex()); ++c) {
                const QModelIndex i = m->index(r, c, v->rootIndex());
                const QVariant check = i.data(Qt::CheckStateRole);
                cells << (check.isValid() ? (check.toInt() == Qt::Unchecked ? QStringLiteral("[ ] ") : QStringLiteral("[x] "))
                                          : QString())
                             + i.data().toString();
            }
            rows << cells;
        }
        out.insert(describe(v, f), rows);
    }
    return out;
}

// Each row shown matched with the row afresh that holds the same cells, else the same first cell;
// the fields of those that differ, and the rows only one of them has.
QStringList Sweep::compared(const QString &view, const QList<QStringList> &shown, const QList<QStringList> &afresh,
                            QAbstractItemModel *model) const
{
    QStringList out;
    QList<QStringList> left = afresh;
    QList<QStringList> unmatched;
    for (const QStringList &row : shown) {
        if (left.removeOne(row))
            continue;
        unmatched << row;
    }
    QStringList onlyShown;
    for (const QStringList &row : qAsConst(unmatched)) {
        int at = -1;
        for (int i = 0; i < left.size() && at < 0; ++i)
            if (!row.isEmpty() && !left.at(i).isEmpty() && left.at(i).first() == row.first())
                at = i;
        if (at < 0) {
            onlyShown << row.join(QLatin1Char(' '));
            continue;
        }
        const QStringList other = left.takeAt(at);
        for (int c = 0; c < qMax(row.size(), other.size()); ++c)
            if (row.value(c) != other.value(c)) {
                const QString header = model ? model->headerData(c, Qt::Horizontal).toString() : QString();
                out << QStringLiteral("after the write %1 row \"%2\" column %3 \"%4\" shows \"%5\", afresh \"%6\"")
                           .arg(view, row.first()).arg(c).arg(header, row.value(c), other.value(c));
            }
    }
    QStringList onlyAfresh;
    for (const QStringList &row : qAsConst(left))
        onlyAfresh << row.join(QLatin1Char(' '));
    if (!onlyShown.isEmpty() || !onlyAfresh.isEmpty())
        out << QStringLiteral("after the write %1 shows %2 rows, afresh %3 (only shown: \"%4\"; only afresh: \"%5\")")
                   .arg(view).arg(shown.size()).arg(afresh.size())
                   .arg(onlyShown.mid(0, 2).join(QStringLiteral("\" \"")), onlyAfresh.mid(0, 2).join(QStringLiteral("\" \"")));
    return out;
}

bool Sweep::accepted(const QList<Accepted> &list, const QString &screen, const QString &text) const
{
    for (const Accepted &a : list)
        if ((QLatin1String(a.screen) == QLatin1String("*") || screen == QLatin1String(a.screen))
            && text.contains(QString::fromUtf8(a.what)))
            return true;
    return false;
}

bool Sweep::findingAccepted(const QString &screen, const QString &control, const QString &text) const
{
    const QString what = control + QLatin1Char(' ') + text;
    return accepted(acceptedFindings, screen, what) || (m_openedOn.day() == 1 && accepted(firstDayFindings, screen, what))
           || (m_openedWithoutFund && accepted(noFundFindings, screen, what));
}

void Sweep::finding(const QString &screen, const QString &control, const QString &text)
{
    if (findingAccepted(screen, control, text))
        return;
    const QString line = QStringLiteral("[%1] %2: %3: %4").arg(m_language, screen, control, text);
    if (!findings.contains(line))
        findings << line;
}

void Sweep::closeStrays(const QString &screen, const QString &control)
{
    for (int round = 0; round < 5; ++round) {
        QWidget *stray = QApplication::activeModalWidget();
        if (!stray) {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && qobject_cast<QDialog *>(w) && !qobject_cast<QProgressDialog *>(w))
                    stray = w;
        }
        if (!stray)
            stray = QApplication::activePopupWidget();
        if (!stray)
            return;
        finding(screen, control, QStringLiteral("%1 left open").arg(QString::fromLatin1(stray->metaObject()->className())));
        if (auto *d = qobject_cast<QDialog *>(stray))
            d->reject();
        stray->close();
        QCoreApplication::processEvents();
    }
}

bool Sweep::takes(QWidget *f, int mode) const
{
    if (mode == 0)
        return true;
    for (QAbstractItemView *v : views(f))
        if (v->selectionModel() && (mode == 1 ? v->selectionModel()->hasSelection()
                                              : v->selectionModel()->selectedRows().size() >= 2))
            return true;
    return false;
}

bool Sweep::isCurrent(int state) const
{
    if (!form())
        return false;
    if (state < kPluginPage)
        return int(m_window->currentGuiState()) == state;
    return m_pluginClass.value(state) == QLatin1String(form()->metaObject()->className());
}

} // namespace ControlSweep
