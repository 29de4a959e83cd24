// The title that is cut instead of widening its column: a name or "no employee selected" in the
// monthly overview's title bar at the window's smallest size.
#include "elidedlabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QtTest>

class TestElidedLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cutWhereTheColumnIsNarrow()
    {
        const QString text = QStringLiteral("kein Mitarbeiter ausgewählt");
        QWidget bar;
        auto *row = new QHBoxLayout(&bar);
        row->addStretch();
        auto *label = new ElidedLabel(&bar);
        label->setMargin(3);
        label->setFullText(text);
        row->addWidget(label);
        row->addStretch();
        QLabel plain(text);
        plain.setMargin(3);
        const int whole = plain.sizeHint().width();
        // It asks for its whole text but does with much less: the column does not widen.
        QCOMPARE(label->sizeHint().width(), whole);
        QVERIFY(bar.minimumSizeHint().width() < whole / 2);

        bar.resize(whole + 200, 40);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QTRY_COMPARE(label->text(), text);
        QVERIFY(label->toolTip().isEmpty());

        bar.resize(whole / 2, 40);
        QTRY_VERIFY(label->text().endsWith(QChar(0x2026)));
        QCOMPARE(label->toolTip(), text);
        QCOMPARE(label->fullText(), text);
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width() - 6);

        // Wide again: whole again, and a new text is cut to the room it has.
        bar.resize(whole + 200, 40);
        QTRY_COMPARE(label->text(), text);
        label->setFullText(text + text);
        QTRY_VERIFY(label->text().endsWith(QChar(0x2026)));
        QCOMPARE(label->toolTip(), text + text);

        // A tool tip of its own (a group's "skupina") stays while the text is whole.
        label->setFullText(text);
        label->setToolTip(QStringLiteral("skupina"));
        bar.resize(whole / 2, 40);
        QTRY_COMPARE(label->toolTip(), text);
        bar.resize(whole + 200, 40);
        QTRY_COMPARE(label->toolTip(), QStringLiteral("skupina"));
    }

    // On two lines a name too long for its row shows whole, broken between its words, the row as
    // high as the two lines; narrower still, its second line is cut.
    void twoLinesBeforeItIsCut()
    {
        const QString text = QStringLiteral("Ing. Alžbeta Kováčiková PhD.");
        QWidget bar;
        auto *column = new QVBoxLayout(&bar);
        auto *row = new QHBoxLayout;
        column->addLayout(row);
        column->addStretch();
        row->addWidget(new QLabel(QStringLiteral("0001"), &bar));
        auto *label = new ElidedLabel(&bar);
        label->setMargin(3);
        label->setProperty("maxLines", 2);
        label->setFullText(text);
        row->addWidget(label, 1);
        const int whole = QLabel(text).sizeHint().width();
        bar.resize(whole + 200, 200);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QTRY_COMPARE(label->text(), text);
        const int oneLine = label->height();

        bar.resize(whole * 2 / 3 + 60, 200);
        QTRY_COMPARE(label->text().count(u'\n'), 1);
        QCOMPARE(label->text().replace(u'\n', u' '), text);
        QVERIFY(label->toolTip().isEmpty());
        QTRY_VERIFY(label->height() >= oneLine + label->fontMetrics().lineSpacing() - 2);
        for (const QString &line : label->text().split(u'\n'))
            QVERIFY(label->fontMetrics().horizontalAdvance(line) <= label->contentsRect().width() - 6);

        bar.resize(whole / 3 + 40, 200);
        QTRY_VERIFY(label->text().endsWith(QChar(0x2026)));
        QCOMPARE(label->text().count(u'\n'), 1);
        QCOMPARE(label->toolTip(), text);
    }
};

QTEST_MAIN(TestElidedLabel)
#include "tst_elidedlabel.moc"
