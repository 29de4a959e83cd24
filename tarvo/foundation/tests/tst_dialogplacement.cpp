// Dialogs open at least as large as their contents ask, inside the screen, centred on their
// parent.
#include "dialogplacement.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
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

    // A dialog larger than the small dialog it belongs to stays inside the main window; a form
    // a screen opens as a window of its own opens over that screen, not in the screen's corner.
    void insideTheMainWindow()
    {
        QWidget main;
        main.setGeometry(100, 100, 800, 600);
        auto *screenForm = new QWidget(&main);
        screenForm->setGeometry(0, 0, 800, 600);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QDialog small(&main);
        small.resize(160, 80);
        small.show();
        QVERIFY(QTest::qWaitForWindowExposed(&small));
        small.move(main.frameGeometry().right() - small.frameGeometry().width(), main.frameGeometry().top() + 10);
        QDialog confirm(&small);
        confirm.resize(500, 200);
        confirm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&confirm));
        QVERIFY2(main.frameGeometry().contains(confirm.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2").arg(confirm.x()).arg(confirm.y())));

        auto *own = new QWidget(screenForm);
        own->setWindowFlag(Qt::Window);
        own->resize(300, 200);
        own->show();
        QVERIFY(QTest::qWaitForWindowExposed(own));
        QVERIFY(qAbs(own->frameGeometry().center().x() - main.frameGeometry().center().x()) <= 1);
        QVERIFY(qAbs(own->frameGeometry().center().y() - main.frameGeometry().center().y()) <= 1);
    }

    // A message box with a long text (the days-of-rest notice) opens centred on its window, as
    // a short one does, not at the screen's left edge.
    void messageBoxCentred_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << QStringLiteral("Uložené.");
        QTest::newRow("long paragraph") << QString(QStringLiteral("Sviatkom ostávajú len uvedeným zamestnancom. ")).repeated(12);
    }

    void messageBoxCentred()
    {
        QFETCH(QString, text);
        QWidget main;
        const QRect avail = main.screen()->availableGeometry();
        main.setGeometry(avail.x() + avail.width() / 8, avail.y() + avail.height() / 8, avail.width() * 3 / 4,
                         avail.height() * 3 / 4);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Dni pracovného pokoja"), text, QMessageBox::Ok, &main);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(avail.contains(box.frameGeometry()));
        QVERIFY2(qAbs(box.frameGeometry().center().x() - main.frameGeometry().center().x()) <= 1,
                 qPrintable(QStringLiteral("box at %1, %2 (%3 wide) over a window centred at %4")
                                .arg(box.frameGeometry().x()).arg(box.frameGeometry().y()).arg(box.frameGeometry().width())
                                .arg(main.frameGeometry().center().x())));
    }
};

QTEST_MAIN(TestDialogPlacement)
#include "tst_dialogplacement.moc"
