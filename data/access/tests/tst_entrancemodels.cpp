/*
 * Checks the list of passages against a real database: the SQL model's rows, texts and roles
 * first, then the proxy that filters and sorts them. initTestCase() fills the tables once and the
 * tests only read them, so the expected id lists all refer to the same five passages. Each test
 * builds its own model, sets the visible people and calls refresh() before it looks at rows. Times
 * are placed relative to the current day, because the displayed text depends on whether a passage
 * is from today.
 */
#include "entrancesqlmodel.h"
#include "globaldefaults.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "timehelpers.h"

#include <QFont>
#include <QSqlQuery>
#include <QtTest>

class TestEntranceModels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void queryAndTexts();
    void rangeAndPeople();
    // Qt Test pairs this with proxyFilters() by the _data suffix and runs that test once per row.
    void proxyFilters_data();
    void proxyFilters();
    void sortByEnteredBy();

private:
    QStringList column(QAbstractItemModel *m, int c, int role = Qt::DisplayRole);
    // The moment `hour`:00 of the day `days` from today (a day of 23 or 25 hours included).
    qint64 at(int days, int hour) const
    {
        return QDateTime(QDateTime::fromSecsSinceEpoch(m_today).date().addDays(days), QTime(hour, 0)).toSecsSinceEpoch();
    }
    QSqlDatabase m_db;
    // Start of the current day in seconds since the epoch, taken once so that stored and expected
    // times agree.
    qint64 m_today = 0;
};

// Reads through the model's interface, so the same helper serves the SQL model and the proxy.
QStringList TestEntranceModels::column(QAbstractItemModel *m, int c, int role)
{
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, c).data(role).toString();
    return out;
}

// People 1 (pid 42, Novák Ján) and 2 (no names, department "Sklad"); passages of person 1 today
// and two days ago, one of person 2, one of a removed person 9.
void TestEntranceModels::initTestCase()
{
    TARVO_TEST_DATABASE(db, "entrances");
    m_db = db;
    // The expected texts below are Slovak, so the language is fixed before a model is created.
    TarvoGlobals::languageCode = QStringLiteral("SK");
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(m_db, &err), qPrintable(err));
    m_today = currentDayStart();
    // Emptied first so that the type with iid 1 can be inserted without a clash.
    QVERIFY(TestDb::exec(m_db, "DELETE FROM inters"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO departs (did, name) VALUES (3, 'Sklad')"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, pid, name, surname, status, did) VALUES "
                               "(1, 42, 'Ján', 'Novák', 1, NULL), (2, 0, '', '', 1, 3)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO inters (iid, name, shortcut) VALUES (1, 'Práca', 'P')"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO term (tid, mac, name) VALUES (5, 'm', '12 Brána')"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO admins (aid, login, name) VALUES (7, 'anna', 'Anna')"));
    const qint64 t = at(0, 8);
    const qint64 old = at(-2, 9);
    // In time order the ids are 3, 4, 5 (two days ago at 09:00, 09:01 and 09:02), then 1 and 2
    // (today at 08:00 and 08:01). Ids 3 and 4 belong to person 2, the others to person 1. The ten
    // bound values are pairs of date and creation time. Id 2 is marked deleted, and id 5 has no
    // photo.
    QVERIFY(TestDb::exec(m_db,
                         "INSERT INTO inters_data (id, uid, iid, type, aid, tid, date, created, del, face, photo, "
                         "latitude, longitude) VALUES "
                         "(1, 1, 1, 1, 0, 5, ?, ?, 0, NULL, 'jpg', 48.1, 17.1), "
                         "(2, 1, 1, 0, 7, 0, ?, ?, 1, -1, 'jpg', NULL, NULL), "
                         "(3, 2, 1, 127, 0, 5, ?, ?, 0, 4, 'jpg', NULL, NULL), "
                         "(4, 2, 1, -1, 7, 0, ?, ?, 0, 3, 'jpg', NULL, NULL), "
                         "(5, 1, 1, 1, 0, 5, ?, ?, 0, NULL, NULL, NULL, NULL)",
                         {t, t, t + 60, t, old, old, old + 60, old, old + 120, old}));
}

void TestEntranceModels::queryAndTexts()
{
    EntranceSqlModel m(100);
    m.uidList = QStringLiteral("1,2");
    m.refresh();
    // Newest first.
    QCOMPARE(column(&m, EntranceSqlModel::ColId), QStringList({"2", "1", "5", "4", "3"}));
    // The pid is padded to four digits, and the trailing space is part of the text. Person 2 has
    // no names, so the department stands in.
    QCOMPARE(column(&m, EntranceSqlModel::ColUser),
             QStringList({"[0042] Novák Ján ", "[0042] Novák Ján ", "[0042] Novák Ján ", "Sklad", "Sklad"}));
    // In row order the stored types are 0, 1, 1, -1 and 127; both 1 and -1 read as an arrival.
    QCOMPARE(column(&m, EntranceSqlModel::ColType), QStringList({"odchod", "príchod", "príchod", "príchod", "ukončenie"}));
    // Entered by the terminal, or by the administrator in bold.
    QCOMPARE(column(&m, EntranceSqlModel::ColTerm), QStringList({"anna", "12 Brána", "12 Brána", "anna", "12 Brána"}));
    // Row 3 is id 4, entered by administrator 7 without a terminal.
    QVERIFY(m.index(3, EntranceSqlModel::ColTerm).data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(m.index(0, EntranceSqlModel::ColId).data(Qt::FontRole).value<QFont>().strikeOut()); // deleted
    // Photo markers: unverified, error, none; recognised states show no text.
    QCOMPARE(column(&m, EntranceSqlModel::ColFace), QStringList({"!", "?", "---", "", ""}));
    // Today's passages show the time only.
    QCOMPARE(m.index(1, EntranceSqlModel::ColDate).data().toString(), QStringLiteral("08:00")); // seconds not shown
    // Row 2 is id 5 from two days ago; the dot shows that its text includes the date.
    QVERIFY(m.index(2, EntranceSqlModel::ColDate).data().toString().contains(QLatin1Char('.')));
    // The edit role gives the raw seconds whatever the display text looks like.
    QCOMPARE(m.index(1, EntranceSqlModel::ColDate).data(Qt::EditRole).toLongLong(), at(0, 8));
    const QString geo = m.index(1, EntranceSqlModel::ColGeo).data().toString();
    QVERIFY2(geo.contains("/maps?q=48.1,17.1") && geo.contains("target=\"_blank\""), qPrintable(geo));
    QVERIFY(m.index(1, EntranceSqlModel::ColId).data(Qt::ToolTipRole).toString().contains("base64,anBn"));
    // In English the view formats the times, but the entry's creation time keeps its one form.
    {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TarvoGlobals::languageCode = QStringLiteral("EN");
        // QVERIFY and QCOMPARE leave the function when they fail, so a guard restores the locale
        // and language on that path too. Its refresh brings back the Slovak texts for the checks
        // that follow.
        const auto restore = qScopeGuard([&before, &m]() {
            QLocale::setDefault(before);
            TarvoGlobals::languageCode = QStringLiteral("SK");
            m.refresh();
        });
        m.refresh();
        // Here the model returns a time value instead of finished text.
        QCOMPARE(m.index(1, EntranceSqlModel::ColDate).data().typeId(), QMetaType::QTime);
        const QString created = m.index(1, EntranceSqlModel::ColTerm).data(Qt::ToolTipRole).toString();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d$")).match(created).hasMatch(),
                 qPrintable(created));
    }

    // The day dialog's day two days back: its passages show the time only, today's the date too.
    m.setDay(uint(at(-2, 0)));
    m.refresh();
    // Row 2 is id 5, stored 120 seconds after 09:00.
    QCOMPARE(m.index(2, EntranceSqlModel::ColDate).data().toString(), QStringLiteral("09:02"));
    QVERIFY(m.index(1, EntranceSqlModel::ColDate).data().toString().contains(QLatin1Char('.')));
    m.setDay(0);

    // Without photos: no tool tips at all; without deleted rows: row 2 gone.
    m.setLoadPhotos(false);
    m.setShowDeleted(false);
    m.setDescending(false);
    m.refresh();
    // Oldest first, and id 2 is left out as deleted.
    QCOMPARE(column(&m, EntranceSqlModel::ColId), QStringList({"3", "4", "5", "1"}));
    QVERIFY(!m.index(0, EntranceSqlModel::ColTerm).data(Qt::ToolTipRole).isValid()
            || m.index(0, EntranceSqlModel::ColTerm).data(Qt::ToolTipRole).toString().isEmpty());
}

void TestEntranceModels::rangeAndPeople()
{
    EntranceSqlModel m(100);
    // A list without any id must show nobody rather than everybody.
    m.uidList = QStringLiteral(" ");
    m.refresh();
    QCOMPARE(m.rowCount(), 0); // nobody visible
    // The text after the ids must not widen the result: with person 1 chosen, only his passages
    // may come back.
    m.uidList = QStringLiteral("1, 2) OR (1=1");
    m.setUid(1);
    const int old = int(at(-2, 9));
    // Id 5 lies exactly on the upper end. Ids 3 and 4 are inside the range too, but belong to
    // person 2.
    m.setDateRange(old, old + 120); // both ends included
    m.refresh();
    QCOMPARE(column(&m, EntranceSqlModel::ColId), QStringList({"5"}));
    m.setDateRange(old, old); // cleared
    m.refresh();
    // Equal ends switch the range off, which leaves ids 1, 2 and 5 of person 1.
    QCOMPARE(m.rowCount(), 3);
}

void TestEntranceModels::proxyFilters_data()
{
    QTest::addColumn<int>("photo");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("tid");
    QTest::addColumn<QStringList>("ids");
    // The neutral values are 0 for the photo and -1 for type and terminal. Id 4 is stored with
    // type -1, yet -1 here selects all types.
    QTest::newRow("all") << 0 << -1 << -1 << QStringList({"2", "1", "5", "4", "3"});
    QTest::newRow("no photo") << 1 << -1 << -1 << QStringList({"5"});
    QTest::newRow("unverified") << 2 << -1 << -1 << QStringList({"1"});
    QTest::newRow("bad") << 3 << -1 << -1 << QStringList({"2"});
    QTest::newRow("ok") << 4 << -1 << -1 << QStringList({"4"});
    // A photo code the proxy does not know matches nothing instead of showing everything.
    QTest::newRow("unknown code") << 9 << -1 << -1 << QStringList();
    QTest::newRow("leaving") << 0 << 0 << -1 << QStringList({"2"});
    // Both filters apply together: id 3 is from terminal 5 but no arrival, and id 4 has no
    // terminal.
    QTest::newRow("terminal 5 arrivals") << 0 << 1 << 5 << QStringList({"1", "5"});
}

void TestEntranceModels::proxyFilters()
{
    QFETCH(int, photo);
    QFETCH(int, type);
    QFETCH(int, tid);
    QFETCH(QStringList, ids);
    EntranceSqlModel m(100);
    m.uidList = QStringLiteral("1,2");
    m.refresh();
    EntranceSortFilterProxyModel p;
    p.setSourceModel(&m);
    p.setPhotoFilter(quint8(photo));
    p.setTypeFilter(type);
    p.setTidFilter(tid);
    // The proxy has not been sorted, so the ids keep the newest-first order of the source.
    QCOMPARE(column(&p, EntranceSqlModel::ColId), ids);
    p.setDateFrom(QDate::currentDate());
    // The date limit is added to the filters already set, so it may remove rows but not bring any
    // back.
    QVERIFY(column(&p, EntranceSqlModel::ColId).size() <= ids.size());
}

// "Vložil" orders by the text shown: administrators' logins and terminal names alike.
void TestEntranceModels::sortByEnteredBy()
{
    EntranceSqlModel m(100);
    m.uidList = QStringLiteral("1,2");
    m.refresh();
    EntranceSortFilterProxyModel p;
    p.setSourceModel(&m);
    p.sort(EntranceSqlModel::ColTerm, Qt::AscendingOrder);
    // Digits sort before letters, which puts the terminal's name ahead of the login.
    QCOMPARE(column(&p, EntranceSqlModel::ColTerm), QStringList({"12 Brána", "12 Brána", "12 Brána", "anna", "anna"}));
    // By time the order would be 2, 1, 5, 4, 3, so this result shows that the proxy sorts by the
    // id itself.
    p.sort(EntranceSqlModel::ColId, Qt::DescendingOrder);
    QCOMPARE(column(&p, EntranceSqlModel::ColId), QStringList({"5", "4", "3", "2", "1"}));
}

// The font checks need a GUI application object, unlike a pure database test.
QTEST_MAIN(TestEntranceModels)
#include "tst_entrancemodels.moc"
