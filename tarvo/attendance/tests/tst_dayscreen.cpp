// The day dialog on a real X server without a window manager (see CMakeLists.txt: a 1280 x 800
// and a 960 x 600 screen): it opens inside the screen with every button reachable, also on a day
// with a request, and the dialogs it opens are drawn on the screen.
#include "company.h"
#include "currentadmin.h"
#include "dialogatten.h"
#include "dialogatteneditent.h"
#include "dialogeditatten.h"
#include "dialogplacement.h"
#include "attendancesqlmodel.h"
#include "globalsettings.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "ui_dialogatten.h"
#include "ui_dialogatteneditent.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QListView>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QScopeGuard>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

using namespace JobsCompany;

namespace {

// The share of the window's area that the screen shows drawn (an unpainted window is black).
double paintedShare(QWidget *w)
{
    const QRect g = w->geometry();
    const QImage img = w->screen()->grabWindow(0, g.x(), g.y(), g.width(), g.height()).toImage();
    int drawn = 0, all = 0;
    for (int y = 0; y < img.height(); y += 4)
        for (int x = 0; x < img.width(); x += 4) {
            ++all;
            drawn += (img.pixel(x, y) & 0xffffff) != 0;
        }
    return all ? double(drawn) / all : 0;
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestDayScreen : public QObject
{
    Q_OBJECT
    QSqlDatabase db;
    const QDate day = QDate(2024, 3, 11);
    qint64 m() const { return midnight(day); }

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "run under Xvfb with the xcb platform (xvfb-run)");
        TARVO_TEST_DATABASE(created, "dayscreen");
        db = created;
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
        QVERIFY(setUp(db));
        GlobalSettings::setDatabase(db);
        QVERIFY(exec(db, "INSERT INTO people (uid, pid, name, surname, gid, begin, status) VALUES (1, 1, 'Ada', 'Nová', 1, ?, 1), "
                         "(2, 2, 'Bea', 'Biela', 1, ?, 1)",
                     {midnight(QDate(2020, 1, 1)), midnight(QDate(2020, 1, 1))}));
        QVERIFY(exec(db, "INSERT INTO admins (aid, login, name, status) VALUES (2, 'ada', 'Ada', 2)"));
        // The administrator sees both people and handles their requests.
        QVERIFY(exec(db, "INSERT INTO admins_people (aid, uid, request) VALUES (2, 1, 1), (2, 2, 1)"));
        curAdmin.aid = 2;
        curAdminId = 2;
        curAdmin.status = 2;
        curAdmin.login = QStringLiteral("ada");
        curAdmin.peopleUids = QStringLiteral("1,2");
        QVERIFY(exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, fond, entry, `leave`, total, work, shift, "
                         "lunch, diff, saldo, ok, inters) VALUES (1, ?, 202403, 11, 1, 28800, 28500, 59000, 30500, "
                         "28700, 1, 1800, 0, 0, 1, 'D')",
                     {m()}));
        QVERIFY(exec(db, "INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (1, 1, 1, ?, 0), (1, 1, 0, ?, 0)",
                     {m() + 28500, m() + 59000}));
        QVERIFY(exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration) VALUES (1, 1, ?, 30500)", {m() + 28500}));
        // The next day: fourteen passages, more than the table shows without scrolling.
        const qint64 next = midnight(day.addDays(1));
        for (int i = 0; i < 14; ++i)
            QVERIFY(exec(db, "INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (1, 1, ?, ?, 0)",
                         {1 - i % 2, next + (7 + i) * 3600}));
    }

    // Opened from a main window that fills the screen, as the overview and planning open it.
    void fitsTheScreen_data()
    {
        QTest::addColumn<bool>("request");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("skin");
        QTest::newRow("plain day") << false << QString() << 0 << false;
        QTest::newRow("day with a request") << true << QString() << 0 << false;
        QTest::newRow("plain day, English") << false << QStringLiteral("en") << 0 << false;
        QTest::newRow("day with a request, English") << true << QStringLiteral("en") << 0 << false;
        QTest::newRow("plain day, German") << false << QStringLiteral("de") << 0 << false;
        QTest::newRow("day with a request, German") << true << QStringLiteral("de") << 0 << false;
        QTest::newRow("day of many passages, German") << false << QStringLiteral("de") << 1 << false;
        // The program's own style sheet, whose headings are bold.
        QTest::newRow("day with a request, styled") << true << QString() << 0 << true;
        QTest::newRow("day with a request, English, styled") << true << QStringLiteral("en") << 0 << true;
        QTest::newRow("day with a request, German, styled") << true << QStringLiteral("de") << 0 << true;
        // A late day of a month, its date written out long in the language's locale (the strip
        // keeps the chosen day in sight: the month's first days must stay so too).
        QTest::newRow("30 December, German, styled") << false << QStringLiteral("de") << int(day.daysTo(QDate(2026, 12, 30)))
                                                    << true;
        QTest::newRow("30 December, Slovak, styled") << false << QStringLiteral("sk") << int(day.daysTo(QDate(2026, 12, 30)))
                                                    << true;
    }

    void fitsTheScreen()
    {
        QFETCH(bool, request);
        QFETCH(QString, language);
        QFETCH(int, days);
        QFETCH(bool, skin);
        if (skin) {
            QFile sheet(QStringLiteral(":/skin/tarvo_win.qss"));
            QVERIFY(sheet.open(QIODevice::ReadOnly));
            qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
        }
        const auto unstyle = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        QTranslator translator;
        if (!language.isEmpty() && language != QLatin1String("sk")) {
            QVERIFY(translator.load(QStringLiteral("tarvo_%1").arg(language), QStringLiteral(":/translations")));
            QCoreApplication::installTranslator(&translator);
        }
        // The language's locale, as the program sets it: its long dates.
        const QLocale locale = QLocale();
        if (language == QLatin1String("de"))
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        else if (language == QLatin1String("sk"))
            QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
        const auto untranslate = qScopeGuard([&translator, locale] {
            QCoreApplication::removeTranslator(&translator);
            QLocale::setDefault(locale);
        });
        if (request)
            QVERIFY(exec(db, "INSERT INTO requests (uid, iid, status, `from`, `to`, created) VALUES (1, 3, 'N', ?, ?, 0)",
                         {m() + 9 * 3600, m() + 11 * 3600}));
        const auto noRequests = qScopeGuard([this] { exec(db, "DELETE FROM requests"); });
        QMainWindow main;
        const QRect free = main.screen()->availableGeometry();
        main.setGeometry(free);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        DialogAtten dialog(nullptr, &main);
        dialog.setPersonDay(uint(midnight(day.addDays(days))), 1, 0, 0);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.form()->panelRequests->isVisible(), request);
        // As wide as the main window less 20 pixels.
        QCOMPARE(dialog.width(), qMin(free.width() - 20, 1500));
        QVERIFY2(free.contains(dialog.frameGeometry()),
                 qPrintable(QStringLiteral("%1 on %2").arg(rectText(dialog.frameGeometry()), rectText(free))));
        // TARVO_SCREENSHOT_DIR=<dir>: the screen as it shows the dialog (and at the end of the
        // test scrolled to its last button, "-end").
        const auto shoot = [&](const QString &suffix) {
            const QString dir = qEnvironmentVariable("TARVO_SCREENSHOT_DIR");
            if (dir.isEmpty())
                return;
            QDir().mkpath(dir);
            const QSize screen = main.screen()->size();
            dialog.screen()->grabWindow(0).save(QDir(dir).filePath(QStringLiteral("day-%1x%2-%3%4%5.png")
                                                                      .arg(screen.width()).arg(screen.height())
                                                                      .arg(request ? QStringLiteral("request") : QStringLiteral("plain"),
                                                                           (language.isEmpty() ? QString() : QLatin1Char('-') + language)
                                                                               + (days == 1 ? QStringLiteral("-busy") : days ? QStringLiteral("-late") : QString())
                                                                               + (skin ? QStringLiteral("-styled") : QString()),
                                                                           suffix)));
        };
        shoot(QString());
        auto *area = dialog.findChild<QScrollArea *>(QStringLiteral("scrollArea"));
        QVERIFY(area);
        const Ui::DialogAtten *ui = dialog.form();
        // Every column of the day row and every day of the month in sight, in each language.
        QTableView *dayRow = ui->tableAtten;
        QTRY_VERIFY2(dayRow->horizontalHeader()->length() <= dayRow->viewport()->width(),
                     qPrintable(QStringLiteral("columns %1 in %2").arg(dayRow->horizontalHeader()->length())
                                    .arg(dayRow->viewport()->width())));
        QListView *strip = ui->listCalendar;
        for (int d : {0, strip->model()->rowCount() - 1})
            QTRY_VERIFY2(strip->viewport()->rect().contains(strip->visualRect(strip->model()->index(d, 0))),
                         qPrintable(QStringLiteral("day %1 at %2 in %3").arg(d + 1)
                                        .arg(rectText(strip->visualRect(strip->model()->index(d, 0))),
                                             rectText(strip->viewport()->rect()))));
        // Each day's number whole: within its day, and where the strip elides, within the room
        // the style's margins leave.
        const int margins = strip->textElideMode() == Qt::ElideNone
                                ? 0 : 2 * (strip->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, strip) + 1);
        for (int d = 0; d < strip->model()->rowCount(); ++d) {
            const QModelIndex index = strip->model()->index(d, 0);
            const int need = QFontMetrics(index.data(Qt::FontRole).value<QFont>()).horizontalAdvance(index.data().toString())
                             + margins;
            QVERIFY2(need <= strip->visualRect(index).width(),
                     qPrintable(QStringLiteral("day %1: %2 px in %3").arg(d + 1).arg(need).arg(strip->visualRect(index).width())));
        }
        // The tables below the chart show every column whole: the passages, intervals and sums
        // all of theirs side by side, the requests each of theirs when scrolled to; the dialog
        // itself does not scroll sideways for them.
        if (days == 1)
            QTRY_VERIFY(ui->tableInters->verticalScrollBar()->isVisible());
        for (QTableView *table : {ui->tableInters, ui->tableAttenData, ui->tableDaySum, ui->tableRequests}) {
            if (!table->isVisible())
                continue;
            QHeaderView *header = table->horizontalHeader();
            int widest = 0;
            for (int c = 0; c < table->model()->columnCount(); ++c) {
                if (table->isColumnHidden(c))
                    continue;
                int need = header->sectionSizeHint(c);
                for (int r = 0; r < table->model()->rowCount(); ++r)
                    need = qMax(need, table->sizeHintForIndex(table->model()->index(r, c)).width());
                QVERIFY2(table->columnWidth(c) >= need,
                         qPrintable(QStringLiteral("%1 column \"%2\": %3 < %4").arg(table->objectName(),
                                        table->model()->headerData(c, Qt::Horizontal).toString())
                                        .arg(table->columnWidth(c)).arg(need)));
                widest = qMax(widest, table->columnWidth(c));
            }
            const int shown = table == ui->tableRequests ? widest : header->length();
            QTRY_VERIFY2(shown <= table->viewport()->width(),
                         qPrintable(QStringLiteral("%1: columns %2 in %3").arg(table->objectName()).arg(shown)
                                        .arg(table->viewport()->width())));
        }
        QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
        // Where the screen has the room, the three tables stand side by side in one row.
        if (free.width() >= 1280)
            for (QWidget *panel : {ui->widget_7, ui->widget_8})
                QCOMPARE(panel->y(), ui->widget_6->y());
        for (QPushButton *b : {ui->butPrevDay, ui->butNextDay, ui->butEditGroup, ui->butApplyManChanges, ui->butForceCalculate,
                               ui->butAddEnt, ui->butEditEnt, ui->butAddInt, ui->butAccept, ui->butChangeInt,
                               ui->butAddFullDayInter, ui->butEditNote}) {
            QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
            area->ensureWidgetVisible(b, 0, 0);
            QCoreApplication::processEvents();
            const QRect onScreen(b->mapToGlobal(QPoint(0, 0)), b->size());
            const QRect seen(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
            QVERIFY2(seen.contains(onScreen) && free.contains(onScreen),
                     qPrintable(QStringLiteral("%1 at %2, the dialog shows %3").arg(b->objectName(), rectText(onScreen), rectText(seen))));
        }
        shoot(QStringLiteral("-end"));
    }

    // The bulk entry of the monthly overview, opened from a main window that fills the screen:
    // every column whole beside the table's scroll bar, none scrolled out of sight sideways.
    void bulkEntryShowsEveryColumn()
    {
        // Every dialog fitted into the screen, as the program's window does it.
        DialogPlacement::install();
        QMainWindow main;
        main.setGeometry(main.screen()->availableGeometry());
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Bea's March: every day, an arrival and a departure on the working days.
        for (QDate d(2024, 3, 1); d.month() == 3; d = d.addDays(1))
            QVERIFY(exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, fond, entry, `leave`, ok) VALUES (2, ?, 202403, ?, ?, ?, ?, ?, 1)",
                         {midnight(d), d.day(), d.dayOfWeek(), d.dayOfWeek() < 6 ? 28800 : 0, d.dayOfWeek() < 6 ? 27000 : 0,
                          d.dayOfWeek() < 6 ? 57600 : 0}));
        const auto clean = qScopeGuard([this] { exec(db, "DELETE FROM atten WHERE uid = 2"); });
        AttendanceSqlModel month;
        month.uid = 2;
        month.dateFrom = int(midnight(QDate(2024, 3, 1)));
        month.dateTo = int(midnight(QDate(2024, 4, 1)));
        month.refresh();
        QCOMPARE(month.rowCount(), 31);
        DialogEditAtten dialog(&month, &main);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_VERIFY(dialog.editModel());
        QTableView *table = dialog.findChild<QTableView *>(QStringLiteral("tableAtten"));
        QVERIFY(table);
        QCoreApplication::processEvents();
        const QString dir = qEnvironmentVariable("TARVO_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            const QSize screen = main.screen()->size();
            dialog.screen()->grabWindow(0).save(QDir(dir).filePath(QStringLiteral("bulk-%1x%2.png").arg(screen.width()).arg(screen.height())));
        }
        QHeaderView *header = table->horizontalHeader();
        for (int c : {0, 2, 3}) {
            int need = header->sectionSizeHint(c);
            for (int r = 0; r < table->model()->rowCount(); ++r)
                need = qMax(need, table->sizeHintForIndex(table->model()->index(r, c)).width());
            QTRY_VERIFY2(table->columnWidth(c) >= need,
                         qPrintable(QStringLiteral("column %1: %2 < %3").arg(c).arg(table->columnWidth(c)).arg(need)));
        }
        QTRY_VERIFY2(header->length() <= table->viewport()->width(),
                     qPrintable(QStringLiteral("columns %1 in %2").arg(header->length()).arg(table->viewport()->width())));
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        QVERIFY(main.screen()->availableGeometry().contains(dialog.frameGeometry()));
    }

    // The passage dialogs the day dialog opens are drawn while they are open, and so is the interval's
    // dialog its change button opens on the chosen row; so is the passage dialog with a choice of
    // people after another person is chosen.
    void openedDialogsAreDrawn()
    {
        QMainWindow main;
        main.setGeometry(main.screen()->availableGeometry());
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        DialogAtten dialog(nullptr, &main);
        dialog.setPersonDay(uint(m()), 1, 0, 0);
        QStringList drawn;
        const auto look = [&](const QString &what) {
            QTimer::singleShot(0, &dialog, [&, what]() {
                QTRY_VERIFY(qobject_cast<DialogAttenEditEnt *>(QApplication::activeModalWidget()));
                auto *nested = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                QVERIFY(QTest::qWaitForWindowExposed(nested));
                QTRY_VERIFY2(paintedShare(nested) > 0.9, qPrintable(what));
                drawn << what;
                nested->reject();
            });
        };
        QTimer::singleShot(0, &dialog, [&]() {
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            look(QStringLiteral("add"));
            dialog.form()->butAddEnt->click();
            dialog.form()->tableInters->setCurrentIndex(dialog.form()->tableInters->model()->index(0, 3));
            look(QStringLiteral("change"));
            dialog.form()->butEditEnt->click();
            dialog.form()->tableAttenData->setCurrentIndex(dialog.form()->tableAttenData->model()->index(0, 1));
            look(QStringLiteral("interval"));
            dialog.form()->butChangeInt->click();
            dialog.reject();
        });
        dialog.exec();
        QCOMPARE(drawn, (QStringList{QStringLiteral("add"), QStringLiteral("change"), QStringLiteral("interval")}));

        DialogAttenEditEnt passage(1, &main);
        passage.initGUI(true, 0, 1, 1, int(m() + 3600), true);
        passage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&passage));
        QComboBox *people = passage.form()->comboPeople;
        QCOMPARE(people->count(), 2);
        people->setCurrentIndex(1 - people->currentIndex());
        QTRY_VERIFY(paintedShare(&passage) > 0.9);
    }
};

QTEST_MAIN(TestDayScreen)
#include "tst_dayscreen.moc"
