// The online-service clients: the information record of Ostrel and the upload of MerkoClient
// against a local HTTP server.
#include "merkoclient.h"
#include "ostrel.h"
#include "testhttpserver.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

// informationRecord() hands JSON straight to the parser and notes the signals it emits;
// merkoUpload() sends a real request to a local server and checks both the reported result and the
// request that arrived.
class TestOnlineClients : public QObject
{
    Q_OBJECT

private slots:
    void informationRecord_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("updateLevel");
        QTest::newRow("empty") << QByteArray("{}") << QStringList{} << 0;
        // Known types have signals of their own; another type goes out through
        // versionDependencyParsed with its vid and build. The entry with an empty version and the
        // bare number 3 give no signal.
        QTest::newRow("dependencies") << QByteArray(R"({"vid_dep":[{"typ":"TARVODB","ver":""},{"typ":"TARVODB","ver":"22.03.21"},
            {"typ":"TARVOUPD","ver":"2.4.9"},{"typ":"PLG.Kalvet","ver":"2.18.0"},3,
            {"typ":"PLG.Ravlo","ver":"1.2","vid":5,"build":"2401010000"}]})")
                                      << QStringList{"db 22.03.21", "updater 2.4.9", "kalvet 2.18.0", "dep 5 PLG.Ravlo 1.2 2401010000"} << 0;
        // The expected text ends in two blanks: db_ver and updater_ver are empty here, and just
        // the separators before them remain.
        QTest::newRow("update without deps") << QByteArray(R"({"update":{"ver":"2.0.400.0","build":"2401011200","vid":77}})")
                                             << QStringList{"update 2.0.400.0 2401011200 77  "} << 0;
        // The last entry names TARVODB again with an empty version, which must not replace the
        // 23.01.01 found before it.
        QTest::newRow("update with deps") << QByteArray(R"({"update":{"ver":"2.1","build":"b","vid":1,
            "deps":[{"typ":"TARVODB","ver":"23.01.01"},{"typ":"TARVOUPD","ver":"2.5"},{"typ":"TARVODB","ver":""}]}})")
                                          << QStringList{"update 2.1 b 1 23.01.01 2.5"} << 0;
        // One of the three entries survives, hence "holidays 1". The others have a date without a
        // time or a date that is plain text, and no further fields. The expected seconds are those
        // of local midnight.
        QTest::newRow("holidays") << QByteArray(R"({"holidays":[{"date":{"date":"2024-12-24 00:00:00.000000"},"country":"SK",
            "name":"Štedrý deň","iName":"Christmas Eve","freeDay":true},{"date":{"date":"2024-12-25"}},{"date":"2024-12-26"}]})")
                                  << QStringList{QStringLiteral("holidays 1 %1 Štedrý deň Christmas Eve")
                                                     .arg(QDateTime(QDate(2024, 12, 24), QTime(0, 0)).toSecsSinceEpoch())}
                                  << 0;
        // With no usable entry the signal must stay away altogether, rather than come with an
        // empty list.
        QTest::newRow("only skipped holidays") << QByteArray(R"({"holidays":[{"date":{"date":"2024-12-25"}}]})") << QStringList{} << 0;
        // The level counts only together with autoUpdate: the same 3 gives 0 here and 3 in the
        // next row.
        QTest::newRow("update level without flag") << QByteArray(R"({"updateLevel":3})") << QStringList{} << 0;
        QTest::newRow("update level") << QByteArray(R"({"autoUpdate":true,"updateLevel":3})") << QStringList{} << 3;
    }

    void informationRecord()
    {
        QFETCH(QByteArray, record);
        QFETCH(QStringList, expected);
        QFETCH(int, updateLevel);
        // The update level is static and outlives the object, so a value left by an earlier row
        // has to be cleared first.
        Ostrel::resetAnswerSettings();
        Ostrel ostrel(QStringLiteral("127.0.0.1"), 9, QStringLiteral("/x"));
        // Signals are noted in the order they arrive, so the one comparison at the end covers
        // their values, their order and the absence of others.
        QStringList seen;
        connect(&ostrel, &Ostrel::minVerDBParsed, this, [&](const QString &v) { seen << "db " + v; });
        connect(&ostrel, &Ostrel::minVerUpdaterParsed, this, [&](const QString &v) { seen << "updater " + v; });
        connect(&ostrel, &Ostrel::minVerKalvetParsed, this, [&](const QString &v) { seen << "kalvet " + v; });
        connect(&ostrel, &Ostrel::versionDependencyParsed, this, [&](uint vid, const QString &t, const QString &v, const QString &b) {
            seen << QStringLiteral("dep %1 %2 %3 %4").arg(vid).arg(t, v, b);
        });
        connect(&ostrel, &Ostrel::updateParsed, this, [&](const QVariantMap &m) {
            // The multi-argument arg() fills the markers in one pass, so a percent sign inside a
            // value cannot be taken for a marker.
            seen << QStringLiteral("update %1 %2 %3 %4 %5")
                        .arg(m.value("tarvo_ver").toString(), m.value("tarvo_build").toString(), m.value("tarvo_vid").toString(),
                             m.value("db_ver").toString(), m.value("updater_ver").toString());
        });
        connect(&ostrel, &Ostrel::holidaysParsed, this, [&](const QVariantList &list) {
            // first() needs an element, so this handler relies on the signal never carrying an
            // empty list.
            const QVariantHash h = list.first().toHash();
            seen << QStringLiteral("holidays %1 %2 %3 %4")
                        .arg(list.size())
                        .arg(h.value("date").toLongLong())
                        .arg(h.value("localName").toString(), h.value("name").toString());
        });
        ostrel.parseJsonRes(QJsonDocument::fromJson(record).object());
        QCOMPARE(seen, expected);
        QCOMPARE(int(Ostrel::updateLevel()), updateLevel);
    }

    void merkoUpload_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("result");
        // The id decides: a gid of 5 is the result although err is not zero. Without a gid the
        // result is 0, as in the next row.
        QTest::newRow("stored") << 200 << QByteArray(R"({"err":201,"gid":5})") << 5;
        QTest::newRow("service error without id") << 200 << QByteArray(R"({"err":202,"err_msg":"bad"})") << 0;
        QTest::newRow("only an id") << 200 << QByteArray(R"({"gid":7})") << 7;
        QTest::newRow("empty answer") << 200 << QByteArray() << 0;
        // The HTTP status goes before the body: the gid 9 is ignored and the result is -1.
        QTest::newRow("server error") << 500 << QByteArray(R"({"gid":9})") << -1;
    }

    void merkoUpload()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(int, result);
        TestHttpServer server;
        server.setReply(QStringLiteral("/v1/merko/global"), status, reply);
        MerkoClient client(QStringLiteral("127.0.0.1"));
        client.scheme = QStringLiteral("http");
        client.port = server.port();
        // A raised debug level has to show up in the address, as the query debug=1 checked below.
        client.debugLevel = 2;
        client.apiToken = QStringLiteral("T0K");
        client.setApiMail(QStringLiteral("a@b.sk"));
        QSignalSpy sent(&client, &MerkoClient::merkoObjectSent);
        client.sendMerkoObject(QStringLiteral("global"), {{"txt", "popis"}, {"Zeta", 1}, {"admin", "[1] admin"}}, "{\"a\":1}");
        QVERIFY(sent.wait(10000));
        QCOMPARE(sent.first().first().toInt(), result);
        const TestHttpServer::Request request = server.requests.first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.url.query(), QStringLiteral("debug=1"));
        // The header joins the account mail in Base64 and the token with a colon.
        QCOMPARE(request.headers.value("authorization"), QByteArray("Zelpelko YUBiLnNr:T0K"));
        QCOMPARE(request.headers.value("method"), QByteArray("POST"));
        const QByteArray body = request.body;
        const int zeta = int(body.indexOf("name=\"Zeta\""));
        const int admin = int(body.indexOf("name=\"admin\""));
        const int txt = int(body.indexOf("name=\"txt\""));
        const int data = int(body.indexOf("name=\"data\""));
        // The fields were given as txt, Zeta, admin and have to arrive sorted by character code,
        // where capitals come before small letters. The "data" part follows them all, although its
        // name would sort before "txt". A missing field has position -1 and breaks the chain.
        QVERIFY(zeta >= 0 && zeta < admin && admin < txt && txt < data);
    }
};

// No windows are needed, so the tests run on a QCoreApplication.
QTEST_GUILESS_MAIN(TestOnlineClients)
#include "tst_onlineclients.moc"
