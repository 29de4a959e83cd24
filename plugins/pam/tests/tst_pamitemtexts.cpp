// What every payroll plug-in shows the user (its computed items, a refused run) is in the
// program's language.
#include "pamexportinterface.h"

#include <QDir>
#include <QLocale>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QtTest>

// Loads the plug-ins in initTestCase() and keeps them by the type each one reports, so that the
// data rows can ask for them by name. The language is chosen through the process-wide default
// QLocale: itemsOf() and refusalText() set it before they call a plug-in, and it stays set
// afterwards. entryLines() checks the debug lines of makeExport() instead, swapping the message
// handler and the plug-in's debug flag for one call. The rows share the plug-in objects, so a flag
// changed on one has to be put back.
class TstPamItemTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void itemNames_data();
    void itemNames();
    void refusalText_data() { itemNames_data(); }
    void refusalText();
    void entryLines_data();
    void entryLines();

private:
    QStringList itemsOf(const QString &file, QLocale::Language language);
    static const QRegularExpression &slovak();
    QHash<QString, PamExportInterface *> plugins;
};

void TstPamItemTexts::initTestCase()
{
    const QDir dir(qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/pam"));
    for (const QString &file : dir.entryList(QDir::Files)) {
        auto *loader = new QPluginLoader(dir.filePath(file), this);
        // instance() is null for a file that is no loadable plug-in, and the cast is null for one
        // without this interface, so such files are skipped.
        if (auto *plugin = qobject_cast<PamExportInterface *>(loader->instance()))
            plugins.insert(plugin->getType(), plugin);
    }
    // Two plug-ins reporting the same type share one key and lower the count. 17 is also the
    // number of rows in itemNames_data(); the failure message lists the types that did load.
    QVERIFY2(plugins.size() >= 17, qPrintable(QStringList(plugins.keys()).join(QLatin1Char(' '))));
}

void TstPamItemTexts::cleanupTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
}

// German writes ä as well, so it is left out of the set. The match is case-sensitive: "ŠS" passes,
// "dôchodok" is caught by its ô.
const QRegularExpression &TstPamItemTexts::slovak()
{
    // Small letters of Slovak that neither English nor German writes (abbreviations such as ŠS stay).
    static const QRegularExpression letters(QStringLiteral("[áčďéíĺľňóôŕšťúýž]"));
    return letters;
}

// The type must be a key of plugins, since value() gives a null pointer for an unknown one;
// callers test contains() first.
QStringList TstPamItemTexts::itemsOf(const QString &type, QLocale::Language language)
{
    QLocale::setDefault(QLocale(language));
    return plugins.value(type)->getOptionsData().value(QStringLiteral("items")).toStringList();
}

void TstPamItemTexts::itemNames_data()
{
    QTest::addColumn<QString>("type");
    for (const char *type : {"Ulvar", "Lumera", "Tessal", "Parvi", "Brenvo", "Klemta", "Money", "Zudiv", "Varnel",
                             "Vozor", "Krotel", "Ulvet", "Ketlo", "Reroz", "Dorvex", "Vessla", "Taloma"})
        QTest::newRow(type) << QString::fromLatin1(type);
}

void TstPamItemTexts::itemNames()
{
    QFETCH(QString, type);
    QVERIFY2(plugins.contains(type), "plug-in not found");
    const QStringList source = itemsOf(type, QLocale::Slovak);
    QVERIFY(!source.isEmpty());
    // Without an accented letter in the source, the checks below would pass even for untranslated
    // names.
    QVERIFY(source.join(QString()).contains(slovak()));
    // English comes again after German, so names kept from an earlier language would show up.
    for (QLocale::Language language : {QLocale::English, QLocale::German, QLocale::English}) {
        const QStringList names = itemsOf(type, language);
        QCOMPARE(names.size(), source.size());
        for (const QString &name : names)
            QVERIFY2(!name.contains(slovak()), qPrintable(QLocale::languageToString(language) + QLatin1String(": ") + name));
    }
    // Back in Slovak the source texts return.
    QCOMPARE(itemsOf(type, QLocale::Slovak), source);
}

void TstPamItemTexts::refusalText()
{
    QFETCH(QString, type);
    QVERIFY2(plugins.contains(type), "plug-in not found");
    // A folder that is no full path is refused before anything is written.
    const QVariantHash in{{QStringLiteral("exportPath"), QStringLiteral("relative/folder")},
                          {QStringLiteral("selPeople"), QStringLiteral("1")},
                          {QStringLiteral("beginDay"), 1796079600u},
                          {QStringLiteral("endDay"), 1798758000u},
                          {QStringLiteral("pamSettingsId"), 1u}};
    for (QLocale::Language language : {QLocale::English, QLocale::German}) {
        QLocale::setDefault(QLocale(language));
        // A fresh hash per language keeps the English errorString from passing for the German one.
        QVariantHash out;
        QVERIFY(plugins.value(type)->makeExport(in, &out) < 0);
        const QString error = out.value(QStringLiteral("errorString")).toString();
        QVERIFY(!error.isEmpty());
        QVERIFY2(!error.contains(slovak()), qPrintable(QLocale::languageToString(language) + QLatin1String(": ") + error));
    }
}

namespace {

// Filled by captureDebug() and read by entryLines(); a Qt message handler is a plain function with
// no object to hold the lines.
QStringList capturedLines;

// While this handler is installed, messages that fail the test below are dropped, warnings
// included.
void captureDebug(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtDebugMsg && (text.contains(QLatin1String("makeExport()")) || text.startsWith(QLatin1String("widgetOptions:"))))
        capturedLines << text;
}

} // namespace

void TstPamItemTexts::entryLines_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("debug");
    QTest::addColumn<QStringList>("lines");
    // Must match the optWidget entry (k, 1) that entryLines() passes. A single key keeps the text
    // fixed, since QHash has no set order.
    const QString options = QStringLiteral("widgetOptions: QHash((\"k\", QVariant(int, 1)))");
    // The staged family names every run; the others only at the host's debug flag.
    QTest::newRow("Ulvar") << "Ulvar" << 0 << QStringList{"*** Ulvar::makeExport() ***", options};
    QTest::newRow("Lumera") << "Lumera" << 1 << QStringList{"*** Lumera::makeExport() ***"};
    QTest::newRow("Parvi") << "Parvi" << 0 << QStringList{"*** Parvi::makeExport() ***"};
    // For Brenvo the two lines are independent: the options appear at flag 0 too, and the name
    // joins them at 1.
    QTest::newRow("Brenvo quiet") << "Brenvo" << 0 << QStringList{options};
    QTest::newRow("Brenvo debug") << "Brenvo" << 1 << QStringList{"Brenvo::makeExport()", options};
    QTest::newRow("Money debug") << "Money" << 1 << QStringList{"Money::makeExport()", options};
    QTest::newRow("Vozor debug") << "Vozor" << 1 << QStringList{"Vozor::makeExport()", options};
    QTest::newRow("Krotel quiet") << "Krotel" << 0 << QStringList{};
    QTest::newRow("Krotel debug") << "Krotel" << 1 << QStringList{"Krotel::makeExport()"};
    QTest::newRow("Dorvex debug") << "Dorvex" << 1 << QStringList{"Dorvex::makeExport()", options};
    QTest::newRow("Vessla debug") << "Vessla" << 1 << QStringList{"Vessla::makeExport()"};
    QTest::newRow("Taloma quiet") << "Taloma" << 0 << QStringList{};
}

void TstPamItemTexts::entryLines()
{
    QFETCH(QString, type);
    QFETCH(int, debug);
    QFETCH(QStringList, lines);
    QVERIFY2(plugins.contains(type), "plug-in not found");
    PamExportInterface *plugin = plugins.value(type);
    // Later rows use the same object: Brenvo runs at 0 and then at 1.
    const quint8 before = plugin->debug;
    plugin->debug = quint8(debug);
    const QVariantHash in{{QStringLiteral("exportPath"), QStringLiteral("relative/folder")},
                          {QStringLiteral("selPeople"), QStringLiteral("1")},
                          {QStringLiteral("optWidget"), QVariantHash{{QStringLiteral("k"), 1}}},
                          {QStringLiteral("beginDay"), 1796079600u},
                          {QStringLiteral("endDay"), 1798758000u},
                          {QStringLiteral("pamSettingsId"), 1u}};
    capturedLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureDebug);
    QVariantHash out;
    plugin->makeExport(in, &out);
    // Handler and flag go back before the compare, because a failing QCOMPARE returns at once and
    // would skip them.
    qInstallMessageHandler(previous);
    plugin->debug = before;
    // Order and count matter too: a line logged twice fails.
    QCOMPARE(capturedLines, lines);
}

QTEST_MAIN(TstPamItemTexts)
#include "tst_pamitemtexts.moc"
