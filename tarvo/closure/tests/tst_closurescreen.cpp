// The closure screen as an administrator meets it, on a month with people in every state, under
// the program's style sheet in English and German at 1280 x 800 and 960 x 600: every text
// translated, nothing cut or outside its parent, the menus whole. With TARVO_SCREENSHOT_DIR set
// the screen, its menus and its dialogs are saved there, and the German prints.
#include "closuretestkit.h"
#include "closuresqlmodel.h"
#include "funds/attenmonthcalculator.h"
#include "plugin/ikalvetplugin.h"
#include "shellconfig.h"
#include "uiservices.h"
#include "currentadmin.h"
#include "dialogattsheet.h"
#include "dialogplacement.h"
#include "dialogsumint.h"
#include "dialogsumrepmn.h"
#include "formdochmesprehlad.h"
#include "formdochuzavierka.h"
#include "programstate.h"
#include "schemasetup.h"
#include "sourcelanguage.h"
#include "testdatabase.h"
#include "ui_formdochuzavierka.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QMainWindow>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QSqlQuery>
#include <QtTest>

using TestDb::exec;

namespace {

const QDate ThisMonth = ClosureTestKit::thisMonth();
const QDate LastMonth = ClosureTestKit::lastMonth();
using ClosureTestKit::midnight;
using ClosureTestKit::key;

// The program's window around a screen: menu bar, the wide sidebar, status bar.
struct Host
{
    QMainWindow window;
    QWidget *central = new QWidget;

    explicit Host(QWidget *screen)
    {
        window.menuBar()->addMenu(QStringLiteral("&Tarvo"));
        auto *row = new QHBoxLayout(central);
        row->setContentsMargins(0, 0, 0, 0);
        auto *sidebar = new QWidget;
        sidebar->setFixedWidth(198);
        row->addWidget(sidebar);
        row->addWidget(screen, 1);
        window.setCentralWidget(central);
        window.statusBar()->showMessage(QStringLiteral(" "));
    }

    // Shows the window at `size`; false when it is not exposed.
    bool show(const QSize &size)
    {
        window.resize(size);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

// Slovak labour-law agreement types (DPČ, DBPš) have no English or German names.
bool agreementName(const QString &text)
{
    return text.contains(QStringLiteral("DPČ")) || text.contains(QStringLiteral("DBPš"));
}

// Texts shown cut: a label, button or combo box narrower than its text needs.
QStringList cutTexts(QWidget *root)
{
    QStringList out;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->width() <= 0)
            continue;
        const QFontMetrics fm(w->font());
        if (auto *l = qobject_cast<QLabel *>(w)) {
            if (l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull())
                continue;
            const int need = fm.horizontalAdvance(l->text()) + 2 * l->margin() + 2 * l->frameWidth();
            if (need > l->contentsRect().width() + 2 * l->frameWidth() + 1)
                out << QStringLiteral("%1 \"%2\" %3/%4").arg(w->objectName(), l->text()).arg(l->width()).arg(need);
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            if (b->text().isEmpty())
                continue;
            if (b->sizeHint().width() > b->width() + 1)
                out << QStringLiteral("%1 \"%2\" %3/%4").arg(w->objectName(), b->text()).arg(b->width()).arg(b->sizeHint().width());
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            const int text = fm.horizontalAdvance(c->currentText());
            // The text's room: the box less its arrow and frame.
            QStyleOptionComboBox opt;
            opt.initFrom(c);
            const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
            if (text > field.width() + 2)
                out << QStringLiteral("%1 \"%2\" %3/%4").arg(w->objectName(), c->currentText()).arg(field.width()).arg(text);
        }
    }
    return out;
}

// Visible widgets reaching outside their visible parent.
QStringList outside(QWidget *root)
{
    QStringList out;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        QWidget *p = w->parentWidget();
        if (!w->isVisible() || !p || w->isWindow() || qobject_cast<QAbstractScrollArea *>(p)
            || qobject_cast<QAbstractScrollArea *>(p->parentWidget()) || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (!p->rect().contains(w->geometry()))
            out << QStringLiteral("%1 in %2").arg(w->objectName(), p->objectName());
    }
    return out;
}

} // namespace

class TestClosureScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void screen_data();
    void screen();
    void languageSwitch();
    void everyCommandInGerman();
    void printsInEachLanguage_data();
    void printsInEachLanguage();
    void overviewPrintMenuInEnglish();

private:
    void fixture();
    void shoot(QWidget *w, const QString &name);
    QSqlDatabase m_db;
    QString m_shots;
};

void TestClosureScreen::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "run under Xvfb with the xcb platform");
    TARVO_TEST_DATABASE(db, QStringLiteral("closurescreen"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    fixture();
    QFile skin(QStringLiteral(":/skin/tarvo_win.qss"));
    QVERIFY(skin.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(skin.readAll()));
    DialogPlacement::install();
    QVERIFY(SourceLanguage::loadCatalogue(QStringLiteral("en")) && SourceLanguage::loadCatalogue(QStringLiteral("de")));
    m_shots = qEnvironmentVariable("TARVO_SCREENSHOT_DIR");
    if (!m_shots.isEmpty())
        QDir().mkpath(m_shots);
    curAdmin = AdminRecord();
    curAdmin.aid = 1;
    curAdmin.status = 2;
    curAdmin.perms = 3u << 8;
    curAdminId = 1;
    ProgramState::setState(ProgramState::Normal);
}

// Eighteen people of a firm with two branches, four groups (two under a master group) and three
// departments; last month holds every closure state, open days, days to check, a balance beyond
// the limit and paid vouchers.
void TestClosureScreen::fixture()
{
    exec(m_db, "INSERT INTO admins (aid, login, name, status, perms) VALUES (1, 'admin', 'Správca', 2, 768), "
               "(2, 'mzdy', 'Mzdová účtovníčka', 2, 768) ON DUPLICATE KEY UPDATE login = VALUES(login)");
    exec(m_db, "INSERT INTO mastergroups (mgid, name) VALUES (1, 'Výroba')");
    exec(m_db, "INSERT INTO `groups` (gid, name, flexi, parent) VALUES (1, 'Administratíva', 1, NULL), "
               "(2, 'Ranná zmena', 0, 1), (3, 'Nočná zmena', 0, 1), (4, 'Sklad a expedícia', 0, NULL)");
    exec(m_db, "INSERT INTO departs (did, name) VALUES (1, 'Účtovníctvo'), (2, 'Lisovňa'), (3, 'Expedícia')");
    exec(m_db, "INSERT INTO branches (bid, number, name) VALUES (1, 1, 'Žilina'), (2, 2, 'Banská Bystrica')");
    const char *names[][2] = {{"Anna", "Adamová"},      {"Boris", "Bielik"},     {"Cyril", "Cibula"},
                              {"Dana", "Dvořáková"},    {"Eduard", "Ertl"},      {"Františka", "Fajnorová"},
                              {"Gabriel", "Gašparík"},  {"Helena", "Horváthová"}, {"Igor", "Ivanič"},
                              {"Jana", "Jurčová"},      {"Karol", "Kováč"},      {"Lucia", "Lukáčová"},
                              {"Marek", "Mikuláš"},     {"Natália", "Nováková"}, {"Oto", "Oravec"},
                              {"Petra", "Poláková"},    {"Rudolf", "Repka"},     {"Štefánia", "Šimková"}};
    const int days = LastMonth.daysInMonth();
    const qint64 since = midnight(QDate(2019, 3, 1));
    for (int i = 0; i < 18; ++i) {
        const uint uid = uint(i + 1);
        const int gid = i < 3 ? 1 : i < 9 ? 2 : i < 13 ? 3 : 4;
        const int did = gid == 1 ? 1 : gid == 4 ? 3 : 2;
        exec(m_db, "INSERT INTO people (uid, pid, gid, name, surname, title, status, did, begin) VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?)",
             {uid, 100 + (i * 7) % 19 * 11, gid, QString::fromUtf8(names[i][0]), QString::fromUtf8(names[i][1]),
              i % 5 == 0 ? QStringLiteral("Ing.") : QString(), did, since});
        exec(m_db, "INSERT INTO brape (bid, uid) VALUES (?, ?)", {i < 12 ? 1 : 2, uid});
        // State, days in order, days to check, balance and difference per person.
        int status = 0, oks = days, checks = 0, diff = (i % 4 - 2) * 1800, saldo = diff;
        switch (i) {
        case 1: case 4: status = 1; break;
        case 2: case 7: status = 2; break;
        case 5: case 10: status = 3; break;
        case 3: status = 100; break;
        case 6: oks = days - 3; break;
        case 8: checks = 2; oks = days - 2; break;
        case 11: diff = 8 * 3600 + 1800; saldo = diff; break;
        case 14: diff = -7 * 3600; saldo = -7 * 3600; break;
        default: break;
        }
        QStringList rows;
        QVariantList binds;
        for (int d = 0; d < days; ++d) {
            const QDate day = LastMonth.addDays(d);
            rows << QStringLiteral("(?, ?, ?, ?, 1, ?)");
            binds << uid << midnight(day) << key(day) << day.day() << (day.dayOfWeek() < 6 ? 28800 : 0);
        }
        exec(m_db, "INSERT INTO atten (uid, `date`, month, dom, ok, fond) VALUES " + rows.join(QLatin1Char(',')), binds);
        const uint fond = uint(days - 8) * 28800;
        exec(m_db, "INSERT INTO atten_month (uid, month, gid, status, days, locks, oks, checks, fond, ref_fond, work, vouchers, "
                   "diff, saldo, saldo_p, saldo_c, editorID, edited) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {uid, key(LastMonth), gid, status, days, status * days, oks, checks, fond, fond, qint64(fond) + diff,
              gid == 3 ? 0.0 : double(days - 9 - i % 3), diff, saldo, i == 11 ? 3600 : 0, 0,
              status ? QVariant(i % 2 + 1) : QVariant(), status ? QVariant(midnight(ThisMonth) + 9 * 3600 + i * 60) : QVariant()});
    }
}

void TestClosureScreen::shoot(QWidget *w, const QString &name)
{
    if (!m_shots.isEmpty())
        QVERIFY(w->grab().save(QDir(m_shots).filePath(name + QStringLiteral(".png"))));
}

void TestClosureScreen::screen_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    for (const char *lang : {"en", "de", "sk"}) {
        QTest::addRow("%s 1280x800", lang) << QString::fromLatin1(lang) << QSize(1280, 800);
        QTest::addRow("%s 960x600", lang) << QString::fromLatin1(lang) << QSize(960, 600);
    }
}

void TestClosureScreen::screen()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("tarvo_%1").arg(language), QStringLiteral(":/translations")));
    QCoreApplication::installTranslator(&translator);
    const auto untranslate = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    QLocale::setDefault(QLocale(language));
    const QString tag = QStringLiteral("%1-%2x%3").arg(language).arg(size.width()).arg(size.height());

    auto *form = new FormDochUzavierka(nullptr, {{QStringLiteral("month"), 1}}, nullptr);
    Host host(form);
    QVERIFY(host.show(size));
    QTRY_VERIFY(form->listModel() && form->listModel()->rowCount() == 18);
    auto *ui = form->form();
    ui->table->selectRow(1);
    ui->table->selectionModel()->select(ui->table->model()->index(4, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCoreApplication::processEvents();
    shoot(&host.window, QStringLiteral("closure-") + tag);
    shoot(ui->rightPanel, QStringLiteral("actions-") + tag);
    QStringList faults;
    for (const SourceLanguage::Finding &f : SourceLanguage::untranslated(&host.window, language))
        faults << QStringLiteral("untranslated %1: %2").arg(f.widget->objectName(), f.text);
    const QHeaderView *header = ui->table->horizontalHeader();
    for (int c = 0; c < header->count(); ++c) {
        const QString text = ui->table->model()->headerData(c, Qt::Horizontal).toString();
        if (!header->isSectionHidden(c) && SourceLanguage::isSourceLanguage(text, language))
            faults << QStringLiteral("untranslated header %1: %2").arg(c).arg(text);
    }
    for (int r = 0; r < ui->table->model()->rowCount(); ++r)
        for (int c : {int(ClosureCol::Locks), int(ClosureCol::Oks)}) {
            const QString text = ui->table->model()->index(r, c).data().toString();
            if (SourceLanguage::isSourceLanguage(text, language))
                faults << QStringLiteral("untranslated cell %1,%2: %3").arg(r).arg(c).arg(text);
        }
    for (const QString &cut : cutTexts(form))
        faults << QStringLiteral("cut %1").arg(cut);
    // The form's title is the generated UI's own.
    if (form->windowTitle() != QLatin1String("Form"))
        faults << QStringLiteral("window title %1").arg(form->windowTitle());
    // A button without a text says what it does in its tool tip, in the language.
    for (QAbstractButton *b : form->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->text().isEmpty() && b->toolTip().isEmpty() && !b->objectName().isEmpty())
            faults << QStringLiteral("no tool tip %1 %2 in %3").arg(QLatin1String(b->metaObject()->className()), b->objectName(), b->parentWidget()->objectName());
    for (const QString &o : outside(form))
        faults << QStringLiteral("outside %1").arg(o);
    // On the larger screen the actions' column needs no scrolling; on both the legend shows
    // every entry.
    if (size.height() >= 800 && ui->rightScroll->verticalScrollBar()->isVisible())
        faults << QStringLiteral("the actions scroll: %1 in %2").arg(ui->rightPanel->height()).arg(ui->rightScroll->height());
    QListView *legend = ui->colorsList;
    for (int r = 0; r < legend->model()->rowCount(); ++r)
        if (!legend->viewport()->rect().contains(legend->visualRect(legend->model()->index(r, 0))))
            faults << QStringLiteral("legend entry %1 hidden").arg(legend->model()->index(r, 0).data().toString());
    // Selected rows show the legend's colour.
    const QImage shot = ui->table->viewport()->grab().toImage();
    const QRect selected = ui->table->visualRect(ui->table->model()->index(1, 1));
    if (shot.pixelColor(selected.center() + QPoint(selected.width() / 2 - 3, 0)) != QColor(QStringLiteral("#00b5d5")))
        faults << QStringLiteral("selected row in %1").arg(shot.pixelColor(selected.center() + QPoint(selected.width() / 2 - 3, 0)).name());
    if (header->sortIndicatorSection() >= 0 && header->isSortIndicatorShown())
        faults << QStringLiteral("sorted by column %1 before any click").arg(header->sortIndicatorSection());

    // Each state filter reads whole in its box, and the filter row still holds its controls.
    for (int i = 1; i < ui->comboTyp->count(); ++i) {
        ui->comboTyp->setCurrentIndex(i);
        QCoreApplication::processEvents();
        for (const QString &cut : cutTexts(ui->widget_2))
            faults << QStringLiteral("cut %1").arg(cut);
        for (const QString &o : outside(ui->widget_2))
            faults << QStringLiteral("outside %1").arg(o);
    }
    ui->comboTyp->setCurrentIndex(0);

    // Every menu of the actions' column: whole and translated.
    for (QToolButton *b : {ui->butPrint, ui->butAttSheet, ui->butSumInt, ui->butVouchers, ui->butSumRepMN, ui->butSpecialReport}) {
        QMenu *menu = b->menu();
        QVERIFY2(menu, qPrintable(b->objectName()));
        for (QAction *a : menu->actions()) {
            if (!a->isSeparator() && SourceLanguage::isSourceLanguage(a->text(), language))
                faults << QStringLiteral("untranslated %1 menu: %2").arg(b->objectName(), a->text());
        }
        menu->popup(b->mapToGlobal(QPoint(0, b->height())));
        QTRY_VERIFY(menu->isVisible());
        if (!menu->screen()->availableGeometry().contains(menu->geometry()))
            faults << QStringLiteral("%1 menu outside the screen").arg(b->objectName());
        shoot(menu, QStringLiteral("menu-%1-%2").arg(b->objectName(), tag));
        menu->hide();
    }

    // The settings dialogs open over the screen, inside it and translated.
    const QList<QToolButton *> settings{ui->butSetting, ui->butSettingSumInt, ui->butSettingSumRepMN};
    for (QToolButton *b : settings) {
        QString seen;
        QTimer::singleShot(0, this, [&]() {
            QWidget *d = QApplication::activeModalWidget();
            QTRY_VERIFY(d = QApplication::activeModalWidget());
            QVERIFY(QTest::qWaitForWindowExposed(d));
            seen = QString::fromLatin1(d->metaObject()->className());
            // Lists show their cells whole (scrolling where they are wider), the assigned
            // shortcuts all six of them.
            for (QTableView *t : d->findChildren<QTableView *>())
                for (int r = 0; t->isVisible() && r < t->model()->rowCount(); ++r)
                    for (int c = 0; c < t->model()->columnCount(); ++c)
                        if (t->sizeHintForIndex(t->model()->index(r, c)).width() > t->columnWidth(c) + 1)
                            faults << QStringLiteral("%1 %2 cell %3,%4 cut").arg(seen, t->objectName()).arg(r).arg(c);
            for (const SourceLanguage::Finding &f : SourceLanguage::untranslated(d, language))
                if (!agreementName(f.text))
                    faults << QStringLiteral("untranslated %1 %2: %3").arg(seen, f.widget->objectName(), f.text);
            for (const QString &cut : cutTexts(d))
                faults << QStringLiteral("cut %1 %2").arg(seen, cut);
            if (auto *sel = d->findChild<QTableView *>(QStringLiteral("tableSel")); sel && seen == QLatin1String("DialogAttSheet")
                && sel->verticalScrollBar()->isVisible())
                faults << QStringLiteral("%1 tableSel scrolls").arg(seen);
            if (!d->screen()->availableGeometry().contains(d->frameGeometry()))
                faults << QStringLiteral("%1 outside the screen").arg(seen);
            shoot(d, QStringLiteral("dialog-%1-%2").arg(seen, tag));
            qobject_cast<QDialog *>(d)->reject();
        });
        b->click();
        QVERIFY2(!seen.isEmpty(), qPrintable(b->objectName()));
    }
    host.window.close();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// A screen built in Slovak follows a switch of the program's language: its own texts, the
// legend, the special reports and the "any" department too.
void TestClosureScreen::languageSwitch()
{
    QLocale::setDefault(QLocale(QStringLiteral("sk")));
    auto *form = new FormDochUzavierka(nullptr, {{QStringLiteral("month"), 1}}, nullptr);
    Host host(form);
    QVERIFY(host.show(QSize(1280, 800)));
    QTRY_VERIFY(form->listModel() && form->listModel()->rowCount() == 18);
    auto *ui = form->form();
    ui->comboDepart->setCurrentIndex(2);
    const int shown = form->filterModel()->rowCount();
    QCOMPARE(ui->comboDepart->itemText(0), QStringLiteral("- akékoľvek -"));
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("tarvo_en"), QStringLiteral(":/translations")));
    QCoreApplication::installTranslator(&translator);
    const auto untranslate = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    QTRY_COMPARE(ui->butSet->text(), QStringLiteral("Set"));
    QStringList left;
    for (const SourceLanguage::Finding &f : SourceLanguage::untranslated(&host.window, QStringLiteral("en")))
        left << f.widget->objectName() + QStringLiteral(": ") + f.text;
    for (int r = 0; r < ui->colorsList->model()->rowCount(); ++r)
        if (SourceLanguage::isSourceLanguage(ui->colorsList->model()->index(r, 0).data().toString(), QStringLiteral("en")))
            left << ui->colorsList->model()->index(r, 0).data().toString();
    for (QAction *a : form->specialReports())
        if (SourceLanguage::isSourceLanguage(a->text(), QStringLiteral("en")))
            left << a->text();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    QCOMPARE(ui->comboDepart->itemText(0), QStringLiteral("- any -"));
    // The department filter stays as it was.
    QCOMPARE(ui->comboDepart->currentIndex(), 2);
    QCOMPARE(form->filterModel()->rowCount(), shown);
}

// Every command of the screen in German, as an administrator goes through a month: each state
// change, the balance reset, every print to PDF and every workbook, each with its file written and
// its message in German.
void TestClosureScreen::everyCommandInGerman()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("tarvo_de"), QStringLiteral(":/translations")));
    QCoreApplication::installTranslator(&translator);
    const auto untranslate = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    QLocale::setDefault(QLocale(QStringLiteral("de")));
    QPluginLoader kalvet;
    const QDir plugins(qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Kalvet"));
    const QStringList files = plugins.entryList({QStringLiteral("*Kalvet*.so")}, QDir::Files);
    QVERIFY(!files.isEmpty());
    kalvet.setFileName(plugins.filePath(files.first()));
    auto *plugin = qobject_cast<IKalvetPlugin *>(kalvet.instance());
    QVERIFY2(plugin, qPrintable(kalvet.errorString()));
    Shell::setPluginRoot(qEnvironmentVariable("TARVO_PLUGIN_DIR"));
    QTemporaryDir out;
    // The people's names and the files are data; everything else of a message is the program's.
    const auto german = [&out](const RecordingUiServices &ui) {
        QStringList left;
        for (const RecordingUiServices::Message &m : ui.messages) {
            QString text = m.title + QLatin1Char('\n') + m.text;
            text.remove(out.path());
            for (const char *name : {"Bielik Boris", "Ertl Eduard", "Oravec Oto", "Mikuláš Marek"})
                text.remove(QString::fromUtf8(name));
            if (SourceLanguage::isSourceLanguage(text, QStringLiteral("de")))
                left << text;
        }
        return left.join(QLatin1Char('|'));
    };
    const auto select = [](FormDochUzavierka *form, const QList<int> &rows) {
        QTableView *table = form->form()->table;
        table->clearSelection();
        for (int r : rows)
            table->selectionModel()->select(table->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        table->selectionModel()->setCurrentIndex(table->model()->index(rows.last(), 0), QItemSelectionModel::NoUpdate);
    };

    auto *form = new FormDochUzavierka(nullptr, {{QStringLiteral("month"), 1}}, plugin->newAttenMonthCalculator(nullptr));
    Host host(form);
    QVERIFY(host.show(QSize(1280, 800)));
    QTRY_VERIFY(form->listModel() && form->listModel()->rowCount() == 18);
    auto *ui = form->form();
    RecordingUiServices rec;
    const auto status = [this](int row) {
        return TestDb::scalar(m_db, "SELECT status FROM atten_month WHERE uid = ? AND month = ?", {row + 1, key(LastMonth)});
    };

    // Rows 12 (Mikuláš, open) and 14 (Oravec, open) through checked, approved, locked and open again.
    for (int target : {1, 2, 3, 0}) {
        rec.clear();
        rec.buttonAnswers << QMessageBox::Yes;
        select(form, {12, 14});
        ui->comboClosureType->setCurrentIndex(target);
        ui->butSet->click();
        QVERIFY2(!rec.messages.isEmpty() && rec.messages.first().icon == QMessageBox::Question, qPrintable(rec.texts().join('|')));
        QCOMPARE(status(12), qint64(target));
        QCOMPARE(status(14), qint64(target));
        QVERIFY2(german(rec).isEmpty(), qPrintable(german(rec)));
    }
    // The same target again: refused with its warning, nothing asked.
    rec.clear();
    select(form, {12});
    ui->butSet->click();
    QCOMPARE(rec.messages.size(), 1);
    QCOMPARE(rec.messages.first().icon, QMessageBox::Warning);
    QVERIFY2(german(rec).isEmpty(), qPrintable(german(rec)));

    // The balance reset of Mikuláš (a positive balance on a day of the month).
    exec(m_db, "UPDATE atten SET saldo = 1800 WHERE uid = 13 AND dom = 5 AND month = ?", {key(LastMonth)});
    exec(m_db, "UPDATE atten_month SET saldo = 1800 WHERE uid = 13 AND month = ?", {key(LastMonth)});
    form->refreshData();
    rec.clear();
    rec.buttonAnswers << QMessageBox::Yes;
    select(form, {12});
    QVERIFY(ui->butBulkResetSaldo->isEnabled());
    ui->butBulkResetSaldo->click();
    QVERIFY2(rec.messages.size() == 1 && rec.messages.first().icon == QMessageBox::Question, qPrintable(rec.texts().join('|')));
    QCOMPARE(TestDb::scalar(m_db, "SELECT SUM(saldo_c) FROM atten WHERE uid = 13"), qint64(1800));
    QVERIFY2(german(rec).isEmpty(), qPrintable(german(rec)));

    // Every print to a PDF file, opened afterwards.
    ui->actionPrintToPDF->setChecked(true);
    for (QToolButton *b : {ui->butPrint, ui->butVouchers, ui->butSumInt, ui->butAttSheet}) {
        rec.clear();
        const QString pdf = out.filePath(b->objectName() + QStringLiteral(".pdf"));
        rec.fileAnswers << pdf;
        select(form, {1, 4});
        ui->butPrint->setEnabled(true);
        b->click();
        QVERIFY2(QFileInfo(pdf).size() > 1000, qPrintable(b->objectName() + QLatin1Char(' ') + rec.texts().join('|')));
        QCOMPARE(rec.openedUrls.value(0), QUrl::fromLocalFile(pdf));
        if (!m_shots.isEmpty())
            QFile::copy(pdf, QDir(m_shots).filePath(QStringLiteral("print-de-") + QFileInfo(pdf).fileName()));
        // The prints' own texts are German too (the captions written in the templates stay Slovak).
        const QString printed = ClosureTestKit::pdfText(pdf);
        for (const char *slovak : {"Evidencia", "Spracoval", "Schválil", "Strana"})
            QVERIFY2(!printed.contains(QString::fromUtf8(slovak)), qPrintable(b->objectName() + QLatin1Char(' ') + slovak));
        QVERIFY2(german(rec).isEmpty(), qPrintable(german(rec)));
        QVERIFY(b->isEnabled());
    }
    {
        rec.clear();
        rec.fileAnswers << out.filePath(QStringLiteral("nobody.pdf"));
        ui->table->setCurrentIndex(ui->table->model()->index(3, 0));
        ui->table->clearSelection();
        ui->butPrint->setEnabled(true);
        ui->butPrint->click();
        // Nobody selected: said so before a file is asked for; nothing written.
        QCOMPARE(rec.messages.size(), 1);
        QCOMPARE(rec.messages.first().icon, QMessageBox::Warning);
        QCOMPARE(rec.fileAnswers.size(), 1);
        QVERIFY(!QFile::exists(out.filePath(QStringLiteral("nobody.pdf"))));
        QVERIFY2(german(rec).isEmpty(), qPrintable(german(rec)));
        QVERIFY(ui->butPrint->isEnabled());
        rec.fileAnswers.clear();
    }
    // Every workbook, with the message of success.
    ui->actionExportToXLS->setChecked(true);
    QList<QPair<QString, std::function<void()>>> books{
        {QStringLiteral("vouchers.xlsx"), [ui] { ui->butVouchers->click(); }},
        {QStringLiteral("sumint.xlsx"), [ui] { ui->butSumInt->click(); }},
        {QStringLiteral("attsheet.xlsx"), [ui] { ui->butAttSheet->click(); }},
        {QStringLiteral("sumrepmn.xlsx"), [ui] { ui->butSumRepMN->click(); }},
        {QStringLiteral("absences.xlsx"), [form] { form->specialReports().at(0)->trigger(); }},
        {QStringLiteral("statement.xlsx"), [form] { form->specialReports().at(1)->trigger(); }},
        {QStringLiteral("branches.xlsx"), [form] { form->specialReports().at(2)->trigger(); }},
    };
    QSignalSpy statusLine(form, &FormDochUzavierka::showStatusMessage);
    for (const auto &book : books) {
        rec.clear();
        statusLine.clear();
        const QString file = out.filePath(book.first);
        rec.fileAnswers << file;
        select(form, {1, 4, 12});
        book.second();
        QVERIFY2(QFileInfo(file).size() > 1000, qPrintable(book.first + QLatin1Char(' ') + rec.texts().join('|')));
        if (!m_shots.isEmpty())
            QFile::copy(file, QDir(m_shots).filePath(QStringLiteral("book-de-") + book.first));
        // The wage-claims sheets head their day columns with German weekdays.
        if (book.first == QLatin1String("sumrepmn.xlsx") || book.first == QLatin1String("branches.xlsx")) {
            const QJsonObject statement = ClosureTestKit::workbookSheets(file).first().toObject();
            const QString weekday = ClosureTestKit::valueOf(statement, 10, 2).toString();
            QVERIFY2(QStringList({"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"}).contains(weekday),
                     qPrintable(book.first + QLatin1Char(' ') + weekday));
        }
        // The file proposed is named in the program's language.
        for (const QString &start : qAsConst(rec.saveStartPaths))
            for (const char *slovak : {"EvidenciaDochadzky", "SumarPreruseni", "VykazMN-stredisko", "VykazMNstredisko"})
                QVERIFY2(!start.contains(QLatin1String(slovak)), qPrintable(start));
        // Told in a box or in the status line.
        QStringList told = rec.texts();
        for (const QList<QVariant> &line : statusLine)
            if (line.at(0).toString().contains(file))
                told << line.at(0).toString();
        QVERIFY2(!told.isEmpty() && rec.messages.value(0).icon != QMessageBox::Critical, qPrintable(book.first + QLatin1Char(' ') + told.join('|')));
        QVERIFY2(german(rec).isEmpty(), qPrintable(german(rec)));
    }
    // The payroll export without a plug-in in its folder stops with its message.
    rec.clear();
    form->setPamPluginsPath(out.path());
    form->setUseNewPamExports(true);
    ui->butExport->click();
    QCOMPARE(rec.messages.size(), 1);
    QCOMPARE(rec.messages.first().icon, QMessageBox::Critical);
    QVERIFY2(german(rec).isEmpty(), qPrintable(german(rec)));
    // A workbook that cannot be written says so, in German.
    rec.clear();
    rec.fileAnswers << out.filePath(QStringLiteral("missing/vouchers.xlsx"));
    ui->butVouchers->click();
    QCOMPARE(rec.messages.size(), 1);
    QCOMPARE(rec.messages.first().icon, QMessageBox::Critical);
    QVERIFY2(german(rec).isEmpty(), qPrintable(german(rec)));
    host.window.close();
}

void TestClosureScreen::printsInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("de") << "de";
    QTest::newRow("sk") << "sk";
}

// The meal units, the interruption summary and the cards as a user of each language gets them:
// every text of the program's own in that language (names, groups, branches and the
// interruption types are the database's), the files proposed under names in it, the meal units'
// total worded in it, standby in the card's legend under the code of its day rows, work's column
// of the summary told as presence, and one form of the print date on a PDF and on its workbook,
// which is its owner's alone.
void TestClosureScreen::printsInEachLanguage()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (language != QLatin1String("sk")) {
        QVERIFY(translator.load(QStringLiteral("tarvo_%1").arg(language), QStringLiteral(":/translations")));
        QCoreApplication::installTranslator(&translator);
    }
    const QLocale before;
    const auto untranslate = qScopeGuard([&translator, before] {
        QCoreApplication::removeTranslator(&translator);
        QLocale::setDefault(before);
    });
    // The program's locales of its languages.
    const QLocale locale = language == QLatin1String("en")   ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                           : language == QLatin1String("de") ? QLocale(QLocale::German, QLocale::Germany)
                                                             : QLocale(QLocale::Slovak, QLocale::Slovakia);
    QLocale::setDefault(locale);
    const auto tr = [](const char *context, const char *text) { return QCoreApplication::translate(context, text); };
    exec(m_db, "REPLACE INTO vars (name, value) VALUES ('companyName', 'Šťastná spoločnosť s.r.o.'), ('SumIntWorkTime', '1')");
    // The database's own texts, left out of the language check.
    QStringList data{QStringLiteral("Šťastná spoločnosť s.r.o."), QStringLiteral("Zelvano Tarvo")};
    {
        QSqlQuery q(m_db);
        QVERIFY(q.exec(QStringLiteral("SELECT name FROM people UNION SELECT surname FROM people UNION SELECT name FROM `groups` "
                                      "UNION SELECT name FROM mastergroups UNION SELECT name FROM branches UNION SELECT name "
                                      "FROM departs UNION SELECT name FROM inters")));
        while (q.next())
            data << q.value(0).toString();
        std::sort(data.begin(), data.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    }
    // The interruption types' shortcuts, a cell of their own (a column's heading).
    QStringList shortcuts;
    {
        QSqlQuery q(m_db);
        QVERIFY(q.exec(QStringLiteral("SELECT shortcut FROM inters")));
        while (q.next())
            shortcuts << q.value(0).toString();
    }
    const auto inSource = [&data, &shortcuts, &language](const QString &text) {
        QStringList left;
        if (language == QLatin1String("sk"))
            return left;
        // A name may be wrapped onto the next line.
        QString rest = text;
        for (const QString &d : data)
            rest.remove(QRegularExpression(QRegularExpression::escape(d).replace(QStringLiteral("\\ "), QStringLiteral("\\s+"))));
        for (const QString &line : rest.split(QLatin1Char('\n'))) {
            if (!shortcuts.contains(line.simplified()) && SourceLanguage::isSourceLanguage(line.simplified(), language))
                left << line.simplified();
        }
        return left;
    };
    const auto workbookText = [](const QString &file) {
        QStringList cells;
        const QJsonObject sheet = ClosureTestKit::workbookSheets(file).first().toObject();
        cells << sheet.value(QStringLiteral("name")).toString();
        const QJsonObject all = sheet.value(QStringLiteral("cells")).toObject();
        for (auto it = all.begin(); it != all.end(); ++it)
            cells << it.value().toObject().value(QStringLiteral("value")).toVariant().toString();
        return cells.join(QLatin1Char('\n'));
    };
    // "Vytlačené: <date> <time>" of a print: its date, which must read in the locale's short form
    // with the year in four digits.
    const QString printed = tr("FormDochUzavierka", "Vytlačené");
    const auto printDate = [&printed, &locale](const QString &text) {
        const QRegularExpression re(QRegularExpression::escape(printed) + QStringLiteral(": (.+?) \\d\\d:\\d\\d:\\d\\d"));
        return locale.toDate(re.match(text).captured(1), QLocale::ShortFormat);
    };
    const auto ownerOnly = [](const QString &file) {
        return (QFileInfo(file).permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                                 | QFileDevice::WriteOther)) == QFileDevice::Permissions();
    };

    QTemporaryDir out;
    auto *form = new FormDochUzavierka(nullptr, {{QStringLiteral("month"), 1}}, nullptr);
    Host host(form);
    QVERIFY(host.show(QSize(1280, 800)));
    QTRY_VERIFY(form->listModel() && form->listModel()->rowCount() == 18);
    auto *ui = form->form();
    RecordingUiServices rec;
    QTableView *table = ui->table;
    const auto select = [table](const QList<int> &rows) {
        table->clearSelection();
        for (int r : rows)
            table->selectionModel()->select(table->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        table->selectionModel()->setCurrentIndex(table->model()->index(rows.last(), 0), QItemSelectionModel::NoUpdate);
    };
    const QString month = LastMonth.toString(QStringLiteral("MMyyyy"));
    const auto keep = [this, &language](const QString &file) {
        if (!m_shots.isEmpty())
            QFile::copy(file, QDir(m_shots).filePath(QStringLiteral("print-%1-%2").arg(language, QFileInfo(file).fileName())));
    };

    // The meal units: PDF and workbook.
    select({1, 4});
    ui->actionPrintToPDF->setChecked(true);
    const QString vouchersPdf = out.filePath(QStringLiteral("vouchers.pdf"));
    rec.fileAnswers << vouchersPdf;
    ui->butVouchers->click();
    QVERIFY2(QFileInfo::exists(vouchersPdf), qPrintable(rec.texts().join('|')));
    keep(vouchersPdf);
    QCOMPARE(QFileInfo(rec.saveStartPaths.last()).fileName(), tr("FormDochUzavierka", "StravneJednotky_%1").arg(month) + ".pdf");
    const QString vouchers = ClosureTestKit::pdfText(vouchersPdf);
    const QRegularExpression total(QStringLiteral("%1:\\s+%2 2\\s+/\\s+%3\\s+\\d+")
                                       .arg(QRegularExpression::escape(tr("FormDochUzavierka", "Spolu")),
                                            QRegularExpression::escape(tr("FormDochUzavierka", "zamestnancov")),
                                            QRegularExpression::escape(tr("FormDochUzavierka", "SJ"))));
    // The template's own words of the total line stay Slovak; the workbook's are the user's.
    const QRegularExpression printedTotal(QStringLiteral("%1:\\s+zamestnancov 2\\s+/\\s+SJ\\s+\\d+")
                                              .arg(QRegularExpression::escape(tr("FormDochUzavierka", "Spolu"))));
    QVERIFY2(vouchers.contains(printedTotal), qPrintable(vouchers));
    QVERIFY2(inSource(vouchers).isEmpty(), qPrintable(inSource(vouchers).join('|')));
    ui->actionExportToXLS->setChecked(true);
    const QString vouchersBook = out.filePath(QStringLiteral("vouchers.xlsx"));
    rec.fileAnswers << vouchersBook;
    ui->butVouchers->click();
    QVERIFY2(QFileInfo::exists(vouchersBook), qPrintable(rec.texts().join('|')));
    keep(vouchersBook);
    QCOMPARE(QFileInfo(rec.saveStartPaths.last()).completeBaseName(), tr("FormDochUzavierka", "StravneJednotky_%1").arg(month));
    QVERIFY(ownerOnly(vouchersBook));
    const QString book = workbookText(vouchersBook);
    QVERIFY2(book.contains(total), qPrintable(book));
    QVERIFY2(inSource(book).isEmpty(), qPrintable(inSource(book).join('|')));
    // One form of the print date (the two written a moment apart, maybe over midnight).
    const QDate pdfDate = printDate(vouchers), bookDate = printDate(book);
    QVERIFY2(pdfDate.isValid() && bookDate.isValid() && pdfDate.daysTo(bookDate) >= 0 && pdfDate.daysTo(bookDate) <= 1,
             qPrintable(vouchers.right(300) + QLatin1String(" :: ") + book));

    // The interruption summary: work's column is the presence, and its workbook.
    ui->actionPrintToPDF->setChecked(true);
    const QString sumPdf = out.filePath(QStringLiteral("sumint.pdf"));
    rec.fileAnswers << sumPdf;
    ui->butSumInt->click();
    QVERIFY2(QFileInfo::exists(sumPdf), qPrintable(rec.texts().join('|')));
    keep(sumPdf);
    QVERIFY2(form->sumInterrupts().legend().startsWith(QStringLiteral("P - Práca, ")), qPrintable(form->sumInterrupts().legend()));
    const QString sum = ClosureTestKit::pdfText(sumPdf);
    QVERIFY2(sum.contains(tr("FormDochUzavierka", "Odprac. čas").section(QLatin1Char(' '), 0, 0)), qPrintable(sum));
    QVERIFY2(inSource(sum).isEmpty(), qPrintable(inSource(sum).join('|')));
    ui->actionExportToXLS->setChecked(true);
    const QString sumBook = out.filePath(QStringLiteral("sumint.xlsx"));
    rec.fileAnswers << sumBook;
    ui->butSumInt->click();
    QVERIFY2(QFileInfo::exists(sumBook), qPrintable(rec.texts().join('|')));
    keep(sumBook);
    QVERIFY(ownerOnly(sumBook));
    QVERIFY2(workbookText(sumBook).contains(QStringLiteral("P - Práca, ")), qPrintable(workbookText(sumBook)));
    QVERIFY2(inSource(workbookText(sumBook)).isEmpty(), qPrintable(inSource(workbookText(sumBook)).join('|')));

    // Each output menu marks the output its prints take: the cards' (printer, PDF) with the
    // workbook chosen last, and the summary's (the workbook alone) with the PDF chosen.
    const auto marked = [](QToolButton *button, const QList<QAction *> &outputs) {
        QMenu *menu = button->menu();
        menu->popup(button->mapToGlobal(QPoint(0, button->height())));
        const bool shown = QTest::qWaitFor([menu] { return menu->isVisible(); });
        const bool any = std::any_of(outputs.cbegin(), outputs.cend(), [](QAction *a) { return a->isChecked(); });
        menu->hide();
        return shown && any;
    };
    ui->actionExportToXLS->setChecked(true);
    QVERIFY(marked(ui->butPrint, {ui->actionPrintToPrinter, ui->actionPrintToPDF}));
    ui->actionPrintToPDF->setChecked(true);
    QVERIFY(marked(ui->butSumRepMN, {ui->actionExportToXLS}));

    // The cards: neither the leave fund's balance nor a legend line.
    exec(m_db, "INSERT INTO funds (unit, iid, info) VALUES (2, 3, 1) ON DUPLICATE KEY UPDATE unit = 2");
    exec(m_db, "REPLACE INTO funds_status (month, value, fid, uid) SELECT ?, 1850, f.fid, p.uid FROM funds f, people p "
               "WHERE f.iid = 3", {key(LastMonth)});
    ui->actionPrintToPDF->setChecked(true);
    const QString cards = out.filePath(QStringLiteral("cards.pdf"));
    rec.fileAnswers << cards;
    ui->butPrint->setEnabled(true);
    ui->butPrint->click();
    QVERIFY2(QFileInfo::exists(cards), qPrintable(rec.texts().join('|')));
    keep(cards);
    QCOMPARE(QFileInfo(rec.saveStartPaths.last()).fileName(), QStringLiteral("attencard.pdf"));
    QVERIFY2(form->attenCard().intersLegend.isEmpty(), qPrintable(form->attenCard().intersLegend));
    const QString card = ClosureTestKit::pdfText(cards);
    QVERIFY2(!card.contains(QStringLiteral("%1 = ").arg(tr("AttendanceSqlModel", "POH"))), qPrintable(card));
    QVERIFY2(inSource(card).isEmpty(), qPrintable(inSource(card).join('|')));
    QVERIFY2(!card.contains(QRegularExpression(QStringLiteral("%1\\s+%2").arg(tr("AttenCard", "Fondy"), tr("AttenCard", "Zostatok"))))
                 && !card.contains(QStringLiteral("%1 %2").arg(locale.toString(18.5), tr("AttenCard", "dni"))),
             qPrintable(card));

    // The other workbooks' proposed names.
    ui->actionExportToXLS->setChecked(true);
    for (QAction *report : {form->specialReports().at(0), form->specialReports().at(1)}) {
        rec.clear();
        report->trigger();
        QVERIFY(!rec.saveStartPaths.isEmpty());
        for (const char *slovak : {"NepritomnostPoDnoch", "VykazMNzam"})
            QVERIFY2(language == QLatin1String("sk") || !rec.saveStartPaths.last().contains(QLatin1String(slovak)),
                     qPrintable(rec.saveStartPaths.last()));
    }
    ui->actionPrintToPDF->setChecked(true);
    host.window.close();
}

// The monthly overview's print menu, whose cards the closure prints too, in English: its entries
// without doubled blanks ("overtime  limit").
void TestClosureScreen::overviewPrintMenuInEnglish()
{
    QTranslator english;
    QVERIFY(english.load(QStringLiteral("tarvo_en"), QStringLiteral(":/translations")));
    QCoreApplication::installTranslator(&english);
    const auto untranslate = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    FormDochMesPrehlad overview(nullptr, nullptr, nullptr, {});
    auto *limit = overview.findChild<QAction *>(QStringLiteral("actionNoOvertime"));
    QVERIFY(limit);
    QCOMPARE(limit->text(), QStringLiteral("overtime limit"));
    for (const QAction *a : overview.findChildren<QAction *>())
        QVERIFY2(!a->text().trimmed().contains(QLatin1String("  ")), qPrintable(a->objectName() + ": " + a->text()));
}

QTEST_MAIN(TestClosureScreen)
#include "tst_closurescreen.moc"
