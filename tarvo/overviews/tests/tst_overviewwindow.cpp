// The overview screen opened from the main window: the filter saved under "formoverview" comes
// back, and it holds when the user switches between the tabs.
#include "currentadmin.h"
#include "formoverview.h"
#include "formoverviewfunds.h"
#include "formoverviewrequests.h"
#include "fundsmovemodel.h"
#include "fundsstatusmodel.h"
#include "overviewscreens.h"
#include "overviewtabwidget.h"
#include "processglobals.h"
#include "screenregistry.h"
#include "shellconfig.h"
#include "slovakdesktop.h"
#include "tarvowindow.h"
#include "testdatabase.h"
#include "uiservices.h"
#include "windowtest.h"

#include <QComboBox>
#include <QDateEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

class TestOverviewWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;

private Q_SLOTS:
    void savedFilterHoldsAcrossTabs();
    void fundsFollowTheFilterAndTheCalculation();

private:
    // The data folder's settings for the test database `name` with the overview filter the last
    // session saved; only the overview screens registered.
    bool lastSession(const QString &name, const QVariantMap &saved);
};

bool TestOverviewWindow::lastSession(const QString &name, const QVariantMap &saved)
{
    WindowTest::useDataDirectory(m_data.path());
    if (!WindowTest::writeIni(m_data.path(), TestDb::databaseName(name)))
        return false;
    {
        QScopedPointer<QSettings> store(Shell::platformSettings());
        store->setValue(QStringLiteral("filters"), QVariantMap{{QStringLiteral("formoverview"), saved}});
    }
    Shell::clearScreens();
    registerOverviewScreens();
    return true;
}

void TestOverviewWindow::savedFilterHoldsAcrossTabs()
{
    RecordingUiServices ui;
    TARVO_TEST_DATABASE(db, "overviewwindow");
    // What the last session saved: one person and a period over two months.
    const QVariantMap saved{{"person", 2}, {"group", 0}, {"groupName", QStringLiteral("- všetky -")},
                            {"dateFrom", "20260110"}, {"dateTo", "20260220"}};
    QVERIFY(lastSession(QStringLiteral("overviewwindow"), saved));
    TarvoWindow window(QStringLiteral("sk"));
    WindowTest::prepare(&window);
    QVERIFY(WindowTest::start(&window));
    QVERIFY(TestDb::exec(db, "INSERT INTO people (uid, pid, name, surname, status) VALUES (1, 1, 'Ján', 'Malý', 1), "
                             "(2, 2, 'Eva', 'Veľká', 1)"));
    // Funds with moves and balances, for the funds tab (and the screenshot).
    QVERIFY(TestDb::exec(db, "INSERT INTO inters (iid, name, shortcut) VALUES (900, 'Dovolenka', 'XD'), (901, 'KPČ', 'XK'), "
                             "(902, 'Lekár', 'XL')"));
    QVERIFY(TestDb::exec(db, "INSERT INTO funds (fid, unit, iid, type, info, noNegative) VALUES (1, 2, 900, 0, 1, 1), "
                             "(2, 0, 901, 1, 1, 1), (3, 1, 902, 0, 1, 0)"));
    const auto at = [](int m, int d) { return QDate(2026, m, d).startOfDay().toSecsSinceEpoch(); };
    QVERIFY(TestDb::exec(db, "INSERT INTO funds_move (type, day, value, fid, uid) VALUES (1, ?, 2000, 1, 1), "
                             "(0, ?, -100, 1, 1), (0, ?, -5400, 2, 1), (1, ?, 3600, 2, 1), (1, ?, 27000, 3, 1), "
                             "(1, ?, 1000, 1, 2)",
                         {at(1, 1), at(1, 15), at(2, 3), at(2, 10), at(1, 20), at(2, 5)}));
    QVERIFY(TestDb::exec(db, "INSERT INTO funds_status (uid, fid, month, value) VALUES (1, 1, 202601, 1900), "
                             "(1, 2, 202602, -1800), (1, 3, 202601, 27000), (2, 1, 202602, 1000)"));
    curAdmin.status = 2;
    curAdmin.peopleUids = QStringLiteral("1,2");

    // A filter handed to the switch is ignored: the screen opens with the stored one.
    window.gotoGuiState(GuiOverviews, QVariantMap{{"person", 1}, {"dateFrom", "20260301"}, {"dateTo", "20260331"}});
    auto *form = qobject_cast<FormOverview *>(window.centralWidget());
    QVERIFY(form);
    QTRY_COMPARE(form->tabs.size(), 3);
    QCOMPARE(form->findChild<QComboBox *>("comboPerson")->currentText(), QStringLiteral("[2] Veľká Eva "));
    QCOMPARE(form->findChild<QDateEdit *>("dateFrom")->date(), QDate(2026, 1, 10));
    QCOMPARE(form->findChild<QDateEdit *>("dateTo")->date(), QDate(2026, 2, 20));
    auto *tabs = form->findChild<QTabWidget *>("tabWidget");
    QCOMPARE(tabs->currentIndex(), 0);
    auto same = [&saved](const QVariantMap &f) {
        for (const char *key : {"person", "dateFrom", "dateTo"})
            if (f.value(QLatin1String(key)).toString() != saved.value(QLatin1String(key)).toString())
                return false;
        return true;
    };
    // Every tab starts with the saved filter and keeps it while the user moves between them.
    for (int i : {0, 1, 2, 1, 0}) {
        tabs->setCurrentIndex(i);
        for (OverviewTabWidget *tab : qAsConst(form->tabs))
            QVERIFY2(same(tab->filter), qPrintable(QStringLiteral("tab %1 after switching to %2").arg(tab->windowTitle()).arg(i)));
    }
    QVERIFY(same(window.filters().value(QStringLiteral("formoverview")).toMap()));

    // A change reaches the current tab and the window's store; another tab gets it when it is
    // current at an F5.
    tabs->setCurrentIndex(1);
    auto *person = form->findChild<QComboBox *>("comboPerson");
    person->setCurrentIndex(person->findText(QStringLiteral("[1] Malý Ján ")));
    QCOMPARE(form->tabs.at(1)->filter.value("person").toInt(), 1);
    QCOMPARE(window.filters().value(QStringLiteral("formoverview")).toMap().value("person").toInt(), 1);
    {
        QScopedPointer<QSettings> store(Shell::platformSettings());
        QCOMPARE(store->value(QStringLiteral("filters")).toMap().value(QStringLiteral("formoverview")).toMap()
                     .value("person").toInt(), 1);
    }
    // Another tab made current takes the filter as it is now.
    tabs->setCurrentIndex(0);
    QCOMPARE(form->tabs.at(0)->filter.value("person").toInt(), 1);
    QCOMPARE(form->tabs.at(2)->filter.value("person").toInt(), 2);
    form->refreshData();
    QCOMPARE(form->tabs.at(0)->filter.value("person").toInt(), 1);

    // A request closed in the requests tab reaches the window's recalculation: the person's
    // mark moves back to the day before the request's first day.
    auto *requests = qobject_cast<FormOverviewRequests *>(form->tabs.at(1));
    QVERIFY(requests);
    QVERIFY(TestDb::exec(db, "UPDATE people SET lastCalc = UNIX_TIMESTAMP() WHERE uid = 1"));
    const uint first = uint(QDate(2026, 2, 2).startOfDay().toSecsSinceEpoch());
    emit requests->sigCalculateFrom(1, first, false);
    QCOMPARE(TestDb::scalar(db, "SELECT lastCalc FROM people WHERE uid = 1"),
             QDate(2026, 2, 1).startOfDay().toSecsSinceEpoch());

    // Opened again, the screen shows the last filter (the picture under a Slovak desktop).
    const SlovakDesktop slovak(qEnvironmentVariableIsSet("OVERVIEW_SCREENSHOT"));
    window.gotoGuiState(GuiHome);
    QCoreApplication::processEvents();
    window.gotoGuiState(GuiOverviews);
    form = qobject_cast<FormOverview *>(window.centralWidget());
    QVERIFY(form);
    QTRY_COMPARE(form->tabs.size(), 3);
    QCOMPARE(form->findChild<QComboBox *>("comboPerson")->currentText(), QStringLiteral("[1] Malý Ján "));
    if (qEnvironmentVariableIsSet("OVERVIEW_SCREENSHOT")) {
        window.resize(1400, 720);
        QTest::qWait(50);
        form->grab().save(qEnvironmentVariable("OVERVIEW_SCREENSHOT"));
    }
    window.gotoGuiState(GuiHome);
    QCoreApplication::processEvents();
}

// The funds tab shows the period of the filter also when the month changed on another tab, and
// the moves and balances a calculation wrote (a vacation approved) once the calculation ends.
void TestOverviewWindow::fundsFollowTheFilterAndTheCalculation()
{
    RecordingUiServices ui;
    TARVO_TEST_DATABASE(db, "overviewfunds");
    const QVariantMap december{{"person", 1}, {"group", 0}, {"groupName", QStringLiteral("- všetky -")},
                               {"dateFrom", "20261201"}, {"dateTo", "20261231"}};
    QVERIFY(lastSession(QStringLiteral("overviewfunds"), december));
    TarvoWindow window(QStringLiteral("sk"));
    WindowTest::prepare(&window);
    QVERIFY(WindowTest::start(&window));
    QVERIFY(TestDb::exec(db, "INSERT INTO people (uid, pid, name, surname, status) VALUES (1, 1, 'Ján', 'Malý', 1)"));
    QVERIFY(TestDb::exec(db, "INSERT INTO inters (iid, name, shortcut) VALUES (900, 'Dovolenka', 'XD')"));
    QVERIFY(TestDb::exec(db, "INSERT INTO funds (fid, unit, iid, type, info, noNegative) VALUES (1, 2, 900, 0, 1, 1)"));
    const auto at = [](int y, int m, int d) { return QDate(y, m, d).startOfDay().toSecsSinceEpoch(); };
    // 20 days for 2027, a half day in December 2026 and a day in January 2027.
    QVERIFY(TestDb::exec(db, "INSERT INTO funds_move (type, day, value, fid, uid) VALUES (1, ?, 2000, 1, 1), "
                             "(0, ?, -50, 1, 1), (1, ?, 2000, 1, 1), (0, ?, -100, 1, 1)",
                         {at(2026, 1, 1), at(2026, 12, 22), at(2027, 1, 1), at(2027, 1, 12)}));
    QVERIFY(TestDb::exec(db, "INSERT INTO funds_status (uid, fid, month, value) VALUES (1, 1, 202612, 1950), "
                             "(1, 1, 202701, 3850)"));
    curAdmin.status = 2;
    curAdmin.peopleUids = QStringLiteral("1");

    window.gotoGuiState(GuiOverviews);
    auto *form = qobject_cast<FormOverview *>(window.centralWidget());
    QVERIFY(form);
    QTRY_COMPARE(form->tabs.size(), 3);
    auto *funds = qobject_cast<FormOverviewFunds *>(form->tabs.at(0));
    QVERIFY(funds);
    // The days of the moves listed.
    const auto days = [funds] {
        QStringList shown;
        for (int r = 0; r < funds->moveModel()->rowCount(); ++r)
            shown << QDateTime::fromSecsSinceEpoch(funds->moveModel()->moveAt(r).day).date().toString(Qt::ISODate);
        shown.sort();
        return shown;
    };
    const auto yearEnd = [funds] {
        return funds->yearStatus()->rowCount() ? funds->yearStatus()->index(0, FundsStatusModel::ColValue).data().toString()
                                               : QString();
    };
    QCOMPARE(days(), QStringList{"2026-12-22"});
    // January chosen while the requests tab is shown, then the funds tab again.
    auto *tabs = form->findChild<QTabWidget *>("tabWidget");
    tabs->setCurrentIndex(1);
    form->findChild<QDateEdit *>("dateTo")->setDate(QDate(2027, 1, 31));
    form->findChild<QDateEdit *>("dateFrom")->setDate(QDate(2027, 1, 1));
    tabs->setCurrentIndex(0);
    QCOMPARE(days(), (QStringList{"2027-01-01", "2027-01-12"}));
    funds->findChild<QDateEdit *>("dateStatus")->setDate(QDate(2027, 1, 15));
    QCOMPARE(yearEnd(), QStringLiteral("38.5"));

    // A half day approved for 14 January: the calculation writes its move and the balances.
    emit window.kalvetActiveChanged(true);
    QVERIFY(TestDb::exec(db, "INSERT INTO funds_move (type, day, value, fid, uid) VALUES (0, ?, -50, 1, 1)", {at(2027, 1, 14)}));
    QVERIFY(TestDb::exec(db, "UPDATE funds_status SET value = 3800 WHERE month = 202701"));
    emit window.kalvetActiveChanged(false);
    QCOMPARE(days(), (QStringList{"2027-01-01", "2027-01-12", "2027-01-14"}));
    QCOMPARE(yearEnd(), QStringLiteral("38"));
    window.gotoGuiState(GuiHome);
    QCoreApplication::processEvents();
}

QTEST_MAIN(TestOverviewWindow)
#include "tst_overviewwindow.moc"
