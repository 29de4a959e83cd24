// The flow layout: rows that wrap where the next control no longer fits, captions kept with
// their controls, and the height a width needs.
#include "flowlayout.h"
#include "wraplabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

class TestFlowLayout : public QObject
{
    Q_OBJECT

    // A panel with a fixed-size button per entry of `widths`, in a box layout taken over by a
    // flow layout with no margins and 10 px between controls.
    static FlowLayout *panel(QWidget *w, const QList<int> &widths)
    {
        auto *box = new QHBoxLayout(w);
        for (int i = 0; i < widths.size(); ++i) {
            auto *b = new QPushButton(QString::number(i), w);
            b->setObjectName(QString::number(i));
            b->setFixedSize(widths.at(i), 20);
            box->addWidget(b);
            // A stretching spacer takes no room in a flow.
            box->addStretch();
        }
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(10);
        return FlowLayout::replaceBoxLayout(w);
    }

private slots:
    void wrapsWhereTheNextControlNoLongerFits_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("rows"); // the row of each button
        QTest::addColumn<int>("height");
        QTest::newRow("one row") << 400 << QList<int>{0, 0, 0} << 20;
        QTest::newRow("exactly one row") << 320 << QList<int>{0, 0, 0} << 20;
        QTest::newRow("one px short") << 319 << QList<int>{0, 0, 1} << 45;
        QTest::newRow("one per row") << 150 << QList<int>{0, 1, 2} << 70;
        QTest::newRow("narrower than a control") << 50 << QList<int>{0, 1, 2} << 70;
    }

    void wrapsWhereTheNextControlNoLongerFits()
    {
        QFETCH(int, width);
        QFETCH(QList<int>, rows);
        QFETCH(int, height);
        QWidget w;
        FlowLayout *flow = panel(&w, {100, 100, 100});
        QVERIFY(flow);
        flow->setRowSpacing(5);
        QCOMPARE(flow->sizeHint(), QSize(320, 20));
        QCOMPARE(flow->minimumSize().width(), 100);
        QCOMPARE(flow->heightForWidth(width), height);
        flow->setGeometry(QRect(0, 0, width, height));
        for (int i = 0; i < rows.size(); ++i) {
            auto *b = w.findChild<QPushButton *>(QString::number(i));
            QCOMPARE(b->y(), rows.at(i) * 25);
            // Each row starts at the left edge.
            if (i == 0 || rows.at(i) != rows.at(i - 1))
                QCOMPARE(b->x(), 0);
        }
    }

    // A caption moves to the next row with its control, and a widget left in a nested box
    // layout stays in the outer layout's place.
    void captionsStayWithTheirControls()
    {
        QWidget w;
        auto *outer = new QVBoxLayout(&w);
        outer->setContentsMargins(0, 0, 0, 0);
        auto *row = new QHBoxLayout;
        outer->addWidget(new QLabel(QStringLiteral("above"), &w));
        outer->addLayout(row);
        outer->addWidget(new QLabel(QStringLiteral("below"), &w));
        row->setSpacing(10);
        auto *first = new QPushButton(&w);
        first->setFixedSize(100, 20);
        auto *check = new QCheckBox(&w);
        auto *caption = new QLabel(QStringLiteral("Port:"), &w);
        auto *combo = new QComboBox(&w);
        combo->setFixedSize(80, 20);
        row->addWidget(first);
        row->addWidget(check);
        row->addWidget(caption);
        row->addWidget(combo);
        FlowLayout *flow = FlowLayout::replaceBoxLayout(row);
        QVERIFY(flow);
        QCOMPARE(outer->indexOf(flow), 1);
        // Room for the button and the check box, not for the caption and its combo box too.
        const int width = 100 + 10 + check->sizeHint().width() + 10 + caption->sizeHint().width();
        flow->setGeometry(QRect(0, 0, width, flow->heightForWidth(width)));
        for (QWidget *moved : {static_cast<QWidget *>(check), static_cast<QWidget *>(caption), static_cast<QWidget *>(combo)})
            QVERIFY2(moved->y() > first->geometry().bottom(), moved->metaObject()->className());
        QCOMPARE(check->x(), 0);
        QVERIFY(check->geometry().right() < caption->x() && caption->geometry().right() < combo->x());
    }

    // A caption and its value wider than the row: with shrinking units the caption wraps within
    // the row (down to its minimum); without, the pair keeps its whole width past the row.
    void aPairWiderThanTheRowShrinks_data()
    {
        QTest::addColumn<bool>("shrink");
        QTest::addColumn<int>("width");
        QTest::newRow("keeps its width") << false << 150;
        QTest::newRow("shrinks to the row") << true << 150;
        QTest::newRow("never below its minimum") << true << 10;
    }

    void aPairWiderThanTheRowShrinks()
    {
        QFETCH(bool, shrink);
        QFETCH(int, width);
        QWidget w;
        auto *box = new QHBoxLayout(&w);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(10);
        auto *caption = new WrapLabel(QStringLiteral("A rather long caption of several words:"), &w);
        auto *value = new QPushButton(QStringLiteral("value"), &w);
        value->setFixedSize(40, 20);
        box->addWidget(caption);
        box->addWidget(value);
        FlowLayout *flow = FlowLayout::replaceBoxLayout(&w);
        QVERIFY(flow);
        flow->setShrinkUnits(shrink);
        const int whole = caption->sizeHint().width() + 10 + 40;
        QVERIFY(whole > 150);
        QCOMPARE(flow->sizeHint().width(), whole);
        const int least = caption->minimumSizeHint().width() + 10 + 40;
        QCOMPARE(flow->minimumSize().width(), shrink ? least : whole);

        const int height = flow->heightForWidth(width);
        flow->setGeometry(QRect(0, 0, width, height));
        // The value stays beside its caption.
        QCOMPARE(value->x(), caption->geometry().right() + 1 + 10);
        if (!shrink) {
            QCOMPARE(caption->width(), caption->sizeHint().width());
            QCOMPARE(height, qMax(20, caption->sizeHint().height()));
            return;
        }
        QCOMPARE(value->geometry().right() + 1, qMax(width, least));
        // The caption wraps onto more lines and the row is as high as it.
        QVERIFY(caption->height() > caption->sizeHint().height());
        QCOMPARE(height, qMax(20, caption->heightForWidth(caption->width())));
        QCOMPARE(caption->height(), caption->heightForWidth(caption->width()));
    }
};

QTEST_MAIN(TestFlowLayout)
#include "tst_flowlayout.moc"
