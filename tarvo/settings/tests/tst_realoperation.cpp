// The real-operation dialog: the months it offers, the typed confirmation and the chosen start.
#include "dialogrealoperation.h"
#include "testdatabase.h"
#include "ui_dialogrealoperation.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QtTest>

// Checks which months the dialog offers, when its accept button opens and what start it hands
// back. The data rows give a first calculated day, a start already set and a day to count as
// today; offeredMonths() puts the first day into a new atten table before it builds the dialog, so
// the table has to exist by then. confirmation() goes on from such a list to the typed text, the
// accepted start and a cancelled dialog.
class TestRealOperation : public QObject
{
    Q_OBJECT

    static quint32 ts(int y, int m, int d) { return quint32(QDate(y, m, d).startOfDay().toSecsSinceEpoch()); }

private Q_SLOTS:
    void offeredMonths_data()
    {
        QTest::addColumn<quint32>("firstDay"); // 0: no calculated day
        QTest::addColumn<quint32>("current");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("months");
        QTest::newRow("from the month after the first day")
            << ts(2021, 3, 15) << 0u << QDate(2021, 6, 10) << QStringList{"04 / 2021", "05 / 2021", "06 / 2021"};
        QTest::newRow("already set this month") << ts(2021, 3, 15) << ts(2022, 1, 1) << QDate(2022, 1, 20) << QStringList();
        QTest::newRow("set last month") << ts(2021, 3, 15) << ts(2021, 5, 1) << QDate(2021, 6, 3) << QStringList{"06 / 2021"};
        // From 15 May to 3 June less than a month has passed, so June is not offered, although it
        // follows the month of the first day.
        QTest::newRow("first day mid last month") << ts(2021, 5, 15) << 0u << QDate(2021, 6, 3) << QStringList();
        QTest::newRow("across a year") << ts(2021, 10, 1) << 0u << QDate(2022, 2, 1)
                                       << QStringList{"11 / 2021", "12 / 2021", "01 / 2022", "02 / 2022"};
        QTest::newRow("nothing calculated") << 0u << 0u << QDate() << QStringList();
        // No day given: up to the month of the program's clock.
        const QDate month = QDate::currentDate().addMonths(-2);
        const auto text = [](const QDate &d) { return d.toString(QStringLiteral("MM / yyyy")); };
        // The first day is the 1st of the month two back, so a full month has passed whatever
        // today's date is. A day clamped by addMonths() does no harm: 30 April gives 28 February,
        // and one month on is still March.
        QTest::newRow("up to this month") << ts(month.year(), month.month(), 1) << 0u << QDate()
                                          << QStringList{text(month.addMonths(1)), text(month.addMonths(2))};
    }

    void offeredMonths()
    {
        QFETCH(quint32, firstDay);
        QFETCH(quint32, current);
        QFETCH(QDate, today);
        QFETCH(QStringList, months);
        TARVO_TEST_DATABASE(db, "realoperation");
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE atten (id INT AUTO_INCREMENT PRIMARY KEY, date INT UNSIGNED NOT NULL)")));
        // The row with date 0 has to be ignored, or the months would start in 1970. Without a
        // first day the table stays empty.
        if (firstDay)
            QVERIFY(q.exec(QStringLiteral("INSERT INTO atten (date) VALUES (0), (%1), (%2)").arg(firstDay).arg(firstDay + 86400)));
        DialogRealOperation dialog(current, nullptr, today);
        QStringList offered;
        for (int i = 0; i < dialog.form()->comboMonth->count(); ++i)
            offered << dialog.form()->comboMonth->itemText(i);
        QCOMPARE(offered, months);
        QCOMPARE(dialog.form()->editCheck->isEnabled(), !months.isEmpty());
        QVERIFY(!dialog.form()->butAccept->isEnabled());
    }

    void confirmation()
    {
        TARVO_TEST_DATABASE(db, "realoperation_confirm");
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE atten (id INT AUTO_INCREMENT PRIMARY KEY, date INT UNSIGNED NOT NULL)")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO atten (date) VALUES (%1)").arg(ts(2021, 3, 15))));
        DialogRealOperation dialog(0, nullptr, QDate(2021, 6, 10));
        auto *edit = dialog.form()->editCheck;
        auto *accept = dialog.form()->butAccept;
        // Lower case, a trailing space and a missing last letter: the text is compared exactly,
        // neither trimmed nor matched by its beginning.
        for (const QString &text : {QStringLiteral("gyuqdw vwgf"), QStringLiteral("GYUQDW VWGF "), QStringLiteral("GYUQDW VWG")}) {
            edit->setText(text);
            QVERIFY2(!accept->isEnabled(), qPrintable(text));
        }
        edit->setText(QStringLiteral("GYUQDW VWGF"));
        QVERIFY(accept->isEnabled());
        // Index 0 is 04 / 2021, the month after 15 March, so mTime becomes local midnight of 1
        // April 2021.
        dialog.form()->comboMonth->setCurrentIndex(0);
        accept->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.mTime, ts(2021, 4, 1));

        // 77 is no month's start, so finding it again after the cancel shows that mTime kept the
        // value passed in.
        DialogRealOperation cancelled(77, nullptr, QDate(2021, 6, 10));
        cancelled.form()->butCancel->click();
        QCOMPARE(cancelled.result(), int(QDialog::Rejected));
        QCOMPARE(cancelled.mTime, 77u);
    }
};

QTEST_MAIN(TestRealOperation)
#include "tst_realoperation.moc"
