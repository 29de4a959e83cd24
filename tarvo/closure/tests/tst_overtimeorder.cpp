/*
 * Runs OvertimeOrder and the form's PDF export against a test database holding one month, March
 * 2024, for three people. init() rebuilds the rows before every test function and data row, so the
 * tests may add records of their own. loader() and valuesAndNames() check what load() gathers and
 * what value() hands out. pdfFiles() goes through the form's slot and reads the finished files
 * back with pdftotext and pdfinfo. launcherPassesTheIid() starts one step earlier, at the menu
 * action, with a fake dialog in place of the real one. curAdmin and the dialog registry are shared
 * by the whole process, so tests that need them set them up first.
 */
#include "closuretestkit.h"
#include "currentadmin.h"
#include "formdochuzavierka.h"
#include "overtimeorder.h"
#include "programstate.h"
#include "schemasetup.h"
#include "specialreports.h"
#include "testdatabase.h"
#include "ui_formdochuzavierka.h"
#include "uiservices.h"

#include <QDialog>
#include <QDir>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using ClosureTestKit::runTool;
using TestDb::exec;

namespace {

const QDate March(2024, 3, 1);

// Seconds since the epoch for a local time in March 2024. The day counts from 1, hence the minus
// one: at(3, 22) is 3 March, 22:00.
qint64 at(int day, int hour, int minute = 0)
{
    return QDateTime(March.addDays(day - 1), QTime(hour, minute)).toSecsSinceEpoch();
}

// One row of a request, with the keys that OvertimeOrder::load() and the PDF slot are given. The
// name has the surname first, and the pid is text, so a test can pass something like "../9".
QVariantHash person(uint uid, const QString &pid, const QString &name, const QString &group = QStringLiteral("Denná"))
{
    return {{"uid", uid}, {"pid", pid}, {"person", name}, {"grp", group}};
}

} // namespace

// Stands in for the daily overtime dialog: sends the request it was given when it runs.
class FakeOvertimeDialog : public QDialog
{
    Q_OBJECT
public:
    FakeOvertimeDialog(QWidget *parent, const QVariantMap &argument) : QDialog(parent), argument(argument) {}
    // Replaces the modal loop: the signal goes out at once, so a directly connected receiver has
    // finished its work when exec() returns. The month sent back is the one the launcher put into
    // the argument.
    int exec() override
    {
        emit sendData(request, folder, argument.value("month").toDate(), iid);
        return QDialog::Accepted;
    }
    // Static because the dialog is created inside the registered factory, out of the test's reach.
    // The test fills these three before it triggers the action.
    static inline QList<QVariantHash> request;
    static inline QString folder;
    static inline int iid = 0;
    QVariantMap argument;

signals:
    // Carries the same four types in the same order as dailyOvertimePdfProcessing() is given in
    // pdfFiles().
    void sendData(QList<QVariantHash> listData, QString path, QDate selMonth, int interID);
};

class TestOvertimeOrder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void loader_data();
    void loader();
    void valuesAndNames();
    void fileNames_data();
    void fileNames();
    void pdfFiles();
    void launcherPassesTheIid();

private:
    QSqlDatabase m_db;
    QTemporaryDir m_out;
};

void TestOvertimeOrder::initTestCase()
{
    // The macro declares db; the schema must exist before init() empties and fills its tables.
    TARVO_TEST_DATABASE(db, QStringLiteral("overtimeorder"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    // pdfFiles() hands this list type to a slot through Q_ARG, which identifies types by name, so
    // the meta-object system has to know it.
    qRegisterMetaType<QList<QVariantHash>>();
}

// Overtime is interruption 12, listed after ids that do not run 1, 2, 3...; Adamová's March is
// locked by an administrator with a name, Bielik's by one without, Cibula's is open.
void TestOvertimeOrder::init()
{
    // With the checks off, the tables can be emptied in the order listed, whatever rows refer to
    // each other.
    exec(m_db, "SET FOREIGN_KEY_CHECKS = 0");
    for (const char *t : {"atten", "atten_data", "people", "inters", "vars"})
        exec(m_db, QStringLiteral("DELETE FROM `%1`").arg(QLatin1String(t)));
    exec(m_db, "SET FOREIGN_KEY_CHECKS = 1");
    // The admins table is not emptied above, so from the second run of init() on these ids already
    // exist; the update clause resets them instead of failing on the duplicate key.
    exec(m_db, "INSERT INTO admins (aid, login, name) VALUES (1, 'spravca', 'Správca Systému'), (2, 'vedúca', 'Ľubica Malá'), "
               "(3, 'sef', NULL) ON DUPLICATE KEY UPDATE login = VALUES(login), name = VALUES(name)");
    exec(m_db, "INSERT INTO inters (iid, name, shortcut) VALUES (1, 'Práca', 'P'), (2, 'Obed', 'O'), (7, 'Lekár', 'L'), "
               "(12, 'Nadčas', 'N')");
    exec(m_db, "INSERT INTO people (uid, pid, name, surname, status) VALUES (1, 7, 'Anna', 'Adamová', 1), "
               "(2, 8, 'Boris', 'Bielik', 1), (3, 9, 'Cyril', 'Cibula', 1)");
    // Adamová's 1 March has editor 2 and her other days editor 3, so the approver "Ľubica Malá
    // (vedúca)" expected below can come from the first day's row alone.
    for (int day = 1; day <= 31; ++day)
        exec(m_db, "INSERT INTO atten (uid, `date`, month, dom, `lock`, editor) VALUES (1, ?, 202403, ?, 3, ?), "
                   "(2, ?, 202403, ?, 3, 3), (3, ?, 202403, ?, 0, 3)",
             {at(day, 0), day, day == 1 ? 2 : 3, at(day, 0), day, at(day, 0), day});
    // The 10 March record goes in before the 3 March one, so insertion order differs from time
    // order. Adamová's valid overtime is 5400 + 12600 + 3600 s, which is 1.50 + 3.50 + 1.00 = 6.00
    // hours. The April record begins at midnight of 1 April, the first moment outside the month.
    exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, del, note) VALUES "
               "(1, 12, ?, 5400, 0, 'Inventúra'), (1, 12, ?, 12600, 0, 'Porucha linky'), (1, 12, ?, 3600, 0, NULL), "
               "(1, 12, ?, 0, 0, 'nula'), (1, 12, ?, 7200, 1, 'zmazaný'), (1, 12, ?, 3600, 0, 'apríl'), "
               "(1, 7, ?, 3600, 0, 'lekár'), (3, 12, ?, 1800, 0, 'Audit')",
         {at(10, 16), at(3, 22), at(20, 6), at(11, 8), at(12, 8), QDate(2024, 4, 1).startOfDay().toSecsSinceEpoch(),
          at(5, 9), at(4, 18)});
}

void TestOvertimeOrder::loader_data()
{
    QTest::addColumn<uint>("uid");
    QTest::addColumn<QString>("personText");
    QTest::addColumn<uint>("iid");
    // One text per expected record: name, date, begin, end, duration and description joined with
    // "|", in the order loader() reads the keys.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("approver");
    // Three days in time order; a record over midnight ends before it starts; nothing of zero
    // length, deleted, of April or of another type.
    QTest::newRow("locked month") << 1u << "Adamová Anna" << 12u
                                  << QStringList{"Anna Adamová|03.03.2024|22:00|01:30|3.50|Porucha linky",
                                                 "Anna Adamová|10.03.2024|16:00|17:30|1.50|Inventúra",
                                                 "Anna Adamová|20.03.2024|06:00|07:00|1.00|"}
                                  << "6.00" << "Ľubica Malá (vedúca)";
    // With no records the loop in loader() does not run, so the approver column is not compared
    // for this row.
    QTest::newRow("no records") << 2u << "Bielik" << 12u << QStringList{} << "0.00" << "";
    // "Cibula Cyril Peter" becomes "Cyril Cibula": the first two words change places and the third
    // is dropped. No day of this month is locked, so the approver is the current administrator.
    QTest::newRow("open month, three words") << 3u << "Cibula Cyril Peter" << 12u
                                             << QStringList{"Cyril Cibula|04.03.2024|18:00|18:30|0.50|Audit"} << "0.50"
                                             << "Správca Systému (spravca)";
    // Iid 7 is the fourth name of the list: the order takes the iid.
    QTest::newRow("the iid, not a position") << 1u << "Adamová Anna" << 7u
                                             << QStringList{"Anna Adamová|05.03.2024|09:00|10:00|1.00|lekár"} << "1.00"
                                             << "Ľubica Malá (vedúca)";
}

void TestOvertimeOrder::loader()
{
    QFETCH(uint, uid);
    QFETCH(QString, personText);
    QFETCH(uint, iid);
    QFETCH(QStringList, lines);
    QFETCH(QString, total);
    QFETCH(QString, approver);
    OvertimeOrder order;
    order.currentAdmin = QStringLiteral("Správca Systému (spravca)");
    // 15 March is passed, yet records of the 3rd and the 10th are expected: the date selects its
    // whole month. The return value is the number of records.
    QCOMPARE(order.load(person(uid, "7", personText), March.addDays(14), iid), int(lines.size()));
    QStringList got;
    for (const QVariantMap &r : order.records()) {
        QStringList parts;
        for (const char *k : {"name", "date", "begin", "end", "duration", "description"})
            parts << r.value(k).toString();
        got << parts.join('|');
        QCOMPARE(r.value("adminName").toString(), approver);
        // The id comes from the request, not from the people table: Cibula has pid 9 there but is
        // requested, and expected, with "7".
        QCOMPARE(r.value("id").toString(), QStringLiteral("7"));
        QCOMPARE(r.value("group").toString(), QStringLiteral("Denná"));
    }
    QCOMPARE(got, lines);
    QCOMPARE(order.total(), total);
    QCOMPARE(order.monthText(), QStringLiteral("  03 / 2024"));
}

void TestOvertimeOrder::valuesAndNames()
{
    OvertimeOrder order;
    order.company = QStringLiteral("Šťastná s.r.o.");
    order.group = QStringLiteral("- všetky -");
    // Bielik's month has day rows locked by "sef": the approver is the login alone.
    exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (2, 12, ?, 900, 0)", {at(2, 5)});
    // A duration of 900 s gives the 0.25 hours expected for both the record and the sum.
    QCOMPARE(order.load(person(2, "8", "Bielik"), March, 12), 1);
    // Starts from a marker text, so a name or record that value() leaves alone can be told from
    // one it sets to an empty string.
    const auto value = [&order](int recNo, const char *name) {
        QVariant v = QStringLiteral("untouched");
        order.value(recNo, QString::fromLatin1(name), v, 0);
        return v.toString();
    };
    // A name of one word counts as the surname; the first name is empty and the space between them
    // stays.
    QCOMPARE(value(0, "name"), QStringLiteral(" Bielik"));
    QCOMPARE(value(0, "adminName"), QStringLiteral("sef"));
    QCOMPARE(value(0, "duration"), QStringLiteral("0.25"));
    QCOMPARE(value(0, "group"), QStringLiteral("Denná"));
    // Inside a record the group is the person's own; with record -1 it is the group set on the
    // order.
    QCOMPARE(value(-1, "group"), QStringLiteral("- všetky -"));
    // The single record has index 0, so index 1 is just past the end and must leave the value as
    // it was.
    QCOMPARE(value(1, "name"), QStringLiteral("untouched"));
    QCOMPARE(value(0, "company"), QStringLiteral("Šťastná s.r.o."));
    QCOMPARE(value(0, "sumar"), QStringLiteral("0.25"));
    QCOMPARE(value(0, "strTitle"), QStringLiteral("Príkaz zamestnávateľa na prácu nadčas v zmysle §97 ZP"));
    QCOMPARE(value(0, "unknown"), QStringLiteral("untouched"));
    // Halves go up; the choice list keeps each name's iid after "- vyberte -".
    QCOMPARE(OvertimeOrder::hours(18), QStringLiteral("0.01"));
    // 17 s is 0.0047 hours and goes down to 0.00; the 18 s above are 0.005 hours, the smallest
    // duration that shows as 0.01.
    QCOMPARE(OvertimeOrder::hours(17), QStringLiteral("0.00"));
    const QList<OvertimeOrder::Choice> choices = OvertimeOrder::interruptionChoices();
    // Four interruptions from init() plus the leading entry, which has iid 0.
    QCOMPARE(choices.size(), 5);
    QCOMPARE(choices.first().name, QStringLiteral("- vyberte -"));
    QCOMPARE(choices.first().iid, 0u);
    QCOMPARE(choices.last().name, QStringLiteral("Nadčas"));
    QCOMPARE(choices.last().iid, 12u);
}

void TestOvertimeOrder::fileNames_data()
{
    QTest::addColumn<QStringList>("pids");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("plain") << QStringList{"17"} << QStringList{"DennyReportNadcasov_ID-17.pdf"};
    // Slashes, backslashes and the other characters listed here are removed, while dots stay:
    // "../../etc/x" shrinks to "....etcx", which can no longer name another folder.
    QTest::newRow("path characters") << QStringList{"../../etc/x", "a\\b:c*?\"<>|"}
                                     << QStringList{"DennyReportNadcasov_ID-....etcx.pdf", "DennyReportNadcasov_ID-abc.pdf"};
    QTest::newRow("same pid twice") << QStringList{"5", "5", "5"}
                                    << QStringList{"DennyReportNadcasov_ID-5.pdf", "DennyReportNadcasov_ID-5 (2).pdf",
                                                   "DennyReportNadcasov_ID-5 (3).pdf"};
    QTest::newRow("no pid") << QStringList{""} << QStringList{"DennyReportNadcasov_ID-.pdf"};
}

void TestOvertimeOrder::fileNames()
{
    QFETCH(QStringList, pids);
    QFETCH(QStringList, names);
    // Shared by the calls of one data row; fileName() finds the names already given out in it and
    // numbers repeats from (2).
    QSet<QString> used;
    QStringList got;
    for (const QString &pid : pids)
        got << OvertimeOrder::fileName(pid, &used);
    QCOMPARE(got, names);
}

void TestOvertimeOrder::pdfFiles()
{
    ClosureTestKit::login(2);
    curAdmin.login = QStringLiteral("spravca");
    curAdmin.name = QStringLiteral("Správca Systému");
    exec(m_db, "INSERT INTO vars (name, value) VALUES ('companyName', 'Žilinská strojáreň a.s.')");
    FormDochUzavierka form(nullptr, {}, nullptr);
    form.init();
    QSignalSpy status(&form, &FormDochUzavierka::showStatusMessage);
    RecordingUiServices ui;
    QTemporaryDir dir;
    // Adamová and Cibula have orders, Bielik none; Adamová's pid twice gives two files.
    const QList<QVariantHash> people{person(1, "7", "Adamová Anna"), person(2, "8", "Bielik Boris"),
                                     person(3, "../9", "Cibula Cyril"), person(1, "7", "Adamová Anna")};
    // Called by name in the form's own thread, so the slot runs directly and the files are there
    // when the call returns.
    QMetaObject::invokeMethod(&form, "dailyOvertimePdfProcessing", Q_ARG(QList<QVariantHash>, people),
                              Q_ARG(QString, dir.path()), Q_ARG(QDate, March), Q_ARG(int, 12));
    QStringList files = QDir(dir.path()).entryList(QDir::Files);
    // Puts the names in character order: "." comes before "7", and the space of " (2)" before the
    // dot of ".pdf".
    files.sort();
    QCOMPARE(files, (QStringList{"DennyReportNadcasov_ID-..9.pdf", "DennyReportNadcasov_ID-7 (2).pdf",
                                 "DennyReportNadcasov_ID-7.pdf"}));
    // The person without records is reported first, in the singular form of the text. The closing
    // count is of files made, 3, not of the 4 people requested.
    QCOMPARE(ui.texts(),
             (QStringList{"Vybrané prerušenie sa nenachádza v mesačnom prehľade zamestnanca s ID 8. Nie je možné vytvoriť "
                          "report.",
                          "Vytvorenie vybraných reportov prebehlo, počet súborov: 3"}));
    QCOMPARE(ui.messages.first().title, QStringLiteral("Report do PDF"));
    QCOMPARE(status.first().first().toString(), QStringLiteral("Pripravujem data pre tlačové zostavy..."));
    QCOMPARE(status.last().first().toString(), QString());

    const QString pdf = dir.filePath("DennyReportNadcasov_ID-7.pdf");
    ClosureTestKit::keepPrint(pdf);
    // The option keeps the page's column layout, and the final "-" sends the text to standard
    // output, where runTool() picks it up.
    const QString text = runTool("pdftotext", {"-layout", pdf, "-"});
    for (const char *want : {"Príkaz zamestnávateľa na prácu nadčas v zmysle §97 ZP", "Žilinská strojáreň a.s.",
                             "Schválené nadčasy", "03 / 2024", "Anna Adamová", "03.03.2024", "22:00", "01:30", "3.50",
                             "Porucha linky", "Inventúra", "6.00 hod.", "Schvaľovateľ", "Ľubica Malá (vedúca)",
                             "Počet hodín nadčasu", "Strana 1 / 1"})
        QVERIFY2(text.contains(QString::fromUtf8(want)), qPrintable(QString::fromUtf8(want) + "\n" + text));
    QVERIFY(!text.contains(QStringLiteral("zmazaný")));
    // The newline in the pattern ends the number, so a count such as 10 or 12 would not match.
    QVERIFY(runTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
    QVERIFY(runTool("pdftotext", {dir.filePath("DennyReportNadcasov_ID-..9.pdf"), "-"}).contains("Audit"));

    // Nobody with records: one warning naming all, no count message, no file.
    ui.clear();
    QTemporaryDir empty;
    QMetaObject::invokeMethod(&form, "dailyOvertimePdfProcessing",
                              Q_ARG(QList<QVariantHash>, (QList<QVariantHash>{person(2, "8", "Bielik"), person(1, "7", "Adamová Anna")})),
                              Q_ARG(QString, empty.path()), Q_ARG(QDate, March), Q_ARG(int, 2));
    // The plural form of the warning lists the pids in the order of the request, "8,7".
    // Interruption 2 exists but has no records at all.
    QCOMPARE(ui.texts(), QStringList{"Vybrané prerušenie sa nenachádza v mesačnom prehľade zamestnancov s ID 8,7. Nie je "
                                     "možné vytvoriť reporty."});
    QVERIFY(QDir(empty.path()).entryList(QDir::Files).isEmpty());

    // A folder that cannot be written: the failure is reported, nothing is counted.
    ui.clear();
    // The subfolder is not created beforehand, so the PDF cannot be opened for writing.
    QMetaObject::invokeMethod(&form, "dailyOvertimePdfProcessing",
                              Q_ARG(QList<QVariantHash>, (QList<QVariantHash>{person(3, "9", "Cibula Cyril")})),
                              Q_ARG(QString, empty.filePath("missing")), Q_ARG(QDate, March), Q_ARG(int, 12));
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages.first().icon, QMessageBox::Critical);
    QVERIFY(ui.texts().first().startsWith("Zápis do súboru"));

    // "Prerušiť" after the first file: that file stays, the others are not made.
    ui.clear();
    QTemporaryDir cancelled;
    // Cancels from within the run, when a status message beginning with "Report " arrives. The
    // opening message begins differently and so does not cancel too early. The progress dialog is
    // found as a child of the form.
    const QMetaObject::Connection cancel =
        connect(&form, &FormDochUzavierka::showStatusMessage, &form, [&form](const QString &message) {
            if (message.startsWith(QStringLiteral("Report ")))
                if (auto *progress = form.findChild<QProgressDialog *>())
                    progress->cancel();
        });
    QMetaObject::invokeMethod(&form, "dailyOvertimePdfProcessing",
                              Q_ARG(QList<QVariantHash>, (QList<QVariantHash>{person(3, "9", "Cibula Cyril"),
                                                                              person(1, "7", "Adamová Anna")})),
                              Q_ARG(QString, cancelled.path()), Q_ARG(QDate, March), Q_ARG(int, 12));
    // Removed so that the run further down is not affected by it.
    disconnect(cancel);
    QCOMPARE(QDir(cancelled.path()).entryList(QDir::Files), QStringList{"DennyReportNadcasov_ID-9.pdf"});
    QCOMPARE(ui.texts(), QStringList{"Vytvorenie vybraných reportov prebehlo, počet súborov: 1"});

    // An empty list: no message, the status line cleared.
    ui.clear();
    // Drops the earlier signals, so that last() below can only come from this call.
    status.clear();
    QMetaObject::invokeMethod(&form, "dailyOvertimePdfProcessing", Q_ARG(QList<QVariantHash>, QList<QVariantHash>()),
                              Q_ARG(QString, empty.path()), Q_ARG(QDate, March), Q_ARG(int, 12));
    QVERIFY(ui.messages.isEmpty());
    QCOMPARE(status.last().first().toString(), QString());
}

void TestOvertimeOrder::launcherPassesTheIid()
{
    // Starts from a fresh record, without the login and name that pdfFiles() set in the shared
    // curAdmin.
    curAdmin = AdminRecord();
    curAdmin.aid = 1;
    curAdmin.status = 2;
    curAdmin.perms = 3u << 8;
    FormDochUzavierka form(nullptr, {}, nullptr);
    form.init();
    // The form takes the month from this text, and it must reach the dialog as the date 1 March
    // 2024.
    form.form()->comboMonth->clear();
    form.form()->comboMonth->addItem(QStringLiteral("03 / 2024"));
    // The list counts from 0, so this is the tenth entry.
    QAction *action = form.specialReports().at(9);
    RecordingUiServices ui;
    // Without the dialog in this version the entry says so.
    action->trigger();
    QCOMPARE(ui.texts(), QStringList{"Táto funkcia nie je v tejto verzii dostupná."});
    QCOMPARE(form.overtimeChoices().size(), 5);

    QTemporaryDir dir;
    FakeOvertimeDialog::request = {person(1, "7", "Adamová Anna")};
    FakeOvertimeDialog::folder = dir.path();
    FakeOvertimeDialog::iid = 12;
    QVariantMap argument;
    // The factory keeps a reference to the local argument, so it has to be unregistered before
    // this function ends; that happens right after the trigger.
    SpecialReports::registerDialog("DialogDailyOvertimePdf", [&argument](QWidget *parent, const QVariant &arg) {
        argument = arg.toMap();
        return new FakeOvertimeDialog(parent, arg.toMap());
    });
    ui.clear();
    action->trigger();
    SpecialReports::unregisterDialog("DialogDailyOvertimePdf");
    QCOMPARE(argument.value("month").toDate(), March);
    QCOMPARE(argument.value("names").toStringList(), (QStringList{"- vyberte -", "Práca", "Obed", "Lekár", "Nadčas"}));
    // The two lists run in parallel. "Nadčas" is at position 4 but has iid 12, so a position
    // passed by mistake would show here.
    QCOMPARE(argument.value("iids").toList().last().toUInt(), 12u);
    QCOMPARE(ui.texts(), QStringList{"Vytvorenie vybraných reportov prebehlo, počet súborov: 1"});
    QVERIFY(QFile::exists(dir.filePath("DennyReportNadcasov_ID-7.pdf")));
    // Called other than through its action: the internal error, no dialog.
    ui.clear();
    // A slot invoked this way has no sending action.
    QMetaObject::invokeMethod(&form, "specialReport_DailyOvertimePDF");
    QCOMPARE(ui.texts(), QStringList{"Interná chyba!"});
}

// The generated main() creates the application object that the widgets need. The moc file is
// included below because classes with Q_OBJECT are defined in this source file.
QTEST_MAIN(TestOvertimeOrder)
#include "tst_overtimeorder.moc"
