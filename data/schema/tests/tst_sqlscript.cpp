/*
 * Runs SqlScript::split over a table of scripts and compares the statements it returns, their
 * order and inner white space included. split_data fills the table, and Qt Test then calls split
 * once for each row.
 */
#include "sqlscript.h"

#include <QtTest>

class TestSqlScript : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void split_data();
    void split();
};

void TestSqlScript::split_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("statements");

    QTest::newRow("plain") << "SELECT 1;\nSELECT 2;" << QStringList{"SELECT 1", "SELECT 2"};
    QTest::newRow("no final delimiter") << "SELECT 1;\n  SELECT 2  " << QStringList{"SELECT 1", "SELECT 2"};
    // The doubled quote and the backslash before a quote both keep the literal open, so the
    // semicolons behind them are still text.
    QTest::newRow("delimiter in quotes")
        << "INSERT INTO t VALUES ('a;b', \"c;d\", 'it''s;', 'x\\';y');\nSELECT `we;ird`;"
        << QStringList{"INSERT INTO t VALUES ('a;b', \"c;d\", 'it''s;', 'x\\';y')", "SELECT `we;ird`"};
    QTest::newRow("comments dropped")
        << "-- a; comment\nSELECT 1; # other; comment\n/* block; */ SELECT 2;\n--\n"
        << QStringList{"SELECT 1", "SELECT 2"};
    // Two dashes open a comment only before white space or a line end; here 5--3 subtracts minus
    // three.
    QTest::newRow("dashes without space are arithmetic") << "SELECT 5--3;" << QStringList{"SELECT 5--3"};
    QTest::newRow("executable comment kept") << "/*!40101 SET NAMES utf8 */;" << QStringList{"/*!40101 SET NAMES utf8 */"};
    // The DELIMITER lines yield no statement, and the $$ after END is cut off like a semicolon.
    QTest::newRow("routine body stays whole")
        << "DROP TRIGGER IF EXISTS x;\n\nDELIMITER $$\nCREATE TRIGGER x BEFORE INSERT ON t FOR EACH ROW\nBEGIN\n"
           "  SET NEW.a = 1;\n  SET NEW.b = ';';\nEND$$\nDELIMITER ;\nSELECT 3;\n"
        << QStringList{"DROP TRIGGER IF EXISTS x",
                       "CREATE TRIGGER x BEFORE INSERT ON t FOR EACH ROW\nBEGIN\n  SET NEW.a = 1;\n  SET NEW.b = ';';\nEND",
                       "SELECT 3"};
    QTest::newRow("only comments") << "-- nothing\n\n" << QStringList{};
    QTest::newRow("multi-line literal") << "INSERT INTO t VALUES ('a\nb;\nc');" << QStringList{"INSERT INTO t VALUES ('a\nb;\nc')"};
}

void TestSqlScript::split()
{
    QFETCH(QString, script);
    QFETCH(QStringList, statements);
    QCOMPARE(SqlScript::split(script), statements);
}

QTEST_GUILESS_MAIN(TestSqlScript)
#include "tst_sqlscript.moc"
