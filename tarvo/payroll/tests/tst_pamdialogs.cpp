// The payroll export settings dialogs offscreen on the private database: the plug-in export
// dialog's modes and results, its people tab, the built-in targets' pages saved and read back,
// and the weekend item-code repair.
#include "branchgroupfilterwidget.h"
#include "currentadmin.h"
#include "dialogpamsettings.h"
#include "dialogpamsettingsnew.h"
#include "globalsettings.h"
#include "pamexportinterface.h"
#include "pamtargets.h"
#include "programstate.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "ui_dialogpamsettings.h"
#include "ui_dialogpamsettingsnew.h"
#include "uiservices.h"

#include <QCheckBox>
#include <QDir>
#include <QPluginLoader>
#include <QPushButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPluginLoader>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

using TestDb::exec;
using TestDb::scalar;

namespace {

// An in-process payroll plug-in whose defaults and options page the test chooses.
class FakePam : public QObject, public PamExportInterface
{
    Q_OBJECT
    Q_INTERFACES(PamExportInterface)
public:
    int makeExport(const QVariantHash &, QVariantHash *) override { return 0; }
    // Fill options before building a dialog: its tables and default codes are already in place
    // when the constructor returns.
    QVariantHash getOptionsData() const override { return options; }
    // Makes a new page without a parent on each call, so the receiver has to take it over. The
    // null of the default case is what leaves the options tab disabled in newRecord().
    PamOptionsWidget *getOptionsWidget() const override { return withWidget ? new PamOptionsWidget : nullptr; }
    QString getType() const override { return QStringLiteral("Fake"); }
    QString getVersion() const override { return QStringLiteral("2.0"); }

    QVariantHash options;
    bool withWidget = false;

    // Both pointers in the result refer to this object, so the plug-in must outlive the dialog.
    // The tests declare it first, and locals are destroyed in reverse order.
    PamPluginInfo info()
    {
        PamPluginInfo i;
        i.iface = this;
        i.instance = this;
        i.className = QStringLiteral("FakePam");
        i.type = getType();
        i.version = getVersion();
        return i;
    }
};

// The codes of column 0 from top to bottom. A cell without an item gives an empty string instead
// of being skipped, so an index in the list is also the row number.
QStringList column(const QTableWidget *table)
{
    QStringList codes;
    for (int r = 0; r < table->rowCount(); ++r)
        codes << (table->item(r, 0) ? table->item(r, 0)->text() : QString());
    return codes;
}

// Reads the stored row with its own query, past GlobalSettings. A missing row gives an invalid
// QVariant, while a row holding an empty text gives a valid one; toString() is empty for both, so
// tests that must tell them apart ask isValid().
QVariant var(const QString &name)
{
    QSqlDatabase db = QSqlDatabase::database();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT value FROM vars WHERE name = ?"));
    q.addBindValue(name);
    return q.exec() && q.next() ? q.value(0) : QVariant();
}

} // namespace

// QtTest runs initTestCase() once and init() before each test function and each of its data rows;
// a slot ending in _data supplies those rows. The tests share one database, so rows outside the
// exportPam settings stay for later tests unless the test removes them.
class TstPamDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void newRecord();
    void editAndCopy();
    void deleteAndFactoryReset();
    void withoutTables();
    void pluginPeople();
    void restricted();
    void stagedOptionsPages_data();
    void stagedOptionsPages();
    void departmentsOnlyWithFullRights();
    void targetPages_data();
    void targetPages();
    void targetSaveReadBack();
    void targetExtras();
    void targetWidgetsByName();
    void targetSaveFailure_data();
    void targetSaveFailure();
    void targetSafeMode();
    void targetPeople();
    void peopleFilters();
    void weekendRepair_data();
    void weekendRepair();
    void pluginOptionWidgets();

private:
    // Number of rows in inters. In a code table that shows interruptions it is also the row where
    // the item codes begin, so item 4 stands at interCount + 4.
    int interCount = 0;
};

void TstPamDialogs::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("pamdialogs"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    GlobalSettings::setDatabase(db);
    interCount = int(scalar(db, "SELECT COUNT(*) FROM inters"));
    // Row numbers and row counts in later tests are built on this number; with an empty inters
    // table many of them would compare nothing with nothing.
    QVERIFY(interCount >= 15);
    // Uids 1 to 3 and pids 11 to 13 do not overlap, so a mix-up of the two shows in a comparison.
    // Cyril has status 0 and is not offered as free, which is why an unfiltered free list starts
    // with two people.
    exec(db, "INSERT INTO people (uid, pid, name, surname, status) VALUES (1, 11, 'Anna', 'Biela', 1), "
             "(2, 12, 'Boris', 'Cierny', 1), (3, 13, 'Cyril', 'Dlhy', 0)");
    curAdminId = 1;
}

// Restores what single tests change: restricted() lowers the admin status and targetSafeMode()
// switches the program state. A failed check leaves a test function at once, so the reset has to
// stand here and not at the end of those tests.
void TstPamDialogs::init()
{
    curAdmin.status = 2;
    ProgramState::setState(ProgramState::Normal);
    QSqlDatabase db = QSqlDatabase::database();
    // The prefix does not cover groupsPlanEnabled, so a test that sets that variable has to put it
    // back itself.
    exec(db, "DELETE FROM vars WHERE name LIKE 'exportPam.%'");
}

// A record with id 0 opens the dialog for adding: active and all people are ticked, there is
// nothing to delete, and the plug-in's defaults fill the tables.
void TstPamDialogs::newRecord()
{
    FakePam plugin;
    // Interruption defaults are keyed by iid as text, item defaults go by row. Two entries for
    // nine item rows fill rows 0 and 1 and leave the rest blank. The codes have leading zeros, so
    // they must stay text all the way.
    plugin.options = {{"intersDefaults", QVariantHash{{"3", "0100"}}}, {"itemsDefaults", QStringList{"A", "004"}}};
    DialogPamSettingsNew dialog(plugin.info(), nullptr, PamSettings());
    Ui::DialogPamSettingsNew *ui = dialog.form();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Pridať nastavenia exportu do PaM - Fake (ver. 2.0)"));
    QCOMPARE(dialog.property("editState").toString(), QStringLiteral("add"));
    QVERIFY(!ui->butDelete->isEnabled());
    QVERIFY(ui->cbActive->isChecked() && ui->cbAllPeople->isChecked());
    QVERIFY(!ui->tabPluginOpt->isEnabled());
    QCOMPARE(ui->tableConvertItems->rowCount(), 9);
    QCOMPARE(ui->tableConvertItems->verticalHeaderItem(0)->text(), QStringLiteral("Záporné denné saldo (Absencia)"));
    QCOMPARE(ui->tableConvertInters->rowCount(), interCount);
    QCOMPARE(ui->tableConvertInters->horizontalHeaderItem(0)->text(), QStringLiteral("Fake kód"));

    ui->editExportName->setText(QStringLiteral("Mzdy"));
    // Row 2 is the first one without a default. The saved list is then A, 004, 07 and six empty
    // strings: nine entries, because blank rows keep their place.
    ui->tableConvertItems->item(2, 0)->setText(QStringLiteral("07"));
    ui->butUlozit->click();
    QCOMPARE(dialog.result(), 1);
    const PamSettings r = dialog.getPamSettings();
    // The dialog leaves the id at 0; giving the new record a number is left to the caller.
    QCOMPARE(r.id, 0u);
    QCOMPARE(r.type, QStringLiteral("Fake"));
    QCOMPARE(r.name, QStringLiteral("Mzdy"));
    QVERIFY(r.active);
    QCOMPARE(r.data.value("items").toStringList(), (QStringList{"A", "004", "07", "", "", "", "", "", ""}));
    const QVariantHash inters = r.data.value("inters").toHash();
    // Blank interruptions are saved too, one entry for each row. The size check is what shows
    // this, because a missing key would also read as an empty string below.
    QCOMPARE(inters.size(), interCount);
    QCOMPARE(inters.value("3").toString(), QStringLiteral("0100"));
    QCOMPARE(inters.value("1").toString(), QString());
    QVERIFY(r.data.value("allPeople").toBool());
    // Without an options page the key is left out, not stored as an empty hash.
    QVERIFY(!r.data.contains("optWidget"));
}

// A stored record must come through opening and saving with the data the dialog cannot show, and
// without plug-in defaults creeping into it. The same record marked as a clone must behave like a
// new one that starts with the stored content.
void TstPamDialogs::editAndCopy()
{
    FakePam plugin;
    plugin.withWidget = true;
    plugin.options = {{"intersDefaults", QVariantHash{{"3", "DEF"}}}, {"itemsDefaults", QStringList{"DEF"}}};
    PamSettings stored;
    stored.id = 42;
    stored.type = QStringLiteral("Fake");
    stored.name = QStringLiteral("Mzdy");
    // Ten items meet a table of nine rows, and interruption 999 has no row at all. Both have to
    // survive the save, so the dialog must merge its cells into the stored data and not rebuild
    // them from the tables.
    stored.data = {{"items", QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "extra"}},
                   {"inters", QVariantHash{{"3", ""}, {"999", "gone"}}},
                   {"optWidget", QVariantHash{{"a", 1}}},
                   {"userNote", "pozn"}};
    // Uid 1 is assigned, so with the people list showing, the used table has one row.
    stored.uids = {1};

    {
        DialogPamSettingsNew dialog(plugin.info(), nullptr, stored);
        Ui::DialogPamSettingsNew *ui = dialog.form();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Upraviť nastavenia exportu do PaM - [42] Fake (ver. 2.0)"));
        QCOMPARE(dialog.property("editState").toString(), QStringLiteral("edit"));
        QVERIFY(ui->butDelete->isEnabled());
        // The active flag was left at its default in the stored record, and an edit shows it as it
        // is. The copy further down ticks it for the same data.
        QVERIFY(!ui->cbActive->isChecked());
        // Stored data without "allPeople" show the list of people.
        QVERIFY(!ui->cbAllPeople->isChecked());
        QCOMPARE(ui->tableUsed->model()->rowCount(), 1);
        QCOMPARE(column(ui->tableConvertItems).first(), QStringLiteral("a"));
        // No defaults for a stored record: iid 3 stays empty.
        QVERIFY(!column(ui->tableConvertInters).contains(QStringLiteral("DEF")));
        // Shows that the stored optWidget hash was handed to the page before the dialog opened.
        QCOMPARE(dialog.optionsWidget()->getOptions().value("a").toInt(), 1);
        QVERIFY(ui->tabPluginOpt->isEnabled());
        ui->butUlozit->click();
        const PamSettings r = dialog.getPamSettings();
        QCOMPARE(r.id, 42u);
        // Nine rows from the table plus the tenth entry, which has no row.
        QCOMPARE(r.data.value("items").toStringList().size(), 10);
        QCOMPARE(r.data.value("inters").toHash().value("999").toString(), QStringLiteral("gone"));
        // An emptied code is a choice of the user: DEF, the plug-in's default for iid 3, must not
        // come back on saving.
        QCOMPARE(r.data.value("inters").toHash().value("3").toString(), QString());
        QCOMPARE(r.data.value("userNote").toString(), QStringLiteral("pozn"));
        QVERIFY(!r.data.value("allPeople").toBool());
    }

    // The copy still carries id 42. The clone flag alone has to turn the dialog to adding, with
    // the delete button off and id 0 in the result; otherwise storing the result would overwrite
    // the original.
    PamSettings copy = stored;
    copy.clone = true;
    copy.name += QStringLiteral(" - kópia");
    DialogPamSettingsNew dialog(plugin.info(), nullptr, copy);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Pridať nastavenia exportu do PaM - Fake (ver. 2.0)"));
    QVERIFY(!dialog.form()->butDelete->isEnabled());
    QVERIFY(dialog.form()->cbActive->isChecked());
    dialog.form()->butUlozit->click();
    const PamSettings r = dialog.getPamSettings();
    QCOMPARE(r.id, 0u);
    QCOMPARE(r.name, QStringLiteral("Mzdy - kópia"));
    // The assigned people are copied together with the codes.
    QCOMPARE(r.uids, (QVector<uint>{1}));
    QCOMPARE(r.data.value("items").toStringList().first(), QStringLiteral("a"));
}

// Leads through the two buttons that ask before they act. The recording service answers the
// message boxes from a prepared list and keeps their texts, so no box waits for a user.
void TstPamDialogs::deleteAndFactoryReset()
{
    RecordingUiServices boxes;
    FakePam plugin;
    plugin.withWidget = true;
    plugin.options = {{"intersDefaults", QVariantHash{{"3", "D3"}}}, {"itemsDefaults", QStringList{"I0"}}};
    PamSettings stored;
    stored.id = 7;
    stored.type = QStringLiteral("Fake");
    stored.name = QStringLiteral("Mzdy");
    stored.active = true;
    stored.data = {{"exportPath", "/x"}, {"userNote", "n"}, {"lastGroup", 5u}, {"optWidget", QVariantHash{{"a", 1}}}};
    stored.uids = {1, 2};

    // The question follows the stored flag; No keeps the dialog open.
    {
        DialogPamSettingsNew dialog(plugin.info(), nullptr, stored);
        // Unticked but not saved: the wording of the delete question must still go by the active
        // flag of the stored record.
        dialog.form()->cbActive->setChecked(false);
        // One answer is used for each click, in this order. After No the result is still 0, and
        // after Yes it is ResultDelete.
        boxes.buttonAnswers = {QMessageBox::No, QMessageBox::Yes};
        dialog.form()->butDelete->click();
        QCOMPARE(dialog.result(), 0);
        QVERIFY(boxes.messages.last().text.startsWith(QStringLiteral("Zmazaním nenávratne stratíte nastavenia exportu, ak chcete")));
        dialog.form()->butDelete->click();
        QCOMPARE(dialog.result(), int(DialogPamSettingsNew::ResultDelete));
    }
    // Clears the two delete questions, so the count of 2 below covers the reset alone: its
    // question and the notice that follows.
    boxes.clear();
    DialogPamSettingsNew dialog(plugin.info(), nullptr, stored);
    boxes.buttonAnswers = {QMessageBox::Yes};
    dialog.form()->butFactoryReset->click();
    QCOMPARE(dialog.result(), 1);
    QCOMPARE(boxes.messages.size(), 2);
    QCOMPARE(boxes.messages.last().text,
             QStringLiteral("Pôvodné nastavenia budú obnovené po znovu-otvorení (\"%1\").").arg(dialog.windowTitle()));
    // A reset closes with result 1, so the caller stores it like a normal save. Identity stays (id
    // 7, name, active flag) and so does the filter's group 5. The folder, the note, the people and
    // the plug-in options are emptied, and the codes go back to the defaults I0 and D3.
    const PamSettings r = dialog.getPamSettings();
    QCOMPARE(r.id, 7u);
    QVERIFY(r.active);
    QCOMPARE(r.name, QStringLiteral("Mzdy"));
    QVERIFY(r.uids.isEmpty());
    // With the list of people emptied, all people has to be on; otherwise the export would be
    // limited to an empty list.
    QVERIFY(r.data.value("allPeople").toBool());
    QCOMPARE(r.data.value("exportPath").toString(), QString());
    QCOMPARE(r.data.value("userNote").toString(), QString());
    QCOMPARE(r.data.value("items").toStringList().first(), QStringLiteral("I0"));
    QCOMPARE(r.data.value("inters").toHash().value("3").toString(), QStringLiteral("D3"));
    QVERIFY(r.data.value("optWidget").toHash().isEmpty());
    QCOMPARE(r.data.value("lastGroup").toUInt(), 5u);
}

void TstPamDialogs::withoutTables()
{
    FakePam plugin;
    plugin.options = {{"withInters", false}, {"withItems", false}};
    DialogPamSettingsNew dialog(plugin.info(), nullptr, PamSettings());
    // isHidden() tells whether the widget itself was hidden. isVisible() would be false for each
    // child here, because the dialog is never shown.
    QVERIFY(dialog.form()->tablePanel->isHidden());
    dialog.form()->butUlozit->click();
    const PamSettings r = dialog.getPamSettings();
    // With both tables switched off by the plug-in, the saved record holds an empty hash and an
    // empty list.
    QVERIFY(r.data.value("inters").toHash().isEmpty());
    QVERIFY(r.data.value("items").toStringList().isEmpty());
}

// Moves people between the two lists and watches the record after each step. The changes reach
// getPamSettings() at once, without a click on save.
void TstPamDialogs::pluginPeople()
{
    FakePam plugin;
    PamSettings stored;
    stored.id = 9;
    stored.type = QStringLiteral("Fake");
    // Uid 3 has status 0. The assignment keeps that person visible among the used, so the user can
    // still remove the entry.
    stored.data = {{"allPeople", false}};
    stored.uids = {3};
    DialogPamSettingsNew dialog(plugin.info(), nullptr, stored);
    Ui::DialogPamSettingsNew *ui = dialog.form();
    // A deleted person stays listed while assigned; the free list has the other two.
    QCOMPARE(ui->tableUsed->model()->rowCount(), 1);
    QCOMPARE(ui->tableFree->model()->rowCount(), 2);
    // Gathers the visible columns by position. Column 0 is not among them, yet it has to stay in
    // the model because the id of a row is read from it.
    QList<int> shown;
    for (int c = 0; c < ui->tableFree->model()->columnCount(); ++c)
        if (!ui->tableFree->isColumnHidden(c))
            shown << c;
    QCOMPARE(shown, (QList<int>{1, 2, 7, 11, 20}));

    // A double-click does nothing while no row is current.
    ui->tableFree->doubleClicked(ui->tableFree->model()->index(0, 1));
    QCOMPARE(dialog.getPamSettings().uids.size(), 1);
    // The add button is switched by the change of the current row, so a row is made current first.
    // selectAll() then marks both people, and the click moves the whole selection, not just the
    // current row.
    ui->tableFree->setCurrentIndex(ui->tableFree->model()->index(0, 1));
    ui->tableFree->selectAll();
    QVERIFY(ui->butAdd->isEnabled());
    ui->butAdd->click();
    QVector<uint> uids = dialog.getPamSettings().uids;
    QCOMPARE(uids.size(), 3);
    // New people go behind those already assigned: uid 3 was there before and stays first.
    QCOMPARE(uids.first(), 3u);
    QCOMPARE(ui->tableFree->model()->rowCount(), 0);
    // With the free list empty there is no current row, so pamPidOf finds 0 and the button goes
    // off.
    QVERIFY(!ui->butAdd->isEnabled());

    // All people hides the lists but keeps the assignment.
    ui->cbAllPeople->click();
    QVERIFY(ui->widget_selectPeople->isHidden());
    QCOMPARE(dialog.getPamSettings().uids.size(), 3);
    ui->cbAllPeople->click();

    ui->tableUsed->setCurrentIndex(ui->tableUsed->model()->index(0, 1));
    ui->tableUsed->selectRow(0);
    // Read before the click, since afterwards row 0 belongs to somebody else. The size check below
    // is needed beside contains(): an id that was never in the list would be absent as well.
    const uint removed = ui->tableUsed->model()->index(0, 0).data(Qt::EditRole).toUInt();
    ui->butDel->click();
    uids = dialog.getPamSettings().uids;
    QCOMPARE(uids.size(), 2);
    QVERIFY(!uids.contains(removed));
}

void TstPamDialogs::restricted()
{
    // Set before the dialogs are built, because they apply the limits while they are set up.
    // init() puts the full rights back for the next test.
    curAdmin.status = 1;
    FakePam plugin;
    PamSettings stored;
    stored.id = 3;
    stored.type = QStringLiteral("Fake");
    DialogPamSettingsNew dialog(plugin.info(), nullptr, stored);
    Ui::DialogPamSettingsNew *ui = dialog.form();
    QVERIFY(ui->butUlozit->isHidden());
    // The tables are switched off along with the buttons, so a double-click cannot move a person
    // either.
    for (QWidget *w : QList<QWidget *>{ui->cbActive, ui->butDelete, ui->butFactoryReset, ui->tableFree, ui->tableUsed})
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));

    DialogPamSettings builtIn;
    QVERIFY(builtIn.setCurrentPam(QStringLiteral("HOUR")));
    QVERIFY(builtIn.form()->butUlozit->isHidden());
    QVERIFY(!builtIn.form()->cbActive->isEnabled());
    QVERIFY(!builtIn.form()->tableFree->isEnabled() && !builtIn.form()->tableUsed->isEnabled());
}

namespace {

// A payroll plug-in from the program's plug-in folder.
PamPluginInfo realPlugin(const QString &name)
{
    PamPluginInfo i;
    auto *loader = new QPluginLoader(QDir(qEnvironmentVariable("TARVO_PLUGIN_DIR")).filePath(QStringLiteral("pam/%1.so").arg(name)));
    i.instance = loader->instance();
    i.iface = qobject_cast<PamExportInterface *>(i.instance);
    if (i.iface) {
        i.className = name;
        i.type = i.iface->getType();
        i.version = i.iface->getVersion();
    }
    return i;
}

} // namespace

void TstPamDialogs::stagedOptionsPages_data()
{
    // The stored options, the widget's class and one control showing them.
    QTest::addColumn<QString>("plugin");
    // These options go in as the stored optWidget hash and must come out of a save unchanged, so a
    // row may list just keys that the page writes back in the same form.
    QTest::addColumn<QVariantHash>("options");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QVariant>("shown");
    QTest::newRow("Lumera") << "Lumera" << QVariantHash{{"closType", 3}, {"cancelledOvertime", true}} << "comboClosureType"
                            << QVariant(3);
    QTest::newRow("Tessal") << "Tessal" << QVariantHash{{"iidMD", 16}} << "spinMD" << QVariant(16);
    QTest::newRow("Parvi") << "Parvi" << QVariantHash{{"isVouchChecked", true}} << "cbVouch" << QVariant(true);
    // Nothing is stored here, and the control is a plain button without a value, so its visibility
    // is checked instead.
    QTest::newRow("Ulvar") << "Ulvar" << QVariantHash{} << "butDepartsCreate" << QVariant(true);
}

// Opens a real plug-in's page inside the dialog, compares one control with the stored option and
// saves. For Lumera, closType 3 must show as index 3 of comboClosureType and be 3 again in the
// result.
void TstPamDialogs::stagedOptionsPages()
{
    QFETCH(QString, plugin);
    QFETCH(QVariantHash, options);
    QFETCH(QString, control);
    QFETCH(QVariant, shown);
    const PamPluginInfo info = realPlugin(plugin);
    QVERIFY2(info.isUsable(), qPrintable(plugin));
    PamSettings stored;
    stored.id = 5;
    stored.type = plugin;
    stored.name = QStringLiteral("Mzdy");
    stored.data = {{"optWidget", options}, {"allPeople", true}};
    DialogPamSettingsNew dialog(info, nullptr, stored);
    PamOptionsWidget *page = dialog.optionsWidget();
    QVERIFY(page);
    // The class name ties the page to its plug-in: for Tessal it must be TessalOptWidget.
    QCOMPARE(QString::fromLatin1(page->metaObject()->className()), plugin + QStringLiteral("OptWidget"));
    QVERIFY(dialog.form()->tabPluginOpt->isEnabled());
    QWidget *w = page->findChild<QWidget *>(control);
    QVERIFY(w);
    // Picks the property that carries the control's value. inherits() compares class names, so the
    // test needs no header of the plug-in's page; whatever is not one of the three kinds is
    // checked for being visible.
    const QByteArray property = w->inherits("QComboBox") ? "currentIndex"
        : w->inherits("QSpinBox")                         ? "value"
        : w->inherits("QCheckBox")                        ? "checked"
                                                          : "visible";
    // A widget counts as visible when its window is shown and its tab is the current one, so both
    // steps must come before the property is read.
    dialog.show();
    dialog.form()->tabWidget->setCurrentWidget(dialog.form()->tabPluginOpt);
    QCOMPARE(w->property(property), shown);
    // A picture of the page, for a look by eye.
    if (const QString keep = qEnvironmentVariable("TARVO_PRINTS_KEEP"); !keep.isEmpty() && QDir().mkpath(keep))
        dialog.grab().save(QDir(keep).filePath(QStringLiteral("options-%1.png").arg(plugin)));
    dialog.form()->butUlozit->click();
    QCOMPARE(dialog.getPamSettings().data.value("optWidget").toHash(), options);
}

// Opens the same page twice, first with admin status 1, where the button is shown but disabled,
// then with status 2, where it works.
void TstPamDialogs::departmentsOnlyWithFullRights()
{
    QSqlDatabase db = QSqlDatabase::database();
    // Starts from an empty table, so the seven departments counted below are those made by the
    // click.
    exec(db, "DELETE FROM departs");
    RecordingUiServices boxes;
    const PamPluginInfo info = realPlugin(QStringLiteral("Ulvar"));
    QVERIFY(info.isUsable());
    {
        // The page takes the rights while it is built, so the status is set first and a second
        // dialog is needed for the other case.
        curAdmin.status = 1;
        DialogPamSettingsNew dialog(info, nullptr, PamSettings());
        dialog.show();
        dialog.form()->tabWidget->setCurrentWidget(dialog.form()->tabPluginOpt);
        auto *button = dialog.optionsWidget()->findChild<QPushButton *>(QStringLiteral("butDepartsCreate"));
        QVERIFY(button && button->isVisible() && !button->isEnabled());
    }
    curAdmin.status = 2;
    DialogPamSettingsNew dialog(info, nullptr, PamSettings());
    dialog.show();
    dialog.form()->tabWidget->setCurrentWidget(dialog.form()->tabPluginOpt);
    auto *button = dialog.optionsWidget()->findChild<QPushButton *>(QStringLiteral("butDepartsCreate"));
    QVERIFY(button && button->isEnabled());
    // The rows are written by the click itself, before the settings are saved. The dialog's own
    // record notes this as wasDepartsCreate, which reaches the caller with the save further down.
    button->click();
    QCOMPARE(boxes.messages.size(), 1);
    QCOMPARE(boxes.messages.first().title, QStringLiteral("Vytvorenie Zaradení"));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM departs"), qint64(7));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM departs WHERE name = 'ZP'"), qint64(1));
    dialog.form()->editExportName->setText(QStringLiteral("Ulvar"));
    dialog.form()->butUlozit->click();
    QVERIFY(dialog.getPamSettings().data.value("optWidget").toHash().value("wasDepartsCreate").toBool());
    // Removes the rows again, since departs is shared with the tests that follow.
    exec(db, "DELETE FROM departs");
}

// One row for each target checked, with a single code as sample. Either iid or item is set and the
// other is -1; when iid is positive, it decides the row.
void TstPamDialogs::targetPages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("items");     // item rows; -1: no code table
    QTest::addColumn<bool>("inters");   // interruption rows shown
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("iid");       // row to check: an interruption id, or -1 for an item
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("code");
    QTest::newRow("Taloma") << "Taloma" << 10 << true << "Taloma kód" << 3 << -1 << "1009";
    QTest::newRow("KLEMTA zeros") << "KLEMTA" << 9 << true << "KLEMTA kód" << -1 << 4 << "004";
    // A code may consist of several parts split by commas, and a part may be empty. The text must
    // reach the cell whole, with both commas in place.
    QTest::newRow("VEMA parts") << "VEMA" << 7 << true << "VEMA: var,odmdr,neodr kód" << 3 << -1 << "4,,95";
    QTest::newRow("VEMA comma") << "VEMA" << 7 << true << "VEMA: var,odmdr,neodr kód" << -1 << 0 << "1,7,";
    QTest::newRow("HOUR hash") << "HOUR" << 9 << true << "HOUR Human kód" << 8 << -1 << "#";
    QTest::newRow("Money") << "MoneyS3" << 9 << true << "Money kód" << -1 << 8 << "PohotovostHodin";
    QTest::newRow("Zudiv empty") << "ZUDIV" << 9 << true << "ZUDIV Software kód" << 3 << -1 << "";
    QTest::newRow("Kodas") << "KODAS" << 9 << true << "KODAS-KIS kód" << -1 << 7 << "201";
    QTest::newRow("Optimal") << "OPTIMALsoft" << 10 << true << "OPTIMALsoft kód" << -1 << 2 << "1031";
    QTest::newRow("SAP zeros") << "SAP" << 7 << true << "SAP kód" << 3 << -1 << "0100";
    QTest::newRow("Lumera") << "LUMERA" << 12 << true << "Lumera kód" << -1 << 10 << "5259";
    QTest::newRow("Ulvet") << "ULVET" << 5 << true << "ULVET kód" << 14 << -1 << "OČR";
    QTest::newRow("Prolmy") << "PROLMY" << 4 << true << "PROLMY kód" << 1 << -1 << "ODP";
    // This target has a code table but no interruptions in it, so item 6 is simply row 6 of 13.
    QTest::newRow("Perm") << "PERM3" << 13 << false << "ID prísl. prerušenia" << -1 << 6 << "17";
    QTest::newRow("Elall") << "ELALL" << 9 << true << "ELALL kód" << -1 << 0 << "135";
    QTest::newRow("Klemtaw") << "KLEMTA W" << 9 << true << "KLEMTA W kód" << 8 << -1 << "122L";
    QTest::newRow("Ifs") << "IFS" << 10 << true << "IFS kód" << -1 << 0 << "";
    QTest::newRow("Sotrak") << "Sotrak" << 11 << true << "Sotrak kód" << -1 << 9 << "100";
    QTest::newRow("Qi") << "QI" << 8 << true << "QI kód" << -1 << 7 << "531";
    // Has no code table. The -1 for items makes the test stop once it has seen that codeTable()
    // returns null.
    QTest::newRow("txt") << "txt sumár" << -1 << false << "" << -1 << -1 << "";
}

void TstPamDialogs::targetPages()
{
    QFETCH(QString, name);
    QFETCH(int, items);
    QFETCH(bool, inters);
    QFETCH(QString, header);
    QFETCH(int, iid);
    QFETCH(int, item);
    QFETCH(QString, code);
    DialogPamSettings dialog;
    // The page shown before a target is chosen. Unknown names must leave the dialog there too, as
    // targetSaveReadBack() checks.
    QCOMPARE(dialog.form()->stackSettings->currentIndex(), 7);
    QVERIFY(dialog.setCurrentPam(name));
    const int target = PamTargets::indexOf(name);
    // The pages of the form stand in the order of PamTargets, so the target's index picks the
    // page. Adding a target in the middle of one of them means doing the same in the other.
    QCOMPARE(dialog.form()->stackSettings->currentIndex(), target);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Nastavenia exportu do PaM - ") + name);
    QVERIFY(!dialog.form()->cbActive->isChecked());
    QTableWidget *table = dialog.codeTable(target);
    if (items < 0) {
        QVERIFY(!table);
        return;
    }
    // The interruptions come first and the items follow. If inters had 15 rows, KLEMTA would show
    // 15 + 9 = 24, and its item 4 would be row 19.
    const int interRows = inters ? interCount : 0;
    QCOMPARE(table->rowCount(), interRows + items);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), header);
    int row = interRows + item;
    if (iid > 0) {
        QSqlQuery q(QSqlDatabase::database());
        QVERIFY(q.exec(QStringLiteral("SELECT  name, shortcut, iid FROM inters")));
        // Counts the rows before the wanted iid. This gives the right table row as long as the
        // dialog lists the interruptions in the order of this query.
        for (row = 0; q.next() && q.value(2).toInt() != iid; ++row) {}
    }
    QCOMPARE(table->item(row, 0)->text(), code);
}

void TstPamDialogs::targetSaveReadBack()
{
    // Unknown names: other letter case, a lost blank.
    DialogPamSettings none;
    // Names are matched exactly: neither another letter case nor the missing blank of KLEMTA W is
    // forgiven.
    QVERIFY(!none.setCurrentPam(QStringLiteral("klemta")));
    QVERIFY(!none.setCurrentPam(QStringLiteral("KLEMTAW")));
    QCOMPARE(none.form()->stackSettings->currentIndex(), 7);
    // A save without a chosen target must leave stored settings alone. The unticked checkbox of
    // such a dialog would otherwise remove this flag.
    GlobalSettings::variableSet(QStringLiteral("exportPam.Taloma.active"), true);
    none.form()->butUlozit->click();
    QVERIFY(var("exportPam.Taloma.active").toBool());
    GlobalSettings::variableDel(QStringLiteral("exportPam.Taloma.active"));

    const int klemta = PamTargets::indexOf(QStringLiteral("KLEMTA"));
    {
        DialogPamSettings dialog;
        QVERIFY(dialog.setCurrentPam(QStringLiteral("KLEMTA")));
        QTableWidget *table = dialog.codeTable(klemta);
        dialog.form()->cbActive->setChecked(true);
        // The trailing blank is part of the input and is expected back unchanged; the path is not
        // trimmed.
        dialog.pathEdit(klemta)->setText(QStringLiteral("/srv/pam "));
        // Three kinds of item code go into one save: a cleared one, a changed one and the
        // untouched defaults.
        table->item(interCount + 0, 0)->setText(QString());       // "214" cleared
        table->item(interCount + 5, 0)->setText(QStringLiteral("0,,5"));
        dialog.form()->butUlozit->click();
        QCOMPARE(dialog.result(), 1);
    }
    QVERIFY(var("exportPam.KLEMTA.active").toBool());
    QCOMPARE(var("exportPam.KLEMTA.exportPath").toString(), QStringLiteral("/srv/pam "));
    // Nobody edited this code: defaults shown in the table are written with the rest.
    QCOMPARE(var("exportPam.KLEMTA.QtwI.3").toString(), QStringLiteral("210"));
    QCOMPARE(var("exportPam.KLEMTA.QtwIpse.4").toString(), QStringLiteral("004"));
    QCOMPARE(var("exportPam.KLEMTA.QtwIpse.5").toString(), QStringLiteral("0,,5"));
    // isValid() comes first because a missing row would read as empty too. The stored empty code
    // is what keeps the default 214 from returning at the next opening.
    QVERIFY(var("exportPam.KLEMTA.QtwIpse.0").isValid());
    QCOMPARE(var("exportPam.KLEMTA.QtwIpse.0").toString(), QString());
    QCOMPARE(var("exportPam.KLEMTA.selPeople").toString(), QString());
    QSqlDatabase db = QSqlDatabase::database();
    // The dot after QtwI keeps the QtwIpse keys out of this count.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM vars WHERE name LIKE 'exportPam.KLEMTA.QtwI.%'"), qint64(interCount));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM vars WHERE name LIKE 'exportPam.KLEMTA.QtwIpse.%'"), qint64(9));
    // Another target sharing nothing with KLEMTA writes nothing of it.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM vars WHERE name LIKE 'exportPam.Krotel.%'"), qint64(0));

    DialogPamSettings again;
    QVERIFY(again.setCurrentPam(QStringLiteral("KLEMTA")));
    QVERIFY(again.form()->cbActive->isChecked());
    QCOMPARE(again.pathEdit(klemta)->text(), QStringLiteral("/srv/pam "));
    QCOMPARE(again.codeTable(klemta)->item(interCount + 0, 0)->text(), QString()); // no fallback to the default
    QCOMPARE(again.codeTable(klemta)->item(interCount + 5, 0)->text(), QStringLiteral("0,,5"));
    // An inactive target is stored as a missing active row, not as false. The folder and the codes
    // remain for the day it is switched on again.
    again.form()->cbActive->setChecked(false);
    again.form()->butUlozit->click();
    QVERIFY(!var("exportPam.KLEMTA.active").isValid());
    QCOMPARE(var("exportPam.KLEMTA.exportPath").toString(), QStringLiteral("/srv/pam "));

    // Cancelling writes nothing.
    DialogPamSettings cancelled;
    QVERIFY(cancelled.setCurrentPam(QStringLiteral("Taloma")));
    cancelled.form()->butZrusit->click();
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM vars WHERE name LIKE 'exportPam.Taloma.%'"), qint64(0));
}

// Covers the settings that single targets have beside the codes: file types, closure type,
// summing, half days, a default number and the second code table.
void TstPamDialogs::targetExtras()
{
    {
        DialogPamSettings dialog;
        QVERIFY(dialog.setCurrentPam(QStringLiteral("HOUR")));
        auto *xls = dialog.findChild<QCheckBox *>(QStringLiteral("cbXlsActive"));
        auto *csv = dialog.findChild<QCheckBox *>(QStringLiteral("cbCsvActive"));
        // With nothing stored, CSV is on and locked while XLS is off, so at least one file type is
        // chosen at the start.
        QVERIFY(!xls->isChecked() && csv->isChecked() && !csv->isEnabled());
        // Ticking XLS unlocks CSV, so the order matters: CSV can be unticked just while XLS is on.
        xls->setChecked(true);
        QVERIFY(csv->isEnabled());
        csv->setChecked(false);
        xls->setChecked(false);
        dialog.form()->butUlozit->click();
    }
    // The two flags store off differently. A missing XlsActive reads as off, so the row is
    // dropped; a missing CsvActive reads as on, so off has to be written as false.
    QVERIFY(!var("exportPam.HOUR.XlsActive").isValid());
    QVERIFY(var("exportPam.HOUR.CsvActive").isValid());
    QVERIFY(!var("exportPam.HOUR.CsvActive").toBool());

    GlobalSettings::variableSet(QStringLiteral("exportPam.Lumera.closType"), QStringLiteral("2"));
    // A value that is not a number falls back to index 0, and the save below then replaces it with
    // 0.
    GlobalSettings::variableSet(QStringLiteral("exportPam.Sotrak.closType"), QStringLiteral("x"));
    {
        DialogPamSettings lumera;
        QVERIFY(lumera.setCurrentPam(QStringLiteral("LUMERA")));
        QCOMPARE(lumera.findChild<QComboBox *>(QStringLiteral("comboClosureType"))->currentIndex(), 2);
        DialogPamSettings sotrak;
        QVERIFY(sotrak.setCurrentPam(QStringLiteral("Sotrak")));
        QCOMPARE(sotrak.findChild<QComboBox *>(QStringLiteral("comboClosureTypeSotrak"))->currentIndex(), 0);
        auto *sum = sotrak.findChild<QCheckBox *>(QStringLiteral("cbSumarize"));
        QVERIFY(sum->isChecked());
        sum->setChecked(false);
        sotrak.form()->butUlozit->click();
        // Summing is on by default, so switching it off needs a stored false, as with CsvActive.
        QVERIFY(var("exportPam.Sotrak.sumarize").isValid());
        QVERIFY(!var("exportPam.Sotrak.sumarize").toBool());
        QCOMPARE(var("exportPam.Sotrak.closType").toInt(), 0);

        DialogPamSettings klemtaw;
        QVERIFY(klemtaw.setCurrentPam(QStringLiteral("KLEMTA W")));
        klemtaw.findChild<QCheckBox *>(QStringLiteral("cbDays05"))->setChecked(true);
        klemtaw.form()->butUlozit->click();
        // The keys use the target's keyword, here Klemtaw, while the dialog is opened by the
        // display name KLEMTA W. Mixing the two would read and write under different names.
        QVERIFY(var("exportPam.Klemtaw.isDay05").toBool());
        QVERIFY(!var("exportPam.Klemtaw.active").isValid());

        DialogPamSettings vema;
        QVERIFY(vema.setCurrentPam(QStringLiteral("VEMA")));
        // A first start shows the value the Vema writer uses without the setting.
        QCOMPARE(vema.findChild<QSpinBox *>(QStringLiteral("spinDefaultCicin"))->value(), 1);
        vema.findChild<QSpinBox *>(QStringLiteral("spinDefaultCicin"))->setValue(123);
        vema.form()->butUlozit->click();
        QCOMPARE(var("exportPam.Vema.defaultCicin").toInt(), 123);
        QCOMPARE(var("exportPam.Vema.QtwI.3").toString(), QStringLiteral("4,,95"));
    }

    // The alternative table stands apart from the main one.
    const int datac = PamTargets::indexOf(QStringLiteral("DATACENTRUM"));
    DialogPamSettings dialog;
    QVERIFY(dialog.setCurrentPam(QStringLiteral("DATACENTRUM")));
    QCOMPARE(column(dialog.alterTable(datac)), (QStringList{"501", "559", "557", "532"}));
    QCOMPARE(dialog.alterTable(datac)->horizontalHeaderItem(0)->text(), QStringLiteral("Alternatívny kód"));
    // Row 1 changes from 559 to 0559. The second table has its own QtwAlter keys, so row 1 of the
    // main table, stored under QtwIpse, is not touched, and the nine main codes are still counted
    // below.
    dialog.alterTable(datac)->item(1, 0)->setText(QStringLiteral("0559"));
    dialog.form()->butUlozit->click();
    QCOMPARE(var("exportPam.Datac.QtwAlter.1").toString(), QStringLiteral("0559"));
    QCOMPARE(var("exportPam.Datac.QtwAlter.3").toString(), QStringLiteral("532"));
    QSqlDatabase db = QSqlDatabase::database();
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM vars WHERE name LIKE 'exportPam.Datac.QtwIpse.%'"), qint64(9));
}

// Every page's folder button and code tables reach the dialog through the slots named after
// them: a chosen folder fills the field (a cancel leaves it), a typed code is saved.
void TstPamDialogs::targetWidgetsByName()
{
    // Every slot finds its widget when the form is set up.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("connectSlotsByName")));
    RecordingUiServices boxes;
    const QVector<PamTargets::Target> &all = PamTargets::targets();
    for (int i = 0; i < all.size(); ++i) {
        const PamTargets::Target &t = all.at(i);
        DialogPamSettings dialog;
        QVERIFY(dialog.setCurrentPam(t.displayName));
        // Widget and slot names are built from the target's suffix, so a new target needs a button
        // and a slot that follow the same pattern.
        const QByteArray folderSlot = "on_butSelExportDir" + t.suffix.toLatin1() + "_clicked()";
        QVERIFY2(dialog.metaObject()->indexOfSlot(folderSlot) >= 0, folderSlot.constData());
        auto *button = dialog.findChild<QToolButton *>(QStringLiteral("butSelExportDir") + t.suffix);
        QVERIFY2(button, qPrintable(t.displayName));
        // One answer serves two clicks: the first gets the folder, the second finds the list empty
        // and counts as cancelled. The path is also cleaned on the way, so /srv/mzdy/../pam/
        // becomes /srv/pam/.
        boxes.fileAnswers = QStringList{QStringLiteral("/srv/mzdy/../pam/") + t.keyWord};
        button->click();
        QCOMPARE(dialog.pathEdit(i)->text(), QStringLiteral("/srv/pam/") + t.keyWord);
        button->click(); // cancelled
        QCOMPARE(dialog.pathEdit(i)->text(), QStringLiteral("/srv/pam/") + t.keyWord);
        if (QTableWidget *table = dialog.codeTable(i)) {
            // The item rows are the target's own list (targets sharing a list show the same rows).
            const QStringList names = PamTargets::itemNames(t.items);
            // Counting back from the end finds the first item row whether or not interruptions
            // stand above it.
            const int first = table->rowCount() - int(names.size());
            for (int n = 0; n < names.size(); ++n)
                QCOMPARE(table->verticalHeaderItem(first + n)->text(),
                         t.withInters ? QStringLiteral(" #[ ") + names.at(n) + QStringLiteral(" ]") : names.at(n));
        }
        for (QTableWidget *table : {dialog.codeTable(i), dialog.alterTable(i)}) {
            // A target may lack either table; codeTable() and alterTable() return null then.
            if (!table)
                continue;
            QVERIFY(dialog.metaObject()->indexOfSlot("on_" + table->objectName().toLatin1() + "_cellChanged(int,int)") >= 0);
            // Puts the same mark, such as X3 for target 3, into the last row of each table. A cell
            // reaches the store through the slot named after its table, so a table without a
            // working slot would keep its old code.
            table->item(table->rowCount() - 1, 0)->setText(QStringLiteral("X") + QString::number(i));
        }
        dialog.form()->butUlozit->click();
        QCOMPARE(dialog.result(), 1);
        QCOMPARE(var(PamTargets::key(t.keyWord, QStringLiteral("exportPath"))).toString(),
                 QStringLiteral("/srv/pam/") + t.keyWord);
        if (QTableWidget *table = dialog.codeTable(i)) {
            // The keys count from 0, so nine items end at key 8.
            const int last = int(PamTargets::itemNames(t.items).size()) - 1;
            QCOMPARE(var(PamTargets::ipseKey(t.keyWord, last)).toString(), QStringLiteral("X") + QString::number(i));
            QCOMPARE(table->rowCount() - (t.withInters ? interCount : 0), last + 1);
        }
        if (dialog.alterTable(i)) {
            const int last = int(PamTargets::itemNames(t.alterItems).size()) - 1;
            QCOMPARE(var(PamTargets::alterKey(t.keyWord, last)).toString(), QStringLiteral("X") + QString::number(i));
        }
    }
}

// Each row names the one variable whose write is to fail and the kind of statement that fails.
// Together they break the save at its end and at its start.
void TstPamDialogs::targetSaveFailure_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("refusedKey");
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("activeBefore");
    // The closure type is written last; an unticked active flag is deleted first.
    QTest::newRow("closure type refused") << "LUMERA" << "exportPam.Lumera.closType" << "INSERT" << false;
    // An UPDATE happens when the key already has a row, so the test stores a value for it
    // beforehand.
    QTest::newRow("closure type update refused") << "LUMERA" << "exportPam.Lumera.closType" << "UPDATE" << false;
    QTest::newRow("active delete refused") << "KLEMTA" << "exportPam.KLEMTA.active" << "DELETE" << true;
}

// A refused write anywhere in the save: the failure message, nothing of the target kept, and the
// dialog closes; a second try after the cause is gone stores the edits.
void TstPamDialogs::targetSaveFailure()
{
    QFETCH(QString, target);
    QFETCH(QString, refusedKey);
    QFETCH(QString, event);
    QFETCH(bool, activeBefore);
    QSqlDatabase db = QSqlDatabase::database();
    const PamTargets::Target &t = PamTargets::targets().at(PamTargets::indexOf(target));
    const QString like = QStringLiteral("exportPam.%1.%").arg(t.keyWord);
    if (activeBefore)
        GlobalSettings::variableSet(PamTargets::key(t.keyWord, QStringLiteral("active")), true);
    // MySQL offers the old row in a DELETE trigger and the new one on INSERT; an UPDATE has both,
    // and the new one is used.
    const QString row = event == QLatin1String("DELETE") ? QStringLiteral("OLD") : QStringLiteral("NEW");
    // Raising SQLSTATE 45000 makes the statement for this one key fail while writes to other keys
    // still succeed. That gives a save broken in the middle, which has to be rolled back as a
    // whole.
    QVERIFY(exec(db, QStringLiteral("CREATE TRIGGER vars_refuse BEFORE %1 ON vars FOR EACH ROW BEGIN "
                                    "IF %2.name = '%3' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; "
                                    "END IF; END")
                         .arg(event, row, refusedKey)));
    // The trigger already exists but reacts to UPDATE, so this INSERT goes through.
    if (event == QLatin1String("UPDATE"))
        exec(db, QStringLiteral("INSERT INTO vars (name, value) VALUES ('%1', '3')").arg(refusedKey));
    // Taken after the preparation, so it includes a seeded closure type or active flag. The failed
    // save must leave exactly this number.
    const qint64 before = scalar(db, QStringLiteral("SELECT COUNT(*) FROM vars WHERE name LIKE '%1'").arg(like));
    const int index = PamTargets::indexOf(target);
    // The first round runs with the trigger in place; its last step drops the trigger, so the
    // second round does the same edits without hindrance.
    for (int attempt = 0; attempt < 2; ++attempt) {
        RecordingUiServices boxes;
        DialogPamSettings dialog;
        QVERIFY(dialog.setCurrentPam(target));
        dialog.show();
        // Always the opposite of the stored flag. LUMERA gets ticked, so the flag is written;
        // KLEMTA gets unticked, so the flag is deleted, which is the statement the trigger
        // refuses.
        dialog.form()->cbActive->setChecked(!activeBefore);
        dialog.pathEdit(index)->setText(QStringLiteral("/srv/mzdy"));
        dialog.form()->butUlozit->click();
        QVERIFY(!dialog.isVisible());
        if (attempt == 0) {
            QCOMPARE(boxes.messages.size(), 1);
            QCOMPARE(boxes.messages.at(0).icon, QMessageBox::Critical);
            QCOMPARE(boxes.messages.at(0).text, QString::fromUtf8(t.saveFailed));
            // The same count alone could hide a swapped row, so the next line also checks that the
            // folder, a new key, was not kept.
            QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(*) FROM vars WHERE name LIKE '%1'").arg(like)), before);
            QVERIFY(!var(PamTargets::key(t.keyWord, QStringLiteral("exportPath"))).isValid());
            exec(db, "DROP TRIGGER vars_refuse");
        } else {
            QCOMPARE(boxes.messages.size(), 0);
            QCOMPARE(var(PamTargets::key(t.keyWord, QStringLiteral("exportPath"))).toString(), QStringLiteral("/srv/mzdy"));
            QCOMPARE(var(PamTargets::key(t.keyWord, QStringLiteral("active"))).isValid(), !activeBefore);
        }
    }
}

// Restricted operation: a save says why and writes nothing, the remembered filter included.
void TstPamDialogs::targetSafeMode()
{
    // Unlike limited rights, which hide the save button, this state leaves it visible and answers
    // the click with a message. The dialog also stays open, whereas a failed write closes it.
    QSqlDatabase db = QSqlDatabase::database();
    ProgramState::setState(ProgramState::SafeMode);
    RecordingUiServices boxes;
    {
        DialogPamSettings dialog;
        QVERIFY(dialog.setCurrentPam(QStringLiteral("MoneyS3")));
        QVERIFY(!dialog.form()->butUlozit->isHidden());
        dialog.form()->cbActive->setChecked(true);
        dialog.show();
        // Called directly because the filter is stored apart from the save button, so it needs its
        // own check of the program state. The count of 0 at the end covers both ways.
        dialog.saveFilter();
        dialog.form()->butUlozit->click();
        QCOMPARE(boxes.messages.size(), 1);
        QCOMPARE(boxes.messages.at(0).text, QStringLiteral("Program beží v núdzovom režime - zmeny nie je možné uložiť."));
        QVERIFY(dialog.isVisible());
    }
    ProgramState::setState(ProgramState::Normal);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM vars WHERE name LIKE 'exportPam.%'"), qint64(0));
}

void TstPamDialogs::targetPeople()
{
    // A stored list with a person who left and an entry that is not a number; a person without a
    // personal number is offered on neither side.
    QSqlDatabase db = QSqlDatabase::database();
    // Nora has pid 0. Built-in targets store people by pid, so there is nothing to store for her,
    // and the free list must stay at two.
    exec(db, "INSERT INTO people (uid, pid, name, surname, status) VALUES (9, 0, 'Nora', 'Bez', 1)");
    // The list is kept as text with commas. Just the 13 is a number and gives a row in the used
    // table; the other entry shows no person.
    GlobalSettings::variableSet(QStringLiteral("exportPam.Spin.selPeople"), QStringLiteral("13,1) OR (1=1"));
    DialogPamSettings dialog;
    QVERIFY(dialog.setCurrentPam(QStringLiteral("SPIN")));
    Ui::DialogPamSettings *ui = dialog.form();
    QCOMPARE(ui->tableUsed->model()->rowCount(), 1);
    QCOMPARE(ui->tableUsed->model()->index(0, 0).data().toInt(), 13);
    QCOMPARE(ui->tableFree->model()->rowCount(), 2);
    QCOMPARE(ui->tableFree->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Meno"));

    ui->tableFree->setCurrentIndex(ui->tableFree->model()->index(0, 0));
    // Adds pids 11 and 12 to the 13 already there, which makes three rows.
    ui->tableFree->selectAll();
    ui->butAdd->click();
    QCOMPARE(ui->tableFree->model()->rowCount(), 0);
    QCOMPARE(ui->tableUsed->model()->rowCount(), 3);
    QVERIFY(!ui->butAdd->isEnabled());
    // A double-click moves a single person back. Row 0 is pid 11, so 13 and 12 remain.
    ui->tableUsed->doubleClicked(ui->tableUsed->model()->index(0, 0));
    QCOMPARE(ui->tableUsed->model()->rowCount(), 2);
    ui->butUlozit->click();
    // The entry without a person is written back unchanged in its place, and 12 is added at the
    // end. Saving changes just what the user moved.
    QCOMPARE(var("exportPam.Spin.selPeople").toString(), QStringLiteral("13,1) OR (1=1,12"));
    exec(db, "DELETE FROM people WHERE uid = 9");
}

// Follows the people filter through both dialogs. The built-in targets share one remembered filter
// in the settings, while the plug-in dialog keeps it in its own record.
void TstPamDialogs::peopleFilters()
{
    QSqlDatabase db = QSqlDatabase::database();
    exec(db, "INSERT INTO `groups` (gid, name, flexi) VALUES (7, 'G7', 0)");
    exec(db, "UPDATE people SET gid = 7 WHERE uid = 1");
    exec(db, "INSERT INTO branches (bid, name) VALUES (4, 'Sever'), (5, 'Juh')");
    // Boris belongs to both branches, so a plain join over brape could list him twice.
    exec(db, "INSERT INTO brape (bid, uid) VALUES (4, 2), (5, 2)");
    {
        DialogPamSettings dialog;
        QVERIFY(dialog.setCurrentPam(QStringLiteral("SPIN")));
        auto *filter = dialog.findChild<BranchGroupFilterWidget *>();
        QVERIFY(filter);
        QAbstractItemModel *free = dialog.form()->tableFree->model();
        QCOMPARE(free->rowCount(), 2);
        // Emits the bar's signal as if the user had chosen a group. The test holds on to the model
        // pointer, so a refresh has to update this model and not replace it.
        emit filter->activeGroupChanged(7);
        QCOMPARE(free->rowCount(), 1);
        QCOMPARE(free->index(0, 0).data().toInt(), 11);
        // Stored at the moment of the change, without a click on save.
        QCOMPARE(var("exportPam.lastGroup").toUInt(), 7u);
        emit filter->activeGroupChanged(0);
        emit filter->activeBranchChanged(4);
        // A person in two branches is listed once.
        QCOMPARE(free->rowCount(), 1);
        // The group was set back to 0 before the branch was chosen. The two filters work together,
        // and Anna's group with Boris's branch would leave nobody.
        QCOMPARE(free->index(0, 0).data().toInt(), 12);
        QCOMPARE(var("exportPam.lastBranch").toUInt(), 4u);
        dialog.form()->butZrusit->click();
    }
    {
        // The filter outlives a cancelled dialog and serves every target.
        DialogPamSettings dialog;
        QVERIFY(dialog.setCurrentPam(QStringLiteral("Taloma")));
        // The new dialog starts with branch 4 and must also apply it to the list, not just show it
        // in the bar.
        QCOMPARE(dialog.findChild<BranchGroupFilterWidget *>()->activeBranch(), 4u);
        QCOMPARE(dialog.form()->tableFree->model()->rowCount(), 1);
    }
    // Clears the remembered branch, so the next dialog is filtered by group alone.
    GlobalSettings::variableSet(QStringLiteral("exportPam.lastBranch"), 0);
    // With group plans the month's group counts, not the person's own.
    GlobalSettings::variableSet(QStringLiteral("groupsPlanEnabled"), true);
    // Boris gets group 7 for the current month and has no group of his own, while Anna has it as
    // her own group. With plans on, the list must therefore show pid 12 and not 11.
    exec(db, "INSERT INTO groups_month (uid, month, gid) VALUES (2, monthFromTimestamp(UNIX_TIMESTAMP()), 7)");
    {
        DialogPamSettings dialog;
        QVERIFY(dialog.setCurrentPam(QStringLiteral("SPIN")));
        emit dialog.findChild<BranchGroupFilterWidget *>()->activeGroupChanged(7);
        QAbstractItemModel *free = dialog.form()->tableFree->model();
        QCOMPARE(free->rowCount(), 1);
        QCOMPARE(free->index(0, 0).data().toInt(), 12);
    }
    // init() does not reset this variable, and the plug-in part below expects a person's own group
    // to count again.
    GlobalSettings::variableSet(QStringLiteral("groupsPlanEnabled"), false);

    // The plug-in dialog keeps its filter in the record.
    FakePam plugin;
    PamSettings stored;
    stored.id = 9;
    stored.type = QStringLiteral("Fake");
    stored.data = {{"allPeople", false}};
    DialogPamSettingsNew dialog(plugin.info(), nullptr, stored);
    auto *filter = dialog.findChild<BranchGroupFilterWidget *>();
    QAbstractItemModel *free = dialog.form()->tableFree->model();
    QCOMPARE(free->rowCount(), 2);
    emit filter->activeBranchChanged(4);
    QCOMPARE(free->rowCount(), 1);
    // The branch goes back to 0 first, for the same reason as above; group 7 then leaves Anna
    // alone in the list.
    emit filter->activeBranchChanged(0);
    emit filter->activeGroupChanged(7);
    QCOMPARE(free->rowCount(), 1);
    // Read without saving: the filter is in the record as soon as it changes.
    QCOMPARE(dialog.getPamSettings().data.value("lastGroup").toUInt(), 7u);
    QCOMPARE(dialog.getPamSettings().data.value("lastBranch").toUInt(), 0u);
    // The department narrows the free list too and is not remembered.
    emit filter->activeGroupChanged(0);
    exec(db, "INSERT INTO departs (did, name) VALUES (3, 'Výroba')");
    exec(db, "UPDATE people SET did = 3 WHERE uid = 2");
    // Built after the department was inserted, so the combo box can offer it. It starts from the
    // unchanged stored record, so the filter of the first dialog does not carry over and both
    // people are listed.
    DialogPamSettingsNew second(plugin.info(), nullptr, stored);
    QComboBox *departs = second.form()->comboDeparts;
    QCOMPARE(departs->currentText(), QStringLiteral("- žiadne -"));
    QCOMPARE(second.form()->tableFree->model()->rowCount(), 2);
    departs->setCurrentIndex(departs->findText(QStringLiteral("Výroba")));
    QCOMPARE(second.form()->tableFree->model()->rowCount(), 1);
    QVERIFY(!second.getPamSettings().data.contains("lastDepart"));
    exec(db, "DELETE FROM groups_month");
    exec(db, "DELETE FROM brape");
    // Takes away the group and department links, so that later tests see the people as they were
    // inserted.
    exec(db, "UPDATE people SET gid = NULL, did = NULL");
}

void TstPamDialogs::weekendRepair_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QVariantMap>("expected"); // every item code afterwards
    // Turns a list of codes into the variables a target stores, with the list position as item
    // number. The lists in the rows below can thus be read as before and after by index.
    auto codes = [](const QString &target, const QStringList &values) {
        QVariantMap m;
        for (int i = 0; i < values.size(); ++i)
            m.insert(PamTargets::ipseKey(target, i), values.at(i));
        return m;
    };
    // Seven codes grow to nine. Index 0 stays, 1 and 2 become empty, and the old index 1 moves to
    // 3, up to the old 6, which ends at 8.
    QTest::newRow("Tessal before weekends")
        << codes("Tessal", {"t0", "t1", "t2", "t3", "t4", "t5", "t6"})
        << codes("Tessal", {"t0", "", "", "t1", "t2", "t3", "t4", "t5", "t6"});
    // The same insertion two places in: indexes 0 and 1 stay, 2 and 3 are new and empty, and s2
    // moves to index 4.
    QTest::newRow("Sap after two") << codes("Sap", {"s0", "s1", "s2", "s3", "s4"})
                                   << codes("Sap", {"s0", "s1", "", "", "s2", "s3", "s4"});
    // Here one item was split in two, so its code is doubled: index 6 is repeated at 7, and the
    // old 7 moves to 8.
    QTest::newRow("Kodas split at 6") << codes("Kodas", {"0", "1", "2", "3", "4", "5", "6", "7"})
                                      << codes("Kodas", {"0", "1", "2", "3", "4", "5", "6", "6", "7"});
    // Nine codes are the full set, so nothing may move.
    QTest::newRow("Kodas complete") << codes("Kodas", {"0", "1", "2", "3", "4", "5", "6", "7", "8"})
                                    << codes("Kodas", {"0", "1", "2", "3", "4", "5", "6", "7", "8"});
    QTest::newRow("Datac split at 1") << codes("Datac", {"0", "1", "2", "3", "4", "5", "6", "7"})
                                      << codes("Datac", {"0", "1", "1", "2", "3", "4", "5", "6", "7"});
    // The old code at index 1 is dropped, and the fixed codes 1031 and 1032 take indexes 1 and 2.
    // The rest moves up by one, giving ten codes from nine.
    QTest::newRow("Optimal fixed codes")
        << codes("Optimal", {"0", "w", "2", "3", "4", "5", "6", "7", "8"})
        << codes("Optimal", {"0", "1031", "1032", "2", "3", "4", "5", "6", "7", "8"});
    // Tessal's seven codes would be repaired if they stood alone, as in the first row. With codes
    // of a second target stored beside them, nothing is changed.
    QVariantMap two = codes("Tessal", {"0", "1", "2", "3", "4", "5", "6"});
    two.insert(codes("Ulvet", {"u0", "u1", "u2"}));
    QTest::newRow("two targets") << two << two;
    QTest::newRow("not repaired") << codes("Taloma", {"0"}) << codes("Taloma", {"0"});
}

void TstPamDialogs::weekendRepair()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QVariantMap, expected);
    QVERIFY(GlobalSettings::variableSetMultiple(stored));
    DialogPamSettings hidden;
    hidden.doFixPamSettingsWeekends();
    // Reads back the whole exportPam prefix. Comparing the complete key lists catches a variable
    // that is missing as well as one left over, which checking the expected values alone would
    // not.
    QMap<QString, QVariant> after = GlobalSettings::variableGetMultiple(QStringLiteral("exportPam."));
    QCOMPARE(after.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(after.value(it.key()).toString(), it.value().toString());
    // Once only.
    QCOMPARE(PamTargets::fixWeekendItemCodes(), 0);
}

void TstPamDialogs::pluginOptionWidgets()
{
    // The options widgets of the Vessla and Taloma plug-ins on the dialog's options page: the
    // stored choice is shown and a click is saved under "optWidget".
    struct Case
    {
        const char *plugin, *button;
        QVariantHash stored, saved;
    };
    const Case cases[] = {
        {"Vessla", "rbTimeDec", {}, {{"isTimeDec", true}}},
        {"Taloma", "rbCSV", {{"fileTypeTXT", true}}, {{"fileTypeCSV", true}, {"fileTypeTXT", false}}},
    };
    for (const Case &c : cases) {
        QPluginLoader loader(QDir(qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/pam"))
                                 .filePath(QLatin1String(c.plugin) + QStringLiteral(".so")));
        QObject *root = loader.instance();
        // Stops with the loader's own error text, since the lines below use the root object
        // directly.
        QVERIFY2(root, qPrintable(loader.errorString()));
        PamPluginInfo info;
        info.iface = qobject_cast<PamExportInterface *>(root);
        info.instance = root;
        info.className = QLatin1String(root->metaObject()->className());
        info.type = info.iface->getType();
        info.version = info.iface->getVersion();
        PamSettings stored;
        stored.id = 7;
        stored.type = info.type;
        stored.name = QStringLiteral("Mzdy");
        stored.data = {{"optWidget", c.stored}};
        // Declared after the loader and the plug-in info, so it is destroyed before them at the
        // end of each round.
        DialogPamSettingsNew dialog(info, nullptr, stored);
        QVERIFY(dialog.form()->tabPluginOpt->isEnabled());
        auto *button = dialog.optionsWidget()->findChild<QRadioButton *>(QLatin1String(c.button));
        // The button has to start unchecked, otherwise the click would change nothing and the
        // saved value would prove nothing.
        QVERIFY(button && !button->isChecked());
        dialog.form()->tabWidget->setCurrentWidget(dialog.form()->tabPluginOpt);
        dialog.show();
        // Waits until the window is really on the screen, so the click and the picture work on a
        // laid-out page.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        button->click();
        dialog.grab().save(QDir::current().filePath(QStringLiteral("dialogpam-%1.png").arg(QLatin1String(c.plugin))));
        dialog.form()->butUlozit->click();
        QCOMPARE(dialog.getPamSettings().data.value("optWidget").toHash(), c.saved);
    }
}

// Creates the QApplication that the widgets need and runs the test class. The moc file has to be
// included below because the classes with Q_OBJECT are declared in this source file and not in a
// header.
QTEST_MAIN(TstPamDialogs)
#include "tst_pamdialogs.moc"
