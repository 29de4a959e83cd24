// The account connection screen's own fields: a connection saved by hand keeps the default
// password when none was typed, and the account password can be shown.
#include "connectaccountwidget.h"
#include "dbhelper.h"
#include "ui_connectaccountwidget.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestConnectAccount : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void savedByHand()
    {
        QTemporaryDir dir;
        QSettings ini(dir.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
        ConnectAccountWidget screen(&ini);
        QSignalSpy done(&screen, &ConnectAccountWidget::done);
        Ui::ConnectAccountWidget *form = screen.form();
        form->butManualSettings->click();
        QCOMPARE(form->stack->currentWidget(), form->page_connect);
        form->editHost->setText(QStringLiteral("db.firma.sk"));
        form->butSave->click();
        QCOMPARE(done.size(), 1);
        QVERIFY(!screen.isEnabled());
        ini.sync();
        QCOMPARE(ini.value(QStringLiteral("DB/host")).toString(), QStringLiteral("db.firma.sk"));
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
};

QTEST_MAIN(TestConnectAccount)
#include "tst_connectaccount.moc"
