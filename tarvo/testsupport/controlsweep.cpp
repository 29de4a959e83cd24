#include "controlsweep.h"
#include "sweepcontrol.h"
#include "fieldsweep.h"

#include "adminauth.h"
#include "connectionwatch.h"
#include "currentadmin.h"
#include "databasestart.h"
#include "dbbackuper.h"
#include "dbrestorer.h"
#include "serverprograms.h"
#include "formdashboard.h"
#include "formoptions.h"
#include "funds/attenmonthcalculator.h"
#include "plugin/ikalvetplugin.h"
#include "peopleworkbook.h"
#include "screenhost.h"
#include "screenregistry.h"
#include "screens.h"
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
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QInputDialog>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>
#include <QToolButton>
#include <QMenuBar>
#include <QToolBar>
#include <QWidgetAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <functional>
#include <QScopeGuard>
#include <QtTest>

namespace ControlSweep {

namespace {

// The cell a person clicks on: the current one, else the first row's first shown column (a hidden
// column has no place on the screen to click).
QModelIndex rowCell(QAbstractItemView *view)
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

// Openers that open a dialog only in some states (a filter menu, rows of several days, the route's own page).
const QRegularExpression kNotAlwaysOpener(QStringLiteral("Multi|Filter|PamSettings$"));
// Buttons that move the selected rows of a pair of lists: butAdd<X> / butDel<X>, the lists
// tableFree<X…> / tableUsed<X…>.
const QRegularExpression kMover(QStringLiteral("^but(Add|Del)([A-Z][A-Za-z]*)?$"));

// What one trigger of a control met.
struct Met
{
    bool opened = false, no = false, cancel = false;
};

// A control tried each way: every answer its questions offer and, where it opened a dialog, that
// dialog cancelled too. `run` triggers it once with an answer and whether dialogs are accepted
// (false: not there) and tells what it met.
void eachWay(const std::function<bool(Answer, bool, Met *)> &run)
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

const QString kStep = QStringLiteral(" > ");

// A menu's entries and those of its submenus, each by its way ("Sub > Entry"; an entry without a
// text by its place, "#2").
void menuEntries(const QList<QAction *> &actions, const QString &prefix, QList<QPair<QString, QAction *>> *out)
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

QAction *menuEntry(const QList<QAction *> &actions, const QString &path)
{
    QList<QPair<QString, QAction *>> list;
    menuEntries(actions, QString(), &list);
    for (const auto &[way, a] : qAsConst(list))
        if (way == path)
            return a;
    return nullptr;
}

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

// An entry whose name says it opens a dialog (as a button's does), or whose text ends in dots.
bool entryOpensDialog(const QAction *a)
{
    const QString name = a->objectName();
    if (name.startsWith(QLatin1String("action")) && !kNotAlwaysOpener.match(name).hasMatch()
        && WindowTest::opensDialog(QStringLiteral("but") + name.mid(6)))
        return true;
    const QString text = a->text().trimmed();
    return (text.endsWith(QLatin1String("..")) || text.endsWith(QChar(0x2026))) && text.size() > 3;
}

// A checkable entry of an exclusive group in the menu of a button that a person also clicks (a tool
// button whose arrow alone opens its menu): the entry only chooses what the click then does.
bool choosesForButton(const QAbstractButton *button, const QAction *entry)
{
    const auto *tool = qobject_cast<const QToolButton *>(button);
    return tool && tool->popupMode() == QToolButton::MenuButtonPopup && tool->isVisible() && tool->isEnabled()
           && entry->isCheckable() && entry->isChecked() && entry->actionGroup() && entry->actionGroup()->isExclusive();
}

// What is wrong with the file written at `path`: empty when it is there and holds what its name says.
QString writtenWrong(const QString &path)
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
    // A dialog of its own, which a person may cancel.
    ++textDialogs;
    offeredCancel = true;
    if (answer == Answer::Cancel)
        return QString();
    return text.isEmpty() ? QStringLiteral("Skúška 7") : text;
}

namespace {

// The first person the administrator may see (a personal number is the uid in the seed).
uint firstPerson()
{
    const QStringList uids = curAdmin.peopleUids.split(QLatin1Char(','), Qt::SkipEmptyParts);
    return uids.isEmpty() ? 1 : uids.first().toUInt();
}

// A passage of that person now, in the import's record form.
QString passageRecord(int pidWidth)
{
    return QStringLiteral("%1-%2-1-1-")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")))
        .arg(firstPerson(), pidWidth, 10, QLatin1Char('0'));
}

} // namespace

QString SweepUi::pathFor(const QString &filter, bool create)
{
    static const QRegularExpression ext(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch m = ext.match(filter);
    QString suffix = m.hasMatch() ? m.captured(1).toLower() : QStringLiteral("txt");
    if (suffix == QLatin1String("xls") && filter.contains(QLatin1String("*.xlsx")))
        suffix = QStringLiteral("xlsx");
    const QString path = QDir(m_folder).filePath(QStringLiteral("file%1.%2").arg(++m_files).arg(suffix));
    if (!create)
        return path;
    QByteArray bytes;
    bool import = true;
    QString shown;
    if (suffix == QLatin1String("xlsx") || suffix == QLatin1String("xls")) {
        // A people workbook with one new person of the first group.
        if (validFiles) {
            PeopleWorkbook::ExportRow row;
            row.pid = 77;
            row.name = QStringLiteral("Iveta");
            row.surname = QStringLiteral("Importovaná");
            row.group = QStringLiteral("Kancelária");
            row.begin = uint(QDateTime(QDate(2020, 1, 1), QTime(0, 0)).toSecsSinceEpoch());
            QString error;
            if (PeopleWorkbook::write(path, suffix == QLatin1String("xlsx"), {row}, false, &error)) {
                ++validImports;
                imported << row.surname;
                return path;
            }
            qInfo().noquote() << "no workbook written:" << error;
        }
        bytes = "not a workbook\n";
        ++invalidImports;
        ++unreadFiles;
        import = false;
    } else if (suffix == QLatin1String("txt") || suffix == QLatin1String("log")) {
        // Passages: one now of a person the administrator may see, or a record with a wrong date.
        bytes = validFiles ? passageRecord(1).toLatin1() + "\r\n" : QByteArray("20271399999999-1-1-1-\r\n");
    } else if (suffix == QLatin1String("csv")) {
        // Foods: a soup of the second supplier (the header, then the row).
        if (validFiles)
            shown = QStringLiteral("Kapustnica");
        bytes = validFiles ? QByteArray("\"id\",\"dodavatel\",\"typ\",\"nazov\",\"popis\",\"cena\",\"alergeny\"\r\n"
                                        "\"\",\"Bistro\",\"Polievka\",\"Kapustnica\",\"\",\"1.50\",\"\"\r\n")
                           : QByteArray("nothing of the kind\r\n");
    } else if (suffix == QLatin1String("sql") && !dump.isEmpty()) {
        // A database dump: the fixture's, or one that is none.
        if (validFiles) {
            QFile::copy(dump, path);
            ++validDumps;
            return path;
        }
        bytes = "this is no dump of a database;\n";
        import = false;
        ++invalidDumps;
    } else if (suffix == QLatin1String("png") || suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")
               || suffix == QLatin1String("bmp")) {
        // A picture.
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(path);
        return path;
    } else {
        import = false;
    }
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(bytes);
        f.close();
    }
    if (import && validFiles) {
        ++validImports;
        if (!shown.isEmpty())
            imported << shown;
    } else {
        ++unreadFiles;
        invalidImports += import ? 1 : 0;
    }
    return path;
}

QString SweepUi::printPath()
{
    return QDir(m_folder).filePath(QStringLiteral("print%1.pdf").arg(++m_files));
}

QString SweepUi::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    RecordingUiServices::getOpenFileName(parent, caption, dir, filter);
    ++fileDialogs;
    if (answer == Answer::Cancel)
        return QString();
    const int valid = validImports, invalid = invalidImports, unread = unreadFiles, dumps = validDumps,
              noDumps = invalidDumps;
    const QString path = pathFor(filter, true);
    qInfo().noquote() << "file to read:" << caption << QFileInfo(path).fileName()
                      << (validImports > valid || validDumps > dumps ? "valid"
                          : invalidImports > invalid || invalidDumps > noDumps ? "invalid"
                          : unreadFiles > unread ? "empty" : "given");
    return path;
}

QString SweepUi::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    RecordingUiServices::getSaveFileName(parent, caption, dir, filter);
    ++fileDialogs;
    if (answer == Answer::Cancel)
        return QString();
    savePaths << pathFor(filter, false);
    return savePaths.constLast();
}

QString SweepUi::getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    RecordingUiServices::getExistingDirectory(parent, caption, dir);
    ++fileDialogs;
    if (answer == Answer::Cancel)
        return QString();
    const QString path = QDir(m_folder).filePath(QStringLiteral("folder%1").arg(++m_files));
    QDir().mkpath(path);
    // (a folder to write into takes the photo as a file of its own)
    if (validFiles) {
        QImage photo(8, 8, QImage::Format_RGB32);
        photo.fill(Qt::gray);
        photo.save(QDir(path).filePath(passageRecord(8) + QStringLiteral(".jpg")));
    }
    return path;
}

// ---------------------------------------------------------------------------------------------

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

namespace {

// The states above this are the menu plug-ins' pages, by their entry.
constexpr int kPluginPage = 1000;

// Buttons that close a dialog, accepting or not (the dialog is accepted or cancelled on its own).
const QRegularExpression kCloser(QStringLiteral("^(but|pushButton|push|button|tb)(Cancel|Zrusit|OK|Ok|Save|Ulozit|Done|Close|Zavriet)$"));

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

const QHash<QString, QString> kLanguageNames{{QStringLiteral("sk"), QStringLiteral("Slovak")},
                                             {QStringLiteral("en"), QStringLiteral("English")},
                                             {QStringLiteral("de"), QStringLiteral("German")}};

} // namespace

Sweep::Sweep(const QString &language) : m_language(language)
{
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

bool Sweep::setUp(const QVariantMap &ini, QString *error, quint8 aid)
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
    // A server installation (the program's folder holds "server") whose services are set up: the
    // test machine has no service manager to set them up at the first start.
    m_server = ConnectionWatch::checkServerInst();
    if (m_server)
        setInstallationUpgradeHook([](QWidget *, bool) { return true; });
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
    if (!waitFor([this] { return !m_window->kalvetActive(); }, 60000))
        return fail(QStringLiteral("the calculation did not end"));

    QSqlDatabase wdb = m_window->database();
    if (!seed(wdb, error))
        return false;
    // The administrator logs in on the seeded company, as on a start of the program: the login
    // loads the people he sees, which the first start found empty.
    m_window.reset();
    m_window = std::make_unique<TarvoWindow>(m_language);
    WindowTest::prepare(m_window.get(), aid);
    m_window->execDialog = [](QDialog *d) { return d->exec(); };
    if (!WindowTest::start(m_window.get()))
        return fail(QStringLiteral("the window did not start for administrator %1").arg(aid));
    m_window->resize(1280, 800);
    if (aid <= 1) {
        curAdmin.status = 2;
        curAdmin.perms = 0xffff;
    }
    m_window->pauseAutoCalc(true);
    if (!waitFor([this] { return !m_window->kalvetActive(); }, 60000))
        return fail(QStringLiteral("the calculation did not end"));
    // The start ends with timers of the window's own (the sidebar shown and enabled, the
    // calculation's bar hidden): the sweep begins on the window as it then stands.
    waitFor([this] { return deferredWorkDone(m_window.get(), 1500); }, 10000);
    if (curAdmin.aid != aid)
        return fail(QStringLiteral("administrator %1 is not logged in").arg(aid));
    if (m_window->isServer() != m_server)
        return fail(m_server ? QStringLiteral("the server installation started as a workstation")
                             : QStringLiteral("the workstation started as a server installation"));
    if (curAdmin.peopleUids.isEmpty())
        return fail(QStringLiteral("administrator %1 sees nobody of the seed").arg(aid));
    m_limited = aid > 1;
    m_admin = curAdmin;
    // The menu plug-ins' entries.
    for (QActionGroup *group : m_window->findChildren<QActionGroup *>())
        for (QAction *a : group->actions())
            if (a->property("hidestripe").toBool() && !m_pluginActions.contains(a))
                m_pluginActions << a;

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
    // The fixture's dump, made by the program's own backup, for the restores' file dialogs.
    if (m_server) {
        const QString dump = m_dir.filePath(QStringLiteral("fixture.sql"));
        QString why;
        if (!dumpFixture(dump, &why))
            return fail(QStringLiteral("no dump of the fixture: ") + why);
        m_ui->dump = dump;
    }

    g_sweep = this;
    g_previous = qInstallMessageHandler(handler);
    m_watch = std::make_unique<Watch>(this);
    qApp->installEventFilter(m_watch.get());
    return true;
}

bool Sweep::dumpFixture(const QString &file, QString *error)
{
    TestDb::Server server;
    if (!TestDb::server(&server)) {
        *error = QStringLiteral("no server");
        return false;
    }
    DBBackuper backup;
    backup.program = ServerPrograms::dumpProgram();
    backup.outPath = file;
    backup.dbName = m_db;
    backup.user = server.user;
    backup.password = server.password;
    backup.host = QStringLiteral("127.0.0.1");
    backup.port = server.port;
    backup.recordLastBackup = false;
    backup.debugLevel = 0;
    bool done = false, ok = false;
    QObject::connect(&backup, &DBBackuper::backupFinished, [&](bool success, const QString &result) {
        done = true;
        ok = success;
        *error = result;
    });
    backup.doBackup();
    if (!waitFor([&] { return done; }, 60000)) {
        *error = QStringLiteral("the dump did not end");
        return false;
    }
    return ok && QFileInfo(file).size() > 0;
}

bool Sweep::loadFixtureDump()
{
    TestDb::Server server;
    if (!TestDb::server(&server))
        return false;
    QSqlQuery(QSqlDatabase::database(QStringLiteral("sweep"))).exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS `%1`").arg(m_db));
    DBRestorer load;
    load.program = ServerPrograms::clientProgram();
    load.dumpFile = m_ui->dump;
    load.dbName = m_db;
    load.user = server.user;
    load.password = server.password;
    load.host = QStringLiteral("127.0.0.1");
    load.port = server.port;
    bool done = false, ok = false;
    QObject::connect(&load, &DBRestorer::restoreFinished, [&](bool success, const QString &result) {
        done = true;
        ok = success;
        if (!success)
            qInfo().noquote() << "restore: the fixture's dump did not load:" << result;
    });
    load.doRestore();
    return waitFor([&] { return done; }, 60000) && ok;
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
        // Two sections of the first branch and one of the second, with the attributes each section asks for
        // (the branches screen's attribute grid); section 3 is free.
        "INSERT INTO sec_branch (secid, bid) VALUES (1, 1), (2, 1), (2, 2)",
        "INSERT INTO attributes (attrid, name, note, flags) VALUES (1, 'Vodičský preukaz', '', 0), (2, 'Zdravotná prehliadka', '', 0), "
        "(3, 'Školenie BOZP', '', 0)",
        "INSERT INTO bas (bid, attrid, secid) VALUES (1, 1, 1), (1, 2, 2), (1, 3, 1), (2, 2, 2)",
        QStringLiteral("INSERT INTO people_attr (uid, attrid, number, expiration) VALUES (1, 1, 'A-1', NULL), (2, 2, 'Z-2', %1)")
            .arg(midnight(today.addYears(1))),
        // The office's two in the first branch, Dana of the warehouse in the second (the first of the
        // lists, and one of administrator 4's people); Cyril and Emil in none.
        "INSERT INTO brape (bid, uid, since) VALUES (1, 1, NULL), (1, 2, NULL), (2, 4, NULL)",
        // Administrators with limited rights: 2 and 3 read only; 4 writes on the home, attendance and
        // time-zone screens, for two people of the warehouse only.
        "INSERT INTO admins (aid, login, name, mail, status, perms) VALUES (2, 'veduci', 'Vedúci', 'veduci@example.com', 1, 3), "
        "(3, 'pozorovatel', 'Pozorovateľ', 'pozor@example.com', 1, 1), (4, 'mzdy', 'Mzdová', 'mzdy@example.com', 2, 323)",
        "INSERT INTO admins_people (aid, uid, request) VALUES (2, 1, 1), (2, 2, 0), (3, 3, 0), (4, 3, 1), (4, 4, 0)",
        "INSERT INTO bradm (bid, aid) VALUES (1, 2)",
        // Terminals, people on them, time zones and their assignment. The desktop only queues the
        // terminals' changes (the service sends them); their addresses are loopback ones all the same,
        // so that nothing a test does can reach another machine.
        QStringLiteral("INSERT INTO term (tid, mac, ip, name, type, ver, ostrelID, crNum, accNum, status, flags, online, bid) VALUES "
                       "(1, '00:1a:2b:3c:4d:5e', '127.0.0.20', 'Brána', 'PANEL', '2.4.1', 41, 128, 96, 1, 323, %1, 1), "
                       "(2, '00:1a:2b:3c:4d:5f', '127.0.0.21', 'Sklad', 'PANEL', '2.4.1', 42, 12, 9, 1, 66, 0, NULL), "
                       "(3, '00:1a:2b:3c:4d:60', '127.0.0.22', 'Jedáleň', 'PANEL', '2.4.1', 43, 3, 2, 1, 66, 0, NULL)").arg(now),
        "INSERT INTO people_term (uid, tid, grp) VALUES (1, 1, 0), (2, 1, 0), (3, 2, 0)",
        "INSERT INTO zones (zid, name, from_time, to_time, days, status) VALUES (1, 'Deň', 21600, 64800, 31, 1), "
        "(2, 'Noc', 64800, 86399, 127, 1), (3, 'Víkend', 0, 86399, 96, 1)",
        "INSERT INTO pzt (uid, zid, tid, syn) VALUES (1, 1, 1, 0), (2, 1, 1, 0), (3, 2, 2, 0)",
        // Catering (the meal types after the plug-in's own two: positions stay 1..n).
        "INSERT INTO cat_suppliers (supplierID, name, description, deadline, color, shortcut, daysto) VALUES "
        "(101, 'Kuchyňa Sever', '', '10:00:00', '#ffaa00', 'KS', 1), (102, 'Bistro', '', '09:00:00', '#00aaff', 'BI', 1)",
        "INSERT INTO cat_supplierbranch (supplierID, bid) VALUES (101, 1)",
        "INSERT INTO cat_types (typeID, name, position, informative) VALUES (101, 'Polievka', 3, 0), (102, 'Hlavné jedlo', 4, 0)",
        "INSERT INTO cat_foods (foodID, typeID, supplierID, name, description, price) VALUES (101, 101, 101, 'Gulášová', '', 1.20), "
        "(102, 102, 101, 'Rezeň', '', 5.40), (103, 102, 102, 'Šalát', '', 4.10)",
        // (the segment after the plug-in's own one)
        "INSERT INTO cat_segments (segmentID, name, start, stop, position) VALUES (101, 'Obed', '11:00:00', '13:00:00', 2)",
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
    // On the month's first two days also today and the next, without passages yet, so that the
    // current month has two open days on every date.
    const QDate monthStart(today.year(), today.month(), 1);
    const QList<QDate> days = [&] {
        QList<QDate> list;
        for (QDate d = lastMonth; d < lastMonth.addMonths(1); d = d.addDays(1))
            list << d;
        int open = 0;
        for (int back = 3; back >= 1; --back)
            if (today.addDays(-back) >= monthStart) {
                list << today.addDays(-back);
                ++open;
            }
        for (QDate d = today; open < 2; d = d.addDays(1), ++open)
            list << d;
        return list;
    }();
    int id = 0;
    for (int uid = 1; uid <= 5; ++uid) {
        for (const QDate &d : days) {
            const bool closed = d < monthStart;
            const bool work = d.dayOfWeek() <= 5;
            const bool passed = work && d < today; // a day worked, with its passages
            const qint64 day = midnight(d);
            if (!run("INSERT INTO atten (id, uid, date, month, dom, dow, ok, entry, `leave`, total, checked, man, `lock`, shift, "
                     "diff, note, freeDay, fond, flags) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, 1, 0, '', ?, ?, 0)",
                     {++id, uid, day, d.year() * 100 + d.month(), d.day(), d.dayOfWeek(), closed ? 1 : 0,
                      passed ? QVariant(day + 7 * 3600) : QVariant(),
                      passed ? QVariant(day + 15 * 3600 + 1800) : QVariant(), passed ? 28800 : 0, closed ? 1 : 0, work ? 0 : 1,
                      work ? 28800 : 0}))
                return false;
            if (passed && !closed && uid <= 3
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
    // The open month's records, as the calculation writes them after its days.
    QMap<uint, QSet<uint>> open;
    if (days.last() >= QDate(today.year(), today.month(), 1))
        for (uint uid = 1; uid <= 5; ++uid)
            open[uid] << uint(today.year() * 100 + today.month());
    if (!open.isEmpty()) {
        IKalvetPlugin *plugin = m_window->kalvetPlugin();
        const std::unique_ptr<AttenMonthCalculator> months(plugin ? plugin->newAttenMonthCalculator(nullptr) : nullptr);
        if (!months) {
            *error = QStringLiteral("no month calculator for the open month's records");
            return false;
        }
        months->setDB(db);
        if (months->createAttenMonthRecords(open, false) != open.size()) {
            *error = QStringLiteral("the open month's records were not written");
            return false;
        }
    }
    return run("UPDATE people SET lastCalc = ? WHERE uid > 0", {midnight(today)});
}

// ---------------------------------------------------------------------------------------------
// The database: a checksum of every table and its restore from the template.

namespace {

// The passages' sum without the time they were counted: their triggers stamp it on every insert and
// update, so that a restore cannot bring it back.
QString passagesSum(const QString &schema)
{
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("sweep")));
    q.exec(QStringLiteral("SELECT COUNT(*), IFNULL(SUM(CRC32(CONCAT_WS('|', id, uid, iid, type, aid, tid, `date`, created, "
                          "IFNULL(description, '-'), IFNULL(MD5(photo), '-'), del, IFNULL(face, '-'), IFNULL(refId, '-'), "
                          "IFNULL(latitude, '-'), IFNULL(longitude, '-')))), 0) FROM `%1`.inters_data").arg(schema));
    return q.next() ? q.value(0).toString() + QLatin1Char('/') + q.value(1).toString() : QString();
}

const QString kPassages = QStringLiteral("inters_data");

} // namespace

QString Sweep::checksum()
{
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("sweep")));
    QStringList parts;
    QStringList names;
    for (const QString &t : qAsConst(m_tables))
        if (t != QLatin1String("vars") && t != kPassages)
            names << QLatin1Char('`') + t + QLatin1Char('`');
    if (q.exec(QStringLiteral("CHECKSUM TABLE ") + names.join(QLatin1Char(','))))
        while (q.next())
            parts << q.value(1).toString();
    if (m_tables.contains(kPassages))
        parts << passagesSum(m_db);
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
    // A database left without its tables (a restore that dropped it and loaded nothing) is loaded
    // from the fixture's dump: its triggers and routines went with it.
    if (!m_ui->dump.isEmpty() && q.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE "
                                                       "table_schema = DATABASE() AND table_type = 'BASE TABLE'"))
        && q.next() && q.value(0).toInt() < m_tables.size()) {
        qInfo().noquote() << "restore: the database lost its tables; loaded from the fixture's dump";
        loadFixtureDump();
    }
    const auto sums = [&](const QString &schema) {
        QHash<QString, QString> out;
        QStringList list;
        for (const QString &t : qAsConst(m_tables))
            list << QStringLiteral("`%1`.`%2`").arg(schema, t);
        if (q.exec(QStringLiteral("CHECKSUM TABLE ") + list.join(QLatin1Char(','))))
            while (q.next())
                out.insert(q.value(0).toString().section(QLatin1Char('.'), 1), q.value(1).toString());
        if (out.contains(kPassages))
            out.insert(kPassages, passagesSum(schema));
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
        if (pass == 1)
            qInfo().noquote() << "restore: again" << changed.join(QStringLiteral(", "));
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

// ---------------------------------------------------------------------------------------------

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

namespace {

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

bool Sweep::trigger(int state, const Page &page, const Control &control, int mode, Answer answer, bool accept,
                    bool *asked, bool *opened, bool *offeredNo, bool *offeredCancel)
{
    *asked = *opened = *offeredNo = *offeredCancel = false;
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
    QWidget *f = form();
    if (!showPage(f, page) || !select(f, mode))
        return false;
    if (afresh) {
        m_chosenKey = chosenKey;
        m_chosenFilters = m_window->filters();
    }
    // Only where a list takes that many rows.
    if (!takes(f, mode))
        return false;
    QAbstractButton *button = nullptr;
    QAction *action = nullptr;
    QAbstractItemView *view = nullptr;
    if (!locate(f, control, &button, &action, &view))
        return false;
    // The lists a mover moves between, and how many rows it should move.
    const Pair pair = control.kind == Control::Button ? pairOf(f, button, mode) : Pair();
    // The check marks of the chosen rows before a click on their boxes.
    QList<QPair<QPersistentModelIndex, QVariant>> checks;
    if (control.kind == Control::Check)
        for (const QModelIndex &i : chosenCells(view))
            checks.append({i, i.data(Qt::CheckStateRole)});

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
    m_where = where;

    ++m_counts.triggers;
    m_triggered.insert(m_screen + control.key());
    m_ui->messages.clear();
    m_ui->answer = answer;
    // A valid file to read while the trigger's dialogs are accepted, one that is none while they are cancelled.
    m_ui->validFiles = accept;
    m_ui->validImports = m_ui->invalidImports = m_ui->unreadFiles = 0;
    m_ui->validDumps = m_ui->invalidDumps = 0;
    const int restartsBefore = m_counts.restarts;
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
    // The assignment's list before its dialog adds rows.
    const QList<QStringList> assignmentBefore = m_plan && m_plan->control.kind == Control::Accept && !m_plan->inventory
                                                    ? assignmentRows(f, QString()) : QList<QStringList>();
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
    // A valid import file: it is written and the screen shows it; one that is none: the screen says so
    // and writes nothing.
    if (!m_plan && answer == Answer::Yes) {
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
    const bool restored = m_counts.restarts > restartsBefore;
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
    // A write: the screen shows what the screen opened afresh shows.
    if (wrote || restored) {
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
