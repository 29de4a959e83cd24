/*
 * Checks the table of required component versions, the parsing and comparison of version texts,
 * and the listing of installed plug-ins. The table is shared state of the process that several
 * tests change, so it is filled again before each test. The listing test needs two built files,
 * named by environment variables, and copies them into a temporary folder. The test of the printed
 * table starts this same executable as a child to read its standard output.
 */
#include "componentversions.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestComponentVersions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() before each test function and each data row, so a version changed by
    // updates() or listing() does not reach the next test.
    void init() { initRequiredVersions(); }
    void table();
    void updates();
    void numbers_data();
    void numbers();
    void normalize_data();
    void normalize();
    void numericComparison_data();
    void numericComparison();
    void listing();
    void printsTable();
};

void TestComponentVersions::table()
{
    // A component added or removed changes this count, the one in updates() and the row count in
    // printsTable().
    QCOMPARE(requiredVersions().size(), 31);
    QCOMPARE(requiredVersion("Kalvet"), QStringLiteral("2.18.0"));
    QCOMPARE(requiredVersion("PAM.ULVAR"), QStringLiteral("1.0.1"));
    // An unknown component gives an empty text, not an error.
    QCOMPARE(requiredVersion("nothing"), QString());
    // Ordinal key order: capitals before lower case.
    QCOMPARE(requiredVersions().firstKey(), QStringLiteral("Backup"));
    QCOMPARE(requiredVersions().lastKey(), QStringLiteral("updater"));

    // Short codes are turned into the table's keys; a name that is already a key comes back as it
    // is.
    QCOMPARE(componentCodeName("BK"), QStringLiteral("Backup"));
    QCOMPARE(componentCodeName("Panelo"), QStringLiteral("PaneloPlugin"));
    QCOMPARE(componentCodeName("PAM.VOZOR"), QStringLiteral("PAM.VOZOR"));
    QCOMPARE(componentCodeName("Kalvet"), QStringLiteral("Kalvet"));
}

void TestComponentVersions::updates()
{
    QVERIFY(updateRequiredVersion("Virto", "5.2.0"));
    QCOMPARE(requiredVersion("Virto"), QStringLiteral("5.2.0"));
    // The "PLG." prefix is dropped and the rest translated as a code: "PLG.WB" sets the entry
    // "WEB", while "PLG.PAM.KETLO" keeps its inner "PAM.".
    QVERIFY(updateRequiredVersion("PLG.WB", "2.18.0"));
    QCOMPARE(requiredVersion("WEB"), QStringLiteral("2.18.0"));
    QVERIFY(updateRequiredVersion("PLG.PAM.KETLO", "1.1.0"));
    QCOMPARE(requiredVersion("PAM.KETLO"), QStringLiteral("1.1.0"));
    // An unknown name is refused rather than added, with or without the prefix, so the table still
    // has 31 entries at the end.
    QVERIFY(!updateRequiredVersion("PLG.Unknown", "1.0"));
    QVERIFY(!updateRequiredVersion("Unknown", "1.0"));
    QVERIFY(!setRequiredVersion("Tarvo", "2.0"));
    QCOMPARE(requiredVersions().size(), 31);
}

void TestComponentVersions::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("number");
    QTest::newRow("four parts") << "1.2.3.4" << quint32(16909060);
    QTest::newRow("two parts") << "1.2" << quint32(0x01020000);
    QTest::newRow("empty part dropped") << "1..2" << quint32(0x01020000);
    QTest::newRow("padded") << "1.2.0.0" << quint32(0x01020000);
    QTest::newRow("fifth ignored") << "1.2.3.4.5" << quint32(16909060);
    QTest::newRow("not a number") << "1.x.3" << quint32(0x01000300);
    QTest::newRow("empty") << "" << quint32(0);
}

void TestComponentVersions::numbers()
{
    QFETCH(QString, text);
    QFETCH(quint32, number);
    QCOMPARE(versionToNumber(text), number);
}

// From three parts on, the last part is filled to two digits and an empty part becomes 0; two
// parts stay as they are.
void TestComponentVersions::normalize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalized");
    QTest::newRow("build") << "2.0.382.0" << "2.0.382.00";
    QTest::newRow("three") << "5.1.0" << "5.1.00";
    QTest::newRow("empty third") << "1.2..3" << "1.2.0.03";
    QTest::newRow("two never padded") << "1.2" << "1.2";
}

void TestComponentVersions::normalize()
{
    QFETCH(QString, text);
    QFETCH(QString, normalized);
    QCOMPARE(normalizeVersion(text), normalized);
}

// Parts compare as numbers, so 2.9.0 is below 2.18.0 although its text sorts higher. 382 does not
// fit the single byte that versionToNumber() gives a part, so this comparison cannot rest on that
// packing.
void TestComponentVersions::numericComparison_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("sign");
    QTest::newRow("two-digit part") << "2.9.0" << "2.18.0" << -1;
    QTest::newRow("longer equal") << "5.1.0.0" << "5.1.0" << 0;
    QTest::newRow("part above 255") << "2.0.382" << "2.1.0" << -1;
    QTest::newRow("date-like") << "22.03.21" << "22.3.21" << 0;
    QTest::newRow("newer") << "1.10" << "1.9.9" << 1;
}

void TestComponentVersions::numericComparison()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, sign);
    const int c = compareVersions(a, b);
    // Reduced to -1, 0 or 1, since only the sign of the result matters.
    QCOMPARE(c < 0 ? -1 : (c > 0 ? 1 : 0), sign);
    QCOMPARE(versionAtLeast(a, b), sign >= 0);
}

void TestComponentVersions::listing()
{
    QTemporaryDir dir;
    const QString plugin = QString::fromUtf8(qgetenv("TARVO_TEST_VERSIONED_PLUGIN"));
    QVERIFY2(QFile::exists(plugin), qPrintable(plugin));
    QCOMPARE(fileVersionText(plugin), QStringLiteral("2.9.0.0"));
    QCOMPARE(fileVersionText(dir.filePath("missing.so")), QString());

    QVERIFY(QDir().mkpath(dir.filePath("plugins/pam")));
    QVERIFY(QFile::copy(plugin, dir.filePath("plugins/Kalvet.so")));   // 2.9.0.0 vs 2.18.0
    // The list shows the name without "lib" and ".so"; a plug-in from the folder "pam" gets "PaM
    // Export" in front.
    QVERIFY(QFile::copy(plugin, dir.filePath("plugins/libWEB.so")));   // 2.9.0.0 vs 2.17.1
    QVERIFY(QFile::copy(plugin, dir.filePath("plugins/Other.so")));
    QVERIFY(QFile::copy(plugin, dir.filePath("plugins/pam/Reroz.so")));
    // A file that cannot be read as a library is still listed, with question marks for its
    // version.
    QFile junk(dir.filePath("plugins/Orvane.so"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a library");
    junk.close();

    QStringList plain = installedVersionsList(false, dir.path());
    // Sorted so that the check does not depend on the order in which the folder is read.
    plain.sort();
    // The listing marks by text comparison: 2.9.0.0 is not below 2.18.0 or 2.17.1 as text.
    // A file without a version is never marked.
    QCOMPARE(plain, (QStringList{"Kalvet 2.9.0.0", "Orvane ?.?.?.?", "Other 2.9.0.0",
                                 "PaM Export Reroz 2.9.0.0", "WEB 2.9.0.0"}));

    setRequiredVersion("Kalvet", "3.0.0");
    int count = 0;
    const QString html = installedVersionsText(true, &count, dir.path());
    // Counts the listed components, marked or not.
    QCOMPARE(count, 5);
    QVERIFY(html.startsWith("<html><head/><body><p>"));
    QVERIFY(html.endsWith("</p></body></html>"));
    QVERIFY(html.contains("<span style=\"color: red;\">Kalvet 2.9.0.0 (3.0.0)</span>"));
    QVERIFY(installedVersionsList(false, dir.path()).contains("Kalvet 2.9.0.0 (3.0.0)"));

    // The service's line.
    QFile service(dir.filePath("Virto"));
    QVERIFY(service.open(QIODevice::WriteOnly));
    service.close();
    QCOMPARE(installedVersionsList(false, dir.path()).first(), QStringLiteral("Virto ?.?.?.?"));

    // A program's own file version: read from the file, compared with the service's minimum.
    const QString program = QString::fromUtf8(qgetenv("TARVO_TEST_VERSIONED_PROGRAM"));
    QVERIFY2(QFile::exists(program), qPrintable(program));
    QCOMPARE(fileVersionText(program), QStringLiteral("5.0.1.0"));
    // QFile::copy() does not overwrite, so the empty file has to go first.
    QVERIFY(QFile::remove(dir.filePath("Virto")));
    QVERIFY(QFile::copy(program, dir.filePath("Virto")));
    QCOMPARE(installedVersionsList(false, dir.path()).first(), QStringLiteral("Virto 5.0.1.0 (5.1.0)"));
    QCOMPARE(installedVersionsList(true, dir.path()).first(),
             QStringLiteral("<span style=\"color: red;\">Virto 5.0.1.0 (5.1.0)</span>"));
    setRequiredVersion("Virto", "5.0.1");
    QCOMPARE(installedVersionsList(false, dir.path()).first(), QStringLiteral("Virto 5.0.1.0"));

    QTemporaryDir empty;
    QCOMPARE(installedVersionsText(false, &count, empty.path()), QString());
    // The count is set even when nothing is found; it held 5 before.
    QCOMPARE(count, 0);
}

// Plays two roles: with the variable set it is the child that prints the table, otherwise the
// parent that starts the child and checks its output. Without the early return each child would
// start another one.
void TestComponentVersions::printsTable()
{
    if (qEnvironmentVariableIsSet("TARVO_PRINT_VERSIONS")) {
        initRequiredVersions();
        putComponentVersions(QStringLiteral("2.0.382.0"));
        return;
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TARVO_PRINT_VERSIONS", "1");
    p.setProcessEnvironment(env);
    // The argument limits the child to this one test.
    p.start(QCoreApplication::applicationFilePath(), {"printsTable"});
    QVERIFY(p.waitForFinished(30000));
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    QVERIFY2(out.contains("Backup=1.2.4\nDinora=1.0.3\n"), qPrintable(out));
    QVERIFY(out.contains("Scrivo=0.2.3\nTARVODB=22.03.21\nTarvo=2.0.382.00\nVirto=5.1.0\n"));
    // The test log follows the table in the child's output.
    const QStringList rows = out.split(u'\n').filter(QRegularExpression("^[A-Za-z.]+=[0-9.]+$"));
    // The 31 table entries and the line for Tarvo, whose version is the argument of
    // putComponentVersions(), here normalized to 2.0.382.00.
    QCOMPARE(rows.size(), 32);
    QCOMPARE(rows.last(), QStringLiteral("updater=2.4.9"));
}

QTEST_GUILESS_MAIN(TestComponentVersions)
#include "tst_componentversions.moc"
