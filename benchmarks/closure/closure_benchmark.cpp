// Locking a month on the closure screen: 500 people (default) with every day of last month, an
// attendance data record and a fund move per day, and an older open month to block.
//  1. the reference: one plain UPDATE of the same day rows' lock, rolled back;
//  2. the closure's state change to "zamknuté" with continuous closing (all four tables and
//     the older month, one transaction);
//  3. the attendance cards of every person into one PDF, preparation (print records and page
//     templates) and rendering timed apart.
//
//   TARVO_TEST_DB_ENV=build/testdb/server.env closure_benchmark [people=500]
// (start the private server first: scripts/mariadb.sh start build/testdb)

#include "attencard.h"
#include "closurestates.h"
#include "rptengine.h"
#include "currentadmin.h"
#include "programstate.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "uiservices.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>

#include <cstdio>

namespace {

qint64 midnight(const QDate &d)
{
    return d.startOfDay().toSecsSinceEpoch();
}

bool fill(QSqlDatabase &db, int people, const QDate &older, const QDate &month)
{
    TestDb::exec(db, "SET FOREIGN_KEY_CHECKS = 0");
    TestDb::exec(db, "INSERT INTO funds (fid, iid) VALUES (1, 1)");
    TestDb::exec(db, "SET FOREIGN_KEY_CHECKS = 1");
    for (int uid = 1; uid <= people; ++uid) {
        TestDb::exec(db, "INSERT INTO people (uid, pid, name, surname, status) VALUES (?, ?, 'Meno', 'Priezvisko', 1)",
                     {uid, uid});
        QStringList a, d, f;
        QVariantList ab, dbinds, fb;
        for (QDate day = older; day < month.addMonths(1); day = day.addDays(1)) {
            const qint64 t = midnight(day);
            a << "(?,?,?,1)";
            ab << uid << t << day.year() * 100 + day.month();
            d << "(?,3,?,3600)";
            dbinds << uid << t + 8 * 3600;
            f << "(0,?,?,1,?,60)";
            fb << t << day.year() * 100 + day.month() << uid;
        }
        if (!TestDb::exec(db, "INSERT INTO atten (uid, `date`, month, ok) VALUES " + a.join(','), ab)
            || !TestDb::exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration) VALUES " + d.join(','), dbinds)
            || !TestDb::exec(db, "INSERT INTO funds_move (type, day, month, fid, uid, value) VALUES " + f.join(','), fb)
            || !TestDb::exec(db, "INSERT INTO atten_month (uid, month, days, oks, locks) VALUES (?, ?, ?, ?, 0), (?, ?, ?, ?, 0)",
                             {uid, older.year() * 100 + older.month(), older.daysInMonth(), older.daysInMonth(), uid,
                              month.year() * 100 + month.month(), month.daysInMonth(), month.daysInMonth()}))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int people = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 500;
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    const QDate prev = QDate::currentDate().addMonths(-1);
    const QDate month(prev.year(), prev.month(), 1);
    const QDate older = month.addMonths(-1);
    QSqlDatabase db = TestDb::create(QStringLiteral("closure_bench"));
    QString error;
    if (!db.isOpen() || !SchemaSetup::createCurrent(db, &error)) {
        std::fprintf(stderr, "no database: %s %s\n", qPrintable(TestDb::lastError()), qPrintable(error));
        return 1;
    }
    QElapsedTimer t;
    t.start();
    if (!fill(db, people, older, month)) {
        std::fprintf(stderr, "fixture failed\n");
        return 1;
    }
    std::printf("fixture: %d people, %lld ms\n", people, t.elapsed());

    // 1. Reference: the day rows alone, one statement, undone.
    t.restart();
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE atten SET `lock` = 3 WHERE `date` >= ? AND `date` < ?"));
    q.addBindValue(midnight(month));
    q.addBindValue(midnight(month.addMonths(1)));
    q.exec();
    const int refRows = q.numRowsAffected();
    db.rollback();
    const qint64 reference = t.elapsed();

    // 2. The closure's state change.
    curAdmin.aid = 1;
    curAdmin.status = 2;
    ProgramState::setState(ProgramState::Normal);
    RecordingUiServices ui;
    ui.buttonAnswers << QMessageBox::Yes;
    ClosureStateChanger::Request r;
    QSqlQuery rows(db);
    rows.exec(QStringLiteral("SELECT uid, days, oks FROM atten_month WHERE month = %1").arg(month.year() * 100 + month.month()));
    while (rows.next()) {
        ClosureRow row;
        row.uid = rows.value(0).toUInt();
        row.days = rows.value(1).toUInt();
        row.oks = rows.value(2).toUInt();
        r.rows << row;
    }
    r.target = 3;
    r.level = 3;
    r.monthBegin = midnight(month);
    r.monthEnd = midnight(month.addMonths(1));
    r.adminId = 1;
    t.restart();
    const auto result = ClosureStateChanger(db).run(nullptr, r);
    const qint64 lock = t.elapsed();
    const qint64 locked = TestDb::scalar(db, "SELECT COUNT(*) FROM atten WHERE `lock` = 3");
    const qint64 blocked = TestDb::scalar(db, "SELECT COUNT(*) FROM atten WHERE `lock` = 100");
    std::printf("reference (one UPDATE of %d day rows): %lld ms\n", refRows, reference);
    std::printf("lock %d person-months (%lld day rows locked, %lld older rows blocked): %lld ms, %s, %.1f x reference\n",
                int(r.rows.size()), locked, blocked, lock, result == ClosureStateChanger::Changed ? "changed" : "FAILED",
                reference ? double(lock) / double(reference) : 0.0);

    // 3. Attendance cards.
    AttenCard card(&app);
    card.month = month.toString(QStringLiteral("MM / yyyy"));
    QDomDocument doc(QStringLiteral("report"));
    QDomElement root = doc.createElement(QStringLiteral("Reports"));
    root.setAttribute(QStringLiteral("lib"), QStringLiteral("RptEngine"));
    doc.appendChild(root);
    t.restart();
    int page = 1;
    for (const ClosureRow &row : qAsConst(r.rows)) {
        AttenCard::Person p;
        p.uid = row.uid;
        p.pid = row.uid;
        p.fullName = QStringLiteral("Meno Priezvisko");
        card.load(p, month.year() * 100 + month.month(), uint(r.monthBegin), uint(r.monthEnd), nullptr);
        root.appendChild(card.adaptedPage(++page, doc));
    }
    const qint64 prepare = t.elapsed();
    t.restart();
    RptEngine engine;
    QObject::connect(&engine, &RptEngine::setValue, &app,
                     [&card](int recNo, const QString &name, QVariant &value, int pg) { card.value(recNo, name, value, pg); },
                     Qt::DirectConnection);
    QObject::connect(&engine, &RptEngine::setDSInfo, &app,
                     [&card](DataSetInfo &info) { info.recordCount = card.dayCount(info.reportPage); }, Qt::DirectConnection);
    const QString pdf = QDir::temp().filePath(QStringLiteral("closure_benchmark_cards.pdf"));
    const bool printed = engine.loadReport(doc) && engine.printToPdf(pdf, false);
    const qint64 render = t.elapsed();
    std::printf("%d attendance cards: preparation %lld ms, rendering to PDF %lld ms (%s, %lld bytes)\n",
                int(r.rows.size()), prepare, render, printed ? "written" : "FAILED", QFileInfo(pdf).size());
    QFile::remove(pdf);
    return result == ClosureStateChanger::Changed && printed ? 0 : 1;
}
