// The built-in payroll export as an administrator meets it: run from the closure form's export
// button on a screen, with the writers' real progress dialogs and message boxes, in English and
// German. Four targets are active: one writes its file, one has a folder that does not exist,
// one is cancelled in its progress dialog and one has nobody assigned. With TARVO_SCREENSHOT_DIR
// set, every progress dialog and message box is saved there.
#include "builtinexports.h"
#include "closureadmin.h"
#include "currentadmin.h"
#include "formdochuzavierka.h"
#include "globalsettings.h"
#include "pamfixture.h"
#include "programstate.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "ui_formdochuzavierka.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {

// A failed QVERIFY returns only from this helper; the calling test is marked as failed but carries
// on with its next line.
void set(const QString &key, const QVariant &value)
{
    QVERIFY(GlobalSettings::variableSet(key, value));
}

// Answers the windows that the run opens: saves each, closes the message boxes with their
// default button and cancels the progress dialog whose label names `cancelTarget`.
class Operator : public QObject
{
public:
    struct Seen
    {
        QString kind; // "box" or "progress"
        QString title;
        QString text;
        int icon = 0;
    };
    QList<Seen> seen;
    QString cancelTarget;
    QString shotPrefix;

    // A zero interval makes the timer fire on every pass of the event loop. The dialogs keep
    // events running while the export is still inside the button's click(), and that is when
    // look() gets its turn.
    Operator()
    {
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, &Operator::look);
        m_timer.start();
    }

private:
    // Expects the window to be in `seen` already, because the list's size numbers the picture: the
    // first window of the English run becomes pamrun-en-01.png. Without the environment variable
    // nothing is saved.
    void shoot(QWidget *w)
    {
        const QString dir = qEnvironmentVariable("TARVO_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            w->grab().save(QStringLiteral("%1/%2-%3.png").arg(dir, shotPrefix).arg(seen.size(), 2, 10, QLatin1Char('0')));
    }

    // Runs again and again while windows are open, so each window is recorded on one pass and
    // skipped afterwards through m_handled.
    void look()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                if (m_handled.contains(box))
                    continue;
                // Marked before the click is queued, otherwise the next tick would record the same
                // box a second time.
                m_handled << box;
                seen << Seen{QStringLiteral("box"), box->windowTitle(), box->text(), int(box->icon())};
                shoot(box);
                QPointer<QMessageBox> guard(box);
                // The click waits for a later pass of the event loop, so this walk over the
                // widgets ends before the box closes. With the box as context the call is dropped
                // if the box is destroyed first.
                QTimer::singleShot(0, box, [guard] {
                    // A box without a default button is closed with the Ok result, so the run
                    // cannot hang on it.
                    if (guard)
                        guard->defaultButton() ? guard->defaultButton()->click() : guard->done(QMessageBox::Ok);
                });
            } else if (auto *progress = qobject_cast<QProgressDialog *>(w)) {
                // A dialog that has not reached its first step is left unmarked and looked at
                // again on the next tick. A cancelled writer has therefore already made some
                // progress.
                if (progress->value() < 1 || m_handled.contains(progress))
                    continue;
                m_handled << progress;
                seen << Seen{QStringLiteral("progress"), progress->windowTitle(), progress->labelText(), 0};
                shoot(progress);
                // Every string contains the empty string, so without the first test an unset
                // cancelTarget would cancel every progress dialog.
                if (!cancelTarget.isEmpty() && progress->labelText().contains(cancelTarget))
                    progress->cancel();
            }
        }
    }

    QTimer m_timer;
    // Guarded pointers turn null when a window is destroyed, so a new dialog allocated at the same
    // address is not taken for one already handled.
    QList<QPointer<QWidget>> m_handled;
};

} // namespace

class TstPamBuiltinRun : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fromTheClosureForm_data();
    void fromTheClosureForm();

private:
    QSqlDatabase m_db;
};

// Runs once before both language rows, which therefore share one database. The tables are created
// before the fixture loads its month into them.
void TstPamBuiltinRun::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("pambuiltinrun"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    PamFixture::Month month;
    QVERIFY2(PamFixture::load(db, &month, &err), qPrintable(err));
    loginClosureAdmin();
    registerBuiltinPayrollExports();
    QFile skin(QStringLiteral(":/skin/tarvo_win.qss"));
    QVERIFY(skin.open(QIODevice::ReadOnly));
    // Set on the application, so the style sheet also covers the form and the dialogs opened
    // later, and the screenshots show it.
    qApp->setStyleSheet(QString::fromUtf8(skin.readAll()));
}

void TstPamBuiltinRun::fromTheClosureForm_data()
{
    QTest::addColumn<QString>("language");
    // Entry i is a fragment of box i, and the number of entries is also the number of boxes
    // expected. The fragments leave out the counts: the success text stops before its number and
    // the cancel text starts after it.
    QTest::addColumn<QStringList>("texts"); // the messages in order, as far as they are fixed
    QTest::newRow("en") << QStringLiteral("en")
                        << QStringList{"People who do not have all days closed will not be exported!",
                                       "The export finished successfully. \nNumber of records written: ",
                                       "The output file could not be opened for writing!",
                                       " people. \nNo file was written.", // cancelled before the last of three
                                       "The payroll settings  ABRA are activated, but no people"};
    QTest::newRow("de") << QStringLiteral("de")
                        << QStringList{"Personen, deren Tage nicht alle abgeschlossen sind, werden nicht exportiert!",
                                       "Der Export wurde erfolgreich abgeschlossen. \nAnzahl geschriebener Datensätze: ",
                                       "Die Ausgabedatei konnte nicht zum Schreiben geöffnet werden!",
                                       " Personen abgebrochen. \nEs wurde keine Datei geschrieben.",
                                       "Die Lohnabrechnungs-Einstellungen  ABRA sind aktiviert"};
}

void TstPamBuiltinRun::fromTheClosureForm()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("tarvo_") + language, QStringLiteral(":/translations")));
    // Installed before the form is built, so that its texts are already looked up in the row's
    // language. If a check returns early, the translator's destructor uninstalls it, and the next
    // row does not inherit it.
    QCoreApplication::installTranslator(&translator);

    QTemporaryDir out;
    // Only two of the folders named below are created. "missing" stays absent, which is what makes
    // the Tessal target fail to open its file.
    QVERIFY(QDir(out.path()).mkdir(QStringLiteral("Taloma")));
    QVERIFY(QDir(out.path()).mkdir(QStringLiteral("HOUR")));
    // The rows share a database, so settings left by the previous row are dropped before this row
    // writes its own.
    GlobalSettings::variableDel(QStringLiteral("exportPam."), true);
    set(QStringLiteral("newPamExports"), false);
    // The key word becomes part of the setting names and the folder is relative to the temporary
    // directory: HOUR gives exportPam.HOUR.selPeople = "101,102,103" and an exportPath ending in
    // /HOUR. Abra points to a folder that exists, so its empty list of people is the only thing
    // wrong with it.
    struct Target
    {
        const char *keyWord, *people, *folder;
    };
    // Novák (104) has a day that is not closed.
    for (const Target &t : {Target{"Taloma", "101,102,103,104", "Taloma"}, Target{"Tessal", "101", "missing"},
                            Target{"HOUR", "101,102,103", "HOUR"}, Target{"Abra", "", "Taloma"}}) {
        const QString prefix = QStringLiteral("exportPam.%1.").arg(QLatin1String(t.keyWord));
        set(prefix + QStringLiteral("active"), true);
        set(prefix + QStringLiteral("selPeople"), QString::fromLatin1(t.people));
        set(prefix + QStringLiteral("exportPath"), QDir(out.path()).filePath(QLatin1String(t.folder)));
        set(prefix + QStringLiteral("QtwI.3"), QStringLiteral("D"));
        set(prefix + QStringLiteral("QtwI.8"), QStringLiteral("L"));
    }

    FormDochUzavierka form(nullptr, {}, nullptr);
    form.init();
    form.resize(1260, 760);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // findText() returns -1 when the fixture's month is not offered. The month chosen here
    // reappears in the file name AM202403.csv checked below.
    const int index = form.form()->comboMonth->findText(QStringLiteral("03 / 2024"));
    QVERIFY(index >= 0);
    form.form()->comboMonth->setCurrentIndex(index);
    form.refreshData();
    // Attached before the click, since the signal is expected during the run and a spy misses
    // earlier emissions.
    QSignalSpy settingsPage(&form, &FormDochUzavierka::gotoGUI);

    // Must exist before the click: the export's message boxes wait for an answer, and nothing else
    // here gives one. The results are read straight after click() returns.
    Operator op;
    op.cancelTarget = QStringLiteral("HOUR");
    op.shotPrefix = QStringLiteral("pamrun-") + language;
    form.form()->butExport->click();

    QStringList boxes, progress;
    for (const Operator::Seen &s : op.seen)
        (s.kind == QLatin1String("box") ? boxes : progress) << s.title + QStringLiteral(" | ") + s.text;
    const QString all = boxes.join(QLatin1Char('\n'));
    // Checked first because the lines below index boxes 0 to 4 directly.
    QVERIFY2(boxes.size() == texts.size(), qPrintable(all));
    for (int i = 0; i < texts.size(); ++i)
        QVERIFY2(boxes.at(i).contains(texts.at(i)), qPrintable(boxes.at(i)));
    // The writers' titles name their targets; nothing is left in Slovak.
    const QString title = QCoreApplication::translate("DeprecatedPamExportsExec", "Tarvo PaM Export");
    // translate() returns the source text when it finds no translation, so this proves that the
    // title checks below compare against a translated title.
    QVERIFY(title != QLatin1String("Tarvo PaM Export"));
    QVERIFY2(boxes.at(0).startsWith(title + QStringLiteral(" |")), qPrintable(boxes.at(0)));
    QVERIFY2(boxes.at(1).startsWith(title + QStringLiteral(" Taloma |")), qPrintable(boxes.at(1)));
    QVERIFY2(boxes.at(2).startsWith(title + QStringLiteral(" Tessal |")), qPrintable(boxes.at(2)));
    QVERIFY2(boxes.at(3).startsWith(title + QStringLiteral(" HOUR |")), qPrintable(boxes.at(3)));
    // HOUR has three people and is cancelled before the last, so the count in its message must not
    // be 3.
    QVERIFY2(!boxes.at(3).contains(QLatin1Char('3')), qPrintable(boxes.at(3)));
    QVERIFY2(boxes.at(4).startsWith(title + QStringLiteral(" |")), qPrintable(boxes.at(4)));
    // The umlauts ä, ö and ü are left out of the class, so German words such as "Datensätze" and
    // "geöffnet" pass.
    static const QRegularExpression slovak(QStringLiteral("[áčďéíĺľňóôŕšťúýžÁČĎÉÍĽŇÓŠŤÚÝŽ]"));
    for (const QString &text : boxes + progress)
        QVERIFY2(!slovak.match(text).hasMatch(), qPrintable(text));
    // A progress dialog for each writer that ran, labelled with its target.
    QVERIFY2(progress.size() >= 2, qPrintable(progress.join(QLatin1Char('\n'))));
    QVERIFY(progress.first().contains(QStringLiteral("Taloma...")));
    QVERIFY(progress.last().contains(QStringLiteral("HOUR...")));

    // Only the first target's file, in its own folder; the final warning leads to the settings.
    QVERIFY(QFile::exists(QDir(out.path()).filePath(QStringLiteral("Taloma/AM202403.csv"))));
    // The cancelled run must leave no partial file behind.
    QCOMPARE(QDir(QDir(out.path()).filePath(QStringLiteral("HOUR"))).entryList(QDir::Files), QStringList());
    // Also shows that the export did not create the "missing" folder. entryList() sorts by name,
    // hence HOUR before Taloma.
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), (QStringList{"HOUR", "Taloma"}));
    QCOMPARE(settingsPage.count(), 1);
    // A missing pageNo would convert to 0 and fail the comparison as well.
    QCOMPARE(settingsPage.first().at(1).toMap().value(QStringLiteral("pageNo")).toInt(), 3);
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TstPamBuiltinRun)
#include "tst_pambuiltinrun.moc"
