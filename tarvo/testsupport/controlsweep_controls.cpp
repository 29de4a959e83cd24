// Pressing the controls and checking what they did.
#include "controlsweep.h"
#include "controlsweep_p.h"
#include "sweepcontrol.h"
#include "fieldsweep.h"

#include "connectionwatch.h"
#include "currentadmin.h"
#include "databasestart.h"
#include "formdashboard.h"
#include "formoptions.h"
#include "funds/attenmonthcalculator.h"
#include "peopleworkbook.h"
#include "screenhost.h"
#include "screenregistry.h"
#include "tarvowindow.h"
#include "testdatabase.h"
#include "deferredwork.h"
#include "sweepwait.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QToolButton>
#include <QFileInfo>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <QScopeGuard>
#include <QtTest>

namespace ControlSweep {

using namespace Detail;

namespace {

// Buttons that move the selected rows of a pair of lists: butAdd<X> / butDel<X>, the lists
// tableFree<X…> / tableUsed<X…>.
const QRegularExpression kMover(QStringLiteral("^but(Add|Del)([A-Z][A-Za-z]*)?$"));

QAction *menuEntry(const QList<QAction *> &actions, const QString &path)
{
    QList<QPair<QString, QAction *>> list;
    menuEntries(actions, QString(), &list);
    for (const auto &[way, a] : qAsConst(list))
        if (way == path)
            return a;
    return nullptr;
}

// A checkable entry of an exclusive group in the menu of a button that a person also clicks (a tool
// button whose arrow alone opens its menu): the entry only chooses what the click then does.
bool choosesForButton(const QAbstractButton *button, const QAction *entry)
{
    const auto *tool = qobject_cast<const QToolButton *>(button);
    return tool && tool->popupMode() == QToolButton::MenuButtonPopup && tool->isVisible() && tool->isEnabled()
           && entry->isCheckable() && entry->isChecked() && entry->actionGroup() && entry->actionGroup()->isExclusive();
}

// The chosen cells of the view's shown column, one per row (a list may choose items, not rows).
QModelIndexList chosenCells(QAbstractItemView *view)
{
    const int column = qobject_cast<QListView *>(view) ? static_cast<QListView *>(view)->modelColumn() : view->currentIndex().column();
    QModelIndexList out;
    QSet<int> rows;
    for (const QModelIndex &i : view->selectionModel()->selectedIndexes())
        if (i.column() == column && !rows.contains(i.row())) {
            rows.insert(i.row());
            out << i;
        }
    return out;
}

QRect checkBoxOf(QAbstractItemView *view, const QModelIndex &index)
{
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.rect = view->visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.checkState = Qt::CheckState(index.data(Qt::CheckStateRole).toInt());
    return view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
}

} // namespace

bool Sweep::locate(QWidget *root, const Control &c, QAbstractButton **button, QAction **action, QAbstractItemView **view) const
{
    *button = nullptr;
    *action = nullptr;
    *view = nullptr;
    switch (c.kind) {
    case Control::Accept:
        return true;
    case Control::WindowAction:
        for (QAction *a : m_window->findChildren<QAction *>())
            if ((a->objectName().isEmpty() ? a->text() : a->objectName()) == c.path && a->isEnabled())
                *action = a;
        return *action;
    case Control::Button:
    case Control::MenuEntry: {
        for (QAbstractButton *b : root->findChildren<QAbstractButton *>())
            if (describe(b, root) == c.path)
                *button = b;
        if (!*button || !(*button)->isVisible() || !(*button)->isEnabled())
            return false;
        if (c.kind == Control::MenuEntry) {
            QMenu *menu = qobject_cast<QToolButton *>(*button) ? static_cast<QToolButton *>(*button)->menu()
                                                                : qobject_cast<QPushButton *>(*button)->menu();
            *action = menu ? menuEntry(menu->actions(), c.text) : nullptr;
            return *action;
        }
        return true;
    }
    default:
        for (QAbstractItemView *v : views(root))
            if (describe(v, root) == c.path)
                *view = v;
        if (!*view || (*view)->model()->rowCount((*view)->rootIndex()) == 0)
            return false;
        if (c.kind == Control::Check) {
            const QModelIndexList rows = chosenCells(*view);
            return !rows.isEmpty() && (rows.first().flags() & Qt::ItemIsUserCheckable);
        }
        return true;
    }
}

void Sweep::press(const Control &c, QAbstractButton *button, QAction *action, QAbstractItemView *view, int mode)
{
    switch (c.kind) {
    case Control::Accept: break;
    case Control::Button: button->click(); break;
    case Control::MenuEntry:
    case Control::WindowAction:
        action->trigger();
        // An entry that only chooses what its button does: the button pressed after it, as a person
        // chooses and then clicks.
        if (c.kind == Control::MenuEntry && button && choosesForButton(button, action))
            pressAfterEntry(button, action);
        break;
    case Control::ContextEntry: {
        m_menuPickText = c.text;
        const QModelIndex at = rowCell(view);
        if (view->contextMenuPolicy() == Qt::ActionsContextMenu) {
            if (QAction *a = menuEntry(view->actions(), c.text))
                a->trigger();
        } else {
            // A right click on the row: the press chooses it, the release asks for the menu.
            const QPoint p = view->visualRect(at).center();
            QTest::mousePress(view->viewport(), Qt::RightButton, {}, p);
            QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, p);
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, p, view->viewport()->mapToGlobal(p));
            QApplication::sendEvent(view->viewport(), &menuEvent);
        }
        m_menuPickText = QString();
        break;
    }
    case Control::DoubleClick: {
        const QModelIndex at = rowCell(view);
        view->scrollTo(at);
        const QPoint p = view->visualRect(at).center();
        if (mode == 0)
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, p);
        break;
    }
    case Control::Check: {
        // A click on each chosen row's box, as a person ticks them one after the other.
        QList<QPersistentModelIndex> rows;
        for (const QModelIndex &i : chosenCells(view))
            rows << i;
        for (const QPersistentModelIndex &i : qAsConst(rows)) {
            if (!i.isValid())
                continue;
            view->scrollTo(i);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, checkBoxOf(view, i).center());
            QCoreApplication::processEvents();
        }
        break;
    }
    }
}

void Sweep::pressAfterEntry(QAbstractButton *button, QAction *entry)
{
    ++m_counts.entryPresses;
    const QString chosen = entry->text();
    const qsizetype saves = m_ui->savePaths.size(), messages = m_ui->messages.size(), urls = m_ui->openedUrls.size();
    const int dialogs = m_dialogsOpened, files = m_ui->fileDialogs, texts = m_ui->textDialogs, previews = m_counts.previews;
    m_afterEntry = true;
    button->click();
    m_afterEntry = false;
    QCoreApplication::processEvents();
    // A file it was to write is there and is of its kind, unless the press said why not (a warning or a
    // failure) or a dialog on the way was cancelled.
    const bool cancelled = !(m_pressing ? m_pressing->nestedAccept : m_accept) && m_dialogsOpened > dialogs;
    bool told = false;
    for (qsizetype i = messages; i < m_ui->messages.size(); ++i)
        told = told || m_ui->messages.at(i).icon == QMessageBox::Warning || m_ui->messages.at(i).icon == QMessageBox::Critical;
    QStringList outcome;
    for (const QString &path : m_ui->savePaths.mid(saves)) {
        QString wrong;
        waitFor([&]() { return (wrong = writtenWrong(path)).isEmpty(); }, 5000);
        outcome << QFileInfo(path).fileName() + QLatin1Char(' ') + (wrong.isEmpty() ? QStringLiteral("written") : wrong);
        if (wrong.isEmpty())
            ++m_counts.filesWritten;
        else if (!told && !cancelled)
            finding(m_screen, m_where, QStringLiteral("\"%1\" chose a file to write, %2 holds %3")
                                           .arg(chosen, QFileInfo(path).fileName(), wrong));
    }
    for (qsizetype i = messages; i < m_ui->messages.size(); ++i)
        outcome << m_ui->messages.at(i).text.left(80).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (m_counts.previews > previews)
        outcome << QStringLiteral("a print preview");
    // The click answers: a dialog, a file dialog, a message, a file opened or a window.
    if (m_dialogsOpened == dialogs && m_ui->fileDialogs == files && m_ui->textDialogs == texts
        && m_ui->messages.size() == messages && m_ui->openedUrls.size() == urls)
        finding(m_screen, m_where, QStringLiteral("the button pressed after \"%1\" does nothing").arg(chosen));
    qInfo().noquote() << "pressed after the entry:" << m_screen << m_where << "|" << outcome.join(QStringLiteral(" | "));
}

Sweep::Pair Sweep::pairOf(QWidget *root, QAbstractButton *button, int mode) const
{
    Pair pair;
    if (!button || mode == 0)
        return pair;
    const QRegularExpressionMatch m = kMover.match(button->objectName());
    if (!m.hasMatch())
        return pair;
    const bool add = m.captured(1) == QLatin1String("Add");
    const QString what = m.captured(2);
    QAbstractItemView *free = nullptr, *used = nullptr;
    for (QAbstractItemView *v : views(root)) {
        const QString n = v->objectName();
        if (n.startsWith(QLatin1String("tableFree")) && n.mid(9).startsWith(what) && (what.isEmpty() ? n.size() == 9 : true))
            free = v;
        if (n.startsWith(QLatin1String("tableUsed")) && n.mid(9).startsWith(what) && (what.isEmpty() ? n.size() == 9 : true))
            used = v;
    }
    if (!free || !used)
        return pair;
    QAbstractItemView *source = add ? free : used;
    QAbstractItemView *target = add ? used : free;
    pair.source = source->objectName();
    pair.target = target->objectName();
    pair.moving = int(source->selectionModel()->selectedRows().size());
    pair.sourceRows = source->model()->rowCount();
    pair.targetRows = target->model()->rowCount();
    return pair;
}

QString Sweep::notMoved(QWidget *root, const Pair &pair) const
{
    if (pair.moving == 0 || m_ui->answer != Answer::Yes)
        return QString();
    QAbstractItemView *src = nullptr, *tgt = nullptr;
    for (QAbstractItemView *v : root->findChildren<QAbstractItemView *>()) {
        if (v->objectName() == pair.source)
            src = v;
        if (v->objectName() == pair.target)
            tgt = v;
    }
    const bool moved = waitFor([&]() {
        return src && tgt && src->model()->rowCount() == pair.sourceRows - pair.moving
               && tgt->model()->rowCount() == pair.targetRows + pair.moving;
    }, 2000);
    if (moved)
        return QString();
    return QStringLiteral("the %1 selected rows did not move: %2 %3 -> %4, %5 %6 -> %7")
        .arg(pair.moving)
        .arg(pair.source).arg(pair.sourceRows).arg(src ? src->model()->rowCount() : -1)
        .arg(pair.target).arg(pair.targetRows).arg(tgt ? tgt->model()->rowCount() : -1);
}

QString Sweep::assignmentMissing(QWidget *f, const QString &cls) const
{
    const Assignment *rule = nullptr;
    for (const Assignment &a : assignments)
        if (cls == QLatin1String(a.dialog))
            rule = &a;
    if (!rule || m_chosen.isEmpty())
        return QString();
    QAbstractItemView *view = nullptr;
    for (QAbstractItemView *v : f->findChildren<QAbstractItemView *>())
        if (v->objectName() == QLatin1String(rule->view))
            view = v;
    if (!view)
        return QStringLiteral("no list %1 to show the assignment").arg(QLatin1String(rule->view));
    // Every combination of one chosen row from each list: some text of each in one row of the screen
    // (a list may show a name with its number, the screen the name alone).
    const auto holds = [](const QString &cell, const QString &part) {
        const bool text = std::any_of(part.cbegin(), part.cend(), [](QChar c) { return c.isLetter(); });
        return part.size() >= 3 && text && cell.size() >= 3 && (cell.contains(part) || part.contains(cell));
    };
    QList<QStringList> combos{{}};
    for (const QStringList &list : m_chosen) {
        QList<QStringList> next;
        for (const QStringList &c : qAsConst(combos))
            for (const QString &row : list)
                next << (QStringList(c) << row);
        combos = next.mid(0, 50);
    }
    QAbstractItemModel *m = view->model();
    QList<QSet<QString>> shown;
    for (int r = 0; r < m->rowCount(view->rootIndex()); ++r) {
        QSet<QString> cells;
        for (int c = 0; c < m->columnCount(view->rootIndex()); ++c)
            cells.insert(m->index(r, c, view->rootIndex()).data().toString());
        shown << cells;
    }
    for (const QStringList &combo : qAsConst(combos)) {
        const bool found = std::any_of(shown.cbegin(), shown.cend(), [&](const QSet<QString> &cells) {
            for (const QString &row : combo) {
                const QStringList parts = row.split(QLatin1Char('\t'));
                if (std::none_of(parts.cbegin(), parts.cend(), [&](const QString &p) {
                        return std::any_of(cells.cbegin(), cells.cend(), [&](const QString &c) { return holds(c, p); });
                    }))
                    return false;
            }
            return true;
        });
        if (!found)
            return QStringLiteral("the rows chosen in the dialog (%1) are not shown together in %2")
                .arg(combo.join(QStringLiteral(" + ")).replace(QLatin1Char('\t'), QLatin1Char(' ')), QLatin1String(rule->view));
    }
    return QString();
}

QList<QStringList> Sweep::assignmentRows(QWidget *f, const QString &cls) const
{
    QList<QStringList> rows;
    for (const Assignment &a : assignments) {
        if (!cls.isEmpty() && cls != QLatin1String(a.dialog))
            continue;
        for (QAbstractItemView *v : f->findChildren<QAbstractItemView *>()) {
            if (v->objectName() != QLatin1String(a.view))
                continue;
            QAbstractItemModel *m = v->model();
            for (int r = 0; m && r < m->rowCount(v->rootIndex()); ++r) {
                QStringList cells;
                for (int c = 0; c < m->columnCount(v->rootIndex()); ++c)
                    cells << m->index(r, c, v->rootIndex()).data().toString();
                rows << cells;
            }
            return rows;
        }
    }
    return rows;
}

QString Sweep::assignmentNotUndone(QWidget *f, const QString &cls, const QList<QStringList> &before)
{
    const Assignment *rule = nullptr;
    for (const Assignment &a : assignments)
        if (cls == QLatin1String(a.dialog))
            rule = &a;
    if (!rule || !rule->remove || m_chosen.isEmpty())
        return QString();
    QAbstractItemView *view = nullptr;
    for (QAbstractItemView *v : f->findChildren<QAbstractItemView *>())
        if (v->objectName() == QLatin1String(rule->view))
            view = v;
    QAbstractButton *remove = nullptr;
    for (QAbstractButton *b : f->findChildren<QAbstractButton *>())
        if (b->objectName() == QLatin1String(rule->remove))
            remove = b;
    if (!view || !remove)
        return QStringLiteral("no list %1 or button %2 to remove the assignment").arg(QLatin1String(rule->view), QLatin1String(rule->remove));
    // The rows the dialog added: those the list did not hold before, chosen as a person chooses them.
    const QList<QStringList> now = assignmentRows(f, cls);
    QList<QStringList> old = before;
    QList<int> added;
    for (int r = 0; r < now.size(); ++r)
        if (!old.removeOne(now.at(r)))
            added << r;
    if (added.isEmpty())
        return QString(); // (every row chosen was assigned already)
    QItemSelectionModel *sel = view->selectionModel();
    sel->clearSelection();
    view->setCurrentIndex(view->model()->index(added.first(), 0, view->rootIndex()));
    for (int r : qAsConst(added))
        sel->select(view->model()->index(r, 0, view->rootIndex()), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCoreApplication::processEvents();
    if (!remove->isVisible() || !remove->isEnabled())
        return QStringLiteral("with the %1 added rows chosen, %2 is off").arg(added.size()).arg(QLatin1String(rule->remove));
    m_ui->answer = Answer::Yes;
    m_ui->messages.clear();
    remove->click();
    QCoreApplication::processEvents();
    settle(5000);
    const auto same = [&]() {
        QList<QStringList> a = assignmentRows(f, cls), b = before;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        return a == b;
    };
    if (waitFor(same, 3000))
        return QString();
    QStringList texts;
    for (const RecordingUiServices::Message &msg : qAsConst(m_ui->messages))
        texts << msg.text.left(120);
    return QStringLiteral("the %1 rows added, chosen and removed with %2: the list holds %3 rows, before %4 (%5)")
        .arg(added.size()).arg(QLatin1String(rule->remove)).arg(assignmentRows(f, cls).size()).arg(before.size())
        .arg(texts.join(QStringLiteral(" / ")));
}

QString Sweep::limitedWrite()
{
    const QStringList tables = changedTables();
    if (m_admin.status < 2)
        return QStringLiteral("writes under limited rights: ") + tables.join(QStringLiteral(", "));
    // Rows of the people he may not see, in each table written that holds people's rows.
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("sweep")));
    const QString own = m_admin.peopleUids.isEmpty() ? QStringLiteral("0") : m_admin.peopleUids;
    QStringList others;
    for (const QString &t : tables) {
        QStringList columns;
        q.prepare(QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = ? AND table_name = ? "
                                 "ORDER BY ordinal_position"));
        q.addBindValue(m_db);
        q.addBindValue(t);
        if (!q.exec())
            continue;
        while (q.next())
            if (q.value(0).toString() != QLatin1String("calculatedPresent"))
                columns << QStringLiteral("IFNULL(`%1`, '-')").arg(q.value(0).toString());
        if (!columns.contains(QLatin1String("IFNULL(`uid`, '-')")))
            continue;
        const auto sum = [&](const QString &schema) {
            // (the ids are the seed's numbers)
            q.exec(QStringLiteral("SELECT COUNT(*), IFNULL(SUM(CRC32(CONCAT_WS('|', %1))), 0) FROM `%2`.`%3` WHERE uid NOT IN (%4)")
                       .arg(columns.join(QLatin1Char(',')), schema, t, own));
            return q.next() ? q.value(0).toString() + QLatin1Char('/') + q.value(1).toString() : QString();
        };
        if (sum(m_db) != sum(m_template))
            others << t;
    }
    if (others.isEmpty())
        return QString();
    return QStringLiteral("writes rows of people he may not see: ") + others.join(QStringLiteral(", "));
}

void Sweep::checkRefused(int state)
{
    m_screen = QStringLiteral("screen %1").arg(state);
    // Its entries that are on (the menu bar's, before a group bar is built) and the window asked directly.
    QList<QAction *> entries{nullptr};
    for (QAction *a : m_window->findChildren<QAction *>())
        if (a->property("guiState").toInt() == state && a->isEnabled() && !a->property("hidestripe").toBool())
            entries << a;
    for (QAction *a : qAsConst(entries)) {
        m_window->setGuiState(GuiHome);
        QCoreApplication::processEvents();
        if (a)
            a->trigger();
        else
            m_window->setGuiState(GUIStates(state));
        QCoreApplication::processEvents();
        settle(5000);
        QWidget *shown = form();
        if (shown && !qobject_cast<QLabel *>(shown))
            finding(m_screen, a ? a->objectName() : QStringLiteral("open"),
                    QStringLiteral("a screen his rights keep him from shows %1").arg(QString::fromLatin1(shown->metaObject()->className())));
    }
    m_reopen = true;
}

QStringList Sweep::changedTables()
{
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("sweep")));
    QStringList list;
    for (const QString &t : qAsConst(m_tables))
        list << QStringLiteral("`%1`.`%2`, `%3`.`%2`").arg(m_db, t, m_template);
    QStringList changed;
    QHash<QString, QString> sums;
    if (q.exec(QStringLiteral("CHECKSUM TABLE ") + list.join(QLatin1Char(','))))
        while (q.next()) {
            const QString schema = q.value(0).toString().section(QLatin1Char('.'), 0, 0);
            const QString table = q.value(0).toString().section(QLatin1Char('.'), 1);
            if (schema == m_template && sums.value(table) != q.value(1).toString())
                changed << table;
            else
                sums.insert(table, q.value(1).toString());
        }
    changed.removeAll(kPassages);
    if (m_tables.contains(kPassages) && passagesSum(m_db) != passagesSum(m_template))
        changed << kPassages;
    return changed;
}

// The screen as opened (afresh where the database or its filters changed), on the page and
// with the rows chosen, and the control on it; false when any of them is not there.
bool Sweep::reach(int state, const Page &page, const Control &control, int mode, QWidget **reached,
                  QAbstractButton **button, QAction **action, QAbstractItemView **view)
{
    bool fresh = false;
    if (checksum() != m_templateSum) {
        restore();
        fresh = true;
    }
    curAdmin = m_admin;
    keepFilterMonths();
    // The month and person as the screen was first opened, as the database is: a month an earlier
    // control chose (the overview's previous one, closed and locked) does not carry over. Filters
    // the screen stored as the rows were chosen on it opened afresh, on the same page and with the
    // same rows, are the screen as opened when nothing since changed them (the overview stores its
    // current row's day).
    const QString chosenKey = QStringLiteral("%1|%2|%3|%4").arg(state).arg(page.container).arg(page.index).arg(mode);
    const bool asChosen = !fresh && !m_reopen && isCurrent(state) && m_chosenKey == chosenKey
                          && m_window->filters() == m_chosenFilters;
    if (m_window->filters() != m_startFilters && !asChosen) {
        // (each filter set is stored in the settings file: only those that moved)
        const QVariantMap now = m_window->filters();
        for (auto it = now.cbegin(); it != now.cend(); ++it)
            if (it.value() != m_startFilters.value(it.key()))
                m_window->setFilter(it.key(), m_startFilters.value(it.key()).toMap());
        m_reopen = true;
    }
    const bool afresh = fresh || !isCurrent(state) || m_reopen;
    if (afresh) {
        m_reopen = false;
        if (!open(state))
        {
            finding(m_screen, control.label(), QStringLiteral("the screen does not open again"));
            return false;
        }
    }
    QWidget *f = *reached = form();
    if (!showPage(f, page) || !select(f, mode))
        return false;
    if (afresh) {
        m_chosenKey = chosenKey;
        m_chosenFilters = m_window->filters();
    }
    // Only where a list takes that many rows.
    if (!takes(f, mode))
        return false;
    return locate(f, control, button, action, view);
}

// The trigger as the findings name it: the control, its page, the rows, the answer, and the
// presses inside dialogs.
QString Sweep::triggerPlace(const Page &page, const Control &control, int mode, Answer answer, bool accept) const
{
    QString where = QStringLiteral("%1 [%2, %3%4]")
                        .arg(control.label(), page.name,
                             mode == 0 ? QStringLiteral("nothing selected") : mode == 1 ? QStringLiteral("one row") : QStringLiteral("two rows"),
                             answer == Answer::Yes ? QString() : answer == Answer::No ? QStringLiteral(", no") : QStringLiteral(", cancel"))
                    + (accept ? QString() : QStringLiteral(" dialog cancelled"));
    for (const Plan *p = m_plan; p && !p->inventory; p = p->nested)
        where += QStringLiteral(" > dialog: %1 [%2%3%4]%5")
                     .arg(p->control.label(),
                          p->mode == 0 ? QStringLiteral("nothing selected") : p->mode == 1 ? QStringLiteral("one row") : QStringLiteral("two rows"),
                          p->answer == Answer::Yes ? QString() : p->answer == Answer::No ? QStringLiteral(", no") : QStringLiteral(", cancel"),
                          p->nestedAccept ? QString() : QStringLiteral(", its dialog cancelled"),
                          p->accept ? QString() : QStringLiteral(" cancelled"));
    return where;
}

// What a trigger counts and meets is cleared before it.
void Sweep::startTrigger(const Control &control, Answer answer, bool accept)
{
    ++m_counts.triggers;
    m_triggered.insert(m_screen + control.key());
    m_ui->messages.clear();
    m_ui->answer = answer;
    // A valid file to read while the trigger's dialogs are accepted, one that is none while they are cancelled.
    m_ui->validFiles = accept;
    m_ui->validImports = m_ui->invalidImports = m_ui->unreadFiles = 0;
    m_ui->validDumps = m_ui->invalidDumps = 0;
    m_ui->imported.clear();
    m_ui->offeredNo = m_ui->offeredCancel = false;
    m_ui->questions = 0;
    m_ui->fileDialogs = m_ui->textDialogs = 0;
    m_accept = accept;
    m_dialogsOpened = 0;
    m_topSeen = false;
    m_topDialog.clear();
    m_chosen.clear();
    m_acceptedDialogs.clear();
    m_lines.clear();
    m_inTrigger = true;
}

// The press, and the screen settled after it (a recalculation it started run to its end).
void Sweep::pressAndWait(const Control &control, QAbstractButton *button, QAction *action, QAbstractItemView *view,
                         int mode, const QString &where)
{
    QElapsedTimer took;
    took.start();
    press(control, button, action, view, mode);
    QCoreApplication::processEvents();
    if (!settle(15000))
        finding(m_screen, control.label(), QStringLiteral("still busy after 15 s"));
    // A recalculation the control started runs to its end, and the screen takes its results as it
    // does when a calculation ends.
    if (m_window->kalvetActive()) {
        if (!waitFor([this] { return !m_window->kalvetActive(); }, 60000))
            finding(m_screen, control.label(), QStringLiteral("the recalculation it started still runs after 60 s"));
        QCoreApplication::processEvents();
        settle(15000);
    }
    m_inTrigger = false;
    // Windows of their own (not modal) are closed as a person closes them.
    for (const QPointer<QWidget> &w : qAsConst(m_windows))
        if (w)
            w->close();
    m_windows.clear();
    QCoreApplication::processEvents();
    const qint64 ms = took.elapsed();
    if (ms > 3000)
        qInfo().noquote() << "slow:" << m_screen << where << ms << "ms";
    closeStrays(m_screen, where);
}

// The warnings and failures the trigger met, and what it asked and opened.
void Sweep::reportTrigger(const QString &where, bool *asked, bool *opened, bool *offeredNo, bool *offeredCancel)
{
    for (const QString &line : qAsConst(m_lines))
        if (!accepted(acceptedLines, m_screen, line))
            finding(m_screen, where, line);
    m_lines.clear();
    // (a file chosen to be read is empty or invalid: that it cannot be read is said rightly)
    const bool unreadFile = m_ui->unreadFiles > 0;
    for (const RecordingUiServices::Message &msg : qAsConst(m_ui->messages))
        if (msg.icon == QMessageBox::Critical && !unreadFile)
            finding(m_screen, where, QStringLiteral("shows a failure: %1 / %2").arg(msg.title, msg.text.left(200)));
    *asked = m_ui->questions > 0;
    *offeredNo = m_ui->offeredNo;
    *offeredCancel = m_ui->offeredCancel;
    *opened = m_dialogsOpened > 0 || m_ui->fileDialogs > 0;
    // A message instead of the dialog tells why there is none.
    m_reacted = *opened || m_ui->textDialogs > 0 || !m_ui->messages.isEmpty();
    m_ui->fileDialogs = 0;
    m_ui->textDialogs = 0;
    m_counts.questions += m_ui->questions;
    if (m_plan && !m_plan->inventory && !m_topSeen)
        m_plan->missing = true; // the dialog did not open this time
}

// A valid import file: it is written and the screen shows it; one that is none: the screen says so
// and writes nothing.
void Sweep::checkImports(QWidget *f, const QString &where, bool wrote)
{
    const bool refused = m_limited && m_admin.status < 2 && !m_ui->messages.isEmpty();
    if (m_ui->validImports > 0 && !wrote && !refused)
        finding(m_screen, where, QStringLiteral("a valid file to import wrote nothing"));
    if (m_ui->validImports > 0 && wrote) {
        for (const QString &text : qAsConst(m_ui->imported)) {
            const auto shows = [&]() {
                const QMap<QString, QList<QStringList>> rows = snapshot(f);
                for (const QList<QStringList> &view : rows)
                    for (const QStringList &row : view)
                        if (row.join(QLatin1Char('\t')).contains(text))
                            return true;
                return false;
            };
            if (!waitFor(shows, 3000))
                finding(m_screen, where, QStringLiteral("the imported \"%1\" is not shown").arg(text));
        }
    }
    if (m_ui->invalidImports > 0 && m_ui->validImports == 0) {
        if (m_ui->messages.isEmpty())
            finding(m_screen, where, QStringLiteral("a file to import that is none: no message says so"));
        if (wrote)
            finding(m_screen, where, QStringLiteral("a file to import that is none writes: ") + changedTables().join(QStringLiteral(", ")));
    }
}

// A restore from the fixture's dump leaves the fixture (and the screen shows what it shows
// opened afresh); one from a file that is no dump changes nothing.
void Sweep::checkRestores(const QString &where, Answer answer, bool wrote, bool restored)
{
    if (!m_plan && answer == Answer::Yes && m_ui->validDumps > 0 && !restored)
        finding(m_screen, where, QStringLiteral("the restore of the fixture's dump did not succeed"));
    if (!m_plan && m_ui->validDumps > 0 && restored && wrote)
        finding(m_screen, where, QStringLiteral("the restore of the fixture's dump left other data: ")
                                     + changedTables().join(QStringLiteral(", ")));
    if (!m_plan && m_ui->invalidDumps > 0 && m_ui->validDumps == 0) {
        if (wrote)
            finding(m_screen, where, QStringLiteral("a restore from a file that is no dump changed: ")
                                         + changedTables().join(QStringLiteral(", ")));
        if (m_ui->messages.isEmpty())
            finding(m_screen, where, QStringLiteral("a restore from a file that is no dump: no message says so"));
    }
}

// A write: the screen shows what the screen opened afresh shows.
void Sweep::checkShownAfresh(int state, const Page &page, QWidget *f, const QString &where)
{
    const QMap<QString, QList<QStringList>> shown = snapshot(f);
    // The rows chosen in each list, to choose them again.
    QList<QPair<QString, QString>> current;
    for (QAbstractItemView *v : views(f))
        if (v->currentIndex().isValid())
            current.append({describe(v, f), v->currentIndex().siblingAtColumn(0).data().toString()});
    // A screen opened the day before shows the month it showed then: opened afresh today, it
    // is given the same choices (its months count from today's).
    const QDate shownOn = m_openedOn;
    QList<QPair<QString, QString>> choices;
    for (QComboBox *c : f->findChildren<QComboBox *>())
        if (c->isVisible())
            choices.append({describe(c, f), c->currentText()});
    m_quiet = true;
    if (open(state) && showPage(form(), page)) {
        QWidget *again = form();
        if (shownOn != QDate::currentDate()) {
            for (const auto &[path, text] : qAsConst(choices))
                for (QComboBox *c : again->findChildren<QComboBox *>()) {
                    const int index = c->findText(text);
                    if (describe(c, again) != path || c->currentText() == text || index < 0)
                        continue;
                    c->setCurrentIndex(index);
                    emit c->activated(index);
                    emit c->textActivated(text);
                    settle(3000);
                }
        }
        for (const auto &[path, text] : qAsConst(current)) {
            for (QAbstractItemView *v : views(again)) {
                if (describe(v, again) != path)
                    continue;
                QAbstractItemModel *m = v->model();
                for (int r = 0; r < m->rowCount(v->rootIndex()); ++r)
                    if (m->index(r, 0, v->rootIndex()).data().toString() == text) {
                        v->setCurrentIndex(m->index(r, 0, v->rootIndex()));
                        break;
                    }
                QCoreApplication::processEvents();
                settle(3000);
            }
        }
        // The differences of each list from the one shown after the write.
        const auto differences = [&](const QMap<QString, QList<QStringList>> &afresh) {
            QStringList out;
            for (auto it = afresh.cbegin(); it != afresh.cend(); ++it) {
                if (!shown.contains(it.key()) || shown.value(it.key()) == it.value())
                    continue;
                QAbstractItemModel *m = nullptr;
                for (QAbstractItemView *v : again->findChildren<QAbstractItemView *>())
                    if (describe(v, again) == it.key())
                        m = v->model();
                out += compared(it.key(), shown.value(it.key()), it.value(), m);
            }
            return out;
        };
        // The lists the screen loads after it is shown, given their time: until no difference
        // is left but those accepted (a wait for the lists to be the same would run to its end
        // wherever an accepted difference stays).
        waitFor([&]() {
            const QStringList left = differences(snapshot(again));
            return std::all_of(left.cbegin(), left.cend(), [&](const QString &d) { return findingAccepted(m_screen, where, d); });
        }, 2000);
        for (const QString &d : differences(snapshot(again)))
            finding(m_screen, where, d);
    }
    m_quiet = false;
    m_lines.clear();
    m_reopen = true;
}

bool Sweep::trigger(int state, const Page &page, const Control &control, int mode, Answer answer, bool accept,
                    bool *asked, bool *opened, bool *offeredNo, bool *offeredCancel)
{
    *asked = *opened = *offeredNo = *offeredCancel = false;
    QWidget *f = nullptr;
    QAbstractButton *button = nullptr;
    QAction *action = nullptr;
    QAbstractItemView *view = nullptr;
    if (!reach(state, page, control, mode, &f, &button, &action, &view))
        return false;
    // The lists a mover moves between, and how many rows it should move.
    const Pair pair = control.kind == Control::Button ? pairOf(f, button, mode) : Pair();
    // The check marks of the chosen rows before a click on their boxes.
    QList<QPair<QPersistentModelIndex, QVariant>> checks;
    if (control.kind == Control::Check)
        for (const QModelIndex &i : chosenCells(view))
            checks.append({i, i.data(Qt::CheckStateRole)});

    const QString where = triggerPlace(page, control, mode, answer, accept);
    m_where = where;
    const int restartsBefore = m_counts.restarts;

    startTrigger(control, answer, accept);
    // The assignment's list before its dialog adds rows.
    const QList<QStringList> assignmentBefore = m_plan && m_plan->control.kind == Control::Accept && !m_plan->inventory
                                                    ? assignmentRows(f, QString()) : QList<QStringList>();
    pressAndWait(control, button, action, view, mode, where);

    reportTrigger(where, asked, opened, offeredNo, offeredCancel);

    // An administrator with limited rights writes only what they allow.
    const bool wrote = checksum() != m_templateSum;
    if (m_limited && wrote) {
        const QString forbidden = limitedWrite();
        if (!forbidden.isEmpty())
            finding(m_screen, where, forbidden);
    }

    QWidget *after = form();
    if (after != f || !isCurrent(state)) {
        m_reopen = true;
        return true; // the control went to another screen
    }
    // The selected rows moved from one list to the other.
    const QString moved = notMoved(f, pair);
    if (!moved.isEmpty())
        finding(m_screen, where, moved);
    // The boxes clicked changed.
    for (const auto &[index, was] : qAsConst(checks))
        if (answer == Answer::Yes && index.isValid() && index.data(Qt::CheckStateRole) == was)
            finding(m_screen, where, QStringLiteral("the check box of \"%1\" did not change").arg(index.data().toString()));
    // The dialog's assignment is shown, and removed again the list is as it was.
    if (m_plan && m_plan->control.kind == Control::Accept && m_plan->accept && wrote) {
        QString missing = assignmentMissing(f, m_topDialog);
        if (missing.isEmpty())
            missing = assignmentNotUndone(f, m_topDialog, assignmentBefore);
        if (!missing.isEmpty())
            finding(m_screen, where, missing);
    }
    if (!m_plan && answer == Answer::Yes)
        checkImports(f, where, wrote);
    const bool restored = m_counts.restarts > restartsBefore;
    checkRestores(where, answer, wrote, restored);
    if (wrote || restored)
        checkShownAfresh(state, page, f, where);
    return true;
}

bool Sweep::skippedControl(const QString &screen, const Control &c) const
{
    return accepted(skipped, screen, c.label());
}

void Sweep::sweepScreen(int state)
{
    m_screen = QStringLiteral("screen %1").arg(state);
    m_lines.clear();
    if (!open(state)) {
        finding(m_screen, QStringLiteral("open"), QStringLiteral("does not open"));
        return;
    }
    m_screen = QString::fromLatin1(form()->metaObject()->className());
    m_startFilters = m_window->filters();
    for (const QString &line : qAsConst(m_lines))
        if (!accepted(acceptedLines, m_screen, line))
            finding(m_screen, QStringLiteral("open"), line);
    m_lines.clear();
    ++m_counts.screens;
    const QList<Page> list = pages(form());
    QSet<QString> done;
    QStringList labels;
    const auto listed = qScopeGuard([&] { qInfo().noquote() << "screen" << m_screen << "triggered:" << labels.join(QStringLiteral(", ")); });
    for (const Page &page : list) {
        if (checksum() != m_templateSum)
            restore();
        if (!open(state) || !showPage(form(), page))
            continue;
        ++m_counts.pages;
        m_lines.clear();
        const QList<Control> found = controls(form());
        for (const QString &line : qAsConst(m_lines))
            if (!accepted(acceptedLines, m_screen, line))
                finding(m_screen, QStringLiteral("page ") + page.name, line);
        m_lines.clear();
        for (const Control &c : found) {
            if (done.contains(c.key()) || skippedControl(m_screen, c))
                continue;
            done.insert(c.key());
            ++m_counts.controls;
            labels << c.label();
            bool anyOpened = false;
            QString dialog; // the first dialog of the program's own it opened, and with which rows
            int dialogMode = -1;
            for (int mode = 0; mode <= 2; ++mode) {
                eachWay([&](Answer answer, bool accept, Met *met) {
                    bool asked;
                    if (!trigger(state, page, c, mode, answer, accept, &asked, &met->opened, &met->no, &met->cancel))
                        return false; // not for this selection
                    anyOpened = anyOpened || m_reacted;
                    // (an edit dialog with the chosen row's values rather than an empty one)
                    if (!m_topDialog.isEmpty() && accept && (dialogMode < 0 || (dialogMode == 0 && mode == 1))) {
                        dialog = m_topDialog;
                        dialogMode = mode;
                    }
                    return true;
                });
            }
            if (c.opener && c.kind != Control::Button)
                qInfo().noquote() << "opener" << m_screen << c.label() << (anyOpened ? "opened" : "opened none");
            if (c.opener && !anyOpened)
                finding(m_screen, c.label() + QStringLiteral(" [") + page.name + QLatin1Char(']'),
                        QStringLiteral("meant to open a dialog, opens none"));
            if (!dialog.isEmpty() && !m_swept.contains(dialogKey(dialog, c)))
                sweepDialog(state, page, c, dialogMode, dialog, dialogKey(dialog, c));
        }
        FieldSweep(*this).sweepPage(state, page, page.name);
    }
}

// A dialog opened by another control may show other parts (several people, an edit): swept for
// each opener, but those swept once.
QString Sweep::dialogKey(const QString &cls, const Control &opener) const
{
    return accepted(sweptOnce, cls, cls) ? cls : cls + QLatin1Char('|') + opener.label();
}

// The dialog's own controls: each pressed in a freshly opened dialog with nothing, one and two
// rows chosen in its lists, its questions answered each way, a dialog it opens accepted and
// cancelled, the dialog then accepted (cancelled after a press with one row chosen); and the
// dialog accepted with each choice of rows. A dialog a press opens is swept so too, once for the
// dialog that holds it (`outer` is that press; one level deeper is enough).
void Sweep::sweepDialog(int state, const Page &page, const Control &opener, int mode, const QString &cls,
                        const QString &key, const Plan *outer)
{
    m_swept.insert(key);
    const QString name = outer ? key.section(QLatin1Char('|'), 0, 0) : cls;
    sweptDialogs << name;
    // One trigger: the opener on the screen, the press that opens this dialog, and the plan here.
    const auto run = [&](Plan &here) {
        Plan top;
        if (outer) {
            top = outer->recipe();
            top.nested = &here;
            m_plan = &top;
        } else {
            m_plan = &here;
        }
        bool asked, opened, no, cancel;
        const bool ran = trigger(state, page, opener, mode, Answer::Yes, true, &asked, &opened, &no, &cancel);
        m_plan = nullptr;
        return ran && !here.missing && !top.missing;
    };
    Plan inventory;
    inventory.inventory = true;
    m_inventoryKey = key;
    run(inventory);
    if (!m_inventory.contains(key))
        return;
    ++m_counts.dialogsSwept;
    if (outer)
        ++m_counts.nestedSwept;
    QList<QPair<Page, Control>> inner = m_inventory.value(key);
    Control acceptIt;
    acceptIt.kind = Control::Accept;
    inner.append({Page{QString(), -1, QStringLiteral("as opened")}, acceptIt});
    const QPair<bool, bool> takesRows = m_inventoryTakes.value(key);
    QStringList pressedLabels;
    const QString where = outer ? QStringLiteral("%1 > dialog %2 > dialog %3").arg(opener.label(), name.section(kStep, 0, 0),
                                                                                    outer->control.label())
                                : opener.label();
    for (const auto &[innerPage, c] : qAsConst(inner)) {
        if (accepted(skipped, cls, c.label()))
            continue;
        bool pressed = false, reacted = false, mover = false;
        Plan opens; // the press that opens a dialog, with the rows it opens it with
        for (int inMode = 0; inMode <= 2; ++inMode) {
            if ((inMode == 1 && !takesRows.first) || (inMode == 2 && !takesRows.second))
                continue;
            eachWay([&](Answer answer, bool acceptNested, Met *met) {
                Plan plan;
                plan.control = c;
                plan.page = innerPage;
                plan.mode = inMode;
                plan.accept = c.kind == Control::Accept || inMode != 1;
                plan.answer = answer;
                plan.nestedAccept = acceptNested;
                if (!run(plan))
                    return false;
                pressed = true;
                reacted = reacted || plan.reacted;
                mover = mover || plan.mover;
                ++m_counts.dialogTriggers;
                met->no = plan.offeredNo;
                met->cancel = plan.offeredCancel;
                met->opened = !plan.nestedDialog.isEmpty();
                if (met->opened && answer == Answer::Yes && acceptNested
                    && (opens.nestedDialog.isEmpty() || (opens.mode == 0 && inMode == 1)))
                    opens = plan;
                return true;
            });
        }
        if (pressed && c.kind != Control::Accept) {
            ++m_counts.dialogControls;
            pressedLabels << c.label();
        }
        if (pressed && c.opener && c.kind != Control::Button)
            qInfo().noquote() << "opener" << m_screen << where << cls << c.label() << (reacted ? "opened" : "opened none");
        if (pressed && c.opener && !reacted && !mover)
            finding(m_screen, QStringLiteral("%1 > dialog %2: %3 [%4]").arg(where, cls, c.label(), page.name),
                    QStringLiteral("meant to open a dialog, opens none"));
        if (!outer && !opens.nestedDialog.isEmpty()) {
            const QString nestedCls = opens.nestedDialog;
            const QString nestedKey = cls + kStep + nestedCls + QLatin1Char('|') + c.label();
            if (!m_swept.contains(nestedKey)) {
                Plan recipe = opens.recipe();
                recipe.accept = true;
                sweepDialog(state, page, opener, mode, nestedCls, nestedKey, &recipe);
            }
        }
    }
    qInfo().noquote() << "dialog" << name << "pressed:" << pressedLabels.join(QStringLiteral(", "));
    if (!outer)
        FieldSweep(*this).sweepDialog(state, page, opener, mode, cls, opener.label());
}

} // namespace ControlSweep
