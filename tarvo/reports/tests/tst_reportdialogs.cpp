#include "closurestates.h"
#include "dialogdailyatten.h"
#include "dialogdailyatten2m.h"
#include "formdochuzavierka.h"
#include "reportdialogs.h"
#include "reporttestkit.h"
#include "specialreports.h"
#include "ui_dialogdailyatten.h"
#include "ui_dialogdailyatten2m.h"
#include "ui_formdochuzavierka.h"
#include "uiservices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTableView>
#include <QtTest>

using namespace ReportTestKit;
using ClosureTestKit::storedVar;

namespace {

QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    if (type == QtWarningMsg)
        g_warnings << msg;
    g_previous(type, context, msg);
}

// Clicks the first rows of a view one by one (MultiSelection toggles each).
void clickRows(QAbstractItemView *view, const QList<int> &rows)
{
    for (int r : rows)
        view->selectionModel()->select(view->model()->index(r, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

class TestReportDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void launchersOpenTheirDialogs();
    void formsConnectBySlotName();
    void peopleOfTheAdministratorOnly();
    void emptyPathAndCancel();
    void dailySettingsStoredAndRestored();
    void dailyAutomaticReport();

private:
    QSqlDatabase m_db;
    QTemporaryDir m_dir;
};

void TestReportDialogs::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("reportdialogs"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    QVERIFY(seedPeople(db));
    registerReportDialogs();
    g_previous = qInstallMessageHandler(collect);
}

void TestReportDialogs::init()
{
    ClosureTestKit::login(2);
    curAdmin.peopleUids = QStringLiteral("1,2");
    g_warnings.clear();
}

void TestReportDialogs::launchersOpenTheirDialogs()
{
    FormDochUzavierka form(nullptr, {}, nullptr);
    form.init();
    form.form()->comboMonth->clear();
    form.form()->comboMonth->addItem(QStringLiteral("03 / 2024"));
    RecordingUiServices ui;
    // Menu entries in their order and the dialog each opens.
    const QList<QPair<int, QString>> entries{{3, "DialogDailyAtten"}, {4, "DialogDailyAtten2m"}};
    for (const auto &e : entries) {
        QString opened;
        QTimer::singleShot(0, this, [&opened]() {
            if (QWidget *w = QApplication::activeModalWidget()) {
                opened = QString::fromLatin1(w->metaObject()->className());
                static_cast<QDialog *>(w)->reject();
            }
        });
        form.specialReports().at(e.first)->trigger();
        QCOMPARE(opened, e.second);
    }
    QVERIFY2(ui.messages.isEmpty(), qPrintable(ui.texts().join('|')));
}

void TestReportDialogs::formsConnectBySlotName()
{
    const QList<std::function<QDialog *()>> makers{
        []() { return new DialogDailyAtten2m(nullptr, QDate(2024, 3, 1)); },
        []() { return new DialogDailyAtten(nullptr, QDate(2024, 3, 1)); },
    };
    for (const auto &make : makers) {
        g_warnings.clear();
        std::unique_ptr<QDialog> d(make());
        const QStringList bad = g_warnings.filter(QRegularExpression("No matching signal|QObject::connect"));
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join('\n')));
    }
}

void TestReportDialogs::peopleOfTheAdministratorOnly()
{
    DialogDailyAtten2m d(nullptr, QDate(2024, 3, 1));
    QAbstractItemModel *m = d.form()->tableFreePeople->model();
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("Alfa Adam"));
    curAdmin.peopleUids = QString();
    DialogDailyAtten other(nullptr, QDate(2024, 3, 1));
    QCOMPARE(other.form()->tableFreePeople->model()->rowCount(), 0);
    // A list that is not made of ids reaches no statement.
    curAdmin.peopleUids = QStringLiteral("1,2) OR (1=1");
    DialogDailyAtten injected(nullptr, QDate(2024, 3, 1));
    QCOMPARE(injected.form()->tableFreePeople->model()->rowCount(), 1);
}

void TestReportDialogs::emptyPathAndCancel()
{
    ClosureTestKit::setVars(m_db, {{"dattenFileName", ""}});
    RecordingUiServices ui;
    DialogDailyAtten2m d(nullptr, QDate(2024, 3, 1));
    clickRows(d.form()->tableFreePeople, {0});
    clickRows(d.form()->listDays, {3});
    QVERIFY(d.form()->butSave->isEnabled());
    d.form()->editReportPath->clear();
    d.form()->butSave->click();
    QCOMPARE(ui.texts(), QStringList{"Neplatné meno súboru!"});
    QCOMPARE(storedVar(m_db, "dattenInters"), QStringLiteral("<none>"));
    // A chooser that is cancelled empties the path; Cancel stores and writes nothing.
    d.form()->editReportPath->setText(m_dir.filePath("x.xls"));
    d.form()->butSelExportDir->click();
    QCOMPARE(d.form()->editReportPath->text(), QString());
    d.form()->cbInters->setChecked(false);
    d.form()->butCancel->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(storedVar(m_db, "dattenInters"), QStringLiteral("<none>"));
    QVERIFY(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
}

void TestReportDialogs::dailySettingsStoredAndRestored()
{
    RecordingUiServices ui;
    const QString file = m_dir.filePath("daily.xlsx");
    {
        DialogDailyAtten d(nullptr, QDate(2024, 3, 1));
        clickRows(d.form()->tableFreePeople, {1, 0});
        clickRows(d.form()->listDays, {5});
        d.form()->editReportPath->setText(file);
        d.form()->rbTimeDec->setChecked(true);
        d.form()->cbSign->setChecked(true);
        d.form()->cbInters->setChecked(false);
        d.form()->cbHomeBranch->setChecked(false);
        d.form()->butSave->click();
        QCOMPARE(ui.texts(), QStringList{"Denný report dochádzky bol vytvorený. "});
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
    // The kind follows the name; the rows follow the order of clicking.
    const QJsonObject s = firstSheet(file);
    QCOMPARE(text(s, 1, 1), QStringLiteral("Beta Bea"));
    QCOMPARE(number(s, 1, 5), 6.0);
    // The two daily dialogs share their keys.
    DialogDailyAtten2m again(nullptr, QDate(2024, 3, 1));
    QCOMPARE(again.form()->editReportPath->text(), file);
    QVERIFY(again.form()->rbTimeDec->isChecked());
    QVERIFY(again.form()->cbSign->isChecked());
    QVERIFY(!again.form()->cbInters->isChecked());
    DialogDailyAtten one(nullptr, QDate(2024, 3, 1));
    QVERIFY(!one.form()->cbHomeBranch->isChecked());
}

void TestReportDialogs::dailyAutomaticReport()
{
    RecordingUiServices ui;
    {
        DialogDailyAtten d(nullptr, QDate(2024, 3, 1));
        clickRows(d.form()->tableFreePeople, {1, 0});
        d.form()->cbEnableScrivo->setChecked(true);
        d.form()->timeSendReport->setTime(QTime(6, 30));
        d.form()->editEmails->setText(QStringLiteral("  a@x.sk;  b@x.sk "));
        d.form()->butSaveScrivo->click();
        QCOMPARE(ui.texts(), QStringList{"Nastavenia automatického generovania reportu boli uložené"});
    }
    QCOMPARE(storedVar(m_db, "scrivo.DailyAtten.enabled"), QStringLiteral("1"));
    QCOMPARE(storedVar(m_db, "scrivo.DailyAtten.time"), QStringLiteral("06:30:00"));
    QCOMPARE(storedVar(m_db, "scrivo.DailyAtten.emails"), QStringLiteral("a@x.sk, b@x.sk"));
    QCOMPARE(storedVar(m_db, "scrivo.DailyAtten.uids"), QStringLiteral("2,1"));
    ClosureTestKit::setVars(m_db, {{"scrivo.DailyAtten.lastGenerated", QDateTime(QDate(2024, 3, 5), QTime(6, 30)).toSecsSinceEpoch()}});
    DialogDailyAtten shown(nullptr, QDate(2024, 3, 1));
    QVERIFY(shown.form()->cbEnableScrivo->isChecked());
    QCOMPARE(shown.form()->timeSendReport->time(), QTime(6, 30));
    QVERIFY(!shown.form()->label_lastAutoGenerated->text().isEmpty());
    // An administrator with limited rights cannot change them.
    ClosureTestKit::login(1);
    DialogDailyAtten limited(nullptr, QDate(2024, 3, 1));
    QVERIFY(!limited.form()->butSaveScrivo->isEnabled());
}

QTEST_MAIN(TestReportDialogs)
#include "tst_reportdialogs.moc"
