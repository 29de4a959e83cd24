/*
 * Drives the passages screen FormDochPristupy through its real widgets against a MySQL test
 * database, and compares row ids, stored rows, shown texts and exported files. The schema is made
 * once; before each test or data row init() refills the tables and logs an administrator in, and
 * cleanup() drops the recording UI services. A typical test builds the form, calls the form's own
 * init() to load the lists, then sets combos and clicks buttons found through form(). Answers to
 * file, text and yes/no questions must be queued in m_ui before the click that asks for them.
 * Modal dialogs are operated from timers, because the click that opens one does not return until
 * it is closed.
 */
#include "accesstestdb.h"
#include "currentadmin.h"
#include "entrancesqlmodel.h"
#include "formdochpristupy.h"
#include "keptprints.h"
#include "programstate.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "timehelpers.h"
#include "uiservices.h"
#include "ui_formdochpristupy.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

#include "attendancescreens.h"

using AccessTestDb::all;
using AccessTestDb::exec;

namespace {

// Gives column 0 of each row as text in the model's current order, so one comparison checks the
// filter and the sorting together.
QStringList ids(QAbstractItemModel *m)
{
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, 0).data().toString();
    return out;
}

} // namespace

// Qt Test runs the private slots in the order they are declared here, and calls init() and
// cleanup() around each test, once per data row. A slot whose name ends in _data fills the table
// that its partner reads with QFETCH.
class TestFormDochPristupy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void filterCombosBeforeInit();
    void waitCursorUntilSetUp_data();
    void waitCursorUntilSetUp();
    void defaultsAndFilters();
    void savedFilterRestored();
    void photoAndPosition();
    void buttonRowsFitTheWidth_data();
    void buttonRowsFitTheWidth();
    void photoStates_data();
    void photoStates();
    void note();
    void rights_data();
    void rights();
    void printToPdf();
    void importText();
    void importPictures();
    void exportXls();
    void addPassageForListedPerson();
    void addPassagePersonFromFilter_data();
    void addPassagePersonFromFilter();

private:
    // Made in init() and deleted in cleanup(). The forms are locals of the tests, so they are gone
    // before the services they use.
    RecordingUiServices *m_ui = nullptr;
    // Start of the current day in seconds since the epoch, taken anew in init(). The passage times
    // are offsets from it, and the add test subtracts it again.
    qint64 m_today = 0;
};

// Runs once. The tables made here stay for the whole run, so whatever a test changes in them has
// to be put right by init().
void TestFormDochPristupy::initTestCase()
{
    registerAttendanceDialogs();
    TARVO_TEST_DATABASE(db, QStringLiteral("passages"));
    QString err;
    // The message of the failed step is printed with the failure; without it one would only see
    // that the schema is not there.
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    QVERIFY(exec("DELETE FROM inters"));
}

// People 1 (Adamová) and 2 (Bielik) visible, 3 not; terminal 5 "Brána"; passages today, 3 days
// ago and 20 days ago (outside the default week).
void TestFormDochPristupy::init()
{
    m_ui = new RecordingUiServices;
    // Persons 1 and 2 are the visible ones. Person 3 also has a passage today (id 4), which must
    // therefore be missing from every list the tests compare.
    AccessTestDb::loginAdministrator(QStringLiteral("1,2"));
    // The passages go together with the people and terminals they refer to, and admins_people goes
    // because the add tests give administrator 5 rows in it. The admins table is not emptied,
    // which is why those tests insert their administrator with INSERT IGNORE.
    for (const char *t : {"inters_data", "term", "inters", "admins_people", "people"})
        QVERIFY(exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t))));
    QVERIFY(exec("INSERT INTO people (uid, pid, name, surname, status) VALUES (1, 7, 'Anna', 'Adamová', 1), "
                 "(2, 8, 'Boris', 'Bielik', 1), (3, 9, 'Cyril', 'Cibula', 1)"));
    QVERIFY(exec("INSERT INTO inters (iid, name, shortcut) VALUES (1, 'Práca', 'P'), (2, 'Lekár', 'L')"));
    QVERIFY(exec("INSERT INTO term (tid, mac, name, type, status) VALUES (5, 'm', 'Brána', 'PANEL', 1)"));
    m_today = currentDayStart();
    // The picture is twice as wide as it is high; photoAndPosition() relies on this ratio when it
    // checks the scaled size.
    QImage img(600, 300, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QByteArray jpg;
    QBuffer buf(&jpg);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    // Offsets in seconds: t is 07:00 today and d3 is 08:00 three days ago, when no clock change
    // lies between. Passage 3 is stored at d3 + 60, one minute after passage 2, so newest first
    // gives 1, 3, 2.
    const qint64 t = m_today + 7 * 3600, d3 = m_today - 3 * 86400 + 8 * 3600, d20 = m_today - 20 * 86400;
    // Type 1 is an arrival and 0 a leaving. Passage 1 has a photo not yet judged (face NULL) and a
    // position; 2 has a photo with face 4 and no terminal (tid 0); 3 has neither photo nor
    // position; 4 belongs to the hidden person; 5 is too old for the default range. The bound
    // values follow the question marks row by row: three, three, two, two, two.
    QVERIFY(exec("INSERT INTO inters_data (id, uid, iid, type, tid, date, created, face, photo, latitude, longitude) "
                 "VALUES (1, 1, 1, 1, 5, ?, ?, NULL, ?, 48.14, 17.1), (2, 2, 2, 0, 0, ?, ?, 4, ?, NULL, NULL), "
                 "(3, 1, 1, 0, 5, ?, ?, NULL, NULL, NULL, NULL), (4, 3, 1, 1, 5, ?, ?, NULL, NULL, NULL, NULL), "
                 "(5, 1, 1, 1, 5, ?, ?, NULL, NULL, NULL, NULL)",
                 {t, t, jpg, d3, d3, jpg, d3 + 60, d3, t, t, d20, d20}));
}

// Runs after the test function has returned, so no form is left that could still use the services.
// The pointer is cleared so that it does not dangle until the next init().
void TestFormDochPristupy::cleanup()
{
    delete m_ui;
    m_ui = nullptr;
}

// Until init() loads the lists: the placeholders, the three directions and no group.
void TestFormDochPristupy::filterCombosBeforeInit()
{
    // The form's init() is deliberately not called in this test: what is compared is the state the
    // constructor leaves.
    FormDochPristupy form(nullptr, {});
    const auto *f = form.form();
    // Joins the entries with a bar, so that one string comparison covers their number, order and
    // text.
    auto items = [](const QComboBox *c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out.join(QLatin1Char('|'));
    };
    QCOMPARE(items(f->comboMeno), QStringLiteral("- všetci -"));
    QCOMPARE(items(f->comboPrerusenie), QStringLiteral("- všetky -"));
    QCOMPARE(items(f->comboTerminal), QStringLiteral("- všetky -"));
    QCOMPARE(items(f->comboTyp), QStringLiteral("- všetko -|Odchod|Príchod"));
    // Unlike the other combos this one has no placeholder row, so it is empty and its current
    // index is -1, not 0.
    QCOMPARE(f->comboGroup->count(), 0);
    QCOMPARE(f->comboGroup->currentIndex(), -1);
}

// The number tells the test what happens to the form before its set-up: 0 nothing, 1 it is closed,
// 2 it is deleted.
void TestFormDochPristupy::waitCursorUntilSetUp_data()
{
    QTest::addColumn<int>("end");
    QTest::newRow("set up") << 0;
    QTest::newRow("closed before the set-up") << 1;
    QTest::newRow("deleted before the set-up") << 2;
}

// The window shows the wait cursor from its construction to the end of its set-up; closed or
// deleted before, it leaves none, and takes no cursor that others set.
void TestFormDochPristupy::waitCursorUntilSetUp()
{
    QFETCH(int, end);
    // A cursor of the test's own lies at the bottom of the stack. If the form removed one cursor
    // too many, top() would give -1; if it removed one too few, the wait cursor would still be on
    // top.
    QApplication::setOverrideCursor(Qt::CrossCursor);
    // The shape of the topmost override cursor as a number, or -1 when the stack is empty.
    const auto top = [] { return QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1; };
    // Held by pointer, because one data row has to destroy the form in the middle of the test.
    auto form = std::make_unique<FormDochPristupy>(nullptr, QVariantMap{});
    QCOMPARE(top(), int(Qt::WaitCursor));
    if (end == 1)
        form->close();
    // A form that was closed still gets its init() here, so a set-up that comes late must not
    // bring the wait cursor back or take the cross cursor away.
    if (end == 2)
        form.reset();
    else
        form->init();
    QCOMPARE(top(), int(Qt::CrossCursor));
    // The wait cursor has been given back by now. Closing after the set-up must not give it back a
    // second time, which would remove the cross cursor.
    if (form)
        form->close();
    QCOMPARE(top(), int(Qt::CrossCursor));
    // Takes off the test's own cursor; -1 afterwards proves that nothing else was left underneath.
    QApplication::restoreOverrideCursor();
    QCOMPARE(top(), -1);
}

void TestFormDochPristupy::defaultsAndFilters()
{
    FormDochPristupy form(nullptr, {});
    // The spy is attached before init(), because the set-up itself already reports the filter and
    // that report is checked below.
    QSignalSpy reports(&form, &FormDochPristupy::filterChanged);
    form.init();
    auto *ui = form.form();
    auto *list = ui->tablePristupy->model();
    // The last eight days of the administrator's people, newest first.
    QCOMPARE(ids(list), QStringList({"1", "3", "2"}));
    // Seven days back plus today makes the eight days of the default range.
    QCOMPARE(ui->dateOd->date(), QDate::currentDate().addDays(-7));
    QVERIFY(!ui->butReset->isEnabled());
    QVERIFY(reports.count() >= 1);
    // Argument 1 carries the filter values that differ from the defaults. An empty map goes with
    // the disabled reset button.
    QVERIFY(reports.last().at(1).toMap().isEmpty());

    ui->comboTyp->setCurrentIndex(1); // leaving
    // Passages 3 and 2 have type 0. Passage 1 is an arrival and drops out.
    QCOMPARE(ids(list), QStringList({"3", "2"}));
    QVERIFY(ui->butReset->isEnabled());
    ui->comboPhoto->setCurrentIndex(1); // no photo
    // The filters add up: of the two leavings, passage 2 has a photo, so only 3 is left.
    QCOMPARE(ids(list), QStringList({"3"}));
    QCOMPARE(reports.last().at(0).toString(), QStringLiteral("formdochpristupy"));
    // The filter is reported under the key "photo" with the value 1, the same as the index chosen
    // in the combo.
    QCOMPARE(reports.last().at(1).toMap().value("photo").toInt(), 1);
    // The type filter stays on leaving while the photo filter is taken back, so the terminal alone
    // now has to separate 3 (terminal 5) from 2 (terminal 0).
    ui->comboPhoto->setCurrentIndex(0);
    ui->comboTerminal->setCurrentIndex(ui->comboTerminal->findText(QStringLiteral("Brána")));
    QCOMPARE(ids(list), QStringList({"3"}));
    // Takes back both filters still set, type and terminal, and the full default list returns.
    ui->butReset->click();
    QCOMPARE(ids(list), QStringList({"1", "3", "2"}));

    // A person: a new query for that person only.
    ui->comboMeno->setCurrentIndex(ui->comboMeno->findText(QStringLiteral("[8] Bielik Boris ")));
    QCOMPARE(ids(list), QStringList({"2"}));
    // Back to the all-row, or the date checks below would still be limited to one person.
    ui->comboMeno->setCurrentIndex(0);
    // The last day before the first moves the first day too: one day.
    ui->dateDo->setDate(QDate::currentDate().addDays(-3));
    // The first day is still seven days back, so the range now ends three days ago: today's
    // passage 1 is out, 3 and 2 remain.
    QCOMPARE(ids(list), QStringList({"3", "2"}));
    ui->dateDo->setDate(QDate::currentDate().addDays(-10));
    // The first day stood at -7, later than the new last day -10, and had to follow it. No passage
    // lies on that day, hence no row.
    QCOMPARE(ui->dateOd->date(), QDate::currentDate().addDays(-10));
    QCOMPARE(list->rowCount(), 0);
    // With the range widened to thirty days, passage 5 from twenty days ago joins at the end of
    // the list. Passage 4 stays out even now, because its person is not visible to the
    // administrator.
    ui->dateOd->setDate(QDate::currentDate().addDays(-30));
    ui->dateDo->setDate(QDate::currentDate());
    QCOMPARE(ids(list), QStringList({"1", "3", "2", "5"}));
}

void TestFormDochPristupy::savedFilterRestored()
{
    // The values a former filter report could hold: type 2 is the third entry of the type combo,
    // the arrivals, and row 1 is the second row of the list.
    const QVariantMap saved{{"type", 2}, {"row", 1}, {"dateFrom", QDate::currentDate().addDays(-30)},
                            {"dateTo", QDate::currentDate()}};
    FormDochPristupy form(nullptr, saved);
    form.init();
    auto *ui = form.form();
    QCOMPARE(ids(ui->tablePristupy->model()), QStringList({"1", "5"})); // arrivals
    // The row counts within the restored list (1, 5), so it has to be chosen after the filters are
    // applied. With the default dates passage 5 would not be there and row 1 would not exist.
    QCOMPARE(ui->tablePristupy->currentIndex().row(), 1);
    QCOMPARE(form.selectedId(), 5u);
    QVERIFY(ui->butReset->isEnabled());
}

void TestFormDochPristupy::photoAndPosition()
{
    FormDochPristupy form(nullptr, {});
    form.init();
    auto *ui = form.form();
    // Row 0 of the default list is passage 1, the one with both a photo and a position.
    ui->tablePristupy->setCurrentIndex(ui->tablePristupy->model()->index(0, 0));
    QCOMPARE(form.selectedId(), 1u);
    // The photo is scaled into the label keeping its shape; the position has a link.
    const QPixmap shown = ui->labFoto->pixmap();
    // The stored picture is 600 x 300; at 300 wide it has to be 150 high.
    QCOMPARE(shown.size(), QSize(300, 150));
    QVERIFY(!ui->labGeoTitle->isHidden());
    QVERIFY(ui->labGeo->text().contains("48.14,17.1"));
    // Row 1 is passage 3. The position shown for passage 1 must go away, not stay beside a passage
    // that has none.
    ui->tablePristupy->setCurrentIndex(ui->tablePristupy->model()->index(1, 0));
    QCOMPARE(form.selectedId(), 3u);
    QVERIFY(ui->labGeoTitle->isHidden());
    QVERIFY(ui->labGeo->text().isEmpty());
    // What the photo label shows for a passage without a photo. It is kept for the comparison with
    // the state where no passage is chosen.
    const QImage none = ui->labFoto->pixmap().toImage();
    // A filter that leaves no row: no passage chosen, the photo and position of none, and no failure logged.
    ui->tablePristupy->setCurrentIndex(ui->tablePristupy->model()->index(0, 0));
    QCOMPARE(form.selectedId(), 1u);
    // The message handler is a plain function pointer, so its lambda cannot capture anything and
    // needs a static list. A static outlives the call, hence the clear().
    static QStringList logged;
    logged.clear();
    // Gathers warnings and critical messages from the whole process while the filters change;
    // other messages are dropped.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtCriticalMsg || type == QtWarningMsg)
            logged << text;
    });
    // A failing QCOMPARE returns from the function at once. The guard puts the former handler back
    // on that way too, so later tests do not write into this list.
    const auto restore = qScopeGuard([previous]() { qInstallMessageHandler(previous); });
    ui->comboTyp->setCurrentIndex(1);                                                   // leaving: 3 and 2
    ui->comboTerminal->setCurrentIndex(ui->comboTerminal->findText(QStringLiteral("Brána"))); // 3
    ui->comboPhoto->setCurrentIndex(4);                                                 // a photo found good: none
    QCOMPARE(ui->tablePristupy->model()->rowCount(), 0);
    // With no current row the id is 0; it must not stay at the passage that was chosen before the
    // filters.
    QCOMPARE(form.selectedId(), 0u);
    QCOMPARE(ui->labFoto->pixmap().toImage(), none);
    QVERIFY(ui->labGeoTitle->isHidden());
    QCOMPARE(logged, QStringList());
}

// The second column is the icon size expected at that width: 36 x 18 with enough room, 18 x 18
// when the rows get narrow.
void TestFormDochPristupy::buttonRowsFitTheWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QSize>("iconSize");
    QTest::newRow("wide window") << 1100 << QSize(36, 18);
    QTest::newRow("960 px window, wide sidebar") << 740 << QSize(18, 18);
}

// The buttons under the table and the photo keep their texts whole at every width the window allows.
void TestFormDochPristupy::buttonRowsFitTheWidth()
{
    QFETCH(int, width);
    QFETCH(QSize, iconSize);
    // Inside the window the screen gets the width the window leaves it, not its own minimum.
    QWidget window;
    // Declared after the window, so it is destroyed first and takes itself out of the window's
    // children. In the other order the window would delete an object that lives on the stack.
    FormDochPristupy form(nullptr, {});
    form.init();
    auto *ui = form.form();
    // The texts are set by hand after init(), so the fit is checked with these German labels
    // whatever texts the form was set up with.
    ui->butAdd->setText(QStringLiteral("Hinzufügen"));
    ui->butAddMulti->setText(QStringLiteral("Sammeleintrag"));
    ui->butCancel->setText(QStringLiteral("Nicht anerkennen"));
    ui->butSave->setText(QStringLiteral("Speichern"));
    // As a child the form is shown along with the window and takes the geometry given here.
    form.setParent(&window);
    window.resize(width, 560);
    form.setGeometry(0, 0, width, 560);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The icon size settles only while events are processed, so the comparison is repeated until
    // it holds or times out.
    QTRY_COMPARE(ui->butSave->iconSize(), iconSize);
    // The casts give the list a single element type. minimumSizeHint() is the least width a button
    // needs for its icon and text; below it the text would be cut.
    for (QWidget *b : {static_cast<QWidget *>(ui->butAdd), static_cast<QWidget *>(ui->butAddMulti),
                       static_cast<QWidget *>(ui->butImport), static_cast<QWidget *>(ui->butCancel),
                       static_cast<QWidget *>(ui->butExport), static_cast<QWidget *>(ui->butSave)})
        QTRY_VERIFY2(b->width() >= b->minimumSizeHint().width(),
                     qPrintable(QStringLiteral("%1: %2 < %3").arg(b->objectName()).arg(b->width()).arg(b->minimumSizeHint().width())));
    // Buttons that are each wide enough could still run past the edge together, so the save
    // button's right side is checked as well.
    QVERIFY(ui->butSave->geometry().right() < form.width());
}

// An invalid QVariant stands for NULL in the face column. Action 0 calls setFaceBad(), 1
// setFaceOK() and 2 setFaceUnknown(). The result depends on the former value: bad gives 0 over
// NULL or -1 but 2 over 4, ok gives 1 over NULL but 3 over 4, and unknown goes back to NULL.
void TestFormDochPristupy::photoStates_data()
{
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("after");
    QTest::newRow("unverified, bad") << QVariant() << 0 << "0";
    QTest::newRow("unverified, ok") << QVariant() << 1 << "1";
    QTest::newRow("unrecognised, bad") << QVariant(4) << 0 << "2";
    QTest::newRow("unrecognised, ok") << QVariant(4) << 1 << "3";
    QTest::newRow("error, bad") << QVariant(-1) << 0 << "0";
    QTest::newRow("match, unknown") << QVariant(3) << 2 << "NULL";
}

void TestFormDochPristupy::photoStates()
{
    QFETCH(QVariant, before);
    QFETCH(int, action);
    QFETCH(QString, after);
    // For the unverified rows a null of type int is bound, so that the column really becomes NULL.
    QVERIFY(exec("UPDATE inters_data SET face = ? WHERE id = 1", {before.isValid() ? before : QVariant(QMetaType::fromType<int>())}));
    FormDochPristupy form(nullptr, {});
    form.init();
    auto *ui = form.form();
    form.setFaceOK(); // no current row: nothing
    // IFNULL turns a missing value into the word NULL, so both cases can be compared as text.
    QCOMPARE(all("SELECT IFNULL(face, 'NULL') FROM inters_data WHERE id = 1"),
             before.isValid() ? before.toString() : QStringLiteral("NULL"));
    ui->tablePristupy->setCurrentIndex(ui->tablePristupy->model()->index(0, 0));
    QCOMPARE(form.selectedId(), 1u);
    if (action == 0)
        form.setFaceBad();
    else if (action == 1)
        form.setFaceOK();
    else
        form.setFaceUnknown();
    // For example face 4 with action 0 must now be 2, which keeps "judged bad after it was not
    // recognised" apart from a plain 0.
    QCOMPARE(all("SELECT IFNULL(face, 'NULL') FROM inters_data WHERE id = 1"), after);
    QVERIFY(m_ui->messages.isEmpty());
}

void TestFormDochPristupy::note()
{
    FormDochPristupy form(nullptr, {});
    form.init();
    auto *ui = form.form();
    ui->tablePristupy->setCurrentIndex(ui->tablePristupy->model()->index(0, 0));
    // The text service takes its answers from this queue; this one is what the user would type.
    m_ui->textAnswers << QStringLiteral("Zabudnutá karta");
    form.editDescription();
    QCOMPARE(all("SELECT description FROM inters_data WHERE id = 1"), QStringLiteral("Zabudnutá karta"));
    // Unchanged or cancelled: nothing written.
    QVERIFY(exec("UPDATE inters_data SET description = 'x' WHERE id = 1"));
    // The row was changed to 'x' behind the form's back, while the form still holds the note it
    // wrote itself. Answering with that same note counts as unchanged, so 'x' must survive.
    m_ui->textAnswers << QStringLiteral("Zabudnutá karta");
    form.editDescription();
    // No answer is queued for this second call, which stands for a cancelled dialog.
    form.editDescription();
    QCOMPARE(all("SELECT description FROM inters_data WHERE id = 1"), QStringLiteral("x"));
}

// Writing needs status 2 and the normal state together. A read-only administrator still has the
// face menu, but disabled; in safe mode there is no menu even with status 2.
void TestFormDochPristupy::rights_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("write");
    QTest::addColumn<int>("menu"); // 0 none, 1 disabled, 2 enabled
    QTest::newRow("full") << 2 << int(ProgramState::Normal) << true << 2;
    QTest::newRow("read-only") << 1 << int(ProgramState::Normal) << false << 1;
    QTest::newRow("emergency") << 2 << int(ProgramState::SafeMode) << false << 0;
}

void TestFormDochPristupy::rights()
{
    QFETCH(int, status);
    QFETCH(int, state);
    QFETCH(bool, write);
    QFETCH(int, menu);
    // Rights and state are set before the form is built, so that the constructor and init() both
    // see them.
    curAdmin.status = quint8(status);
    ProgramState::setState(state);
    FormDochPristupy form(nullptr, {});
    form.init();
    auto *ui = form.form();
    QCOMPARE(ui->butAdd->isEnabled(), write);
    QCOMPARE(ui->butAddMulti->isEnabled(), write);
    QCOMPARE(ui->butImport->isEnabled(), write);
    // Folds the two questions, whether there is a menu and whether it is enabled, into the one
    // number of the data column.
    QCOMPARE(form.faceMenu() ? (form.faceMenu()->isEnabled() ? 2 : 1) : 0, menu);
}

void TestFormDochPristupy::importText()
{
    QTemporaryDir dir;
    // Yesterday lies inside the default range, so an imported passage shows in the table without
    // any change of the filter.
    const QString day = QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyyMMdd"));
    QFile f(dir.filePath(QStringLiteral("zaloha.log")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A record is date and time, the person's number, two more fields and a closing dash. The
    // heading line has no record and is not counted. The first record is good; the second differs
    // from it, apart from the time, in the 2 as its fourth field and fails; the third names number
    // 99, which no person has. Hence one of three.
    f.write((QStringLiteral("hlavička bez záznamu\n") + day + QStringLiteral("080000-7-1-1-\n") + day
             + QStringLiteral("160000-7-1-2-\n") + day + QStringLiteral("170000-99-1-0-\n"))
                .toUtf8());
    f.close();
    FormDochPristupy form(nullptr, {});
    form.init();
    form.importTextAction()->setChecked(true);
    // The file answer must be there before the click, as must the Yes to the question whether to
    // show the records that were not imported.
    m_ui->fileAnswers << f.fileName();
    m_ui->buttonAnswers << QMessageBox::Yes;
    form.form()->butImport->click();
    QCOMPARE(m_ui->texts().value(0), QStringLiteral("Naiportovaných 1 z 3 prístupov.\n\nZobraziť zoznam nenaimportovaných?"));
    QCOMPARE(m_ui->messages.value(0).icon, QMessageBox::Warning);
    // Number 7 is the pid of person 1, so uid must be 1. The passage is stored with terminal 0 and
    // the note "Import", by which the tests find it.
    QCOMPARE(all("SELECT uid, type, tid, description FROM inters_data WHERE description = 'Import'"),
             QStringLiteral("1 1 0 Import"));
    // The first passage added after the five of init() gets id 6. Deleting rows does not set the
    // id counter back, so this holds as long as no test that runs earlier adds a passage.
    QVERIFY(ids(form.form()->tablePristupy->model()).contains(QStringLiteral("6")));
    QVERIFY(form.form()->butImport->isEnabled());

    // Again: the same row is updated, not doubled; no failure means the success message.
    m_ui->clear();
    // Opening for writing empties the file, so the second import sees a single record.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write((day + QStringLiteral("080000-7-1-1-\n")).toUtf8());
    f.close();
    m_ui->fileAnswers << f.fileName();
    form.form()->butImport->click();
    QCOMPARE(m_ui->texts(), QStringList{QStringLiteral("Všetky prístupy (1) boli úspešne naimportované")});
    // The record has the same person and time as the one stored before; a second row would make
    // this 2.
    QCOMPARE(all("SELECT COUNT(*) FROM inters_data WHERE description = 'Import'"), QStringLiteral("1"));

    // Nothing that looks like a passage.
    m_ui->clear();
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Dashes alone do not make a record: there is no date in front.
    f.write("a-b\n");
    f.close();
    m_ui->fileAnswers << f.fileName();
    form.form()->butImport->click();
    QVERIFY(m_ui->texts().value(0).startsWith(QStringLiteral("Súbor '%1' neobsahuje žiadne prístupy!").arg(f.fileName())));
}

// Here the fields are in the file name and the file itself is the photo. The text action is left
// unchecked, so the import asks for a folder.
void TestFormDochPristupy::importPictures()
{
    QTemporaryDir dir;
    const QString day = QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyyMMdd"));
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(Qt::red);
    // The person's number is padded to eight digits: 00000007 is pid 7, which belongs to person 1.
    QVERIFY(img.save(dir.filePath(day + QStringLiteral("090000-00000007-1-1-.jpg"))));
    QVERIFY(img.save(dir.filePath(day + QStringLiteral("100000-7-1-0-.jpg")))); // wrong field widths
    FormDochPristupy form(nullptr, {});
    form.init();
    m_ui->fileAnswers << dir.path();
    form.form()->butImport->click();
    // The picture with the wrong name is passed over and not counted as a failure, so the message
    // speaks of one passage, all imported.
    QCOMPARE(m_ui->texts(), QStringList{QStringLiteral("Všetky prístupy (1) boli úspešne naimportované")});
    // The photo is stored, while face stays NULL: an imported photo counts as not yet verified.
    QCOMPARE(all("SELECT uid, type, photo IS NOT NULL, face IS NULL FROM inters_data WHERE description = 'Import'"),
             QStringLiteral("1 1 1 1"));

    // A folder without backups.
    QTemporaryDir empty;
    m_ui->clear();
    m_ui->fileAnswers << empty.path();
    form.form()->butImport->click();
    QVERIFY(m_ui->texts().value(0).startsWith(QStringLiteral("Adresár '%1' neobsahuje").arg(empty.path())));
    // A read-only administrator cannot start it.
    curAdmin.status = 1;
    // Its init() is not called: the import button has to be off straight from the constructor.
    FormDochPristupy readOnly(nullptr, {});
    QVERIFY(!readOnly.form()->butImport->isEnabled());
}

// The report holds the rows the table shows, in its order, read back by pdftotext.
void TestFormDochPristupy::printToPdf()
{
    // Type 127 is neither an arrival nor a leaving. The report has to print it as the word
    // searched for below.
    QVERIFY(exec("UPDATE inters_data SET type = 127 WHERE id = 3"));
    FormDochPristupy form(nullptr, {});
    form.init();
    auto *ui = form.form();
    ui->comboTerminal->setCurrentIndex(ui->comboTerminal->findText(QStringLiteral("Brána"))); // hides passage 2
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pristupy.pdf"));
    m_ui->fileAnswers << pdf;
    // Makes the recorded openUrl call report success, as if the desktop had opened the file.
    m_ui->openUrlResult = true;
    form.pdfAction()->setChecked(true);
    m_ui->openedUrls.clear();
    ui->butExport->click();
    QVERIFY(ui->butExport->isEnabled());
    // Opened in the desktop's viewer.
    QCOMPARE(m_ui->openedUrls, QList<QUrl>{QUrl::fromLocalFile(pdf)});
    TestPrints::keep(pdf, QStringLiteral("passages.pdf"));
    QProcess p;
    // With -layout pdftotext keeps the columns side by side, so the headings come out on one text
    // line, as the check below needs. The dash sends the text to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(text.contains(QStringLiteral("Prehľad prístupov")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("- všetky -")));
    QVERIFY(text.contains(QStringLiteral("ukončenie")));
    QVERIFY(text.indexOf(QStringLiteral("[0007] Adamová Anna")) >= 0);
    QVERIFY(!text.contains(QStringLiteral("Bielik")));
    // Passages 1 and 3 both belong to this person, which gives two lines; passage 2 of the other
    // person is hidden by the terminal filter.
    QCOMPARE(text.count(QStringLiteral("[0007] Adamová Anna")), 2);
    // The column headings in the report's order, on one line.
    const QStringList heads{QStringLiteral("ID"),         QStringLiteral("Zamestnanec"), QStringLiteral("Skupina"),
                            QStringLiteral("Čas"),        QStringLiteral("Prerušenie"),  QStringLiteral("Typ"),
                            QStringLiteral("Vložil"),     QStringLiteral("Vytvorené"),   QStringLiteral("Poznámka")};
    // The line is recognised by holding both the second and the last heading; either word alone
    // might stand elsewhere in the report.
    QString headLine;
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("Zamestnanec")) && line.contains(QStringLiteral("Poznámka")))
            headLine = line;
    int at = -1;
    for (const QString &h : heads) {
        // Each search starts behind the heading found before, which proves the order. The word
        // boundaries keep short headings such as "ID" or "Typ" from matching inside other words.
        // The Unicode option is needed for "Čas": without it "Č" is no word character and there is
        // no boundary between a space and it.
        const int next = headLine.indexOf(QRegularExpression(QStringLiteral("\\b%1\\b").arg(h), QRegularExpression::UseUnicodePropertiesOption), at + 1);
        QVERIFY2(next > at, qPrintable(h + QStringLiteral(" in: ") + headLine));
        at = next;
    }
    // Cancelled: nothing written, the button and the cursor back, for the PDF and the workbook.
    for (QAction *kind : {form.pdfAction(), form.xlsAction()}) {
        kind->setChecked(true);
        // With no file answer queued the file dialog counts as cancelled.
        m_ui->fileAnswers.clear();
        // Puts a wait cursor up before the click; after the cancelled export no override cursor at
        // all may be left.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ui->butExport->click();
        QVERIFY(ui->butExport->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
}

// The workbook read back by xlrd: header, rows in the table's order, deleted rows in red.
void TestFormDochPristupy::exportXls()
{
    // A passage marked as deleted stays in the table and has to reach the workbook too, set apart
    // by its colour.
    QVERIFY(exec("UPDATE inters_data SET del = 1, description = 'omyl' WHERE id = 2"));
    FormDochPristupy form(nullptr, {});
    form.init();
    auto *ui = form.form();
    QTemporaryDir dir;
    const QString xls = dir.filePath(QStringLiteral("pristupy.xls"));
    m_ui->fileAnswers << xls;
    form.xlsAction()->setChecked(true);
    ui->butExport->click();
    QCOMPARE(m_ui->texts(), QStringList{QStringLiteral("Export prístupov do XLS prebehol úspešne. \n ")});
    TestPrints::keep(xls, QStringLiteral("passages.xls"));
    // Prints the sheet as JSON: its name, the cell values, and the font colour index of the first
    // cell in each row below the header. Without formatting_info xlrd does not load the fonts and
    // formats that the last part needs.
    const char *script = "import json, sys, xlrd\n"
                         "b = xlrd.open_workbook(sys.argv[1], formatting_info=True)\n"
                         "s = b.sheet_by_index(0)\n"
                         "rows = [[s.cell_value(r, c) for c in range(s.ncols)] for r in range(s.nrows)]\n"
                         "red = [b.font_list[b.xf_list[s.cell_xf_index(r, 0)].font_index].colour_index for r in range(1, s.nrows)]\n"
                         "print(json.dumps({'name': s.name, 'rows': rows, 'red': red}))\n";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), xls});
    QVERIFY(p.waitForFinished(60000));
    // If the script failed, its output is no JSON and the object is empty. The next check then
    // prints what Python wrote to standard error.
    const QJsonObject book = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    QVERIFY2(!book.isEmpty(), p.readAllStandardError().constData());
    QCOMPARE(book.value("name").toString(), QStringLiteral("Tarvo export prístupov"));
    const QJsonArray rows = book.value("rows").toArray();
    // One header row and three passages.
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.at(0).toArray().at(1).toString(), QStringLiteral("Zamestnanec"));
    QCOMPARE(rows.at(0).toArray().at(10).toString(), QStringLiteral("Poznámka"));
    QStringList firstColumn;
    for (int r = 1; r < rows.size(); ++r)
        firstColumn << rows.at(r).toArray().at(0).toString();
    // toString() gives an empty string for a JSON number, so this also requires that the ids are
    // stored as text cells.
    QCOMPARE(firstColumn, QStringList({"1", "3", "2"}));
    // Row 0 is the header, so row 3 is the third passage of the table, the deleted passage 2.
    QCOMPARE(rows.at(3).toArray().at(7).toString(), QStringLiteral("odchod"));
    QCOMPARE(rows.at(3).toArray().at(8).toString(), QStringLiteral("SYSTEM")); // entered by hand: the administrator
    QCOMPARE(rows.at(3).toArray().at(10).toString(), QStringLiteral("omyl"));
    const QJsonArray red = book.value("red").toArray();
    // This list has no entry for the header: index 2 here is the passage found at index 3 of the
    // rows. Passage 1, which is not deleted, must have another colour.
    QCOMPARE(red.at(2).toInt(), 10);
    QVERIFY(red.at(0).toInt() != 10);
}

// Add: the dialog lists the people the administrator may see (not the others) and writes the
// passage of the chosen one.
void TestFormDochPristupy::addPassageForListedPerson()
{
    // init() leaves the admins table alone, so the row may still be there from an earlier test;
    // IGNORE lets the insert pass.
    QVERIFY(exec("INSERT IGNORE INTO admins (aid, login, name, status) VALUES (5, 'eva', 'Eva', 2)"));
    QVERIFY(exec("INSERT INTO admins_people (aid, uid) VALUES (5, 1), (5, 2)"));
    // The administrator is changed before the form is built. The stored passage must bear this id,
    // which the last comparison reads from the aid column.
    curAdminId = 5;
    curAdmin.aid = 5;
    FormDochPristupy form(nullptr, {});
    form.init();
    QStringList listed;
    // Each flag starts with the opposite of the expected value, so the test also fails when the
    // dialog never opens.
    bool okBefore = true, okAfter = false;
    QTimer driver;
    driver.setInterval(10);
    // butAdd's click() blocks while the dialog is open, but the dialog's own event loop still
    // delivers the timer. The handler therefore looks every 10 ms until the active modal widget is
    // the expected dialog.
    connect(&driver, &QTimer::timeout, &form, [&]() {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->inherits("DialogAttenEditEnt"))
            return;
        // Stopped before the fields are touched, so that events processed meanwhile cannot start
        // the handler a second time.
        driver.stop();
        auto *people = dialog->findChild<QComboBox *>(QStringLiteral("comboPeople"));
        auto *inter = dialog->findChild<QComboBox *>(QStringLiteral("comboInterrupt"));
        auto *type = dialog->findChild<QComboBox *>(QStringLiteral("comboType"));
        auto *time = dialog->findChild<QLineEdit *>(QStringLiteral("editTime"));
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("butOK"));
        for (int r = 0; r < people->count(); ++r)
            listed << people->itemText(r);
        okBefore = ok->isEnabled();
        const int bielik = people->findText(QStringLiteral("Bielik"), Qt::MatchContains);
        people->setCurrentIndex(bielik);
        // setCurrentIndex() does not send activated(), which belongs to a choice made by the user,
        // so it is sent by hand. The same holds for textEdited() after setText() below.
        emit people->activated(bielik);
        inter->setCurrentIndex(inter->findText(QStringLiteral("Lekár")));
        emit inter->activated(inter->currentIndex());
        type->setCurrentIndex(1);
        emit type->activated(1);
        time->setText(QStringLiteral("06:45"));
        emit time->textEdited(time->text());
        okAfter = ok->isEnabled();
        // The dialog must be closed on either path. Left open, the click on butAdd would not
        // return and the test would hang.
        if (okAfter)
            ok->click();
        else
            static_cast<QDialog *>(dialog)->reject();
    });
    driver.start();
    form.form()->butAdd->click();
    QCOMPARE(listed.size(), 2);
    QVERIFY2(listed.at(0).contains(QStringLiteral("Adamová")) && listed.at(1).contains(QStringLiteral("Bielik")),
             qPrintable(listed.join(", ")));
    QVERIFY(!okBefore);
    QVERIFY(okAfter);
    // Ids above 5 are the ones added after init(). The parts are interruption type 2 ("Lekár"),
    // arrival, administrator 5 and the seconds since the day's start: 6 * 3600 + 45 * 60 = 24300
    // on a day without a clock change.
    QCOMPARE(all(QStringLiteral("SELECT CONCAT(iid, ':', type, ':', aid, ':', `date` - %1) FROM inters_data "
                                "WHERE uid = 2 AND id > 5").arg(m_today)),
             // 06:45 of today: less than 6 h 45 min after midnight on the day summer time starts.
             QStringLiteral("2:1:5:%1").arg(QDateTime(QDateTime::fromSecsSinceEpoch(m_today).date(), QTime(6, 45)).toSecsSinceEpoch() - m_today));
}

// Add: the dialog starts on the person of the person filter; with "- všetci -" nobody is chosen,
// so filling in the rest cannot write a passage for whoever is listed first.
void TestFormDochPristupy::addPassagePersonFromFilter_data()
{
    QTest::addColumn<QString>("filterPerson"); // empty: the all-row
    QTest::addColumn<QString>("shown");        // the dialog's person, empty: none
    QTest::addColumn<bool>("okAfterFilling");
    // In this row everything but the person is filled in and OK must stay off; with a person taken
    // over from the filter the same steps are enough.
    QTest::newRow("all-row") << QString() << QString() << false;
    QTest::newRow("one person") << QStringLiteral("Bielik") << QStringLiteral("Bielik") << true;
}

void TestFormDochPristupy::addPassagePersonFromFilter()
{
    QFETCH(QString, filterPerson);
    QFETCH(QString, shown);
    QFETCH(bool, okAfterFilling);
    QVERIFY(exec("INSERT IGNORE INTO admins (aid, login, name, status) VALUES (5, 'eva', 'Eva', 2)"));
    QVERIFY(exec("INSERT INTO admins_people (aid, uid) VALUES (5, 1), (5, 2)"));
    curAdminId = 5;
    curAdmin.aid = 5;
    FormDochPristupy form(nullptr, {});
    form.init();
    // An entry of the combo holds the number as well as the name, as in "[8] Bielik Boris ", so
    // the name is looked for inside the text.
    if (!filterPerson.isEmpty())
        form.form()->comboMeno->setCurrentIndex(form.form()->comboMeno->findText(filterPerson, Qt::MatchContains));
    // Neither start value can pass: the question mark is no expected person and the flag is the
    // opposite of the expected one. A dialog that never opened is thus noticed.
    QString chosen = QStringLiteral("?");
    bool okAfter = !okAfterFilling;
    QTimer driver;
    driver.setInterval(10);
    connect(&driver, &QTimer::timeout, &form, [&]() {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->inherits("DialogAttenEditEnt"))
            return;
        driver.stop();
        auto *people = dialog->findChild<QComboBox *>(QStringLiteral("comboPeople"));
        auto *inter = dialog->findChild<QComboBox *>(QStringLiteral("comboInterrupt"));
        auto *type = dialog->findChild<QComboBox *>(QStringLiteral("comboType"));
        auto *time = dialog->findChild<QLineEdit *>(QStringLiteral("editTime"));
        // An index of -1 means that nobody is chosen, and it is recorded as an empty string.
        chosen = people->currentIndex() < 0 ? QString() : people->currentText();
        inter->setCurrentIndex(inter->findText(QStringLiteral("Lekár")));
        emit inter->activated(inter->currentIndex());
        type->setCurrentIndex(1);
        emit type->activated(1);
        time->setText(QStringLiteral("06:45"));
        emit time->textEdited(time->text());
        // The person was not touched, so whether OK is enabled depends on what the dialog took
        // from the filter.
        okAfter = dialog->findChild<QPushButton *>(QStringLiteral("butOK"))->isEnabled();
        // Only the state of the button matters here; the dialog is dismissed and no passage is
        // written.
        static_cast<QDialog *>(dialog)->reject();
    });
    driver.start();
    form.form()->butAdd->click();
    QVERIFY2(shown.isEmpty() ? chosen.isEmpty() : chosen.contains(shown), qPrintable(chosen));
    QCOMPARE(okAfter, okAfterFilling);
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included after
// it; otherwise the slots would be missing when linking.
QTEST_MAIN(TestFormDochPristupy)
#include "tst_formdochpristupy.moc"
