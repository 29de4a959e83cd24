#include "guicheckexceptions.h"

#include <QHash>
#include <QScrollArea>
#include <QWidget>

#include <iterator>
#include <tuple>

namespace GuiCheck {

QString language()
{
    const QString lang = qEnvironmentVariable("TARVO_GUICHECK_LANGUAGE").toLower();
    return lang.isEmpty() ? QStringLiteral("en") : lang;
}

namespace {

const Exception kExceptions[] = {
    // Qt's own parts of composite widgets.
    {"*", "qt_scrollarea_*", "*", "the scroll bars' containers belong to Qt"},
    // Texts that stay Slovak under English.
    {"FormLudia", "label_meno", "language", "the person's name is data"},
    {"DialogAtten", "DialogAtten", "language", "the title names the person (data)"},
    {"DialogAtten", "DailyChartMain", "language", "the chart's legend lists the interruption types (data, the seeded Slovak types)"},
    {"DialogPrerus", "DialogPrerus", "language", "the title names the edited interruption type (data)"},
    {"FormHolidays", "label_nazov", "language", "the holiday's name is data (the seeded Slovak holidays)"},
    {"DialogHoliday", "DialogHoliday", "language", "the title names the edited holiday (data)"},
    {"DialogSumRepMN", "label_5", "language", "DPČ and DBPš are Slovak labour-law agreement types without English names"},
    {"DialogSumRepMN", "label_6", "language", "DPČ and DBPš are Slovak labour-law agreement types without English names"},
    {"DialogSumRepMN", "label_7", "language", "DPČ and DBPš are Slovak labour-law agreement types without English names"},
    {"FormDochMesPrehlad", "label_meno", "language", "the person's name is data"},
    {"DialogPamSettings", "QLabel", "language", "the payroll targets' own names (KETLO Trenčín, txt sumár) name other systems"},
    {"FormOptions", "butPamTxt", "language", "the payroll target's own name (txt sumár), as on the other target buttons"},
    {"FormDashboard", "label_name_5", "language", "the home panels' titles are set untranslated"},
    {"FormDashboard", "label_name_6", "language", "the home panels' titles are set untranslated"},
    // Buttons that show only "..." as their form has them.
    {"DialogPlanExpSetting", "butSelDir", "button", "the file choice beside the export path: \"...\" without a picture, like the dialog's other buttons"},
    // Lists that keep their chosen item in sight instead of showing a scroll bar.
    {"Smallest-DialogAtten", "listCalendar", "clipped", "the month strip (one row, no scroll bars) scrolls to the chosen day; the day arrows reach the others"},
    // Lists that scroll sideways for their own columns at the smallest width.
    {"FormLudia", "tableLudia", "sideways", "the employees' columns"},
    {"FormAdmini", "tableAdmins", "sideways", "the administrators' columns"},
    {"FormGroups", "ShiftsGroupsWidget", "sideways", "the shifts' columns"},
    {"FormGroups", "tableFree", "sideways", "the employees' columns"},
    {"FormGroups", "tableUsed", "sideways", "the employees' columns"},
    {"FormTerms", "tableFreePeople", "sideways", "the employees' columns"},
    {"FormTerms", "tableUsedPeople", "sideways", "the employees' columns"},
    {"FormHolidays", "tableHolidays", "sideways", "the holidays' columns"},
    {"FormFunds", "tableFunds", "sideways", "the funds' columns"},
    {"FormDochMesPrehlad", "tableDoch", "sideways", "the month's columns"},
    {"Smallest-FormDochMesPrehlad", "scrollArea", "sideways", "with every panel of the summary on (account, readiness, overtime, reference values) the summary and the day table do not both fit 960 px: the balance tables scroll their columns within the summary, the figures beside their captions stay in view"},
    {"FormDochPristupy", "tablePristupy", "sideways", "the passages' columns"},
    {"FormDochUzavierka", "table", "sideways", "the closure's columns"},
    {"FormDochPlan", "tablePlan", "sideways", "the plan's day columns"},
    {"FormOverview", "tableMoves", "sideways", "the fund moves' columns"},
    {"FormOverview", "tableRequests", "sideways", "the requests' columns"},
    {"FormOverview", "tableEmails", "sideways", "the e-mails' columns"},
    {"FormDashboard", "table*", "sideways", "the lists' columns (requests, day issues, passages, presence)"},
};

bool wildMatch(const char *pattern, const QString &text)
{
    const QString p = QString::fromLatin1(pattern);
    if (p == QLatin1String("*"))
        return true;
    if (p.endsWith(QLatin1Char('*')))
        return text.startsWith(p.chopped(1));
    return text == p;
}

// Accepted under German only.
const QVector<Exception> kExceptionsGerman = {
};

// Accepted in the source language (Slovak) only.
const QVector<Exception> kExceptionsSlovak = {
    {"FormDochUzavierka", "comboDepart", "clipped", "open: the department filter is 12 px short of \"- akékoľvek -\" (at most 120 px wide would do)"},
};

} // namespace

QString &shownLanguage()
{
    static QString shown = language();
    return shown;
}

const QVector<Exception> &exceptions()
{
    static QHash<QString, QVector<Exception>> lists;
    const QString shown = shownLanguage();
    auto it = lists.find(shown);
    if (it == lists.end()) {
        QVector<Exception> list(std::begin(kExceptions), std::end(kExceptions));
        if (shown == QLatin1String("de"))
            list += kExceptionsGerman;
        if (shown == QLatin1String("sk"))
            list += kExceptionsSlovak;
        it = lists.insert(shown, list);
    }
    return it.value();
}

QString exceptionKey(const Exception &e)
{
    return QStringLiteral("%1|%2|%3").arg(QLatin1String(e.window), QLatin1String(e.widget), QLatin1String(e.check));
}

QSet<QString> &exceptionsUsed()
{
    static QSet<QString> used;
    return used;
}

namespace {

// Scroll areas whose content is checked like the rest of the window (by window class, scroll
// area name and check, "*" for every check); the content of the others counts as Qt's.
const std::tuple<const char *, const char *, const char *> kCoveredScrollAreas[] = {
    {"FormDochMesPrehlad", "scrollArea", "*"}, // the monthly overview's summary
    {"DialogAtten", "scrollArea", "*"},        // the day dialog's whole content
    {"FormOptions", "*", "clipped"},           // every settings page: its texts whole
};

bool coveredContent(const QString &form, const QWidget *w, const QString &check)
{
    for (const QWidget *p = w; p && !p->isWindow(); p = p->parentWidget()) {
        if (!qobject_cast<const QScrollArea *>(p))
            continue;
        for (const auto &[window, area, checks] : kCoveredScrollAreas)
            if (form == QLatin1String(window) && wildMatch(area, p->objectName()) && wildMatch(checks, check))
                return true;
    }
    return false;
}

} // namespace

bool excepted(const QString &windowName, const QWidget *w, const QString &check)
{
    // The smallest-size pass names its screens "Smallest-<form>" (the default window size's
    // "Default-<form>"), the pass after a change of language "<form>-relanguaged"; the form's
    // exceptions hold too.
    const QString window = windowName.endsWith(QLatin1String("-relanguaged")) ? windowName.chopped(12) : windowName;
    const QString form = window.startsWith(QLatin1String("Smallest-")) ? window.mid(9)
                         : window.startsWith(QLatin1String("Default-")) ? window.mid(8)
                                                                        : window;
    for (int i = 0; i < exceptions().size(); ++i) {
        const Exception &e = exceptions().at(i);
        if ((!wildMatch(e.window, window) && !wildMatch(e.window, form)) || !wildMatch(e.check, check))
            continue;
        // The widget or one of its parents inside the window; in a covered scroll area Qt's own
        // parts only themselves, not the content their viewport holds.
        const bool itself = QLatin1String(e.widget).startsWith(QLatin1String("qt_")) && coveredContent(form, w, check);
        for (const QWidget *p = w; p; p = p->isWindow() || itself ? nullptr : p->parentWidget()) {
            if (wildMatch(e.widget, p->objectName()) || wildMatch(e.widget, QString::fromLatin1(p->metaObject()->className()))) {
                exceptionsUsed().insert(exceptionKey(e));
                return true;
            }
        }
    }
    return false;
}

} // namespace GuiCheck
