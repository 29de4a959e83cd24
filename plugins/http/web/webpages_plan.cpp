// The plan page: the month grid of the administrator's people, planning shifts, free days,
// deletions and all-day interruptions of the selected cells.
#include "webworker.h"

#include "combomodelgroups.h"
#include "dbhelper.h"
#include "dbloaders.h"
#include "funds/fundsrepository.h"
#include "ikalvetplugin.h"
#include "planmodel.h"
#include "planwriter.h"
#include "sqlretry.h"
#include "timehelpers.h"
#include "webcommon.h"

#include <QBrush>
#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QLocale>
#include <QDebug>
#include <QIcon>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonArray>
#include <QPixmap>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <memory>

IKalvetPlugin *webKalvetPlugin();
void webLockDbHelper(const QSqlDatabase &db);
void webUnlockDbHelper();

namespace {

struct DbHelperHold
{
    explicit DbHelperHold(const QSqlDatabase &db) { webLockDbHelper(db); }
    ~DbHelperHold() { webUnlockDbHelper(); }
};

QString cssColour(const QVariant &v)
{
    if (!v.isValid())
        return QString();
    if (v.canConvert<QBrush>()) {
        const QBrush b = v.value<QBrush>();
        return b.style() == Qt::NoBrush ? QString() : b.color().name();
    }
    const QColor c = v.value<QColor>();
    return c.isValid() ? c.name() : QString();
}

QImage pictureOf(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::QImage:
        return v.value<QImage>();
    case QMetaType::QPixmap:
        return v.value<QPixmap>().toImage();
    case QMetaType::QIcon: {
        const QIcon icon = v.value<QIcon>();
        return icon.isNull() ? QImage() : icon.pixmap(18, 18).toImage();
    }
    default:
        return QImage();
    }
}

} // namespace

QString WebWorker::modelTip(const QString &html) const
{
    // "Label: <b>value</b><br />..." of the model as plain lines with the labels translated; a line
    // without a label is translated whole.
    static const QRegularExpression lineBreak(QStringLiteral("<br\\s*/?>|\\n"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QStringList lines = html.split(lineBreak);
    for (QString &line : lines) {
        line.remove(tag);
        line = line.trimmed();
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            line = modelText(line.left(colon)) + line.mid(colon);
        else if (!line.isEmpty())
            line = modelText(line);
    }
    return lines.join(QLatin1Char('\n'));
}

bool WebWorker::mayViewPlan() const
{
    return session.isAdmin && (admin.isSystemAdmin() || ((admin.perms & 2) && admin.status != 0));
}

bool WebWorker::mayEditPlan() const
{
    return session.isAdmin && (admin.isSystemAdmin() || ((admin.perms & 2) && admin.status >= 2));
}

void WebWorker::routePlan()
{
    tplValues.insert(QStringLiteral("title"), t("Plán dochádzky"));
    generateMonths();
    tplValues.insert(QStringLiteral("page-description"), months.value(monthIdx));
    tplValues.insert(QStringLiteral("body"), htmlPlanPage());
    appendTplValue(QStringLiteral("scripts"), QStringLiteral("<script src=\"/tarvo/files/plan.js\"></script>\n"));
}

QString WebWorker::htmlPlanFilterForm()
{
    QString out = QStringLiteral("<form id=\"planfilterform\" name=\"planfilter\" action=\"%1/tarvo/plan\" method=\"post\">\n"
                                 "    <div class=\"row\">\n<div class=\"col-md-12\">\n")
                      .arg(pathPrefix);
    out += QStringLiteral("<select title=\"%1\" name=\"monthIdx\" id=\"monthSel\" class=\"form-control input-sm\">\n").arg(t("Mesiac"));
    for (int i = 0; i < months.size(); ++i)
        out += QStringLiteral("      <option value=\"%1\" %2>%3</option>\n")
                   .arg(i).arg(i == monthIdx ? QStringLiteral("selected") : QString(), Web::esc(months.at(i)));
    out += QStringLiteral("    </select>&nbsp;&nbsp;&nbsp;\n");
    ComboModelGroups groups;
    groups.setShowAll(true);
    groups.setAllText(t("- všetky -"));
    groups.setDB(db);
    groups.refresh();
    out += QStringLiteral("<select title=\"%1\" name=\"groupId\" id=\"groupSel\" class=\"form-control input-sm\">\n").arg(t("Skupina"));
    for (int row = 0; row < groups.rowCount(); ++row) {
        const QSqlRecord r = groups.record(row);
        const uint gid = r.value(QStringLiteral("gid")).toUInt();
        out += QStringLiteral("      <option value=\"%1\" %2>%3</option>\n")
                   .arg(gid).arg(gid == groupId ? QStringLiteral("selected") : QString(),
                                 Web::esc(r.value(QStringLiteral("name")).toString()));
    }
    out += QStringLiteral("    </select>&nbsp;&nbsp;&nbsp;\n"
                          "      <button class=\"btn btn-sm btn-info\"  id=\"planFilterBut\" type=\"submit\" name=\"apply\">%1</button>\n"
                          "    </div></div>\n</form>\n")
               .arg(t("Potvrdiť"));
    appendTplValue(QStringLiteral("scripts"),
              QStringLiteral("<script type=\"text/javascript\">\njQuery( document ).ready(function( $ ) {\n"
                             "  $(\"#groupSel\").bind( 'change', function(){ \n      $(\"#planfilterform\").trigger(\"submit\");\n  });\n"
                             "  $(\"#monthSel\").bind( 'change', function(){ \n      $(\"#planfilterform\").trigger(\"submit\");\n   });\n"
                             "  $(\"#planFilterBut\").hide();\n});\n</script>\n"));
    return out;
}

QString WebWorker::htmlPlanEditForm() const
{
    return QStringLiteral("<form id=\"planEditForm\" name=\"planEdit\" action=\"%1/%2\" method=\"post\">\n"
                          "    <input type=\"hidden\" name=\"formName\" value=\"planEditForm\">"
                          "    <input type=\"hidden\" name=\"days\" value=\"\">\n"
                          "    <input type=\"hidden\" name=\"mode\" value=\"\">\n"
                          "    <input type=\"hidden\" name=\"shift\" value=\"\">\n"
                          "    <input type=\"hidden\" name=\"gid\" value=\"%8\">\n"
                          "</form>\n")
        .arg(pathPrefix, Web::esc(currentPath))
        .arg(groupId);
}

QString WebWorker::htmlPlanConfirmModal(const QString &suffix, const QString &title, const QString &question) const
{
    const QString body = QStringLiteral("<h3 class=\"title-style-1 text-center\">%1<span class=\"title-under\"></span>  </h3>\n"
                                        "<h4 class=\"question\"><strong>%2 ?</strong></h4>\n")
                             .arg(title, question);
    const QString footer = QStringLiteral("<button type=\"button\" class=\"btn btn-default\" data-dismiss=\"modal\">%1</button>"
                                          "<button type=\"button\" id=\"submit\" class=\"btn btn-primary\" data-dismiss=\"modal\">%2</button>")
                               .arg(t("Zrušiť"), t("Potvrdiť"));
    return htmlModal(QStringLiteral("planEditModal") + suffix, title, body, footer);
}

QString WebWorker::htmlPlanEntranceModal(const QString &shiftOptions)
{
    const QString title = t("Naplánovať prerušenie");
    QString body = QStringLiteral("<h3 class=\"title-style-1 text-center\">%1<span class=\"title-under\"></span>  </h3>\n").arg(title);
    body += QStringLiteral("<form id=\"planEntranceForm\" name=\"planEntrance\" method=\"post\" action=\"%1/%2\">\n")
                .arg(pathPrefix, Web::esc(currentPath));
    body += QStringLiteral("<div class=\"row\"><div class=\"col-sm-4 form-group\"><label>%1:</label></div><div class=\"col-sm-8 form-group\">%2</div></div>\n")
                .arg(t("Prerušenie"), htmlInterSelect(0, false, false, nullptr, QString(), 0)
                                          .replace(QLatin1String("<select "),
                                                   QStringLiteral("<select data-request-note=\"%1\" ")
                                                       .arg(Web::esc(t("Prerušenie nebolo vytvorené - je potrebné oň požiadať cez žiadankový systém!")))));
    body += QStringLiteral("<div class=\"row\"><div class=\"col-sm-4 form-group\"><label>%1:</label></div><div class=\"col-sm-8 form-group\">"
                           "<select class=\"form-control\" name=\"shift\" required %2>\n%3</select></div></div>\n")
                .arg(t("Zmena"), shiftOptions.isEmpty() ? QStringLiteral("disabled") : QString(), shiftOptions);
    body += QStringLiteral("<input type=\"hidden\" name=\"formName\" value=\"planEntranceForm\">\n"
                           "<input type=\"hidden\" name=\"days\" value=\"\">\n<input type=\"hidden\" name=\"gid\" value=\"%1\">\n</form>\n")
                .arg(groupId);
    const QString footer = QStringLiteral("<button type=\"button\" class=\"btn btn-default\" data-dismiss=\"modal\">%1</button>"
                                          "<button type=\"button\" id=\"submit\" class=\"btn btn-primary\">%2</button>")
                               .arg(t("Zrušiť"), t("Zapísať"));
    return htmlModal(QStringLiteral("planEntranceModal"), title, body, footer);
}

QString WebWorker::htmlPlanToolbar()
{
    if (!mayEditPlan())
        return QString();
    QString out = QStringLiteral("<div class=\"row\"><div class=\"col-sm-2 col-xs-12 plan-toolbar-label\">%1:</div>\n"
                                 "<div class=\"col-sm-9 col-xs-10\"><div id=\"planToolbar\" class=\"btn-toolbar\" role=\"toolbar\" aria-label=\"Toolbar with button groups\">\n"
                                 "<div class=\"btn-group btn-group-xs\" role=\"group\" aria-label=\"First group\">\n")
                      .arg(t("Plánovať"));
    if (groupId) {
        const GroupRecord group = loadGroupById(groupId);
        const int dow = QDate::currentDate().dayOfWeek();
        QString items;
        QString options;
        for (auto it = group.shiftRecords.constBegin(); it != group.shiftRecords.constEnd(); ++it) {
            const ShiftRecord &s = it.value();
            if ((group.type != 0 && s.dow != dow) || s.shift > group.shifts || s.shift == 0)
                continue;
            quint32 begin = s.fixed_entry;
            quint32 end = s.fixed_leave;
            if (s.flexi_entry != s.flexi_leave) {
                end = qMax(s.flexi_leave, s.fixed_leave);
                if (s.flexi_entry < s.fixed_entry)
                    begin = s.flexi_entry;
            }
            const QString label = t("Zmena %1 (%2 - %3)").arg(s.shift).arg(secsToTimeString(begin, 2, true), secsToTimeString(end, 2, true));
            items += QStringLiteral("    <li><a id=\"%1\" class=\"dropdown-item\" data-toggle=\"modal\" href=\"#planEditModalShift\">%2</a></li>\n")
                         .arg(s.shift).arg(Web::esc(label));
            options += QStringLiteral("          <option value=\"%1\" %2>%3</option>\n")
                           .arg(s.shift).arg(group.shifts < 2 && s.shift == 1 ? QStringLiteral("selected") : QString(), Web::esc(label));
        }
        out += QStringLiteral("<div class=\"btn-group btn-group-xs\" role=\"group\"><button id=\"dropdownShiftsBtn\" type=\"button\" "
                              "class=\"btn dropdown-toggle btn-default\" data-toggle=\"dropdown\" aria-haspopup=\"true\" aria-expanded=\"false\" disabled>"
                              "%1 <span class=\"caret\"></span></button>\n"
                              "<ul id=\"dropdownShiftsMenu\" class=\"dropdown-menu\" aria-labelledby=\"dropdownShiftsBtn\">\n%2  </ul></div>\n")
                   .arg(t("zmenu"), items);
        appendTplValue(QStringLiteral("closure"), htmlPlanEntranceModal(options));
        out += QStringLiteral("<button type=\"button\" id=\"planEntranceBtn\" class=\"btn btn-default \" data-toggle=\"modal\" data-target=\"#planEntranceModal\" disabled>%1</button>\n")
                   .arg(t("prerušenie"));
    }
    out += QStringLiteral("<button type=\"button\" id=\"planFreeDayBtn\" class=\"btn btn-default \" data-toggle=\"modal\" data-target=\"#planEditModalFreeDay\" disabled>%1</button>\n"
                          "</div><div class=\"btn-group btn-group-xs\" role=\"group\" aria-label=\"Second group\">"
                          "<button type=\"button\" id=\"planDeleteBtn\" class=\"btn btn-default \" data-toggle=\"modal\" data-target=\"#planEditModalDelete\" disabled>"
                          "<i class=\"fa fa-trash\"></i>&nbsp;%2</button></div></div></div>\n")
               .arg(t("voľný deň"), t("zmazať plán"));
    out += QStringLiteral("<div class=\"col-sm-1 col-xs-2 text-right\"><a href=\"%1/tarvo/plan\" class=\"btn btn-default btn-xs\" title=\"%2\">\n"
                          "<i class=\"fa fa-refresh \"></i></a></div></div>")
               .arg(pathPrefix, t("Obnoviť"));
    return out;
}

QString WebWorker::htmlPlanPage()
{
    if (debugLevel)
        qDebug("WebWorker::htmlPlanPage()");
    if (!mayViewPlan()) {
        addAlert(t("Na zobrazenie stránky nemáte dostatočné oprávnenia"), QStringLiteral("error"));
        return htmlErrorBox(403);
    }
    QDate first = QDate::fromString(QStringLiteral("01 / ") + months.value(monthIdx), QStringLiteral("dd / MM / yyyy"));
    if (months.isEmpty() || monthIdx < 0 || monthIdx >= months.size() || !first.isValid())
        first = QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    if (debugLevel > 1)
        qDebug().noquote() << "WebWorker::htmlPlanPage() Date:" << first.toString(Qt::TextDate);
    PlanModel model(this);
    // The request's mark and the free day's code in the page's language (they stayed Slovak).
    model.requestMark = t("Ž");
    model.setAdminId(admin.isSystemAdmin() ? 0 : admin.aid);
    model.setPeriod(uint(first.startOfDay().toSecsSinceEpoch()), uint(first.addMonths(1).startOfDay().toSecsSinceEpoch()));
    model.setGroupId(groupId);
    model.setDatabase(db);
    model.setGroupsPlanEnabled(groupsPlanEnabled);
    model.setShowRequests(true);
    model.refresh();
    const int firstDay = model.firstDayColumn();

    auto shown = [&](int c) {
        if (c >= firstDay)
            return true;
        if (c > PlanModel::PM_COL_ONLY_REQUEST)
            return true; // fund balances
        switch (c) {
        case PlanModel::PM_COL_PERSON:
        case PlanModel::PM_COL_BRANCH:
        case PlanModel::PM_COL_SECTIONS:
        case PlanModel::PM_COL_TYPE:
        case PlanModel::PM_COL_FOND:
        case PlanModel::PM_COL_PLAN:
        case PlanModel::PM_COL_DIFF:
            return true;
        case PlanModel::PM_COL_GRP:
            return groupId == 0;
        default:
            return false;
        }
    };
    QString grid = QStringLiteral("\n<table id=\"plan\" class=\"grid clickable-cols\"><thead><tr>\n");
    for (int c = 0; c < model.columnCount(); ++c) {
        if (!shown(c))
            continue;
        QString cls = c < 2 ? QString() : QStringLiteral("alCenter");
        if (c >= firstDay)
            cls += QStringLiteral(" small-text dayCol");
        QString head;
        QString tip;
        if (c < firstDay) {
            head = Web::esc(modelText(model.headerData(c, Qt::Horizontal).toString()));
            tip = modelTip(model.headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString());
        } else {
            // Day and weekday in the page's language.
            const QDate d = QDateTime::fromSecsSinceEpoch(model.dayTimestamps().value(c - firstDay)).date();
            head = Web::esc(pageLocale().toString(d, QStringLiteral("d.\nddd")));
            tip = pageLocale().toString(d, QLocale::LongFormat);
            // The model's tip names a holiday after its date: kept.
            const QString modelDayTip = modelTip(model.headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString());
            const int named = modelDayTip.indexOf(QLatin1String(" - "));
            if (named >= 0)
                tip += modelDayTip.mid(named);
        }
        head.replace(QLatin1String("\n"), QLatin1String("</br>"));
        grid += QStringLiteral("<td title=\"%1\" class=\"%3\">%2</td>\n").arg(Web::esc(tip), head, cls);
    }
    grid += QStringLiteral("</tr></thead><tbody class=\"small-text\">\n");
    const int uidColumn = model.record().indexOf(QStringLiteral("uid"));
    for (int r = 0; r < model.rowCount(); ++r) {
        const uint uid = uidColumn >= 0 ? model.record(r).value(uidColumn).toUInt()
                                        : model.data(model.index(r, PlanModel::PM_COL_UID)).toUInt();
        const QModelIndex person = model.index(r, PlanModel::PM_COL_PERSON);
        // A person whose branch takes the requestable types only through requests: the dialog of
        // all-day records offers those types no longer once he is selected (the server refuses
        // them; a system administrator is never refused).
        const bool onlyRequest = !admin.isSystemAdmin() && model.record(r).value(QStringLiteral("onlyRequest")).toBool();
        grid += QStringLiteral("<tr id=\"%1\" style=\"\" title=\"%2 (%4)\" class=\"%3\" data-only-request=\"%5\">\n")
                    .arg(uid)
                    .arg(Web::esc(model.data(person).toString()), r % 2 == 0 ? QStringLiteral("even") : QStringLiteral("odd"),
                         Web::esc(modelTip(model.data(person, Qt::ToolTipRole).toString())), onlyRequest ? QStringLiteral("1") : QStringLiteral("0"));
        for (int c = 0; c < model.columnCount(); ++c) {
            if (!shown(c))
                continue;
            const QModelIndex idx = model.index(r, c);
            QString style;
            const QString fg = cssColour(model.data(idx, Qt::ForegroundRole));
            const QString bg = cssColour(model.data(idx, Qt::BackgroundRole));
            if (!fg.isEmpty())
                style += QStringLiteral("color: %1;").arg(fg);
            if (!bg.isEmpty())
                style += QStringLiteral("background-color: %1;").arg(bg);
            QString cls;
            const int align = model.data(idx, Qt::TextAlignmentRole).toInt();
            if (align & Qt::AlignRight)
                cls += QStringLiteral(" alRight");
            if (align & Qt::AlignHCenter)
                cls += QStringLiteral(" alCenter");
            QString cellText = model.data(idx).toString();
            if (c >= firstDay && cellText == QLatin1String("PV"))
                cellText = t("PV");
            const QString text = Web::esc(cellText);
            const QString tip = modelTip(model.data(idx, Qt::ToolTipRole).toString());
            // The cell's picture (the sections, the person's lock) before its text.
            const QImage picture = pictureOf(model.data(idx, Qt::DecorationRole));
            const QString shownText = (picture.isNull() ? QString() : Web::pngTag(picture)) + text;
            if (c < firstDay) {
                if (!tip.isEmpty())
                    grid += QStringLiteral("  <td style=\"%1\" class=\"%3\" title=\"%4\">%2</td>\n").arg(style, shownText, cls, Web::esc(tip));
                else
                    grid += QStringLiteral("  <td style=\"%1\" class=\"%3\">%2</td>\n").arg(style, text, cls);
            } else {
                grid += QStringLiteral("  <td id=\"%1\" style=\"%2\" class=\"%3 selectable\">%4</td>\n")
                            .arg(model.data(idx, Qt::UserRole + 1).toUInt())
                            .arg(style, cls, shownText);
            }
        }
        grid += QStringLiteral("</tr>\n");
    }
    grid += QStringLiteral("</tbody></table>\n");

    // Legend in the order the desktop shows it.
    const auto legend = model.legend();
    QList<QPair<QString, QColor>> items;
    for (const QString &k : PlanModel::legendOrder())
        if (legend.contains(k))
            items.append({Web::esc(modelText(legend.value(k).first)), legend.value(k).second});
    const QString legendHtml = QStringLiteral("<div>&nbsp;</div>") + htmlColorLegend(items);

    // The edit form and its dialogs only for administrators who may write (status 2 and above).
    if (session.isAdmin && admin.status >= 2) {
        QString closure = htmlPlanEditForm();
        closure += htmlPlanConfirmModal(QStringLiteral("Shift"), t("Naplánovať zmenu"),
                                        t("Naozaj si prejete v označených dňoch naplánovať zmenu </br>%1")
                                            .arg(QStringLiteral("<em><span id=\"planShiftTextContainer\"></span></em>")));
        closure += htmlPlanConfirmModal(QStringLiteral("FreeDay"), t("Naplánovať voľný deň"),
                                        t("Naozaj si prejete označené dni naplánovať ako voľné"));
        closure += htmlPlanConfirmModal(QStringLiteral("Delete"), t("Zmazať plán"), t("Naozaj si prejete zmazať plán v označených dňoch"));
        appendTplValue(QStringLiteral("closure"), closure);
    }
    return QStringLiteral("<div class=\"row filter\"><div class=\"col-md-6 col-sm12\">%1</div><div class=\"col-md-6 col-sm-12\">%2</div></div>\n"
                          "<div class=\"row fadeIn animated\">\n<div class=\"col-md-12\"><div class=\"table-container\">%3</div></div></div>\n"
                          "<div class=\"row\"><div class=\"col-md-12\">%4</div></div>\n"
                          "<div class=\"col-xs-12 text-right\"><a href=\"%5/tarvo/plan\" class=\"btn btn-default btn-sm\" title=\"%6\">\n"
                          "<i class=\"fa fa-refresh \"></i></a></div>\n\n")
        .arg(htmlPlanFilterForm(), htmlPlanToolbar(), grid, legendHtml, pathPrefix, t("Obnoviť"));
}

// ---------------------------------------------------------------------------------------------
// Edits

GroupRecord WebWorker::loadGroupById(uint gid)
{
    DbHelperHold hold(db);
    return DBHelper::loadGroup(gid, false, 0);
}

QList<PlanDayCell> WebWorker::planCells(const QString &days, const char *caller, bool *foreign)
{
    QList<PlanDayCell> cells;
    if (foreign)
        *foreign = false;
    if (days.isEmpty()) {
        qCritical("WebWorker::%s() - NO days!", caller);
        return cells;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(days.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qCritical("WebWorker::%s() - JSON parse ERROR (at: %u): %s", caller, uint(error.offset), qPrintable(error.errorString()));
        return cells;
    }
    const QJsonObject selection = doc.object();
    for (auto it = selection.constBegin(); it != selection.constEnd(); ++it) {
        const QString name = it.key();
        if (name.size() < 2 || !name.startsWith(QLatin1Char('u')))
            continue;
        bool ok = false;
        const uint uid = name.mid(1).toUInt(&ok);
        // Only the administrator's own people.
        if (!ok || uid == 0)
            continue;
        if (!checkCurAdminUid(uid, false)) {
            if (foreign)
                *foreign = true;
            continue;
        }
        const QJsonArray list = it.value().toArray();
        for (const QJsonValue &v : list) {
            const uint day = v.isString() ? v.toString().toUInt() : uint(qMax(0.0, v.toDouble()));
            // A day is the local midnight that begins it: another second of the day would write a
            // second plan record for the same day, and the day would be counted twice.
            if (day == 0 || qint64(day) != tsDayStart(day))
                continue;
            PlanDayCell cell;
            cell.uid = uid;
            cell.date = day;
            cells << cell;
        }
    }
    return cells;
}

bool WebWorker::guardPlanWrite(const QList<PlanDayCell> &cells, bool foreign, uint gid, uint shift, bool anyShift)
{
    if (!session.isValid() || !mayEditPlan()) {
        addAlert(t("Na zobrazenie stránky nemáte dostatočné oprávnenia"), QStringLiteral("error"));
        return false;
    }
    // A selection with a person who is not the administrator's is refused whole, never trimmed:
    // a posted form can name anybody, and a trimmed write would report a plan only half written.
    if (foreign) {
        addAlert(t("Označené dni patria zamestnancovi, ktorého nespravujete!"), QStringLiteral("error"));
        return false;
    }
    // A locked day lies in a closed month: a plan written there would change figures already
    // handed over.
    for (const PlanDayCell &c : cells) {
        uint locked = 0;
        if (!findLockedDay(c.uid, {c.date}, &locked)) {
            addAlert(t("Zápis zlyhal!"), QStringLiteral("error"));
            return false;
        }
        if (locked) {
            addAlert(lockedDayText(locked, DayWrite::Plan), QStringLiteral("error"));
            return false;
        }
    }
    if (!gid)
        return true;
    // A posted group that does not exist would give the records no group's rules: the days
    // would be calculated with the default group's fund.
    const GroupRecord group = loadGroupById(gid);
    if (group.gid != gid) {
        addAlert(t("Skupina neexistuje!"), QStringLiteral("error"));
        return false;
    }
    // A shift the group does not have would plan the days free without a word.
    // Without a shift named the records take the days' own plan or the group's reference fund.
    bool hasShift = anyShift;
    for (const ShiftRecord &s : group.shiftRecords)
        hasShift = hasShift || (s.shift != 0 && s.shift == shift && s.shift <= group.shifts);
    if (!hasShift) {
        addAlert(t("Zmena %1 nepatrí do skupiny %2!").arg(shift).arg(Web::esc(group.name)), QStringLiteral("error"));
        return false;
    }
    // Each person of the group in the month of the day planned: a person planned with another
    // group's shift would be calculated with a fund and breaks that are not his.
    for (const PlanDayCell &c : cells) {
        const QDate d = QDateTime::fromSecsSinceEpoch(c.date).date();
        const GroupRecord own = loadPersonGroup(c.uid, groupsPlanEnabled ? uint(d.year() * 100 + d.month()) : 0);
        if (own.gid != gid) {
            const QVariantMap p = dbGetPerson(c.uid);
            addAlert(t("Zamestnanec %1 nepatrí do skupiny %2!").arg(Web::esc(personFullName(p)), Web::esc(group.name)),
                     QStringLiteral("error"));
            return false;
        }
    }
    return true;
}

PlanWriterLog WebWorker::planLog(const char *function) const
{
    PlanWriterLog log;
    log.caller = QStringLiteral("WebWorker::") + QLatin1String(function);
    // The marks are written by the shared PlanWriter: one writer of the recalculation marks for
    // the web and the desktop, which had drifted apart.
    log.marks = QStringLiteral("WebWorker::setLastCalcMulti");
    log.debugLevel = debugLevel;
    return log;
}

bool WebWorker::processPlanEditForm()
{
    if (debugLevel)
        qDebug("processPlanEditForm()");
    if (!mayEditPlan()) {
        addAlert(t("Na zobrazenie stránky nemáte dostatočné oprávnenia"), QStringLiteral("error"));
        return false;
    }
    const QString mode = postData.value(QStringLiteral("mode"));
    const QString days = postData.value(QStringLiteral("days"));
    // A post that named no action, or one the page does not offer, planned free days and said
    // so: it plans nothing.
    if (mode != QLatin1String("shift") && mode != QLatin1String("free") && mode != QLatin1String("delete")) {
        addAlert(t("Neznáma akcia plánu - nič nebolo zapísané!"), QStringLiteral("error"));
        return false;
    }
    bool foreign = false;
    const QList<PlanDayCell> cells = planCells(days, "processPlanEditForm", &foreign);
    if (mode == QLatin1String("shift")) {
        const uint gid = postData.value(QStringLiteral("gid")).toUInt();
        // The shift the menu named: without one the days would be planned free.
        bool shiftOk = false;
        const uint shiftNumber = postData.value(QStringLiteral("shift")).toUInt(&shiftOk);
        // A shift the group does not have (0; 255, the desktop's own times of a day, which this
        // form does not send) is refused by the guard with its reason.
        if (!shiftOk || gid == 0) {
            addAlert(t("Naplánovanie zmeny zlyhalo!"), QStringLiteral("warning"));
            return false;
        }
        if (!guardPlanWrite(cells, foreign, gid, shiftNumber))
            return false;
        const uchar shift = uchar(shiftNumber);
        if (debugLevel > 1)
            qDebug("processPlanEditForm() mode: '%s', gid: %u, shift: %u, days: %s", qPrintable(mode), gid, uint(shift),
                   qPrintable(days));
        if (dbMakePlanFromShift(gid, shift, days) > 0)
            addAlert(t("Zmena bola naplánovaná"), QStringLiteral("info"));
        else
            addAlert(t("Naplánovanie zmeny zlyhalo!"), QStringLiteral("warning"));
    } else {
        if (debugLevel > 1)
            qDebug("processPlanEditForm() mode: '%s', days: %s", qPrintable(mode), qPrintable(days));
        if (!guardPlanWrite(cells, foreign, 0, 0))
            return false;
        if (mode == QLatin1String("delete")) {
            if (dbDeletePlan(days) > 0)
                addAlert(t("Plán bol zmazaný"), QStringLiteral("info"));
            else
                addAlert(t("Zmazanie plánu zlyhalo!"), QStringLiteral("warning"));
        } else if (dbMakePlanFromShift(0, 0, days) > 0) {
            addAlert(t("Plánované voľno bolo zapísané"), QStringLiteral("info"));
        } else {
            addAlert(t("Zápis plánovaného voľna zlyhal!"), QStringLiteral("warning"));
        }
    }
    // The plan page of the form's address follows.
    return false;
}

int WebWorker::dbMakePlanFromShift(uint gid, uchar shift, const QString &days)
{
    if (debugLevel)
        qDebug("WebWorker::dbMakePlanFromShift(gid: %u, shift: %u)", gid, uint(shift));
    const QList<PlanDayCell> cells = planCells(days, "dbMakePlanFromShift");
    if (cells.isEmpty())
        return 0;
    const GroupRecord group = gid ? loadGroupById(gid) : GroupRecord();
    ShiftRecord wanted;
    wanted.shift = shift;
    if (shift != 0 && gid == 0)
        return 0; // a shift number means nothing without its group
    // The rows the database changed: a day that already held the same plan counts 0. A row's
    // break columns stay as they are.
    // The marks follow every write that ran, one that changed no row too.
    bool marked = false;
    PlanWriterLog log = planLog("dbMakePlanFromShift");
    log.marksSet = &marked;
    const int written = PlanWriter::makePlanFromShift(cells, wanted, group, db, log, PlanWriter::KeepBreaksCountChanged);
    if (marked)
        emit recordCreated(QStringLiteral("~setLastCalcMulti"), 0, tenantToken, 2);
    return written;
}

int WebWorker::dbDeletePlan(const QString &days)
{
    if (debugLevel)
        qDebug("WebWorker::dbDeletePlan()");
    const QList<PlanDayCell> cells = planCells(days, "dbDeletePlan");
    if (cells.isEmpty())
        return 0;
    QVariantList uids, from, to;
    for (int i = 0; i < cells.size(); ++i) {
        const PlanDayCell &c = cells.at(i);
        if (debugLevel > 1) {
            if (i == 0 || cells.at(i - 1).uid != c.uid)
                qDebug("WebWorker::dbDeletePlan - processing uid: %u", c.uid);
            qDebug("WebWorker::dbDeletePlan - processing day: %u", c.date);
        }
        uids << c.uid;
        from << c.date;
        to << uint(tsNextDayStart(c.date));
    }
    // The plan rows and the manual records of the days go together or not at all. Locked
    // records (a closed month) stay, and so do those of approved requests, which would still say
    // approved without them: a cancel removes those. A deadlock or lock wait beside the service's
    // calculation rolls both back: the transaction runs again.
    int count = -1;
    for (int attempt = 1; count < 0 && attempt <= SqlRetry::Attempts; ++attempt) {
        QSqlError ended;
        count = dbDeletePlanOnce(uids, from, to, &ended);
        if (count >= 0 || !SqlRetry::isRetryable(ended))
            break;
        if (attempt < SqlRetry::Attempts)
            qWarning().noquote() << "WebWorker::dbDeletePlan() - tried again after:" << ended.text();
        else
            qCritical().noquote() << "WebWorker::dbDeletePlan() - the server ended the transaction at each run:" << ended.text();
    }
    if (count < 0)
        return 0;
    if (count > 0) {
        bool marked = false;
        PlanWriterLog log = planLog("dbDeletePlan");
        log.marksSet = &marked;
        if (!PlanWriter::setLastCalcMulti(PlanWriter::earliestDays(cells), db, log))
            qWarning("WebWorker::dbDeletePlan() setLastCalcMulti return FALSE!");
        if (marked)
            emit recordCreated(QStringLiteral("~setLastCalcMulti"), 0, tenantToken, 2);
    }
    return count;
}

int WebWorker::dbDeletePlanOnce(const QVariantList &uids, const QVariantList &from, const QVariantList &to, QSqlError *ended)
{
    if (!db.transaction()) {
        *ended = db.lastError();
        qCritical().noquote() << "WebWorker::dbDeletePlan() - no transaction:" << db.lastError().text();
        return -1;
    }
    // Each day's rows count: a batch would report only those of its last day.
    QSqlQuery p(db);
    if (!p.prepare(QStringLiteral("DELETE FROM plan WHERE `uid`=? AND `day`=?"))) {
        qCritical().noquote() << "WebWorker::dbDeletePlan() Prepare [plan] FAILED - SQL Error:" << p.lastError().text();
        db.rollback();
        return -1;
    }
    const int plans = PlanWriter::execEach(p, {uids, from});
    if (plans < 0) {
        *ended = p.lastError();
        if (!SqlRetry::isRetryable(*ended))
            qCritical().noquote() << "WebWorker::dbDeletePlan() SQL Error:" << p.lastError().text();
        db.rollback();
        return -1;
    }
    QSqlQuery a(db);
    if (!a.prepare(QStringLiteral("DELETE FROM atten_data WHERE man = 1 AND `lock` = 0 AND request IS NULL AND `uid` = ? "
                                  "AND `from` >= ? AND `from` < ?"))) {
        qCritical().noquote() << "WebWorker::dbDeletePlan() Prepare [atten_data] FAILED - SQL Error:" << a.lastError().text();
        db.rollback();
        return -1;
    }
    const int records = PlanWriter::execEach(a, {uids, from, to});
    if (records < 0) {
        *ended = a.lastError();
        if (!SqlRetry::isRetryable(*ended))
            qWarning().noquote() << "WebWorker::dbDeletePlan() DELETE FROM atten_data FAILED:" << a.lastError().text();
        db.rollback();
        return -1;
    }
    if (!db.commit()) {
        *ended = db.lastError();
        if (!SqlRetry::isRetryable(*ended))
            qCritical().noquote() << "WebWorker::dbDeletePlan() - COMMIT failed:" << db.lastError().text();
        db.rollback();
        return -1;
    }
    return plans + records;
}

bool WebWorker::processPlanEntranceForm()
{
    if (debugLevel) {
        QMap<QString, QString> shown = postData;
        shown.remove(QStringLiteral("csrf"));
        qDebug() << "processPlanEntranceForm(const QVariantMap &data) - data:\n" << shown;
    }
    if (!mayEditPlan()) {
        addAlert(t("Na zobrazenie stránky nemáte dostatočné oprávnenia"), QStringLiteral("error"));
        return false;
    }
    // An empty shift is shift 0 (the days' own plans); text that is no shift number plans nothing.
    bool shiftOk = true;
    const QString shiftText = postData.value(QStringLiteral("shift"));
    const uint shift = shiftText.isEmpty() ? 0 : shiftText.toUInt(&shiftOk);
    const uint gid = postData.value(QStringLiteral("gid")).toUInt();
    const uint iid = postData.value(QStringLiteral("iid")).toUInt();
    // A shift above 255 would wrap to another shift in its byte; group or type 0 would write
    // records of no group or of no interruption.
    if (!shiftOk || shift > 255 || !gid || !iid) {
        addAlert(t("Naplánovanie prerušenia zlyhalo!"), QStringLiteral("warning"));
        return false;
    }
    bool foreign = false;
    const QList<PlanDayCell> cells = planCells(postData.value(QStringLiteral("days")), "processPlanEntranceForm", &foreign);
    // An interruption type that exists; the records take the group's shift of the number.
    // Types from 1000 are the system's own marks: a record of one would be left out of every
    // interruption sum and report.
    QSqlQuery type(db);
    type.prepare(QStringLiteral("SELECT COUNT(*) FROM inters WHERE iid = ?"));
    type.addBindValue(iid);
    if (iid >= 1000 || !type.exec() || !type.next() || type.value(0).toInt() == 0) {
        if (type.lastError().isValid())
            qCritical().noquote() << "WebWorker::processPlanEntranceForm() - SQL ERROR:" << type.lastError().text();
        addAlert(t("Neplatný typ prerušenia!"), QStringLiteral("error"));
        return false;
    }
    if (!guardPlanWrite(cells, foreign, gid, shift, shift == 0))
        return false;
    const int n = dbMakeAllDayEntrance(gid, iid, uchar(shift), postData.value(QStringLiteral("days")));
    if (n > 0)
        addAlert(t("Prerušenie bolo naplánované"), QStringLiteral("info"));
    else if (n == 0)
        addAlert(t("Naplánovanie prerušenia zlyhalo!"), QStringLiteral("warning"));
    return false;
}

int WebWorker::dbMakeAllDayEntrance(uint gid, uint iid, uchar shift, const QString &days)
{
    if (debugLevel)
        qDebug("WebWorker::dbMakeAllDayEntrance(gid: %u, iid: %u, shift: %u)", gid, iid, uint(shift));
    if (!gid) {
        qCritical("WebWorker::dbMakeAllDayEntrance() - NO group ID!");
        return 0;
    }
    if (!iid) {
        qCritical("WebWorker::dbMakeAllDayEntrance() - NO interrupt ID!");
        return 0;
    }
    QList<PlanDayCell> cells = planCells(days, "dbMakeAllDayEntrance");
    if (cells.isEmpty())
        return 0;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT durat, request FROM inters WHERE iid = ?"));
    q.addBindValue(iid);
    if (!q.exec() || !q.next()) {
        qCritical("WebWorker::dbMakeAllDayEntrance() - SQL ERROR: %s", qPrintable(q.lastError().text()));
        return 0;
    }
    const uchar durat = q.value(0).toBool() ? 1 : 0;
    const bool requestType = q.value(1).toInt() > 0;
    const GroupRecord group = loadGroupById(gid);
    // Each day takes the group's shift of this number for its own weekday. Shift 0 names none:
    // a day takes its own plan row, else the group's reference fund, and no plan row is written
    // for it (it was taken for shift 1, planning shift 1 on the days of groups with several).
    ShiftRecord chosen;
    chosen.shift = shift;
    {
        DbHelperHold hold(db);
        for (PlanDayCell &c : cells)
            c.onlyRequest = DBHelper::getOnlyRequest4Person(c.uid);
    }
    IKalvetPlugin *plugin = webKalvetPlugin();
    std::unique_ptr<FundsRepository> funds(plugin ? plugin->newFundsRepository(false, nullptr) : nullptr);
    if (funds) {
        funds->setDebugLevel(uchar(qMin<int>(debugLevel, 255)));
        funds->setDatabase(db, false);
        funds->init();
    }
    AllDayInterResult result;
    bool marked = false;
    {
        // The funds are judged in December of the year of the latest planned end (month 0).
        DbHelperHold hold(db);
        PlanWriterLog log = planLog("dbMakeAllDayEntrance");
        log.marksSet = &marked;
        result = PlanWriter::makeAllDayInter(cells, chosen, group, iid, durat, requestType, admin.isSystemAdmin(), funds.get(),
                                             0, db, true, false, log);
    }
    if (result.skipped > 0)
        addAlert(t("Prerušenie nebolo vytvorené - je potrebné oň požiadať cez žiadankový systém!"), QStringLiteral("error"));
    if (result.fundCheckFailed || !result.negative.isEmpty()) {
        addAlert(t("Celodenné prerušenie nemôže byť vytvorené - stav fondu nemôže byť záporný (počet zamestnancov u ktorých by sa fond dostal do záporných čísel: %1)!")
                     .arg(result.negative.size()),
                 QStringLiteral("error"));
        return -1;
    }
    // The marks follow every stored write: the plan rows of the days changed with it.
    if (result.written > 0 && marked)
        emit recordCreated(QStringLiteral("~setLastCalcMulti"), 0, tenantToken, 2);
    // The rows the server counts as changed (2 for a record overwritten at the same start).
    if (result.affected > 0)
        return result.affected;
    // Everyone refused, no row to insert: -1 (the refusal is said); rows whose insert failed, or
    // nothing to plan: 0, which the form reports as a failure.
    return result.skipped > 0 && result.appended == 0 ? -1 : 0;
}
