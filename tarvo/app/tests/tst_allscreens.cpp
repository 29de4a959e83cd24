// Every screen the program registers, opened in turn in the main window on a fresh database:
// each builds its form (no fallback panel where a screen is registered) and the window survives.
#include "currentadmin.h"
#include "dialogfundmove.h"
#include "dialogregistry.h"
#include "formdashboard.h"
#include "formdochmesprehlad.h"
#include "formdochuzavierka.h"
#include "globalsettings.h"
#include "processglobals.h"
#include "screenregistry.h"
#include "screens.h"
#include "shellconfig.h"
#include "shellwidgets.h"
#include "tarvowindow.h"
#include "testdatabase.h"
#include "uiservices.h"
#include "deferredwork.h"
#include "windowtest.h"

#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QTextCharFormat>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlQuery>
#include <QWheelEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QStyleOptionComboBox>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestAllScreens : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    std::unique_ptr<RecordingUiServices> m_ui;
    std::unique_ptr<TarvoWindow> m_window;

private Q_SLOTS:
    void everyScreenOpens()
    {
        WindowTest::useDataDirectory(m_data.path());
        m_ui = std::make_unique<RecordingUiServices>();
        TARVO_TEST_DATABASE(db, "allscreens");
        QVERIFY(WindowTest::writeIni(m_data.path(), TestDb::databaseName(QStringLiteral("allscreens"))));
        registerScreens();
        m_window = std::make_unique<TarvoWindow>(QStringLiteral("sk"));
        TarvoWindow &window = *m_window;
        WindowTest::prepare(&window);
        QVERIFY(WindowTest::start(&window));
        // Full rights for every screen.
        curAdmin.status = 2;
        curAdmin.perms = 0xffff;
        // The workstation's own choices in tarvo.ini: the home chart not centred on the shift,
        // the old payroll route although the database's setting is the new one.
        window.iniSettings()->setValue(QStringLiteral("GUI/centerChartToShift"), false);
        window.iniSettings()->setValue(QStringLiteral("global/newPamExports"), false);
        int registered = 0;
        window.resize(1400, 900);
        for (int state = GuiHome; state <= GuiBranches; ++state) {
            if (state == GuiReserved || state == GuiEmpty)
                continue;
            window.setGuiState(GUIStates(state));
            QCoreApplication::processEvents();
            QWidget *form = window.centralWidget();
            QVERIFY2(form, qPrintable(QString::number(state)));
            if (Shell::screenFactory(state)) {
                ++registered;
                QVERIFY2(!qobject_cast<UnavailablePanel *>(form),
                         qPrintable(QStringLiteral("screen %1 shows the fallback panel").arg(state)));
            }
            // A month choice shows its whole "MM / yyyy" (once the layouts have taken its filled list).
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            for (const QComboBox *month : form->findChildren<QComboBox *>(QStringLiteral("comboMonth"))) {
                if (!month->isVisible() || month->currentText().isEmpty())
                    continue;
                QStyleOptionComboBox option;
                option.initFrom(month);
                const QRect field = month->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                   QStyle::SC_ComboBoxEditField, month);
                QVERIFY2(field.width() >= month->fontMetrics().horizontalAdvance(month->currentText()),
                         qPrintable(QStringLiteral("screen %1: %2 px for %3").arg(state).arg(field.width())
                                        .arg(month->currentText())));
            }
        }
        QVERIFY2(registered >= 15, qPrintable(QString::number(registered)));
        // Every screen the sidebar or a menu opens has its factory (hidden entries too).
        QList<QAction *> entries = window.sidebarActions();
        for (QAction *menu : window.menuBar()->actions())
            if (menu->menu())
                entries += menu->menu()->actions();
        for (QAction *a : qAsConst(entries)) {
            const QVariant state = a->property("guiState");
            if (state.isValid())
                QVERIFY2(Shell::screenFactory(state.toInt()),
                         qPrintable(QStringLiteral("%1 opens screen %2 without a factory").arg(a->objectName()).arg(state.toInt())));
        }
        window.setGuiState(GuiHome);
        auto *home = qobject_cast<FormDashboard *>(window.centralWidget());
        QVERIFY(home);
        QVERIFY(!home->centerChartToShift());
        window.setGuiState(GuiClosure);
        auto *closure = qobject_cast<FormDochUzavierka *>(window.centralWidget());
        QVERIFY(closure);
        QVERIFY(!closure->usesNewPamExports());
        // The information screen answers the window's update check.
        window.setGuiState(GuiInfo);
        QVERIFY(window.centralWidget()->inherits("FormInfo"));
        // (the screens opened before are gone)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_ui->messages.clear();
        emit window.check4updatesDone(0);
        QCOMPARE(m_ui->messages.size(), 1);
        QCOMPARE(m_ui->messages.first().text, QStringLiteral("Vaša verzia Tarvo je aktuálna"));
        window.setGuiState(GuiHome);
        QCoreApplication::processEvents();
    }

    // Back on the monthly overview: the person, month and day of the last visit; a jump from
    // another screen brings its own.
    void monthlyOverviewComesBack()
    {
        QVERIFY(m_window);
        TarvoWindow &window = *m_window;
        const QVariantMap left{{QStringLiteral("person"), 42u}, {QStringLiteral("month"), 0}, {QStringLiteral("day"), 3}};
        window.setFilter(QStringLiteral("formdochmesprehlad"), left);
        window.setGuiState(GuiMonthlyOverview);
        auto *overview = qobject_cast<FormDochMesPrehlad *>(window.centralWidget());
        QVERIFY(overview);
        QCOMPARE(overview->filterData.value(QStringLiteral("person")).toUInt(), 42u);
        QCOMPARE(overview->filterData.value(QStringLiteral("day")).toInt(), 3);
        const QVariantMap jump{{QStringLiteral("person"), 7u}, {QStringLiteral("month"), QStringLiteral("03 / 2024")},
                               {QStringLiteral("day"), -1}};
        window.setGuiState(GuiMonthlyOverview, nullptr, jump);
        overview = qobject_cast<FormDochMesPrehlad *>(window.centralWidget());
        QVERIFY(overview);
        QCOMPARE(overview->filterData.value(QStringLiteral("person")).toUInt(), 7u);
        window.setGuiState(GuiHome);
        QCoreApplication::processEvents();
    }

    // While the home screen has a dialog open, the window's refresh tick does not reach it.
    void dashboardPausesTheWindowRefresh()
    {
        QVERIFY(m_window);
        auto *form = qobject_cast<FormDashboard *>(m_window->centralWidget());
        QVERIFY(form);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->kalvetActive(), 60000);
        QSignalSpy ticks(m_window.get(), &TarvoWindow::sigAutoRefresh);
        emit form->sigPauseAutoRefresh(true);
        m_window->doAutoRefresh();
        QCOMPARE(ticks.count(), 0);
        emit form->sigPauseAutoRefresh(false);
        m_window->doAutoRefresh();
        QCOMPARE(ticks.count(), 1);
    }

    // The wheel over any combo or spin box of any settings page leaves every value and stored
    // setting as it was (and asks nothing); only a focused box takes the wheel.
    void wheelChangesNoSetting()
    {
        QVERIFY(m_window);
        m_window->setGuiState(GuiSettings);
        QCoreApplication::processEvents();
        QWidget *form = m_window->centralWidget();
        auto *pages = form ? form->findChild<QListWidget *>(QStringLiteral("list")) : nullptr;
        QVERIFY(pages && pages->count() > 3);
        const auto vars = [] {
            QStringList rows;
            QSqlQuery q(QStringLiteral("SELECT name, value FROM vars WHERE name NOT LIKE '%alive%' ORDER BY name"));
            while (q.next())
                rows << q.value(0).toString() + u'=' + q.value(1).toString();
            return rows;
        };
        const auto valueOf = [](QWidget *w) {
            if (auto *combo = qobject_cast<QComboBox *>(w))
                return combo->currentText() + u'#' + QString::number(combo->currentIndex());
            return static_cast<QAbstractSpinBox *>(w)->text();
        };
        const QStringList before = vars();
        m_ui->clear();
        int tried = 0;
        for (int row = 0; row < pages->count(); ++row) {
            pages->setCurrentRow(row);
            QCoreApplication::processEvents();
            QList<QWidget *> boxes;
            for (QComboBox *c : form->findChildren<QComboBox *>())
                boxes << c;
            for (QAbstractSpinBox *s : form->findChildren<QAbstractSpinBox *>())
                boxes << s;
            for (QWidget *box : qAsConst(boxes)) {
                if (!box->isVisibleTo(form) || !box->isEnabled())
                    continue;
                const QString name = pages->item(row)->text() + u'/' + box->objectName();
                QVERIFY2((box->focusPolicy() & Qt::WheelFocus) != Qt::WheelFocus, qPrintable(name));
                const QString value = valueOf(box);
                for (const int delta : {-120, 120, 120}) {
                    const QPointF at(box->width() / 2.0, box->height() / 2.0);
                    QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                                      Qt::NoModifier, Qt::NoScrollPhase, false);
                    QApplication::sendEvent(box, &wheel);
                }
                QVERIFY2(valueOf(box) == value, qPrintable(name + QStringLiteral(": ") + value + QStringLiteral(" -> ") + valueOf(box)));
                ++tried;
            }
        }
        QVERIFY2(tried > 10, qPrintable(QString::number(tried)));
        QCOMPARE(m_ui->messages.size(), 0);
        QCOMPARE(vars(), before);
        m_window->setGuiState(GuiHome);
        QCoreApplication::processEvents();
    }

    // A screen left before its set-up ran: screens set themselves up a moment after they open,
    // and one that let pending events run meanwhile (the overviews restoring their dates) was
    // deleted under its own set-up.
    void screensLeftBeforeTheirSetUp()
    {
        QVERIFY(m_window);
        for (int state = GuiHome; state <= GuiBranches; ++state) {
            if (state == GuiReserved || state == GuiEmpty || !Shell::screenFactory(state))
                continue;
            m_window->setGuiState(GUIStates(state));
            m_window->setGuiState(GuiHome);
            QTest::qWait(150);
            QVERIFY2(m_window->centralWidget(), qPrintable(QString::number(state)));
        }
    }

    // A date field's calendar marks the holidays of the month it opens on, beside the weekends.
    void calendarsMarkHolidays()
    {
        QVERIFY(m_window);
        m_window->setGuiState(GuiOverviews);
        QWidget *form = m_window->centralWidget();
        QDateEdit *from = nullptr;
        QTRY_VERIFY((from = form->findChild<QDateEdit *>(QStringLiteral("dateFrom"))) && from->isVisible());
        // The screen sets its dates up a moment after it opens: its tabs are there once it has.
        QTabWidget *tabs = form->findChild<QTabWidget *>();
        QVERIFY(tabs);
        QTRY_VERIFY(tabs->count() > 0);
        QSqlDatabase db = QSqlDatabase::database();
        // A day of the month shown with no holiday on it nor on the next day.
        QDate day(from->date().year(), from->date().month(), 10);
        const auto free = [&db](const QDate &d) {
            return TestDb::scalar(db, "SELECT COUNT(*) FROM holidays WHERE `date` IN (?, ?)",
                                  {QDateTime(d, QTime(0, 0)).toSecsSinceEpoch(),
                                   QDateTime(d.addDays(1), QTime(0, 0)).toSecsSinceEpoch()}) == 0;
        };
        while (!free(day) && day.day() < 20)
            day = day.addDays(1);
        QVERIFY(free(day));
        QVERIFY(TestDb::exec(db, "INSERT INTO holidays (`date`, name, withdrawn) VALUES (?, 'Sviatok testu', 0)",
                             {QDateTime(day, QTime(0, 0)).toSecsSinceEpoch()}));
        const auto removed = qScopeGuard([&db] { TestDb::exec(db, "DELETE FROM holidays WHERE name = 'Sviatok testu'"); });
        QTest::mouseClick(from, Qt::LeftButton, Qt::NoModifier, QPoint(from->width() - 6, from->height() / 2));
        QCalendarWidget *calendar = from->calendarWidget();
        QTRY_VERIFY(calendar->isVisible());
        QCOMPARE(calendar->dateTextFormat(day).toolTip(), QStringLiteral("Sviatok testu"));
        QCOMPARE(calendar->dateTextFormat(day).foreground(), calendar->weekdayTextFormat(Qt::Sunday).foreground());
        QVERIFY(!calendar->dateTextFormat(day.addDays(1)).hasProperty(QTextFormat::ForegroundBrush));
        QTest::keyClick(calendar, Qt::Key_Escape);
        QTRY_VERIFY(!calendar->isVisible());
        m_window->setGuiState(GuiHome);
        QCoreApplication::processEvents();
    }

    // Qt's own texts (the buttons of every dialog) follow the program's language, not the system's.
    void qtTextsFollowTheLanguage()
    {
        QVERIFY(m_window);
        const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
        m_window->changeLanguageTo(QStringLiteral("DE"), false);
        QCOMPARE(cancel(), QStringLiteral("Abbrechen"));
        m_window->changeLanguageTo(QStringLiteral("SK"), false);
        QCOMPARE(cancel(), QStringLiteral("Zrušiť"));
        m_window->changeLanguageTo(QStringLiteral("EN"), false);
        QCOMPARE(cancel(), QStringLiteral("Cancel"));
        // The card's balance is the one the month carries forward (its last day's), not the one
        // the monthly overview shows as carried over from the month before.
        QCOMPARE(QCoreApplication::translate("AttenCard", "Prenášané saldo"), QStringLiteral("Balance carried forward"));
        QCOMPARE(QCoreApplication::translate("FormDochMesPrehlad", "Prenesené saldo z minulého mesiaca"),
                 QStringLiteral("Balance carried over from last month"));
        m_window->changeLanguageTo(QStringLiteral("SK"), false);
        QCoreApplication::processEvents();
    }

    // A date typed into a date field is taken as it reads, in each language and wherever the
    // field is: clicked, Home, the date typed over the one shown. The passage, the fund move
    // and the person dialogs, and the date fields of every screen.
    void datesTypeAsTheyRead_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Slovak") << QStringLiteral("SK");
        QTest::newRow("English") << QStringLiteral("EN");
        QTest::newRow("German") << QStringLiteral("DE");
    }

    void datesTypeAsTheyRead()
    {
        QFETCH(QString, language);
        QVERIFY(m_window);
        m_window->changeLanguageTo(language, false);
        const auto back = qScopeGuard([this] { m_window->changeLanguageTo(QStringLiteral("SK"), false); });
        const QDate shown(2027, 1, 2), typed(2026, 12, 30);
        QStringList wrong;
        QSet<QString> tried;
        const auto typeInto = [&](QDateEdit *edit, const QString &where) {
            if (!edit->isVisible() || !edit->isEnabled() || edit->isReadOnly() || !edit->displayFormat().contains(u'd'))
                return;
            const QDate before = edit->date();
            edit->setDate(shown);
            auto *line = edit->findChild<QLineEdit *>();
            QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(line->width() / 2, line->height() / 2));
            // The keys go where a person's would: to the focused widget (the edit or its line).
            QWidget *focus = QApplication::focusWidget();
            if (!focus || (focus != edit && !edit->isAncestorOf(focus)))
                focus = edit;
            QTest::keyClick(focus, Qt::Key_Home);
            QTest::keyClicks(focus, typed.toString(edit->displayFormat()));
            tried << where;
            if (edit->date() != typed)
                wrong << QStringLiteral("%1 %2: %3").arg(where, edit->objectName(), edit->text());
            edit->setDate(before);
        };
        const auto typeIntoDialog = [&](QDialog *dialog, const QString &where) {
            QVERIFY2(dialog, qPrintable(where));
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            const QList<QDateEdit *> edits = dialog->findChildren<QDateEdit *>();
            QVERIFY2(!edits.isEmpty(), qPrintable(where));
            for (QDateEdit *edit : edits)
                typeInto(edit, where);
            dialog->reject();
        };
        // Passages -> Add (the person still to be chosen), Funds -> Add movement, a new person.
        Dialogs::Request request;
        request.parent = m_window.get();
        request.arguments = {{QStringLiteral("uid"), 0u}, {QStringLiteral("time"), int(QDateTime::currentSecsSinceEpoch())},
                             {QStringLiteral("personRow"), -1}};
        std::unique_ptr<QDialog> passage(Dialogs::create(QStringLiteral("DialogAttenEditEnt"), request));
        typeIntoDialog(passage.get(), QStringLiteral("passage"));
        DialogFundMove move(m_window.get());
        move.initGUI(false);
        typeIntoDialog(&move, QStringLiteral("fund move"));
        request.arguments = {{QStringLiteral("uid"), 0u}, {QStringLiteral("editable"), true}};
        std::unique_ptr<QDialog> person(Dialogs::create(QStringLiteral("DialogClovek"), request));
        typeIntoDialog(person.get(), QStringLiteral("person"));
        if (QTest::currentTestFailed())
            return;
        m_ui->clear();
        for (int state = GuiHome; state <= GuiBranches; ++state) {
            if (state == GuiReserved || state == GuiEmpty || !Shell::screenFactory(state))
                continue;
            m_window->setGuiState(GUIStates(state));
            // The screen's deferred start has run: its fields are its own.
            QTRY_VERIFY(WindowTest::deferredWorkDone(m_window.get()));
            QWidget *form = m_window->centralWidget();
            for (QDateEdit *edit : form->findChildren<QDateEdit *>())
                typeInto(edit, QStringLiteral("screen %1").arg(state));
        }
        m_window->setGuiState(GuiHome);
        QCoreApplication::processEvents();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
        // Each dialog and at least one screen had a field to type into.
        QVERIFY2(tried.size() >= 4, qPrintable(QStringList(tried.cbegin(), tried.cend()).join(u',')));
    }

    // The passages, the closure and the planning screens come back with the filter they
    // reported last: after another screen and after the program is started again.
    void storedFilterComesBack_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("ready"); // a list the form fills when it has read its filter
        QTest::newRow("passages") << int(GuiPassages) << QStringLiteral("comboTyp") << QStringLiteral("comboGroup");
        QTest::newRow("closure") << int(GuiClosure) << QStringLiteral("comboTyp") << QStringLiteral("comboMonth");
        QTest::newRow("planning") << int(GuiPlanning) << QStringLiteral("comboMonth") << QStringLiteral("comboDepart");
    }

    void storedFilterComesBack()
    {
        QFETCH(int, state);
        QFETCH(QString, combo);
        QFETCH(QString, ready);
        QVERIFY(m_window);
        // Planning offers the months ahead, so that there is more than one.
        QVERIFY(GlobalSettings::variableSet(QStringLiteral("attenPlusMonths"), 2));
        QComboBox *box = nullptr;
        const auto open = [this, state, &combo, &ready, &box]() {
            m_window->setGuiState(GUIStates(state));
            QWidget *form = m_window->centralWidget();
            QVERIFY(form);
            box = form->findChild<QComboBox *>(combo);
            QVERIFY(box);
            // The forms read their filter a moment after they are built.
            auto *filled = form->findChild<QComboBox *>(ready);
            QVERIFY(filled);
            QTRY_VERIFY_WITH_TIMEOUT(filled->count() > 0, 5000);
            QCoreApplication::processEvents();
        };
        open();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(box->count() > 1);
        const int chosen = box->count() - 1;
        box->setCurrentIndex(chosen);
        QCoreApplication::processEvents();
        m_window->setGuiState(GuiHome);
        QCoreApplication::processEvents();
        open();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(box->currentIndex(), chosen);

        // A new start of the program reads the filter back from the user's settings store.
        m_window->setGuiState(GuiHome);
        QCoreApplication::processEvents();
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_window = std::make_unique<TarvoWindow>(QStringLiteral("sk"));
        WindowTest::prepare(m_window.get());
        QVERIFY(WindowTest::start(m_window.get()));
        curAdmin.status = 2;
        curAdmin.perms = 0xffff;
        open();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(box->currentIndex(), chosen);
        m_window->setGuiState(GuiHome);
        QCoreApplication::processEvents();
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_ui.reset();
    }
};

QTEST_MAIN(TestAllScreens)
#include "tst_allscreens.moc"
