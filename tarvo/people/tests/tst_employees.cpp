#include "currentadmin.h"
#include "departs.h"
#include "dialogcardreader.h"
#include "dialogclovek.h"
#include "dialogdeparts.h"
#include "dialogenroll.h"
#include "dialoggroupsplan.h"
#include "enrollpeoplemodel.h"
#include "formludia.h"
#include "groupsplan.h"
#include "peopleproxymodel.h"
#include "peoplerepository.h"
#include "peoplesqlmodel.h"
#include "peoplescreens.h"
#include "programlanguage.h"
#include "programstate.h"
#include "screenregistry.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "ui_dialogcardreader.h"
#include "ui_dialogclovek.h"
#include "ui_dialogdeparts.h"
#include "ui_dialogenroll.h"
#include "ui_dialoggroupsplan.h"
#include "ui_formludia.h"
#include "uiservices.h"

#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QFile>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTimer>
#include "timehelpers.h"

#include <QDateEdit>
#include <QtTest>

namespace {

QSqlDatabase db()
{
    return QSqlDatabase::database();
}

bool exec(const QString &sql, const QVariantList &binds = {})
{
    QSqlDatabase d = db();
    return TestDb::exec(d, sql, binds);
}

qint64 scalar(const QString &sql, const QVariantList &binds = {})
{
    QSqlDatabase d = db();
    return TestDb::scalar(d, sql, binds);
}

QString text(const QString &sql)
{
    QSqlQuery q;
    return q.exec(sql) && q.next() ? q.value(0).toString() : QStringLiteral("<none>");
}

void setAdmin(quint32 aid, quint8 status, quint32 perms)
{
    curAdmin = AdminRecord();
    curAdmin.aid = aid;
    curAdmin.login = aid == 1 ? QStringLiteral("admin") : QStringLiteral("veduci");
    curAdmin.status = status;
    curAdmin.perms = perms;
    curAdminId = aid;
}

qint64 midnight(int daysFromToday)
{
    return QDateTime(QDate::currentDate().addDays(daysFromToday), QTime(0, 0)).toSecsSinceEpoch();
}

int rowOfUid(FormLudia &f, uint uid)
{
    QAbstractItemModel *m = f.form()->tableLudia->model();
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 0).data(Qt::EditRole).toUInt() == uid)
            return r;
    return -1;
}

void select(FormLudia &f, uint uid)
{
    const int row = rowOfUid(f, uid);
    QVERIFY(row >= 0);
    f.form()->tableLudia->setCurrentIndex(f.form()->tableLudia->model()->index(row, 1));
}

// Key release with an X11 key code (evdev + 8) and a Qt key that a foreign layout might give.
void sendKey(QWidget *w, quint32 scan, int qtKey = Qt::Key_Plus)
{
    QKeyEvent e(QEvent::KeyRelease, qtKey, Qt::NoModifier, scan, 0, 0);
    QApplication::sendEvent(w, &e);
}

void typeCard(DialogCardReader &d, const QString &digits)
{
    for (QChar c : digits)
        sendKey(&d, c == QLatin1Char('0') ? 19 : 9 + c.digitValue());
    sendKey(&d, 36, Qt::Key_Return);
}

} // namespace

class TestEmployees : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void registersTheScreen();
    void listFiltersAndPanel();
    void panelPhoto();
    void restrictedAdministrator();
    void addThroughTheForm();
    void editDeleteRestore();
    void branchesThroughTheDialog();
    void fundsQuestion();
    void saveIsOneTransaction();
    void passwords();
    void cardCodes_data();
    void cardCodes();
    void cardHolders();
    void departments();
    void groupsPlan();
    void enrolment();
    void typedDates();
    void groupChangeSaysFromWhen();
    void newPersonsFirstDay();
    void panelFollowsTheList();
    void registryReasonFitsItsColumn();
    void planRowKeepsItsMark();

private:
    QSqlDatabase m_db;
};

void TestEmployees::initTestCase()
{
    TARVO_TEST_DATABASE(d, "employees");
    m_db = d;
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(m_db, &err), qPrintable(err));
}

void TestEmployees::init()
{
    for (const char *t : {"faces", "term_sync", "people_term", "people_attr", "admins_people", "brape", "bradm", "groups_plan",
                          "groups_month", "funds_move", "funds_status", "atten", "inters_data", "people", "term", "branches",
                          "departs", "attributes"})
        QVERIFY(exec(QStringLiteral("DELETE FROM `%1`").arg(QLatin1String(t))));
    exec(QStringLiteral("DELETE FROM vars WHERE name IN ('generateQR', 'groupsPlanEnabled', 'crFlipData', 'registerCardTrim', "
                        "'registerCardTrimType', 'faceMode')"));
    exec(QStringLiteral("DELETE FROM admins WHERE aid > 1"));
    QVERIFY(exec(QStringLiteral("INSERT INTO admins (aid, login, name, mail, status, perms) VALUES (5, 'veduci', 'Vedúci', "
                                "'v@example.com', 1, 8)")));
    exec(QStringLiteral("INSERT IGNORE INTO `groups` (gid, name, flexi) VALUES (1, 'Ranná', 0), (2, 'Nočná', 0)"));
    setAdmin(1, 2, 65535);
    ProgramState::setState(ProgramState::Normal);
}

void TestEmployees::registersTheScreen()
{
    Shell::clearScreens();
    QVERIFY(!Shell::screenFactory(GuiEmployees));
    registerPeopleScreens();
    QVERIFY(Shell::screenFactory(GuiEmployees));
    Shell::clearScreens();
}

void TestEmployees::listFiltersAndPanel()
{
    const qint64 past = midnight(-30);
    const QString ins = QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin, end, created, creator, edited, "
                                       "editor, email, card) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)");
    const QVariant null;
    QVERIFY(exec(ins, {1, 7, "Ján", "Aktívny", 1, past, null, 1000, 1, 2000, 5, "abc", "AB"}));
    QVERIFY(exec(ins, {2, 8, "Peter", "Budúci", 1, midnight(10), null, 0, 0, 0, 0, null, null}));
    QVERIFY(exec(ins, {3, 9, "Eva", "Bývalá", 1, past, midnight(-2), 0, 0, 0, 0, null, null}));
    QVERIFY(exec(ins, {4, 10, "<anonym>", "<anonym>", 0, past, null, 0, 0, 0, 0, null, null}));
    FormLudia f;
    f.init();
    QAbstractItemModel *m = f.form()->tableLudia->model();
    QCOMPARE(m->rowCount(), 1);
    f.form()->cbUnactive->click();
    QCOMPARE(m->rowCount(), 3);
    f.form()->cbDeleted->click();
    QCOMPARE(m->rowCount(), 4);
    f.form()->cbActive->click();
    QCOMPARE(m->rowCount(), 3);
    f.form()->editSearch->setText(QStringLiteral("budúci")); // accents as written
    QCOMPARE(m->rowCount(), 1);
    QVERIFY(QMetaObject::invokeMethod(&f, "resetFilter"));
    QVERIFY(f.form()->editSearch->text().isEmpty());
    QCOMPARE(m->rowCount(), 3);
    f.form()->cbActive->click();

    select(f, 1);
    QCOMPARE(f.currentUid(), 1u);
    QCOMPARE(f.form()->label_ID->text(), QStringLiteral("0007"));
    QVERIFY(f.form()->label_mail->property("redText").toBool()); // "abc" is no address
    QVERIFY(f.form()->label_history->text().startsWith(QStringLiteral("Vytvorené ")));
    QVERIFY(f.form()->label_history->text().contains(QStringLiteral(" (admin) | Naposledy upravené ")));
    QVERIFY(f.form()->label_history->text().endsWith(QStringLiteral("(veduci)")));
    QVERIFY(f.form()->butDeleteCard->isEnabled());
    QVERIFY(!f.form()->butRegistrovat->isEnabled());
    QVERIFY(!f.form()->label_ppOd->property("redText").toBool());
    QCOMPARE(f.form()->label_ppDo->text(), QStringLiteral("neurčito"));

    select(f, 2);
    QVERIFY(f.form()->label_ppOd->property("redText").toBool());
    QVERIFY(f.form()->butRegistrovat->isEnabled());
    select(f, 3);
    QVERIFY(f.form()->label_ppDo->property("redText").toBool());
    select(f, 4);
    QVERIFY(f.form()->label_meno->font().strikeOut());
    QVERIFY(!f.form()->butRegistrovat->isEnabled() && !f.form()->butDeleteCard->isEnabled());
    // active (off register) | inactive / all not deleted
    QCOMPARE(f.form()->labPeopleCount->text(),
             QStringLiteral("<html><head/><body>1 (<span style=\" color:#ff00ff;\">0</span>) | <span style=\" "
                            "color:#ff0000;\">2</span> / 3</body></html>"));
}

void TestEmployees::panelPhoto()
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(image.save(&buffer, "PNG"));
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin, photo) VALUES "
                                "(1, 1, 'A', 'Fotka', 1, 0, ?), (2, 2, 'B', 'Bez', 1, 0, NULL)"),
                 {png}));
    FormLudia f;
    f.init();
    // A large photo fits 200 x 200 whatever the label's own size; without one the default picture.
    select(f, 1);
    QCOMPARE(f.form()->labelFoto->pixmap().size(), QSize(200, 150));
    // Shown, the label keeps room for the whole photo, in a narrow window too.
    for (const QSize &size : {QSize(1280, 800), QSize(960, 600), QSize(1280, 800)}) {
        f.resize(size);
        f.show();
        QCoreApplication::processEvents();
        const QSize room = f.form()->labelFoto->contentsRect().size();
        QVERIFY2(room.width() >= 200 && room.height() >= 150, qPrintable(QStringLiteral("%1x%2").arg(room.width()).arg(room.height())));
        if (!qEnvironmentVariableIsEmpty("TARVO_SCREENSHOT_DIR"))
            f.grab().save(qEnvironmentVariable("TARVO_SCREENSHOT_DIR")
                          + QStringLiteral("/screenshot-employee-photo-%1.png").arg(size.width()));
    }
    QTRY_COMPARE(f.form()->labelFoto->pixmap().size(), QSize(200, 150));
    select(f, 2);
    QCOMPARE(f.form()->labelFoto->pixmap().toImage(), QPixmap(QStringLiteral(":/images/user_128.png")).toImage());
}

void TestEmployees::restrictedAdministrator()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin) VALUES (1, 1, 'A', 'A', 1, 0), "
                                "(2, 2, 'B', 'B', 1, 0)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO admins_people (aid, uid) VALUES (5, 2)")));
    setAdmin(5, 1, 8);
    FormLudia f;
    f.init();
    QCOMPARE(f.form()->tableLudia->model()->rowCount(), 1);
    QCOMPARE(f.currentUid(), 2u);
    QVERIFY(f.form()->butPridat->isHidden());
    QVERIFY(f.form()->tButimport->isHidden());
    QVERIFY(!f.form()->butUpravit->isHidden() || f.form()->butUpravit->isEnabled());
    // Writing slots refuse on their own as well.
    QCOMPARE(f.addPerson({{QStringLiteral("pid"), 9}, {QStringLiteral("status"), 1}}), 0u);
    exec(QStringLiteral("UPDATE people SET pass = 'x' WHERE uid = 1"));
    RecordingUiServices ui;
    f.convertPassowords();
    QCOMPARE(text(QStringLiteral("SELECT pass FROM people WHERE uid = 1")), QStringLiteral("x"));
    // A view-only administrator's person dialog is read-only.
    PeopleRepository repo;
    DialogClovek d(&repo);
    d.setPerson(2, true);
    QVERIFY(d.isReadOnly());
    QVERIFY(d.form()->butUlozit->isHidden());
    QCOMPARE(d.form()->butZrusit->text(), QStringLiteral("Zatvoriť"));
    // Safe mode: adding is off and the card removal and person deletion hidden; editing,
    // card registration and import stay.
    setAdmin(1, 2, 65535);
    ProgramState::setState(ProgramState::SafeMode);
    FormLudia safe;
    safe.init();
    QVERIFY(!safe.form()->butPridat->isEnabled());
    QVERIFY(safe.form()->butDeleteCard->isHidden());
    QVERIFY(!safe.form()->butRegistrovat->isHidden());
    QVERIFY(safe.form()->tButimport->isEnabled());
    DialogClovek d2(&repo);
    d2.setPerson(2, true);
    QVERIFY(!d2.isReadOnly());
    QVERIFY(d2.form()->butZmazat->isHidden());
    QVERIFY(!d2.form()->butUlozit->isHidden());
}

void TestEmployees::addThroughTheForm()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO term (tid, mac, name, status, flags) VALUES (1, 'a', 'Vchod', 1, 2), "
                                "(2, 'b', 'Sklad', 1, 2)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin) VALUES (1, 41, 'A', 'A', 1, 0)")));
    FormLudia f;
    f.init();
    QSignalSpy calc(&f, &FormLudia::needCalculateAttendance);
    bool seen = false;
    QTimer::singleShot(0, this, [&]() {
        auto *d = qobject_cast<DialogClovek *>(QApplication::activeModalWidget());
        QVERIFY(d);
        seen = true;
        QCOMPARE(d->form()->editID->text(), QStringLiteral("42")); // the next free number
        QVERIFY(d->form()->cbNeurcito->isChecked());
        d->form()->editMeno->setText(QStringLiteral("Nová"));
        d->form()->editPriez->setText(QStringLiteral("Osoba"));
        d->form()->editMail->setText(QStringLiteral("nova@example.com"));
        auto *terms = qobject_cast<QSortFilterProxyModel *>(d->form()->listTerminaly->model());
        QCOMPARE(terms->rowCount(), 2);
        const QModelIndex first = terms->index(0, 0);
        terms->setData(first, Qt::Checked, Qt::CheckStateRole);
        QMetaObject::invokeMethod(d, "on_listTerminaly_clicked", Q_ARG(QModelIndex, first));
        d->form()->butUlozit->click();
    });
    f.form()->butPridat->click();
    QVERIFY(seen);
    QCOMPARE(calc.count(), 1);
    const uint uid = uint(scalar(QStringLiteral("SELECT uid FROM people WHERE pid = 42")));
    QVERIFY(uid > 0);
    QCOMPARE(scalar(QStringLiteral("SELECT creator FROM people WHERE uid = ?"), {uid}), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT end IS NULL FROM people WHERE uid = ?"), {uid}), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM people_term WHERE uid = ?"), {uid}), 1);
    QCOMPARE(text(QStringLiteral("SELECT CONCAT(type, ref, ref_id) FROM term_sync")), QStringLiteral("Ipeople_term%1").arg(uid));
    QVERIFY(curAdmin.peopleUids.split(QLatin1Char(',')).contains(QString::number(uid)));
    QVERIFY(rowOfUid(f, uid) >= 0);
    // The detail shows the saved person, not the one that held the row before.
    QCOMPARE(f.currentUid(), uid);
    QCOMPARE(f.form()->label_meno->text().trimmed(), QStringLiteral("Nová Osoba"));
}

void TestEmployees::editDeleteRestore()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO term (tid, mac, name, status, flags) VALUES (1, 'a', 'Vchod', 1, 2)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin, card, authstr) VALUES "
                                "(1, 5, 'Ján', 'Starý', 1, ?, 'C1', PASSWORD('x'))"), {midnight(-40)}));
    QVERIFY(exec(QStringLiteral("INSERT INTO people_term (uid, tid) VALUES (1, 1)")));
    PeopleRepository repo;
    RecordingUiServices ui;
    {
        DialogClovek d(&repo);
        QSignalSpy calc(&d, &DialogClovek::changeLastCalc);
        d.setPerson(1, true);
        QCOMPARE(d.windowTitle(), QStringLiteral("Upraviť zamestnanca [0005]"));
        QVERIFY(!d.form()->editID->isEnabled());
        d.form()->editPriez->setText(QStringLiteral("Nový"));
        d.form()->cbNeurcito->setChecked(false);
        d.form()->datePpDo->setDate(QDate(2031, 5, 20));
        d.form()->butUlozit->click();
        QVERIFY(d.saved);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(calc.count(), 1);
        QCOMPARE(calc.first().at(1).toUInt(), 1u);
    }
    QCOMPARE(text(QStringLiteral("SELECT surname FROM people WHERE uid=1")), QStringLiteral("Nový"));
    // The end is the last second of the chosen day; the record's audit columns are not written.
    QCOMPARE(scalar(QStringLiteral("SELECT end FROM people WHERE uid=1")),
             QDateTime(QDate(2031, 5, 21), QTime(0, 0)).toSecsSinceEpoch() - 1);
    QCOMPARE(scalar(QStringLiteral("SELECT editor IS NULL AND edited IS NULL FROM people WHERE uid=1")), 1);
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(type) FROM term_sync")), QStringLiteral("U"));

    exec(QStringLiteral("DELETE FROM term_sync"));
    {
        DialogClovek d(&repo);
        d.setPerson(1, true);
        ui.buttonAnswers = {QMessageBox::Yes};
        d.form()->butZmazat->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.saved);
    }
    QCOMPARE(text(QStringLiteral("SELECT CONCAT(status, name, IFNULL(card, '-'), IFNULL(pass, '-')) FROM people WHERE uid=1")),
             QStringLiteral("0<anonym>--"));
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(type) FROM term_sync")), QStringLiteral("D"));
    QCOMPARE(ui.messages.last().text, QStringLiteral("Zamestnanec bol zmazaný."));
    {
        DialogClovek d(&repo);
        d.setPerson(1, true);
        QVERIFY(d.form()->butUlozit->isHidden()); // a deleted person cannot be edited
        QCOMPARE(d.form()->butZmazat->text(), QStringLiteral("Obnoviť"));
        ui.buttonAnswers = {QMessageBox::Yes};
        d.form()->butZmazat->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    QCOMPARE(scalar(QStringLiteral("SELECT status FROM people WHERE uid=1")), 1);
}

void TestEmployees::branchesThroughTheDialog()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO branches (bid, name) VALUES (1, 'Sever')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO term (tid, mac, name, status, flags, bid) VALUES (3, 'c', 'Brána', 1, 2, 1)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO bradm (bid, aid) VALUES (1, 5)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin) VALUES (1, 1, 'B', 'B', 1, ?)"),
                 {midnight(-30)}));
    PeopleRepository repo;
    RecordingUiServices ui;
    auto save = [&](Qt::CheckState state) {
        DialogClovek d(&repo);
        d.setPerson(1, true);
        auto *branches = qobject_cast<QStandardItemModel *>(d.form()->listBranches->model());
        branches->item(0)->setCheckState(state);
        d.form()->butUlozit->click();
        QVERIFY(d.saved);
    };
    save(Qt::Checked);
    QCOMPARE(text(QStringLiteral("SELECT CONCAT((SELECT COUNT(*) FROM brape WHERE uid=1), (SELECT COUNT(*) FROM people_term "
                                 "WHERE uid=1 AND tid=3), (SELECT COUNT(*) FROM admins_people WHERE uid=1 AND aid=5))")),
             QStringLiteral("111"));
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(type) FROM term_sync WHERE ref_id=1")), QStringLiteral("I"));
    save(Qt::Unchecked);
    QCOMPARE(text(QStringLiteral("SELECT CONCAT((SELECT COUNT(*) FROM brape WHERE uid=1), (SELECT COUNT(*) FROM people_term "
                                 "WHERE uid=1), (SELECT COUNT(*) FROM admins_people WHERE uid=1 AND aid=5))")),
             QStringLiteral("000"));
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(type ORDER BY type) FROM term_sync WHERE ref_id=1")), QStringLiteral("I,D"));

    // A new person's home branch: the person's row puts him there, and the ticked home row
    // finds the membership already written.
    DialogClovek add(&repo);
    add.setPerson(0, true);
    add.form()->editID->setText(QStringLiteral("7"));
    add.form()->editMeno->setText(QStringLiteral("Nový"));
    add.form()->editPriez->setText(QStringLiteral("Domáci"));
    add.form()->comboBranch->setCurrentIndex(add.form()->comboBranch->findText(QStringLiteral("Sever")));
    QMetaObject::invokeMethod(&add, "on_comboBranch_activated", Q_ARG(int, add.form()->comboBranch->currentIndex()));
    add.form()->butUlozit->click();
    QVERIFY2(add.saved, qPrintable(ui.messages.isEmpty() ? QString() : ui.messages.last().text));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM brape b JOIN people p USING(uid) WHERE p.pid = 7 AND b.bid = 1")), 1);
}

void TestEmployees::fundsQuestion()
{
    const qint64 begin = midnight(-60);
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin) VALUES (1, 1, 'F', 'F', 1, ?)"), {begin}));
    exec(QStringLiteral("SET FOREIGN_KEY_CHECKS=0"));
    QVERIFY(exec(QStringLiteral("INSERT INTO funds_move (uid, day, fid) VALUES (1, ?, 1)"), {begin + 86400}));
    exec(QStringLiteral("SET FOREIGN_KEY_CHECKS=1"));
    PeopleRepository repo;
    RecordingUiServices ui;
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        DialogClovek d(&repo);
        d.setPerson(1, true);
        d.form()->datePpOd->setDate(QDateTime::fromSecsSinceEpoch(begin).date().addDays(10));
        ui.buttonAnswers = {answer};
        d.form()->butUlozit->click();
        QVERIFY(ui.messages.last().text.startsWith(QStringLiteral("Zamestnanec má zapísané fondy")));
        QCOMPARE(d.saved, answer == QMessageBox::Yes);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM funds_move")), answer == QMessageBox::Yes ? 0 : 1);
        QCOMPARE(scalar(QStringLiteral("SELECT begin FROM people WHERE uid=1")) == begin, answer == QMessageBox::No);
    }
}

void TestEmployees::saveIsOneTransaction()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO attributes (attrid, name) VALUES (1, 'Vodič')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin) VALUES (1, 1, 'T', 'Pôvodný', 1, 0)")));
    QVERIFY(exec(QStringLiteral("CREATE TRIGGER t_block_attr BEFORE INSERT ON people_attr FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'blocked'")));
    PeopleRepository repo;
    RecordingUiServices ui;
    DialogClovek d(&repo);
    d.setPerson(1, true);
    d.form()->editPriez->setText(QStringLiteral("Zmenený"));
    auto *attrs = qobject_cast<QStandardItemModel *>(d.form()->listAttributes->model());
    attrs->item(0)->setCheckState(Qt::Checked);
    d.form()->butUlozit->click();
    exec(QStringLiteral("DROP TRIGGER t_block_attr"));
    QVERIFY(!d.saved);
    QCOMPARE(ui.messages.size(), 1);
    QVERIFY(ui.messages.first().text.startsWith(QStringLiteral("Nepodarilo sa uložiť zamestnanca do databázy!")));
    // The row written before the failing step is rolled back.
    QCOMPARE(text(QStringLiteral("SELECT surname FROM people WHERE uid=1")), QStringLiteral("Pôvodný"));
    // A personal number of another person: the duplicate message, nothing written.
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin) VALUES (2, 2, 'U', 'U', 1, 0)")));
    DialogClovek add(&repo);
    add.setPerson(0, false);
    add.form()->editID->setText(QStringLiteral("2"));
    add.form()->butUlozit->click();
    QCOMPARE(ui.messages.last().text, QStringLiteral("Nepodarilo sa uložiť zamestnanca - človek s rovnakým ID už existuje!"));
    QCOMPARE(add.personUid(), 0u);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM people")), 2);
}

void TestEmployees::passwords()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin, authstr) VALUES "
                                "(1, 1, 'P', 'P', 1, 0, PASSWORD('stare'))")));
    PeopleRepository repo;
    RecordingUiServices ui;
    const QString stored = text(QStringLiteral("SELECT authstr FROM people WHERE uid=1"));
    struct Case { QString typed; QString expected; };
    const QList<Case> cases = {{QString(), QStringLiteral("keep")}, {QStringLiteral("nove"), QStringLiteral("SELECT PASSWORD('nove')")},
                               {QStringLiteral(""), QStringLiteral("SELECT NULL")}};
    for (const Case &c : cases) {
        DialogClovek d(&repo);
        d.setPerson(1, true);
        // The stored hash never reaches the box.
        QVERIFY(!d.form()->editHeslo->text().contains(QStringLiteral("*")));
        QVERIFY(!d.form()->editHeslo->text().isEmpty() || c.expected != QLatin1String("keep"));
        if (!c.typed.isNull())
            d.form()->editHeslo->setText(c.typed);
        d.form()->editTel->setText(d.form()->editTel->text() + QLatin1Char('1'));
        d.form()->butUlozit->click();
        QVERIFY(d.saved);
        const QString now = text(QStringLiteral("SELECT IFNULL(authstr, 'NULL') FROM people WHERE uid=1"));
        if (c.expected == QLatin1String("keep"))
            QCOMPARE(now, stored);
        else
            QCOMPARE(now, text(QStringLiteral("SELECT IFNULL((%1), 'NULL')").arg(c.expected)));
    }
}

void TestEmployees::cardCodes_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<bool>("flip");
    QTest::addColumn<int>("trim");
    QTest::addColumn<int>("trimType");
    QTest::addColumn<QString>("code");
    QTest::newRow("plain") << "11259375" << false << 0 << 0 << "ABCDEF";       // 0xABCDEF
    QTest::newRow("flipped") << "11259375" << true << 0 << 0 << "EFCDAB";
    QTest::newRow("flipped, left 4") << "11259375" << true << 4 << 1 << "EFCD";
    QTest::newRow("flipped, right 4") << "11259375" << true << 4 << 0 << "CDAB";
    QTest::newRow("odd length flipped") << "4095" << true << 0 << 0 << "FF0F";
    QTest::newRow("trim equal length") << "4095" << false << 3 << 1 << "FFF";
    QTest::newRow("beyond 64 bits") << "18446744073709551616" << false << 0 << 0 << "";
}

void TestEmployees::cardCodes()
{
    QFETCH(QString, digits);
    QFETCH(bool, flip);
    QFETCH(int, trim);
    QFETCH(int, trimType);
    QFETCH(QString, code);
    QVERIFY(exec(QStringLiteral("INSERT INTO vars (name, value) VALUES ('crFlipData', ?), ('registerCardTrim', ?), "
                                "('registerCardTrimType', ?)"), {int(flip), trim, trimType}));
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin) VALUES (1, 1, 'K', 'K', 1, 0)")));
    PeopleRepository repo;
    DialogCardReader d(1, &repo);
    QCOMPARE(d.form()->cbFlip->isChecked(), flip);
    QCOMPARE(d.form()->labelTrim->text().isEmpty(), trim == 0);
    typeCard(d, digits);
    QCOMPARE(d.cardCode, code);
    QCOMPARE(d.form()->butOK->isEnabled(), !code.isEmpty());
    // Keypad digits (no scan code of the digit row, keypad modifier) add nothing.
    QKeyEvent pad(QEvent::KeyRelease, Qt::Key_5, Qt::KeypadModifier, 0, 0, 0);
    QApplication::sendEvent(&d, &pad);
    sendKey(&d, 36, Qt::Key_Return);
    QCOMPARE(d.cardCode, code);
    if (code.isEmpty())
        return;
    RecordingUiServices ui;
    d.form()->butOK->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(text(QStringLiteral("SELECT card FROM people WHERE uid=1")), code);
}

void TestEmployees::cardHolders()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin, card) VALUES "
                                "(1, 1, 'A', 'A', 1, 0, 'FF'), (2, 2, 'B', 'B', 1, 0, NULL)")));
    PeopleRepository repo;
    RecordingUiServices ui;
    const QString other = QStringLiteral("Kartu sa nepodarilo zaregistrovať, pretože je priradená inému človeku!");
    {
        DialogCardReader d(2, &repo);
        typeCard(d, QStringLiteral("255"));
        d.form()->butOK->click();
        QCOMPARE(ui.messages.last().text, other);
        QVERIFY(d.cardCode.isEmpty() && !d.form()->butOK->isEnabled());
        // A failed look-up is no free card.
        typeCard(d, QStringLiteral("254"));
        QVERIFY(exec(QStringLiteral("RENAME TABLE people TO people_away")));
        d.form()->butOK->click();
        QVERIFY(exec(QStringLiteral("RENAME TABLE people_away TO people")));
        QCOMPARE(ui.messages.last().text, QStringLiteral("Pri registrácii karty sa vyskytol problém!"));
        QVERIFY(d.result() != QDialog::Accepted);
        QCOMPARE(scalar(QStringLiteral("SELECT card IS NULL FROM people WHERE uid=2")), 1);
    }
    // A card typed by hand into the person dialog is checked at save.
    DialogClovek d(&repo);
    d.setPerson(2, true);
    d.form()->editKarta->setText(QStringLiteral("FF"));
    d.form()->butUlozit->click();
    QVERIFY(!d.saved);
    QCOMPARE(ui.messages.last().text, other);
    // Removing the card unchecks and disables the terminal admin box.
    DialogClovek a(&repo);
    a.setPerson(1, true);
    a.form()->cbAdmin->setChecked(true);
    a.form()->butZrusitKartu->click();
    QVERIFY(!a.form()->cbAdmin->isChecked() && !a.form()->cbAdmin->isEnabled());
}

void TestEmployees::departments()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO departs (did, name) VALUES (1, 'Účtáreň')")));
    DepartsRepository repo;
    RecordingUiServices ui;
    DialogDeparts d(&repo);
    // Same name in other case and without accents: the stored row keeps its id and takes the
    // typed text; a warning.
    ui.textAnswers = {QStringLiteral("  uctaren "), QStringLiteral("   "), QStringLiteral(" Sklad ")};
    d.form()->butAdd->click();
    QCOMPARE(ui.messages.last().text, QStringLiteral("Zaradenie s rovnakým názvom už existuje v databáze!"));
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(did, name) ORDER BY did) FROM departs")), QStringLiteral("1uctaren"));
    const int messages = ui.messages.size();
    d.form()->butAdd->click(); // blanks only
    QCOMPARE(ui.messages.size(), messages);
    d.form()->butAdd->click();
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(name ORDER BY did) FROM departs")), QStringLiteral("uctaren,Sklad"));
    // Rename the current row, then delete it; members lose their department.
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin, did) VALUES (1, 1, 'D', 'D', 1, 0, 1)")));
    d.form()->tableDeparts->setCurrentIndex(d.form()->tableDeparts->model()->index(1, 1)); // sorted: Sklad, uctaren
    ui.textAnswers = {QStringLiteral("Mzdy")};
    QMetaObject::invokeMethod(&d, "on_tableDeparts_doubleClicked", Q_ARG(QModelIndex, d.form()->tableDeparts->currentIndex()));
    QCOMPARE(text(QStringLiteral("SELECT name FROM departs WHERE did=1")), QStringLiteral("Mzdy"));
    // The same name confirmed again changes nothing and is no failure.
    const int beforeSame = ui.messages.size();
    d.form()->tableDeparts->setCurrentIndex(d.form()->tableDeparts->model()->index(0, 1)); // Mzdy
    QVERIFY(d.form()->butDel->isEnabled());
    ui.textAnswers = {QStringLiteral("Mzdy")};
    QMetaObject::invokeMethod(&d, "on_tableDeparts_doubleClicked", Q_ARG(QModelIndex, d.form()->tableDeparts->currentIndex()));
    QCOMPARE(ui.messages.size(), beforeSame);
    d.form()->tableDeparts->setCurrentIndex(d.form()->tableDeparts->model()->index(0, 1)); // Mzdy
    ui.buttonAnswers = {QMessageBox::Yes};
    d.form()->butDel->click();
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM departs")), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT did IS NULL FROM people WHERE uid=1")), 1);
    // The pseudo row's text is data, whatever it holds.
    DepartsModel any(1);
    any.setAnyRow(true);
    any.refresh();
    QCOMPARE(any.data(any.index(0, 1)).toString(), QStringLiteral("- akékoľvek -"));
    QCOMPARE(any.rowCount(), 2);
}

void TestEmployees::groupsPlan()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO vars (name, value) VALUES ('groupsPlanEnabled', '1')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin, gid, lastCalc) VALUES "
                                "(1, 1, 'G', 'G', 1, 0, 1, UNIX_TIMESTAMP())")));
    // Day records in three months.
    for (const QDate &day : {QDate(2024, 1, 10), QDate(2024, 2, 10), QDate(2024, 3, 10)})
        QVERIFY(exec(QStringLiteral("INSERT INTO atten (uid, date, ok) VALUES (1, ?, 1)"), {QDateTime(day, QTime(0, 0)).toSecsSinceEpoch()}));
    GroupsPlanRepo repo;
    QVERIFY(!repo.add({0, 1, 202402}));
    QVERIFY(repo.add({2, 1, 202402}));
    QVERIFY(!repo.add({2, 1, 202402})); // unchanged
    auto months = [] { return text(QStringLiteral("SELECT GROUP_CONCAT(month, ':', gid ORDER BY month) FROM groups_month")); };
    QCOMPARE(months(), QStringLiteral("202402:2,202403:2"));
    // The person's days from February on are calculated again with the planned group.
    QCOMPARE(text(QStringLiteral("SELECT lastCalc = UNIX_TIMESTAMP('2024-01-31') FROM people WHERE uid = 1")), QStringLiteral("1"));
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(ok ORDER BY date) FROM atten WHERE uid = 1")), QStringLiteral("1,-1,-1"));
    QCOMPARE(repo.getCurrentGid(1, 202401), 0u);
    QCOMPARE(repo.getCurrentGid(1, 202401, true), 1u);
    QCOMPARE(repo.getCurrentGid(1, 202405), 2u);

    // The plan dialog as a person uses it: in add mode the group first shown does not count until
    // it is picked, from today's month; a month changed alone confirms nothing. A person 0 never
    // gets "Potvrdiť"; an edit gets it once changed.
    {
        DialogGroupsPlan add(1);
        add.show();
        QCOMPARE(add.windowTitle(), QStringLiteral("Pridať plán"));
        QCOMPARE(add.form()->comboGroup->currentText(), QStringLiteral("Nočná")); // rows by name: Nočná, Ranná
        QVERIFY(!add.form()->butOK->isEnabled());
        QCOMPARE(add.gpr().gid, 0u);
        QCOMPARE(add.gpr().since, GroupsPlanRepo::monthFromDate(QDate::currentDate()));
        // (A month inside the year: the month section does not step over a year's end.)
        add.form()->dateSince->setDate(QDate(2030, 6, 15));
        add.form()->dateSince->setFocus();
        add.form()->dateSince->setCurrentSection(QDateTimeEdit::MonthSection);
        QTest::keyClick(add.form()->dateSince, Qt::Key_Up);
        QCOMPARE(add.gpr().since, 203007u);
        QVERIFY(!add.form()->butOK->isEnabled());
        QTest::keyClick(add.form()->comboGroup, Qt::Key_Down);
        QCOMPARE(add.form()->comboGroup->currentText(), QStringLiteral("Ranná"));
        QCOMPARE(add.gpr().gid, 1u);
        QVERIFY(add.form()->butOK->isEnabled());
        QCOMPARE(add.gpr().since, 203007u);
        DialogGroupsPlan nobody(0);
        QVERIFY(!nobody.form()->butOK->isEnabled());
        QMetaObject::invokeMethod(&nobody, "on_comboGroup_activated", Q_ARG(int, 0));
        QVERIFY(!nobody.form()->butOK->isEnabled());
        DialogGroupsPlan edit(1);
        edit.setGpr({1, 1, 202403});
        edit.show();
        QCOMPARE(edit.windowTitle(), QStringLiteral("Upraviť plán"));
        QCOMPARE(edit.form()->dateSince->date(), QDate(2024, 3, 1));
        QCOMPARE(edit.form()->comboGroup->currentText(), QStringLiteral("Ranná"));
        QVERIFY(!edit.form()->butOK->isEnabled());
        edit.form()->dateSince->setFocus();
        edit.form()->dateSince->setCurrentSection(QDateTimeEdit::MonthSection);
        QTest::keyClick(edit.form()->dateSince, Qt::Key_Up);
        QVERIFY(edit.form()->butOK->isEnabled());
        QCOMPARE(edit.gpr().gid, 1u);
        QCOMPARE(edit.gpr().since, 202404u);
    }
    // The dialog's edit moves the row to January: one transaction, months rebuilt from January.
    PeopleRepository people;
    RecordingUiServices ui;
    DialogClovek d(&people);
    d.setPerson(1, true);
    QSignalSpy calc(&d, &DialogClovek::changeLastCalc);
    QVERIFY(d.form()->tabWidget->isTabEnabled(2));
    QVERIFY(!d.form()->comboGroup->isEnabled());
    d.form()->tableGroupsPlan->setCurrentIndex(d.form()->tableGroupsPlan->model()->index(0, 0));
    QVERIFY(d.form()->butEditGP->isEnabled());
    QCOMPARE(d.form()->tableGroupsPlan->model()->index(0, 0).data().toString(), QStringLiteral("02 / 2024"));
    QTimer::singleShot(0, this, [] {
        auto *plan = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(plan);
        plan->setProperty("gpr", QVariant::fromValue(GroupsPlanRecord{2, 1, 202401}));
        plan->accept();
    });
    d.form()->butEditGP->click();
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(since) FROM groups_plan")), QStringLiteral("202401"));
    QCOMPARE(months(), QStringLiteral("202401:2,202402:2,202403:2"));
    QCOMPARE(text(QStringLiteral("SELECT lastCalc = UNIX_TIMESTAMP('2023-12-31') FROM people WHERE uid = 1")), QStringLiteral("1"));
    QCOMPARE(calc.count(), 1);
    QCOMPARE(calc.takeFirst().at(1).toUInt(), 1u);
    // A row added or deleted in the dialog marks the person from its month, days and program alike.
    auto calculated = [] {
        return exec(QStringLiteral("UPDATE people SET lastCalc = UNIX_TIMESTAMP() WHERE uid = 1"))
            && exec(QStringLiteral("UPDATE atten SET ok = 1 WHERE uid = 1"));
    };
    auto marked = [&] {
        return text(QStringLiteral("SELECT lastCalc = UNIX_TIMESTAMP('2024-02-29') FROM people WHERE uid = 1")) == QLatin1String("1")
            && text(QStringLiteral("SELECT GROUP_CONCAT(ok ORDER BY date) FROM atten WHERE uid = 1")) == QLatin1String("1,1,-1")
            && calc.count() == 1 && calc.takeFirst().at(1).toUInt() == 1u;
    };
    QVERIFY(calculated());
    QTimer::singleShot(0, this, [] {
        auto *plan = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(plan);
        plan->setProperty("gpr", QVariant::fromValue(GroupsPlanRecord{1, 1, 202403}));
        plan->accept();
    });
    d.form()->butAddGP->click();
    QCOMPARE(months(), QStringLiteral("202401:2,202402:2,202403:1"));
    QVERIFY(marked());
    QVERIFY(calculated());
    QAbstractItemModel *planRows = d.form()->tableGroupsPlan->model();
    const QModelIndexList march = planRows->match(planRows->index(0, 0), Qt::DisplayRole, QStringLiteral("03 / 2024"));
    QCOMPARE(march.size(), 1);
    d.form()->tableGroupsPlan->setCurrentIndex(march.first());
    ui.buttonAnswers = {QMessageBox::Yes};
    d.form()->butDelGP->click();
    QCOMPARE(months(), QStringLiteral("202401:2,202402:2,202403:2"));
    QVERIFY(marked());
    // A failing add keeps the old row (the delete is rolled back).
    QVERIFY(exec(QStringLiteral("CREATE TRIGGER t_block_plan BEFORE INSERT ON groups_plan FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'blocked'")));
    QVERIFY(!repo.replace({2, 1, 202401}, {1, 1, 202403}));
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(gid, '@', since)) FROM groups_plan")), QStringLiteral("2@202401"));
    // So does a repository on a connection of its own.
    {
        QSqlDatabase own = QSqlDatabase::cloneDatabase(QSqlDatabase::database(), QStringLiteral("groupsplan.own"));
        QVERIFY(own.open());
        GroupsPlanRepo ownRepo;
        ownRepo.setDatabase(own);
        QVERIFY(!ownRepo.replace({2, 1, 202401}, {1, 1, 202403}));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("groupsplan.own"));
    exec(QStringLiteral("DROP TRIGGER t_block_plan"));
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(gid, '@', since)) FROM groups_plan")), QStringLiteral("2@202401"));
    // Deleting the only row gives the months the person's own group back.
    QVERIFY(repo.del({2, 1, 202401}));
    QCOMPARE(months(), QStringLiteral("202401:1,202402:1,202403:1"));
}

// A date typed into the dialog's date fields is taken as it reads: from the field's start, over
// the whole selected date, and part by part.
void TestEmployees::typedDates()
{
    PeopleRepository repo;
    RecordingUiServices ui;
    DialogClovek d(&repo);
    d.setPerson(0, true);
    d.form()->cbNeurcito->setChecked(false);
    d.form()->cbRegistryState->setChecked(true);
    d.form()->cbRegistryStateInfinite->setChecked(false);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    for (QDateEdit *e : {d.form()->datePpOd, d.form()->datePpDo, d.form()->dateRegistryStateFrom, d.form()->dateRegistryStateTo}) {
        // As the program shows dates.
        e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        QVERIFY2(e->isEnabled(), qPrintable(e->objectName()));
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Home);
        QTest::keyClicks(e, QStringLiteral("15.01.2027"));
        QCOMPARE(e->date(), QDate(2027, 1, 15));
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("28.02.2028"));
        QCOMPARE(e->date(), QDate(2028, 2, 28));
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("3.4.2029"));
        QCOMPARE(e->date(), QDate(2029, 4, 3));
        // The month alone.
        e->setCurrentSection(QDateTimeEdit::MonthSection);
        QTest::keyClicks(e, QStringLiteral("11"));
        QCOMPARE(e->date(), QDate(2029, 11, 3));
    }
}

// Without the groups plan a change of group names the first day it applies to and the days
// calculated again; only a confirmed question writes it. A person without calculated days is
// changed without a question.
void TestEmployees::groupChangeSaysFromWhen()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin, gid) VALUES "
                                "(1, 1, 'Ada', 'Nová', 1, ?, 1), (2, 2, 'Bea', 'Biela', 1, ?, 1)"),
                 {midnight(-400), midnight(-400)}));
    // Three calculated days of Ada's, the oldest locked, and today's.
    QVERIFY(exec(QStringLiteral("INSERT INTO atten (uid, date, ok, `lock`) VALUES (1, ?, 1, 3), (1, ?, 1, 0), (1, ?, 1, 0), (1, ?, 0, 0)"),
                 {midnight(-40), midnight(-3), midnight(-2), midnight(0)}));
    PeopleRepository repo;
    RecordingUiServices ui;
    const int night = [&] {
        DialogClovek d(&repo);
        d.setPerson(1, true);
        return d.form()->comboGroup->findText(QStringLiteral("Nočná"));
    }();
    QVERIFY(night >= 0);
    ui.buttonAnswers << QMessageBox::No << QMessageBox::Yes;
    for (const bool confirm : {false, true}) {
        DialogClovek d(&repo);
        d.setPerson(1, true);
        d.form()->comboGroup->setCurrentIndex(night);
        d.form()->butUlozit->click();
        QCOMPARE(ui.messages.size(), confirm ? 2 : 1);
        const QString asked = ui.messages.last().text;
        QCOMPARE(ui.messages.last().icon, QMessageBox::Question);
        const QString from = tsToDateString(uint(midnight(-3))), to = tsToDateString(uint(midnight(-2)));
        QVERIFY2(asked.startsWith(QStringLiteral("Skupina „Nočná“ bude platiť pre všetky neuzamknuté dni zamestnanca od %1: "
                                                 "dochádzka dní od %1 do %2 sa prepočíta").arg(from, to)),
                 qPrintable(asked));
        QVERIFY(asked.contains(QStringLiteral("„Plán priradenia skupín“")));
        QVERIFY(asked.endsWith(QStringLiteral("Zmeniť skupinu od %1?").arg(from)));
        QCOMPARE(d.result() == QDialog::Accepted, confirm);
        QCOMPARE(scalar(QStringLiteral("SELECT gid FROM people WHERE uid = 1")), confirm ? qint64(2) : qint64(1));
    }
    // Bea has no calculated day: no question.
    ui.clear();
    DialogClovek d(&repo);
    d.setPerson(2, true);
    d.form()->comboGroup->setCurrentIndex(night);
    d.form()->butUlozit->click();
    QVERIFY(ui.messages.isEmpty());
    QCOMPARE(scalar(QStringLiteral("SELECT gid FROM people WHERE uid = 2")), qint64(2));
}

void TestEmployees::enrolment()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin) VALUES (1, 1, 'E', 'E', 1, 0)")));
    const QString dir = QString::fromLocal8Bit(qgetenv("TARVO_SOURCE_DIR")) + QStringLiteral("/libs/visagel/tests/data/");
    int id = 1;
    for (const char *name : {"hopper.jpg", "collins.jpg", "coffee.jpg"}) {
        QFile f(dir + QLatin1String(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // coffee.jpg shows no face: not offered.
        const int face = QByteArray(name) == "coffee.jpg" ? 0 : 1;
        QVERIFY(exec(QStringLiteral("INSERT INTO inters_data (id, uid, iid, date, created, photo, face) VALUES (?, 1, 1, ?, 0, ?, ?)"),
                     {id, 1000 + id, f.readAll(), face}));
        ++id;
    }
    RecordingUiServices ui;
    // A view-only administrator writes no samples.
    setAdmin(2, 1, 65535);
    {
        DialogEnroll d(1);
        QVERIFY(!d.form()->butUlozitEnroll->isEnabled());
        QVERIFY(!d.form()->butApply->isEnabled());
    }
    setAdmin(1, 2, 65535);
    // Samples are written whatever the service's face mode (here none is set).
    DialogEnroll d(1);
    QCOMPARE(d.form()->labelList->text(), QStringLiteral("Fotky z prerušení a zapísané fotky v zozname vzorových (2):"));
    QVERIFY(d.form()->butUlozitEnroll->isEnabled());
    // Exclude the first photo; it stays excluded over "Uložiť" for the dialog's life.
    d.form()->imgList->setCurrentIndex(d.model()->index(0));
    QMetaObject::invokeMethod(&d, "on_imgList_clicked", Q_ARG(QModelIndex, d.model()->index(0)));
    QVERIFY(d.form()->butDel->isEnabled());
    QVERIFY(!d.model()->markRemoved(-1));
    d.form()->butDel->click();
    QVERIFY(d.model()->isMarkedRemoved(0));
    QCOMPARE(d.model()->data(d.model()->index(0), Qt::BackgroundRole).value<QBrush>().color(), QColor(QStringLiteral("#ffdada")));
    // "Uložiť" shows the wait cursor over the save and the reload after it.
    QList<bool> waiting;
    const auto waitShown = [] { return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor; };
    const QMetaObject::Connection reloaded = connect(d.model(), &QAbstractItemModel::modelReset, this, [&] { waiting << waitShown(); });
    d.form()->butApply->click();
    disconnect(reloaded);
    QCOMPARE(waiting, QList<bool>{true});
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(refId) FROM faces")), QStringLiteral("2"));
    QVERIFY(d.model()->isMarkedRemoved(0));
    QCOMPARE(d.model()->data(d.model()->index(1), Qt::BackgroundRole).value<QBrush>().color(), QColor(QStringLiteral("#ffffda")));
    d.form()->butApply->click();
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(refId) FROM faces")), QStringLiteral("2"));
    // A prepared sample shows its face as a tooltip.
    QVERIFY(exec(QStringLiteral("UPDATE faces SET data = 'JPEGDATA'")));
    d.model()->refresh();
    QVERIFY(d.model()->data(d.model()->index(1), Qt::ToolTipRole).toString().contains(QStringLiteral("data:image/jpeg;base64,")));
}

// On the year's last day a new person's proposed first day is that day, not the month's first
// (which counts the month's days as missed work); an earlier day is said before saving. The
// groups plan tab says where it is switched on.
void TestEmployees::newPersonsFirstDay()
{
    PeopleRepository repo;
    const QDate today(2026, 12, 31);
    // The note writes its dates as the date fields show them, in the program's language.
    const QLocale before;
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    {
        DialogClovek english(&repo);
        english.setToday(today);
        english.setPerson(0, true);
        english.form()->datePpOd->setDate(QDate(2026, 12, 1));
        QCOMPARE(english.form()->datePpOd->text(), QStringLiteral("01/12/2026"));
        QVERIFY2(english.form()->labBeginNote->text().contains(QLatin1String(" 01/12/2026: "))
                     && english.form()->labBeginNote->text().contains(QLatin1String(" 30/12/2026 ")),
                 qPrintable(english.form()->labBeginNote->text()));
    }
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    DialogClovek d(&repo);
    d.setToday(today);
    d.setPerson(0, true);
    QCOMPARE(d.form()->datePpOd->date(), today);
    QCOMPARE(d.form()->datePpDo->date(), QDate(2027, 12, 30));
    QVERIFY(d.form()->labBeginNote->isHidden());
    d.form()->datePpOd->setDate(QDate(2026, 12, 1));
    QVERIFY(!d.form()->labBeginNote->isHidden());
    QCOMPARE(d.form()->labBeginNote->text(),
             QStringLiteral("Dochádzka sa vypočíta od 1. 12. 2026: pracovné dni do 30. 12. 2026 bez príchodov budú mať "
                            "chýbajúci fond (záporné saldo)."));
    // A later first day says where the person is listed until then.
    d.form()->datePpOd->setDate(QDate(2027, 1, 18));
    QVERIFY(!d.form()->labBeginNote->isHidden());
    QCOMPARE(d.form()->labBeginNote->text(),
             QStringLiteral("Pracovný pomer začína 18. 1. 2027: zoznam aktívnych zamestnancov ukáže tento záznam od toho "
                            "dňa, dovtedy je medzi neaktívnymi."));
    // The same note fits any person, in each language: none of the language's personal pronouns.
    const struct {
        const char *language;
        const char *pronouns;
    } languages[] = {{"sk", "ho|ju|jeho|jej|on|ona"}, {"en", "him|his|her|he|she"}, {"de", "ihn|ihm|er|sie|seine?"}};
    for (const auto &l : languages) {
        const ProgramLanguage shown(QString::fromLatin1(l.language));
        QVERIFY(shown.loaded());
        DialogClovek later(&repo);
        later.setToday(today);
        later.setPerson(0, true);
        later.form()->datePpOd->setDate(QDate(2027, 1, 18));
        const QString note = later.form()->labBeginNote->text();
        const QString where = QLatin1String(l.language) + QLatin1String(": ") + note;
        QVERIFY2(note.contains(QLatin1String("2027")) && (note.contains(QStringLiteral("zoznam")) == (qstrcmp(l.language, "sk") == 0)),
                 qPrintable(where));
        const QRegularExpression pronoun(QStringLiteral("\\b(%1)\\b").arg(QLatin1String(l.pronouns)),
                                         QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(!pronoun.match(note).hasMatch(), qPrintable(where));
    }
    d.form()->datePpOd->setDate(today);
    QVERIFY(d.form()->labBeginNote->isHidden());
    QVERIFY(!d.form()->tabWidget->isTabEnabled(2));
    QVERIFY(d.form()->tabWidget->tabToolTip(2).contains(QStringLiteral("„plán priradenia“")));

    // A stored person's unchanged first day says nothing, however early.
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin, gid) VALUES "
                                "(1, 1, 'E', 'E', 1, ?, 1)"),
                 {QDateTime(QDate(2026, 3, 1), QTime(0, 0)).toSecsSinceEpoch()}));
    DialogClovek e(&repo);
    e.setToday(today);
    e.setPerson(1, true);
    QVERIFY(e.form()->labBeginNote->isHidden());
}

// The detail panel shows the current row's person or nobody: not what a person shown before left
// in it, when the list is emptied or a listed person's row is gone.
void TestEmployees::panelFollowsTheList()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO branches (bid, name) VALUES (1, 'Sever')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin, bid, calendarID, tom, phone, admin, card) "
                                "VALUES (1, 1, 'Ján', 'Aaa', 1, 0, 1, 77, 1, '0905', 1, 'C1'), (2, 2, 'Eva', 'Bbb', 1, 0, NULL, NULL, 0, "
                                "NULL, 0, NULL)")));
    FormLudia f;
    f.init();
    select(f, 1);
    QCOMPARE(f.form()->label_branch->text(), QStringLiteral("Sever"));
    QCOMPARE(f.form()->label_calendarID->text(), QStringLiteral("77"));
    QVERIFY(f.form()->cbAdmin->isChecked());
    // Eva's row went away after the list was read.
    QVERIFY(exec(QStringLiteral("SET FOREIGN_KEY_CHECKS=0")));
    QVERIFY(exec(QStringLiteral("DELETE FROM people WHERE uid = 2")));
    QVERIFY(exec(QStringLiteral("SET FOREIGN_KEY_CHECKS=1")));
    select(f, 2);
    QCOMPARE(f.currentUid(), 2u);
    for (QLabel *l : {f.form()->label_branch, f.form()->label_calendarID, f.form()->label_tom})
        QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName() + QLatin1String(": ") + l->text()));
    // Nobody listed: the panel names nobody and edits nobody.
    select(f, 1);
    f.form()->cbActive->click();
    QCOMPARE(f.form()->tableLudia->model()->rowCount(), 0);
    QCOMPARE(f.currentUid(), 0u);
    QVERIFY(!f.form()->butUpravit->isEnabled());
    QCOMPARE(f.form()->label_meno->text(), QStringLiteral("nie je vybraný žiadny zamestnanec"));
    for (QLabel *l : {f.form()->label_ID, f.form()->label_tel, f.form()->label_karta, f.form()->label_branch,
                      f.form()->label_calendarID, f.form()->label_tom})
        QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName() + QLatin1String(": ") + l->text()));
    QVERIFY(!f.form()->cbAdmin->isChecked());
}

// The off-register reason takes what its column holds: a longer one typed in failed the save.
void TestEmployees::registryReasonFitsItsColumn()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin) VALUES (1, 1, 'R', 'R', 1, 0)")));
    PeopleRepository repo;
    RecordingUiServices ui;
    DialogClovek d(&repo);
    d.setPerson(1, true);
    d.form()->cbRegistryState->setChecked(true);
    const QString typed = QStringLiteral("rodicovska dovolenka po materskej, do nastupu spat na povodne miesto v sklade");
    QVERIFY(typed.size() > 64);
    d.form()->editRegistryStateText->setFocus();
    QTest::keyClicks(d.form()->editRegistryStateText, typed);
    QCOMPARE(d.form()->editRegistryStateText->text(), typed.left(64));
    d.form()->butUlozit->click();
    QVERIFY2(d.saved, qPrintable(ui.messages.isEmpty() ? QString() : ui.messages.last().text));
    QCOMPARE(text(QStringLiteral("SELECT rsText FROM people WHERE uid = 1")), typed.left(64));
}

// A plan row is written with its recalculation mark or not at all: a failed mark is a failed add
// or delete, and the row stays as it was.
void TestEmployees::planRowKeepsItsMark()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO people (uid, pid, name, surname, status, begin, gid, lastCalc) VALUES "
                                "(1, 1, 'G', 'G', 1, 0, 1, UNIX_TIMESTAMP())")));
    QVERIFY(exec(QStringLiteral("INSERT INTO atten (uid, date, ok) VALUES (1, UNIX_TIMESTAMP('2024-02-10'), 1)")));
    GroupsPlanRepo repo;
    QVERIFY(repo.add({2, 1, 202402}));
    QVERIFY(exec(QStringLiteral("CREATE TRIGGER t_block_mark BEFORE UPDATE ON atten FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'blocked'")));
    const bool added = repo.add({1, 1, 202402});
    const bool deleted = repo.del({2, 1, 202402});
    exec(QStringLiteral("DROP TRIGGER t_block_mark"));
    QVERIFY(!added);
    QVERIFY(!deleted);
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(gid, '@', since)) FROM groups_plan")), QStringLiteral("2@202402"));
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(month, ':', gid) FROM groups_month")), QStringLiteral("202402:2"));
}

QTEST_MAIN(TestEmployees)
#include "tst_employees.moc"
