#include "closuresqlmodel.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QPixmap>
#include <QPainter>
#include <QtTest>

#include <cmath>

using TestDb::exec;

namespace {

struct Row
{
    uint uid;
    uint pid;
    uint locks, days, oks, checks;
    int diff, saldo;
    uint refFond, fond;
    uint did;
};

// March 2025 of ten people; the comments name what each row shows.
const QList<Row> Rows{
    {1, 7, 0, 31, 31, 0, 0, 3600, 0, 0, 1},              // open, in order
    {2, 12345, 62, 31, 31, 2, 0, 0, 0, 0, 1},            // approved, two checks asked for
    {3, 3, 0, 31, 29, 0, 0, 0, 0, 0, 2},                 // two days not closed
    {4, 4, 31, 31, 31, 0, -21600, 0, 0, 0, 2},           // checked, on the limit
    {5, 5, 93, 31, 31, 0, -21601, 0, 0, 0, 0},           // locked, beyond the limit
    {6, 6, 3100, 31, 31, 0, 0, 0, 0, 0, 0},              // blocked
    {7, 8, 124, 31, 31, 0, 0, 0, 0, 0, 0},               // unknown state
    {8, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0},                   // no days
    {9, 10, 0, 30, 30, 0, 0, -7200, 0, 720000, 0},       // negative; no reference fund
    {10, 11, 0, 30, 30, 0, 0, 0, 360000, 367200, 0},     // over the reference fund
    // Recalculated after the closure: the month sums its days' locks, the six days after the
    // leaver's end stayed unlocked.
    {11, 21, 75, 31, 31, 0, 0, 0, 0, 0, 0},              // locked, 25 of 31 days
    {12, 22, 93, 31, 31, 0, 0, 0, 0, 0, 0},              // locked, every day
    {13, 23, 25, 31, 31, 0, 0, 0, 0, 0, 0},              // checked, 25 of 31 days
};

int rowOf(const QAbstractItemModel &m, uint uid)
{
    for (int r = 0; r < m.rowCount(); ++r)
        if (m.index(r, ClosureCol::Uid).data(Qt::EditRole).toUInt() == uid)
            return r;
    return -1;
}

} // namespace

class TestClosureModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rows_data();
    void rows();
    void filters_data();
    void filters();
    void limitAndAdministrator();

private:
    QSqlDatabase m_db;
};

void TestClosureModel::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("closuremodel"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    exec(m_db, "INSERT INTO mastergroups (mgid, name) VALUES (1, 'Výroba')");
    exec(m_db, "INSERT INTO `groups` (gid, name, parent, flexi) VALUES (1, 'Ranná', 1, 0), (2, 'Nočná', NULL, 0)");
    exec(m_db, "INSERT INTO departs (did, name) VALUES (1, 'Sklad'), (2, 'Predajňa')");
    exec(m_db, "INSERT INTO admins (aid, login, name) VALUES (5, 'jana', 'Jana')");
    for (const Row &r : Rows) {
        exec(m_db, "INSERT INTO people (uid, pid, name, surname, status, did) VALUES (?, ?, 'Ján', ?, 1, ?)",
             {r.uid, r.pid, QStringLiteral("Žák%1").arg(r.uid, 2, 10, QLatin1Char('0')), r.did ? QVariant(r.did) : QVariant()});
        exec(m_db, "INSERT INTO atten_month (uid, month, gid, status, locks, days, oks, checks, diff, saldo, ref_fond, "
                   "fond, work, editorID, edited) VALUES (?, 202503, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)",
             {r.uid, r.uid % 2 ? 1 : 2, r.locks, r.days, r.oks, r.checks, r.diff, r.saldo, r.refFond, r.fond,
              r.uid == 1 ? QVariant(5) : QVariant(), r.uid == 1 ? QVariant(1741000000) : QVariant(0)});
    }
    exec(m_db, "INSERT INTO atten_month (uid, month, days, locks) VALUES (1, 202502, 28, 0)");
    exec(m_db, "INSERT INTO admins_people (aid, uid) VALUES (5, 1), (5, 2)");
}

void TestClosureModel::rows_data()
{
    QTest::addColumn<bool>("flags");
    QTest::addColumn<uint>("uid");
    QTest::addColumn<QString>("pid");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("background");
    QTest::addColumn<bool>("stateIcon");
    QTest::addColumn<bool>("summaryIcon");
    QTest::newRow("in order") << false << 1u << "0007" << "otvorené" << "OK" << "" << false << true;
    QTest::newRow("checks") << false << 2u << "12345" << "schválené" << "odporúčaná kontrola (2)" << "#d16b04" << true << false;
    QTest::newRow("days not closed") << false << 3u << "0003" << "otvorené" << "neuzavreté dni (2)" << "#954343" << false << false;
    QTest::newRow("on the limit") << false << 4u << "0004" << "skontrolované" << "OK" << "" << true << true;
    QTest::newRow("beyond the limit") << false << 5u << "0005" << "zamknuté" << "prekročený limit" << "#794394" << true << false;
    QTest::newRow("blocked") << false << 6u << "0006" << "blokovaná" << "OK" << "" << true << true;
    QTest::newRow("unknown") << false << 7u << "0008" << "???" << "OK" << "" << false << true;
    QTest::newRow("no days") << false << 8u << "0009" << "blokovaná" << "OK" << "" << true << true;
    QTest::newRow("negative, flag off") << false << 9u << "0010" << "otvorené" << "OK" << "" << false << true;
    QTest::newRow("negative, flag on") << true << 9u << "0010" << "otvorené" << "záporné saldo" << "#954343" << false << false;
    QTest::newRow("over fund, flag off") << false << 10u << "0011" << "otvorené" << "OK" << "" << false << true;
    QTest::newRow("over fund, flag on") << true << 10u << "0011" << "otvorené" << "prekročený fond o 02:00" << "#794394"
                                        << false << true;
    QTest::newRow("locked, days outside the contract") << false << 11u << "0021" << "zamknuté" << "OK" << "" << true << true;
    QTest::newRow("locked") << false << 12u << "0022" << "zamknuté" << "OK" << "" << true << true;
    QTest::newRow("checked, days outside the contract") << false << 13u << "0023" << "skontrolované" << "OK" << ""
                                                       << true << true;
}

void TestClosureModel::rows()
{
    QFETCH(bool, flags);
    QFETCH(uint, uid);
    QFETCH(QString, pid);
    QFETCH(QString, state);
    QFETCH(QString, summary);
    QFETCH(QString, background);
    QFETCH(bool, stateIcon);
    QFETCH(bool, summaryIcon);
    ClosureSqlModel model;
    model.setNoCloseAbsence(flags);
    model.setNoCloseOverFond(flags);
    model.setPeriod(uint(QDate(2025, 3, 1).startOfDay().toSecsSinceEpoch()),
                    uint(QDate(2025, 4, 1).startOfDay().toSecsSinceEpoch()));
    model.refresh();
    QCOMPARE(model.rowCount(), Rows.size());
    const int r = rowOf(model, uid);
    QVERIFY(r >= 0);
    QCOMPARE(model.index(r, ClosureCol::Pid).data().toString(), pid);
    QCOMPARE(model.index(r, ClosureCol::Locks).data().toString(), state);
    QCOMPARE(model.index(r, ClosureCol::Oks).data().toString(), summary);
    const QVariant bg = model.index(r, ClosureCol::Person).data(Qt::BackgroundRole);
    QCOMPARE(bg.isValid() ? bg.value<QColor>().name() : QString(), background);
    QCOMPARE(model.index(r, ClosureCol::Saldo).data(Qt::ForegroundRole).isValid(), summary != "OK");
    QCOMPARE(!model.index(r, ClosureCol::Locks).data(Qt::DecorationRole).value<QPixmap>().isNull(), stateIcon);
    QCOMPARE(!model.index(r, ClosureCol::Oks).data(Qt::DecorationRole).value<QPixmap>().isNull(), summaryIcon);
    // The state picture stands out from its row's colour: drawn over it, most of it differs by a
    // contrast of at least 3 to 1.
    if (stateIcon && !background.isEmpty()) {
        const QPixmap icon = model.index(r, ClosureCol::Locks).data(Qt::DecorationRole).value<QPixmap>();
        QImage drawn(icon.size(), QImage::Format_RGB32);
        drawn.fill(QColor(background));
        QPainter(&drawn).drawPixmap(0, 0, icon);
        const auto luminance = [](const QColor &c) {
            const auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const qreal back = luminance(QColor(background));
        int standing = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const qreal l = luminance(drawn.pixelColor(x, y));
                standing += (qMax(l, back) + 0.05) / (qMin(l, back) + 0.05) >= 3.0;
            }
        QVERIFY2(standing * 2 >= drawn.width() * drawn.height(),
                 qPrintable(QStringLiteral("%1 of %2 pixels").arg(standing).arg(drawn.width() * drawn.height())));
    }
    // One state, one picture: a month locked with days outside the contract or beyond the limit
    // shows the padlock of a month locked whole and in order, a checked one its picture.
    static const QHash<uint, uint> sameAs{{5, 12}, {11, 12}, {13, 4}};
    if (sameAs.contains(uid)) {
        const int whole = rowOf(model, sameAs.value(uid));
        QCOMPARE(model.index(r, ClosureCol::Locks).data(Qt::DecorationRole).value<QPixmap>().toImage(),
                 model.index(whole, ClosureCol::Locks).data(Qt::DecorationRole).value<QPixmap>().toImage());
    }
    // The edit role keeps the stored values.
    QCOMPARE(model.index(r, ClosureCol::Pid).data(Qt::EditRole).toUInt(), Rows.at(int(uid) - 1).pid);
}

void TestClosureModel::filters_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<uint>("depart");
    QTest::addColumn<bool>("invert");
    QTest::addColumn<QList<uint>>("uids");
    QTest::newRow("all") << 0 << 0u << false << QList<uint>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    QTest::newRow("open") << 1 << 0u << false << QList<uint>{1, 3, 8, 9, 10};
    QTest::newRow("checked") << 2 << 0u << false << QList<uint>{4, 13};
    QTest::newRow("approved") << 3 << 0u << false << QList<uint>{2};
    QTest::newRow("locked") << 4 << 0u << false << QList<uint>{5, 11, 12};
    QTest::newRow("closed") << 5 << 0u << false << QList<uint>{2, 4, 5, 6, 7, 8, 11, 12, 13};
    QTest::newRow("department") << 0 << 2u << false << QList<uint>{3, 4};
    QTest::newRow("other departments") << 0 << 2u << true << QList<uint>{1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    QTest::newRow("open in department") << 1 << 1u << false << QList<uint>{1};
    QTest::newRow("invert without department") << 4 << 0u << true << QList<uint>{5, 11, 12};
}

void TestClosureModel::filters()
{
    QFETCH(int, state);
    QFETCH(uint, depart);
    QFETCH(bool, invert);
    QFETCH(QList<uint>, uids);
    ClosureSqlModel model;
    model.setPeriod(uint(QDate(2025, 3, 1).startOfDay().toSecsSinceEpoch()), 0);
    model.refresh();
    ClosureSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.stateFilter = state;
    proxy.departFilter = depart;
    proxy.departInvert = invert;
    proxy.applyFilter();
    QList<uint> got;
    for (int r = 0; r < proxy.rowCount(); ++r)
        got << proxy.index(r, ClosureCol::Uid).data(Qt::EditRole).toUInt();
    std::sort(got.begin(), got.end());
    QCOMPARE(got, uids);
}

void TestClosureModel::limitAndAdministrator()
{
    ClosureSqlModel model;
    model.setPeriod(uint(QDate(2025, 3, 1).startOfDay().toSecsSinceEpoch()), 0);
    model.setAdmin(5);
    model.refresh();
    QCOMPARE(model.rowCount(), 2);
    const int r = rowOf(model, 1);
    QCOMPARE(model.index(r, ClosureCol::Group).data().toString(), QStringLiteral("[Výroba] Ranná"));
    QCOMPARE(model.index(r, ClosureCol::Editor).data().toString(), QStringLiteral("jana"));
    QVERIFY(!model.index(r, ClosureCol::Edited).data().toString().isEmpty());
    QCOMPARE(model.index(r, ClosureCol::Diff).data().toString(), QString());
    QCOMPARE(model.index(r, ClosureCol::Saldo).data().toString(), QStringLiteral("01:00"));
    QCOMPARE(model.headerData(ClosureCol::Oks, Qt::Horizontal).toString(), QStringLiteral("Stav dochádzky"));
    QVERIFY(!model.index(rowOf(model, 2), ClosureCol::Edited).data().isValid());
    // A reload reads the rows afresh.
    QCOMPARE(model.index(rowOf(model, 2), ClosureCol::Oks).data().toString(), QStringLiteral("odporúčaná kontrola (2)"));
    exec(m_db, "UPDATE atten_month SET checks = 0 WHERE uid = 2 AND month = 202503");
    model.refresh();
    QCOMPARE(model.index(rowOf(model, 2), ClosureCol::Oks).data().toString(), QStringLiteral("OK"));
    QVERIFY(!model.index(rowOf(model, 2), 0).data(Qt::BackgroundRole).isValid());
    exec(m_db, "UPDATE atten_month SET checks = 2 WHERE uid = 2 AND month = 202503");

    // A limit of 0: every row with a difference is beyond it.
    model.setAdmin(1);
    model.refresh();
    QCOMPARE(model.rowCount(), Rows.size());
    const int four = rowOf(model, 4);
    QCOMPARE(model.index(four, ClosureCol::Oks).data().toString(), QStringLiteral("OK"));
    model.setSaldoLimit(0);
    QCOMPARE(model.index(four, ClosureCol::Oks).data().toString(), QStringLiteral("prekročený limit"));
    QCOMPARE(model.index(four, 0).data(Qt::BackgroundRole).value<QColor>().name(), QStringLiteral("#794394"));
    QCOMPARE(model.index(four, ClosureCol::Diff).data().toString(), QStringLiteral("-06:00"));
}

QTEST_MAIN(TestClosureModel)
#include "tst_closuremodel.moc"
