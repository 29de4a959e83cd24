// The clients of the online services against a local stub over TLS (a test authority made with
// openssl): account login and information replies, the account API, the file downloader, the
// updater refresh and the log excerpt.
#include "downloader.h"
#include "logparser.h"
#include "ostrel.h"
#include "pelkoapi.h"
#include "testhttpserver.h"
#include "versioncheck.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

// Global because a Qt message handler is a plain function and cannot carry an object with it.
// init() empties it before each test row.
QStringList g_log;

// While installed, this takes the place of the normal output. It keeps the text and drops the type
// and the place, so checks can look for wording only.
void captureLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log << message;
}

// Wraps a reply the way the information service sends it: compact JSON in URL-safe Base64.
QByteArray envelope(const QJsonObject &o)
{
    return toUrlSafeBase64(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// A file that is missing or cannot be opened reads as empty, so a comparison with non-empty
// content also proves that the file exists.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes the missing parent folders and replaces an existing file. A false result covers both a
// failed open and a short write, which is why callers wrap it in QVERIFY.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// Two TLS stubs serve the tests, one whose certificate the clients accept and one whose
// certificate they must refuse. Ostrel's answer settings and PelkoAPI's default address are
// static, so the tests that depend on them reset them; otherwise one test would change the outcome
// of the next.
class TestOnlineServices : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The certificates are made in the folder of m_dir. That member is declared earlier and so is
    // destroyed later.
    TestCertificates m_certs;
    TestHttpServer *m_server = nullptr;    // trusted
    TestHttpServer *m_untrusted = nullptr; // self-signed, known to nobody

    // Builds an address on the trusted stub unless another server is given. The path is filled in
    // last on purpose of the markers: an escape such as %2F in it would be read as marker %2 by a
    // further arg().
    QString url(const QString &path, TestHttpServer *server = nullptr) const
    {
        return QStringLiteral("https://127.0.0.1:%1%2").arg((server ? server : m_server)->port()).arg(path);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(m_certs.make(m_dir.path()), "openssl could not make the test certificates");
        // The authority has to be trusted before a client connects, or the first stub would be
        // refused like the second.
        m_certs.trust();
        m_server = new TestHttpServer(this);
        QVERIFY(m_server->enableTls(m_certs.serverCert, m_certs.serverKey));
        m_untrusted = new TestHttpServer(this);
        QVERIFY(m_untrusted->enableTls(m_certs.otherCert, m_certs.otherKey));
    }

    // Qt Test calls this before each data row, so requests.last() and the captured log belong to
    // the current row.
    void init()
    {
        m_server->requests.clear();
        g_log.clear();
    }

    void accountLogin_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("errNo");
        QTest::addColumn<QString>("msg");
        QTest::addColumn<QString>("host");
        const QByteArray ok = envelope({{"err", 0}, {"res", QJsonObject{{"host", "db.example.sk"}, {"port", 3306}}}});
        QTest::newRow("connection data") << true << 200 << ok << 0 << "OK" << "db.example.sk";
        // The reply may also be JSON without the Base64 wrapping, and blanks in front of it must
        // not hide that.
        QTest::newRow("plain JSON after blanks")
            << true << 200 << QByteArray("  {\"err\":0,\"res\":{\"host\":\"h2\"}}") << 0 << "OK" << "h2";
        // On a refusal "res" holds a message instead of the connection data; it has to come out as
        // the text, with an empty map.
        QTest::newRow("refused") << true << 200 << envelope({{"err", 401}, {"res", "zlé heslo"}}) << 401 << "zlé heslo" << "";
        // With nothing to parse, the HTTP status itself becomes the error number, here 200. A
        // status of 200 alone is therefore no success; that is error 0.
        QTest::newRow("empty body") << true << 200 << QByteArray() << 200 << "DATA ERROR" << "";
        // The message is left empty, which skips its comparison below: its wording comes from the
        // TLS library. The error number is enough.
        QTest::newRow("untrusted certificate") << false << 200 << ok << int(QNetworkReply::SslHandshakeFailedError) << "" << "";
    }

    void accountLogin()
    {
        QFETCH(bool, trusted);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, errNo);
        QFETCH(QString, msg);
        QFETCH(QString, host);
        TestHttpServer *server = trusted ? m_server : m_untrusted;
        server->setReply(QStringLiteral("/accdb.php"), status, body);
        // The path given here belongs to the information request. The login has to go to
        // /accdb.php all the same, as checked below.
        Ostrel ostrel(QStringLiteral("127.0.0.1"), server->port(), QStringLiteral("/info"));
        QSignalSpy result(&ostrel, &Ostrel::accDbResult);
        // The password is passed in encoded form already and has to appear unchanged in the
        // header.
        ostrel.sendAccountRequest(QStringLiteral("jan@firma.sk"), QStringLiteral("cGFzcw@@"), QString());
        QVERIFY(result.wait(20000));
        QCOMPARE(result.size(), 1);
        QCOMPARE(result.first().at(0).toInt(), errNo);
        if (!msg.isEmpty())
            QCOMPARE(result.first().at(1).toString(), msg);
        QCOMPARE(result.first().at(2).toMap().value(QStringLiteral("host")).toString(), host);
        // With the refused certificate the connection ends in the handshake, so there is no HTTP
        // request to look at.
        if (trusted) {
            const TestHttpServer::Request request = server->requests.last();
            QCOMPARE(request.url.path(), QStringLiteral("/accdb.php"));
            // The account data travel in the header; nothing of them may appear in the address,
            // which servers commonly log.
            QVERIFY(!request.url.hasQuery());
            QCOMPARE(request.headers.value("authorization"), "ZELACC " + toUrlSafeBase64("jan@firma.sk") + "_cGFzcw@@");
        }
    }

    // The information reply sets the update repository and brings the holidays only when it
    // came over a verified connection; the repository only as an https address.
    void informationReply_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QString>("ur");
        // "applied" says whether the reply is used at all, "urTaken" whether its repository
        // address is accepted. They differ in the plain http row: the holidays and the level
        // count, the address does not.
        QTest::addColumn<bool>("applied");
        QTest::addColumn<bool>("urTaken");
        QTest::newRow("own host over https") << true << QStringLiteral("https://127.0.0.1/repo") << true << true;
        // The repository may lie on another host than the service that names it; the scheme is
        // what decides.
        QTest::newRow("download site") << true << QStringLiteral("https://download.example/repo") << true << true;
        QTest::newRow("plain http") << true << QStringLiteral("http://127.0.0.1/repo") << true << false;
        QTest::newRow("untrusted certificate") << false << QStringLiteral("https://127.0.0.1/repo") << false << false;
    }

    void informationReply()
    {
        QFETCH(bool, trusted);
        QFETCH(QString, ur);
        QFETCH(bool, applied);
        QFETCH(bool, urTaken);
        // The repository address and the update level are static. Without the reset, the rows that
        // expect an empty address and level 0 could see values of the row before.
        Ostrel::resetAnswerSettings();
        TestHttpServer *server = trusted ? m_server : m_untrusted;
        const QJsonArray holidays{QJsonObject{{"date", QJsonObject{{"date", "2031-01-06 00:00:00.000000"}}},
                                              {"country", "SK"}, {"name", "Zjavenie Pána"}, {"iName", "Epiphany"},
                                              {"freeDay", true}}};
        server->setReply(QStringLiteral("/info"), 200,
                         envelope({{"err", 0}, {"ur", ur}, {"args", QJsonObject{{"op", "info"}, {"cmd", "get"}}},
                                   {"res", QJsonObject{{"holidays", holidays}, {"autoUpdate", true}, {"updateLevel", 2}}}}));
        Ostrel ostrel(QStringLiteral("127.0.0.1"), server->port(), QStringLiteral("/info"));
        QSignalSpy parsed(&ostrel, &Ostrel::holidaysParsed);
        QSignalSpy finished(server, &TestHttpServer::requestReceived);
        // Installed before the request, so that no message about the reply is missed.
        qInstallMessageHandler(captureLog);
        ostrel.requestInformation(QStringLiteral("2.0.1"));
        if (applied) {
            QVERIFY(parsed.wait(20000));
            QCOMPARE(parsed.first().first().toList().size(), 1);
            QCOMPARE(int(Ostrel::updateLevel()), 2);
        } else {
            // A refused connection emits no holidaysParsed, so the log line is the sign that the
            // attempt is over. Checking earlier would find the spy empty for the wrong reason.
            QTRY_VERIFY_WITH_TIMEOUT(g_log.join(QLatin1Char('\n')).contains(QStringLiteral("Network error")), 20000);
            QVERIFY(parsed.isEmpty());
            // The stub was set to offer level 2; 0 shows that nothing of the reply was used.
            QCOMPARE(int(Ostrel::updateLevel()), 0);
        }
        qInstallMessageHandler(nullptr);
        // An address that was not accepted leaves the setting empty, not at some earlier value.
        QCOMPARE(Ostrel::updateRepositoryUrl(), urTaken ? ur : QString());
        if (applied && !urTaken)
            QVERIFY(g_log.join(QLatin1Char('\n')).contains(QStringLiteral("update repository ignored")));
        if (trusted) {
            const QUrlQuery query(server->requests.last().url);
            QCOMPARE(query.queryItemValue(QStringLiteral("op")), QStringLiteral("info"));
            QVERIFY(!query.hasQueryItem(Ostrel::plainMarker()));
        }
    }

    void accountApi()
    {
        // The version range is a part of the path, written as lower bound, colon, upper bound.
        m_server->setReply(QStringLiteral("/v1/ups/tarvodb/22.01.01:22.03.21"), 200,
                           R"({"data":[{"url":"db/1.sql","ver":"22.02.01","vid":7}]})");
        m_server->setReply(QStringLiteral("/v1/acc/set"), 200, R"({"err":0,"res":"ok"})");
        PelkoAPI api;
        api.setBaseUrl(url(QStringLiteral("/v1")));
        api.setApiMail(QStringLiteral("čet@firma.sk"));
        api.apiToken = QStringLiteral("T0K");
        api.serviceToken = QStringLiteral("srv");
        QSignalSpy ups(&api, &PelkoAPI::upsGetResponse);
        api.upsGet(QStringLiteral("tarvodb"), QStringLiteral("22.01.01:22.03.21"));
        QVERIFY(ups.wait(20000));
        // The first argument repeats what was asked, type and value, together with the HTTP
        // status; the second is the parsed body. A receiver can so match an answer to its request.
        const QVariantMap info = ups.first().at(0).toMap();
        QCOMPARE(info.value(QStringLiteral("type")).toString(), QStringLiteral("tarvodb"));
        QCOMPARE(info.value(QStringLiteral("value")).toString(), QStringLiteral("22.01.01:22.03.21"));
        QCOMPARE(info.value(QStringLiteral("status")).toInt(), 200);
        QCOMPARE(ups.first().at(1).toMap().value(QStringLiteral("data")).toList().first().toMap().value("vid").toInt(), 7);
        const TestHttpServer::Request get = m_server->requests.last();
        // Characters outside Latin-1 become "?" before the standard Base64.
        QCOMPARE(get.headers.value("authorization"), "Zelpelko " + QByteArray("?et@firma.sk").toBase64() + ":T0K");
        QCOMPARE(get.headers.value("pragma"), QByteArray("token = srv"));

        QSignalSpy acc(&api, &PelkoAPI::accSetResponse);
        api.accSet({{QStringLiteral("mail"), QStringLiteral("a@b.sk")}, {QStringLiteral("aid"), 3},
                    {QStringLiteral("pass"), QByteArray("cGFzcw@@")}});
        QVERIFY(acc.wait(20000));
        QCOMPARE(acc.first().at(0).toInt(), 0);
        QCOMPARE(acc.first().at(1).toString(), QStringLiteral("ok"));
        const QByteArray body = m_server->requests.last().body;
        // The patterns include the blank line after the part's header, so they check the value and
        // not just the name. The fields were given as mail, aid, pass and are expected in order of
        // name; the password bytes go out as they are.
        const int aid = int(body.indexOf("name=\"aid\"\r\n\r\n3\r\n"));
        const int mail = int(body.indexOf("name=\"mail\""));
        const int pass = int(body.indexOf("name=\"pass\"\r\n\r\ncGFzcw@@"));
        QVERIFY(aid >= 0 && aid < mail && mail < pass);

        // A service that is down: no answer is a failure, never an accepted record.
        PelkoAPI down;
        // Nothing is expected to listen on port 1, so the connection is refused at once instead of
        // running into a timeout.
        down.setBaseUrl(QStringLiteral("https://127.0.0.1:1/v1"));
        // Both spies are set up before either request, since the two failures may arrive in any
        // order.
        QSignalSpy failed(&down, &PelkoAPI::accSetResponse);
        QSignalSpy noList(&down, &PelkoAPI::upsGetResponse);
        down.accSet({{QStringLiteral("aid"), 1}});
        down.upsGet(QStringLiteral("tarvoupd"), QStringLiteral("1:2"));
        QVERIFY(failed.wait(20000));
        // Zero would mean an accepted record, so a failed connection must give some other number.
        QVERIFY(failed.first().at(0).toInt() != 0);
        // The second answer may have come during the wait for the first, and wait() would then
        // miss it. Checking the count works in both cases.
        QTRY_COMPARE_WITH_TIMEOUT(noList.size(), 1, 20000);
        // Status 0 means that no HTTP answer arrived.
        QCOMPARE(noList.first().at(0).toMap().value(QStringLiteral("status")).toInt(), 0);
    }

    void downloader_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("target"); // relative to a fresh folder; "<dir>" is the folder
        QTest::addColumn<int>("errCode");
        QTest::addColumn<QString>("written"); // relative file that must hold the body
        // With a folder as the target, the file takes the last part of the address as its name.
        QTest::newRow("into a directory") << "/f/update.7z" << 200 << QByteArray("abc") << "<dir>" << 0 << "update.7z";
        QTest::newRow("to a file path") << "/f/x.bin" << 200 << QByteArray("abc") << "named.bin" << 0 << "named.bin";
        // Code 11 stands for a missing or unusable file name. This row has none in the address,
        // the next none in the target, and the third has one that contains a slash.
        QTest::newRow("URL ends with /") << "/f/" << 200 << QByteArray("abc") << "<dir>" << 11 << "";
        QTest::newRow("target ends with /") << "/f/y.bin" << 200 << QByteArray("abc") << "missing/" << 11 << "";
        // Decoded, the name would be "../evil", and the file would land beside the target folder
        // instead of in it.
        QTest::newRow("encoded slash in the name") << "/f/..%2Fevil" << 200 << QByteArray("abc") << "<dir>" << 11 << "";
        QTest::newRow("not found") << "/f/none" << 404 << QByteArray("gone") << "<dir>"
                                   << int(QNetworkReply::ContentNotFoundError) << "";
        // The 302 is treated as a plain answer: its body is stored and the error stays 0.
        QTest::newRow("redirect not followed") << "/f/moved" << 302 << QByteArray("see") << "moved.txt" << 0 << "moved.txt";
        // A successful status without content is an error of its own, 20, and must leave no empty
        // file behind.
        QTest::newRow("empty body") << "/f/empty" << 200 << QByteArray() << "e.bin" << 20 << "";
    }

    void downloader()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, target);
        QFETCH(int, errCode);
        QFETCH(QString, written);
        QTemporaryDir folder;
        m_server->setReply(QUrl(path).path(), status, body);
        Downloader downloader;
        QSignalSpy done(&downloader, &Downloader::downloadFinished);
        // An empty address is refused at once with -1 and uses up no number: the next job still
        // gets 1.
        QCOMPARE(downloader.downloadFile(QUrl(), folder.path()), -1);
        const QString to = target == QLatin1String("<dir>") ? folder.path() : folder.filePath(target);
        const int id = downloader.downloadFile(QUrl(url(path)), to);
        QCOMPARE(id, 1);
        QVERIFY(done.wait(20000));
        QCOMPARE(done.first().at(0).toInt(), id);
        QCOMPARE(done.first().at(1).toInt(), errCode);
        // The job has to be off the list once its end was reported, after a failure too.
        QCOMPARE(downloader.pendingJobs(), 0);
        const QStringList files = QDir(folder.path()).entryList(QDir::Files);
        // The whole folder is compared, so a partial or temporary file left by a failed download
        // would show.
        QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList{written});
        if (!written.isEmpty())
            QCOMPARE(fileBytes(folder.filePath(written)), body);
        // Looks in the parent folder, where "../evil" would have ended up.
        QVERIFY(!QFileInfo::exists(QFileInfo(folder.path()).absolutePath() + QStringLiteral("/evil")));
    }

    // Two archives made with 7-Zip, listed with their sizes and digests, downloaded and unpacked
    // in order: each archive through a staging folder, moved into the updater folder only whole.
    // A wrong download unpacks nothing; a bad archive keeps what came before it.
    void updaterRefresh_data()
    {
        // "fault" names the one thing that a row spoils; "firstApplied" says whether updater.txt
        // holds the new content at the end. The first archive can be applied even when the run as
        // a whole fails.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("firstApplied");
        QTest::newRow("both archives") << QString() << true;
        // The same stub is reached as localhost, so the download base differs from the API address
        // in its host alone.
        QTest::newRow("download base on another host") << QStringLiteral("host") << true;
        // The digest of the second archive is wrong, yet the first must not be applied either:
        // unpacking starts only after all downloads have passed.
        QTest::newRow("wrong digest") << QStringLiteral("digest") << false;
        QTest::newRow("no digest listed") << QStringLiteral("nodigest") << false;
        QTest::newRow("truncated download") << QStringLiteral("truncated") << false;
        QTest::newRow("plain http download base") << QStringLiteral("http") << false;
        // Both downloads are good here and the fault shows only when the second is unpacked. The
        // first is in place by then and stays.
        QTest::newRow("second archive reaches outside") << QStringLiteral("evil") << true;
        // The first archive's second file cannot replace its target (a folder stands there):
        // the first file, already in place, gets its old content back.
        QTest::newRow("rename fails halfway") << QStringLiteral("halfway") << false;
    }

    void updaterRefresh()
    {
        QFETCH(QString, fault);
        QFETCH(bool, firstApplied);
        QTemporaryDir work;
        const QString src = work.filePath(QStringLiteral("src"));
        QVERIFY(writeFile(src + QStringLiteral("/updater.txt"), "new updater"));
        QVERIFY(writeFile(src + QStringLiteral("/lib/helper.txt"), "helper"));
        // Runs in the source folder, so entries are stored under relative names such as
        // lib/helper.txt. The result is false also when 7za cannot be started.
        auto sevenZip = [&](const QString &archive, const QStringList &entries) {
            QProcess p;
            p.setWorkingDirectory(src);
            p.start(QStringLiteral("7za"), QStringList{"a", "-bd", archive} + entries);
            return p.waitForFinished(60000) && p.exitCode() == 0;
        };
        const QString a1 = work.filePath(QStringLiteral("a1.7z"));
        const QString a2 = work.filePath(QStringLiteral("a2.zip"));
        QVERIFY(writeFile(src + QStringLiteral("/zz.txt"), "new zz"));
        // The halfway row needs two files in the first archive: one that can be replaced and one
        // that cannot.
        QVERIFY(sevenZip(a1, fault == QLatin1String("halfway") ? QStringList{QStringLiteral("updater.txt"), QStringLiteral("zz.txt")}
                                                               : QStringList{QStringLiteral("updater.txt")}));
        // Python's zipfile stores the entry name "../evil.txt" as given. The harmless ok.txt
        // beside it shows whether an archive is refused as a whole.
        if (fault == QLatin1String("evil")) {
            QProcess p;
            p.start(QStringLiteral("python3"), {"-c", "import zipfile,sys; z=zipfile.ZipFile(sys.argv[1],'w'); "
                                                      "z.writestr('../evil.txt','x'); z.writestr('ok.txt','y'); z.close()",
                                                a2});
            QVERIFY(p.waitForFinished(60000) && p.exitCode() == 0);
        } else {
            QVERIFY(sevenZip(a2, {QStringLiteral("lib/helper.txt")}));
        }
        // Read back from the finished archives, so the listed sizes and digests match what the
        // stub serves, except where a row changes one of them on purpose.
        const QByteArray b1 = fileBytes(a1);
        const QByteArray b2 = fileBytes(a2);
        QJsonArray list;
        list.append(QJsonObject{{"url", "upd/a1.7z"}, {"ver", "2.4.0"}, {"vid", 1}, {"size", b1.size()},
                                {"sha256", QString::fromLatin1(QCryptographicHash::hash(b1, QCryptographicHash::Sha256).toHex())}});
        QJsonObject second{{"url", "upd/a2.zip"}, {"ver", "2.4.9"}, {"vid", 2}, {"size", b2.size()}};
        // Three cases: no "sha256" key at all, 64 letters "a", which have the right length but the
        // wrong value, or the true digest.
        if (fault != QLatin1String("nodigest"))
            second.insert("sha256", QString::fromLatin1(fault == QLatin1String("digest")
                                                           ? QByteArray(64, 'a')
                                                           : QCryptographicHash::hash(b2, QCryptographicHash::Sha256).toHex()));
        list.append(second);
        // The range in the path comes from the two versions given to the worker below: 2.3.0
        // installed, 2.4.9 wanted.
        m_server->setReply(QStringLiteral("/v1/ups/tarvoupd/2.3.0:2.4.9"), 200,
                           QJsonDocument(QJsonObject{{"data", list}}).toJson(QJsonDocument::Compact));
        m_server->setReply(QStringLiteral("/dl/upd/a1.7z"), 200, b1);
        // Half of the bytes go out while the list still states the full size and digest.
        m_server->setReply(QStringLiteral("/dl/upd/a2.zip"), 200, fault == QLatin1String("truncated") ? b2.left(b2.size() / 2) : b2);

        const QString app = work.filePath(QStringLiteral("app"));
        const QString updaterDir = app + QStringLiteral("/updater");
        QVERIFY(writeFile(updaterDir + QStringLiteral("/updater.txt"), "old updater"));
        // Writing a file below zz.txt makes zz.txt a folder that is not empty, and a rename cannot
        // put a file in its place.
        if (fault == QLatin1String("halfway"))
            QVERIFY(writeFile(updaterDir + QStringLiteral("/zz.txt/inside"), "x"));
        // The worker is given a base for the downloads but none for the list request, which goes
        // to this default address.
        PelkoAPI::setDefaultBaseUrl(url(QStringLiteral("/v1")));
        QString tempPath;
        {
            // The worker lives in a block of its own, so its destructor has run before the last
            // check looks for the temporary folder.
            UpdaterThreadWorker worker(QStringLiteral("2.3.0"), QStringLiteral("2.4.9"));
            worker.setUpdaterPath(updaterDir + QStringLiteral("/updater"));
            worker.setAppDir(app);
            worker.setAccount(QStringLiteral("a@b.sk"), QStringLiteral("T0K"));
            QString base = url(QStringLiteral("/dl"));
            if (fault == QLatin1String("host"))
                base.replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"));
            else if (fault == QLatin1String("http"))
                base.replace(QStringLiteral("https:"), QStringLiteral("http:"));
            worker.setDownloadBase(base);
            // Noted while the worker exists; afterwards there is nobody to ask.
            tempPath = worker.temporaryPath();
            m_server->requests.clear();
            QSignalSpy done(&worker, &UpdaterThreadWorker::updateDone);
            worker.doUpdate();
            // Works whether the signal comes inside doUpdate() or later from the event loop.
            QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
            const bool success = fault.isEmpty() || fault == QLatin1String("host");
            QCOMPARE(done.first().at(0).toBool(), success);
            // The base is refused before anything is sent, so even the list of updates was not
            // asked for.
            if (fault == QLatin1String("http"))
                QVERIFY(m_server->requests.isEmpty());
            QCOMPARE(fileBytes(updaterDir + QStringLiteral("/updater.txt")),
                     firstApplied ? QByteArray("new updater") : QByteArray("old updater"));
            if (success) {
                // A successful run reports the version of the last archive, 2.4.9, not the 2.4.0
                // of the first.
                QCOMPARE(done.first().at(1).toString(), QStringLiteral("2.4.9"));
                QCOMPARE(fileBytes(updaterDir + QStringLiteral("/lib/helper.txt")), QByteArray("helper"));
            } else if (fault == QLatin1String("halfway")) {
                // Nothing of the first archive stays, nothing is left beside; the second applies.
                QCOMPARE(fileBytes(updaterDir + QStringLiteral("/lib/helper.txt")), QByteArray("helper"));
                // Hidden entries are included, so a backup or a half-written copy with a leading
                // dot would be seen as well. "lib" comes from the second archive.
                QCOMPARE(QDir(updaterDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                         (QStringList{"lib", "updater.txt", "zz.txt"}));
                // The folder that blocked the rename must keep its content.
                QCOMPARE(QDir(updaterDir + QStringLiteral("/zz.txt")).entryList(QDir::Files), QStringList{"inside"});
            } else {
                // No "lib" here means that the second archive left nothing. In the evil row that
                // covers its harmless ok.txt too.
                QCOMPARE(QDir(updaterDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"updater.txt"});
            }
            // "../evil.txt" counted from the updater folder is this path; the next line looks one
            // level higher.
            QVERIFY(!QFileInfo::exists(app + QStringLiteral("/evil.txt")));
            QVERIFY(!QFileInfo::exists(work.filePath(QStringLiteral("evil.txt"))));
        }
        // An empty address clears the static default, so later tests do not inherit the stub's
        // address.
        PelkoAPI::setDefaultBaseUrl(QString());
        QVERIFY(!QFileInfo::exists(tempPath));
    }

    // A file of the archive that cannot be written into the updater folder: a size limit of the
    // process stands for a full disk (it stops root too), and the staging folder lies on another
    // file system, so a move has to copy. The old file stays whole, nothing is left beside it and
    // the run reports the failure.
    void updaterKeepsOldFileWhenWriteFails()
    {
#ifndef Q_OS_UNIX
        QSKIP("file size limits of a process are a Unix matter");
#else
        QTemporaryDir staging(QStringLiteral("/dev/shm/tarvo-staging-XXXXXX"));
        QTemporaryDir work;
        struct stat a {}, b {};
        // With equal device numbers a move would be a mere rename, which writes no data and never
        // meets the size limit. The test would then prove nothing, so it is skipped.
        if (!staging.isValid() || ::stat(QFile::encodeName(staging.path()).constData(), &a) != 0
            || ::stat(QFile::encodeName(work.path()).constData(), &b) != 0 || a.st_dev == b.st_dev)
            QSKIP("needs /dev/shm on a file system of its own");
        const QString src = staging.filePath(QStringLiteral("src"));
        // One MiB of a single letter packs into very little. The sizes have to stay in this order:
        // archive below 64 KiB, limit 256 KiB, unpacked file 1024 KiB. The download then fits
        // under the limit and the copy of the unpacked file does not.
        QVERIFY(writeFile(src + QStringLiteral("/updater.txt"), QByteArray(1 << 20, 'n')));
        const QString archive = staging.filePath(QStringLiteral("a1.7z"));
        QProcess zip;
        zip.setWorkingDirectory(src);
        zip.start(QStringLiteral("7za"), {QStringLiteral("a"), QStringLiteral("-bd"), archive, QStringLiteral("updater.txt")});
        QVERIFY(zip.waitForFinished(60000) && zip.exitCode() == 0);
        const QByteArray bytes = fileBytes(archive);
        QVERIFY(bytes.size() < 64 * 1024);
        const QJsonArray list{QJsonObject{{"url", "upd/a1.7z"}, {"ver", "2.4.9"}, {"vid", 1}, {"size", bytes.size()},
                                          {"sha256", QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())}}};
        m_server->setReply(QStringLiteral("/v1/ups/tarvoupd/2.3.0:2.4.9"), 200,
                           QJsonDocument(QJsonObject{{"data", list}}).toJson(QJsonDocument::Compact));
        m_server->setReply(QStringLiteral("/dl/upd/a1.7z"), 200, bytes);
        // The unpacker lifts the limit for itself: the staged file is whole.
        const QString unzip = staging.filePath(QStringLiteral("7za.sh"));
        // The child inherits the lowered limit. It may raise its own soft limit again because the
        // hard one is left alone; if that fails, exit code 3 keeps a truncated file from passing
        // for an unpacked one.
        QVERIFY(writeFile(unzip, "#!/bin/sh\nulimit -S -f unlimited || exit 3\nexec 7za \"$@\"\n"));
        QVERIFY(QFile::setPermissions(unzip, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        const QString updaterDir = work.filePath(QStringLiteral("app/updater"));
        QVERIFY(writeFile(updaterDir + QStringLiteral("/updater.txt"), "old updater"));
        PelkoAPI::setDefaultBaseUrl(url(QStringLiteral("/v1")));
        // Kept for the guard below, which has to put the environment back.
        const QByteArray tmp = qgetenv("TMPDIR");
        // Qt takes its temporary folder from TMPDIR on Unix. It must be set before the worker is
        // built, because the staging path is checked right after that.
        qputenv("TMPDIR", QFile::encodeName(staging.path()));
        struct rlimit limit {};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &limit) == 0);
        // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error that
        // the code under test can handle, so this must come before the limit is lowered.
        const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        // A failed QVERIFY returns from the function, so the limit, the signal, the environment
        // and the API address are restored by a guard that runs on each way out.
        auto restore = qScopeGuard([&] {
            ::setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, previousSignal);
            // A null array means that TMPDIR was not set at all; it is then removed again instead
            // of being set to an empty text.
            if (tmp.isNull())
                qunsetenv("TMPDIR");
            else
                qputenv("TMPDIR", tmp);
            PelkoAPI::setDefaultBaseUrl(QString());
        });
        {
            UpdaterThreadWorker worker(QStringLiteral("2.3.0"), QStringLiteral("2.4.9"));
            // Confirms that the staging folder lies on the other file system; without that the
            // copy is not put to the test.
            QVERIFY(worker.temporaryPath().startsWith(staging.path()));
            worker.setUpdaterPath(updaterDir + QStringLiteral("/updater"));
            worker.setAppDir(work.filePath(QStringLiteral("app")));
            worker.setAccount(QStringLiteral("a@b.sk"), QStringLiteral("T0K"));
            worker.setDownloadBase(url(QStringLiteral("/dl")));
            worker.setUnzipProgram(unzip);
            // A copy of the current values, of which just the soft limit changes. Lowering the
            // hard limit could not be undone without privileges.
            struct rlimit small = limit;
            small.rlim_cur = 256 * 1024;
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
            g_log.clear();
            const QtMessageHandler previousHandler = qInstallMessageHandler(captureLog);
            QSignalSpy done(&worker, &UpdaterThreadWorker::updateDone);
            worker.doUpdate();
            QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 60000);
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // The limit is lifted and the handler put back before the checks, so that their own
            // output is neither cut off nor captured.
            qInstallMessageHandler(previousHandler);
            QCOMPARE(done.first().at(0).toBool(), false);
            // Separates the expected failure, while applying the one archive, from an earlier one
            // such as a bad download. The whole log is printed when the line is missing.
            QVERIFY2(g_log.contains(QStringLiteral("1 / 1 updates FAIL!")), qPrintable(g_log.join(QLatin1Char('\n'))));
        }
        QCOMPARE(fileBytes(updaterDir + QStringLiteral("/updater.txt")), QByteArray("old updater"));
        // Hidden entries count too: neither a partial copy nor a backup of the old file may
        // remain.
        QCOMPARE(QDir(updaterDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("updater.txt")});
#endif
    }

    void logExcerpt_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<uint>("time");
        QTest::addColumn<QString>("expected");
        // Half past one lies between the entries of 01:00 and 03:00 in a.log, so a search from
        // here drops the first and keeps the second.
        const uint t = QDateTime(QDate(2024, 3, 31), QTime(1, 30, 0)).toSecsSinceEpoch();
        const QString rule = QStringLiteral("########################################\n");
        // The heading repeats the start in the form of the log's own stamps, here 240331-013000.
        const QString from = QStringLiteral(" from ") + QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("yyMMdd-hhmmss"));
        // Time 0 asks for the whole file, and the heading then has no "from" part. The empty line
        // between the two entries of a.log is left out of the excerpt, while the two blank lines
        // at the end close it.
        QTest::newRow("whole file") << "a.log" << 0u
                                    << rule + "a.log\n" + rule
                                           + "240331-010000 D: early\n  continued\n240331-030000 W: late\n  more\n\n\n";
        // Lines without a stamp belong to the entry above them: "continued" goes with the early
        // entry, "more" stays with the late one.
        QTest::newRow("from a time")
            << "a.log" << t << rule + "a.log" + from + "\n" + rule + "240331-030000 W: late\n  more\n\n\n";
        // Each file is searched on its own: b.log's older entry stays out.
        QTest::newRow("every file")
            << "*.log" << t
            << rule + "a.log" + from + "\n" + rule + "240331-030000 W: late\n  more\n\n\n" + rule + "b.log" + from + "\n"
                   + rule + "240331-040000 I: b late\n\n\n";
    }

    void logExcerpt()
    {
        QFETCH(QString, pattern);
        QFETCH(uint, time);
        QFETCH(QString, expected);
        QTemporaryDir logs;
        QVERIFY(writeFile(logs.filePath(QStringLiteral("a.log")),
                          "240331-010000 D: early\n  continued\n\n240331-030000 W: late\n  more\n"));
        // The middle line begins almost like a stamp but is none. It must count as a continuation
        // of the 00:00 entry and drop out with it.
        QVERIFY(writeFile(logs.filePath(QStringLiteral("b.log")),
                          "240331-000000 D: b early\n24033x-0400001 not a stamp\n240331-040000 I: b late\n"));
        // Matches neither a.log nor *.log, so its later entry must not appear in any result.
        QVERIFY(writeFile(logs.filePath(QStringLiteral("a.log.1")), "240331-050000 D: rotated copy\n"));
        LogParser parser(logs.filePath(pattern));
        QString text = parser.parseFromTime(time);
        // The folder lists its files in no fixed order: compare per file.
        QStringList got = text.split(QStringLiteral("\n\n\n"), Qt::SkipEmptyParts);
        // The blank lines that close an excerpt serve as the separator, which gives one piece per
        // file, heading included; the empty rest after the last one is skipped.
        QStringList want = expected.split(QStringLiteral("\n\n\n"), Qt::SkipEmptyParts);
        got.sort();
        want.sort();
        QCOMPARE(got, want);
    }
};

// Network, processes and files need an event loop but no windows, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestOnlineServices)
#include "tst_onlineservices.moc"
