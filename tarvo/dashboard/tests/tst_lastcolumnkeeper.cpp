// The home screen's lists: a last column squeezed by the others keeps the width of its heading
// and the list scrolls sideways; with room again it stretches to the edge.
#include "lastcolumnkeeper.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

class TestLastColumnKeeper : public QObject
{
    Q_OBJECT
private slots:
    void keepsTheHeadingAndStretchesWithRoom_data();
    void keepsTheHeadingAndStretchesWithRoom();
};

void TestLastColumnKeeper::keepsTheHeadingAndStretchesWithRoom_data()
{
    QTest::addColumn<int>("hiddenAfter"); // columns hidden after the last shown one
    QTest::newRow("the model's last column") << 0;
    QTest::newRow("columns hidden after it, as on the home screen") << 2;
}

void TestLastColumnKeeper::keepsTheHeadingAndStretchesWithRoom()
{
    QFETCH(int, hiddenAfter);
    const int last = 2;
    QStandardItemModel model(3, last + 1 + hiddenAfter);
    const QStringList headings = {QStringLiteral("Meno"), QStringLiteral("Dátum"),
                                  QStringLiteral("Rozdiel voči fondu pracovného času"), QStringLiteral("uid"),
                                  QStringLiteral("gid")};
    model.setHorizontalHeaderLabels(headings.mid(0, model.columnCount()));
    QTableView table;
    table.setModel(&model);
    QHeaderView *h = table.horizontalHeader();
    h->setStretchLastSection(true);
    for (int c = last + 1; c < model.columnCount(); ++c)
        table.setColumnHidden(c, true);
    new LastColumnKeeper(&table);
    table.setColumnWidth(0, 150);
    table.setColumnWidth(1, 150);
    const int heading = h->sectionSizeHint(last);
    QVERIFY(heading > 100);

    const auto kept = [&] {
        return !h->stretchLastSection() && h->sectionSize(last) >= heading && table.horizontalScrollBar()->maximum() > 0;
    };
    const auto stretched = [&] {
        return h->stretchLastSection() && h->sectionSize(0) + h->sectionSize(1) + h->sectionSize(last) == table.viewport()->width();
    };
    const auto state = [&] {
        return QStringLiteral("stretch %1, widths %2 %3 %4, view %5, heading %6")
            .arg(h->stretchLastSection())
            .arg(h->sectionSize(0))
            .arg(h->sectionSize(1))
            .arg(h->sectionSize(last))
            .arg(table.viewport()->width())
            .arg(heading);
    };

    // Too narrow for the heading beside the others.
    table.resize(320, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QTRY_VERIFY2(kept(), qPrintable(state()));
    // Widened: the last column reaches the edge again.
    table.resize(900, 200);
    QTRY_VERIFY2(stretched(), qPrintable(state()));
    // A column dragged wider squeezes it once more.
    h->resizeSection(0, 600);
    QTRY_VERIFY2(kept(), qPrintable(state()));
    h->resizeSection(0, 150);
    QTRY_VERIFY2(stretched(), qPrintable(state()));
    // And narrowed again.
    table.resize(320, 200);
    QTRY_VERIFY2(kept(), qPrintable(state()));
}

QTEST_MAIN(TestLastColumnKeeper)
#include "tst_lastcolumnkeeper.moc"
