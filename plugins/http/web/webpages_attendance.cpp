// The attendance pages: the monthly overview with its summary and the day detail.
#include "webworker.h"

#include "attencard.h"
#include "attendancesqlmodel.h"
#include "attenrepository.h"
#include "combomodelpeople.h"
#include "records.h"
#include "rptengine.h"
#include "tarvodbsettings.h"
#include "webcommon.h"

#include <QBrush>
#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QDomDocument>
#include <QFile>
#include <QLocale>
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QLocale localeOf(const QString &language)
{
    if (language == QLatin1String("EN"))
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    if (language == QLatin1String("DE"))
        return QLocale(QLocale::German, QLocale::Germany);
    return QLocale(QLocale::Slovak, QLocale::Slovakia);
}

QString brushName(const QVariant &v)
{
    if (!v.canConvert<QBrush>())
        return QString();
    const QBrush b = v.value<QBrush>();
    return b.style() == Qt::NoBrush ? QString() : b.color().name();
}

} // namespace

QLocale WebWorker::pageLocale() const
{
    return localeOf(language);
}

bool WebWorker::mayReadAttendance()
{
    if (!session.isAdmin || admin.isSystem() || (admin.perms & 2))
        return true;
    tplValues.insert(QStringLiteral("title"), t("Prístup odmietnutý"));
    tplValues.insert(QStringLiteral("page-description"), t("Neoprávnený prístup"));
    addAlert(t("Na zobrazenie tejto stránky nemáte dostatočné oprávnenia!"), QStringLiteral("error"));
    tplValues.insert(QStringLiteral("body"), htmlErrorBox(403));
    return false;
}

QString WebWorker::pidText() const
{
    return QStringLiteral("%1").arg(person.value(QStringLiteral("pid")).toString(), 4, QLatin1Char('0'));
}

QString WebWorker::dayLabel(uint day) const
{
    const QDate d = QDateTime::fromSecsSinceEpoch(day).date();
    return QStringLiteral("%1. %2").arg(d.day(), 2).arg(localeOf(language).toString(d, QStringLiteral("ddd")));
}

QString WebWorker::timeText(qint64 secs) const
{
    return Web::duration(secs, showSecs);
}

QString WebWorker::htmlMonthForm(const QString &action)
{
    QString out = QStringLiteral("<form id=\"monthform\" name=\"monthform\" method=\"post\" action=\"%1\">\n")
                      .arg(Web::esc(pathPrefix + action));
    if (session.isAdmin) {
        ComboModelPeople people(nullptr, true, false);
        people.setWithoutPamId(true);
        people.debugLevel = debugLevel;
        people.setDB(db, false);
        people.setUseGroupsPlan(groupsPlanEnabled);
        people.setRestrictedAid(admin.isSystem() ? 0 : admin.aid);
        people.refresh(false);
        out += QStringLiteral("<select name=\"personUid\" id=\"personSel\" title=\"%1\" class=\"form-control input-sm\">\n")
                   .arg(t("Zamestnanec"));
        for (int row = 0; row < people.rowCount(); ++row) {
            const uint uid = people.uidAt(row);
            if (!checkCurAdminUid(uid))
                continue;
            out += QStringLiteral("  <option value=\"%1\" %2>%3</option>\n")
                       .arg(uid).arg(uid == personUid ? QStringLiteral("selected") : QString(),
                                     Web::esc(people.data(people.index(row, 0)).toString()));
        }
        out += QStringLiteral("</select>\n");
    }
    out += QStringLiteral("<select name=\"monthIdx\" id=\"monthSel\" title=\"%1\" class=\"form-control input-sm\">\n").arg(t("Mesiac"));
    for (int i = 0; i < months.size(); ++i)
        out += QStringLiteral("  <option value=\"%1\" %2>%3</option>\n")
                   .arg(i).arg(i == monthIdx ? QStringLiteral("selected") : QString(), months.at(i));
    out += QStringLiteral("</select>\n<button class=\"btn btn-sm btn-info\" id=\"monthBut\" type=\"submit\" name=\"apply\">%1</button>\n</form>\n")
               .arg(t("Potvrdiť"));
    return out;
}

QString WebWorker::htmlColorLegend() const
{
    const QList<QPair<QString, QString>> states = {
        {QStringLiteral("#808080"), t("ručne upravený deň")},
        {QStringLiteral("#cceeff"), t("skontrolovaný deň")},
        {QStringLiteral("#34839d"), t("nepreopočítaný deň")},
        {QStringLiteral("#d16b04"), t("deň vyžaduje kontrolu")},
        {QStringLiteral("#954343"), t("nedokončený deň")},
        {QStringLiteral("#ccffcc"), t("sviatok")},
        {QStringLiteral("#ffffcc"), t("voľný deň")},
    };
    QString out = QStringLiteral("<div class=\"legend\">");
    for (const auto &s : states)
        out += QStringLiteral("<span class=\"legend-item\"><span class=\"legend-icon\" style=\"background-color: %1;\"></span> %2</span>&nbsp;&nbsp; ")
                   .arg(s.first, s.second);
    return out + QStringLiteral("</div>\n");
}

QString WebWorker::htmlOverviewPage()
{
    if (debugLevel)
        qDebug("WebWorker::htmlOverviewPage()");
    QDate monthDate = QDate::fromString(QStringLiteral("01 / ") + months.value(monthIdx), QStringLiteral("dd / MM / yyyy"));
    if (!monthDate.isValid())
        monthDate = QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    const uint periodBegin = uint(monthDate.startOfDay().toSecsSinceEpoch());
    const uint periodEnd = uint(monthDate.addMonths(1).startOfDay().toSecsSinceEpoch());
    const QString fullName = Web::esc(personFullName(person));

    QString table = QStringLiteral("<table id=\"month-overview\" class=\"table table-condensed table-atten grid fullWidth clickable\">\n<thead><tr>");
    const QList<QPair<QString, QString>> heads = {
        {t("Deň"), QStringLiteral("class=\"alLeft\"")}, {t("Príchod"), QString()}, {t("Odchod"), QString()},
        {t("Celkom"), QString()}, {t("Odprac."), QString()}, {t("Zmena"), QStringLiteral("class=\"alCenter\"")},
        {t("Nočná"), QString()}, {t("SL"), QStringLiteral("class=\"alCenter\" title=\"%1\"").arg(t("stravných lístkov"))},
        {t("Obed"), QString()}, {t("Rozdiel"), QStringLiteral("title=\"%1\"").arg(t("Rozdiel oproti dennému fondu (denné saldo)"))},
        {t("Saldo"), QStringLiteral("class=\"alCenter\"")}, {t("Prerušenia"), QStringLiteral("class=\"alLeft\"")}};
    for (const auto &h : heads)
        table += QStringLiteral("<th %1>%2</th>").arg(h.second, h.first);
    table += QStringLiteral("<th class=\"no-js\"></th></tr></thead>\n<tbody>\n");

    if (personUid) {
        AttendanceSqlModel model;
        model.uid = personUid;
        model.dateFrom = int(periodBegin);
        model.dateTo = int(periodEnd);
        model.setContractPeriod(person.value(QStringLiteral("begin")).toUInt(), person.value(QStringLiteral("end")).toUInt());
        model.setDatabase(db);
        model.refresh();
        for (int row = 0; row < model.rowCount(); ++row) {
            const uint day = model.attenValue(row, QStringLiteral("day")).toUInt();
            const QModelIndex first = model.index(row, AttendanceSqlModel::ColDom);
            QString style;
            const QString fg = brushName(model.data(first, Qt::ForegroundRole));
            const QString bg = brushName(model.data(first, Qt::BackgroundRole));
            if (!fg.isEmpty())
                style += QStringLiteral("color: %1;").arg(fg);
            if (!bg.isEmpty())
                style += QStringLiteral("background-color: %1;").arg(bg);
            QString icon;
            const int lock = model.attenValue(row, QStringLiteral("lock")).toInt();
            if (lock > 0)
                icon = QStringLiteral("<i class=\"fa fa-lock\" title=\"%1\"></i> ").arg(t("uzamknutý deň"));
            else if (model.attenValue(row, QStringLiteral("checked")).toBool())
                icon = QStringLiteral("<i class=\"fa fa-check\" title=\"%1\"></i> ").arg(t("skontrolovaný deň"));
            const bool holiday = model.attenValue(row, QStringLiteral("hid")).toUInt() > 0;
            auto cell = [&](int col) { return Web::esc(model.data(model.index(row, col)).toString()); };
            table += QStringLiteral("<tr id=\"%1\" style=\"%2\">").arg(day).arg(style);
            table += QStringLiteral("<td class=\"alLeft\" title=\"%1\"%2>%3%4</td>")
                         .arg(Web::esc(model.data(first, Qt::ToolTipRole).toString()),
                              holiday ? QStringLiteral(" style=\"font-weight: bold\"") : QString(), icon, Web::esc(dayLabel(day)));
            for (int col : {int(AttendanceSqlModel::ColEntry), int(AttendanceSqlModel::ColLeave), int(AttendanceSqlModel::ColTotal),
                            int(AttendanceSqlModel::ColWork)})
                table += QStringLiteral("<td>%1</td>").arg(cell(col));
            table += QStringLiteral("<td class=\"alCenter\">%1</td>").arg(cell(AttendanceSqlModel::ColShift));
            table += QStringLiteral("<td>%1</td>").arg(cell(AttendanceSqlModel::ColNight));
            table += QStringLiteral("<td class=\"alCenter\">%1</td>").arg(cell(AttendanceSqlModel::ColVouchers));
            for (int col : {int(AttendanceSqlModel::ColLunch), int(AttendanceSqlModel::ColDiff), int(AttendanceSqlModel::ColSaldo)})
                table += QStringLiteral("<td>%1</td>").arg(cell(col));
            table += QStringLiteral("<td class=\"alLeft\">%1</td>").arg(cell(AttendanceSqlModel::ColInters));
            table += QStringLiteral("<td class=\"no-js\"><a href=\"%1/tarvo/attendance/detail/%2\"><i class=\"fa fa-search\"></i></a></td></tr>\n")
                         .arg(pathPrefix).arg(day);
        }
    }
    table += QStringLiteral("</tbody></table>\n");

    const uint shownMonth = uint(monthDate.year() * 100 + monthDate.month());
    const QString personInfo = QStringLiteral("<table id=\"person-info\" class=\"fullWidth\"><tr class=\"title\"><td colspan=\"3\" class=\"bold\">%1</td><td class=\"alRight\">%2</td></tr></table>\n")
                                   .arg(fullName, Web::esc(pidText()));
    tplValues.insert(QStringLiteral("page-description"),
                     QStringLiteral("%1 &nbsp;&nbsp;&nbsp;<span class=\"bold\">%2</span>&nbsp;&nbsp;&nbsp; %3")
                         .arg(months.value(monthIdx), fullName, Web::esc(pidText())));

    QString out = QStringLiteral("<div class=\"row filter\"><div class=\"col-md-6\">%1</div><div class=\"col-md-6\">%2</div></div>\n")
                      .arg(htmlMonthForm(QStringLiteral("/tarvo/attendance/read")), personInfo);
    out += QStringLiteral("<br><div class=\"row fadeIn animated\"><div class=\"col-md-8\">%1</div><div class=\"col-md-4\">%2</div></div>\n")
               .arg(table, htmlOverviewSummary(shownMonth));
    out += QStringLiteral("<div class=\"row\"><div class=\"col-md-12\">"
                          "<div class=\"row\"><div class=\"col-md-12 text-right\"><a href=\"%1/tarvo/attendance/pdf\" title=\"%2\" target=\"_blank\">"
                          "<i class=\"fa fa-file-pdf-o fa-2x\" aria-hidden=\"true\"></i></a></div></div>%3"
                          "<div class=\"row\"><div class=\"col-md-12 text-right\"><a href=\"%1/tarvo/attendance\" class=\"btn btn-default\" title=\"%4\">"
                          "<i class=\"fa fa-refresh fa-2x\"></i></a></div></div></div></div>\n")
               .arg(pathPrefix, t("Stiahnúť ako PDF.."), htmlColorLegend(), t("Obnoviť"));
    appendTpl(QStringLiteral("scripts"),
              QStringLiteral("<script type=\"text/javascript\">\njQuery(document).ready(function ($) {\n"
                             "  $('#month-overview tbody tr').on('click', function () {\n"
                             "    window.location.href = '%1/tarvo/attendance/detail/' + encodeURIComponent(this.id);\n  });\n"
                             "  $('#personSel, #monthSel').on('change', function () { $('#monthform').trigger('submit'); });\n"
                             "  $('#monthBut').hide();\n  $('.no-js').hide();\n});\n</script>\n")
                  .arg(pathPrefix));
    return out;
}

QString WebWorker::htmlOverviewSummary(uint shownMonth)
{
    int result = 0;
    const AttendanceSums sums = personUid ? AttenMonthLoader::load(personUid, shownMonth, nullptr, &result, db) : AttendanceSums();
    const QList<QPair<QString, QString>> rows = {
        {t("Fond pracovného času"), timeText(sums.value(QStringLiteral("monthFund")))},
        {t("Odpracované"), timeText(sums.value(QStringLiteral("work")))},
        {t("Saldo mesiaca"), timeText(sums.value(QStringLiteral("realSaldo")))},
        {t("Celkové saldo"), timeText(sums.value(QStringLiteral("saldo")))},
        {t("Nočná práca"), timeText(sums.value(QStringLiteral("night")))},
        {t("Stravné lístky"), QString::number(sums.value(QStringLiteral("vouchers")))},
        {t("Pracovné dni"), QString::number(sums.value(QStringLiteral("workdaysCount")))},
    };
    QString out = QStringLiteral("<table id=\"month-summary\" class=\"table table-condensed\"><thead><tr><th colspan=\"2\">%1</th></tr></thead><tbody>\n")
                      .arg(t("Mesačný súhrn"));
    for (const auto &r : rows)
        out += QStringLiteral("<tr><td>%1</td><td class=\"alRight\">%2</td></tr>\n").arg(r.first, Web::esc(r.second));
    out += QStringLiteral("</tbody></table>\n");
    if (result == 0 && personUid)
        out += QStringLiteral("<p class=\"text-muted\">%1</p>").arg(t("Mesiac ešte nebol prepočítaný."));
    return out;
}

QString WebWorker::htmlDetailPage(uint day)
{
    const QDate date = QDateTime::fromSecsSinceEpoch(day).date();
    const uint dayStart = uint(date.startOfDay().toSecsSinceEpoch());
    if (!personUid || !date.isValid() || dayStart != day) {
        addAlert(t("Neplatný deň!"), QStringLiteral("error"));
        return htmlErrorBox(404);
    }
    const uint next = uint(date.addDays(1).startOfDay().toSecsSinceEpoch());
    tplValues.insert(QStringLiteral("page-description"),
                     QStringLiteral("%1 &nbsp;&nbsp;&nbsp;<span class=\"bold\">%2</span>&nbsp;&nbsp;&nbsp; %3")
                         .arg(Web::esc(localeOf(language).toString(date, QStringLiteral("d. M. yyyy, dddd"))),
                              Web::esc(personFullName(person)), Web::esc(pidText())));
    QString out;
    // The passages of the day.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT d.id, d.`date`, d.type, d.iid, i.name, d.description, d.latitude, d.longitude, "
                             "d.photo IS NOT NULL AND LENGTH(d.photo) > 0 FROM inters_data d LEFT JOIN inters i USING(iid) "
                             "WHERE d.uid = :uid AND d.`date` >= :from AND d.`date` < :to AND d.del = 0 ORDER BY d.`date`, d.id"));
    q.bindValue(QStringLiteral(":uid"), personUid);
    q.bindValue(QStringLiteral(":from"), dayStart);
    q.bindValue(QStringLiteral(":to"), next);
    out += QStringLiteral("<div class=\"row\"><div class=\"col-md-6\"><h3>%1</h3>\n<table id=\"day-entrances\" class=\"table table-condensed\">"
                          "<thead><tr><th>%2</th><th>%3</th><th>%4</th><th>%5</th></tr></thead><tbody>\n")
               .arg(t("Prístupy"), t("Čas"), t("Smer"), t("Prerušenie"), t("Popis"));
    if (!q.exec())
        qCritical().noquote() << "WebWorker::htmlDetailPage() SQL ERROR:" << q.lastError().text();
    const bool editable = mayEditDay();
    const QString dayPath = pathPrefix + QStringLiteral("/tarvo/attendance/detail/") + QString::number(day);
    auto actions = [&](const QString &kind, uint id, bool locked) {
        if (!editable || locked)
            return QString();
        return QStringLiteral(" <a href=\"%1/edit/%2/%3\" title=\"%4\" class=\"edit-%2\"><i class=\"fa fa-pencil\"></i></a>"
                              " <a href=\"%1/del/%2/%3\" title=\"%5\" class=\"del-%2\"><i class=\"fa fa-trash\"></i></a>")
            .arg(Web::esc(dayPath), kind).arg(id).arg(t("Upraviť"), t("Zmazať"));
    };
    while (q.next()) {
        const qint64 at = q.value(1).toLongLong();
        out += QStringLiteral("<tr id=\"ent%1\"><td>%2</td><td>%3</td><td>%4</td><td>%5%6%7</td></tr>\n")
                   .arg(q.value(0).toUInt())
                   .arg(QDateTime::fromSecsSinceEpoch(at).time().toString(showSecs ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm")),
                        q.value(2).toUInt() == 1 ? t("Príchod") : t("Odchod"),
                        Web::esc(q.value(4).toString()), Web::esc(q.value(5).toString()),
                        q.value(8).toBool() ? QStringLiteral(" <i class=\"fa fa-camera\"></i>") : QString(),
                        actions(QStringLiteral("ent"), q.value(0).toUInt(), false));
    }
    out += QStringLiteral("</tbody></table></div>\n");
    // The interruption records that the calculation or an administrator made of the day.
    QSqlQuery a(db);
    a.prepare(QStringLiteral("SELECT ad.id, ad.iid, i.name, ad.`from`, ad.duration, ad.man, ad.`lock` FROM atten_data ad "
                             "LEFT JOIN inters i USING(iid) WHERE ad.uid = :uid AND ad.`from` >= :from AND ad.`from` < :to "
                             "AND ad.del = 0 ORDER BY ad.`from`, ad.id"));
    a.bindValue(QStringLiteral(":uid"), personUid);
    a.bindValue(QStringLiteral(":from"), dayStart);
    a.bindValue(QStringLiteral(":to"), next);
    out += QStringLiteral("<div class=\"col-md-6\"><h3>%1</h3>\n<table id=\"day-inters\" class=\"table table-condensed\">"
                          "<thead><tr><th>%2</th><th>%3</th><th>%4</th><th>%5</th></tr></thead><tbody>\n")
               .arg(t("Prerušenia"), t("Prerušenie"), t("Od"), t("Trvanie"), t("Ručne"));
    if (!a.exec())
        qCritical().noquote() << "WebWorker::htmlDetailPage() SQL ERROR:" << a.lastError().text();
    while (a.next()) {
        const uint iid = a.value(1).toUInt();
        QString name = a.value(2).toString();
        if (iid >= 1000 && name.isEmpty())
            name = iid == 1000 ? t("neuznané") : iid == 1001 ? t("zaokrúhlenie") : iid == 1002 ? t("penalizácia")
                                                                    : iid == 1003 ? t("posun") : QStringLiteral("???");
        out += QStringLiteral("<tr id=\"ad%1\"><td>%2%3</td><td>%4</td><td>%5</td><td>%6%7</td></tr>\n")
                   .arg(a.value(0).toUInt())
                   .arg(a.value(6).toInt() > 0 ? QStringLiteral("<i class=\"fa fa-lock\"></i> ") : QString(), Web::esc(name),
                        QDateTime::fromSecsSinceEpoch(a.value(3).toLongLong()).time().toString(QStringLiteral("HH:mm")),
                        timeText(a.value(4).toLongLong()), a.value(5).toBool() ? t("áno") : t("nie"),
                        actions(QStringLiteral("ad"), a.value(0).toUInt(), a.value(6).toInt() > 0));
    }
    out += QStringLiteral("</tbody></table></div></div>\n");
    if (editable)
        out += QStringLiteral("<div class=\"row text-center form-group\"><a class=\"btn btn-primary\" id=\"addEntrance\" href=\"%1/add/ent\">%2</a> "
                              "<a class=\"btn btn-primary\" id=\"addInter\" href=\"%1/add/ad\">%3</a> "
                              "<a class=\"btn btn-primary\" id=\"addAllDayInter\" href=\"%1/add/adf\">%4</a></div>\n")
                   .arg(Web::esc(dayPath), t("Pridať prístup"), t("Pridať prerušenie"), t("Pridať celodenné prerušenie"));
    out += QStringLiteral("<div class=\"row text-center\"><a class=\"btn btn-default\" href=\"%1/tarvo/attendance/read\">%2</a></div>\n")
               .arg(pathPrefix, t("Späť na mesačný prehľad"));
    return out;
}

QString WebWorker::intersLegend()
{
    QStringList entries;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT CONCAT(shortcut, ' = ', name) FROM inters ORDER BY iid")))
        qCritical().noquote() << "WebWorker::intersLegend() SQL ERROR:" << q.lastError().text();
    while (q.next())
        entries << q.value(0).toString();
    entries << QStringLiteral("! = ") + t("neuznané") << QStringLiteral("~ = ") + t("zaokrúhlenie")
            << QStringLiteral("!! = ") + t("penalizácia") << QStringLiteral("-> = ") + t("posun")
            << t("POH = Pohotovosť");
    return entries.join(QStringLiteral(", "));
}

bool WebWorker::printAttenCard()
{
    if (debugLevel)
        qDebug("WebWorker::printAttenCard()");
    const auto failed = [this](const char *why) {
        qWarning("WebWorker::printAttenCard() - %s", why);
        addAlert(t("Dochádzkovú kartu sa nepodarilo vytvoriť!"), QStringLiteral("error"));
        return false;
    };
    if (!personUid || person.isEmpty())
        return failed("no person");
    // Cards are drawn by at most two of the service's HTTP workers at once, so the others keep
    // answering the rest (four clients fetching cards took every worker). A card asked for
    // meanwhile gets a page that asks for it again in a second.
    static QSemaphore renders(2);
    if (!renders.tryAcquire()) {
        statusCode = 503;
        responseHeaders.append({QStringLiteral("Retry-After"), QStringLiteral("1")});
        tplValues.insert(QStringLiteral("head"), QStringLiteral("<meta http-equiv=\"refresh\" content=\"1\">"));
        tplValues.insert(QStringLiteral("title"), t("Mesačný prehľad dochádzky"));
        tplValues.insert(QStringLiteral("body"), QString());
        addAlert(t("Dochádzková karta sa pripravuje, čakajte prosím..."), QStringLiteral("info"));
        return true;
    }
    const QSemaphoreReleaser rendering(renders);
    QDate monthDate = QDate::fromString(QStringLiteral("01 / ") + months.value(monthIdx), QStringLiteral("dd / MM / yyyy"));
    if (!monthDate.isValid())
        monthDate = QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    const uint periodBegin = uint(monthDate.startOfDay().toSecsSinceEpoch());
    const uint periodEnd = uint(monthDate.addMonths(1).startOfDay().toSecsSinceEpoch());

    QObject owner;
    AttenCard card(&owner);
    card.setDatabase(db);
    if (language != QLatin1String("SK"))
        card.setTranslator(&translator);
    AttenCard::Person p;
    p.uid = personUid;
    p.pid = person.value(QStringLiteral("pid")).toUInt();
    p.fullName = QStringLiteral("%1 %2 %3 %4").arg(person.value(QStringLiteral("title")).toString(),
                                                   person.value(QStringLiteral("name")).toString(),
                                                   person.value(QStringLiteral("surname")).toString(),
                                                   person.value(QStringLiteral("title2")).toString());
    p.begin = person.value(QStringLiteral("begin")).toUInt();
    p.end = person.value(QStringLiteral("end")).toUInt();
    // The person's group of the month (the planned one with the groups plan).
    const int monthKey = monthDate.year() * 100 + monthDate.month();
    GroupRecord group;
    QSqlQuery g(db);
    g.prepare(groupsPlanEnabled
                  ? QStringLiteral("SELECT g.name, g.refFund, g.refFundValue FROM people p LEFT JOIN groups_month gm "
                                   "ON gm.uid = p.uid AND gm.month = :month LEFT JOIN `groups` g ON g.gid = gm.gid WHERE p.uid = :uid")
                  : QStringLiteral("SELECT g.name, g.refFund, g.refFundValue FROM people p LEFT JOIN `groups` g USING(gid) "
                                   "WHERE p.uid = :uid"));
    if (groupsPlanEnabled)
        g.bindValue(QStringLiteral(":month"), monthKey);
    g.bindValue(QStringLiteral(":uid"), personUid);
    if (!g.exec())
        qCritical().noquote() << "WebWorker::printAttenCard() SQL ERROR:" << g.lastError().text();
    else if (g.next()) {
        p.group = g.value(0).toString();
        group.refFund = g.value(1).toBool();
        group.refFundValue = g.value(2).toInt();
    }
    const int days = card.load(p, monthKey, periodBegin, periodEnd, nullptr, &group);
    if (days < 0)
        return failed("the card data cannot be loaded");
    // Day names in the page's language.
    for (QVariantMap &d : card.dayLists.last())
        d.insert(QStringLiteral("day"), dayLabel(d.value(QStringLiteral("date")).toUInt()));
    card.month = months.value(monthIdx);
    card.advancedOvertime = settings->variableGet(QStringLiteral("advancedOvertime"), false).toBool();
    card.showWta = settings->variableGet(QStringLiteral("wta"), false).toBool()
                   && settings->variableGet(QStringLiteral("acardViewWta"), false).toBool();
    card.intersLegend = intersLegend();
    if (debugLevel > 2)
        qDebug() << "WebWorker: attenSums:" << card.sumsList.value(0);

    QDomDocument doc(QStringLiteral("report"));
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = doc.createElement(QStringLiteral("Reports"));
    root.setAttribute(QStringLiteral("lib"), QStringLiteral("RptEngine"));
    doc.appendChild(root);
    const QDomElement page = card.adaptedPage(1, doc);
    if (page.isNull())
        return failed("the card template cannot be read");
    root.appendChild(page);
    RptEngine engine;
    connect(&engine, &RptEngine::setValue, &owner,
            [&card](int recNo, const QString &name, QVariant &value, int) { card.value(recNo, name, value, 0); },
            Qt::DirectConnection);
    connect(&engine, &RptEngine::setDSInfo, &owner, [days](DataSetInfo &info) { info.recordCount = days; },
            Qt::DirectConnection);
    if (!engine.loadReport(doc)) {
        qWarning("WebWorker::htmlOverviewPage() - loadReport FAILED!");
        return failed("the card cannot be laid out");
    }
    engine.setReportName(card.documentTitle());
    TempFileStore &store = TempFileStore::instance();
    const QString path = store.create(QStringLiteral("attencard"), QStringLiteral(".pdf"));
    if (path.isEmpty())
        return failed("no temporary file");
    if (debugLevel > 1)
        qInfo("WebWorker: Temporary File path: '%s'", qPrintable(path));
    if (!engine.printToPdf(path)) {
        QFile::remove(path);
        return failed("the PDF cannot be written");
    }
    redirectTo = QStringLiteral("/tarvo/tmpf/") + store.add(path, sessionToken);
    return true;
}
