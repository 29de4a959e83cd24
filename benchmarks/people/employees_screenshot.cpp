// Renders the employees screen with a few people offscreen into a PNG.
//
//   QT_QPA_PLATFORM=offscreen TARVO_TEST_DB_ENV=build/testdb/server.env employees_screenshot FILE.png

#include "currentadmin.h"
#include "formludia.h"
#include "schemasetup.h"
#include "slovakdesktop.h"
#include "testdatabase.h"
#include "ui_formludia.h"

#include <QApplication>
#include <QSqlQuery>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Created before the form and kept until main returns, so it is in place while the form is
    // built, shown and drawn.
    const SlovakDesktop slovak;
    // Checked before the database is created, so a call without a file name leaves nothing behind.
    if (argc < 2) {
        std::fprintf(stderr, "usage: employees_screenshot FILE.png\n");
        return 1;
    }
    QSqlDatabase db = TestDb::create(QStringLiteral("employees_shot"));
    QString error;
    if (!db.isOpen() || !SchemaSetup::createCurrent(db, &error)) {
        std::fprintf(stderr, "no database: %s %s\n", qPrintable(TestDb::lastError()), qPrintable(error));
        return 1;
    }
    QSqlQuery q(db);
    // The rows that people refer to by number come before the people. The groups use INSERT
    // IGNORE, so a group number that already exists keeps its row and does not stop the run. The
    // people differ on purpose in what is filled in, and the first one has all the listed fields
    // except an end date.
    const QStringList sql = {
        "INSERT IGNORE INTO `groups` (gid, name, flexi) VALUES (1, 'Ranná', 0), (2, 'Nočná', 0)",
        "INSERT INTO departs (did, name) VALUES (1, 'Výroba'), (2, 'Sklad')",
        "INSERT INTO branches (bid, name) VALUES (1, 'Bratislava'), (2, 'Košice')",
        "INSERT INTO term (tid, mac, name, status, flags) VALUES (1, 'a', 'Hlavný vchod', 1, 2)",
        "INSERT INTO people (uid, pid, pamId, title, name, surname, status, begin, end, gid, did, bid, type, card, phone, email, "
        "access, created, creator, edited, editor, description) VALUES "
        "(1, 1, 'P001', 'Ing.', 'Ján', 'Novák', 1, UNIX_TIMESTAMP('2023-01-01'), NULL, 1, 1, 1, 1, '04A1B2C3', '+421 900 111 222', "
        "'jan.novak@example.com', 1, UNIX_TIMESTAMP('2023-01-01 08:00'), 1, UNIX_TIMESTAMP('2026-11-03 14:20'), 1, 'Vedúci zmeny'),"
        "(2, 2, NULL, NULL, 'Eva', 'Kováčová', 1, UNIX_TIMESTAMP('2024-03-01'), NULL, 2, 2, 1, 2, NULL, NULL, NULL, 0, 0, 0, 0, 0, NULL),"
        "(3, 3, 'P003', NULL, 'Peter', 'Horváth', 1, UNIX_TIMESTAMP('2022-05-01'), NULL, 1, 1, 2, 1, '04FF0011', NULL, NULL, 1, 0, 0, 0, 0, NULL),"
        "(4, 4, NULL, 'Mgr.', 'Zuzana', 'Bieliková', 1, UNIX_TIMESTAMP('2021-09-01'), NULL, 2, 1, 2, 6, NULL, NULL, NULL, 0, 0, 0, 0, 0, NULL),"
        "(5, 5, NULL, NULL, 'Martin', 'Tóth', 1, UNIX_TIMESTAMP('2020-02-01'), NULL, 1, 2, 1, 1, NULL, NULL, NULL, 0, 0, 0, 0, 0, NULL)",
        "INSERT INTO people_term (uid, tid) VALUES (1, 1)",
        "INSERT INTO brape (bid, uid, since) VALUES (1, 1, 0)"};
    // Stops at the first statement that fails and prints it, so no picture is made from partial
    // data.
    for (const QString &s : sql)
        if (!q.exec(s)) {
            std::fprintf(stderr, "%s\n", qPrintable(s));
            return 1;
        }
    // The signed-in administrator is global state and is set before the form is constructed. 65535
    // sets all the lower 16 bits of the permissions.
    curAdmin.aid = 1;
    curAdmin.login = QStringLiteral("admin");
    curAdmin.status = 2;
    curAdmin.perms = 65535;
    FormLudia form;
    form.resize(1484, 816);
    form.init();
    // Rows and columns count from 0, so this is the second column of the fourth row. It has to
    // follow init(), after which the table is expected to have its rows.
    form.form()->tableLudia->setCurrentIndex(form.form()->tableLudia->model()->index(3, 1));
    form.show();
    // Lets the pending show and layout events run before the window is grabbed.
    app.processEvents();
    // The picture format follows from the file name's ending. A picture that cannot be saved gives
    // exit code 1.
    return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
