// Every built-in target active at once, run from the real closure form offscreen: each writer
// runs in driver order, shows its messages and writes its file into its own folder.
#include "builtinexports.h"
#include "closureadmin.h"
#include "currentadmin.h"
#include "deprecatedpamexportsexec.h"
#include "formdochuzavierka.h"
#include "globalsettings.h"
#include "pamfixture.h"
#include "pamprogress.h"
#include "programstate.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "ui_formdochuzavierka.h"
#include "uiservices.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

class CountingProgress : public PamProgress
{
public:
    static inline QStringList labels;
    void begin(const QString &label, const QString &, int) override { labels << label; }
    void setValue(int) override {}
    bool wasCanceled() const override { return false; }
};

void set(const QString &key, const QVariant &value)
{
    QVERIFY(GlobalSettings::variableSet(key, value));
}

} // namespace

class TstPamBuiltinAll : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void allTargetsFromTheForm();
};

void TstPamBuiltinAll::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("pambuiltinall"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    PamFixture::Month month;
    QVERIFY2(PamFixture::load(db, &month, &err), qPrintable(err));
    loginClosureAdmin();
    PamProgress::install([] { return std::make_unique<CountingProgress>(); });
    registerBuiltinPayrollExports();
}

void TstPamBuiltinAll::allTargetsFromTheForm()
{
    QTemporaryDir out;
    set(QStringLiteral("newPamExports"), false);
    const QList<DeprecatedPamExportsExec::Target> &targets = DeprecatedPamExportsExec::driverOrder();
    QCOMPARE(targets.size(), 34);
    // At most three characters: the narrowest fixed-width code field.
    const QStringList items{"ABS", "SO", "NE", "NOC", "N25", "N99", "SV", "Z2", "POH", "ODP", "X10", "X11"};
    for (const DeprecatedPamExportsExec::Target &t : targets) {
        const QString kw = QString::fromUtf8(t.keyWord);
        QVERIFY(QDir(out.path()).mkdir(kw));
        const QString prefix = QStringLiteral("exportPam.%1.").arg(kw);
        set(prefix + QStringLiteral("active"), true);
        set(prefix + QStringLiteral("selPeople"), QStringLiteral("101,102,103"));
        set(prefix + QStringLiteral("exportPath"), QDir(out.path()).filePath(kw));
        // Numbers serve every target (Optimal reads them as absence runs).
        set(prefix + QStringLiteral("QtwI.3"), QStringLiteral("3"));
        set(prefix + QStringLiteral("QtwI.8"), QStringLiteral("8"));
        set(prefix + QStringLiteral("QtwI.15"), QStringLiteral("15"));
        // The alternative codes of whole-day and long absences, as the settings dialog offers them.
        for (int i = 0; i < 4; ++i)
            set(prefix + QStringLiteral("QtwAlter.%1").arg(i), QString::number(500 + i));
        for (int i = 0; i < items.size(); ++i)
            set(prefix + QStringLiteral("QtwIpse.%1").arg(i), kw == QLatin1String("Vema") ? QStringLiteral("1,%1,").arg(20 + i) : items.at(i));
    }

    RecordingUiServices ui;
    FormDochUzavierka form(nullptr, {}, nullptr);
    form.init();
    const int index = form.form()->comboMonth->findText(QStringLiteral("03 / 2024"));
    QVERIFY(index >= 0);
    form.form()->comboMonth->setCurrentIndex(index);
    form.refreshData();
    form.form()->butExport->click();

    // The messages follow the driver's order: each target's title, none missing, none twice apart.
    const QString notAvailable = QStringLiteral("Tento vstavaný export zatiaľ nie je k dispozícii.");
    int at = 0;
    for (const DeprecatedPamExportsExec::Target &t : targets) {
        const QString kw = QString::fromUtf8(t.keyWord);
        QString display = QString::fromUtf8(t.display).trimmed();
        if (t.clone) // the clones' titles carry the clone id after a blank
            display = QStringLiteral("OPTIMALsoft %1").arg(QString::fromUtf8(t.clone));
        const QString title = QStringLiteral("Tarvo PaM Export ") + display;
        QVERIFY2(at < ui.messages.size(), qPrintable(QStringLiteral("no message of ") + title));
        // Some titles spell the display word in another case (Tessal, TESSAL).
        auto ofTarget = [&](const QString &t) {
            return t.compare(title, Qt::CaseInsensitive) == 0 || t.startsWith(title + QStringLiteral(" - "), Qt::CaseInsensitive);
        };
        QVERIFY2(ofTarget(ui.messages.at(at).title), qPrintable(ui.messages.at(at).title + QStringLiteral(" instead of ") + title));
        bool built = true;
        bool succeeded = false;
        while (at < ui.messages.size() && ofTarget(ui.messages.at(at).title)) {
            const RecordingUiServices::Message &m = ui.messages.at(at);
            if (m.text.startsWith(notAvailable))
                built = false;
            else
                QVERIFY2(m.icon == QMessageBox::Information, qPrintable(title + QStringLiteral(": ") + m.text));
            succeeded = succeeded || m.icon == QMessageBox::Information;
            ++at;
        }
        if (built) {
            QVERIFY2(succeeded, qPrintable(title));
            QVERIFY2(!QDir(QDir(out.path()).filePath(kw)).entryList(QDir::Files).isEmpty(), qPrintable(kw + QStringLiteral(": no file")));
        }
    }
    QCOMPARE(at, ui.messages.size());
}

QTEST_MAIN(TstPamBuiltinAll)
#include "tst_pambuiltinall.moc"
