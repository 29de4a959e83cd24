// The attendance pages: the monthly overview with its summary and the day detail.
#include "webworker.h"

#include "attencard.h"
#include "attendancesqlmodel.h"
#include "attenrepository.h"
#include "combomodelpeople.h"
#include "attendatasqlmodel.h"
#include "fundsstatusmodel.h"
#include "records.h"
#include "rptengine.h"
#include "tarvodbsettings.h"
#include "timehelpers.h"
#include "webcommon.h"

#include <QBrush>
#include <QPixmap>
#include <QImage>
#include <QIcon>
#include <QBuffer>
#include <QCoreApplication>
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

// Chooses the locale for day and month names from the page's language code. The comparison is
// exact and in upper case, so "en", an empty text and any unknown code all end at Slovak.
QLocale localeOf(const QString &language)
{
    if (language == QLatin1String("EN"))
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    if (language == QLatin1String("DE"))
        return QLocale(QLocale::German, QLocale::Germany);
    return QLocale(QLocale::Slovak, QLocale::Slovakia);
}

// Turns a colour role of the model into the "#rrggbb" text CSS expects. Empty means "no colour
// given": either the value is no brush, or the brush has the style NoBrush. Without the second
// test such a brush would still report a colour, and the row would be painted with it.
QString brushName(const QVariant &v)
{
    if (!v.canConvert<QBrush>())
        return QString();
    const QBrush b = v.value<QBrush>();
    return b.style() == Qt::NoBrush ? QString() : b.color().name();
}

// The model's picture of a day (its state: finalized, checked, locked, blocked) as an inline
// PNG image; empty without one.
QString decorationImage(const QVariant &decoration)
{
    // The kinds are tried from icon to pixmap to image, and the first that fits decides. A null
    // icon does not end the search, but a null picture found by any branch leaves `image` null and
    // gives the empty result below.
    QImage image;
    if (decoration.canConvert<QIcon>() && !decoration.value<QIcon>().isNull())
        image = decoration.value<QIcon>().pixmap(16, 16).toImage();
    else if (decoration.canConvert<QPixmap>())
        image = decoration.value<QPixmap>().toImage();
    else if (decoration.canConvert<QImage>())
        image = decoration.value<QImage>();
    if (image.isNull())
        return QString();
    // The buffer writes straight into `png`, so the bytes are complete once save() returns. The
    // format has to be named because a buffer has no file name from which Qt could derive it.
    // Base64 uses no quote or angle bracket, so the result fits into the attribute unescaped.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("<img src=\"data:image/png;base64,%1\" alt=\"\">").arg(QString::fromLatin1(png.toBase64()));
}

// The inline style of a day row: the model's text and background colours.
QString rowStyle(const QAbstractItemModel &model, const QModelIndex &index)
{
    // Each colour is added only when the model gives one, so a row may end with an empty style and
    // keep the look of the style sheet. With both set the result reads "color:
    // #ff0000;background-color: #ffffcc;". The text needs no escaping because both parts come from
    // brushName().
    QString style;
    const QString fg = brushName(model.data(index, Qt::ForegroundRole));
    const QString bg = brushName(model.data(index, Qt::BackgroundRole));
    if (!fg.isEmpty())
        style += QStringLiteral("color: %1;").arg(fg);
    if (!bg.isEmpty())
        style += QStringLiteral("background-color: %1;").arg(bg);
    return style;
}
} // namespace

// The one locale of everything drawn for this page; printAttenCard() hands it to the card and to
// the report engine so that both write dates alike.
QLocale WebWorker::pageLocale() const
{
    return localeOf(language);
}

// Decides whether the session may see attendance at all. Sessions that are not an administrator's
// pass at once, because the permission bits belong to administrators only. On refusal the title,
// description, alert and body are already filled in, so a caller that gets false should stop and
// leave those values as they are.
bool WebWorker::mayReadAttendance()
{
    // Permission is the bit of value 2: perms 6 (4 + 2) passes, perms 5 (4 + 1) does not. A system
    // administrator passes whatever the bits say.
    if (!session.isAdmin || admin.isSystemAdmin() || (admin.perms & 2))
        return true;
    tplValues.insert(QStringLiteral("title"), t("Prístup odmietnutý"));
    tplValues.insert(QStringLiteral("page-description"), t("Neoprávnený prístup"));
    addAlert(t("Na zobrazenie tejto stránky nemáte dostatočné oprávnenia!"), QStringLiteral("error"));
    tplValues.insert(QStringLiteral("body"), htmlErrorBox(403));
    return false;
}

// Pads the number with zeros to four characters: 42 becomes "0042", while 12345 stays as it is. A
// person record without the field gives "0000".
QString WebWorker::pidText() const
{
    return QStringLiteral("%1").arg(person.value(QStringLiteral("pid")).toString(), 4, QLatin1Char('0'));
}

// Label of a day row, for example " 3. " followed by the short day name; the number is padded with
// a blank to two characters so that the column lines up. `day` is in seconds since the epoch and
// is read in local time. The result is plain text: the HTML pages escape it, the printed card
// takes it as it is.
QString WebWorker::dayLabel(uint day) const
{
    const QDate d = QDateTime::fromSecsSinceEpoch(day).date();
    return QStringLiteral("%1. %2").arg(d.day(), 2).arg(localeOf(language).toString(d, QStringLiteral("ddd")));
}

// The model writes its texts through the process's translator, while the page may be in another
// language. The mark is therefore recognised by asking for the same translation the model uses,
// and only then replaced by the page's own. Any other shift name passes unchanged.
QString WebWorker::dayShiftText(const QString &modelText) const
{
    return modelText == QCoreApplication::translate("TextHelpers", "P V") ? t("P V") : modelText;
}

// Swaps the fixed words inside a cell of the interruptions column for those of the page's language
// and leaves the rest alone. The words to look for are fetched with the model's own translation
// context, since the cell was written with it. A cell ending with the "outside employment" words
// is finished there and not searched for a standby part.
QString WebWorker::dayIntersText(const QString &modelText) const
{
    QString text = modelText;
    const QString outside = AttendanceSqlModel::tr("mimo pracovný pomer");
    if (text.endsWith(outside))
        return text.left(text.size() - outside.size()) + t("mimo pracovný pomer");
    // The standby part ends the cell: "[POH = 02:00]" or "[POH = 01:00 / 02:00]".
    const QString standby = QLatin1Char('[') + AttendanceSqlModel::tr("POH") + QStringLiteral(" = ");
    // The last match is taken, so an earlier bracket in the cell is not touched. `standby` is the
    // bracket, the code and " = ", hence the code alone is 4 characters shorter and starts one
    // after `at`. In "A 01:00 [POH = 02:00]" `at` is 8 and `standby` has 7 characters, so the 3
    // characters from position 9 are replaced.
    const int at = text.lastIndexOf(standby);
    if (at >= 0 && text.endsWith(QLatin1Char(']')))
        text.replace(at + 1, standby.size() - 4, t("POH"));
    return text;
}

QString WebWorker::timeText(qint64 secs) const
{
    return Web::duration(secs, showSecs);
}

// Builds the form that chooses the person and month; it posts `personUid` and `monthIdx` back to
// the reading address. The person list appears for administrators only, so for other sessions the
// form carries nothing but the month. An empty period (begin not before end) skips the reload and
// lists whatever the people model holds already.
QString WebWorker::htmlMonthForm(uint periodBegin, uint periodEnd)
{
    QString out = QStringLiteral("<form id=\"monthform\" name=\"month\" action=\"%1/tarvo/attendance/read\" method=\"post\">\n"
                                 "    <div class=\"row\">\n")
                      .arg(Web::esc(pathPrefix));
    if (session.isAdmin) {
        ComboModelPeople *people = peopleModel ? peopleModel : setupPeopleModel();
        // The people with attendance in the shown month.
        if (periodBegin < periodEnd) {
            // The period has to be set before refresh(), because the reload uses it to find the
            // people with attendance in the month.
            people->periodBegin = periodBegin;
            people->periodEnd = periodEnd;
            people->refresh(false);
        }
        out += QStringLiteral("    <div class=\"col-sm-6\"><select title=\"%1\" name=\"personUid\" id=\"personSel\">").arg(t("Zamestnanec"));
        QString options;
        bool shown = false;
        // The options are collected apart from `out`, because only after the last row is it known
        // whether the current person was among them and whether his entry must be put in front.
        for (int row = 0; row < people->rowCount(); ++row) {
            const uint uid = people->uidAt(row);
            // People the administrator may not see are dropped here, row by row. They also do not
            // count for `shown`.
            if (!checkCurAdminUid(uid))
                continue;
            shown = shown || uid == currentUid;
            // The name goes in with the last arg() call. Texts inserted by one multi-argument call
            // are not searched again, so a name containing "%1" cannot disturb the placeholders.
            options += QStringLiteral("      <option value=\"%1\" %2>%3</option>\n")
                           .arg(uid).arg(uid == currentUid ? QStringLiteral("selected") : QString(),
                                         Web::esc(people->data(people->index(row, 0)).toString()));
        }
        // The shown person stays selectable in a month without his attendance.
        if (!shown && currentUid)
            options.prepend(QStringLiteral("      <option value=\"%1\" selected>%2</option>\n").arg(currentUid).arg(Web::esc(personFullName(person))));
        out += options + QStringLiteral("    </select>") + QStringLiteral("</div>");
    }
    out += QStringLiteral("    <div class=\"col-sm-3\"><select title=\"%1\" name=\"monthIdx\" id=\"monthSel\">").arg(t("Mesiac"));
    // The posted value is the position in `months`, not a date, so it has a meaning only against
    // the same list. An index outside the list selects no entry, and the browser then shows the
    // first one.
    for (int i = 0; i < months.size(); ++i)
        out += QStringLiteral("      <option value=\"%1\" %2>%3</option>\n")
                   .arg(i).arg(i == monthIdx ? QStringLiteral("selected") : QString(), months.at(i));
    // This button is the way to submit without JavaScript. The script that htmlOverviewPage() adds
    // hides it and submits as soon as one of the lists changes, which is why its id must stay in
    // step with that script.
    out += QStringLiteral("    </select></div>    <div class=\"col-sm-3\">      <button class=\"btn btn-sm btn-info\"  id=\"monthBut\" "
                          "type=\"submit\" name=\"apply\">%1</button></div>\n    </div>\n</form>\n")
               .arg(t("Potvrdiť"));
    return out;
}

// A small coloured box with an optional mark inside. The colour is escaped because it can come
// from the database (the interruption types on the day page). The label is inserted as markup, so
// text from data has to be escaped before it is passed in.
QString WebWorker::htmlColorIcon(const QString &colour, const QString &label) const
{
    return QStringLiteral("<span class=\"colorIcon\" style=\"background-color: %1\">%2</span> ").arg(Web::esc(colour), label);
}

// Legend of the fixed day states under the month table. The table is static and shared by all
// pages, so it holds the source texts only marked for translation; t() translates them anew for
// each page's language.
QString WebWorker::htmlColorLegend() const
{
    if (debugLevel)
        qDebug("WebWorker::htmlColorLegend()");
    // The day states in the order of the desktop's legend.
    static const char *const states[][2] = {
        {"#954343", QT_TRANSLATE_NOOP("WebWorker", "Neukončený deň")},
        {"#D16B04", QT_TRANSLATE_NOOP("WebWorker", "Odporúčaná kontrola")},
        {"#CEF", QT_TRANSLATE_NOOP("WebWorker", "Skontrolované")},
        {"#FFC", QT_TRANSLATE_NOOP("WebWorker", "Voľno")},
        {"#CFC", QT_TRANSLATE_NOOP("WebWorker", "Sviatok")},
        {"gray", QT_TRANSLATE_NOOP("WebWorker", "Manuálna úprava")},
        {"#34839d", QT_TRANSLATE_NOOP("WebWorker", "Neprepočítaný deň")},
        {"#00b5d5", QT_TRANSLATE_NOOP("WebWorker", "Označený deň")},
    };
    QString out = QStringLiteral("<div class=\"legend\">");
    for (const auto &state : states)
        out += QStringLiteral("<div class=\"item\">%1 %2</div>")
                   .arg(htmlColorIcon(QLatin1String(state[0]), QString()), t(state[1]));
    return out + QStringLiteral("</div>\n");
}

// Legend from two parallel lists. The colours set the number of entries: a missing label is shown
// as empty, and surplus labels are ignored. Labels go in as markup, unescaped.
QString WebWorker::htmlColorLegend(const QList<QColor> &colours, const QStringList &labels) const
{
    if (debugLevel) {
        QStringList names;
        for (const QColor &c : colours)
            names << c.name();
        qDebug("WebWorker::htmlColorLegend(%s)", qPrintable(names.join(QLatin1Char(' '))));
    }
    QString out = QStringLiteral("<div class=\"legend\">");
    for (int i = 0; i < colours.size(); ++i)
        out += QStringLiteral("<div class=\"item\">%1 %2</div>").arg(htmlColorIcon(colours.at(i).name(), QString()), labels.value(i));
    return out + QStringLiteral("</div>\n");
}

// Legend from pairs of label and colour, in the order of the list. The labels are inserted as
// markup, so the caller has to escape text that comes from data.
QString WebWorker::htmlColorLegend(const QList<QPair<QString, QColor>> &items) const
{
    if (debugLevel)
        qDebug("WebWorker::htmlColorLegend(%i)", int(items.size()));
    QString out = QStringLiteral("<div class=\"legend\">");
    for (const auto &item : items)
        out += QStringLiteral("<div class=\"item\">%1 %2</div>").arg(htmlColorIcon(item.second.name(), QString()), item.first);
    return out + QStringLiteral("</div>");
}

// Builds the month page around one MonthOverviewData: first month and person, then the day table,
// then the month's sums, from which htmlOverviewSummary() makes the right column. With `card` set,
// printAttenCard() draws the PDF from the same data and changes status and headers. Its result is
// not looked at, because on a failure this page is shown anyway, with the alert it added.
QString WebWorker::htmlOverviewPage(bool card)
{
    if (debugLevel)
        qDebug("WebWorker::htmlOverviewPage()");
    MonthOverviewData data;
    // An entry of `months` such as "05 / 2024" becomes "01 / 05 / 2024" and is read as the first
    // of that month. An index outside the list gives an empty text and so an invalid date; the
    // page then falls back to the current month.
    data.monthDate = QDate::fromString(QStringLiteral("01 / ") + months.value(monthIdx), QStringLiteral("dd / MM / yyyy"));
    if (!data.monthDate.isValid())
        data.monthDate = QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    if (debugLevel > 1)
        qDebug().noquote() << "WebWorker::htmlOverviewPage() Date:" << data.monthDate.toString(Qt::TextDate);
    // A `currentUid` of 0 means that no person is chosen. Group data then stay empty, and refFund
    // below becomes 0, which later hides the reference fund.
    if (currentUid)
        data.groupData = dbGetGroupData(currentUid);
    data.refFund = data.groupData.value(QStringLiteral("refFund")).toUInt();
    // The period is half-open: local midnight of the first day up to, but not including, that of
    // the next month's first day. Both ends come from dates and not from a count of seconds,
    // because a clock change makes a month shorter or longer: a March of 31 days with the spring
    // change has 2674800 seconds, not 31 * 86400 = 2678400.
    data.periodBegin = uint(data.monthDate.startOfDay().toSecsSinceEpoch());
    data.periodEnd = uint(data.monthDate.addMonths(1).startOfDay().toSecsSinceEpoch());
    const uint periodBegin = data.periodBegin;
    const uint periodEnd = data.periodEnd;
    data.fullName = personFullName(person);
    data.pidText = pidText();
    // The escaped copy is for this page's markup only. `data.fullName` stays plain so that it is
    // not escaped twice by whoever formats it later.
    const QString fullName = Web::esc(data.fullName);

    QString table = QStringLiteral("<table id=\"month-overview\" class=\"grid fullWidth clickable\">\n<thead><tr>");
    // Each heading carries its text and its ready attributes. The order here is the order in which
    // the loop below writes the cells, so a column has to be added or moved in both places.
    const QList<QPair<QString, QString>> heads = {
        {t("Deň"), QStringLiteral("class=\"alLeft\"")}, {t("Príchod"), QString()}, {t("Odchod"), QString()},
        {t("Celkom"), QString()}, {t("Odprac."), QString()}, {t("Zmena"), QStringLiteral("class=\"alCenter\"")},
        {t("Nočná"), QString()}, {t("SL"), QStringLiteral("class=\"alCenter\" title=\"%1\"").arg(t("stravných lístkov"))},
        {t("Obed"), QString()}, {t("Rozdiel"), QStringLiteral("title=\"%1\"").arg(t("Rozdiel oproti dennému fondu (denné saldo)"))},
        {t("Saldo"), QStringLiteral("class=\"alCenter\"")}, {t("Prerušenia"), QStringLiteral("class=\"alLeft\"")}};
    for (const auto &h : heads)
        table += QStringLiteral("<th %1>%2</th>").arg(h.second, h.first);
    table += QStringLiteral("</tr></thead>\n<tbody>\n");

    // The model lives on this function's stack and `data` only points to it. The summary reads it
    // through that pointer, so `data` must not be kept beyond this call.
    AttendanceSqlModel model;
    data.dayModel = &model;
    model.setShowSeconds(showSecs ? 1 : 0);
    // Without a person the model is never loaded and the table consists of its heading alone. With
    // one, person, period and database have to be set before refresh(), which runs the query with
    // them.
    if (currentUid) {
        model.uid = currentUid;
        model.dateFrom = int(periodBegin);
        model.dateTo = int(periodEnd);
        model.setWorePeriod(person.value(QStringLiteral("begin")).toUInt(), person.value(QStringLiteral("end")).toUInt());
        model.setDatabase(db);
        model.refresh();
        if (debugLevel)
            qDebug("building attenTable rows..");
        for (int row = 0; row < model.rowCount(); ++row) {
            // The day in seconds since the epoch identifies the row. It becomes the row's id,
            // which the click script reads to open the day's detail, and it is also the last part
            // of the link for browsers without JavaScript.
            const uint day = model.attenValue(row, QStringLiteral("day")).toUInt();
            const QModelIndex first = model.index(row, AttendanceSqlModel::ColDom);
            QString style = rowStyle(model, first);
            // The day state's own picture, as the model draws it.
            QString icon = decorationImage(model.data(first, Qt::DecorationRole));
            if (!icon.isEmpty())
                icon += QLatin1Char(' ');
            // A day linked to a holiday record (`hid` above 0) has its label in bold; this is
            // separate from the row colours, which the model decides.
            const bool holiday = model.attenValue(row, QStringLiteral("hid")).toUInt() > 0;
            // Shortens the plain cells: the model's display text, always escaped. Columns that
            // need the page's language (shift and interruptions) do not use it, because their text
            // has to be changed before it is escaped.
            auto cell = [&](int col) { return Web::esc(model.data(model.index(row, col)).toString()); };
            table += QStringLiteral("<tr id=\"%1\" style=\"%2\">").arg(day).arg(style);
            table += QStringLiteral("<td class=\"alLeft\" title=\"%1\"%2>%3%4</td>")
                         .arg(Web::esc(modelTip(model.data(first, Qt::ToolTipRole).toString())),
                              holiday ? QStringLiteral(" style=\"font-weight: bold\"") : QString(), icon, Web::esc(dayLabel(day)));
            // The cells follow the twelve headings: the day, these four, shift, night, vouchers,
            // the next three and the interruptions, 1 + 4 + 1 + 1 + 1 + 3 + 1 = 12.
            for (int col : {int(AttendanceSqlModel::ColEntry), int(AttendanceSqlModel::ColLeave), int(AttendanceSqlModel::ColTotal),
                            int(AttendanceSqlModel::ColWork)})
                table += QStringLiteral("<td>%1</td>").arg(cell(col));
            table += QStringLiteral("<td class=\"alCenter\">%1</td>")
                         .arg(Web::esc(dayShiftText(model.data(model.index(row, AttendanceSqlModel::ColShift)).toString())));
            table += QStringLiteral("<td>%1</td>").arg(cell(AttendanceSqlModel::ColNight));
            table += QStringLiteral("<td class=\"alCenter\">%1</td>").arg(cell(AttendanceSqlModel::ColVouchers));
            for (int col : {int(AttendanceSqlModel::ColLunch), int(AttendanceSqlModel::ColDiff), int(AttendanceSqlModel::ColSaldo)})
                table += QStringLiteral("<td>%1</td>").arg(cell(col));
            table += QStringLiteral("<td class=\"alLeft\">%1</td>")
                         .arg(Web::esc(dayIntersText(model.data(model.index(row, AttendanceSqlModel::ColInters)).toString())));
            // A thirteenth cell without a heading. It holds the link to the day for browsers
            // without JavaScript; elsewhere the script hides it, and a click on the row does the
            // same.
            table += QStringLiteral("<td class=\"no-js\"><a href=\"%1/tarvo/attendance/detail/%2\"><i class=\"fa fa-search\"></i></a></td></tr>\n")
                         .arg(pathPrefix).arg(day);
        }
    }
    table += QStringLiteral("</tbody></table>\n");

    const QString personInfo = QStringLiteral("<table id=\"person-info\" class=\"fullWidth\"><tr class=\"title\"><td colspan=\"3\" class=\"bold\">%1</td><td class=\"alRight\">%2</td></tr></table>\n")
                                   .arg(fullName, Web::esc(data.pidText));
    // insert() replaces what "head" held before, while printAttenCard() appends its refresh tag to
    // the same value. This line therefore has to run before the card is asked for, or the waiting
    // page would lose its reload.
    tplValues.insert(QStringLiteral("head"), QStringLiteral("<script src=\"/tarvo/js/jquery.js\"></script>"));
    tplValues.insert(QStringLiteral("page-description"),
                     QStringLiteral("%1 &nbsp;&nbsp;&nbsp;<span class=\"bold\">%2</span>&nbsp;&nbsp;&nbsp; %3")
                         .arg(months.value(monthIdx), fullName, Web::esc(data.pidText)));

    // The month record as the attendance card reads it.
    if (currentUid) {
        // The month key is year * 100 + month, so May 2024 is 202405. Without a person the sums
        // stay empty, and each figure of the summary that is looked up in them then reads as 0.
        const AttendanceSums sums = AttenMonthLoader::load(currentUid, uint(data.monthDate.year() * 100 + data.monthDate.month()),
                                                           nullptr, nullptr, db);
        for (auto it = sums.cbegin(); it != sums.cend(); ++it)
            data.monthSums.insert(it.key(), int(it.value()));
    }
    // This call needs the loaded day model and the filled month sums, since it takes the carried
    // balance from the first and the other figures from the second.
    const QString summary = htmlOverviewSummary(data);
    // The summary creates the interruption model with new and leaves it in `data`. Ownership is
    // taken here at once, so it is freed on leaving this function, while the pointer in `data`
    // stays usable for the card.
    std::unique_ptr<InterSumModel> interSums(data.interSums);
    if (card)
        printAttenCard(data);

    QString out = QStringLiteral("<div class=\"row filter\"><div class=\"col-md-6\">%1</div><div class=\"col-md-6\">%2</div></div>\n")
                      .arg(htmlMonthForm(periodBegin, periodEnd), personInfo);
    out += QStringLiteral("<br><div class=\"row fadeIn animated\"><div class=\"col-md-8\">%1</div><div class=\"col-md-4\">%2</div></div>\n")
               .arg(QStringLiteral("<div class=\"table-scroll\">") + table + QStringLiteral("</div>"), summary);
    out += QStringLiteral("<div class=\"row\"><div class=\"col-md-12\">"
                          "<div class=\"row\"><div class=\"col-md-12 text-right\"><a href=\"%1/tarvo/attendance/pdf\" title=\"%2\" target=\"_blank\">"
                          "<i class=\"fa fa-file-pdf-o fa-2x\" aria-hidden=\"true\"></i></a></div></div>%3"
                          "<div class=\"row\"><div class=\"col-md-12 text-right\"><a href=\"%1/tarvo/attendance\" class=\"btn btn-default\" title=\"%4\">"
                          "<i class=\"fa fa-refresh fa-2x\"></i></a></div></div></div></div>\n")
               .arg(pathPrefix, t("Stiahnúť ako PDF.."), htmlColorLegend(), t("Obnoviť"));
    // The script turns the plain page into the quick one: a click on a row opens the day named by
    // the row's id, a change of person or month submits the form, and the button and links meant
    // for browsers without JavaScript disappear. The ids and classes used here are those written
    // above and in htmlMonthForm().
    appendTplValue(QStringLiteral("scripts"),
              QStringLiteral("<script type=\"text/javascript\">\njQuery(document).ready(function ($) {\n"
                             "  $('#month-overview tbody tr').on('click', function () {\n"
                             "    console.log('day ' + this.id + ' was clicked');\n"
                             "    window.location.href = '%1/tarvo/attendance/detail/' + encodeURIComponent(this.id);\n  });\n"
                             "  $('#personSel, #monthSel').on('change', function () { $('#monthform').trigger('submit'); });\n"
                             "  $('#monthBut').hide();\n  $('.no-js').hide();\n});\n</script>\n")
                  .arg(pathPrefix));
    return out;
}

// Writes the right column of the month page from the sums already in `data`, plus two models it
// loads itself. On the way it reads the settings into fields of the worker and leaves a new
// InterSumModel in `data.interSums`, which the caller has to delete. `data.dayModel` must point to
// a model, but one without rows is allowed.
QString WebWorker::htmlOverviewSummary(MonthOverviewData &data)
{
    const uint monthKey = uint(data.monthDate.year() * 100 + data.monthDate.month());
    const AttendanceSqlModel &dayModel = *data.dayModel;
    const QHash<QString, int> &m = data.monthSums;
    // A key that the month record lacks counts as 0, so a month not yet calculated shows zeros
    // instead of failing.
    const auto v = [&m](const char *key) { return qint64(m.value(QLatin1String(key))); };
    // Sums are shown without seconds whatever the page's setting; the few figures that follow
    // `showSecs` call Web::duration() directly.
    const auto time = [](qint64 secs) { return Web::duration(secs, false); };
    // Label and value go in as markup, so database texts have to be escaped before they come here.
    const auto row = [](const QString &label, const QString &value) {
        return QStringLiteral("<tr><td>%1</td><td class=\"alRight\">%2</td></tr>\n").arg(label, value);
    };
    const uint refFund = data.refFund;
    QString out;
    // Group, funds and vouchers, days.
    out += QStringLiteral("<table id=\"group-info\" class=\"fullWidth bold\"><tr><td>%1</td><td colspan=\"3\" class=\"alRight\">%2</td></tr></table>\n")
               .arg(t("Skupina:"), Web::esc(person.value(QStringLiteral("group")).toString()));
    out += QStringLiteral("<table id=\"sum-info\" class=\"fullWidth\">\n") + row(t("Týždenný pracovný fond:"), time(v("weekFund")))
           + row(t("Mesačný pracovný fond:"), time(v("monthFund"))) + row(t("Stravných lístkov:"), QString::number(v("vouchers")))
           + QStringLiteral("</table>\n");
    // One number when the days of the month agree with the reference count, otherwise both, as in
    // "21 (22)".
    const QString workdays = v("workdaysCount") == v("workdaysRefCount")
                                 ? QString::number(v("workdaysCount"))
                                 : QStringLiteral("%1 (%2)").arg(v("workdaysCount")).arg(v("workdaysRefCount"));
    out += QStringLiteral("<table id=\"days-info\" class=\"fullWidth\">\n")
           + row(t("Pracovných dní: %1").arg(workdays), t("Sviatkov: %1").arg(v("holidaysCount"))) + QStringLiteral("</table>\n");
    out += QStringLiteral("<hr>\n");
    // Only for a group with a reference fund. The planned balance is the month's fund less the
    // reference fund: 576000 s (160 hours) against 540000 s (150 hours) gives "10:00". A smaller
    // fund than the reference gives a negative time.
    if (refFund != 0)
        out += QStringLiteral("<table id=\"ref-info\" class=\"fullWidth\">\n")
               + row(t("Referenčný týždenný pracovný fond:"), time(v("refWeekFund")))
               + row(t("Referenčný mesačný pracovný fond:"), time(v("refMonthFund")))
               + row(t("Plánované saldo:"), time(v("monthFund") - v("refMonthFund"))) + QStringLiteral("</table>\n");

    // The four settings are fetched with one call. A setting that is absent converts to false, so
    // its part of the column is left out. Three of them are kept in fields of the worker, the last
    // only decides about the standby table below.
    const QMap<QString, QVariant> flags = settings->variableGetMultiple(
        {QStringLiteral("advancedOvertime"), QStringLiteral("wta"), QStringLiteral("acardViewWta"), QStringLiteral("GUI.showReadiness")});
    advancedOvertime = flags.value(QStringLiteral("advancedOvertime")).toBool();
    wta = flags.value(QStringLiteral("wta")).toBool();
    acardViewWta = flags.value(QStringLiteral("acardViewWta")).toBool();
    const bool showReadiness = flags.value(QStringLiteral("GUI.showReadiness")).toBool();

    // Balance: carried from the last month, to yesterday, paid and cancelled, the month's total.
    const qint64 carried = dayModel.rowCount() > 0
                               ? dayModel.attenValue(0, QStringLiteral("saldo")).toLongLong()
                                     - dayModel.attenValue(0, QStringLiteral("diff")).toLongLong()
                               : 0;
    QString head = QStringLiteral("<th title=\"%1\">%2</th><th title=\"%3\">%4</th>")
                       .arg(t("Prenesené saldo z minulého mesiaca"), t("Prenesené"), t("Saldo ku včerajšiemu dňu / na konci mesiaca"),
                            t("Aktuálne"));
    // The carried balance is the first row's running balance without that day's own difference: a
    // balance of 05:00 after a day with a difference of 01:00 means 04:00 brought in. A month
    // without rows carries 0.
    QString values = QStringLiteral("<td>%1</td><td>%2</td>").arg(time(carried), time(v("curSaldo")));
    // `head` and `values` grow side by side, so each heading added here needs its cell in the same
    // step, or the columns after it would shift.
    if (advancedOvertime) {
        head += QStringLiteral("<th>%1</th><th>%2</th>").arg(t("Preplatené"), t("Zrušené"));
        values += QStringLiteral("<td>%1</td><td>%2</td>").arg(time(v("saldo_p")), time(v("saldo_c")));
    }
    head += QStringLiteral("<th class=\"alRight\" title=\"%1\">%2</th>")
                .arg(t("Vypočítané mesačné saldo na základe nastavení (do tl. zostáv a exportov)"), t("Celkové"));
    values += QStringLiteral("<td>%1</td>").arg(time(v("saldo")));
    out += QStringLiteral("<table id=\"saldo-info\" class=\"fullWidth grid\"><thead><tr>%1</tr></thead><tbody><tr>%2</tr></tbody></table>\n")
               .arg(head, values);

    // The working-time account.
    if (wta) {
        out += QStringLiteral("<table id=\"wta-curr-info\" class=\"fullWidth\">\n")
               + row(t("Konto pracovného času (KPČ)"), t("Aktuálny stav: %1").arg(time(person.value(QStringLiteral("wta")).toLongLong())))
               + QStringLiteral("</table>\n");
        // The first arg() call fills %1 to %9 in one pass, the second fills %10, by then the only
        // placeholder left. The carried amount is not stored but worked out: the state of 12:00 at
        // the month's end less this month's difference of 02:00 gives 10:00.
        out += QStringLiteral("<table id=\"wta-info\" class=\"fullWidth grid\"><thead><tr>"
                              "<th title=\"%1\">%2</th><th title=\"%3\">%4</th><th title=\"%5\">%6</th><th title=\"%7\">%8</th>"
                              "<th class=\"alRight\" title=\"%9\">%10</th></tr></thead>\n")
                   .arg(t("Prenos z predošlého mesiaca (Stav v mesiaci - Rozdiel)"), t("Prenos"),
                        t("Plnenie KPČ tento mesiac (súčet kladných hodnôt KPČ v dňoch)"), t("Plnenie"),
                        t("Čerpanie KPČ tento mesiac (absolútna hodnota súčtu záporných hodnôt KPČ v dňoch)"), t("Čerpanie"),
                        t("Rozdielová hodnota (Plnenie - Čerpanie), ktorá sa zapíše na KPČ účet za tento mesiac"), t("Rozdiel"),
                        t("Stav KPČ účtu na konci aktuálneho mesiaca"))
                   .arg(t("Stav v mesiaci"))
               + QStringLiteral("<tbody><tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td class=\"alRight\">%5</td></tr></tbody></table>\n")
                     .arg(time(v("wtaTotal") - v("wta")), time(v("wta_p")), time(v("wta_m")), time(v("wta")),
                          Web::duration(v("wtaTotal"), showSecs));
    }

    // Worked time and its parts.
    out += QStringLiteral("<table id=\"work-sum-info\" class=\"fullWidth\">\n") + row(t("Odpracovaný čas celkom"), time(v("work")))
           + QStringLiteral("</table>\n");
    out += QStringLiteral("<table id=\"work-info\" class=\"fullWidth grid\"><thead><tr><th colspan=\"2\">%1</th></tr></thead><tbody>\n")
               .arg(t("Celkom"));
    // The labels are only marked for translation in the list and translated by t() in the loop;
    // the second text of each pair is the key in the month record.
    for (const auto &[label, key] : std::initializer_list<std::pair<const char *, const char *>>{
             {QT_TRANSLATE_NOOP("WebWorker", "Pracovné dni"), "workdays"}, {QT_TRANSLATE_NOOP("WebWorker", "Nočná"), "night"},
             {QT_TRANSLATE_NOOP("WebWorker", "Soboty"), "freeDay_6"}, {QT_TRANSLATE_NOOP("WebWorker", "Nedele"), "freeDay_7"},
             {QT_TRANSLATE_NOOP("WebWorker", "Sviatky"), "holidays"},
             {QT_TRANSLATE_NOOP("WebWorker", "Odpracované sviatky"), "holidaysWorked"},
             {QT_TRANSLATE_NOOP("WebWorker", "Obed"), "lunchBreakSum"}})
        out += row(t(label), time(v(key)));
    out += QStringLiteral("</tbody></table>\n");

    // The interruption sums of the month (the card's model).
    data.interSums = new InterSumModel(false);
    InterSumModel &interSums = *data.interSums;
    // Person, period and database have to be in place before refresh(). Without a person the model
    // is not loaded at all, yet it still exists, since the caller takes it over in either case.
    interSums.uid = currentUid;
    interSums.dateFrom = int(data.periodBegin);
    interSums.dateTo = int(data.periodEnd);
    interSums.setDatabase(db);
    if (currentUid)
        interSums.refresh();
    out += QStringLiteral("<table id=\"int-sum-info\" class=\"fullWidth\">\n") + row(t("Sumár času prerušení:"), time(interSums.total))
           + QStringLiteral("</table>\n");
    out += QStringLiteral("<table id=\"inters-info\" class=\"fullWidth grid\"><thead><tr><th>%1</th><th>%2</th></tr></thead><tbody>\n")
               .arg(t("Prerušenie"), t("Celkový čas"));
    // The test of `currentUid` keeps the table to its heading when nothing was loaded. Column 1 is
    // read with the edit role, which gives the seconds as a number, so that the page can format
    // them with its own setting for seconds.
    for (int r = 0; currentUid && r < interSums.rowCount(); ++r)
        out += QStringLiteral("<tr><td>%1</td><td class=\"alRight\">%2</td></tr>\n")
                   .arg(Web::esc(modelText(interSums.index(r, 0).data().toString())),
                        Web::duration(interSums.index(r, 1).data(Qt::EditRole).toLongLong(), showSecs));
    out += QStringLiteral("</tbody></table>\n");

    // The record holds the whole standby time and the part worked; the unworked part is their
    // difference, so 08:00 with 03:00 worked shows 05:00.
    if (showReadiness)
        out += QStringLiteral("<table id=\"readiness-info\" class=\"fullWidth grid\"><thead><tr><th>%1</th><th>%2</th></tr></thead><tbody>\n")
                   .arg(t("Pohotovosť"), t("Hodnota"))
               + row(t("Odpracovaná"), time(v("wore"))) + row(t("Neodpracovaná"), time(v("readiness") - v("wore")))
               + row(t("Spolu"), time(v("readiness"))) + QStringLiteral("</tbody></table>\n");

    // The person's fund balances up to the month.
    FundsStatusModel funds;
    // The model takes the month as the same key, 202405 for May 2024, and needs person, month and
    // database before refresh().
    funds.mUid = currentUid;
    funds.mMonth = monthKey;
    funds.setDatabase(db);
    if (currentUid)
        funds.refresh();
    // A person without funds gets no table at all, unlike the interruptions above, whose heading
    // is always written.
    if (currentUid && funds.rowCount() > 0) {
        out += QStringLiteral("<table id=\"funds-info\" class=\"fullWidth grid\"><thead><tr><th>%1</th><th>%2</th><th>%3</th></tr></thead><tbody>\n")
                   .arg(t("Fond"), t("Hodnota"), t("Jednotka"));
        for (int r = 0; r < funds.rowCount(); ++r)
            out += QStringLiteral("<tr><td>%1</td><td>%2</td><td class=\"alRight\">%3</td></tr>\n")
                       .arg(Web::esc(funds.index(r, FundsStatusModel::ColInter).data().toString()),
                            Web::esc(funds.index(r, FundsStatusModel::ColValue).data().toString()),
                            Web::esc(modelText(funds.index(r, FundsStatusModel::ColUnit).data().toString())));
        out += QStringLiteral("</tbody></table>\n");
    }
    return QStringLiteral("<div class=\"overview-summary\">") + out + QStringLiteral("</div>\n");
}

// Builds the page of one day: the calculated row, then passages, interruption records and their
// totals side by side. `day` comes from the address as seconds since the epoch, and everything is
// read for `currentUid`. The lock found in the calculated row decides which editing controls the
// three lists get, so that row has to be read first.
QString WebWorker::htmlDetailPage(uint day)
{
    if (debugLevel)
        qDebug("WebWorker::htmlDetailPage(%u)", day);
    // The day of the path; its neighbours are the local midnights of the dates around it, the
    // lists cover 24 hours from the path's time itself.
    const QDate date = QDateTime::fromSecsSinceEpoch(day).date();
    // Stepping by dates lands on local midnight even when the day has 23 or 25 hours, where adding
    // 86400 would miss it by an hour.
    const uint nextDay = uint(date.addDays(1).startOfDay().toSecsSinceEpoch());
    // Clamped to 0 because the value is unsigned. For day 0 in a zone one hour ahead of UTC, the
    // previous midnight is -90000, which would otherwise wrap round to a date far in the future.
    const uint prevDay = uint(qMax<qint64>(0, date.addDays(-1).startOfDay().toSecsSinceEpoch()));
    const uint listEnd = day + 86400;
    const QString fullName = Web::esc(personFullName(person));
    tplValues.insert(QStringLiteral("page-description"), Web::esc(localeOf(language).toString(date, QStringLiteral("ddd d. MMMM yyyy"))));
    // The base address of the day pages; `dayPath` adds this day to it, and the links to add and
    // edit records are all built on that.
    const QString detail = pathPrefix + QStringLiteral("/tarvo/attendance/detail/");
    const QString dayPath = detail + QString::number(day);

    QString out = QStringLiteral("<div class=\"filter\"><div class=\"row\">"
                                 "<div class=\"col-md-4 col-xs-12\"><a class=\"btn btn-info\" id=\"prevDay\" href=\"%1%2\">&larr; %3</a></div>"
                                 "<div class=\"col-md-4 col-xs-12 text-center\"><span class=\"title bold\">%4</span></div>"
                                 "<div class=\"col-md-4 col-xs-12\"><a class=\"btn btn-info pull-right\" id=\"nextDay\" href=\"%1%5\">%6 &rarr;</a></div>"
                                 "</div></div>\n")
                      .arg(Web::esc(detail)).arg(prevDay).arg(t("Predchádzajúci deň"), fullName).arg(nextDay).arg(t("Nasledujúci deň"));

    // The calculated day record.
    AttendanceSqlModel model;
    model.setShowSeconds(showSecs ? 1 : 0);
    bool locked = false;
    QString table = QStringLiteral("<table id=\"month-overview-detail\" class=\"grid fullWidth\"><thead><tr>"
                                   "<th class=\"alLeft\">%1</th><th>%2</th><th>%3</th><th>%4</th><th>%5</th><th class=\"alCenter\">%6</th>"
                                   "<th>%7</th><th class=\"alCenter\" title=\"%8\">%9</th>")
                        .arg(t("Deň"), t("Príchod"), t("Odchod"), t("Celkom"), t("Odprac."), t("Zmena"), t("Nočná"),
                             t("stravných lístkov"), t("SL"))
                    + QStringLiteral("<th>%1</th><th title=\"%2\">%3</th><th class=\"alCenter\">%4</th></tr></thead><tbody>\n")
                          .arg(t("Obed"), t("Rozdiel oproti dennému fondu (denné saldo)"), t("Rozdiel"), t("Saldo"));
    if (currentUid) {
        // The model is given this one day, from the path's time to the next local midnight, and so
        // normally yields one row. As on the month page, the fields must be set before refresh().
        model.uid = currentUid;
        model.dateFrom = int(day);
        model.dateTo = int(nextDay);
        model.setWorePeriod(person.value(QStringLiteral("begin")).toUInt(), person.value(QStringLiteral("end")).toUInt());
        model.setDatabase(db);
        model.refresh();
    }
    for (int row = 0; currentUid && row < model.rowCount(); ++row) {
        const QModelIndex first = model.index(row, AttendanceSqlModel::ColDom);
        QString style = rowStyle(model, first);
        const QString icon = decorationImage(model.data(first, Qt::DecorationRole));
        // Here the bold label follows the font the model asks for: a value without a font gives an
        // empty text, and the label stays normal.
        const bool bold = !model.data(first, Qt::FontRole).toString().isEmpty();
        const QString dayText = Web::esc(dayLabel(model.attenValue(row, QStringLiteral("day")).toUInt()));
        auto cell = [&](int col) { return Web::esc(model.data(model.index(row, col)).toString()); };
        table += QStringLiteral("<tr id=\"%1\" style=\"%2\"><td class=\"alLeft\" title=\"%3\"%4>%5</td>")
                     .arg(model.attenValue(row, QStringLiteral("day")).toUInt())
                     .arg(style, Web::esc(modelTip(model.data(first, Qt::ToolTipRole).toString())),
                          bold ? QStringLiteral(" style=\"font-weight: bold\"") : QString(),
                          icon.isEmpty() ? dayText : icon + QLatin1Char(' ') + dayText);
        for (int col : {int(AttendanceSqlModel::ColEntry), int(AttendanceSqlModel::ColLeave), int(AttendanceSqlModel::ColTotal),
                        int(AttendanceSqlModel::ColWork)})
            table += QStringLiteral("<td>%1</td>").arg(cell(col));
        table += QStringLiteral("<td class=\"alCenter\">%1</td><td>%2</td><td class=\"alCenter\">%3</td>")
                     .arg(Web::esc(dayShiftText(model.data(model.index(row, AttendanceSqlModel::ColShift)).toString())),
                          cell(AttendanceSqlModel::ColNight), cell(AttendanceSqlModel::ColVouchers));
        for (int col : {int(AttendanceSqlModel::ColLunch), int(AttendanceSqlModel::ColDiff), int(AttendanceSqlModel::ColSaldo)})
            table += QStringLiteral("<td>%1</td>").arg(cell(col));
        table += QStringLiteral("</tr>\n");
        // One locked row is enough to lock the whole page. The flag is never reset, so the loop
        // has to finish before it is used.
        if (model.index(row, AttendanceSqlModel::ColLock).data(Qt::EditRole).toInt() != 0)
            locked = true;
    }
    table += QStringLiteral("</tbody></table>\n");

    // Who may change the day: nobody on a locked day.
    const QString tableClass = session.isAdmin ? QStringLiteral("fullWidth grid clickable") : QStringLiteral("fullWidth grid");
    // This one value governs the pencils, the three add buttons and the click script at the end,
    // so that a day is either editable in all of them or in none.
    const bool editable = !locked && mayEditDay();
    // The address is escaped here, the caption is not: it is expected to be a translated text of
    // the program.
    const auto addButton = [](const QString &id, const QString &href, const QString &text) {
        return QStringLiteral("<a class=\"btn btn-success\" id=\"%1\" href=\"%2\"><i class=\"fa fa-plus\"></i>&nbsp; %3</a>\n")
            .arg(id, Web::esc(href), text);
    };
    // A cell with the link to edit one record. `kind` chooses the list, "ent" for passages and
    // "ad" for interruption records, so record 17 of the first leads to ".../edit/ent/17". Scripts
    // hide the cell, because a click on the row opens the same address.
    const auto pencil = [&](const QString &kind, uint id) {
        return QStringLiteral("<td class=\"no-js\"><a href=\"%1/edit/%2/%3\" title=\"%4\"><i class=\"fa fa-pencil\"></i></a></td>")
            .arg(Web::esc(dayPath), kind).arg(id).arg(t("Upraviť"));
    };

    // Passages: who wrote them (the terminal, else the administrator's login).
    QSqlQuery q(db);
    // The left joins keep a passage whose type, terminal or administrator has no row any more; its
    // name is then empty. Records marked as deleted are left out. The id as second sort key gives
    // passages of the same second a fixed order.
    q.prepare(QStringLiteral("SELECT i.name, d.`date`, IF(d.tid > 0, t.name, a.login), d.id, d.type, d.iid FROM inters_data d "
                             "LEFT JOIN inters i ON i.iid = d.iid LEFT JOIN term t ON t.tid = d.tid LEFT JOIN admins a ON a.aid = d.aid "
                             "WHERE d.uid = :uid AND d.del = 0 AND d.`date` >= :from AND d.`date` < :to ORDER BY d.`date`, d.id"));
    q.bindValue(QStringLiteral(":uid"), currentUid);
    q.bindValue(QStringLiteral(":from"), day);
    q.bindValue(QStringLiteral(":to"), listEnd);
    // A failed query is only logged. next() then returns false at once, so the page still appears,
    // with an empty list.
    if (!q.exec())
        qCritical().noquote() << "WebWorker::htmlDetailPage() SQL ERROR:" << q.lastError().text();
    QString passages = QStringLiteral("<div class=\"col-md-4 col-xs-12 col-form\"><h2 class=\"title-style-2\">%1</h2>\n"
                                      "<div class=\"table-scroll\"><table id=\"entrances-info\" class=\"%2\"><thead><tr><th>%3</th>"
                                      "<th class=\"alCenter\">%4</th><th>%5</th></tr></thead><tbody>\n")
                           .arg(t("Prístupy z terminálov"), tableClass, t("Prístup"), t("Čas"), t("Vložil"));
    while (q.next()) {
        // The moment is shown as the time since the start of its own day: 27000 seconds after it
        // reads "07:30".
        const qint64 at = q.value(1).toLongLong();
        // Type 0 is a leaving, any other value an arrival; the word is added to the name of the
        // passage type.
        const QString prerus = q.value(0).toString() + QLatin1Char(' ') + (q.value(4).toInt() == 0 ? t("odchod") : t("príchod"));
        // The row's id is the id of the record, which the click script puts into the edit address.
        // The cell with the pencil is empty on a day that may not be changed, so the row then has
        // one cell fewer.
        passages += QStringLiteral("<tr id=\"%1\"><td>%2</td><td class=\"alCenter\">%3</td><td>%4</td>%5</tr>\n")
                        .arg(q.value(3).toUInt())
                        .arg(Web::esc(prerus), Web::duration(at - qint64(tsDayStart(quint32(at))), false),
                             Web::esc(q.value(2).toString()), editable ? pencil(QStringLiteral("ent"), q.value(3).toUInt()) : QString());
    }
    passages += QStringLiteral("</tbody></table></div>\n");
    if (editable)
        passages += addButton(QStringLiteral("addEntrance"), dayPath + QStringLiteral("/add/ent"), t("Pridať prístup"));
    passages += QStringLiteral("</div>\n");

    // Interruption records: the type's colour with M (manual) or Ž (from a request), pseudo ones red.
    QSqlQuery a(db);
    // An interruption belongs to the day on which it begins, even if it runs past midnight. Its
    // end is not read from a column but worked out as beginning plus duration.
    a.prepare(QStringLiteral("SELECT ad.id, i.name, ad.`from`, ad.`from` + ad.duration, ad.duration, ad.iid, i.color, ad.man, ad.request "
                             "FROM atten_data ad LEFT JOIN inters i ON i.iid = ad.iid WHERE ad.uid = :uid AND ad.del = 0 "
                             "AND ad.`from` >= :from AND ad.`from` < :to ORDER BY ad.`from`"));
    a.bindValue(QStringLiteral(":uid"), currentUid);
    a.bindValue(QStringLiteral(":from"), day);
    a.bindValue(QStringLiteral(":to"), listEnd);
    if (!a.exec())
        qCritical().noquote() << "WebWorker::htmlDetailPage() SQL ERROR:" << a.lastError().text();
    // Time of day counted from the path's time. The remainder is taken twice because C++ keeps the
    // sign of a negative number: -3600 becomes 82800 and reads "23:00". An end beyond 24 hours
    // wraps the other way: 90000 becomes 3600, "01:00", and an end exactly 24 hours on reads
    // "00:00".
    const auto clock = [this, day](qint64 secs) {
        const qint64 ofDay = ((secs - qint64(day)) % 86400 + 86400) % 86400;
        return Web::duration(ofDay, showSecs);
    };
    QString inters = QStringLiteral("<div class=\"col-md-4 col-xs-12 col-form\"><h2 class=\"title-style-2\">%1</h2>\n"
                                    "<div class=\"table-scroll\"><table id=\"inters-info\" class=\"%2\"><thead><tr><th>%3</th>"
                                    "<th class=\"alCenter\">%4</th><th class=\"alCenter\">%5</th><th>%6</th></tr></thead><tbody>\n")
                         .arg(t("Vypočítané prerušenia"), tableClass, t("Prerušenie"), t("Od"), t("Do"), t("Trvanie"));
    while (a.next()) {
        // Numbers above 999 are interruption types of the calculation itself. Their names come
        // from pseudoName() and their colour is fixed, so neither is taken from the joined row.
        const uint iid = a.value(5).toUInt();
        const bool pseudo = iid > 999;
        // The request mark is tested second and replaces the first, so a record that is both
        // manual and from a request shows only the mark of the request.
        QString mark = a.value(7).toBool() ? QStringLiteral("M") : QString();
        if (a.value(8).toBool())
            mark = t("Ž");
        const QString colour = pseudo ? QStringLiteral("red") : a.value(6).toString();
        inters += QStringLiteral("<tr id=\"%1\"><td>%2%3</td><td class=\"alCenter\">%4</td><td class=\"alCenter\">%5</td>"
                                 "<td class=\"alRight\">%6</td>%7</tr>\n")
                      .arg(a.value(0).toUInt())
                      .arg(htmlColorIcon(colour, mark), Web::esc(pseudo ? pseudoName(iid) : a.value(1).toString()),
                           clock(a.value(2).toLongLong()), clock(a.value(3).toLongLong()), Web::duration(a.value(4).toLongLong(), false),
                           editable ? pencil(QStringLiteral("ad"), a.value(0).toUInt()) : QString());
    }
    inters += QStringLiteral("</tbody></table></div>\n");
    if (editable)
        inters += addButton(QStringLiteral("addInter"), dayPath + QStringLiteral("/add/ad"), t("Pridať prerušenie"));
    inters += QStringLiteral("</div>\n");

    // The day's totals per interruption type.
    QSqlQuery sq(db);
    // The same selection as the list above, so the totals agree with the records shown there.
    // Again the whole duration counts for the day on which the record begins.
    sq.prepare(QStringLiteral("SELECT ad.iid, i.name, SUM(ad.duration) FROM atten_data ad LEFT JOIN inters i ON i.iid = ad.iid "
                              "WHERE ad.del = 0 AND ad.uid = :uid AND ad.`from` >= :from AND ad.`from` < :to GROUP BY ad.iid"));
    sq.bindValue(QStringLiteral(":uid"), currentUid);
    sq.bindValue(QStringLiteral(":from"), day);
    sq.bindValue(QStringLiteral(":to"), listEnd);
    if (!sq.exec())
        qCritical().noquote() << "WebWorker::htmlDetailPage() SQL ERROR:" << sq.lastError().text();
    QString sums = QStringLiteral("<div class=\"col-md-4 col-xs-12 col-form\"><h2 class=\"title-style-2\">%1</h2>\n"
                                  "<table id=\"daysum-info\" class=\"fullWidth grid\"><thead><tr><th>%2</th><th>%3</th></tr></thead><tbody>\n")
                       .arg(t("Sumárne za deň"), t("Prerušenie"), t("Celkový čas"));
    // Counts the types found. The button for an interruption of the whole day is offered only when
    // this is still 0, that is, on a day without other interruptions.
    int sumRows = 0;
    while (sq.next()) {
        ++sumRows;
        const uint iid = sq.value(0).toUInt();
        sums += QStringLiteral("<tr><td>%1</td><td class=\"alRight\">%2</td></tr>\n")
                    .arg(Web::esc(iid > 999 ? pseudoName(iid) : sq.value(1).toString()), Web::duration(sq.value(2).toLongLong(), false));
    }
    sums += QStringLiteral("</tbody></table>\n");
    if (editable && sumRows == 0)
        sums += addButton(QStringLiteral("addAllDayInter"), dayPath + QStringLiteral("/add/adf"), t("Celodenné prerušenie"));
    sums += QStringLiteral("</div>\n");

    // Without the right to edit, the rows get no click handler. Both handlers take the record's id
    // from the row and differ only in the "ent" or "ad" of the address, the same addresses the
    // pencils use.
    if (editable)
        appendTplValue(QStringLiteral("scripts"),
                  QStringLiteral("<script type=\"text/javascript\">\njQuery(document).ready(function ($) {\n"
                                 "  $('#entrances-info tbody tr').on('click', function () {\n"
                                 "    console.log('day ' + this.id + ' was clicked');\n"
                                 "    window.location.href = '%1/edit/ent/' + encodeURIComponent(this.id);\n  });\n"
                                 "  $('#inters-info tbody tr').on('click', function () {\n"
                                 "    console.log('day ' + this.id + ' was clicked');\n"
                                 "    window.location.href = '%1/edit/ad/' + encodeURIComponent(this.id);\n  });\n"
                                 "  $('.no-js').hide();\n});\n</script>\n")
                      .arg(dayPath));

    out += QStringLiteral("<div class=\"row fadeIn animated\"><div class=\"col-md-12\"><div class=\"table-scroll\">%1</div></div></div>\n"
                          "<div class=\"row fadeIn animated\"></div>\n"
                          "<div class=\"row fadeIn animated\">%2%3%4</div>\n<p>&nbsp;</p><p>&nbsp;</p>\n")
               .arg(table, passages, inters, sums);
    out += QStringLiteral("<div class=\"row\"><div class=\"col-md-6 col-xs-12\"><a class=\"btn btn-primary btn-lg\" id=\"backToMonth\" "
                          "href=\"%1/tarvo/attendance/read\">&larr; %2</a></div>"
                          "<div class=\"col-md-6 col-xs-12 text-right\"><a class=\"btn btn-default\" title=\"%3\" href=\"%4\">"
                          "<i class=\"fa fa-refresh fa-2x\"></i></a></div></div>\n")
               .arg(pathPrefix, t("Mesačný prehľad dochádzky"), t("Obnoviť"), Web::esc(dayPath));
    return out;
}

// Explains the interruption codes printed on the card: first the types of the database in the
// order of their numbers, then the calculation's own, then standby. The result is plain text for
// the report and would need escaping in HTML. A failed query is logged and leaves only the fixed
// entries.
QString WebWorker::intersLegend()
{
    QStringList entries;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT CONCAT(shortcut, ' = ', name) FROM inters ORDER BY iid")))
        qCritical().noquote() << "WebWorker::intersLegend() SQL ERROR:" << q.lastError().text();
    while (q.next())
        entries << q.value(0).toString();
    // These four numbers are not read from the table; they lie above 999, the same limit the day
    // page uses to tell such types apart.
    for (uint iid = 1000; iid <= 1003; ++iid)
        entries << QStringLiteral("%1 = %2").arg(pseudoInterSymbol(iid), pseudoName(iid));
    // Standby under the code the day rows give it.
    entries << QStringLiteral("%1 = %2").arg(t("POH"), t("Pohotovosť"));
    return entries.join(QStringLiteral(", "));
}

// Called by the report engine for each field it meets in the template, while it draws. The answer
// goes back through `parVal`. `attenCard` is set only while printAttenCard() runs; at other times
// the value is left as it came.
void WebWorker::rptAttenCard_SetValue(int recNo, const QString &parName, QVariant &parVal, int page)
{
    Q_UNUSED(page)
    // The desktop's card answers its template's fields from the loaded month: a second set of
    // field tables here let the web card, the desktop's and the closure's cards differ.
    if (attenCard)
        attenCard->value(recNo, parName, parVal, 0);
}

// Draws the month's card as a PDF and answers the request with a redirect to it. True means that
// the answer is settled, either by the redirect or by the page that asks again in a second; false
// means that nothing was drawn and an alert was added. The steps depend on each other: take a
// place, load the month, put the texts into the page's language, lay out the template, write the
// file, redirect.
bool WebWorker::printAttenCard(const MonthOverviewData &data)
{
    if (debugLevel)
        qDebug("WebWorker::printAttenCard()");
    // The exact reason goes to the log only; the user reads one general message. It returns false
    // so that each failing step can leave with a single statement.
    const auto failed = [this](const char *why) {
        qWarning("WebWorker::printAttenCard() - %s", why);
        addAlert(t("Dochádzkovú kartu sa nepodarilo vytvoriť!"), QStringLiteral("error"));
        return false;
    };
    if (!currentUid || person.isEmpty())
        return failed("no person");
    // Cards are drawn by at most two of the service's HTTP workers at once, so the others keep
    // answering the rest (four clients fetching cards took every worker). A card asked for
    // meanwhile gets a page that asks for it again in a second.
    static QSemaphore renders(2);
    // The request does not wait for a free place, since waiting would hold the very worker that is
    // to stay available.
    if (!renders.tryAcquire()) {
        // Retry-After tells programs when to come back, the meta tag makes a browser reload the
        // page by itself. Both are set before the overview is finished, which then goes out as the
        // body of this answer.
        statusCode = 503;
        headers.append({QStringLiteral("Retry-After"), QStringLiteral("1")});
        appendTplValue(QStringLiteral("head"), QStringLiteral("<meta http-equiv=\"refresh\" content=\"1\">"));
        addAlert(t("Dochádzková karta sa pripravuje, čakajte prosím..."), QStringLiteral("info"));
        return true;
    }
    // Gives the place back on every return below. It must be created only after tryAcquire() has
    // succeeded, otherwise each refused request would add a place and the limit would grow.
    const QSemaphoreReleaser rendering(renders);
    const QDate monthDate = data.monthDate;
    const uint periodBegin = data.periodBegin;
    const uint periodEnd = data.periodEnd;

    // Parent of the card and context of the lambda connected below. It is declared before the card
    // so that it is destroyed after it: the other way round, it would delete its child, an object
    // on the stack.
    QObject owner;
    // The desktop's card: the web card, the desktop card and the closure card gave three figures
    // of one month. Its footer holds the fund rows the desktop's card prints.
    AttenCard card(&owner);
    card.setDatabase(db);
    // Every text of the card, its day rows' too, in the page's language: the Slovak page reads
    // the source texts through an empty translator, never the process's own.
    const QTranslator sourceTexts;
    // Slovak is the language of the source texts, so its page gets the empty translator, which
    // finds nothing and leaves them as written. Other languages use the worker's own translator
    // for the page.
    card.setTranslator(language == QLatin1String("SK") ? &sourceTexts : &translator);
    card.setLocale(pageLocale());
    AttenCard::Person p;
    p.uid = currentUid;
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
    // With the groups plan the group comes from the plan's row for this month, otherwise from the
    // person's own record. Both queries start from `people` with left joins, so a person without a
    // group still gives a row, with an empty name and a reference fund of 0.
    g.prepare(groupsPlanEnabled
                  ? QStringLiteral("SELECT g.name, g.refFund, g.refFundValue FROM people p LEFT JOIN groups_month gm "
                                   "ON gm.uid = p.uid AND gm.month = :month LEFT JOIN `groups` g ON g.gid = gm.gid WHERE p.uid = :uid")
                  : QStringLiteral("SELECT g.name, g.refFund, g.refFundValue FROM people p LEFT JOIN `groups` g USING(gid) "
                                   "WHERE p.uid = :uid"));
    // Only the plan's query contains ":month", so the value is bound only for that one.
    if (groupsPlanEnabled)
        g.bindValue(QStringLiteral(":month"), monthKey);
    g.bindValue(QStringLiteral(":uid"), currentUid);
    // A failure here does not stop the card: it is logged, and the card is drawn without a group
    // name and with the defaults of GroupRecord.
    if (!g.exec())
        qCritical().noquote() << "WebWorker::printAttenCard() SQL ERROR:" << g.lastError().text();
    else if (g.next()) {
        p.group = g.value(0).toString();
        group.refFund = g.value(1).toBool();
        group.refFundValue = g.value(2).toInt();
    }
    const int days = card.load(p, monthKey, periodBegin, periodEnd, nullptr, &group);
    // Only a negative number is a failure. A month with 0 days goes on and gives a card without
    // day rows.
    if (days < 0)
        return failed("the card data cannot be loaded");
    // Day names and the plan's free-day mark in the page's language (the card's translator gives
    // the days' interruptions and the calculation's own interruption names).
    for (QVariantMap &d : card.dayLists.last()) {
        // The entries are changed in place through the reference, so the card prints these texts.
        // "date" holds seconds since the epoch, as dayLabel() expects.
        d.insert(QStringLiteral("day"), dayLabel(d.value(QStringLiteral("date")).toUInt()));
        d.insert(QStringLiteral("shift"), dayShiftText(d.value(QStringLiteral("shift")).toString()));
    }
    card.month = months.value(monthIdx);
    card.advancedOvertime = settings->variableGet(QStringLiteral("advancedOvertime"), false).toBool();
    // The working-time account appears on the card only when it is in use and also switched on for
    // the card; either setting alone is not enough.
    card.showWta = settings->variableGet(QStringLiteral("wta"), false).toBool()
                   && settings->variableGet(QStringLiteral("acardViewWta"), false).toBool();
    card.intersLegend = intersLegend();
    if (debugLevel > 2)
        qDebug() << "WebWorker: attenSums:" << card.sumsList.value(0);

    // The engine reads a whole report document, while the card supplies only a page, so a document
    // with its root element is built around it.
    QDomDocument doc(QStringLiteral("report"));
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = doc.createElement(QStringLiteral("Reports"));
    root.setAttribute(QStringLiteral("lib"), QStringLiteral("RptEngine"));
    doc.appendChild(root);
    const QDomElement page = card.adaptedPage(1, doc, AttenCard::AccountRows::Web);
    if (page.isNull())
        return failed("the card template cannot be read");
    root.appendChild(page);
    RptEngine engine;
    // The print date in the page's language.
    engine.setLocale(pageLocale());
    // The engine's questions for values arrive at rptAttenCard_SetValue(), which finds the card
    // through this field. It has to be set before the engine starts to ask.
    attenCard = &card;
    // Resets the field on every way out, including the early returns, so that it never points to a
    // card that no longer exists. Being declared after the engine and the card, it is destroyed
    // before both.
    const struct Release { AttenCard *&card; ~Release() { card = nullptr; } } release{attenCard};
    // The connection has to be direct: the engine passes `parVal` by reference and reads it as
    // soon as the signal returns. A queued call would come too late for that.
    connect(&engine, &RptEngine::setValue, this, &WebWorker::rptAttenCard_SetValue, Qt::DirectConnection);
    card.setEngine(engine);
    // Tells the engine how many records the data set has, one for each day loaded; it then asks
    // for the values of each by `recNo`. The answer goes back by reference here too, hence the
    // direct connection.
    connect(&engine, &RptEngine::setDSInfo, &owner, [days](DataSetInfo &info) { info.recordCount = days; },
            Qt::DirectConnection);
    if (!engine.loadReport(doc)) {
        qWarning("WebWorker::htmlOverviewPage() - loadReport FAILED!");
        return failed("the card cannot be laid out");
    }
    engine.setReportName(card.documentTitle());
    // The print date in the card's language, not the service's.
    engine.setLocale(pageLocale());
    TempFileStore &store = TempFileStore::instance();
    const QString path = store.create(QStringLiteral("attencard"), QStringLiteral(".pdf"));
    // An empty path means that the store could make no file; there is nothing to remove in this
    // case.
    if (path.isEmpty())
        return failed("no temporary file");
    if (debugLevel > 1)
        qInfo("WebWorker: Temporary File path: '%s'", qPrintable(path));
    // A file written only in part is removed here, before add() gives it an address and anyone can
    // ask for it.
    if (!engine.printToPdf(path)) {
        QFile::remove(path);
        return failed("the PDF cannot be written");
    }
    // The file by this site's own address (scheme, host and port of the request), no tenant prefix.
    QUrl target = requestUrl;
    // The store returns the last part of the address and is given the session's token along with
    // the file. Replacing only the path keeps scheme, host and port as the browser used them.
    target.setPath(QStringLiteral("/tarvo/tmpf/") + store.add(path, sessionToken));
    // A null text removes the query altogether, so nothing of the request's own parameters reaches
    // the address of the file.
    target.setQuery(QString());
    target.setFragment(QString());
    // The fully encoded form is used because a header must not carry blanks or letters outside
    // ASCII.
    headers.append({QStringLiteral("Location"), target.toString(QUrl::FullyEncoded)});
    // The browser fetches the PDF with a second request. The overview page is still built after
    // this and becomes the body of the redirect.
    statusCode = 302;
    statusText = QStringLiteral("Found");
    return true;
}
