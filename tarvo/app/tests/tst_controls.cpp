// Every control of a group of screens does its job (tst_controls_<group>_<language>, see
// CMakeLists.txt): on a seeded company, each screen of the group, each page, each visible and
// enabled button, menu entry, context menu entry and double click, with nothing, one and two
// rows selected, questions answered yes, no and cancel, dialogs accepted and cancelled. It fails
// on warnings and failures, dialogs left open, openers that open nothing, selected rows that do
// not move and writes the screen does not show (see controlsweep.h).
#include "controlsweep.h"
#include "currentadmin.h"
#include "screenhost.h"
#include "screenregistry.h"
#include "screens.h"
#include "testdatabase.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {

QString language()
{
    const QString lang = qEnvironmentVariable("TARVO_CONTROLS_LANGUAGE").toLower();
    return lang.isEmpty() ? QStringLiteral("sk") : lang;
}

struct Group
{
    const char *name;
    QList<int> screens;
    QVariantMap ini;
    bool window = false; // the main window's own entries and the plug-ins' pages
    quint8 aid = 1;      // the administrator logged in
    bool server = false; // run by the program in a folder with "server" (a server installation; CMakeLists.txt)
};

// Every registered screen.
QList<int> everyScreen()
{
    registerScreens();
    QList<int> list;
    for (int state = GuiHome; state <= GuiBranches; ++state)
        if (Shell::screenFactory(state))
            list << state;
    return list;
}

const QList<Group> &groups()
{
    static const QList<Group> list{
        {"people", {GuiEmployees, GuiAdministrators, GuiInfo}, {}},
        {"organisation", {GuiGroups, GuiBranches, GuiOldBranches, GuiHolidays, GuiInterruptions}, {}},
        // (the closure's built-in payroll exports: the exports' plug-ins are not built for it)
        {"attendance", {GuiHome, GuiMonthlyOverview, GuiPlanning, GuiClosure}, {{QStringLiteral("global/newPamExports"), false}}},
        {"access", {GuiPassages, GuiTerminals, GuiTimeZones, GuiTimeZoneAssignment}, {}},
        {"overviews", {GuiFunds, GuiOverviews}, {}},
        // The settings with the built-in payroll exports on a server installation (its backup and
        // restore), and with the exports' plug-ins on a workstation (the same server page, off).
        {"settings", {GuiSettings}, {{QStringLiteral("global/newPamExports"), false}}, false, 1, true},
        {"settingsnew", {GuiSettings}, {{QStringLiteral("global/newPamExports"), true}}},
        // The window's menu bar and tool bars, and the catering plug-in's pages.
        {"window", {}, {}, true},
        // Administrator 2 of the seed (read-only, the attendance screens of his people): every
        // screen he reaches; what his rights forbid is off or says so, and nothing is written.
        {"limited", everyScreen(), {{QStringLiteral("global/newPamExports"), false}}, true, 2},
        // Administrator 4 (writes on the home, attendance and time-zone screens, for two people): every
        // screen he reaches works; the others show that his rights keep him from them, and nothing he
        // does touches the rows of people he may not see.
        {"limitedwriter", everyScreen(), {{QStringLiteral("global/newPamExports"), false}}, true, 4},
    };
    return list;
}

// Lines of the log that are known and accepted, each with its reason.
const QList<ControlSweep::Accepted> kAcceptedLines{
    {"*", "This plugin does not support", "the offscreen platform has no window manager to ask"},
    {"*", "SystemdServiceControl - services cannot be controlled", "the test machine runs no systemd: the service "
                                                                  "controls say so and show the services as unknown"},
    {"FormDochUzavierka", "loadPrintDataVouchers() ERROR proxyModelRows = 0", "the vouchers of a month without closure "
                                                                            "rows print an empty sheet; the log notes it"},
    {"FormDochMesPrehlad", "recalculateAttenMonth() - createAttenMonthRecord FAILED",
     "after a group edit the overview rewrites the month's record; for the closed month shown the calculator keeps the "
     "record as it is and reports nothing written, which the repository logs as a failure"},
    {"FormLudia", "- expFund is ZERO (unknown daily fund)", "a person added with the dialog's values has no group (its "
     "first row, no group) and is employed from today: the calculation logs each day without a fund, as it does for "
     "any such day"},
    // On 1 January the holiday dialog proposes a day that is a holiday: it leaves the check to the database,
    // whose refusal is logged and shown.
    {"FormHolidays", "on_butUlozit_clicked() -  SQL ERROR: Duplicate entry", "a new holiday proposed on a day that has "
     "one (1 January): the write's refusal"},
    // On a month's first day nobody has days in it yet: the overview lists nobody and reads the month for no one.
    {"*", "AttenMonthLoader::load(uid: 0,", "a month nobody has days in yet (its first day): the overview, opened from "
     "its screen or the window's menu, lists nobody and the loader notes the request for no person"},
    {"*", "DialogClovek::on_butNext_clicked() photo loading error:", "the person dialog's next photo at the "
     "oldest one finds no row, which the dialog logs as it is given"},
    {"FormBranches", "AttributesRepository::deleteAttribute() - SQL ERROR: \"Cannot delete or update a parent row",
     "an attribute people or branches hold: the database's keys refuse the delete, which is logged and shown"},
    {"FormDashboard", "AttenRecord for day", "an approved request in the weeks ahead is calculated; the calculation notes "
                                              "the days ahead it has no record of yet"},
    {"FormDashboard", "context->attenRecords NOT contains lastMN", "as above: the request's days lie ahead"},
    {"FormOverview", "AttenRecord for day", "a request approved on the requests tab whose days lie in the weeks ahead "
                                             "(mid-month, its day falls in next month): as on the home screen"},
    {"FormOverview", "context->attenRecords NOT contains lastMN", "as above: the request's days lie ahead"},
    {"*", "DialogGroup::checkDefaultValue() - Unsupported class:", "the group dialog logs it for its shifts table, whose "
                                                                   "cells mark their own changes"},
    {"*", "FormDochPlan::checkLCT() - skipping (autoRefresh is disabled)", "the window's periodic check met the plan "
     "while it reloads (opened from its screen or the window's menu); the check skips and says so (it depends on when "
     "the tick falls)"},
    {"FormDochPristupy", "IMPORT ERROR(s):", "a passage of an import file that is none (a wrong date): the log names its "
                                               "error beside the list of records the screen offers to show"},
    {"FormGroups", "- expFund is ZERO (unknown daily fund)", "a person removed from a group has no group, so no shift "
     "fund: the calculation that follows the removal logs each of his days without a fund, as it does for any such day"},
    {"*", "TarvoWindow::doChangeLastCalc() - tried again after error", "a setting saved while the window's calculation "
     "holds the same rows: the server ends the mark's statement (deadlock) and it runs again"},
    // Two recalculations of everybody one after the other (two settings saved in turn): a batch of the second meets
    // the first's rows, the server ends it and the batch is calculated again.
    {"*", "KalvetRepository::saveAttenRecords() ERROR:\nDeadlock found", "a batch stored while another calculation "
     "holds its rows: the server ends it (deadlock) and the batch runs again, as the next line says"},
    {"*", "people is not stored - tried again after: Deadlock found", "as above: the calculation's own line for it"},
    {"FormAdmini", "DialogAdmin - server token is empty, save data to server skipped!", "an administrator added or "
     "changed while the company has no web server token (the test machine has none): the dialog says in the log that "
     "it skips the server's copy, as it is meant to"},
    {"FormLudia", "createAttenMonthRecords - invalid DATA (uid: ", "a person added with the dialog's values has no group, "
     "so his first month has no day records yet: the month calculation skips it and logs that, as it does for any such month"},
    {"*", "sendRequestMail() - no recipients", "a request of a person whose administrators take no mails: nothing to send, "
                                               "and the log says so"},
    // A server installation on the test machine: no service manager, no service program beside the program.
    {"FormOptions", "ServerSetup - services cannot be controlled", "the test machine runs no systemd: the database "
     "service's install says that it cannot, and the page shows the service not installed"},
    {"FormOptions", "Virto'' is not valid file!", "the test's server folder holds no service program: its install "
     "says so, and the page shows the service not installed"},
    // The restore's file that is no dump (its dialog cancelled is the sweep's way to give one).
    {"FormOptions", "DBRestorer: ", "a restore from a file that is no dump: the client's refusal, logged line by line"},
    {"FormOptions", "FormOptions::restorerFinished - result: ", "as above: the failure the form shows, logged"},
};

// Findings accepted on controls, each with its reason.
const QList<ControlSweep::Accepted> kAcceptedFindings{
    // A closed day of a branch opened again shows 00:00-00:00 until its hours are typed; a day whose begin
    // and end are both 0 is a closed day, so saved like that it stays closed (hours typed are kept).
#define REOPENED_DAY(d) {"FormBranches", "dialog DialogBranch field cbWh" #d " does not keep its value: accepted \"[ ]\", " \
                         "afresh \"[x]\"", "a closed day opened again and saved without hours is stored closed"}
    REOPENED_DAY(1), REOPENED_DAY(2), REOPENED_DAY(3), REOPENED_DAY(4), REOPENED_DAY(5), REOPENED_DAY(6), REOPENED_DAY(7),
#undef REOPENED_DAY
    {"*", "dialog DialogAllDayInter field comboInterrupt does not keep its value", "the all-day interruption dialog "
     "asks anew each time and loads nothing (it starts on the first type): what it set shows in the day table, which "
     "is compared with the screen opened afresh"},
    {"FormDochMesPrehlad", "butEditGroup > dialog DialogGroup warning: Kalvet:finalizeAttenRecord(", "the group dialog "
     "saved with the work days of its days list unticked: those days have no shift, so no fund, and the calculation that "
     "follows logs each of them as it does for any day without a fund"},
    {"FormDashboard", "after the write widget/splitter_2/splitter/dayIssContainer/tableIssues",
     "an approved request recalculates the person; the home screen's day issues follow with the window's refresh tick"},
    {"FormTerms", "column 17 \"items\"", "the terminals' count of queued device changes is not shown (its label is "
                                         "hidden); every change of a terminal's people or interruptions queues more"},
    // The report dialogs keep their file name in the company's settings; after a restore it is empty until a
    // person chooses one, and a report accepted before that says so.
    {"FormDochUzavierka", "Neplatné meno súboru!", "a report accepted before its file is chosen: the name is empty"},
    {"FormDochUzavierka", "Invalid file name!", "as above, in English"},
    {"FormDochUzavierka", "Ungültiger Dateiname!", "as above, in German"},
    {"FormDochUzavierka", "Report not written to : no file name", "as above, for the reports that leave the check to the "
                                                                   "write (their dialogs say the write failed)"},
    {"FormDochUzavierka", "Zápis do súboru \"\" zlyhal", "as above"},
    {"FormDochUzavierka", "Writing the file \"\" failed", "as above, in English"},
    {"FormDochUzavierka", "Das Schreiben der Datei \"\" ist fehlgeschlagen", "as above, in German"},
    {"FormDochUzavierka", "Writing to the file \"\" failed", "as above, in English (another dialog's wording)"},
    {"FormDochUzavierka", "Das Schreiben in die Datei \"\" ist fehlgeschlagen", "as above, in German (another dialog's wording)"},
    // The holiday dialog leaves a taken day to the database (on 1 January the day it proposes is a holiday).
    {"FormHolidays", "Nieje možné vytvoriť dva sviatky s rovnakým dátumom", "a new holiday proposed on a day that has "
     "one: the write is refused and the dialog says so"},
    {"FormHolidays", "Two holidays with the same date cannot be created", "as above, in English"},
    {"FormHolidays", "Es können keine zwei Feiertage mit demselben Datum angelegt werden", "as above, in German"},
    // The day dialog's change buttons stand beside an empty list of passages or calculated interruptions (a day
    // of a person without passages: the first issue of administrator 4, on any page of the home screen).
    {"FormDashboard", "dialog DialogAtten: scrollArea/scrollContents/widget_6/butEditEnt [", "the day dialog's change "
     "of a passage does nothing without a current passage, as it is meant to"},
    {"FormDashboard", "dialog DialogAtten: scrollArea/scrollContents/widget_7/butChangeInt [", "the day dialog's change "
     "of a calculated interruption does nothing without a current one, as it is meant to"},
    // The same from the monthly overview, whose first person (uid 4) has no passages, and nobody calculated
    // interruptions.
    {"FormDochMesPrehlad", "dialog DialogAtten: scrollArea/scrollContents/widget_6/butEditEnt [", "the day dialog's "
     "change of a passage does nothing without a current passage: the overview's person has none on his days"},
    {"FormDochMesPrehlad", "dialog DialogAtten: scrollArea/scrollContents/widget_7/butChangeInt [", "the day dialog's "
     "change of a calculated interruption does nothing without a current one: nobody has one"},
    {"FormLudia", "dialog DialogImportPeople: scrollReview/widget/groupBox_7/", "the import review's set buttons write "
     "the value chosen beside them into the selected rows; their names read as openers, but they open no dialog"},
    {"FormGroups", "tab_2/butAdd [", "the people page's add button moves the selected free people into the group "
     "(the pair's check sees them move); its name reads as an opener, but it opens no dialog"},
    {"FormDochUzavierka", "writes under limited rights: vars", "the report dialogs keep their last file name and "
     "options in the company's settings, for a read-only administrator too; no attendance changes"},
};

// Findings accepted on a workstation (a program whose folder holds no "server").
const QList<ControlSweep::Accepted> kWorkstationFindings{
    {"FormOptions", "field widget/stackedWidget/pageServer/scrollServer/serverContent/widgetServer/groupBox_2/cbAutoUpdateVirto",
     "the service's automatic updates are shown off on a workstation whatever is stored; a tick there is stored for "
     "the server, whose settings show it"},
};

// Findings accepted on a screen opened on a month's first day: nobody has days in the month yet, so
// the monthly overview lists nobody and has no month record to show.
const QList<ControlSweep::Accepted> kFirstDayFindings{
    {"FormDochMesPrehlad", "widget_3/butEditPerson [", "the person's edit does nothing while no person is shown"},
    {"FormDochMesPrehlad", "widget/butDetail [as opened] meant to open a dialog, opens none", "the day's detail does "
     "nothing while no person is shown"},
    {"FormDochMesPrehlad", "widget_3/butEditGroup [as opened] meant to open a dialog, opens none", "the group's edit "
     "does nothing while no person (and so no group) is shown"},
    {"FormDochUzavierka", "butSumRepMN menu \"do XLS\" [as opened, nothing selected] the button pressed after \"do XLS\" "
     "does nothing", "a month nobody has days in lists nobody in the closure: the summary has nobody to write"},
    {"FormDochUzavierka", "butSumRepMN menu \"to XLS\" [as opened, nothing selected] the button pressed after \"to XLS\" "
     "does nothing", "as above, in English"},
    {"FormDochUzavierka", "butSumRepMN menu \"als XLS\" [as opened, nothing selected] the button pressed after \"als XLS\" "
     "does nothing", "as above, in German"},
};

// Findings accepted on a screen opened while no day of the month before it holds a working fund
// (its first day, or only days of rest so far).
const QList<ControlSweep::Accepted> kNoFundFindings{
    {"FormDochMesPrehlad", "Export dochádzky  nie je možné vytvoriť", "the month's export finds no working fund in "
     "the month (no person, or days of rest only so far) and says that it cannot be made"},
    {"FormDochMesPrehlad", "The attendance export cannot be created", "as above, in English"},
    {"FormDochMesPrehlad", "Der Anwesenheitsexport kann nicht erstellt werden", "as above, in German"},
};

// Dialogs whose accepted choice of rows the screen then lists.
const QList<ControlSweep::Assignment> kAssignments{
    {"DialogTZAssign", "tableTZA", "butDel"},
};

// Stacks a person does not choose on the screen, each with its reason.
const QList<ControlSweep::Accepted> kUnreachable{
    {"FormOptions", "pamStack", "the payroll route comes from the setting; each route has its own group (settings, settingsnew)"},
    {"DialogPamSettings", "stackSettings", "the payroll target's button chooses its page"},
};

// Dialogs whose own controls are pressed once, whichever control opens them.
const QList<ControlSweep::Accepted> kSweptOnce{
    {"DialogPamSettings", "DialogPamSettings", "every payroll target's button opens it on that target's page; its people "
                                               "pair and buttons are the same for each"},
};

// Controls not triggered, each with its reason.
const QList<ControlSweep::Accepted> kSkipped{
    {"FormInfo", "butSupport", "starts the remote support program, which the test machine does not have"},
    {"FormInfo", "butUpdateCheck", "starts the updater, which the test machine does not have"},
};

} // namespace

class TestControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The groups together hold every registered screen.
    void groupsHoldEveryScreen()
    {
        registerScreens();
        QSet<int> held;
        for (const Group &g : groups())
            for (int s : g.screens)
                held.insert(s);
        for (int state = GuiHome; state <= GuiBranches; ++state)
            if (Shell::screenFactory(state))
                QVERIFY2(held.contains(state), qPrintable(QStringLiteral("screen %1 is in no group").arg(state)));
    }

    void everyControl()
    {
        const QString name = qEnvironmentVariable("TARVO_CONTROLS_GROUP");
        if (name.isEmpty())
            QSKIP("TARVO_CONTROLS_GROUP names the group of screens");
        const Group *group = nullptr;
        for (const Group &g : groups())
            if (name == QLatin1String(g.name))
                group = &g;
        QVERIFY2(group, qPrintable(name));
        QElapsedTimer took;
        took.start();
        ControlSweep::Sweep sweep(language());
        sweep.acceptedLines = kAcceptedLines;
        sweep.acceptedFindings = kAcceptedFindings;
        // (the seed's days are the days before today; a screen opened on a month's first day,
        // also after the sweep has passed midnight, shows a month nobody has days in)
        sweep.firstDayFindings = kFirstDayFindings;
        sweep.noFundFindings = kNoFundFindings;
        sweep.skipped = kSkipped;
        sweep.unreachable = kUnreachable;
        QString error;
        sweep.assignments = kAssignments;
        sweep.sweptOnce = kSweptOnce;
        if (!sweep.setUp(group->ini, &error, group->aid)) {
            if (error.startsWith(QLatin1String("no test database")) && !TestDb::mustHaveDatabase())
                QSKIP(qPrintable(error));
            QFAIL(qPrintable(error));
        }
        QVERIFY2(sweep.serverInstallation() == group->server,
                 group->server ? "the group runs as a server installation: tests/serverinstall/tst_controls"
                               : "the group runs as a workstation: tests/tst_controls");
        if (!sweep.serverInstallation())
            sweep.acceptedFindings += kWorkstationFindings;
        int expected = 0;
        for (int state : group->screens) {
            // (the screens his rights keep him from show that they do)
            if (!adminHasAccess(uint(state))) {
                sweep.checkRefused(state);
                continue;
            }
            ++expected;
            sweep.sweepScreen(state);
        }
        if (group->window) {
            sweep.sweepWindowActions();
            sweep.sweepPluginPages();
            expected += sweep.pluginPages();
            QVERIFY2(group->aid > 1 || sweep.pluginPages() > 0, "no pages of the menu plug-ins");
        }
        const ControlSweep::Counts &c = sweep.counts();
        qInfo().noquote() << QStringLiteral("CONTROLS %1 %2: %3 screens, %4 pages, %5 controls, %6 triggers, %7 dialogs, "
                                            "%8 questions, %9 restores, %10 s")
                                 .arg(language(), name).arg(c.screens).arg(c.pages).arg(c.controls).arg(c.triggers)
                                 .arg(c.dialogs).arg(c.questions).arg(c.restores).arg(took.elapsed() / 1000);
        qInfo().noquote() << QStringLiteral("CONTROLS %1 %2 inside dialogs: %3 dialogs, %4 controls, %5 presses; window "
                                            "entries %6")
                                 .arg(language(), name).arg(c.dialogsSwept).arg(c.dialogControls).arg(c.dialogTriggers)
                                 .arg(c.windowActions);
        qInfo().noquote() << QStringLiteral("CONTROLS %1 %2 fields: %3 fields, %4 changes, %5 compared afresh, %6 new items "
                                            "compared")
                                 .arg(language(), name).arg(c.fields).arg(c.fieldSteps).arg(c.fieldChecks).arg(c.newChecks);
        qInfo().noquote() << QStringLiteral("CONTROLS %1 %2 chosen on a menu: %3 buttons pressed after the entry, %4 files "
                                            "written, %5 print previews printed with their pages")
                                 .arg(language(), name).arg(c.entryPresses).arg(c.filesWritten).arg(c.previews);
        QStringList seen = sweep.dialogsSeen;
        seen.removeDuplicates();
        qInfo().noquote() << "dialogs:" << seen.join(QLatin1String(", "));
        qInfo().noquote() << "dialogs whose controls were pressed:" << sweep.sweptDialogs.join(QLatin1String(", "));
        for (const QString &f : qAsConst(sweep.findings))
            qInfo().noquote() << "FINDING" << f;
        QCOMPARE(c.screens, expected);
        QVERIFY(c.triggers > 0);
        QVERIFY2(sweep.findings.isEmpty(),
                 qPrintable(QStringLiteral("%1 findings (the lines FINDING above)").arg(sweep.findings.size())));
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
