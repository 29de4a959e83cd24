// The settings form's payroll page offscreen: plug-in exports created, edited, copied and
// deleted through the dialog's results; the built-in targets' buttons; limited rights.
#include "currentadmin.h"
#include "dialogpamsettings.h"
#include "dialogpamsettingsnew.h"
#include "formoptions.h"
#include "globalsettings.h"
#include "programlanguage.h"
#include "programstate.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "ui_dialogpamsettings.h"
#include "ui_dialogpamsettingsnew.h"
#include "ui_formoptions.h"
#include "uiservices.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "pamtargets.h"
#include "payrolldialogs.h"

using TestDb::exec;
using TestDb::scalar;

// Drives the real options form on its page 3 against a test database, with the dialogs' execution
// replaced by a callback on the form. The callback fills in and presses buttons on a dialog that
// is never run modally, and its return value is what the form takes as the dialog's result.
// Outcomes are then read back from the database, the form's widgets and the recorded message
// boxes. The ini value global/newPamExports, set before the form is built, decides whether the
// plug-in table or the built-in buttons show. Administrator status and program state are globals
// shared by the tests.
class TstPamPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void pluginExports();
    void missingPlugins();
    void builtInTargets();
    void builtInButtonsInEachLanguage_data();
    void builtInButtonsInEachLanguage();
    void limitedRights();

private:
    QStringList names();
    void selectRow(FormOptions &form, int row);
    QVariantMap options(const QString &pluginDir);
    // Holds the tests' ini files, so nothing is read from or written to the user's own settings;
    // removed together with the test object.
    QTemporaryDir m_dir;
    QSqlDatabase m_db;
};

// Runs once, before the first init(). The database is handed to GlobalSettings here because the
// tests later read settings through it, not only through m_db.
void TstPamPage::initTestCase()
{
    registerPayrollDialogs();
    TARVO_TEST_DATABASE(db, QStringLiteral("pampage"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    GlobalSettings::setDatabase(db);
    curAdminId = 1;
}

// Qt Test calls this before every test function and every data row. It empties pamsettings only:
// rows in vars survive from one test to the next.
void TstPamPage::init()
{
    curAdmin.status = 2;
    exec(m_db, "DELETE FROM pamsettings");
}

// Flattens each row to type:name:active, such as "Testpam:Mzdy:1". Ordering by id makes the
// position part of the comparison, so a copy is expected after its source.
QStringList TstPamPage::names()
{
    QStringList list;
    QSqlQuery q(m_db);
    q.exec(QStringLiteral("SELECT CONCAT(type, ':', name, ':', active) FROM pamsettings ORDER BY id"));
    while (q.next())
        list << q.value(0).toString();
    return list;
}

// Sets the current index, not just a highlight; the edit and copy buttons are clicked after this
// to act on that row.
void TstPamPage::selectRow(FormOptions &form, int row)
{
    QTableView *table = form.form()->tablePamExpots;
    table->setCurrentIndex(table->model()->index(row, 3));
}

QVariantMap TstPamPage::options(const QString &pluginDir)
{
    return {{QStringLiteral("pageNo"), 3}, {QStringLiteral("pamPluginsPath"), pluginDir}};
}

void TstPamPage::pluginExports()
{
    RecordingUiServices boxes;
    QSettings ini(m_dir.filePath(QStringLiteral("new.ini")), QSettings::IniFormat);
    ini.setValue(QStringLiteral("global/newPamExports"), true);
    FormOptions form(&ini, nullptr, nullptr, options(QCoreApplication::applicationDirPath() + QStringLiteral("/pam")));
    Ui::FormOptions *ui = form.form();
    QCOMPARE(ui->pamStack->currentIndex(), 1);

    // What the dialog does in each step: its name edit, and the button pressed (null: cancel).
    QString newName;
    // A pointer to a member of the generated Ui struct: the step table can name a button before
    // any dialog exists, and the callback applies it to the dialog it is given.
    QPushButton *Ui::DialogPamSettingsNew::*press = nullptr;
    QStringList titles;
    // value(0) gives an empty string for an empty list, where at(0) would assert.
    form.choosePamType = [](const QStringList &types) { return types.value(0); };
    // Captures by reference, so the one callback behaves differently per step as the loop changes
    // newName and press.
    form.execPamDialog = [&](QDialog *d) {
        auto *dialog = qobject_cast<DialogPamSettingsNew *>(d);
        titles << dialog->windowTitle();
        // Null, not empty, means "leave the name alone". The copy step relies on it to see the
        // name the dialog itself proposes, "Mzdy 2 - kópia".
        if (!newName.isNull())
            dialog->form()->editExportName->setText(newName);
        if (!press)
            return 0;
        (dialog->form()->*press)->click();
        // click() runs the dialog's own handler synchronously, so the result is already set here
        // although exec() was never called.
        return dialog->result();
    };

    struct Step
    {
        const char *what;
        QPushButton *button;
        int row;
        QString name;
        QPushButton *Ui::DialogPamSettingsNew::*press;
        QStringList expected;
    };
    // The steps build on one another: each expected list is the state the next step starts from,
    // and row counts in that state. Delete on row 0 therefore removes "Mzdy 2" and leaves the
    // copy. Reordering or inserting a step means reworking those after it.
    const QList<Step> steps{
        {"new", ui->butAdd, -1, QStringLiteral("Mzdy"), &Ui::DialogPamSettingsNew::butUlozit, {"Testpam:Mzdy:1"}},
        {"new cancelled", ui->butAdd, -1, QStringLiteral("Iné"), nullptr, {"Testpam:Mzdy:1"}},
        {"edit", ui->butEdit, 0, QStringLiteral("Mzdy 2"), &Ui::DialogPamSettingsNew::butUlozit, {"Testpam:Mzdy 2:1"}},
        {"copy", ui->butClone, 0, QString(), &Ui::DialogPamSettingsNew::butUlozit,
         {"Testpam:Mzdy 2:1", "Testpam:Mzdy 2 - kópia:1"}},
        {"edit cancelled", ui->butEdit, 1, QStringLiteral("X"), nullptr, {"Testpam:Mzdy 2:1", "Testpam:Mzdy 2 - kópia:1"}},
        {"delete", ui->butEdit, 0, QString(), &Ui::DialogPamSettingsNew::butDelete, {"Testpam:Mzdy 2 - kópia:1"}},
    };
    for (const Step &step : steps) {
        if (step.row >= 0)
            selectRow(form, step.row);
        newName = step.name;
        press = step.press;
        // Assigned anew before each click, so answers used or left over by an earlier step do not
        // carry into this one.
        boxes.buttonAnswers = {QMessageBox::Yes};
        step.button->click();
        QCOMPARE(names(), step.expected);
        // The same form serves all steps, so this checks that its table was refreshed after the
        // write, not only that the database changed.
        QCOMPARE(ui->tablePamExpots->model()->rowCount(), int(step.expected.size()));
    }
    // One title is recorded per dialog opened, cancelled ones included, so the indexes match the
    // steps: 0 is new, 2 is edit, 3 is copy. A copy is titled as a new export.
    QCOMPARE(titles.at(0), QStringLiteral("Pridať nastavenia exportu do PaM - Testpam (ver. 1.2.3.4)"));
    QVERIFY(titles.at(2).startsWith(QStringLiteral("Upraviť nastavenia exportu do PaM - [")));
    QCOMPARE(titles.at(3), titles.at(0));
    for (const RecordingUiServices::Message &m : boxes.messages)
        QVERIFY2(m.icon != QMessageBox::Critical, qPrintable(m.text));
}

void TstPamPage::missingPlugins()
{
    RecordingUiServices boxes;
    QSettings ini(m_dir.filePath(QStringLiteral("missing.ini")), QSettings::IniFormat);
    ini.setValue(QStringLiteral("global/newPamExports"), true);
    // Inserted before the form is built, so that the table already lists the row when it is
    // selected below.
    exec(m_db, "INSERT INTO pamsettings (id, active, type, name) VALUES (5, 1, 'Gone', 'Mzdy')");
    FormOptions form(&ini, nullptr, nullptr, options(m_dir.filePath(QStringLiteral("none"))));
    int runs = 0;
    // Counts and accepts: a dialog opened by mistake would show in runs, and anything it saved
    // would show in names().
    form.execPamDialog = [&runs](QDialog *) { return ++runs, 1; };
    form.form()->butAdd->click();
    QCOMPARE(boxes.messages.last().text,
             QStringLiteral("Nebol nájdený ani jeden exportný plugin - nieje možné vytvoriť nový export!"));
    selectRow(form, 0);
    form.form()->butEdit->click();
    QCOMPARE(boxes.messages.last().title, QStringLiteral("Upraviť export"));
    QCOMPARE(boxes.messages.last().text, QStringLiteral("Plugin  'Gone' nebol nájdený - nieje možné upraviť export!"));
    form.form()->butClone->click();
    QCOMPARE(boxes.messages.last().text,
             QStringLiteral("Plugin  'Gone' nebol nájdený - nieje možné urobiť kópiu exportu!"));
    QCOMPARE(runs, 0);
    QCOMPARE(names(), QStringList{"Gone:Mzdy:1"});
}

void TstPamPage::builtInTargets()
{
    // init() does not touch vars, and the Money button must start without an icon for the checks
    // before and after saving to mean anything.
    exec(m_db, "DELETE FROM vars WHERE name LIKE 'exportPam.%'");
    QSettings ini(m_dir.filePath(QStringLiteral("old.ini")), QSettings::IniFormat);
    ini.setValue(QStringLiteral("global/newPamExports"), false);
    FormOptions form(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 3}});
    Ui::FormOptions *ui = form.form();
    QCOMPARE(ui->pamStack->currentIndex(), 0);
    QStringList titles;
    form.execPamDialog = [&titles](QDialog *d) {
        auto *dialog = qobject_cast<DialogPamSettings *>(d);
        titles << dialog->windowTitle();
        dialog->form()->cbActive->setChecked(true);
        dialog->form()->butUlozit->click();
        return dialog->result();
    };
    QVERIFY(ui->butPamMoney->icon().isNull());
    ui->butPamMoney->click();
    QCOMPARE(titles, QStringList{"Nastavenia exportu do PaM - MoneyS3"});
    QVERIFY(GlobalSettings::variableGet(QStringLiteral("exportPam.Money.active")).toBool());
    QVERIFY(!ui->butPamMoney->icon().isNull());
    QVERIFY(ui->butPamMoney->isEnabled());
    // Every button names a target the dialog knows.
    for (QPushButton *b : ui->widget_2->findChildren<QPushButton *>())
        if (b->property("pamKey").isValid()) {
            DialogPamSettings dialog;
            QVERIFY2(dialog.setCurrentPam(b->text()), qPrintable(b->text()));
        }
    // With the space this is not the target's name, "MoneyS3", so no dialog may open and titles
    // stays at one entry.
    form.showPamDialog(QStringLiteral("Money S3"));
    QCOMPARE(titles.size(), 1);
}

void TstPamPage::builtInButtonsInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char *lang : {"sk", "en", "de"})
        QTest::newRow(lang) << QString::fromLatin1(lang);
}

// Each target's button opens its own settings, whatever the button reads in the language shown.
void TstPamPage::builtInButtonsInEachLanguage()
{
    QFETCH(QString, language);
    // Must be in place before the form is built, and stays in scope until after the form is
    // destroyed. Checking loaded() keeps a missing translation from passing as a tested language.
    const ProgramLanguage shown(language);
    QVERIFY(shown.loaded());
    QSettings ini(m_dir.filePath(QStringLiteral("old.ini")), QSettings::IniFormat);
    ini.setValue(QStringLiteral("global/newPamExports"), false);
    FormOptions form(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 3}});
    Ui::FormOptions *ui = form.form();
    // The buttons carry the targets' own names, untranslated.
    QCOMPARE(ui->butPamTxt->text(), QStringLiteral("txt sumár"));
    QList<int> pages;
    form.execPamDialog = [&pages](QDialog *d) {
        auto *dialog = qobject_cast<DialogPamSettings *>(d);
        // -1 marks a dialog of another class, which can never equal a target's page.
        pages << (dialog ? dialog->form()->stackSettings->currentIndex() : -1);
        return int(QDialog::Rejected);
    };
    int buttons = 0;
    for (QPushButton *b : ui->widget_2->findChildren<QPushButton *>()) {
        const QString key = b->property("pamKey").toString();
        if (key.isEmpty())
            continue;
        ++buttons;
        const PamTargets::Target *target = PamTargets::byKeyWord(key);
        QVERIFY2(target, qPrintable(key));
        pages.clear();
        b->click();
        // Comparing whole lists catches a wrong page, no dialog and a dialog opened twice: a
        // target at index 4 needs exactly {4}. It also ties the order of the targets to the order
        // of the pages in stackSettings.
        QVERIFY2(pages == QList<int>{PamTargets::indexOf(target->displayName)}, qPrintable(b->text()));
        QVERIFY(b->isEnabled());
    }
    // Guards the loop above, which would pass without checking anything if the buttons lost their
    // pamKey. Adding or removing a target button changes this number.
    QCOMPARE(buttons, 34);
}

void TstPamPage::limitedRights()
{
    curAdmin.status = 1;
    exec(m_db, "INSERT INTO pamsettings (id, active, type, name) VALUES (6, 1, 'Testpam', 'Mzdy')");
    QSettings ini(m_dir.filePath(QStringLiteral("rights.ini")), QSettings::IniFormat);
    ini.setValue(QStringLiteral("global/newPamExports"), true);
    FormOptions form(&ini, nullptr, nullptr, options(QCoreApplication::applicationDirPath() + QStringLiteral("/pam")));
    QVERIFY(!form.form()->butAdd->isEnabled());
    selectRow(form, 0);
    QVERIFY(form.form()->butEdit->isEnabled());
    QVERIFY(form.form()->butClone->isEnabled());
    // Edit and copy open the dialog read-only.
    for (QPushButton *button : {form.form()->butEdit, form.form()->butClone}) {
        bool hidden = false;
        form.execPamDialog = [&hidden](QDialog *d) {
            // isHidden() reports an explicit hide. isVisible() would be false for any button here,
            // as the dialog is never shown.
            hidden = qobject_cast<DialogPamSettingsNew *>(d)->form()->butUlozit->isHidden();
            return 0;
        };
        selectRow(form, 0);
        button->click();
        QVERIFY2(hidden, qPrintable(button->objectName()));
        QCOMPARE(names(), QStringList{"Testpam:Mzdy:1"});
    }

    // Whatever the dialog answers, nothing is written through the page: not by a status-1
    // administrator, not in the safe mode, where the refusal says why.
    for (const auto &[status, state] : {std::pair{1, int(ProgramState::Normal)}, std::pair{2, int(ProgramState::SafeMode)}}) {
        curAdmin.status = status;
        ProgramState::setState(state);
        for (int answer : {int(QDialog::Accepted), int(DialogPamSettingsNew::ResultDelete)}) {
            RecordingUiServices boxes;
            // Returns the answer without pressing a button, bypassing the dialog's hidden save
            // button, so that the page's own check is what gets tested.
            form.execPamDialog = [answer](QDialog *d) {
                qobject_cast<DialogPamSettingsNew *>(d)->form()->editExportName->setText(QStringLiteral("Iné"));
                return answer;
            };
            selectRow(form, 0);
            form.form()->butEdit->click();
            QCOMPARE(names(), QStringList{"Testpam:Mzdy:1"});
            if (state == ProgramState::SafeMode) {
                QCOMPARE(boxes.messages.size(), 1);
                QCOMPARE(boxes.messages.at(0).text, QStringLiteral("Program beží v núdzovom režime - zmeny nie je možné uložiť."));
            } else {
                QCOMPARE(boxes.messages.size(), 0);
            }
        }
    }
    // The state is global to the process and init() does not reset it.
    ProgramState::setState(ProgramState::Normal);
}

// The moc output is included because the Q_OBJECT class is declared in this source file rather
// than in a header.
QTEST_MAIN(TstPamPage)
#include "tst_pampage.moc"
