// The hand-figured cases of the person and trip tables entered through the desktop's other ways
// in, each compared with the same hand figures as the day dialog's entry (and the recalculation
// after each entry with one from scratch):
// - the passages screen: a passage added with its "Pridať" dialog, passages of its bulk entry
//   ("Hromadný zápis"), and an import of a text file;
// - the monthly overview's multi-day entry ("Hromadný zápis"): the passages typed into the days'
//   arrival and departure cells;
// - the monthly overview's whole-day interruption in place of a request or of a sickness begun
//   by a departure at midnight;
// - the day dialog's whole-day interruption on each of those days, and in place of the overview's;
// - requests created and approved in the requests tab in place of a whole-day leave, also after
//   a request of the same days was denied and another approved and then cancelled.
// A case that a path cannot express is skipped with the reason. What the path does not express
// (a change, a deletion, an acceptance) stays in the day dialog. Leaves of a type that runs over
// free days (a weekend, a day planned free, a holiday) have a table of their own, entered through
// the overview, the day dialog and the requests tab. Buttons are pressed as a person presses
// them: only when shown and enabled.
#include "attendancescreens.h"
#include "combomodelpeople.h"
#include "currentadmin.h"
#include "dialogalldayinter.h"
#include "dialogatten.h"
#include "dialogatteneditent.h"
#include "dialogeditatten.h"
#include "dialogmultipleaddentrance.h"
#include "dialogrequest.h"
#include "formdochmesprehlad.h"
#include "formdochpristupy.h"
#include "formoverviewrequests.h"
#include "funds/fundsrepository.h"
#include "handcases.h"
#include "dbloaders.h"
#include "kalvetloader.h"
#include "plugin/ikalvetplugin.h"
#include "planmodel.h"
#include "planwriter.h"
#include "programstate.h"
#include "requestsmodel.h"
#include "schemasetup.h"
#include "shellconfig.h"
#include "testdatabase.h"
#include "ui_dialogalldayinter.h"
#include "ui_dialogmultipleaddentrance.h"
#include "ui_formdochpristupy.h"
#include "uiservices.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

using HandCases::Mark;
using HandCases::Step;
using HandCases::Steps;

IKalvetPlugin *g_plugin = nullptr;

// Drives the first modal dialog of `className` that opens while `run` runs.
void whenModal(const char *className, const std::function<void(QDialog *)> &fill, const std::function<void()> &run)
{
    QTimer driver;
    driver.setInterval(10);
    QObject::connect(&driver, &QTimer::timeout, &driver, [&]() {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->inherits(className))
            return;
        driver.stop();
        fill(dialog);
    });
    driver.start();
    run();
}

template <typename F>
void chooseRow(QComboBox *combo, F matches)
{
    for (int r = 0; r < combo->count(); ++r)
        if (matches(r)) {
            combo->setCurrentIndex(r);
            emit combo->activated(r);
            return;
        }
}

// Presses the button `name` of `parent` as a person does: only when it is shown and enabled;
// otherwise says why in `why`.
bool press(QWidget *parent, const char *name, QString *why)
{
    auto *button = parent->findChild<QAbstractButton *>(QLatin1String(name));
    if (!button || !button->isVisible() || !button->isEnabled()) {
        *why = QStringLiteral("the button %1 is %2").arg(QLatin1String(name),
                                                         !button ? "missing" : !button->isVisible() ? "hidden" : "disabled");
        return false;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// ---- the passages screen ---------------------------------------------------------------------

// "Pridať" of the passages screen: the person, the type, the direction, the day and the time
// chosen in its dialog, OK. The screen asks the main window for no recalculation: the passage's
// own mark takes it to the next run.
bool addOnScreen(const Step &p, QString *why)
{
    FormDochPristupy screen(nullptr, {});
    screen.init();
    bool written = false;
    QString refused;
    whenModal(
        "DialogAttenEditEnt",
        [&](QDialog *d) {
            auto *dialog = static_cast<DialogAttenEditEnt *>(d);
            auto *people = d->findChild<QComboBox *>(QStringLiteral("comboPeople"));
            auto *types = d->findChild<QComboBox *>(QStringLiteral("comboInterrupt"));
            chooseRow(people, [&](int r) { return qobject_cast<ComboModelPeople *>(people->model())->uidAt(r) == p.uid; });
            chooseRow(types, [&](int r) { return types->model()->index(r, 1).data().toUInt() == p.iid; });
            chooseRow(d->findChild<QComboBox *>(QStringLiteral("comboType")), [&](int r) { return r == p.direction; });
            d->findChild<QDateEdit *>(QStringLiteral("dateEdit"))->setDate(p.day);
            auto *time = d->findChild<QLineEdit *>(QStringLiteral("editTime"));
            time->setText(p.time);
            emit time->textEdited(time->text());
            auto *ok = d->findChild<QPushButton *>(QStringLiteral("butOK"));
            if (!ok->isEnabled() || dialog->personUid() != p.uid) {
                refused = QStringLiteral("OK stays disabled");
                d->reject();
                return;
            }
            ok->click();
            written = d->result() == QDialog::Accepted;
            if (!written)
                d->reject();
        },
        [&]() { screen.form()->butAdd->click(); });
    if (!written)
        *why = QStringLiteral("the passages screen did not add %1 %2 %3").arg(p.day.toString(Qt::ISODate), p.time, refused);
    return written;
}

// The import of the passages screen from a text file of the passages "yyyyMMddhhmmss-pid-iid-direction-".
bool importOnScreen(const Steps &passages, quint32 (*pid)(quint32), QString *why)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("prechody.txt")));
    if (!file.open(QIODevice::WriteOnly)) {
        *why = file.errorString();
        return false;
    }
    for (const Step &p : passages)
        file.write(QStringLiteral("%1-%2-%3-%4-\n")
                       .arg(QDateTime(p.day, QTime::fromString(p.time, QStringLiteral("HH:mm")))
                                .toString(QStringLiteral("yyyyMMddhhmmss")))
                       .arg(pid(p.uid), 8, 10, QLatin1Char('0'))
                       .arg(p.iid)
                       .arg(p.direction)
                       .toUtf8());
    file.close();
    RecordingUiServices ui;
    FormDochPristupy screen(nullptr, {});
    screen.init();
    screen.importTextAction()->setChecked(true);
    ui.fileAnswers << file.fileName();
    ui.buttonAnswers << QMessageBox::No;
    screen.form()->butImport->click();
    const QString done = QStringLiteral("Všetky prístupy (%1) boli úspešne naimportované").arg(passages.size());
    if (ui.texts() == QStringList{done})
        return true;
    *why = QStringLiteral("the import says: ") + ui.texts().join(QStringLiteral("; "));
    return false;
}

// "Hromadný zápis" of the passages screen, opened once for the passages: for each, the person
// and the day selected, the month turned to it, the type, the direction and the time chosen,
// "Zapísať" confirmed; then the dialog is closed. It asks for no recalculation either.
bool bulkOnScreen(const Steps &passages, QString *why)
{
    RecordingUiServices ui;
    FormDochPristupy screen(nullptr, {});
    screen.init();
    int written = 0;
    whenModal(
        "DialogMultipleAddEntrance",
        [&](QDialog *d) {
            auto *form = static_cast<DialogMultipleAddEntrance *>(d)->form();
            for (const Step &p : passages) {
                const QDate month(p.day.year(), p.day.month(), 1);
                const auto shown = [form]() { return QDate::fromString(form->labMonth->text(), QStringLiteral("MM / yyyy")); };
                for (int i = 0; i < 600 && shown().isValid() && shown() != month; ++i)
                    (shown() < month ? form->butNextMonth : form->butPrevMonth)->click();
                if (shown() != month) {
                    *why = QStringLiteral("the bulk entry does not show %1").arg(month.toString(Qt::ISODate));
                    break;
                }
                QItemSelectionModel *people = form->tableFreePeople->selectionModel();
                people->clearSelection();
                for (int r = 0; r < form->tableFreePeople->model()->rowCount(); ++r)
                    if (form->tableFreePeople->model()->index(r, 2).data().toUInt() == p.uid)
                        people->select(form->tableFreePeople->model()->index(r, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
                form->listDays->selectionModel()->clearSelection();
                form->listDays->selectionModel()->select(form->listDays->model()->index(p.day.day() - 1, 0),
                                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
                chooseRow(form->comboInterrupt, [&](int r) {
                    return qobject_cast<QSqlQueryModel *>(form->comboInterrupt->model())->record(r).value(QStringLiteral("iid")).toUInt()
                           == p.iid;
                });
                chooseRow(form->comboType, [&](int r) { return r == p.direction; });
                form->editTime->setText(p.time);
                emit form->editTime->textEdited(p.time);
                ui.buttonAnswers << QMessageBox::Yes;
                if (form->butSave->isEnabled())
                    form->butSave->click();
                if (ui.texts().value(ui.texts().size() - 1) == QStringLiteral("Zápis prístupov (1) bol úspešne dokončený"))
                    ++written;
            }
            d->reject();
        },
        [&]() { screen.form()->butAddMulti->click(); });
    if (written == passages.size())
        return true;
    if (why->isEmpty())
        *why = QStringLiteral("the bulk entry wrote %1 of %2: %3").arg(written).arg(passages.size()).arg(ui.texts().join(QStringLiteral("; ")));
    return false;
}

// ---- the monthly overview's multi-day entry ------------------------------------------------

// Whether a type counts as work (the multi-day entry's direction by column follows it).
QSet<quint32> g_workTypes;

// "Hromadný zápis" of the monthly overview of the passages' person and month: each passage's
// time typed into the day's empty arrival or departure cell, the passages' type chosen,
// "Zapísať". A work type's arrival goes to the arrival column, another type's departure too.
bool multiDayEntry(const Steps &passages, QList<Mark> &marks, QString *why)
{
    const Step &first = passages.first();
    const QVariantMap filter{{QStringLiteral("person"), first.uid},
                             {QStringLiteral("month"), first.day.toString(QStringLiteral("MM / yyyy"))},
                             {QStringLiteral("day"), -1}};
    FormDochMesPrehlad form(nullptr, nullptr, nullptr, filter);
    form.init();
    QObject::connect(&form, &FormDochMesPrehlad::sigCalculateFrom, &form,
                     [&marks](uint uid, uint day, bool) { marks << Mark{uid, day}; });
    QString refused;
    form.execDialog = [&](QDialog *d) {
        auto *dialog = qobject_cast<DialogEditAtten *>(d);
        dialog->init();
        auto *types = d->findChild<QComboBox *>(QStringLiteral("comboInter"));
        chooseRow(types, [&](int r) {
            return qobject_cast<QSqlQueryModel *>(types->model())->record(r).value(QStringLiteral("iid")).toUInt() == first.iid;
        });
        QStandardItemModel *cells = dialog->editModel();
        for (const Step &p : passages) {
            const int column = (p.direction == 1) == g_workTypes.contains(p.iid) ? 2 : 3;
            QStandardItem *cell = cells->item(p.day.day() - 1, column);
            if (!cell || !(cell->flags() & Qt::ItemIsEditable)) {
                refused = QStringLiteral("the cell of %1 %2 cannot be edited").arg(p.day.toString(Qt::ISODate), p.time);
                return int(QDialog::Rejected);
            }
            cells->setData(cell->index(), p.time);
        }
        d->show();
        if (!press(d, "butSave", &refused))
            return int(QDialog::Rejected);
        return dialog->result();
    };
    form.show();
    press(&form, "butAddMulti", &refused);
    if (!refused.isEmpty() || marks.isEmpty()) {
        *why = QStringLiteral("the multi-day entry wrote nothing: ") + refused;
        return false;
    }
    return true;
}

// ---- the day dialog's whole-day interruption ---------------------------------------------

// "Pridať celodenné prerušenie" of the day dialog on each day first..last: the type and the
// dialog's first shift chosen, OK.
bool dayDialogWholeDays(const Step &leave, QList<Mark> &marks, QString *why)
{
    // A free day or a holiday takes no hours: its button is disabled and says why (or the
    // write refuses it with a word); left as it is.
    RecordingUiServices ui;
    for (QDate day = leave.day; day <= leave.last; day = day.addDays(1)) {
        DialogAtten dialog(nullptr);
        dialog.setPersonDay(uint(day.startOfDay().toSecsSinceEpoch()), leave.uid, 0, 0);
        dialog.show();
        QList<uint> asked;
        QObject::connect(&dialog, qOverload<uint, bool, uint>(&DialogAtten::calculateAttenFrom), &dialog,
                         [&asked](uint from, bool, uint) { asked << from; });
        QString refused;
        whenModal(
            "DialogAllDayInter",
            [&](QDialog *d) {
                auto *allDay = static_cast<DialogAllDayInter *>(d);
                QComboBox *types = allDay->form()->comboInterrupt;
                chooseRow(types, [&](int r) { return types->model()->index(r, 1).data().toUInt() == leave.iid; });
                allDay->form()->comboShift->setCurrentIndex(0);
                if (!press(d, "butOK", &refused))
                    d->reject();
            },
            [&]() { press(&dialog, "butAddFullDayInter", &refused); });
        const auto *button = dialog.findChild<QAbstractButton *>(QStringLiteral("butAddFullDayInter"));
        const QString said = !ui.messages.isEmpty() ? ui.messages.last().text
                             : button && !button->isEnabled() ? button->toolTip()
                                                               : QString();
        if (asked.isEmpty() && leave.day < leave.last && said.contains(QStringLiteral("by nič nezapísalo"))) {
            ui.messages.clear();
            continue;
        }
        if (asked.isEmpty()) {
            *why = QStringLiteral("the day dialog set no whole-day interruption on %1 %2").arg(day.toString(Qt::ISODate), refused);
            return false;
        }
        marks << Mark{leave.uid, asked.first()};
    }
    return true;
}

// ---- the requests tab ------------------------------------------------------------------------

// "Pridať" of the requests tab: the person, the leave and its days in the request dialog,
// "Vytvoriť". Answers the new request's id (0: none).
quint32 createInTab(quint32 uid, quint32 iid, const QDate &first, const QDate &last, QString *why)
{
    RecordingUiServices ui;
    std::unique_ptr<FundsRepository> funds(g_plugin->newFundsRepository(true, nullptr));
    FormOverviewRequests tab(funds.get());
    tab.show();
    QString refused;
    QSqlQuery before;
    before.exec(QStringLiteral("SELECT IFNULL(MAX(rid), 0) FROM requests"));
    const quint32 last0 = before.next() ? before.value(0).toUInt() : 0;
    whenModal(
        "DialogRequest",
        [&](QDialog *d) {
            auto *people = d->findChild<QComboBox *>(QStringLiteral("comboPerson"));
            auto *types = d->findChild<QComboBox *>(QStringLiteral("comboInter"));
            chooseRow(people, [&](int r) {
                return qobject_cast<QSqlQueryModel *>(people->model())->record(r).value(QStringLiteral("uid")).toUInt() == uid;
            });
            chooseRow(types, [&](int r) {
                return qobject_cast<QSqlQueryModel *>(types->model())->record(r).value(QStringLiteral("iid")).toUInt() == iid;
            });
            chooseRow(d->findChild<QComboBox *>(QStringLiteral("comboSegment")), [](int r) { return r == 0; });
            d->findChild<QDateTimeEdit *>(QStringLiteral("dateFrom"))->setDate(first);
            d->findChild<QDateTimeEdit *>(QStringLiteral("dateTo"))->setDate(last);
            d->findChild<QPlainTextEdit *>(QStringLiteral("textReason"))->setPlainText(QStringLiteral("dovolenka"));
            d->findChild<QPushButton *>(QStringLiteral("butUlozit"))->click();
            if (d->result() != QDialog::Accepted)
                d->reject();
        },
        [&]() { press(&tab, "butAdd", &refused); });
    QSqlQuery after;
    after.prepare(QStringLiteral("SELECT rid FROM requests WHERE rid > ? AND uid = ? AND iid = ?"));
    after.addBindValue(last0);
    after.addBindValue(uid);
    after.addBindValue(iid);
    if (after.exec() && after.next())
        return after.value(0).toUInt();
    *why = QStringLiteral("the request dialog stored nothing: ") + refused + ui.texts().join(QStringLiteral("; "));
    return 0;
}

// A leave asked for and approved in the requests tab. Before, `history` requests of the same days
// are closed there: 'D' one denied, 'S' one approved and then cancelled. Each close is followed by
// the recalculation the tab asks for.
Steps requestInTab(const Step &leave, const QString &history)
{
    const auto close = [leave](QChar act, std::shared_ptr<quint32> rid, bool create) {
        Step s([leave, act, rid, create](QList<Mark> &marks, QString *why) {
            if (create && !(*rid = createInTab(leave.uid, leave.iid, leave.day, leave.last, why)))
                return false;
            return Recalc::closeInTab(g_plugin, *rid, act, marks, why);
        });
        s.kind = Step::Request;
        return s;
    };
    Steps out;
    for (const QChar act : history + QLatin1Char('A')) {
        auto rid = std::make_shared<quint32>(0);
        if (act == QLatin1Char('S'))
            out << close(QLatin1Char('A'), rid, true);
        out << close(act, rid, act != QLatin1Char('S'));
    }
    return out;
}

// The interruption types that are asked for by request (read from a new database's types).
QSet<quint32> g_requestTypes;

bool requestable(quint32 iid)
{
    return g_requestTypes.contains(iid);
}

// ---- the paths -------------------------------------------------------------------------------

// A path's way of entering a case: the steps it enters, or none with the reason in `why`.
using Path = std::function<Steps(const Steps &steps, QString *why)>;

Steps onScreen(const Steps &steps, QString *why)
{
    Steps out;
    for (const Step &s : steps) {
        if (s.kind != Step::Passage) {
            out << s;
            continue;
        }
        Step p([s](QList<Mark> &, QString *w) { return addOnScreen(s, w); });
        p.kind = Step::Passage;
        out << p;
    }
    if (std::none_of(steps.begin(), steps.end(), [](const Step &s) { return s.kind == Step::Passage; }))
        *why = QStringLiteral("the case holds no passage");
    return why->isEmpty() ? out : Steps();
}

// Each run of passages entered one after another is one entry of `enter`.
Steps inRuns(const Steps &steps, const std::function<bool(const Steps &run, QString *why)> &enter, QString *why)
{
    Steps out;
    Steps run;
    const auto flush = [&]() {
        if (run.isEmpty())
            return;
        Step all([run, enter](QList<Mark> &, QString *w) { return enter(run, w); });
        all.kind = Step::Passage;
        out << all;
        run.clear();
    };
    for (const Step &s : steps) {
        if (s.kind == Step::Passage) {
            run << s;
            continue;
        }
        flush();
        out << s;
    }
    flush();
    if (std::none_of(steps.begin(), steps.end(), [](const Step &s) { return s.kind == Step::Passage; }))
        *why = QStringLiteral("the case holds no passage");
    return why->isEmpty() ? out : Steps();
}

// Each run of passages entered one after another is one file.
Steps imported(const Steps &steps, quint32 (*pid)(quint32), QString *why)
{
    return inRuns(steps, [pid](const Steps &run, QString *w) { return importOnScreen(run, pid, w); }, why);
}

Steps inBulk(const Steps &steps, QString *why)
{
    return inRuns(steps, bulkOnScreen, why);
}

// Each run of passages of one type and month entered one after another is one multi-day entry;
// a day holds one arrival and one departure cell, and only an empty one takes a time.
Steps multiDay(const Steps &steps, QString *why)
{
    QSet<QString> cells;
    for (const Step &s : steps) {
        if (s.kind != Step::Passage)
            continue;
        const bool arrivalCell = (s.direction == 1) == g_workTypes.contains(s.iid);
        const QString cell = s.day.toString(Qt::ISODate) + (arrivalCell ? QStringLiteral(" arrival") : QStringLiteral(" departure"));
        if (cells.contains(cell)) {
            *why = QStringLiteral("two passages in the %1 cell of a day (%2)").arg(arrivalCell ? "arrival" : "departure", cell);
            return {};
        }
        cells << cell;
    }
    if (cells.isEmpty()) {
        *why = QStringLiteral("the case holds no passage");
        return {};
    }
    Steps out;
    Steps run;
    const auto flush = [&]() {
        if (run.isEmpty())
            return;
        Step entry([run](QList<Mark> &m, QString *w) { return multiDayEntry(run, m, w); });
        entry.kind = Step::Passage;
        out << entry;
        run.clear();
    };
    for (const Step &s : steps) {
        if (s.kind == Step::Passage && (run.isEmpty() || (run.first().iid == s.iid && run.first().day.month() == s.day.month()))) {
            run << s;
            continue;
        }
        flush();
        if (s.kind == Step::Passage)
            run << s;
        else
            out << s;
    }
    flush();
    return out;
}

// A request becomes the whole-day interruption of its days; so does an absence begun by a
// departure on its type at midnight, up to the day before the next arrival. `entered` gives the
// path's step (the overview's by default); `own` the case enters so already.
Steps wholeDays(const Steps &steps, QString *why, const std::function<Step(const Step &)> &entered = {}, bool own = true)
{
    const auto leave = [&entered](quint32 uid, quint32 iid, const QDate &first, const QDate &last) {
        if (!entered)
            return HandCases::personWholeDay(uid, iid, first, last);
        Step s;
        s.kind = Step::AllDay;
        s.uid = uid;
        s.iid = iid;
        s.day = first;
        s.last = last;
        return entered(s);
    };
    Steps out;
    bool changed = false;
    for (int i = 0; i < steps.size(); ++i) {
        const Step &s = steps.at(i);
        if (s.kind == Step::AllDay && own) {
            *why = QStringLiteral("the table enters it so already");
            return {};
        }
        if (s.kind == Step::Request || s.kind == Step::AllDay) {
            out << leave(s.uid, s.iid, s.day, s.last);
            changed = true;
            continue;
        }
        if (s.kind == Step::Passage && s.direction == 0 && s.iid != 1 && s.time == QLatin1String("00:00")) {
            const auto back = std::find_if(steps.begin() + i + 1, steps.end(), [&s](const Step &n) {
                return n.kind == Step::Passage && n.uid == s.uid && n.direction == 1 && n.day > s.day;
            });
            if (back != steps.end()) {
                out << leave(s.uid, s.iid, s.day, back->day.addDays(-1));
                changed = true;
                continue;
            }
        }
        out << s;
    }
    if (!changed)
        *why = QStringLiteral("the case holds no whole-day interruption: passages only");
    return changed ? out : Steps();
}

Step requestType(quint32 iid);

// Set by a path that enters by hand what the case enters by passages.
bool g_enteredByHand = false;

// `askable`: types the case makes requestable. An absence begun by a departure on its type at
// midnight is asked for over its days, up to the day before the next arrival; a type that cannot
// be asked for is made requestable in the types' codebook first.
Steps requests(const Steps &steps, const QString &history, QString *why, const QSet<quint32> &askable = {})
{
    Steps out;
    bool changed = false;
    QSet<quint32> madeAskable = askable;
    const auto ask = [&](const Step &leave) {
        if (!requestable(leave.iid) && !madeAskable.contains(leave.iid)) {
            out << requestType(leave.iid);
            madeAskable << leave.iid;
        }
        out << requestInTab(leave, history);
        changed = true;
    };
    for (int i = 0; i < steps.size(); ++i) {
        const Step &s = steps.at(i);
        if (s.kind == Step::AllDay || s.kind == Step::Request) {
            ask(s);
            continue;
        }
        if (s.kind == Step::Passage && s.direction == 0 && s.iid != 1 && s.time == QLatin1String("00:00")) {
            const auto back = std::find_if(steps.begin() + i + 1, steps.end(), [&s](const Step &n) {
                return n.kind == Step::Passage && n.uid == s.uid && n.direction == 1 && n.day > s.day;
            });
            if (back == steps.end()) {
                *why = QStringLiteral("its absence begun by a passage has no end to ask for");
                return {};
            }
            Step leave;
            leave.kind = Step::Request;
            leave.uid = s.uid;
            leave.iid = s.iid;
            leave.day = s.day;
            leave.last = back->day.addDays(-1);
            ask(leave);
            g_enteredByHand = true;
            continue;
        }
        out << s;
    }
    if (!changed)
        *why = QStringLiteral("the case holds no leave: passages only");
    return changed ? out : Steps();
}

// The day dialog's whole-day interruption on each day of a leave.
Steps dayDialogWholeDay(const Steps &steps, QString *why)
{
    return wholeDays(
        steps, why,
        [](const Step &leave) {
            Step each([leave](QList<Mark> &m, QString *w) { return dayDialogWholeDays(leave, m, w); });
            each.kind = Step::AllDay;
            return each;
        },
        false);
}

// ---- leaves over free days -----------------------------------------------------------------

// Sick leave (its type runs over free days and is sized by the day's fund).
constexpr quint32 PN = 15;

QDate jan(int d)
{
    return QDate(2027, 1, d);
}

// The type asked for by request, as the types' codebook sets it.
Step requestType(quint32 iid)
{
    return [iid](QList<Mark> &, QString *why) {
        QSqlQuery q;
        q.prepare(QStringLiteral("UPDATE inters SET request = 1 WHERE iid = ?"));
        q.addBindValue(iid);
        if (q.exec() && q.numRowsAffected() == 1)
            return true;
        *why = QStringLiteral("type %1 not made requestable").arg(iid);
        return false;
    };
}

// A day planned free in the plan window ("voľný deň": no shift, no fund).
Step plannedFree(quint32 uid, int d)
{
    return [uid, d](QList<Mark> &marks, QString *why) {
        PlanDayCell cell;
        cell.uid = uid;
        cell.date = uint(jan(d).startOfDay().toSecsSinceEpoch());
        cell.employed = true;
        if (PlanWriter::makePlanFromShift({cell}, ShiftRecord(), DBHelper::loadGroup(uid, true)) != 1) {
            *why = QStringLiteral("the free day %1 was not planned").arg(d);
            return false;
        }
        marks << Mark{uid, cell.date};
        return true;
    };
}

// A leave of the day worker over first..last of January; each path enters it its own way.
Step leave(quint32 iid, int first, int last)
{
    Step s([](QList<Mark> &, QString *why) {
        *why = QStringLiteral("a leave is entered by a path");
        return false;
    });
    s.kind = Step::Request;
    s.uid = 1;
    s.iid = iid;
    s.day = jan(first);
    s.last = jan(last);
    return s;
}

} // namespace

using DayFigures = QList<QPair<QDate, QString>>;
Q_DECLARE_METATYPE(DayFigures)

namespace {

// Whole-day leaves of a type that runs over free days, over a weekend, a day planned free and a
// free-day holiday, with the person table's columns: a free day takes no hours of the leave and
// stays free (no fund); only the working days hold it. The day worker's group is 08:00-16:30 (8:00), free on
// Saturday and Sunday; 1 and 6 January are holidays.
void freeDayCases()
{
    QTest::addColumn<quint32>("uid");
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<DayFigures>("days");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("inters");
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("exported");
    QTest::addColumn<QString>("limited");
    QTest::addColumn<QString>("february");

    // 13. Sick leave Monday 18 - Tuesday 26 January: PN 8:00 on the seven working days, none on
    // the weekend, which has no fund (one day is one kind). 17 working days to the 27th
    // (136:00), seven of them on PN.
    QTest::newRow("13 sick leave over a weekend")
        << quint32(1) << jan(1) << jan(27) << Steps{requestType(PN), leave(PN, 18, 26)}
        << DayFigures{{jan(18), "work=0:00 diff=0:00 inters=M [PN 08:00]"},
                      {jan(23), "work=0:00 diff=0:00 inters="},
                      {jan(24), "work=0:00 diff=0:00 inters="},
                      {jan(26), "work=0:00 diff=0:00 inters=M [PN 08:00]"}}
        << "work=0:00 fund=136:00 diff=-80:00 holidays=0:00 sat=0:00 sun=0:00 night=0:00"
        << "PN=56:00"
        << "work=0:00 holidaysWorked=0:00 freeDay_6=0:00 freeDay_7=0:00 night=0:00 PN=56:00"
        << "worked=00:00 vacation=00:00 overtime=00:00"
        << ""
        << "";

    // 14. Wednesday 20 January planned free, then sick leave Monday 18 - Friday 22: PN 8:00 on
    // the four other days, none on the 20th, which stays free. 13 working days to the 22nd
    // (104:00), four of them on PN.
    QTest::newRow("14 sick leave over a day planned free")
        << quint32(1) << jan(1) << jan(22) << Steps{requestType(PN), plannedFree(1, 20), leave(PN, 18, 22)}
        << DayFigures{{jan(19), "work=0:00 diff=0:00 inters=M [PN 08:00]"},
                      {jan(20), "work=0:00 diff=0:00 inters="}}
        << "work=0:00 fund=104:00 diff=-72:00 holidays=0:00 sat=0:00 sun=0:00 night=0:00"
        << "PN=32:00"
        << "work=0:00 holidaysWorked=0:00 freeDay_6=0:00 freeDay_7=0:00 night=0:00 PN=32:00"
        << "worked=00:00 vacation=00:00 overtime=00:00"
        << ""
        << "";

    // 15. Sick leave Monday 4 - Friday 8 January over the holiday of Wednesday 6th: PN on the
    // four working days, none on the holiday, which is a holiday only. Four working days to the
    // 8th (32:00), all on PN.
    QTest::newRow("15 sick leave over a holiday")
        << quint32(1) << jan(1) << jan(8) << Steps{requestType(PN), leave(PN, 4, 8)}
        << DayFigures{{jan(5), "work=0:00 diff=0:00 inters=M [PN 08:00]"},
                      {jan(6), "work=0:00 diff=0:00 inters="}}
        << "work=0:00 fund=32:00 diff=0:00 holidays=0:00 sat=0:00 sun=0:00 night=0:00"
        << "PN=32:00"
        << "work=0:00 holidaysWorked=0:00 freeDay_6=0:00 freeDay_7=0:00 night=0:00 PN=32:00"
        << "worked=00:00 vacation=00:00 overtime=00:00"
        << ""
        << "";
}

} // namespace

class TestRecalcPathsDesktop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void passagesScreenAdd_data() { HandCases::personCases(); }
    void passagesScreenAdd() { runPerson(onScreen); }
    void passagesScreenImport_data() { HandCases::personCases(); }
    void passagesScreenImport()
    {
        runPerson([](const Steps &s, QString *why) { return imported(s, &HandCases::personPid, why); });
    }
    void passagesScreenBulk_data() { HandCases::personCases(); }
    void passagesScreenBulk() { runPerson(inBulk); }
    void overviewMultiDayEntry_data() { HandCases::personCases(); }
    void overviewMultiDayEntry() { runPerson(multiDay); }
    void overviewWholeDay_data() { HandCases::personCases(); }
    void overviewWholeDay()
    {
        runPerson([](const Steps &s, QString *why) { return wholeDays(s, why); }, false);
    }
    void dayDialogWholeDay_data() { HandCases::personCases(); }
    void dayDialogWholeDay() { runPerson(::dayDialogWholeDay, false); }
    void requestsTab_data() { HandCases::personCases(); }
    void requestsTab() { runPerson([](const Steps &s, QString *why) { return requests(s, QString(), why); }); }
    void requestsTabAfterDeniedAndCancelled_data() { HandCases::personCases(); }
    void requestsTabAfterDeniedAndCancelled()
    {
        runPerson([](const Steps &s, QString *why) { return requests(s, QStringLiteral("DS"), why); });
    }

    // Leaves over free days: the overview, the day dialog and a request give the same figures.
    void freeDaysOverview_data() { freeDayCases(); }
    void freeDaysOverview()
    {
        runPerson([](const Steps &s, QString *why) { return wholeDays(s, why, {}, false); }, false);
    }
    void freeDaysDayDialog_data() { freeDayCases(); }
    void freeDaysDayDialog() { runPerson(::dayDialogWholeDay, false); }
    void freeDaysRequestsTab_data() { freeDayCases(); }
    void freeDaysRequestsTab()
    {
        runPerson([](const Steps &s, QString *why) { return requests(s, QString(), why, {PN}); });
    }
    void freeDaysRequestsTabAfterDeniedAndCancelled_data() { freeDayCases(); }
    void freeDaysRequestsTabAfterDeniedAndCancelled()
    {
        runPerson([](const Steps &s, QString *why) { return requests(s, QStringLiteral("DS"), why, {PN}); });
    }

    void tripsPassagesScreenAdd_data() { HandCases::tripCases(); }
    void tripsPassagesScreenAdd() { runTrip(onScreen); }
    void tripsPassagesScreenBulk_data() { HandCases::tripCases(); }
    void tripsPassagesScreenBulk() { runTrip(inBulk); }
    void tripsOverviewMultiDayEntry_data() { HandCases::tripCases(); }
    void tripsOverviewMultiDayEntry() { runTrip(multiDay); }
    void tripsPassagesScreenImport_data() { HandCases::tripCases(); }
    void tripsPassagesScreenImport()
    {
        runTrip([](const Steps &s, QString *why) { return imported(s, [](quint32) { return HandCases::tripPid(); }, why); });
    }

private:
    // `manualMark` false: the path enters by hand what the row may enter by passages.
    void runPerson(const Path &path, bool manualMark = true);
    void runTrip(const Path &path);
};

void TestRecalcPathsDesktop::initTestCase()
{
    Shell::setPluginRoot(qEnvironmentVariable("TARVO_PLUGIN_DIR"));
    g_plugin = KalvetLoader::loadPlugin();
    QVERIFY(g_plugin);
    registerAttendanceDialogs();
    TARVO_TEST_DATABASE(db, QStringLiteral("paths_types"));
    QString why;
    QVERIFY2(SchemaSetup::createCurrent(db, &why), qPrintable(why));
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT iid, request > 0, iid = 1 OR aliasWork FROM inters")));
    while (q.next()) {
        if (q.value(1).toBool())
            g_requestTypes << q.value(0).toUInt();
        if (q.value(2).toBool())
            g_workTypes << q.value(0).toUInt();
    }
    QVERIFY(!g_requestTypes.isEmpty());
}

void TestRecalcPathsDesktop::init()
{
    curAdmin.aid = 1;
    curAdminId = 1;
    curAdmin.status = 2;
    curAdmin.login = QStringLiteral("admin");
    curAdmin.peopleUids = QStringLiteral("1,2");
    ProgramState::setState(ProgramState::Normal);
}

void TestRecalcPathsDesktop::runPerson(const Path &path, bool manualMark)
{
    QFETCH(Steps, steps);
    QString why;
    g_enteredByHand = false;
    const Steps entered = path(steps, &why);
    if (entered.isEmpty())
        QSKIP(qPrintable(QStringLiteral("not expressible: ") + why));
    HandCases::checkPersonCase(g_plugin, entered, manualMark && !g_enteredByHand);
}

void TestRecalcPathsDesktop::runTrip(const Path &path)
{
    QString why;
    const Steps entered = path(HandCases::tripSteps(), &why);
    if (entered.isEmpty())
        QSKIP(qPrintable(QStringLiteral("not expressible: ") + why));
    HandCases::checkTripCase(g_plugin, entered);
}

QTEST_MAIN(TestRecalcPathsDesktop)
#include "tst_recalc_paths_desktop.moc"
