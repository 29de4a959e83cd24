// Dialogs open at least as large as their contents ask, inside the screen, centred on their
// parent.
#include "dialogplacement.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

class TestDialogPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { DialogPlacement::install(); }

    // A dialog laid out for short texts grows to its longer ones; one larger than the screen
    // is cut to the screen.
    void sizeFollowsContents_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("larger");
        QTest::newRow("short") << "OK" << false;
        QTest::newRow("long") << QString(QStringLiteral("Hinzufügen ")).repeated(8) << false;
        QTest::newRow("wider than the screen") << QString(QStringLiteral("Bearbeiten ")).repeated(400) << true;
    }

    void sizeFollowsContents()
    {
        QFETCH(QString, text);
        QFETCH(bool, larger);
        QWidget parent;
        parent.resize(400, 300);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QDialog dialog(&parent);
        auto *row = new QHBoxLayout(&dialog);
        auto *label = new QLabel(text, &dialog);
        label->setMinimumWidth(10);
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        row->addWidget(label);
        row->addWidget(new QPushButton(QStringLiteral("Zatvoriť"), &dialog));
        dialog.resize(120, 60);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect avail = dialog.screen()->availableGeometry();
        QVERIFY(avail.contains(dialog.frameGeometry()));
        if (larger) {
            QCOMPARE(dialog.width(), avail.width() - (dialog.frameGeometry().width() - dialog.width()));
        } else {
            QVERIFY2(dialog.width() >= dialog.sizeHint().width(),
                     qPrintable(QStringLiteral("%1 < %2").arg(dialog.width()).arg(dialog.sizeHint().width())));
            QVERIFY(dialog.width() >= 120);
            // Centred on the parent where the screen leaves room for it.
            if (dialog.frameGeometry().width() < parent.frameGeometry().width())
                QVERIFY(qAbs(dialog.frameGeometry().center().x() - parent.frameGeometry().center().x()) <= 1);
        }
    }
};

QTEST_MAIN(TestDialogPlacement)
#include "tst_dialogplacement.moc"
