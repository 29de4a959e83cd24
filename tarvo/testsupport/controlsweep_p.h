#pragma once

// What the files of the control sweep share: the menu walk, the ways a control is tried, the
// presses planned inside a dialog and the passages' checksum.

#include "controlsweep.h"
#include "deferredwork.h"
#include "sweepcontrol.h"
#include "windowtest.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFileInfo>
#include <QList>
#include <QMenu>
#include <QPair>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <functional>

namespace ControlSweep {

// A press inside the dialog that a trigger opens first: the control, the rows chosen in the
// dialog's lists, how its questions are answered, whether a dialog it opens is accepted, and
// whether the dialog is accepted after it. An inventory only lists the dialog's controls and
// cancels it. `nested` is the plan for the dialog the press opens (one level deeper).
struct Sweep::Plan
{
    Control control;
    Page page; // the dialog's tab or stack page the control stands on
    int mode = 0;
    bool accept = true;
    bool inventory = false;
    Answer answer = Answer::Yes;
    bool nestedAccept = true;
    Plan *nested = nullptr;
    // What the press met.
    bool missing = false; // the control or the selection is not there
    bool reacted = false; // the press opened a dialog or showed a message
    bool mover = false;   // the control moves rows between a pair of lists
    bool offeredNo = false, offeredCancel = false;
    QString nestedDialog; // the first dialog of the program's own the press opened
    // The same press, to be run again.
    Plan recipe() const
    {
        Plan p;
        p.control = control;
        p.page = page;
        p.mode = mode;
        p.accept = accept;
        p.inventory = inventory;
        p.answer = answer;
        p.nestedAccept = nestedAccept;
        return p;
    }
};

// The lists an add or remove button moves the chosen rows between.
struct Sweep::Pair
{
    QString source, target;
    int sourceRows = 0, targetRows = 0, moving = 0;
};

namespace Detail {

// The cell a person clicks on: the current one, else the first row's first shown column (a hidden
// column has no place on the screen to click).
inline QModelIndex rowCell(QAbstractItemView *view)
{
    if (view->currentIndex().isValid())
        return view->currentIndex();
    const QModelIndex root = view->rootIndex();
    auto *table = qobject_cast<QTableView *>(view);
    for (int c = 0; c < view->model()->columnCount(root); ++c)
        if (!(table && table->isColumnHidden(c)))
            return view->model()->index(0, c, root);
    return view->model()->index(0, 0, root);
}

using WindowTest::deferredWorkDone;

// Openers that open a dialog only in some states (a filter menu, rows of several days, the route's own page).
inline const QRegularExpression kNotAlwaysOpener(QStringLiteral("Multi|Filter|PamSettings$"));

// What one trigger of a control met.
struct Met
{
    bool opened = false, no = false, cancel = false;
};

// A control tried each way: every answer its questions offer and, where it opened a dialog, that
// dialog cancelled too. `run` triggers it once with an answer and whether dialogs are accepted
// (false: not there) and tells what it met.
inline void eachWay(const std::function<bool(Answer, bool, Met *)> &run)
{
    struct Variant { Answer answer; bool accept; };
    QList<Variant> todo{{Answer::Yes, true}};
    bool triedNo = false, triedCancel = false, triedReject = false;
    while (!todo.isEmpty()) {
        const Variant v = todo.takeFirst();
        Met met;
        if (!run(v.answer, v.accept, &met))
            break;
        if (met.no && !triedNo) {
            triedNo = true;
            todo.append({Answer::No, true});
        }
        if (met.cancel && !triedCancel) {
            triedCancel = true;
            todo.append({Answer::Cancel, true});
        }
        if (met.opened && !triedReject) {
            triedReject = true;
            todo.append({Answer::Yes, false});
        }
    }
}

inline const QString kStep = QStringLiteral(" > ");

// A menu's entries and those of its submenus, each by its way ("Sub > Entry"; an entry without a
// text by its place, "#2").
inline void menuEntries(const QList<QAction *> &actions, const QString &prefix, QList<QPair<QString, QAction *>> *out)
{
    int place = 0;
    for (QAction *a : actions) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        ++place;
        if (!a->isEnabled())
            continue;
        const QString step = prefix + (a->text().isEmpty() ? QStringLiteral("#%1").arg(place) : a->text());
        if (a->menu()) {
            if (a->menu()->isEnabled())
                menuEntries(a->menu()->actions(), step + kStep, out);
        } else {
            out->append({step, a});
        }
    }
}

// An entry whose name says it opens a dialog (as a button's does), or whose text ends in dots.
inline bool entryOpensDialog(const QAction *a)
{
    const QString name = a->objectName();
    if (name.startsWith(QLatin1String("action")) && !kNotAlwaysOpener.match(name).hasMatch()
        && WindowTest::opensDialog(QStringLiteral("but") + name.mid(6)))
        return true;
    const QString text = a->text().trimmed();
    return (text.endsWith(QLatin1String("..")) || text.endsWith(QChar(0x2026))) && text.size() > 3;
}

// What is wrong with the file written at `path`: empty when it is there and holds what its name says.
inline QString writtenWrong(const QString &path)
{
    QFile f(path);
    if (!f.exists())
        return QStringLiteral("nothing written");
    if (f.size() == 0)
        return QStringLiteral("an empty file");
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("a file that cannot be read");
    const QByteArray head = f.read(8);
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf") && !head.startsWith("%PDF-"))
        return QStringLiteral("no PDF");
    if (suffix == QLatin1String("xls") && !head.startsWith("\xD0\xCF\x11\xE0"))
        return QStringLiteral("no XLS workbook");
    if (suffix == QLatin1String("xlsx") && !head.startsWith("PK\x03\x04"))
        return QStringLiteral("no XLSX workbook");
    return QString();
}

// The passages' sum without the time they were counted: their triggers stamp it on every insert and
// update, so that a restore cannot bring it back.
inline QString passagesSum(const QString &schema)
{
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("sweep")));
    q.exec(QStringLiteral("SELECT COUNT(*), IFNULL(SUM(CRC32(CONCAT_WS('|', id, uid, iid, type, aid, tid, `date`, created, "
                          "IFNULL(description, '-'), IFNULL(MD5(photo), '-'), del, IFNULL(face, '-'), IFNULL(refId, '-'), "
                          "IFNULL(latitude, '-'), IFNULL(longitude, '-')))), 0) FROM `%1`.inters_data").arg(schema));
    return q.next() ? q.value(0).toString() + QLatin1Char('/') + q.value(1).toString() : QString();
}

inline const QString kPassages = QStringLiteral("inters_data");

} // namespace Detail

} // namespace ControlSweep
