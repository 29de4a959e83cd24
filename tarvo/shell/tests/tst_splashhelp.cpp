/*
 * Exercises the splash screen's two progress bars, its message label and its debug trace, and then
 * the help dock. Each slot builds its own widget on the stack, so no widget state passes from slot
 * to slot. The debug level is program-wide, so the slot that raises it sets it back to 0 at its
 * end. Child widgets are found by object name, which makes those names part of what is checked.
 */
#include "dwhelp.h"
#include "processglobals.h"
#include "shellwidgets.h"

#include <QTextBrowser>
#include <QtTest>

class TestSplashHelp : public QObject
{
    Q_OBJECT

private slots:
    void splashBars();
    void splashMessageColour();
    void splashDebugLines();
    void helpDock();
};

void TestSplashHelp::splashBars()
{
    SplashScreenWidget s;
    auto *picture = s.findChild<QLabel *>(QStringLiteral("label"));
    QVERIFY(picture && !picture->pixmap().isNull());
    s.setMaxProgress(8);
    s.setProgress(0);
    QVERIFY(!s.progress2Visible());
    // Ten steps against a maximum of 8: the last two must leave the value at 8.
    for (int i = 0; i < 10; ++i)
        s.incrementProgress();
    QCOMPARE(s.progress(), 8);
    s.setMaxProgress2(3);
    QVERIFY(s.progress2Visible());
    s.setProgress2(2);
    s.incrementProgress2();
    s.incrementProgress2();
    QCOMPARE(s.progress2(), 3);
    s.setMaxProgress2(0);
    QVERIFY(!s.progress2Visible());
    s.setMaxProgress2(-1);
    QVERIFY(!s.progress2Visible());
    s.setMaxProgress2(5);
    QVERIFY(s.progress2Visible());
}

void TestSplashHelp::splashMessageColour()
{
    SplashScreenWidget s;
    auto *label = s.findChild<QLabel *>(QStringLiteral("labelText"));
    QVERIFY(label);
    s.setMessageText(QStringLiteral("Chyba"), true);
    QCOMPARE(label->styleSheet(), QStringLiteral("QLabel{color:red;}"));
    s.setMessageText(QStringLiteral("Načítavam"), false);
    QCOMPARE(s.messageText(), QStringLiteral("Načítavam"));
    QVERIFY(label->styleSheet().isEmpty());
}

void TestSplashHelp::splashDebugLines()
{
    SplashScreenWidget s;
    Tarvo::setDebugLevel(1);
    s.setProgress2(1); // no line below level 2
    Tarvo::setDebugLevel(2);
    // Has to be announced before the call that prints it; QtTest fails the slot if the message
    // never comes.
    QTest::ignoreMessage(QtDebugMsg, "SplashScreenWidget::setProgress2(4)");
    s.setProgress2(4);
    Tarvo::setDebugLevel(0);
}

void TestSplashHelp::helpDock()
{
    DWHelp dock;
    QCOMPARE(dock.objectName(), QStringLiteral("DWHelp"));
    QCOMPARE(dock.windowTitle(), QStringLiteral("Context HELP"));
    QCOMPARE(dock.widget()->objectName(), QStringLiteral("dockWidgetContents"));
    QCOMPARE(dock.browser()->objectName(), QStringLiteral("textBrowser"));
    dock.setHelpTitle(QStringLiteral("editSearch"));
    QCOMPARE(dock.windowTitle(), QStringLiteral("Context HELP: editSearch"));
    // A null text must bring up the fallback sentence instead of an empty page.
    dock.setHelpText(QString());
    QCOMPARE(dock.helpText(), QStringLiteral("Pre tento komponent nieje definovaný kontextový help"));
    // helpText() gives back plain text: the bold tags are rendered and do not return.
    dock.setHelpText(QStringLiteral("<b>Hľadať</b>: ID"));
    QCOMPARE(dock.helpText(), QStringLiteral("Hľadať: ID"));
}

QTEST_MAIN(TestSplashHelp)
#include "tst_splashhelp.moc"
