// The closure form's built-in payroll route, offscreen: a target saved through the built-in
// settings dialog runs for the form's month and shows its messages.
#include "builtinexports.h"
#include "closureadmin.h"
#include "currentadmin.h"
#include "dialogpamsettings.h"
#include "formdochuzavierka.h"
#include "globalsettings.h"
#include "pamfixture.h"
#include "pamprogress.h"
#include "pamtargets.h"
#include "programstate.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "ui_dialogpamsettings.h"
#include "ui_formdochuzavierka.h"
#include "uiservices.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

// Saves an export target in the settings dialog and then runs it from the closure form, so the
// stored settings are what links the two halves. initTestCase() creates the schema, loads the
// fixture month, logs an administrator in and registers the exports; both tests build on that.
// Messages are read from a RecordingUiServices that must exist before the export button is
// clicked. Qt runs the slots in declaration order: the first test leaves an active target in the
// settings, and the second clears them before it checks the refusal.
class TstPamBuiltinForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void savedTargetRunsFromTheForm();
    void nothingActive();

private:
    QSqlDatabase m_db;
    PamFixture::Month m_month;
};

void TstPamBuiltinForm::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("pambuiltinform"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    QVERIFY2(PamFixture::load(db, &m_month, &err), qPrintable(err));
    loginClosureAdmin();
    registerBuiltinPayrollExports();
}

void TstPamBuiltinForm::savedTargetRunsFromTheForm()
{
    QTemporaryDir out;
    // The settings dialog offers active people only.
    QVERIFY(TestDb::exec(m_db, QStringLiteral("UPDATE people SET status = 1")));
    {
        // The block destroys the dialog before the form is built, so the later run depends on what
        // was saved and not on a dialog still open.
        DialogPamSettings dialog;
        QVERIFY(dialog.setCurrentPam(QStringLiteral("Taloma")));
        const int taloma = PamTargets::indexOf(QStringLiteral("Taloma"));
        dialog.form()->cbActive->setChecked(true);
        dialog.pathEdit(taloma)->setText(out.path());
        QTableView *free = dialog.form()->tableFree;
        QVERIFY(free->model()->rowCount() >= 4);
        free->setCurrentIndex(free->model()->index(0, 1));
        free->selectAll();
        // Qt ignores click() on a disabled button, so without this check a failed selection would
        // show up only later, as an empty list of people.
        QVERIFY(dialog.form()->butAdd->isEnabled());
        dialog.form()->butAdd->click();
        dialog.form()->butUlozit->click();
    }
    QVERIFY(!GlobalSettings::variableGet(QStringLiteral("exportPam.Taloma.selPeople")).toString().isEmpty());

    RecordingUiServices ui;
    FormDochUzavierka form(nullptr, {}, nullptr);
    form.init();
    const int index = form.form()->comboMonth->findText(QStringLiteral("03 / 2024"));
    QVERIFY(index >= 0);
    form.form()->comboMonth->setCurrentIndex(index);
    form.refreshData();
    form.form()->butExport->click();

    const QStringList texts = ui.texts();
    // The count is checked before the texts are read by index, and it also catches an extra
    // message.
    QVERIFY2(texts.size() == 2, qPrintable(texts.join(QLatin1String(" | "))));
    // Novák's unclosed day, then the writer's result.
    QVERIFY(texts.at(0).startsWith(QStringLiteral("Nebudú sa exportovať ľudia, ktorí nemajú uzavreté všetky dni!")));
    QVERIFY(texts.at(0).contains(QStringLiteral("0104")));
    QCOMPARE(ui.messages.at(1).title, QStringLiteral("Tarvo PaM Export Taloma"));
    QVERIFY(texts.at(1).startsWith(QStringLiteral("Export prebehol úspešne.")));
    for (const QString &t : texts)
        QVERIFY2(!t.contains(QStringLiteral("nie je v tejto verzii dostupná")), qPrintable(t));
    // The name carries the year and month, so 202403 shows that the month chosen in the form
    // reached the writer.
    QVERIFY(QFile::exists(QDir(out.path()).filePath(QStringLiteral("AM202403.csv"))));
}

void TstPamBuiltinForm::nothingActive()
{
    // The target saved by the previous test would otherwise still be active here.
    GlobalSettings::variableDel(QStringLiteral("exportPam."), true);
    RecordingUiServices ui;
    FormDochUzavierka form(nullptr, {}, nullptr);
    form.init();
    form.form()->butExport->click();
    QCOMPARE(ui.texts(), QStringList{QStringLiteral("V nastavení PAM nie je aktivovaný ani jeden export. \nZaškrtnite "
                                                    "políčko \"Aktívny\" vo formulári želaného PAM.")});
}

QTEST_MAIN(TstPamBuiltinForm)
#include "tst_pambuiltinform.moc"
