// The dialogs, windows and menus the program shows while the sweep runs.
#include "controlsweep.h"
#include "controlsweep_p.h"
#include "sweepcontrol.h"
#include "fieldsweep.h"

#include "connectionwatch.h"
#include "databasestart.h"
#include "formdashboard.h"
#include "formoptions.h"
#include "funds/attenmonthcalculator.h"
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
#include <QTableView>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTimer>
#include <QScopeGuard>

namespace ControlSweep {

using namespace Detail;

namespace {

// The first step of the way to an entry, in this menu.
QAction *menuStep(const QMenu *menu, const QString &step)
{
    int place = 0;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        ++place;
        if (a->isEnabled() && (a->text().isEmpty() ? QStringLiteral("#%1").arg(place) : a->text()) == step)
            return a;
    }
    return nullptr;
}

} // namespace

void Sweep::logLine(int type, const QString &text)
{
    if (m_quiet)
        return;
    m_lines << QStringLiteral("%1: %2").arg(type == QtWarningMsg ? QStringLiteral("warning") : QStringLiteral("critical"), text);
}

void Sweep::dialogShown(QDialog *dialog)
{
    if (!m_inTrigger)
        return;
    const QString cls = QString::fromLatin1(dialog->metaObject()->className());
    if (qobject_cast<QProgressDialog *>(dialog))
        return; // it closes itself
    ++m_dialogsOpened;
    ++m_counts.dialogs;
    dialogsSeen << cls;
    QPointer<QDialog> d(dialog);
    const bool own = !cls.startsWith(QLatin1Char('Q'));
    // The trigger's first dialog of the program's own, whose controls a plan presses, and the
    // first one a press inside it opens.
    Plan *plan = nullptr;
    if (own && !m_topSeen) {
        m_topSeen = true;
        m_topDialog = cls;
        plan = m_plan;
    } else if (own && m_pressing && m_pressing->nestedDialog.isEmpty()) {
        m_pressing->nestedDialog = cls;
        plan = m_pressing->nested;
    }
    if (plan) {
        QTimer::singleShot(0, dialog, [this, d, plan]() {
            if (d && m_inTrigger)
                runPlan(d, *plan);
            else if (d)
                d->reject();
        });
        return;
    }
    // Inside a dialog, the press's plan tells whether what it opens is accepted.
    const bool acceptOwn = m_pressing ? m_pressing->nestedAccept : m_accept;
    bool accept = acceptOwn && own ? true : qobject_cast<QInputDialog *>(dialog) && acceptOwn;
    // A dialog shown again after its values were refused (a statement it asks for) is cancelled, as a
    // person who has nothing more to enter does.
    if (m_acceptedDialogs.contains(dialog))
        accept = false;
    else if (accept)
        m_acceptedDialogs.insert(dialog);
    // A print preview after an entry chose the printer shows the pages it would print.
    const bool preview = m_afterEntry && qobject_cast<QPrintPreviewDialog *>(dialog);
    QTimer::singleShot(0, dialog, [this, d, accept, preview]() {
        // The dialog as it stands once its deferred loading ran.
        waitFor([d]() { return !d || deferredWorkDone(d); }, 1000);
        if (preview && d)
            printPreview(static_cast<QPrintPreviewDialog *>(d.data()));
        if (d && d->isVisible())
            closeDialog(d, accept);
    });
}

void Sweep::printPreview(QPrintPreviewDialog *dialog)
{
    auto *pages = dialog->findChild<QPrintPreviewWidget *>();
    if (!pages || pages->pageCount() < 1) {
        finding(m_screen, m_where, QStringLiteral("the print preview shows no page"));
        return;
    }
    // Printed as its print button prints, to a file in the test's folder: the pages the preview showed.
    const QString path = m_ui->printPath();
    dialog->printer()->setOutputFileName(path);
    pages->print();
    QString wrong;
    if (!waitFor([&]() { return (wrong = writtenWrong(path)).isEmpty(); }, 5000)) {
        finding(m_screen, m_where, QStringLiteral("the print of its preview holds %1").arg(wrong));
        return;
    }
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    int printed = 0;
    for (QRegularExpressionMatchIterator it = page.globalMatch(QString::fromLatin1(f.readAll())); it.hasNext(); it.next())
        ++printed;
    if (printed != pages->pageCount())
        finding(m_screen, m_where, QStringLiteral("the preview shows %1 pages, its print holds %2").arg(pages->pageCount()).arg(printed));
    else
        ++m_counts.previews;
}

void Sweep::closeDialog(QDialog *dialog, bool accept)
{
    QPointer<QDialog> d(dialog);
    if (accept) {
        // Its own accept button, as a person presses it; one that is off cannot be pressed.
        QList<QAbstractButton *> oks;
        for (QDialogButtonBox *box : d->findChildren<QDialogButtonBox *>())
            for (QAbstractButton *b : box->buttons())
                if (b->isVisible() && (box->buttonRole(b) == QDialogButtonBox::AcceptRole
                                       || box->buttonRole(b) == QDialogButtonBox::YesRole))
                    oks << b;
        // (an import dialog's accept is its import button)
        static const QRegularExpression names(QStringLiteral("^(but|btn|button|pushButton|push)(OK|Ok|Ulozit|Save|Accept|Potvrdit|Yes|Import$)"));
        for (QAbstractButton *b : d->findChildren<QAbstractButton *>())
            if (b->isVisible() && names.match(b->objectName()).hasMatch() && !oks.contains(b))
                oks << b;
        QAbstractButton *ok = nullptr;
        for (QAbstractButton *b : qAsConst(oks))
            if (!ok && b->isEnabled())
                ok = b;
        if (ok)
            ok->click();
        else if (oks.isEmpty())
            d->accept();
        QCoreApplication::processEvents();
    }
    // A dialog that refused its values (and said so) is cancelled.
    if (d && d->isVisible())
        d->reject();
}

void Sweep::runPlan(QDialog *dialog, Plan &plan)
{
    QPointer<QDialog> d(dialog);
    waitFor([d]() { return !d || deferredWorkDone(d); }, 1000);
    if (!d || !d->isVisible())
        return;
    const QPointer<QWidget> outerDialog = m_inDialog;
    m_inDialog = d.data();
    const auto done = qScopeGuard([this, outerDialog] { m_inDialog = outerDialog; });
    // The press's questions answered as the plan says; what they offered noted.
    Plan *outerPress = m_pressing;
    const Answer outerAnswer = m_ui->answer;
    const bool outerNo = m_ui->offeredNo, outerCancel = m_ui->offeredCancel;
    const auto pressing = [&] {
        m_pressing = &plan;
        m_ui->answer = plan.answer;
        m_ui->offeredNo = m_ui->offeredCancel = false;
    };
    const auto pressed = [&] {
        if (m_pressing != &plan)
            return;
        plan.offeredNo = plan.offeredNo || m_ui->offeredNo;
        plan.offeredCancel = plan.offeredCancel || m_ui->offeredCancel;
        m_ui->offeredNo = outerNo || m_ui->offeredNo;
        m_ui->offeredCancel = outerCancel || m_ui->offeredCancel;
        m_ui->answer = outerAnswer;
        m_pressing = outerPress;
        if (plan.nested && plan.nestedDialog.isEmpty())
            plan.nested->missing = true; // the dialog inside did not open this time
    };
    const auto restored = qScopeGuard(pressed);
    if (plan.inventory) {
        // The controls of each of its pages.
        QList<QPair<Page, Control>> list;
        QSet<QString> keys;
        for (const Page &page : pages(d)) {
            if (!d || !showPage(d, page))
                continue;
            for (const Control &c : controls(d, true))
                if (!keys.contains(c.key())) {
                    keys.insert(c.key());
                    list.append({page, c});
                }
        }
        if (!d)
            return;
        showPage(d, pages(d).constFirst());
        m_inventory.insert(m_inventoryKey, list);
        m_inventoryTakes.insert(m_inventoryKey, {select(d, 1) && takes(d, 1), select(d, 2) && takes(d, 2)});
        if (d)
            d->reject();
        return;
    }
    if (!showPage(d, plan.page) || !select(d, plan.mode) || (plan.mode > 0 && !takes(d, plan.mode))) {
        plan.missing = true;
        d->reject();
        return;
    }
    if (plan.control.kind != Control::Accept) {
        QAbstractButton *button = nullptr;
        QAction *action = nullptr;
        QAbstractItemView *view = nullptr;
        if (!locate(d, plan.control, &button, &action, &view)) {
            plan.missing = true;
            d->reject();
            return;
        }
        const Pair pair = pairOf(d, button, plan.mode);
        plan.mover = !pair.source.isEmpty();
        const int dialogs = m_dialogsOpened, messages = int(m_ui->messages.size()), files = m_ui->fileDialogs,
                  texts = m_ui->textDialogs;
        pressing();
        press(plan.control, button, action, view, plan.mode);
        QCoreApplication::processEvents();
        // Whatever it opened inside is closed by the watch (a press may close the dialog itself,
        // which leaves the dialog holding it modal).
        waitFor([d]() {
            QWidget *modal = QApplication::activeModalWidget();
            return !d || !d->isVisible() || (!QApplication::activePopupWidget() && (!modal || modal == d));
        }, 15000);
        plan.reacted = m_dialogsOpened > dialogs || m_ui->messages.size() > messages || m_ui->fileDialogs > files
                       || m_ui->textDialogs > texts;
        if (!d)
            return;
        const QString moved = notMoved(d, pair);
        if (!moved.isEmpty())
            finding(m_screen, m_where, moved);
        pressed();
    }
    // The rows chosen in the dialog's lists, for an assignment the screen shows.
    m_chosen.clear();
    for (QAbstractItemView *v : views(d)) {
        QStringList rows;
        for (const QModelIndex &i : v->selectionModel()->selectedRows()) {
            QStringList cells;
            for (int c = 0; c < v->model()->columnCount(v->rootIndex()); ++c)
                if (!(qobject_cast<QTableView *>(v) && static_cast<QTableView *>(v)->isColumnHidden(c)))
                    cells << i.siblingAtColumn(c).data().toString();
            rows << cells.join(QLatin1Char('\t'));
        }
        if (!rows.isEmpty())
            m_chosen << rows;
    }
    // Accepted as it stands: the closing is the press.
    if (plan.control.kind == Control::Accept)
        pressing();
    if (d && d->isVisible())
        closeDialog(d, plan.accept);
}

void Sweep::windowShown(QWidget *window)
{
    if (!m_inTrigger)
        return;
    ++m_dialogsOpened;
    ++m_counts.dialogs;
    dialogsSeen << QString::fromLatin1(window->metaObject()->className());
    m_windows << window;
}

void Sweep::menuShown(QWidget *widget)
{
    auto *menu = qobject_cast<QMenu *>(widget);
    if (!menu)
        return;
    QPointer<QMenu> guard(menu);
    // (a menu that is off shows its entries, but none can be chosen)
    if (m_menuPickText.isNull() || !menu->isEnabled()) {
        // Its entries and its submenus' entries, listed.
        m_menuTexts.clear();
        m_menuOpeners.clear();
        m_menuPickText = QString();
        QList<QPair<QString, QAction *>> entries;
        menuEntries(menu->actions(), QString(), &entries);
        for (const auto &[way, a] : qAsConst(entries)) {
            m_menuTexts << way;
            if (entryOpensDialog(a))
                m_menuOpeners.insert(way);
        }
        QTimer::singleShot(0, menu, [guard]() {
            if (guard && guard->isVisible())
                guard->close();
        });
        return;
    }
    // The entry chosen, through its submenus as a person goes: the submenu's entry made current
    // opens it, and the entry is chosen there.
    const QString rest = m_menuPickText.section(kStep, 1);
    QAction *pick = menuStep(menu, m_menuPickText.section(kStep, 0, 0));
    const bool into = pick && pick->menu() && !rest.isEmpty();
    if (pick && !pick->menu() && !rest.isEmpty())
        pick = nullptr;
    m_menuPickText = QString();
    QTimer::singleShot(0, menu, [this, guard, pick, into, rest]() {
        if (!guard)
            return;
        if (into) {
            m_menuPickText = rest;
            guard->setActiveAction(pick);
            if (!pick->menu()->isVisible()) {
                QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
                QApplication::sendEvent(guard, &right);
            }
            m_menuPickText = QString();
            return; // (choosing the entry closes both)
        }
        if (pick) {
            // As the Return key chooses it (the menu's own answer to exec()).
            guard->setActiveAction(pick);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(guard, &press);
        }
        if (guard && guard->isVisible())
            guard->close();
    });
}

} // namespace ControlSweep
