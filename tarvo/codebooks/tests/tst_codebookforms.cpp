/*
 * Drives the real forms and dialogs against a test database by clicking their buttons, then checks
 * the widgets, the stored rows and the messages. Message boxes and text questions go to a recorder
 * that takes its answers from lists filled beforehand. Before each test, init restores the
 * interruption types, the terminals, the administrator and the program state; holidays, regions,
 * people and attendance are not restored, so the tests that use them clear what would disturb
 * them. A dialog opened by a click blocks the test, so a zero timer queued before the click
 * operates it from inside its own event loop.
 */
#include "currentadmin.h"
#include "dialogprerus.h"
#include "dialogreadpp.h"
#include "formholidays.h"
#include "formreadpp.h"
#include "formprerusenia.h"
#include "intersmodel.h"
#include "readpprepo.h"
#include "programstate.h"
#include "regionmodel.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "uiservices.h"
#include "ui_dialogholiday.h"
#include "ui_dialogprerus.h"
#include "ui_dialogreadpp.h"
#include "ui_formreadpp.h"
#include "ui_dialogregions.h"
#include "ui_formholidays.h"
#include "ui_formprerusenia.h"

#include <QApplication>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Works on the default connection, the same one a QSqlQuery without arguments uses in the forms,
// so tests and forms see the same data.
qint64 scalar(const QString &sql, const QVariantList &binds = {})
{
    QSqlDatabase db = QSqlDatabase::database();
    return TestDb::scalar(db, sql, binds);
}

// The calls in the tests sit in QVERIFY, so a fixture statement that fails stops the test there
// instead of showing up later as a puzzling result.
bool exec(const QString &sql, const QVariantList &binds = {})
{
    QSqlDatabase db = QSqlDatabase::database();
    return TestDb::exec(db, sql, binds);
}

// Begins with an empty record so that nothing of the previous administrator stays. The id goes
// into both curAdmin.aid and curAdminId, since the screens read the status from the record but
// compare the separate id.
void setAdmin(quint32 aid, quint8 status, const QString &login = QStringLiteral("admin"))
{
    curAdmin = AdminRecord();
    curAdmin.aid = aid;
    curAdmin.status = status;
    curAdmin.login = login;
    curAdminId = aid;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init and cleanup around
// each. Some holiday tests leave rows behind, so moving a slot can change the data a later one
// finds.
class TestCodebookForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void detailPanelTexts();
    void restrictionsOfTheScreen();
    void resetAsksAndAnnounces();
    void changedRulesMarkTheType();
    void savedEditMarksTheType();
    void copyAndLockRules();
    void unreadableTypeOpensNoDialog();
    void typeDeleteRefusals();
    void holidaysSaveAndRefusals();
    void holidayGoneMeanwhile();
    void takenDateRefusedByTheWrite();
    void regionsRefusals();
    void postProcessingRules();
    void builtInAdministratorIsIdZero();
    void failedWritesKeepTheDialogOpen();
    void failedUseCountIsAnError();

private:
    // Created anew for each test, so recorded messages and unused answers do not carry over.
    RecordingUiServices *m_ui = nullptr;
};

void TestCodebookForms::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("codebookforms"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
}

// Types: 3 Dovolenka with request 34 and two terminals (one with a device number), 5 with an
// unknown automatic leave, 6 with a 120 s rounding; one post-processing rule on 3.
void TestCodebookForms::init()
{
    m_ui = new RecordingUiServices;
    setAdmin(1, 2);
    ProgramState::setState(ProgramState::Normal);
    // Rows that refer to others go first: inters_term names a terminal and rpp a type.
    for (const char *t : {"term_sync", "inters_term", "rpp", "term"})
        QVERIFY(exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t))));
    // Removes the types that earlier tests added. copyAndLockRules counts on 16 being the next
    // free id.
    QVERIFY(exec(QStringLiteral("DELETE FROM inters WHERE iid >= 16")));
    IntersRepository repo;
    QVERIFY(repo.resetToDefaults(QStringLiteral("sk"), nullptr));
    // Cleared a second time, after the reset, so a later count of term_sync shows only what the
    // test itself caused.
    QVERIFY(exec(QStringLiteral("DELETE FROM term_sync")));
    // One terminal per case of the name query: number 12 gives "[12] Vrátnica", number 0 gives the
    // bare name, and the third has status 0 and must not be listed at all.
    QVERIFY(exec(QStringLiteral("INSERT INTO term (tid, mac, name, status, flags, ostrelID) VALUES "
                                "(1, 'm1', 'Vrátnica', 1, 1, 12), (2, 'm2', 'Sklad', 1, 1, 0), (3, 'm3', 'Starý', 0, 1, NULL)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO inters_term (iid, tid) VALUES (3, 1), (3, 2), (3, 3)")));
    // 5400 seconds are an hour and a half, which the panel has to show as 01:30.
    QVERIFY(exec(QStringLiteral("UPDATE inters SET request = 34, checkDelay = 5400 WHERE iid = 3")));
    QVERIFY(exec(QStringLiteral("UPDATE inters SET autoleave = 3 WHERE iid = 5")));
    QVERIFY(exec(QStringLiteral("UPDATE inters SET round = 120 WHERE iid = 6")));
    QVERIFY(exec(QStringLiteral("INSERT INTO rpp (iid, name) VALUES (3, 'noc')")));
}

void TestCodebookForms::cleanup()
{
    delete m_ui;
    m_ui = nullptr;
}

void TestCodebookForms::detailPanelTexts()
{
    FormPrerusenia form;
    form.resize(1000, 700);
    auto *f = form.form();
    // The constructor already selected the first row; the delayed initRow has not run, as no event
    // loop has turned yet.
    QCOMPARE(form.currentIid, 1);
    // Row 2 is type 3, as the default types are listed by ids counted from 1.
    f->tablePrerusenia->setCurrentIndex(form.model()->index(2, 1));
    QCOMPARE(form.currentIid, 3);
    QCOMPARE(f->label_nazov->text(), QStringLiteral("Dovolenka"));
    QVERIFY(f->cbRequest->isChecked());
    QCOMPARE(f->comboRequestType->currentText(), QStringLiteral("informovanie o neprítomnosti"));
    QCOMPARE(f->comboRequestSegment->currentText(), QStringLiteral("časový rozsah (od HH:MM do HH:MM)"));
    QCOMPARE(f->label_checkDelay->text().left(5), QStringLiteral("01:30"));
    QCOMPARE(f->label_farba->text(), QStringLiteral("#55aaff"));
    // isHidden is asked instead of isVisible because the form is not shown: every child of an
    // unshown window counts as not visible, while isHidden still tells whether the label itself
    // was hidden.
    QVERIFY(!f->labRppActive->isHidden());
    QStringList terminals;
    for (int r = 0; r < f->listViewTerminaly->model()->rowCount(); ++r)
        terminals << f->listViewTerminaly->model()->index(r, 0).data().toString();
    // The query names no order, so the texts are sorted before the comparison. In code order "S"
    // comes before "[", which puts Sklad first.
    terminals.sort();
    QCOMPARE(terminals, (QStringList{QStringLiteral("Sklad"), QStringLiteral("[12] Vrátnica")}));
    QCOMPARE(form.model()->data(form.model()->index(2, 2), Qt::BackgroundRole).value<QColor>(), QColor("#55aaff"));

    // A picture is saved only when the environment variable names a directory; ordinary runs do
    // not show the form.
    if (!qEnvironmentVariableIsEmpty("TARVO_SCREENSHOT_DIR")) {
        form.show();
        QVERIFY(form.grab().save(qEnvironmentVariable("TARVO_SCREENSHOT_DIR") + QStringLiteral("/interruption-types.png")));
    }

    // Row 4 is type 5, with no terminals and no rules: it covers the empty id list, the hidden
    // rules label and the unknown automatic leave in one step.
    f->tablePrerusenia->setCurrentIndex(form.model()->index(4, 1));
    QCOMPARE(f->label_autoOd->text(), QStringLiteral("???"));
    QVERIFY(f->labRppActive->isHidden());
    QCOMPARE(f->listViewTerminaly->model()->rowCount(), 0);
    // Type 6 has its rounding set to 120, which the panel must name as no rounding, and no
    // request, so both the box and the first combo box fall back to their empty state.
    f->tablePrerusenia->setCurrentIndex(form.model()->index(5, 1));
    QCOMPARE(f->label_round->text(), QStringLiteral("bez zaokrúhľovania"));
    QVERIFY(!f->cbRequest->isChecked());
    QCOMPARE(f->comboRequestType->currentIndex(), 0);
}

void TestCodebookForms::restrictionsOfTheScreen()
{
    struct Case
    {
        const char *tag;
        quint32 aid;
        quint8 status;
        int state;
        bool server;
        bool addVisible, addEnabled, resetEnabled;
    };
    // The view-only row expects the add and reset buttons to be enabled although both are hidden:
    // restrictGUI takes them away by hiding alone. Administrator 2 differs from the first row only
    // by id, which shows that the reset depends on an id below 2.
    const QList<Case> cases = {
        {"full, server", 1, 2, ProgramState::Normal, true, true, true, true},
        {"full, workstation", 1, 2, ProgramState::Normal, false, true, true, false},
        {"admin 2 on server", 2, 2, ProgramState::Normal, true, true, true, false},
        {"safe mode", 1, 2, ProgramState::SafeMode, true, true, false, true},
        {"view only", 1, 1, ProgramState::Normal, true, false, true, true},
    };
    for (const Case &c : cases) {
        setAdmin(c.aid, c.status);
        // Administrator and state are set before the form exists, because its constructor already
        // applies the restrictions and a hidden button would not come back.
        ProgramState::setState(c.state);
        FormPrerusenia form;
        // Calls restrictGUI again with the server flag, which the constructor could not know;
        // without it the reset would stay disabled in the server rows.
        form.setServerInstallation(c.server);
        QVERIFY2(!form.form()->butPridat->isHidden() == c.addVisible, c.tag);
        QVERIFY2(form.form()->butPridat->isEnabled() == c.addEnabled, c.tag);
        QVERIFY2(form.form()->butReset->isEnabled() == c.resetEnabled, c.tag);
    }
}

void TestCodebookForms::resetAsksAndAnnounces()
{
    // A renamed basic type makes the reset visible: only a real reset brings the name Obed back.
    QVERIFY(exec(QStringLiteral("UPDATE inters SET name = 'Iné' WHERE iid = 2")));
    FormPrerusenia form;
    form.setServerInstallation(true);
    QSignalSpy spy(&form, &FormPrerusenia::changeLastCalc);
    // After No there must be exactly one message, the question itself, and no signal.
    m_ui->buttonAnswers = {QMessageBox::No};
    form.form()->butReset->click();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(m_ui->messages.size(), 1);
    m_ui->buttonAnswers = {QMessageBox::Yes};
    form.form()->butReset->click();
    QCOMPARE(spy.count(), 1);
    // A reset touches all basic types, so the whole calculation is announced rather than a single
    // type.
    QCOMPARE(spy.at(0).at(0).value<LastCalcModes>(), LastCalcAll);
    QCOMPARE(m_ui->messages.last().text, QStringLiteral("Základné prerušenia boli vrátené do predvolených nastavení"));
    QSqlQuery q(QStringLiteral("SELECT name FROM inters WHERE iid = 2"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("Obed"));
}

// A rule added from the type's dialog changes what the calculation reads: the type's days are
// marked for recalculation even when the type dialog itself is closed without saving.
void TestCodebookForms::changedRulesMarkTheType()
{
    // The button for the rules is enabled only with this switch on, so it is stored before the
    // type dialog opens.
    QVERIFY(exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('readinessPostProcess', '1')")));
    FormPrerusenia form;
    QVERIFY(form.currentIid > 0);
    QSignalSpy spy(&form, &FormPrerusenia::changeLastCalc);
    const auto modal = [] { return QApplication::activeModalWidget(); };
    // Three modal dialogs are nested, and each click that opens one returns only after it closes.
    // Every step therefore queues the next zero timer before its click: type dialog, rules form,
    // rule dialog. Each timer then fires in the event loop of the dialog just opened, where
    // activeModalWidget finds it.
    QTimer::singleShot(0, [&] {
        auto *type = qobject_cast<DialogPrerus *>(modal());
        QVERIFY(type);
        QTimer::singleShot(0, [&, type] {
            auto *rules = qobject_cast<FormReadPP *>(modal());
            QVERIFY(rules);
            QTimer::singleShot(0, [&, type, rules] {
                auto *rule = qobject_cast<DialogReadPP *>(modal());
                QVERIFY(rule);
                rule->form()->editName->setText(QStringLiteral("Pohotovosť v noci"));
                rule->form()->butSave->click();
                // Closing goes back outwards, again by timers, so the save can return to the rules
                // form and be noted there before that form is rejected, and the type dialog after
                // it.
                QTimer::singleShot(0, [type, rules] {
                    rules->reject();
                    QTimer::singleShot(0, type, &QDialog::reject);
                });
            });
            rules->form()->butAdd->click();
        });
        QVERIFY(type->form()->butRPP->isEnabled());
        type->form()->butRPP->click();
    });
    form.form()->butUpravit->click();
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM rpp WHERE name = 'Pohotovosť v noci'")), 1);
    // One signal although the type dialog was rejected: the case that openDialog lets through for
    // changed rules.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<LastCalcModes>(), LastCalcInter);
    QCOMPARE(spy.at(0).at(1).toInt(), form.currentIid);
    QVERIFY(exec(QStringLiteral("DELETE FROM rpp")));
    // init clears the rules but not vars, so the switch has to be removed here or later tests
    // would run with it on.
    QVERIFY(exec(QStringLiteral("DELETE FROM vars WHERE name = 'readinessPostProcess'")));
}

// A saved edit clears the automatic offsets the dialog cannot show; the calculation reads them,
// so the type's days are marked as for any other edit.
void TestCodebookForms::savedEditMarksTheType()
{
    FormPrerusenia form;
    const int iid = form.currentIid;
    QVERIFY(iid > 0);
    // Written straight to the database because the dialog has no fields for these offsets.
    QVERIFY(exec(QStringLiteral("UPDATE inters SET autoentry_val = 600, autoleave_val = -900 WHERE iid = %1").arg(iid)));
    QSignalSpy spy(&form, &FormPrerusenia::changeLastCalc);
    QTimer::singleShot(0, [] {
        auto *type = qobject_cast<DialogPrerus *>(QApplication::activeModalWidget());
        QVERIFY(type);
        // Saved with nothing edited in the dialog, so the signal comes from the accepted dialog
        // alone and not from a changed field.
        type->form()->butUlozit->click();
    });
    form.form()->butUpravit->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<LastCalcModes>(), LastCalcInter);
    QCOMPARE(spy.at(0).at(1).toInt(), iid);
    // The sum of absolute values is 0 only if both offsets are; a plain sum could also be 0 when
    // opposite values cancel out.
    QCOMPARE(scalar(QStringLiteral("SELECT ABS(autoentry_val) + ABS(autoleave_val) FROM inters WHERE iid = %1").arg(iid)), 0);
}

void TestCodebookForms::copyAndLockRules()
{
    {
        DialogPrerus d;
        d.setWindowTitle(QStringLiteral("Kopírovať prerušenie"));
        // A copy loads type 3 but keeps currentIid at -1, so saving inserts a new type and leaves
        // the source alone.
        QVERIFY(d.initGUI(3, true));
        QCOMPARE(d.currentIid, -1);
        QCOMPARE(d.form()->editNazov->text(), QStringLiteral("Dovolenka - kópia"));
        QCOMPARE(d.form()->editSkratka->text(), QStringLiteral("Dk"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Kopírovať prerušenie [Dovolenka]"));
        QCOMPARE(d.form()->editID->text(), QStringLiteral("16"));
        // Type 3 is bound to three terminals, but the one with status 0 is not taken over, so the
        // saved copy has two links.
        QCOMPARE(d.termChecks, (QMap<uint, bool>{{1u, true}, {2u, true}}));
        d.form()->butUlozit->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QSqlQuery q(QStringLiteral("SELECT COUNT(*) FROM inters_term WHERE iid = 16"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 2);
    }
    {
        DialogPrerus d; // the 3-character shortcut loses its "k" and is taken
        QVERIFY(d.initGUI(4, true));
        QCOMPARE(d.form()->editSkratka->text(), QStringLiteral("SLC"));
        // The default types already hold this shortcut, so the save must be refused with a
        // message.
        d.form()->butUlozit->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(m_ui->messages.last().text.startsWith(QStringLiteral("Prerušenie nie je možné pridať")));
    }
    struct Case
    {
        const char *tag;
        quint32 aid;
        const char *login;
        bool nameEnabled, fixEnabled;
    };
    // All three have status 2, so only the identity differs: id 2 may change neither name nor the
    // fixed flag, id 1 the name only, id 0 both. The weight stays editable and the id locked for
    // each of them.
    for (const Case &c : {Case{"admin 2", 2, "veduci", false, false}, Case{"admin 1", 1, "admin", true, false},
                          Case{"built-in", 0, "SYSTEM", true, true}}) {
        setAdmin(c.aid, 2, QLatin1String(c.login));
        DialogPrerus d;
        QVERIFY(d.initGUI(3, false));
        QVERIFY2(d.form()->editNazov->isEnabled() == c.nameEnabled, c.tag);
        QVERIFY2(d.form()->cbFix->isEnabled() == c.fixEnabled, c.tag);
        QVERIFY2(d.form()->spinVaha->isEnabled(), c.tag);
        QVERIFY2(!d.form()->editID->isEnabled(), c.tag);
    }
    // Status 1 can open the dialog but finds neither save nor delete.
    setAdmin(1, 1);
    DialogPrerus viewer;
    QVERIFY(viewer.initGUI(3, false));
    QVERIFY(viewer.form()->butUlozit->isHidden());
    QVERIFY(viewer.form()->butZmazat->isHidden());
}

void TestCodebookForms::unreadableTypeOpensNoDialog()
{
    DialogPrerus d;
    // No type has the id 777. The false result is what openDialog relies on to skip exec, and the
    // single critical message tells the user why nothing opened.
    QVERIFY(!d.initGUI(777, false));
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages.first().icon, QMessageBox::Critical);
}

void TestCodebookForms::typeDeleteRefusals()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO inters (iid, name, shortcut) VALUES (20, 'A', 'A'), (21, 'B', 'B')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO rpp (iid, name) VALUES (21, 'x')")));
    // A type the database keeps (a rule refers to it) stays without a word; the dialog stays open.
    struct Case
    {
        int iid;
        QMessageBox::Icon icon;
        const char *text;
        int result;
    };
    // Three outcomes: type 3 is refused with a warning, 21 is held by its rule and fails without a
    // message, 20 goes. The count of one message for 20 also shows that no question is asked
    // first. For 21 the icon is only a filler, since it is not compared without a text.
    for (const Case &c : {Case{3, QMessageBox::Warning, "Prerušenie nemôže byť zmazané, pretože je už použité", QDialog::Rejected},
                          Case{21, QMessageBox::NoIcon, nullptr, QDialog::Rejected},
                          Case{20, QMessageBox::Information, "Prerušenie bolo zmazané", QDialog::Accepted}}) {
        m_ui->clear();
        DialogPrerus d;
        QVERIFY(d.initGUI(c.iid, false));
        d.form()->butZmazat->click();
        QCOMPARE(m_ui->messages.size(), c.text ? 1 : 0);
        if (c.text) {
            QCOMPARE(m_ui->messages.first().icon, c.icon);
            QCOMPARE(m_ui->messages.first().text, QString::fromUtf8(c.text));
        }
        QCOMPARE(d.result(), c.result);
    }
    // The rejected dialog alone does not prove that the row survived, so the table is asked as
    // well.
    QSqlQuery kept(QStringLiteral("SELECT COUNT(*) FROM inters WHERE iid = 21"));
    QVERIFY(kept.next());
    QCOMPARE(kept.value(0).toInt(), 1);
}

void TestCodebookForms::holidaysSaveAndRefusals()
{
    // Attendance rows refer to holidays by hid, so they are removed first.
    QVERIFY(exec(QStringLiteral("DELETE FROM atten")));
    QVERIFY(exec(QStringLiteral("DELETE FROM holidays")));
    QVERIFY(exec(QStringLiteral("INSERT INTO holidays (hid, date, name, localName, rid) VALUES (7, UNIX_TIMESTAMP('2025-01-01'), 'Nový rok', '', 1)")));
    // Another administrator took the next id after this dialog opened: the new holiday still saves.
    DialogHoliday add;
    // Opened before row 8 is inserted, so any id the dialog may have worked out by then is already
    // taken when it saves.
    add.initGUI(-1);
    QVERIFY(exec(QStringLiteral("INSERT INTO holidays (hid, date, name, rid) VALUES (8, UNIX_TIMESTAMP('2025-05-01'), 'Sviatok práce', 1)")));
    add.form()->editDatum->setDate(QDate(2025, 1, 6));
    // The quotes would break a statement built by pasting the text in; the stored name must come
    // back with them.
    add.form()->editNazov->setText(QStringLiteral("Zjavenie Pána 'Traja králi'"));
    add.form()->butUlozit->click();
    QCOMPARE(add.result(), int(QDialog::Accepted));
    // The accepted dialog reports the id the row really got, which has to lie past the competing
    // 8.
    QVERIFY(add.hid > 8);
    QSqlQuery q(QStringLiteral("SELECT name, localName, rid FROM holidays WHERE date = UNIX_TIMESTAMP('2025-01-06')"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("Zjavenie Pána 'Traja králi'"));
    QCOMPARE(q.value(1).toString(), QString(QLatin1String("")));
    QVERIFY(!q.value(1).isNull());
    QCOMPARE(q.value(2).toInt(), 1);

    DialogHoliday same;
    same.initGUI(-1);
    // 1 January already belongs to holiday 7, in the same region.
    same.form()->editDatum->setDate(QDate(2025, 1, 1));
    same.form()->editNazov->setText(QStringLiteral("Druhý"));
    same.form()->butUlozit->click();
    QCOMPARE(same.result(), int(QDialog::Rejected));
    QCOMPARE(m_ui->messages.last().text, QStringLiteral("Nieje možné vytvoriť dva sviatky s rovnakým dátumom!"));

    // Person 900 may exist already, since init does not clear people; the upsert makes the
    // statement repeatable.
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status) VALUES (900, 900, 'A', 'B', 1) "
                                "ON DUPLICATE KEY UPDATE status = 1")));
    // This one attendance row makes holiday 7 count as used, and it is the 1x in the question
    // further down.
    QVERIFY(exec(QStringLiteral("INSERT INTO atten (uid, date, hid) VALUES (900, UNIX_TIMESTAMP('2025-01-01'), 7)")));
    m_ui->clear();
    DialogHoliday used;
    used.initGUI(7);
    QCOMPARE(used.form()->editNazov->text(), QStringLiteral("Nový rok"));
    // Yes answers the question whether to delete; the refusal then comes as the last message.
    m_ui->buttonAnswers = {QMessageBox::Yes};
    used.form()->butZmazat->click();
    QCOMPARE(m_ui->messages.last().text, QStringLiteral("Sviatok nemôže byť zmazaný, pretože je už použitý"));
    // Moving a used holiday asks with the count; No keeps it.
    m_ui->buttonAnswers = {QMessageBox::No};
    used.form()->editDatum->setDate(QDate(2025, 1, 2));
    used.form()->butUlozit->click();
    QVERIFY(m_ui->messages.last().text.startsWith(QStringLiteral("Sviatok je už použitý (1x)")));
    QCOMPARE(used.result(), int(QDialog::Rejected));
    // Opened, a holiday shows its own day (not the day before, the edit's UTC); renamed and saved,
    // it keeps that day and asks nothing.
    DialogHoliday renamed;
    renamed.initGUI(7);
    QCOMPARE(renamed.form()->editDatum->date(), QDate(2025, 1, 1));
    m_ui->clear();
    renamed.form()->editNazov->setText(QStringLiteral("Deň vzniku SR"));
    renamed.form()->butUlozit->click();
    QCOMPARE(renamed.result(), int(QDialog::Accepted));
    QVERIFY(m_ui->messages.isEmpty());
    // The comparison is left to the server, so both sides use its time zone and a day shifted by
    // the client would show.
    QSqlQuery kept(QStringLiteral("SELECT date = UNIX_TIMESTAMP('2025-01-01'), name FROM holidays WHERE hid = 7"));
    QVERIFY(kept.next());
    QVERIFY(kept.value(0).toBool());
    QCOMPARE(kept.value(1).toString(), QStringLiteral("Deň vzniku SR"));

    FormHolidays form;
    // Holiday 7, the competing 8 and the one added by the dialog; the two refused saves left
    // nothing.
    QCOMPARE(form.model()->rowCount(), 3);
    QCOMPARE(form.currentHid, 7);
    QVERIFY(form.form()->tableHolidays->isColumnHidden(3));
    QCOMPARE(form.model()->index(0, 2).data().toString(), QStringLiteral("áno"));
}

// A holiday deleted after its dialog opened is not saved as if written; an unchanged save of one
// that is still there is. The list's last row deleted from its dialog leaves no stale details.
void TestCodebookForms::holidayGoneMeanwhile()
{
    QVERIFY(exec(QStringLiteral("DELETE FROM atten WHERE hid IS NOT NULL")));
    QVERIFY(exec(QStringLiteral("DELETE FROM holidays")));
    QVERIFY(exec(QStringLiteral("INSERT INTO holidays (hid, date, name, rid) VALUES (20, UNIX_TIMESTAMP('2025-07-05'), "
                                "'Cyril a Metod', 1), (21, UNIX_TIMESTAMP('2025-08-29'), 'SNP', 1)")));
    {
        // Counterpart of the block below: here nothing changes because the values are the same,
        // there because the row is missing. The dialog has to tell the two apart.
        DialogHoliday unchanged;
        unchanged.initGUI(20);
        unchanged.form()->butUlozit->click();
        QCOMPARE(unchanged.result(), int(QDialog::Accepted));
        QVERIFY(m_ui->messages.isEmpty());
    }
    {
        DialogHoliday gone;
        gone.initGUI(20);
        // A dialog that was not run has the result Rejected from the start, so that value alone
        // proves nothing. Shown first, the dialog can be checked for staying open after the failed
        // save.
        gone.show();
        QVERIFY(exec(QStringLiteral("DELETE FROM holidays WHERE hid = 20")));
        gone.form()->editNazov->setText(QStringLiteral("Sv. Cyril a Metod"));
        gone.form()->butUlozit->click();
        QVERIFY(gone.isVisible());
        QCOMPARE(gone.result(), int(QDialog::Rejected));
        QVERIFY(!m_ui->messages.isEmpty());
        QCOMPARE(m_ui->messages.last().icon, QMessageBox::Critical);
        QCOMPARE(m_ui->messages.last().text, QStringLiteral("Nepodarilo sa zapísať údaje do databázy!"));
        // The failed save must not bring the deleted holiday back either.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM holidays WHERE hid = 20")), 0);
    }

    QVERIFY(exec(QStringLiteral("INSERT INTO holidays (hid, date, name, rid) VALUES (22, UNIX_TIMESTAMP('2025-09-15'), "
                                "'Sedembolestná', 1)")));
    FormHolidays form;
    QCOMPARE(form.model()->rowCount(), 2);
    // The last row selected, opened and deleted in its dialog.
    form.form()->tableHolidays->setCurrentIndex(form.model()->index(1, 1));
    QCOMPARE(form.currentHid, 22);
    QCOMPARE(form.form()->label_nazov->text(), QStringLiteral("Sedembolestná"));
    m_ui->clear();
    m_ui->buttonAnswers = {QMessageBox::Yes};
    bool deleted = false;
    // The outcome is carried out in a flag, because a failing QVERIFY inside the lambda would
    // leave only the lambda and not the test.
    QTimer::singleShot(0, this, [&deleted]() {
        auto *d = qobject_cast<DialogHoliday *>(QApplication::activeModalWidget());
        if (!d)
            return;
        d->form()->butZmazat->click();
        deleted = d->result() == QDialog::Accepted;
        // If the delete did not close the dialog, it is closed here; otherwise the click that
        // opened it would not return and the test would hang.
        if (d->isVisible())
            d->reject();
    });
    form.form()->butUpravit->click();
    QVERIFY(deleted);
    QCOMPARE(form.model()->rowCount(), 1);
    // Either another row may become current or none. Both are accepted as long as nothing of the
    // deleted holiday remains; with none, the edit button has to be off as well.
    QVERIFY(form.currentHid != 22);
    QVERIFY(form.form()->label_nazov->text() != QStringLiteral("Sedembolestná"));
    if (form.currentHid < 0) {
        QVERIFY(!form.form()->butUpravit->isEnabled());
        QCOMPARE(form.form()->label_nazov->text(), QStringLiteral("?"));
    }
    // Nothing opens on the deleted id.
    bool opened = false;
    // Any holiday dialog that opens is closed again so the test can go on, but only one for the
    // deleted id counts as a failure.
    QTimer::singleShot(0, this, [&opened]() {
        if (auto *d = qobject_cast<DialogHoliday *>(QApplication::activeModalWidget())) {
            opened = d->hid == 22;
            d->reject();
        }
    });
    form.on_tableHolidays_doubleClicked(QModelIndex());
    QVERIFY(!opened);
}

// A day that has its holiday already, in the holiday's region, is refused by the database's key
// with the dialog's word and nothing written: the date a new holiday proposes (today, a holiday on
// 1 January), a used holiday moved onto another's day (after the question about its use), and with
// regions on. The same day in another region is accepted. The only lines logged are the refused
// write's own.
void TestCodebookForms::takenDateRefusedByTheWrite()
{
    // (the holidays of the tests before lie in 2025)
    QVERIFY(exec(QStringLiteral("DELETE FROM atten WHERE hid IS NOT NULL")));
    QVERIFY(exec(QStringLiteral("DELETE FROM holidays WHERE rid > 1 OR `date` >= UNIX_TIMESTAMP('2026-01-01')")));
    QVERIFY(exec(QStringLiteral("DELETE FROM regions WHERE rid > 1")));
    QVERIFY(exec(QStringLiteral("INSERT INTO regions (rid, name) VALUES (2, 'Morava')")));
    const QDate today = QDate::currentDate();
    // Stays in the current month whatever the day: the 3rd gives the 13th, the 20th gives the
    // 10th. The two holidays thus have different days.
    const QDate other = today.addDays(today.day() < 15 ? 10 : -10);
    // The dates are bound as local midnight in seconds, since today's date is known only at run
    // time.
    QVERIFY(exec(QStringLiteral("INSERT INTO holidays (hid, date, name, rid) VALUES (30, ?, 'Dnes', 1), (31, ?, 'Iný', 1)"),
                 {QDateTime(today, QTime(0, 0)).toSecsSinceEpoch(), QDateTime(other, QTime(0, 0)).toSecsSinceEpoch()}));
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status) VALUES (900, 900, 'A', 'B', 1) "
                                "ON DUPLICATE KEY UPDATE status = 1")));
    // Makes holiday 31 a used one, so moving it brings the question before the write is tried.
    QVERIFY(exec(QStringLiteral("INSERT INTO atten (uid, date, hid) VALUES (900, ?, 31)"),
                 {QDateTime(other, QTime(0, 0)).toSecsSinceEpoch()}));

    // Static because a message handler is a plain function pointer: the lambda may not capture, so
    // it cannot reach an ordinary local list.
    static QStringList lines;
    lines.clear();
    // Collects warnings and critical lines other than those the refused write is expected to log.
    // A line left in the list means that some further statement failed on the way.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        // (the offscreen platform's own notes aside)
        if ((type == QtWarningMsg || type == QtCriticalMsg) && !text.startsWith(QLatin1String("This plugin does not support"))
            && !text.contains(QLatin1String("SQL ERROR")) && !text.contains(QLatin1String("Duplicate entry")))
            lines << text;
    });
    struct Case
    {
        const char *tag;
        int hid;         // -1: a new holiday
        bool regions;
        int regionRow;   // the region chosen, with regions on
        bool moveToToday;
        bool refused;
    };
    // The first case leaves the proposed date as it is, which is today and taken by holiday 30.
    // The last differs from the third only by region, so its success shows that the key covers day
    // and region together.
    const QList<Case> cases{
        {"new, the day proposed", -1, false, 0, false, true},
        {"moved onto another's day", 31, false, 0, true, true},
        {"regions on, the same region", -1, true, 1, false, true},
        {"regions on, another region", -1, true, 2, false, false},
    };
    for (const Case &c : cases) {
        m_ui->clear();
        const qint64 before = scalar(QStringLiteral("SELECT COUNT(*) FROM holidays"));
        DialogHoliday d;
        d.setEnableRegions(c.regions);
        d.initGUI(c.hid);
        if (c.regions) {
            // Looked up by name, so the order in the combo box does not matter; the number in the
            // case only tells SK from Morava.
            const int row = d.form()->comboRegion->findText(c.regionRow == 1 ? QStringLiteral("SK") : QStringLiteral("Morava"));
            QVERIFY2(row >= 0, c.tag);
            d.form()->comboRegion->setCurrentIndex(row);
        }
        if (c.moveToToday)
            d.form()->editDatum->setDate(today);
        QCOMPARE(d.form()->editDatum->date(), today);
        d.form()->editNazov->setText(QStringLiteral("Nový"));
        // Needed only by the case that moves the used holiday; the others ask nothing and must
        // still end with the refusal as their single message.
        m_ui->buttonAnswers = {QMessageBox::Yes};
        d.show();
        d.form()->butUlozit->click();
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
        if (!c.refused) {
            QVERIFY2(d.result() == QDialog::Accepted, c.tag);
            QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM holidays")), before + 1);
            // The accepted holiday is removed again by the id the dialog reports, so the prepared
            // rows are the same for whatever case follows.
            QVERIFY(exec(QStringLiteral("DELETE FROM holidays WHERE hid = ?"), {d.hid}));
            continue;
        }
        QVERIFY2(d.isVisible() && d.result() == QDialog::Rejected, c.tag);
        // The refusal, after the question about the use of a used holiday moved.
        QCOMPARE(m_ui->messages.size(), c.moveToToday ? 2 : 1);
        QCOMPARE(m_ui->messages.last().icon, QMessageBox::Critical);
        QCOMPARE(m_ui->messages.last().text,
                 c.regions ? QStringLiteral("Nieje možné vytvoriť dva sviatky s rovnakým dátumom vrámci jedného regiónu!")
                           : QStringLiteral("Nieje možné vytvoriť dva sviatky s rovnakým dátumom!"));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM holidays")), before);
    }
    // Put back before the final checks, so their output takes the usual way again.
    qInstallMessageHandler(previous);
    // The refused move must have left holiday 31 on its old day.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM holidays WHERE hid = 31 AND date = ?"),
                    {QDateTime(other, QTime(0, 0)).toSecsSinceEpoch()}),
             1);
    QVERIFY(exec(QStringLiteral("DELETE FROM atten WHERE uid = 900")));
    QVERIFY(exec(QStringLiteral("DELETE FROM holidays WHERE hid IN (30, 31)")));
    QVERIFY(exec(QStringLiteral("DELETE FROM regions WHERE rid > 1")));
}

void TestCodebookForms::regionsRefusals()
{
    // Leaves region 1 alone, so the row counts below are exact.
    QVERIFY(exec(QStringLiteral("DELETE FROM regions WHERE rid > 1")));
    DialogRegions d;
    QVERIFY(!d.form()->butEdit->isEnabled());
    m_ui->textAnswers = {QStringLiteral("SK")};
    d.form()->butAdd->click();
    QCOMPARE(m_ui->messages.last().text, QStringLiteral("Región so zadaným názvom už existuje!\nNázov regiónu musí byť jedinečný!"));
    m_ui->textAnswers = {QStringLiteral("Morava 'Juh'")};
    d.form()->butAdd->click();
    QCOMPARE(d.form()->tableRegions->model()->rowCount(), 2);
    auto *regions = qobject_cast<RegionModel *>(d.form()->tableRegions->model());
    QVERIFY(regions);
    // The row is asked for by id instead of being assumed. With two regions in the list the rows
    // are 0 and 1, so 1 - sk below is the other one.
    const int sk = regions->rowOfRid(1);
    d.on_tableRegions_clicked(regions->index(sk, 0));
    QCOMPARE(d.selectedRid, 1u);
    m_ui->buttonAnswers = {QMessageBox::Yes};
    // Region 1 is in use, so even after Yes the delete ends with the refusal.
    d.form()->butDel->click();
    QCOMPARE(m_ui->messages.last().text, QStringLiteral("Región je použitý a nemôže byť zmazaný!"));
    d.on_tableRegions_clicked(regions->index(1 - sk, 0));
    m_ui->buttonAnswers = {QMessageBox::Yes};
    // The earlier messages are still recorded, so the check counts the growth: a successful delete
    // adds its question and no report.
    const int before = m_ui->messages.size();
    d.form()->butDel->click();
    QCOMPARE(m_ui->messages.size(), before + 1); // the question only
    QCOMPARE(d.form()->tableRegions->model()->rowCount(), 1);
    // The deleted region was the selected one, so nothing is left for the button to act on.
    QVERIFY(!d.form()->butDel->isEnabled());
}

// A rule stored across midnight shows its end wrapped and keeps it on a save; an unchanged save
// says the rule was not changed; a rule of a type not stored yet cannot be created.
void TestCodebookForms::postProcessingRules()
{
    QVERIFY(exec(QStringLiteral("DELETE FROM rpp")));
    // The condition runs from 79200, 22:00, to 108000, which is 30 hours and so 06:00 of the next
    // day; the accepted length of 3600 is one hour.
    QVERIFY(exec(QStringLiteral("INSERT INTO rpp (id, iid, name, condType, condFrom, condTo, acceptType, acceptDuration, "
                                "acceptInterrupt) VALUES (5, 3, 'Noc', 1, 79200, 108000, 1, 3600, 9)")));
    FormReadPP form;
    form.setIid(3);
    auto *f = form.form();
    QCOMPARE(form.currentRule().id, quint16(5));
    QCOMPARE(f->label_condTo->text().left(5), QStringLiteral("06:00"));
    QCOMPARE(f->label_acceptType->text(), QStringLiteral("pevnú dĺžku"));
    QCOMPARE(f->label_accept2->text(), QStringLiteral("a pokračovať prerušením"));
    QCOMPARE(f->label_acceptTo->text(), QStringLiteral("Náhradné voľno"));
    QCOMPARE(f->label_CondType->text(), QStringLiteral("Čas prístupu je:"));
    QVERIFY(f->butEdit->isEnabled());

    ReadPPRepo repo;
    {
        DialogReadPP d(&repo);
        d.rule = form.currentRule();
        d.initGUI();
        QCOMPARE(d.windowTitle(), QStringLiteral("Upraviť dodatočné spracovanie"));
        QCOMPARE(d.form()->editCondTo->text(), QStringLiteral("06:00"));
        QCOMPARE(d.form()->comboInterrupt->currentText(), QStringLiteral("[NV] Náhradné voľno"));
        // With nothing edited the dialog stays unaccepted, so FormReadPP would not note a change
        // and no days would be marked for recalculation.
        d.form()->butSave->click(); // nothing changed
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(m_ui->messages.last().text, QStringLiteral("Dodatočné spracovanie nebolo upravené!"));
    }
    {
        DialogReadPP d(&repo);
        d.rule = form.currentRule();
        d.initGUI();
        // Quotes and a percent sign have to reach the database unchanged.
        d.form()->editName->setText(QStringLiteral("Noc 'B' 100%"));
        QCOMPARE(d.form()->comboInterrupt->itemText(0), QStringLiteral("- žiadne -"));
        d.form()->comboInterrupt->setCurrentIndex(0);
        d.form()->butSave->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    QSqlQuery q(QStringLiteral("SELECT name, condTo, acceptInterrupt IS NULL FROM rpp WHERE id = 5"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("Noc 'B' 100%"));
    // The field showed 06:00, yet the stored end must still be 108000. Saved as 21600 it would lie
    // before the start of 79200.
    QCOMPARE(q.value(1).toInt(), 108000);
    // Choosing no interruption is stored as NULL and not as 0.
    QCOMPARE(q.value(2).toInt(), 1);

    FormReadPP unsaved;
    // The id of a type not stored yet: the query finds nothing, and setCurrentRow with an invalid
    // index turns the edit button off.
    unsaved.setIid(-1);
    QCOMPARE(unsaved.form()->tableRPP->model()->rowCount(), 0);
    QVERIFY(!unsaved.form()->butEdit->isEnabled());
    RPPRecord orphan;
    // Gives 65535, the same number on_butAdd_clicked produces for such a type, so the dialog is
    // tried with what it would really get.
    orphan.iid = quint16(-1);
    DialogReadPP d(&repo);
    d.rule = orphan;
    d.initGUI();
    QCOMPARE(d.windowTitle(), QStringLiteral("Pridať dodatočné spracovanie"));
    d.form()->editName->setText(QStringLiteral("x"));
    d.form()->butSave->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(m_ui->messages.last().text, QStringLiteral("Dodatočné spracovanie nebolo vytvorené!"));
}

// The lock yields to the administrator with id 0 only: a login that reads "SYSTEM" gives nothing.
void TestCodebookForms::builtInAdministratorIsIdZero()
{
    struct Case
    {
        const char *tag;
        quint32 aid;
        const char *login;
        bool unlocked;
    };
    // copyAndLockRules gives id 0 together with the login SYSTEM and cannot tell which of them
    // unlocks. Here each comes without the other, and both administrators have status 2.
    for (const Case &c : {Case{"login SYSTEM, id 5", 5, "SYSTEM", false}, Case{"id 0, other login", 0, "spravca", true}}) {
        setAdmin(c.aid, 2, QLatin1String(c.login));
        DialogPrerus d;
        QVERIFY(d.initGUI(3, false));
        QVERIFY2(d.form()->editNazov->isEnabled() == c.unlocked, c.tag);
        QVERIFY2(d.form()->cbFix->isEnabled() == c.unlocked, c.tag);
        QVERIFY2(d.form()->butZmazat->isEnabled() == c.unlocked, c.tag);
    }
}

// A statement the server refuses: the type dialog and the holiday dialog say so, stay open and
// leave the rows as they were.
void TestCodebookForms::failedWritesKeepTheDialogOpen()
{
    // The triggers make the server refuse a statement that is correct in itself, so the dialogs
    // meet a real database error and not one of their own checks.
    QVERIFY(exec(QStringLiteral("CREATE TRIGGER test_refuse_inters_term BEFORE INSERT ON inters_term FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'")));
    QVERIFY(exec(QStringLiteral("CREATE TRIGGER test_refuse_holiday_delete BEFORE DELETE ON holidays FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'")));
    {
        DialogPrerus d;
        QVERIFY(d.initGUI(-1, false));
        d.form()->editID->setText(QStringLiteral("40"));
        d.form()->editNazov->setText(QStringLiteral("Pohotovosť"));
        d.form()->editSkratka->setText(QStringLiteral("POH"));
        // One terminal is enough for the save to reach inters_term, where the trigger stops it.
        d.termChecks = {{1u, true}};
        d.show();
        d.form()->butUlozit->click();
        QVERIFY(d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(m_ui->messages.last().icon, QMessageBox::Critical);
        QCOMPARE(m_ui->messages.last().text, QStringLiteral("Nepodarilo sa zapísať údaje do databázy!"));
        // One sum covers both tables: it is 0 only if the type was not left behind without its
        // terminals and no synchronisation was queued for it.
        QSqlQuery q(QStringLiteral("SELECT (SELECT COUNT(*) FROM inters WHERE iid = 40) + (SELECT COUNT(*) FROM term_sync)"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }
    {
        QVERIFY(exec(QStringLiteral("DELETE FROM atten WHERE hid IS NOT NULL")));
        QVERIFY(exec(QStringLiteral("INSERT INTO holidays (date, name, rid) VALUES (UNIX_TIMESTAMP('2025-09-01'), 'Deň ústavy', 1)")));
        // The insert gave no id, so the one the database assigned is read back by date.
        QSqlQuery id(QStringLiteral("SELECT hid FROM holidays WHERE date = UNIX_TIMESTAMP('2025-09-01')"));
        QVERIFY(id.next());
        DialogHoliday d;
        d.initGUI(id.value(0).toInt());
        d.show();
        m_ui->clear();
        m_ui->buttonAnswers = {QMessageBox::Yes};
        d.form()->butZmazat->click();
        QVERIFY(d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // The failed delete adds no message of its own; the dialog staying open is its only sign.
        QCOMPARE(m_ui->messages.size(), 1); // the question only
        QSqlQuery q(QStringLiteral("SELECT COUNT(*) FROM holidays WHERE date = UNIX_TIMESTAMP('2025-09-01')"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
    }
    // init does not drop triggers, and left in place they would block its own insert into
    // inters_term.
    QVERIFY(exec(QStringLiteral("DROP TRIGGER test_refuse_inters_term")));
    QVERIFY(exec(QStringLiteral("DROP TRIGGER test_refuse_holiday_delete")));
}

// The "in use" counts cannot run (their table is renamed away): a delete is refused as if the
// row were used; a holiday's date moves without the question.
void TestCodebookForms::failedUseCountIsAnError()
{
    // Takes a table away for one block. The destructor renames it back, also when a failed check
    // leaves the test early, so later statements find it again. Declared first in its block, it
    // outlives the dialogs there.
    struct Away
    {
        QString table;
        explicit Away(const char *t) : table(QLatin1String(t))
        {
            exec(QStringLiteral("RENAME TABLE `%1` TO `%1_away`").arg(table));
        }
        ~Away() { exec(QStringLiteral("RENAME TABLE `%1_away` TO `%1`").arg(table)); }
    };
    QVERIFY(exec(QStringLiteral("INSERT INTO inters (iid, name, shortcut) VALUES (30, 'Test', 'TST')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO holidays (date, name, rid) VALUES (UNIX_TIMESTAMP('2025-11-17'), 'Deň boja', 1)")));
    QSqlQuery id(QStringLiteral("SELECT hid FROM holidays WHERE date = UNIX_TIMESTAMP('2025-11-17')"));
    QVERIFY(id.next());
    const int hid = id.value(0).toInt();
    // A failed check in here returns from the lambda only; the test is marked as failed but runs
    // on.
    auto lastIs = [&](QMessageBox::Icon icon, const char *text) {
        QVERIFY(!m_ui->messages.isEmpty());
        QCOMPARE(m_ui->messages.last().icon, icon);
        QCOMPARE(m_ui->messages.last().text, QString::fromUtf8(text));
    };
    {
        // Without this table the count of uses fails, and the delete must treat that like a used
        // type. Type 30 itself is unused and could otherwise go.
        Away away("inters_data");
        DialogPrerus d;
        QVERIFY(d.initGUI(30, false));
        d.form()->butZmazat->click();
        lastIs(QMessageBox::Warning, "Prerušenie nemôže byť zmazané, pretože je už použité");
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
    {
        Away away("atten");
        m_ui->clear();
        DialogHoliday del;
        del.initGUI(hid);
        m_ui->buttonAnswers = {QMessageBox::Yes};
        del.form()->butZmazat->click();
        lastIs(QMessageBox::Warning, "Sviatok nemôže byť zmazaný, pretože je už použitý");
        QCOMPARE(del.result(), int(QDialog::Rejected));

        m_ui->clear();
        DialogHoliday move;
        move.initGUI(hid);
        move.form()->editDatum->setDate(QDate(2025, 11, 18));
        move.form()->butUlozit->click();
        // Unlike the delete, the move goes through: the failed count brings no question, and the
        // holiday is saved on its new day.
        QCOMPARE(m_ui->messages.size(), 0);
        QCOMPARE(move.result(), int(QDialog::Accepted));
    }
    // Reads both results after the tables are back: the type still exists and the holiday stands
    // on 18 November.
    QSqlQuery q(QStringLiteral("SELECT (SELECT COUNT(*) FROM inters WHERE iid = 30), "
                               "(SELECT COUNT(*) FROM holidays WHERE date = UNIX_TIMESTAMP('2025-11-18'))"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 1);
    QCOMPARE(q.value(1).toInt(), 1);
}

QTEST_MAIN(TestCodebookForms)
#include "tst_codebookforms.moc"
