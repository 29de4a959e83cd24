// The account connection screen's own fields: a connection saved by hand keeps the default
// password when none was typed and a five-digit port whole, and the account password can be shown.
#include "connectaccountwidget.h"
#include "dbhelper.h"
#include "ui_connectaccountwidget.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

class TestConnectAccount : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void savedByHand()
    {
        QTemporaryDir dir;
        QSettings ini(dir.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
        // A port of five digits is shown, and saved, whole.
        ini.setValue(QStringLiteral("DB/port"), 33060);
        ConnectAccountWidget screen(&ini);
        QSignalSpy done(&screen, &ConnectAccountWidget::done);
        Ui::ConnectAccountWidget *form = screen.form();
        form->butManualSettings->click();
        QCOMPARE(form->stack->currentWidget(), form->page_connect);
        QCOMPARE(form->editPort->text(), QStringLiteral("33060"));
        form->editHost->setText(QStringLiteral("db.firma.sk"));
        form->butSave->click();
        QCOMPARE(done.size(), 1);
        QVERIFY(!screen.isEnabled());
        ini.sync();
        QCOMPARE(ini.value(QStringLiteral("DB/host")).toString(), QStringLiteral("db.firma.sk"));
        QCOMPARE(ini.value(QStringLiteral("DB/port")).toString(), QStringLiteral("33060"));
        // No password typed: the installation's default stays in use, none is written.
        QVERIFY(!ini.contains(QStringLiteral("DB/pass")));
    }

    void showPassword()
    {
        QTemporaryDir dir;
        QSettings ini(dir.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
        ConnectAccountWidget screen(&ini);
        Ui::ConnectAccountWidget *form = screen.form();
        QCOMPARE(form->editAccountPassword->echoMode(), QLineEdit::Password);
        form->butShowPass->click();
        QCOMPARE(form->editAccountPassword->echoMode(), QLineEdit::Normal);
        form->butShowPass->click();
        QCOMPARE(form->editAccountPassword->echoMode(), QLineEdit::Password);
    }

    // TARVO_SCREENSHOT_DIR=DIR keeps both pages in English and German at two window sizes
    // under the program's style sheet.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("TARVO_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("TARVO_SCREENSHOT_DIR is not set");
        QFile skin(QStringLiteral(":/skin/tarvo_win.qss"));
        QVERIFY(skin.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(skin.readAll()));
        QTemporaryDir data;
        QSettings ini(data.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
        for (const char *lang : {"en", "de"}) {
            QTranslator translator;
            QVERIFY(translator.load(QStringLiteral("tarvo_%1").arg(QLatin1String(lang)), QStringLiteral(":/translations")));
            QCoreApplication::installTranslator(&translator);
            for (const QSize &size : {QSize(1280, 800), QSize(960, 600)}) {
                ConnectAccountWidget screen(&ini);
                screen.resize(size);
                screen.show();
                QVERIFY(QTest::qWaitForWindowExposed(&screen));
                for (QWidget *page : {static_cast<QWidget *>(screen.form()->page_account), screen.form()->page_connect}) {
                    screen.form()->stack->setCurrentWidget(page);
                    QVERIFY(screen.grab().save(QStringLiteral("%1/account-%2-%3-%4x%5.png")
                                                   .arg(dir, page->objectName(), QLatin1String(lang))
                                                   .arg(size.width())
                                                   .arg(size.height())));
                }
            }
            QCoreApplication::removeTranslator(&translator);
        }
    }
};

QTEST_MAIN(TestConnectAccount)
#include "tst_connectaccount.moc"
