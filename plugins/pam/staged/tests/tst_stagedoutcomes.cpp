// The run outcomes of the staged payroll plug-ins on the fixture month: what each plug-in
// answers, says and leaves in the export folder when a run cannot or need not write.
#include "schemasetup.h"
#include "stagedtest.h"
#include "testdatabase.h"

#include <QApplication>
#include <QProgressDialog>
#include <QSqlQuery>
#include <QTimer>

using namespace StagedTest;
using TestDb::exec;

namespace {

// The file (the first of Ulvar's four) a plug-in writes for March 2024 and setting 7.
QString fileOf(const QString &plugin)
{
    if (plugin == QLatin1String("Ulvar"))
        return QStringLiteral("IMP_202403_IT2001.CSV");
    if (plugin == QLatin1String("Lumera"))
        return QStringLiteral("03_2024_Lumera-7_PAM.xlsx");
    if (plugin == QLatin1String("Tessal"))
        return QStringLiteral("ds032024_ID-7.txt");
    return QStringLiteral("03_2024_ID-7.dat");
}

} // namespace

class TstStagedOutcomes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void outcomes_data();
    void outcomes();

private:
    QSqlDatabase m_db;
    PamFixture::Month m_month;
    QTemporaryDir m_dir;
};

void TstStagedOutcomes::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("stagedoutcomes"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    QVERIFY2(PamFixture::load(db, &m_month, &err), qPrintable(err));
    // Payroll ids that every target takes (Lumera needs a whole personal number).
    QVERIFY(exec(m_db, "UPDATE people SET pamId='1017.2' WHERE uid=1"));
    QVERIFY(exec(m_db, "UPDATE people SET pamId='0103' WHERE uid=3"));
}

void TstStagedOutcomes::outcomes_data()
{
    // result: the run's answer (1 for "some records written"); the texts expected in errorString
    // and doneString; whether the file of the run before is left as it was.
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("errorPart");
    QTest::addColumn<QString>("donePart");
    QTest::addColumn<bool>("oldKept");
    for (const char *p : {"Ulvar", "Lumera", "Tessal", "Parvi"}) {
        const QString plugin = QLatin1String(p);
        const auto row = [&plugin](const char *name) -> QTestData & { return QTest::newRow(qPrintable(plugin + QStringLiteral(": ") + QLatin1String(name))) << plugin; };
        row("unwritable folder") << "unwritable" << -1 << "nepodarilo" << "" << true;
        row("cancel after two people") << "cancel" << 0 << "" << "Export bol prerušený" << true;
        // With nobody or no line the text files are left empty; the workbook is not written for
        // nobody and holds its header alone for no line.
        row("all people skipped") << "skipped" << 0 << "" << "zoznam ľudí je prázdny" << (plugin == QLatin1String("Lumera"));
        // The workbook's text names the people skipped instead.
        row("no line") << "nodata" << 0 << ""
                       << (plugin == QLatin1String("Lumera") ? "vynechaných z exportu" : "neexistujú žiadne data") << false;
        row("failed people check") << "check" << -1 << "Zoznam zamestnancov pre export nebolo možné načítať" << "" << true;
    }
    // A separator of the file refuses the run; where the fields stay apart it is written as it is.
    QTest::newRow("Ulvar: ';' inside a code") << "Ulvar" << "separator;" << -1 << "'L;K'" << "" << true;
    QTest::newRow("Tessal: '|' inside a code") << "Tessal" << "separator|" << -1 << "'L|K'" << "" << true;
    QTest::newRow("Lumera: ';' inside a code kept") << "Lumera" << "separator;" << 1 << "" << "" << false;
    QTest::newRow("Parvi: ';' inside a code kept") << "Parvi" << "separator;" << 1 << "" << "" << false;
    // Characters outside Windows-1250: "?" and the person named in text files, kept in workbooks.
    QTest::newRow("Ulvar: code outside Windows-1250") << "Ulvar" << "unicode" << 1 << "" << "Šťastný Ľubomír (1017.2)" << false;
    QTest::newRow("Tessal: code outside Windows-1250") << "Tessal" << "unicode" << 1 << "" << "Šťastný Ľubomír (1017.2)" << false;
    QTest::newRow("Parvi: code outside Windows-1250") << "Parvi" << "unicode" << 1 << "" << "Šťastný Ľubomír (1017.2)" << false;
    QTest::newRow("Lumera: code outside Windows-1250 kept") << "Lumera" << "unicode" << 1 << "" << "" << false;
    // Format-specific refusals and failures.
    QTest::newRow("Lumera: personal number not a number") << "Lumera" << "lettered" << -1 << "Šťastný Ľubomír ('A12')" << "" << true;
    QTest::newRow("Ulvar: one of the four files unwritable") << "Ulvar" << "onefile" << -1 << "nepodarilo" << "" << true;
    QTest::newRow("Parvi: voucher workbook for nobody") << "Parvi" << "vouchersnobody" << 0 << "" << "Export stravných lístkov" << false;
    QTest::newRow("Parvi: voucher workbook for nobody, in English") << "Parvi" << "vouchersnobody-en" << 0 << ""
                                                                   << "The meal vouchers were exported" << false;
    QTest::newRow("Parvi: voucher workbook unwritable") << "Parvi" << "vouchers" << 1 << "stravne.xlsx" << "Zápis do súboru" << false;
}

void TstStagedOutcomes::outcomes()
{
    QFETCH(QString, plugin);
    QFETCH(QString, kind);
    QFETCH(int, result);
    QFETCH(QString, errorPart);
    QFETCH(QString, donePart);
    QFETCH(bool, oldKept);

    const QString folder = m_dir.filePath(plugin + QLatin1Char('-') + QString(kind).replace(QLatin1Char('|'), QLatin1Char('p')));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(fileOf(plugin));
    const QByteArray old("old file\r\n");
    QVERIFY(writeFile(path, old));

    QVariantHash in = PamFixture::exportInput(m_month, folder, QStringLiteral("1,2,3,4,5"));
    QVariantHash inters = in.value(QStringLiteral("inters")).toHash();
    std::unique_ptr<QTimer> canceller;
    const QLocale locale;
    bool locked = false;
    if (kind == QLatin1String("unwritable")) {
        locked = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) == 0;
        if (!locked)
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("the folder cannot be made read-only here");
        }
    } else if (kind == QLatin1String("cancel")) {
        canceller = std::make_unique<QTimer>();
        QObject::connect(canceller.get(), &QTimer::timeout, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *p = qobject_cast<QProgressDialog *>(w); p && p->value() >= 2)
                    p->cancel();
        });
        canceller->start(0);
    } else if (kind == QLatin1String("skipped") || kind.startsWith(QLatin1String("vouchersnobody"))) {
        in.insert(QStringLiteral("selPeople"), QStringLiteral("4,5"));
        if (kind.endsWith(QLatin1String("-en")))
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        if (kind != QLatin1String("skipped"))
            in.insert(QStringLiteral("optWidget"), QVariantHash{{QStringLiteral("isVouchChecked"), true}});
    } else if (kind == QLatin1String("check")) {
        QVERIFY(exec(m_db, "RENAME TABLE atten_month TO atten_month_away"));
    } else if (kind == QLatin1String("nodata")) {
        // The closed months stay, their days and records are gone.
        for (const char *table : {"atten", "atten_data"}) {
            QVERIFY(exec(m_db, QStringLiteral("CREATE TABLE %1_away AS SELECT * FROM %1").arg(QLatin1String(table))));
            QVERIFY(exec(m_db, QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))));
        }
    } else if (kind.startsWith(QLatin1String("separator"))) {
        inters.insert(QStringLiteral("8"), QStringLiteral("L%1K").arg(kind.right(1)));
    } else if (kind == QLatin1String("unicode")) {
        inters.insert(QStringLiteral("8"), QStringLiteral("LØ"));
    } else if (kind == QLatin1String("lettered")) {
        QVERIFY(exec(m_db, "UPDATE people SET pamId='A12' WHERE uid=1"));
    } else if (kind == QLatin1String("onefile")) {
        // The last of the four names is taken by a folder.
        QVERIFY(QDir(folder).mkdir(QStringLiteral("IMP_202403_IT2003.CSV")));
    } else if (kind == QLatin1String("vouchers")) {
        QVERIFY(QDir(folder).mkdir(QStringLiteral("stravne.xlsx")));
        in.insert(QStringLiteral("optWidget"), QVariantHash{{QStringLiteral("isVouchChecked"), true}});
    }
    in.insert(QStringLiteral("inters"), inters);

    PamExportInterface *pam = load(plugin);
    QVERIFY(pam);
    pam->setDatabase(m_db);
    QVariantHash out;
    const int got = pam->makeExport(in, &out);
    QLocale::setDefault(locale);
    if (kind == QLatin1String("check"))
        QVERIFY(exec(m_db, "RENAME TABLE atten_month_away TO atten_month"));
    if (kind == QLatin1String("lettered"))
        QVERIFY(exec(m_db, "UPDATE people SET pamId='1017.2' WHERE uid=1"));
    if (kind == QLatin1String("nodata"))
        for (const char *table : {"atten", "atten_data"}) {
            QVERIFY(exec(m_db, QStringLiteral("INSERT INTO %1 SELECT * FROM %1_away").arg(QLatin1String(table))));
            QVERIFY(exec(m_db, QStringLiteral("DROP TABLE %1_away").arg(QLatin1String(table))));
        }
    if (locked)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const QString error = out.value(QStringLiteral("errorString")).toString();
    const QString done = out.value(QStringLiteral("doneString")).toString();
    if (result > 0)
        QVERIFY2(got > 0, qPrintable(QString::number(got) + error));
    else
        QCOMPARE(got, result);
    QVERIFY2(error.contains(errorPart), qPrintable(error));
    QVERIFY2(done.contains(donePart), qPrintable(done));
    if (kind == QLatin1String("skipped")) {
        // Only the workbook's text names the people left out when nobody is left.
        if (plugin == QLatin1String("Lumera"))
            QVERIFY2(done.contains(QStringLiteral("(ID: ")), qPrintable(done));
        else
            QVERIFY2(!done.contains(QStringLiteral(" s ID: ")), qPrintable(done));
    }
    if (got <= 0) {
        // A file is named where the writer wrote it or tried to save a whole book; Ulvar names its
        // four files whenever its writer ran.
        const bool lumera = plugin == QLatin1String("Lumera"), ulvar = plugin == QLatin1String("Ulvar");
        const bool writerRan = kind == QLatin1String("unwritable") || kind == QLatin1String("skipped") || kind.startsWith(QLatin1String("vouchersnobody"))
                               || kind == QLatin1String("nodata") || kind == QLatin1String("onefile");
        const bool named = kind == QLatin1String("nodata") || (lumera && kind == QLatin1String("unwritable")) || (ulvar && writerRan);
        QCOMPARE(out.contains(QStringLiteral("fileName")), named);
        QCOMPARE(out.contains(QStringLiteral("peopleCount")),
                 kind == QLatin1String("nodata") || (lumera && kind == QLatin1String("unwritable")));
        QCOMPARE(out.contains(QStringLiteral("errorString")), got < 0);
    }
    const QByteArray now = readAll(path);
    if (oldKept) {
        QCOMPARE(now, old);
        // Nothing else was left behind (Ulvar's other files included).
        QStringList files = QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot);
        QCOMPARE(files, QStringList{fileOf(plugin)});
        return;
    }
    QVERIFY(now != old);
    if (kind.startsWith(QLatin1String("vouchersnobody"))) {
        // The data file empty; the workbook with its headings, a total of 0 and the notice. The
        // cells follow the language, the sheet's name and the payroll codes do not.
        QCOMPARE(now, QByteArray());
        const bool english = kind.endsWith(QLatin1String("-en"));
        const QString book = workbookRead(QDir(folder).filePath(QStringLiteral("stravne.xlsx")));
        const QStringList rows = book.split(QLatin1Char('\n'));
        QVERIFY2(rows.size() == 9 && rows.at(0) == QStringLiteral("sheet Tarvo export - stravné lístky")
                     && rows.at(3).startsWith(english ? QStringLiteral("'Division'|") : QStringLiteral("'Divízia'|"))
                     && rows.at(5) == (english ? QStringLiteral("'TOTAL'|None|None|0.0") : QStringLiteral("'CELKOM'|None|None|0.0"))
                     && rows.at(4) == QStringLiteral("'##&'|'OSCISLO'|None|'ZR_STRAVNE_DNI'"),
                 qPrintable(book));
        return;
    }
    if (kind == QLatin1String("skipped") || kind == QLatin1String("nodata")) {
        if (plugin == QLatin1String("Lumera")) {
            QCOMPARE(workbookRead(path), QStringLiteral("sheet Tarvo export\n';osobné číslo'|'právny vzťah'|'kód prvku PAM'|"
                                                        "'stredisko'|'kategória'|'hodnota'|'rozmer'"));
            return;
        }
        QStringList files = QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot);
        QCOMPARE(files.size(), plugin == QLatin1String("Ulvar") ? 4 : 1);
        for (const QString &f : files)
            QCOMPARE(readAll(QDir(folder).filePath(f)), QByteArray());
        return;
    }
    const QString text = plugin == QLatin1String("Lumera") ? workbookRead(path) : QString::fromLatin1(now);
    if (kind.startsWith(QLatin1String("separator")))
        QVERIFY2(text.contains(QStringLiteral("L;K")), qPrintable(text));
    if (kind == QLatin1String("unicode"))
        QVERIFY2(text.contains(plugin == QLatin1String("Lumera") ? QStringLiteral("'LØ'") : QStringLiteral("L?")), qPrintable(text));
    if (kind == QLatin1String("vouchers"))
        QVERIFY(QFileInfo(QDir(folder).filePath(QStringLiteral("stravne.xlsx"))).isDir());
}

QTEST_MAIN(TstStagedOutcomes)
#include "tst_stagedoutcomes.moc"
