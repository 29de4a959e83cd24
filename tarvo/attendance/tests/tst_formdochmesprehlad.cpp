// The monthly overview driven offscreen: the filter map, the day dialog and the day operations
// with their rows read back, around the clock change of 2024-03-31.
#include "attencard.h"
#include "attendancescreens.h"
#include "attendancesqlmodel.h"
#include "attendatasqlmodel.h"
#include "balancefunds.h"
#include "branchgroupfilterwidget.h"
#include "combomodelpeople.h"
#include "currentadmin.h"
#include "dbloaders.h"
#include "dialogalldayinter.h"
#include "dialogatten.h"
#include "dialogcustomshift.h"
#include "dialogeditatten.h"
#include "dialoggroup.h"
#include "dialogovertime.h"
#include "elidedlabel.h"
#include "fakeatten.h"
#include "fundsstatusmodel.h"
#include "formdochmesprehlad.h"
#include "funds/attenmonthcalculator.h"
#include "funds/fundsrepository.h"
#include "globalsettings.h"
#include "kalvetloader.h"
#include "plugin/ikalvetplugin.h"
#include "processglobals.h"
#include "programstate.h"
#include "rptengine.h"
#include "schemasetup.h"
#include "quietscreenhost.h"
#include "screenhost.h"
#include "screenregistry.h"
#include "shellconfig.h"
#include "shiftsmodel.h"
#include "shiftsgroupswidget.h"
#include "slovakdesktop.h"
#include "smalldaydialogs.h"
#include "testdatabase.h"
#include "timehelpers.h"
#include "ui_dialogalldayinter.h"
#include "ui_dialogovertime.h"
#include "ui_dialogreadiness.h"
#include "ui_formdochmesprehlad.h"
#include "uiservices.h"

#include <QDir>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QProcess>
#include <QTemporaryDir>
#include <QDateTime>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QTranslator>
#include <QScopeGuard>
#include <QScrollArea>
#include <QtTest>

#include "organisationscreens.h"
#include "planmodel.h"
#include "planwriter.h"
#include <memory>

using TestDb::exec;
using TestDb::scalar;

namespace {
// Day keys in the tables are the local midnight in Unix seconds, so this depends on the process's
// time zone. In a zone that moves its clock on 2024-03-31, the midnights of 31 March and 1 April
// lie 82800 s apart, not 86400 s. The checks therefore call this for each date rather than adding
// whole days to an earlier value.
uint midnight(const QDate &d)
{
    return uint(QDateTime(d, QTime(0, 0)).toSecsSinceEpoch());
}

// Runs `hook` when a message of `hookIcon` is shown, before answering it: what a timer may do
// while a real box waits for the user.
class HookedUi : public RecordingUiServices
{
public:
    // An empty hook is skipped, so the class then behaves as its base. The hook runs inside
    // message(), while the form's operation is still waiting for the answer; whatever it does to
    // the form happens in the middle of that operation.
    std::function<void()> hook;
    // Critical by default, so a hook fires on the failure box and not on the question that comes
    // before it. A test that wants to step in while a question is open sets Question instead.
    QMessageBox::Icon hookIcon = QMessageBox::Critical;
    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override
    {
        // The hook comes before the base call, so the base has not yet seen this message while the
        // hook works. A further message of the same icon shown from the hook would enter the hook
        // again.
        if (icon == hookIcon && hook)
            hook();
        return RecordingUiServices::message(parent, icon, title, text, buttons, defaultButton);
    }
};

// Collects the debug lines written while it lives; other messages go on to the previous handler.
class DebugLines
{
public:
    // The lines are cleared first, so nothing from an earlier instance is counted. There is one
    // list and one previous handler for the whole class, so two instances must not overlap: the
    // second would take collect() itself as the previous handler and pass messages round in a
    // circle.
    DebugLines() { s_lines.clear(); s_previous = qInstallMessageHandler(collect); }
    ~DebugLines() { qInstallMessageHandler(s_previous); }
    // The prefix is escaped and anchored with ^, so its characters are matched literally and only
    // at the start of a line. The result is a copy and stays valid after the handler has been put
    // back.
    QStringList startingWith(const QString &prefix) const { return s_lines.filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(prefix))); }

private:
    // Static because qInstallMessageHandler takes a plain function pointer, which is also why the
    // state is static. Debug lines are kept here and not passed on, so they do not appear in the
    // test's output while an instance lives.
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtDebugMsg)
            s_lines << text;
        else if (s_previous)
            s_previous(type, context, text);
    }
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

// The filter map with the month given as text, unlike the map the form stores, where the month is
// an index and the text has its own key. "day" is a zero-based row, so -1 selects no day and 4
// would be the 5th.
const QVariantMap marchOfEva{{QStringLiteral("person"), 1u},
                             {QStringLiteral("month"), QStringLiteral("03 / 2024")},
                             {QStringLiteral("day"), -1}};
} // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase first, and they all
// share one database, curAdmin and the program state. Several tests start by clearing the tables
// they count in, and put back settings, people or rights at their end. A new test must do the
// same, since many checks count rows without a person or a date.
class TestFormDochMesPrehlad : public QObject
{
    Q_OBJECT

    QSqlDatabase db;
    QTemporaryDir dataDir; // the workstation's settings (tarvo.ini) of this run

    // Builds the form as a screen and starts it. The constructor alone is not enough: until init()
    // has run the form holds a wait cursor and ignores refreshes. Rights, program state and rows
    // in vars that a test wants the form to see are set before this call.
    std::unique_ptr<FormDochMesPrehlad> makeForm(const QVariantMap &filter = marchOfEva,
                                                 AttenMonthCalculator *calculator = nullptr,
                                                 IFundsRepository *funds = nullptr)
    {
        std::unique_ptr<FormDochMesPrehlad> form(new FormDochMesPrehlad(calculator, funds, nullptr, filter));
        form->init();
        return form;
    }

    // CHECKSUM TABLE answers with one row per table, the name and then the checksum, so column 1
    // is collected. Two equal strings mean that none of the listed tables changed. A failed query
    // gives an empty string, which would equal another empty one; a caller has to check that
    // first.
    QString checksums()
    {
        QSqlQuery q(db);
        QStringList out;
        if (q.exec(QStringLiteral("CHECKSUM TABLE atten, atten_data, atten_month, inters_data, plan, people, vars")))
            while (q.next())
                out << q.value(1).toString();
        return out.join(QLatin1Char(','));
    }

    // The card's text against the stored rows of March 2024: the number and name, one line per
    // stored day (day label; the stored entry and leave where the print shows stored values),
    // the worked total over the fund, and the document's title with the month.
    void cardLinesMatchStoredRows(const QString &pdf, const QString &text, bool recalculated)
    {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished(30000));
        // The title is read from the file's own properties, not from the page text, hence pdfinfo.
        // The newline in the expected text makes sure that nothing follows the month.
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("Mesačný prehľad dochádzky – 03 / 2024\n")));
        QVERIFY(text.contains(QStringLiteral("0007")) && text.contains(QStringLiteral("Eva Adamová")));
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT `date`, entry, `leave` FROM atten WHERE uid = 1 AND month = 202403 ORDER BY `date`")));
        int days = 0;
        while (q.next()) {
            ++days;
            const QDate day = QDateTime::fromSecsSinceEpoch(q.value(0).toLongLong()).date();
            // Each stored day needs a line that starts with its number, a full stop and one more
            // word. For 5 March the pattern is a newline, optional spaces, "5." and then any word,
            // so a number inside another line does not count.
            QString line = QStringLiteral("\\n\\s*%1\\.\\s+\\S+").arg(day.day());
            // With entry 21600 and leave 50400 the pattern goes on with 06:00 and 14:00. Days
            // without an entry are matched by their label alone, and so are all days after a
            // recalculation, where the printed times may differ from the stored ones.
            if (!recalculated && q.value(1).toLongLong() > 0)
                line += QStringLiteral("\\s+%1\\s+%2").arg(secsToString(q.value(1).toLongLong()), secsToString(q.value(2).toLongLong()));
            QVERIFY2(text.contains(QRegularExpression(line)), qPrintable(line + QStringLiteral(" :: ") + text));
        }
        // Guards the loop above: had the query returned no rows, no line would have been checked
        // and the helper would have passed.
        QCOMPARE(days, 31);
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Celkom odpracované: \\d+:\\d\\d / \\d+:\\d\\d"))),
                 qPrintable(text));
    }

    // Returns the page text with its columns kept by -layout, so that a label and its value stay
    // on one line and the patterns can match them together. If the tool does not start or finish,
    // the text is empty and the callers' checks for content fail.
    static QString pdfText(const QString &pdf)
    {
        if (const QString keep = qEnvironmentVariable("TARVO_PRINTS_KEEP"); !keep.isEmpty()) {
            QDir().mkpath(keep);
            const QString to = QDir(keep).filePath(QFileInfo(pdf).fileName());
            // QFile::copy does not overwrite an existing file, so a print kept by an earlier run
            // is removed first.
            QFile::remove(to);
            QFile::copy(pdf, to);
        }
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QTableView *table(FormDochMesPrehlad *form) { return form->findChild<QTableView *>(QStringLiteral("tableDoch")); }

    // Selects days by their number in the month; row = day - 1, because the month's model starts
    // with the 1st and has a row for each day. The first day of the list becomes the current one,
    // whatever its date, so the list must not be empty. Tests pass days out of order to show that
    // the result does not depend on the order of selection.
    void selectDays(FormDochMesPrehlad *form, const QList<int> &days)
    {
        QTableView *view = table(form);
        view->clearSelection();
        for (int d : days)
            view->selectionModel()->select(form->attenModel->index(d - 1, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // NoUpdate moves the current index without touching the selection. With the view's own
        // setCurrentIndex the days selected above would be replaced by this single one.
        view->selectionModel()->setCurrentIndex(form->attenModel->index(days.first() - 1, 0),
                                                QItemSelectionModel::NoUpdate);
        // Called directly so that the form takes over the chosen day even if the current index did
        // not change and no signal came.
        form->selectAttenRow(form->attenModel->index(days.first() - 1, 0));
    }

    // Manual changes on 30 (locked), 31 (23 hours long) and 1 April between 00:00 and 01:00.
    void seedManualChanges()
    {
        QVERIFY(exec(db, "DELETE FROM plan"));
        QVERIFY(exec(db, "DELETE FROM atten_data"));
        QVERIFY(exec(db, "DELETE FROM inters_data"));
        // No WHERE: both people get manual marks on all days. Tests can then tell a change limited
        // to the selected days of person 1 from one that reached the other person or other days.
        QVERIFY(exec(db, "UPDATE atten SET man = 1, checked = 1, saldo_p = 60, note = 'n'"));
        for (const QDate &d : {QDate(2024, 3, 30), QDate(2024, 3, 31), QDate(2024, 4, 1)}) {
            const uint day = midnight(d);
            QVERIFY(exec(db, "INSERT INTO plan (uid, day, fond, locked) VALUES (1, ?, 0, 1)", {day}));
            // Each interval starts at 00:30 and lasts ten minutes, and the mark below has the same
            // time. For 1 April this lies 84600 s after the midnight of 31 March, so a revert of
            // 31 March that took a day as 86400 s would also hit it.
            QVERIFY(exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration, man) VALUES (1, 1, ?, 600, 1)",
                         {day + 1800}));
            QVERIFY(exec(db, "INSERT INTO inters_data (uid, iid, type, tid, `date`, created) VALUES (1, 1, 1, 0, ?, 0)",
                         {day + 1800}));
        }
    }

private slots:
    // Order matters here. The data directory is set before anything can read the workstation's
    // settings, the schema is created before GlobalSettings gets the connection, and the
    // administrator and program state are in place before the first form is made.
    void initTestCase()
    {
        registerOrganisationDialogs();
        Tarvo::setDataDirectory(dataDir.path());
        TARVO_TEST_DATABASE(created, "formdochmesprehlad");
        db = created;
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
        GlobalSettings::setDatabase(db);
        Shell::setPluginRoot(qEnvironmentVariable("TARVO_PLUGIN_DIR"));
        // Status 2 may edit; the test of the delete key lowers it to 1 to get a viewer. The id 1
        // comes back as aid in rows the form writes, which finalizeContinuingInterOnClockChange
        // checks.
        curAdmin.status = 2;
        curAdminId = 1;
        ProgramState::setState(ProgramState::Normal);
        QVERIFY(exec(db, "INSERT INTO `groups` (gid, name, flexi, shifts) VALUES (1, 'Výroba', 0, 2)"));
        // Shift 1 runs from 6:00 to 14:00 and shift 2 from 22:00 to 6:00, both with a fund of
        // 28800 s, that is 8 hours. The leave of the night shift is below its entry because it
        // belongs to the next day.
        QVERIFY(exec(db, "INSERT INTO shifts (sid, shift, gid, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave) "
                         "VALUES (1, 1, 1, 28800, 21600, 50400, 21600, 50400), (2, 2, 1, 28800, 79200, 21600, 79200, 21600)"));
        QVERIFY(exec(db, "INSERT INTO branches (bid, name) VALUES (1, 'Sever'), (2, 'Juh')"));
        QVERIFY(exec(db, "INSERT INTO people (uid, pid, surname, name, status, gid, bid, lct) VALUES "
                         "(1, 7, 'Adamová', 'Eva', 1, 1, 1, 100), (2, 8, 'Bartoš', 'Ján', 1, 1, 2, 100)"));
        // Membership of a branch is kept apart from the bid of the person: Ján has bid 2 but
        // belongs to both branches. peopleByBranchGroupAndMonth relies on this difference.
        QVERIFY(exec(db, "INSERT INTO brape (bid, uid) VALUES (1, 1), (2, 2), (1, 2)"));
        // Each person gets 32 day rows, 1 March to 1 April; the last one carries month 202404, so
        // March has 31. 30 March is the one locked day and is used throughout to show that an
        // operation leaves locked days alone. It lies next to the day of the clock change, so both
        // cases can be selected together.
        for (uint uid : {1u, 2u})
            for (QDate d(2024, 3, 1); d <= QDate(2024, 4, 1); d = d.addDays(1))
                QVERIFY(exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, fond, shift, ok, `lock`) "
                                 "VALUES (?, ?, ?, ?, ?, 28800, 1, 1, ?)",
                             {uid, midnight(d), d.year() * 100 + d.month(), d.day(), d.dayOfWeek(),
                              d == QDate(2024, 3, 30) ? 1 : 0}));
    }

    // A screen the window replaces before its start ends leaves no wait cursor behind, and a
    // refresh asked before the start (F5) does nothing; a started screen's cursor is its own.
    void replacedBeforeItsStart()
    {
        QVERIFY(!QGuiApplication::overrideCursor());
        {
            FormDochMesPrehlad early(nullptr, nullptr, nullptr, marchOfEva);
            QVERIFY(QGuiApplication::overrideCursor());
            // Called between constructor and init(), when the form has not loaded its data yet.
            // The call must return without effect, and the cursor check after the block shows that
            // it neither pushed nor popped one too many.
            early.refreshData(true, true);
        }
        QVERIFY(!QGuiApplication::overrideCursor());
        {
            auto form = makeForm();
            QVERIFY(!QGuiApplication::overrideCursor());
        }
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // At the newest month ">" is off and its tool tip says why: the next month comes on its
    // first day, or with the days created ahead (in each language).
    void nextMonthButtonSaysWhy()
    {
        std::unique_ptr<FormDochMesPrehlad> form = makeForm();
        auto *combo = form->findChild<QComboBox *>(QStringLiteral("comboMonth"));
        auto *next = form->findChild<QAbstractButton *>(QStringLiteral("butNextMonth"));
        QVERIFY(combo && next && combo->count() > 1);
        // Index 0 is the newest month and higher indexes go back in time, so ">" has nowhere to go
        // here and is enabled again at index 1.
        combo->setCurrentIndex(0);
        QVERIFY(!next->isEnabled());
        QCOMPARE(next->toolTip(), QStringLiteral("Ďalší mesiac sa zobrazí, keď začne, alebo skôr po nastavení "
                                                 "Nastavenia → Program → „Vytvoriť dni dopredu pre“."));
        combo->setCurrentIndex(1);
        QVERIFY(next->isEnabled());
        QCOMPARE(next->toolTip(), QStringLiteral("Ďalší mesiac"));
        for (const auto &[lang, text] : {std::pair<const char *, const char *>{"en", "Create days ahead for"},
                                         {"de", "Tage im Voraus anlegen für"}}) {
            QTranslator translator;
            QVERIFY(translator.load(QStringLiteral("tarvo_%1").arg(QLatin1String(lang)), QStringLiteral(":/translations")));
            QCoreApplication::installTranslator(&translator);
            // The tool tip is checked after the month has been set again under the new translator,
            // so the text has to be taken from the translation when the month changes and not once
            // at the start.
            combo->setCurrentIndex(0);
            QVERIFY2(next->toolTip().contains(QString::fromUtf8(text)), qPrintable(next->toolTip()));
            // Going back to index 1 makes the setCurrentIndex(0) of the next language a real
            // change. QComboBox emits nothing when the index stays the same.
            combo->setCurrentIndex(1);
            QCoreApplication::removeTranslator(&translator);
        }
    }

    void filterMapAndPerson()
    {
        RecordingUiServices ui;
        auto form = makeForm();
        QCOMPARE(form->uid, 1u);
        QCOMPARE(form->monthNumber, 202403u);
        QCOMPARE(form->attenModel->rowCount(), 31);
        QCOMPARE(form->findChild<QLabel *>(QStringLiteral("label_ID"))->text(), QStringLiteral("0007"));
        QCOMPARE(form->findChild<QLabel *>(QStringLiteral("label_meno"))->text(), QStringLiteral("Eva Adamová"));
        // Day -1 in the map leaves no current row, yet the detail button is enabled: it does not
        // depend on a chosen day.
        QVERIFY(!table(form.get())->currentIndex().isValid());
        QVERIFY(form->findChild<QWidget *>(QStringLiteral("butDetail"))->isEnabled());

        // Selecting a day row stores the whole choice in the window's map.
        QSignalSpy saved(form.get(), &FormDochMesPrehlad::filterChanged);
        // Row 4 is 5 March. The form may save its choice more than once for a single change, so
        // the last signal is the one that is read.
        table(form.get())->setCurrentIndex(form->attenModel->index(4, 0));
        QVERIFY(saved.count() >= 1);
        QCOMPARE(saved.last().at(0).toString(), QStringLiteral("formdochmesprehlad"));
        const QVariantMap map = saved.last().at(1).toMap();
        QCOMPARE(map.value(QStringLiteral("person")).toUInt(), 1u);
        QCOMPARE(map.value(QStringLiteral("monthText")).toString(), QStringLiteral("03 / 2024"));
        QCOMPARE(map.value(QStringLiteral("day")).toInt(), 4);
        // The two midnights bound the month as a half-open range: the first is that of 1 March,
        // the last that of 1 April, so a day or a time belongs to March if it is at or after the
        // first and before the second.
        QCOMPARE(map.value(QStringLiteral("firstMidnight")).toUInt(), midnight(QDate(2024, 3, 1)));
        QCOMPARE(map.value(QStringLiteral("lastMidnight")).toUInt(), midnight(QDate(2024, 4, 1)));
        QCOMPARE(form->activeDay, midnight(QDate(2024, 3, 5)));

        // The stored map (month as an index) brings back person, month and day.
        auto again = makeForm(map);
        QCOMPARE(again->uid, 1u);
        QCOMPARE(again->monthNumber, 202403u);
        QCOMPARE(table(again.get())->currentIndex().row(), 4);

        // The other person through the map; a person no longer listed falls back to the first.
        QVariantMap other = marchOfEva;
        other.insert(QStringLiteral("person"), 2u);
        QCOMPARE(makeForm(other)->uid, 2u);
        other.insert(QStringLiteral("person"), 99u);
        QCOMPARE(makeForm(other)->uid, 1u);

        // A lower lct does not reload; a higher one does.
        QSignalSpy refreshed(form.get(), &FormDochMesPrehlad::dataRefreshed);
        // checkLCT() compares the person's stored lct with what the form knows and reloads only
        // when it has grown. The seeded value is 100, so this call does nothing; after the update
        // to 200 the same call reloads once. Other tests raise lct in the same way to force a
        // reload.
        form->checkLCT();
        QCOMPARE(refreshed.count(), 0);
        QVERIFY(exec(db, "UPDATE people SET lct = 200 WHERE uid = 1"));
        form->checkLCT();
        QCOMPARE(refreshed.count(), 1);
        QVERIFY(ui.messages.isEmpty());
    }

    // The title bar: the group's name, "< bez skupiny >" for a person without one; the version
    // line shows "?" until the person was calculated.
    void titleLabels()
    {
        RecordingUiServices ui;
        auto form = makeForm();
        QCOMPARE(form->findChild<ElidedLabel *>(QStringLiteral("label_skup"))->fullText(), QStringLiteral("Výroba"));
        // lct = 0 is what makes the version line end in "?", and gid = NULL gives the title
        // without a group. Both values are put back at the end, since later tests expect Ján in
        // group 1.
        QVERIFY(exec(db, "UPDATE people SET gid = NULL, lct = 0 WHERE uid = 2"));
        QVariantMap other = marchOfEva;
        other.insert(QStringLiteral("person"), 2u);
        auto bare = makeForm(other);
        QCOMPARE(bare->uid, 2u);
        QCOMPARE(bare->findChild<ElidedLabel *>(QStringLiteral("label_skup"))->fullText(), QStringLiteral("< bez skupiny >"));
        QVERIFY2(bare->form()->label_acv->text().endsWith(QStringLiteral(": ?")), qPrintable(bare->form()->label_acv->text()));
        // Without a month record the version is not known either.
        QVERIFY2(bare->form()->label_acv->text().startsWith(QStringLiteral("Kalvet ver. ? |")),
                 qPrintable(bare->form()->label_acv->text()));
        QVERIFY(exec(db, "UPDATE people SET gid = 1, lct = 100 WHERE uid = 2"));
    }

    // At the smallest window (the overview 760 px wide beside the sidebar) the title bar shows
    // a usual name whole, on two lines where one is too narrow; the group gives way first.
    void titleShowsTheNameAtTheSmallestSize()
    {
        QVERIFY(exec(db, "UPDATE people SET name = 'Alžbeta', surname = 'Kováčiková' WHERE uid = 1"));
        const auto back = qScopeGuard([this] { exec(db, "UPDATE people SET name = 'Eva', surname = 'Adamová' WHERE uid = 1"); });
        QFile sheet(QStringLiteral(":/skin/tarvo_win.qss"));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
        const auto unstyle = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        RecordingUiServices ui;
        auto form = makeForm();
        form->resize(760, 540);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        auto *name = form->findChild<ElidedLabel *>(QStringLiteral("label_meno"));
        QVERIFY(name);
        QCOMPARE(name->fullText(), QStringLiteral("Alžbeta Kováčiková"));
        // The label has a tool tip only while its text is cut, so an empty one means the whole
        // name is shown. The check is repeated for a while because the layout settles only after
        // the window has been shown.
        QTRY_VERIFY2(name->toolTip().isEmpty(), qPrintable(name->text()));
        // A line break the label put in is turned back into a space before the comparison, so both
        // the one-line and the two-line form pass.
        QCOMPARE(name->text().split(u'\n').join(u' '), QStringLiteral("Alžbeta Kováčiková"));
        // Each line must fit between the label's margins. The check after the loop covers the
        // height: two lines need one line spacing plus the height of the font, or the lower line
        // would be cut off although its width fits.
        for (const QString &line : name->text().split(u'\n'))
            QVERIFY2(name->fontMetrics().horizontalAdvance(line) <= name->contentsRect().width() - 2 * name->margin(),
                     qPrintable(line));
        QVERIFY(name->height() >= name->text().count(u'\n') * name->fontMetrics().lineSpacing() + name->fontMetrics().height());
    }

    // A summary row marks its days until it is double-clicked; then the same row marks again.
    void summaryMarkingEndsOnDoubleClick()
    {
        RecordingUiServices ui;
        auto form = makeForm();
        QTableView *days = form->form()->tableDays;
        days->setCurrentIndex(form->daysModel->index(1, 0));
        // The row of the summary is also the category that gets marked: row 1 gives category 1,
        // and -1 means that nothing is marked.
        QCOMPARE(form->attenModel->dayCategory(), 1);
        form->on_tableDays_doubleClicked(form->daysModel->index(1, 0));
        QCOMPARE(form->attenModel->dayCategory(), -1);
        // Choosing a row that is already current changes nothing in a view. That the same row
        // marks again shows that the double-click also has to drop the current row, not just the
        // marking.
        days->setCurrentIndex(form->daysModel->index(1, 0));
        QCOMPARE(form->attenModel->dayCategory(), 1);

        // One hour of interruption from 8:00 on 4 March, with the matching text in the day row,
        // gives the table of interruption sums a row to choose. Row 3 of the month is the same 4
        // March, whose background is then read.
        QVERIFY(exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration) VALUES (1, 3, ?, 3600)",
                     {midnight(QDate(2024, 3, 4)) + 28800}));
        QVERIFY(exec(db, "UPDATE atten SET inters = '[D 01:00]' WHERE uid = 1 AND `date` = ?", {midnight(QDate(2024, 3, 4))}));
        form->refreshData(true, false);
        QTableView *inters = form->form()->tableInterSum;
        QVERIFY(form->interSumModel->rowCount() > 0);
        inters->setCurrentIndex(form->interSumModel->index(0, 0));
        const QModelIndex marked = form->attenModel->index(3, 0);
        QCOMPARE(marked.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(QStringLiteral("#00b5d5")));
        form->on_tableInterSum_doubleClicked(form->interSumModel->index(0, 0));
        QVERIFY(marked.data(Qt::BackgroundRole).value<QBrush>().color() != QColor(QStringLiteral("#00b5d5")));
        QVERIFY(exec(db, "DELETE FROM atten_data WHERE uid = 1 AND iid = 3"));
        QVERIFY(exec(db, "UPDATE atten SET inters = NULL WHERE uid = 1"));
    }

    void doubleClickOpensDayDialog()
    {
        RecordingUiServices ui;
        auto form = makeForm();
        QList<uint> opened;
        // Takes the place of running a dialog modally: the form hands over the finished dialog,
        // and the hook reads it and returns the answer. Nothing is shown and no event loop is
        // entered, so the test cannot hang on an open dialog. Most tests below fill in their
        // dialogs this way.
        form->execDialog = [&opened](QDialog *d) {
            if (auto *day = qobject_cast<DialogAtten *>(d))
                opened << day->shownDay();
            return int(QDialog::Rejected);
        };
        // No day row yet: nothing opens.
        form->on_tableDoch_doubleClicked(QModelIndex());
        QVERIFY(opened.isEmpty());
        // 31 March is opened on purpose: its midnight comes before the clock change, and the
        // dialog must get exactly that value.
        table(form.get())->setCurrentIndex(form->attenModel->index(30, 0));
        form->on_tableDoch_doubleClicked(form->attenModel->index(30, 0));
        QCOMPARE(opened, QList<uint>{midnight(QDate(2024, 3, 31))});
    }

    void revertManChangesOverClockChange()
    {
        seedManualChanges();
        RecordingUiServices ui;
        ui.buttonAnswers << QMessageBox::Yes;
        auto form = makeForm();
        QSignalSpy calc(form.get(), &FormDochMesPrehlad::sigCalculateFrom);
        // Both days are selected and the question counts both, though only one can be undone. The
        // lock is applied when writing, day by day, and does not stop the operation for the
        // remaining days.
        selectDays(form.get(), {30, 31});
        form->revertManChanges();
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages.first().icon, QMessageBox::Question);
        QVERIFY(ui.messages.first().text.startsWith(QStringLiteral("Na označených dňoch (2)")));
        const uint d30 = midnight(QDate(2024, 3, 30)), d31 = midnight(QDate(2024, 3, 31)),
                   d1 = midnight(QDate(2024, 4, 1));
        // 31 March is undone ...
        QCOMPARE(scalar(db, "SELECT man + checked + saldo_p FROM atten WHERE uid = 1 AND `date` = ?", {d31}), 0);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 1 AND day = ?", {d31}), 0);
        // The interval is only marked as deleted and its row stays, while the entry in inters_data
        // and the plan row are really removed.
        QCOMPARE(scalar(db, "SELECT del FROM atten_data WHERE uid = 1 AND `from` = ?", {d31 + 1800}), 1);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 1 AND `date` = ?", {d31 + 1800}), 0);
        // ... the locked 30 March keeps everything ...
        QCOMPARE(scalar(db, "SELECT man FROM atten WHERE uid = 1 AND `date` = ?", {d30}), 1);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 1 AND day = ?", {d30}), 1);
        QCOMPARE(scalar(db, "SELECT del FROM atten_data WHERE uid = 1 AND `from` = ?", {d30 + 1800}), 0);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 1 AND `date` = ?", {d30 + 1800}), 1);
        // ... and 1 April 00:30, inside 31 March + 86400 s, is not touched.
        QCOMPARE(scalar(db, "SELECT man FROM atten WHERE uid = 1 AND `date` = ?", {d1}), 1);
        QCOMPARE(scalar(db, "SELECT del FROM atten_data WHERE uid = 1 AND `from` = ?", {d1 + 1800}), 0);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 1 AND `date` = ?", {d1 + 1800}), 1);
        // All of the second person's rows were seeded with man = 1, so a single 0 among them would
        // mean that the undo ran without its person.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE uid = 2 AND man = 0"), 0);
        QCOMPARE(calc.count(), 1);
        QCOMPARE(calc.first().at(0).toUInt(), 1u);
        // The recalculation starts from the first day that was really changed. The locked 30th is
        // earlier and was selected as well, but it must not become the start.
        QCOMPARE(calc.first().at(1).toUInt(), d31);
    }

    void planFreeDayAndShift()
    {
        QVERIFY(exec(db, "DELETE FROM plan"));
        const uint d30 = midnight(QDate(2024, 3, 30)), d31 = midnight(QDate(2024, 3, 31)),
                   d29 = midnight(QDate(2024, 3, 29));
        // An unlocked plan row with shift 1 already exists for the 31st, so making the day free
        // has to update it instead of adding a second one.
        QVERIFY(exec(db, "INSERT INTO plan (uid, day, fond, shift, locked) VALUES (1, ?, 28800, 1, 0)", {d31}));
        RecordingUiServices ui;
        ui.buttonAnswers << QMessageBox::Yes << QMessageBox::Yes;
        auto form = makeForm();
        QSignalSpy calc(form.get(), &FormDochMesPrehlad::sigCalculateFrom);
        selectDays(form.get(), {30, 31});
        form->makeFreeDay();
        // The locked day gets no plan; the existing row keeps its shift number.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE day = ?", {d30}), 0);
        // The three columns are packed into one number: fund 0, locked 1 and shift 1 give 0 * 100
        // + 1 * 10 + 1 = 11. A fund left at 28800 or a lost shift number would both show.
        QCOMPARE(scalar(db, "SELECT fond * 100 + locked * 10 + shift FROM plan WHERE uid = 1 AND day = ?", {d31}), 11);
        QCOMPARE(calc.last().at(1).toUInt(), d31);

        // The night shift from the "Zmena" submenu.
        selectDays(form.get(), {29, 31});
        QAction *night = nullptr;
        // The action is found by the shift number it carries as a property and not by its text,
        // which depends on the name and the language. Were it missing, the check below would stop
        // the test before the pointer is used.
        for (QAction *a : form->shiftsMenu->actions())
            if (a->property("shift").toUInt() == 2)
                night = a;
        QVERIFY(night);
        night->trigger();
        // Two rows are expected, the 29th as a new one and the 31st changed from the free day made
        // above. 79200 is 22:00, so the times come from the night shift and not only its number.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 1 AND shift = 2 AND fond = 28800 AND "
                            "fixed_entry = 79200 AND locked = 1"),
                 2);
        QCOMPARE(calc.last().at(1).toUInt(), d29);
        QCOMPARE(ui.messages.size(), 2);
    }

    void finalizeContinuingInterOnClockChange()
    {
        QVERIFY(exec(db, "DELETE FROM inters_data"));
        // next = 1 makes this a type that carries on over the following days, which is the kind
        // that can be ended. The leading + in the days' text marks such a running interruption.
        QVERIFY(exec(db, "INSERT INTO inters (iid, name, shortcut, next) VALUES (40, 'Dlhodobé', 'DL', 1)"));
        QVERIFY(exec(db, "UPDATE atten SET inters = '+DL 08:00', ok = 1, diff = 0 WHERE uid = 1 AND `date` = ?",
                     {midnight(QDate(2024, 3, 31))}));
        QVERIFY(exec(db, "UPDATE atten SET inters = '+DL 08:00', ok = 1, diff = 60 WHERE uid = 1 AND `date` = ?",
                     {midnight(QDate(2024, 3, 29))}));
        RecordingUiServices ui;
        ui.buttonAnswers << QMessageBox::Yes;
        auto form = makeForm();
        QSignalSpy calc(form.get(), &FormDochMesPrehlad::sigCalculateFrom);
        // A day with a difference cannot end it.
        selectDays(form.get(), {29});
        // The action needs both a running interruption and a day whose difference is 0. The 29th
        // has the same text as the 31st but diff = 60, so the difference alone is what turns the
        // action off there.
        QVERIFY(!form->actFinalizeInter->isEnabled());
        selectDays(form.get(), {31});
        QVERIFY(form->actFinalizeInter->isEnabled());
        form->finalizeInter();
        QCOMPARE(ui.messages.first().text,
                 QStringLiteral("Naozaj si prajete ukončiť trvanie prerušenia 'DL' na aktuálnom dni?"));
        // The last second of the 23-hour day, direction "none", with its creation time.
        const uint april = midnight(QDate(2024, 4, 1));
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data WHERE uid = 1 AND iid = 40 AND type = -1 AND aid = 1 "
                            "AND `date` = ? AND created > 0",
                        {april - 1}),
                 1);
        // The recalculation starts on the day after: the chosen day itself keeps its interruption,
        // and only the days behind it change.
        QCOMPARE(calc.last().at(1).toUInt(), april);
        QVERIFY(exec(db, "UPDATE atten SET inters = NULL, diff = 0"));
    }

    void readinessOverMidnight()
    {
        QVERIFY(exec(db, "UPDATE atten SET readBegin = 0, readEnd = 0"));
        RecordingUiServices ui;
        ui.buttonAnswers << QMessageBox::Yes << QMessageBox::Yes;
        auto form = makeForm();
        // The times typed into the dialog and confirmed with its OK.
        QString begin, end;
        // begin and end are captured by reference, so the test can change them between two runs
        // without setting the hook again. editingFinished is sent for the begin because the dialog
        // works on the typed text then; the end is completed by the click on OK.
        form->execDialog = [&begin, &end](QDialog *d) {
            auto *dialog = qobject_cast<DialogReadiness *>(d);
            dialog->on_editBegin_textEdited(begin);
            dialog->on_editBegin_editingFinished();
            dialog->on_editEnd_textEdited(end);
            dialog->form()->butOK->click();
            // The dialog's own result is returned rather than a fixed Accepted. If its OK refuses
            // the times, the form gets a rejection, as it would from a user.
            return d->result();
        };
        begin = QStringLiteral("22:00");
        end = QStringLiteral("6:00");
        selectDays(form.get(), {29, 30});
        // The worked readiness is the calculation's: the day is recalculated (the 30th is locked).
        QSignalSpy calc(form.get(), &FormDochMesPrehlad::sigCalculateFrom);
        form->readinessAdd();
        QVERIFY(ui.messages.first().text.contains(QStringLiteral("= 08:00")));
        // The end is kept as a time of the next day, below the begin.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE readBegin = 79200 AND readEnd = 21600"), 1);
        QCOMPARE(scalar(db, "SELECT readBegin FROM atten WHERE uid = 1 AND `date` = ?", {midnight(QDate(2024, 3, 30))}), 0);
        QCOMPARE(calc.count(), 1);
        QCOMPARE(calc.first().at(1).toUInt(), midnight(QDate(2024, 3, 29)));
        form->readinessDel();
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE readBegin <> 0"), 0);
        QCOMPARE(calc.count(), 2);

        // Equal begin and end: a whole day, its end a day on (equal values would be none).
        ui.clear();
        ui.buttonAnswers << QMessageBox::Yes << QMessageBox::Yes;
        begin = end = QStringLiteral("8:00");
        form->readinessAdd();
        QVERIFY(ui.messages.first().text.contains(QStringLiteral("= 24:00")));
        // 8:00 is 28800, and the end becomes 28800 + 86400 = 115200. An end above 86400 therefore
        // occurs only in this case, and code reading the columns has to accept both this form and
        // an end below the begin.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE readBegin = 28800 AND readEnd = 115200"), 1);
        form->readinessDel();
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE readBegin <> 0"), 0);
    }

    // The standby table shows its three rows, the total too, on a 1280 x 800 screen.
    void standbyTableShowsItsTotal()
    {
        // Written before the form is made, because the table is shown or left out when the form
        // starts. The guard removes the row again so that later forms are laid out without the
        // table.
        QVERIFY(exec(db, "REPLACE INTO vars (name, value) VALUES ('GUI.showReadiness', '1')"));
        const auto restore = qScopeGuard([this] { exec(db, "DELETE FROM vars WHERE name = 'GUI.showReadiness'"); });
        RecordingUiServices ui;
        auto form = makeForm();
        form->resize(1280, 760);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        auto *standby = form->findChild<QTableView *>(QStringLiteral("tableReadiness"));
        QVERIFY(standby && standby->isVisible());
        QCOMPARE(standby->model()->rowCount(), 3);
        // visualRect is in the viewport's coordinates, so the row counts as shown only if its
        // whole rectangle lies inside. Row 2 is the last one, the total, and would be the first to
        // be cut off. The wait allows for layouts still to come.
        QTRY_VERIFY2(standby->viewport()->rect().contains(standby->visualRect(standby->model()->index(2, 1))),
                     qPrintable(QStringLiteral("viewport %1, total row at %2")
                                    .arg(standby->viewport()->height())
                                    .arg(standby->visualRect(standby->model()->index(2, 1)).bottom())));
        if (const QString dir = qEnvironmentVariable("TARVO_SCREENSHOT_DIR"); !dir.isEmpty()) {
            if (auto *area = form->findChild<QScrollArea *>(QStringLiteral("scrollArea")))
                area->ensureWidgetVisible(standby);
            QCoreApplication::processEvents();
            QDir().mkpath(dir);
            QVERIFY(form->grab().save(QDir(dir).filePath(QStringLiteral("overview-standby.png"))));
        }
    }

    // The balance table of the summary lays out once for a change of the figures or of the
    // language, at most once for a change of the screen's size, and not again while nothing
    // changes (it switched between two layouts for as long as the screen was shown); wide and
    // down to the screen's least width (700 px asks for less).
    void summaryLaysOutOncePerChange()
    {
        // The account's table and the overtime's columns too.
        QVERIFY(exec(db, "REPLACE INTO vars (name, value) VALUES ('wta', '1'), ('advancedOvertime', '1')"));
        const auto settings = qScopeGuard([this] { exec(db, "DELETE FROM vars WHERE name IN ('wta', 'advancedOvertime')"); });
        RecordingUiServices ui;
        auto form = makeForm();
        form->resize(1280, 760);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTableView *saldo = form->form()->tableSaldo;
        // Describes the state of the table as text: its width, that of the frame around it, the
        // width of each column and whether scrolling is off. Two equal texts mean the same layout,
        // and in a failed check the list of texts shows what the table switched between.
        const auto layout = [&]() {
            const QHeaderView *h = saldo->horizontalHeader();
            QStringList widths;
            for (int c = 0; c < h->count(); ++c)
                widths << QString::number(h->sectionSize(c));
            return QStringLiteral("%1 px in %2 px: %3 (%4)")
                .arg(saldo->width())
                .arg(form->form()->frame_2->width())
                .arg(widths.join(QLatin1Char('+')), saldo->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                                                          ? QStringLiteral("fits") : QStringLiteral("scrolls"));
        };
        // The table's layouts from the action on while the loop delivers what is posted, in
        // thirty turns.
        const auto layoutsAfter = [&](const std::function<void()> &action) {
            // The list starts with the state before the action, so its size is one more than the
            // number of changes: 1 means nothing moved and 2 means one new layout. Only
            // neighbouring states are compared, so switching back and forth makes the list grow
            // with each switch.
            QStringList seen{layout()};
            action();
            for (int i = 0; i <= 30; ++i) {
                // The state is compared before the events are processed, so a change the action
                // makes at once is counted separately from one that comes through a posted event.
                if (layout() != seen.last())
                    seen << layout();
                QCoreApplication::processEvents();
            }
            return seen;
        };
        const auto nothing = []() {};
        // The first run only lets the layouts of showing the window finish, and its result is
        // ignored. From the second run on the table has to be still.
        layoutsAfter(nothing);
        QCOMPARE(layoutsAfter(nothing).size(), 1);
        // A carried balance of over half a million hours and none by turns.
        const uint first = midnight(QDate(2024, 3, 1));
        const auto restore = qScopeGuard([&] { exec(db, "UPDATE atten SET saldo = 0 WHERE uid = 1 AND `date` = ?", {first}); });
        const auto newFigures = [&]() {
            // The value switches between 0 and -2000000000 with each call, so every reload really
            // brings other figures. The large number needs a much wider column than 0, which
            // forces a new layout both when it comes and when it goes.
            QVERIFY(exec(db, "UPDATE atten SET saldo = IF(IFNULL(saldo, 0) = 0, -2000000000, 0) WHERE uid = 1 AND `date` = ?",
                         {first}));
            form->refreshData(true);
        };
        for (const int width : {1100, 900, 700, 1280}) {
            QStringList seen = layoutsAfter([&]() { form->resize(width, 760); });
            // A new window size may leave the table as it was, so one state is enough here. New
            // figures and new headings must change it, which is why the other checks ask for
            // exactly two.
            QVERIFY2(seen.size() <= 2, qPrintable(QStringLiteral("%1 px: %2").arg(width).arg(seen.join(QStringLiteral(" → ")))));
            seen = layoutsAfter(newFigures);
            QVERIFY2(seen.size() == 2, qPrintable(QStringLiteral("%1 px: %2").arg(width).arg(seen.join(QStringLiteral(" → ")))));
            QCOMPARE(layoutsAfter(nothing).size(), 1);
        }
        // Each language's headings, wide and at the least width.
        for (const int width : {1280, 700}) {
            layoutsAfter([&]() { form->resize(width, 760); });
            for (const char *lang : {"en", "de"}) {
                QTranslator translator;
                QVERIFY(translator.load(QStringLiteral("tarvo_%1").arg(QLatin1String(lang)), QStringLiteral(":/translations")));
                // Installing a translator sends a language change to the widgets, and they receive
                // it while layoutsAfter processes events. The translator is also removed inside
                // layoutsAfter, so the return to the first language is settled before the next one
                // is measured.
                const QStringList seen = layoutsAfter([&]() { QCoreApplication::installTranslator(&translator); });
                QVERIFY2(seen.size() == 2, qPrintable(QStringLiteral("%1 px, %2: %3").arg(width).arg(QLatin1String(lang),
                                                                                             seen.join(QStringLiteral(" → ")))));
                QCOMPARE(layoutsAfter(nothing).size(), 1);
                layoutsAfter([&]() { QCoreApplication::removeTranslator(&translator); });
                QCOMPARE(layoutsAfter(nothing).size(), 1);
            }
        }
    }

    // A day that refuses the readiness leaves the other selected days as they were.
    void readinessAllOrNone()
    {
        QVERIFY(exec(db, "UPDATE atten SET readBegin = 0, readEnd = 0"));
        const uint refused = midnight(QDate(2024, 3, 28));
        // The trigger refuses only 28 March, and only when its readBegin changes. The 27th comes
        // before it and can be written, so the check for no readiness at all proves that the day
        // already written is taken back too.
        QVERIFY(exec(db, QStringLiteral("CREATE TRIGGER atten_no_readiness BEFORE UPDATE ON atten FOR EACH ROW "
                                        "BEGIN IF NEW.`date` = %1 AND NEW.readBegin <> OLD.readBegin THEN "
                                        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'test'; END IF; END").arg(refused)));
        // Dropped by a guard because a failed check leaves the function at once, and a trigger
        // left behind would make later updates of this day fail in other tests.
        const auto dropTrigger = qScopeGuard([this]() { exec(db, "DROP TRIGGER IF EXISTS atten_no_readiness"); });
        RecordingUiServices ui;
        ui.buttonAnswers << QMessageBox::Yes;
        auto form = makeForm();
        form->execDialog = [](QDialog *d) {
            auto *dialog = qobject_cast<DialogReadiness *>(d);
            dialog->on_editBegin_textEdited(QStringLiteral("8:00"));
            dialog->on_editBegin_editingFinished();
            dialog->on_editEnd_textEdited(QStringLiteral("12:00"));
            dialog->form()->butOK->click();
            return d->result();
        };
        selectDays(form.get(), {27, 28, 29});
        QSignalSpy calc(form.get(), &FormDochMesPrehlad::sigCalculateFrom);
        form->readinessAdd();
        // The operation ends with the failure as the last message, and the spy shows that no
        // recalculation is asked for when nothing was stored.
        QCOMPARE(ui.messages.last().text, QStringLiteral("Nastavenie pohotovosti označeným dňom zlyhalo!"));
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE readBegin <> 0"), 0);
        QCOMPARE(calc.count(), 0);
    }

    void revertManChangesRollsBack()
    {
        seedManualChanges();
        // Only the deletion of plan rows fails, which is one step among several of the undo. The
        // marks in atten and the deleted intervals must come back with it, so all steps have to
        // share one transaction. The trigger works per row and is set off by the 31st, as the 29th
        // has no plan row.
        QVERIFY(exec(db, "CREATE TRIGGER plan_no_delete BEFORE DELETE ON plan FOR EACH ROW "
                         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'test'"));
        RecordingUiServices ui;
        ui.buttonAnswers << QMessageBox::Yes;
        auto form = makeForm();
        QSignalSpy calc(form.get(), &FormDochMesPrehlad::sigCalculateFrom);
        selectDays(form.get(), {29, 31});
        form->revertManChanges();
        // Dropped before the checks, so that a failing one cannot leave the trigger behind for the
        // tests that follow.
        QVERIFY(exec(db, "DROP TRIGGER plan_no_delete"));
        QCOMPARE(ui.messages.last().icon, QMessageBox::Critical);
        QCOMPARE(ui.messages.last().text, QStringLiteral("Zlyhalo zmazanie plánu!"));
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE uid = 1 AND man = 0"), 0);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten_data WHERE del = 1"), 0);
        QCOMPARE(calc.count(), 0);
    }

    void deleteKeyFollowsPopupRules()
    {
        seedManualChanges();
        RecordingUiServices ui;
        ui.buttonAnswers << QMessageBox::Yes;
        // One row of the table: the selected day, the administrator's status, the program state,
        // and whether the key is expected to act. Each of the first three rows differs from the
        // last one in a single value, so each reason to refuse is tested on its own.
        struct Case
        {
            int day;
            quint8 status;
            int state;
            bool runs;
        };
        // Locked day, a viewer, safe mode: the key does nothing; an editor on an open day: it asks.
        const QList<Case> cases{{30, 2, ProgramState::Normal, false},
                                {31, 1, ProgramState::Normal, false},
                                {31, 2, ProgramState::SafeMode, false},
                                {31, 2, ProgramState::Normal, true}};
        for (const Case &c : cases) {
            curAdmin.status = c.status;
            ProgramState::setState(c.state);
            // Made anew for each case, after the status and the state have been set, so that the
            // menu and buttons are built under them.
            auto form = makeForm();
            form->show();
            // Without an active window setFocus() only remembers the widget and hasFocus() stays
            // false. The offscreen platform has no window manager to activate it, so this is done
            // here.
            QApplication::setActiveWindow(form.get());
            table(form.get())->setFocus();
            QVERIFY(table(form.get())->hasFocus());
            selectDays(form.get(), {c.day});
            // Cleared after the selection, so that a message counts only if the key caused it. One
            // queued Yes is enough for all cases, because only the last one may ask.
            ui.messages.clear();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QApplication::sendEvent(form.get(), &press);
            QCOMPARE(!ui.messages.isEmpty(), c.runs);
            // The menu says why it writes nothing; a viewer's buttons are offered greyed with it.
            QCOMPARE(form->popupMenu->isEnabled(), c.runs);
            QCOMPARE(form->popupMenu->toolTip().isEmpty(), c.runs);
            QCOMPARE(form->form()->butAddMulti->isEnabled(), c.status >= 2);
            if (c.status < 2)
                QVERIFY2(form->popupMenu->toolTip().contains(QStringLiteral("len právo na čítanie"))
                             && form->form()->butAddMulti->toolTip().contains(QStringLiteral("len právo na čítanie")),
                         qPrintable(form->popupMenu->toolTip()));
        }
        // Put back for the tests that follow. The check below then confirms that the last case
        // went through to the database, since man was seeded as 1.
        curAdmin.status = 2;
        ProgramState::setState(ProgramState::Normal);
        QCOMPARE(scalar(db, "SELECT man FROM atten WHERE uid = 1 AND `date` = ?", {midnight(QDate(2024, 3, 31))}), 0);
    }

    void checkMarksAndNotes()
    {
        QVERIFY(exec(db, "UPDATE atten SET ok = 3, checked = 0, note = 'n'"));
        RecordingUiServices ui;
        auto form = makeForm();
        // Ids that are not numbers are refused before any statement.
        QVERIFY(!form->setDayChecked(QStringLiteral("1) OR (1=1")));
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE checked = 1"), 0);

        ui.buttonAnswers << QMessageBox::Yes << QMessageBox::Yes;
        selectDays(form.get(), {29, 30, 31});
        form->setDayChecked();
        // Three days are selected and two are marked, because the locked 30th is left out. The
        // question is answered with Yes and covers all of them.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE checked = 1"), 2);
        QCOMPARE(scalar(db, "SELECT checked FROM atten WHERE uid = 1 AND `date` = ?", {midnight(QDate(2024, 3, 30))}),
                 0);
        // A day that cannot be written keeps the notes of the other days too.
        QVERIFY(exec(db, "CREATE TRIGGER atten_keep_note BEFORE UPDATE ON atten FOR EACH ROW BEGIN IF NEW.dom = 31 "
                         "AND NEW.note IS NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'test'; END IF; END"));
        selectDays(form.get(), {29, 30, 31});
        form->removeDescription();
        QVERIFY(exec(db, "DROP TRIGGER atten_keep_note"));
        QCOMPARE(ui.messages.last().text, QStringLiteral("Zlyhal zápis do databázy!"));
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE note IS NULL"), 0);
        // The same operation again without the trigger: the message reports 2 notes, the number of
        // rows changed and not the number of days selected.
        ui.buttonAnswers << QMessageBox::Yes;
        selectDays(form.get(), {29, 30, 31});
        form->removeDescription();
        QCOMPARE(ui.messages.last().text, QStringLiteral("Vymazaných poznámkok: 2"));
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE note IS NULL"), 2);
    }

    void multiDayEntryIsOneBatch()
    {
        QVERIFY(exec(db, "DELETE FROM inters_data"));
        QVERIFY(exec(db, "UPDATE atten SET entry = 0, `leave` = 0"));
        // 30000 is 8:20, a stored entry on 5 March. The dialog must not let it be typed over,
        // which filledEditable checks.
        QVERIFY(exec(db, "UPDATE atten SET entry = 30000 WHERE uid = 1 AND `date` = ?", {midnight(QDate(2024, 3, 5))}));
        RecordingUiServices ui;
        auto form = makeForm();
        QVERIFY(form->findChild<QWidget *>(QStringLiteral("butAddMulti"))->isEnabled());
        // Enters 7:30 as the entry of the 3rd and 16:00 as the leave of the 4th (twice, the last counts).
        bool lockedEditable = true, filledEditable = true;
        form->execDialog = [&](QDialog *d) {
            auto *dialog = qobject_cast<DialogEditAtten *>(d);
            if (!dialog)
                return int(QDialog::Rejected);
            // Called here because the dialog is not shown by this hook, and its table has to be
            // filled before cells can be read or set. Rows are days from 0 and column 2 is the
            // entry, 3 the leave, so (2, 2) is the entry of the 3rd and (3, 3) the leave of the
            // 4th.
            dialog->init();
            QStandardItemModel *m = dialog->editModel();
            lockedEditable = m->item(29, 2)->flags() & Qt::ItemIsEditable;
            filledEditable = m->item(4, 2)->flags() & Qt::ItemIsEditable;
            m->setData(m->index(2, 2), QStringLiteral("7:30"));
            m->setData(m->index(3, 3), QStringLiteral("15:00"));
            m->setData(m->index(3, 3), QStringLiteral("16:00"));
            return int(QDialog::Accepted);
        };
        QSignalSpy calc(form.get(), &FormDochMesPrehlad::sigCalculateFrom);
        form->on_butAddMulti_clicked();
        QVERIFY(!lockedEditable);
        QVERIFY(!filledEditable);
        const uint d3 = midnight(QDate(2024, 3, 3)), d4 = midnight(QDate(2024, 3, 4));
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data"), 2);
        // Type 1 counts as work: the entry is direction 1, the leave 0.
        QCOMPARE(scalar(db, "SELECT type FROM inters_data WHERE uid = 1 AND iid = 1 AND `date` = ?", {d3 + 27000}), 1);
        QCOMPARE(scalar(db, "SELECT type FROM inters_data WHERE uid = 1 AND iid = 1 AND `date` = ?", {d4 + 57600}), 0);
        QCOMPARE(calc.count(), 1);
        // One recalculation for the whole batch, starting with the earliest day entered.
        QCOMPARE(calc.first().at(1).toUInt(), d3);

        // A failing second row leaves no row of the batch.
        QVERIFY(exec(db, "DELETE FROM inters_data"));
        // Refuses leaves only. The entry of the 3rd can be stored and the leave of the 4th cannot,
        // so an empty table afterwards means that the entry was taken back. The hook from above
        // still types the same times.
        QVERIFY(exec(db, "CREATE TRIGGER inters_no_leave BEFORE INSERT ON inters_data FOR EACH ROW "
                         "BEGIN IF NEW.type = 0 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'test'; END IF; END"));
        form->on_butAddMulti_clicked();
        QVERIFY(exec(db, "DROP TRIGGER inters_no_leave"));
        QCOMPARE(ui.messages.last().text, QStringLiteral("Zápis do databázy zlyhal!"));
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM inters_data"), 0);
        QCOMPARE(calc.count(), 1);
    }

    // The card of the shown person and month as a PDF: header, day rows and interruption rows;
    // the print under the overtime limits recalculates in memory and writes nothing.
    void attendanceCard()
    {
        QVERIFY(exec(db, "DELETE FROM atten_data"));
        QVERIFY(exec(db, "DELETE FROM atten_month"));
        QVERIFY(exec(db, "UPDATE atten SET entry = 21600, `leave` = 50400, total = 28800, work = 28800, ok = 1, "
                         "note = NULL, inters = NULL WHERE uid = 1"));
        // The text is 9 characters repeated 10 times, 90 in all. The card keeps the first 50 of a
        // note, which is checked below for row 2, the 3rd.
        QVERIFY(exec(db, "UPDATE atten SET note = REPEAT('poznámka ', 10) WHERE uid = 1 AND dom = 3"));
        QVERIFY(exec(db, "INSERT INTO inters (iid, name, shortcut) VALUES (41, 'Lekár', 'LE')"));
        QVERIFY(exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration, man) VALUES (1, 41, ?, 7200, 1)",
                     {midnight(QDate(2024, 3, 5)) + 36000}));
        // 620100 s are 172 hours and 15 minutes, the figure looked for on the card and in the
        // debug line. It is set by hand and does not equal the sum of the day rows, so it can only
        // come from the month's record.
        QVERIFY(exec(db, "INSERT INTO atten_month (uid, month, gid, status, days, work, saldo, fond) "
                         "VALUES (1, 202403, 1, 0, 31, 620100, -9000, 604800)"));
        QVERIFY(exec(db, "REPLACE INTO vars (name, value) VALUES ('companyName', 'Šťastná spoločnosť s.r.o.')"));
        // A fund balance, as the overview's fund table shows it: printed on the card as well.
        QVERIFY(exec(db, "INSERT INTO funds (fid, unit, iid, info) VALUES (41, 0, 41, 1)"));
        // The balance is stored with February and carried into March. 36000 s appear on the card
        // as 10:00:00, in the same form as in the screen's table of funds.
        QVERIFY(exec(db, "INSERT INTO funds_status (month, value, fid, uid) VALUES (202402, 36000, 41, 1)"));
        IKalvetPlugin *plugin = KalvetLoader::loadPlugin();
        QVERIFY(plugin);
        RecordingUiServices ui;
        // This form gets a calculator from the plug-in, which the print under the overtime limits
        // needs for its recalculation. The other tests pass none and only watch for the request to
        // calculate.
        auto form = makeForm(marchOfEva, plugin->newAttenMonthCalculator(nullptr));
        Ui::FormDochMesPrehlad *f = form->form();
        QVERIFY(f->tbutPrint->isEnabled());
        QVERIFY(f->actionNoOvertime->isEnabled());

        // A cancelled file dialog prints nothing.
        f->actionPrintToPDF->setChecked(true);
        // No file name has been queued yet, so the save dialog counts as cancelled. Afterwards the
        // button must be enabled again and no engine may remain as a child of the form.
        f->tbutPrint->click();
        QVERIFY(ui.messages.isEmpty());
        QVERIFY(f->tbutPrint->isEnabled());
        QVERIFY(form->findChildren<RptEngine *>().isEmpty());

        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("karta.pdf"));
        ui.fileAnswers << pdf;
        {
            // Above debug level 1 the data loading writes the month sums it prints.
            DebugLines lines;
            // The level belongs to the whole process, so the old value is kept and put back right
            // after the print, before any check can leave the function.
            const quint16 level = Tarvo::debugLevel();
            Tarvo::setDebugLevel(2);
            f->tbutPrint->click();
            Tarvo::setDebugLevel(level);
            const QStringList sumsLines = lines.startingWith(QStringLiteral("attenSums:"));
            QCOMPARE(sumsLines.size(), 1);
            QVERIFY2(sumsLines.first().contains(QStringLiteral("620100")), qPrintable(sumsLines.first()));
        }
        // The file is named, not opened; the save dialog starts outside the working folder.
        QVERIFY(ui.texts().isEmpty());
        QCOMPARE(ui.openedUrls, QList<QUrl>{QUrl::fromLocalFile(pdf)});
        QVERIFY(!ui.saveStartPaths.isEmpty());
        for (const QString &start : qAsConst(ui.saveStartPaths))
            QVERIFY2(QDir::isAbsolutePath(start) && !start.startsWith(QDir::currentPath() + QLatin1Char('/')),
                     qPrintable(start));
        QVERIFY(f->tbutPrint->isEnabled());
        // One printed row for each day of March. The second print below has to reach the same
        // number again, so the counter starts anew with each print.
        QCOMPARE(form->printCount, 31);
        const QVariantMap sums = form->attenCard().sumsList.value(0);
        QCOMPARE(sums.value(QStringLiteral("id")).toString(), QStringLiteral("0007"));
        QCOMPARE(sums.value(QStringLiteral("name")).toString(), QStringLiteral("Eva Adamová"));
        QCOMPARE(sums.value(QStringLiteral("workTime")).toString(), QStringLiteral("172:15"));
        QCOMPARE(form->attenCard().dayLists.value(0).value(2).value(QStringLiteral("note")).toString().size(), 50);
        // Text is taken from the file itself, while the checks above read the data handed to the
        // report. Both are needed: data can be right and still be missing from the page.
        QString text = pdfText(pdf);
        cardLinesMatchStoredRows(pdf, text, false);
        const QList<QPair<QString, QString>> funds = form->attenCard().fundRows;
        QCOMPARE(funds.size(), 1);
        QCOMPARE(funds.first().first, QStringLiteral("Lekár"));
        // The printed balance is compared with the cell of the screen's model, so the two cannot
        // drift apart in value or format.
        QCOMPARE(funds.first().second, form->fundsModel->index(0, 1).data().toString());
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Fondy\\s+Zostatok")))
                     && text.contains(QRegularExpression(QStringLiteral("Lekár\\s+10:00:00"))),
                 qPrintable(text));
        for (const char *want : {"Mesačný prehľad dochádzky", "03 / 2024", "0007", "Eva Adamová",
                                 "Šťastná spoločnosť s.r.o.", "Výroba", "06:00", "14:00", "172:15", "Prerušenia",
                                 "Prerušenie", "Lekár", "02:00", "Prenášané saldo", "Nadriadený", "LE = Lekár"})
            QVERIFY2(text.contains(QString::fromUtf8(want)), qPrintable(QString::fromUtf8(want) + " :: " + text));

        // Under the overtime limits, with notes in the last column and the branch filter's text as
        // the company line: the same days, no table changed.
        const QString before = checksums();
        QVERIFY(!before.isEmpty());
        ui.fileAnswers << pdf;
        ui.clear();
        f->actionNoOvertime->setChecked(true);
        f->actionPrintNote->setChecked(true);
        form->attenCardBranch = true;
        f->tbutPrint->click();
        QVERIFY(ui.texts().isEmpty());
        QCOMPARE(ui.openedUrls.last(), QUrl::fromLocalFile(pdf));
        QCOMPARE(checksums(), before);
        // With attenCardBranch set, the company line is the text of the branch filter instead of
        // the companyName stored above. It is also checked not to be empty, as two empty texts
        // would be equal.
        QCOMPARE(form->attenCard().company, form->filterWidget->activeBranchText());
        QVERIFY(!form->attenCard().company.isEmpty());
        QVERIFY(form->fakeAtten);
        QCOMPARE(form->printCount, 31);
        text = pdfText(pdf);
        cardLinesMatchStoredRows(pdf, text, true);
        for (const char *want : {"Poznámka", "poznámka poznámka", "Eva Adamová"})
            QVERIFY2(text.contains(QString::fromUtf8(want)), qPrintable(QString::fromUtf8(want) + " :: " + text));
        // The next overview (after a change of screen) starts with the printer and the
        // interruptions again; the workstation's settings keep no choice of a print.
        {
            auto next = makeForm();
            QVERIFY(next->form()->actionPrintToPrinter->isChecked() && !next->form()->actionPrintToPDF->isChecked());
            QVERIFY(next->form()->actionPrintInters->isChecked() && !next->form()->actionPrintNote->isChecked());
            QFile ini(dataDir.filePath(QStringLiteral("tarvo.ini")));
            // A file that does not exist passes too: what counts is that no choice of the print
            // has been written to it.
            QVERIFY(!ini.open(QIODevice::ReadOnly) || !ini.readAll().contains("attenCard"));
        }

        // Without the recalculation no card is printed, and the person is told so.
        Kalvet *calculator = std::exchange(form->fakeAtten->aCalc, nullptr);
        const QString refused = out.filePath(QStringLiteral("refused.pdf"));
        ui.clear();
        ui.fileAnswers << refused;
        f->tbutPrint->click();
        QCOMPARE(ui.texts().size(), 1);
        QVERIFY(ui.texts().first().startsWith(QStringLiteral("Prepočet dochádzky s limitom nadčasov sa nepodaril")));
        // Refusing means that no file is created at all, even though a name had been chosen.
        QVERIFY(!QFile::exists(refused));
        QVERIFY(f->tbutPrint->isEnabled());
        form->fakeAtten->aCalc = calculator;
        f->actionNoOvertime->setChecked(false);
        QVERIFY(exec(db, "DELETE FROM atten_month"));
        QVERIFY(exec(db, "DELETE FROM atten_data"));
        QVERIFY(exec(db, "DELETE FROM funds_status WHERE fid = 41"));
        QVERIFY(exec(db, "DELETE FROM funds WHERE fid = 41"));
    }

    // With the working-time account on the card, its rows are the screen's account table: carried
    // in, filled, drawn, the difference and the state at the month's end; the account as it
    // stands now is the screen's alone.
    void cardAccountRows()
    {
        QVERIFY(exec(db, "DELETE FROM atten_month"));
        // The figures fit together: 3600 filled less 1800 drawn is a difference of 1800, and the
        // total of 5400 less that difference gives 3600 carried in. On the card this reads 01:00 +
        // 01:00 - 00:30 = 01:30.
        QVERIFY(exec(db, "INSERT INTO atten_month (uid, month, gid, status, days, wta, wtaPlus, wtaMinus, wtaTotal) "
                         "VALUES (1, 202403, 1, 0, 31, 1800, 3600, 1800, 5400)"));
        // The account as it stands now is 7200 s, a value that differs from the month's total, so
        // it would be noticed if the card printed it.
        QVERIFY(exec(db, "UPDATE people SET wta = 7200 WHERE uid = 1"));
        QVERIFY(exec(db, "REPLACE INTO vars (name, value) VALUES ('wta', '1'), ('acardViewWta', '1')"));
        RecordingUiServices ui;
        auto form = makeForm();
        // The model exists only with the account setting on, which is why the settings are written
        // before the form is made.
        QVERIFY(form->wtaModel);
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("konto.pdf"));
        ui.fileAnswers << pdf;
        form->form()->actionPrintToPDF->setChecked(true);
        form->form()->tbutPrint->click();
        QVERIFY(ui.texts().isEmpty());
        const QString text = pdfText(pdf);
        // The longer "Stav 03 / 2024" stands before the plain "Stav", because the first
        // alternative that matches wins. "Stav" alone and "Celkom" are included although they are
        // not expected: if the card printed the current account, it would appear in the list and
        // the comparison would fail.
        static const QRegularExpression row(
            QStringLiteral("(Prenos|Plnenie|Čerpanie|Rozdiel|Stav +03 / 2024|Stav|Celkom) +(-?\\d+:\\d\\d)"));
        QStringList printed;
        for (auto it = row.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // The layout may put several spaces inside a label; simplified() reduces them to one,
            // so that it equals the label in the list.
            printed << m.captured(1).simplified() + QLatin1Char(' ') + m.captured(2);
        }
        const QStringList labels{QStringLiteral("Prenos"), QStringLiteral("Plnenie"), QStringLiteral("Čerpanie"),
                                 QStringLiteral("Rozdiel"), QStringLiteral("Stav 03 / 2024")};
        QStringList screen;
        for (int c = 0; c < 5; ++c)
            screen << labels.at(c) + QLatin1Char(' ') + form->wtaModel->index(0, c).data().toString();
        QCOMPARE(printed, screen);
        QCOMPARE(screen, (QStringList{QStringLiteral("Prenos 01:00"), QStringLiteral("Plnenie 01:00"),
                                      QStringLiteral("Čerpanie 00:30"), QStringLiteral("Rozdiel 00:30"),
                                      QStringLiteral("Stav 03 / 2024 01:30")}));
        QVERIFY(exec(db, "DELETE FROM vars WHERE name IN ('wta', 'acardViewWta')"));
        QVERIFY(exec(db, "UPDATE people SET wta = 0 WHERE uid = 1"));
        QVERIFY(exec(db, "DELETE FROM atten_month"));
    }

    // Reset, the overtime dialog and the fill from the account: unlocked rows only, each
    // recalculated from its own start.
    void overtimeEdits()
    {
        const uint d27 = midnight(QDate(2024, 3, 27)), d29 = midnight(QDate(2024, 3, 29)),
                   d30 = midnight(QDate(2024, 3, 30)), d31 = midnight(QDate(2024, 3, 31));
        // Set on all rows of both people, so the later counts without a person also show that no
        // other row was changed. The parts of the overtime add up to 0 + 600 + 120 + 180 = 900 s,
        // a sum that is used again below.
        QVERIFY(exec(db, "UPDATE atten SET saldo = 0, wta = 600, acWta = 60, saldo_p = 120, saldo_c = 180, ok = 1, "
                         "manOvertime = 4, overtimeNote = 'x', diff = 0"));
        QVERIFY(exec(db, "REPLACE INTO vars (name, value) VALUES ('advancedOvertime', '1')"));
        RecordingUiServices ui;
        auto form = makeForm();
        QSignalSpy calc(form.get(), &FormDochMesPrehlad::sigCalculateFrom);
        ui.buttonAnswers << QMessageBox::Yes << QMessageBox::Yes;
        selectDays(form.get(), {30, 31});
        QVERIFY(form->actChangeOvertime->isEnabled());
        form->resetOvertime();
        QCOMPARE(scalar(db, "SELECT wta + acWta + saldo_p + saldo_c + manOvertime FROM atten WHERE uid = 1 AND `date` = ?",
                        {d31}),
                 0);
        // ok = -1 marks the day as waiting for its calculation. It is set together with the reset,
        // and sigCalculateFrom then asks for the work to be done.
        QCOMPARE(scalar(db, "SELECT ok FROM atten WHERE uid = 1 AND `date` = ?", {d31}), -1);
        // The only row without a note is the 31st, so the reset clears the note of the unlocked
        // day and of no other.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE overtimeNote IS NULL"), 1);
        QCOMPARE(scalar(db, "SELECT wta FROM atten WHERE uid = 1 AND `date` = ?", {d30}), 600);
        QCOMPARE(calc.count(), 1);
        QCOMPARE(calc.last().at(1).toUInt(), d31);
        // The locked day alone: nothing changes, nothing is recalculated.
        selectDays(form.get(), {30});
        form->resetOvertime();
        QCOMPARE(calc.count(), 1);

        // The paid part of the 29th raised to 5 minutes; the note is stored as entered, or NULL.
        const QList<QPair<QString, QVariant>> notes{{QStringLiteral("   "), QVariant()},
                                                     {QStringLiteral("  po dohode"), QStringLiteral("  po dohode")}};
        // Two rounds with the same payment and different notes: blanks alone are stored as NULL,
        // while a note with text keeps its leading blanks.
        for (const auto &note : notes) {
            form->execDialog = [&note](QDialog *d) {
                auto *dialog = qobject_cast<DialogOvertime *>(d);
                dialog->on_editPay_textEdited(QStringLiteral("00:05"));
                dialog->on_editPay_editingFinished();
                dialog->form()->editNote->setPlainText(note.first);
                return int(QDialog::Accepted);
            };
            selectDays(form.get(), {29});
            form->changeOvertime();
            QCOMPARE(scalar(db, "SELECT saldo_p FROM atten WHERE uid = 1 AND `date` = ?", {d29}), 300);
            // Raising the paid part from 120 to 300 s must not create time: the sum stays at 900,
            // so the added 180 s have to come off another part.
            QCOMPARE(scalar(db, "SELECT saldo + saldo_p + saldo_c + wta FROM atten WHERE uid = 1 AND `date` = ?", {d29}),
                     900);
            QCOMPARE(scalar(db, "SELECT manOvertime & 6 FROM atten WHERE uid = 1 AND `date` = ?", {d29}), 6);
            // Read with a query of its own, since scalar() is used for numbers here and the check
            // has to tell NULL from an empty text.
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("SELECT overtimeNote FROM atten WHERE uid = 1 AND `date` = %1").arg(d29)) && q.next());
            QCOMPARE(q.value(0).isNull(), note.second.isNull());
            QCOMPARE(q.value(0).toString(), note.second.toString());
            QCOMPARE(calc.last().at(1).toUInt(), d29);
            // Puts the parts back so that the second note starts from the same values. The form is
            // reloaded after that, as the dialog is filled from what the form has loaded.
            QVERIFY(exec(db, "UPDATE atten SET saldo = 0, saldo_p = 120 WHERE uid = 1 AND `date` = ?", {d29}));
            form->refreshData();
        }

        // The account fills the missing time of the days with a negative difference.
        ui.messages.clear();
        selectDays(form.get(), {31});
        form->setAttenWta();
        // The difference of the 31st is 0, so there is nothing to fill and the form says so
        // without asking a question.
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("Na označených dňoch nie je potrebné doplniť odpracované")});
        // 5400 s, one and a half hours, are missing on three days, one of which is the locked
        // 30th. manOvertime starts at 1 to show that filling adds to the value and does not
        // replace it.
        QVERIFY(exec(db, "UPDATE atten SET diff = -5400, manOvertime = 1 WHERE uid = 1 AND `date` IN (?, ?, ?)",
                     {d27, d29, d30}));
        form->refreshData();
        // One day that cannot be written: none is, the failure is shown, nothing is recalculated.
        QVERIFY(exec(db, QStringLiteral("CREATE TRIGGER atten_refuse BEFORE UPDATE ON atten FOR EACH ROW BEGIN "
                                        "IF NEW.`date` = %1 AND NEW.wta = -5400 THEN SIGNAL SQLSTATE '45000'; END IF; END")
                             .arg(d29)));
        // The count so far is kept because earlier steps have already asked for recalculations;
        // only a further one would be wrong here.
        const int calcsBefore = calc.count();
        ui.buttonAnswers << QMessageBox::Yes;
        selectDays(form.get(), {29, 30, 27, 31});
        form->setAttenWta();
        QVERIFY(exec(db, "DROP TRIGGER atten_refuse"));
        QCOMPARE(ui.messages.last().text, QStringLiteral("Zlyhal zápis do databázy!"));
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE uid = 1 AND wta = -5400"), 0);
        QCOMPARE(calc.count(), calcsBefore);
        ui.buttonAnswers << QMessageBox::Yes;
        selectDays(form.get(), {29, 30, 27, 31});
        form->setAttenWta();
        QVERIFY(ui.messages.last().text.startsWith(QStringLiteral("V označených dňoch (3)")));
        // The question names 3 days with missing time but 2 are written, since the 30th is locked.
        // manOvertime becomes 1 + 8 = 9.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE uid = 1 AND wta = -5400 AND ok = -1 AND manOvertime = 9"), 2);
        QCOMPARE(scalar(db, "SELECT wta FROM atten WHERE uid = 1 AND `date` = ?", {d30}), 600);
        // The days were selected in the order 29, 30, 27, 31, yet the recalculation starts on the
        // 27th: the earliest written day counts and not the first selected one.
        QCOMPARE(calc.last().at(1).toUInt(), d27);
        QVERIFY(exec(db, "DELETE FROM vars WHERE name = 'advancedOvertime'"));
        QVERIFY(exec(db, "UPDATE atten SET diff = 0, wta = 0, acWta = 0, saldo = 0, saldo_p = 0, saldo_c = 0, "
                         "manOvertime = 0, overtimeNote = NULL, ok = 1"));
    }

    // Filling from the account needs a group with an account; resetting also the paid and
    // cancelled overtime of the advanced setting.
    void overtimeEntriesFollowGroupAndSetting()
    {
        struct Case {
            int groupWta;
            bool advanced;
            bool setWta;
            bool reset;
        };
        // All four combinations. Filling follows the group's account alone; resetting is offered
        // if either the account or the advanced overtime gives it something to reset.
        const Case cases[] = {{0, false, false, false}, {0, true, false, true}, {1, false, true, true}, {1, true, true, true}};
        for (const Case &c : cases) {
            QVERIFY(exec(db, "UPDATE `groups` SET wta = ? WHERE gid = 1", {c.groupWta}));
            QVERIFY(exec(db, "REPLACE INTO vars (name, value) VALUES ('advancedOvertime', ?)", {c.advanced ? 1 : 0}));
            auto form = makeForm();
            const QString tag = QStringLiteral("group wta %1, advanced %2").arg(c.groupWta).arg(c.advanced);
            QVERIFY2(form->actSetWta->isEnabled() == c.setWta, qPrintable(tag));
            QVERIFY2(form->actResetOvertime->isEnabled() == c.reset, qPrintable(tag));
        }
        QVERIFY(exec(db, "UPDATE `groups` SET wta = 0 WHERE gid = 1"));
        QVERIFY(exec(db, "DELETE FROM vars WHERE name = 'advancedOvertime'"));
    }

    // Whole-day interruptions: length and begin by the type's duration mode, days with an
    // interruption and locked days left out, a refusal on a negative fund writes nothing.
    void allDayInterruption()
    {
        const uint d4 = midnight(QDate(2024, 3, 4)), d5 = midnight(QDate(2024, 3, 5)), d6 = midnight(QDate(2024, 3, 6)),
                   d7 = midnight(QDate(2024, 3, 7)), d30 = midnight(QDate(2024, 3, 30)),
                   d31 = midnight(QDate(2024, 3, 31));
        QVERIFY(exec(db, "DELETE FROM plan"));
        QVERIFY(exec(db, "DELETE FROM atten_data"));
        // Leave and the reference-fund type also run over free days; the doctor's does not.
        QVERIFY(exec(db, "INSERT INTO inters (iid, name, shortcut, durat, saldo, weekend) VALUES "
                         "(50, 'Dovolenka', 'DV', 2, 0, 1), (51, 'Lekár celý deň', 'LC', 1, 0, 0), "
                         "(52, 'Náhrada celý deň', 'NC', 0, 1, 1)"));
        QVERIFY(exec(db, "INSERT INTO funds (iid, noNegative) VALUES (50, 1)"));
        QVERIFY(exec(db, "INSERT INTO plan (uid, day, fond, locked) VALUES (1, ?, 28800, 1)", {d4}));
        // The 6th is planned from 7:00 to 15:30 and the 7th without a window, so the two ways to
        // place an interval can be told apart.
        QVERIFY(exec(db, "INSERT INTO plan (uid, day, fond, fixed_entry, fixed_leave, locked) VALUES "
                         "(1, ?, 28800, 25200, 55800, 1), (1, ?, 28800, 0, 0, 1)",
                     {d6, d7}));
        QVERIFY(exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration, man) VALUES (1, 41, ?, 600, 1)", {d5 + 36000}));
        QVERIFY(exec(db, "UPDATE atten SET diff = -28800, saldo = 100 WHERE uid = 1 AND `date` = ?", {d7}));
        QVERIFY(exec(db, "UPDATE `groups` SET refFund = 1, refFundValue = 27000, refFundAllDay = 1 WHERE gid = 1"));

        // Declared before the form, which keeps a pointer to it, so that it outlives the form.
        // Changing its balance between two runs decides whether the check of the fund passes.
        BalanceFunds funds;
        RecordingUiServices ui;
        auto form = makeForm(marchOfEva, nullptr, &funds);
        QSignalSpy calc(form.get(), &FormDochMesPrehlad::sigCalculateFrom);
        // Sets the hook for the next dialog. The type is looked up by its id in column 1 of the
        // combo's model, so the test does not depend on the order of the types. Both values are
        // captured by copy, as the hook runs after this call has ended.
        const auto choose = [&form](uint iid, int shiftRow) {
            form->execDialog = [iid, shiftRow](QDialog *d) {
                auto *dialog = qobject_cast<DialogAllDayInter *>(d);
                QComboBox *types = dialog->form()->comboInterrupt;
                for (int r = 0; r < types->count(); ++r)
                    if (types->model()->index(r, 1).data().toUInt() == iid)
                        types->setCurrentIndex(r);
                dialog->form()->comboShift->setCurrentIndex(shiftRow);
                dialog->on_butOK_clicked();
                return int(QDialog::Accepted);
            };
        };

        // Leave (the plan's fund) on the 4th, 5th, the locked 30th and the 31st, planned with the
        // night shift; refused while the fund would go negative. The 5th has an interval already,
        // the 31st is a Sunday: a free day takes no hours, though the leave runs over free days.
        funds.balance = -1;
        choose(50, 1);
        ui.buttonAnswers << QMessageBox::Yes;
        selectDays(form.get(), {4, 5, 30, 31});
        form->makeAllDayInterrupt();
        QCOMPARE(ui.messages.last().text,
                 QStringLiteral("Celodenné prerušenie nemôže byť vytvorené - stav fondu nemôže byť záporný!"));
        // The one row is the interval seeded on the 5th. The plan is empty for the 31st too, so
        // the refusal came before anything was written, including the chosen shift.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten_data"), 1);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE day = ?", {d31}), 0);
        QCOMPARE(calc.count(), 0);

        funds.balance = 0;
        ui.buttonAnswers << QMessageBox::Yes;
        form->makeAllDayInterrupt();
        // Of the four days the 4th is booked and the 31st is counted as free. The 5th with its
        // interval and the locked 30th are left out without being part of either number.
        QCOMPARE(ui.messages.last().text,
                 QStringLiteral("Celodenné prerušenie bolo nastavené (počet dní: 1)\nVynechané voľné dni: 1"));
        QCOMPARE(calc.last().at(1).toUInt(), d4);
        // No fixed window: centred on noon.
        QCOMPARE(scalar(db, "SELECT duration FROM atten_data WHERE uid = 1 AND iid = 50 AND `from` = ?", {d4 + 28800}),
                 28800);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten_data WHERE `from` >= ? AND `from` < ?", {d5, d6}), 1);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten_data WHERE `from` >= ? AND `from` < ?", {d30, d31}), 0);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE day = ?", {d30}), 0);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 1 AND day = ?", {d31}), 0);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten_data WHERE uid = 1 AND `from` >= ? AND `from` < ?",
                        {d31, midnight(QDate(2024, 4, 1))}),
                 0);

        // The fixed window from 7:00 to 15:30; the reference fund on a day planned without a
        // window, which also settles the day's difference.
        choose(51, 0);
        ui.buttonAnswers << QMessageBox::Yes;
        selectDays(form.get(), {6});
        form->makeAllDayInterrupt();
        // The window from 25200 to 55800 is 30600 s long, more than the plan's fund of 28800, so
        // the length really comes from the window.
        QCOMPARE(scalar(db, "SELECT duration FROM atten_data WHERE uid = 1 AND iid = 51 AND `from` = ?", {d6 + 25200}),
                 30600);
        choose(52, 0);
        ui.buttonAnswers << QMessageBox::Yes;
        selectDays(form.get(), {7});
        form->makeAllDayInterrupt();
        // Without a window the reference fund is centred on noon.
        QCOMPARE(scalar(db, "SELECT duration FROM atten_data WHERE uid = 1 AND iid = 52 AND `from` = ?",
                        {d7 + 43200 - 13500}),
                 27000);
        QCOMPARE(scalar(db, "SELECT fond FROM plan WHERE uid = 1 AND day = ?", {d7}), 28800);
        // Total and balance are packed into one number. The missing 28800 s go to the balance, 100
        // + 28800 = 28900, the total becomes 27000 and the difference 0. The product is larger
        // than 32 bits, hence the LL.
        QCOMPARE(scalar(db, "SELECT total * 1000000 + saldo FROM atten WHERE uid = 1 AND `date` = ? AND diff = 0", {d7}),
                 27000LL * 1000000 + 28900);
        QCOMPARE(ui.messages.last().text, QStringLiteral("Celodenné prerušenie bolo nastavené (počet dní: 1)"));
        QVERIFY(exec(db, "UPDATE `groups` SET refFund = 0, refFundValue = NULL, refFundAllDay = 0 WHERE gid = 1"));

        // A type that does not run over free days, Friday 8th to Saturday 16th: the weekend, a
        // free-day holiday (12th) and a day planned without a fund (13th) are skipped and get no
        // plan; a Saturday planned with a fund (16th) counts.
        const uint d8 = midnight(QDate(2024, 3, 8)), d16 = midnight(QDate(2024, 3, 16));
        QVERIFY(exec(db, "INSERT INTO holidays (`date`, name, freeDay) VALUES (?, 'Sviatok', 1)",
                     {midnight(QDate(2024, 3, 12))}));
        // A plan row the service retired (14th, no fund) is no plan: the day is a working day.
        QVERIFY(exec(db, "INSERT INTO plan (uid, day, fond, locked) VALUES (1, ?, 0, 1), (1, ?, 28800, 1)",
                     {midnight(QDate(2024, 3, 13)), d16}));
        // del = 1 makes this row count as absent. If it were read as a plan without a fund, the
        // 14th would be skipped and the message would name 4 booked days instead of 5.
        QVERIFY(exec(db, "INSERT INTO plan (uid, day, fond, locked, del) VALUES (1, ?, 0, 1, 1)",
                     {midnight(QDate(2024, 3, 14))}));
        choose(51, 0);
        ui.buttonAnswers << QMessageBox::Yes;
        selectDays(form.get(), {8, 9, 10, 11, 12, 13, 14, 15, 16});
        form->makeAllDayInterrupt();
        QCOMPARE(ui.messages.last().text,
                 QStringLiteral("Celodenné prerušenie bolo nastavené (počet dní: 5)\nVynechané voľné dni: 4"));
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT `from` FROM atten_data WHERE uid = 1 AND iid = 51 AND `from` >= %1 "
                                      "AND `from` < %2 ORDER BY `from`").arg(d8).arg(d16 + 86400)));
        QList<int> booked;
        while (q.next())
            booked << QDateTime::fromSecsSinceEpoch(q.value(0).toLongLong()).date().day();
        // Left out are the 9th, 10th, 12th and 13th, the four days the message names. In the plan
        // the 13th appears all the same, because its row was there before and skipped days neither
        // gain nor lose one.
        QCOMPARE(booked, (QList<int>{8, 11, 14, 15, 16}));
        QVERIFY(q.exec(QStringLiteral("SELECT day FROM plan WHERE uid = 1 AND day >= %1 AND day <= %2 ORDER BY day").arg(d8).arg(d16)));
        QList<int> planned;
        while (q.next())
            planned << QDateTime::fromSecsSinceEpoch(q.value(0).toLongLong()).date().day();
        QCOMPARE(planned, (QList<int>{8, 11, 13, 14, 15, 16}));
        QCOMPARE(calc.last().at(1).toUInt(), d8);
        QVERIFY(exec(db, "DELETE FROM holidays WHERE name = 'Sviatok'"));

        QVERIFY(exec(db, "UPDATE atten SET diff = 0, saldo = 0, total = 0"));
        QVERIFY(exec(db, "DELETE FROM atten_data"));
        QVERIFY(exec(db, "DELETE FROM plan"));
    }

    // One day is one kind: sick leave that runs over free days, set from Friday 1 March (a
    // holiday) to Tuesday 5 March, books the plan's hours on the 4th and 5th only, and the day
    // dialog books the same day by day. Leave on the holiday alone, its fund kept from going
    // negative, names the holiday instead of a failed fund check.
    void allDayFreeDaysTakeNoHours()
    {
        const uint d1 = midnight(QDate(2024, 3, 1)), d6 = midnight(QDate(2024, 3, 6));
        QVERIFY(exec(db, "DELETE FROM plan"));
        QVERIFY(exec(db, "DELETE FROM atten_data"));
        QVERIFY(exec(db, "INSERT INTO holidays (`date`, name, freeDay) VALUES (?, 'Sviatok', 1)", {d1}));
        QVERIFY(exec(db, "INSERT INTO inters (iid, name, shortcut, durat, saldo, next, weekend) VALUES "
                         "(56, 'Nemocenská', 'NM', 0, 1, 1, 1), (57, 'Dovolenka T', 'DT', 2, 0, 0, 0)"));
        QVERIFY(exec(db, "INSERT INTO funds (iid, noNegative) VALUES (57, 1)"));
        // A guard, because the holiday and the types would change what later tests book if a check
        // left the function early.
        const auto clean = qScopeGuard([this] {
            exec(db, "DELETE FROM atten_data");
            exec(db, "DELETE FROM plan");
            exec(db, "DELETE FROM holidays WHERE name = 'Sviatok'");
            exec(db, "DELETE FROM funds WHERE iid = 57");
            exec(db, "DELETE FROM inters WHERE iid IN (56, 57)");
        });
        // Gives the booked intervals as text such as "4. 08:00", from 1 March up to but not
        // including 6 March. The overview and the day dialog are compared through this list, so
        // they must agree in both the days and the lengths.
        const auto booked = [this, d1, d6] {
            QSqlQuery q(db);
            QStringList out;
            q.prepare(QStringLiteral("SELECT `from`, duration FROM atten_data WHERE uid = 1 AND iid = 56 AND `from` >= ? "
                                     "AND `from` < ? ORDER BY `from`"));
            q.addBindValue(d1);
            q.addBindValue(d6);
            if (q.exec())
                while (q.next())
                    out << QStringLiteral("%1. %2").arg(QDateTime::fromSecsSinceEpoch(q.value(0).toLongLong()).date().day())
                                                   .arg(secsToString(q.value(1).toLongLong()));
            return out;
        };
        BalanceFunds funds;
        funds.balance = 0;
        RecordingUiServices ui;
        auto form = makeForm(marchOfEva, nullptr, &funds);
        QSignalSpy calc(form.get(), &FormDochMesPrehlad::sigCalculateFrom);
        const auto pick = [](DialogAllDayInter *dialog, uint iid) {
            QComboBox *types = dialog->form()->comboInterrupt;
            for (int r = 0; r < types->count(); ++r)
                if (types->model()->index(r, 1).data().toUInt() == iid)
                    types->setCurrentIndex(r);
            dialog->on_butOK_clicked();
        };
        // The hook reads this by reference, so the later case with leave only has to change the
        // number.
        uint chosen = 56;
        form->execDialog = [&](QDialog *d) {
            pick(qobject_cast<DialogAllDayInter *>(d), chosen);
            return int(QDialog::Accepted);
        };
        ui.buttonAnswers << QMessageBox::Yes;
        selectDays(form.get(), {1, 2, 3, 4, 5});
        form->makeAllDayInterrupt();
        QCOMPARE(ui.messages.last().text,
                 QStringLiteral("Celodenné prerušenie bolo nastavené (počet dní: 2)\nVynechané voľné dni: 3"));
        const QStringList overview = booked();
        QCOMPARE(overview, (QStringList{QStringLiteral("4. 08:00"), QStringLiteral("5. 08:00")}));
        // The recalculation starts on the 4th, the first day with hours, and not on the first
        // selected day.
        QCOMPARE(calc.last().at(1).toUInt(), midnight(QDate(2024, 3, 4)));

        // The day dialog, day by day: the same intervals; the holiday and the weekend say why.
        QVERIFY(exec(db, "DELETE FROM atten_data"));
        QVERIFY(exec(db, "DELETE FROM plan"));
        QStringList said;
        for (int d = 1; d <= 5; ++d) {
            DialogAtten day(&funds);
            day.setPersonDay(midnight(QDate(2024, 3, d)), 1, 0, 0);
            const int before = int(ui.messages.size());
            // on_butAddFullDayInter_clicked() opens its dialog and waits in an event loop of its
            // own. The timer is started before that call and fires inside the loop, where the
            // dialog can be found as a child of the day dialog and be confirmed.
            QTimer::singleShot(0, &day, [&day, &pick] {
                auto *whole = day.findChild<DialogAllDayInter *>();
                QVERIFY(whole);
                pick(whole, 56);
            });
            day.on_butAddFullDayInter_clicked();
            // Only days that brought a message are added, so the list of three texts also shows
            // that the 4th and 5th were booked silently.
            if (ui.messages.size() > before)
                said << ui.messages.last().text;
        }
        QCOMPARE(booked(), overview);
        QCOMPARE(said, (QStringList{QStringLiteral("Deň 01.03.2024 je sviatok - celodenné prerušenie by nič nezapísalo!"),
                                    QStringLiteral("Deň 02.03.2024 je voľný deň - celodenné prerušenie by nič nezapísalo!"),
                                    QStringLiteral("Deň 03.03.2024 je voľný deň - celodenné prerušenie by nič nezapísalo!")}));

        // Leave on the holiday alone: nothing to book, nothing to check; the holiday is named.
        const int calculations = int(calc.size());
        chosen = 57;
        // The balance is 0 and the fund must not go negative. The day takes no hours, so the form
        // has to find out that the day is free before it looks at the fund, or the message would
        // blame the fund.
        ui.buttonAnswers << QMessageBox::Yes;
        selectDays(form.get(), {1});
        form->makeAllDayInterrupt();
        QCOMPARE(ui.messages.last().text, QStringLiteral("Deň 01.03.2024 je sviatok - celodenné prerušenie by nič nezapísalo!"));
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten_data WHERE iid = 57"), 0);
        QCOMPARE(int(calc.size()), calculations);
    }

    // On the day summer time starts (31 March, 23 hours) a whole-day interruption of the overview
    // and of the plan writer, and a multi-day entry, take their times on the day's clock.
    void wallClockOnTheDaySummerTimeStarts()
    {
        const QDate day(2024, 3, 31);
        const uint d31 = midnight(day);
        QVERIFY(exec(db, "DELETE FROM plan"));
        QVERIFY(exec(db, "DELETE FROM atten_data"));
        QVERIFY(exec(db, "DELETE FROM inters_data"));
        QVERIFY(exec(db, "UPDATE atten SET entry = 0, `leave` = 0"));
        QVERIFY(exec(db, "INSERT INTO inters (iid, name, shortcut, durat, saldo, weekend) VALUES "
                         "(53, 'Lekár', 'LK', 1, 0, 0)"));
        // Planned 7:00 to 15:30 for both people.
        QVERIFY(exec(db, "INSERT INTO plan (uid, day, fond, fixed_entry, fixed_leave, locked) VALUES "
                         "(1, ?, 30600, 25200, 55800, 1), (2, ?, 30600, 25200, 55800, 1)",
                     {d31, d31}));
        // Built from date and time, because the clock skips an hour this night: 7:00 is only 21600
        // s after midnight. Midnight plus the plan's 25200 s would be 8:00.
        const qint64 seven = QDateTime(day, QTime(7, 0)).toSecsSinceEpoch();

        RecordingUiServices ui;
        auto form = makeForm();
        // One hook for both dialogs of this test: the cast tells the whole-day interruption from
        // the multi-day entry, where row 30 is the 31st.
        form->execDialog = [](QDialog *d) {
            if (auto *dialog = qobject_cast<DialogAllDayInter *>(d)) {
                QComboBox *types = dialog->form()->comboInterrupt;
                for (int r = 0; r < types->count(); ++r)
                    if (types->model()->index(r, 1).data().toUInt() == 53)
                        types->setCurrentIndex(r);
                dialog->on_butOK_clicked();
            } else if (auto *entries = qobject_cast<DialogEditAtten *>(d)) {
                entries->init();
                entries->editModel()->setData(entries->editModel()->index(30, 2), QStringLiteral("8:00"));
            }
            return int(QDialog::Accepted);
        };
        ui.buttonAnswers << QMessageBox::Yes;
        // A Sunday, but it is planned with a fund and therefore counts as a working day even for a
        // type that does not run over free days.
        selectDays(form.get(), {31});
        form->makeAllDayInterrupt();
        QCOMPARE(ui.messages.last().text, QStringLiteral("Celodenné prerušenie bolo nastavené (počet dní: 1)"));
        QCOMPARE(scalar(db, "SELECT `from` FROM atten_data WHERE uid = 1 AND iid = 53"), seven);

        // The second person is written by the plan writer directly, without the overview. Both
        // ways must come to the same start, so the same value is compared.
        PlanDayCell cell;
        cell.uid = 2;
        cell.date = d31;
        const AllDayInterResult planned = PlanWriter::makeAllDayInter({cell}, ShiftRecord(), DBHelper::loadGroup(1, false),
                                                                      53, 1, false, true, nullptr, 202403);
        QCOMPARE(planned.written, 1);
        QCOMPARE(scalar(db, "SELECT `from` FROM atten_data WHERE uid = 2 AND iid = 53"), seven);

        form->on_butAddMulti_clicked();
        QCOMPARE(scalar(db, "SELECT `date` FROM inters_data WHERE uid = 1 AND type = 1"),
                 QDateTime(day, QTime(8, 0)).toSecsSinceEpoch());

        QVERIFY(exec(db, "DELETE FROM atten_data"));
        QVERIFY(exec(db, "DELETE FROM inters_data"));
        QVERIFY(exec(db, "DELETE FROM plan"));
        QVERIFY(exec(db, "UPDATE atten SET ok = 1"));
        QVERIFY(exec(db, "DELETE FROM inters WHERE iid = 53"));
    }

    // A fund created after the program's funds repository was loaded is known to the check.
    void fundCreatedMeanwhile()
    {
        IKalvetPlugin *plugin = KalvetLoader::loadPlugin();
        QVERIFY(plugin);
        // Loaded before the fund is inserted below, so its first list does not contain it. The
        // pointer is owned here and declared before the form that uses it, so it is destroyed
        // after the form.
        std::unique_ptr<FundsRepository> funds(plugin->newFundsRepository(true, nullptr));
        RecordingUiServices ui;
        auto form = makeForm(marchOfEva, nullptr, funds.get());
        QVERIFY(exec(db, "INSERT INTO inters (iid, name, shortcut, durat) VALUES (55, 'Voľno z fondu', 'VF', 2)"));
        QVERIFY(exec(db, "INSERT INTO funds (fid, unit, iid, type, info, noNegative) VALUES (55, 0, 55, 0, 1, 1)"));
        // 100 hours carried over from February. The fund must not go negative, so the day can only
        // be booked if the check finds both the new fund and this balance.
        QVERIFY(exec(db, "INSERT INTO funds_status (uid, fid, month, value) VALUES (1, 55, 202402, 360000)"));
        form->execDialog = [](QDialog *d) {
            auto *dialog = qobject_cast<DialogAllDayInter *>(d);
            QComboBox *types = dialog->form()->comboInterrupt;
            for (int r = 0; r < types->count(); ++r)
                if (types->model()->index(r, 1).data().toUInt() == 55)
                    types->setCurrentIndex(r);
            dialog->on_butOK_clicked();
            return int(QDialog::Accepted);
        };
        ui.buttonAnswers << QMessageBox::Yes;
        selectDays(form.get(), {4});
        form->makeAllDayInterrupt();
        QCOMPARE(ui.messages.last().text, QStringLiteral("Celodenné prerušenie bolo nastavené (počet dní: 1)"));
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten_data WHERE uid = 1 AND iid = 55"), 1);
        QVERIFY(exec(db, "DELETE FROM atten_data"));
        QVERIFY(exec(db, "DELETE FROM plan"));
        QVERIFY(exec(db, "DELETE FROM funds_status"));
        QVERIFY(exec(db, "DELETE FROM funds WHERE fid = 55"));
    }

    // "Vlastná zmena": the entered times with the break columns on the open selected days.
    void userDefinedShift()
    {
        const uint d29 = midnight(QDate(2024, 3, 29)), d31 = midnight(QDate(2024, 3, 31));
        QVERIFY(exec(db, "DELETE FROM plan"));
        // The 31st already has an unlocked plan row with a break of 60; it must take the break
        // values of the entered shift, as the new row of the 29th does.
        QVERIFY(exec(db, "INSERT INTO plan (uid, day, fond, shift, locked, break_len) VALUES (1, ?, 28800, 1, 0, 60)", {d31}));
        RecordingUiServices ui;
        auto form = makeForm();
        QSignalSpy calc(form.get(), &FormDochMesPrehlad::sigCalculateFrom);
        ShiftRecord entered;
        form->execDialog = [&entered](QDialog *d) {
            auto *dialog = qobject_cast<DialogCustomShift *>(d);
            ShiftsModel *model = dialog->editor()->model();
            // Starts with the first row of the top level and moves to the first child of a row
            // that has children, so the fund is set on a shift and not on the heading above it.
            QModelIndex fond = model->index(0, ShiftsModel::ColFond);
            for (int r = 0; r < model->rowCount(); ++r)
                if (model->rowCount(model->index(r, 0)))
                    fond = model->index(0, ShiftsModel::ColFond, model->index(r, 0));
            model->setData(fond, 22500u);
            // The shift is read back from the dialog after the change, so the break columns it
            // fills in by itself can be compared with the rows written. 22500 s are 6 hours and 15
            // minutes.
            entered = dialog->shift();
            return int(QDialog::Accepted);
        };
        selectDays(form.get(), {29, 30, 31});
        form->makeUDShift();
        QCOMPARE(entered.fond, 22500u);
        // 255 is the shift number of a plan with times of its own, not one of the group's numbered
        // shifts. Two rows are expected because the 30th is locked.
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 1 AND shift = 255 AND fond = 22500 AND locked = 1 "
                            "AND break_len = ? AND break_auto = ?",
                        {entered.break_len, entered.break_auto}),
                 2);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE day = ?", {midnight(QDate(2024, 3, 30))}), 0);
        QCOMPARE(calc.last().at(1).toUInt(), d29);
        QVERIFY(ui.messages.isEmpty());
        // A cancelled dialog writes nothing.
        form->execDialog = [](QDialog *) { return int(QDialog::Rejected); };
        // The selection from above is still used; with an empty plan table any row written after
        // the cancelled dialog would be counted.
        QVERIFY(exec(db, "DELETE FROM plan"));
        form->makeUDShift();
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan"), 0);
    }

    // The person list follows the branch (membership), the group and the month's day rows.
    void peopleByBranchGroupAndMonth()
    {
        QVERIFY(exec(db, "INSERT INTO `groups` (gid, name, flexi, shifts) VALUES (2, 'Sklad', 0, 1)"));
        QVERIFY(exec(db, "INSERT INTO people (uid, pid, surname, name, status, gid, bid) VALUES "
                         "(3, 9, 'Cibula', 'Cyril', 1, 2, 2)"));
        QVERIFY(exec(db, "INSERT INTO brape (bid, uid) VALUES (2, 3)"));
        // A single day row in March is enough for Cyril to be listed for that month.
        QVERIFY(exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, fond) VALUES (3, ?, 202403, 4, 1, 0)",
                     {midnight(QDate(2024, 3, 4))}));
        RecordingUiServices ui;
        auto form = makeForm();
        const auto listed = [&form]() {
            QList<uint> uids;
            for (int r = 0; r < form->peopleModel->rowCount(); ++r)
                uids << form->peopleModel->uidAt(r);
            return uids;
        };
        QCOMPARE(listed(), (QList<uint>{1, 2, 3}));
        QCOMPARE(form->peopleModel->record(2).value(QStringLiteral("grp")).toString(), QStringLiteral("Sklad"));
        struct Case
        {
            uint bid;
            uint gid;
            QList<uint> uids;
        };
        // Ján is a member of both branches; Cyril is in the other group.
        for (const Case &c : QList<Case>{{1, 0, {1, 2}}, {2, 0, {2, 3}}, {2, 1, {2}}, {0, 2, {3}}, {0, 0, {1, 2, 3}}}) {
            form->branchChanged(c.bid);
            form->groupChanged(c.gid);
            QCOMPARE(listed(), c.uids);
            // The shown person follows the list: the first one listed becomes the current one
            // after each change of the filter.
            QCOMPARE(form->uid, c.uids.first());
        }
        // May: nobody has day rows. Shown as the combo's choice does, with no person chosen.
        form->form()->comboMonth->setCurrentText(QStringLiteral("05 / 2024"));
        QCOMPARE(form->monthNumber, 202405u);
        QVERIFY(listed().isEmpty());
        // With an empty list the form has to load without a person: uid becomes 0 and the title is
        // cleared instead of keeping the last one shown.
        form->refreshData();
        QCOMPARE(form->uid, 0u);
        QVERIFY(form->findChild<QLabel *>(QStringLiteral("label_ID"))->text().isEmpty());
        QVERIFY(ui.messages.isEmpty());
        QVERIFY(exec(db, "DELETE FROM atten WHERE uid = 3"));
        QVERIFY(exec(db, "DELETE FROM brape WHERE uid = 3"));
        QVERIFY(exec(db, "DELETE FROM people WHERE uid = 3"));
    }

    // The group button edits the shown person's group; a dialog closed without saving only
    // reloads the form.
    void editGroupDialog()
    {
        RecordingUiServices ui;
        auto form = makeForm();
        QSignalSpy refreshed(form.get(), &FormDochMesPrehlad::dataRefreshed);
        QSignalSpy marks(form.get(), &FormDochMesPrehlad::changeLastCalc);
        QString title;
        int answer = QDialog::Rejected;
        // The hook only notes the title and the group's id and returns the answer set outside, so
        // the dialog stores nothing in either case.
        form->execDialog = [&](QDialog *d) {
            title = d->windowTitle() + QLatin1Char(' ') + QString::number(qobject_cast<DialogGroup *>(d)->groupId());
            return answer;
        };
        form->on_butEditGroup_clicked();
        QCOMPARE(title, QStringLiteral("Upraviť skupinu [Výroba] 1"));
        // A rejected dialog does not even reload the form. An accepted one reloads it once, but
        // without a stored change no marks are moved back, which is what the last count checks.
        QCOMPARE(refreshed.count(), 0);
        answer = QDialog::Accepted;
        form->on_butEditGroup_clicked();
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(marks.count(), 0);
    }

    // The group edited from the day dialog and saved with a change that needs a recalculation:
    // the overview moves the group's marks back and asks for the person's recalculation.
    void groupEditFromTheDayDialog()
    {
        RecordingUiServices ui;
        // All 16 permission bits are set, so that the group can be edited and saved from the day
        // dialog.
        curAdmin.perms = 0xFFFF;
        auto form = makeForm();
        QSignalSpy calc(form.get(), &FormDochMesPrehlad::sigCalculateFrom);
        QSignalSpy marks(form.get(), &FormDochMesPrehlad::changeLastCalc);
        const uint d5 = midnight(QDate(2024, 3, 5));
        table(form.get())->setCurrentIndex(form->attenModel->index(4, 0));
        bool saved = false;
        form->execDialog = [&saved](QDialog *d) {
            auto *day = qobject_cast<DialogAtten *>(d);
            if (!day)
                return int(QDialog::Rejected);
            // Two dialogs are nested here. The day dialog is handled by the hook and never shown,
            // but its button opens the group dialog in an event loop of its own. The timer fires
            // in that loop, where the group dialog is the active modal window.
            QTimer::singleShot(0, [&saved] {
                auto *group = qobject_cast<DialogGroup *>(QApplication::activeModalWidget());
                QVERIFY(group);
                auto *nightBreak = group->findChild<QCheckBox *>(QStringLiteral("cbNightBreak"));
                // Toggled instead of set, so that the saved group differs from the stored one
                // whatever the box showed before.
                nightBreak->setChecked(!nightBreak->isChecked());
                group->findChild<QPushButton *>(QStringLiteral("butUlozit"))->click();
                saved = group->result() == QDialog::Accepted;
            });
            day->on_butEditGroup_clicked();
            return int(QDialog::Rejected);
        };
        form->on_tableDoch_doubleClicked(form->attenModel->index(4, 0));
        QVERIFY(saved);
        QCOMPARE(marks.count(), 1);
        QCOMPARE(marks.last().at(1).toUInt(), 1u);
        QCOMPARE(calc.count(), 1);
        // The person, the midnight of 5 March on which the day dialog was opened, and true. The
        // group was changed from a dialog that itself returned Rejected, so the request must not
        // depend on the answer of the day dialog.
        QCOMPARE(calc.last(), (QVariantList{1u, d5, true}));
        QVERIFY(exec(db, "UPDATE `groups` SET nightBreak = 0 WHERE gid = 1"));
    }

    // The docs picture, written only when a folder is given.
    void screenshot()
    {
        const QString dir = qEnvironmentVariable("TARVO_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("TARVO_SCREENSHOT_DIR not set");
        // Everything is cleared first and only Monday to Friday filled again, so weekends look
        // empty. The entry is 7:00 plus one minute per uid, which gives Eva 7:01.
        QVERIFY(exec(db, "UPDATE atten SET entry = 0, `leave` = 0, total = 0, work = 0, lunch = 0, vouchers = 0"));
        QVERIFY(exec(db, "UPDATE atten SET entry = 25200 + uid * 60, `leave` = 54000, total = 28800, work = 27000, "
                         "lunch = 1800, vouchers = 1, ok = 1, man = 0, checked = 0, note = NULL WHERE dow < 6"));
        QVERIFY(exec(db, "UPDATE atten SET man = 0, checked = 0, note = NULL, ok = 1"));
        RecordingUiServices ui;
        const SlovakDesktop slovak;
        auto form = makeForm();
        form->resize(1369, 804);
        form->show();
        table(form.get())->setCurrentIndex(form->attenModel->index(4, 0));
        QVERIFY(form->grab().save(dir + QStringLiteral("/screenshot-overview-month.png")));
    }

    // A failure is reported after the form's lock is released: the periodic check reloading
    // the form while the box is open must not wait on it (it would hang here).
    void failureBoxOutsideTheLock()
    {
        seedManualChanges();
        // Makes the undo fail and so brings up the critical box, the icon that sets off the hook.
        // The question before it passes without the hook.
        QVERIFY(exec(db, "CREATE TRIGGER plan_no_delete BEFORE DELETE ON plan FOR EACH ROW "
                         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'test'"));
        HookedUi ui;
        ui.buttonAnswers << QMessageBox::Yes;
        auto form = makeForm();
        QSignalSpy refreshed(form.get(), &FormDochMesPrehlad::dataRefreshed);
        // Raises lct well above the known value, so checkLCT() really reloads. It runs on the same
        // thread as the undo, so if the form still held its lock, the reload would wait for a lock
        // that only the waiting code could release.
        ui.hook = [this, &form] {
            QVERIFY(exec(db, "UPDATE people SET lct = lct + 1000 WHERE uid = 1"));
            form->checkLCT();
        };
        selectDays(form.get(), {29, 31});
        form->revertManChanges();
        QVERIFY(exec(db, "DROP TRIGGER plan_no_delete"));
        QCOMPARE(ui.texts().last(), QStringLiteral("Zlyhalo zmazanie plánu!"));
        // One reload, the one made while the box was open; the failed undo itself brings no
        // further one.
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE uid = 1 AND man = 0"), 0);
    }

    // The plan writers take the selected days before their question: a reload that clears the
    // selection meanwhile does not shrink what is written.
    void planWritersKeepTheirDays()
    {
        QVERIFY(exec(db, "DELETE FROM plan"));
        HookedUi ui;
        ui.hookIcon = QMessageBox::Question;
        ui.buttonAnswers << QMessageBox::Yes;
        auto form = makeForm();
        // Runs while the question is open: the reload replaces the rows and the selection is
        // emptied. Days read from the view after the answer would be none, so both plan rows exist
        // only if the days were taken before.
        ui.hook = [this, &form] {
            form->refreshData();
            table(form.get())->clearSelection();
        };
        selectDays(form.get(), {28, 29});
        form->makeFreeDay();
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM plan WHERE uid = 1 AND fond = 0 AND day IN (?, ?)",
                        {midnight(QDate(2024, 3, 28)), midnight(QDate(2024, 3, 29))}),
                 2);
        QVERIFY(exec(db, "DELETE FROM plan"));
    }
    // The overview and the plan each own a calculator and a funds repository made when they
    // open, so a fund definition changed after one screen was opened is seen by the next.
    void screensOwnFreshFunds()
    {
        QVERIFY(exec(db, "INSERT INTO inters (iid, name, shortcut) VALUES (77, 'Fond skúšky', 'F77')"));
        QVERIFY(exec(db, "INSERT INTO funds (fid, unit, iid, info) VALUES (77, 0, 77, 1)"));
        registerAttendanceScreens();
        QTemporaryDir dir;
        QuietScreenHost host(dir.filePath(QStringLiteral("tarvo.ini")), &KalvetLoader::loadPlugin);
        RecordingUiServices ui;
        // The plug-in's classes, by name (their meta-objects live in the plug-in).
        const auto childrenOf = [](QWidget *form, const char *className) {
            QList<QObject *> out;
            // Compared by name through inherits(), as the cast by type would need the class's
            // meta-object on this side.
            for (QObject *child : form->children())
                if (child->inherits(className))
                    out << child;
            return out;
        };
        const auto fundsOf = [&childrenOf](QWidget *form) {
            const QList<QObject *> list = childrenOf(form, "FundsRepository");
            // Null unless there is exactly one, so a screen that owns none or two repositories
            // fails the checks that follow. The static_cast relies on the name having been
            // compared before.
            return list.size() == 1 ? static_cast<FundsRepository *>(list.first()) : nullptr;
        };
        for (int state : {int(GuiMonthlyOverview), int(GuiPlanning)}) {
            const Shell::ScreenFactory factory = Shell::screenFactory(state);
            QVERIFY(factory);
            // Set back at the start of each round, because the round before ended with unit 2.
            QVERIFY(exec(db, "UPDATE funds SET unit = 0 WHERE fid = 77"));
            std::unique_ptr<QWidget> first(factory(&host, {}));
            FundsRepository *before = fundsOf(first.get());
            QVERIFY2(before, qPrintable(QString::number(state)));
            QCOMPARE(childrenOf(first.get(), "AttenMonthCalculator").size(), 1);
            QCOMPARE(before->funds().value(77).unit, quint8(0));
            QVERIFY(exec(db, "UPDATE funds SET unit = 2 WHERE fid = 77"));
            // The first screen stays open while the second is made. Its repository is still alive,
            // so a different address really means another object and not memory used again.
            std::unique_ptr<QWidget> second(factory(&host, {}));
            FundsRepository *after = fundsOf(second.get());
            QVERIFY(after && after != before);
            QCOMPARE(after->funds().value(77).unit, quint8(2));
        }
        QVERIFY(exec(db, "DELETE FROM funds WHERE fid = 77"));
        QVERIFY(exec(db, "DELETE FROM inters WHERE iid = 77"));
    }
};

// Provides main() with the application object that widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestFormDochMesPrehlad)
#include "tst_formdochmesprehlad.moc"
