/*
 * Loads the built plug-in library as a host would and checks its metadata, its interfaces and who
 * owns the objects it hands out. The path comes from an environment variable, QPluginLoader
 * creates the root object, and the interfaces are then asked for by cast. The time text functions
 * are tested separately, from a table and without the plug-in.
 */
#include "engine/kalvet.h"
#include "funds/attenmonthcalculator.h"
#include "funds/fundsrepository.h"
#include "engine/timetexts.h"
#include "plugin/ikalvetplugin.h"
#include "preview/kalvetrepositoryip.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QtTest>

class TestKalvetPlugin : public QObject
{
    Q_OBJECT
private slots:
    void loadsAndAnswersInterface();
    void timeTexts_data();
    void timeTexts();

private:
    // Returns the first matching library, or an empty string if there is none, which the caller
    // reports as not built.
    QString pluginPath() const
    {
        const QDir dir(qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Kalvet"));
        const QStringList files = dir.entryList({QStringLiteral("*Kalvet*.so")}, QDir::Files);
        return files.isEmpty() ? QString() : dir.filePath(files.first());
    }
};

void TestKalvetPlugin::loadsAndAnswersInterface()
{
    const QString path = pluginPath();
    QVERIFY2(!path.isEmpty(), "plug-in library not built");
    QPluginLoader loader(path);
    QObject *instance = loader.instance();
    // A library that does not load gives null here, and the loader's own message tells why.
    QVERIFY2(instance, qPrintable(loader.errorString()));
    QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(),
             QStringLiteral("com.zelvano.Tarvo.KalvetPluginInterface"));
    QCOMPARE(loader.metaData().value(QStringLiteral("className")).toString(), QStringLiteral("KalvetPlugin"));
    const QJsonValue keys = loader.metaData().value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys"));
    // isArray() is needed besides isEmpty(), because toArray() on a missing key also yields an
    // empty array.
    QVERIFY(keys.isArray() && keys.toArray().isEmpty());

    auto *plugin = qobject_cast<IKalvetPlugin *>(instance);
    QVERIFY(plugin);
    auto *verInfo = qobject_cast<VerInfoInterface *>(instance);
    QVERIFY(verInfo);
    QCOMPARE(plugin->version(), QStringLiteral("3.6.2.0"));

    const QMap<QString, QString> info = verInfo->getVerInfo();
    // QMap sorts its keys with capitals before small letters, which puts ostrelType last.
    QCOMPARE(info.keys(), (QStringList{"BUILD", "TARVODB", "VER", "ostrelType"}));
    QCOMPARE(info.value("VER"), QStringLiteral("3.6.2.0"));
    QCOMPARE(info.value("TARVODB"), QStringLiteral("22.03.21"));
    QCOMPARE(info.value("ostrelType"), QStringLiteral("PLG.Kalvet"));
    // The build value changes, so just its form of ten digits is checked.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{10}$")).match(info.value("BUILD")).hasMatch());

    plugin->debugLevel = 0;
    // The shared calculator is one object for every call here and is a child of the plug-in, so
    // the caller must not delete it.
    Kalvet *shared = plugin->sharedCalculator();
    QVERIFY(shared);
    QCOMPARE(plugin->sharedCalculator(), shared);
    QCOMPARE(shared->parent(), instance);
    QVERIFY(shared->ownRepository());
    QVERIFY(shared->repository());
    // The engine's own repository answers its interface by name, as the hosts ask for it.
    QCOMPARE(qobject_cast<ICalcRepository *>(shared->ownRepository()), shared->repository());
    QVERIFY(shared->ownRepository()->qt_metacast("ICalcRepository"));
    QVERIFY(shared->ownRepository()->inherits("KalvetRepository"));

    // New calculators have no parent and a repository each; they belong to the caller, hence the
    // deletes below.
    Kalvet *a = plugin->newCalculator();
    Kalvet *b = plugin->newCalculator();
    QVERIFY(a && b && a != b);
    QVERIFY(!a->parent() && !b->parent());
    QVERIFY(a->ownRepository() && a->ownRepository() != b->ownRepository());
    delete a;
    delete b;

    QObject owner;
    QVERIFY(plugin->newFundsRepository(false, &owner));
    QVERIFY(plugin->newAttenMonthCalculator(&owner));

    MockDB store;
    // Set before the repository is made, as the new object takes its level from the plug-in.
    plugin->debugLevel = 3;
    KalvetRepositoryIP *repo = plugin->newRepositoryIP(&store);
    QCOMPARE(repo->debugLevel, quint8(3));
    QCOMPARE(repo->store(), &store);
    delete repo;
    plugin->debugLevel = 0;
}

// Kind 1 gives hours without a sign, 2 hours and minutes, and the other kinds tested add seconds.
// Parts are cut, not rounded: -90 seconds read "-00:01".
void TestKalvetPlugin::timeTexts_data()
{
    QTest::addColumn<int>("secs");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QString>("text");
    QTest::newRow("hm") << 5400 << 2 << false << "01:30";
    QTest::newRow("negative") << -600 << 2 << false << "-00:10";
    QTest::newRow("hundred hours") << 360000 << 2 << false << "100:00";
    QTest::newRow("wrapped day") << 90000 << 2 << true << "01:00";
    QTest::newRow("seconds") << 3725 << 3 << false << "01:02:05";
    QTest::newRow("hours") << 7300 << 1 << false << "02";
    QTest::newRow("hours without sign") << -5400 << 1 << false << "01";
    QTest::newRow("negative seconds") << -90 << 2 << false << "-00:01";
    QTest::newRow("no wrap") << 90061 << 3 << false << "25:01:01";
    QTest::newRow("wrapped seconds") << 90061 << 3 << true << "01:01:01";
    // Wrapping begins above a full day: 86400 stays "24:00", while 90000 loses 86400 and reads
    // "01:00".
    QTest::newRow("a day does not wrap") << 86400 << 2 << true << "24:00";
    QTest::newRow("negative never wraps") << -90061 << 3 << true << "-25:01:01";
    QTest::newRow("other kind has seconds") << 3725 << 4 << false << "01:02:05";
    QTest::newRow("kind 0 has seconds") << -3725 << 0 << false << "-01:02:05";
    // The smallest qint32 has no positive counterpart in 32 bits, so its sign cannot simply be
    // dropped; 2147483648 seconds are 596523 hours, 14 minutes and 8 seconds.
    QTest::newRow("smallest") << std::numeric_limits<qint32>::min() << 3 << true << "-596523:14:08";
}

void TestKalvetPlugin::timeTexts()
{
    QFETCH(int, secs);
    QFETCH(int, kind);
    QFETCH(bool, wrap);
    QFETCH(QString, text);
    QCOMPARE(KalvetTime::secsToTimeString(secs, kind, wrap), text);
    // The short form must agree with kind 2 without wrapping, so those rows check both functions.
    if (kind == 2 && !wrap)
        QCOMPARE(KalvetTime::secsToHmString(secs), text);
}

QTEST_MAIN(TestKalvetPlugin)
#include "tst_kalvet_plugin.moc"
