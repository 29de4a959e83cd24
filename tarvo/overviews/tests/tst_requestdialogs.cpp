#include "combomodelshifts.h"
#include "dialogcloserequest.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

// The request close dialog and the shift choices of a half-day request.
class TestRequestDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void closeDialogTitle_data();
    void closeDialogTitle();
    void closeDialogConfirmAndCancel();
    void shiftTexts();

private:
    QSqlDatabase m_db;
};

void TestRequestDialogs::initTestCase()
{
    m_db = TestDb::create(QStringLiteral("requestdialogs"));
    if (!m_db.isOpen()) {
        if (TestDb::mustHaveDatabase())
            QFAIL(qPrintable(TestDb::lastError()));
        QSKIP(qPrintable(TestDb::lastError()));
    }
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(m_db, &error), qPrintable(error));
}

void TestRequestDialogs::closeDialogTitle_data()
{
    QTest::addColumn<QChar>("action");
    QTest::addColumn<QString>("title");
    QTest::newRow("approve") << QChar('A') << QStringLiteral("Potvrdiť žiadanku");
    QTest::newRow("deny") << QChar('D') << QStringLiteral("Zamietnuť žiadanku");
    QTest::newRow("cancel") << QChar('S') << QStringLiteral("Stornovať žiadanku");
    QTest::newRow("unknown") << QChar('X') << QStringLiteral(" žiadanku");
}

void TestRequestDialogs::closeDialogTitle()
{
    QFETCH(QChar, action);
    QFETCH(QString, title);
    DialogCloseRequest dialog(action);
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(dialog.findChild<QPushButton *>("butPotvrdit")->text(), QStringLiteral("Potvrdiť"));
}

void TestRequestDialogs::closeDialogConfirmAndCancel()
{
    DialogCloseRequest dialog('D');
    dialog.setStatement(QStringLiteral("pôvodné"));
    dialog.setEmails(QStringLiteral("a@x.sk,b@x.sk"));
    auto *statement = dialog.findChild<QPlainTextEdit *>("statementText");
    auto *emails = dialog.findChild<QPlainTextEdit *>("emailsText");
    QCOMPARE(statement->toPlainText(), QStringLiteral("pôvodné"));
    QCOMPARE(emails->toPlainText(), QStringLiteral("a@x.sk,b@x.sk"));

    // Cancelling keeps what the caller set, whatever was typed.
    statement->setPlainText(QStringLiteral("zmenené"));
    dialog.show();
    dialog.findChild<QPushButton *>("butZrusit")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.statement(), QStringLiteral("pôvodné"));
    QCOMPARE(dialog.emails(), QStringLiteral("a@x.sk,b@x.sk"));

    // Confirming takes the fields as they are, empty ones included: the caller decides.
    statement->setPlainText(QString());
    emails->setPlainText(QString());
    dialog.show();
    dialog.findChild<QPushButton *>("butPotvrdit")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.statement(), QString());
    QCOMPARE(dialog.emails(), QString());

    // A second run still shows the typed text and takes multi-line input unchanged.
    statement->setPlainText(QStringLiteral("riadok 1\nriadok 2"));
    emails->setPlainText(QStringLiteral("c@x.sk\nd@x.sk"));
    dialog.findChild<QPushButton *>("butPotvrdit")->click();
    QCOMPARE(dialog.statement(), QStringLiteral("riadok 1\nriadok 2"));
    QCOMPARE(dialog.emails(), QStringLiteral("c@x.sk\nd@x.sk"));
}

void TestRequestDialogs::shiftTexts()
{
    QVERIFY(TestDb::exec(m_db, "INSERT INTO `groups` (gid, name, flexi) VALUES (7, 'Zmenová', 0)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, "
                               "fixed_leave) VALUES (7, 2, 3, 28800, 79200, 0, 79200, 21600), "
                               "(7, 1, 3, 28800, 21600, 54000, 25200, 52200), (7, 1, 4, 3600, 0, 0, 0, 0)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, pid, status) VALUES (5, 5, 1)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO plan (uid, day, fond, fixed_entry, fixed_leave, shift) VALUES "
                               "(5, 1000, 27000, 30600, 57600, 255)"));

    ComboModelShifts model;
    model.loadShifts(7, 3);
    QVERIFY(!model.isPlan());
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("1.  ([06:00] 07:00 - 14:30 [15:00]) fond 08:00"));
    // Over midnight: flexi equal to fixed is not shown.
    QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("2.  (22:00 - 06:00) fond 08:00"));
    QCOMPARE(model.data(model.index(1, 4)).toInt(), 79200);

    model.loadPlan(5, 1000);
    QVERIFY(model.isPlan());
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("UD  (08:30 - 16:00) fond 07:30"));
    QCOMPARE(model.data(model.index(0, 0), Qt::EditRole).toInt(), 255);
    QVERIFY(TestDb::exec(m_db, "UPDATE plan SET shift = 2 WHERE uid = 5"));
    model.loadPlan(5, 1000);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("P2.  (08:30 - 16:00) fond 07:30"));

    model.loadPlan(5, 2000);
    QCOMPARE(model.rowCount(), 0);
}

QTEST_MAIN(TestRequestDialogs)
#include "tst_requestdialogs.moc"
