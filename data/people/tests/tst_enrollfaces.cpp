/*
 * Runs one scenario twice, once for each way of building the schema. Two photos of one person are
 * put into inters_data, EnrollPeopleModel stores them by savePhotoDataToFaces(), and both must
 * then count as written but not yet prepared. The table is checked too, since storing a sample
 * without face data works only while faces.data accepts NULL.
 */
#include "enrollpeoplemodel.h"
#include "schemasetup.h"
#include "sqlscript.h"
#include "testdatabase.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QSqlQuery>
#include <QtTest>

// Samples chosen in the enrolment dialog are stored before the service has prepared their face,
// on a database made by the migrations as on one made from the creation scripts alone.
class TestEnrollFaces : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void samplesWaitForPreparation_data();
    void samplesWaitForPreparation();
};

void TestEnrollFaces::samplesWaitForPreparation_data()
{
    QTest::addColumn<bool>("scriptsAlone");
    QTest::newRow("migrations") << false;
    QTest::newRow("creation scripts alone") << true;
}

void TestEnrollFaces::samplesWaitForPreparation()
{
    QFETCH(bool, scriptsAlone);
    TARVO_TEST_DATABASE(db, "enroll_faces");
    QString error;
    if (scriptsAlone) {
        // As an administrator runs the files the program writes out.
        for (const QString &resource : SchemaSetup::putSqlResources())
            QVERIFY2(SqlScript::exec(db, SqlScript::readResource(resource), &error), qPrintable(resource + ": " + error));
    } else {
        QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    }
    QImage image(24, 32, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "JPEG"));
    // Two days back, so that both samples, the second an hour after the first, lie in the past.
    const qint64 day = QDateTime::currentSecsSinceEpoch() - 2 * 86400;
    QVERIFY(TestDb::exec(db, "INSERT INTO people (uid, pid, name, surname, status) VALUES (5, 5, 'Eva', 'Nová', 1)"));
    // The bound values are id, date, created, photo and face, in this order; uid 5 and iid 1 are
    // fixed. The two samples differ in their face value.
    QVERIFY(TestDb::exec(db, "INSERT INTO inters_data (id, uid, iid, date, created, photo, face) VALUES (?, 5, 1, ?, ?, ?, ?)",
                         {11, day, day, jpeg, 1}));
    QVERIFY(TestDb::exec(db, "INSERT INTO inters_data (id, uid, iid, date, created, photo, face) VALUES (?, 5, 1, ?, ?, ?, ?)",
                         {12, day + 3600, day + 3600, jpeg, 3}));

    EnrollPeopleModel model(5);
    model.refresh();
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.notWrittenCount(), 2);
    QVERIFY(model.savePhotoDataToFaces());
    // Refreshed again after saving, before the counts and flags are compared.
    model.refresh();
    QCOMPARE(model.notWrittenCount(), 0);
    for (int r = 0; r < model.rowCount(); ++r) {
        QVERIFY(model.rowAt(r).isWrited);
        QVERIFY(!model.rowAt(r).isPrepared);
    }
    // The service finds them by their missing face.
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM faces WHERE uid = 5 AND data IS NULL"), 2);
    // MariaDB shows a NULL default in information_schema as the text 'NULL', which is what IN
    // ('NULL') matches. The count is 1 only if type, nullability and default are as expected,
    // whichever way the schema was built.
    QCOMPARE(TestDb::scalar(db, "SELECT COUNT(*) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                "AND TABLE_NAME = 'faces' AND COLUMN_NAME = 'data' AND IS_NULLABLE = 'YES' "
                                "AND COLUMN_DEFAULT IN ('NULL') AND DATA_TYPE = 'blob'"),
             1);
}

QTEST_MAIN(TestEnrollFaces)
#include "tst_enrollfaces.moc"
