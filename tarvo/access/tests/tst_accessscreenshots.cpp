/*
 * Fills a new schema once in initTestCase(); windows() then builds the windows from those rows and
 * passes them to shoot(), which renders them. The data mix ordinary and exceptional rows, such as
 * an inactive zone, a person without access and a night zone, so the pictures show both. Nothing
 * here checks what a window contains: a picture fails when it is null or cannot be saved. Each
 * block destroys its windows before the next block builds its own.
 */
#include "accesstestdb.h"
#include "colorgroupsmodels.h"
#include "currentadmin.h"
#include "dialogcolorgroups.h"
#include "formdochpristupy.h"
#include "formterms.h"
#include "formtimezones.h"
#include "formtzassign.h"
#include "programstate.h"
#include "schemasetup.h"
#include "slovakdesktop.h"
#include "testdatabase.h"
#include "timehelpers.h"
#include "timezonerepository.h"
#include "ui_dialogtimezone.h"
#include "ui_dialogtzassign.h"
#include "ui_formdochpristupy.h"
#include "ui_formterms.h"

#include <QtTest>

// Renders every access window on a small data set; with TARVO_SCREENSHOT_DIR set the pictures
// are saved there as screenshot-access-<name>.png (the ones in docs/ come from here).
class TestAccessScreenshots : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once before windows(), and skips windows() if a check in here fails.
    void initTestCase();
    void windows();

private:
    void shoot(QWidget *w, const QString &name);
};

static bool run(const char *sql, const QVariantList &binds = {})
{
    return AccessTestDb::exec(QString::fromUtf8(sql), binds);
}

void TestAccessScreenshots::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("accessshots"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    AccessTestDb::loginAdministrator(QStringLiteral("1,2,3,4"));
    // Leaves iid 1 to 4 free for the rows inserted below, whatever the schema set-up put into the
    // table.
    QVERIFY(run("DELETE FROM inters"));
    QVERIFY(run("INSERT INTO people (uid, pid, name, surname, status, access, pamId) VALUES "
                "(1, 7, 'Anna', 'Adamová', 1, 1, 'P7'), (2, 8, 'Boris', 'Bielik', 1, 0, 'P8'), "
                "(3, 9, 'Cyril', 'Cibula', 1, 1, 'P9'), (4, 12, 'Dana', 'Dubová', 1, 1, 'P12')"));
    QVERIFY(run("INSERT INTO inters (iid, name, shortcut, request) VALUES (1, 'Práca', 'P', 0), "
                "(2, 'Lekár', 'L', 1), (3, 'Služobne', 'S', 1), (4, 'Obed', 'O', 0)"));
    // Flags are sums of bits: 66 is 64 + 2 and 323 is 256 + 64 + 2 + 1, so both terminals have
    // bits 2 and 64, and only the first has bit 1.
    QVERIFY(run("INSERT INTO term (tid, mac, ip, name, type, ver, ostrelID, crNum, accNum, status, flags, online) VALUES "
                "(1, '00:1a:2b:3c:4d:5e', '192.168.1.20', 'Hlavná brána', 'PANEL', '2.4.1', 41, 128, 96, 1, 323, "
                "UNIX_TIMESTAMP()), (2, '00:1a:2b:3c:4d:5f', '192.168.1.21', 'Sklad', 'PANEL', '2.4.1', 42, 12, 9, 1, 66, "
                "UNIX_TIMESTAMP())"));
    QVERIFY(run("INSERT INTO people_term (uid, tid, grp) VALUES (1, 1, 0), (3, 1, 2), (4, 1, 2), (1, 2, 0)"));
    QVERIFY(run("INSERT INTO inters_term (iid, tid) VALUES (1, 1), (2, 1)"));
    // Times are seconds of the day and days a bit mask from Monday: 21600 is 06:00, 31 is Monday
    // to Friday, 96 the weekend. Zone 3 runs from 22:00 to an end of 0, which is midnight.
    QVERIFY(run("INSERT INTO zones (zid, name, from_time, to_time, days, status) VALUES "
                "(1, 'Pracovné dni', 21600, 64800, 31, 1), (2, 'Víkend', 28800, 43200, 96, 1), "
                "(3, 'Nočná', 79200, 0, 127, 1), (4, 'Stará zóna', 0, 0, 31, 0)"));
    // The last two rows are the exceptions: person 2 has no access and is not a member of terminal
    // 1, and zone 4 is inactive.
    QVERIFY(run("INSERT INTO pzt (uid, zid, tid) VALUES (1, 1, 1), (3, 1, 1), (1, 3, 2), (2, 2, 1), (3, 4, 1)"));
    // Passages are placed relative to today, at 07:00 and 15:00, yesterday at 11:00 and two days
    // ago at 06:00. Each moment is bound twice, as date and as created.
    const qint64 day = currentDayStart();
    QVERIFY(run("INSERT INTO inters_data (uid, iid, type, tid, date, created, face, latitude, longitude, description) VALUES "
                "(1, 1, 1, 1, ?, ?, NULL, 48.1486, 17.1077, NULL), (1, 1, 0, 1, ?, ?, 1, NULL, NULL, NULL), "
                "(3, 2, 0, 1, ?, ?, NULL, NULL, NULL, 'Lekár'), (4, 1, 1, 2, ?, ?, NULL, NULL, NULL, NULL)",
                {day + 7 * 3600, day + 7 * 3600, day + 15 * 3600, day + 15 * 3600, day - 86400 + 11 * 3600,
                 day - 86400 + 11 * 3600, day - 2 * 86400 + 6 * 3600, day - 2 * 86400 + 6 * 3600}));
}

// A failed QVERIFY leaves only this helper, so windows() goes on with its next step although the
// test is marked as failed. The target directory must exist, since QPixmap::save() creates none.
void TestAccessScreenshots::shoot(QWidget *w, const QString &name)
{
    w->show();
    // Lets pending layout and paint events run before the picture is taken.
    QCoreApplication::processEvents();
    const QPixmap p = w->grab();
    QVERIFY(!p.isNull());
    const QString dir = qEnvironmentVariable("TARVO_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        QVERIFY(p.save(QStringLiteral("%1/screenshot-access-%2.png").arg(dir, name)));
}

void TestAccessScreenshots::windows()
{
    const SlovakDesktop slovak;
    {
        FormTerms w;
        w.resize(1000, 560);
        w.form()->tabWidget->setCurrentIndex(0);
        shoot(&w, QStringLiteral("terminals"));
        w.form()->tabWidget->setCurrentIndex(1);
        shoot(&w, QStringLiteral("terminals-people"));
        w.form()->tabWidget->setCurrentIndex(3);
        shoot(&w, QStringLiteral("terminals-colours"));
        DialogColorGroups d;
        d.setColors(defaultColorGroups());
        shoot(&d, QStringLiteral("colour-palette"));
    }
    {
        FormTimezones w;
        w.resize(900, 400);
        shoot(&w, QStringLiteral("timezones"));
        DialogTimezone d;
        d.setZone(w.currentZone());
        shoot(&d, QStringLiteral("timezone-dialog"));
    }
    {
        FormTZAssign w(nullptr, {});
        // Called directly so that the models and the list are filled before the picture is taken.
        w.init();
        w.resize(900, 420);
        shoot(&w, QStringLiteral("tzassign"));
        // Declared before the dialog, which keeps a pointer to it, and so destroyed after it.
        TimezoneRepository repo;
        DialogTZAssign d(&repo);
        d.form()->tableZones->selectRow(0);
        d.form()->tablePeople->selectRow(0);
        d.form()->tableTerms->selectRow(0);
        shoot(&d, QStringLiteral("tzassign-dialog"));
    }
    {
        FormDochPristupy w(nullptr, {});
        w.init();
        w.resize(1250, 520);
        w.form()->tablePristupy->setCurrentIndex(w.form()->tablePristupy->model()->index(1, 0));
        shoot(&w, QStringLiteral("passages"));
    }
}

// The .moc include below is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestAccessScreenshots)
#include "tst_accessscreenshots.moc"
