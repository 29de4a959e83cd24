// A month typed in through the program's own dialogs gives the clerk's hand-made figures: each
// case enters its days through the calls the day dialog, the monthly overview and the requests
// make, and then compares the day rows, the month record, the interruption records, the card
// (from the stored month, and as the print-time preview recalculates it) and the monthly export
// with figures worked out by hand; a recalculation after each entry, as the main window runs it,
// must give what a calculation of everybody from scratch gives.
//
// A row of the table: its number and name, the person, the employment, the entries (steps:
// in/out = a passage added in the day dialog, change/remove = a passage changed or deleted there,
// accept = "uznať" of a slice not accepted, allDay = the overview's whole-day interruption,
// request = a request approved), and the hand figures: day texts "work=H:MM diff=H:MM
// inters=<column>", the month "work fund diff holidays sat sun night", the month's interruption
// records "SHORTCUT=H:MM ...", the card, the export, and the card of the print without overtime
// where it differs from the card.
// The web's month summary reads the month record's columns shown here.
#include "attencard.h"
#include "attsheet.h"
#include "attendancesummary.h"
#include "attendancesqlmodel.h"
#include "dialogatten.h"
#include "dialogattendata.h"
#include "dialogatteneditent.h"
#include "fakeatten.h"
#include "deprecatedpamexportsexec.h"
#include "dialogalldayinter.h"
#include "employeestatement.h"
#include "formdochmesprehlad.h"
#include "globalsettings.h"
#include "handcases.h"
#include "kalvetloader.h"
#include "monthexport.h"
#include "recalckit.h"
#include "requestsrepository.h"
#include "schemasetup.h"
#include "shellconfig.h"
#include "smalldaydialogs.h"
#include "tests/nightcheck.h"
#include "testdatabase.h"
#include "timehelpers.h"
#include "ui_dialogalldayinter.h"
#include "ui_dialogattendata.h"
#include "ui_dialogatteneditent.h"
#include "ui_dialogreadiness.h"
#include "uiservices.h"
#include "currentadmin.h"
#include "programstate.h"

#include <QComboBox>
#include <QDateEdit>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

#include <functional>

namespace {

using Recalc::Mark;

enum Person : quint32 { DayWorker = 1, NightWorker = 2 };

qint64 midnight(const QDate &d)
{
    return d.startOfDay().toSecsSinceEpoch();
}

QDate jan(int d)
{
    return QDate(2027, 1, d);
}

QString hm(qint64 secs)
{
    const QString sign = secs < 0 ? QStringLiteral("-") : QString();
    secs = qAbs(secs);
    return sign + QStringLiteral("%1:%2").arg(secs / 3600).arg((secs % 3600) / 60, 2, 10, QLatin1Char('0'));
}

bool exec(QSqlDatabase db, const QString &sql, const QVariantList &binds = {}, QString *why = nullptr)
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (q.exec())
        return true;
    if (why)
        *why = q.lastError().text() + QStringLiteral(": ") + sql;
    return false;
}

qint64 scalar(QSqlDatabase db, const QString &sql, const QVariantList &binds = {})
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    return q.exec() && q.next() ? q.value(0).toLongLong() : -1;
}

// ---- the person's paths ----------------------------------------------------------------------

// A passage added in the day dialog ("Pridať prístup"): direction 1 arrival, 0 departure.
bool addPassage(quint32 uid, const QDate &day, const QString &time, quint32 iid, int direction,
                QList<Mark> &marks, QString *why)
{
    DialogAttenEditEnt dialog(uid);
    dialog.initGUI(true, 0, iid, direction, int(midnight(day) + 3600), false);
    dialog.form()->editTime->setText(time);
    dialog.on_butOK_clicked();
    if (dialog.result() != QDialog::Accepted) {
        *why = QStringLiteral("the day dialog refused the passage %1 %2").arg(day.toString(Qt::ISODate), time);
        return false;
    }
    marks << Mark{uid, quint32(midnight(day))};
    return true;
}

// The person's passage of the day at `time` (its id, 0: none).
quint32 passageAt(quint32 uid, const QDate &day, const QString &time)
{
    return quint32(qMax<qint64>(0, scalar(QSqlDatabase::database(),
                                          QStringLiteral("SELECT id FROM inters_data WHERE uid = ? AND del = 0 AND `date` = ?"),
                                          {uid, midnight(day) + timeStringToSecs(time)})));
}

// A passage changed in the day dialog ("Zmeniť"): a new time, the same interruption and direction.
bool changePassage(quint32 uid, const QDate &day, const QString &from, const QString &to, QList<Mark> &marks,
                   QString *why)
{
    const quint32 id = passageAt(uid, day, from);
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT iid, type, `date` FROM inters_data WHERE id = ?"));
    q.addBindValue(id);
    if (!id || !q.exec() || !q.next()) {
        *why = QStringLiteral("no passage at %1 %2").arg(day.toString(Qt::ISODate), from);
        return false;
    }
    DialogAttenEditEnt dialog(uid);
    dialog.initGUI(true, id, q.value(0).toUInt(), q.value(1).toInt(), q.value(2).toInt(), false);
    dialog.form()->editTime->setText(to);
    dialog.on_butOK_clicked();
    if (dialog.result() != QDialog::Accepted) {
        *why = QStringLiteral("the day dialog refused the change of %1").arg(from);
        return false;
    }
    marks << Mark{uid, quint32(midnight(day))};
    return true;
}

// A passage deleted in the day dialog, the question answered yes.
bool deletePassage(quint32 uid, const QDate &day, const QString &time, QList<Mark> &marks, QString *why)
{
    const quint32 id = passageAt(uid, day, time);
    if (!id) {
        *why = QStringLiteral("no passage at %1 %2").arg(day.toString(Qt::ISODate), time);
        return false;
    }
    RecordingUiServices ui;
    ui.buttonAnswers << QMessageBox::Yes;
    DialogAttenEditEnt dialog(uid);
    dialog.initGUI(true, id, 0, -1, int(midnight(day) + timeStringToSecs(time)), false);
    dialog.on_butDelete_clicked();
    if (dialog.result() != QDialog::Accepted) {
        *why = QStringLiteral("the day dialog did not delete %1").arg(time);
        return false;
    }
    marks << Mark{uid, quint32(midnight(day))};
    return true;
}

// "Nastaviť celodenné prerušenie" of the monthly overview over the days first..last of January,
// the type `iid` and the dialog's first shift chosen.
bool wholeDay(quint32 uid, quint32 iid, int first, int last, QList<Mark> &marks, QString *why)
{
    RecordingUiServices ui;
    ui.buttonAnswers << QMessageBox::Yes;
    const QVariantMap filter{{QStringLiteral("person"), uid},
                             {QStringLiteral("month"), QStringLiteral("01 / 2027")},
                             {QStringLiteral("day"), -1}};
    FormDochMesPrehlad form(nullptr, nullptr, nullptr, filter);
    form.init();
    QList<uint> asked;
    QObject::connect(&form, &FormDochMesPrehlad::sigCalculateFrom, &form,
                     [&asked](uint, uint day, bool) { asked << day; });
    form.execDialog = [iid](QDialog *d) {
        auto *dialog = qobject_cast<DialogAllDayInter *>(d);
        QComboBox *types = dialog->form()->comboInterrupt;
        for (int r = 0; r < types->count(); ++r)
            if (types->model()->index(r, 1).data().toUInt() == iid)
                types->setCurrentIndex(r);
        dialog->form()->comboShift->setCurrentIndex(0);
        dialog->on_butOK_clicked();
        return int(QDialog::Accepted);
    };
    auto *view = form.findChild<QTableView *>(QStringLiteral("tableDoch"));
    view->clearSelection();
    for (int d = first; d <= last; ++d)
        view->selectionModel()->select(form.attenModel->index(d - 1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    form.selectAttenRow(form.attenModel->index(first - 1, 0));
    form.makeAllDayInterrupt();
    if (asked.isEmpty()) {
        *why = QStringLiteral("the whole-day interruption was not set: %1")
                   .arg(ui.messages.isEmpty() ? QString() : ui.messages.last().text);
        return false;
    }
    marks << Mark{uid, asked.first()};
    return true;
}

// A request of a leave over the days first..last, approved in the requests tab.
bool approvedRequest(quint32 uid, quint32 iid, int first, int last, QList<Mark> &marks, QString *why)
{
    RequestsRepository repo;
    RequestRecord rec;
    rec.type = 1;
    rec.uid = uid;
    rec.iid = iid;
    rec.from = quint32(midnight(jan(first)));
    rec.to = quint32(midnight(jan(last)));
    rec.reason = QStringLiteral("žiadosť");
    const int rid = repo.addRequest(rec, true);
    QString msg;
    if (rid <= 0 || !repo.closeRequest(quint32(rid), 1, QLatin1Char('A'), QString(), true, false, QString(), &msg)) {
        *why = QStringLiteral("request not approved: ") + msg;
        return false;
    }
    marks << Mark{uid, rec.from};
    return true;
}

// "uznať" in the day dialog: the time not accepted that starts at `start` on the day becomes the
// type `iid` (the accept dialog's choice).
bool acceptSlice(quint32 uid, const QDate &day, const QString &start, quint32 iid, QList<Mark> &marks, QString *why)
{
    const qint64 id = scalar(QSqlDatabase::database(),
                             QStringLiteral("SELECT id FROM atten_data WHERE uid = ? AND iid = 1000 AND del = 0 AND `from` = ?"),
                             {uid, midnight(day) + timeStringToSecs(start)});
    if (id <= 0) {
        *why = QStringLiteral("no time not accepted at %1 %2").arg(day.toString(Qt::ISODate), start);
        return false;
    }
    DialogAtten dialog(nullptr);
    dialog.setPersonDay(uint(midnight(day)), uid, 0, 0);
    QList<uint> asked;
    QObject::connect(&dialog, qOverload<uint, bool, uint>(&DialogAtten::calculateAttenFrom), &dialog,
                     [&asked](uint from, bool, uint) { asked << from; });
    auto *intervals = dialog.findChild<QTableView *>(QStringLiteral("tableAttenData"));
    for (int row = 0; row < intervals->model()->rowCount(); ++row)
        if (intervals->model()->index(row, 0).data().toLongLong() == id)
            intervals->setCurrentIndex(intervals->model()->index(row, 1));
    QTimer::singleShot(0, &dialog, [&dialog, iid]() {
        auto *accept = dialog.findChild<DialogAcceptUnrecognized *>();
        auto *types = accept ? accept->findChild<QComboBox *>(QStringLiteral("comboInterrupt")) : nullptr;
        if (!types)
            return;
        for (int r = 0; r < types->count(); ++r)
            if (types->model()->index(r, 1).data().toUInt() == iid)
                types->setCurrentIndex(r);
        accept->on_butOK_clicked();
    });
    dialog.on_butAccept_clicked();
    if (asked.isEmpty() || scalar(QSqlDatabase::database(), QStringLiteral("SELECT iid FROM atten_data WHERE id = ?"), {id}) != iid) {
        *why = QStringLiteral("the slice at %1 was not accepted as %2").arg(start).arg(iid);
        return false;
    }
    marks << Mark{uid, asked.first()};
    return true;
}

// A record added in the day dialog ("Pridať prerušenie"): the type `iid` from..to typed.
bool addRecord(quint32 uid, const QDate &day, quint32 iid, const QString &from, const QString &to, QList<Mark> &marks,
               QString *why)
{
    DialogAtten dialog(nullptr);
    dialog.setPersonDay(uint(midnight(day)), uid, 0, 0);
    QList<uint> asked;
    QObject::connect(&dialog, qOverload<uint, bool, uint>(&DialogAtten::calculateAttenFrom), &dialog,
                     [&asked](uint at, bool, uint) { asked << at; });
    QTimer::singleShot(0, &dialog, [&dialog, iid, from, to]() {
        auto *record = dialog.findChild<DialogAttenData *>();
        if (!record)
            return;
        QComboBox *types = record->form()->comboInterrupt;
        for (int r = 0; r < types->count(); ++r)
            if (types->model()->index(r, 1).data().toUInt() == iid)
                types->setCurrentIndex(r);
        record->form()->editTimeFrom->setText(from);
        record->form()->editTimeTo->setText(to);
        record->on_butOK_clicked();
        if (record->result() != QDialog::Accepted)
            record->reject();
    });
    dialog.on_butAddInt_clicked();
    if (asked.isEmpty()) {
        *why = QStringLiteral("the day dialog did not add %1-%2").arg(from, to);
        return false;
    }
    marks << Mark{uid, asked.first()};
    return true;
}

// One entry of a case: what it enters, and how the dialogs enter it.
using HandCases::Step;

Step passage(quint32 uid, const QDate &day, const char *time, quint32 iid, int direction)
{
    Step s([=](QList<Mark> &m, QString *why) { return addPassage(uid, day, QLatin1String(time), iid, direction, m, why); });
    s.kind = Step::Passage;
    s.uid = uid;
    s.day = day;
    s.time = QLatin1String(time);
    s.iid = iid;
    s.direction = direction;
    return s;
}

Step in(quint32 uid, int d, const char *time, quint32 iid = 1)
{
    return passage(uid, jan(d), time, iid, 1);
}
Step out(quint32 uid, int d, const char *time, quint32 iid = 1)
{
    return passage(uid, jan(d), time, iid, 0);
}
// A day of February (the night that ends there).
Step outFeb(quint32 uid, int d, const char *time)
{
    return passage(uid, QDate(2027, 2, d), time, 1, 0);
}
Step changeOn(quint32 uid, const QDate &day, const char *from, const char *to)
{
    Step s([=](QList<Mark> &m, QString *why) { return changePassage(uid, day, QLatin1String(from), QLatin1String(to), m, why); });
    s.kind = Step::Change;
    s.uid = uid;
    s.day = day;
    s.time = QLatin1String(from);
    s.to = QLatin1String(to);
    return s;
}
Step change(quint32 uid, int d, const char *from, const char *to)
{
    return changeOn(uid, jan(d), from, to);
}
Step changeFeb(quint32 uid, int d, const char *from, const char *to)
{
    return changeOn(uid, QDate(2027, 2, d), from, to);
}
Step remove(quint32 uid, int d, const char *time)
{
    Step s([=](QList<Mark> &m, QString *why) { return deletePassage(uid, jan(d), QLatin1String(time), m, why); });
    s.kind = Step::Remove;
    s.uid = uid;
    s.day = jan(d);
    s.time = QLatin1String(time);
    return s;
}
Step accept(quint32 uid, int d, const char *start, quint32 iid = 1)
{
    return [=](QList<Mark> &m, QString *why) { return acceptSlice(uid, jan(d), QLatin1String(start), iid, m, why); };
}
Step record(quint32 uid, int d, quint32 iid, const char *from, const char *to)
{
    return [=](QList<Mark> &m, QString *why) {
        return addRecord(uid, jan(d), iid, QLatin1String(from), QLatin1String(to), m, why);
    };
}
// A setting of the group as its dialog stores it (a column of the group's row).
Step groupSetting(quint32 gid, const char *column, int value)
{
    return [=](QList<Mark> &, QString *why) {
        return exec(QSqlDatabase::database(), QStringLiteral("UPDATE `groups` SET `%1` = ? WHERE gid = ?").arg(QLatin1String(column)),
                    {value, gid}, why);
    };
}
Step leave(Step::Kind kind, quint32 uid, quint32 iid, int first, int last, const HandCases::Enter &enter)
{
    Step s(enter);
    s.kind = kind;
    s.uid = uid;
    s.iid = iid;
    s.day = jan(first);
    s.last = jan(last);
    return s;
}
Step allDay(quint32 uid, quint32 iid, int first, int last)
{
    return leave(Step::AllDay, uid, iid, first, last,
                 [=](QList<Mark> &m, QString *why) { return wholeDay(uid, iid, first, last, m, why); });
}
Step request(quint32 uid, quint32 iid, int first, int last)
{
    return leave(Step::Request, uid, iid, first, last,
                 [=](QList<Mark> &m, QString *why) { return approvedRequest(uid, iid, first, last, m, why); });
}

} // namespace

// ---- the company --------------------------------------------------------------------------

// A day group 08:00-16:30 and a night group 22:00-06:00 (fund 7:30), both with a break of 0:30
// after 6 hours; the holidays of 1 and 6 January; the day worker and the night worker employed
// from `begin` (to `end`, 0: open). The days of January and February are there from the start,
// as with "Create days ahead for" two months.
bool HandCases::createPersonCompany(QSqlDatabase &db, const QDate &begin, const QDate &end, QString *why)
{
    if (!SchemaSetup::createCurrent(db, why))
        return false;
    const QStringList statements = {
        "REPLACE INTO vars (name, value) VALUES ('attenPlusMonths', '2')",
        "INSERT INTO `groups` (gid, name, type, flexi, shifts) VALUES (1, 'Denná', 0, 0, 1), (2, 'Nočná', 0, 0, 1)",
        "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, break_auto, "
        "break_len) VALUES (1, 1, 0, 28800, 0, 0, 28800, 59400, 21600, 1800), "
        "(2, 1, 0, 27000, 0, 0, 79200, 21600, 21600, 1800)",
    };
    for (const QString &sql : statements)
        if (!exec(db, sql, {}, why))
            return false;
    for (const QDate &h : {jan(1), jan(6)})
        if (!exec(db, QStringLiteral("INSERT IGNORE INTO holidays (`date`, name, freeDay, rid) VALUES (?, 'Sviatok', 1, 1)"),
                  {midnight(h)}, why)
            || !exec(db, QStringLiteral("UPDATE holidays SET freeDay = 1 WHERE `date` = ?"), {midnight(h)}, why))
            return false;
    for (const auto &[uid, gid, name] : {std::tuple{DayWorker, 1, "Dana"}, std::tuple{NightWorker, 2, "Nora"}}) {
        // As the person dialog stores a new person: the mark on the day before the begin.
        if (!exec(db,
                  QStringLiteral("INSERT INTO people (uid, pid, name, surname, gid, `begin`, `end`, lastCalc, status) "
                                 "VALUES (?, ?, ?, 'Test', ?, ?, ?, ?, 1)"),
                  {quint32(uid), 100 + quint32(uid), QLatin1String(name), gid, midnight(begin),
                   end.isValid() ? QVariant(midnight(end)) : QVariant(), midnight(begin) - 86400},
                  why)
            || !exec(db, QStringLiteral("INSERT IGNORE INTO admins_people (aid, uid) VALUES (1, ?)"), {quint32(uid)}, why))
            return false;
    }
    return true;
}

namespace {

// ---- what the screens show -----------------------------------------------------------------

QString dayText(QSqlDatabase db, quint32 uid, const QDate &d)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT work, diff, inters FROM atten WHERE uid = ? AND `date` = ?"));
    q.addBindValue(uid);
    q.addBindValue(midnight(d));
    if (!q.exec() || !q.next())
        return QStringLiteral("no day row");
    return QStringLiteral("work=%1 diff=%2 inters=%3")
        .arg(hm(q.value(0).toLongLong()), hm(q.value(1).toLongLong()), q.value(2).toString().trimmed());
}

QString monthText(QSqlDatabase db, quint32 uid, int month = 202701)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT work, fond, diff, holidaySum, day6sum, day7sum, night FROM atten_month "
                             "WHERE uid = ? AND month = ?"));
    q.addBindValue(uid);
    q.addBindValue(month);
    if (!q.exec() || !q.next())
        return QStringLiteral("no month record");
    QStringList out;
    const char *names[] = {"work", "fund", "diff", "holidays", "sat", "sun", "night"};
    for (int i = 0; i < 7; ++i)
        out << QStringLiteral("%1=%2").arg(QLatin1String(names[i]), hm(q.value(i).toLongLong()));
    return out.join(QLatin1Char(' '));
}

// The month's interruption records by shortcut (work and the pseudo interruptions left out).
QString intersText(QSqlDatabase db, quint32 uid)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT i.shortcut, SUM(d.duration) FROM atten_data d JOIN inters i ON i.iid = d.iid "
                             "WHERE d.uid = ? AND d.del = 0 AND d.iid > 1 AND d.iid < 1000 AND d.`from` >= ? AND d.`from` < ? "
                             "GROUP BY i.shortcut ORDER BY i.shortcut"));
    q.addBindValue(uid);
    q.addBindValue(midnight(jan(1)));
    q.addBindValue(midnight(QDate(2027, 2, 1)));
    QStringList out;
    if (q.exec())
        while (q.next())
            out << QStringLiteral("%1=%2").arg(q.value(0).toString(), hm(q.value(1).toLongLong()));
    return out.join(QLatin1Char(' '));
}

// The card's month sums and interruption rows, as the card print reads them: from the stored
// month, or recalculated in memory by the print-time preview (`preview`).
QString cardText(QSqlDatabase db, quint32 uid, FakeAtten *preview = nullptr)
{
    AttenCard card(nullptr);
    card.setDatabase(db);
    AttenCard::Person p;
    p.uid = uid;
    if (card.load(p, 202701, uint(midnight(jan(1))), uint(midnight(QDate(2027, 2, 1))), preview) < 0)
        return QStringLiteral("no card");
    const AttendanceSums &s = card.monthSums;
    QStringList out;
    for (const char *key : {"work", "holidaysWorked", "freeDay_6", "freeDay_7", "night"})
        out << QStringLiteral("%1=%2").arg(QLatin1String(key), hm(s.value(QLatin1String(key))));
    for (const auto &row : qAsConst(card.interRows))
        out << row.first + QLatin1Char('=') + row.second;
    return out.join(QLatin1Char(' '));
}

// The monthly export's summary lines (worked, vacation, overtime hours), read back from the
// workbook by an independent reader.
QString exportText(quint32 uid)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("month.xlsx"));
    if (writeMonthAttenXls(uid, QStringLiteral("0101 - Test"), jan(1), true, file) != MonthExportResult::Saved)
        return QStringLiteral("no export");
    static const char *reader = R"(
import json, sys, openpyxl
out = {}
for row in openpyxl.load_workbook(sys.argv[1]).active.iter_rows(values_only=True):
    if len(row) > 7 and isinstance(row[1], str):
        out[row[1].strip()] = row[7]
print(json.dumps(out, default=str))
)";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(reader), file});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("unreadable export: ") + QString::fromUtf8(p.readAllStandardError());
    const QJsonObject lines = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    return QStringLiteral("worked=%1 vacation=%2 overtime=%3")
        .arg(lines.value(QStringLiteral("odpracované dni / hodiny")).toString(),
             lines.value(QStringLiteral("dovolenka")).toString(), lines.value(QStringLiteral("hodiny nadčas:")).toString());
}

} // namespace

using HandCases::Steps;
using DayFigures = QList<QPair<QDate, QString>>;
Q_DECLARE_METATYPE(DayFigures)

class TestRecalcPerson : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void handFigures_data();
    void handFigures();

    void holidaysNotWorkedAgree_data();
    void holidaysNotWorkedAgree();
    void workedHolidaySaldoAgrees();

    void standbyByCalendarDayAgrees_data();
    void standbyByCalendarDayAgrees();

private:
    bool calculateAfter(QSqlDatabase &db, quint32 uid, const Steps &steps, QString *why);
    friend void HandCases::personCases();
    IKalvetPlugin *plugin = nullptr;
};

void HandCases::personCases()
{
    TestRecalcPerson().handFigures_data();
}

HandCases::Step HandCases::personWholeDay(quint32 uid, quint32 iid, const QDate &first, const QDate &last)
{
    return allDay(uid, iid, first.day(), last.day());
}

void TestRecalcPerson::initTestCase()
{
    Shell::setPluginRoot(qEnvironmentVariable("TARVO_PLUGIN_DIR"));
    plugin = KalvetLoader::loadPlugin();
    QVERIFY(plugin);
    curAdmin.status = 2;
    curAdminId = 1;
    ProgramState::setState(ProgramState::Normal);
}

namespace {

// Night shifts by passages, into the next day and into February.
void nightShiftRows()
{
    // 1. The holiday and Sunday hours of a night shift are those worked on the holiday or the
    // Sunday, whichever day the shift is booked to: of the night of 5 January 6:00 lie on the 6th,
    // less the break deducted after six hours (04:00-04:30), 5:30; 2:00 of the night of Sunday
    // 31 January on the Sunday (its break lies on Monday). Worked and night time stay on the
    // shift's day (7:30 each, the break deducted).
    QTest::newRow("1 night shift premiums by calendar day")
        << quint32(NightWorker) << jan(1) << QDate(2027, 2, 1)
        << Steps{in(NightWorker, 5, "22:00"), out(NightWorker, 6, "06:00"), in(NightWorker, 31, "22:00"),
                 outFeb(NightWorker, 1, "06:00")}
        << DayFigures{{jan(5), "work=7:30 diff=0:00 inters="}, {jan(6), "work=0:00 diff=0:00 inters="},
                      {jan(31), "work=7:30 diff=7:30 inters="}}
        // 19 working days at 7:30 (1 and 6 January are holidays); two nights worked.
        << "work=15:00 fund=142:30 diff=-127:30 holidays=5:30 sat=0:00 sun=2:00 night=15:00"
        << ""
        << "work=15:00 holidaysWorked=5:30 freeDay_6=0:00 freeDay_7=2:00 night=15:00"
        << "worked=15:00 vacation=00:00 overtime=00:00"
        << ""
        // February to the contract's end on Monday 1st: one day of 7:30, not worked (the night
        // of 31 January is January's).
        << "work=0:00 fund=7:30 diff=-7:30 holidays=0:00 sat=0:00 sun=0:00 night=0:00";

    // 11. The night of Sunday 31 January, its departure on 1 February then moved from 06:00 to
    // 05:00 in the day dialog: the Sunday's night is 7:00 less the break (04:00-04:30 on Monday),
    // 6:30 worked and night time, 2:00 of it on the Sunday; February stays one day not worked.
    QTest::newRow("11 night into February changed")
        << quint32(NightWorker) << jan(1) << QDate(2027, 2, 1)
        << Steps{in(NightWorker, 31, "22:00"), outFeb(NightWorker, 1, "06:00"), changeFeb(NightWorker, 1, "06:00", "05:00")}
        << DayFigures{{jan(31), "work=6:30 diff=6:30 inters="}}
        << "work=6:30 fund=142:30 diff=-136:00 holidays=0:00 sat=0:00 sun=2:00 night=6:30"
        << ""
        << "work=6:30 holidaysWorked=0:00 freeDay_6=0:00 freeDay_7=2:00 night=6:30"
        << "worked=06:30 vacation=00:00 overtime=00:00"
        << ""
        << "work=0:00 fund=7:30 diff=-7:30 holidays=0:00 sat=0:00 sun=0:00 night=0:00";
}

// Sick leave by a departure at midnight, and work inside a vacation set in the overview.
void wholeDayAbsenceRows()
{
    // 4. Sickness started by a departure on PN at 00:00 on Monday 18 January (the day dialog),
    // back on Wednesday 27th: each working day of the sick leave holds PN 8:00 as a whole-day PN
    // would, and no time that is not accepted; the weekend of 23-24 January takes none (one day
    // is one kind: its hours follow the day's fund, though PN runs over free days), so 18-26
    // January are seven days of PN. Friday 15th and the 27th are worked 08:00-16:30.
    QTest::newRow("4 sickness from a PN departure at midnight")
        << quint32(DayWorker) << jan(1) << jan(27)
        << Steps{in(DayWorker, 15, "08:00"), out(DayWorker, 15, "16:30"), out(DayWorker, 18, "00:00", 15),
                 in(DayWorker, 27, "08:00"), out(DayWorker, 27, "16:30")}
        << DayFigures{{jan(15), "work=8:00 diff=0:00 inters="}, {jan(18), "work=0:00 diff=0:00 inters=[PN 08:00]"},
                      {jan(22), "work=0:00 diff=0:00 inters=[PN 08:00]"}, {jan(23), "work=0:00 diff=0:00 inters="},
                      {jan(24), "work=0:00 diff=0:00 inters="}, {jan(26), "work=0:00 diff=0:00 inters=[PN 08:00]"},
                      {jan(27), "work=8:00 diff=0:00 inters="}}
        // 17 working days to the 27th at 8:00: two worked, seven on PN, eight (4-14 January) not
        // worked.
        << "work=16:00 fund=136:00 diff=-64:00 holidays=0:00 sat=0:00 sun=0:00 night=0:00"
        << "PN=56:00"
        << "work=16:00 holidaysWorked=0:00 freeDay_6=0:00 freeDay_7=0:00 night=0:00 PN=56:00"
        << "worked=16:00 vacation=00:00 overtime=00:00"
        << ""
        << "";

    // 5. A day worked inside a whole-day vacation: vacation 18-22 January set in the overview,
    // then on the 20th passages 08:00-16:30 in the day dialog. The work takes the vacation's place
    // on that day: four days of vacation.
    QTest::newRow("5 work inside a whole-day vacation")
        << quint32(DayWorker) << jan(1) << jan(22)
        << Steps{allDay(DayWorker, 3, 18, 22), in(DayWorker, 20, "08:00"), out(DayWorker, 20, "16:30")}
        << DayFigures{{jan(19), "work=0:00 diff=0:00 inters=M [D 08:00]"}, {jan(20), "work=8:00 diff=0:00 inters="},
                      {jan(21), "work=0:00 diff=0:00 inters=M [D 08:00]"}}
        // 14 working days to the 22nd at 8:00: four of vacation, one worked, nine (4-15 January)
        // not worked.
        << "work=8:00 fund=112:00 diff=-72:00 holidays=0:00 sat=0:00 sun=0:00 night=0:00"
        << "D=32:00"
        << "work=8:00 holidaysWorked=0:00 freeDay_6=0:00 freeDay_7=0:00 night=0:00 Dovolenka=32:00"
        << "worked=08:00 vacation=32:00 overtime=00:00"
        << ""
        << "";

    // 8. The same, the passages of the 20th then deleted in the day dialog: the vacation comes
    // back on that day, five days of vacation as entered.
    QTest::newRow("8 vacation back after the work is deleted")
        << quint32(DayWorker) << jan(1) << jan(22)
        << Steps{allDay(DayWorker, 3, 18, 22), in(DayWorker, 20, "08:00"), out(DayWorker, 20, "16:30"),
                 remove(DayWorker, 20, "16:30"), remove(DayWorker, 20, "08:00")}
        << DayFigures{{jan(19), "work=0:00 diff=0:00 inters=M [D 08:00]"}, {jan(20), "work=0:00 diff=0:00 inters=M [D 08:00]"},
                      {jan(21), "work=0:00 diff=0:00 inters=M [D 08:00]"}}
        << "work=0:00 fund=112:00 diff=-72:00 holidays=0:00 sat=0:00 sun=0:00 night=0:00"
        << "D=40:00"
        << "work=0:00 holidaysWorked=0:00 freeDay_6=0:00 freeDay_7=0:00 night=0:00 Dovolenka=40:00"
        << "worked=00:00 vacation=40:00 overtime=00:00"
        << ""
        << "";

    // 9. The same, the departure then moved to 12:00 in the day dialog: a visit shorter than the
    // vacation no longer takes its place; both come back on the day, to be reviewed (4:00 worked
    // beside the vacation's 8:00).
    QTest::newRow("9 work inside the vacation shortened")
        << quint32(DayWorker) << jan(1) << jan(22)
        << Steps{allDay(DayWorker, 3, 18, 22), in(DayWorker, 20, "08:00"), out(DayWorker, 20, "16:30"),
                 change(DayWorker, 20, "16:30", "12:00")}
        << DayFigures{{jan(19), "work=0:00 diff=0:00 inters=M [D 08:00]"}, {jan(20), "work=4:00 diff=4:00 inters=M [D 08:00]"}}
        << "work=4:00 fund=112:00 diff=-68:00 holidays=0:00 sat=0:00 sun=0:00 night=0:00"
        << "D=40:00"
        << "work=4:00 holidaysWorked=0:00 freeDay_6=0:00 freeDay_7=0:00 night=0:00 Dovolenka=40:00"
        << "worked=04:00 vacation=40:00 overtime=00:00"
        // The print without overtime keeps the day to its fund, which the vacation fills.
        << "work=0:00 holidaysWorked=0:00 freeDay_6=0:00 freeDay_7=0:00 night=0:00 Dovolenka=40:00"
        << "";

    // 10. The same with the arrival at the vacation's own start, 08:15 (a vacation is placed in
    // the middle of the shift): the work 08:15-16:30 takes the vacation's place, then the
    // departure moved to 12:00 brings the vacation back beside 3:45 of work that starts at the
    // same minute.
    QTest::newRow("10 vacation back beside work from its own start")
        << quint32(DayWorker) << jan(1) << jan(22)
        << Steps{allDay(DayWorker, 3, 18, 22), in(DayWorker, 20, "08:15"), out(DayWorker, 20, "16:30"),
                 change(DayWorker, 20, "16:30", "12:00")}
        << DayFigures{{jan(19), "work=0:00 diff=0:00 inters=M [D 08:00]"}, {jan(20), "work=3:45 diff=3:45 inters=M [D 08:00]"}}
        << "work=3:45 fund=112:00 diff=-68:15 holidays=0:00 sat=0:00 sun=0:00 night=0:00"
        << "D=40:00"
        << "work=3:45 holidaysWorked=0:00 freeDay_6=0:00 freeDay_7=0:00 night=0:00 Dovolenka=40:00"
        << "worked=03:45 vacation=40:00 overtime=00:00"
        << "work=0:00 holidaysWorked=0:00 freeDay_6=0:00 freeDay_7=0:00 night=0:00 Dovolenka=40:00"
        << "";

    // 12. The same visit typed at once, 08:15-12:00: it never takes the vacation's place, and
    // both stay, the work that starts at the vacation's minute as well.
    QTest::newRow("12 short work from the vacation's own start")
        << quint32(DayWorker) << jan(1) << jan(22)
        << Steps{allDay(DayWorker, 3, 18, 22), in(DayWorker, 20, "08:15"), out(DayWorker, 20, "12:00")}
        << DayFigures{{jan(20), "work=3:45 diff=3:45 inters=M [D 08:00]"}}
        << "work=3:45 fund=112:00 diff=-68:15 holidays=0:00 sat=0:00 sun=0:00 night=0:00"
        << "D=40:00"
        << "work=3:45 holidaysWorked=0:00 freeDay_6=0:00 freeDay_7=0:00 night=0:00 Dovolenka=40:00"
        << "worked=03:45 vacation=40:00 overtime=00:00"
        << "work=0:00 holidaysWorked=0:00 freeDay_6=0:00 freeDay_7=0:00 night=0:00 Dovolenka=40:00"
        << "";
}

// A record entered by hand, a group's booking of nights, split days and absences between parts.
void dayDialogRows()
{
    // 13. A trip after the shift typed in the day dialog as a record, 17:00-23:00 on Tuesday
    // 12 January after 08:00-16:30 at work: the clerk's six hours count whole on the day, in the
    // month and in the records the exports sum.
    QTest::newRow("13 trip after the shift entered by hand")
        << quint32(DayWorker) << jan(1) << jan(12)
        << Steps{in(DayWorker, 12, "08:00"), out(DayWorker, 12, "16:30"), record(DayWorker, 12, 4, "17:00", "23:00")}
        << DayFigures{{jan(12), "work=14:00 diff=6:00 inters=M [SLC 06:00]"}}
        << "work=14:00 fund=48:00 diff=-34:00 holidays=0:00 sat=0:00 sun=0:00 night=1:00"
        << "SLC=6:00"
        << "work=14:00 holidaysWorked=0:00 freeDay_6=0:00 freeDay_7=0:00 night=1:00 Služobná cesta=06:00"
        << "worked=14:00 vacation=00:00 overtime=00:00"
        // The print without overtime keeps the day to its fund.
        << "work=8:00 holidaysWorked=0:00 freeDay_6=0:00 freeDay_7=0:00 night=1:00 Služobná cesta=06:00"
        << "";

    // 14. The night group books a shift past midnight whole on the next day ("worked" 1, and
    // "wtnd" alike): Saturday 23 January 22:00 to Sunday 06:00 is Sunday's 7:30, while the
    // Saturday and Sunday hours are those on each day: 2:00 on Saturday, 5:30 on Sunday (the
    // break 04:00-04:30 lies there). The break is no night work either: 7:30 of night, counted
    // on the Saturday the shift began.
    for (const char *rule : {"worked", "wtnd"})
        QTest::newRow(qPrintable(QStringLiteral("14 night booked on the next day by %1").arg(QLatin1String(rule))))
            << quint32(NightWorker) << jan(1) << jan(29)
            << Steps{groupSetting(2, rule, 1), in(NightWorker, 23, "22:00"), out(NightWorker, 24, "06:00")}
            << DayFigures{{jan(23), "work=0:00 diff=0:00 inters="}, {jan(24), "work=7:30 diff=7:30 inters="}}
            << "work=7:30 fund=142:30 diff=-135:00 holidays=0:00 sat=2:00 sun=5:30 night=7:30"
            << ""
            << "work=7:30 holidaysWorked=0:00 freeDay_6=2:00 freeDay_7=5:30 night=7:30"
            << "worked=07:30 vacation=00:00 overtime=00:00"
            << ""
            << "";

    // 15. A split day: on Thursday 14 January 07:00-11:00 and 17:00-21:00, the slices outside the
    // shift accepted as work in the day dialog. Neither part reaches the six hours after which the
    // break is deducted, and the six hours between them are longer than the break: 8:00 worked,
    // no break.
    QTest::newRow("15 split day without a break")
        << quint32(DayWorker) << jan(1) << jan(14)
        << Steps{in(DayWorker, 14, "07:00"), out(DayWorker, 14, "11:00"), in(DayWorker, 14, "17:00"),
                 out(DayWorker, 14, "21:00"), accept(DayWorker, 14, "07:00"), accept(DayWorker, 14, "17:00")}
        << DayFigures{{jan(14), "work=8:00 diff=0:00 inters=M"}}
        // Eight working days to the 14th at 8:00, one worked.
        << "work=8:00 fund=64:00 diff=-56:00 holidays=0:00 sat=0:00 sun=0:00 night=0:00"
        << ""
        << "work=8:00 holidaysWorked=0:00 freeDay_6=0:00 freeDay_7=0:00 night=0:00"
        << "worked=08:00 vacation=00:00 overtime=00:00"
        << ""
        << "";

    // 16. The same split day with the person gone privately ("Súkromne") between the parts: a
    // private absence is no work, so the six hours away are the break as well: 8:00 worked. (The
    // absence is recorded to the planned end, the half hour after it not accepted.)
    QTest::newRow("16 split day by a private absence")
        << quint32(DayWorker) << jan(1) << jan(14)
        << Steps{in(DayWorker, 14, "07:00"), out(DayWorker, 14, "11:00", 6), in(DayWorker, 14, "17:00"),
                 out(DayWorker, 14, "21:00"), accept(DayWorker, 14, "07:00"), accept(DayWorker, 14, "17:00")}
        << DayFigures{{jan(14), "work=8:00 diff=0:00 inters=M [SU 05:30] [! 00:30]"}}
        << "work=8:00 fund=64:00 diff=-56:00 holidays=0:00 sat=0:00 sun=0:00 night=0:00"
        << "SU=5:30"
        << "work=8:00 holidaysWorked=0:00 freeDay_6=0:00 freeDay_7=0:00 night=0:00 Súkromne=05:30 neuznané=00:30"
        << "worked=08:00 vacation=00:00 overtime=00:00"
        // The print under the report limits leaves out the time not accepted.
        << "work=8:00 holidaysWorked=0:00 freeDay_6=0:00 freeDay_7=0:00 night=0:00 Súkromne=05:30"
        << "";
    // 18. A doctor's visit between two parts is no work either: on Thursday 08:00-12:00 at work,
    // 12:00-13:00 at the doctor's, 13:00-16:30 at work. Neither part reaches six hours: 7:30
    // worked, no break, and the visit's hour counts to the fund.
    QTest::newRow("18 doctor's visit between two parts")
        << quint32(DayWorker) << jan(1) << jan(14)
        << Steps{in(DayWorker, 14, "08:00"), out(DayWorker, 14, "12:00", 8), in(DayWorker, 14, "13:00"),
                 out(DayWorker, 14, "16:30")}
        << DayFigures{{jan(14), "work=7:30 diff=0:30 inters=[L 01:00]"}}
        << "work=7:30 fund=64:00 diff=-55:30 holidays=0:00 sat=0:00 sun=0:00 night=0:00"
        << "L=1:00"
        << "work=7:30 holidaysWorked=0:00 freeDay_6=0:00 freeDay_7=0:00 night=0:00 Lekár=01:00"
        << "worked=07:30 vacation=00:00 overtime=00:00"
        // The print without overtime keeps the day to its fund (the visit's hour in it).
        << "work=7:00 holidaysWorked=0:00 freeDay_6=0:00 freeDay_7=0:00 night=0:00 Lekár=01:00"
        << "";
    // 17. A private absence shorter than the break keeps the work one stretch: on Thursday
    // 08:00-11:00 and 11:20-16:30, 8:10 at work, the break deducted, 7:40.
    QTest::newRow("17 short private absence keeps the break")
        << quint32(DayWorker) << jan(1) << jan(14)
        << Steps{in(DayWorker, 14, "08:00"), out(DayWorker, 14, "11:00", 6), in(DayWorker, 14, "11:20"),
                 out(DayWorker, 14, "16:30")}
        << DayFigures{{jan(14), "work=7:40 diff=-0:20 inters=[SU 00:20]"}}
        << "work=7:40 fund=64:00 diff=-56:20 holidays=0:00 sat=0:00 sun=0:00 night=0:00"
        << "SU=0:20"
        << "work=7:40 holidaysWorked=0:00 freeDay_6=0:00 freeDay_7=0:00 night=0:00 Súkromne=00:20"
        << "worked=07:40 vacation=00:00 overtime=00:00"
        << ""
        << "";
}

// Passages corrected, a request approved and overtime accepted in the day dialog.
void correctionRows()
{
    // 6. Passages corrected in the day dialog and a vacation by an approved request: on Tuesday
    // 12 January an arrival typed as 07:50 is changed to 08:00 and a departure at 12:00 added by
    // mistake is deleted; 25-26 January are a vacation asked for and approved.
    QTest::newRow("6 corrected passages and an approved request")
        << quint32(DayWorker) << jan(1) << jan(29)
        << Steps{in(DayWorker, 12, "07:50"), out(DayWorker, 12, "12:00"), out(DayWorker, 12, "16:30"),
                 change(DayWorker, 12, "07:50", "08:00"), remove(DayWorker, 12, "12:00"), request(DayWorker, 3, 25, 26)}
        << DayFigures{{jan(12), "work=8:00 diff=0:00 inters="}, {jan(25), "work=0:00 diff=0:00 inters=M [D 08:00]"},
                      {jan(26), "work=0:00 diff=0:00 inters=M [D 08:00]"}}
        // 19 working days to the 29th at 8:00: one worked, two of vacation, 16 not worked.
        << "work=8:00 fund=152:00 diff=-128:00 holidays=0:00 sat=0:00 sun=0:00 night=0:00"
        << "D=16:00"
        << "work=8:00 holidaysWorked=0:00 freeDay_6=0:00 freeDay_7=0:00 night=0:00 Dovolenka=16:00"
        << "worked=08:00 vacation=16:00 overtime=00:00"
        << ""
        << "";

    // 7. Overtime accepted in the day dialog: on Wednesday 13 January 08:00-17:30, the hour after
    // the planned end is not accepted until "uznať" makes it work.
    QTest::newRow("7 overtime accepted as work")
        << quint32(DayWorker) << jan(1) << jan(13)
        << Steps{in(DayWorker, 13, "08:00"), out(DayWorker, 13, "17:30"), accept(DayWorker, 13, "16:30")}
        << DayFigures{{jan(13), "work=9:00 diff=1:00 inters=M"}}
        // Seven working days to the 13th at 8:00, one worked with an hour of overtime.
        << "work=9:00 fund=56:00 diff=-47:00 holidays=0:00 sat=0:00 sun=0:00 night=0:00"
        << ""
        << "work=9:00 holidaysWorked=0:00 freeDay_6=0:00 freeDay_7=0:00 night=0:00"
        << "worked=09:00 vacation=00:00 overtime=00:00"
        // The print without overtime keeps the day to its fund.
        << "work=8:00 holidaysWorked=0:00 freeDay_6=0:00 freeDay_7=0:00 night=0:00"
        << "";
}

} // namespace

void TestRecalcPerson::handFigures_data()
{
    QTest::addColumn<quint32>("uid");
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<DayFigures>("days");
    QTest::addColumn<QString>("month");  // work fund diff holidays sat sun night
    QTest::addColumn<QString>("inters"); // the month's interruption records
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("exported"); // the monthly export's worked, vacation, overtime
    // The card as the print without overtime recalculates it, where it differs from the card.
    QTest::addColumn<QString>("limited");
    QTest::addColumn<QString>("february"); // February's month record, where the case reaches it

    nightShiftRows();
    // 2 and 3 (business trips) follow.
    wholeDayAbsenceRows();
    dayDialogRows();
    correctionRows();
}

void TestRecalcPerson::handFigures()
{
    QFETCH(Steps, steps);
    HandCases::checkPersonCase(plugin, steps);
}

// A calculation of the company, then each step with the person's window marks and another.
bool TestRecalcPerson::calculateAfter(QSqlDatabase &db, quint32 uid, const Steps &steps, QString *why)
{
    if (!Recalc::calculate(db, plugin, why))
        return false;
    for (const auto &step : steps) {
        QList<Mark> marks{{uid, quint32(midnight(jan(1)))}};
        if (!step(marks, why) || !Recalc::writeWindowMarks(db, marks) || !Recalc::calculate(db, plugin, why))
            return false;
    }
    return true;
}

// The month sums of the person's January card, as stored or as `preview` recalculates them.
static AttendanceSums januaryCardSums(QSqlDatabase &db, quint32 uid, FakeAtten *preview)
{
    AttenCard c(nullptr);
    c.setDatabase(db);
    AttenCard::Person p;
    p.uid = uid;
    c.load(p, 202701, uint(midnight(jan(1))), uint(midnight(QDate(2027, 2, 1))), preview);
    return c.monthSums;
}

// The holidays not worked, one figure wherever it is shown: the overview (and the card and
// the web, which read the same month record), the card as the print-time preview recalculates
// it, the monthly export's line and the attendance record's column. 1 and 6 January are
// holidays on weekdays.
void TestRecalcPerson::holidaysNotWorkedAgree_data()
{
    QTest::addColumn<quint32>("uid");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("hours"); // by hand
    // At work on the 6th: only the 1st is a holiday not worked.
    QTest::newRow("day worker at work on a holiday")
        << quint32(DayWorker) << Steps{in(DayWorker, 6, "08:00"), out(DayWorker, 6, "16:30")} << "8:00";
    // The night group free on Fridays: the 1st is a day off, the 6th a holiday not worked.
    QTest::newRow("night worker off on a holiday")
        << quint32(NightWorker) << Steps{groupSetting(2, "days", 96 | 16)} << "7:30";
}

void TestRecalcPerson::holidaysNotWorkedAgree()
{
    QFETCH(quint32, uid);
    QFETCH(Steps, steps);
    QFETCH(QString, hours);
    TARVO_TEST_DATABASE(db, QStringLiteral("recalc_person_holidays"));
    GlobalSettings::setDatabase(db);
    QString why;
    QVERIFY2(HandCases::createPersonCompany(db, jan(1), QDate(), &why), qPrintable(why));
    QVERIFY2(calculateAfter(db, uid, steps, &why), qPrintable(why));

    QStringList shown;
    {
        const QVariantMap filter{{QStringLiteral("person"), uid}, {QStringLiteral("month"), QStringLiteral("01 / 2027")}};
        FormDochMesPrehlad form(nullptr, nullptr, nullptr, filter);
        form.init();
        shown << QStringLiteral("overview ") + hm(timeStringToSecs(form.daysModel->item(4, 1)->text()));
    }
    shown << QStringLiteral("card ") + hm(januaryCardSums(db, uid, nullptr).value(QStringLiteral("holidays")));
    FakeAtten preview;
    shown << QStringLiteral("preview ") + hm(januaryCardSums(db, uid, &preview).value(QStringLiteral("holidays")));
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("month.xlsx"));
        QCOMPARE(writeMonthAttenXls(uid, QStringLiteral("0101 - Test"), jan(1), true, file), MonthExportResult::Saved);
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"), QStringLiteral("import sys, openpyxl\n"
                                                      "for r in openpyxl.load_workbook(sys.argv[1]).active.iter_rows(values_only=True):\n"
                                                      "    if len(r) > 7 and isinstance(r[1], str) and r[1].strip() == 'sviatok': print(r[7])"),
                 file});
        QVERIFY(p.waitForFinished(60000));
        const QString line = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        shown << QStringLiteral("export ") + hm(timeStringToSecs(line));
    }
    {
        AttenSheet sheet;
        AttenSheet::Person p;
        p.uid = uid;
        QCOMPARE(sheet.load({p}, uint(midnight(jan(1))), uint(midnight(QDate(2027, 2, 1)))), 1);
        const QVariant s = sheet.pages().value(0).value(0).value(QStringLiteral("int1"));
        shown << QStringLiteral("record ") + hm(qint64(s.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble() * 3600 + 0.5));
    }
    QCOMPARE(shown, (QStringList{"overview " + hours, "card " + hours, "preview " + hours, "export " + hours,
                                 "record " + hours}));
}

// A holiday worked, in a group that credits the weekday holidays to the fund, with the month's
// saldo as worked time less fund (mode 1): the overview's saldo (the month record's), the card's
// and the card the print-time preview recalculates give one figure, the worked holiday counted
// once (as work, not as a holiday credited besides).
void TestRecalcPerson::workedHolidaySaldoAgrees()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("recalc_person_holiday_saldo"));
    GlobalSettings::setDatabase(db);
    QString why;
    QVERIFY2(HandCases::createPersonCompany(db, jan(1), QDate(), &why), qPrintable(why));
    QVERIFY(GlobalSettings::variableSet(QStringLiteral("attendanceMonthSaldoMode"), 1));
    QVERIFY2(calculateAfter(db, DayWorker,
                            {groupSetting(1, "holiday", 1), in(DayWorker, 6, "08:00"), out(DayWorker, 6, "16:30")}, &why),
             qPrintable(why));
    QString overview;
    {
        const QVariantMap filter{{QStringLiteral("person"), DayWorker}, {QStringLiteral("month"), QStringLiteral("01 / 2027")}};
        FormDochMesPrehlad form(nullptr, nullptr, nullptr, filter);
        form.init();
        overview = hm(timeStringToSecs(form.saldoModel->item(0, form.saldoModel->columnCount() - 1)->text()));
    }
    FakeAtten preview;
    QCOMPARE((QStringList{"card " + hm(januaryCardSums(db, DayWorker, nullptr).value(QStringLiteral("saldo"))),
                          "preview " + hm(januaryCardSums(db, DayWorker, &preview).value(QStringLiteral("saldo")))}),
             (QStringList{"card " + overview, "preview " + overview}));
}

// A standby over the month's change, set in the monthly overview on Sunday 31 January, with the
// day worker called in during it: by calendar day in the day list, the card (also as the
// print-time preview recalculates it), the month record (which the web reads too), the overview's
// standby table, a payroll file (whole hours) and the employee statement, on the 31st and 1 February.
void TestRecalcPerson::standbyByCalendarDayAgrees_data()
{
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("calledIn");
    QTest::addColumn<QString>("calledOut");
    QTest::addColumn<QStringList>("shown");
    // 20:00-06:00, called in 23:00-02:00: 4:00 (1:00 worked) on the 31st, 6:00 (2:00) on the 1st.
    QTest::newRow("20:00-06:00") << "20:00" << "6:00" << "23:00" << "02:00"
                                 << QStringList{"01 list [POH = 01:00 / 04:00]", "01 card [POH = 01:00 / 04:00] 1:00 of 4:00",
                                                "01 preview 1:00 of 4:00", "01 month 1:00 of 4:00", "01 overview 01:00 + 03:00 = 04:00",
                                                "01 payroll 1;31012027;POH;4.00", "01 taloma 1,POH,31.01.2027,4.00", "01 klemtaw ZTXTD,     1,POH  ,31,31,  0,  0.5,   4.00,", "01 vema 1,1,1,1,0,61,,,,010127,,,3.00,,,;", "01 sap 1,Day,NPOH,31.01.2027,31.01.2027,3.00", "01 sotrak 1;12027;1;0;POH;4.00;0;0", "01 lumera 1,POH,4.00", "01 spin 1|POH|31.01.2027|31.01.2027|1|1|4.00|0|0|0|0",
                                                "01 optimal 1;;POH;;4.00;;0;;;;2027;01;", "01 ifs 2027-01-31;POH;4.00", "01 nugget 1;12027;1;0;POH;4.00;0;0", "01 datac 1;Name;POH;4.00;;202701;31.01.2027;31.01.2027", "01 kodas 1;POH;4.00;31;31", "01 reroz 1,POH,4.00,31.01.2027", "01 abra 2027|1|1|POH|4.00|31012027|31012027", "01 tessal 2027|1|1|POH|4|31012027|31012027", "01 zudiv \"1\",0,\"2027\",\"Name\",\"POH\",\"Pohotovosť\",4.00,240.00,,,,2027-01-31,2027-01-31,\"1\",\"G\",,,", "01 elall      1POH31.01.202731.01.2027 0.0  4.00", "01 vessla 1;31.01.2027;POH;4:00",
                                                "01 ulvet POH 3",
                                                "01 statement 20:00:00 24:00:00 1",
                                                "02 list [POH = 02:00 / 06:00]", "02 card [POH = 02:00 / 06:00] 2:00 of 6:00",
                                                "02 preview 2:00 of 6:00", "02 month 2:00 of 6:00", "02 overview 02:00 + 04:00 = 06:00",
                                                "02 payroll 1;01022027;POH;6.00", "02 taloma 1,POH,01.02.2027,6.00", "02 klemtaw ZTXTD,     1,POH  ,01,01,  0,  0.8,   6.00,", "02 vema 1,1,1,1,0,60,,,,010227,,,4.00,,,;", "02 sap 1,Day,NPOH,01.02.2027,01.02.2027,4.00", "02 sotrak 1;22027;1;0;POH;6.00;0;0", "02 lumera 1,POH,6.00", "02 spin 1|POH|01.02.2027|01.02.2027|1|1|6.00|0|0|0|0",
                                                "02 optimal 1;;POH;;6.00;;0;;;;2027;02;", "02 ifs 2027-02-01;POH;6.00", "02 nugget 1;22027;1;0;POH;6.00;0;0", "02 datac 1;Name;POH;6.00;;202702;01.02.2027;01.02.2027", "02 kodas 1;POH;6.00;01;01", "02 reroz 1,POH,6.00,01.02.2027", "02 abra 2027|2|1|POH|6.00|01022027|01022027", "02 tessal 2027|2|1|POH|6|01022027|01022027", "02 zudiv \"1\",0,\"2027\",\"Name\",\"POH\",\"Pohotovosť\",6.00,360.00,,,,2027-02-01,2027-02-01,\"1\",\"G\",,,", "02 elall      1POH01.02.202701.02.2027 0.0  6.00", "02 vessla 1;01.02.2027;POH;6:00",
                                                "02 ulvet POH 4",
                                                "02 statement 00:00:00 06:00:00 2"};
    // 22:30-06:30, called in 23:15-00:45: 1:30 (0:45) and 6:30 (0:45). The night's whole 8 hours
    // in the payroll files of whole hours as 1 + 7 (each day floored on its own would give 1 + 6),
    // its 1:30 worked as the statement's whole hour on the 1st.
    QTest::newRow("22:30-06:30") << "22:30" << "6:30" << "23:15" << "00:45"
                                 << QStringList{"01 list [POH = 00:45 / 01:30]", "01 card [POH = 00:45 / 01:30] 0:45 of 1:30",
                                                "01 preview 0:45 of 1:30", "01 month 0:45 of 1:30", "01 overview 00:45 + 00:45 = 01:30",
                                                "01 payroll 1;31012027;POH;1.00", "01 taloma 1,POH,31.01.2027,1.00", "01 klemtaw ZTXTD,     1,POH  ,31,31,  0,  0.1,   1.00,", "01 vema 1,1,1,1,0,61,,,,010127,,,0.75,,,;", "01 sap 1,Day,NPOH,31.01.2027,31.01.2027,0.75", "01 sotrak 1;12027;1;0;POH;1.50;0;0", "01 lumera 1,POH,1.00", "01 spin 1|POH|31.01.2027|31.01.2027|1|1|1.50|0|0|0|0",
                                                "01 optimal 1;;POH;;1.00;;0;;;;2027;01;", "01 ifs 2027-01-31;POH;1.00", "01 nugget 1;12027;1;0;POH;1.00;0;0", "01 datac 1;Name;POH;1.00;;202701;31.01.2027;31.01.2027", "01 kodas 1;POH;1.00;31;31", "01 reroz 1,POH,1.00,31.01.2027", "01 abra 2027|1|1|POH|1.00|31012027|31012027", "01 tessal 2027|1|1|POH|1|31012027|31012027", "01 zudiv \"1\",0,\"2027\",\"Name\",\"POH\",\"Pohotovosť\",1.00,60.00,,,,2027-01-31,2027-01-31,\"1\",\"G\",,,", "01 elall      1POH31.01.202731.01.2027 0.0  1.00", "01 vessla 1;31.01.2027;POH;1:00",
                                                "01 ulvet POH 0.75",
                                                "01 statement 22:30:00 24:00:00 0",
                                                "02 list [POH = 00:45 / 06:30]", "02 card [POH = 00:45 / 06:30] 0:45 of 6:30",
                                                "02 preview 0:45 of 6:30", "02 month 0:45 of 6:30", "02 overview 00:45 + 05:45 = 06:30",
                                                "02 payroll 1;01022027;POH;7.00", "02 taloma 1,POH,01.02.2027,7.00", "02 klemtaw ZTXTD,     1,POH  ,01,01,  0,  0.9,   7.00,", "02 vema 1,1,1,1,0,60,,,,010227,,,5.75,,,;", "02 sap 1,Day,NPOH,01.02.2027,01.02.2027,5.75", "02 sotrak 1;22027;1;0;POH;6.50;0;0", "02 lumera 1,POH,7.00", "02 spin 1|POH|01.02.2027|01.02.2027|1|1|6.50|0|0|0|0",
                                                "02 optimal 1;;POH;;7.00;;0;;;;2027;02;", "02 ifs 2027-02-01;POH;7.00", "02 nugget 1;22027;1;0;POH;7.00;0;0", "02 datac 1;Name;POH;7.00;;202702;01.02.2027;01.02.2027", "02 kodas 1;POH;7.00;01;01", "02 reroz 1,POH,7.00,01.02.2027", "02 abra 2027|2|1|POH|7.00|01022027|01022027", "02 tessal 2027|2|1|POH|7|01022027|01022027", "02 zudiv \"1\",0,\"2027\",\"Name\",\"POH\",\"Pohotovosť\",7.00,420.00,,,,2027-02-01,2027-02-01,\"1\",\"G\",,,", "02 elall      1POH01.02.202701.02.2027 0.0  7.00", "02 vessla 1;01.02.2027;POH;7:00",
                                                "02 ulvet POH 5.75",
                                                "02 statement 00:00:00 06:30:00 1"};
}

void TestRecalcPerson::standbyByCalendarDayAgrees()
{
    QFETCH(QString, begin);
    QFETCH(QString, end);
    QFETCH(QString, calledIn);
    QFETCH(QString, calledOut);
    QFETCH(QStringList, shown);
    TARVO_TEST_DATABASE(db, QStringLiteral("recalc_person_standby"));
    GlobalSettings::setDatabase(db);
    QString why;
    QVERIFY2(HandCases::createPersonCompany(db, jan(1), QDate(), &why), qPrintable(why));
    QVERIFY(exec(db, QStringLiteral("REPLACE INTO vars (name, value) VALUES ('GUI.showReadiness', '1')")));
    QVERIFY2(Recalc::calculate(db, plugin, &why), qPrintable(why));
    const auto overview = [](int month) {
        const QVariantMap filter{{QStringLiteral("person"), quint32(DayWorker)},
                                 {QStringLiteral("month"), QStringLiteral("%1 / 2027").arg(month, 2, 10, QLatin1Char('0'))}};
        auto form = std::make_unique<FormDochMesPrehlad>(nullptr, nullptr, nullptr, filter);
        form->init();
        return form;
    };
    {
        auto form = overview(1);
        QList<Mark> marks;
        QObject::connect(form.get(), &FormDochMesPrehlad::sigCalculateFrom, form.get(),
                         [&marks](uint uid, uint day, bool) { marks << Mark{uid, day}; });
        form->execDialog = [&](QDialog *d) {
            auto *dialog = qobject_cast<DialogReadiness *>(d);
            dialog->on_editBegin_textEdited(begin);
            dialog->on_editBegin_editingFinished();
            dialog->on_editEnd_textEdited(end);
            dialog->form()->butOK->click();
            return d->result();
        };
        auto *view = form->findChild<QTableView *>(QStringLiteral("tableDoch"));
        const QModelIndex last = form->attenModel->index(30, 0);
        view->selectionModel()->select(last, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        form->selectAttenRow(last);
        RecordingUiServices ui;
        ui.buttonAnswers << QMessageBox::Yes;
        form->readinessAdd();
        QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(*) FROM atten WHERE uid = 1 AND readBegin = ? AND readEnd = ? "
                                           "AND `date` = ?"),
                        {QTime(0, 0).secsTo(QTime::fromString(begin, QStringLiteral("H:mm"))),
                         QTime(0, 0).secsTo(QTime::fromString(end, QStringLiteral("H:mm"))), midnight(jan(31))}),
                 qint64(1));
        QVERIFY(!marks.isEmpty());
        QVERIFY(Recalc::writeWindowMarks(db, marks));
        QVERIFY2(Recalc::calculate(db, plugin, &why), qPrintable(why));
    }
    const QByteArray inAt = calledIn.toLatin1(), outAt = calledOut.toLatin1();
    // Monday 1 February is worked as planned: once it lies in the past, a working day without
    // presence is left open (not valid), and the payroll files that take only valid days skip it.
    const QDate monday(2027, 2, 1);
    for (const Step &step : {in(DayWorker, 31, inAt.constData()), outFeb(DayWorker, 1, outAt.constData()),
                             passage(DayWorker, monday, "08:00", 1, 1), passage(DayWorker, monday, "16:30", 1, 0)}) {
        QList<Mark> marks;
        QVERIFY2(step(marks, &why), qPrintable(why));
        QVERIFY(Recalc::writeWindowMarks(db, marks));
        QVERIFY2(Recalc::calculate(db, plugin, &why), qPrintable(why));
    }

    QStringList figures;
    for (const auto &[month, dom] : {std::pair{1, 31}, std::pair{2, 1}}) {
        const QDate first(2027, month, 1);
        const uint from = uint(midnight(first)), to = uint(midnight(first.addMonths(1)));
        const QString head = first.toString(QStringLiteral("MM "));
        AttendanceSqlModel list;
        list.uid = DayWorker;
        list.dateFrom = int(from);
        list.dateTo = int(to);
        list.refresh();
        figures << head + QStringLiteral("list ") + list.data(list.index(dom - 1, AttendanceSqlModel::ColInters)).toString();
        AttenCard card(nullptr);
        card.setDatabase(db);
        AttenCard::Person person;
        person.uid = DayWorker;
        QVERIFY(card.load(person, uint(2027 * 100 + month), from, to, nullptr) >= 0);
        figures << head + QStringLiteral("card %1 %2 of %3")
                            .arg(card.dayLists.value(0).value(dom - 1).value(QStringLiteral("inters")).toString(),
                                 hm(card.monthSums.value(QStringLiteral("wore"))),
                                 hm(card.monthSums.value(QStringLiteral("readiness"))));
        FakeAtten preview;
        AttenCard printed(nullptr);
        printed.setDatabase(db);
        QVERIFY(printed.load(person, uint(2027 * 100 + month), from, to, &preview) >= 0);
        figures << head + QStringLiteral("preview %1 of %2")
                            .arg(hm(printed.monthSums.value(QStringLiteral("wore"))),
                                 hm(printed.monthSums.value(QStringLiteral("readiness"))));
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT readWorked, readiness FROM atten_month WHERE uid = ? AND month = ?"));
        q.addBindValue(quint32(DayWorker));
        q.addBindValue(2027 * 100 + month);
        QVERIFY(q.exec() && q.next());
        figures << head + QStringLiteral("month %1 of %2").arg(hm(q.value(0).toLongLong()), hm(q.value(1).toLongLong()));
        auto form = overview(month);
        figures << head + QStringLiteral("overview %1 + %2 = %3")
                            .arg(form->readinessModel->item(0, 1)->text(), form->readinessModel->item(1, 1)->text(),
                                 form->readinessModel->item(2, 1)->text());
        // A payroll file's standby lines and the employee statement's row of the day.
        DeprecatedPamExportsExec x;
        x.beginD = int(from);
        x.endD = int(to);
        x.uid2pidMap.insert(DayWorker, QStringLiteral("1"));
        x.itemCodes.insert(QStringLiteral("exportPam.HOUR.QtwIpse.8"), QStringLiteral("POH"));
        x.getHourIpseCode(8, int(DayWorker));
        figures << head + QStringLiteral("payroll ") + x.exportList.join(QLatin1Char(' '));
        // The payroll writers that read the standby's worked part or days of their own.
        DeprecatedPamExportsExec w;
        w.beginD = int(from);
        w.endD = int(to);
        w.periodDate = first;
        w.periodMonth = month;
        w.periodYear = QStringLiteral("2027");
        w.uid2pidMap.insert(DayWorker, QStringLiteral("1"));
        w.dayFunds.insert(dom, 24.0);
        for (const auto &[key, code] : {std::pair{"Taloma.QtwIpse.8", "POH"}, {"Klemtaw.QtwIpse.8", "POH"}, {"Ulvet.QtwIpse.4", "POH"},
                                        {"Vema.QtwIpse.5", "1,60,"}, {"Vema.QtwIpse.6", "1,61,"}, {"Sap.QtwIpse.6", "NPOH"},
                                        {"Sotrak.QtwIpse.8", "POH"}, {"Lumera.QtwIpse.8", "POH"}, {"Spin.QtwIpse.8", "POH"},
                                        {"Optimal.QtwIpse.9", "POH"}, {"Ifs.QtwIpse.9", "POH"}, {"Nugget.QtwIpse.7", "POH"},
                                        {"Datac.QtwIpse.7", "POH"}, {"Kodas.QtwIpse.8", "POH"}, {"Reroz.QtwIpse.8", "POH"},
                                        {"Abra.QtwIpse.8", "POH"}, {"Tessal.QtwIpse.8", "POH"}, {"Zudiv.QtwIpse.8", "POH"},
                                        {"Elall.QtwIpse.8", "POH"}, {"Vessla.QtwIpse.8", "POH"}})
            w.itemCodes.insert(QStringLiteral("exportPam.") + QLatin1String(key), QLatin1String(code));
        const auto lines = [&](const char *name, const std::function<void()> &call) {
            w.exportList.clear();
            call();
            figures << head + QLatin1String(name) + QLatin1Char(' ') + w.exportList.join(QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char('|'));
        };
        lines("taloma", [&] { w.getTalomaIpseCode(8, int(DayWorker)); });
        lines("klemtaw", [&] { w.getKlemtawIpseCode(8, int(DayWorker), QString(), false); });
        lines("vema", [&] {
            w.getVemaIpseCode(5, int(DayWorker), 1, QStringLiteral("1"));
            w.getVemaIpseCode(6, int(DayWorker), 1, QStringLiteral("1"));
        });
        lines("sap", [&] { w.getSapIpseCode(6, int(DayWorker), QStringLiteral("1"), QStringLiteral("Day")); });
        lines("sotrak", [&] { w.getSotrakIpseCode(8, int(DayWorker), QStringLiteral("1"), 0); });
        lines("lumera", [&] { w.getLumeraIpseCode(8, int(DayWorker), QStringLiteral("1"), first, 0); });
        lines("spin", [&] { w.getSpinIpseCode(8, int(DayWorker), QStringLiteral("1")); });
        lines("optimal", [&] { w.getOptimalIpseCode(9, int(DayWorker), 1, QStringLiteral("exportPam.Optimal.")); });
        lines("ifs", [&] { w.getIfsIpseCode(9, int(DayWorker)); });
        lines("nugget", [&] { w.getNuggetIpseCode(7, int(DayWorker), QStringLiteral("1")); });
        lines("datac", [&] { w.getDatacIpseCode(7, int(DayWorker), QStringLiteral("1"), QStringLiteral("Name")); });
        lines("kodas", [&] { w.getKodasIpseCode(8, int(DayWorker)); });
        lines("reroz", [&] { w.getRerozIpseCode(8, int(DayWorker)); });
        lines("abra", [&] { w.getAbraIpseCode(8, int(DayWorker)); });
        lines("tessal", [&] { w.getTessalIpseCode(8, int(DayWorker)); });
        lines("zudiv", [&] {
            w.getZudivIpseCode(8, int(DayWorker), 1, QStringLiteral("Name"), QStringLiteral("2027"), QStringLiteral("1"), QStringLiteral("G"));
        });
        lines("elall", [&] { w.getElallIpseCode(8, int(DayWorker)); });
        lines("vessla", [&] { w.getVesslaIpseCode(8, int(DayWorker)); });
        QVariantMap ulvet;
        w.getUlvetIpseCode(4, int(DayWorker), ulvet);
        figures << head + QStringLiteral("ulvet ") + ulvet.value(QStringLiteral("d%1").arg(dom)).toString();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("statement.xlsx"));
        QVERIFY(EmployeeStatement::write(file, {DayWorker}, from, to, true));
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"), QStringLiteral("import sys, openpyxl\n"
                                                      "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                                                      "print(' '.join(str(ws.cell(row=int(sys.argv[2]), column=c).value) for c in (10, 11, 12)))"),
                 file, QString::number(dom + 7)});
        QVERIFY(p.waitForFinished(60000));
        figures << head + QStringLiteral("statement ") + QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    QCOMPARE(figures, shown);
}

QStringList HandCases::personFigures(QSqlDatabase db, bool manualMark)
{
    QFETCH(quint32, uid);
    QFETCH(DayFigures, days);
    QFETCH(QString, month);
    QFETCH(QString, february);
    QStringList wrong;
    // The mark of the days that hold a record entered by hand, left out where asked.
    static const QRegularExpression manual(QStringLiteral("inters=M( |$)"));
    const auto shown = [&](QString text) { return manualMark ? text : text.replace(manual, QStringLiteral("inters=")); };
    for (const auto &[day, text] : qAsConst(days)) {
        const QString got = shown(dayText(db, uid, day));
        if (got != shown(text))
            wrong << QStringLiteral("%1: %2, by hand %3").arg(day.toString(Qt::ISODate), got, text);
    }
    const QString got = monthText(db, uid);
    if (got != month)
        wrong << QStringLiteral("month: %1, by hand %2").arg(got, month);
    const QString gotFebruary = february.isEmpty() ? february : monthText(db, uid, 202702);
    if (gotFebruary != february)
        wrong << QStringLiteral("February: %1, by hand %2").arg(gotFebruary, february);
    return wrong + NightCheck::faults(db);
}

void HandCases::checkPersonCase(IKalvetPlugin *plugin, const Steps &steps, bool manualMark)
{
    QFETCH(quint32, uid);
    QFETCH(QDate, begin);
    QFETCH(QDate, end);
    QFETCH(QString, inters);
    QFETCH(QString, card);
    QFETCH(QString, exported);
    QFETCH(QString, limited);

    const QString name = QStringLiteral("recalc_person_%1").arg(QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), 0, 0));
    TARVO_TEST_DATABASE(db, name);
    QSqlDatabase full = TestDb::create(name + QStringLiteral("_full"), name + QStringLiteral("_full"));
    QVERIFY2(full.isOpen(), qPrintable(TestDb::lastError()));
    GlobalSettings::setDatabase(db);
    QString why;
    QVERIFY2(createPersonCompany(db, begin, end, &why), qPrintable(why));
    QVERIFY2(SchemaSetup::createCurrent(full, &why), qPrintable(why));
    QVERIFY2(Recalc::calculate(db, plugin, &why), qPrintable(why));

    // Each entry is followed by the recalculation its screen asks for, as the main window runs it.
    for (int i = 0; i < steps.size(); ++i) {
        QList<Mark> marks;
        QVERIFY2(steps.at(i)(marks, &why), qPrintable(QStringLiteral("step %1: %2").arg(i + 1).arg(why)));
        QVERIFY(Recalc::writeWindowMarks(db, marks));
        QVERIFY2(Recalc::calculate(db, plugin, &why), qPrintable(why));
    }

    const QStringList wrong = personFigures(db, manualMark);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    QCOMPARE(intersText(db, uid), inters);
    QCOMPARE(cardText(db, uid), card);
    FakeAtten preview;
    QVERIFY(preview.hasCalculator());
    QCOMPARE(cardText(db, uid, &preview), limited.isEmpty() ? card : limited);
    QCOMPARE(exportText(uid), exported);

    QVERIFY2(Recalc::calculateFromScratch(db, full, plugin, &why), qPrintable(why));
    const QString diff = Recalc::differences(Recalc::results(db), Recalc::results(full));
    if (!diff.isEmpty())
        qInfo().noquote() << diff;  // whole: a failure's message is cut short
    QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("the recalculation differs from one from scratch:\n") + diff));
}

#ifndef RECALC_CASES_ONLY
QTEST_MAIN(TestRecalcPerson)
#endif
#include "tst_recalc_person.moc"
