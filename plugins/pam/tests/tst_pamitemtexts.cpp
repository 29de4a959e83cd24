// The computed items every payroll plug-in offers are named in the program's language.
#include "pamexportinterface.h"

#include <QDir>
#include <QLocale>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QtTest>

class TstPamItemTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void itemNames_data();
    void itemNames();

private:
    QStringList itemsOf(const QString &file, QLocale::Language language);
    QHash<QString, PamExportInterface *> plugins;
};

void TstPamItemTexts::initTestCase()
{
    const QDir dir(qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/pam"));
    for (const QString &file : dir.entryList(QDir::Files)) {
        auto *loader = new QPluginLoader(dir.filePath(file), this);
        if (auto *plugin = qobject_cast<PamExportInterface *>(loader->instance()))
            plugins.insert(plugin->getType(), plugin);
    }
    QVERIFY2(plugins.size() >= 17, qPrintable(QStringList(plugins.keys()).join(QLatin1Char(' '))));
}

void TstPamItemTexts::cleanupTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
}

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
    // Small letters of Slovak that neither English nor German writes (abbreviations such as ŠS stay).
    static const QRegularExpression slovak(QStringLiteral("[áčďéíĺľňóôŕšťúýž]"));

    const QStringList source = itemsOf(type, QLocale::Slovak);
    QVERIFY(!source.isEmpty());
    QVERIFY(source.join(QString()).contains(slovak));
    for (QLocale::Language language : {QLocale::English, QLocale::German, QLocale::English}) {
        const QStringList names = itemsOf(type, language);
        QCOMPARE(names.size(), source.size());
        for (const QString &name : names)
            QVERIFY2(!name.contains(slovak), qPrintable(QLocale::languageToString(language) + QLatin1String(": ") + name));
    }
    // Back in Slovak the source texts return.
    QCOMPARE(itemsOf(type, QLocale::Slovak), source);
}

QTEST_MAIN(TstPamItemTexts)
#include "tst_pamitemtexts.moc"
