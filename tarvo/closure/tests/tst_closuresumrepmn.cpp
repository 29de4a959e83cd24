#include "closuresqlmodel.h"
#include "dialogsumrepmn.h"
#include "formdochuzavierka.h"
#include "closuretestkit.h"
#include "schemasetup.h"
#include "sumrepmn.h"
#include "testdatabase.h"
#include "ui_dialogsumrepmn.h"
#include "ui_formdochuzavierka.h"
#include "uiservices.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <QComboBox>
#include <QDateTime>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QToolButton>
#include <QMetaMethod>
#include <QtTest>

using TestDb::exec;
using TestDb::scalar;
using namespace ClosureTestKit;

namespace {

// February 2025: 28 days, the 1st is a Saturday.
const QDate February(2025, 2, 1);

qint64 at(int day, int hour = 0)
{
    return QDateTime(February.addDays(day - 1), QTime(hour, 0)).toSecsSinceEpoch();
}

QStringList row(const QVariantMap &group, const char *list, int index)
{
    return group.value(QLatin1String(list)).toList().value(index).toStringList();
}

} // namespace

class TestClosureSumRepMN : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void byBranches();
    void decimalTexts();
    void byMasterGroups();
    void suffixesNeedTwoSettings();
    void noInterruptionsChosen();
    void workbooks();
    void buttonRoutes();
    void settingsDialog();
    void wageClaimsByBranch();
    void wageClaimsFromTheMenu();

private:
    QSqlDatabase m_db;
    QTemporaryDir m_out;
};

void TestClosureSumRepMN::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("closuresumrepmn"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    QVERIFY(exec(m_db, "DELETE FROM inters"));
    QVERIFY(exec(m_db, "INSERT INTO inters (iid, name, shortcut, aliasWork) VALUES (1, 'Práca', 'P', 0), (3, 'Dovolenka', 'D', 0), "
                       "(8, 'Lekár', 'L', 0), (26, 'Dohoda', 'DPC', 1)"));
    QVERIFY(exec(m_db, "INSERT INTO mastergroups (mgid, name) VALUES (1, 'Výroba')"));
    QVERIFY(exec(m_db, "INSERT INTO `groups` (gid, name, flexi, parent, holiday, irregularTime) VALUES "
                       "(1, 'Denná', 0, 1, 1, 0), (2, 'Voľná', 0, NULL, 0, 1)"));
    QVERIFY(exec(m_db, "INSERT INTO branches (bid, name, address, note) VALUES (1, 'Bratislava', 'Hlavná 1', 'sklad'), "
                       "(2, 'Žilina', 'Nová 2', ''), (3, 'Zvolen', 'Pri mlyne', '')"));
    QVERIFY(exec(m_db, "INSERT INTO people (uid, pid, title, name, surname, title2, type, gid, status) VALUES "
                       "(1, 11, 'Ing.', 'Anna', 'Adamová', 'PhD.', 1, 1, 1), (2, 12, '', 'Boris', 'Bielik', '', 4, 1, 1), "
                       "(3, 13, '', 'Cyril', 'Cibula', '', 1, 2, 0), (4, 14, '', 'Dana', 'Dudová', '', 1, 2, 1)"));
    QVERIFY(exec(m_db, "INSERT INTO brape (bid, uid, since) VALUES (1, 1, 0), (2, 1, 0), (1, 2, 0), (3, 3, 0)"));
    QVERIFY(exec(m_db, "INSERT INTO holidays (hid, date, name) VALUES (900, ?, 'Sviatok')", {at(5)}));
    // Adamová: work on the 3rd and 4th (with vacation and the doctor's), a holiday on the 5th
    // not worked, 1 h overtime on the 3rd. Bielik (agreement): overtime on the 3rd counts,
    // on Saturday the 8th without a fund it does not. Dudová (irregular hours): a holiday.
    // Cibula, who has left, worked on the 6th.
    QVERIFY(exec(m_db, "INSERT INTO atten (uid, `date`, month, dom, dow, ok, fond, expFund, work, total, diff, saldo, hid, flags) "
                       "VALUES (1, ?, 202502, 3, 1, 1, 28800, 28800, 28800, 28800, 3600, 3600, NULL, 0), "
                       "(1, ?, 202502, 4, 2, 1, 28800, 28800, 14400, 14400, 0, 0, NULL, 0), "
                       "(1, ?, 202502, 5, 3, 1, 0, 28800, 0, 0, 0, 0, 900, 0), "
                       "(2, ?, 202502, 3, 1, 1, 28800, 28800, 30600, 30600, 1800, 1800, NULL, 0), "
                       "(2, ?, 202502, 8, 6, 1, 0, 0, 3600, 3600, 3600, 3600, NULL, 0), "
                       "(4, ?, 202502, 5, 3, 1, 28800, 28800, 0, 0, 0, 0, 900, 1), "
                       "(3, ?, 202502, 6, 4, 1, 28800, 28800, 36000, 36000, 0, 0, NULL, 0)",
                     {at(3), at(4), at(5), at(3), at(8), at(5), at(6)}));
    QVERIFY(exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (1, 8, ?, 3600, 0), (1, 3, ?, 14400, 0), "
                       "(1, 3, ?, 3600, 1), (2, 26, ?, 7200, 0)",
                     {at(4, 13), at(4, 8), at(6, 8), at(10, 9)}));
    QVERIFY(exec(m_db, "INSERT INTO atten_month (uid, month, gid, days, oks, work, vouchers, night, saldo_p, saldo_c, day6sum, "
                       "day7sum, holidaySum) VALUES (1, 202502, 1, 28, 28, 576000, 19.5, 3600, 1800, 0, 7200, 0, 0), "
                       "(2, 202502, 1, 28, 28, 576000, 0, 0, 0, 5400, 3600, 0, 0), "
                       "(3, 202502, 2, 28, 28, 36000, 0, 0, 0, 0, 0, 0, 0), (4, 202502, 2, 28, 28, 0, 0, 0, 0, 0, 0, 0, 0)"));
    QVERIFY(exec(m_db, "INSERT INTO pamsettings (id, active, type, name, data) VALUES "
                       "(5, 1, 'Lumera', 'TPP', '{\"inters\":{\"3\":\"2101\",\"8\":\"2102\"},\"items\":[\"\",\"110\",\"120\",\"\","
                       "\"230\",\"231\",\"411\",\"210\",\"\",\"\",\"5259\"]}'), "
                       "(6, 1, 'Lumera', 'DPČ', '{\"inters\":{\"26\":\"3300\"},\"items\":[\"\",\"150\",\"160\",\"\",\"\",\"\",\"170\"]}'), "
                       "(7, 0, 'Lumera', 'off', '{}')"));
}

void TestClosureSumRepMN::init()
{
    exec(m_db, "DELETE FROM vars");
    setVars(m_db, {{"sumRepMNbyBranches", 1}, {"sumRepMNinters", "D,L,DPC Dohoda"}, {"sumRepMNidPlugTPP", 5},
             {"sumRepMNidPlugDPC", 6}, {"sumRepMNintDPC", 26}});
    login(2);
}

void TestClosureSumRepMN::byBranches()
{
    SumRepMN rep;
    QStringList progress;
    rep.load({4, 3, 2, 1}, February.addDays(9), [&progress](const QString &m) { progress << m; });
    const QList<QVariantMap> recs = rep.records();
    // The header, then Bratislava, Zvolen (its only person has left) and Žilina, by character code.
    QCOMPARE(recs.size(), 4);
    QCOMPARE(recs.at(0).value("period").toString(), QStringLiteral("02/2025"));
    QCOMPARE(recs.at(0).value("datePeriod").toDate(), February);
    QCOMPARE(recs.at(0).value("legend").toString(), QStringLiteral("P - Práca; D - Dovolenka; L - Lekár; DPC - Dohoda; "));
    QCOMPARE(recs.at(0).value("colNamesAppend").toString().split(';'),
             QStringList({"", " (100)", "", " (100,902,904)", "", " (110)", " (120)", " (230)", " (411)", " (210)", " (2101)",
                          " (2102)", "", " (150)", " (160)", " (170)"}));
    QCOMPARE(recs.at(1).value("branchName").toString(), QStringLiteral("Bratislava Hlavná 1 sklad"));
    QCOMPARE(recs.at(2).value("branchName").toString(), QStringLiteral("Zvolen Pri mlyne "));
    QCOMPARE(recs.at(3).value("branchName").toString(), QStringLiteral("Žilina Nová 2 "));

    const QVariantMap bratislava = recs.at(1);
    QStringList adamova = row(bratislava, "vykazRow", 0);
    QCOMPARE(adamova.size(), 2 + 28 + 5);
    QCOMPARE(adamova.mid(0, 2), QStringList({"11", "Adamová Anna Ing. | PhD. PhD."}));
    QCOMPARE(adamova.at(2 + 2), QStringLiteral("08:00"));
    QCOMPARE(adamova.at(2 + 3), QStringLiteral("04:00 D 04:00L 01:00"));
    QCOMPARE(adamova.at(2 + 5), QString()); // the deleted row
    QCOMPARE(adamova.mid(30), QStringList({"01:00", "160:00", "00:30 / 0:00", "160:00", "20"}));
    // The agreement worker: the work-type time is taken off the worked time and marked.
    const QStringList bielik = row(bratislava, "vykazRow", 1);
    QCOMPARE(bielik.at(2 + 9), QStringLiteral("DPC 02:00"));
    QCOMPARE(bielik.mid(30), QStringList({"", "158:00", "0:00 / 01:30", "158:30@", ""}));
    QCOMPARE(row(bratislava, "vykazRow", 2), QStringList({"01:00", "318:00", "00:30 / 01:30", "318:30", "20"}));

    // Overview: Saturday, Sunday, overtime, holiday work, holiday compensation, D, L, DPC,
    // then the agreement worker's Saturday, Sunday and holiday work.
    QCOMPARE(row(bratislava, "prehladRow", 0),
             QStringList({"11", "Adamová Anna Ing. | PhD. PhD.", "02:00", "", "01:00", "", "08:00", "04:00", "01:00", "", "", "", ""}));
    // Only the day with a fund counts into the agreement worker's overtime.
    QCOMPARE(row(bratislava, "prehladRow", 1),
             QStringList({"12", "Bielik Boris  ", "", "", "00:30", "", "", "", "", "02:00", "01:00", "", ""}));
    QCOMPARE(row(bratislava, "prehladRow", 2),
             QStringList({"02:00", "", "01:30", "", "08:00", "04:00", "01:00", "02:00", "01:00", "", ""}));

    // The person who left is in no block; her branch keeps only its totals.
    QCOMPARE(recs.at(2).value("vykazRow").toList().size(), 1);
    QCOMPARE(row(recs.at(3), "vykazRow", 0).value(1), QStringLiteral("Adamová Anna Ing. | PhD. PhD."));
    QCOMPARE(progress.size(), 3);
    QCOMPARE(progress.first(), QStringLiteral("Pripravujem data pre Výkaz mzdových nárokov (zamestnanec 1/2) ..."));
}

void TestClosureSumRepMN::decimalTexts()
{
    setVars(m_db, {{"sumRepMNFormatDec", 1}});
    SumRepMN rep;
    rep.load({1, 2}, February);
    const QVariantMap bratislava = rep.records().at(1);
    const QStringList adamova = row(bratislava, "vykazRow", 0);
    QCOMPARE(adamova.at(2 + 3), QStringLiteral("4.00   D 4.00   L 1.00 "));
    QCOMPARE(adamova.mid(30), QStringList({"1.00", "160.00", "0.50 / 0.00", "160.00", "20"}));
    QCOMPARE(row(bratislava, "vykazRow", 1).at(2 + 9), QStringLiteral("DPC 2.00 "));
    QCOMPARE(row(bratislava, "prehladRow", 0).mid(2, 5), QStringList({"2.00", "", "1.00", "", "8.00"}));
}

void TestClosureSumRepMN::byMasterGroups()
{
    setVars(m_db, {{"sumRepMNbyBranches", 0}});
    SumRepMN rep;
    rep.load({1, 2, 3, 4}, February);
    const QList<QVariantMap> recs = rep.records();
    QCOMPARE(recs.size(), 3);
    // People without a master group come first; Dudová's irregular group counts the holiday's fund.
    QCOMPARE(recs.at(1).value("branchName").toString(), QString());
    QCOMPARE(row(recs.at(1), "prehladRow", 0).mid(0, 7), QStringList({"14", "Dudová Dana  ", "", "", "", "", "08:00"}));
    QCOMPARE(recs.at(1).value("vykazRow").toList().size(), 2);
    QCOMPARE(recs.at(2).value("branchName").toString(), QStringLiteral("Výroba"));
    QCOMPARE(recs.at(2).value("prehladRow").toList().size(), 3);
}

void TestClosureSumRepMN::suffixesNeedTwoSettings()
{
    exec(m_db, "UPDATE pamsettings SET active = 0 WHERE id = 6");
    SumRepMN rep;
    rep.load({1}, February);
    exec(m_db, "UPDATE pamsettings SET active = 1 WHERE id = 6");
    QCOMPARE(rep.records().at(0).value("colNamesAppend").toString(), QString());
    // Ids that match no setting take the first one read for both.
    setVars(m_db, {{"sumRepMNidPlugTPP", 99}, {"sumRepMNidPlugDPC", 98}});
    rep.load({}, February);
    const QStringList s = rep.records().at(0).value("colNamesAppend").toString().split(';');
    QCOMPARE(s.mid(13), QStringList({" (110)", " (120)", " (411)"}));
    QCOMPARE(rep.records().size(), 1);
}

// No types chosen: one interruption column, empty also when a type without a shortcut was recorded.
void TestClosureSumRepMN::noInterruptionsChosen()
{
    setVars(m_db, {{"sumRepMNinters", ""}});
    exec(m_db, "INSERT INTO inters (iid, name, shortcut, aliasWork) VALUES (40, 'Bez skratky', '', 0)");
    exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (1, 40, ?, 1800, 0)", {at(12, 8)});
    SumRepMN rep;
    rep.load({1}, February);
    exec(m_db, "DELETE FROM atten_data WHERE iid = 40");
    exec(m_db, "DELETE FROM inters WHERE iid = 40");
    const QStringList adamova = row(rep.records().at(1), "prehladRow", 0);
    QCOMPARE(adamova.size(), 2 + 1 + 8);
    QCOMPARE(adamova.at(7), QString());
    QCOMPARE(row(rep.records().at(1), "vykazRow", 0).at(2 + 11), QStringLiteral(" 00:30"));
}

void TestClosureSumRepMN::workbooks()
{
    std::unique_ptr<FormDochUzavierka> form(new FormDochUzavierka(nullptr, {}, nullptr));
    form->init();
    QComboBox *month = form->form()->comboMonth;
    month->setCurrentIndex(month->findText("02 / 2025"));
    QTableView *table = form->form()->table;
    for (int r = 0; r < table->model()->rowCount(); ++r)
        table->selectionModel()->select(table->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(table->selectionModel()->selectedRows().size(), 4);
    QCOMPARE(SumRepMN::defaultFileName("/data", February, false), QStringLiteral("/data/VykazMN-stredisko_022025.xls"));
    QCOMPARE(SumRepMN::defaultFileName("", February, true), QStringLiteral("VykazMN-stredisko_022025.xlsx"));
    RecordingUiServices ui;
    QSignalSpy status(form.get(), &FormDochUzavierka::showStatusMessage);
    QVERIFY(form->form()->actionExportToXLS->isChecked());
    const int selectedBefore = form->selectedRow();
    for (const char *suffix : {"xls", "xlsx"}) {
        ui.clear();
        status.clear();
        const QString file = m_out.filePath(QStringLiteral("sumrepmn.%1").arg(QLatin1String(suffix)));
        ui.fileAnswers << file;
        form->form()->butSumRepMN->click();
        QVERIFY2(ui.messages.isEmpty(), qPrintable(ui.texts().join('|')));
        QCOMPARE(status.last().at(0).toString(), QStringLiteral("Súbor %1 bol vytvorený.").arg(file));
        QCOMPARE(form->selectedRow(), selectedBefore);

        const QJsonArray sheets = workbookSheets(file);
        QCOMPARE(sheets.size(), 2);
        const QJsonObject st = sheets.at(0).toObject();
        const QJsonObject ov = sheets.at(1).toObject();
        QCOMPARE(st.value("name").toString(), QStringLiteral("Tarvo - Sumárny report MN"));
        QCOMPARE(ov.value("name").toString(), QStringLiteral("Prehľad čas. a mzd. zložiek"));

        QCOMPARE(valueOf(st, 0, 7).toString(), QStringLiteral("Výkaz mzdových nárokov za stredisko"));
        QCOMPARE(valueOf(st, 0, 32).toString(), QStringLiteral("02/2025"));
        QCOMPARE(valueOf(st, 2, 1).toString(), QStringLiteral("Stredisko:"));
        QCOMPARE(valueOf(st, 3, 1).toString(), QStringLiteral("Bratislava Hlavná 1 sklad"));
        QCOMPARE(valueOf(st, 9, 2).toString(), QStringLiteral("1"));
        QCOMPARE(valueOf(st, 10, 2).toString(), QStringLiteral("sobota"));
        QCOMPARE(valueOf(st, 10, 4).toString(), QStringLiteral("pondelok"));
        // Weekend headings in red, their data cells not.
        QCOMPARE(cellOf(st, 10, 2).value("fmt").toObject().value("color").toString(), QStringLiteral("FF0000"));
        QCOMPARE(cellOf(st, 10, 4).value("fmt").toObject().value("rotation").toInt(), 90);
        QVERIFY(cellOf(st, 11, 2).value("fmt").toObject().value("color").toString() != QStringLiteral("FF0000"));
        QCOMPARE(valueOf(st, 9, 30).toString(), QStringLiteral("Celkom"));
        QCOMPARE(valueOf(st, 10, 31).toString(), QStringLiteral("Odpr. celkom  (100)"));
        QCOMPARE(valueOf(st, 11, 1).toString(), QStringLiteral("Adamová Anna Ing. | PhD. PhD."));
        QCOMPARE(valueOf(st, 11, 5).toString(), QStringLiteral("04:00 D 04:00L 01:00"));
        // Each of its four words on a line of its own in the narrow day column: the row grows from 26 points.
        QVERIFY(st.value("rowHeights").toObject().value("11").toDouble() >= 4 * 10 * 1.275);
        QCOMPARE(st.value("rowHeights").toObject().value("12").toDouble(), 26.0);
        QCOMPARE(valueOf(st, 12, 33).toString(), QStringLiteral("158:30"));
        QCOMPARE(cellOf(st, 12, 33).value("fmt").toObject().value("color").toString(), QStringLiteral("FF0000"));
        QCOMPARE(valueOf(st, 13, 0).toString(), QStringLiteral("Súčet za stredisko:"));
        QCOMPARE(valueOf(st, 13, 31).toString(), QStringLiteral("318:00"));
        // Zvolen's block starts five rows on, with its totals right under the headings.
        QCOMPARE(valueOf(st, 17, 7).toString(), QStringLiteral("Výkaz mzdových nárokov za stredisko"));
        QCOMPARE(valueOf(st, 28, 0).toString(), QStringLiteral("Súčet za stredisko:"));
        QCOMPARE(valueOf(st, 35, 1).toString(), QStringLiteral("Žilina Nová 2 "));
        const QStringList sm = merges(st);
        for (const char *range : {"0,0,7,25", "0,0,26,31", "5,7,1,32", "9,10,0,0", "9,9,30,34", "13,13,0,29", "28,28,0,29"})
            QVERIFY2(sm.contains(QLatin1String(range)), qPrintable(range + QStringLiteral(" in ") + sm.join(' ')));

        QCOMPARE(valueOf(ov, 0, 4).toString(), QStringLiteral("Prehľad časových a mzdových zložiek"));
        QCOMPARE(valueOf(ov, 9, 2).toString(), QStringLiteral("Práca soboty  (110)"));
        QCOMPARE(valueOf(ov, 9, 6).toString(), QStringLiteral("Náhrada za sviatok  (210)"));
        QCOMPARE(valueOf(ov, 9, 7).toString(), QStringLiteral("D (2101)"));
        QCOMPARE(valueOf(ov, 9, 9).toString(), QStringLiteral("DPC Dohoda"));
        QCOMPARE(valueOf(ov, 9, 12).toString(), QStringLiteral("Odpr. sviatky  (170)"));
        QCOMPARE(valueOf(ov, 10, 2).toString(), QStringLiteral("02:00"));
        QCOMPARE(valueOf(ov, 10, 6).toString(), QStringLiteral("08:00"));
        QCOMPARE(valueOf(ov, 11, 9).toString(), QStringLiteral("02:00"));
        QCOMPARE(valueOf(ov, 12, 0).toString(), QStringLiteral("Súčet za stredisko:"));
        QCOMPARE(valueOf(ov, 12, 4).toString(), QStringLiteral("01:30"));
        QVERIFY(merges(ov).contains(QStringLiteral("12,12,0,1")));
        // A page break before every following block and after the last one.
        QCOMPARE(st.value("print").toObject().value("rowBreaks").toArray().size(), 3);
    }

    // An unwritable path: the failure box, no file.
    ui.clear();
    const QString bad = m_out.filePath("missing/sumrepmn.xlsx");
    ui.fileAnswers << bad;
    form->form()->butSumRepMN->click();
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages.first().title, QStringLiteral("Tarvo - Sumárny report MN"));
    QVERIFY(ui.texts().first().startsWith(QStringLiteral("Zápis do súboru \"%1\" XLS zlyhal!").arg(bad)));
    QVERIFY(form->form()->butSumRepMN->isEnabled());
}

void TestClosureSumRepMN::buttonRoutes()
{
    std::unique_ptr<FormDochUzavierka> form(new FormDochUzavierka(nullptr, {}, nullptr));
    form->init();
    QComboBox *month = form->form()->comboMonth;
    month->setCurrentIndex(month->findText("02 / 2025"));
    RecordingUiServices ui;
    // The button's menu offers the workbook alone; printer or PDF chosen on another button's
    // menu is refused, and nothing is read.
    QCOMPARE(form->form()->butSumRepMN->menu()->actions(), QList<QAction *>{form->form()->actionExportToXLS});
    for (QAction *output : {form->form()->actionPrintToPDF, form->form()->actionPrintToPrinter}) {
        ui.clear();
        output->setChecked(true);
        form->form()->butSumRepMN->click();
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("Tlač a export do PDF zatiaľ nie sú implementované. \nZvoľte prosím export do XLS. ")});
        QVERIFY(form->sumRepMN().records().isEmpty());
    }
    // Nobody selected: a warning and no file dialog.
    ui.clear();
    form->form()->actionExportToXLS->setChecked(true);
    ui.fileAnswers << m_out.filePath("never.xlsx");
    form->form()->butSumRepMN->click();
    QCOMPARE(ui.texts(), QStringList{QStringLiteral("Nikto nebol označený! \nOznačte prosím jedného alebo viacerích (Ctrl/Shift) pre export.")});
    QCOMPARE(ui.fileAnswers.size(), 1);
    // A cancelled file dialog writes nothing and shows nothing.
    ui.clear();
    ui.fileAnswers.clear();
    form->form()->table->selectAll();
    form->form()->butSumRepMN->click();
    QVERIFY(ui.messages.isEmpty());
    QCOMPARE(form->sumRepMN().records().size(), 4);
}

void TestClosureSumRepMN::settingsDialog()
{
    exec(m_db, "DELETE FROM vars");
    {
        DialogSumRepMN dialog;
        Ui::DialogSumRepMN *f = dialog.form();
        // The form as drawn: two columns, the tables' sizes and dotted grids, buttons without icons.
        QVERIFY(qobject_cast<QHBoxLayout *>(dialog.layout()));
        QCOMPARE(f->tableAll->minimumWidth(), 250);
        QCOMPARE(f->tableAll->maximumWidth(), 250);
        QCOMPARE(f->tableSel->minimumSize(), QSize(90, 341));
        QCOMPARE(f->tableSel->maximumWidth(), 120);
        QCOMPARE(f->tableSel->dragDropMode(), QAbstractItemView::NoDragDrop);
        QCOMPARE(f->tableAll->gridStyle(), Qt::DotLine);
        QCOMPARE(f->tableSel->gridStyle(), Qt::DotLine);
        for (QAbstractButton *b : {static_cast<QAbstractButton *>(f->butCancel), static_cast<QAbstractButton *>(f->butSave)})
            QVERIFY2(b->icon().isNull(), qPrintable(b->objectName()));
        // It fits a 960 x 600 screen.
        QVERIFY2(dialog.minimumSizeHint().width() <= 960 && dialog.minimumSizeHint().height() <= 600,
                 qPrintable(QStringLiteral("%1 x %2").arg(dialog.minimumSizeHint().width()).arg(dialog.minimumSizeHint().height())));
        QCOMPARE(f->butCancel->minimumWidth(), 100);
        QCOMPARE(f->butSave->minimumWidth(), 100);
        // Its own slots, in the order of the form's interface.
        QStringList slotList;
        for (int i = dialog.metaObject()->methodOffset(); i < dialog.metaObject()->methodCount(); ++i)
            if (dialog.metaObject()->method(i).methodType() == QMetaMethod::Slot)
                slotList << QString::fromLatin1(dialog.metaObject()->method(i).methodSignature());
        QCOMPARE(slotList, QStringList({"on_butSave_clicked()", "on_butFwd_clicked()", "on_butBack_clicked()",
                                        "on_butSavePath_clicked()", "on_tableAll_clicked(QModelIndex)",
                                        "on_tableAll_doubleClicked(QModelIndex)", "on_tableSel_clicked(QModelIndex)",
                                        "on_tableSel_doubleClicked(QModelIndex)", "refreshIntersTab()"}));
        // Nothing stored: the proposals.
        QVERIFY(f->rbBranches->isChecked());
        QVERIFY(f->rbFormatTime->isChecked());
        QCOMPARE(f->editSavePath->text(), QString());
        QCOMPARE(QList<int>({f->spinPlugTPP->value(), f->spinPlugDPC->value(), f->spinIntDPC->value(), f->spinIntDBS->value(),
                             f->spinIntDVP->value()}),
                 QList<int>({1, 2, 26, 27, 28}));
        QCOMPARE(f->tableSel->model()->rowCount(), 0);
        QCOMPARE(f->tableAll->model()->rowCount(), 4);
        // Two moves by double-click, then one back.
        for (const char *shortcut : {"L", "D"}) {
            const QModelIndexList found = f->tableAll->model()->match(f->tableAll->model()->index(0, 0), Qt::DisplayRole,
                                                                     QString::fromLatin1(shortcut));
            QCOMPARE(found.size(), 1);
            f->tableAll->selectRow(found.first().row());
            emit f->tableAll->doubleClicked(found.first());
        }
        QCOMPARE(dialog.chosen(), QStringLiteral("L,D"));
        QCOMPARE(f->tableAll->model()->rowCount(), 2);
        f->tableSel->selectRow(0);
        emit f->tableSel->doubleClicked(f->tableSel->model()->index(0, 0));
        QCOMPARE(dialog.chosen(), QStringLiteral("D"));
        RecordingUiServices ui;
        // A cancelled chooser empties the field; a chosen folder fills it.
        f->editSavePath->setText(QStringLiteral("/srv/reports"));
        f->butSavePath->click();
        QCOMPARE(f->editSavePath->text(), QString());
        ui.fileAnswers << m_out.path();
        f->butSavePath->click();
        QCOMPARE(f->editSavePath->text(), m_out.path());
        f->rbMasterGroup->setChecked(true);
        f->spinPlugTPP->setValue(5);
        f->butSave->click();
    }
    QCOMPARE(storedVar(m_db, "sumRepMNinters"), QStringLiteral("D"));
    QCOMPARE(storedVar(m_db, "sumRepMNsavePath"), m_out.path());
    QCOMPARE(QVariant(storedVar(m_db, "sumRepMNbyBranches")).toBool(), false);
    QCOMPARE(QVariant(storedVar(m_db, "sumRepMNbyMasterGroup")).toBool(), true);
    QCOMPARE(QVariant(storedVar(m_db, "sumRepMNFormatDec")).toBool(), false);
    QCOMPARE(storedVar(m_db, "sumRepMNidPlugTPP"), QStringLiteral("5"));
    QCOMPARE(storedVar(m_db, "sumRepMNintDVP"), QStringLiteral("28"));
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM vars WHERE name LIKE 'sumRepMN%'"), 10);
    // The summary reads what the dialog stored.
    QCOMPARE(SumRepMN::Settings::load().byBranches, false);

    // A view-only administrator writes nothing.
    exec(m_db, "DELETE FROM vars");
    login(1);
    {
        DialogSumRepMN dialog;
        QVERIFY(!dialog.form()->butSave->isEnabled());
        QMetaObject::invokeMethod(&dialog, "on_butSave_clicked");
        // Cancel is the form's own connection.
        dialog.show();
        dialog.form()->butCancel->click();
        QVERIFY(!dialog.isVisible());
    }
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM vars"), 0);
}

// Special report 03: two sheets per branch; both kinds of workbook; a stop after the first branch.
void TestClosureSumRepMN::wageClaimsByBranch()
{
    QCOMPARE(WageClaimsByBranch::defaultFileName(February, true), QStringLiteral("VykazMNstredisko_022025.xlsx"));
    QCOMPARE(WageClaimsByBranch::write(m_out.filePath("none.xlsx"), {4}, February, true), -1);
    QVERIFY(!QFile::exists(m_out.filePath("none.xlsx")));
    for (const char *suffix : {"xls", "xlsx"}) {
        const QString file = m_out.filePath(QStringLiteral("branches.%1").arg(QLatin1String(suffix)));
        QStringList progress;
        QCOMPARE(WageClaimsByBranch::write(file, {1, 2, 3, 4}, February, false,
                                           [&progress](const QString &m) { progress << m; }),
                 3);
        QVERIFY(progress.contains(
            QStringLiteral("Pripravujem data pre Výkaz mzdových nárokov (zamestnanec 2/2 | hárok 1/6) ...")));
        const QJsonArray sheets = workbookSheets(file);
        QStringList names;
        for (const QJsonValue &v : sheets)
            names << v.toObject().value("name").toString();
        QCOMPARE(names, QStringList({"Bratisl - Výkaz MN za stredisko", "B - Prehľad čas. a mzd. zložiek",
                                     "Zvolen - Výkaz MN za stredisko", "Z - Prehľad čas. a mzd. zložiek",
                                     "Žilina - Výkaz MN za stredisko", "Ž - Prehľad čas. a mzd. zložiek"}));
        // Zvolen's only person has left: a row without number and name whose figures still count.
        const QJsonObject zvolen = sheets.at(2).toObject();
        QCOMPARE(valueOf(zvolen, 11, 0).toString(), QString());
        QCOMPARE(valueOf(zvolen, 11, 1).toString(), QString());
        QCOMPARE(valueOf(zvolen, 11, 7).toString(), QStringLiteral("10:00"));
        QCOMPARE(valueOf(zvolen, 11, 30).toString(), QStringLiteral("10:00"));
        QCOMPARE(valueOf(zvolen, 12, 0).toString(), QStringLiteral("Súčet za stredisko:"));
        QCOMPARE(valueOf(zvolen, 12, 30).toString(), QStringLiteral("10:00"));
        QCOMPARE(valueOf(sheets.at(3).toObject(), 11, 0).toString(), QStringLiteral("Súčet za stredisko:"));
        const QJsonObject st = sheets.at(0).toObject();
        QCOMPARE(valueOf(st, 0, 7).toString(), QStringLiteral("Výkaz mzdových nárokov za stredisko"));
        QCOMPARE(valueOf(st, 0, 32).toString(), QStringLiteral("02/2025"));
        QCOMPARE(valueOf(st, 3, 1).toString(), QStringLiteral("Bratislava Hlavná 1 sklad"));
        QCOMPARE(valueOf(st, 10, 2).toString(), QStringLiteral("sobota"));
        QCOMPARE(cellOf(st, 9, 2).value("fmt").toObject().value("color").toString(), QStringLiteral("FF0000"));
        // 28 days: totals in columns 30 to 33, notes in 34.
        QCOMPARE(valueOf(st, 9, 30).toString(), QStringLiteral("Celkom"));
        QCOMPARE(valueOf(st, 9, 34).toString(), QStringLiteral("Poznámky - podpis"));
        QCOMPARE(valueOf(st, 11, 1).toString(), QStringLiteral("Adamová Anna Ing. | PhD. PhD."));
        QCOMPARE(valueOf(st, 11, 5).toString(), QStringLiteral("04:00 D 04:00L 01:00"));
        // Each of its four words on a line of its own in the narrow day column: the row grows from 26 points.
        QVERIFY(st.value("rowHeights").toObject().value("11").toDouble() >= 4 * 10 * 1.275);
        QCOMPARE(st.value("rowHeights").toObject().value("12").toDouble(), 26.0);
        QCOMPARE(valueOf(st, 11, 30).toString(), QStringLiteral("160:00"));
        QCOMPARE(valueOf(st, 11, 33).toString(), QStringLiteral("20"));
        // Bielik's cancelled saldo is taken off his worked time.
        QCOMPARE(valueOf(st, 12, 30).toString(), QStringLiteral("158:30"));
        QCOMPARE(cellOf(st, 12, 33).value("type").toString(), QStringLiteral("blank"));
        QCOMPARE(valueOf(st, 13, 0).toString(), QStringLiteral("Súčet za stredisko:"));
        QCOMPARE(valueOf(st, 13, 30).toString(), QStringLiteral("318:30"));
        QCOMPARE(valueOf(st, 13, 31).toString(), QString());
        QVERIFY(merges(st).contains(QStringLiteral("13,13,0,29")));
        QVERIFY(merges(st).contains(QStringLiteral("9,9,30,33")));

        // The overview: the branch's types in the order they first occur.
        const QJsonObject ov = sheets.at(1).toObject();
        QCOMPARE(valueOf(ov, 0, 4).toString(), QStringLiteral("Prehľad časových a mzdových zložiek"));
        QCOMPARE(valueOf(ov, 0, 14).toString(), QStringLiteral("02/2025"));
        QCOMPARE(valueOf(ov, 9, 5).toString(), QStringLiteral("Náhrada za sviatok"));
        QCOMPARE(valueOf(ov, 9, 6).toString(), QStringLiteral("D"));
        QCOMPARE(valueOf(ov, 9, 7).toString(), QStringLiteral("L"));
        QCOMPARE(valueOf(ov, 9, 8).toString(), QStringLiteral("DPC"));
        QCOMPARE(valueOf(ov, 10, 1).toString(), QStringLiteral("Adamová Anna Ing. | PhD. PhD."));
        QCOMPARE(valueOf(ov, 10, 2).toString(), QStringLiteral("02:00"));
        QCOMPARE(valueOf(ov, 10, 4).toString(), QStringLiteral("01:00"));
        QCOMPARE(valueOf(ov, 10, 5).toString(), QStringLiteral("08:00"));
        QCOMPARE(valueOf(ov, 10, 6).toString(), QStringLiteral("04:00"));
        QCOMPARE(valueOf(ov, 11, 4).toString(), QStringLiteral("00:30"));
        QCOMPARE(valueOf(ov, 11, 8).toString(), QStringLiteral("02:00"));
        QCOMPARE(valueOf(ov, 12, 0).toString(), QStringLiteral("Súčet za stredisko:"));
        QCOMPARE(valueOf(ov, 12, 4).toString(), QStringLiteral("01:30"));
        QCOMPARE(valueOf(ov, 12, 8).toString(), QStringLiteral("02:00"));
        QVERIFY(merges(ov).contains(QStringLiteral("12,12,0,1")));
    }
    // Stopped before the second branch: the first branch's two sheets are saved.
    const QString file = m_out.filePath("stopped.xlsx");
    QCOMPARE(WageClaimsByBranch::write(file, {1, 2, 3, 4}, February, true, {}, [](int branch, int) { return branch < 1; }), 1);
    QCOMPARE(workbookSheets(file).size(), 2);
    QString error;
    QCOMPARE(WageClaimsByBranch::write(m_out.filePath("missing/x.xlsx"), {1}, February, true, {}, {}, &error), -2);
    QVERIFY(!error.isEmpty());
}

void TestClosureSumRepMN::wageClaimsFromTheMenu()
{
    std::unique_ptr<FormDochUzavierka> form(new FormDochUzavierka(nullptr, {}, nullptr));
    form->init();
    QComboBox *month = form->form()->comboMonth;
    month->setCurrentIndex(month->findText("02 / 2025"));
    QAction *action = form->specialReports().value(2);
    QVERIFY(action);
    RecordingUiServices ui;
    action->trigger();
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages.first().title, QStringLiteral("Tarvo - Výkaz MN za stredisko"));

    // Only people without a branch: no file.
    ui.clear();
    QTableView *table = form->form()->table;
    for (int r = 0; r < table->model()->rowCount(); ++r)
        if (table->model()->index(r, ClosureCol::Uid).data(Qt::EditRole).toUInt() == 4)
            table->selectRow(r);
    const QString none = m_out.filePath("menu-none.xlsx");
    ui.fileAnswers << none;
    action->trigger();
    QCOMPARE(ui.texts(), QStringList{QStringLiteral("Nie sú vytvorené žiadne strediská! \nExport nie je možné vytvoriť.")});
    QVERIFY(!QFile::exists(none));

    ui.clear();
    table->selectAll();
    const auto rowOf = [table](uint uid) {
        for (int r = 0; r < table->model()->rowCount(); ++r)
            if (table->model()->index(r, ClosureCol::Uid).data(Qt::EditRole).toUInt() == uid)
                return r;
        return -1;
    };
    table->selectionModel()->setCurrentIndex(table->model()->index(rowOf(4), 0), QItemSelectionModel::NoUpdate);
    QSignalSpy status(form.get(), &FormDochUzavierka::showStatusMessage);
    const QString file = m_out.filePath("menu.xls");
    ui.fileAnswers << file;
    action->trigger();
    QVERIFY2(ui.messages.isEmpty(), qPrintable(ui.texts().join('|')));
    QCOMPARE(status.last().at(0).toString(), QStringLiteral("Súbor %1 bol vytvorený.").arg(file));
    QCOMPARE(workbookSheets(file).size(), 6); // three branches, two sheets each
    // Each person written became the selected one: the last is Adamová of Žilina, the last
    // branch, on her own list row.
    QCOMPARE(form->selectedUid(), 1u);
    QCOMPARE(form->selectedRow(), rowOf(1));
}

QTEST_MAIN(TestClosureSumRepMN)
#include "tst_closuresumrepmn.moc"
