// What the closure form refuses: the writing slots check the write right themselves (a view-only
// administrator or the safe mode reaching a slot gets the refusal and changes nothing), and a
// print whose template is missing says so and writes no file.
#include "closuretestkit.h"
#include "currentadmin.h"
#include "formdochuzavierka.h"
#include "programstate.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "ui_formdochuzavierka.h"
#include "uiservices.h"

#include <QFile>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using TestDb::exec;

namespace {
const QDate ThisMonth = ClosureTestKit::thisMonth();
const QDate LastMonth = ClosureTestKit::lastMonth();
using ClosureTestKit::midnight;
} // namespace

class TestClosureRefusals : public QObject
{
    Q_OBJECT

    QSqlDatabase m_db;

    static void login(int status, int state)
    {
        curAdmin = AdminRecord();
        curAdmin.aid = 1;
        curAdmin.status = quint8(status);
        curAdmin.perms = 3u << 8;
        curAdminId = 1;
        ProgramState::setState(state);
    }

    static std::unique_ptr<FormDochUzavierka> makeForm()
    {
        std::unique_ptr<FormDochUzavierka> form(new FormDochUzavierka(nullptr, {{QStringLiteral("month"), 1}}, nullptr));
        form->init();
        return form;
    }

    // Everything the slots could write.
    QString snapshot()
    {
        QSqlQuery q(m_db);
        QStringList out;
        if (q.exec(QStringLiteral("CHECKSUM TABLE atten, atten_month, funds_move, vars")))
            while (q.next())
                out << q.value(1).toString();
        return out.join(QLatin1Char(','));
    }

private slots:
    void initTestCase()
    {
        TARVO_TEST_DATABASE(db, QStringLiteral("closurerefusals"));
        QString err;
        QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
        m_db = db;
        // One person with a balance on a calculated day of last month.
        const int month = LastMonth.year() * 100 + LastMonth.month();
        QVERIFY(exec(m_db, "INSERT INTO `groups` (gid, name, flexi) VALUES (1, 'Denná', 0)"));
        QVERIFY(exec(m_db, "INSERT INTO people (uid, pid, gid, name, surname, status) VALUES (1, 1, 1, 'Anna', 'Adamová', 1)"));
        QVERIFY(exec(m_db, "INSERT INTO atten (uid, `date`, month, dom, ok, saldo, fond) VALUES (1, ?, ?, 10, 1, 5400, 28800)",
                     {midnight(LastMonth.addDays(9)), month}));
        QVERIFY(exec(m_db, "INSERT INTO atten_month (uid, month, gid, status, days, locks, oks, checks, saldo, fond, diff) "
                           "VALUES (1, ?, 1, 0, 1, 0, 1, 0, 5400, 28800, 0)",
                     {month}));
    }

    void writingSlotsRefuse_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("state");
        QTest::newRow("view-only administrator") << 1 << int(ProgramState::Normal);
        QTest::newRow("safe mode") << 2 << int(ProgramState::SafeMode);
    }

    void writingSlotsRefuse()
    {
        QFETCH(int, status);
        QFETCH(int, state);
        login(status, state);
        auto form = makeForm();
        form->setUseNewPamExports(true);
        QTableView *table = form->form()->table;
        QCOMPARE(table->model()->rowCount(), 1);
        table->selectRow(0);
        const QString before = snapshot();

        RecordingUiServices ui;
        // Were a check missing, the questions would be answered and the snapshot would differ.
        ui.buttonAnswers << QMessageBox::Yes << QMessageBox::Yes << QMessageBox::Yes;
        const QString refusal = QStringLiteral("Na túto operáciu nemáte oprávnenie.");
        for (const char *slot : {"on_butSet_clicked", "on_butBulkResetSaldo_clicked", "on_butExport_clicked",
                                 "on_butSettingSumInt_clicked"}) {
            ui.clear();
            QVERIFY(QMetaObject::invokeMethod(form.get(), slot));
            QCOMPARE(ui.texts(), QStringList{refusal});
            QCOMPARE(ui.messages.first().icon, QMessageBox::Warning);
        }
        // The attendance-sheet settings and the saldo limit stay silent and store nothing.
        ui.clear();
        QVERIFY(QMetaObject::invokeMethod(form.get(), "on_butSetting_clicked"));
        QVERIFY(QMetaObject::invokeMethod(form.get(), "on_editDiffLimit_textEdited", Q_ARG(QString, QStringLiteral("07:30"))));
        QVERIFY(ui.messages.isEmpty());
        QCOMPARE(snapshot(), before);
        ProgramState::setState(ProgramState::Normal);
    }

    void missingTemplatesWriteNothing()
    {
        login(2, ProgramState::Normal);
        auto form = makeForm();
        form->form()->table->selectRow(0);
        form->form()->actionPrintToPDF->setChecked(true);
        QTemporaryDir out;
        RecordingUiServices ui;
        Q_CLEANUP_RESOURCE(tarvo_reports);
        QVERIFY(!QFile::exists(QStringLiteral(":/reports/attencard.xml")));
        // The card, the vouchers, the sum of interruptions and the attendance sheet.
        for (const char *slot : {"on_butPrintAll_clicked", "on_butVouchers_clicked", "on_butSumInt_clicked",
                                 "on_butAttSheet_clicked"}) {
            ui.clear();
            const QString pdf = out.filePath(QLatin1String(slot) + QStringLiteral(".pdf"));
            ui.fileAnswers << pdf;
            QVERIFY(QMetaObject::invokeMethod(form.get(), slot));
            QCOMPARE(ui.texts(), QStringList{QStringLiteral("Tlačová zostava nebola nájdená!")});
            QCOMPARE(ui.messages.first().icon, QMessageBox::Critical);
            QVERIFY2(!QFile::exists(pdf), slot);
            QVERIFY(ui.openedUrls.isEmpty());
        }
        Q_INIT_RESOURCE(tarvo_reports);
        QVERIFY(QFile::exists(QStringLiteral(":/reports/attencard.xml")));
        QVERIFY(form->form()->butPrint->isEnabled());
    }
};

QTEST_MAIN(TestClosureRefusals)
#include "tst_closurerefusals.moc"
