// Ulvar: the fixture month through the plug-in runner against four golden files read back by
// python3's csv module, the records on small staging tables, and the options widget.
#include "schemasetup.h"
#include "stagedtest.h"
#include "testdatabase.h"
#include "ulvar.h"
#include "ulvaroptwidget.h"
#include "verinfointerface.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QSqlQuery>

using namespace StagedTest;

namespace {

// Ulvar whose files can be kept from taking their place: a name with "#n" in `failing` fails its
// n-th commit (the put-back of an old file is a second one).
class UlvarFiles : public Ulvar
{
public:
    QStringList failing;

protected:
    // Stands in for the step that moves a finished file to its final name. On a refusal the base
    // method is not called, and a QSaveFile destroyed without a commit discards its temporary
    // file, so the target stays as it was.
    bool commitFile(QSaveFile &file) override
    {
        const QString name = QFileInfo(file.fileName()).fileName();
        // Recorded before the count is taken, so a file's first commit is number 1 and not 0.
        m_commits << name;
        if (failing.contains(QStringLiteral("%1#%2").arg(name).arg(m_commits.count(name))))
            return false;
        return Ulvar::commitFile(file);
    }

private:
    // Grows for the life of the object, so the "#n" numbers are right for a single run. Each test
    // row therefore builds a new UlvarFiles.
    QStringList m_commits;
};

} // namespace

// The slots share one database, and their order matters: optionsWidget() deletes and creates
// categories without restoring them, so it comes last, after the golden files that depend on the
// categories.
class TstUlvar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void identity();
    void goldenFiles();
    void timeEvents_data();
    void timeEvents();
    void filesPutBack_data();
    void filesPutBack();
    void optionsWidget();

private:
    QSqlDatabase m_db;
    PamFixture::Month m_month;
    QTemporaryDir m_dir;
};

void TstUlvar::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("ulvar"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    QVERIFY2(PamFixture::load(db, &m_month, &err), qPrintable(err));
    // Categories decide the bonus items: Šťastný a civil servant, Ďurčová under the labour code.
    QSqlQuery q(m_db);
    // The ids 11 and 12 are set explicitly because optionsWidget() later excludes them by number.
    // The names matter there too: as they already exist, the widget's own attempts to add them
    // fail.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO departs (did, name) VALUES (11, 'ŠS'), (12, 'ZP')")));
    QVERIFY(q.exec(QStringLiteral("UPDATE people SET did=11 WHERE uid=1")));
    QVERIFY(q.exec(QStringLiteral("UPDATE people SET did=12 WHERE uid=2")));
}

void TstUlvar::identity()
{
    QPluginLoader loader(pluginPath(QStringLiteral("Ulvar")));
    QObject *root = loader.instance();
    QVERIFY2(root, qPrintable(loader.errorString()));
    QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(), QStringLiteral("com.zelvano.tarvo.PamExportInterface.Ulvar"));
    auto *pam = qobject_cast<PamExportInterface *>(root);
    auto *ver = qobject_cast<VerInfoInterface *>(root);
    QVERIFY(pam && ver);
    QCOMPARE(pam->getType(), QStringLiteral("Ulvar"));
    QCOMPARE(pam->getVersion(), QStringLiteral("1.0.1.0"));
    QCOMPARE(ver->getVerInfo().value(QStringLiteral("ostrelType")), QStringLiteral("PLG.PAM.ULVAR"));
    const QVariantHash o = pam->getOptionsData();
    const QStringList names = o.value(QStringLiteral("items")).toStringList();
    const QStringList defaults = o.value(QStringLiteral("itemsDefaults")).toStringList();
    // Names and default codes are two lists matched by position, so they must have equal length.
    // Position 12 is checked in both to catch a shift between them.
    QCOMPARE(names.size(), 20);
    QCOMPARE(defaults.size(), 20);
    QCOMPARE(names.at(12), QStringLiteral("Zvýh. práca noc (ZP)"));
    QCOMPARE(defaults.at(12), QStringLiteral("1Z65"));
    // The excluded types are given as a comma-separated text, and the same two must be absent from
    // the default codes.
    QCOMPARE(o.value(QStringLiteral("excludeInters")).toString(), QStringLiteral("1,2"));
    const QVariantHash inters = o.value(QStringLiteral("intersDefaults")).toHash();
    QCOMPARE(inters.size(), 13);
    QVERIFY(!inters.contains(QStringLiteral("1")) && !inters.contains(QStringLiteral("2")));
    for (const char *empty : {"5", "9", "12", "14", "15"})
        QVERIFY(inters.contains(QLatin1String(empty)) && inters.value(QLatin1String(empty)).toString().isEmpty());
    QCOMPARE(inters.value(QStringLiteral("3")).toString(), QStringLiteral("0100"));
}

// One export writes four files, each compared with its golden file and then parsed by the CSV
// reader. The checks on the answer come first because they concern the run as a whole.
void TstUlvar::goldenFiles()
{
    const QString folder = m_dir.filePath(QStringLiteral("golden"));
    QVERIFY(QDir().mkpath(folder));
    QVariantHash in = PamFixture::exportInput(m_month, folder, QStringLiteral("1,2,3,4,5"));
    QVariantList items;
    // The codes I0 to I19 carry their own position, so an amount booked under the wrong item shows
    // up in the golden comparison.
    for (int i = 0; i < 20; ++i)
        items << QStringLiteral("I%1").arg(i);
    in.insert(QStringLiteral("items"), items);
    const Answer a = run(QStringLiteral("Ulvar"), in, m_db.databaseName(), m_dir.path());
    QCOMPARE(a.output.value(QStringLiteral("fileName")).toString(),
             QStringLiteral("IMP_202403_IT2001.CSV, IMP_202403_IT2010.CSV, IMP_202403_IT2011.CSV a IMP_202403_IT2003.CSV"));
    QCOMPARE(a.output.value(QStringLiteral("peopleCount")).toInt(), 3);
    QCOMPARE(a.output.value(QStringLiteral("doneString")).toString(),
             QStringLiteral("\nZamestnanec s ID: 104 bol vyradený z dôvodu neuzavretých dní."));
    // Sums the records over the four files, since the run returns one total for them together.
    int lines = 0;
    // The list pairs each infotype with its number of fields. The reader joins fields with "|", so
    // a record of 5 fields must show 4 bars.
    for (const auto &[infotype, fields] : Ulvar::infotypes()) {
        const QString name = QStringLiteral("IMP_202403_%1.CSV").arg(infotype);
        const QString path = QDir(folder).filePath(name);
        QVERIFY2(sameAsGolden(path, name), qPrintable(name + a.errors.right(3000)));
        const QStringList rows = csvRead(path, QStringLiteral(";")).split(QLatin1Char('\n'));
        // The reader's first line is "OK " and the record count. mid(3) steps over the prefix, and
        // the records follow from the second line on.
        QVERIFY2(rows.first().startsWith(QStringLiteral("OK ")), qPrintable(rows.first()));
        lines += rows.first().mid(3).toInt();
        for (const QString &r : rows.mid(1))
            QVERIFY2(r.count(QLatin1Char('|')) == fields - 1, qPrintable(r));
    }
    QCOMPARE(lines, a.result);
}

// Row one: the fixed entry 25200 s is 07:00, the automatic break comes 14400 s later at 11:00 and
// lasts 1800 s, and the end is 07:00 + 7:30 work + 0:30 lunch = 15:00. Row two fixes the break at
// 43200 s, 12:00. The fund 29999 s is 8 h 19 min 59 s and gives "0819", the seconds being cut.
void TstUlvar::timeEvents_data()
{
    // One day (Monday 4 March 2024) of uid 1 with a fund, its work record from `start` for
    // `work` seconds, a lunch and the shift's break; the time events "time|event|compare" and
    // the shift-plan line's planned time.
    QTest::addColumn<int>("fund");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("work");
    QTest::addColumn<int>("breakBegin");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("planned");
    QTest::newRow("automatic break after the fixed entry")
        << 29999 << "07:00" << 27000 << 0
        << QStringList{"070000|P10|=", "110000|P15|=", "113000|P25|=", "150000|P20|="} << "0819";
    QTest::newRow("break at a fixed time")
        << 28800 << "07:00" << 27000 << 43200
        << QStringList{"070000|P10|=", "120000|P15|=", "123000|P25|=", "150000|P20|="} << "0800";
    // The break is still counted from the fixed entry, 07:00 + 4 h = 11:00, although the work
    // starts at 22:00. The end is 22:00 + 8:00 + 0:30 = 06:30 on the next day, which the "<" marks
    // in place of "=".
    QTest::newRow("night work into the next day")
        << 0 << "22:00" << 28800 << 0
        << QStringList{"110000|P15|=", "113000|P25|=", "220000|P10|=", "063000|P20|<"} << "0000";
}

// Calls the two export methods directly on hand-filled staging tables, without the runner or the
// main database. That allows a single day whose numbers can be worked out by hand.
void TstUlvar::timeEvents()
{
    QFETCH(int, fund);
    QFETCH(QString, start);
    QFETCH(int, work);
    QFETCH(int, breakBegin);
    QFETCH(QStringList, events);
    QFETCH(QString, planned);
    Ulvar u;
    // The staging connection must be open before the tables are created, and the query q below
    // works on the same connection.
    QVERIFY(u.openStaging());
    u.createSQLiteTables(QSqlQuery(u.ldb), false);
    // Period and number are set by hand because the methods below are called on their own, not as
    // part of a whole export.
    u.exportDate = QDate(2024, 3, 1);
    u.exportMonth = 3;
    u.exportYear = QStringLiteral("2024");
    u.exportNumber = QStringLiteral("42");
    const qint64 at = QDateTime(QDate(2024, 3, 4), QTime::fromString(start, QStringLiteral("hh:mm"))).toSecsSinceEpoch();
    QSqlQuery q(u.ldb);
    // The group 5 links this person to the shift definitions inserted further down; latten names
    // shift 1 of that group.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO lpeople (uid, gid) VALUES (1, 5)")));
    QVERIFY(q.exec(QStringLiteral("INSERT INTO latten (uid, dom, fond, work, shift, lunch) VALUES (1, 4, %1, %2, 1, 1800)")
                       .arg(fund).arg(work)));
    QVERIFY(q.exec(QStringLiteral("INSERT INTO latten_data (uid, dom, month, iid, duration, timestamp) VALUES (1, 4, 3, 1, %1, %2)")
                       .arg(work).arg(at)));
    // A group with one definition per weekday: Monday's is the one that counts.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO lshifts (gid, shift, gtype, dow, fixed_entry, break_len, break_begin, "
                                  "break_auto) VALUES (5, 1, 1, 1, 25200, 1800, %1, 14400), (5, 1, 1, 2, 0, 600, 0, 0)")
                       .arg(breakBegin)));
    // Taking Tuesday's definition by mistake would show at once: it has a break of 600 s and no
    // fixed entry or automatic break, so the 30-minute breaks at 11:00 and 12:00 could not come
    // out.
    u.exportTimeEvents({}, 1);
    u.exportShiftSchedule({}, 1);
    QStringList got;
    // Staged records are told apart by item7, which holds the infotype. Ordering by id gives the
    // order of insertion, so the sequence of the events is tested along with their values.
    QVERIFY(q.exec(QStringLiteral("SELECT item2, item3, item5 FROM export WHERE item7='IT2011' ORDER BY id")));
    while (q.next())
        got << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()}.join(QLatin1Char('|'));
    QCOMPARE(got, events);
    QVERIFY(q.exec(QStringLiteral("SELECT item1, item2 FROM export WHERE item7='IT2003'")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("20240304"));
    QCOMPARE(q.value(1).toString(), planned);
}

void TstUlvar::filesPutBack_data()
{
    // The second file (IT2010) cannot take its place after the first (IT2001) has: the first is
    // put back as it was, or, when that fails too, named in the error and in the log.
    QTest::addColumn<bool>("oldFirst");   // an old IT2001 file before the run
    QTest::addColumn<bool>("putBackFails");
    QTest::addColumn<QByteArray>("first"); // IT2001 after the run
    // Without an old file, undoing means removing the new one again, and "<missing>" is what the
    // read then gives. In the row after it the undo is refused, so the new record stays in place
    // of the old content.
    QTest::newRow("old file put back") << true << false << QByteArray("old IT2001\r\n");
    QTest::newRow("new file without an old one removed") << false << false << QByteArray("<missing>");
    QTest::newRow("old file not put back") << true << true << QByteArray("42;20240304;;;\r\n");
}

// Each row fails the second of the four files on purpose and checks that the export behaves as one
// unit: either the files are replaced together, or the first is returned to its earlier state.
void TstUlvar::filesPutBack()
{
    QFETCH(bool, oldFirst);
    QFETCH(bool, putBackFails);
    QFETCH(QByteArray, first);
    const QString folder = m_dir.filePath(QStringLiteral("putback-%1").arg(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    const QString firstPath = QDir(folder).filePath(QStringLiteral("IMP_202403_IT2001.CSV"));
    const QString secondPath = QDir(folder).filePath(QStringLiteral("IMP_202403_IT2010.CSV"));
    if (oldFirst)
        QVERIFY(writeFile(firstPath, "old IT2001\r\n"));
    QVERIFY(writeFile(secondPath, "old IT2010\r\n"));

    UlvarFiles u;
    u.failing << QStringLiteral("IMP_202403_IT2010.CSV#1");
    // The second commit of IT2001 is its put-back, so "#2" lets the new file take its place first
    // and then blocks the restoring of the old one.
    if (putBackFails)
        u.failing << QStringLiteral("IMP_202403_IT2001.CSV#2");
    QVERIFY(u.openStaging());
    u.createSQLiteTables(QSqlQuery(u.ldb), false);
    u.exportDate = QDate(2024, 3, 1);
    u.exportMonth = 3;
    u.exportYear = QStringLiteral("2024");
    u.selectedUids = {1};
    // One record per infotype, so each of the four files has something to write. The first five
    // fields become the line "42;20240304;;;", and the last one decides which file the record goes
    // to.
    for (const char *infotype : {"IT2001", "IT2010", "IT2011", "IT2003"})
        QVERIFY(u.insertFields({QStringLiteral("42"), QStringLiteral("20240304"), {}, {}, {}, {}, {}, QLatin1String(infotype)}, 0));

    // The expected messages have to be announced before the call that logs them. Qt Test also
    // fails the slot if an announced message does not arrive, so the logging itself is tested
    // here.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Vystupny subor sa nepodarilo otvorit! .*IT2010")));
    if (putBackFails)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Povodny subor sa nepodarilo obnovit! .*IT2001")));
    QVariantHash out;
    QCOMPARE(u.createCSVfile({{QStringLiteral("exportPath"), folder}}, out), -1);
    QString error = QStringLiteral("Výstupný súbor sa nepodarilo otvoriť pre zápis! \nUistite sa, či nie je otvorený v inom programe.");
    if (putBackFails)
        error += QStringLiteral("\nPôvodný obsah týchto súborov sa nepodarilo obnoviť: IMP_202403_IT2001.CSV");
    QCOMPARE(out.value(QStringLiteral("errorString")).toString(), error);
    // The four names are given on a failure too; no file is counted.
    QCOMPARE(out.value(QStringLiteral("fileName")).toString(),
             QStringLiteral("IMP_202403_IT2001.CSV, IMP_202403_IT2010.CSV, IMP_202403_IT2011.CSV a IMP_202403_IT2003.CSV"));
    QVERIFY(!out.contains(QStringLiteral("peopleCount")));
    QCOMPARE(readAll(firstPath), first);
    QCOMPARE(readAll(secondPath), QByteArray("old IT2010\r\n"));
    // The two files after it were never put in place.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), oldFirst || putBackFails ? 2 : 1);
}

void TstUlvar::optionsWidget()
{
    QSqlQuery q(m_db);
    // These categories must not exist beforehand, or their inserts would fail like those of "ŠS"
    // and "ZP" and the list of new names at the end would come out short.
    QVERIFY(q.exec(QStringLiteral("DELETE FROM departs WHERE name IN ('VS', 'sudca', 'Dohody, zmluvy')")));
    UlvarOptWidget w;
    auto *label = w.findChild<QLabel *>(QStringLiteral("labelDepartsCreate"));
    auto *button = w.findChild<QPushButton *>(QStringLiteral("butDepartsCreate"));
    QVERIFY(label && button);
    w.setOptions({});
    w.show();
    QVERIFY(!button->isHidden() && !label->isHidden());
    // Without full rights nothing is created.
    QVERIFY(!button->isEnabled());
    // A click on a disabled button does nothing, so the slot is called by name to show that it
    // checks the right itself and does not rely on the button's state.
    QMetaObject::invokeMethod(&w, "on_butDepartsCreate_clicked");
    QVERIFY(!w.getOptions().value("wasDepartsCreate").toBool());

    QStringList shown;
    w.mayWriteShared = true;
    // Replaces the message box with a recorder. A real modal box would wait for a user and block
    // the test; here the title and the text land in `shown`, in that order.
    w.showInformation = [&shown](QWidget *, const QString &title, const QString &text) { shown << title << text; };
    // The right was granted while the widget was already visible. Hiding and showing it again
    // gives it a new show event, after which the button is expected to be enabled.
    w.hide();
    w.show();
    QVERIFY(button->isEnabled());
    button->click();
    QVERIFY(w.getOptions().value("wasDepartsCreate").toBool());
    QVERIFY(button->isHidden() && label->isHidden());
    QCOMPARE(shown.value(0), QStringLiteral("Vytvorenie Zaradení"));
    QVERIFY(shown.value(1).startsWith(QStringLiteral("Pripravené sú zaradenia:  \nŠS  | VS  | ZP  | poslanec/minister/úst. činiteľ  | ")));
    // "ŠS" and "ZP" were there before: their inserts fail, the other five are new and trimmed.
    QVERIFY(q.exec(QStringLiteral("SELECT name FROM departs WHERE did NOT IN (1, 11, 12) ORDER BY did")));
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    QCOMPARE(names, (QStringList{"VS", "poslanec/minister/úst. činiteľ", "sudca", "verejný ochr. práv a člen rady", "Dohody, zmluvy"}));

    // A stored map with the flag keeps both hidden; one without shows them.
    UlvarOptWidget again;
    // The flag is the one thing that survives between sessions, so a fresh widget must hide the
    // controls from the map alone. The second call on the same object shows that setOptions() also
    // turns the state back.
    again.setOptions({{"wasDepartsCreate", true}});
    QVERIFY(again.findChild<QPushButton *>(QStringLiteral("butDepartsCreate"))->isHidden());
    again.setOptions({});
    QVERIFY(!again.findChild<QPushButton *>(QStringLiteral("butDepartsCreate"))->isHidden());
}

QTEST_MAIN(TstUlvar)
#include "tst_ulvar.moc"
