/*
 * Triggers the form's report actions and checks which dialog opens and with what argument. Fake
 * dialogs are registered under the dialog names; each factory notes the instance it makes, and the
 * test then inspects that instance. Month reports must receive the first day of the selected
 * month, annual ones the first year to offer. Without registered dialogs, or without a sending
 * action, the launchers must report an error message instead. The registry outlives a test
 * function, so launchers() removes its entries for the test after it.
 */
#include "currentadmin.h"
#include "formdochuzavierka.h"
#include "programstate.h"
#include "schemasetup.h"
#include "specialreports.h"
#include "testdatabase.h"
#include "ui_formdochuzavierka.h"
#include "uiservices.h"

#include <QDialog>
#include <QPointer>
#include <QtTest>

using TestDb::exec;

namespace {

// Runs without showing; remembers what it was given.
class FakeReportDialog : public QDialog
{
public:
    FakeReportDialog(QWidget *parent, const QVariant &argument) : QDialog(parent), argument(argument) {}
    int exec() override
    {
        // Counts the calls, so the test can tell that a dialog was run exactly once and not just
        // created.
        ++runs;
        return QDialog::Accepted;
    }
    QVariant argument;
    int runs = 0;
};

const QStringList MonthDialogs{"DialogDailyAtten",     "DialogDailyAtten2m", "DialogMonthlyOvertime", "DialogDailyOvertime",
                               "DialogMonthlyAtten",   "DialogMonthlyKPC",   "DialogAttenDBDovrak",   "DialogTxtSumar"};
// These two are given a year as a number, the ones above a date.
const QStringList YearDialogs{"DialogAnnualWork", "DialogAnnualOvertime"};

} // namespace

class TestReportLaunchers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void launchers_data();
    void launchers();
    void notAvailableAndWrongSender();

private:
    QSqlDatabase m_db;
};

void TestReportLaunchers::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("reportlaunchers"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    curAdmin = AdminRecord();
    curAdmin.aid = 1;
    curAdmin.status = 2;
    curAdmin.perms = 3u << 8;
    ProgramState::setState(ProgramState::Normal);
}

void TestReportLaunchers::launchers_data()
{
    // Rows for the VALUES part of an INSERT, with begin written as a quoted date that launchers()
    // converts.
    QTest::addColumn<QString>("people");
    QTest::addColumn<int>("firstYear");
    // The earliest begin of the people whose status is not 0; 2000 when there is none.
    QTest::newRow("people since 2016") << "(1, 1, 'A', 'A', 1, '2016-05-10'), (2, 2, 'B', 'B', 2, '2019-01-01'), "
                                          "(3, 3, 'C', 'C', 0, '2009-03-01')"
                                       << 2016;
    QTest::newRow("only status 0") << "(3, 3, 'C', 'C', 0, '2009-03-01')" << 2000;
}

void TestReportLaunchers::launchers()
{
    QFETCH(QString, people);
    QFETCH(int, firstYear);
    exec(m_db, "SET FOREIGN_KEY_CHECKS = 0");
    exec(m_db, "DELETE FROM people");
    exec(m_db, "SET FOREIGN_KEY_CHECKS = 1");
    QString values = people;
    // Turns '2016-05-10' into UNIX_TIMESTAMP('2016-05-10'), so the rows above stay readable while
    // the column gets seconds.
    values.replace(QRegularExpression("'(\\d{4}-\\d{2}-\\d{2})'"), "UNIX_TIMESTAMP('\\1')");
    exec(m_db, "INSERT INTO people (uid, pid, name, surname, status, begin) VALUES " + values);

    FormDochUzavierka form(nullptr, {}, nullptr);
    form.init();
    form.form()->comboMonth->clear();
    form.form()->comboMonth->addItem(QStringLiteral("03 / 2024"));
    // A QPointer becomes null when its dialog is deleted, which is how the release is checked at
    // the end.
    QHash<QString, QPointer<FakeReportDialog>> made;
    for (const QString &name : MonthDialogs + YearDialogs)
        SpecialReports::registerDialog(name, [name, &made](QWidget *parent, const QVariant &argument) {
            auto *d = new FakeReportDialog(parent, argument);
            made.insert(name, d);
            return d;
        });
    RecordingUiServices ui;
    // Entries 04 to 09 and 11 to 14, in the menu's order.
    const QStringList order{"DialogDailyAtten",      "DialogDailyAtten2m",  "DialogAnnualWork",   "DialogAnnualOvertime",
                            "DialogMonthlyOvertime", "DialogDailyOvertime", "DialogMonthlyAtten", "DialogMonthlyKPC",
                            "DialogAttenDBDovrak",   "DialogTxtSumar"};
    // Positions count from 0: 3 is entry 04 and 13 is entry 14. Position 9, entry 10, is left out.
    // The list runs parallel to the names in order.
    const QList<int> entries{3, 4, 5, 6, 7, 8, 10, 11, 12, 13};
    for (int k = 0; k < entries.size(); ++k) {
        form.specialReports().at(entries.at(k))->trigger();
        const QString name = order.at(k);
        // Null here means that the action did not call the factory of the expected name.
        QVERIFY2(made.value(name), qPrintable(name));
        FakeReportDialog *d = made.value(name);
        QCOMPARE(d->runs, 1);
        QCOMPARE(d->parentWidget(), &form);
        // In the first data row the person from 2009 has status 0 and is skipped, so the year is
        // 2016.
        if (YearDialogs.contains(name))
            QCOMPARE(d->argument.toInt(), firstYear);
        else
            QCOMPARE(d->argument.toDate(), QDate(2024, 3, 1));
    }
    QVERIFY(ui.messages.isEmpty());
    // Each dialog is released after it ran.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // deleteLater() takes effect when its event is delivered. No event loop runs here, so the call
    // above delivers it by hand; without that the pointers would still be set.
    for (const QString &name : order)
        QVERIFY2(!made.value(name), qPrintable(name));
    // The factories refer to the local hash made, so they must not stay registered after this
    // function returns.
    for (const QString &name : MonthDialogs + YearDialogs)
        SpecialReports::unregisterDialog(name);
}

void TestReportLaunchers::notAvailableAndWrongSender()
{
    FormDochUzavierka form(nullptr, {}, nullptr);
    form.init();
    // Gives the form a title unlike the action texts, so the two kinds of message title can be
    // told apart.
    form.setWindowTitle(QStringLiteral("Uzávierka"));
    RecordingUiServices ui;
    // Without a dialog in this version every entry says so under its own title.
    for (int entry : {3, 4, 5, 6, 7, 8, 10, 11, 12, 13}) {
        ui.clear();
        QAction *action = form.specialReports().at(entry);
        action->trigger();
        QCOMPARE(ui.texts(), QStringList{"Táto funkcia nie je v tejto verzii dostupná."});
        QCOMPARE(ui.messages.first().title, action->text());
    }
    // A launcher called other than through its action: the internal error with the form's title.
    for (const char *slot : {"specialReport_DailyAtten", "specialReport_AnnualWork", "specialReport_txtSumar"}) {
        ui.clear();
        // invokeMethod() returns false for a slot that does not exist, so a renamed launcher fails
        // here and not at the text comparison.
        QVERIFY(QMetaObject::invokeMethod(&form, slot));
        QCOMPARE(ui.texts(), QStringList{"Interná chyba!"});
        QCOMPARE(ui.messages.first().title, QStringLiteral("Uzávierka"));
        QCOMPARE(ui.messages.first().icon, QMessageBox::Critical);
    }
}

QTEST_MAIN(TestReportLaunchers)
#include "tst_reportlaunchers.moc"
