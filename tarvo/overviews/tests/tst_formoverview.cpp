/*
 * Checks how the overview screen passes its filter between the widgets, the tabs and the main
 * window. Each test builds a form without a plug-in and waits for its three tabs, which appear
 * only once the event loop runs. A change in a combo must show up in the form's filter, in the
 * filterChanged signal and in the current tab. People and e-mails inserted once at the start give
 * the row counts that are compared.
 */
#include "currentadmin.h"
#include "dialogpeoplefilter.h"
#include "emailsmodel.h"
#include "formoverview.h"
#include "formoverviewemails.h"
#include "overviewscreens.h"
#include "screenregistry.h"
#include "screenhost.h"
#include "schemadatabase.h"
#include "testdatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QDateEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

// The overview screen: the saved filter comes back, changes go to the main window under
// "formoverview" and to the current tab.
class TestFormOverview : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void firstOpening();
    void savedFilterIsRestored();
    void groupNarrowsPeople();
    void registered();

private:
    QSqlDatabase m_db;
};

void TestFormOverview::initTestCase()
{
    OPEN_SCHEMA_DATABASE(m_db, "overview");
    QVERIFY(TestDb::exec(m_db, "INSERT INTO `groups` (gid, name, flexi) VALUES (3, 'Výroba', 0), (4, 'Sklad', 0)"));
    // One person in each group, so choosing a group leaves exactly one. The uid (1, 2) differs
    // from the pid (11, 12), which shows which of them the filter stores.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, pid, gid, name, surname, status) VALUES (1, 11, 3, 'Ján', 'Malý', 1), "
                               "(2, 12, 4, 'Eva', 'Veľká', 1)"));
    // One e-mail for each person and one with no uid, which is listed only while nobody is chosen.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO emails (type, status, `from`, `to`, subject, body, created, uid) VALUES "
                               "('R', 'N', 'boss@firma.sk', 'jan@firma.sk', 'V dochádzkovom systéme bola potvrdená žiadanka', "
                               "'Dobrý deň', UNIX_TIMESTAMP(), 1), "
                               "('T', 'S', 'boss@firma.sk', 'test@firma.sk', 'Testovací e-mail', 'test', UNIX_TIMESTAMP(), NULL), "
                               "('R', 'E', 'boss@firma.sk', 'eva@firma.sk', 'V dochádzkovom systéme bola zamietnutá žiadanka', "
                               "'Dobrý deň', UNIX_TIMESTAMP(), 2)"));
    curAdmin.aid = 1;
    curAdmin.status = 2;
}

void TestFormOverview::firstOpening()
{
    FormOverview form(nullptr, nullptr, {});
    // Attached after the constructor, so it records only signals emitted while the tabs are being
    // made or later.
    QSignalSpy saved(&form, &FormOverview::filterChanged);
    // Runs the event loop until the tabs exist; a plain comparison would come too early.
    QTRY_COMPARE(form.tabs.size(), 3);
    const QDate today = QDate::currentDate();
    // With no saved filter the period is the whole current month, first to last day.
    QCOMPARE(form.filter.value("dateFrom").toString(), QDate(today.year(), today.month(), 1).toString("yyyyMMdd"));
    QCOMPARE(form.filter.value("dateTo").toString(),
             QDate(today.year(), today.month(), today.daysInMonth()).toString("yyyyMMdd"));
    QCOMPARE(form.filter.value("person").toInt(), 0);
    QCOMPARE(form.filter.value("group").toInt(), 0);
    QVERIFY(!saved.isEmpty());
    QCOMPARE(saved.last().at(0).toString(), QStringLiteral("formoverview"));
    QVERIFY(!form.findChild<QToolButton *>("butResetFilter")->isEnabled());
    auto *tabWidget = form.findChild<QTabWidget *>("tabWidget");
    QCOMPARE(tabWidget->tabText(0), QStringLiteral("Fondy"));
    QCOMPARE(tabWidget->tabText(1), QStringLiteral("Žiadanky"));
    QCOMPARE(tabWidget->tabText(2), QStringLiteral("E-maily"));
    auto *emails = qobject_cast<FormOverviewEmails *>(form.tabs.last());
    tabWidget->setCurrentIndex(2);
    // All three, including the e-mail that belongs to nobody.
    QCOMPARE(emails->model()->rowCount(), 3);

    // Choosing a person narrows the current tab and is saved.
    auto *person = form.findChild<QComboBox *>("comboPerson");
    QCOMPARE(person->itemText(0), QStringLiteral(" - všetci - "));
    // The text must match exactly, including the trailing space; otherwise findText() returns -1
    // and clears the choice.
    person->setCurrentIndex(person->findText(QStringLiteral("[12] Veľká Eva ")));
    // The filter holds the uid 2, not the 12 shown in brackets.
    QCOMPARE(saved.last().at(1).toMap().value("person").toInt(), 2);
    QCOMPARE(emails->filter.value("person").toInt(), 2);
    QCOMPARE(emails->model()->rowCount(), 1);
    QVERIFY(form.findChild<QToolButton *>("butResetFilter")->isEnabled());

    // A change reaches the current tab; another tab takes the filter as it is when it is made
    // current (and F5 loads the current tab again).
    tabWidget->setCurrentIndex(0);
    person->setCurrentIndex(0);
    QCOMPARE(form.tabs.first()->filter.value("person").toInt(), 0);
    // The e-mail tab is not current, so it still has the person chosen before.
    QCOMPARE(emails->filter.value("person").toInt(), 2);
    tabWidget->setCurrentIndex(2);
    QCOMPARE(emails->filter.value("person").toInt(), 0);
    QCOMPARE(emails->model()->rowCount(), 3);
    form.refreshData();
    QCOMPARE(emails->filter.value("person").toInt(), 0);
    QCOMPARE(emails->model()->rowCount(), 3);
    // Chooses a person again, so that resetFilter() below has something to clear.
    person->setCurrentIndex(person->findText(QStringLiteral("[12] Veľká Eva ")));

    // Saves a picture of the screen to the path in this variable; without it the block is skipped.
    if (qEnvironmentVariableIsSet("OVERVIEW_SCREENSHOT")) {
        person->setCurrentIndex(0);
        form.resize(1028, 569);
        form.show();
        emails->findChild<QTableView *>("tableEmails")->setCurrentIndex(emails->model()->index(0, 0));
        QTest::qWait(50);
        form.grab().save(qEnvironmentVariable("OVERVIEW_SCREENSHOT"));
    }
    form.resetFilter();
    QCOMPARE(form.filter.value("person").toInt(), 0);
    QVERIFY(!form.findChild<QToolButton *>("butResetFilter")->isEnabled());
}

void TestFormOverview::savedFilterIsRestored()
{
    // A saved period of part of a month stays as saved, with no month chosen.
    const QVariantMap saved{{"person", 1}, {"group", 0}, {"dateFrom", "20260110"}, {"dateTo", "20260220"}};
    FormOverview form(nullptr, nullptr, saved);
    QTRY_COMPARE(form.tabs.size(), 3);
    QCOMPARE(form.findChild<QComboBox *>("comboPerson")->currentText(), QStringLiteral("[11] Malý Ján "));
    QCOMPARE(form.findChild<QDateEdit *>("dateFrom")->date(), QDate(2026, 1, 10));
    QCOMPARE(form.findChild<QDateEdit *>("dateTo")->date(), QDate(2026, 2, 20));
    QCOMPARE(form.findChild<QComboBox *>("comboMonth")->currentIndex(), -1);
    QCOMPARE(form.tabs.first()->filter.value("person").toInt(), 1);
    QVERIFY(form.findChild<QToolButton *>("butResetFilter")->isEnabled());
    // An unknown saved person falls back to everybody.
    FormOverview other(nullptr, nullptr, {{"person", 999}});
    QTRY_COMPARE(other.tabs.size(), 3);
    QCOMPARE(other.findChild<QComboBox *>("comboPerson")->currentIndex(), 0);
}

// A group lists only its people, in the combo and in the people search, whose row then picks
// the same person in the combo.
void TestFormOverview::groupNarrowsPeople()
{
    FormOverview form(nullptr, nullptr, {});
    QTRY_COMPARE(form.tabs.size(), 3);
    auto *group = form.findChild<QComboBox *>("comboGroup");
    auto *person = form.findChild<QComboBox *>("comboPerson");
    // The entry for everybody and the two people; with a group chosen, that entry and one person.
    QCOMPARE(person->count(), 3);
    group->setCurrentIndex(group->findText(QStringLiteral("Sklad")));
    QCOMPARE(form.filter.value("group").toInt(), 4);
    QCOMPARE(person->count(), 2);
    QCOMPARE(person->itemText(1), QStringLiteral("[12] Veľká Eva "));

    QStringList listed;
    // Set up before the click below, which blocks while the dialog is open; the timer then fires
    // inside the dialog's own event loop.
    QTimer::singleShot(0, [&listed]() {
        auto *d = qobject_cast<DialogPeopleFilter *>(QApplication::activeModalWidget());
        QVERIFY(d);
        auto *list = d->findChild<QTableView *>(QStringLiteral("listPeople"));
        QAbstractItemModel *m = list->model();
        for (int r = 0; r < m->rowCount(); ++r)
            listed << m->index(r, 0).data().toString();
        list->setCurrentIndex(m->index(0, 0));
        d->findChild<QPushButton *>(QStringLiteral("butOK"))->click();
        // If OK did not close the dialog, it is rejected here; otherwise the click below would
        // never return and the test would hang.
        if (d->isVisible())
            d->reject();
    });
    form.findChild<QToolButton *>("butPersonFilter")->click();
    // Only Eva is listed, so the dialog was given the group's people and not everybody.
    QCOMPARE(listed.size(), 1);
    QCOMPARE(person->currentText(), QStringLiteral("[12] Veľká Eva "));
    QCOMPARE(form.filter.value("person").toInt(), 2);
}

void TestFormOverview::registered()
{
    // Empties the registry first, so the factories found below must come from the call that
    // follows.
    Shell::clearScreens();
    registerOverviewScreens();
    QVERIFY(Shell::screenFactory(GuiOverviews));
    QVERIFY(Shell::screenFactory(GuiFunds));
}

QTEST_MAIN(TestFormOverview)
#include "tst_formoverview.moc"
