#include "globaldefaults.h"
#include "tarvohelper.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QDateTime>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QtTest>

class TestTarvoHelper : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void monthCombo();
    void colors();
    void terminalPictures();
    void nameTables();
};

static qint64 midnight(const QDate &d)
{
    return QDateTime(d, QTime(0, 0)).toSecsSinceEpoch();
}

void TestTarvoHelper::monthCombo()
{
    TARVO_TEST_DATABASE(db, "tarvohelper");
    QSqlQuery q(db);
    QVERIFY(q.exec("CREATE TABLE atten (id INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, "
                   "uid INT UNSIGNED NOT NULL, date INT UNSIGNED NOT NULL)"));
    const QDate today = QDate::currentDate();
    const QDate thisMonth(today.year(), today.month(), 1);
    auto label = [](const QDate &d) {
        return QStringLiteral("%1 / %2").arg(d.month(), 2, 10, QLatin1Char('0')).arg(d.year());
    };
    QVERIFY(q.exec(QStringLiteral("INSERT INTO atten (uid, date) VALUES (1, %1)")
                       .arg(midnight(thisMonth.addMonths(-3).addDays(14)))));

    QComboBox combo;
    combo.addItem(QStringLiteral("old"));
    TarvoHelper::fillMonthCombo(&combo, 0);
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    QCOMPARE(items, (QStringList{label(thisMonth), label(thisMonth.addMonths(-1)),
                                 label(thisMonth.addMonths(-2)), label(thisMonth.addMonths(-3))}));
    QVERIFY(!combo.itemData(0).isValid());

    TarvoHelper::fillMonthCombo(&combo, 1);
    QCOMPARE(combo.count(), 5);
    QCOMPARE(combo.itemText(0), label(thisMonth.addMonths(1)));

    // First attendance after the first day of the month: nothing to offer.
    QVERIFY(q.exec(QStringLiteral("UPDATE atten SET date = %1").arg(midnight(thisMonth.addDays(4)))));
    TarvoHelper::fillMonthCombo(&combo, 0);
    QCOMPARE(combo.count(), 0);
    // On the first day itself the month is offered.
    QVERIFY(q.exec(QStringLiteral("UPDATE atten SET date = %1").arg(midnight(thisMonth))));
    TarvoHelper::fillMonthCombo(&combo, 0);
    QCOMPARE(combo.count(), 1);
}

void TestTarvoHelper::colors()
{
    QCOMPARE(contrastColor(Qt::yellow, true), QColor(Qt::black));
    QCOMPARE(contrastColor(Qt::yellow, false), QColor(0, 0, 127));
    QCOMPARE(contrastColor(QColor(100, 100, 100), true), QColor(Qt::white));
    QCOMPARE(contrastColor(QColor(101, 101, 101), true), QColor(Qt::black));
    QCOMPARE(contrastColor(QColor(0, 0, 50), false), QColor(255, 255, 205)); // dark: not darkened

    const QIcon icon = makeColorIcon(QColor(10, 200, 30), QStringLiteral("P"), true, 20, Qt::black, 0.5f);
    const QImage img = icon.pixmap(20, 20).toImage();
    QCOMPARE(img.size(), QSize(20, 20));
    QCOMPARE(img.pixelColor(19, 19), QColor(10, 200, 30)); // outside the frame
    QCOMPARE(img.pixelColor(3, 3), QColor(10, 200, 30));

    QObject parent;
    QStandardItemModel *model = TarvoHelper::createColorItemModel(
        {{QStringLiteral("zelená"), Qt::green}, {QStringLiteral("modrá"), Qt::blue}}, &parent);
    QCOMPARE(model->parent(), &parent);
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->item(1)->text(), QStringLiteral("modrá"));
    QVERIFY(!model->item(1)->icon().isNull());
}

void TestTarvoHelper::terminalPictures()
{
    QCOMPARE(termTypePicturePath("ZK-CN870F-1"), QStringLiteral("://images/terms/CN870F_300px.jpg"));
    QCOMPARE(termTypePicturePath("CN870-A"), QStringLiteral("://images/terms/CN870_300px.jpg"));
    QCOMPARE(termTypePicturePath("TARVO WEB"), QStringLiteral("://images/terms/tarvoweb.jpg"));
    QCOMPARE(termTypePicturePath("C3-400"), QStringLiteral("://images/terms/KR201.jpg"));
    QVERIFY(termTypePicturePath("web").isEmpty());
    QVERIFY(termTypePicture("web").isNull());
}

void TestTarvoHelper::nameTables()
{
    const QStringList types = employmentTypeNames();
    QCOMPARE(types.size(), 9);
    QVERIFY(types.first().isEmpty());
    QCOMPARE(employmentTypeIndex(QStringLiteral("brigádnik")), 2);
    QCOMPARE(employmentTypeIndex(QStringLiteral("SZČO")), 8);
    QCOMPARE(employmentTypeIndex(QStringLiteral("Brigádnik")), -1);
    QCOMPARE(employmentTypeIndex(QString()), 0);
    QCOMPARE(pseudoInterruptionIds[0], quint16(1000));
    QCOMPARE(pseudoInterruptionIds[3], quint16(1003));
    QCOMPARE(TarvoGlobals::requiredProgramVersion, QStringLiteral("1.0.04"));
}

QTEST_MAIN(TestTarvoHelper)
#include "tst_tarvohelper.moc"
