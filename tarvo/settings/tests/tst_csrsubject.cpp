/*
 * Checks when the certificate request dialog lets the user confirm, and how the subject string is
 * put together from its fields.
 */
#include "dialogcsrsubject.h"
#include "ui_dialogcsrsubject.h"

#include <QtTest>

class TstCsrSubject : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void confirmNeedsAName_data();
    void confirmNeedsAName();
    void subjectOfTheFields();
};

void TstCsrSubject::confirmNeedsAName_data()
{
    QTest::addColumn<QString>("cn");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("three") << "abc" << false;
    QTest::newRow("four") << "abcd" << true;
    // The length is counted with the blanks: four of them pass although no name is there.
    QTest::newRow("four blanks") << "    " << true;
    QTest::newRow("padded three") << "  abc  " << true;
}

void TstCsrSubject::confirmNeedsAName()
{
    QFETCH(QString, cn);
    QFETCH(bool, enabled);
    DialogCSRSubject dialog;
    QVERIFY(!dialog.form()->butDone->isEnabled());
    QTest::keyClicks(dialog.form()->editCN, cn);
    QCOMPARE(dialog.form()->butDone->isEnabled(), enabled);
}

void TstCsrSubject::subjectOfTheFields()
{
    DialogCSRSubject dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Vygenerovať  CSR (Certificate Signing Request)"));
    QCOMPARE(dialog.form()->editCountry->text(), QStringLiteral("SK"));
    dialog.form()->editCN->setText(QStringLiteral(" tarvo.firma.sk "));
    dialog.form()->editOrganization->setText(QStringLiteral("Firma/CN=x, s.r.o."));
    dialog.form()->editST->setText(QStringLiteral("  "));
    // Fields are trimmed, a blank one is left out, and the slash inside the organisation gets a
    // backslash because a slash separates the parts.
    QCOMPARE(dialog.subject(), QStringLiteral("/CN=tarvo.firma.sk/C=SK/O=Firma\\/CN=x, s.r.o."));
    dialog.form()->editCN->clear();
    // The country starts as SK, so it has to be cleared too before the subject is empty.
    dialog.form()->editCountry->clear();
    dialog.form()->editOrganization->clear();
    QCOMPARE(dialog.subject(), QString());
}

QTEST_MAIN(TstCsrSubject)
#include "tst_csrsubject.moc"
