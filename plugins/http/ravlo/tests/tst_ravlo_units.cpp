// The web API's helpers, answers and plug-in class, without a database server.
#include "ravlohelpers.h"
#include "response.h"

#include "httpplugininterface.h"
#include "httppluginworker.h"
#include "verinfointerface.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

// Checks the helpers, the answer object and the plug-in library inside the test process, with no
// service running. Most checks are tables: a _data method fills the rows, and the method of the
// same name runs once for each of them. The row conversion uses an SQLite database in memory. The
// last test loads the built library, so it depends on TARVO_PLUGIN_DIR, and follows a request
// without a token through a worker to the finished HTTP answer.
class TestRavloUnits : public QObject
{
    Q_OBJECT

private slots:
    void pathParts_data();
    void pathParts();
    void digits_data();
    void digits();
    void dates_data();
    void dates();
    void shiftMarks_data();
    void shiftMarks();
    void rowsToMaps();
    void errorAnswers_data();
    void errorAnswers();
    void jsonWriter();
    void pluginClass();
};

// The expected lists leave out the leading "ravlo", so callers see just the parts after the
// plug-in's own prefix. A URL with nothing after the prefix gives an empty list, not a list with
// an empty string.
void TestRavloUnits::pathParts_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("day") << "http://h/ravlo/attendance/daily/2024-05-02" << QStringList{"attendance", "daily", "2024-05-02"};
    // Empty parts do not count as the prefix: if the first raw part were dropped here, "ravlo"
    // would remain in the list.
    QTest::newRow("empty parts") << "http://h//ravlo//report///monthly/" << QStringList{"report", "monthly"};
    QTest::newRow("query ignored") << "http://h/ravlo/work/daily?date=2024-01-01" << QStringList{"work", "daily"};
    // %2D is an encoded hyphen; the parts are expected in decoded form.
    QTest::newRow("encoded") << "http://h/ravlo/report/daily%2D2024" << QStringList{"report", "daily-2024"};
    QTest::newRow("prefix only") << "http://h/ravlo" << QStringList{};
    QTest::newRow("root") << "http://h/" << QStringList{};
}

void TestRavloUnits::pathParts()
{
    QFETCH(QString, url);
    QFETCH(QStringList, parts);
    QCOMPARE(urlPathParts(QUrl(url)), parts);
}

// Digits and hyphens stay, everything else goes. Dots are not turned into hyphens, so "2024.02.15"
// becomes "20240215" and no longer has the form of a date.
void TestRavloUnits::digits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digits");
    QTest::newRow("date") << "2024-05-02" << "2024-05-02";
    QTest::newRow("dots") << "2024.02.15" << "20240215";
    QTest::newRow("letters") << "abc" << "";
    QTest::newRow("mixed") << "x-1y" << "-1";
    // U+0662 and U+0660 are the Arabic-Indic digits two and zero. They are kept, so a filtered
    // text may hold digits other than 0 to 9.
    QTest::newRow("arabic-indic") << QString::fromUtf8("\u0662\u0660a") << QString::fromUtf8("\u0662\u0660");
}

void TestRavloUnits::digits()
{
    QFETCH(QString, text);
    QFETCH(QString, digits);
    QCOMPARE(filterDigits(text), digits);
}

// The text is either an offset from today or a full date. The flag chooses the unit of the offset,
// days or months, and the form expected of a date: year and month with it, year, month and day
// without it. An invalid QDate is the result for text that fits neither.
void TestRavloUnits::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("month");
    QTest::addColumn<QDate>("date");
    const QDate today = QDate::currentDate();
    QTest::newRow("empty day") << "" << false << today;
    QTest::newRow("zero") << "0" << false << today;
    QTest::newRow("yesterday") << "-1" << false << today.addDays(-1);
    QTest::newRow("three days") << "3" << false << today.addDays(3);
    // addMonths() keeps the day where it can and otherwise takes the last day of the month: from
    // 31 March one month back is the end of February.
    QTest::newRow("previous month") << "-1" << true << today.addMonths(-1);
    QTest::newRow("empty month") << "" << true << today;
    QTest::newRow("day") << "2024-05-02" << false << QDate(2024, 5, 2);
    QTest::newRow("leap day") << "2024-02-29" << false << QDate(2024, 2, 29);
    // A month is represented by its first day.
    QTest::newRow("month") << "2024-02" << true << QDate(2024, 2, 1);
    QTest::newRow("no 30 February") << "2024-02-30" << false << QDate();
    QTest::newRow("no month 13") << "2024-13" << true << QDate();
    QTest::newRow("month as day") << "2024-02" << false << QDate();
    QTest::newRow("day as month") << "2024-02-15" << true << QDate();
    // The number is above 2147483647, the largest 32-bit int, and must end as an invalid date, not
    // as a wrapped offset.
    QTest::newRow("too large") << "99999999999" << false << QDate();
}

void TestRavloUnits::dates()
{
    QFETCH(QString, text);
    QFETCH(bool, month);
    QFETCH(QDate, date);
    QCOMPARE(filterToDate(text, month), date);
}

// The rows fix how the arguments combine. "P" marks a plan and a shift number is followed by a
// dot, so planned shift 2 gives "P 2.", while 255 gives "UD".
void TestRavloUnits::shiftMarks_data()
{
    QTest::addColumn<int>("shift");
    QTest::addColumn<bool>("planned");
    QTest::addColumn<bool>("fund");
    QTest::addColumn<bool>("freeDay");
    QTest::addColumn<QString>("mark");
    QTest::newRow("worked shift 1") << 1 << false << true << false << "1.";
    QTest::newRow("planned shift 2") << 2 << true << true << false << "P 2.";
    QTest::newRow("planned free day") << 0 << true << false << true << "P V";
    // Without the fund a planned shift 1 reads like a planned free day, whereas shift 3 in the
    // next row keeps its number.
    QTest::newRow("planned shift 1 without fund") << 1 << true << false << false << "P V";
    QTest::newRow("planned shift 3 without fund") << 3 << true << false << false << "P 3.";
    QTest::newRow("other shift") << 255 << false << false << false << "UD";
    QTest::newRow("nothing") << 0 << false << false << false << "";
    QTest::newRow("planned nothing") << 0 << true << true << false << "P";
    // The free day is marked in a plan only; the same flag without a plan gives an empty text.
    QTest::newRow("free day") << 0 << false << false << true << "";
}

void TestRavloUnits::shiftMarks()
{
    QFETCH(int, shift);
    QFETCH(bool, planned);
    QFETCH(bool, fund);
    QFETCH(bool, freeDay);
    QFETCH(QString, mark);
    // The column is an int, and the cast narrows it to the type of the parameter. 255 is the
    // largest value that passes unchanged.
    QCOMPARE(shiftMark(quint8(shift), planned, fund, freeDay), mark);
}

void TestRavloUnits::rowsToMaps()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rows"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(db.open());
    {
        // The queries live in an inner block so that they are gone before the connection is
        // removed below.
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT 5400 worked, NULL fond, 2 isOn, NULL isOff, 0 isNo, 'x' note, "
                                      "NULL note2, 1 dup, 2 dup, -1800 diff")));
        QVERIFY(recordToMap(q, {}).isEmpty()); // before the first row
        QVERIFY(q.next());
        const QVariantMap map = recordToMap(q, {QStringLiteral("worked"), QStringLiteral("fond"), QStringLiteral("diff")});
        // Columns named in the list are turned from seconds into hours: 5400 / 3600 = 1.5 and
        // -1800 / 3600 = -0.5. A NULL among them becomes 0.0, not null.
        QCOMPARE(map.value("worked"), QVariant(1.5));
        QCOMPARE(map.value("fond"), QVariant(0.0));
        QCOMPARE(map.value("diff"), QVariant(-0.5));
        // The three is... columns arrive as booleans: 2 is true, NULL and 0 are false. A NULL in
        // an ordinary column such as note2 stays null.
        QCOMPARE(map.value("isOn"), QVariant(true));
        QCOMPARE(map.value("isOff"), QVariant(false));
        QCOMPARE(map.value("isNo"), QVariant(false));
        QCOMPARE(map.value("note").toString(), QStringLiteral("x"));
        QVERIFY(map.value("note2").isNull());
        // Of two columns with the same name the later one wins, so the ten selected columns leave
        // nine keys.
        QCOMPARE(map.value("dup").toInt(), 2);
        QCOMPARE(map.size(), 9);
        QSqlQuery update(db);
        QVERIFY(update.exec(QStringLiteral("CREATE TABLE t (a INT)")));
        // A statement that returns no rows gives an empty map as well.
        QVERIFY(recordToMap(update, {}).isEmpty());
    }
    // removeDatabase() needs the last handle to be released first; otherwise Qt warns that the
    // connection is still in use.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("rows"));
}

void TestRavloUnits::errorAnswers_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("developer");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("method") << int(Response::RE_BadMethod) << "POST" << false << 405 << "Method 'POST' is not allowed!";
    QTest::newRow("endpoint") << int(Response::RE_InvalidApiEndpoint) << "" << false << 400 << "Invalid API endpoint ''!";
    QTest::newRow("date") << int(Response::RE_InvalidDate) << "2024-02-30" << false << 400 << "Invalid date '2024-02-30'!";
    QTest::newRow("month") << int(Response::RE_InvalidMonth) << "2024-13" << false << 400 << "Invalid month '2024-13'!";
    QTest::newRow("permission") << int(Response::RE_NoAdminPermission) << "" << false << 403
                                << "Admin has insufficient permissions to acceess this endpoint!";
    // The database's own text is replaced by a general message for ordinary callers. Only
    // developer mode, in the next row, passes it on.
    QTest::newRow("sql") << int(Response::RE_SQLError) << "Table 'x' doesn't exist" << false << 500 << "Database error";
    QTest::newRow("sql developer") << int(Response::RE_SQLError) << "Table 'x' doesn't exist" << true << 500
                                   << "SQL Error: 'Table 'x' doesn't exist'";
    QTest::newRow("no token") << int(Response::RE_MissingAdminToken) << "" << false << 401 << "Missing administrator token!";
    QTest::newRow("unknown") << int(Response::RE_NoAdmin) << "" << false << 401 << "Invalid administrator token!";
    QTest::newRow("blocked") << int(Response::RE_InvalidAdmin) << "" << false << 403 << "Administrator is blocked!";
    QTest::newRow("look-up") << int(Response::RE_InvalidID) << "" << false << 401 << "Administrator could not be verified!";
}

void TestRavloUnits::errorAnswers()
{
    QFETCH(int, code);
    QFETCH(QString, argument);
    QFETCH(bool, developer);
    QFETCH(int, status);
    QFETCH(QString, message);
    Response r;
    r.setDeveloperMode(developer);
    // Data is set first on purpose: the error must replace it, and the check of the keys below
    // fails if any of it remains in the body.
    r.setData(QVariantList{1, 2});
    r.setError(Response::ResponseErrors(code), argument);
    QCOMPARE(r.httpStatus(), status);
    const QJsonObject o = QJsonDocument::fromJson(r.body()).object();
    QCOMPARE(o.keys(), (QStringList{"code", "message"}));
    QCOMPARE(o.value("code").toInteger(), code);
    QCOMPARE(o.value("message").toString(), message);
}

void TestRavloUnits::jsonWriter()
{
    Response r;
    r.setData(QVariantList());
    QCOMPARE(r.body(), QByteArray("[]"));
    r.setData(QVariant()); // ignored
    QCOMPARE(r.body(), QByteArray("[]"));
    // QVariantMap sorts its keys, so the expected text begins with "a" although "z" goes in first.
    QVariantMap m;
    m.insert("z", 1.5);
    m.insert("a", QDate(2024, 2, 29));
    // A typed but null int must be written as null, not as 0.
    m.insert("n", QVariant(QMetaType::fromType<int>()));
    m.insert("t", QStringLiteral("\"Ž\"\n\\\x01"));
    m.insert("b", true);
    // This is the largest 64-bit unsigned value. Passing through a double would round it to
    // 18446744073709551616, so the exact digits show that it is written as an integer.
    m.insert("i", qulonglong(18446744073709551615ull));
    // A double without a fraction is written without a decimal point, as 8.
    m.insert("w", 8.0);
    m.insert("dt", QDateTime(QDate(2024, 3, 31), QTime(3, 30, 5)));
    r.setData(QVariantList{m});
    QCOMPARE(QString::fromUtf8(r.body()),
             QString::fromUtf8("[{\"a\":\"2024-02-29\",\"b\":true,\"dt\":\"2024-03-31 03:30:05\","
                               "\"i\":18446744073709551615,\"n\":null,\"t\":\"\\\"Ž\\\"\\n\\\\\\u0001\","
                               "\"w\":8,\"z\":1.5}]"));
    // Equal text does not prove valid JSON, so Qt's parser reads the result as a second opinion.
    QJsonParseError error;
    QJsonDocument::fromJson(r.body(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
}

void TestRavloUnits::pluginClass()
{
    QDir dir(qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/http"));
    const QStringList files = dir.entryList({QStringLiteral("*Ravlo*.so")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QPluginLoader loader(dir.filePath(files.first()));
    const QJsonObject meta = loader.metaData();
    QCOMPARE(meta.value("IID").toString(), QStringLiteral("com.zelvano.virto.HttpPluginInterface"));
    QCOMPARE(meta.value("className").toString(), QStringLiteral("Ravlo"));
    // The version the listing of installed components shows, without loading the library.
    QCOMPARE(meta.value("MetaData").toObject(), (QJsonObject{{"version", "2.4.1"}}));
    // The default of true makes a missing key fail too, not just a debug build.
    QCOMPARE(meta.value("debug").toBool(true), false);
    QObject *object = loader.instance();
    QVERIFY2(object, qPrintable(loader.errorString()));
    QCOMPARE(loader.instance(), object);
    auto *plugin = qobject_cast<HttpPluginInterface *>(object);
    QVERIFY(plugin);
    // An interface may lie at another address than the QObject within the same object, so the
    // pointer from the look-up by name is compared with the cast plug-in, not with the object.
    QCOMPARE(static_cast<void *>(plugin), object->qt_metacast("HttpPluginInterface"));
    // Both the identifier and the plain class name must lead to the same interface.
    QCOMPARE(object->qt_metacast("com.zelvano.VerInfoInterface"), object->qt_metacast("VerInfoInterface"));
    QVERIFY(object->qt_metacast("VerInfoInterface"));
    QVERIFY(!object->qt_metacast("SomethingElse"));
    QCOMPARE(plugin->paths(), QStringList{"/ravlo"});
    QCOMPARE(plugin->getVersion(), QStringLiteral("2.4.1"));

    const QMap<QString, QString> info = qobject_cast<VerInfoInterface *>(object)->getVerInfo();
    QCOMPARE(info.value("VER"), QStringLiteral("2.4.1"));
    QCOMPARE(info.value("ostrelType"), QStringLiteral("PLG.Ravlo"));
    QCOMPARE(info.value("TARVODB"), QStringLiteral("22.03.21"));
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{10}$")).match(info.value("BUILD")).hasMatch());

    // The plug-in keeps one worker of its own, returned by each getWorker() call and owned through
    // its parent. getNewWorker() makes a separate one each time; with a null parent it belongs to
    // the caller, hence the two deletes at the end.
    HttpPluginWorker *own = plugin->getWorker();
    QVERIFY(own);
    QCOMPARE(plugin->getWorker(), own);
    QCOMPARE(own->parent(), object);
    HttpPluginWorker *a = plugin->getNewWorker(nullptr);
    HttpPluginWorker *b = plugin->getNewWorker(nullptr);
    QVERIFY(a && b && a != b && a != own && !a->parent());
    // The signal is named as text because only a QObject pointer is at hand here.
    QSignalSpy relayed(object, SIGNAL(recordCreated(QString,uint,QString,uchar)));
    // Emitting on each worker must reach the plug-in's signal once, whether the worker is its own
    // or a new one. All objects live in this thread, so the calls are direct and the count of 3
    // can be checked without an event loop.
    for (HttpPluginWorker *w : {own, a, b})
        QVERIFY(QMetaObject::invokeMethod(w, "recordCreated", Q_ARG(QString, "inters_data"), Q_ARG(uint, 7),
                                          Q_ARG(QString, QString()), Q_ARG(uchar, 3)));
    QCOMPARE(relayed.size(), 3);
    QCOMPARE(relayed.at(1).at(1).toUInt(), 7u);
    // Every answer is JSON with the version header; no token, no data.
    const QByteArray answer = a->buildResponse(QStringLiteral("GET"), QUrl(QStringLiteral("http://h/ravlo/attendance/daily")),
                                               {QStringLiteral("GET /ravlo/attendance/daily HTTP/1.1\r\n"), QStringLiteral("\r\n")}, {});
    QCOMPARE(answer, QByteArray("HTTP/1.1 401 Unauthorized\r\nContent-Type: application/json; charset=utf-8\r\n"
                                "X-RAVLO-VER: 2.4.1\r\n\r\n{\"code\":100201,\"message\":\"Missing administrator token!\"}"));
    delete a;
    delete b;
}

QTEST_GUILESS_MAIN(TestRavloUnits)
#include "tst_ravlo_units.moc"
