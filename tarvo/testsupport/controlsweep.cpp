#include "controlsweep.h"

#include "currentadmin.h"
#include "formdashboard.h"
#include "formoptions.h"
#include "screenhost.h"
#include "screenregistry.h"
#include "screens.h"
#include "tarvowindow.h"
#include "testdatabase.h"
#include "deferredwork.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QRadioButton>
#include <QTableView>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace ControlSweep {

namespace {

Sweep *g_sweep = nullptr;
QtMessageHandler g_previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (g_sweep && (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg))
        g_sweep->logLine(int(type), text);
    if (g_previous)
        g_previous(type, context, text);
}

using WindowTest::deferredWorkDone;

// Openers that open a dialog only in some states (a filter menu, rows of several days, the route's own page).
const QRegularExpression kNotAlwaysOpener(QStringLiteral("Multi|Filter|PamSettings$"));
// Buttons that move the selected rows of a pair of lists: butAdd<X> / butDel<X>, the lists
// tableFree<X…> / tableUsed<X…>.
const QRegularExpression kMover(QStringLiteral("^but(Add|Del)([A-Z][A-Za-z]*)?$"));

bool internalView(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QCalendarWidget *>(p))
            return true;
    return w->objectName().startsWith(QLatin1String("qt_")) || w->inherits("QComboBoxListView") || w->inherits("QHeaderView");
}

} // namespace

QString describe(const QWidget *w, const QWidget *root)
{
    QStringList path;
    for (const QWidget *p = w; p && p != root; p = p->isWindow() ? nullptr : p->parentWidget()) {
        // Only named widgets and the class of the first unnamed one.
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            path.prepend(p->objectName());
        else if (p == w)
            path.prepend(QString::fromLatin1(p->metaObject()->className()));
    }
    return path.join(QLatin1Char('/'));
}

// ---------------------------------------------------------------------------------------------

SweepUi::SweepUi(const QString &folder) : m_folder(folder) {}

QMessageBox::StandardButton SweepUi::message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                             const QString &text, QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    RecordingUiServices::message(parent, icon, title, text, buttons, defaultButton);
    const bool yes = buttons & (QMessageBox::Yes | QMessageBox::Ok | QMessageBox::Save | QMessageBox::YesToAll);
    const bool no = buttons & (QMessageBox::No | QMessageBox::Discard | QMessageBox::NoToAll);
    const bool cancel = buttons & (QMessageBox::Cancel | QMessageBox::Abort | QMessageBox::Close);
    if (int(yes) + int(no) + int(cancel) < 2) {
        if (defaultButton != QMessageBox::NoButton)
            return defaultButton;
        for (int b = QMessageBox::FirstButton; b <= QMessageBox::LastButton; b <<= 1)
            if (buttons & b)
                return QMessageBox::StandardButton(b);
        return QMessageBox::NoButton;
    }
    ++questions;
    offeredNo = offeredNo || no;
    offeredCancel = offeredCancel || cancel;
    const auto first = [buttons](std::initializer_list<QMessageBox::StandardButton> list) {
        for (QMessageBox::StandardButton b : list)
            if (buttons & b)
                return b;
        return QMessageBox::NoButton;
    };
    QMessageBox::StandardButton pick = QMessageBox::NoButton;
    switch (answer) {
    case Answer::Yes: pick = first({QMessageBox::Yes, QMessageBox::Ok, QMessageBox::Save, QMessageBox::YesToAll}); break;
    case Answer::No: pick = first({QMessageBox::No, QMessageBox::Discard, QMessageBox::NoToAll}); break;
    case Answer::Cancel: pick = first({QMessageBox::Cancel, QMessageBox::Abort, QMessageBox::Close}); break;
    }
    if (pick == QMessageBox::NoButton)
        pick = first({QMessageBox::Cancel, QMessageBox::No, QMessageBox::Close, QMessageBox::Ok, QMessageBox::Yes});
    return pick;
}

QString SweepUi::getText(QWidget *parent, const QString &title, const QString &label, const QString &text)
{
    RecordingUiServices::getText(parent, title, label, text);
    if (answer == Answer::Cancel)
        return QString();
    return text.isEmpty() ? QStringLiteral("Skúška 7") : text;
}

QString SweepUi::pathFor(const QString &filter, bool create)
{
    static const QRegularExpression ext(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch m = ext.match(filter);
    const QString suffix = m.hasMatch() ? m.captured(1) : QStringLiteral("txt");
    const QString path = QDir(m_folder).filePath(QStringLiteral("file%1.%2").arg(++m_files).arg(suffix));
    if (create) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.close();
    }
    return path;
}

QString SweepUi::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    RecordingUiServices::getOpenFileName(parent, caption, dir, filter);
    ++fileDialogs;
    if (answer == Answer::Cancel)
        return QString();
    ++openedFiles;
    return pathFor(filter, true);
}

QString SweepUi::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    RecordingUiServices::getSaveFileName(parent, caption, dir, filter);
    ++fileDialogs;
    return answer == Answer::Cancel ? QString() : pathFor(filter, false);
}

QString SweepUi::getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    RecordingUiServices::getExistingDirectory(parent, caption, dir);
    ++fileDialogs;
    if (answer == Answer::Cancel)
        return QString();
    const QString path = QDir(m_folder).filePath(QStringLiteral("folder%1").arg(++m_files));
    QDir().mkpath(path);
    return path;
}

// ---------------------------------------------------------------------------------------------

struct Sweep::Page
{
    QString container; // a tab widget, a stack or a page list by path; empty: the screen as it opens
    int index = -1;
    QString name;
};

struct Sweep::Control
{
    enum Kind { Button, MenuEntry, ContextEntry, DoubleClick } kind = Button;
    QString path; // the button, the menu's button or the view
    QString text; // a menu entry's text
    QString key() const { return QStringLiteral("%1|%2|%3").arg(int(kind)).arg(path, text); }
    QString label() const
    {
        switch (kind) {
        case MenuEntry: return path + QStringLiteral(" menu \"") + text + QLatin1Char('"');
        case ContextEntry: return path + QStringLiteral(" context menu \"") + text + QLatin1Char('"');
        case DoubleClick: return path + QStringLiteral(" double click");
        default: return path;
        }
    }
    bool opener = false;
};

namespace {

class Watch : public QObject
{
public:
    explicit Watch(Sweep *s) : sweep(s) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Show)
            return false;
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || !w->isWindow())
            return false;
        if (qobject_cast<QMenu *>(w))
            sweep->menuShown(w);
        else if (auto *d = qobject_cast<QDialog *>(w))
            sweep->dialogShown(d);
        else if (w->windowType() == Qt::Window && !w->inherits("TarvoWindow"))
            sweep->windowShown(w);
        return false;
    }
    Sweep *sweep;
};

const char *const kLanguages[] = {"sk", "en", "de"};

} // namespace

Sweep::Sweep(const QString &language) : m_language(language)
{
    Q_UNUSED(kLanguages)
}

Sweep::~Sweep()
{
    if (g_sweep == this) {
        qInstallMessageHandler(g_previous);
        g_sweep = nullptr;
    }
    if (m_watch)
        qApp->removeEventFilter(m_watch.get());
    m_window.reset();
    if (!m_template.isEmpty()) {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("sweep")));
        q.exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(m_template));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("sweep"));
}

QSqlDatabase Sweep::database() const
{
    return m_window->database();
}

bool Sweep::setUp(const QVariantMap &ini, QString *error)
{
    const auto fail = [error](const QString &why) {
        *error = why;
        return false;
    };
    if (!m_dir.isValid())
        return fail(QStringLiteral("no temporary folder"));
    WindowTest::useDataDirectory(m_dir.path());
    QDir().mkpath(m_dir.filePath(QStringLiteral("files")));
    m_ui = std::make_unique<SweepUi>(m_dir.filePath(QStringLiteral("files")));
    const QString name = QStringLiteral("controls");
    QSqlDatabase db = TestDb::create(name);
    if (!db.isOpen())
        return fail(QStringLiteral("no test database: ") + TestDb::lastError());
    m_db = TestDb::databaseName(name);
    QVariantMap keys = ini;
    keys.insert(QStringLiteral("global/language"), m_language.toUpper());
    if (!WindowTest::writeIni(m_dir.path(), m_db, keys))
        return fail(QStringLiteral("tarvo.ini not written"));
    registerScreens();
    m_window = std::make_unique<TarvoWindow>(m_language);
    WindowTest::prepare(m_window.get());
    m_window->execDialog = [](QDialog *d) { return d->exec(); };
    if (!WindowTest::start(m_window.get()))
        return fail(QStringLiteral("the window did not start"));
    m_window->resize(1280, 800);
    curAdmin.status = 2;
    curAdmin.perms = 0xffff;
    // No calculation runs behind the triggers: what they write is theirs.
    m_window->pauseAutoCalc(true);
    if (!QTest::qWaitFor([this] { return !m_window->kalvetActive(); }, 60000))
        return fail(QStringLiteral("the calculation did not end"));

    QSqlDatabase wdb = m_window->database();
    if (!seed(wdb, error))
        return false;

    // The template every trigger starts from.
    m_template = m_db + QStringLiteral("_tpl");
    // A connection of its own for the copies (the rows of id 0 copied as they are).
    QSqlDatabase own = TestDb::open(m_db, QStringLiteral("sweep"));
    if (!own.isOpen())
        return fail(QStringLiteral("no second connection: ") + TestDb::lastError());
    QSqlQuery q(own);
    q.exec(QStringLiteral("SET SESSION sql_mode = CONCAT(@@sql_mode, ',NO_AUTO_VALUE_ON_ZERO')"));
    if (!q.exec(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = DATABASE() "
                               "AND table_type = 'BASE TABLE' ORDER BY table_name")))
        return fail(q.lastError().text());
    while (q.next())
        m_tables << q.value(0).toString();
    if (!q.exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(m_template))
        || !q.exec(QStringLiteral("CREATE DATABASE `%1`").arg(m_template)))
        return fail(q.lastError().text());
    for (const QString &t : qAsConst(m_tables)) {
        if (!q.exec(QStringLiteral("CREATE TABLE `%1`.`%2` LIKE `%2`").arg(m_template, t))
            || !q.exec(QStringLiteral("INSERT INTO `%1`.`%2` SELECT * FROM `%2`").arg(m_template, t)))
            return fail(t + QStringLiteral(": ") + q.lastError().text());
    }
    m_templateSum = checksum();

    g_sweep = this;
    g_previous = qInstallMessageHandler(handler);
    m_watch = std::make_unique<Watch>(this);
    qApp->installEventFilter(m_watch.get());
    return true;
}

// ---------------------------------------------------------------------------------------------
// The company.

bool Sweep::seed(QSqlDatabase &db, QString *error)
{
    const QDate today = QDate::currentDate();
    const QDate lastMonth = QDate(today.year(), today.month(), 1).addMonths(-1);
    const auto midnight = [](const QDate &d) { return QDateTime(d, QTime(0, 0)).toSecsSinceEpoch(); };
    const qint64 since = midnight(QDate(2020, 1, 1));
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QStringList sql = {
        // Three groups with their shifts, five people, a groups plan.
        "INSERT INTO `groups` (gid, name, flexi, type, shifts, days, holiday) VALUES (1, 'Kancelária', 0, 0, 1, 96, 1), "
        "(2, 'Sklad', 1, 0, 1, 96, 1), (3, 'Nočná', 0, 0, 1, 96, 0)",
        "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, break_len, break_auto) "
        "VALUES (1, 1, 0, 28800, 25200, 55800, 25200, 55800, 1800, 21600), (2, 1, 0, 28800, 21600, 64800, 25200, 55800, 1800, 21600), "
        "(3, 1, 0, 28800, 75600, 113400, 79200, 109800, 1800, 21600)",
        QStringLiteral("INSERT INTO people (uid, pid, name, surname, gid, begin, status) VALUES "
                       "(1, 1, 'Ada', 'Nová', 1, %1, 1), (2, 2, 'Boris', 'Malý', 1, %1, 1), (3, 3, 'Cyril', 'Veľký', 2, %1, 1), "
                       "(4, 4, 'Dana', 'Krátka', 2, %1, 1), (5, 5, 'Emil', 'Nočný', 3, %1, 1)").arg(since),
        QStringLiteral("INSERT INTO groups_plan (gid, uid, since) VALUES (2, 1, %1), (3, 4, %1)")
            .arg(today.addMonths(1).toString(QStringLiteral("yyyyMM"))),
        // Branches with people, sections, attributes; catering suppliers for them.
        "INSERT INTO branches (bid, name, address, note) VALUES (1, 'Sever', 'Hlavná 1', 'predajňa'), (2, 'Juh', 'Dolná 2', ''), "
        "(3, 'Západ', 'Horná 3', '')",
        "INSERT INTO sections (secid, name, note, color) VALUES (1, 'Výroba', '', '#ff0000'), (2, 'Predaj', '', '#00ff00'), "
        "(3, 'Údržba', '', '#0000ff')",
        "INSERT INTO sec_branch (secid, bid) VALUES (1, 1)",
        "INSERT INTO attributes (attrid, name, note, flags) VALUES (1, 'Vodičský preukaz', '', 0), (2, 'Zdravotná prehliadka', '', 0)",
        QStringLiteral("INSERT INTO people_attr (uid, attrid, number, expiration) VALUES (1, 1, 'A-1', NULL), (2, 2, 'Z-2', %1)")
            .arg(midnight(today.addYears(1))),
        "INSERT INTO brape (bid, uid, since) VALUES (1, 1, NULL), (1, 2, NULL)",
        // Administrators with limited rights.
        "INSERT INTO admins (aid, login, name, mail, status, perms) VALUES (2, 'veduci', 'Vedúci', 'veduci@example.com', 1, 3), "
        "(3, 'pozorovatel', 'Pozorovateľ', 'pozor@example.com', 1, 1), (4, 'mzdy', 'Mzdová', 'mzdy@example.com', 1, 7)",
        "INSERT INTO admins_people (aid, uid, request) VALUES (2, 1, 1), (2, 2, 0), (3, 3, 0)",
        "INSERT INTO bradm (bid, aid) VALUES (1, 2)",
        // Terminals, people on them, time zones and their assignment.
        QStringLiteral("INSERT INTO term (tid, mac, ip, name, type, ver, ostrelID, crNum, accNum, status, flags, online, bid) VALUES "
                       "(1, '00:1a:2b:3c:4d:5e', '10.0.0.20', 'Brána', 'PANEL', '2.4.1', 41, 128, 96, 1, 323, %1, 1), "
                       "(2, '00:1a:2b:3c:4d:5f', '10.0.0.21', 'Sklad', 'PANEL', '2.4.1', 42, 12, 9, 1, 66, 0, NULL), "
                       "(3, '00:1a:2b:3c:4d:60', '10.0.0.22', 'Jedáleň', 'PANEL', '2.4.1', 43, 3, 2, 1, 66, 0, NULL)").arg(now),
        "INSERT INTO people_term (uid, tid, grp) VALUES (1, 1, 0), (2, 1, 0), (3, 2, 0)",
        "INSERT INTO zones (zid, name, from_time, to_time, days, status) VALUES (1, 'Deň', 21600, 64800, 31, 1), "
        "(2, 'Noc', 64800, 86399, 127, 1), (3, 'Víkend', 0, 86399, 96, 1)",
        "INSERT INTO pzt (uid, zid, tid, syn) VALUES (1, 1, 1, 0), (2, 1, 1, 0), (3, 2, 2, 0)",
        // Catering.
        "INSERT INTO cat_suppliers (supplierID, name, description, deadline, color, shortcut, daysto) VALUES "
        "(101, 'Kuchyňa Sever', '', '10:00:00', '#ffaa00', 'KS', 1), (102, 'Bistro', '', '09:00:00', '#00aaff', 'BI', 1)",
        "INSERT INTO cat_supplierbranch (supplierID, bid) VALUES (101, 1)",
        "INSERT INTO cat_types (typeID, name, position, informative) VALUES (101, 'Polievka', 1, 0), (102, 'Hlavné jedlo', 2, 0)",
        "INSERT INTO cat_foods (foodID, typeID, supplierID, name, description, price) VALUES (101, 101, 101, 'Gulášová', '', 1.20), "
        "(102, 102, 101, 'Rezeň', '', 5.40), (103, 102, 102, 'Šalát', '', 4.10)",
        "INSERT INTO cat_segments (segmentID, name, start, stop, position) VALUES (101, 'Obed', '11:00:00', '13:00:00', 1)",
        // A fund of leave with moves.
        "INSERT INTO funds (fid, unit, iid, type) VALUES (1, 2, 3, 0)",
    };
    for (const QString &s : qAsConst(sql))
        if (!TestDb::exec(db, s)) {
            *error = s.left(80) + QStringLiteral(": ") + TestDb::lastError();
            return false;
        }
    const auto run = [&](const char *s, const QVariantList &binds) {
        if (TestDb::exec(db, QString::fromLatin1(s), binds))
            return true;
        *error = QString::fromLatin1(s).left(80);
        return false;
    };
    const uint monthKey = lastMonth.toString(QStringLiteral("yyyyMM")).toUInt();
    for (int uid = 1; uid <= 3; ++uid)
        if (!run("INSERT INTO funds_move (type, day, month, value, fid, uid, locked) VALUES (0, ?, ?, ?, 1, ?, 0)",
                 {midnight(QDate(today.year(), 1, 1)), QDate(today.year(), 1, 1).toString(QStringLiteral("yyyyMM")).toUInt(),
                  25, uid}))
            return false;
    // Requests: one new, one approved, one denied, on two working days two weeks ahead (a leave
    // asked for a weekend or a holiday makes no attendance and says so).
    const auto workday = [&](const QDate &d) {
        return d.dayOfWeek() <= 5 && TestDb::scalar(db, QStringLiteral("SELECT COUNT(*) FROM holidays WHERE `date` = ?"), {midnight(d)}) == 0;
    };
    QDate first = today.addDays(14);
    while (!workday(first) || !workday(first.addDays(1)))
        first = first.addDays(1);
    const qint64 ahead = midnight(first), next = midnight(first.addDays(1)), after = midnight(first.addDays(2));
    if (!run("INSERT INTO requests (rid, uid, iid, type, status, `from`, `to`, created, reason) VALUES "
             "(1, 1, 3, 1, 'N', ?, ?, ?, 'dovolenka'), (2, 2, 3, 1, 'A', ?, ?, ?, ''), (3, 3, 3, 1, 'D', ?, ?, ?, '')",
             {ahead, next - 1, now, next, after - 1, now, ahead, next - 1, now}))
        return false;
    // Last month closed for everyone: its days locked; the days before today open, with passages.
    const QList<QDate> days = [&] {
        QList<QDate> list;
        for (QDate d = lastMonth; d < lastMonth.addMonths(1); d = d.addDays(1))
            list << d;
        for (int back = 3; back >= 1; --back)
            if (today.addDays(-back) >= QDate(today.year(), today.month(), 1))
                list << today.addDays(-back);
        return list;
    }();
    int id = 0;
    for (int uid = 1; uid <= 5; ++uid) {
        for (const QDate &d : days) {
            const bool closed = d < QDate(today.year(), today.month(), 1);
            const bool work = d.dayOfWeek() <= 5;
            const qint64 day = midnight(d);
            if (!run("INSERT INTO atten (id, uid, date, dom, dow, ok, entry, `leave`, total, checked, man, `lock`, shift, diff, "
                     "note, freeDay, fond, flags) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, 1, 0, '', ?, ?, 0)",
                     {++id, uid, day, d.day(), d.dayOfWeek(), closed ? 1 : 0, work ? QVariant(day + 7 * 3600) : QVariant(),
                      work ? QVariant(day + 15 * 3600 + 1800) : QVariant(), work ? 28800 : 0, closed ? 1 : 0, work ? 0 : 1,
                      work ? 28800 : 0}))
                return false;
            if (work && !closed && uid <= 3
                && (!run("INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (?, 1, 1, ?, 0)", {uid, day + 7 * 3600})
                    || !run("INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (?, 1, 0, ?, 0)",
                            {uid, day + 15 * 3600 + 1800})))
                return false;
        }
        if (!run("INSERT INTO atten_month (uid, month, gid, status, days, locks, oks, checks, fond, work, vouchers, diff, saldo) "
                 "VALUES (?, ?, ?, 2, ?, ?, ?, 0, 604800, 604800, 20, 0, 0)",
                 {uid, monthKey, uid <= 2 ? 1 : uid <= 4 ? 2 : 3, lastMonth.daysInMonth(), lastMonth.daysInMonth(),
                  lastMonth.daysInMonth()}))
            return false;
    }
    return run("UPDATE people SET lastCalc = ? WHERE uid > 0", {midnight(today)});
}

// ---------------------------------------------------------------------------------------------
// The database: a checksum of every table and its restore from the template.

QString Sweep::checksum()
{
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("sweep")));
    QStringList parts;
    QStringList names;
    for (const QString &t : qAsConst(m_tables))
        if (t != QLatin1String("vars"))
            names << QLatin1Char('`') + t + QLatin1Char('`');
    if (q.exec(QStringLiteral("CHECKSUM TABLE ") + names.join(QLatin1Char(','))))
        while (q.next())
            parts << q.value(1).toString();
    // The settings, without the marks the window keeps by itself.
    if (q.exec(QStringLiteral("SELECT MD5(GROUP_CONCAT(name, '=', IFNULL(value, '') ORDER BY name SEPARATOR '|')) FROM vars "
                              "WHERE name NOT LIKE '%alive%' AND name NOT LIKE 'last%' AND name NOT LIKE '%Sync%' "
                              "AND name NOT LIKE '%online%'"))
        && q.next())
        parts << q.value(0).toString();
    return parts.join(QLatin1Char(' '));
}

bool Sweep::restore()
{
    ++m_counts.restores;
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("sweep")));
    const auto sums = [&](const QString &schema) {
        QHash<QString, QString> out;
        QStringList list;
        for (const QString &t : qAsConst(m_tables))
            list << QStringLiteral("`%1`.`%2`").arg(schema, t);
        if (q.exec(QStringLiteral("CHECKSUM TABLE ") + list.join(QLatin1Char(','))))
            while (q.next())
                out.insert(q.value(0).toString().section(QLatin1Char('.'), 1), q.value(1).toString());
        return out;
    };
    const QHash<QString, QString> want = sums(m_template);
    q.exec(QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
    for (int pass = 0; pass < 2; ++pass) {
        const QHash<QString, QString> have = sums(m_db);
        QStringList changed;
        for (const QString &t : qAsConst(m_tables))
            if (have.value(t) != want.value(t))
                changed << t;
        if (changed.isEmpty())
            break;
        // The passages first: their triggers mark people and settings, restored after them.
        std::stable_sort(changed.begin(), changed.end(), [](const QString &a, const QString &b) {
            return (a == QLatin1String("inters_data")) > (b == QLatin1String("inters_data"));
        });
        for (const QString &t : qAsConst(changed)) {
            if (!q.exec(QStringLiteral("DELETE FROM `%1`").arg(t))
                || !q.exec(QStringLiteral("INSERT INTO `%1` SELECT * FROM `%2`.`%1`").arg(t, m_template)))
                qInfo().noquote() << "restore" << t << q.lastError().text();
        }
        // Tables whose insert trigger stamps the creation time.
        for (const auto &[t, key] : {std::pair{"people", "uid"}, std::pair{"groups", "gid"}, std::pair{"inters", "iid"}})
            if (changed.contains(QLatin1String(t)))
                q.exec(QStringLiteral("UPDATE `%1` a JOIN `%2`.`%1` b USING (`%3`) SET a.created = b.created")
                           .arg(QLatin1String(t), m_template, QLatin1String(key)));
    }
    q.exec(QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
    return true;
}

// ---------------------------------------------------------------------------------------------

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
    bool accept = m_accept && !cls.startsWith(QLatin1Char('Q')) ? true : qobject_cast<QInputDialog *>(dialog) && m_accept;
    // A dialog shown again after its values were refused (a statement it asks for) is cancelled, as a
    // person who has nothing more to enter does.
    if (m_acceptedDialogs.contains(dialog))
        accept = false;
    else if (accept)
        m_acceptedDialogs.insert(dialog);
    QPointer<QDialog> d(dialog);
    QTimer::singleShot(0, dialog, [d, accept]() {
        // The dialog as it stands once its deferred loading ran.
        QTest::qWaitFor([d]() { return !d || deferredWorkDone(d); }, 1000);
        if (!d || !d->isVisible())
            return;
        if (accept) {
            // Its own accept button, as a person presses it; one that is off cannot be pressed.
            QList<QAbstractButton *> oks;
            for (QDialogButtonBox *box : d->findChildren<QDialogButtonBox *>())
                for (QAbstractButton *b : box->buttons())
                    if (b->isVisible() && (box->buttonRole(b) == QDialogButtonBox::AcceptRole
                                           || box->buttonRole(b) == QDialogButtonBox::YesRole))
                        oks << b;
            static const QRegularExpression names(QStringLiteral("^(but|button|push)(OK|Ok|Ulozit|Save|Accept|Potvrdit|Yes)"));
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
    });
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
    m_menuTexts.clear();
    QAction *pick = nullptr;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        if (a->isEnabled() && !a->menu())
            m_menuTexts << a->text();
        if (!m_menuPickText.isNull() && a->text() == m_menuPickText && a->isEnabled())
            pick = a;
    }
    QPointer<QMenu> guard(menu);
    QTimer::singleShot(0, menu, [guard, pick]() {
        if (!guard)
            return;
        if (pick) {
            // As the Return key chooses it (the menu's own answer to exec()).
            guard->setActiveAction(pick);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(guard, &press);
        }
        if (guard && guard->isVisible())
            guard->close();
    });
    if (pick)
        m_menuPickText = QString();
}

// ---------------------------------------------------------------------------------------------

QWidget *Sweep::form() const
{
    return m_window->centralWidget();
}

bool Sweep::settle(int timeoutMs)
{
    return QTest::qWaitFor([this]() {
        // The home screen loads its panels in a thread of its own.
        if (auto *home = qobject_cast<FormDashboard *>(form()); home && home->isLoading())
            return false;
        return !QApplication::activeModalWidget() && !QApplication::activePopupWidget() && deferredWorkDone(m_window.get());
    }, timeoutMs);
}

bool Sweep::open(int state)
{
    // Another screen first, so that the screen is built afresh.
    const int other = state == GuiInfo ? GuiHolidays : GuiInfo;
    m_window->setGuiState(GUIStates(other));
    QCoreApplication::processEvents();
    m_window->setGuiState(GUIStates(state));
    const bool shown = QTest::qWaitFor([this, state]() {
        if (auto *home = qobject_cast<FormDashboard *>(form()); home && (!home->isInitialized() || home->isLoading()))
            return false;
        return int(m_window->currentGuiState()) == state && form() && form()->isVisible() && deferredWorkDone(m_window.get());
    }, 10000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A restart of the program is only noted.
    if (auto *options = qobject_cast<FormOptions *>(form()))
        options->restartHandler = [this]() { ++m_counts.restarts; };
    return shown;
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
    QSet<QAbstractItemView *> done;
    // Lists that fill others when a row is chosen: choose in the order they appear, again for the
    // lists filled.
    for (int round = 0; round < 3; ++round) {
        for (QAbstractItemView *v : views(f)) {
            if (done.contains(v))
                continue;
            QAbstractItemModel *m = v->model();
            QItemSelectionModel *sel = v->selectionModel();
            if (!sel)
                continue;
            const bool rows = v->selectionBehavior() != QAbstractItemView::SelectItems;
            const auto flags = QItemSelectionModel::Select | (rows ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate);
            if (mode == 0) {
                v->clearSelection();
                done.insert(v);
                continue;
            }
            const int column = [&] {
                for (int c = 0; c < m->columnCount(); ++c)
                    if (!(qobject_cast<QTableView *>(v) && static_cast<QTableView *>(v)->isColumnHidden(c)))
                        return c;
                return 0;
            }();
            const QModelIndex first = m->index(0, column, v->rootIndex());
            if (!first.isValid())
                continue;
            done.insert(v);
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

QList<Sweep::Control> Sweep::controls(QWidget *f)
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
                for (QAction *a : menu->actions())
                    if (!a->isSeparator() && a->isVisible() && a->isEnabled() && !a->menu()) {
                        Control e;
                        e.kind = Control::MenuEntry;
                        e.path = c.path;
                        e.text = a->text();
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
        if (v->contextMenuPolicy() == Qt::CustomContextMenu) {
            m_menuTexts.clear();
            m_menuPickText = QString();
            const QModelIndex at = v->currentIndex().isValid() ? v->currentIndex() : v->model()->index(0, 0, v->rootIndex());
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
                list << e;
            }
            m_menuTexts.clear();
        } else if (v->contextMenuPolicy() == Qt::ActionsContextMenu) {
            for (QAction *a : v->actions())
                if (a->isEnabled() && a->isVisible() && !a->isSeparator()) {
                    Control e;
                    e.kind = Control::ContextEntry;
                    e.path = path;
                    e.text = a->text();
                    list << e;
                }
        }
    }
    select(f, 0);
    return list;
}

QMap<QString, QStringList> Sweep::snapshot(QWidget *f) const
{
    QMap<QString, QStringList> out;
    if (!f)
        return out;
    for (QAbstractItemView *v : f->findChildren<QAbstractItemView *>()) {
        if (!v->isVisible() || internalView(v) || !v->model())
            continue;
        QAbstractItemModel *m = v->model();
        QStringList rows;
        for (int r = 0; r < qMin(m->rowCount(v->rootIndex()), 300); ++r) {
            QStringList cells;
            for (int c = 0; c < m->columnCount(v->rootIndex()); ++c) {
                if (auto *t = qobject_cast<QTableView *>(v); t && t->isColumnHidden(c))
                    continue;
                // A list shows one column only.
                if (auto *l = qobject_cast<QListView *>(v); l && c != l->modelColumn())
                    continue;
                cells << m->index(r, c, v->rootIndex()).data().toString();
            }
            rows << cells.join(QLatin1Char('\t'));
        }
        rows.sort();
        out.insert(describe(v, f), rows);
    }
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

void Sweep::finding(const QString &screen, const QString &control, const QString &text)
{
    if (accepted(acceptedFindings, screen, control + QLatin1Char(' ') + text))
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

bool Sweep::trigger(int state, const Page &page, const Control &control, int mode, Answer answer, bool accept,
                    bool *asked, bool *opened, bool *offeredNo, bool *offeredCancel)
{
    *asked = *opened = *offeredNo = *offeredCancel = false;
    bool fresh = false;
    if (checksum() != m_templateSum) {
        restore();
        fresh = true;
    }
    curAdmin.status = 2;
    curAdmin.perms = 0xffff;
    if (fresh || int(m_window->currentGuiState()) != state || !form() || m_reopen) {
        m_reopen = false;
        if (!open(state))
        {
            finding(m_screen, control.label(), QStringLiteral("the screen does not open again"));
            return false;
        }
    }
    QWidget *f = form();
    if (!showPage(f, page) || !select(f, mode))
        return false;
    if (mode > 0) {
        // Only where a list takes that many rows.
        bool takes = false;
        for (QAbstractItemView *v : views(f))
            takes = takes || (v->selectionModel() && (mode == 1 ? v->selectionModel()->hasSelection()
                                                                : v->selectionModel()->selectedRows().size() >= 2));
        if (!takes)
            return false;
    }

    // The control again, as it is now.
    QAbstractButton *button = nullptr;
    QAction *action = nullptr;
    QAbstractItemView *view = nullptr;
    if (control.kind == Control::Button || control.kind == Control::MenuEntry) {
        for (QAbstractButton *b : f->findChildren<QAbstractButton *>())
            if (describe(b, f) == control.path)
                button = b;
        if (!button || !button->isVisible() || !button->isEnabled())
            return false;
        if (control.kind == Control::MenuEntry) {
            QMenu *menu = qobject_cast<QToolButton *>(button) ? static_cast<QToolButton *>(button)->menu()
                                                               : qobject_cast<QPushButton *>(button)->menu();
            for (QAction *a : menu ? menu->actions() : QList<QAction *>())
                if (a->text() == control.text && a->isEnabled() && a->isVisible())
                    action = a;
            if (!action)
                return false;
        }
    } else {
        for (QAbstractItemView *v : views(f))
            if (describe(v, f) == control.path)
                view = v;
        if (!view || view->model()->rowCount(view->rootIndex()) == 0)
            return false;
    }

    // The lists a mover moves between, and how many rows it should move.
    QAbstractItemView *source = nullptr;
    QAbstractItemView *target = nullptr;
    int sourceRows = 0, targetRows = 0, moving = 0;
    if (button && control.kind == Control::Button && mode > 0) {
        const QRegularExpressionMatch m = kMover.match(button->objectName());
        if (m.hasMatch()) {
            const bool add = m.captured(1) == QLatin1String("Add");
            const QString what = m.captured(2);
            QAbstractItemView *free = nullptr, *used = nullptr;
            for (QAbstractItemView *v : views(f)) {
                const QString n = v->objectName();
                if (n.startsWith(QLatin1String("tableFree")) && n.mid(9).startsWith(what) && (what.isEmpty() ? n.size() == 9 : true))
                    free = v;
                if (n.startsWith(QLatin1String("tableUsed")) && n.mid(9).startsWith(what) && (what.isEmpty() ? n.size() == 9 : true))
                    used = v;
            }
            if (free && used) {
                source = add ? free : used;
                target = add ? used : free;
                moving = source->selectionModel()->selectedRows().size();
                sourceRows = source->model()->rowCount();
                targetRows = target->model()->rowCount();
            }
        }
    }
    const QString sourceName = source ? source->objectName() : QString();
    const QString targetName = target ? target->objectName() : QString();

    ++m_counts.triggers;
    m_triggered.insert(m_screen + control.key());
    m_ui->messages.clear();
    m_ui->answer = answer;
    m_ui->offeredNo = m_ui->offeredCancel = false;
    m_ui->questions = 0;
    m_accept = accept;
    m_dialogsOpened = 0;
    m_acceptedDialogs.clear();
    m_lines.clear();
    m_inTrigger = true;
    QElapsedTimer took;
    took.start();
    switch (control.kind) {
    case Control::Button: button->click(); break;
    case Control::MenuEntry: action->trigger(); break;
    case Control::ContextEntry: {
        m_menuPickText = control.text;
        const QModelIndex at = view->currentIndex().isValid() ? view->currentIndex() : view->model()->index(0, 0, view->rootIndex());
        if (view->contextMenuPolicy() == Qt::ActionsContextMenu) {
            for (QAction *a : view->actions())
                if (a->text() == control.text)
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
        const QModelIndex at = view->currentIndex().isValid() ? view->currentIndex() : view->model()->index(0, 0, view->rootIndex());
        view->scrollTo(at);
        const QPoint p = view->visualRect(at).center();
        if (mode == 0)
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, p);
        break;
    }
    }
    QCoreApplication::processEvents();
    if (!settle(15000))
        finding(m_screen, control.label(), QStringLiteral("still busy after 15 s"));
    m_inTrigger = false;
    // Windows of their own (not modal) are closed as a person closes them.
    for (const QPointer<QWidget> &w : qAsConst(m_windows))
        if (w)
            w->close();
    m_windows.clear();
    QCoreApplication::processEvents();
    const qint64 ms = took.elapsed();
    if (ms > 3000)
        qInfo().noquote() << "slow:" << m_screen << control.label() << ms << "ms";
    closeStrays(m_screen, control.label());

    const QString where = QStringLiteral("%1 [%2, %3%4]")
                              .arg(control.label(), page.name,
                                   mode == 0 ? QStringLiteral("nothing selected") : mode == 1 ? QStringLiteral("one row") : QStringLiteral("two rows"),
                                   answer == Answer::Yes ? QString() : answer == Answer::No ? QStringLiteral(", no") : QStringLiteral(", cancel"))
                          + (accept ? QString() : QStringLiteral(" dialog cancelled"));
    for (const QString &line : qAsConst(m_lines))
        if (!accepted(acceptedLines, m_screen, line))
            finding(m_screen, where, line);
    m_lines.clear();
    // (a file chosen to be read is empty: that it cannot be read is said rightly)
    const bool emptyFileRead = m_ui->openedFiles > 0;
    m_ui->openedFiles = 0;
    for (const RecordingUiServices::Message &msg : qAsConst(m_ui->messages))
        if (msg.icon == QMessageBox::Critical && !emptyFileRead)
            finding(m_screen, where, QStringLiteral("shows a failure: %1 / %2").arg(msg.title, msg.text.left(200)));
    *asked = m_ui->questions > 0;
    *offeredNo = m_ui->offeredNo;
    *offeredCancel = m_ui->offeredCancel;
    *opened = m_dialogsOpened > 0 || m_ui->fileDialogs > 0;
    // A message instead of the dialog tells why there is none.
    m_reacted = *opened || !m_ui->messages.isEmpty();
    m_ui->fileDialogs = 0;
    m_counts.questions += m_ui->questions;

    QWidget *after = form();
    if (after != f || int(m_window->currentGuiState()) != state) {
        m_reopen = true;
        return true; // the control went to another screen
    }
    // The selected rows moved from one list to the other.
    if (moving > 0 && answer == Answer::Yes) {
        QAbstractItemView *src = nullptr, *tgt = nullptr;
        for (QAbstractItemView *v : f->findChildren<QAbstractItemView *>()) {
            if (v->objectName() == sourceName)
                src = v;
            if (v->objectName() == targetName)
                tgt = v;
        }
        const bool moved = QTest::qWaitFor([&]() {
            return src && tgt && src->model()->rowCount() == sourceRows - moving && tgt->model()->rowCount() == targetRows + moving;
        }, 2000);
        if (!moved)
            finding(m_screen, where,
                    QStringLiteral("the %1 selected rows did not move: %2 %3 -> %4, %5 %6 -> %7")
                        .arg(moving)
                        .arg(sourceName).arg(sourceRows).arg(src ? src->model()->rowCount() : -1)
                        .arg(targetName).arg(targetRows).arg(tgt ? tgt->model()->rowCount() : -1));
    }
    // A write: the screen shows what the screen opened afresh shows.
    if (checksum() != m_templateSum) {
        const QMap<QString, QStringList> shown = snapshot(f);
        // The rows chosen in each list, to choose them again.
        QList<QPair<QString, QString>> current;
        for (QAbstractItemView *v : views(f))
            if (v->currentIndex().isValid())
                current.append({describe(v, f), v->currentIndex().siblingAtColumn(0).data().toString()});
        m_quiet = true;
        if (open(state) && showPage(form(), page)) {
            QWidget *again = form();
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
            // The lists the screen loads after it is shown, given their time.
            const auto differs = [&shown](const QMap<QString, QStringList> &now) {
                for (auto it = now.cbegin(); it != now.cend(); ++it)
                    if (shown.contains(it.key()) && shown.value(it.key()) != it.value())
                        return true;
                return false;
            };
            QTest::qWaitFor([&]() { return !differs(snapshot(again)); }, 2000);
            const QMap<QString, QStringList> afresh = snapshot(again);
            for (auto it = afresh.cbegin(); it != afresh.cend(); ++it) {
                if (!shown.contains(it.key()) || shown.value(it.key()) == it.value())
                    continue;
                const QStringList was = shown.value(it.key());
                QStringList onlyShown, onlyAfresh;
                for (const QString &r : was)
                    if (!it.value().contains(r))
                        onlyShown << r;
                for (const QString &r : it.value())
                    if (!was.contains(r))
                        onlyAfresh << r;
                finding(m_screen, where,
                        QStringLiteral("after the write %1 shows %2 rows, afresh %3 (only shown: \"%4\"; only afresh: \"%5\")")
                            .arg(it.key()).arg(was.size()).arg(it.value().size())
                            .arg(onlyShown.mid(0, 2).join(QStringLiteral("\" \"")), onlyAfresh.mid(0, 2).join(QStringLiteral("\" \""))));
            }
        }
        m_quiet = false;
        m_lines.clear();
        m_reopen = true;
    }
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
    for (const QString &line : qAsConst(m_lines))
        if (!accepted(acceptedLines, m_screen, line))
            finding(m_screen, QStringLiteral("open"), line);
    m_lines.clear();
    ++m_counts.screens;
    const QList<Page> list = pages(form());
    QSet<QString> done;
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
            bool anyOpened = false;
            for (int mode = 0; mode <= 2; ++mode) {
                struct Variant { Answer answer; bool accept; };
                QList<Variant> todo{{Answer::Yes, true}};
                bool triedNo = false, triedCancel = false, triedReject = false;
                while (!todo.isEmpty()) {
                    const Variant v = todo.takeFirst();
                    bool asked, opened, no, cancel;
                    if (!trigger(state, page, c, mode, v.answer, v.accept, &asked, &opened, &no, &cancel))
                        break; // not for this selection
                    anyOpened = anyOpened || m_reacted;
                    if (no && !triedNo) {
                        triedNo = true;
                        todo.append({Answer::No, true});
                    }
                    if (cancel && !triedCancel) {
                        triedCancel = true;
                        todo.append({Answer::Cancel, true});
                    }
                    if (opened && !triedReject) {
                        triedReject = true;
                        todo.append({Answer::Yes, false});
                    }
                }
            }
            if (c.opener && c.kind == Control::Button && !anyOpened)
                finding(m_screen, c.label() + QStringLiteral(" [") + page.name + QLatin1Char(']'),
                        QStringLiteral("meant to open a dialog, opens none"));
        }
    }
}

} // namespace ControlSweep
