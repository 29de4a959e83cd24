// One month of a small company (figurescompany.h), calculated by the desktop program's own
// worker, read back wherever a month's figure is shown: the monthly overview's summary, the
// closure list, the attendance card, the attendance sheet, the monthly statement workbook, the
// web interface's summary panel and the web API. Each quantity shows one figure everywhere, or
// another quantity that its caption names.
#include "attencard.h"
#include "attendancesqlmodel.h"
#include "attsheet.h"
#include "closuresqlmodel.h"
#include "closuretestkit.h"
#include "figurescompany.h"
#include "formdochmesprehlad.h"
#include "formdochuzavierka.h"
#include "globalsettings.h"
#include "monthexport.h"
#include "ui_formdochuzavierka.h"
#include "uiservices.h"
#include "webclient.h"
#include "webfixture.h"

#include "apitoken.h"
#include "dbhelper.h"

#include <QAction>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>

using namespace FiguresCompany;

namespace {

const QString ApiToken = QStringLiteral("f1gures-Token-73");

// "[-]hh:mm[:ss]" in seconds.
qint64 secs(const QString &text)
{
    return timeStringToSecs(text.trimmed());
}

// The month's figures of one person as one place shows them; -1 where it shows none.
struct Figures
{
    qint64 fund = -1, workingDays = -1, holidays = -1, holidayHours = -1, worked = -1, night = -1, balance = -1,
           vouchers = -1, carried = -1, leave = -1;
    double daysWorked = -1;
};

QString tableOf(const QString &page, const QString &id)
{
    const QRegularExpression re(QStringLiteral("<table id=\"%1\"[^>]*>.*?</table>").arg(id),
                                QRegularExpression::DotMatchesEverythingOption);
    return re.match(page).captured(0);
}

// The value cell after the label cell of a summary row.
QString rowValue(const QString &table, const QString &label)
{
    const QRegularExpression re(QStringLiteral("<td>%1</td><td class=\"alRight\">([^<]*)</td>").arg(QRegularExpression::escape(label)));
    return re.match(table).captured(1);
}

} // namespace

class TestOneFigure : public QObject
{
    Q_OBJECT
    WebFixture fixture;
    QSqlDatabase db;
    QPluginLoader loader;
    IKalvetPlugin *plugin = nullptr;
    QTemporaryDir dir;

    static constexpr uint LeaveIid = 3;

    QString leaveName()
    {
        QSqlQuery q(db);
        return q.exec(QStringLiteral("SELECT name FROM inters WHERE iid = %1").arg(LeaveIid)) && q.next()
                   ? q.value(0).toString()
                   : QString();
    }

    static const char *name(uint uid)
    {
        return uid == 1 ? "Malá Anna" : uid == 2 ? "Veľký Boris" : "Nočný Cyril";
    }

    Figures overview(uint uid)
    {
        FormDochMesPrehlad form(nullptr, nullptr, nullptr, {{QStringLiteral("person"), uid}, {QStringLiteral("month"), QStringLiteral("11 / 2026")}});
        form.init();
        const auto label = [&form](const char *name) { return form.findChild<QLabel *>(QLatin1String(name))->text(); };
        const auto cell = [&form](const char *table, int row, int column) {
            return form.findChild<QTableView *>(QLatin1String(table))->model()->index(row, column).data().toString();
        };
        Figures f;
        f.fund = secs(label("labMontFond"));
        f.workingDays = label("labWorkdays").toInt();
        f.holidays = label("labHolidays").toInt();
        f.worked = secs(label("labWorkTime"));
        f.vouchers = label("labVouchers").toInt();
        f.night = secs(cell("tableDays", 1, 1));
        f.holidayHours = secs(cell("tableDays", 4, 1));
        const QAbstractItemModel *saldo = form.findChild<QTableView *>(QStringLiteral("tableSaldo"))->model();
        f.balance = secs(saldo->index(0, saldo->columnCount() - 1).data().toString());
        f.carried = secs(saldo->index(0, 1).data().toString()); // "current": as of today
        const QAbstractItemModel *inters = form.findChild<QTableView *>(QStringLiteral("tableInterSum"))->model();
        f.leave = 0;
        for (int r = 0; r < inters->rowCount(); ++r)
            if (inters->index(r, 2).data(Qt::EditRole).toUInt() == LeaveIid)
                f.leave = secs(inters->index(r, 1).data().toString());
        return f;
    }

    Figures card(uint uid)
    {
        QObject owner;
        AttenCard c(&owner);
        AttenCard::Person p;
        p.uid = uid;
        p.pid = 10 + uid;
        if (c.load(p, int(MonthKey), monthBegin(), monthEnd(), nullptr) <= 0)
            return {};
        const auto value = [&c](const char *name) {
            QVariant v;
            c.value(0, QLatin1String(name), v, 0);
            return v.toString();
        };
        Figures f;
        f.fund = secs(value("monthFond"));
        f.workingDays = value("workDays").toInt();
        f.holidays = value("holidays").toInt();
        f.holidayHours = secs(c.sumsList.last().value("holidays").toString());
        f.worked = secs(value("totalWork"));
        f.night = secs(c.sumsList.last().value("nightTime").toString());
        f.balance = secs(value("mf_saldo"));
        f.vouchers = value("sumVouchers").toInt();
        f.carried = secs(value("carriedSaldo"));
        f.leave = 0;
        for (const auto &[name, time] : std::as_const(c.interRows))
            if (name == leaveName())
                f.leave = secs(time);
        return f;
    }

    // The closure list and the attendance sheet printed from it.
    QPair<Figures, Figures> closure(uint uid)
    {
        ClosureTestKit::login(2);
        std::unique_ptr<FormDochUzavierka> form(new FormDochUzavierka(nullptr, {}, nullptr));
        form->init();
        QComboBox *month = form->form()->comboMonth;
        month->setCurrentIndex(month->findText(QStringLiteral("11 / 2026")));
        const ClosureSortFilterProxyModel *list = form->filterModel();
        int row = -1;
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->index(r, ClosureCol::Uid).data().toUInt() == uid)
                row = r;
        if (row < 0)
            return {};
        const auto text = [&](int column) { return list->index(row, column).data().toString(); };
        Figures closed;
        closed.fund = secs(text(ClosureCol::Fond));
        closed.worked = secs(text(ClosureCol::Work));
        closed.vouchers = text(ClosureCol::Vouchers).toInt();
        closed.balance = secs(text(ClosureCol::Saldo));

        form->loadPrintDataAttenSheet();
        const QVariantMap rec = form->attenSheet().pages().value(0).value(row);
        Figures sheet;
        sheet.worked = secs(rec.value("workSumH").toString());
        sheet.daysWorked = rec.value("workSumD").toDouble();
        sheet.vouchers = rec.value("vouchers").toInt();
        // "S": the holidays on working days (Monday to Friday) not worked, a count here.
        sheet.holidays = rec.value("int1").toInt();
        return {closed, sheet};
    }

    // The monthly statement: the fund, the working days, the days with the holidays and the
    // hours with them, the worked time and days, the overtime.
    Figures statement(uint uid, QJsonObject *sheetOut = nullptr)
    {
        const QString file = dir.filePath(QStringLiteral("dochadzka_%1.xlsx").arg(uid));
        if (writeMonthAttenXls(uid, monthExportLabel(10 + uid, QString::fromUtf8(name(uid))), November, true, file)
            != MonthExportResult::Saved)
            return {};
        ClosureTestKit::keepPrint(file);
        const QJsonObject sheet = ClosureTestKit::workbookSheets(file).first().toObject();
        if (sheetOut)
            *sheetOut = sheet;
        const auto value = [&sheet](int r, int c) { return ClosureTestKit::valueOf(sheet, r, c); };
        const int days = November.daysInMonth();
        Figures f;
        f.fund = secs(value(2, 4).toString());
        f.workingDays = value(4, 4).toInt();
        f.holidays = value(4, 7).toInt() - f.workingDays; // "Prac.dní+SV" less "Prac.dní"
        f.holidayHours = secs(value(2, 6).toString());
        f.worked = secs(value(days + 9, 8).toString());
        f.daysWorked = value(days + 15, 6).toDouble();
        f.balance = secs(value(days + 22, 7).toString()); // overtime: the saldo when positive
        f.leave = secs(value(days + 18, 7).toString());
        if (secs(value(days + 9, 11).toString()) != f.leave) // the leave column's total
            return {};
        return f;
    }

    QString webSummary(uint uid)
    {
        WebClient c(fixture.port);
        if (c.post("/tarvo/login", {{"loginID", "boss"}, {"loginPwd", "Secret-1"}, {"wasLogin", "ok"}}).statusLine
            != "HTTP/1.1 302 Found")
            return QString();
        const WebResponse first = c.get("/tarvo/attendance/read");
        const QString idx = QRegularExpression(QStringLiteral("<option value=\"(\\d+)\"[^>]*>11 / 2026</option>"))
                                .match(first.text()).captured(1);
        const QString csrf = QRegularExpression(QStringLiteral("logout\\?t=([0-9a-f]{64})")).match(first.text()).captured(1);
        return c.post("/tarvo/attendance/read", {{"csrf", csrf}, {"personUid", QString::number(uid)}, {"monthIdx", idx}})
            .text();
    }

    Figures web(uint uid)
    {
        const QString page = webSummary(uid);
        Figures f;
        const QString sums = tableOf(page, QStringLiteral("sum-info"));
        f.fund = secs(rowValue(sums, QStringLiteral("Mesačný pracovný fond:")));
        f.vouchers = rowValue(sums, QStringLiteral("Stravných lístkov:")).toInt();
        const QString days = tableOf(page, QStringLiteral("days-info"));
        f.workingDays = QRegularExpression(QStringLiteral("Pracovných dní: (\\d+)")).match(days).captured(1).toInt();
        f.holidays = QRegularExpression(QStringLiteral("Sviatkov: (\\d+)")).match(days).captured(1).toInt();
        const QString work = tableOf(page, QStringLiteral("work-info"));
        f.night = secs(rowValue(work, QStringLiteral("Nočná")));
        f.holidayHours = secs(rowValue(work, QStringLiteral("Sviatky")));
        f.worked = secs(rowValue(tableOf(page, QStringLiteral("work-sum-info")), QStringLiteral("Odpracovaný čas celkom")));
        QStringList cells;
        auto it = QRegularExpression(QStringLiteral("<td>([^<]*)</td>")).globalMatch(tableOf(page, QStringLiteral("saldo-info")));
        while (it.hasNext())
            cells << it.next().captured(1);
        f.balance = cells.isEmpty() ? -1 : secs(cells.last());
        return f;
    }

    Figures api(uint uid)
    {
        const QByteArray request = "GET /ravlo/attendance/monthly/2026-11 HTTP/1.1\r\nHost: localhost\r\nX-TARVO-AID: "
                                   + ApiToken.toUtf8() + "\r\n\r\n";
        const QByteArray raw = VirtoProcess::exchange(fixture.port, request);
        const QJsonArray rows = QJsonDocument::fromJson(raw.mid(raw.indexOf("\r\n\r\n") + 4)).array();
        const auto hours = [](const QJsonValue &v) { return qint64(qRound64(v.toDouble() * 3600)); };
        for (const QJsonValue &v : rows) {
            const QJsonObject o = v.toObject();
            if (o.value("personId").toInt() != int(10 + uid))
                continue;
            Figures f;
            f.fund = hours(o.value("fond"));
            f.workingDays = o.value("workDays").toInt();
            f.holidays = o.value("holidays").toInt();
            f.holidayHours = hours(o.value("holidayFond"));
            f.worked = hours(o.value("worked"));
            f.night = hours(o.value("nightWork"));
            f.balance = hours(o.value("saldoTotal"));
            f.vouchers = qRound64(o.value("foodUnits").toDouble());
            return f;
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        QString error;
        plugin = loadPlugin(loader, &error);
        QVERIFY2(plugin, qPrintable(error));
        if (!fixture.start(QStringLiteral("onefigure"), &error)) {
            if (!TestDb::mustHaveDatabase() && error.startsWith(QLatin1String("no test database")))
                QSKIP(qPrintable(error));
            QFAIL(qPrintable(error));
        }
        db = fixture.db;
        DBHelper::resetDatabase();
        GlobalSettings::setDatabase(db);
        curAdmin.aid = 1;
        curAdmin.status = 2;
        curAdmin.login = QStringLiteral("admin");
        curAdminId = 1;
        ProgramState::setState(ProgramState::Normal);
        QVERIFY(setUp(db));
        QVERIFY(approveLeave());
        calculate(plugin, db);
        QVERIFY(exec(db, "INSERT INTO branches (bid, name) VALUES (1, 'Sever')"));
        QVERIFY(exec(db, "INSERT INTO brape (bid, uid) VALUES (1, 1), (1, 2), (1, 3)"));
        QVERIFY(exec(db, "INSERT INTO admins_people (aid, uid, request) VALUES (5, 1, 0), (5, 2, 0), (5, 3, 0)"));
        QVERIFY(exec(db, "UPDATE admins SET apiToken = ? WHERE aid = 5", {hashApiToken(ApiToken)}));
        QVERIFY(exec(db, "REPLACE INTO vars (name, value) VALUES ('AttenSheetHolForceD', '1')"));
    }

    void cleanupTestCase()
    {
        if (QTest::currentTestFailed())
            qInfo().noquote() << fixture.service.log().right(4000);
        fixture.stop();
    }

    void oneQuantityOneFigure_data()
    {
        QTest::addColumn<uint>("uid");
        QTest::addColumn<bool>("creditsHolidays");
        QTest::newRow("whole month, leave and sick days") << 1u << true;
        QTest::newRow("employed from the 16th") << 2u << true;
        QTest::newRow("night shifts from the 23rd") << 3u << false;
    }

    void oneQuantityOneFigure()
    {
        QFETCH(uint, uid);
        QFETCH(bool, creditsHolidays);
        const Figures screen = overview(uid);
        const Figures printed = card(uid);
        const auto [closed, sheet] = closure(uid);
        const Figures book = statement(uid);
        const Figures page = web(uid);
        const Figures answer = api(uid);
        QVERIFY(screen.fund > 0 && screen.worked > 0);

        // The fund.
        for (const Figures *f : {&printed, &closed, &book, &page, &answer})
            QCOMPARE(f->fund, screen.fund);
        // Working days; the statement's "working days with holidays" adds the holidays on the
        // group's working days (the sheet's "S": here none of them is worked).
        for (const Figures *f : {&printed, &book, &page, &answer})
            QCOMPARE(f->workingDays, screen.workingDays);
        QCOMPARE(book.holidays, sheet.holidays);
        // Holidays: the count of the month's holidays on free days (the Sunday too) where the
        // caption says "Sviatkov"; their hours (the fund holidays') wherever hours are shown.
        for (const Figures *f : {&printed, &page, &answer})
            QCOMPARE(f->holidays, screen.holidays);
        for (const Figures *f : {&printed, &book, &page, &answer})
            QCOMPARE(f->holidayHours, screen.holidayHours);
        // The statement's "hours with holidays" is the fund, and the holidays' hours only where
        // the fund does not hold them yet.
        {
            const QString file = dir.filePath(QStringLiteral("dochadzka_%1.xlsx").arg(uid));
            const QJsonObject s = ClosureTestKit::workbookSheets(file).first().toObject();
            const qint64 withHolidays = secs(ClosureTestKit::valueOf(s, 4, 8).toString());
            QCOMPARE(withHolidays, screen.fund + (creditsHolidays ? 0 : screen.holidayHours));
            // The average day times the days with holidays gives those hours.
            const qint64 average = secs(ClosureTestKit::valueOf(s, 2, 7).toString());
            QVERIFY2(qAbs(average * ClosureTestKit::valueOf(s, 4, 7).toInt() - withHolidays) < 60,
                     qPrintable(QStringLiteral("%1 x %2").arg(average).arg(ClosureTestKit::valueOf(s, 4, 7).toInt())));
        }
        // Worked time and the days worked.
        for (const Figures *f : {&printed, &closed, &sheet, &book, &page, &answer})
            QCOMPARE(f->worked, screen.worked);
        QCOMPARE(book.daysWorked, std::floor(sheet.daysWorked * 10.0 + 0.5) / 10.0); // to one decimal
        // Night work, never more than worked time.
        for (const Figures *f : {&printed, &page, &answer})
            QCOMPARE(f->night, screen.night);
        QVERIFY(screen.night <= screen.worked);
        // The balance (overtime on the statement: the balance when positive).
        for (const Figures *f : {&printed, &closed, &page, &answer})
            QCOMPARE(f->balance, screen.balance);
        // Of a past month the saldo carried (the card) and the one as of today (the overview)
        // are the month's end.
        QCOMPARE(printed.carried, screen.balance);
        QCOMPARE(screen.carried, screen.balance);
        QCOMPARE(book.balance, qMax<qint64>(screen.balance, 0));
        // Leave: the hours of its days (Anna's 9th and 10th), on the statement also its column's
        // total.
        for (const Figures *f : {&printed, &book})
            QCOMPARE(f->leave, screen.leave);
        // Meal vouchers.
        for (const Figures *f : {&printed, &closed, &sheet, &page, &answer})
            QCOMPARE(f->vouchers, screen.vouchers);
    }

    // The figures themselves for the person of the whole month: 20 working days and the weekday
    // holiday make 21 days and the fund of 168:00 already holds it; 13 days worked.
    void wholeMonth()
    {
        const Figures book = statement(1);
        QCOMPARE(book.fund, 168 * 3600);
        QCOMPARE(book.workingDays, 20);
        QCOMPARE(book.holidays, 1);
        QCOMPARE(book.daysWorked, 13.0);
        QCOMPARE(closure(1).second.daysWorked, 13.0);
        // Two days of leave at 8:00, the holiday's row marked and counted once.
        QJsonObject s;
        statement(1, &s);
        const int days = November.daysInMonth();
        QCOMPARE(book.leave, 16 * 3600);
        QCOMPARE(ClosureTestKit::valueOf(s, days + 18, 6).toDouble(), 2.0);
        QCOMPARE(ClosureTestKit::valueOf(s, 7 + 17, 12).toDouble(), 1.0);
        QCOMPARE(ClosureTestKit::valueOf(s, days + 8, 12).toDouble(), 1.0);
        QCOMPARE(overview(1).holidays, 2); // the Sunday holiday counts among the month's holidays
    }

    // The night shifts' breaks after midnight are their shifts' days': on the statement the
    // break of Thursday the 26th's night is the 26th's, and Friday the 27th, without passages,
    // is an absence on the sheet.
    void nightShiftsOnTheirDays()
    {
        QJsonObject s;
        statement(3, &s);
        QCOMPARE(ClosureTestKit::valueOf(s, 7 + 26, 6).toString(), QStringLiteral("O"));
        QCOMPARE(ClosureTestKit::valueOf(s, 7 + 27, 6).toString(), QString());
        QCOMPARE(ClosureTestKit::valueOf(s, 7 + 30, 6).toString(), QStringLiteral("O,§"));
        ClosureTestKit::login(2);
        ClosureTestKit::setVars(db, {{"AttenSheetShowA", "1"}});
        std::unique_ptr<FormDochUzavierka> form(new FormDochUzavierka(nullptr, {}, nullptr));
        form->init();
        QComboBox *month = form->form()->comboMonth;
        month->setCurrentIndex(month->findText(QStringLiteral("11 / 2026")));
        form->loadPrintDataAttenSheet();
        const ClosureSortFilterProxyModel *list = form->filterModel();
        QVariantMap rec;
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->index(r, ClosureCol::Uid).data().toUInt() == 3)
                rec = form->attenSheet().pages().value(0).value(r);
        QVERIFY(rec.value("d26").toString().contains(QStringLiteral("O 00:30")));
        QCOMPARE(rec.value("d27").toString(), QStringLiteral("A"));
        QVERIFY(rec.value("d30").toString().contains(QStringLiteral("O 00:30")));
        QCOMPARE(rec.value("int8").toString(), QStringLiteral("8.00"));
    }

    // Each day lists the same interruptions on the overview (the calculation's column), on the
    // attendance sheet and on the monthly statement: the last night's break and its errand
    // after midnight are the 30th's, the errand only for the rest of that shift.
    void intervalsOnTheSameDays()
    {
        const uint uid = 3;
        QSet<QString> printed; // work and the pseudo interruptions are not printed
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT shortcut FROM inters WHERE iid > 1 AND iid < 1000")));
        while (q.next())
            printed.insert(q.value(0).toString());
        const auto listed = [&printed](const QString &text, const QRegularExpression &item) {
            QStringList out;
            for (auto m = item.globalMatch(text); m.hasNext();) {
                const QString shortcut = m.next().captured(1);
                if (printed.contains(shortcut))
                    out << shortcut;
            }
            return out;
        };

        QMap<int, QStringList> screen, sheet, book;
        FormDochMesPrehlad form(nullptr, nullptr, nullptr, {{QStringLiteral("person"), uid}, {QStringLiteral("month"), QStringLiteral("11 / 2026")}});
        form.init();
        const QAbstractItemModel *days = form.findChild<QTableView *>(QStringLiteral("tableDoch"))->model();
        for (int r = 0; r < days->rowCount(); ++r) {
            const int dom = days->index(r, AttendanceSqlModel::ColDom).data().toString().trimmed().section(QLatin1Char('.'), 0, 0).toInt();
            screen[dom] = listed(days->index(r, AttendanceSqlModel::ColInters).data().toString(),
                                 QRegularExpression(QStringLiteral("\\[(\\S+) \\d+:\\d\\d")));
        }
        ClosureTestKit::login(2);
        std::unique_ptr<FormDochUzavierka> closing(new FormDochUzavierka(nullptr, {}, nullptr));
        closing->init();
        QComboBox *month = closing->form()->comboMonth;
        month->setCurrentIndex(month->findText(QStringLiteral("11 / 2026")));
        closing->loadPrintDataAttenSheet();
        const ClosureSortFilterProxyModel *list = closing->filterModel();
        QVariantMap rec;
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->index(r, ClosureCol::Uid).data().toUInt() == uid)
                rec = closing->attenSheet().pages().value(0).value(r);
        QVERIFY(!rec.isEmpty());
        QJsonObject s;
        statement(uid, &s);
        for (int d = 1; d <= November.daysInMonth(); ++d) {
            sheet[d] = listed(rec.value(QStringLiteral("d%1").arg(d)).toString(),
                              QRegularExpression(QStringLiteral("(?:^|\\s)([^\\s\\d]\\S*) \\d+[:.]\\d\\d")));
            const QString cell = ClosureTestKit::valueOf(s, 7 + d, 6).toString();
            book[d] = cell.isEmpty() ? QStringList() : cell.split(QLatin1Char(','));
            QCOMPARE(sheet.value(d), screen.value(d));
            QCOMPARE(book.value(d), screen.value(d));
        }
        QCOMPARE(screen.value(30), QStringList({QStringLiteral("O"), QStringLiteral("§")}));
        QVERIFY(rec.value(QStringLiteral("d30")).toString().contains(QStringLiteral("§ 01:25")));
    }

    // One person's card of one month is the same print from the monthly overview and from the
    // closure ("print attendance sheets"): every line, the leave fund's balance and the
    // working-time account's rows of the month among them.
    void oneCardFromEitherScreen()
    {
        const uint uid = 1;
        QVERIFY(exec(db, "REPLACE INTO vars (name, value) VALUES ('companyName', 'Malá firma s.r.o.'), ('wta', '1'), "
                         "('acardViewWta', '1')"));
        const auto dropAccount = qScopeGuard([this] { exec(db, "DELETE FROM vars WHERE name IN ('wta', 'acardViewWta')"); });
        const QString fromOverview = dir.filePath(QStringLiteral("card-overview.pdf"));
        const QString fromClosure = dir.filePath(QStringLiteral("card-closure.pdf"));
        RecordingUiServices ui;
        {
            FormDochMesPrehlad form(nullptr, nullptr, nullptr,
                                    {{QStringLiteral("person"), uid}, {QStringLiteral("month"), QStringLiteral("11 / 2026")}});
            form.init();
            form.findChild<QAction *>(QStringLiteral("actionPrintToPDF"))->setChecked(true);
            ui.fileAnswers << fromOverview;
            form.findChild<QToolButton *>(QStringLiteral("tbutPrint"))->click();
            QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join('|')));
        }
        {
            ClosureTestKit::login(2);
            std::unique_ptr<FormDochUzavierka> form(new FormDochUzavierka(nullptr, {}, nullptr));
            form->init();
            QComboBox *month = form->form()->comboMonth;
            month->setCurrentIndex(month->findText(QStringLiteral("11 / 2026")));
            QTableView *table = form->form()->table;
            table->clearSelection();
            for (int r = 0; r < table->model()->rowCount(); ++r)
                if (table->model()->index(r, ClosureCol::Uid).data(Qt::EditRole).toUInt() == uid) {
                    table->selectionModel()->select(table->model()->index(r, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
                    table->selectionModel()->setCurrentIndex(table->model()->index(r, 0), QItemSelectionModel::NoUpdate);
                }
            QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
            form->form()->actionPrintToPDF->setChecked(true);
            ui.fileAnswers << fromClosure;
            form->form()->butPrint->setEnabled(true);
            form->form()->butPrint->click();
            QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join('|')));
        }
        // The minute of printing aside.
        const auto text = [](const QString &pdf) {
            static const QRegularExpression printed(QStringLiteral("Vytlačené: [^\\n]*"));
            return ClosureTestKit::pdfText(pdf).replace(printed, QStringLiteral("Vytlačené"));
        };
        const QString overview = text(fromOverview);
        const QString closure = text(fromClosure);
        QVERIFY2(overview.contains(QRegularExpression(QStringLiteral("Fondy\\s+Zostatok")))
                     && overview.contains(QRegularExpression(QStringLiteral("Dovolenka\\s+-?\\d+(\\.\\d+)? dni"))),
                 qPrintable(overview));
        QVERIFY2(overview.contains(QRegularExpression(QStringLiteral("Prenos +-?\\d+:\\d\\d")))
                     && overview.contains(QRegularExpression(QStringLiteral("Stav +11 / 2026 +-?\\d+:\\d\\d")))
                     && !overview.contains(QRegularExpression(QStringLiteral("Celkom +-?\\d+:\\d\\d"))),
                 qPrintable(overview));
        // The same card but for the overview's legend of the codes ("LE = Lekár, ...") and its
        // fund balances, which the closure's card leaves out (and which move the layout's
        // columns): every word of the closure's card is on the overview's, and no time differs.
        static const QRegularExpression legend(QStringLiteral("\\S = \\S"));
        const auto words = [](const QString &text, qsizetype *legendLines) {
            QMap<QString, int> out;
            for (const QString &l : text.split(QLatin1Char('\n'))) {
                if (legend.match(l).hasMatch())
                    ++*legendLines;
                else
                    for (const QString &w : l.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                        ++out[w];
            }
            return out;
        };
        qsizetype inOverview = 0, inClosure = 0;
        QMap<QString, int> extra = words(overview, &inOverview);
        const QMap<QString, int> closureWords = words(closure, &inClosure);
        for (auto w = closureWords.cbegin(); w != closureWords.cend(); ++w) {
            QVERIFY2(extra.value(w.key()) >= w.value(), qPrintable(w.key()));
            extra[w.key()] -= w.value();
        }
        static const QRegularExpression time(QStringLiteral("^-?\\d+:\\d\\d"));
        QStringList left;
        for (auto w = extra.cbegin(); w != extra.cend(); ++w)
            if (w.value() > 0)
                left << w.key();
        QVERIFY2(left.contains(QStringLiteral("Fondy")) && left.contains(QStringLiteral("Zostatok")), qPrintable(left.join(' ')));
        for (const QString &w : qAsConst(left))
            QVERIFY2(!time.match(w).hasMatch(), qPrintable(left.join(' ')));
        QVERIFY(inOverview > 0);
        QCOMPARE(inClosure, qsizetype(0));
    }
};

QTEST_MAIN(TestOneFigure)
#include "tst_onefigure.moc"
