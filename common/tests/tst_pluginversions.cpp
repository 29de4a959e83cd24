// Every plug-in library of the build: the version in its metadata, which the listing of installed
// components reads without loading the library, is the version the loaded plug-in reports. Each
// plug-in is loaded in a child process of its own (some libraries must not share a process).
#include "componentversions.h"
#include "verinfointerface.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QJsonObject>
#include <QPluginLoader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

const char reportSwitch[] = "--report-version";
const QByteArray reportMark = QByteArrayLiteral("reported version: ");

QString pluginDir()
{
    return QDir::cleanPath(qEnvironmentVariable("TARVO_PLUGIN_DIR"));
}

// Child mode: loads one plug-in and prints the "VER" of its version information.
int reportVersion(const QString &path)
{
    QPluginLoader loader(path);
    QObject *object = loader.instance();
    if (!object) {
        std::fprintf(stderr, "%s\n", qPrintable(loader.errorString()));
        return 2;
    }
    auto *info = qobject_cast<VerInfoInterface *>(object);
    if (!info) {
        std::fprintf(stderr, "%s has no version information\n", object->metaObject()->className());
        return 3;
    }
    const QByteArray line = reportMark + info->getVerInfo().value(QStringLiteral("VER")).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
    return 0;
}

// The libraries below the plug-in folder, relative to it, in a stable order.
QStringList pluginLibraries()
{
    QStringList found;
    const QDir root(pluginDir());
    QDirIterator it(root.path(), {QStringLiteral("*.so"), QStringLiteral("*.dll")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << root.relativeFilePath(it.next());
    found.sort();
    return found;
}

} // namespace

class TestPluginVersions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void productPluginsBuilt();
    void metadataVersion_data();
    void metadataVersion();
    void listing();
};

// Guards against a vacuous pass: the product's plug-ins are where the other checks look.
void TestPluginVersions::productPluginsBuilt()
{
    const QStringList libraries = pluginLibraries();
    const QStringList product = qEnvironmentVariable("TARVO_PRODUCT_PLUGINS").split(u':', Qt::SkipEmptyParts);
    QVERIFY(!product.isEmpty());
    for (const QString &file : product)
        QVERIFY2(libraries.contains(QDir(pluginDir()).relativeFilePath(file)), qPrintable(file));
}

void TestPluginVersions::metadataVersion_data()
{
    QTest::addColumn<QString>("library");
    for (const QString &library : pluginLibraries())
        QTest::newRow(qPrintable(library)) << library;
}

void TestPluginVersions::metadataVersion()
{
    QFETCH(QString, library);
    const QString path = pluginDir() + u'/' + library;
    // Read as the listing reads it: the library itself stays unloaded in this process.
    QPluginLoader reader(path);
    const QJsonObject meta = reader.metaData();
    QVERIFY2(!meta.isEmpty(), qPrintable(reader.errorString()));
    QVERIFY(!reader.isLoaded());
    const QString metaVersion = meta.value(QLatin1String("MetaData")).toObject().value(QLatin1String("version")).toString();
    QVERIFY2(!metaVersion.isEmpty(), "no \"version\" in the plug-in's metadata");

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "VIRTO_DATA_DIR"})
        env.insert(QString::fromLatin1(name), home.path());
    QProcess child;
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(home.path());
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(reportSwitch), path});
    QVERIFY2(child.waitForFinished(60000), "the plug-in's process did not end");
    const QByteArray out = child.readAllStandardOutput();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             child.readAllStandardError().right(2000).constData());
    const qsizetype at = out.indexOf(reportMark);
    QVERIFY2(at >= 0, out.right(2000).constData());
    const qsizetype end = out.indexOf('\n', at);
    const QString reported = QString::fromUtf8(out.mid(at + reportMark.size(), end - at - reportMark.size()));
    QVERIFY2(!reported.isEmpty(), "the plug-in reports no version");
    QCOMPARE(metaVersion, reported);
}

// The information page's listing of the build's program folder names a version for every
// plug-in of the plug-in folder and of its payroll subfolder.
void TestPluginVersions::listing()
{
    initRequiredVersions();
    const QDir plugins(pluginDir());
    const qsizetype libraries =
        plugins.entryList({QStringLiteral("*.so")}, QDir::Files).size()
        + QDir(plugins.filePath(QStringLiteral("pam"))).entryList({QStringLiteral("*.so")}, QDir::Files).size();
    QVERIFY(libraries > 0);
    const QStringList lines = installedVersionsList(false, QFileInfo(plugins.path()).path());
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^(?!Virto )"))).size(), libraries);
    for (const QString &line : lines)
        QVERIFY2(!line.contains(QLatin1String("?.?.?.?")), qPrintable(line));
}

int main(int argc, char **argv)
{
    // A widget plug-in may build widgets when it is created.
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], reportSwitch) == 0)
        return reportVersion(QString::fromLocal8Bit(argv[2]));
    TestPluginVersions test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pluginversions.moc"
