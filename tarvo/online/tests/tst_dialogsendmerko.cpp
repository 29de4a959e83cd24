/*
 * Drives the dialog through its own form widgets and checks what comes out: the state of the send
 * button, the options carried by startWork, the labels of the two steps and the messages shown.
 * Each test builds a fresh dialog, so nothing typed in one reaches another. steps() plays the part
 * of the worker itself: it calls prepareDone() and then sendingDone(), first for a failed run and
 * then for a good one on the same dialog.
 */
#include "dialogsendmerko.h"
#include "ui_dialogsendmerko.h"

#include "uiservices.h"

#include <QMovie>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

// The send-for-check dialog on its own: when it may send, what it sends, and its two steps.
class TestDialogSendMerko : public QObject
{
    Q_OBJECT
private slots:
    void sendEnabled_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("both") << "office@firma.sk" << "Chyba" << true;
        // This row and the next pin the shortest description that may be sent: four characters
        // pass, three do not.
        QTest::newRow("four characters") << "office@firma.sk" << "abcd" << true;
        QTest::newRow("three characters") << "office@firma.sk" << "abc" << false;
        QTest::newRow("no address") << "" << "Chyba vo výpočte" << false;
        QTest::newRow("not an address") << "office@firma" << "Chyba vo výpočte" << false;
    }

    void sendEnabled()
    {
        QFETCH(QString, email);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        DialogSendMerko dialog;
        Ui::DialogSendMerko *ui = dialog.form();
        // A new dialog has no description yet, so sending must be off whatever address the field
        // starts with.
        QVERIFY(!ui->butDone->isEnabled());
        ui->editEmail->clear();
        // Key events take the path of real typing, so a validator or a textEdited handler on the
        // field takes part; setText() would go round both.
        QTest::keyClicks(ui->editEmail, email);
        dialog.setDescription(text);
        QCOMPARE(ui->butDone->isEnabled(), enabled);
    }

    // The style's panel icon is a name, the same in every language.
    void panelIconInEveryLanguage()
    {
        for (const char *lang : {"sk", "en", "de"}) {
            QTranslator translator;
            QVERIFY(translator.load(QStringLiteral("tarvo_%1").arg(QLatin1String(lang)), QStringLiteral(":/translations")));
            // The texts are translated while the dialog is built, so the translator has to be in
            // place just for that. It is removed before the comparison because a failing QCOMPARE
            // returns at once and would leave it installed.
            QCoreApplication::installTranslator(&translator);
            DialogSendMerko dialog;
            QCoreApplication::removeTranslator(&translator);
            QCOMPARE(dialog.form()->label_9->property("panelIcon").toString(), QStringLiteral("wizard"));
        }
    }

    // Building shows the rolling animation in the first step; a built package moves it to the
    // second; a failed upload goes back to the input page, a successful one ends the dialog.
    void steps()
    {
        RecordingUiServices recorder;
        DialogSendMerko dialog;
        Ui::DialogSendMerko *ui = dialog.form();
        QSignalSpy started(&dialog, &DialogSendMerko::startWork);
        ui->editEmail->setText(QStringLiteral("office@firma.sk"));
        dialog.setDescription(QStringLiteral("Chyba vo výpočte"));
        dialog.setType(QStringLiteral("global"));
        // Pins the order of the list: index 4 has to arrive as "error" in the options below.
        ui->comboSeverity->setCurrentIndex(4);
        ui->butDone->click();
        QVERIFY(ui->widgetInfo->isHidden());
        QCOMPARE(ui->label_prepare->movie(), dialog.roller());
        QCOMPARE(dialog.roller()->state(), QMovie::Running);
        // The signal may come after click() has returned, so the check runs the event loop until
        // it is there.
        QTRY_COMPARE(started.size(), 1);
        const QVariantHash options = started.first().at(2).value<QVariantHash>();
        QCOMPARE(options.value(QStringLiteral("severity")).toString(), QStringLiteral("error"));
        QCOMPARE(options.value(QStringLiteral("logType")).toInt(), 1);
        QCOMPARE(options.value(QStringLiteral("type")).toString(), QStringLiteral("global"));

        dialog.prepareDone(true);
        // A QLabel shows one kind of content at a time: setting the still picture drops the movie.
        QVERIFY(!ui->label_prepare->movie());
        QVERIFY(!ui->label_prepare->pixmap().isNull());
        QCOMPARE(ui->label_sending->movie(), dialog.roller());

        // A negative result means a failed upload; a positive one is the number quoted in the
        // success message, as with 77 below.
        dialog.sendingDone(-1);
        QCOMPARE(recorder.messages.last().text, QStringLiteral("Odoslanie dát zlyhalo!"));
        QVERIFY(!ui->widgetInfo->isHidden());
        QVERIFY(!ui->label_sending->movie());
        QVERIFY(ui->label_sending->pixmap().isNull());
        QVERIFY(ui->butDone->isEnabled());

        // The second attempt reuses the dialog after the failure, with the address and the
        // description still filled in.
        ui->butDone->click();
        dialog.prepareDone(true);
        dialog.sendingDone(77);
        QCOMPARE(recorder.messages.last().text, QStringLiteral("Data boli úspešne odoslané na kontrolu (Merko ID: 77)"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(TestDialogSendMerko)
#include "tst_dialogsendmerko.moc"
