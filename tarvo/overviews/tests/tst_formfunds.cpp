/*
 * Runs the fund definitions screen against a test database, with the repository taken from the
 * real calculation plug-in. The screen opens its dialog modally, so onNextDialog() has to be
 * called before the slot that opens it. RecordingUiServices collects the messages and supplies
 * prepared answers, which lets the tests compare texts without a user. The tests share one
 * database, so those that add funds also remove them.
 */
#include "currentadmin.h"
#include "dialogfund.h"
#include "formfunds.h"
#include "funds/fundsrepository.h"
#include "fundsmodel.h"
#include "kalvetplugin.h"
#include "programstate.h"
#include "schemadatabase.h"
#include "testdatabase.h"
#include "uiservices.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPluginLoader>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

// The fund definitions screen with the funds repository of the loaded calculation plug-in.
class TestFormFunds : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // Sets the rights and the program state anew before each test, because viewOnlyWritesNothing()
    // changes both.
    void init();
    void modelTexts();
    void addEditDelete();
    void viewOnlyWritesNothing();
    void noRepository();

private:
    // Runs `edit` on the next fund dialog, then presses its button `button`.
    void onNextDialog(const std::function<void(DialogFund *)> &edit, const char *button);
    qint64 scalar(const QString &sql) { return TestDb::scalar(m_db, sql); }
    // Each form gets a repository of its own, created without a parent.
    FundsRepository *newRepository() { return m_plugin->newFundsRepository(true, nullptr); }
    QSqlDatabase m_db;
    QPluginLoader m_loader;
    IKalvetPlugin *m_plugin = nullptr;
};

void TestFormFunds::initTestCase()
{
    QString pluginError;
    // The plug-in comes first: without it there is no repository, and a failure here skips the
    // remaining tests.
    m_plugin = loadKalvetPlugin(m_loader, &pluginError);
    QVERIFY2(m_plugin, qPrintable(pluginError));
    OPEN_SCHEMA_DATABASE(m_db, "formfunds");
    QVERIFY(TestDb::exec(m_db, "DELETE FROM funds"));
    // The person whom the moves and statuses in addEditDelete() refer to.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, pid, status) VALUES (1, 1, 1)"));
}

void TestFormFunds::init()
{
    curAdmin.aid = 1;
    curAdmin.status = 2;
    ProgramState::setState(ProgramState::Normal);
}

void TestFormFunds::onNextDialog(const std::function<void(DialogFund *)> &edit, const char *button)
{
    // The timer fires once the event loop runs, which is inside the modal dialog opened by the
    // following call. `edit` is copied into the lambda, but what it captured by reference must
    // outlive the dialog.
    QTimer::singleShot(0, this, [edit, button] {
        auto *dialog = qobject_cast<DialogFund *>(QApplication::activeModalWidget());
        // A failed check leaves only this lambda, not the test function that is waiting for the
        // dialog to close.
        QVERIFY(dialog);
        edit(dialog);
        dialog->findChild<QPushButton *>(QLatin1String(button))->click();
    });
}

void TestFormFunds::modelTexts()
{
    QVERIFY(TestDb::exec(m_db, "INSERT INTO inters (iid, name, shortcut) VALUES (800, 'Test', 'XT')"));
    // Each flag gets a value that can be told apart in the texts: annulYearly 1 is "áno", info 0
    // is "nie".
    QVERIFY(TestDb::exec(m_db, "INSERT INTO funds (fid, unit, iid, type, annulYearly, info, noNegative) VALUES (90, 5, 800, 3, 1, 0, 1)"));
    FundsModel m;
    m.refresh();
    const int row = m.rowOfFid(90);
    QVERIFY(row >= 0);
    QCOMPARE(m.rowOfFid(12345), -1);
    auto text = [&](int c) { return m.index(row, c).data().toString(); };
    // A unit without a name of its own is shown as its number.
    QCOMPARE(text(FundsModel::ColUnit), QStringLiteral("5"));
    QCOMPARE(text(FundsModel::ColType), QStringLiteral("inkrementálny"));
    QCOMPARE(text(FundsModel::ColAnnul), QStringLiteral("áno"));
    QCOMPARE(text(FundsModel::ColInfo), QStringLiteral("nie"));
    // The edit role keeps the raw number behind the translated text.
    QCOMPARE(m.index(row, FundsModel::ColType).data(Qt::EditRole).toInt(), 3);
    QCOMPARE(m.headerData(FundsModel::ColNoNegative, Qt::Horizontal, Qt::ToolTipRole).toString(),
             QStringLiteral("Nedovoliť záporné stavy"));
    // addEditDelete() counts all funds and picks interruption types by position, so neither row
    // may stay.
    QVERIFY(TestDb::exec(m_db, "DELETE FROM funds"));
    QVERIFY(TestDb::exec(m_db, "DELETE FROM inters WHERE iid = 800"));
}

void TestFormFunds::addEditDelete()
{
    RecordingUiServices ui;
    FormFunds form(newRepository());
    auto *add = form.findChild<QPushButton *>("butAdd");
    auto *edit = form.findChild<QPushButton *>("butEdit");
    // There is no fund yet, so nothing can be edited and the unit label shows a question mark.
    QVERIFY(add->isEnabled() && !edit->isEnabled());
    QCOMPARE(form.findChild<QLabel *>("label_unit")->text(), QStringLiteral("?"));

    // A new fund: the second interruption type, in days, with the info flag.
    QString interName;
    onNextDialog([&](DialogFund *d) {
        QCOMPARE(d->property("editState").toString(), QStringLiteral("add"));
        auto *inter = d->findChild<QComboBox *>("comboInter");
        inter->setCurrentIndex(1);
        // Kept for the messages about deleting, which name the fund by its interruption type.
        interName = inter->currentText();
        d->findChild<QComboBox *>("comboUnit")->setCurrentIndex(2);
        d->findChild<QCheckBox *>("cbInfo")->setChecked(true);
    }, "butOK");
    // Returns after the dialog has closed, so the checks below see the finished insert.
    form.on_butAdd_clicked();
    QCOMPARE(ui.messages.size(), 0);
    QCOMPARE(scalar("SELECT COUNT(*) FROM funds WHERE unit = 2 AND info = 1 AND type = 0"), qint64(1));
    // The new fund becomes the current one, and that is what enables editing.
    QCOMPARE(form.currentFund().unit, quint8(2));
    QVERIFY(edit->isEnabled());
    QCOMPARE(form.findChild<QLabel *>("label_unit")->text(), QStringLiteral("dni"));

    // The same interruption type again: refused by the database, still one fund.
    onNextDialog([&](DialogFund *d) { d->findChild<QComboBox *>("comboInter")->setCurrentIndex(1); }, "butOK");
    form.on_butAdd_clicked();
    QCOMPARE(ui.texts(), QStringList{"Fond sa nepodarilo pridať!"});
    QCOMPARE(scalar("SELECT COUNT(*) FROM funds"), qint64(1));

    // Saved unchanged: success, no warning.
    ui.clear();
    // Saving without a change may alter no row in the database; this must not be reported as a
    // failure.
    onNextDialog([](DialogFund *d) { QCOMPARE(d->property("editState").toString(), QStringLiteral("edit")); }, "butOK");
    form.on_butEdit_clicked();
    QCOMPARE(ui.messages.size(), 0);

    // Changed to hours.
    onNextDialog([](DialogFund *d) { d->findChild<QComboBox *>("comboUnit")->setCurrentIndex(1); }, "butOK");
    form.on_butEdit_clicked();
    QCOMPARE(ui.messages.size(), 0);
    QCOMPARE(scalar("SELECT unit FROM funds"), qint64(1));

    // Deleted with its moves and statuses after the confirmation.
    const qint64 fid = scalar("SELECT fid FROM funds");
    // One move and one status for the fund, to prove that deleting it takes them along.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO funds_move (type, day, month, value, fid, uid) VALUES (1, 0, 202601, 3600, ?, 1)",
                         {fid}));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO funds_status (month, value, fid, uid) VALUES (202601, 3600, ?, 1)", {fid}));
    // The answer has to be queued before the delete button asks its question.
    ui.buttonAnswers << QMessageBox::Yes;
    onNextDialog([](DialogFund *) {}, "butDelete");
    form.on_butEdit_clicked();
    // Two messages in this order: the question first, then the confirmation.
    QCOMPARE(ui.texts(), (QStringList{QStringLiteral("Naozaj si prajete odstrániť fond '%1'?\n\nOdstránia sa všetky data "
                                                     "súvisiace s týmto fondom!\nTáto operácia je nevratná!").arg(interName),
                                      QStringLiteral("Fond '%1' bol odstránený").arg(interName)}));
    QCOMPARE(ui.messages.first().icon, QMessageBox::Warning);
    QCOMPARE(scalar("SELECT COUNT(*) FROM funds"), qint64(0));
    QCOMPARE(scalar("SELECT COUNT(*) FROM funds_move"), qint64(0));
    QCOMPARE(scalar("SELECT COUNT(*) FROM funds_status"), qint64(0));
    QCOMPARE(form.model()->rowCount(), 0);
}

void TestFormFunds::viewOnlyWritesNothing()
{
    // MIN(iid) picks an existing interruption type without relying on a particular number.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO funds (unit, iid, type) SELECT 0, MIN(iid), 0 FROM inters"));
    curAdmin.status = 1;
    RecordingUiServices ui;
    FormFunds form(newRepository());
    // A child reports itself visible only when its window is shown, so without show() the next
    // checks would pass for any rights.
    form.show();
    auto *add = form.findChild<QPushButton *>("butAdd");
    auto *edit = form.findChild<QPushButton *>("butEdit");
    QVERIFY(!add->isVisible() && !edit->isVisible());
    auto *table = form.findChild<QTableView *>("tableFunds");
    QCOMPARE(table->model()->rowCount(), 1);
    // No dialog opens: a dialog would block here waiting for a click.
    form.on_tableFunds_doubleClicked(table->model()->index(0, 1));
    form.on_butEdit_clicked();
    form.on_butAdd_clicked();
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(scalar("SELECT COUNT(*) FROM funds"), qint64(1));

    // Full rights in the limited mode: adding is off, editing stays.
    curAdmin.status = 2;
    ProgramState::setState(ProgramState::SafeMode);
    // A second form, built after rights and state have changed, so that its buttons start from the
    // new values.
    FormFunds limited(newRepository());
    limited.show();
    QVERIFY(limited.findChild<QPushButton *>("butAdd")->isVisible());
    QVERIFY(!limited.findChild<QPushButton *>("butAdd")->isEnabled());
    QVERIFY(limited.findChild<QPushButton *>("butEdit")->isEnabled());
    QVERIFY(TestDb::exec(m_db, "DELETE FROM funds"));
}

void TestFormFunds::noRepository()
{
    // init() has given full rights in the normal state, so the missing repository alone must hide
    // and disable the buttons.
    FormFunds form(nullptr);
    form.show();
    QVERIFY(!form.findChild<QPushButton *>("butAdd")->isVisible());
    QVERIFY(!form.findChild<QPushButton *>("butAdd")->isEnabled());
    QVERIFY(!form.findChild<QPushButton *>("butEdit")->isEnabled());
}

QTEST_MAIN(TestFormFunds)
#include "tst_formfunds.moc"
