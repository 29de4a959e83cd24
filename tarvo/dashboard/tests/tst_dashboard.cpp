#include "currentadmin.h"
#include "dashboardloader.h"
#include "dataloadwidget.h"
#include "dayissuesmodel.h"
#include "dialogatten.h"
#include "entrancesqlmodel.h"
#include "formdashboard.h"
#include "dialogcloserequest.h"
#include "formpresencedetail.h"
#include "funds/attenmonthcalculator.h"
#include "funds/fundsrepository.h"
#include "kalvetloader.h"
#include "keptprints.h"
#include "plugin/ikalvetplugin.h"
#include "presentpeoplemodel.h"
#include "processglobals.h"
#include "requestsmodel.h"
#include "rowset.h"
#include "programstate.h"
#include "branchgroupfilterwidget.h"
#include "combomodelpeople.h"
#include "schemasetup.h"
#include "shellconfig.h"
#include "termsonlinemodel.h"
#include "testdatabase.h"
#include "timehelpers.h"
#include "uiservices.h"
#include "ui_dataloadwidget.h"
#include "ui_formdashboard.h"

#include <QApplication>
#include <QMutex>
#include <QColor>
#include <QDateTime>
#include <QHeaderView>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QSettings>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QSqlQuery>
#include <QScrollBar>
#include <QSqlRecord>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <random>

#include "attendancescreens.h"
#include "overviewscreens.h"
#include "globalsettings.h"
#include "pamtargets.h"
#include "payrolldialogs.h"


namespace {

// The log lines of one check, kept under a lock (the loader's thread logs too); the handler and
// the debug level before it come back at its end.
class LogCapture
{
public:
    explicit LogCapture(quint16 level) : m_level(Tarvo::debugLevel())
    {
        {
            QMutexLocker lock(&s_lock);
            s_lines.clear();
        }
        m_previous = qInstallMessageHandler(&LogCapture::handler);
        Tarvo::setDebugLevel(level);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        Tarvo::setDebugLevel(m_level);
    }
    QStringList lines() const
    {
        QMutexLocker lock(&s_lock);
        return s_lines;
    }

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        QMutexLocker lock(&s_lock);
        s_lines << message;
    }
    static inline QMutex s_lock;
    static inline QStringList s_lines;
    quint16 m_level;
    QtMessageHandler m_previous = nullptr;
};

} // namespace

namespace {

QSqlDatabase db()
{
    return QSqlDatabase::database();
}

bool exec(const QString &sql, const QVariantList &binds = {})
{
    QSqlDatabase d = db();
    return TestDb::exec(d, sql, binds);
}

qint64 scalar(const QString &sql, const QVariantList &binds = {})
{
    QSqlDatabase d = db();
    return TestDb::scalar(d, sql, binds);
}

void setAdmin(quint32 aid, quint8 status)
{
    curAdmin = AdminRecord();
    curAdmin.aid = aid;
    curAdmin.status = status;
    curAdmin.login = QStringLiteral("admin");
    curAdminId = aid;
}

qint64 today()
{
    return currentDayStart();
}

qint64 daysAgo(int n)
{
    return QDateTime(QDate::currentDate().addDays(-n), QTime(0, 0)).toSecsSinceEpoch();
}

// One `atten` row; entry/leave 0 means NULL.
void addDay(int id, int uid, qint64 date, int ok, int entry = 0, int total = 0, int checked = 0, int man = 0,
            int lock = 0)
{
    QVERIFY(exec(QStringLiteral("INSERT INTO atten (id, uid, date, ok, entry, `leave`, total, checked, man, `lock`, "
                                "shift, diff, note, freeDay, fond, flags) "
                                "VALUES (?, ?, ?, ?, ?, NULL, ?, ?, ?, ?, 1, ?, '', 0, 28800, 0)"),
                 {id, uid, date, ok, entry ? QVariant(date + entry) : QVariant(QMetaType(QMetaType::Int)), total,
                  checked, man, lock, id == 2 ? -1800 : 0}));
}

QSet<int> listedIds(DayIssuesModel &m)
{
    QSet<int> ids;
    for (int r = 0; r < m.rowCount(); ++r)
        ids.insert(m.record(r).value(QStringLiteral("id")).toInt());
    return ids;
}

// Waits until the form's loads are read and shown.
bool settled(FormDashboard *form)
{
    return QTest::qWaitFor([form] { return !form->isLoading(); }, 30000);
}

int rowOfId(DayIssuesModel &m, int id)
{
    for (int r = 0; r < m.rowCount(); ++r)
        if (m.record(r).value(QStringLiteral("id")).toInt() == id)
            return r;
    return -1;
}


// The shape of the application's top override cursor; -1 for none.
int cursorShown()
{
    return QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1;
}

// Another connection holding the tables the loads read, so a load stays unread until it lets go.
struct TableLock
{
    TableLock()
    {
        db = QSqlDatabase::cloneDatabase(QSqlDatabase::database(), QStringLiteral("locker"));
        if (db.open())
            locked = QSqlQuery(db).exec(QStringLiteral(
                "LOCK TABLES atten WRITE, term WRITE, inters_data WRITE, requests WRITE, people WRITE, vars WRITE"));
    }
    ~TableLock()
    {
        release();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
    }
    void release() { QSqlQuery(db).exec(QStringLiteral("UNLOCK TABLES")); }
    QSqlDatabase db;
    bool locked = false;
};

} // namespace

class TestDashboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dayIssueListsAndCounts_data();
    void dayIssueListsAndCounts();
    void dayIssueColoursAndTexts();
    void dayIssueRestrictions();
    void terminalTiles();
    void dataLoadWidget();
    void panelsWaitUnderTheirOverlays();
    void homePanelBits_data();
    void homePanelBits();
    void filterMapAndIssueBoxes();
    void passageWatch();
    void checkLastTimeSlot();
    void columnWidthsAfterFirstLoad();
    void headingsWholeWithoutDays();
    void markingFromTheDayDialogUsesItsDay();
    void dayRowChangeFromTheDayDialog();
    void dayDialogRecalculationReloadsBoth();
    void setCheckedBoxes();
    void requestsPanelComesBack();
    void presencePanel();
    void presenceNewestFirst();
    void setUpRepairsWeekendItemCodes();
    void closingRequests();
    void requestRights();
    void presenceDetailAndPrint();
    void presentCountIsTheAdministratorsPeople();
    void refreshRunsNoEvents_data();
    void refreshRunsNoEvents();
    void loadsOffTheWindowThread();
    void panelsShownInTurnsOfTheirOwn();
    void choicesOffTheWindowThread();
    void dayIssuesMatchPlainPredicates();
    void rowSetReplay();
    void waitCursorWhileLoading_data();
    void waitCursorWhileLoading();
    void dayIssueReloadWhileOneRuns();
    void dayIssuesPageByPage();

private:
    FormDashboard *makeForm(AttenMonthCalculator *calc = nullptr, const QVariantMap &filter = {});
    RecordingUiServices *m_ui = nullptr;
    // The forms a function made: one that fails leaves its form, which cleanup() releases.
    QList<QPointer<FormDashboard>> m_forms;
    QTemporaryDir m_settingsDir; // this run's own: another run of the test may clear its settings
};

void TestDashboard::initTestCase()
{
    registerAttendanceDialogs();
    registerOverviewDialogs();
    registerPayrollDialogs();
    TARVO_TEST_DATABASE(d, QStringLiteral("dashboard"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(d, &err), qPrintable(err));
    QCoreApplication::setOrganizationName(QStringLiteral("tarvo-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_dashboard"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
}

// A company: group 1 under master group 1; Eva (pid 7) and Jan active, Oto inactive, Ivo
// employed only from yesterday; each gets days of the states the panel knows.
void TestDashboard::init()
{
    m_ui = new RecordingUiServices;
    setAdmin(1, 2);
    ProgramState::setState(ProgramState::Normal);
    QSettings().clear();
    for (const char *t : {"atten_data", "plan", "funds_move", "funds_status", "emails", "shifts", "requests", "atten_month", "atten", "admins_people", "inters_data", "people_term", "term", "people",
                          "`groups`", "mastergroups"})
        QVERIFY(exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t))));
    QVERIFY(exec(QStringLiteral("DELETE FROM vars WHERE name IN ('homePanels', 'dayIssuesInterval', 'dayIssuesDate')")));
    QVERIFY(exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('lastEntranceTime', '0')")));
    QVERIFY(exec(QStringLiteral("INSERT IGNORE INTO admins (aid, login, name) VALUES (2, 'viewer', 'Viewer')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO mastergroups (mgid, name) VALUES (1, 'Výroba')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO `groups` (gid, name, parent, flexi, checkUnrecog) VALUES (1, 'Dielňa', 1, 0, 1800), (2, 'Sklad', NULL, 0, 1800)")));
    const qint64 begin = QDateTime(QDate(2020, 1, 1), QTime(0, 0)).toSecsSinceEpoch();
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, gid, begin, status) VALUES "
                                "(1, 7, 'Eva', 'Adamová', 1, ?, 1), (2, 12345, 'Jan', 'Benko', 2, ?, 1), "
                                "(3, 3, 'Oto', 'Cibula', 1, ?, 0), (4, 4, 'Ivo', 'Dlhý', 1, ?, 1)"),
                 {begin, begin, begin, daysAgo(1)}));
    curAdmin.peopleUids = QStringLiteral("1,2,4");
}

void TestDashboard::cleanup()
{
    for (const QPointer<FormDashboard> &form : qAsConst(m_forms))
        delete form.data();
    m_forms.clear();
    // A closed screen's loader ends by itself.
    QTRY_COMPARE(DashboardLoader::alive(), 0);
    delete m_ui;
    m_ui = nullptr;
}

FormDashboard *TestDashboard::makeForm(AttenMonthCalculator *calc, const QVariantMap &filter)
{
    auto *form = new FormDashboard(filter, calc, nullptr);
    m_forms.append(form);
    form->resize(1400, 900);
    form->show();
    form->init();
    // What a first refresh and the overlays' buttons load before the test acts: the marks, every
    // panel and the day issues with their counts.
    form->checkLastTime();
    form->refreshData();
    form->refreshDayIssuesSlot();
    if (!settled(form))
        qWarning("the first load did not end");
    return form;
}

// Days of Eva unless said otherwise; the kinds listed for each combination of the three boxes.
// The counts classify every unclosed or unchecked day: an absence with a total counts as an
// absence though the absence box does not list it, and only state 2 counts as a day to check;
// all three boxes together list every day the counts classify.
void TestDashboard::dayIssueListsAndCounts_data()
{
    QTest::addColumn<bool>("absence");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<bool>("toCheck");
    QTest::addColumn<QList<int>>("ids");
    // 1 absence, 9 absence with a total, 2 missing leave, 11 missing but checked, 3 to check,
    // 5 state 3 (check bit and bit 0).
    QTest::newRow("all") << true << true << true << QList<int>{1, 2, 3, 5, 9, 11};
    QTest::newRow("absence") << true << false << false << QList<int>{1};
    QTest::newRow("missing") << false << true << false << QList<int>{2, 11};
    QTest::newRow("to check") << false << false << true << QList<int>{3};
    QTest::newRow("absence and to check") << true << false << true << QList<int>{1, 3};
    QTest::newRow("absence and missing") << true << true << false << QList<int>{1, 2, 11};
    QTest::newRow("none") << false << false << false << QList<int>{};
}

void TestDashboard::dayIssueListsAndCounts()
{
    QFETCH(bool, absence);
    QFETCH(bool, missing);
    QFETCH(bool, toCheck);
    QFETCH(QList<int>, ids);
    addDay(1, 1, daysAgo(10), 0);
    addDay(2, 1, daysAgo(9), 0, 8 * 3600);
    addDay(3, 1, daysAgo(8), 2);
    addDay(4, 1, daysAgo(7), 2, 0, 0, 1);      // checked
    addDay(5, 1, daysAgo(6), 3);
    addDay(6, 1, daysAgo(5), 1);               // closed
    addDay(7, 1, daysAgo(4), 0, 0, 0, 0, 1);   // manual change
    addDay(8, 1, daysAgo(3), 0, 0, 0, 0, 0, 1); // locked
    addDay(9, 1, daysAgo(2), 0, 0, 3600);
    addDay(10, 1, daysAgo(11), -1);            // not recalculated
    addDay(11, 1, daysAgo(12), 0, 8 * 3600, 0, 1);
    addDay(12, 1, today(), 0);                 // today is never listed

    DayIssuesModel m;
    m.showAbsence = absence;
    m.showMissingPassage = missing;
    m.showToCheck = toCheck;
    m.refresh(true);
    QCOMPARE(listedIds(m), QSet<int>(ids.begin(), ids.end()));
    QCOMPARE(m.absenceCount(), 2);
    QCOMPARE(m.missingPassageCount(), 2);
    QCOMPARE(m.toCheckCount(), 1);
    QCOMPARE(m.unclosedCount(), 4);
    // Ordered by day.
    for (int r = 1; r < m.rowCount(); ++r)
        QVERIFY(m.record(r - 1).value(QStringLiteral("day")).toLongLong() <= m.record(r).value(QStringLiteral("day")).toLongLong());
}

void TestDashboard::dayIssueColoursAndTexts()
{
    addDay(1, 1, daysAgo(3), 0);
    addDay(2, 1, daysAgo(4), 0, 8 * 3600, 0, 1);
    addDay(3, 1, daysAgo(5), 2);
    addDay(5, 1, daysAgo(6), 3);
    addDay(6, 2, daysAgo(3), 0);
    DayIssuesModel m;
    m.showAbsence = m.showMissingPassage = m.showToCheck = true;
    m.refresh(true);
    QCOMPARE(m.rowCount(), 5);
    struct Case
    {
        int id;
        const char *background;
        QColor foreground;
    };
    const Case cases[] = {{1, "#954343", Qt::white}, {2, "#CEF", QColor()}, {3, "#D16B04", Qt::white},
                          {5, "#D16B04", QColor()}};
    for (const Case &c : cases) {
        const int row = rowOfId(m, c.id);
        QVERIFY(row >= 0);
        QCOMPARE(m.index(row, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(QLatin1String(c.background)));
        QCOMPARE(m.index(row, 1).data(Qt::ForegroundRole).value<QColor>(), c.foreground);
    }
    const int eva = rowOfId(m, 1);
    QCOMPARE(m.index(eva, 1).data().toString(), QStringLiteral("[0007] Adamová Eva"));
    QCOMPARE(m.index(eva, 2).data().toString(), QStringLiteral("[ Výroba ]  Dielňa"));
    QCOMPARE(m.index(eva, 4).data().toString(), QString());
    const int jan = rowOfId(m, 6);
    QCOMPARE(m.index(jan, 1).data().toString(), QStringLiteral("[12345] Benko Jan"));
    QCOMPARE(m.index(jan, 2).data().toString(), QStringLiteral("Sklad"));
    QCOMPARE(m.index(rowOfId(m, 2), 4).data().toString(), QStringLiteral("-00:30"));
    QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Deň"));
    QCOMPARE(m.index(eva, 4).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    // The day keeps its one form in every language; only the day's name follows it.
    const QDateTime evaDay = QDateTime::fromSecsSinceEpoch(daysAgo(3));
    const QString dayDigits = evaDay.toString(QStringLiteral("d. M. yyyy"));
    const QLocale before;
    for (const QLocale &l : {QLocale(QLocale::Slovak, QLocale::Slovakia), QLocale(QLocale::English, QLocale::UnitedKingdom),
                             QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(l);
        const QString shown = m.index(eva, 0).data().toString();
        QLocale::setDefault(before);
        QCOMPARE(shown, l.dayName(evaDay.date().dayOfWeek(), QLocale::ShortFormat) + QLatin1Char(' ') + dayDigits);
    }
}

void TestDashboard::dayIssueRestrictions()
{
    addDay(1, 1, daysAgo(5), 0);
    addDay(2, 2, daysAgo(5), 0);
    addDay(3, 3, daysAgo(5), 0);                 // inactive person
    addDay(4, 4, daysAgo(5), 0);                 // before the employment
    addDay(5, 4, daysAgo(1), 0);
    addDay(6, 1, daysAgo(20), 0);                // on the lower bound
    DayIssuesModel m;
    m.showAbsence = true;
    m.setFromDay(quint32(daysAgo(20)));
    m.refresh(true);
    QCOMPARE(listedIds(m), (QSet<int>{1, 2, 5}));
    QCOMPARE(m.absenceCount(), 3);

    QVERIFY(exec(QStringLiteral("INSERT INTO admins_people (aid, uid) VALUES (2, 2)")));
    m.setRestrictedAid(2);
    m.refresh(true);
    QCOMPARE(listedIds(m), (QSet<int>{2}));
    QCOMPARE(m.absenceCount(), 1);

    // Paging: a page of two rows, then the rest; a short list loads nothing more.
    m.setRestrictedAid(0);
    m.pageSize = 2;
    m.rowLimit = 2;
    m.refresh(false);
    QCOMPARE(m.rowCount(), 2);
    QVERIFY(m.loadNextPage());
    QCOMPARE(m.rowCount(), 3);
    QVERIFY(!m.loadNextPage());
}

void TestDashboard::terminalTiles()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QVERIFY(exec(QStringLiteral("INSERT INTO term (tid, mac, ip, name, status, online, type, ostrelID) VALUES "
                                "(1, 'm1', '10.0.0.1', 'Vrátnica', 1, ?, 'X', 11), (2, 'm2', '10.0.0.2', 'Sklad', 1, ?, 'X', 12), "
                                "(3, 'm3', '10.0.0.3', 'Archív', 1, NULL, 'X', 13), (4, 'm4', '10.0.0.4', 'Starý', 0, ?, 'X', 14), "
                                "(5, 'm5', '10.0.0.5', 'Nový', 1, 0, 'X', 15)"),
                 {now - 60, now - 2000, now}));
    QVERIFY(exec(QStringLiteral("INSERT INTO people_term (uid, tid) VALUES (1, 1), (2, 1)")));
    QVERIFY(exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('homePanels', '4')")));

    FormDashboard *form = makeForm();
    form->refreshTerms();
    QVERIFY(settled(form));
    TermsOnlineModel *m = form->termsModel();
    QCOMPARE(m->rowCount(), 4);
    QCOMPARE(m->onlineCount(), 1);
    QCOMPARE(form->form()->tabWidget->tabText(0), QStringLiteral("Terminály (1 / 4 online)"));
    // Online first, then by name.
    QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("Vrátnica"));
    QCOMPARE(m->index(1, 0).data().toString(), QStringLiteral("Archív"));
    // Never online: NULL, or the column's 0, reads as such rather than as 1 January 1970.
    QCOMPARE(m->index(1, 0).data(TermsOnlineModel::LastOnlineRole).toString(), QStringLiteral("nikdy"));
    QCOMPARE(m->index(2, 0).data().toString(), QStringLiteral("Nový"));
    QCOMPARE(m->index(2, 0).data(TermsOnlineModel::LastOnlineRole).toString(), QStringLiteral("nikdy"));
    // The last time seen keeps its one form in every language.
    {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        const QString shown = m->index(0, 0).data(TermsOnlineModel::LastOnlineRole).toString();
        QLocale::setDefault(before);
        QCOMPARE(shown, QDateTime::fromSecsSinceEpoch(now - 60).toString(QStringLiteral("d. M. yyyy hh:mm")));
    }
    QCOMPARE(m->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(QStringLiteral("#66ff99")));
    QCOMPARE(m->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(QStringLiteral("#ff6666")));
    QCOMPARE(m->index(0, 0).data(TermsOnlineModel::PeopleRole).toInt(), 2);
    QCOMPARE(m->index(0, 0).data(TermsOnlineModel::IpRole).toString(), QStringLiteral("10.0.0.1"));
    QCOMPARE(m->index(0, 0).data(TermsOnlineModel::OstrelIdRole).toInt(), 11);
    QCOMPARE(m->flags(m->index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);

    form->form()->editFilterTerm->setText(QStringLiteral("skl"));
    QCOMPARE(form->termsProxy()->rowCount(), 1);
    form->form()->editFilterTerm->clear();
    QCOMPARE(form->termsProxy()->rowCount(), 4);

    // The tiles paint (details for a type without picture).
    const QImage shot = form->form()->termsList->grab().toImage();
    QVERIFY(!shot.isNull());
    delete form;

    QVERIFY(exec(QStringLiteral("DELETE FROM people_term")));
    QVERIFY(exec(QStringLiteral("DELETE FROM term")));
    TermsOnlineModel empty;
    empty.refresh();
    QCOMPARE(empty.rowCount(), 0);
    QCOMPARE(empty.onlineCount(), 0);
}

void TestDashboard::dataLoadWidget()
{
    DataLoadWidget w;
    QSignalSpy clicked(&w, &DataLoadWidget::buttonClicked);
    QSignalSpy changed(&w, &DataLoadWidget::disableOnCickChanged);
    QVERIFY(w.disableOnCick());
    w.setDisableOnCick(true);
    QCOMPARE(changed.count(), 0);
    w.form()->pushButton->click();
    w.form()->pushButton->click();
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!w.form()->pushButton->isEnabled());

    DataLoadWidget keep;
    QSignalSpy keepClicked(&keep, &DataLoadWidget::buttonClicked);
    QSignalSpy keepChanged(&keep, &DataLoadWidget::disableOnCickChanged);
    keep.setDisableOnCick(false);
    QCOMPARE(keepChanged.count(), 1);
    keep.form()->pushButton->click();
    keep.form()->pushButton->click();
    QCOMPARE(keepClicked.count(), 2);
    QVERIFY(keep.form()->pushButton->isEnabled());
}

// A new home screen reads only its choice lists: every panel waits under its "load data"
// overlay. The first automatic refresh loads the terminals and requests, and (the marks start at
// 0) the passages and the people present; the day issues wait for their own overlay's button.
void TestDashboard::panelsWaitUnderTheirOverlays()
{
    addDay(1, 1, daysAgo(3), 0);
    QVERIFY(exec(QStringLiteral("UPDATE people SET lct = 1000 WHERE status = 1")));
    auto *form = new FormDashboard({}, nullptr, nullptr);
    m_forms.append(form);
    form->resize(1400, 900);
    form->show();
    form->init();
    QVERIFY(settled(form));
    Ui::FormDashboard *ui = form->form();
    QMap<QWidget *, DataLoadWidget *> overlays;
    for (DataLoadWidget *overlay : form->findChildren<DataLoadWidget *>())
        overlays.insert(overlay->parentWidget(), overlay);
    const QList<QWidget *> views{ui->tableIssues, ui->tableRequests, ui->termsList, ui->tablePristupy, ui->tablePresent};
    QCOMPARE(overlays.size(), 5);
    for (QWidget *view : views)
        QVERIFY2(overlays.value(view) && !overlays.value(view)->isHidden(), qPrintable(view->objectName()));
    QVERIFY(ui->comboMeno->count() > 1);
    QCOMPARE(ui->checkBoxAbsencia->text(), QStringLiteral("Absencia (?)"));

    form->Refresh();
    QVERIFY(settled(form));
    for (QWidget *view : views)
        QCOMPARE(overlays.value(view)->isHidden(), view != ui->tableIssues);
    QCOMPARE(ui->checkBoxAbsencia->text(), QStringLiteral("Absencia (?)"));

    overlays.value(ui->tableIssues)->findChild<QPushButton *>()->click();
    QVERIFY(settled(form));
    QVERIFY(overlays.value(ui->tableIssues)->isHidden());
    QCOMPARE(ui->checkBoxAbsencia->text(), QStringLiteral("Absencia (1)"));

    // A change of language puts the layout's texts back and reads nothing.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(form, &change);
    QVERIFY(!form->isLoading());
    QCOMPARE(ui->checkBoxAbsencia->text(), QStringLiteral("Absencia (?)"));
    delete form;
}

void TestDashboard::homePanelBits_data()
{
    QTest::addColumn<QString>("bits");
    QTest::addColumn<bool>("issues");
    QTest::addColumn<bool>("requests");
    QTest::addColumn<bool>("terminals");
    QTest::addColumn<bool>("passages");
    QTest::newRow("missing") << QString() << true << true << true << true;
    QTest::newRow("none") << QStringLiteral("0") << false << false << false << false;
    QTest::newRow("requests") << QStringLiteral("2") << false << true << false << false;
    QTest::newRow("issues and passages") << QStringLiteral("9") << true << false << false << true;
    QTest::newRow("terminals") << QStringLiteral("4") << false << false << true << false;
}

void TestDashboard::homePanelBits()
{
    QFETCH(QString, bits);
    QFETCH(bool, issues);
    QFETCH(bool, requests);
    QFETCH(bool, terminals);
    QFETCH(bool, passages);
    if (!bits.isNull())
        QVERIFY(exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('homePanels', ?)"), {bits}));
    FormDashboard *form = makeForm();
    Ui::FormDashboard *ui = form->form();
    QCOMPARE(form->dayIssuesModel() != nullptr, issues);
    QCOMPARE(!ui->dayIssContainer->isHidden(), issues);
    QCOMPARE(form->requestsModel() != nullptr, requests);
    QCOMPARE(form->termsModel() != nullptr, terminals);
    QCOMPARE(ui->tabWidget->isTabEnabled(0), terminals);
    QCOMPARE(ui->tabWidget->isTabEnabled(1), passages);
    QCOMPARE(ui->tablePristupy->model() != nullptr, passages);
    if (!requests)
        QVERIFY(ui->requestsContainer->isHidden());
    // The refresh slots do nothing for panels that are off.
    form->refreshData();
    form->refreshDayIssues(true);
    QVERIFY(settled(form));
    QVERIFY(settled(form));
    if (!issues)
        QCOMPARE(ui->labIssuesTitle->text(), QStringLiteral("? neuzavretých / ? na kontrolu"));
    if (!terminals)
        QCOMPARE(ui->tabWidget->tabText(0), QStringLiteral("Terminály"));
    delete form;
}

void TestDashboard::filterMapAndIssueBoxes()
{
    addDay(1, 1, daysAgo(3), 0);
    addDay(3, 1, daysAgo(2), 2);
    FormDashboard *form = makeForm(nullptr, QVariantMap{{QStringLiteral("tabIndex"), 1}, {QStringLiteral("extra"), 5}});
    Ui::FormDashboard *ui = form->form();
    // A map holding only "tabIndex" unchecks the three boxes.
    QVERIFY(!ui->checkBoxAbsencia->isChecked());
    QVERIFY(!ui->checkBoxNaKontrolu->isChecked());
    QCOMPARE(ui->tabWidget->currentIndex(), 1);
    QVERIFY(ui->butResetFilterIssues->isEnabled());

    QSignalSpy spy(form, qOverload<const QString &, const QVariantMap &>(&FormDashboard::filterChanged));
    ui->tabWidget->setCurrentIndex(0);
    QCOMPARE(spy.count(), 1);
    const QVariantMap map = spy.at(0).at(1).toMap();
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("formdashboard"));
    QCOMPARE(map.value(QStringLiteral("tabIndex")).toInt(), 0);
    QCOMPARE(map.value(QStringLiteral("extra")).toInt(), 5);
    for (const char *key : {"person", "interrupt", "branch", "group", "issues_Absencia", "issues_PrichodOdchod",
                            "issues_NaKontrolu"})
        QVERIFY2(map.contains(QLatin1String(key)), key);

    ui->checkBoxNaKontrolu->click();
    QVERIFY(settled(form));
    QCOMPARE(form->dayIssuesModel()->rowCount(), 1);
    QCOMPARE(ui->labIssuesTitle->text(), QStringLiteral("1 neuzavretých / 1 na kontrolu"));
    QCOMPARE(ui->checkBoxNaKontrolu->text(), QStringLiteral("Na kontrolu (1)"));
    form->resetIssuesFilter();
    QVERIFY(settled(form));
    QCOMPARE(form->dayIssuesModel()->rowCount(), 2);
    QVERIFY(!ui->butResetFilterIssues->isEnabled());
    delete form;
}

// A new passage moves `lastEntranceTime` (trigger); the next refresh sees it and reloads the
// passages (and tells an open day dialog). A calculation moves the people's `lct`: of the
// administrator's people only.
void TestDashboard::passageWatch()
{
    QVERIFY(exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('homePanels', '8')")));
    FormDashboard *form = makeForm();
    QCOMPARE(form->form()->tabWidget->tabText(1), QStringLiteral("Posledné prístupy (0)"));
    QSignalSpy reloads(form, &FormDashboard::refreshDialogAtten);
    QSignalSpy refreshed(form, &FormDashboard::dataRefreshed);
    // The open day dialog reloads before the new rows are shown.
    QStringList shownAtReload;
    connect(form, &FormDashboard::refreshDialogAtten, form,
            [&shownAtReload, form]() { shownAtReload << form->form()->tabWidget->tabText(1); });
    const auto refresh = [&form]() {
        form->Refresh();
        return settled(form);
    };
    QVERIFY(refresh()); // lastEntranceTime 0: nothing to reload
    QCOMPARE(reloads.count(), 0);
    QCOMPARE(refreshed.count(), 1);

    // A minute ago: inside the window also when the passage 10 minutes ahead falls on the next
    // day (the window then starts at today's midnight, the day before that passage's).
    const qint64 earlier = QDateTime::currentSecsSinceEpoch() - 60;
    QVERIFY(exec(QStringLiteral("INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (1, 1, 1, ?, 0)"),
                 {earlier}));
    QVERIFY(scalar(QStringLiteral("SELECT value FROM vars WHERE name = 'lastEntranceTime'")) > 0);
    QVERIFY(refresh());
    QCOMPARE(form->lastEntranceDate(), quint32(earlier));
    QCOMPARE(form->form()->tabWidget->tabText(1), QStringLiteral("Posledné prístupy (1)"));
    QCOMPARE(reloads.count(), 1);
    QCOMPARE(shownAtReload, QStringList{QStringLiteral("Posledné prístupy (0)")});
    QVERIFY(refresh()); // nothing new
    QCOMPARE(reloads.count(), 1);

    // 20 minutes ahead is ignored, 10 minutes ahead ends the window. The trigger's mark is
    // in seconds: force a new value so the change is seen within the same second.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QVERIFY(exec(QStringLiteral("INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (1, 1, 1, ?, 0)"),
                 {now + 1200}));
    QVERIFY(exec(QStringLiteral("UPDATE vars SET value = ? WHERE name = 'lastEntranceTime'"), {now + 5000}));
    QVERIFY(refresh());
    QCOMPARE(reloads.count(), 2);
    QCOMPARE(form->lastEntranceDate(), quint32(earlier));
    QVERIFY(exec(QStringLiteral("INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (2, 1, 1, ?, 0)"),
                 {now + 600}));
    QVERIFY(exec(QStringLiteral("UPDATE vars SET value = ? WHERE name = 'lastEntranceTime'"), {now + 6000}));
    QVERIFY(refresh());
    QCOMPARE(form->lastEntranceDate(), quint32(now + 600));
    QCOMPARE(form->form()->tabWidget->tabText(1), QStringLiteral("Posledné prístupy (2)"));

    // The calculation mark.
    QVERIFY(exec(QStringLiteral("UPDATE people SET lct = 1000 WHERE status = 1")));
    QVERIFY(refresh());
    QCOMPARE(form->lastCalcMark(), 1000u);
    QCOMPARE(reloads.count(), 4);
    QVERIFY(refresh());
    QCOMPARE(reloads.count(), 4);
    QCOMPARE(refreshed.count(), 7);
    delete form;

    // The mark is the average `lct` of the active people, whoever the administrator sees: Eva's
    // calculation moves it for an administrator of Jan alone too; an inactive person's does not.
    setAdmin(2, 1);
    curAdmin.perms = 0x2;
    curAdmin.peopleUids = QStringLiteral("2");
    QVERIFY(exec(QStringLiteral("INSERT INTO admins_people (aid, uid) VALUES (2, 2)")));
    form = makeForm();
    QCOMPARE(form->lastCalcMark(), 1000u);
    QSignalSpy janReloads(form, &FormDashboard::refreshDialogAtten);
    QVERIFY(exec(QStringLiteral("UPDATE people SET lct = 4000 WHERE uid = 1")));
    QVERIFY(refresh());
    QCOMPARE(janReloads.count(), 1);
    QCOMPARE(form->lastCalcMark(), 2000u);
    QVERIFY(exec(QStringLiteral("UPDATE people SET lct = 9000 WHERE uid = 3")));
    QVERIFY(refresh());
    QCOMPARE(janReloads.count(), 1);
    QCOMPARE(form->lastCalcMark(), 2000u);
    delete form;
}

// The slot's check: `lastEntranceTime` (0 never counts) and the average `lct` of the active
// people; the window runs from the midnight before the newest passage no more than 15 minutes
// ahead (no later than today's) to that passage. The loader's watch gives the same marks.
void TestDashboard::checkLastTimeSlot()
{
    QVERIFY(exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('homePanels', '8')")));
    std::unique_ptr<FormDashboard> form(makeForm());
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    qint64 mark = now;
    const auto setMark = [&mark](qint64 value) {
        mark = value;
        return exec(QStringLiteral("UPDATE vars SET value = ? WHERE name = 'lastEntranceTime'"), {value});
    };
    QVERIFY(!form->checkLastTime());

    // No passage at all: the window is cleared.
    QVERIFY(setMark(now + 1));
    QVERIFY(form->checkLastTime());
    QCOMPARE(form->lastEntranceChange(), quint32(now + 1));
    QCOMPARE(form->lastEntranceDate(), 0u);
    QCOMPARE(form->passagesFrom(), int(today()));
    QCOMPARE(form->passagesTo(), 0);
    QVERIFY(!form->checkLastTime());

    struct Case
    {
        const char *name;
        qint64 passage;
        qint64 newest;
    };
    const qint64 weekBack = daysAgo(7) + 8 * 3600;
    const Case cases[] = {{"a week back", weekBack, weekBack},
                          {"20 minutes ahead is ignored", now + 1200, weekBack},
                          {"10 minutes ahead ends the window", now + 600, now + 600}};
    for (const Case &c : cases) {
        QVERIFY(exec(QStringLiteral("INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (1, 1, 1, ?, 0)"),
                     {c.passage}));
        QVERIFY(setMark(mark + 1));
        QVERIFY2(form->checkLastTime(), c.name);
        QCOMPARE(form->lastEntranceDate(), quint32(c.newest));
        QCOMPARE(form->passagesFrom(), int(qMin(tsPrevDayStart(c.newest), today())));
        QCOMPARE(form->passagesTo(), int(c.newest));
    }
    QCOMPARE(form->passagesFrom(), int(qMin(tsPrevDayStart(now + 600), today())));
    QVERIFY(setMark(0));
    QVERIFY(!form->checkLastTime());

    // The calculation mark: 3000 over the three active people.
    QVERIFY(exec(QStringLiteral("UPDATE people SET lct = 9000 WHERE uid = 1")));
    QVERIFY(form->checkLastTime());
    QCOMPARE(form->lastCalcMark(), 3000u);
    QVERIFY(exec(QStringLiteral("UPDATE people SET lct = 5000 WHERE uid = 3")));
    QVERIFY(!form->checkLastTime());

    // Both paths from the same marks: the slot here, the loader's watch in another form.
    QVERIFY(setMark(now + 100));
    QVERIFY(exec(QStringLiteral("UPDATE people SET lct = 12000 WHERE uid = 1")));
    std::unique_ptr<FormDashboard> other(makeForm());
    QVERIFY(form->checkLastTime());
    QCOMPARE(other->lastEntranceChange(), form->lastEntranceChange());
    QCOMPARE(other->lastEntranceDate(), form->lastEntranceDate());
    QCOMPARE(other->lastCalcMark(), form->lastCalcMark());
    QCOMPARE(other->passagesFrom(), form->passagesFrom());
    QCOMPARE(other->passagesTo(), form->passagesTo());
    QCOMPARE(form->lastCalcMark(), 4000u);
}

void TestDashboard::columnWidthsAfterFirstLoad()
{
    addDay(1, 1, daysAgo(3), 0);
    QVERIFY(exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('homePanels', '1')")));
    QVariantList widths;
    for (int c = 0; c < 17; ++c)
        widths << 60 + c;
    QSettings().setValue(QStringLiteral("GUI/FormDashboard/TableIssues"), widths);
    FormDashboard *form = makeForm();
    form->refreshDayIssues(true);
    QVERIFY(settled(form));
    QCOMPARE(form->form()->tableIssues->columnWidth(1), 61);
    QCOMPARE(form->form()->tableIssues->columnWidth(3), 63);
    QVERIFY(form->form()->tableIssues->isColumnHidden(6));
    form->form()->tableIssues->setColumnWidth(1, 99);
    delete form;
    QCOMPARE(QSettings().value(QStringLiteral("GUI/FormDashboard/TableIssues")).toList().value(1).toInt(), 99);
}

// A first start with no day to resolve and no widths saved: the headings size the columns (the
// default width cut "Zamestnanec" and "Difference"); a day that comes later sizes them to it.
void TestDashboard::headingsWholeWithoutDays()
{
    QVERIFY(exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('homePanels', '1')")));
    FormDashboard *form = makeForm();
    form->refreshDayIssues(true);
    QVERIFY(settled(form));
    QTableView *table = form->form()->tableIssues;
    QCOMPARE(table->model()->rowCount(), 0);
    QHeaderView *header = table->horizontalHeader();
    for (int c = 0; c < 6; ++c)
        QVERIFY2(header->sectionSize(c) >= header->sectionSizeHint(c),
                 qPrintable(QStringLiteral("%1: %2 of %3 px").arg(table->model()->headerData(c, Qt::Horizontal).toString())
                                .arg(header->sectionSize(c)).arg(header->sectionSizeHint(c))));
    addDay(1, 1, daysAgo(3), 0);
    form->refreshDayIssues(true);
    QVERIFY(settled(form));
    QCOMPARE(table->model()->rowCount(), 1);
    for (int c = 0; c <= 4; ++c)
        QCOMPARE(header->sectionSize(c),
                 qMax(header->sectionSizeHint(c), static_cast<QAbstractItemView *>(table)->sizeHintForColumn(c)));
    delete form;
}

// The day dialog marks its day checked while the automatic refresh moves the dashboard's
// current day to today: the month of the dialog's day is rebuilt.
void TestDashboard::markingFromTheDayDialogUsesItsDay()
{
    Shell::setPluginRoot(qEnvironmentVariable("TARVO_PLUGIN_DIR"));
    IKalvetPlugin *plugin = KalvetLoader::loadPlugin();
    if (!plugin)
        QSKIP("calculation plug-in not built");
    AttenMonthCalculator *calc = plugin->newAttenMonthCalculator(nullptr);
    calc->setDB(db());
    const QDate day = QDate::currentDate().addMonths(-1);
    const qint64 dayTs = QDateTime(QDate(day.year(), day.month(), 10), QTime(0, 0)).toSecsSinceEpoch();
    addDay(3, 1, dayTs, 2);
    QVERIFY(exec(QStringLiteral("UPDATE atten SET month = ? WHERE id = 3"), {tsToMonthNumber(dayTs)}));
    FormDashboard *form = makeForm(calc);
    calc->setParent(form);
    form->refreshDayIssues(true);
    QVERIFY(settled(form));
    QCOMPARE(form->dayIssuesModel()->rowCount(), 1);

    bool ran = false;
    QTimer::singleShot(0, form, [&]() {
        auto *dialog = form->findChild<DialogAtten *>();
        QVERIFY(dialog);
        form->Refresh(); // an automatic refresh tick
        QCOMPARE(form->currentDay(), today());
        emit dialog->setDayChecked(QStringLiteral("3"));
        ran = true;
        dialog->reject();
    });
    QSignalSpy pause(form, &FormDashboard::sigPauseAutoRefresh);
    form->on_tableIssues_doubleClicked(form->issuesProxy()->index(0, 0));
    QVERIFY(ran);
    QCOMPARE(pause.count(), 2);
    QCOMPARE(pause.at(0).at(0).toBool(), true);
    QCOMPARE(pause.at(1).at(0).toBool(), false);
    QCOMPARE(scalar(QStringLiteral("SELECT checked FROM atten WHERE id = 3")), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM atten_month WHERE uid = 1 AND month = ?"),
                    {tsToMonthNumber(dayTs)}),
             1);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM atten_month WHERE uid = 1 AND month = ?"),
                    {tsToMonthNumber(today())}),
             0);
    delete form;
}

// A day-row change in the day dialog that leaves the balance as it was still asks for the
// person's recalculation from that day (a past day of a fixed date: listed whatever today is).
void TestDashboard::dayRowChangeFromTheDayDialog()
{
    const qint64 dayTs = QDateTime(QDate(2024, 3, 5), QTime(0, 0)).toSecsSinceEpoch();
    addDay(5, 1, dayTs, 0);
    QVERIFY(exec(QStringLiteral("UPDATE atten SET month = 202403, work = 0 WHERE id = 5")));
    FormDashboard *form = makeForm();
    const auto release = qScopeGuard([form] { delete form; });
    form->refreshDayIssues(true);
    QVERIFY(settled(form));
    const int row = rowOfId(*form->dayIssuesModel(), 5);
    QVERIFY(row >= 0);

    QSignalSpy calculate(form, &FormDashboard::sigCalculateFrom);
    bool applied = false;
    QTimer::singleShot(0, form, [&]() {
        auto *dialog = form->findChild<DialogAtten *>();
        QVERIFY(dialog);
        dialog->dayRow()->item(0, 5)->setText(QStringLiteral("07:00"));
        dialog->on_butApplyManChanges_clicked();
        applied = true;
        dialog->reject();
    });
    form->on_tableIssues_doubleClicked(form->issuesProxy()->mapFromSource(form->dayIssuesModel()->index(row, 0)));
    QVERIFY(applied);
    QCOMPARE(scalar(QStringLiteral("SELECT work FROM atten WHERE id = 5")), 25200);
    QCOMPARE(calculate.count(), 1);
    QCOMPARE(calculate.last(), (QVariantList{1u, uint(dayTs), true}));
}

// A recalculation asked by the day dialog goes to the window and reloads the people present and
// the passages, logged by each, as one load (its passages shown before its presence).
void TestDashboard::dayDialogRecalculationReloadsBoth()
{
    QVERIFY(exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('homePanels', '31')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO inters_data (id, uid, iid, type, `date`, created) VALUES (1, 1, 1, 1, ?, 0)"),
                 {QDateTime::currentSecsSinceEpoch() - 600}));
    QVERIFY(exec(QStringLiteral("UPDATE people SET present = 1, presentID = 1 WHERE uid = 1")));
    std::unique_ptr<FormDashboard> form(makeForm());
    form->setCurrentPersonDay(1, daysAgo(2));
    QVERIFY(settled(form.get()));
    int order = 0;
    int passagesAt = -1;
    int presenceAt = -1;
    connect(form->entranceModel(), &QAbstractItemModel::modelReset, [&]() { passagesAt = ++order; });
    connect(form->presentModel(), &QAbstractItemModel::modelReset, [&]() { presenceAt = ++order; });
    QSignalSpy calculate(form.get(), &FormDashboard::sigCalculateFrom);
    const LogCapture log(2);
    form->calculateAttenFrom(uint(daysAgo(2)), true);
    QCOMPARE(calculate.count(), 1);
    QCOMPARE(calculate.last(), (QVariantList{1u, uint(daysAgo(2)), true}));
    QVERIFY(form->isLoading());
    QVERIFY(settled(form.get()));
    QCOMPARE(passagesAt, 1);
    QCOMPARE(presenceAt, 2);
    QCOMPARE(form->entranceModel()->rowCount(), 1);
    QCOMPARE(form->presentModel()->rowCount(), 1);
    const QStringList expected{QStringLiteral("FormDashboard::calculateAttenFrom(%1, TRUE)").arg(int(daysAgo(2))),
                               QStringLiteral("FormDashboard::refreshPresent()"),
                               QStringLiteral("FormDashboard::refreshEntrances()")};
    int at = -1;
    for (const QString &line : expected) {
        const int found = int(log.lines().indexOf(line, at + 1));
        QVERIFY2(found > at, qPrintable(line));
        at = found;
    }
}

void TestDashboard::setCheckedBoxes()
{
    addDay(1, 1, daysAgo(3), 0);
    addDay(3, 1, daysAgo(2), 2);
    QVERIFY(exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('homePanels', '1')")));
    FormDashboard *form = makeForm();
    form->refreshDayIssues(true);
    QVERIFY(settled(form));
    QTableView *table = form->form()->tableIssues;
    // Without a month calculator the action is off; reached anyway it names the fault.
    table->selectAll();
    form->setCheckedClicked();
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages.last().text,
             QStringLiteral("Nie je možné pokračovať pre internú chybu (chýba AttenMonthCalculator)!"));
    // A selection without a day to check.
    table->clearSelection();
    const int absenceRow = form->issuesProxy()->mapFromSource(form->dayIssuesModel()->index(
        form->dayIssuesModel()->record(0).value(QStringLiteral("id")).toInt() == 1 ? 0 : 1, 0)).row();
    table->selectRow(absenceRow);
    form->setCheckedClicked();
    QCOMPARE(m_ui->messages.last().text, QStringLiteral("Označené dni nie sú v stave 'odporúčaná kontrola'."));
    QCOMPARE(scalar(QStringLiteral("SELECT SUM(checked) FROM atten")), 0);

    // A view-only administrator gets no menu.
    delete form;
    setAdmin(2, 1);
    curAdmin.perms = 0x2; // monthly overview and passages
    QVERIFY(exec(QStringLiteral("INSERT INTO admins_people (aid, uid) VALUES (2, 1)")));
    form = makeForm();
    form->refreshDayIssues(true);
    QVERIFY(settled(form));
    QVERIFY(!form->form()->dayIssContainer->isHidden());
    const QList<QMenu *> menus = form->findChildren<QMenu *>();
    QVERIFY(std::any_of(menus.begin(), menus.end(), [](QMenu *m) { return !m->isEnabled(); }));
    delete form;

    // Without the monthly overview the panel stays hidden and its reload reads nothing.
    curAdmin.perms = 0;
    form = makeForm();
    form->refreshDayIssues(true);
    QVERIFY(settled(form));
    QVERIFY(form->form()->dayIssContainer->isHidden());
    QCOMPARE(form->dayIssuesModel()->rowCount(), 0);
    delete form;
}

// An empty list hides the panel; a later reload shows it again when a request came in.
void TestDashboard::requestsPanelComesBack()
{
    QVERIFY(exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('homePanels', '2')")));
    FormDashboard *form = makeForm();
    form->refreshRequests();
    QVERIFY(settled(form));
    QVERIFY(form->form()->requestsContainer->isHidden());
    QCOMPARE(form->form()->labRequests->text(), QStringLiteral("(0)"));
    const qint64 from = QDateTime(QDate::currentDate().addDays(7), QTime(0, 0)).toSecsSinceEpoch();
    QVERIFY(exec(QStringLiteral("INSERT INTO requests (uid, iid, `from`, `to`, created) VALUES (1, 3, ?, ?, ?)"),
                 {from, from + 86399, QDateTime::currentSecsSinceEpoch()}));
    form->Refresh();
    QVERIFY(settled(form));
    QVERIFY(!form->form()->requestsContainer->isHidden());
    QCOMPARE(form->form()->labRequests->text(), QStringLiteral("(1)"));
    QVERIFY(form->form()->tableRequests->isColumnHidden(0));
    QVERIFY(!form->form()->tableRequests->isColumnHidden(2));
    delete form;
}

// Three people present, one of them in the chosen group: the table narrows, the tab counts all.
void TestDashboard::presencePanel()
{
    QVERIFY(exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('homePanels', '16')")));
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int uid : {1, 2, 4}) {
        QVERIFY(exec(QStringLiteral("INSERT INTO inters_data (id, uid, iid, type, `date`, created) VALUES (?, ?, 1, 1, ?, 0)"),
                     {uid, uid, now - 3600}));
        QVERIFY(exec(QStringLiteral("UPDATE people SET present = 1, presentID = ? WHERE uid = ?"), {uid, uid}));
    }
    FormDashboard *form = makeForm();
    Ui::FormDashboard *ui = form->form();
    QVERIFY(ui->tabWidget->isTabEnabled(2));
    QVERIFY(ui->butAdvancedPresent->isHidden()); // presenceDetail is off
    form->refreshPresent();
    QVERIFY(settled(form));
    QCOMPARE(form->presentProxy()->rowCount(), 3);
    QCOMPARE(ui->tabWidget->tabText(2), QStringLiteral("Prítomní zamestnanci (3 / 3)"));
    {
        // The rows the loader handed over are those of the list read directly, cell by cell,
        // and each row's record too.
        PresentPeopleModel direct;
        direct.setRestrictedAid(curAdminId);
        direct.refresh();
        PresentPeopleModel *shown = form->presentModel();
        QCOMPARE(shown->rowCount(), direct.rowCount());
        QCOMPARE(shown->columnCount(), direct.columnCount());
        for (int r = 0; r < direct.rowCount(); ++r) {
            for (int c = 0; c < direct.columnCount(); ++c)
                for (int role : {int(Qt::DisplayRole), int(Qt::EditRole), int(Qt::ToolTipRole)})
                    QCOMPARE(shown->index(r, c).data(role), direct.index(r, c).data(role));
            QCOMPARE(shown->record(r).value(QStringLiteral("uid")), direct.record(r).value(QStringLiteral("uid")));
        }
    }
    QVERIFY(!ui->butResetPresent->isEnabled());

    QSignalSpy saved(form, qOverload<const QString &, const QVariantMap &>(&FormDashboard::filterChanged));
    QComboBox *groups = form->filterBar()->comboGroup;
    const int skladRow = groups->findText(QStringLiteral("Sklad"), Qt::MatchContains);
    QVERIFY(skladRow > 0);
    groups->setCurrentIndex(skladRow);
    QCOMPARE(form->filterBar()->activeGroup(), 2u);
    QCOMPARE(form->presentProxy()->rowCount(), 1);
    QCOMPARE(ui->tabWidget->tabText(2), QStringLiteral("Prítomní zamestnanci (3 / 3)"));
    QVERIFY(ui->butResetPresent->isEnabled());
    QVERIFY(!saved.isEmpty());
    QCOMPARE(saved.last().at(1).toMap().value(QStringLiteral("group")).toUInt(), 2u);

    ui->butResetPresent->click();
    QCOMPARE(form->presentProxy()->rowCount(), 3);
    QVERIFY(!ui->butResetPresent->isEnabled());

    // A click on a person the administrator may not see warns and opens nothing.
    curAdmin.peopleUids = QStringLiteral("1");
    const QModelIndex jan = form->presentProxy()->match(form->presentProxy()->index(0, 2), Qt::EditRole, 2).value(0);
    QVERIFY(jan.isValid());
    form->on_tablePresent_clicked(jan);
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages.last().text,
             QStringLiteral("Na úpravu dochádzky zamestnanca Benko Jan nemáte dostatočné oprávnenie!"));
    delete form;
}

// The list starts newest passage first, by the passage's day and time: a passage late
// yesterday goes below one early today.
void TestDashboard::presenceNewestFirst()
{
    QVERIFY(exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('homePanels', '16')")));
    const qint64 now = QDateTime::currentSecsSinceEpoch() - 60;
    const qint64 lateYesterday = tsDayStart(quint32(now)) - 2;
    const QList<QPair<int, qint64>> passages{{1, lateYesterday}, {2, now}, {4, lateYesterday - 3600}};
    for (const auto &p : passages) {
        QVERIFY(exec(QStringLiteral("INSERT INTO inters_data (id, uid, iid, type, `date`, created) VALUES (?, ?, 1, 1, ?, 0)"),
                     {p.first, p.first, p.second}));
        QVERIFY(exec(QStringLiteral("UPDATE people SET present = 1, presentID = ? WHERE uid = ?"), {p.first, p.first}));
    }
    FormDashboard *form = makeForm();
    form->refreshPresent();
    QVERIFY(settled(form));
    QStringList order;
    for (int r = 0; r < form->presentProxy()->rowCount(); ++r)
        order << form->presentProxy()->index(r, PresentPeopleModel::ColUid).data(Qt::EditRole).toString();
    QCOMPARE(order, (QStringList{"2", "1", "4"}));
    delete form;
}

namespace {

// On the next modal close dialog: types the statement and confirms, or cancels.
void answerCloseDialog(const QString &statement, bool confirm = true)
{
    QTimer::singleShot(0, [statement, confirm] {
        auto *dialog = qobject_cast<DialogCloseRequest *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->findChild<QPlainTextEdit *>(QStringLiteral("statementText"))->setPlainText(statement);
        dialog->findChild<QPushButton *>(confirm ? QStringLiteral("butPotvrdit") : QStringLiteral("butZrusit"))->click();
    });
}

void selectRequest(FormDashboard *form, quint32 rid)
{
    RequestsModel *m = form->requestsModel();
    for (int r = 0; r < m->rowCount(); ++r) {
        if (m->record(r).value(QStringLiteral("rid")).toUInt() == rid) {
            form->form()->tableRequests->selectionModel()->setCurrentIndex(
                m->index(r, 1), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("request %1 not listed").arg(rid)));
}

// Whole days Monday to Wednesday of a week at least a week ahead, for Jan.
// A leave from Monday to Wednesday of the `week`-th week after next whose three days hold no
// holiday (a leave over New Year's Day or Epiphany would be written on two days only).
quint32 addLeaveRequest(int week)
{
    QDate monday = QDate::currentDate().addDays(7);
    monday = monday.addDays(1 - monday.dayOfWeek());
    qint64 from = 0, to = 0;
    for (int free = -1; free < week; monday = monday.addDays(7)) {
        from = monday.startOfDay().toSecsSinceEpoch();
        to = monday.addDays(3).startOfDay().toSecsSinceEpoch() - 1;
        if (scalar(QStringLiteral("SELECT COUNT(*) FROM holidays WHERE date BETWEEN ? AND ?"), {from, to}) == 0)
            ++free;
    }
    if (!exec(QStringLiteral("INSERT INTO requests (type, status, uid, iid, `from`, `to`, created) "
                             "VALUES (1, 'N', 2, 900, ?, ?, UNIX_TIMESTAMP())"),
              {from, to}))
        return 0;
    return quint32(scalar(QStringLiteral("SELECT MAX(rid) FROM requests")));
}

} // namespace

// Item codes stored before the weekend items move behind them when the home screen is set up.
void TestDashboard::setUpRepairsWeekendItemCodes()
{
    QVariantMap stored;
    for (int i = 0; i < 7; ++i)
        stored.insert(PamTargets::ipseKey(QStringLiteral("Tessal"), i), QStringLiteral("t%1").arg(i));
    QVERIFY(GlobalSettings::variableSetMultiple(stored));
    auto cleanup = qScopeGuard([] { exec(QStringLiteral("DELETE FROM vars WHERE name LIKE 'exportPam.%'")); });
    QVERIFY(exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('homePanels', '0')")));
    delete makeForm();
    const QMap<QString, QVariant> after = GlobalSettings::variableGetMultiple(QStringLiteral("exportPam."));
    QStringList codes;
    for (int i = 0; i < 9; ++i)
        codes << after.value(PamTargets::ipseKey(QStringLiteral("Tessal"), i)).toString();
    QCOMPARE(codes, (QStringList{"t0", "", "", "t1", "t2", "t3", "t4", "t5", "t6"}));
}

// The requests panel closes requests: an approval that would take a no-negative fund below
// zero is refused and writes nothing; with a balance it writes the leave; a denial needs a
// statement; a request closed meanwhile or none chosen is refused.
void TestDashboard::closingRequests()
{
    Shell::setPluginRoot(qEnvironmentVariable("TARVO_PLUGIN_DIR"));
    IKalvetPlugin *plugin = KalvetLoader::loadPlugin();
    if (!plugin)
        QSKIP("calculation plug-in not built");
    QVERIFY(exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('homePanels', '2')")));
    QVERIFY(exec(QStringLiteral("DELETE FROM funds")));
    QVERIFY(exec(QStringLiteral("INSERT IGNORE INTO inters (iid, name, shortcut, durat, weekend, request) "
                                "VALUES (900, 'Dovolenka', 'XD', 0, 0, 1)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO shifts (shift, gid, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, dow) "
                                "VALUES (1, 2, 27000, 25200, 55800, 25200, 55800, 0)")));
    // A day fund that may not go negative, with nothing on it yet.
    QVERIFY(exec(QStringLiteral("INSERT INTO funds (fid, unit, iid, type, info, noNegative) VALUES (1, 2, 900, 0, 1, 1)")));
    const quint32 leave = addLeaveRequest(0), denied = addLeaveRequest(1), meanwhile = addLeaveRequest(2);
    QVERIFY(leave && denied && meanwhile);

    FundsRepository *funds = plugin->newFundsRepository(true, nullptr);
    auto *form = new FormDashboard({}, nullptr, funds, nullptr);
    m_forms.append(form);
    funds->setParent(form);
    form->show();
    form->init();
    QCoreApplication::processEvents();
    form->refreshRequests();
    QVERIFY(settled(form));
    QCOMPARE(form->requestsModel()->rowCount(), 3);
    auto written = [&](quint32 rid) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM atten_data WHERE request = ?"), {rid});
    };
    auto status = [&](quint32 rid) {
        QSqlQuery q(db());
        q.prepare(QStringLiteral("SELECT status FROM requests WHERE rid = ?"));
        q.addBindValue(rid);
        return q.exec() && q.next() ? q.value(0).toString() : QString();
    };

    // Nothing chosen since the reload: an empty record.
    form->acceptRequestClicked();
    QVERIFY(settled(form));
    QCOMPARE(m_ui->texts(), QStringList{"Žiadanku nieje možné potvrdiť - neplatný záznam!"});

    // The fund would go below zero.
    m_ui->clear();
    selectRequest(form, leave);
    m_ui->buttonAnswers << QMessageBox::Yes;
    answerCloseDialog(QString());
    form->acceptRequestClicked();
    QVERIFY(settled(form));
    QCOMPARE(m_ui->texts(), (QStringList{"Naozaj si prajete potvrdiť žiadanku?\n\nTáto operácia je nevratná!",
                                         "Žiadanka nemôže byť potvrdená  - stav fondu nemôže byť záporný!"}));
    QCOMPARE(m_ui->messages.last().title, QStringLiteral("Potvrdenie žiadanky"));
    QCOMPARE(status(leave), QStringLiteral("N"));
    QCOMPARE(written(leave), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM emails")), 0);

    // With a balance it goes through (the fund is read afresh) and the list reloads; Jan is
    // recalculated from the leave's first day.
    QVERIFY(exec(QStringLiteral("INSERT INTO funds_status (month, value, fid, uid) VALUES (200001, 1000, 1, 2)")));
    QSignalSpy calculate(form, &FormDashboard::sigCalculateFrom);
    m_ui->clear();
    m_ui->buttonAnswers << QMessageBox::Yes;
    answerCloseDialog(QString());
    form->acceptRequestClicked();
    QVERIFY(settled(form));
    QCOMPARE(m_ui->texts().last(), QStringLiteral("Žiadanka bola potvrdená."));
    QCOMPARE(status(leave), QStringLiteral("A"));
    QCOMPARE(written(leave), 3);
    QCOMPARE(calculate.count(), 1);
    QCOMPARE(calculate.last(), (QVariantList{2u, uint(scalar(QStringLiteral("SELECT `from` FROM requests WHERE rid = ?"), {leave})), true}));
    QCOMPARE(form->requestsModel()->rowCount(), 2);
    QCOMPARE(form->form()->labRequests->text(), QStringLiteral("(2)"));

    // A denial asks again until a statement is given.
    m_ui->clear();
    selectRequest(form, denied);
    m_ui->buttonAnswers << QMessageBox::Yes;
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<DialogCloseRequest *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Zamietnuť žiadanku"));
        answerCloseDialog(QStringLiteral("Nedá sa."));
        dialog->findChild<QPushButton *>(QStringLiteral("butPotvrdit"))->click();
    });
    form->denyRequestClicked();
    QVERIFY(settled(form));
    QCOMPARE(m_ui->texts(), (QStringList{"Naozaj si prajete zamietnuť žiadanku?\n\nTáto operácia je nevratná!",
                                         "Žiadanku nieje možné zamietnuť bez vyjadrenia!", "Žiadanka bola zamietnutá."}));
    QCOMPARE(status(denied), QStringLiteral("D"));
    QCOMPARE(scalar(QStringLiteral("SELECT statement = 'Nedá sa.' FROM requests WHERE rid = ?"), {denied}), 1);
    QCOMPARE(calculate.count(), 1);

    // Closed by somebody else after the list was loaded.
    m_ui->clear();
    selectRequest(form, meanwhile);
    QVERIFY(exec(QStringLiteral("UPDATE requests SET status = 'S' WHERE rid = ?"), {meanwhile}));
    form->stornoRequestClicked();
    QVERIFY(settled(form));
    QCOMPARE(m_ui->texts(), QStringList{"Žiadanku nieje možné stornovať - už je uzavretá!"});
    QCOMPARE(form->requestsModel()->rowCount(), 0);

    // A rejected question or dialog closes nothing.
    QVERIFY(exec(QStringLiteral("UPDATE requests SET status = 'N' WHERE rid = ?"), {meanwhile}));
    form->refreshRequests();
    QVERIFY(settled(form));
    selectRequest(form, meanwhile);
    form->stornoRequestClicked(); // the question's default is No
    m_ui->buttonAnswers << QMessageBox::Yes;
    answerCloseDialog(QStringLiteral("x"), false);
    form->stornoRequestClicked();
    QVERIFY(settled(form));
    QCOMPARE(status(meanwhile), QStringLiteral("N"));

    // A weekend gives the fund no days to weigh: the check cannot tell, and nothing is approved
    // whatever the balance.
    QDate saturday = QDate::currentDate().addDays(7);
    saturday = saturday.addDays(6 - saturday.dayOfWeek());
    QVERIFY(exec(QStringLiteral("INSERT INTO requests (type, status, uid, iid, `from`, `to`, created) "
                                "VALUES (1, 'N', 2, 900, ?, ?, UNIX_TIMESTAMP())"),
                 {saturday.startOfDay().toSecsSinceEpoch(), saturday.addDays(2).startOfDay().toSecsSinceEpoch() - 1}));
    const quint32 weekend = quint32(scalar(QStringLiteral("SELECT MAX(rid) FROM requests")));
    form->refreshRequests();
    QVERIFY(settled(form));
    m_ui->clear();
    selectRequest(form, weekend);
    m_ui->buttonAnswers << QMessageBox::Yes;
    answerCloseDialog(QString());
    form->acceptRequestClicked();
    QVERIFY(settled(form));
    QCOMPARE(m_ui->texts().last(), QStringLiteral("Overenie záporného stavu fondu zlyhalo - žiadanka nebola potvrdená!"));
    QCOMPARE(status(weekend), QStringLiteral("N"));
    delete form;
}

// A view-only administrator gets a disabled menu, and the slots write nothing.
void TestDashboard::requestRights()
{
    QVERIFY(exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('homePanels', '2')")));
    QVERIFY(exec(QStringLiteral("INSERT IGNORE INTO inters (iid, name, shortcut, durat, weekend, request) "
                                "VALUES (900, 'Dovolenka', 'XD', 0, 0, 1)")));
    const quint32 rid = addLeaveRequest(0);
    QVERIFY(rid);
    setAdmin(2, 1);
    curAdmin.peopleUids = QStringLiteral("2");
    QVERIFY(exec(QStringLiteral("INSERT INTO admins_people (aid, uid, request) VALUES (2, 2, 1)")));
    FormDashboard *form = makeForm();
    form->refreshRequests();
    QVERIFY(settled(form));
    QCOMPARE(form->requestsModel()->rowCount(), 1);
    selectRequest(form, rid);
    QMenu *menu = nullptr;
    for (QMenu *m : form->findChildren<QMenu *>())
        if (m->actions().size() == 3 && m->actions().first()->text() == QStringLiteral("Potvrdiť"))
            menu = m;
    QVERIFY(menu);
    QVERIFY(!menu->isEnabled());
    QVERIFY(!menu->actions().at(1)->isEnabled());
    m_ui->buttonAnswers << QMessageBox::Yes;
    form->denyRequestClicked();
    QVERIFY(m_ui->messages.isEmpty());
    QCOMPARE(scalar(QStringLiteral("SELECT status = 'N' FROM requests WHERE rid = ?"), {rid}), 1);
    delete form;
}

// The Present tab's total counts the people the list may show: a branch administrator's own,
// not the whole company ("1/5" for an administrator of one present person of his two).
void TestDashboard::presentCountIsTheAdministratorsPeople()
{
    QVERIFY(exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('homePanels', '16')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO admins_people (aid, uid, request) VALUES (2, 1, 0), (2, 4, 0)")));
    setAdmin(2, 2);
    curAdmin.peopleUids = QStringLiteral("1,4");
    FormDashboard *branch = makeForm();
    branch->refreshPresent();
    QVERIFY(settled(branch));
    QCOMPARE(branch->activePeople(), 2u);
    delete branch;
    setAdmin(1, 2);
    FormDashboard *company = makeForm();
    company->refreshPresent();
    QVERIFY(settled(company));
    QCOMPARE(company->activePeople(), 3u);
    delete company;
}

// The advanced view opens with the "presenceDetail" setting; the print button exports the
// panel's filtered rows with the filter bar's group and pauses the automatic refresh.
void TestDashboard::presenceDetailAndPrint()
{
    QVERIFY(exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('homePanels', '16'), ('presenceDetail', '1'), "
                                "('exportUseXLSX', '1')")));
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int uid : {1, 2}) {
        QVERIFY(exec(QStringLiteral("INSERT INTO inters_data (id, uid, iid, type, `date`, created) VALUES (?, ?, 1, 1, ?, 0)"),
                     {uid, uid, now - 600 * uid}));
        QVERIFY(exec(QStringLiteral("UPDATE people SET present = 1, presentID = ? WHERE uid = ?"), {uid, uid}));
    }
    FormDashboard *form = makeForm();
    Ui::FormDashboard *ui = form->form();
    QVERIFY(!ui->butAdvancedPresent->isHidden());
    form->refreshPresent();
    QVERIFY(settled(form));
    QCOMPARE(form->activePeople(), 3u);

    // The button lets pending events run before the dialog shows: wait for it.
    int shownRows = -1, tries = 0;
    std::function<void()> answer = [&] {
        auto *detail = qobject_cast<FormPresenceDetail *>(QApplication::activeModalWidget());
        if (!detail && ++tries < 100) {
            QTimer::singleShot(0, answer);
            return;
        }
        QVERIFY(detail);
        shownRows = detail->presentProxy()->rowCount();
        detail->reject();
    };
    QTimer::singleShot(0, answer);
    ui->butAdvancedPresent->click();
    QCOMPARE(shownRows, 2);
    QVERIFY(ui->butAdvancedPresent->isEnabled());

    form->filterBar()->comboGroup->setCurrentIndex(form->filterBar()->comboGroup->findText(QStringLiteral("Sklad"),
                                                                                            Qt::MatchContains));
    QCOMPARE(form->presentProxy()->rowCount(), 1);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("present.xlsx"));
    m_ui->fileAnswers << file;
    ui->actionPrintToXLS->trigger();
    QSignalSpy pause(form, &FormDashboard::sigPauseAutoRefresh);
    ui->tbutPrint->click();
    QCOMPARE(m_ui->texts(), QStringList{"Export prítomnosti do XLS prebehol úspešne. \n "});
    QCOMPARE(pause.count(), 2);
    QVERIFY(pause.at(0).at(0).toBool() && !pause.at(1).at(0).toBool());
    QVERIFY(ui->tbutPrint->isEnabled());

    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"), QStringLiteral("import openpyxl,sys; ws = openpyxl.load_workbook(sys.argv[1]).active; "
                                                  "print('|'.join(str(c.value) for r in ws.iter_rows() for c in r))"),
             file});
    QVERIFY(p.waitForFinished(60000));
    const QString cells = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    QVERIFY2(cells.startsWith(QStringLiteral("ID|Zamestnanec|Skupina|Príchod|12345|Benko  Jan|Sklad|")), qPrintable(cells));
    QCOMPARE(cells.count(QLatin1Char('|')), 7);
    TestPrints::keep(file, QStringLiteral("presence.xlsx"));
    // The same rows as XLS, chosen by the name.
    m_ui->clear();
    const QString xls = dir.filePath(QStringLiteral("present.xls"));
    m_ui->fileAnswers << xls;
    ui->tbutPrint->click();
    QCOMPARE(m_ui->texts(), QStringList{"Export prítomnosti do XLS prebehol úspešne. \n "});
    QVERIFY(QFile::exists(xls));
    TestPrints::keep(xls, QStringLiteral("presence.xls"));
    delete form;
}

// The automatic refresh and the panels' reloads never run other events: a screen change (or
// anything else) queued meanwhile cannot delete the form under them. Each entry point runs
// with a deletion of the form already queued; the form must outlive the call and go after it,
// and its loader ends once its statements are read.
void TestDashboard::refreshRunsNoEvents_data()
{
    QTest::addColumn<int>("entry");
    QTest::newRow("automatic refresh") << 0;
    QTest::newRow("all panels") << 1;
    QTest::newRow("day issues") << 2;
    QTest::newRow("after a calculation") << 3;
    QTest::newRow("issue filter reset") << 4;
    QTest::newRow("load button") << 5;
}

void TestDashboard::refreshRunsNoEvents()
{
    QFETCH(int, entry);
    addDay(1, 1, daysAgo(3), 0);
    // A new passage, so the automatic refresh reloads the passages and the people present too.
    QVERIFY(exec(QStringLiteral("INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (1, 1, 1, ?, 0)"),
                 {daysAgo(1) + 9 * 3600}));
    FormDashboard *form = makeForm();
    QTRY_VERIFY(!form->form()->checkBoxAbsencia->text().contains(QStringLiteral("(?)")));
    const QPointer<FormDashboard> alive(form);
    QTimer::singleShot(0, [alive]() { delete alive.data(); });
    switch (entry) {
    case 0:
        form->Refresh();
        break;
    case 1:
        form->refreshData();
        break;
    case 2:
        form->refreshDayIssuesSlot();
        break;
    case 3:
        form->attendanceRecalculated();
        break;
    case 4:
        form->resetIssuesFilter();
        break;
    case 5: {
        const QList<DataLoadWidget *> overlays = form->findChildren<DataLoadWidget *>();
        QVERIFY(!overlays.isEmpty());
        overlays.first()->form()->pushButton->click();
        break;
    }
    }
    QVERIFY(alive);
    QVERIFY(form->isLoading());
    QTRY_VERIFY(alive.isNull());
    QTRY_COMPARE(DashboardLoader::alive(), 0);
}

// The panels of one load are shown one at a time, the window's events running between them;
// the load is announced, and ends, once the last is shown.
void TestDashboard::panelsShownInTurnsOfTheirOwn()
{
    QVERIFY(exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('homePanels', '31')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO inters_data (id, uid, iid, type, `date`, created) VALUES (1, 1, 1, 1, ?, 0)"),
                 {QDateTime::currentSecsSinceEpoch() - 600}));
    QVERIFY(exec(QStringLiteral("UPDATE people SET present = 1, presentID = 1 WHERE uid = 1")));
    std::unique_ptr<FormDashboard> form(makeForm());
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(0);
    connect(&ticker, &QTimer::timeout, [&ticks]() { ++ticks; });
    int passagesAt = -1;
    int presenceAt = -1;
    bool presenceBeforeAnnounce = false;
    connect(form->entranceModel(), &QAbstractItemModel::modelReset, [&]() { passagesAt = ticks; });
    connect(form->presentModel(), &QAbstractItemModel::modelReset, [&]() { presenceAt = ticks; });
    connect(form.get(), &FormDashboard::dataRefreshed, [&]() { presenceBeforeAnnounce = presenceAt >= 0; });
    ticker.start();
    form->refreshData();
    QVERIFY(settled(form.get()));
    ticker.stop();
    QVERIFY(passagesAt >= 0);
    QVERIFY2(presenceAt > passagesAt, qPrintable(QStringLiteral("passages shown at tick %1, presence at %2")
                                                     .arg(passagesAt).arg(presenceAt)));
    QVERIFY(presenceBeforeAnnounce);
    QCOMPARE(form->entranceModel()->rowCount(), 1);
    QCOMPARE(form->presentModel()->rowCount(), 1);
}

// The panels are read in the loader's thread: while its statement waits (the day table locked
// by another connection) the window keeps running its events, further reloads join into one,
// and a screen closed meanwhile neither crashes nor is touched when the rows arrive.
void TestDashboard::loadsOffTheWindowThread()
{
    addDay(1, 1, daysAgo(3), 0);
    addDay(3, 1, daysAgo(2), 2);
    FormDashboard *form = makeForm();
    QCOMPARE(form->dayIssuesModel()->rowCount(), 2);
    QCOMPARE(DashboardLoader::alive(), 1);

    QSqlDatabase locker = QSqlDatabase::cloneDatabase(db(), QStringLiteral("locker"));
    QVERIFY(locker.open());
    {
        QSqlQuery lock(locker);
        QVERIFY(lock.exec(QStringLiteral("LOCK TABLES atten WRITE")));
        QVERIFY(lock.exec(QStringLiteral("INSERT INTO atten (id, uid, date, ok, shift, fond, note) "
                                         "VALUES (20, 2, %1, 0, 1, 28800, '')").arg(daysAgo(4))));
    }
    QSignalSpy refreshed(form, &FormDashboard::dataRefreshed);
    form->refreshDayIssues(true);
    QVERIFY(form->isLoading());
    bool ticked = false;
    QTimer::singleShot(10, form, [&ticked]() { ticked = true; });
    QTRY_VERIFY(ticked);
    QVERIFY(form->isLoading());
    QCOMPARE(form->dayIssuesModel()->rowCount(), 2);
    // Three more asks while the first waits: one load after it.
    form->Refresh();
    form->refreshData();
    form->refreshDayIssues(true);
    QSqlQuery(locker).exec(QStringLiteral("UNLOCK TABLES"));
    QVERIFY(settled(form));
    QCOMPARE(form->dayIssuesModel()->rowCount(), 3);
    QCOMPARE(form->form()->checkBoxAbsencia->text(), QStringLiteral("Absencia (2)"));
    QCOMPARE(refreshed.count(), 1);

    // Closed while its statement waits.
    QVERIFY(QSqlQuery(locker).exec(QStringLiteral("LOCK TABLES atten WRITE")));
    form->refreshDayIssues(true);
    QTest::qWait(50); // the loader reaches the locked table
    delete form;
    QCOMPARE(DashboardLoader::alive(), 1);
    QSqlQuery(locker).exec(QStringLiteral("UNLOCK TABLES"));
    QTRY_COMPARE(DashboardLoader::alive(), 0);
    locker.close();
    locker = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("locker"));
}

// The passages' choice lists are read by the loader too: the window runs on while their table is
// locked, then shows the rows the lists give when read directly, with the rows chosen when the
// screen was left (kept by a setting saved meanwhile, and applied to the passages asked for
// before the lists arrived).
void TestDashboard::choicesOffTheWindowThread()
{
    QVERIFY(exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('homePanels', '8')")));
    QVERIFY(exec(QStringLiteral("INSERT IGNORE INTO inters (iid, name, shortcut, durat, weekend, request) "
                                "VALUES (901, 'Lekár', 'XL', 0, 0, 0)")));
    QSqlQuery direct(db());
    QVERIFY(direct.exec(QStringLiteral("SELECT '- všetky -', 0 AS iid, 0 AS pos UNION ALL SELECT CONCAT('[', iid, '] ', name, "
                                       "' (', shortcut, ')'), iid, 1 FROM inters ORDER BY pos, iid")));
    QStringList interruptions;
    QList<int> iids;
    while (direct.next()) {
        interruptions << direct.value(0).toString();
        iids << direct.value(1).toInt();
    }
    QVERIFY(iids.size() >= 2);
    ComboModelPeople people(nullptr, true, true);
    people.setRestrictedAid(curAdminId);
    people.refresh(true);
    QCOMPARE(people.rowCount(), 4); // the all-row, Eva, Jan, Ivo
    QCOMPARE(people.uidAt(2), 2u);
    // Jan's passages: one of the first interruption listed, one of another.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QVERIFY(exec(QStringLiteral("INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES "
                                "(1, ?, 1, ?, 0), (2, ?, 1, ?, 0), (2, 901, 1, ?, 0)"),
                 {iids.at(1), now - 180, iids.at(1), now - 120, now - 60}));
    if (iids.at(1) == 901)
        QSKIP("the schema lists no interruption before 901");

    QSqlDatabase locker = QSqlDatabase::cloneDatabase(db(), QStringLiteral("locker"));
    QVERIFY(locker.open());
    QVERIFY(QSqlQuery(locker).exec(QStringLiteral("LOCK TABLES inters WRITE")));
    // A read of the window's would fail instead of waiting for good.
    QVERIFY(exec(QStringLiteral("SET SESSION lock_wait_timeout = 20")));
    auto unlock = qScopeGuard([&locker]() {
        QSqlQuery(locker).exec(QStringLiteral("UNLOCK TABLES"));
        locker.close();
        locker = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
        exec(QStringLiteral("SET SESSION lock_wait_timeout = DEFAULT"));
    });
    std::unique_ptr<FormDashboard> form(
        new FormDashboard({{QStringLiteral("person"), 2}, {QStringLiteral("interrupt"), 1}}, nullptr, nullptr));
    form->resize(1400, 900);
    form->show();
    form->init();
    Ui::FormDashboard *ui = form->form();
    QTRY_VERIFY(form->isLoading());
    bool ticked = false;
    QTimer::singleShot(10, form.get(), [&ticked]() { ticked = true; });
    QTRY_VERIFY(ticked);
    QVERIFY(form->isLoading());
    // Not listed yet.
    QCOMPARE(ui->comboMeno->findText(people.index(2, 0).data().toString()), -1);
    QCOMPARE(ui->comboPrerusenie->findText(interruptions.at(1)), -1);
    QVERIFY(!ui->butResetEntrances->isEnabled());
    QSignalSpy saved(form.get(), qOverload<const QString &, const QVariantMap &>(&FormDashboard::filterChanged));
    form->saveFilter();
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.at(0).at(1).toMap().value(QStringLiteral("person")).toInt(), 2);
    QCOMPARE(saved.at(0).at(1).toMap().value(QStringLiteral("interrupt")).toInt(), 1);
    form->refreshEntrances(); // the passages asked for while the lists are read
    QVERIFY(QSqlQuery(locker).exec(QStringLiteral("UNLOCK TABLES")));
    QVERIFY(settled(form.get()));

    QCOMPARE(ui->comboMeno->count(), people.rowCount());
    for (int r = 0; r < people.rowCount(); ++r) {
        QCOMPARE(ui->comboMeno->itemText(r), people.index(r, 0).data().toString());
        QCOMPARE(ui->comboMeno->itemData(r, Qt::ForegroundRole), people.index(r, 0).data(Qt::ForegroundRole));
    }
    QCOMPARE(ui->comboMeno->itemText(1), QStringLiteral("[00007] Adamová Eva ")); // the width of Jan's 12345
    QStringList shown;
    for (int r = 0; r < ui->comboPrerusenie->count(); ++r)
        shown << ui->comboPrerusenie->itemText(r);
    QCOMPARE(shown, interruptions);
    // The stored filter is a row index: the all-row first, then the types by id.
    const QAbstractItemModel *interModel = ui->comboPrerusenie->model();
    QCOMPARE(interModel->index(0, 1).data().toInt(), 0);
    for (int r = 2; r < interModel->rowCount(); ++r)
        QVERIFY(interModel->index(r, 1).data().toInt() > interModel->index(r - 1, 1).data().toInt());
    QCOMPARE(ui->comboMeno->currentIndex(), 2);
    QCOMPARE(ui->comboPrerusenie->currentIndex(), 1);
    QVERIFY(ui->butResetEntrances->isEnabled());
    // Jan's two passages read, the one of the chosen interruption shown.
    QCOMPARE(form->entranceModel()->rowCount(), 2);
    QCOMPARE(ui->tablePristupy->model()->rowCount(), 1);

    // Chosen anew, the passages follow as before.
    ui->comboMeno->setCurrentIndex(1);
    QVERIFY(settled(form.get()));
    QCOMPARE(form->entranceModel()->rowCount(), 1);
    QCOMPARE(ui->tablePristupy->model()->rowCount(), 1);
    form->resetEntranceFilter();
    QVERIFY(settled(form.get()));
    QCOMPARE(form->entranceModel()->rowCount(), 3);
    QCOMPARE(ui->tablePristupy->model()->rowCount(), 3);
}

// The issue lists and counts read through the indexes give what the plain conditions give
// over every day, on days of every state, with and without a total.
void TestDashboard::dayIssuesMatchPlainPredicates()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO admins_people (aid, uid) VALUES (2, 1), (2, 3), (2, 4)")));
    std::mt19937 rng(52);
    int id = 100;
    for (int uid = 1; uid <= 4; ++uid) {
        for (int d = 1; d <= 40; ++d) {
            const int ok = int(rng() % 5) - 1; // -1 .. 3
            const bool entry = rng() % 3 == 0;
            QVERIFY(exec(QStringLiteral("INSERT INTO atten (id, uid, date, ok, entry, `leave`, total, checked, man, "
                                        "`lock`, shift, diff, note, freeDay, fond, flags) "
                                        "VALUES (?, ?, ?, ?, ?, NULL, ?, ?, ?, ?, 1, 0, '', 0, 28800, 0)"),
                         {id++, uid, daysAgo(d - 1), ok, entry ? QVariant(daysAgo(d - 1) + 3600) : QVariant(QMetaType(QMetaType::Int)),
                          rng() % 4 == 0 ? 3600 : 0, int(rng() % 3 == 0), int(rng() % 10 == 0), int(rng() % 10 == 0)}));
        }
    }
    const QString plain = QStringLiteral(
        "SELECT COUNT(*) FROM atten a JOIN people p ON p.uid = a.uid WHERE a.ok >= 0 AND a.date > ? AND a.date < ? "
        "AND a.man = 0 AND a.lock = 0 AND p.status > 0 AND p.begin <= a.date AND (p.end IS NULL OR p.end >= a.date) "
        "AND (? = 0 OR a.uid IN (SELECT uid FROM admins_people WHERE aid = ?)) AND %1");
    const QString absence = QStringLiteral("(a.ok = 0 AND a.entry IS NULL AND a.`leave` IS NULL)");
    const QString missing = QStringLiteral("(a.ok = 0 AND (a.entry IS NOT NULL OR a.`leave` IS NOT NULL))");
    const QString toCheck = QStringLiteral("(a.ok = 2 AND a.checked = 0)");
    const QString broad = QStringLiteral("(a.ok = 0 OR ((a.ok & 2) = 2 AND a.checked = 0))");
    for (const quint32 aid : {0u, 2u}) {
        for (const int from : {0, 20}) {
            const QVariantList binds{from ? daysAgo(from) : 0, today(), aid > 1 ? 1 : 0, aid};
            const QString tag = QStringLiteral("aid %1 from %2").arg(aid).arg(from);
            DayIssuesModel m;
            m.setRestrictedAid(aid);
            m.setFromDay(quint32(binds.at(0).toLongLong()));
            m.showAbsence = true;
            m.showToCheck = true;
            m.rowLimit = 1000;
            m.refresh(true);
            QVERIFY2(m.absenceCount() > 0 && m.toCheckCount() > 0, qPrintable(tag));
            QCOMPARE(m.absenceCount(), int(scalar(plain.arg(absence), binds)));
            QCOMPARE(m.missingPassageCount(), int(scalar(plain.arg(missing), binds)));
            QCOMPARE(m.toCheckCount(), int(scalar(plain.arg(toCheck), binds)));
            const QString listedAbsence = QStringLiteral("(%1 AND a.total = 0)").arg(absence);
            QCOMPARE(m.rowCount(), int(scalar(plain.arg(QStringLiteral("(%1 OR %2)").arg(listedAbsence, toCheck)), binds)));
            m.showMissingPassage = true;
            m.refresh(false);
            QCOMPARE(m.rowCount(), int(scalar(plain.arg(broad), binds)));
            QVERIFY2(m.rowCount() > m.absenceCount() + m.missingPassageCount() + m.toCheckCount(), qPrintable(tag));
        }
    }
}

// Rows read on one connection answer the same statement on the replaying one; another
// statement, other values or a failed read give an error and no rows.
void TestDashboard::rowSetReplay()
{
    const auto select = [](QSqlQueryModel &m, const QSqlDatabase &d, int status) {
        QSqlQuery q(d);
        q.prepare(QStringLiteral("SELECT uid, surname, end FROM people WHERE status = :status ORDER BY uid"));
        q.bindValue(QStringLiteral(":status"), status);
        q.exec();
        m.setQuery(std::move(q));
    };
    QSqlQueryModel read;
    select(read, db(), 1);
    const RowSet rows = RowSet::fromModel(read);
    QCOMPARE(rows.rows.size(), 3);
    QCOMPARE(rows.binds, QVariantList{1});

    RowSetConnection replay;
    QSqlQueryModel shown;
    replay.push(rows);
    select(shown, replay.database(), 1);
    QVERIFY(!shown.lastError().isValid());
    QVERIFY(replay.isEmpty());
    QCOMPARE(shown.rowCount(), 3);
    QCOMPARE(shown.record(1).value(QStringLiteral("surname")).toString(), QStringLiteral("Benko"));
    QVERIFY(shown.record(1).value(QStringLiteral("end")).isNull());
    QCOMPARE(shown.record().fieldName(2), QStringLiteral("end"));

    replay.push(rows);
    select(shown, replay.database(), 0);
    QVERIFY(shown.lastError().isValid());
    QCOMPARE(shown.rowCount(), 0);
    replay.clear();
    QSqlQuery other(replay.database());
    QVERIFY(!other.exec(QStringLiteral("SELECT 1")));

    RowSet failed = rows;
    failed.error = QStringLiteral("Lost connection");
    replay.push(failed);
    select(shown, replay.database(), 1);
    QCOMPARE(shown.lastError().text(), QStringLiteral("Lost connection"));
    QCOMPARE(shown.rowCount(), 0);
    shown.clear();
}

void TestDashboard::waitCursorWhileLoading_data()
{
    QTest::addColumn<int>("entry");
    QTest::newRow("automatic refresh") << 0;
    QTest::newRow("all panels") << 1;
    QTest::newRow("after a change of attendance") << 2;
    QTest::newRow("day issues") << 3;
    QTest::newRow("issue filter reset") << 4;
}

// The wait cursor shows from the screen's construction to its set-up and while a refresh's
// load is read, and goes once the load is shown, or with a screen closed meanwhile. The
// automatic refresh whose watch sees a new passage logs it as a reload after a change.
void TestDashboard::waitCursorWhileLoading()
{
    QFETCH(int, entry);
    addDay(1, 1, daysAgo(3), 0);
    auto *form = new FormDashboard({}, nullptr, nullptr);
    m_forms.append(form);
    QCOMPARE(cursorShown(), int(Qt::WaitCursor));
    form->resize(1400, 900);
    form->show();
    form->init();
    QCoreApplication::processEvents();
    QVERIFY(settled(form));
    QCOMPARE(cursorShown(), -1);

    QVERIFY(exec(QStringLiteral("INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (1, 1, 1, ?, 0)"),
                 {daysAgo(1) + 9 * 3600}));
    const LogCapture log(2);
    const auto ask = [&form, entry]() {
        switch (entry) {
        case 0:
            form->Refresh();
            break;
        case 1:
            form->refreshData();
            break;
        case 2:
            form->refreshAttenData();
            break;
        case 3:
            form->refreshDayIssues(true);
            break;
        case 4:
            form->resetIssuesFilter();
            break;
        }
    };
    for (const bool close : {false, true}) {
        auto lock = std::make_unique<TableLock>();
        QVERIFY(lock->locked);
        ask();
        QVERIFY(form->isLoading());
        QCOMPARE(cursorShown(), int(Qt::WaitCursor));
        // Asked again while read: one load follows; each ask's cursor goes with its load.
        ask();
        if (close) {
            delete form;
            QCOMPARE(cursorShown(), -1);
            lock.reset();
            QTRY_COMPARE(DashboardLoader::alive(), 0);
            break;
        }
        lock.reset();
        QVERIFY(settled(form));
        QCOMPARE(cursorShown(), -1);
    }
    if (entry == 0)
        QVERIFY(log.lines().contains(QStringLiteral("FormDashboard::refreshAttenData()")));
}

// A day-issues reload asked while one is read: dropped when that one answers it, read after it
// when a box was clicked meanwhile or the days were changed here; a hidden screen reloads none.
void TestDashboard::dayIssueReloadWhileOneRuns()
{
    addDay(1, 1, daysAgo(3), 0);
    addDay(3, 1, daysAgo(2), 2);
    FormDashboard *form = makeForm();
    Ui::FormDashboard *ui = form->form();
    QCOMPARE(form->dayIssuesModel()->rowCount(), 2);
    QSignalSpy shown(form->dayIssuesModel(), &QAbstractItemModel::modelReset);
    {
        TableLock lock;
        QVERIFY(lock.locked);
        form->refreshDayIssues(true);
        QVERIFY(form->isLoading());
        form->refreshDayIssuesSlot();
        form->refreshDayIssues(true);
    }
    QVERIFY(settled(form));
    QCOMPARE(shown.count(), 1);
    {
        TableLock lock;
        form->refreshDayIssues(true);
        ui->checkBoxNaKontrolu->click();
    }
    QVERIFY(settled(form));
    QCOMPARE(shown.count(), 3);
    QCOMPARE(form->dayIssuesModel()->rowCount(), 1);
    QVERIFY(!form->dayIssuesModel()->showToCheck);
    {
        TableLock lock;
        form->refreshDayIssues(true);
        form->attendanceRecalculated();
    }
    QVERIFY(settled(form));
    QCOMPARE(shown.count(), 5);
    QCOMPARE(cursorShown(), -1);

    form->hide();
    form->refreshDayIssues(true);
    QVERIFY(!form->isLoading());
    delete form;
}

// Scrolled to its end, a full page of day issues asks the model for the next one; a shorter
// list loads nothing.
void TestDashboard::dayIssuesPageByPage()
{
    for (int i = 0; i < 150; ++i)
        addDay(100 + i, 1 + i % 2, daysAgo(2 + i / 2), 0);
    FormDashboard *form = makeForm();
    QScrollBar *bar = form->form()->tableIssues->verticalScrollBar();
    QCOMPARE(form->dayIssuesModel()->rowCount(), 100);
    form->onTableIssuesScrollBar(bar->maximum());
    QVERIFY(form->isLoading());
    QCOMPARE(cursorShown(), int(Qt::WaitCursor));
    QVERIFY(settled(form));
    QCOMPARE(form->dayIssuesModel()->rowCount(), 150);
    QCOMPARE(cursorShown(), -1);
    form->onTableIssuesScrollBar(bar->maximum());
    QVERIFY(!form->isLoading());
    QCOMPARE(form->dayIssuesModel()->rowCount(), 150);
    delete form;
}

QTEST_MAIN(TestDashboard)
#include "tst_dashboard.moc"
