#include "pamexportinterface.h"
#include "pampluginsmodel.h"
#include "pamsettingsrepository.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

using TestDb::exec;
using TestDb::scalar;

class TestPamSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saveLoadRemove();
    void failedPeopleWritesChangeNothing();
    void pluginsByType();
    void brokenLibrarySkipped();
};

void TestPamSettings::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("pamsettings"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    exec(db, "INSERT INTO people (uid, pid, name, surname, status) VALUES (1, 1, 'A', 'A', 1), (2, 2, 'B', 'B', 1)");
}

void TestPamSettings::saveLoadRemove()
{
    QSqlDatabase db = QSqlDatabase::database();
    PamSettingsRepository repo;
    PamSettings s;
    s.active = true;
    s.type = QStringLiteral("Lumera");
    s.name = QStringLiteral("Mzdy – zamestnanci");
    s.data = {{"exportPath", "/tmp"}, {"items", QVariantList{"230", QVariant()}}, {"allPeople", false}};
    s.uids = {2, 0, 1};
    const uint id = repo.save(s);
    QVERIFY(id > 0);
    QCOMPARE(s.id, 0u);
    PamSettings back = repo.load(id);
    QCOMPARE(back.id, id);
    QCOMPARE(back.name, s.name);
    QCOMPARE(back.data.value("exportPath").toString(), QStringLiteral("/tmp"));
    QCOMPARE(back.data.value("items").toList().value(0).toString(), QStringLiteral("230"));
    QVector<uint> uids = back.uids;
    std::sort(uids.begin(), uids.end());
    QCOMPARE(uids, (QVector<uint>{1, 2}));
    QCOMPARE(repo.loadActive().size(), 1);

    // An update with no people empties the assignment; only zeros fail.
    back.uids.clear();
    back.active = false;
    QCOMPARE(repo.save(back), id);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM people_pam WHERE id = ?", {id}), qint64(0));
    QVERIFY(repo.loadActive().isEmpty());
    back.uids = {0};
    QCOMPARE(repo.save(back), 0u);

    // An empty data column loads as an empty hash; "{}" too.
    exec(db, "UPDATE pamsettings SET data = '' WHERE id = ?", {id});
    QVERIFY(repo.load(id).data.isEmpty());
    QCOMPARE(repo.load(id).id, id);
    QVERIFY(repo.remove(id));
    QVERIFY(!repo.remove(id));
    QCOMPARE(repo.load(id).id, 0u);
}

// People writes refused by the database (test triggers): the record and its people stay as
// they were, a new record is not left behind, a removal keeps both.
void TestPamSettings::failedPeopleWritesChangeNothing()
{
    QSqlDatabase db = QSqlDatabase::database();
    PamSettingsRepository repo;
    PamSettings s;
    s.type = QStringLiteral("Testpam");
    s.name = QStringLiteral("Pôvodný");
    s.uids = {1};
    const uint id = repo.save(s);
    QVERIFY(id > 0);
    QVERIFY(exec(db, "CREATE TRIGGER pp_no_insert BEFORE INSERT ON people_pam FOR EACH ROW BEGIN "
                     "IF NEW.uid = 2 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF; END"));
    QVERIFY(exec(db, "CREATE TRIGGER pp_no_delete BEFORE DELETE ON people_pam FOR EACH ROW BEGIN "
                     "IF OLD.uid = 1 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF; END"));
    const qint64 rows = scalar(db, "SELECT COUNT(*) FROM pamsettings");

    PamSettings edited = repo.load(id);
    edited.name = QStringLiteral("Zmenený");
    edited.uids = {2};
    QCOMPARE(repo.save(edited), 0u); // the old people cannot go
    exec(db, "DROP TRIGGER pp_no_delete");
    QCOMPARE(repo.save(edited), 0u); // the new person cannot come
    PamSettings back = repo.load(id);
    QCOMPARE(back.name, QStringLiteral("Pôvodný"));
    QCOMPARE(back.uids, (QVector<uint>{1}));

    PamSettings fresh;
    fresh.type = QStringLiteral("Testpam");
    fresh.uids = {2};
    QCOMPARE(repo.save(fresh), 0u);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM pamsettings"), rows);

    QVERIFY(exec(db, "CREATE TRIGGER pp_no_delete BEFORE DELETE ON people_pam FOR EACH ROW BEGIN "
                     "IF OLD.uid = 1 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF; END"));
    QVERIFY(!repo.remove(id));
    QCOMPARE(repo.load(id).uids, (QVector<uint>{1}));
    exec(db, "DROP TRIGGER pp_no_delete");
    exec(db, "DROP TRIGGER pp_no_insert");
    QVERIFY(repo.remove(id));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM people_pam WHERE id = ?", {id}), qint64(0));
}

void TestPamSettings::pluginsByType()
{
    PamPluginsModel model(QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/pam")));
    QCOMPARE(model.rowCount(), 0);
    model.reload();
    model.reload();
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0).data().toString(), QStringLiteral("Testpam (ver. 1.2.3.4)"));
    QVERIFY(!model.index(0, 1).isValid());
    QVERIFY(model.pluginByType(QStringLiteral("TESTPAM")).isUsable());
    QVERIFY(!model.pluginByType(QStringLiteral("Lumera")).isUsable());
    QCOMPARE(model.pluginsMap().keys(), QStringList{QStringLiteral("Testpam")});
}

// A file that only looks like a library is reported and passed over; the real plug-in still loads.
void TestPamSettings::brokenLibrarySkipped()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir pam(QCoreApplication::applicationDirPath() + QStringLiteral("/pam"));
    const QStringList libs = pam.entryList({PamPluginsModel::libraryPattern()}, QDir::Files);
    QCOMPARE(libs.size(), 1);
    QVERIFY(QFile::link(pam.absoluteFilePath(libs.first()), dir.filePath(QStringLiteral("b") + libs.first())));
    QFile junk(dir.filePath(QStringLiteral("a-junk") + PamPluginsModel::libraryPattern().mid(1)));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a library");
    junk.close();

    PamPluginsModel model{QDir(dir.path())};
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^PamPluginsModel: Plugin \".*a-junk.*\" NOT loaded! \tERROR:")));
    model.reload();
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(model.pluginByType(QStringLiteral("testpam")).isUsable());
}

QTEST_GUILESS_MAIN(TestPamSettings)
#include "tst_pamsettings.moc"
