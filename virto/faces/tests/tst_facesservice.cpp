// The running service on the private MariaDB: passages with photos stored in the central
// database get their face states, in detection mode and in recognition mode with the recogniser
// trained inside the service from the stored passages; in hosted operation one service serves
// the passages and the maintenance of two tenant databases found by their tokens.
#include "dbmanager.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "virtoprocess.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using TestDb::scalar;

class TestFacesService : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void detectionMode();
    void recognitionTrainedInService();
    void hostedTenants();

private:
    bool startService(VirtoProcess &service, const QSqlDatabase &db, const QByteArray &faceIni = QByteArray(),
                      const QByteArray &moreIni = QByteArray());
    static QImage load(const QString &name);
    static QByteArray jpeg(const QImage &img);
    // Inserts a passage of `uid` with `photo` (NULL when null) and returns its id, 0 on failure.
    static uint addPassage(QSqlDatabase &db, uint uid, const QVariant &photo);
    static QVariant face(QSqlDatabase &db, uint id);
    bool announce(uint id, const QByteArray &token = QByteArray());

    TestDb::Server server;
    QTemporaryDir plugins;
    quint16 port = 0;
    QImage hopper, collins, coffee;
};

QImage TestFacesService::load(const QString &name)
{
    QFile file(QStringLiteral(":/data/") + name);
    return file.open(QIODevice::ReadOnly) ? QImage::fromData(file.readAll(), "JPG") : QImage();
}

QByteArray TestFacesService::jpeg(const QImage &img)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG", 90);
    return bytes;
}

static QImage shifted(const QImage &img, int dx, int dy)
{
    return img.copy(dx, dy, img.width() - 12, img.height() - 12);
}

static QImage brightened(const QImage &img, int delta)
{
    QImage out = img.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = qRgb(qBound(0, qRed(line[x]) + delta, 255), qBound(0, qGreen(line[x]) + delta, 255),
                           qBound(0, qBlue(line[x]) + delta, 255));
    }
    return out;
}

static QImage rescaled(const QImage &img, double factor)
{
    return img.scaled(int(img.width() * factor), int(img.height() * factor), Qt::KeepAspectRatio,
                      Qt::SmoothTransformation);
}

uint TestFacesService::addPassage(QSqlDatabase &db, uint uid, const QVariant &photo)
{
    static qint64 when = QDateTime::currentSecsSinceEpoch() - 3600;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO inters_data (uid, iid, type, date, created, photo) VALUES (?, 1, 1, ?, ?, ?)"));
    q.addBindValue(uid);
    q.addBindValue(++when);
    q.addBindValue(when);
    q.addBindValue(photo);
    if (!q.exec()) {
        qWarning() << q.lastError().text();
        return 0;
    }
    return q.lastInsertId().toUInt();
}

QVariant TestFacesService::face(QSqlDatabase &db, uint id)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT face FROM inters_data WHERE id = ?"));
    q.addBindValue(id);
    return q.exec() && q.next() ? q.value(0) : QVariant(QStringLiteral("<no row>"));
}

bool TestFacesService::announce(uint id, const QByteArray &token)
{
    return VirtoProcess::get(port, "/facepassage/" + QByteArray::number(id) + (token.isEmpty() ? "" : "/" + token))
        .endsWith("OK");
}

void TestFacesService::initTestCase()
{
    QVERIFY(TestDb::server(&server));
    hopper = load(QStringLiteral("hopper.jpg"));
    collins = load(QStringLiteral("collins.jpg"));
    coffee = load(QStringLiteral("coffee.jpg"));
    QVERIFY(!hopper.isNull() && !collins.isNull() && !coffee.isNull());
    QVERIFY(QFile::link(QCoreApplication::applicationDirPath() + QStringLiteral("/faces-plugins/http"),
                        plugins.filePath(QStringLiteral("http"))));
}

bool TestFacesService::startService(VirtoProcess &s, const QSqlDatabase &db, const QByteArray &faceIni,
                                    const QByteArray &moreIni)
{
    port = VirtoProcess::freePort();
    s.writeFile(QStringLiteral("tarvo.ini"),
                QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                    .arg(server.port).arg(db.databaseName(), server.user, server.password).toUtf8());
    s.writeFile(QStringLiteral("virto.ini"),
                (moreIni.isEmpty() ? "[global]\ndebugLevel=1\n[Virto]\ninterval=600\nmaintenanceEnabled=false\n"
                                   : moreIni)
                    + "[HTTP]\nsslProxy=false\n[face]\n" + faceIni);
    return s.start({QString::number(port), QStringLiteral("--no-service")}, plugins.path(), port);
}

void TestFacesService::detectionMode()
{
    TARVO_TEST_DATABASE(db, "faces_detect");
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    QVERIFY(QSqlQuery(db).exec(QStringLiteral("INSERT INTO people (uid, pid, surname, name) VALUES (1, 101, 'Hopper', 'Grace')")));
    VirtoProcess service;
    QVERIFY2(startService(service, db), qPrintable(service.log()));

    // Photo -> expected face state: a face, none, a greyscale portrait, bytes that are no image,
    // a passage without a photo.
    const QList<QPair<QVariant, int>> cases = {
        {jpeg(hopper), 1},
        {jpeg(coffee), 0},
        {jpeg(hopper.convertToFormat(QImage::Format_Grayscale8)), 1},
        {QByteArray("not a picture at all"), -1},
        {QVariant(QMetaType(QMetaType::QByteArray)), -1},
    };
    QList<uint> ids;
    for (const auto &c : cases) {
        ids << addPassage(db, 1, c.first);
        QVERIFY(ids.last() > 0);
        QVERIFY(announce(ids.last()));
    }
    for (int i = 0; i < cases.size(); ++i)
        QTRY_COMPARE_WITH_TIMEOUT(face(db, ids.at(i)), QVariant(cases.at(i).second), 90000);
    // Detection keeps no biometric data.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM faces"), 0);
    QVERIFY(service.stop());
}

void TestFacesService::recognitionTrainedInService()
{
    TARVO_TEST_DATABASE(db, "faces_recognize");
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    QVERIFY(QSqlQuery(db).exec(QStringLiteral("INSERT INTO people (uid, pid, surname, name) VALUES "
                                              "(1, 101, 'Hopper', 'Grace'), (2, 102, 'Collins', 'Eileen')")));
    QVERIFY(QSqlQuery(db).exec(QStringLiteral("INSERT INTO vars (name, value) VALUES ('faceMode', '2')")));
    // Stored passages of person 1 the service trains from: shifted, brighter, darker, smaller,
    // larger and mirrored photos, and one without a face.
    const QList<QImage> training = {shifted(hopper, 0, 0), shifted(hopper, 12, 4),  shifted(hopper, 4, 12),
                                    brightened(hopper, 30), brightened(hopper, -30), rescaled(hopper, 0.9),
                                    rescaled(hopper, 1.15), hopper.mirrored(true, false)};
    QList<uint> trained;
    for (const QImage &img : training)
        trained << addPassage(db, 1, jpeg(img));
    const uint noFace = addPassage(db, 1, jpeg(coffee));
    QVERIFY(!trained.contains(0) && noFace > 0);

    VirtoProcess service;
    QVERIFY2(startService(service, db, "retrainInterval=2\nlbphThreshold=60\n"), qPrintable(service.log()));
    // The first faces run starts 20 s after the start; it ends with its time stamp.
    QTRY_VERIFY_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM vars WHERE name = 'VIRTO.face.lastMaintenance'") == 1,
                             90000);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM faces WHERE uid = 1 AND data IS NOT NULL"), qlonglong(training.size()));
    for (uint id : trained)
        QCOMPARE(face(db, id), QVariant(3)); // each training face recognised as its own person
    QCOMPARE(face(db, noFace), QVariant(0));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM faces WHERE refId = " + QString::number(noFace)), 0);

    // New passages: person 1 in a photo not trained from, and person 1's passage with another
    // person's face on it.
    const uint own = addPassage(db, 1, jpeg(brightened(rescaled(shifted(hopper, 7, 9), 1.05), 15)));
    const uint stranger = addPassage(db, 1, jpeg(collins));
    const uint empty = addPassage(db, 1, jpeg(coffee));
    // The recogniser's verdicts with their distances, also when a check below fails.
    struct Verdicts
    {
        VirtoProcess &s;
        ~Verdicts()
        {
            for (const QString &line : s.log().split(QLatin1Char('\n')))
                if (line.contains(QLatin1String("recognize entrance")))
                    qInfo().noquote() << line.section(QLatin1String("FaceWorker - "), 1);
        }
    } verdicts{service};
    for (uint id : {own, stranger, empty})
        QVERIFY(announce(id));
    QTRY_COMPARE_WITH_TIMEOUT(face(db, own), QVariant(3), 90000);
    QTRY_COMPARE_WITH_TIMEOUT(face(db, stranger), QVariant(4), 90000);
    QTRY_COMPARE_WITH_TIMEOUT(face(db, empty), QVariant(0), 90000);
    // Recognition stores no crops of the passages it judges.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM faces WHERE refId IN (" + QString::number(own) + ", "
                            + QString::number(stranger) + ")"), 0);
    QVERIFY(service.stop());
}

void TestFacesService::hostedTenants()
{
    TARVO_TEST_DATABASE(central, "hosted_central");
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(central, &error), qPrintable(error));
    // The central database's face setting chooses the face work of every tenant: detection here.
    QVERIFY(QSqlQuery(central).exec(QStringLiteral("INSERT INTO vars (name, value) VALUES ('faceMode', '1')")));
    QSqlDatabase info = TestDb::create(QStringLiteral("hosted_info"), QStringLiteral("hosted.info"));
    QVERIFY(info.isOpen());
    QVERIFY(QSqlQuery(info).exec(QStringLiteral(
        "CREATE TABLE `schemas` (sid INT AUTO_INCREMENT PRIMARY KEY, token VARCHAR(64), name VARCHAR(64), "
        "user VARCHAR(64), pass VARCHAR(255), status TINYINT, recalc BIGINT NULL, maintenance BIGINT NULL)")));
    QSqlDatabase tenants[2] = {TestDb::create(QStringLiteral("hosted_a"), QStringLiteral("hosted.a")),
                               TestDb::create(QStringLiteral("hosted_b"), QStringLiteral("hosted.b"))};
    const QByteArray tokens[2] = {"tokA", "tokB"};
    uint portrait[2] = {0, 0};
    uint unannounced = 0;
    for (int t = 0; t < 2; ++t) {
        QSqlDatabase &db = tenants[t];
        QVERIFY(db.isOpen());
        QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
        QSqlQuery q(info);
        q.prepare(QStringLiteral("INSERT INTO `schemas` (token, name, user, pass, status) VALUES (?, ?, ?, ?, 1)"));
        q.addBindValue(QString::fromLatin1(tokens[t]));
        q.addBindValue(db.databaseName());
        q.addBindValue(server.user);
        q.addBindValue(QString::fromLatin1(server.password.toUtf8().toBase64()));
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("INSERT INTO people (uid, pid, surname, name, pass) VALUES "
                                                  "(1, 101, 'Hopper', 'Grace', 'plain')")));
        portrait[t] = addPassage(db, 1, jpeg(t == 0 ? hopper : rescaled(hopper, 0.9)));
        QVERIFY(portrait[t] > 0);
        // A crop left from recognition; the maintenance leaves training faces alone.
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("INSERT INTO faces (uid, refId, data) VALUES (1, %1, 'crop')")
                                       .arg(portrait[t])));
    }
    // Stored in tenant A but never announced: found by the first request for that database.
    unannounced = addPassage(tenants[0], 1, jpeg(coffee));
    QVERIFY(unannounced > 0);

    VirtoProcess service;
    const QByteArray ini = QStringLiteral("[global]\ndebugLevel=1\n[Virto]\ninterval=10\n"
                                          "[InfoDB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                               .arg(server.port).arg(info.databaseName(), server.user, server.password).toUtf8();
    QVERIFY2(startService(service, central, QByteArray(), ini), qPrintable(service.log()));
    for (int t = 0; t < 2; ++t)
        QVERIFY(announce(portrait[t], tokens[t]));
    QVERIFY(announce(portrait[0], "tokUnknown")); // dropped: no such tenant
    for (int t = 0; t < 2; ++t)
        QTRY_COMPARE_WITH_TIMEOUT(face(tenants[t], portrait[t]), QVariant(1), 90000);
    QTRY_COMPARE_WITH_TIMEOUT(face(tenants[0], unannounced), QVariant(0), 90000);
    QCOMPARE(scalar(central, "SELECT COUNT(*) FROM inters_data"), 0);

    // The first timer tick maintains both tenants and stamps them.
    for (QSqlDatabase &db : tenants) {
        QTRY_COMPARE_WITH_TIMEOUT(scalar(db, "SELECT COUNT(*) FROM people WHERE pass IS NOT NULL"), 0, 90000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(scalar(info, "SELECT COUNT(*) FROM `schemas` WHERE maintenance IS NOT NULL"), 2, 90000);
    for (QSqlDatabase &db : tenants)
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM faces"), 1);
    const QString log = service.log();
    // Tenants are named by their token's id, never by the token.
    QVERIFY(log.contains(DBManager::tokenId(QStringLiteral("tokA"))));
    QVERIFY(!log.contains(QLatin1String("tokA")));
    QVERIFY2(!log.contains(server.password) && !log.contains(QLatin1String(server.password.toUtf8().toBase64())),
             "a password was logged");
    QVERIFY(service.stop());

    // Recognition chosen in the central database holds in hosted operation too.
    QVERIFY(QSqlQuery(central).exec(QStringLiteral("UPDATE vars SET value = '2' WHERE name = 'faceMode'")));
    VirtoProcess recognizing;
    QVERIFY2(startService(recognizing, central, QByteArray(), ini), qPrintable(recognizing.log()));
    QTRY_VERIFY_WITH_TIMEOUT(recognizing.log().contains(QLatin1String("WorkMode changed:")), 60000);
    QVERIFY2(recognizing.log().contains(QLatin1String("WM_RECOGNIZE")), qPrintable(recognizing.log()));
    QVERIFY(recognizing.stop());
}

QTEST_GUILESS_MAIN(TestFacesService)
#include "tst_facesservice.moc"
