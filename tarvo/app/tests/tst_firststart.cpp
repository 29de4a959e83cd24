// A first start: an empty database and no stored settings of the user. Every screen opens, and
// every settings page and dialog shows its defaults (the table below, which docs/desktop.md lists
// too); saving once changes none of them, and opening again shows the same.
#include "currentadmin.h"
#include "dialogcustomshift.h"
#include "formdochmesprehlad.h"
#include "formdochplan.h"
#include "formoptions.h"
#include "menuplugininterface.h"
#include "screenhost.h"
#include "screenregistry.h"
#include "screens.h"
#include "shellconfig.h"
#include "tarvowindow.h"
#include "testdatabase.h"
#include "uiservices.h"
#include "deferredwork.h"
#include "windowtest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A row is identified by place and field together, because object names repeat: "cbGroup" is
// "partly" in the planning view dialog and "on" in the export dialog. The place is decoded as
// UTF-8, since it holds an arrow, while field and value are read as Latin-1 and so have to stay
// plain ASCII.
struct Default
{
    const char *place; // the screen and page, or the dialog
    const char *field; // object name of the control
    const char *value; // as shown(): on/off/partly, an item index, a number, a text
};

// What a person sees on a first start. The same table stands in docs/desktop.md.
const Default kDefaults[] = {
    // Settings, "Program" page
    {"Settings → Program", "comboSecondPrecision", "0"},
    {"Settings → Program", "cbHomePanelDayIssues", "on"},
    {"Settings → Program", "cbHomePanelRequests", "on"},
    {"Settings → Program", "cbHomePanelTerminals", "on"},
    {"Settings → Program", "cbHomePanelEntrances", "on"},
    {"Settings → Program", "cbHomePanelPresence", "on"},
    {"Settings → Program", "comboArInterval", "2"},
    {"Settings → Program", "comboDayIssuesInterval", "0"},
    {"Settings → Program", "dateDaysCheck", "2000-01-01"},
    {"Settings → Program", "cbPresenceDetail", "off"},
    {"Settings → Program", "comboDailyChart", "1"},
    {"Settings → Program", "comboAutoCalc", "0"},
    {"Settings → Program", "cbDetailForceNote", "off"},
    {"Settings → Program", "timeEditDetailLimitAccept", "12:00"},
    {"Settings → Program", "cbRegisterCardFlip", "off"},
    {"Settings → Program", "spinRegisterCardTrim", "0"},
    {"Settings → Program", "comboRegisterCardType", "0 (disabled)"},
    {"Settings → Program", "cbAllEverywhere", "off"},
    {"Settings → Program", "cbWebNoPass", "off"},
    {"Settings → Program", "cbWebPastRequest", "off"},
    {"Settings → Program", "labRealOperation", "?"},
    {"Settings → Program", "comboQR", "0"},
    {"Settings → Program", "rbWoCheck", "off"},
    {"Settings → Program", "rbDetect", "on"},
    {"Settings → Program", "rbRecognize", "off"},
    {"Settings → Program", "cbUseInterColumnCount", "off"},
    {"Settings → Program", "comboPlusMonths", "0"},
    {"Settings → Program", "cbRPP", "off"},
    {"Settings → Program", "cbUseFlexi4Shifts", "off"},
    {"Settings → Program", "cbManualEntrance", "off"},
    {"Settings → Program", "cbHidePseudoInters", "off"},
    {"Settings → Program", "comboGroupsPlan", "0"},
    {"Settings → Program", "comboMonthSaldo", "0"},
    {"Settings → Program", "cbViewBreakInterval", "off"},
    {"Settings → Program", "cbCreateBreak", "off"},
    {"Settings → Program", "cbAdvancedOvertime", "off"},
    {"Settings → Program", "cbShowBonus", "off"},
    {"Settings → Program", "cbWTA", "off"},
    {"Settings → Program", "gbWta", "hidden"},
    {"Settings → Program", "cbShowReadiness", "off"},
    {"Settings → Program", "cbRegions", "off"},
    {"Settings → Program", "cbBulkResetSaldo", "off"},
    {"Settings → Program", "cbContinuousClosing", "on"},
    {"Settings → Program", "cbNoCloseAbsence", "off"},
    {"Settings → Program", "cbNoCloseOverFond", "off"},
    {"Settings → Program", "cbNoClose4Check", "off"},
    {"Settings → Program", "cbUseXLSX", "on"},
    {"Settings → Program", "rbFix", "on"},
    {"Settings → Program", "rbFund", "off"},
    {"Settings → Program", "editOvertimeLimit", "030:00"},
    {"Settings → Program", "rbRead", "on"},
    {"Settings → Program", "rbWta", "off"},
    {"Settings → Program", "cbReportLimit_HidePseudoInters", "off"},
    {"Settings → Program", "cbReportLimit_onlyPlan", "off"},
    {"Settings → Program", "spinFontSize", "10"},
    {"Settings → Program", "cbDochKartaStredisko", "off"},
    // Settings, "Server" page: the server address and the thin-client switch, on a workstation
    // (only the server installation edits them)
    {"Settings → Server", "editServerHost", "(empty) (disabled)"},
    {"Settings → Server", "spinServerPort", "1 (disabled)"},
    {"Settings → Server", "cbTTARVO", "off (disabled)"},
    {"Settings → Server", "editApiKey", "(empty) (disabled)"},
    // Settings, "Mail" page
    {"Settings → Mail", "editGlobalEmail", "(empty)"},
    {"Settings → Mail", "comboMailingType", "0"},
    {"Settings → Mail", "editSmtpHost", "(empty)"},
    {"Settings → Mail", "spinSmtpPort", "465"},
    {"Settings → Mail", "editSmtpUser", "(empty)"},
    {"Settings → Mail", "editSmtpPass", "(empty)"},
    {"Settings → Mail", "comboSmtpType", "1"},
    {"Settings → Mail", "comboSmtpMethod", "0"},
    {"Settings → Mail", "cbMailUseReplyTo", "off"},
    {"Settings → Mail", "groupBoxSmtp", "shown (disabled)"},
    {"Settings → Mail", "butSaveSmtp", "shown (disabled)"},
    // Planning: the plan check settings
    {"Planning → plan check", "comboCheckMode", "0"},
    {"Planning → plan check", "spinShowDaysBefore", "7"},
    {"Planning → plan check", "spinShowDaysAfter", "7"},
    {"Planning → plan check", "spinRecreation", "2"},
    {"Planning → plan check", "spinMinHours", "12"},
    {"Planning → plan check", "comboFlexiTime", "0"},
    // Planning: the view settings
    {"Planning → view", "cbBranch", "partly"},
    {"Planning → view", "cbGroup", "partly"},
    {"Planning → view", "cbSections", "partly"},
    {"Planning → view", "cbType", "on"},
    {"Planning → view", "cbRefFund", "on"},
    {"Planning → view", "cbFund", "on"},
    {"Planning → view", "cbPlan", "on"},
    {"Planning → view", "cbDiff", "on"},
    {"Planning → view", "comboDays", "1"},
    // Planning: the export settings
    {"Planning → export", "editPath", "(empty)"},
    {"Planning → export", "cbBranch", "off"},
    {"Planning → export", "cbGroup", "on"},
    {"Planning → export", "cbType", "off"},
    {"Planning → export", "cbRFund", "on"},
    {"Planning → export", "cbFund", "on"},
    {"Planning → export", "cbPlan", "on"},
    {"Planning → export", "cbDiff", "on"},
    {"Planning → export", "cbDepart", "off"},
    {"Planning → export", "cbPhone", "off"},
    // The custom shift's options
    {"Custom shift → options", "timeEditBreak2", "00:30"},
    {"Custom shift → options", "timeEditFond2", "06:15"},
    {"Custom shift → options", "cbBreakLenMode", "off"},
    {"Custom shift → options", "timeEditBreak", "06:00"},
    {"Custom shift → options", "timeEditFond", "06:15"},
    {"Custom shift → options", "timeEditFondMax", "12:00"},
    // Closure: the attendance sheet's print and export options
    {"Closure → attendance sheet", "tableSel", "6 rows"},
    {"Closure → attendance sheet", "cbShowA", "off"},
    {"Closure → attendance sheet", "cbWorkOnly", "off"},
    {"Closure → attendance sheet", "rbMinute", "on"},
    {"Closure → attendance sheet", "rbDecimal", "off"},
    {"Closure → attendance sheet", "cbFixFund2", "off"},
    {"Closure → attendance sheet", "editFund2", "07:30 (disabled)"},
    {"Closure → attendance sheet", "cbHolForceDay", "off"},
    {"Closure → attendance sheet", "rbDays", "off"},
    {"Closure → attendance sheet", "rbHours", "on"},
    {"Closure → attendance sheet", "cbNoLunch", "off"},
    {"Closure → attendance sheet", "cbExtraOvrtm", "off"},
    {"Closure → attendance sheet", "cbSaldopActive", "off (disabled)"},
    // Overviews: the filter bar
    {"Overviews → filter", "comboGroup", "0"},
    {"Overviews → filter", "comboPerson", "0"},
    {"Overviews → filter", "dateFrom", "this month's first day"},
    {"Overviews → filter", "dateTo", "this month's last day"},
    // Catering: the settings page
    {"Catering → settings", "spinBox", "4"},
    {"Catering → settings", "checkBox_1", "on"},
    {"Catering → settings", "checkBox_2", "on"},
    {"Catering → settings", "checkBox_3", "on"},
    {"Catering → settings", "checkBox_4", "on"},
    {"Catering → settings", "checkBox_5", "on"},
    {"Catering → settings", "checkBox_6", "on"},
    {"Catering → settings", "checkBox_7", "on"},
    {"Catering → settings", "comboBoxOrderLimit", "0"},
    {"Catering → settings", "cbOrderLimit", "off"},
};

// An unset or empty variable gives "sk". The code is kept in lower case for the window, and
// initTestCase turns it to upper case for the settings file: "DE" in the environment becomes "de"
// here and "DE" there.
QString language()
{
    // Lower-casing here lets the comparison with "sk" in initTestCase work however the variable
    // was typed.
    const QString chosen = qEnvironmentVariable("TARVO_FIRSTSTART_LANGUAGE").toLower();
    return chosen.isEmpty() ? QStringLiteral("sk") : chosen;
}

// A control's value as the table gives it; " (disabled)" when it was switched off itself (not by
// its parent), "hidden" when it was hidden.
QString shown(QWidget *w)
{
    // isHidden() is true only for a control hidden by itself. A control on a page or in a parent
    // that is not displayed still gives its value, which isVisible() would not allow. A hidden
    // control returns at once, so it gets no value and no " (disabled)".
    if (w->isHidden())
        return QStringLiteral("hidden");
    // Stays empty for a control of a kind not handled below, so a table row for such a control
    // shows up as a difference until its kind is added.
    QString v;
    // Check boxes and radio buttons come before the general button case because both derive from
    // QAbstractButton, which would report them as "shown" and lose their state. A group box gives
    // on or off only when it is checkable, and a combo box gives its index, so the table holds in
    // every language; -1 means that nothing is chosen.
    if (auto *c = qobject_cast<QCheckBox *>(w))
        v = c->checkState() == Qt::PartiallyChecked ? QStringLiteral("partly")
            : c->isChecked()                          ? QStringLiteral("on")
                                                      : QStringLiteral("off");
    else if (auto *r = qobject_cast<QRadioButton *>(w))
        v = r->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    else if (auto *g = qobject_cast<QGroupBox *>(w))
        v = g->isCheckable() ? (g->isChecked() ? QStringLiteral("on") : QStringLiteral("off")) : QStringLiteral("shown");
    else if (qobject_cast<QAbstractButton *>(w))
        v = QStringLiteral("shown");
    else if (auto *c = qobject_cast<QComboBox *>(w))
        v = QString::number(c->currentIndex());
    else if (auto *s = qobject_cast<QSpinBox *>(w))
        v = QString::number(s->value());
    else if (auto *d = qobject_cast<QDateEdit *>(w))
        v = d->date().toString(Qt::ISODate);
    else if (auto *t = qobject_cast<QTimeEdit *>(w))
        v = t->time().toString(QStringLiteral("hh:mm"));
    else if (auto *e = qobject_cast<QLineEdit *>(w))
        v = e->text().isEmpty() ? QStringLiteral("(empty)") : e->text();
    else if (auto *l = qobject_cast<QLabel *>(w))
        v = l->text();
    else if (auto *t = qobject_cast<QTableView *>(w))
        v = QStringLiteral("%1 rows").arg(t->model() ? t->model()->rowCount() : 0);
    // Qt sets this attribute on a widget that was itself disabled, not on one that is grey because
    // its parent is. A field inside a disabled group box therefore keeps its bare value, and only
    // the group box gets the suffix.
    if (w->testAttribute(Qt::WA_ForceDisabled))
        v += QStringLiteral(" (disabled)");
    return v;
}

// A default as shown on `today`: the days of the month named in words become dates.
QString expanded(const char *value, const QDate &today)
{
    // Just the two phrases below are translated; any other value is returned as it stands in the
    // table.
    const QLatin1String v(value);
    if (v == QLatin1String("this month's first day"))
        return QDate(today.year(), today.month(), 1).toString(Qt::ISODate);
    // The length of the month comes from the date itself: for 10 February 2024 this gives
    // 2024-02-29, for 10 February 2023 it gives 2023-02-28.
    if (v == QLatin1String("this month's last day"))
        return QDate(today.year(), today.month(), today.daysInMonth()).toString(Qt::ISODate);
    return v;
}

// The table's rows of `place`, compared with what `root` shows; the differences as lines.
QStringList differences(QWidget *root, const QString &place, const QDate &today = QDate::currentDate())
{
    // An empty list means that every row of the place matched. The place has to be spelled exactly
    // as in the table, since a place without rows gives an empty list too.
    QStringList out;
    for (const Default &d : kDefaults) {
        if (place != QString::fromUtf8(d.place))
            continue;
        // The search goes through all levels below root and takes the first control of that name.
        // For names used in several dialogs, root therefore has to be the dialog that the place
        // means.
        auto *w = root->findChild<QWidget *>(QLatin1String(d.field));
        // A control that was renamed or removed is reported as a difference rather than skipped,
        // so the table cannot silently lose a row.
        const QString seen = w ? shown(w) : QStringLiteral("(no such control)");
        // The comparison uses the expanded date, while the message quotes the table's own words,
        // such as "this month's first day", so that the row is easy to find.
        if (seen != expanded(d.value, today))
            out << QStringLiteral("%1 / %2: shows \"%3\", default \"%4\"").arg(place, QLatin1String(d.field), seen,
                                                                             QLatin1String(d.value));
    }
    return out;
}

// The loading that forms and dialogs defer to a single-shot timer has run.
bool deferredWorkDone()
{
    // Wrapped without parameters so that it can be handed directly to QTest::qWaitFor as its
    // condition.
    return WindowTest::deferredWorkDone(nullptr, INT_MAX);
}

// Clicks `opener` and hands the modal dialog it opens to `handle` once its deferred loading has run;
// a dialog still open afterwards is rejected. False when no dialog opened.
bool withDialog(QAbstractButton *opener, const std::function<void(QDialog *)> &handle)
{
    // click() does not return while a modal dialog runs its own event loop, so the dialog has to
    // be handled from inside that loop. The timer does this: it ticks there every 20 ms, finds the
    // dialog, handles it and closes it, which ends the loop and lets click() return.
    bool seen = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // The tick is skipped while no dialog is up or its loading is still pending, and the next
        // one looks again 20 ms later. Reading the dialog earlier would compare controls that are
        // not filled yet.
        if (!d || seen || !deferredWorkDone())
            return;
        // Marked and stopped before handle runs: handle may process events itself, and another
        // tick would then handle the same dialog a second time.
        seen = true;
        poll.stop();
        handle(d);
        // A save or cancel button clicked by handle has normally closed the dialog already. Where
        // it has not, or none was clicked, reject() ends the loop that click() is waiting in.
        if (d->isVisible())
            d->reject();
    });
    poll.start();
    opener->click();
    // Needed when no modal dialog came up: click() then returns without a handled dialog, and the
    // timer must not catch some later one.
    poll.stop();
    return seen;
}

// Every value a dialog shows, by control, with the cells of its tables (for comparing one opening
// with another).
QStringList snapshot(QWidget *dialog)
{
    // The entries keep the order of findChildren, so two snapshots of the same kind of dialog can
    // be compared entry by entry, as payrollExports does.
    QStringList out;
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        // Controls without a name could not be told apart in a message, and names starting with
        // "qt_" belong to parts that Qt builds inside its own widgets.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        QString v;
        // Unlike shown(), this takes a combo box by its text and a table by its cells, because one
        // opening is compared with another in the same language and not with a fixed table.
        if (auto *c = qobject_cast<QCheckBox *>(w))
            v = QString::number(c->checkState());
        else if (auto *r = qobject_cast<QRadioButton *>(w))
            v = QString::number(r->isChecked());
        else if (auto *c = qobject_cast<QComboBox *>(w))
            v = c->currentText();
        else if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
            v = s->text();
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            v = e->text();
        else if (auto *t = qobject_cast<QPlainTextEdit *>(w))
            v = t->toPlainText();
        else if (auto *t = qobject_cast<QTextEdit *>(w))
            v = t->toPlainText();
        else if (auto *t = qobject_cast<QTableWidget *>(w)) {
            // Cells are joined row by row, an absent item counting as empty text: two rows of a, b
            // and c, d give "a|b|c|d".
            QStringList cells;
            for (int r = 0; r < t->rowCount(); ++r)
                for (int c = 0; c < t->columnCount(); ++c)
                    cells << (t->item(r, c) ? t->item(r, c)->text() : QString());
            v = cells.join(u'|');
        } else
            continue;
        // An edit's own line edit carries its parent's value.
        if (qobject_cast<QLineEdit *>(w) && qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
            continue;
        // One entry per control, such as "editExportName=abc"; payrollExports relies on this form
        // when it replaces the name.
        out << name + u'=' + v;
    }
    return out;
}

// What the planning screen does with its check and view settings: the check's mark, the days'
// mode and the columns (the days shown of the months around).
QString planningState(QWidget *form)
{
    // Both the form and its mark are needed; without either one a fixed text is returned instead
    // of reading through a null pointer.
    auto *plan = qobject_cast<FormDochPlan *>(form);
    auto *mark = form->findChild<QLabel *>(QStringLiteral("checkModeIcon"));
    if (!plan || !mark)
        return QStringLiteral("(no planning screen)");
    // The three parts are put into one string so that a single QCOMPARE covers them and a failure
    // shows which one changed.
    return QStringLiteral("mark %1, days %2, columns %3")
        .arg(mark->pixmap().isNull() ? QStringLiteral("none") : QStringLiteral("shown"))
        .arg(int(plan->getDaysViewMode()))
        .arg(plan->planModel->columnCount());
}

} // namespace

// Qt Test calls the private slots in the order they are declared, initTestCase first and
// cleanupTestCase last. All of them share one window, one database and one data directory, so what
// a test saves is still there for the tests after it; that is why saving must leave the defaults
// as they were.
class TestFirstStart : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    // Created before the window and declared before it: members are destroyed in reverse order, so
    // the recorder outlives the window whose messages it collects.
    std::unique_ptr<RecordingUiServices> m_ui;
    std::unique_ptr<TarvoWindow> m_window;

    // Switches the shared window to a screen and waits up to ten seconds for its deferred loading.
    // Null means that the loading did not end in time, which callers turn into a failure with
    // QVERIFY. The form is the window's central widget at that moment, so it has to be fetched
    // again after each switch.
    QWidget *open(int state)
    {
        m_window->setGuiState(GUIStates(state));
        QCoreApplication::processEvents();
        if (!QTest::qWaitFor(deferredWorkDone, 10000))
            return nullptr;
        return m_window->centralWidget();
    }

    // Opens the dialog `opener` opens, compares it with the table, saves it with `save` (when
    // that button is enabled) and opens it again: the same defaults both times.
    void checkDialog(QAbstractButton *opener, const QString &place, const char *save)
    {
        // Callers pass the result of findChild unchecked, so a missing button fails here, as does
        // a disabled one. A failing QVERIFY2 returns from this helper only; the calling test goes
        // on to its next step, though it is already marked as failed.
        QVERIFY2(opener && opener->isEnabled(), qPrintable(place));
        // The first pass compares and then presses the given button; the second only compares and
        // is closed by withDialog. For "Planning → plan check", spinRecreation has to show 2
        // before the save and 2 again after it. With a cancel button the same two passes check
        // that cancelling changes nothing.
        for (int pass = 0; pass < 2; ++pass) {
            QStringList found;
            const bool opened = withDialog(opener, [&](QDialog *d) {
                // Read before the button is pressed, because the press may close the dialog.
                found = differences(d, place);
                auto *button = d->findChild<QAbstractButton *>(QLatin1String(save));
                if (pass == 0 && button && button->isEnabled())
                    button->click();
            });
            // Checked first, since the list of differences is also empty when no dialog came up
            // and the next check would then pass.
            QVERIFY2(opened, qPrintable(place + QStringLiteral(": no dialog")));
            QVERIFY2(found.isEmpty(), qPrintable((pass ? QStringLiteral("after saving: ") : QString()) + found.join(u'\n')));
        }
    }

private slots:
    void initTestCase()
    {
        // The order matters: the data directory and the settings file naming the test database are
        // in place, and the screens are registered, before the window is created and started.
        WindowTest::useDataDirectory(m_data.path());
        m_ui = std::make_unique<RecordingUiServices>();
        TARVO_TEST_DATABASE(db, "firststart");
        QVariantMap extra;
        // For the default language no key is written, so the start sees settings without a
        // language, as on a real first start. Another language is put in both here and in the
        // window's constructor.
        if (language() != QLatin1String("sk"))
            extra.insert(QStringLiteral("global/language"), language().toUpper());
        QVERIFY(WindowTest::writeIni(m_data.path(), TestDb::databaseName(QStringLiteral("firststart")), extra));
        registerScreens();
        m_window = std::make_unique<TarvoWindow>(language());
        WindowTest::prepare(m_window.get());
        // Dialogs run through this hook are really executed as modal ones. withDialog depends on
        // that: it looks for the active modal widget and needs click() to wait until the dialog is
        // closed.
        m_window->execDialog = [](QDialog *d) { return d->exec(); };
        QVERIFY(WindowTest::start(m_window.get()));
        curAdmin.status = 2;
        curAdmin.perms = 0xffff;
        m_window->resize(1280, 800);
    }

    // The documentation lists the same defaults as the table above.
    void documentationListsTheDefaults()
    {
        // Without TARVO_SOURCE_DIR the path becomes "/docs/desktop.md", and the failed open below
        // prints that path.
        QFile doc(qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/docs/desktop.md"));
        QVERIFY2(doc.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(doc.fileName()));
        const QString text = QString::fromUtf8(doc.readAll());
        // Only the one section is read. Its end is the next heading of the same level: "\n## "
        // with its blank does not match the "\n### " headings inside the section, and if no such
        // heading follows, the section runs to the end of the document.
        const int from = text.indexOf(QStringLiteral("\n## Defaults on a first start"));
        QVERIFY(from >= 0);
        const int to = text.indexOf(QStringLiteral("\n## "), from + 1);
        QStringList documented;
        QString place;
        static const QRegularExpression heading(QStringLiteral("^### (.+)$"));
        // Takes the name in the first cell and the quoted value that opens the last one; text
        // after the value in that cell is allowed. The line "| `spinSmtpPort` | Port | `465` |"
        // gives spinSmtpPort and 465. Header and separator lines do not match and are passed over.
        static const QRegularExpression row(QStringLiteral("^\\| `([A-Za-z0-9_]+)` \\|.*\\| `([^`]*)`[^|]*\\|$"));
        for (const QString &line : text.mid(from, to < 0 ? -1 : to - from).split(u'\n')) {
            // A heading sets the place for all rows up to the next one, so the row above, under
            // "### Settings → Mail", becomes "Settings → Mail/spinSmtpPort=465".
            if (const auto h = heading.match(line); h.hasMatch())
                place = h.captured(1).trimmed();
            else if (const auto r = row.match(line); r.hasMatch())
                documented << place + u'/' + r.captured(1) + u'=' + r.captured(2);
        }
        QStringList tested;
        for (const Default &d : kDefaults)
            tested << QString::fromUtf8(d.place) + u'/' + QLatin1String(d.field) + u'=' + QLatin1String(d.value);
        // Lists are compared in order, so a row added, removed or moved in the table has to be
        // changed at the same position in the document too.
        QCOMPARE(documented, tested);
    }

    // Every registered screen opens on the empty database.
    void everyScreenOpens()
    {
        int screens = 0;
        // Walks the whole range of state numbers; the two special states and those without a
        // registered factory are left out. A new screen inside the range is included without a
        // change here.
        for (int state = GuiHome; state <= GuiBranches; ++state) {
            if (state == GuiReserved || state == GuiEmpty || !Shell::screenFactory(state))
                continue;
            QWidget *form = open(state);
            // A screen that could not be built may be replaced by a panel, so a non-null form is
            // not enough. The panel is recognised by its class name.
            QVERIFY2(form && !form->inherits("UnavailablePanel"), qPrintable(QString::number(state)));
            ++screens;
        }
        // Skipping unregistered states would let the loop pass with nothing opened, hence a lower
        // limit on the number of screens seen.
        QVERIFY2(screens >= 15, qPrintable(QString::number(screens)));
        QStringList said;
        // The recorder has been collecting since initTestCase, so a message shown during the
        // window's start fails this test as well.
        for (const auto &m : qAsConst(m_ui->messages))
            said << m.text;
        QVERIFY2(said.isEmpty(), qPrintable(said.join(u'\n')));
    }

    // The settings pages: shown, shown again after another page, and after the screen was
    // opened afresh; the server page saved once.
    void settingsPages()
    {
        const struct
        {
            // The position of the page in the settings list. Inserting or moving a page there
            // means adjusting these numbers, as well as the row used in payrollExports.
            int row;
            const char *place;
            const char *save;
        } pages[] = {{0, "Settings → Program", nullptr}, {2, "Settings → Server", "butSaveSettings"}, {4, "Settings → Mail", nullptr}};
        // The second round starts from a form opened again after the home screen, so it shows what
        // was stored and not what the first form still held.
        for (int round = 0; round < 2; ++round) {
            QWidget *form = open(GuiSettings);
            QVERIFY(form);
            auto *list = form->findChild<QListWidget *>(QStringLiteral("list"));
            QVERIFY(list);
            for (const auto &page : pages) {
                for (int pass = 0; pass < 2; ++pass) {
                    // Selecting the row that is already current emits no change, so another row is
                    // chosen first to make the page open anew. For the rows 0, 2 and 4 used here
                    // that is row 1.
                    list->setCurrentRow(page.row == 1 ? 0 : 1);
                    list->setCurrentRow(page.row);
                    QVERIFY(QTest::qWaitFor(deferredWorkDone, 10000));
                    const QString place = QString::fromUtf8(page.place);
                    const QStringList found = differences(form, place);
                    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("round %1 pass %2:\n").arg(round).arg(pass)
                                                         + found.join(u'\n')));
                    // Saved after the comparison of the first pass, so the second pass and the
                    // second round see the page after a save. A disabled save button is left
                    // alone.
                    if (page.save && pass == 0) {
                        auto *save = form->findChild<QAbstractButton *>(QLatin1String(page.save));
                        if (save && save->isEnabled())
                            save->click();
                    }
                }
            }
            open(GuiHome);
        }
    }

    // The planning screen's settings dialogs; saving them unchanged changes nothing the screen does.
    void planningDialogs()
    {
        QWidget *form = open(GuiPlanning);
        QVERIFY(form);
        // Taken before any dialog has opened; the same text is expected after the three saves and
        // once more on a newly opened screen.
        const QString state = planningState(form);
        checkDialog(form->findChild<QAbstractButton *>(QStringLiteral("butSettingPlanCheck")),
                    QStringLiteral("Planning → plan check"), "butSave");
        checkDialog(form->findChild<QAbstractButton *>(QStringLiteral("butSettingView")), QStringLiteral("Planning → view"),
                    "butSave");
        checkDialog(form->findChild<QAbstractButton *>(QStringLiteral("butSettingPlanExp")),
                    QStringLiteral("Planning → export"), "butSave");
        QCOMPARE(planningState(form), state);
        // And on the screen opened afresh.
        open(GuiHome);
        // The form is fetched again because the earlier pointer belongs to the screen that was
        // left.
        form = open(GuiPlanning);
        QVERIFY(form);
        QCOMPARE(planningState(form), state);
        // This time the dialogs are cancelled, which shows that the values saved above are read
        // back as the defaults by a new form.
        checkDialog(form->findChild<QAbstractButton *>(QStringLiteral("butSettingPlanCheck")),
                    QStringLiteral("Planning → plan check"), "butCancel");
        checkDialog(form->findChild<QAbstractButton *>(QStringLiteral("butSettingView")), QStringLiteral("Planning → view"),
                    "butCancel");
    }

    void customShiftOptions()
    {
        // Each round builds a new shift dialog, so the second one can show only options that were
        // stored. The shift dialog itself is not shown: its button can be clicked as long as it is
        // enabled.
        for (int round = 0; round < 2; ++round) {
            DialogCustomShift shift(false, m_window.get());
            checkDialog(shift.findChild<QAbstractButton *>(QStringLiteral("butSetting")), QStringLiteral("Custom shift → options"),
                        "butOK");
        }
    }

    void closureAttendanceSheet()
    {
        // The sheet's options are opened four times in all, twice on each of two forms, and saved
        // just the first time. The later openings have to show the same values, the 6 rows of the
        // table among them.
        QWidget *form = open(GuiClosure);
        QVERIFY(form);
        checkDialog(form->findChild<QAbstractButton *>(QStringLiteral("butSetting")),
                    QStringLiteral("Closure → attendance sheet"), "btnSave");
        open(GuiHome);
        form = open(GuiClosure);
        QVERIFY(form);
        checkDialog(form->findChild<QAbstractButton *>(QStringLiteral("butSetting")),
                    QStringLiteral("Closure → attendance sheet"), "btnCancel");
    }

    // Settings → payroll exports: a new export of each plug-in shows the plug-in's defaults; saved
    // once and opened again, it shows the same.
    void payrollExports()
    {
        // The concrete class is needed for its two hooks, choosePamType and execPamDialog, which
        // stand in for the choice of a type and for running the dialog.
        auto *form = qobject_cast<FormOptions *>(open(GuiSettings));
        QVERIFY(form);
        auto *list = form->findChild<QListWidget *>(QStringLiteral("list"));
        list->setCurrentRow(3);
        QVERIFY(QTest::qWaitFor(deferredWorkDone, 10000));
        QStringList types;
        // The first click on the add button serves only to learn which types are offered. The
        // empty answer chooses none, and the row count checked in the loop confirms that this
        // click added no export.
        form->choosePamType = [&types](const QStringList &offered) {
            if (types.isEmpty())
                types = offered;
            return QString();
        };
        auto *add = form->findChild<QAbstractButton *>(QStringLiteral("butAdd"));
        auto *edit = form->findChild<QAbstractButton *>(QStringLiteral("butEdit"));
        auto *table = form->findChild<QTableView *>(QStringLiteral("tablePamExpots"));
        QVERIFY(add && edit && table && add->isEnabled());
        add->click();
        QVERIFY2(types.size() >= 10, qPrintable(types.join(u' ')));
        for (int i = 0; i < types.size(); ++i) {
            const QString type = types.at(i);
            form->choosePamType = [type](const QStringList &) { return type; };
            QStringList shownNew;
            QStringList shownStored;
            // The form hands over the dialog instead of running it, so it is filled, read and
            // saved here without an event loop of its own. Its result after the click is returned,
            // as exec() would have done.
            form->execPamDialog = [&](QDialog *d) {
                QTest::qWaitFor(deferredWorkDone, 10000);
                shownNew = snapshot(d);
                // Saved as it came, with a name only (the list needs one to tell the rows apart).
                d->findChild<QLineEdit *>(QStringLiteral("editExportName"))->setText(type);
                d->findChild<QAbstractButton *>(QStringLiteral("butUlozit"))->click();
                return d->result();
            };
            add->click();
            // The list starts empty and each round adds one export, so after round i it holds i +
            // 1 rows, and row i is the one opened again below.
            QCOMPARE(table->model()->rowCount(), i + 1);
            table->selectRow(i);
            QVERIFY2(edit->isEnabled(), qPrintable(type));
            // The stored export is only read: returning Rejected without pressing a button leaves
            // it as it was saved.
            form->execPamDialog = [&](QDialog *d) {
                QTest::qWaitFor(deferredWorkDone, 10000);
                shownStored = snapshot(d);
                return int(QDialog::Rejected);
            };
            edit->click();
            // Guards against two nearly empty snapshots, which would compare as equal without
            // showing anything.
            QVERIFY2(shownNew.size() > 3, qPrintable(type + u' ' + shownNew.join(u' ')));
            // The new dialog was read before its name was typed, while the stored one carries the
            // type as its name. Putting the type into the first snapshot leaves this expected
            // change out of the comparison.
            shownNew.replaceInStrings(QRegularExpression(QStringLiteral("^editExportName=.*")),
                                      QStringLiteral("editExportName=") + type);
            // value(k) gives an empty string past the end, so an entry missing from the stored
            // dialog is named here. Entries that only the stored dialog has are caught by the size
            // comparison after the loop.
            for (int k = 0; k < shownNew.size(); ++k)
                QVERIFY2(shownStored.value(k) == shownNew.at(k),
                         qPrintable(type + QStringLiteral(": new ") + shownNew.at(k) + QStringLiteral(", stored ")
                                    + shownStored.value(k)));
            QCOMPARE(shownStored.size(), shownNew.size());
        }
        open(GuiHome);
    }

    // The overviews' filter: all groups, all people, this month; the same after the screen was
    // left and opened again.
    void overviewFilter()
    {
        for (int round = 0; round < 2; ++round) {
            // Taken before the screen opens, so it is the day on which the wait for the filter's
            // dates starts.
            const QDate opened = QDate::currentDate();
            QWidget *form = open(GuiOverviews);
            QVERIFY(form);
            auto *groups = form->findChild<QComboBox *>(QStringLiteral("comboGroup"));
            auto *people = form->findChild<QComboBox *>(QStringLiteral("comboPerson"));
            QVERIFY(groups && people);
            // The filter bar's lists come from the screen's deferred loading: it is read until
            // it shows the defaults (or the wait ends).
            QStringList found;
            // Runs again on each try of the wait below and refills found each time, so a failure
            // reports the differences of the last look.
            const auto showsDefaults = [&] {
                found = differences(form, QStringLiteral("Overviews → filter"), opened);
                // If the screen was asked for on 31 January and filled after midnight, its first
                // day is 1 February and not 1 January. The second comparison uses the current date
                // and accepts that.
                if (!found.isEmpty() && QDate::currentDate() != opened) // midnight passed meanwhile
                    found = differences(form, QStringLiteral("Overviews → filter"));
                return found.isEmpty();
            };
            QTRY_VERIFY2_WITH_TIMEOUT(showsDefaults(),
                                      qPrintable(QStringLiteral("round %1, lists of %2 groups and %3 people:\n")
                                                     .arg(round).arg(groups->count()).arg(people->count())
                                                 + found.join(u'\n')),
                                      20000);
            open(GuiHome);
        }
    }

    // The monthly overview's workbooks and cards do what the settings page shows.
    void monthlyOverviewFollowsTheSettings()
    {
        // Takes the expected value from the table instead of repeating it, so a changed default
        // needs changing in one place only. As the table stands, cbUseXLSX gives true and
        // cbDochKartaStredisko false; a field not listed gives false.
        const auto shownOn = [](const char *field) {
            for (const Default &d : kDefaults)
                if (QLatin1String(d.field) == QLatin1String(field) && QString::fromUtf8(d.place) == QStringLiteral("Settings → Program"))
                    return QLatin1String(d.value) == QLatin1String("on");
            return false;
        };
        auto *form = qobject_cast<FormDochMesPrehlad *>(open(GuiMonthlyOverview));
        QVERIFY(form);
        QCOMPARE(form->exportUseXLSX, shownOn("cbUseXLSX"));
        QCOMPARE(form->attenCardBranch, shownOn("cbDochKartaStredisko"));
        open(GuiHome);
    }

    // The catering plug-in's settings page, and again after another screen.
    void cateringSettings()
    {
        MenuPluginInterface *catering = nullptr;
        for (MenuPluginInterface *p : m_window->loadedMenuPlugins())
            if (p->name() == QLatin1String("catering"))
                catering = p;
        // Without this check a plug-in that failed to load would lead to a null pointer on the
        // next line.
        QVERIFY2(catering, "the catering plug-in is not loaded");
        auto *menu = qobject_cast<QMenu *>(catering->widget());
        QVERIFY(menu && !menu->actions().isEmpty());
        for (int round = 0; round < 2; ++round) {
            // The settings page is opened by the last entry of the plug-in's menu; an entry added
            // after it would be triggered instead, and the class check below would fail.
            menu->actions().constLast()->trigger();
            QVERIFY(QTest::qWaitFor(deferredWorkDone, 10000));
            QWidget *page = m_window->centralWidget();
            // The page's class belongs to the plug-in, so it is checked by name and its controls
            // are reached by object name only.
            QVERIFY(page && page->inherits("SettingsWidget"));
            const QStringList found = differences(page, QStringLiteral("Catering → settings"));
            QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
            open(GuiHome);
        }
    }

    void cleanupTestCase()
    {
        // This also runs after a failed initTestCase, when the window may not exist yet.
        if (m_window)
            m_window->setGuiState(GuiHome);
        m_window.reset();
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the code that moc generates for it has to be
// included at the end, after the declaration.
QTEST_MAIN(TestFirstStart)
#include "tst_firststart.moc"
