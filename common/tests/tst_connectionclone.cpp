// Named clones of a connection: reused while they reach the same database with the same
// credentials, made anew when the source changed (a tenant's new password among them).
#include "connectionclone.h"

#include <QTemporaryDir>
#include <QtTest>

class TestConnectionClone : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reusedOnlyForTheSameTarget_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("reused");
        QTest::newRow("nothing") << QString() << true;
        QTest::newRow("password") << "password" << false;
        QTest::newRow("user") << "user" << false;
        QTest::newRow("database") << "database" << false;
    }

    void reusedOnlyForTheSameTarget()
    {
        QFETCH(QString, change);
        QFETCH(bool, reused);
        QTemporaryDir dir;
        QSqlDatabase source = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("source"));
        source.setDatabaseName(dir.filePath(QStringLiteral("a.db")));
        source.setUserName(QStringLiteral("u"));
        source.setPassword(QStringLiteral("old"));
        {
            QSqlDatabase first = cloneConnection(source, QStringLiteral("clone"));
            QVERIFY(first.open());
        }
        if (change == QLatin1String("password"))
            source.setPassword(QStringLiteral("new"));
        else if (change == QLatin1String("user"))
            source.setUserName(QStringLiteral("v"));
        else if (change == QLatin1String("database"))
            source.setDatabaseName(dir.filePath(QStringLiteral("b.db")));
        QCOMPARE(sameConnectionTarget(QSqlDatabase::database(QStringLiteral("clone"), false), source), reused);
        {
            QSqlDatabase again = cloneConnection(source, QStringLiteral("clone"));
            // A reused clone is the open one; a new one is not opened yet and has the source's values.
            QCOMPARE(again.isOpen(), reused);
            QCOMPARE(again.password(), source.password());
            QCOMPARE(again.userName(), source.userName());
            QCOMPARE(again.databaseName(), source.databaseName());
        }
        source = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("clone"));
        QSqlDatabase::removeDatabase(QStringLiteral("source"));
    }
};

QTEST_GUILESS_MAIN(TestConnectionClone)
#include "tst_connectionclone.moc"
